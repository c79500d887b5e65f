/*
 * Shows the player's energy on the driving display and covers the screen until a player exists.
 * The eye overlay runs as a chain: a show method scales it in, a shake method swings its height,
 * and an effect method scales it twice and then invokes the shake again after a random pause. Each
 * link is started when the one before completes, so the chain has no end of its own. The callbacks
 * hold a reference to the pane and test it, because the pane may be gone when they run. The badge
 * and the cover work independently of that chain.
 */
#include "trip/eye_effect_pane.h"

#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "trip/player_controller.h"
#include "vehicle/data_manager.h"

// ---- fatigue effect ----

int EyeEffectPane::Percent(float energy) {
    // Negative energy counts as zero. Rounding up keeps a small rest visible: with a maximum of
    // 100, 0.3 gives 1 and 20.1 gives 21, so 0 means that nothing is left.
    const float e = std::max(energy, 0.0f) / DataManager::PlayerEngrgyMax();
    return static_cast<int>(std::ceil(e * 100.0f));
}

void EyeEffectPane::Start() {
    // Remembered before a tween changes the scale; the show methods start from it and HideEffect
    // returns to it.
    if (eyeEffect) defaultScale = eyeEffect->transform()->localScale();
}

void EyeEffectPane::Update() {
    if (!PlayerController::Instance()) return;
    const float energy = DataManager::PlayerEngrgy();
    currentValue = std::max(energy, 0.0f) / DataManager::PlayerEngrgyMax();
    const int p = Percent(energy);
    // Three bands: above 20 percent the overlay goes away, from 1 to 20 it pulses mildly, and at 0
    // the strong effect runs.
    if (p > 20) {
        tp = 1;
        HideEffect();
    } else if (p >= 1) {
        time += Platform::Time::deltaTime();
        // Repeats the sound while energy stays low. Restarting the clock between 1 and 10 instead
        // of at 0 makes the next gap about 45 to 54 seconds.
        if (time > 55.0f) {
            PlaySound();
            time = static_cast<float>(Platform::Random::Stream("trip").Range(1, 10));
        }
        tp = 1;
        ShowEffectTen();
    } else if (tp != 0) {
        // Zero marks the strong effect as started, so it begins once and not on each frame; the
        // other two bands set tp back to 1.
        tp = 0;
        PauseAll();
        if (eyeEffect) Platform::DOScale(eyeEffect->transform(), defaultScale, 0.2f);
        ShowEffect();
    }
}

bool EyeEffectPane::Shown() const { return eyeEffect && eyeEffect->activeSelf(); }

void EyeEffectPane::PlaySound() {
    if (audioSource && !audioSource->isPlaying()) audioSource->Play();
}

void EyeEffectPane::PauseAll() {
    if (tweener.IsActive()) tweener.Pause();
    if (tweener2.IsActive()) tweener2.Pause();
}

// Uses eyeEffect without a test, so each caller has to check it first.
Platform::Tweener EyeEffectPane::ScaleY(float to, float seconds) {
    return Platform::DOScaleY(eyeEffect->transform(), to, seconds).SetEase(Platform::Ease::Linear);
}

namespace {
float Between(float a, float b) { return Platform::Random::Stream("trip").Range(a, b); }
}  // namespace

void EyeEffectPane::ShowEffectTen() {
    // Update calls this on each frame of the low band; an overlay already on screen must not start
    // its chain again.
    if (!eyeEffect || Shown()) return;
    eyeEffect->SetActive(true);
    PlaySound();
    eyeEffect->transform()->SetLocalScale(defaultScale);
    tweener = ScaleY(1.5f, 3.0f).OnComplete([self = Platform::Ref<EyeEffectPane>(this)] {
        if (self) self->DoShakeTen();
    });
}

void EyeEffectPane::DoShakeTen() {
    if (!eyeEffect) return;
    // Eight legs of 1.1 seconds last 8.8 seconds, and the even count brings the height back to
    // where the shake began.
    tweener = ScaleY(1.2f, 1.1f)
                  .SetEase(Platform::Ease::InCirc)
                  .SetLoops(8, Platform::LoopType::Yoyo)
                  .SetAutoKill(false)
                  .OnComplete([self = Platform::Ref<EyeEffectPane>(this)] {
                      if (self) self->DoEffectTen();
                  });
}

void EyeEffectPane::DoEffectTen() {
    if (!eyeEffect) return;
    Platform::Ref<EyeEffectPane> self = this;
    tweener2 = ScaleY(1.1f, 1.0f).OnComplete([self] {
        if (!self || !self->eyeEffect) return;
        // Stored in tweener2 again so that PauseAll reaches the tween now running and not the
        // finished one.
        self->tweener2 = self->ScaleY(1.0f, 0.9f).SetDelay(Between(1, 3)).OnComplete([self] {
            if (self) self->Invoke(&EyeEffectPane::DoShakeTen, Between(3, 5));
        });
    });
}

void EyeEffectPane::ShowEffectTwen() {
    if (!eyeEffect || Shown()) return;
    eyeEffect->SetActive(true);
    PlaySound();
    eyeEffect->transform()->SetLocalScale(defaultScale);
    tweener = ScaleY(1.4f, 3.0f).OnComplete([self = Platform::Ref<EyeEffectPane>(this)] {
        if (self) self->DoShakeTwen();
    });
}

void EyeEffectPane::DoShakeTwen() {
    if (!eyeEffect) return;
    tweener = ScaleY(1.4f, 1.3f)
                  .SetEase(Platform::Ease::InCirc)
                  .SetLoops(8, Platform::LoopType::Yoyo)
                  .SetAutoKill(false)
                  .OnComplete([self = Platform::Ref<EyeEffectPane>(this)] {
                      if (self) self->DoEffectTwen();
                  });
}

void EyeEffectPane::DoEffectTwen() {
    if (!eyeEffect) return;
    Platform::Ref<EyeEffectPane> self = this;
    tweener2 = ScaleY(1.35f, 1.3f).OnComplete([self] {
        if (!self || !self->eyeEffect) return;
        self->tweener2 = self->ScaleY(1.3f, 1.2f).SetDelay(Between(1, 3)).OnComplete([self] {
            if (self) self->Invoke(&EyeEffectPane::DoShakeTwen, Between(3, 5));
        });
    });
}

// Does not ask whether the overlay is shown, because it usually takes over from the mild effect,
// which has left it visible.
void EyeEffectPane::ShowEffect() {
    if (!eyeEffect) return;
    eyeEffect->SetActive(true);
    PlaySound();
    eyeEffect->transform()->SetLocalScale(defaultScale);
    tweener = ScaleY(1.0f, 3.0f).OnComplete([self = Platform::Ref<EyeEffectPane>(this)] {
        if (self) self->DoShake();
    });
}

void EyeEffectPane::DoShake() {
    if (!eyeEffect) return;
    tweener = ScaleY(0.8f, 0.5f)
                  .SetEase(Platform::Ease::InCirc)
                  .SetLoops(8, Platform::LoopType::Yoyo)
                  .SetAutoKill(false)
                  .OnComplete([self = Platform::Ref<EyeEffectPane>(this)] {
                      if (self) self->DoEffect();
                  });
}

void EyeEffectPane::DoEffect() {
    if (!eyeEffect) return;
    Platform::Ref<EyeEffectPane> self = this;
    // The height shrinks almost to nothing over a second, stays there for the random delay of 1 to
    // 3 seconds, then opens again in 0.2 seconds.
    tweener2 = ScaleY(0.0001f, 1.0f).OnComplete([self] {
        if (!self || !self->eyeEffect) return;
        self->tweener2 = self->ScaleY(1.0f, 0.2f).SetDelay(Between(1, 3)).OnComplete([self] {
            if (self) self->Invoke(&EyeEffectPane::DoShake, Between(3, 5));
        });
    });
}

void EyeEffectPane::HideEffect() {
    // Update calls this on each frame above 20 percent, so a hidden overlay must cost nothing.
    if (!Shown()) return;
    PauseAll();
    // A shake waiting in Invoke would otherwise start the chain again after the tweens are paused.
    CancelInvoke();
    Platform::Ref<EyeEffectPane> self = this;
    Platform::DOScale(eyeEffect->transform(), defaultScale, 0.2f).OnComplete([self] {
        if (!self) return;
        // Switched off only after the scale is back, so the return can be seen.
        if (self->eyeEffect) self->eyeEffect->SetActive(false);
        if (self->audioSource) self->audioSource->Stop();
    });
}

// ---- energy badge ----

void EngrgyButton::Start() {
    if (img && marks[0]) img->SetSprite(marks[0]);
    Invoke(&EngrgyButton::switchSpr, 1.0f);
}

void EngrgyButton::Update() {
    if (DataManager::PlayerEngrgy() > 20.0f) return;
    if (group) group->SetActive(true);
    // The flag stands for a running blink chain: the first low frame starts it and later frames
    // leave it alone.
    if (!flg) {
        flg = true;
        // One blink chain at a time.
        CancelInvoke(&EngrgyButton::switchSpr);
        Invoke(&EngrgyButton::switchSpr, 1.0f);
    }
}

// Keeps itself going by invoking itself a second later. The early returns do not, which ends the
// blinking; clearing the flag lets Update start it again at the next low.
void EngrgyButton::switchSpr() {
    const float energy = DataManager::PlayerEngrgy();
    if (energy > 20.0f) {
        flg = false;
        if (group) group->SetActive(false);
        return;
    }
    if (!flg) {
        if (group) group->SetActive(false);
        return;
    }
    // Only two labels exist: an energy of 15 shows "20%", and 10 or less shows "10%".
    const std::string label = energy <= 10.0f ? "10%" : "20%";
    if (lab1Text) lab1Text->SetText(label);
    if (lab2Text) lab2Text->SetText(label);
    ++idx;
    // Odd turns show lab2 with the first mark, even turns lab1 with the second.
    const bool odd = idx % 2 == 1;
    if (img && marks[odd ? 0 : 1]) img->SetSprite(marks[odd ? 0 : 1]);
    if (lab2) lab2->SetActive(odd);
    if (lab1) lab1->SetActive(!odd);
    if (valuePro) valuePro->SetFillAmount(energy / DataManager::PlayerEngrgyMax());
    CancelInvoke(&EngrgyButton::switchSpr);
    Invoke(&EngrgyButton::switchSpr, 1.0f);
}

// ---- black cover ----

void GameBlackCover::Start() {
    if (!canvasGroup) canvasGroup = GetComponent<Platform::CanvasGroup>();
    StartCoroutine(Cover());
}

Platform::Coroutine GameBlackCover::Cover() {
    // Opaque before the first wait, so the cover stays closed for as long as there is no player.
    if (canvasGroup) canvasGroup->SetAlpha(1.0f);
    while (!PlayerController::Instance()) co_yield nullptr;
    co_await Platform::WaitForSeconds(0.5);
    if (canvasGroup) {
        // The fade and its wait both run on real time, so a changed time scale does not pull them
        // apart.
        Platform::DOFade(canvasGroup.get(), 0.0f, 0.5f).SetUpdate(true).SetEase(Platform::Ease::InSine);
        co_await Platform::WaitForSecondsRealtime(0.5);
    }
    gameObject()->SetActive(false);
}
