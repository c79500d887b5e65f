/*
 * Turns component settings into running tweens. Many components pass a new tween through Setup for
 * the shared ease, loops and delay, and keep the handle in tweener so that PausePrevious can halt
 * it before a replay or on disable. Effects that repeat after a pause chain themselves with
 * Invoke, a countdown in Update or a coroutine. Blinking and timed hiding use plain timers, and
 * the panel slide is not tied to a tweener field.
 */
#include "framework/effects/tween_effects.h"

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/text/font_metrics.h"
#include "platform/text/text_layout.h"
#include "platform/tween/tween_shortcuts.h"

using namespace Platform;

Tweener TweenEffectBase::Setup(Tweener t, bool ownLoopType, bool withDelay) {
    t.SetEase(ease).SetLoops(loopTimes, ownLoopType ? loopType : LoopType::Yoyo).SetAutoKill(false);
    if (withDelay) t.SetDelay(delayTime);
    // Endless loops never complete, so endHide counts only with a positive loop count. The
    // callback checks a Ref because the object can be gone by the time the tween ends.
    if (endHide && loopTimes > 0) {
        Ref<GameObject> go(gameObject());
        t.OnComplete([go] {
            if (go) go->SetActive(false);
        });
    }
    return t;
}

void TweenCanvasGroupFade::Start() {
    if (!canvasGroup) canvasGroup = Ref<CanvasGroup>(GetComponent<CanvasGroup>());
    if (!canvasGroup) return;
    tweener = Setup(DOFade(canvasGroup.get(), alpha, times), false);
}

void TweenColor::Awake() {
    if (!text) text = Ref<Text>(GetComponent<Text>());
    if (text) startColor = text->color();
}

void TweenColor::OnEnable() {
    if (!text) return;
    PausePrevious();
    text->SetColor(startColor);
    tweener = Setup(DOColor(text.get(), color, times), false);
}

void TweenColor::OnDisable() {
    PausePrevious();
    if (text) text->SetColor(startColor);
}

void TweenFade::Awake() {
    if (!image) image = Ref<Image>(GetComponent<Image>());
    if (image) startAlpha = image->color().a;
}

void TweenFade::OnEnable() {
    if (!image) return;
    PausePrevious();
    // A negative startAlpha means Awake found no image to read; an image assigned afterwards fades
    // from the alpha it has.
    if (startAlpha >= 0.0f) image->SetAlpha(startAlpha);
    tweener = Setup(DOFade(image.get(), alpha, times), true);
}

void TweenFade::OnDisable() { PausePrevious(); }

void TweenFade::SetAlpha(float a) {
    if (!image) return;
    tweener = DOFade(image.get(), a, 0.01f);
}

void TweenFadeShake::Start() {
    if (!image) image = Ref<Image>(GetComponent<Image>());
    Invoke(&TweenFadeShake::Run, delayTime);
}

void TweenFadeShake::Run() {
    if (!image) return;
    // The delay is left out of the tween because Invoke has already waited delayTime. Counted
    // loops schedule the next run on completion; endless ones never complete and need no restart.
    Tweener t = Setup(DOFade(image.get(), alpha, times), false, false);
    if (loopTimes > 0) {
        Ref<TweenFadeShake> self(this);
        t.OnComplete([self] {
            if (self) self->Invoke(&TweenFadeShake::Run, self->delayTime);
        });
    }
    tweener = t;
}

void TweenMove::Start() {
    tweener = Setup(DOLocalMove(transform(), transform()->localPosition() + move, times), true);
}

void TweenMoveBetweenRandom::Awake() {
    // One draw per statement (z, y, x), so that every compiler moves the
    // same way for a seed.
    const float z = Random::Range(moveMin.z, moveMax.z);
    const float y = Random::Range(moveMin.y, moveMax.y);
    const float x = Random::Range(moveMin.x, moveMax.x);
    move = Vector3(x, y, z);
    times = Random::Range(timeMin, timeMax);
}

void TweenMoveBetweenRandom::OnEnable() {
    PausePrevious();
    tweener = Setup(DOLocalMove(transform(), transform()->localPosition() + move, times), true);
}

void TweenUIMove::Awake() {
    if (!rectSelf) {
        rectSelf = Ref<RectTransform>(RectTransform::Of(this));
        if (rectSelf) startPos = rectSelf->anchoredPosition();
    }
}

void TweenUIMove::OnEnable() {
    if (!rectSelf) return;
    PausePrevious();
    rectSelf->SetAnchoredPosition(startPos);
    tweener = Setup(DOAnchorPos(rectSelf.get(), startPos + move, times), true);
}

void TweenMovePoint::OnEnable() {
    Transform* mover = moveObject ? moveObject.get() : transform();
    if (!point) return;
    PausePrevious();
    ease = Ease::InOutSine;
    // The target is read once, so a point that moves later is not followed until the next enable.
    tweener = Setup(isLocal ? DOLocalMove(mover, point->localPosition(), times) : DOMove(mover, point->position(), times),
                    false);
}

void TweenRotateBack::OnEnable() { Begin(); }

void TweenRotateBack::OnDisable() {
    PausePrevious();
    // Begin and TurnBack schedule each other. Without both cancels a pending call could go on
    // turning the object after the disable, and the next enable would start a second chain beside
    // it.
    CancelInvoke(&TweenRotateBack::TurnBack);
    CancelInvoke(&TweenRotateBack::Begin);
}

void TweenRotateBack::Begin() {
    PausePrevious();
    transform()->SetLocalRotation(Quaternion::identity);
    tweener = Setup(DOLocalRotate(transform(), rotateTarget, times), false, false);
    // Waits out all loops plus a small margin: 0.5 s and 2 loops give 1.05 s. Endless loops never
    // turn back.
    if (loopTimes > 0) Invoke(&TweenRotateBack::TurnBack, times * loopTimes + 0.05f);
}

void TweenRotateBack::TurnBack() {
    PausePrevious();
    tweener = DORotate(transform(), Vector3::zero, times / 2.0f, RotateMode::Fast).SetEase(ease).SetAutoKill(false);
    // delayTime counts from the start of the turn back, which takes times / 2; a shorter delay
    // cuts the turn off, as Begin pauses it and snaps to identity.
    Invoke(&TweenRotateBack::Begin, delayTime);
}

void TweenRotateBetweenShake::Update() {
    nextCD -= Time::unscaledDeltaTime();
    if (nextCD > 0.0f) return;
    transform()->SetLocalEulerAngles(Vector3(0.0f, 0.0f, -angle));
    // Parks the countdown while the shake runs, since otherwise Update would restart it on every
    // frame; the completion callback sets it to delayTime again. With the constructor's values
    // that is 5 swings of 0.1 s, then 2 s of rest.
    nextCD = std::numeric_limits<float>::max();
    PausePrevious();
    Ref<Transform> self(transform());
    tweener = DOLocalRotate(transform(), Vector3(0.0f, 0.0f, angle), times)
                  .SetLoops(loopTimes, LoopType::Yoyo)
                  .SetEase(ease)
                  .SetUpdate(true)
                  .SetAutoKill(false)
                  .OnComplete([this, self] {
                      if (!self) return;
                      self->SetLocalRotation(Quaternion::identity);
                      nextCD = delayTime;
                  });
}

void TweenRotateShake::OnEnable() {
    PausePrevious();
    tweener = DOShakeRotation(transform(), times, strength, vibrato, randomness, fadeOut).SetDelay(delayTime);
}

// Read once in Awake, so a pulse interrupted halfway cannot become the new start scale.
void TweenScaleUnit::Awake() { scaleStart = transform()->localScale(); }

void TweenScaleUnit::OnEnable() {
    PausePrevious();
    transform()->SetLocalScale(scaleStart);
    tweener = Setup(DOScale(transform(), scaleTarget, times), true);
}

void TweenTextShow::Awake() {
    if (!text) text = Ref<Text>(GetComponent<Text>());
    if (text) showString = text->text();
}

void TweenTextShow::OnEnable() {
    if (routine_) StopCoroutine(routine_);
    routine_ = StartCoroutine(Show());
}

Coroutine TweenTextShow::Show() {
    while (true) {
        if (!text) co_return;
        text->SetEnabled(true);
        text->SetText("");
        PausePrevious();
        co_await WaitForSecondsRealtime(hideDelayTime);
        // A rich-text tag counts as one unit.
        int units = 0;
        // Counts the steps the typing time is based on: two letters between an opening and a
        // closing tag make 4 units, or 0.4 s at 0.1 s each. A '<' that opens no known tag counts
        // as an ordinary character.
        for (size_t i = 0; i < showString.size();) {
            if (showString[i] == '<') {
                size_t close = showString.find('>', i + 1);
                if (close != std::string::npos &&
                    IsRichTextTag(std::string_view(showString).substr(i + 1, close - i - 1))) {
                    ++units;
                    i = close + 1;
                    continue;
                }
            }
            NextCodePoint(showString, i);
            ++units;
        }
        const float typing = perWordTime * static_cast<float>(units);
        tweener = DOText(text.get(), showString, typing).SetEase(Ease::Linear).SetUpdate(true).SetAutoKill(false);
        co_await WaitForSecondsRealtime(typing);
        co_await WaitForSecondsRealtime(showDelayTime);
        // An odd count leaves the text disabled here; the start of the next pass enables it again.
        for (int i = 0; i < showShakeTime; ++i) {
            text->SetEnabled(!text->enabled());
            co_await WaitForSecondsRealtime(shakeDelay);
        }
        co_await WaitForSecondsRealtime(0.1);
    }
}

void EnableShakeAction::OnEnable() {
    for (auto& b : behaviours)
        if (b) b->SetEnabled(true);
    timer_ = 0.0f;
}

void EnableShakeAction::Update() {
    timer_ += Time::deltaTime();
    if (timer_ < shakeTime) return;
    timer_ = 0.0f;
    for (auto& b : behaviours)
        if (b) b->SetEnabled(!b->enabled());
}

void HideWaitTime::Update() {
    // The setting itself is the counter and is not restored, so an object shown again later is
    // hidden at its next Update.
    hideTime -= Time::unscaledDeltaTime();
    if (hideTime <= 0.0f) gameObject()->SetActive(false);
}

void TweenEffectManager::onLeftToRight(Transform* Go, const Vector2& pos, float time) {
    if (!Go) return;
    Ref<Transform> target(Go);
    // Runs on unscaled time, so the panel also moves at a time scale of 0. pos is captured as a
    // copy because the caller's vector may no longer exist at the end. A slide to y 1200 hides the
    // parent, one to exactly 1000 does not.
    DOLocalMove(Go, Vector3(pos.x, pos.y, 0.0f), time).SetUpdate(true).OnComplete([target, pos] {
        if (!target) return;
        if (pos.y > 1000.0f || pos.y < -1000.0f) {
            if (Transform* parent = target->parent()) parent->gameObject()->SetActive(false);
            Time::SetTimeScale(1.0f);
        }
    });
}
