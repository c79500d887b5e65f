/*
 * Opens and closes vehicle doors by playing a tween sequence forwards and then rewinding the same
 * one. Toggle finds the door by its index within its kind, ignores it while its sequence is
 * moving, and uses the opened flag to choose the direction. PlaySound loads the clip into the one
 * audio source that all doors of the component share and starts it after the door's delay.
 */
#include "vehicle/door_animation.h"

#include <string>

#include "framework/sound/game_sound_manager.h"
#include "platform/core/debug.h"
#include "platform/tween/tween_shortcuts.h"

using namespace Platform;

void DoorAnimation::Awake() {
    if (isCockpit) return;
    source = gameObject()->AddComponent<AudioSource>();
    source->SetLoop(false);
    source->SetPlayOnAwake(false);
}

// The index counts only doors of the given kind. With doors listed as Door, Baggage, Door, index 1
// of kind Door gives the third entry.
const DoorAnimation::Door* DoorAnimation::Find(int index, DoorType type) const {
    if (index < 0) return nullptr;
    int n = 0;
    for (const Door& d : doors) {
        if (d.doorType != type) continue;
        if (n++ == index) return &d;
    }
    return nullptr;
}

DoorAnimation::Door* DoorAnimation::Find(int index, DoorType type) {
    return const_cast<Door*>(static_cast<const DoorAnimation*>(this)->Find(index, type));
}

int DoorAnimation::DoorCount(DoorType type) const {
    int n = 0;
    for (const Door& d : doors)
        if (d.doorType == type) ++n;
    return n;
}

bool DoorAnimation::IsOpen(int index, DoorType type) const {
    const Door* d = Find(index, type);
    return d && d->opened;
}

void DoorAnimation::SourcePlay() {
    if (source && GameSoundManager::VehicleSoundOpen()) source->Play();
}

void DoorAnimation::PlaySound(const Door& door, bool opening) {
    if (isCockpit || !source) return;
    bool passenger = door.doorType == DoorType::Door;
    std::shared_ptr<AudioClip> clip = opening ? (passenger ? openClip : openBagageClip)
                                              : (passenger ? closeClip : closeBagageClip);
    const auto& custom = opening ? door.clipOverrideOpen : door.clipOverrideClose;
    if (custom) clip = custom;
    // The source is shared, so the clip and volume set last are in place when a delayed SourcePlay
    // fires.
    source->SetClip(clip);
    source->SetVolume(door.clipVolume);
    Invoke(&DoorAnimation::SourcePlay, opening ? door.waitForOpenSound : door.waitForCloseSound);
}

bool DoorAnimation::Toggle(int index, DoorType type, bool soundPlay) {
    Door* d = Find(index, type);
    if (!d) {
        Debug::Log("DoorAnimation: no " + std::string(type == DoorType::Door ? "door " : "baggage door ") +
                   std::to_string(index) + " on " + name() + " (" + std::to_string(DoorCount(type)) + " of that kind)");
        return false;
    }
    if (d->opened) {
        if (d->sequence.IsPlaying()) return false;
        if (soundPlay) PlaySound(*d, false);
        // Needs the sequence kept from opening. The flag changes at once, while the leaf is still
        // moving back, so the next Toggle takes the opening path and is stopped there by
        // IsPlaying().
        d->sequence.SmoothRewind();
        d->opened = false;
        return false;
    }
    if (d->sequence && d->sequence.IsPlaying()) return false;
    if (soundPlay) PlaySound(*d, true);
    d->sequence.Kill();
    // Auto-kill is off because closing rewinds this sequence after it has finished.
    TweenSequence seq = Tweens::Sequence().SetAutoKill(false);
    Transform* leaf = d->doorTransform.get();
    for (const Door::DoorAnim& step : d->animations) {
        Transform* goal = step.transform.get();
        if (!leaf || !goal) continue;
        // Append starts a step after the previous one and Join runs the turn alongside the move,
        // so steps of 0.5 and 1 second take 1.5 seconds in all.
        seq.Append(DOLocalMove(leaf, goal->localPosition(), step.time));
        seq.Join(DOLocalRotate(leaf, goal->localEulerAngles(), step.time, RotateMode::Fast));
    }
    d->sequence = seq;
    d->opened = true;
    seq.Restart();
    return true;
}

bool DoorAnimation::ToggleBaggage(bool soundPlay) {
    bool result = false;
    // Each door flips from its own state, so in a mixed set the open ones close while the closed
    // ones open.
    for (int i = 0, n = DoorCount(DoorType::Baggage); i < n; ++i) result = Toggle(i, DoorType::Baggage, soundPlay);
    return result;
}
