#pragma once
// The trip's sounds and voices by name ("Sounds/Game/" + name). A one-shot
// plays over what is playing; a clip replaces the current clip. Both play on
// the source of the scene's GameSoundManager, or without one on a source of
// the scene's "GameSound" object, made on first use; a name
// without a registered clip still plays as a silent short clip, so that what
// the trip says is heard in the audio log of a headless run.
#include <string>

class TripSound {
public:
    static void PlayOneShot(const std::string& name);
    // The empty name stops the source.
    static void PlayClip(const std::string& name);
};
