#pragma once
// Tween effect components: each drives one tween from values set in scene
// data (fades, colour pulses, moves, rotations, scale pulses, shakes, a
// typewriter text and blinking), plus the panel-slide service. Components
// that start at enable replay from their start values on every enable,
// pausing the previous tween; those that start at start run once. Tweens
// are kept (not killed on completion) so that they can be paused.
#include <limits>
#include <string>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/behaviour.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// The settings every member shares.
class TweenEffectBase : public Platform::Behaviour {
public:
    float times = 0.5f;
    float delayTime = 0.0f;
    int loopTimes = -1;  // -1: endless
    Platform::Ease::Id ease = Platform::Ease::InOutSine;
    Platform::LoopType loopType = Platform::LoopType::Yoyo;
    bool endHide = false;
    Platform::Tweener tweener;

protected:
    // Delay, ease, loops (the member's loop type or back and forth), kept
    // after completion, and hiding the object at the end of counted loops.
    Platform::Tweener Setup(Platform::Tweener t, bool ownLoopType, bool withDelay = true);
    void PausePrevious() {
        if (tweener) tweener.Pause();
    }
};

class TweenCanvasGroupFade : public TweenEffectBase {
public:
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    float alpha = 0.0f;
    void Start() override;
};

class TweenColor : public TweenEffectBase {
public:
    Platform::Ref<Platform::Text> text;
    Platform::Color color = Platform::Color::white;
    Platform::Color startColor;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

class TweenFade : public TweenEffectBase {
public:
    Platform::Ref<Platform::Image> image;
    float alpha = 0.0f;
    float startAlpha = -1.0f;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Fades to a in 0.01 s with the library's standard settings.
    void SetAlpha(float a);
};

class TweenFadeShake : public TweenEffectBase {
public:
    Platform::Ref<Platform::Image> image;
    float alpha = 0.0f;
    void Start() override;
    void Run();
};

class TweenMove : public TweenEffectBase {
public:
    Platform::Vector3 move;
    void Start() override;
};

class TweenMoveBetweenRandom : public TweenEffectBase {
public:
    Platform::Vector3 moveMin, moveMax, move;
    float timeMin = 0.5f, timeMax = 1.0f;
    void Awake() override;
    void OnEnable() override;
};

class TweenUIMove : public TweenEffectBase {
public:
    Platform::Ref<Platform::RectTransform> rectSelf;
    Platform::Vector2 startPos;
    Platform::Vector2 move;
    void Awake() override;
    void OnEnable() override;
};

class TweenMovePoint : public TweenEffectBase {
public:
    Platform::Ref<Platform::Transform> moveObject;
    Platform::Ref<Platform::Transform> point;
    bool isLocal = false;
    void OnEnable() override;
};

class TweenRotateBack : public TweenEffectBase {
public:
    Platform::Vector3 rotateTarget;
    void OnEnable() override;
    void OnDisable() override;
    void Begin();
    void TurnBack();
};

class TweenRotateBetweenShake : public TweenEffectBase {
public:
    TweenRotateBetweenShake() {
        times = 0.1f;
        loopTimes = 5;
        delayTime = 2.0f;
    }
    float angle = 10.0f;
    float nextCD = 0.0f;
    void Update() override;
};

class TweenRotateShake : public TweenEffectBase {
public:
    Platform::Vector3 strength{0.0f, 0.0f, 30.0f};
    int vibrato = 10;
    float randomness = 90.0f;
    bool fadeOut = true;
    void OnEnable() override;
};

class TweenScaleUnit : public TweenEffectBase {
public:
    Platform::Vector3 scaleStart;
    Platform::Vector3 scaleTarget = Platform::Vector3::one;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Stop() { PausePrevious(); }
};

class TweenTextShow : public TweenEffectBase {
public:
    Platform::Ref<Platform::Text> text;
    float perWordTime = 1.0f;
    float showDelayTime = 1.0f;
    float hideDelayTime = 1.0f;
    int showShakeTime = 0;
    float shakeDelay = 0.3f;
    std::string showString;
    void Awake() override;
    void OnEnable() override;

private:
    Platform::Coroutine Show();
    Platform::CoroutineHandle routine_;
};

// Blinks components: toggles each one's enabled state every shakeTime.
class EnableShakeAction : public Platform::Behaviour {
public:
    float shakeTime = 0.5f;
    std::vector<Platform::Ref<Platform::Behaviour>> behaviours;
    void OnEnable() override;
    void Update() override;

private:
    float timer_ = 0.0f;
};

// Hides its object hideTime seconds (real time) after it first shows.
class HideWaitTime : public Platform::Behaviour {
public:
    float hideTime = 2.0f;
    void Update() override;
};

// Slides panels in and out on real time.
class TweenEffectManager : public Tarn::Template::SingletonComponent<TweenEffectManager> {
public:
    // Moves Go to (pos.x, pos.y, 0) in time seconds; a slide that ends
    // beyond y ±1000 hides Go's parent and sets the time scale back to 1.
    void onLeftToRight(Platform::Transform* Go, const Platform::Vector2& pos, float time);
};
