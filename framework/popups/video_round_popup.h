#pragma once
// VideoRoundPopup: the cover shown while a rewarded video plays. Showing it
// slows the game to a time scale of 0.0001 and pauses all audio; hiding it
// puts back the time scale that was in force when it was shown (a modal
// page's 1e-5 stays 1e-5) and resumes audio 0.1 s of real time later. A hide
// while the cover is not shown leaves the time scale alone. The player may
// touch the cover away once it has been up for more than 3 s of real time,
// for a video that never reports back.
#include "platform/core/behaviour.h"
#include "platform/tween/tween.h"

class VideoRoundPopup : public Platform::Behaviour {
public:
    float showTime = 0.0f;  // real seconds since shown

    static void Show();
    static void Hide();

    void ToShow();
    void ToHide();
    // Bound to the cover's full-screen button.
    void TouchScreen();
    // Resumes audio.
    void BackSound();

    void Update() override;

private:
    bool shown_ = false;             // shown by ToShow and not hidden since
    float timeScaleBeforeShow_ = 1.0f;
    Platform::TweenHandle backSoundCall_;
};
