/*
 * Declares small components that hold references to their display objects and little state of
 * their own. Belt and wiper state lives outside the buttons, so their Update polls it, whereas the
 * headlight stage and the horn flag are kept here. The touch, change and sound methods are the
 * inputs; Update or a reflash carries the result to the display.
 */
#pragma once
// The cab buttons of the driving display: headlights (off, low, high beam),
// seat belt, windscreen wipers and horn, and the right-mirror pane of the
// hood view.
#include <memory>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/ui/image.h"

class HeadLightButton : public Platform::Behaviour {
public:
    HeadLightButton() = default;
    // The stage is left out, so a copied button begins at 0 whatever the source showed.
    HeadLightButton(const HeadLightButton& o) : Behaviour(o), markImage(o.markImage), markSprites(o.markSprites) {}

    Platform::Ref<Platform::Image> markImage;
    std::vector<std::shared_ptr<Platform::Sprite>> markSprites;  // off, low beam, high beam
    // Doubles as the index into markSprites and the beam choice: 1 is low, 2 is high, and other
    // values light neither.
    int32_t currentStage = 0;

    void ChangeLight();
    // Applies currentStage without changing it, so it can be called again at no cost to the cycle.
    void ReflashLight();
    void Start() override;

private:
    Platform::Coroutine ApplyAfterFirstFrame();
};

class SafetyBeltButton : public Platform::Behaviour {
public:
    SafetyBeltButton() = default;
    SafetyBeltButton(const SafetyBeltButton&) = default;

    Platform::Ref<Platform::Image> markImage;
    std::vector<std::shared_ptr<Platform::Sprite>> markSprites;  // off, on

    void TouchButton();
    void Update() override;
};

class WindShieldButton : public Platform::Behaviour {
public:
    WindShieldButton() = default;
    WindShieldButton(const WindShieldButton&) = default;

    Platform::Ref<Platform::Image> markImage;
    std::vector<std::shared_ptr<Platform::Sprite>> markSprites;  // off, on

    void TouchButton();
    void Update() override;
};

class MirrorPane : public Platform::Behaviour {
public:
    MirrorPane() = default;
    MirrorPane(const MirrorPane&) = default;

    Platform::Ref<Platform::GameObject> rightMirror;

    void Start() override;
    void Update() override;
};

class TruckHornPane : public Tarn::Template::SingletonComponent<TruckHornPane> {
public:
    TruckHornPane() = default;
    // Copies the sound reference only: the singleton base is built afresh and isOpen starts false,
    // so a copy of a sounding horn is silent.
    TruckHornPane(const TruckHornPane& o) : SingletonComponent<TruckHornPane>(), hornSound(o.hornSound) {}

    Platform::Ref<Platform::AudioSource> hornSound;
    bool isOpen = false;

    // Only sets the flag; the sound object follows at the next Update, so an open and close
    // between two updates has no effect.
    void SoundOpen() { isOpen = true; }
    void SoundClose() { isOpen = false; }
    void Update() override;
};
