/*
 * Brings the menu scene up behind a black cover and keeps the top bar in step with the hub. The
 * hub is shown at the end of the first frame, while Update counts the time since the start and
 * fades the cover out. The top bar stores no page state: on each update it reads the hub's bottom
 * row to choose between the back and settings buttons, and a back press goes to the first active
 * panel in a fixed order.
 */
#include "menus/menu_canvas.h"

#include <algorithm>

#include "career/screens/daily_mission_panel.h"
#include "career/screens/department_panel.h"
#include "framework/panels/panel_view_base.h"
#include "framework/settings/setting_units.h"
#include "menus/company_upgrade_panel.h"
#include "menus/neighbours/neighbour_panels.h"
#include "menus/task_map_panel.h"
#include "menus/truck_factory_panel.h"
#include "menus/warning_pop_up_panel.h"
#include "platform/core/time.h"
#include "platform/ui/canvas_group.h"
#include "vehicle/data_manager.h"

// ---- the canvas ----

void MenuCanvas::OnWake() {
    SingletonComponent::OnWake();
    // Nothing holds unused assets here, so there is nothing to release.
    Platform::Time::SetTimeScale(1.0f);
    if (coverBlack) coverBlack->SetAlpha(1.0f);
}

void MenuCanvas::Start() { StartCoroutine(InitAtEndOfFrame()); }

Platform::Coroutine MenuCanvas::InitAtEndOfFrame() {
    co_await Platform::WaitForEndOfFrame();
    Init();
}

void MenuCanvas::Init() {
    if (truckFactoryPanel) truckFactoryPanel->Show();
    if (isFirst) return;
    if (AdManager* ads = AdManager::Instance())
        if (DataManager::TotalTime() > kSplashDrivingTime) ads->ShowSplashInterstitial();
    // Set even when no advert was requested, so a player below the driving time at the first entry
    // is not checked again in this run.
    isFirst = true;
}

void MenuCanvas::Update() {
    const float dt = Platform::Time::deltaTime();
    startTime += dt;
    // The cover stays black for the first 0.2 s, then loses a share of its remaining alpha per
    // frame: at dt 0.02 the share is 0.1, so 1.0 goes to 0.9, then 0.81. The cap at 1 makes a very
    // long frame end at 0 instead of below it.
    if (startTime > 0.2f && coverBlack) {
        const float a = coverBlack->alpha();
        coverBlack->SetAlpha(a + (0.0f - a) * std::min(dt * 5.0f, 1.0f));
    }
}

// ---- the top bar ----

namespace {

bool Active(const Platform::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
bool Active(const Platform::GameObject* go) { return go && go->activeInHierarchy(); }

}  // namespace

void TopPanel::Update() {
    MenuCanvas* menu = MenuCanvas::Instance();
    TruckFactoryPanel* hub = menu ? menu->truckFactoryPanel.get() : nullptr;
    if (hub && hub->downPane && hub->downPane->IsHidden())
        BackButtonShow();
    else
        BackButtonHide();
}

void TopPanel::BackButtonShow() {
    if (backButton) backButton->SetActive(true);
    if (setButton) setButton->SetActive(false);
    MenuCanvas* menu = MenuCanvas::Instance();
    TruckFactoryPanel* hub = menu ? menu->truckFactoryPanel.get() : nullptr;
    // These panels cover the page, so the back button switched on above is taken away again while
    // one of them is active.
    const bool blocking = (hub && (Active(hub->upgradePanel.get()) || Active(hub->shopViewPanel.get()))) ||
                          (menu && Active(menu->companyUpGradePanel.get()));
    if (blocking && backButton) backButton->SetActive(false);
}

void TopPanel::BackButtonHide() {
    if (backButton) backButton->SetActive(false);
    if (setButton) setButton->SetActive(true);
}

void TopPanel::BackButton() {
    MenuCanvas* menu = MenuCanvas::Instance();
    if (!menu) return;
    Platform::Ref<TruckFactoryPanel> hub = menu->truckFactoryPanel;
    // Captured by value, so the callback does not depend on this method's locals whenever Hide
    // runs it.
    auto showHub = [hub] {
        if (hub) hub->Show();
    };
    if (Active(menu->taskMapPanel.get())) {
        menu->taskMapPanel->Hide(showHub, true);
    } else if (Active(menu->busTaskMapPanel.get())) {
        menu->busTaskMapPanel->BackButton();
    } else if (Active(menu->dailyMissionPanel.get())) {
        menu->dailyMissionPanel->Hide(showHub);
    } else if (Active(menu->staffCenterPanel.get())) {
        menu->staffCenterPanel->Hide();
        showHub();
    } else if (Active(menu->departmentPanel.get())) {
        menu->departmentPanel->Hide();
        showHub();
    } else if (Active(hub.get())) {
        hub->BackButton();
    }
}

void TopPanel::SettingButton() {
    MenuCanvas* menu = MenuCanvas::Instance();
    if (menu && menu->settingPanel) menu->settingPanel->Show();
}

void TopPanel::AddWechatButton() { WarningPopUpPanel::Show(WarningPopUpType::AddWechat); }

// The action is moved into the coroutine's own parameter, so it outlives this call; an empty one
// is skipped after the wait.
void TopPanel::DoActionDelay(std::function<void()> action, float seconds) {
    StartCoroutine(DelayRoutine(std::move(action), seconds));
}

Platform::Coroutine TopPanel::DelayRoutine(std::function<void()> action, float seconds) {
    co_await Platform::WaitForSecondsRealtime(seconds);
    if (action) action();
}
