/*
 * Finds, decodes and registers sound clips by a path relative to the data folder, without
 * extension. Load and Find share FindClip, which asks Resources first, then looks for a file,
 * decodes it through AudioDevice and registers the result for later calls. Prefetch only has the
 * samples decoded ahead; the clip itself is made by a later Load or Find.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/debug.h"

namespace Platform {

int AudioClip::samples() const {
    double n = static_cast<double>(length) * frequency;
    // Negated so that NaN gives 0 as well.
    if (!(n > 0.0)) return 0;
    if (n >= 2147483647.0) return 2147483647;
    // 0.7f seconds at 44100 comes to just under 30870; rounding keeps the last sample, which a
    // plain cast would drop.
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

std::string AudioClip::FileFor(const std::string& path) {
    // Joining an absolute path with / would replace root altogether. Two dots are refused
    // anywhere, even inside a name.
    if (path.empty() || path.find("..") != std::string::npos || path.front() == '/') return "";
    const std::filesystem::path root(Application::dataPath());
    for (const char* ext : {".ogg", ".wav"}) {
        std::filesystem::path file = root / (path + ext);
        std::error_code ec;
        // With ec a file system error counts as no file instead of throwing. The .ogg file wins
        // when both exist.
        if (std::filesystem::is_regular_file(file, ec)) return file.string();
    }
    return "";
}

namespace {
std::shared_ptr<AudioClip> FindClip(const std::string& path, bool warn) {
    auto asset = Resources::Load(path);
    if (asset) {
        // An asset of another type ends the search here; no sound file is tried in its place.
        auto clip = std::dynamic_pointer_cast<AudioClip>(asset);
        if (!clip && warn) Debug::LogWarning("AudioClip: asset at \"" + path + "\" is not an audio clip");
        return clip;
    }
    std::string file = AudioClip::FileFor(path);
    if (file.empty()) {
        if (warn) Debug::LogWarning("AudioClip: no clip at \"" + path + "\"");
        return nullptr;
    }
    std::string error;
    auto data = AudioDevice::Decode(file, error);
    if (!data) {
        // Logged for Find too, since warn covers only a missing clip or one of the wrong type.
        Debug::LogError("AudioClip: " + file + " does not decode: " + error);
        return nullptr;
    }
    // The decoded samples are in the output's format, stereo at kRate, so frames divided by kRate
    // gives seconds.
    auto clip = AudioClip::Create(std::filesystem::path(path).filename().string(),
                                  static_cast<float>(data->frames()) / AudioDevice::kRate, 2, AudioDevice::kRate);
    clip->data = std::move(data);
    Resources::Register(path, clip);
    return clip;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) { return FindClip(path, true); }
std::shared_ptr<AudioClip> AudioClip::Find(const std::string& path) { return FindClip(path, false); }

void AudioClip::Prefetch(const std::string& path) {
    if (Resources::Load(path)) return;
    const std::string file = FileFor(path);
    if (!file.empty()) AudioDevice::Prefetch(file);
}

void AudioClip::PrefetchFolder(const std::string& folder) {
    if (folder.empty() || folder.find("..") != std::string::npos || folder.front() == '/') return;
    const std::filesystem::path data(Application::dataPath());
    std::error_code ec;
    std::vector<std::string> paths;  // clip paths, as Load names them
    // A missing folder sets ec, so the loop does not run at all.
    for (auto it = std::filesystem::recursive_directory_iterator(data / folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const auto ext = it->path().extension();
        if ((ext == ".ogg" || ext == ".wav") && it->is_regular_file(ec))
            paths.push_back(it->path().lexically_relative(data).replace_extension().generic_string());
    }
    std::sort(paths.begin(), paths.end());  // the same order on every machine
    // A sound present as both .ogg and .wav is listed twice; unique drops only neighbours and so
    // relies on the sort.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    for (const auto& p : paths) Prefetch(p);
}

}  // namespace Platform
