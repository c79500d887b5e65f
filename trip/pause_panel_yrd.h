#pragma once
// The two modal pages that stop the trip's time: the pause page (resume,
// quit, give up, and shortcuts that open a trip event's ask page for a
// rewarded video or premium currency) and the time-up page of a bus-line
// task (two more hours for a video or one unit of premium currency, else the
// trip is lost). Both hold the time scale at 1e-5 while shown.
#include <functional>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "trip/truck_event_trigger.h"

namespace Platform {
class CanvasGroup;
class Image;
class RectTransform;
}
class GameVideoButton;

class PausePanelYRD : public Platform::Behaviour {
public:
    Platform::Ref<Platform::CanvasGroup> canvasGroup;

    void Show(std::function<void()> action);
    void Hide(std::function<void()> action);
    void CloseButton();
    void QuitGameButton();
    void GiveUpButton();
};

class PauseEventVideoLayout : public Platform::Behaviour {
public:
    using Type = TruckEventTrigger::TriggerType;
    // The rewarded-video button that plays the shortcut's video.
    Platform::Ref<GameVideoButton> videoButton;
    Type currentEventType = Type::None;
    bool videoWait = false;

    void VideoButton(Type eventType);
    void CoinButton(Type eventType);
    void VideoSuccess();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnVideoCompleted();
};

class PauseEventTypeVideoButton : public Platform::Behaviour {
public:
    TruckEventTrigger::TriggerType eventType = TruckEventTrigger::TriggerType::None;
    void TouchButton();
    void CoinButton();
};

class JobTimeUpPane : public Platform::Behaviour {
public:
    Platform::Ref<GameVideoButton> videoButton;
    bool haveShow = false;

    void Show();
    void CoinButton();
    void VideoSuccess();
    void SuccessAddTime();
    void CancleButton();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

// The older pause page, which the game canvas no longer holds.
class PausePanel : public Platform::Behaviour {
public:
    Platform::Ref<Platform::RectTransform> leftPane, downPane;
    Platform::Ref<Platform::Image> bg;

    void Show(std::function<void()> action);
    void Hide(std::function<void()> action);
    void SetLeftPane(bool isShow);
    void CloseButton() { Hide(nullptr); }
    // Saves the current job, then enters the menu.
    void QuitGameButton();
    void Start() override;

private:
    Platform::Vector2 leftRest_, downRest_;
};
