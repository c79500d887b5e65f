#include "platform/audio/audio_clip.h"

#include <cmath>
#include <filesystem>

#include "platform/core/debug.h"

namespace Platform {

int AudioClip::samples() const {
    double n = static_cast<double>(length) * frequency;
    if (!(n > 0.0)) return 0;
    if (n >= 2147483647.0) return 2147483647;
    return static_cast<int>(std::llround(n));
}

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, float length, int channels, int frequency) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    if (!std::isfinite(length) || length < 0.0f) {
        Debug::LogWarning("AudioClip \"" + name + "\": length " + std::to_string(length) + " read as 0");
        length = 0.0f;
    }
    clip->length = length;
    clip->channels = channels < 1 ? 1 : channels;
    clip->frequency = frequency < 1 ? 1 : frequency;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Register(const std::string& path, float length) {
    auto clip = Create(std::filesystem::path(path).filename().string(), length);
    Resources::Register(path, clip);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    auto asset = Resources::Load(path);
    auto clip = std::dynamic_pointer_cast<AudioClip>(asset);
    if (!clip) {
        Debug::LogWarning(asset ? "AudioClip: asset at \"" + path + "\" is not an audio clip"
                                : "AudioClip: no clip at \"" + path + "\"");
    }
    return clip;
}

}  // namespace Platform
