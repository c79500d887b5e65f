#pragma once
// GameVideoButton: the component behind every button that offers a reward
// for watching a video. The panel holding it subscribes to videoSuccess
// while enabled; the button plays a rewarded video through the advert
// facade, covers the screen while it runs (VideoRoundPopup) and raises
// videoSuccess only when the video that this very button started was
// watched to its end.
//
// Every reward report an enabled button hears hides the cover, and so does
// disabling a button; the cover puts back the time scale that was in force
// when it was shown, so a modal page's slowed clock survives the video.
#include "platform/core/behaviour.h"
#include "platform/core/event.h"

class GameVideoButton : public Platform::Behaviour {
public:
    // Raised when this button's video completed.
    Platform::Event<> videoSuccess;
    // This button started the video that is running.
    bool videoWait = false;

    // Bound to the button's press.
    void VideoButton();
    // Raises videoSuccess directly (scene bindings only).
    void VideoSuccess();

    // Subscribed to the facade's reward reports while enabled.
    void OnRewardComplete();
    void OnRewardUnFinish();

    void OnEnable() override;
    void OnDisable() override;
};
