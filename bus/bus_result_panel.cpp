/*
 * Settles a passenger trip on screen. Show opens the panel a single time and hands over to Settle,
 * which either marks the loss or works out the pay through PassengerTripPay, credits the player at
 * once and starts CountUp. That coroutine just animates the figure, so stopping or restarting it
 * never changes what was paid. VideoSuccess credits totalMoney again, doubles it and restarts the
 * count from currentShowMoney, the field that carries the shown amount from one count to the next.
 */
#include "bus/bus_result_panel.h"

#include <algorithm>
#include <cmath>

#include "career/data/tc_task_data.h"
#include "framework/popups/pop_up_panel.h"
#include "framework/scene_flow/scene_config.h"
#include "platform/core/game_object.h"
#include "platform/text/text_format.h"
#include "platform/ui/text.h"
#include "publisher/bw_analyst.h"
#include "publisher/game_video_button.h"
#include "trip/game_canvas.h"
#include "trip/job_data_object.h"
#include "trip/jobs_data_manager.h"
#include "trip/jobs_data_unit.h"
#include "trip/player_controller.h"
#include "vehicle/data_manager.h"
#include "trip/game_hud.h"

using namespace Platform;

namespace {

void SetText(const Ref<Text>& t, const std::string& s) {
    if (t) t->SetText(s);
}

void SetShown(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Type 3 and any unknown value both report as "Joystick".
std::string ControllerName(int type) {
    switch (type) {
        case 0: return "TouchScreen";
        case 1: return "Gyro";
        case 2: return "SteeringWheel";
        default: return "Joystick";
    }
}

}  // namespace

// Works in double and truncates, so part of a coin is dropped. Fare 1001 at mood 75 gives 750.75,
// so moodFare is 750, diamonds 1, total 751 and countStep 751 / 30 = 25. The step is at least 1,
// so a tiny total still counts up.
PassengerTripPay PassengerTripPay::For(int fare, float mood) {
    PassengerTripPay p;
    p.moodFare = static_cast<int>(static_cast<double>(fare) * (static_cast<double>(mood) / 100.0));
    p.diamonds = mood > 90.0f ? 2 : 1;
    p.total = std::ceil(static_cast<float>(p.moodFare) + 1.0f);
    p.countStep = std::max(1, static_cast<int>(p.total / 30.0f));
    return p;
}

void BusResultPanel::OnEnable() {
    // The flag pairs one Add with one Remove however often the panel is enabled; a second handler
    // on the button would credit the video reward twice.
    if (doubleRewardVideoButton && !subscribed_) {
        doubleRewardVideoButton->videoSuccess.Add(this, &BusResultPanel::VideoSuccess);
        subscribed_ = true;
    }
}

void BusResultPanel::OnDisable() {
    if (doubleRewardVideoButton && subscribed_) doubleRewardVideoButton->videoSuccess.Remove(this, &BusResultPanel::VideoSuccess);
    subscribed_ = false;
}

void BusResultPanel::Show(bool win) {
    // A second call while the panel is open returns here, before Settle could credit the trip
    // again or finish the job twice.
    if (isShow) return;
    isWin = win;
    gameObject()->SetActive(true);
    isShow = true;
    if (GameCanvas* canvas = GameCanvas::Instance(); canvas && canvas->gamePanel)
        canvas->gamePanel->gameObject()->SetActive(false);
    MiniMapManager::SetShown(false);
    JobDataObject* job = JobsDataManager::CurrentJobData();
    // The video is offered after a won job that has data and is not a main one; a loss, a main job
    // or no job at all hides the button.
    const bool offer = job && job->jobsData && !job->jobsData->isMain && win;
    if (doubleRewardVideoButton) doubleRewardVideoButton->gameObject()->SetActive(offer);
    if (job)
        BWAnalyst::Event("EndJob", Format("{0} {1}", job->jobsData ? job->jobsData->jobName : std::string(),
                                          win ? "成功" : "失败"));
    Settle();
    BWAnalyst::Event("ControllerType", ControllerName(DataManager::MobileControllerType()));
}

void BusResultPanel::Settle() {
    JobDataObject* job = JobsDataManager::CurrentJobData();
    // Without a current job nothing is paid and the win and lost groups stay as they were.
    if (!job) return;
    SetShown(winGroup, isWin);
    SetShown(lostGroup, !isWin);
    if (!isWin) {
        job->FinishJob();
        SetText(evaluateMoney, "+0");
        BWAnalyst::Event("TaskEnd", "任务失败");
        SetText(infoText, "运输超时");
        return;
    }
    // Mood and fare are read before FinishJob runs further down, so the pay rests on the job as it
    // stood at the end of the trip. Missing task data counts as a fare of 0, which still pays the
    // extra 1.
    const float mood = job->passengerHappyValue;
    const int fare = job->taskData ? job->taskData->MoneyReward() : 0;
    const PassengerTripPay pay = PassengerTripPay::For(fare, mood);
    SetText(evaluate, Format("{0}%", mood));
    SetText(evaluateMoney, std::to_string(pay.moodFare));
    SetText(peopleMoney, "1");
    SetText(peopleNum, Format("{0}人", job->taskData ? job->taskData->passengerCount : 0));
    DataManager::SetPlayerCoins(DataManager::PlayerCoins() + pay.diamonds);
    SetText(diamonNum, std::to_string(pay.diamonds));
    SetText(diamoneyMoney, std::to_string(pay.moodFare + 1));
    job->FinishJob();
    totalMoney = pay.total;
    // The whole amount is credited before the count-up starts, so leaving the panel early loses
    // nothing.
    DataManager::SetPlayerMoney(DataManager::PlayerMoney() + totalMoney);
    countUp_ = StartCoroutine(CountUp());
    BWAnalyst::Event("TaskEnd", "任务完成");
}

// For a total of 751 the step is 25: thirty steps reach 750 and the min cuts the last one to 751.
// A step takes two real-time waits of 0.05 s, so this runs for about three seconds. It first waits
// for any open popup to close, so the count is not hidden behind the reward message.
Coroutine BusResultPanel::CountUp() {
    const int step = std::max(1, static_cast<int>(totalMoney / 30.0f));
    co_await NextFrame();
    co_await WaitUntil([] { return !PopUpPanel::IsShow(); });
    while (totalMoney > static_cast<float>(currentShowMoney)) {
        if (diamoneyMoney) diamoneyMoney->transform()->SetLocalScale(Vector3::one * 1.1f);
        currentShowMoney = std::min(static_cast<int>(totalMoney), currentShowMoney + step);
        SetText(diamoneyMoney, "+" + std::to_string(currentShowMoney));
        co_await WaitForSecondsRealtime(0.05);
        if (diamoneyMoney) diamoneyMoney->transform()->SetLocalScale(Vector3::one);
        co_await WaitForSecondsRealtime(0.05);
    }
    currentShowMoney = static_cast<int>(std::ceil(totalMoney));
    SetText(diamoneyMoney, "+" + std::to_string(currentShowMoney));
}

void BusResultPanel::VideoSuccess() {
    // The credit must come before the doubling: the first 751 was paid in Settle, this adds
    // another 751, and only then does totalMoney become 1502 as the new target of the count.
    DataManager::SetPlayerMoney(DataManager::PlayerMoney() + totalMoney);
    totalMoney *= 2.0f;
    PopUpPanel::Show(Format("恭喜获得{0}倍金钱奖励", 2), nullptr, "确定");
    if (doubleRewardVideoButton) doubleRewardVideoButton->gameObject()->SetActive(false);
    BWAnalyst::EventAddTime("VideoOverDoubleReward");
    showVideo = true;
    // Two counts running together would both advance currentShowMoney and write the same text, so
    // the old one is stopped first. The new one goes on from the amount already shown.
    if (countUp_) StopCoroutine(countUp_);
    countUp_ = StartCoroutine(CountUp());
}

void BusResultPanel::NextButton() { SceneConfig::EnterMenuScene(); }

void BusResultPanel::Update() {
    // Set again in each frame, so the player stays stopped behind a won result even if something
    // else clears the flag; a loss does not hold it.
    if (isWin && isShow)
        if (PlayerController* player = PlayerController::Instance()) player->playerStop = true;
}
