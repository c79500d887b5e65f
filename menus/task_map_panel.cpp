/*
 * Runs the task map screen and the list pane that slides in from its left. The static currentStage
 * says why the screen is open (map, staff or garage), and each opening method sets it before
 * anything else because the list pane's Close and ShowAllCountry depend on it. Opening fits the
 * map at the end of the frame, after the panes have been set up. Hiding goes the other way: both
 * panes slide out first, then the view closes, then the caller's action runs.
 */
#include "menus/task_map_panel.h"

#include <algorithm>

#include "framework/scroll_views/navigation_map_scroll_view.h"
#include "menus/menu_canvas.h"
#include "menus/neighbours/neighbour_panels.h"
#include "menus/select_area_panel.h"
#include "menus/task_map_info_pane.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

using Platform::RectTransform;
using Platform::Vector2;

namespace {

// The size of the root canvas over a component.
Vector2 RootSize(const Platform::Component* c) {
    Platform::Canvas* canvas = c->GetComponentInParent<Platform::Canvas>(true);
    Platform::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    RectTransform* rect = root ? root->rectTransform() : nullptr;
    // Without a canvas or its rect the size is zero, which makes the list pane's hidden and shown
    // places the same.
    return rect ? rect->size() : Vector2{};
}

}  // namespace

int TaskMapConfig::TaskFinishDiamond(int remainingSeconds) {
    // The price starts at 10 and gains 1 for each full half hour beyond the first hour. 5399
    // seconds still cost 10, 5400 cost 11 and 7200 cost 12; the max keeps times under an hour at
    // 10.
    return std::max((remainingSeconds - 3600) / 1800, 0) + 10;
}

// ---- the list pane ----

void TaskMapSelectListPane::Start() {
    // Show and Hide call this themselves because they need the two places before the first regular
    // start. The flag keeps a later call from taking a position in mid-slide as the shown place.
    if (started_) return;
    started_ = true;
    if (!paneRect) paneRect = RectTransform::Of(this);
    showPos = paneRect ? paneRect->anchoredPosition() : Vector2{};
    // A full canvas width to the left: on a 1920 wide canvas a pane shown at x = 0 hides at -1920.
    hidePos = showPos - Vector2(RootSize(this).x, 0.0f);
}

void TaskMapSelectListPane::Update() {
    if (closeButton) closeButton->SetActive(TaskMapPanel::currentStage == TaskMapStage::Map);
}

bool TaskMapSelectListPane::IsMoving() const { return moveTweener && moveTweener.IsPlaying(); }

void TaskMapSelectListPane::HideAll() {
    if (staffListShowPane) staffListShowPane->gameObject()->SetActive(false);
    if (garageListShowPane) garageListShowPane->gameObject()->SetActive(false);
}

void TaskMapSelectListPane::Show() {
    gameObject()->SetActive(true);
    Start();
    // Both lists are closed here, so a caller must open the one it wants after Show, not before.
    HideAll();
    StartCoroutine(SlideIn());
}

Platform::Coroutine TaskMapSelectListPane::SlideIn() {
    if (paneRect) paneRect->SetAnchoredPosition(hidePos);
    TaskMapPanel* map = TaskMapPanel::Instance();
    if (map && map->uiView && map->uiView->IsShowing()) co_await Platform::WaitForEndOfFrame();
    co_await Platform::WaitForSecondsRealtime(0.0);
    if (moveTweener) moveTweener.Kill();
    if (paneRect) moveTweener = Platform::DOAnchorPos(paneRect.get(), showPos, 0.3f);
}

// Leaves the pane only in the map stage. In the staff and garage stages the list is the screen's
// purpose, so closing returns to its first view with a new slide.
void TaskMapSelectListPane::Close() {
    switch (TaskMapPanel::currentStage) {
        case TaskMapStage::Staff:
            Show();
            if (staffListShowPane) staffListShowPane->ShowStaffManager();
            break;
        case TaskMapStage::Garage:
            Show();
            if (garageListShowPane) garageListShowPane->ShowFind();
            break;
        case TaskMapStage::Map:
            if (gameObject()->activeInHierarchy()) Hide();
            break;
    }
}

void TaskMapSelectListPane::Hide() {
    if (!gameObject()->activeInHierarchy()) return;
    Start();
    StartCoroutine(SlideOut());
}

Platform::Coroutine TaskMapSelectListPane::SlideOut() {
    if (moveTweener) moveTweener.Kill();
    if (paneRect) moveTweener = Platform::DOAnchorPos(paneRect.get(), hidePos, 0.3f);
    while (IsMoving()) co_await Platform::WaitForEndOfFrame();
    // Switched off only once the tween has ended, otherwise the pane would vanish instead of
    // sliding.
    gameObject()->SetActive(false);
}

// ---- the panel ----

void TaskMapPanel::OpenView() {
    if (uiView)
        uiView->Show();
    else
        gameObject()->SetActive(true);
    StartCoroutine(FitAtEndOfFrame());
}

Platform::Coroutine TaskMapPanel::FitAtEndOfFrame() {
    // Waiting lets the rest of the opening method finish first, so the fit sees the panes as Show
    // or the manager methods left them.
    co_await Platform::WaitForEndOfFrame();
    if (cityPointView) cityPointView->SetActiveMapCenter();
}

void TaskMapPanel::Show() {
    currentStage = TaskMapStage::Map;
    OpenView();
    // Resets the info type to None, so a pane left from the last visit takes no room when the map
    // is centred.
    if (infoPane) infoPane->HideSoon();
    if (selectListPane) selectListPane->Close();
    ResetMap();
    if (cityPointView) cityPointView->SelectAllCountry();
}

void TaskMapPanel::ShowStaffManager() {
    currentStage = TaskMapStage::Staff;
    OpenView();
    if (selectListPane) {
        selectListPane->Show();
        if (selectListPane->staffListShowPane) selectListPane->staffListShowPane->ShowStaffManager();
    }
}

void TaskMapPanel::ShowGarageManager() {
    // The visible garage list also makes a city in use show its garage slots instead of its
    // orders.
    currentStage = TaskMapStage::Garage;
    OpenView();
    if (selectListPane) {
        selectListPane->Show();
        if (selectListPane->garageListShowPane) selectListPane->garageListShowPane->ShowFind();
    }
}

void TaskMapPanel::ShowAllCountry() {
    if (currentStage != TaskMapStage::Map || !infoPane) return;
    if (cityPointView) cityPointView->HideAllSelect();
    infoPane->SetAllCountry();
}

void TaskMapPanel::Hide(std::function<void()> action, bool hideUI) {
    if (!gameObject()->activeInHierarchy()) {
        // With the panel already inactive there is nothing to slide, so the action runs at once,
        // before Hide returns.
        if (action) action();
        return;
    }
    StartCoroutine(HideRoutine(std::move(action), hideUI));
}

Platform::Coroutine TaskMapPanel::HideRoutine(std::function<void()> action, bool hideUI) {
    if (infoPane && infoPane->gameObject()->activeInHierarchy()) infoPane->Hide();
    if (selectListPane && selectListPane->gameObject()->activeInHierarchy()) selectListPane->Hide();
    // Each slide creates its tween before its first wait, so IsMoving can be polled straight after
    // the Hide calls. A pane that is absent or inactive does not delay the closing.
    while ((infoPane && infoPane->IsMoving()) || (selectListPane && selectListPane->IsMoving()))
        co_await Platform::WaitForEndOfFrame();
    if (hideUI) {
        if (uiView)
            uiView->Hide();
        else
            gameObject()->SetActive(false);
    }
    if (action) action();
}

void TaskMapPanel::ResetMap() {
    if (mapStaffView) mapStaffView->SelectNull();
    if (cityLinkView) cityLinkView->HideAllList();
    if (cityPointView) cityPointView->HideAllSelect();
}

void TaskMapPanel::SetMapCenter(const Vector2& centerPoint) {
    if (!mapScrollView || !mapScrollView->content) return;
    RectTransform* content = mapScrollView->content.get();
    float offset = 0.0f;
    if (infoPane && infoPane->currentInfoType != TaskMapInfoPane::InfoType::None) {
        RectTransform* pane = infoPane->rect ? infoPane->rect.get() : RectTransform::Of(infoPane.get());
        // The room for the info pane is reserved as soon as a subject is set, even while the pane
        // is still sliding in.
        offset = pane ? -pane->width() : 0.0f;
    }
    const Vector2 root = RootSize(this);
    const float s = content->localScale().x;
    // Scales the point, then moves it to the middle of the uncovered area. With a 1920 x 1080
    // canvas, a 600 wide pane, scale 2 and point (100, 50), the content goes to (-200 + 660, -100
    // - 540) = (460, -640). The scale is read here, so a new scale must be set before centring.
    content->SetAnchoredPosition(centerPoint * -s + Vector2((offset + root.x) * 0.5f, root.y * -0.5f));
}

void TaskMapPanel::SetMapScale(float maxDistance) {
    if (mapScrollView) mapScrollView->SetContentScale(WantedScale(maxDistance));
}

void TaskMapPanel::ShowCity(TaskCityPointUnit* cityPoint) {
    // Leaving the whole country selected keeps the info pane as it is; the
    // map's "全部" button opens the whole-country list.
    if (!cityPoint || !infoPane) return;
    infoPane->SetCityPoint(cityPoint);
}

void TaskMapMarkShowPane::UnlockAreaButton() {
    MenuCanvas* menu = MenuCanvas::Instance();
    if (menu && menu->selectAreaPanel) menu->selectAreaPanel->Show();
}
