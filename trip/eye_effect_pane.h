#pragma once
// Overlays that follow the main driver's energy: the fatigue effect (an eye
// overlay that closes in, in a stronger cycle at 0), the low-energy badge
// that blinks below 20 %, and the black cover that hides the scene until the
// player's vehicle exists.
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/tween/tween.h"

namespace Platform {
class AudioSource;
class CanvasGroup;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace Platform

class EyeEffectPane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::GameObject> eyeEffect;
    Platform::Ref<Platform::AudioSource> audioSource;
    Platform::Vector3 defaultScale = Platform::Vector3::one;
    Platform::Tweener tweener, tweener2;
    int tp = 30;
    float currentValue = -1.0f;
    float time = 0.0f;

    // The whole percent of the energy, rounded up.
    static int Percent(float energy);

    void ShowEffect();
    void ShowEffectTen();
    void ShowEffectTwen();
    void HideEffect();
    void DoShake();
    void DoEffect();
    void DoShakeTen();
    void DoEffectTen();
    void DoShakeTwen();
    void DoEffectTwen();

    void Start() override;
    void Update() override;

private:
    bool Shown() const;
    void PlaySound();
    Platform::Tweener ScaleY(float to, float seconds);
    void PauseAll();
};

class EngrgyButton : public Platform::Behaviour {
public:
    Platform::Ref<Platform::GameObject> group;
    Platform::Ref<Platform::Image> img, valuePro;
    std::shared_ptr<Platform::Sprite> marks[2];
    Platform::Ref<Platform::GameObject> lab1, lab2;
    Platform::Ref<Platform::Text> lab1Text, lab2Text;
    int idx = 0;
    bool flg = false;

    void switchSpr();
    void onClickEngrgy() {}
    void Start() override;
    void Update() override;
};

class GameBlackCover : public Platform::Behaviour {
public:
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    void Start() override;

private:
    Platform::Coroutine Cover();
};
