/*
 * Closes a trip: shows the result panel, pays money and experience, and animates both totals. Show
 * opens the panel and calls Settle, which sets the outcome and leaves the amounts, the payment and
 * the end of the job to ReflashValue. Money is paid at once; totalMoney keeps the paid sum, and a
 * coroutine only raises the displayed currentShowMoney towards it. A reward video pays the
 * difference and lets the same count go on. The experience bar works alone, from the start and
 * target that Init gives it.
 */
#include "trip/over_panel.h"

#include <algorithm>
#include <cmath>

#include "career/data/cn_player_data_manager.h"
#include "career/data/cn_time_data_manager.h"
#include "career/data/player_xp_manager.h"
#include "career/data/tc_task_data.h"
#include "framework/popups/pop_up_panel.h"
#include "framework/scene_flow/scene_config.h"
#include "framework/utilities/game_tool.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "publisher/bw_analyst.h"
#include "publisher/game_video_button.h"
#include "trip/game_canvas.h"
#include "trip/game_hud.h"
#include "trip/jobs_data_manager.h"
#include "trip/player_controller.h"
#include "trip/trip_settlement.h"
#include "vehicle/data_manager.h"
#include "vehicle/truck_config.h"

using Platform::Format;

namespace {

void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetActive(const Platform::Ref<Platform::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

std::string Grouped(int64_t value) { return Platform::ToString(static_cast<long long>(value), "N0"); }

std::string ControllerTypeName(int type) {
    switch (type) {
        case 0: return "TouchScreen";
        case 1: return "Gyro";
        case 2: return "SteeringWheel";
        default: return "Joystick";
    }
}

// The balance is a 32-bit whole number: a sum is added in steps that fit.
void PayMoney(int64_t amount) {
    while (amount != 0) {
        // For example, 3000000000 is paid as 1073741823 twice and then 852516354. Negative sums
        // are split the same way.
        const int64_t step = std::clamp<int64_t>(amount, INT32_MIN / 2, INT32_MAX / 2);
        CNPlayerDataManager::AddMoney(static_cast<int>(step));
        amount -= step;
    }
}

}  // namespace

void OverPanel::OnEnable() {
    // Paired with the removal in OnDisable, so that opening the panel again doesn't register the
    // handler twice and pay a video's reward twice.
    if (doubleRewardVideoButton) doubleRewardVideoButton->videoSuccess.Add(this, &OverPanel::VideoSuccess);
}

void OverPanel::OnDisable() {
    if (doubleRewardVideoButton) doubleRewardVideoButton->videoSuccess.Remove(this, &OverPanel::VideoSuccess);
}

void OverPanel::Update() {
    // Set again every frame, so the vehicle stays held if something else clears the flag. This
    // applies to a win only, and only once the panel has fully appeared.
    if (isShow && isWin)
        if (PlayerController* player = PlayerController::Instance()) player->playerStop = true;
}

void OverPanel::Show(bool win) {
    // A panel that is already open ignores the call, which keeps one trip from being paid twice.
    // The panel object must therefore be inactive before its first Show.
    if (gameObject()->activeInHierarchy()) return;
    isWin = win;
    gameObject()->SetActive(true);
    if (GameCanvas* canvas = GameCanvas::Instance())
        if (canvas->gamePanel) canvas->gamePanel->gameObject()->SetActive(false);
    MiniMapManager::SetShown(false);

    if (canvasGroup) {
        canvasGroup->SetAlpha(0.0f);
        // The callback comes 1.5 s later (1 s delay, 0.5 s fade), when the panel may be gone,
        // hence the Ref. SetUpdate(true) runs the fade on unscaled time, so it also finishes while
        // the game is paused.
        Platform::Ref<OverPanel> self = this;
        Platform::DOFade(canvasGroup.get(), 1.0f, 0.5f).SetDelay(1.0f).SetUpdate(true).OnComplete([self] {
            OverPanel* panel = self.get();
            if (!panel) return;
            if (panel->isWin && panel->overXPPane) panel->overXPPane->StartAdd();
            panel->isShow = true;
        });
    } else {
        if (isWin && overXPPane) overXPPane->StartAdd();
        isShow = true;
    }

    // The settlement's payment, experience and the finished job reach the
    // store together.
    Platform::PlayerPrefs::Together([&] { Settle(win); });
    BWAnalyst::Event("ControllerType", ControllerTypeName(DataManager::MobileControllerType()));
}

void OverPanel::Settle(bool win) {
    JobDataObject* job = JobsDataManager::CurrentJobData();
    if (win) {
        SetText(stateLab, "任务完成");
        if (job && job->taskData && job->taskData->IsSameCityTask()) {
            CNPlayerDataManager::SetCityTaskWinTimes(CNPlayerDataManager::CityTaskWinTimes() + 1);
            BWAnalyst::EventAddTime("SameCityTaskFinishTimesUnit");
        }
    } else {
        SetText(stateLab, "任务失败");
    }
    SetActive(winImage, win);
    SetActive(lostImage, !win);

    // The video offer needs a won job that has a definition and isn't a main job; in all other
    // cases the button is hidden.
    if (doubleRewardVideoButton)
        doubleRewardVideoButton->gameObject()->SetActive(job && job->jobsData && !job->jobsData->isMain && win);
    if (job) {
        const std::string name = job->jobsData ? job->jobsData->jobName : std::string();
        BWAnalyst::Event("EndJob", Format("{0} {1}", name, win ? "成功" : "失败"));
    }
    // Kept last because it calls FinishJob on the job that the lines above still read.
    ReflashValue();
}

// More than a refresh: it adds to the stored penalty count, pays the player and finishes the job,
// so it may run only once per trip. Without a job or its definition it does nothing, and nothing
// is paid.
void OverPanel::ReflashValue() {
    JobDataObject* job = JobsDataManager::CurrentJobData();
    if (!job || !job->jobsData) return;
    const JobsDataUnit& def = *job->jobsData;

    if (goodIcon)
        if (TruckConfig* trucks = TruckConfig::Instance()) goodIcon->SetSprite(trucks->getBodySprite(def.trailerTypeName));
    SetText(startCount, "x0");
    SetText(jobTitleText, def.jobName);
    SetText(destenceText, Platform::ToString(def.distence) + "km");
    SetText(startCityText, def.fromCity);
    SetText(endCityText, def.toCity);
    SetText(timeText, GameTool::TimeToString(job->jobTime));

    const float healthPer = job->HealthPer();
    // HealthPer is used as the share lost: 0.257 is cut to 25 and shown as 75%.
    SetText(goodsHealthText, Format("{0}%", 100 - static_cast<int>(std::trunc(healthPer * 100.0f))));
    SetText(forfeitText, "-" + std::to_string(job->penaltyMoney));
    SetText(forfeitNum, std::to_string(job->penaltyTimes) + "次");
    // Added to the running total for won and lost trips alike.
    CNPlayerDataManager::SetTotalPeccancyTime(CNPlayerDataManager::TotalPeccancyTime() + job->penaltyTimes);
    SetText(SkillAddNum, job->TaskSkillName());
    SetText(SkillValueText, "+" + std::to_string(job->SkillReward()));

    // Without a player the parking choice counts as 0.
    const int choice = PlayerController::Instance() ? PlayerController::Instance()->parkingType : 0;
    const int bonus = TripSettlement::ParkingBonus(choice);
    SetText(parkingType, TripSettlement::ParkingName(choice));
    SetText(parkingMoneyText, "+" + std::to_string(bonus));
    if (forfeitText) forfeitText->SetColor(Platform::Color::red);
    if (goodsHealthValue) goodsHealthValue->SetColor(Platform::Color::red);

    SetText(timeDesc, TripSettlement::DurationText(job->jobTime));
    // The share of the order's time limit left at arrival.
    SetText(timeBaifenbi, "提前" + std::to_string(TripSettlement::EarlyPercent(job->jobTime, def.jobNeedTime)) + "%");

    // A lost trip pays nothing, but the job is still finished. The experience bar gets 0 to add,
    // so its target equals its start and it stands still.
    if (!isWin) {
        if (destenceText && destenceText->transform()->parent())
            destenceText->transform()->parent()->gameObject()->SetActive(false);
        if (overXPPane) overXPPane->Init(0.0f);
        if (totalMoneyText) {
            totalMoneyText->SetColor(Platform::Color::red);
            totalMoneyText->SetText(Grouped(0));
        }
        SetText(totalXPText, "+0");
        job->FinishJob();
        SetText(allExpAdd, "+0");
        SetText(allMoneyAdd, "+0");
        BWAnalyst::Event("TaskEnd", "任务失败");
        return;
    }

    const int64_t xp = TripSettlement::Experience(def.xp, choice);
    if (bonus > 0) SetText(parkingMoneyText, "+" + std::to_string(bonus));
    const int64_t charge = TripSettlement::DamageCharge(def.reward, healthPer);
    SetText(goodsHealthValue, "-" + Grouped(charge));
    totalMoney = TripSettlement::PaidMoney(def.reward, charge);
    // The displayed total is the reward less the charge, cut towards zero: 1000.5 less 300 shows
    // 700.
    SetText(totalMoneyText, Grouped(static_cast<int64_t>(std::trunc(static_cast<double>(def.reward) - charge))));
    SetText(totalXPText, "+" + std::to_string(xp));
    // Must come before SetPlayerXP, because Init reads the stored experience as the bar's start.
    // With 500 stored and 120 earned the bar runs from 500 to 620; after the payment it would run
    // from 620 to 740.
    if (overXPPane) overXPPane->Init(static_cast<float>(xp));
    // All amounts have been taken from the job by now, and its definition isn't read after this
    // call.
    job->FinishJob();
    SetText(allExpAdd, "+" + std::to_string(xp));
    PlayerXPManager::SetPlayerXP(PlayerXPManager::PlayerXP() + static_cast<float>(xp));
    // The whole sum is paid before the count-up starts, so leaving the panel early costs the
    // player nothing.
    PayMoney(totalMoney);
    StartCountUp();
    BWAnalyst::Event("TaskEnd", "任务完成");
    if (overMoreTimesMoneyButton) overMoreTimesMoneyButton->Init(totalMoney);
}

void OverPanel::StartCountUp() {
    // Only one count may run, as two would both raise currentShowMoney.
    if (countUp_.running()) StopCoroutine(countUp_);
    countUp_ = StartCoroutine(ShowMoneyAddAction());
}

Platform::Coroutine OverPanel::ShowMoneyAddAction() {
    // The step is worked out once per run from the full total, so a changed total needs a new run
    // through StartCountUp.
    const int64_t step = TripSettlement::CountUpStep(totalMoney);
    // Waits at least one frame and then until no pop-up is open, so the count isn't hidden behind
    // the message that VideoSuccess shows.
    co_yield nullptr;
    while (PopUpPanel::IsShow()) co_yield nullptr;
    while (totalMoney > currentShowMoney) {
        if (allMoneyAdd) allMoneyAdd->transform()->SetLocalScale(Platform::Vector3(1.1f, 1.1f, 1.1f));
        // The last step is cut to fit: with step 30 and total 100 the label shows 30, 60, 90, 100.
        // Each step takes about 0.1 s of real time, with the label enlarged for the first half.
        currentShowMoney = std::min(currentShowMoney + step, totalMoney);
        SetText(allMoneyAdd, "+" + std::to_string(currentShowMoney));
        co_await Platform::WaitForSecondsRealtime(0.05);
        if (allMoneyAdd) allMoneyAdd->transform()->SetLocalScale(Platform::Vector3::one);
        co_await Platform::WaitForSecondsRealtime(0.05);
    }
    currentShowMoney = totalMoney;
    SetText(allMoneyAdd, "+" + std::to_string(currentShowMoney));
}

void OverPanel::VideoSuccess() {
    const int k = overMoreTimesMoneyButton ? overMoreTimesMoneyButton->addTimes : 2;
    // The single amount has been paid already, so only the rest is added: 1000 at three times pays
    // 2000 more. This must precede the next line, which raises totalMoney to 3000; the count then
    // goes on from the number it had reached.
    Platform::PlayerPrefs::Together([&] { PayMoney(totalMoney * (k - 1)); });
    totalMoney *= k;
    PopUpPanel::Show(Format("恭喜获得{0}倍金钱奖励", k), nullptr, "确定");
    // Hidden after use, so the reward is offered once per result.
    if (doubleRewardVideoButton) doubleRewardVideoButton->gameObject()->SetActive(false);
    BWAnalyst::EventAddTime("VideoOverDoubleReward");
    StartCountUp();
}

void OverPanel::NextButton() { SceneConfig::EnterMenuScene(); }

// ---- experience bar ----

void OverXPPane::Init(float addValue) {
    currentXP = PlayerXPManager::PlayerXP();
    targetXP = currentXP + addValue;
}

void OverXPPane::Update() {
    PlayerXPManager* xp = PlayerXPManager::Instance();
    if (!xp) return;
    const int level = xp->GetLevelByXP(currentXP);
    SetText(currentLevelText, Format("等级{0}", level));
    SetText(nextLevelText, Format("等级{0}", level + 1));
    const float inLevel = xp->GetLevelXP(currentXP);
    const float need = xp->GetLevelNeedXP(currentXP);
    SetText(levelXPText, Format("等级{0}   经验：{1}/{2}", level, static_cast<int64_t>(std::trunc(inLevel)),
                                static_cast<int64_t>(std::trunc(need))));
    // A level that needs no experience shows a full bar, which also avoids a division by zero.
    if (xpBar) xpBar->SetFillAmount(need > 0.0f ? inLevel / need : 1.0f);
    if (isAdd) {
        // Half of the level's need per second; a level that needs nothing
        // still lets the bar reach its end.
        currentXP += std::max(need, 1.0f) * Platform::Time::deltaTime() * 0.5f;
        // Stops exactly on the target, however long the last frame was. At a need of 200 a 0.02 s
        // frame adds 2, so a whole level takes about two seconds.
        if (currentXP >= targetXP) {
            currentXP = targetXP;
            isAdd = false;
        }
    }
    // A negative lastLevel means that no level has been shown yet, so the first frame isn't taken
    // for a level-up.
    if (lastLevel >= 0 && level != lastLevel) LevelAdd();
    lastLevel = level;
    SetActive(addSound, isAdd);
}

void OverXPPane::LevelAdd() {
    if (currentLevelText)
        Platform::DOScale(currentLevelText->transform(), 1.3f, 0.2f)
            .SetEase(Platform::Ease::InOutSine)
            .SetLoops(2, Platform::LoopType::Yoyo)
            .SetAutoKill(false);
    PlayerXPManager* xp = PlayerXPManager::Instance();
    if (!xp) return;
    const int level = xp->GetLevelByXP(currentXP);
    // The stored level is the highest one reported so far, so each new level is sent to the
    // analytics once, even when the bar passes it again in a later session.
    if (Platform::PlayerPrefs::GetInt("PlayerCurrentLevel", 0) < level) {
        Platform::PlayerPrefs::SetInt("PlayerCurrentLevel", level);
        Platform::PlayerPrefs::Save();
        BWAnalyst::Event("PlayerLevel", std::to_string(level));
        BWAnalyst::Event("PlayerLevelHours",
                         std::to_string(level) + ":" + std::to_string(CNTimeDataManager::TotalGameHours()));
        BWAnalyst::Event("PlayerLevelDays",
                         std::to_string(level) + ":" + std::to_string(CNTimeDataManager::TotalGameDay()));
    }
}

// ---- video multiplier ----

void OverMoreTimesMoneyButton::Init(int64_t totalMoney) {
    addTimes = TripSettlement::VideoMultiplier(totalMoney);
    // Only 5 and 2 are tested, so any other multiplier gets the picture for three, while the text
    // below shows the real number.
    if (timesImage) timesImage->SetSprite(addTimes == 5 ? times5Sprite : addTimes == 2 ? times2Sprite : times3Sprite);
    SetText(timesText, Format("{0}倍奖励", addTimes));
}
