#pragma once
// What the sound players ask of the folders above them, bound by the scene's
// set-up: the clip the world's configuration hub holds under a name, and the
// profile's sound flag, which silences the interface's clicks.
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"

struct SoundClipHub {
    virtual ~SoundClipHub() = default;
    // The hub's clip of the name; none when the scene has no hub or the hub
    // no such clip.
    virtual std::shared_ptr<Platform::AudioClip> Clip(const std::string& name) = 0;
};

struct ProfileSoundSwitch {
    virtual ~ProfileSoundSwitch() = default;
    // The profile's sound flag (on while there is no profile).
    virtual bool IsSoundOn() = 0;
};
