/*
 * Settles a finished bus run and shows its result. Show activates the page, starts the fade and
 * calls InitResult, which turns the current task into pay, stores that pay, fills the labels and
 * then clears the task. The amounts stay in moneyGet, diamondGet and xpGet, because VideoSuccess
 * later works out its top-up from them when the task is already gone. Two guards stop a double
 * payment: settled_ for the life of this object, and the stored run mark across restarts.
 */
#include "bus/tc_over_panel.h"

#include <cmath>
#include <functional>

#include "bus/bs_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "career/data/player_xp_manager.h"
#include "framework/popups/pop_up_panel.h"
#include "framework/scene_flow/scene_config.h"
#include "framework/widgets/small_widgets.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "publisher/ad_manager.h"
#include "publisher/bw_analyst.h"
#include "publisher/game_video_button.h"
#include "trip/game_canvas.h"

using namespace Platform;

namespace {

// A run's mark, kept with its pay: a run whose pay was stored and whose
// task then survived (the app stopped between the two writes) is not paid
// twice when it is settled again.
constexpr const char* kPaidKey = "BSTaskPaid";

// Hashes the task's JSON text byte by byte (xor, then multiply, wrapping in 64 bits). The mark
// depends on nothing but that text, so a task that survived a restart unchanged gives the same
// mark again, while a changed field gives different text and so, in practice, a different mark.
std::string RunMark(const BSTaskDataUnit& task) {
    const std::string text = nlohmann::json(task).dump();
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return std::to_string(h);
}

// The manager is handed a new total, not a gain, so the current value is read first and the sum
// written back.
void AddXP(int xp) { PlayerXPManager::SetPlayerXP(PlayerXPManager::PlayerXP() + static_cast<float>(xp)); }

}  // namespace

int TCOverPanel::videoMoneyTimes() { return BWAnalyst::GetIntValue("OverRewardTimes", 5); }
int TCOverPanel::diamondRewardCount() { return BWAnalyst::GetIntValue("DiamondRewardCount", 1); }

// Only the money grows with the passengers: 30 passengers at a fare of 40 pay 1200, while the
// diamonds come from the online parameter (1 by default) and the xp passes through unchanged.
BusLineReward TCOverPanel::RewardFor(int passengers, int fare, int xp) {
    return {passengers * fare, diamondRewardCount(), xp};
}

void TCOverPanel::Awake() { Instance = this; }
void TCOverPanel::OnDestroy() {
    // A newer panel may have taken Instance over in its own Awake; that one must stay registered
    // when this one goes.
    if (Instance == this) Instance = nullptr;
}

// Subscribed here and removed in OnDisable with the same target and method, so that hiding and
// showing the page does not stack handlers and pay one video several times.
void TCOverPanel::OnEnable() {
    if (videoButton)
        if (auto* b = videoButton->GetComponent<GameVideoButton>()) b->videoSuccess.Add(Bind(this, &TCOverPanel::VideoSuccess));
}

void TCOverPanel::OnDisable() {
    if (videoButton)
        if (auto* b = videoButton->GetComponent<GameVideoButton>()) b->videoSuccess.Remove(Bind(this, &TCOverPanel::VideoSuccess));
}

bool TCOverPanel::shown() const { return gameObject()->activeSelf(); }

void TCOverPanel::Show(bool win) {
    // A page that is already up ignores further calls, so a late second result cannot turn a win
    // into a loss or the reverse.
    if (gameObject()->activeSelf()) return;
    isWin = win;
    gameObject()->SetActive(true);
    StartCoroutine(FadeIn());
    // Settling is called directly and not from the coroutine, so the pay does not wait for the
    // fade's two-second delay.
    InitResult();
    if (auto* canvas = GameCanvas::Instance(); canvas && canvas->gamePanel) canvas->gamePanel->gameObject()->SetActive(false);
}

Coroutine TCOverPanel::FadeIn() {
    if (!canvasGroup) co_return;
    canvasGroup->SetAlpha(0.0f);
    co_await WaitForSecondsRealtime(2.0);
    float t = 0.0f;
    while (t < 0.3f) {
        t += Time::unscaledDeltaTime();
        const float k = std::min(1.0f, t / 0.3f);
        canvasGroup->SetAlpha(1.0f - std::cos(k * 3.14159265f * 0.5f));
        co_await NextFrame();
    }
    // The curve uses a rounded pi, so the end value is set exactly.
    canvasGroup->SetAlpha(1.0f);
}

void TCOverPanel::InitResult() {
    if (winPane) winPane->SetActive(false);
    if (lostPane) lostPane->SetActive(false);
    BSTaskDataUnit* task = BSTaskDataManager::CurrentTaskData();
    if (isWin) {
        if (winPane) winPane->SetActive(true);
        if (titleText) titleText->SetText("任务结算");
        BSLineUnit* line = task ? task->LineUnit() : nullptr;
        // Labels and pay are handled in the same branch, so a panel that has settled before keeps
        // the texts of its first result.
        if (task && line && !settled_) {
            const BusLineReward r = RewardFor(task->totalPassengerCount, line->unitPrice(), line->xpReward());
            moneyGet = r.money;
            diamondGet = r.diamond;
            xpGet = r.xp;
            // Taken before RecordStars runs, so that nothing this call might change in the task
            // can alter the mark.
            const std::string mark = RunMark(*task);
            const int stars = task->RecordStars();
            if (PlayerPrefs::GetString(kPaidKey, "") != mark) {
                // Pay and mark go into one store transaction. Written separately, a stop in
                // between could leave pay without its mark, and the run would be paid again.
                PlayerPrefs::Together([&] {
                    CNPlayerDataManager::AddMoney(moneyGet);
                    CNPlayerDataManager::AddDiamond(diamondGet);
                    AddXP(xpGet);
                    PlayerPrefs::SetString(kPaidKey, mark);
                });
            }
            // Stands outside the mark check, so a run that was already paid still gets its line
            // data saved.
            if (BSCityData* city = task->CityData()) city->SaveLineData();
            if (moneyText) moneyText->SetText(Format("{0:N0}", moneyGet));
            if (diamondText) diamondText->SetText(Format("{0:N0}", diamondGet));
            if (xpText) xpText->SetText(Format("{0:N0}", xpGet));
            if (distanceText) distanceText->SetText(Format("{0:0}公里", line->totalDistance));
            if (passengerCountText) passengerCountText->SetText(Format("{0}人", task->totalPassengerCount));
            if (starsLayout) starsLayout->SetStar(stars);
            if (starsText) starsText->SetText(Format("{0}星", stars));
        }
    } else if (lostPane) {
        lostPane->SetActive(true);
        if (titleText) titleText->SetText("任务失败");
    }
    // Must come after the block above, which still reads the task and its line. A lost run is
    // cleared here too.
    if (task) {
        if (auto* m = BSTaskDataManager::Instance()) m->CleanData();
    }
    settled_ = true;
    // Below a factor of 3 the button keeps the text it already has.
    if (videoMoneyTimes() >= 3 && videoButtonText) videoButtonText->SetText(Format("收入{0}倍", videoMoneyTimes()));
}

// The base pay was given in InitResult, so only the other n - 1 shares are added. With moneyGet
// 1200 and n = 5 this adds 4800, for 6000 in all, and the label reads "1,200x5". After a loss on a
// fresh panel the amounts are 0 and nothing is added.
void TCOverPanel::VideoSuccess() {
    const int n = videoMoneyTimes();
    PlayerPrefs::Together([&] {
        CNPlayerDataManager::AddMoney(moneyGet * (n - 1));
        CNPlayerDataManager::AddDiamond(diamondGet * (n - 1));
        AddXP(xpGet * (n - 1));
    });
    PopUpPanel::Show(Format("恭喜获得{0}倍奖励", n));
    if (videoButton) videoButton->SetActive(false);
    BWAnalyst::EventAddTime("VideoDoubleReward");
    if (moneyText) moneyText->SetText(Format("{0:N0}x{1}", moneyGet, n));
    if (diamondText) diamondText->SetText(Format("{0:N0}x{1}", diamondGet, n));
    if (xpText) xpText->SetText(Format("{0:N0}x{1}", xpGet, n));
}

void TCOverPanel::MenuButton() {
    SceneConfig::EnterMenuScene();
    AdManager::ShowOverAD();
}
