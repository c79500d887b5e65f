#include "framework/popups/video_round_popup.h"

#include "framework/popups/public_canvas.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/time.h"

void VideoRoundPopup::Show() {
    PublicCanvas* canvas = PublicCanvas::Instance();
    if (canvas && canvas->videoRoundPopup) canvas->videoRoundPopup->ToShow();
}

void VideoRoundPopup::Hide() {
    PublicCanvas* canvas = PublicCanvas::Instance();
    if (canvas && canvas->videoRoundPopup) canvas->videoRoundPopup->ToHide();
}

void VideoRoundPopup::ToShow() {
    if (gameObject()->activeSelf()) return;
    // A resume still pending from an earlier hide must not unpause this showing.
    backSoundCall_.Kill();
    showTime = 0.0f;
    // Deactivated from outside while shown: the time scale to go back to is
    // still the one from before that showing, not our own 0.0001.
    if (!shown_) timeScaleBeforeShow_ = Platform::Time::timeScale();
    shown_ = true;
    Platform::Time::SetTimeScale(0.0001f);
    gameObject()->SetActive(true);
    Platform::AudioListener::SetPause(true);
}

void VideoRoundPopup::ToHide() {
    if (shown_) {
        Platform::Time::SetTimeScale(timeScaleBeforeShow_);
        shown_ = false;
    }
    gameObject()->SetActive(false);
    backSoundCall_.Kill();
    // Real time: the restored time scale may be a modal page's 1e-5. Not
    // bound to the cover, so audio comes back even if its scene goes first.
    Platform::Ref<VideoRoundPopup> self = this;
    backSoundCall_ = Platform::Tweens::DelayedCall(
        0.1f,
        [self] {
            if (VideoRoundPopup* cover = self.get()) {
                cover->BackSound();
            } else {
                Platform::AudioListener::SetPause(false);
            }
        },
        true);
}

void VideoRoundPopup::BackSound() { Platform::AudioListener::SetPause(false); }

void VideoRoundPopup::TouchScreen() {
    if (showTime > 3.0f) ToHide();
}

void VideoRoundPopup::Update() { showTime += Platform::Time::unscaledDeltaTime(); }
