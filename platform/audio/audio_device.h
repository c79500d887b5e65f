#pragma once
// The sound output: SDL2's audio with SDL2_mixer. One device per process,
// opened on first use and closed at exit (or by Close):
//   - the driver named by SDL_AUDIODRIVER when it is set (SDL's "disk"
//     driver with SDL_DISKAUDIOFILE writes the mixed output to a file);
//   - otherwise the system's device when a window is open (SDL video is
//     running), else SDL's "dummy" driver, so headless runs make no noise.
// Files are decoded by SDL_mixer (OGG Vorbis or WAV) into the device's
// format: 16-bit stereo at kRate.
//
// Every voice plays on a mixer channel of its own. SDL_mixer has no pitch,
// so the channel plays a silent loop and an effect on it writes the voice's
// samples, resampled by its pitch (linear interpolation), into the stream;
// SDL_mixer then applies the channel's volume and panning and mixes the
// channels. The game's state never depends on the audio thread: the
// sources decide on the main thread what plays, and Sync hands the device
// the frame's voices.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

// Decoded samples: interleaved stereo, 16-bit, at AudioDevice::kRate.
struct ClipSamples {
    std::vector<int16_t> data;
    int frames() const { return static_cast<int>(data.size() / 2); }
};

// One voice as the device should play it this frame.
struct DeviceVoice {
    uint64_t id = 0;  // the same voice keeps its id while it plays
    const std::shared_ptr<const ClipSamples>* samples = nullptr;  // valid during Sync
    int* channel = nullptr;  // the caller's memo of the voice's channel (-1: none yet), or null
    double startSeconds = 0.0;  // where a voice new to the device starts in its clip
    float pitch = 1.0f;         // playback speed (its absolute value)
    bool loop = false;
    float volume = 1.0f;        // 0 .. 1, everything applied
    float pan = 0.0f;           // -1 left .. 1 right
    bool paused = false;
};

class AudioDevice {
public:
    static constexpr int kRate = 22050;

    // Opens the device when it is not open; false (one log line) when SDL
    // cannot open any output.
    static bool Open();
    // Stops every voice and closes the device (a disk driver's file is then
    // complete). A later Open opens it again, with the driver chosen anew.
    static void Close();
    static bool isOpen();
    // The SDL audio driver in use ("dummy", "disk", "pulseaudio", ...); empty when closed.
    static std::string driver();

    // The decoded samples of a sound file (opens the device); null with the
    // reason in error. Decoded files are kept for the process.
    static std::shared_ptr<const ClipSamples> Decode(const std::string& file, std::string& error);
    // Decodes the file on a thread of its own (opens the device), so that a
    // later Decode finds it ready; a Decode of a file still waiting decodes
    // it at once, of the file being decoded waits for it. The samples are
    // those Decode makes. Close drops the files still waiting.
    static void Prefetch(const std::string& file);
    // Whether the file's samples are kept (for tests).
    static bool Decoded(const std::string& file);

    // The voices that sound now; voices of earlier calls that are missing
    // stop. Does nothing while the device is closed and voices is empty.
    static void Sync(const std::vector<DeviceVoice>& voices);
    // Voices on the device after the last Sync.
    static int activeVoices();
    // The voices the last Sync was given (for tests; their pointers are
    // only good until the next frame).
    static const std::vector<DeviceVoice>& lastVoices();
};

}  // namespace Platform
