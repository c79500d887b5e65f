#pragma once
// A sound asset. Headless: a clip is a named record with its length and
// format, no samples; what matters to the game is how long it plays.
#include <memory>
#include <string>

#include "platform/core/resources.h"

namespace Platform {

class AudioClip : public Asset {
public:
    float length = 0.0f;   // seconds
    int channels = 2;
    int frequency = 44100; // samples per second
    int samples() const;

    // A clip of the given length (a negative or non-finite length is logged
    // and read as 0; channels and frequency below 1 as 1).
    static std::shared_ptr<AudioClip> Create(const std::string& name, float length, int channels = 2,
                                             int frequency = 44100);
    // Create and register under path in one go.
    static std::shared_ptr<AudioClip> Register(const std::string& path, float length);
    // The clip registered under path; null (with a log line) when nothing or
    // something other than a clip is found there.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
};

}  // namespace Platform
