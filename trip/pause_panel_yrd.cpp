/*
 * Drives the modal pages of a trip: each one slows the game clock almost to a stop while it is
 * open and sets it back to 1 on closing. Leaving a pause page goes through Hide, which takes the
 * page down first and only then runs the action it was given, such as entering the menu or opening
 * a shortcut's ask page. A shortcut is reached by video or by coins; both ways note the event type
 * and meet in PauseEventVideoLayout::VideoSuccess. The time-up page likewise sends both of its
 * payments to SuccessAddTime.
 */
#include "trip/pause_panel_yrd.h"

#include "career/data/cn_player_data_manager.h"
#include "framework/popups/pop_up_panel.h"
#include "framework/scene_flow/scene_config.h"
#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "platform/storage/player_prefs.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/canvas_group.h"
#include "publisher/bw_ad_manager.h"
#include "publisher/bw_analyst.h"
#include "publisher/game_video_button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "trip/game_canvas.h"
#include "trip/jobs_data_manager.h"
#include "trip/trip_host.h"
#include "trip/trip_sound.h"
#include "trip/truck_trigger_event_pane.h"
#include "vehicle/data_manager.h"

namespace {
// The bus runtime, when the scene has one.
TripBusLine* BusLine() { return Platform::Bindings::Find<TripBusLine>(); }
}  // namespace

// ---- pause page ----

void PausePanelYRD::Show(std::function<void()>) {
    Platform::Time::SetTimeScale(1e-5f);
    gameObject()->SetActive(true);
    // Without a canvas group there is no fade whose end could start the ad, so it is requested at
    // once.
    if (!canvasGroup) {
        BWADManager::ShowInterstitialAD();
        return;
    }
    canvasGroup->SetAlpha(0.0f);
    // SetUpdate(true) runs the tween on unscaled time. On the slowed clock a 0.3 second fade would
    // take 0.3 / 1e-5 = 30000 real seconds.
    Platform::DOFade(canvasGroup.get(), 1.0f, 0.3f)
        .SetUpdate(true)
        .SetEase(Platform::Ease::InSine)
        .OnComplete([] { BWADManager::ShowInterstitialAD(); });
}

// The clock runs again from the start of the fade, but action, which may be null, waits until the
// page is inactive.
void PausePanelYRD::Hide(std::function<void()> action) {
    Platform::Time::SetTimeScale(1.0f);
    // The page can be destroyed before the fade ends, so the callback looks it up through a Ref;
    // action runs even if the page is gone.
    Platform::Ref<PausePanelYRD> self = this;
    auto done = [self, action] {
        if (PausePanelYRD* page = self.get()) page->gameObject()->SetActive(false);
        if (action) action();
    };
    if (!canvasGroup) {
        done();
        return;
    }
    Platform::DOFade(canvasGroup.get(), 0.0f, 0.3f).SetUpdate(true).SetEase(Platform::Ease::OutSine).OnComplete(done);
}

void PausePanelYRD::CloseButton() { Hide(nullptr); }

// A current bus task is saved after the fade and before the scene change, while the bus runtime
// can still be found.
void PausePanelYRD::QuitGameButton() {
    Hide([] {
        if (TripBusLine* bus = BusLine(); bus && bus->TaskCurrent()) bus->SaveTask();
        SceneConfig::EnterMenuScene();
    });
}

void PausePanelYRD::GiveUpButton() {
    Hide([] {
        TripBusLine* bus = BusLine();
        // Read before ClearTask, because the event below needs the state from before the task was
        // cleared.
        const bool busLine = bus && bus->TaskCurrent();
        if (busLine) bus->ClearTask();
        SceneConfig::EnterMenuScene();
        // Only a task that was given up ends here; a delivery job stays current.
        if (busLine) BWAnalyst::Event("TaskEnd", "暂停界面放弃任务");
    });
}

// ---- shortcuts ----

void PauseEventVideoLayout::OnEnable() {
    if (videoButton) videoButton->videoSuccess.Add(this, &PauseEventVideoLayout::OnVideoCompleted);
}

void PauseEventVideoLayout::OnDisable() {
    if (videoButton) videoButton->videoSuccess.Remove(this, &PauseEventVideoLayout::OnVideoCompleted);
    // Forgets a pending video, so a completion arriving after the layout is enabled again opens
    // nothing.
    videoWait = false;
}

void PauseEventVideoLayout::VideoButton(Type eventType) {
    currentEventType = eventType;
    if (!videoButton) return;
    if (!BWADManager::IsRewardReady()) {
        PopUpPanel::Show("视频正在加载中，请稍后再试", nullptr, "确定");
        currentEventType = Type::None;
        return;
    }
    // Set before the call, so that a completion reported from within it is still accepted.
    videoWait = true;
    // The button plays the video, covers the screen and reports completion.
    videoButton->VideoButton();
}

// Clearing the flag first makes one press yield one shortcut, even if completion is reported
// twice.
void PauseEventVideoLayout::OnVideoCompleted() {
    if (!videoWait) return;
    videoWait = false;
    VideoSuccess();
}

void PauseEventVideoLayout::CoinButton(Type eventType) {
    // Paid for before the trip stopped: it opens without a charge.
    if (TruckTriggerEventPane::ShortcutPaid(eventType)) {
        Platform::Debug::Log("this shortcut is already paid for");
        currentEventType = eventType;
        VideoSuccess();
        return;
    }
    // Two units, through the profile's check so a shortage is told the usual
    // way; the price and the shortcut it buys are stored together.
    bool paid = false;
    Platform::PlayerPrefs::Together([&] {
        // With 1 coin the first test fails and no payment is tried; with 2 the payment decides.
        if (DataManager::PlayerCoins() > 1 && CNPlayerDataManager::CheckAndPayDiamond(2)) {
            TruckTriggerEventPane::StoreShortcutPaid(eventType);
            paid = true;
        }
    });
    // The result is carried out of the batch, so only the charge and its record are stored
    // together and the page changes follow afterwards.
    if (paid) {
        currentEventType = eventType;
        VideoSuccess();
    } else {
        PopUpPanel::Show("抱歉，您的卡车币不足", nullptr, "确定");
    }
}

// The common end of the video and coin paths. The ask page opens from Hide's callback, once the
// pause page is down and the clock is back at 1.
void PauseEventVideoLayout::VideoSuccess() {
    PausePanelYRD* page = GetComponentInParent<PausePanelYRD>(true);
    Platform::Ref<PauseEventVideoLayout> self = this;
    auto open = [self] {
        PauseEventVideoLayout* layout = self.get();
        // The type is read when the callback fires, not when it is made, and it is reset to None
        // below so the same choice cannot open twice.
        if (!layout || layout->currentEventType == Type::None) return;
        if (TruckTriggerEventPane* hub = TruckTriggerEventPane::Instance()) {
            hub->currentType = layout->currentEventType;
            if (hub->infoPane) hub->infoPane->Show();
        }
        layout->currentEventType = Type::None;
    };
    if (page)
        page->Hide(open);
    else
        open();
}

void PauseEventTypeVideoButton::TouchButton() {
    if (auto* layout = GetComponentInParent<PauseEventVideoLayout>(true)) layout->VideoButton(eventType);
}

void PauseEventTypeVideoButton::CoinButton() {
    if (auto* layout = GetComponentInParent<PauseEventVideoLayout>(true)) layout->CoinButton(eventType);
}

// ---- time-up page ----

void JobTimeUpPane::OnEnable() {
    if (videoButton) videoButton->videoSuccess.Add(this, &JobTimeUpPane::VideoSuccess);
}

void JobTimeUpPane::OnDisable() {
    if (videoButton) videoButton->videoSuccess.Remove(this, &JobTimeUpPane::VideoSuccess);
}

void JobTimeUpPane::Show() {
    if (gameObject()->activeSelf()) return;
    GameCanvas* canvas = GameCanvas::Instance();
    // A trip that already shows its result must not be stopped again by a late time-up.
    if (GameCanvas::RuntimeResultPageOpen()) return;
    TripSound::PlayOneShot("您已超时");
    if (haveShow) {
        if (canvas && canvas->gamePanel) canvas->gamePanel->GameOver();
        return;
    }
    gameObject()->SetActive(true);
    Platform::Time::SetTimeScale(1e-5f);
}

// Set again every frame while the page is active, so that other code restoring the scale, as
// PausePanelYRD::Hide does, cannot restart the trip behind it.
void JobTimeUpPane::Update() { Platform::Time::SetTimeScale(1e-5f); }

void JobTimeUpPane::CoinButton() {
    Platform::PlayerPrefs::Together([this] {  // the price and the added time together
        if (CNPlayerDataManager::CheckAndPayDiamond(1)) SuccessAddTime();
    });
}

void JobTimeUpPane::VideoSuccess() {
    SuccessAddTime();
    BWAnalyst::EventAddTime("VideoOverAddTime");
}

// The 7200 seconds are two hours of task time. The page must also go inactive, or its Update would
// slow the clock again on the next frame.
void JobTimeUpPane::SuccessAddTime() {
    if (TripBusLine* bus = BusLine()) bus->ReduceTaskTime(7200.0f);
    gameObject()->SetActive(false);
    Platform::Time::SetTimeScale(1.0f);
}

void JobTimeUpPane::CancleButton() {
    gameObject()->SetActive(false);
    if (GameCanvas* canvas = GameCanvas::Instance())
        if (canvas->gamePanel) canvas->gamePanel->GameOver();
    Platform::Time::SetTimeScale(1.0f);
}

// ---- older pause page ----

void PausePanel::Start() {
    // The laid-out positions are kept as the fixed ends of the slides, so repeated showing and
    // hiding cannot make the panes drift.
    if (leftPane) leftRest_ = leftPane->anchoredPosition();
    if (downPane) downRest_ = downPane->anchoredPosition();
}

void PausePanel::Show(std::function<void()> action) {
    Platform::Time::SetTimeScale(1e-5f);
    gameObject()->SetActive(true);
    if (downPane) {
        // Starts one pane height below the rest position: with a rest y of 0 and a height of 200
        // it slides from -200 up to 0.
        downPane->SetAnchoredPosition({downRest_.x, downRest_.y - downPane->height()});
        Platform::DOAnchorPos(downPane.get(), downRest_, 0.3f).SetUpdate(true).OnComplete([action] {
            if (action) action();
        });
    } else if (action) {
        action();
    }
    if (bg) Platform::DOFade(bg.get(), 0.4f, 0.2f).SetUpdate(true);
    if (leftPane) leftPane->SetAnchoredPosition({leftRest_.x - leftPane->width(), leftRest_.y});
    SetLeftPane(true);
}

// Hidden means one pane width to the left of rest, for example from x 0 to -300 at a width of 300.
void PausePanel::SetLeftPane(bool isShow) {
    if (!leftPane) return;
    const Platform::Vector2 to = isShow ? leftRest_ : Platform::Vector2(leftRest_.x - leftPane->width(), leftRest_.y);
    Platform::DOAnchorPos(leftPane.get(), to, 0.3f).SetUpdate(true);
}

void PausePanel::Hide(std::function<void()> action) {
    Platform::Time::SetTimeScale(1.0f);
    Platform::Ref<PausePanel> self = this;
    auto done = [self, action] {
        if (PausePanel* page = self.get()) page->gameObject()->SetActive(false);
        if (action) action();
    };
    // The end of this slide deactivates the page; at 0.3 seconds it outlasts the 0.2 second
    // background fade.
    if (downPane)
        Platform::DOAnchorPos(downPane.get(), {downRest_.x, downRest_.y - downPane->height()}, 0.3f).SetUpdate(true).OnComplete(done);
    else
        done();
    if (bg) Platform::DOFade(bg.get(), 0.0f, 0.2f).SetUpdate(true);
    SetLeftPane(false);
}

void PausePanel::QuitGameButton() {
    Hide([] {
        if (JobsDataManager* jobs = JobsDataManager::Instance()) jobs->jobDataObject->SaveData();
        SceneConfig::EnterMenuScene();
    });
}
