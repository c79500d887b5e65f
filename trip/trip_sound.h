#pragma once
// The trip's sounds and voices by name ("Sounds/Game/" + name). A one-shot
// plays over what is playing; a clip replaces the current clip. Both play on
// the source of the scene's GameSoundManager, or without one on a source of
// the scene's "GameSound" object, made on first use. A name whose file is
// missing under data/Sounds/Game/ plays nothing (a one-shot) or stops the
// source (a clip), with a log line; a clip whose sound switch is off (the
// clip table's kind) plays nothing and leaves what plays alone.
#include <string>

class TripSound {
public:
    static void PlayOneShot(const std::string& name);
    // The empty name stops the source.
    static void PlayClip(const std::string& name);
};
