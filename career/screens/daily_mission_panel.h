#pragma once
// The daily-mission screen: the activity pane above the mission list.
#include <functional>

#include "career/screens/daily_mission_active_pane.h"
#include "career/screens/daily_mission_show_pane.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "platform/ui/ui_view.h"

class DailyMissionPanel : public Platform::Behaviour {
public:
    Platform::Ref<Platform::UIView> uiView;
    Platform::Ref<Platform::UIView> popUpView;
    Platform::Ref<DailyMissionActivePane> activePane;
    Platform::Ref<DailyMissionShowPane> missionPane;

    // Shows the screen, then 0.1 s later (real time) its box.
    void Show();
    // Hides the box, then 0.3 s later (real time) the screen, then runs action.
    void Hide(std::function<void()> action = nullptr);
    void ReflashUI();

private:
    Platform::Coroutine ShowBox();
    Platform::Coroutine HideAll(std::function<void()> action);
};
