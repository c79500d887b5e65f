#pragma once
// A sound asset: a sound file under the data folder (OGG Vorbis or WAV),
// decoded by SDL_mixer into the output's format, or a named record with a
// length and no samples (made in code; it plays silently for its length).
#include <memory>
#include <string>

#include "platform/audio/audio_device.h"
#include "platform/core/resources.h"

namespace Platform {

class AudioClip : public Asset {
public:
    float length = 0.0f;   // seconds
    int channels = 2;
    int frequency = 44100; // samples per second
    int samples() const;
    // The decoded sound; null for a clip made in code.
    std::shared_ptr<const ClipSamples> data;

    // A clip of the given length (a negative or non-finite length is logged
    // and read as 0; channels and frequency below 1 as 1).
    static std::shared_ptr<AudioClip> Create(const std::string& name, float length, int channels = 2,
                                             int frequency = 44100);
    // Create and register under path in one go.
    static std::shared_ptr<AudioClip> Register(const std::string& path, float length);
    // The clip registered under path, else the sound file path + ".ogg" or
    // path + ".wav" under the data folder, decoded and registered under path
    // (the clip's name is the file's name without its extension); null
    // (with a log line) when nothing, something other than a clip, or a file
    // that does not decode is found there.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // The same without the log line when nothing is found.
    static std::shared_ptr<AudioClip> Find(const std::string& path);
    // Has the sound file of path decoded on the audio device's decoding
    // thread, so that a later Load finds its samples ready (nothing for a
    // clip already registered or a path with no file).
    static void Prefetch(const std::string& path);
    // The same for every sound file under a folder of the data folder.
    static void PrefetchFolder(const std::string& folder);
    // The sound file a clip path names under the data folder ("" when none).
    static std::string FileFor(const std::string& path);
};

}  // namespace Platform
