/*
 * Opens and closes the daily-mission screen in two timed steps and forwards refreshes to its two
 * panes.
 */
#include "career/screens/daily_mission_panel.h"

void DailyMissionPanel::Show() {
    // A screen already on view is left alone, so its box animation does not restart.
    if (gameObject()->activeSelf() && uiView && !uiView->IsHidden()) return;
    if (uiView) uiView->Show();
    ReflashUI();
    if (gameObject()->activeInHierarchy()) StartCoroutine(ShowBox());
}

Platform::Coroutine DailyMissionPanel::ShowBox() {
    co_await Platform::WaitForSecondsRealtime(0.1);
    if (popUpView) popUpView->Show();
}

void DailyMissionPanel::Hide(std::function<void()> action) {
    // The delayed path needs an active object to run the coroutine; without one the action runs at
    // once.
    if (!gameObject()->activeInHierarchy()) {
        if (action) action();
        return;
    }
    StartCoroutine(HideAll(std::move(action)));
}

Platform::Coroutine DailyMissionPanel::HideAll(std::function<void()> action) {
    if (popUpView) popUpView->Hide();
    co_await Platform::WaitForSecondsRealtime(0.3);
    if (uiView) uiView->Hide();
    if (action) action();
}

void DailyMissionPanel::ReflashUI() {
    if (activePane) activePane->ReflashUI();
    if (missionPane) missionPane->ReflashUI();
}
