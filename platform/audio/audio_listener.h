#pragma once
// The ears of the scene (a component, usually on the main camera) and the
// global audio controls. The statics are implemented with the sources in
// audio_source.cpp and go back to their defaults at every Engine::Init.
#include "platform/core/behaviour.h"

namespace Platform {

class AudioListener : public Behaviour {
public:
    AudioListener() = default;
    AudioListener(const AudioListener&) = default;

    // Global pause: while set, no playing sound moves on (sources that ignore
    // the listener's pause excepted); sounds keep their place and go on when
    // it is cleared. Sources still count as playing meanwhile.
    static bool pause();
    static void SetPause(bool paused);

    // Master volume, 0 .. 1 (default 1); values outside are clamped.
    static float volume();
    static void SetVolume(float volume);
};

}  // namespace Platform
