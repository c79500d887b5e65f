/*
 * Runs the driving display: it sorts the canvas above or below other canvases, says whether the
 * trip's clock stands, and routes the end of a trip to a result page. Unloading the goods raises
 * an event that reaches GamePanel::GameWin through the canvas, and GameWin and GameOver both end
 * in EndTrip. The bus, passenger, sky and shop runtimes are looked up through Bindings at each use
 * and may be absent. GamePanel::Update does work only while a bus-line task is current.
 */
#include "trip/game_canvas.h"

#include "career/data/cn_time_data_manager.h"
#include "career/data/tc_task_data.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "trip/capture_btn.h"
#include "trip/game_hud.h"
#include "trip/player_controller.h"
#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "publisher/bw_ad_manager.h"
#include "publisher/bw_analyst.h"
#include "trip/jobs_data_manager.h"
#include "trip/over_panel.h"
#include "trip/pause_panel_yrd.h"
#include "trip/trip_host.h"
#include "trip/truck_trigger_event_pane.h"

namespace {
// Tests the whole hierarchy, so a page under a hidden parent counts as closed; null counts as
// closed too.
bool Active(const Platform::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
// The bus-line task, when the bus runtime has one current.
TripBusLine* BusLineTask() {
    TripBusLine* bus = Platform::Bindings::Find<TripBusLine>();
    return bus && bus->TaskCurrent() ? bus : nullptr;
}
// A fresh engine starts with no driving display.
const int kNoDisplayAtStart = Platform::Engine::AddInitHook([] { PlayerController::drivingDisplay = false; });
}  // namespace

// Covers more than IsStopTime: the goods, bus and passenger result pages raise the canvas but do
// not stop the clock there.
bool GameCanvas::ModalOpen() const {
    if (Active(goodsOverPanel.get())) return true;
    if (RuntimeResultPageOpen()) return true;
    if (gamePanel && Active(gamePanel->jobTimeUpPane.get())) return true;
    if (Active(pausePanelYRD.get())) return true;
    return TruckTriggerEventPane::PageOpen();
}

bool GameCanvas::RuntimeResultPageOpen() {
    if (TripBusLine* bus = Platform::Bindings::Find<TripBusLine>(); bus && bus->ResultPageOpen()) return true;
    TripPassengers* passengers = Platform::Bindings::Find<TripPassengers>();
    return passengers && passengers->ResultPageOpen();
}

// Without a canvas the clock runs.
bool GameCanvas::IsStopTime() {
    GameCanvas* canvas = Instance();
    if (!canvas) return false;
    if (canvas->gamePanel && canvas->gamePanel->jobTimeUpPane &&
        canvas->gamePanel->jobTimeUpPane->gameObject()->activeInHierarchy())
        return true;
    if (canvas->pausePanelYRD && canvas->pausePanelYRD->gameObject()->activeInHierarchy()) return true;
    return TruckTriggerEventPane::PageOpen();
}

std::shared_ptr<Platform::Sprite> GameCanvas::GetPassengerFaceSprite() const {
    JobDataObject* job = JobsDataManager::CurrentJobData();
    if (!job || passengerSprites.size() < 3) return nullptr;
    const float mood = job->passengerHappyValue;
    // A mood of 80 or more gives sprite 2, 50 up to just under 80 gives sprite 1, and anything
    // lower gives sprite 0; 79.9 is still 1.
    return passengerSprites[mood >= 80.0f ? 2 : mood >= 50.0f ? 1 : 0];
}

void GameCanvas::OnWake() {
    SingletonComponent::OnWake();
    // A canvas that is not the registered instance must not subscribe, or one unloading would end
    // the trip twice. OnDestroyed applies the same test.
    if (Instance() != this) return;
    PlayerController::drivingDisplay = true;
    TruckTriggerEventProgressPane::goodsUnloaded.Add(this, &GameCanvas::GoodsUnloaded);
}

void GameCanvas::OnDestroyed() {
    // Read before the base call, which may clear the registration that decides whether there is
    // anything to undo.
    const bool registered = Instance() == this;
    SingletonComponent::OnDestroyed();
    if (!registered) return;
    PlayerController::drivingDisplay = false;
    TruckTriggerEventProgressPane::goodsUnloaded.Remove(this, &GameCanvas::GoodsUnloaded);
}

void GameCanvas::GoodsUnloaded() {
    if (gamePanel) gamePanel->GameWin();
}

void GameCanvas::HidePausePage(std::function<void()> then) {
    GameCanvas* canvas = Instance();
    if (!canvas) return;  // no driving display (the menu scene): nothing more happens
    // The continuation is handed to the pause page if there is one and otherwise runs at once; an
    // empty one is skipped.
    if (canvas->pausePanelYRD)
        canvas->pausePanelYRD->Hide(std::move(then));
    else if (then)
        then();
}

void GameCanvas::Start() {
    if (JobsDataManager::CurrentJobData()) {
        BWAnalyst::EventAddTime("StartTask");
        BWAnalyst::EventAddTimeDay("StartTaskDay");
    }
    BWADBannerShow::CheckHideBanner();
}

void GameCanvas::Update() {
    // The order is worked out anew each frame, so pages need not restore it when they close.
    if (canvasSelf) canvasSelf->SetSortingOrder(ModalOpen() ? kModalOrder : kDisplayOrder);
}

// ---- main panel ----

void GamePanel::Start() {
    if (forfeitText) forfeitText->SetText("0次");
}

void GamePanel::GameWin() { EndTrip(true); }
void GamePanel::GameOver() { EndTrip(false); }

void GamePanel::EndTrip(bool win) {
    GameCanvas* canvas = GameCanvas::Instance();
    if (!canvas) return;
    // A current bus-line task comes first, whatever the job says. Next, a job whose car type is
    // not Truck goes to the passenger page. All else, including a job without task data, gets the
    // goods page.
    if (TripBusLine* bus = BusLineTask()) {
        bus->ShowResult(win);
        return;
    }
    JobDataObject* job = JobsDataManager::CurrentJobData();
    if (job && job->taskData && job->taskData->carType != TCCarType::Truck) {
        if (TripPassengers* passengers = Platform::Bindings::Find<TripPassengers>())
            passengers->ShowResult(win);
        else
            Platform::Debug::LogWarning("GamePanel: no passenger result page in this scene");
        return;
    }
    if (canvas->goodsOverPanel) canvas->goodsOverPanel->Show(win);
}

// A scale of 60 gives 24 minutes and 7 gives 205, the fraction being dropped. Zero is caught first
// to avoid a division by zero.
int GamePanel::DayLengthMinutes(int mapScaler) { return mapScaler == 0 ? 0 : 1440 / mapScaler; }

void GamePanel::CheckTimeScale(int mapScaler) {
    GameCanvas* canvas = GameCanvas::Instance();
    if (!canvas) return;
    if (canvas->gamePanel) canvas->gamePanel->timeScale = static_cast<float>(mapScaler);
    if (auto* sky = Platform::Bindings::Find<TripSky>()) sky->SetDayLengthMinutes(DayLengthMinutes(mapScaler));
}

void GamePanel::Update() {
    GameCanvas* canvas = GameCanvas::Instance();
    TripBusLine* bus = BusLineTask();
    if (!canvas || !bus) return;
    if (!GameCanvas::IsStopTime()) {
        // gameTimePass gathers frame time before GameTimeScale is applied. Once it reaches a
        // second, the full amount is handed over: 1.02 s at a scale of 10 adds 10.2 to the task,
        // so the excess is not lost by the reset to 0.
        gameTimePass += Platform::Time::deltaTime();
        if (gameTimePass >= 1.0f) {
            bus->AddTaskTime(gameTimePass * static_cast<float>(CNTimeDataManager::GameTimeScale));
            gameTimePass = 0.0f;
        }
    }
    // The remaining time is shown and tested even while the clock stands.
    const float left = bus->TimeLeft();
    if (jobTimeText) jobTimeText->SetText("剩余时间 " + CNTimeDataManager::SecondToStringHM(static_cast<int64_t>(left)));
    // Whole seconds: 0.9 s left counts as none.
    if (static_cast<int64_t>(left) <= 0 && jobTimeUpPane) jobTimeUpPane->Show();
}

void GamePanel::onShowCapture() {
    if (CaptureBtn* capture = CaptureBtn::Instance()) capture->onShowCaptureBtn();
}

void GamePanel::onShowLuck() {
    // The luck draw of the shared top canvas, once the reward screens exist.
    if (auto* shop = Platform::Bindings::Find<TripShop>()) shop->ShowLuckDraw();
}

void GamePanel::onShowRadio() {
    if (!radioPanel) return;
    radioPanel->SetActive(!radioPanel->activeSelf());
    // The state is read after the toggle, so the icon matches the panel as it now is.
    if (radioImg && radioSp.size() >= 2) radioImg->SetSprite(radioSp[radioPanel->activeSelf() ? 1 : 0]);
}

// The HUD and minimap are hidden even without a bus runtime; HideRubbishPanel brings both back.
void GamePanel::ShowRubbishPanel() {
    if (auto* bus = Platform::Bindings::Find<TripBusLine>()) bus->OpenRubbish();
    if (hudPanel) hudPanel->SetActive(false);
    MiniMapManager::SetShown(false);
}

void GamePanel::HideRubbishPanel() {
    if (auto* bus = Platform::Bindings::Find<TripBusLine>()) bus->CloseRubbish();
    if (hudPanel) hudPanel->SetActive(true);
    MiniMapManager::SetShown(true);
}

void GamePanel::PauseButton() {
    if (GameCanvas* canvas = GameCanvas::Instance())
        if (canvas->pausePanelYRD) canvas->pausePanelYRD->Show(nullptr);
}
