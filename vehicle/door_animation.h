#pragma once
// The vehicle's passenger and baggage doors: each door opens along its list
// of steps (a local move joined by a local turn towards a marker) and closes
// the same way backwards, with an opening or closing sound.
#include <memory>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/tween/sequence.h"

class DoorAnimation : public Platform::Behaviour {
public:
    enum class DoorType : int { Door = 0, Baggage = 1 };

    struct Door {
        struct DoorAnim {
            Platform::Ref<Platform::Transform> transform;  // the step's goal pose (local)
            float time = 0.0f;                             // seconds
        };
        Platform::Ref<Platform::Transform> doorTransform;
        DoorType doorType = DoorType::Door;
        float clipVolume = 1.0f;
        std::shared_ptr<Platform::AudioClip> clipOverrideOpen;
        float waitForOpenSound = 0.0f;
        std::shared_ptr<Platform::AudioClip> clipOverrideClose;
        float waitForCloseSound = 0.0f;
        std::vector<DoorAnim> animations;
        // Run time: the last opening sequence, and open or opening.
        Platform::TweenSequence sequence;
        bool opened = false;
    };

    DoorAnimation() = default;
    DoorAnimation(const DoorAnimation&) = default;

    // Interior door sets play no sound and get no audio source.
    bool isCockpit = false;
    std::shared_ptr<Platform::AudioClip> openClip, closeClip, openBagageClip, closeBagageClip;
    std::vector<Door> doors;
    Platform::Ref<Platform::AudioSource> source;

    bool ToggleDoor(int index, bool soundPlay) { return Toggle(index, DoorType::Door, soundPlay); }
    // True when the door starts opening; false when it starts closing, when
    // it is still moving, or for an index that names no door of the kind
    // (logged).
    bool Toggle(int index, DoorType type, bool soundPlay);
    // Every baggage door in order; the last one's result (false: none).
    bool ToggleBaggage(bool soundPlay);
    int DoorCount(DoorType type = DoorType::Door) const;
    bool IsOpen(int index, DoorType type = DoorType::Door) const;
    void SourcePlay();

    void Awake() override;

private:
    Door* Find(int index, DoorType type);
    const Door* Find(int index, DoorType type) const;
    void PlaySound(const Door& door, bool opening);
};
