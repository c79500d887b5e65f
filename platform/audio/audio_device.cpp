/*
 * Plays voices through SDL_mixer by giving each a channel that loops a silent chunk, while an
 * effect on that channel writes the real samples at the voice's rate. Sync, on the main thread,
 * matches the channels to the voice list it gets: it starts new voices, updates held ones and
 * releases those no longer listed. Decoded files sit in a cache filled by Decode itself or by a
 * loader thread that Prefetch starts. Separate mutexes guard what the audio thread plays, the
 * cache, and the loading of files. The device opens on first need.
 */
#include "platform/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "platform/core/debug.h"

namespace Platform {

namespace {

constexpr int kMixChannels = 64;
constexpr int kSilentFrames = 1024;

// What the resampling effect of one channel plays. Written by the main
// thread and read by the audio thread, always under the mutex; no SDL call
// is made while it is held.
struct ChannelPlay {
    // Shared ownership keeps the samples alive while the channel plays, even if their clip is
    // dropped.
    std::shared_ptr<const ClipSamples> samples;
    double position = 0.0;  // in frames
    double rate = 1.0;
    bool loop = false;
};

struct DeviceState {
    bool open = false;
    bool triedAndFailed = false;
    std::string driver;
    Mix_Chunk* silence = nullptr;
    std::vector<int16_t> silenceData;
    std::mutex mutex;
    ChannelPlay play[kMixChannels];
    // Main thread only: which voice holds a channel, and what was set on it.
    struct Held {
        // 0 marks a free channel, so a voice's own id must not be 0.
        uint64_t id = 0;
        // This volume and the pan below lie outside what Sync computes (0..128 and -127..127), so
        // a new voice gets both set on its first Sync.
        int volume = -1;
        int pan = 1000;
        bool paused = false;
        double rate = 1.0;
        bool loop = false;
    };
    Held held[kMixChannels];
    int heldList[kMixChannels];  // the held channels, in no order
    int heldCount = 0;
    const std::vector<DeviceVoice>* last = nullptr;
    // Decoded files, and the files waiting for the decoding thread; all of
    // it under cacheMutex. Every SDL_mixer load runs under loadMutex, so the
    // thread and the main thread never load at once.
    std::mutex cacheMutex;
    std::condition_variable cacheChanged;
    std::map<std::string, std::shared_ptr<const ClipSamples>> decoded;
    std::map<std::string, std::string> failed;  // the thread's failures, until asked for
    std::deque<std::string> queue;
    std::string busy;  // the file the thread decodes now
    bool loading = false;  // the thread runs
    std::thread loader;
    std::mutex loadMutex;
};

DeviceState& S() {
    static DeviceState* s = new DeviceState();  // outlives every static user
    return *s;
}

// Writes the channel's voice into the stream, resampled by its rate.
void SDLCALL Resample(int chan, void* stream, int len, void* udata) {
    auto* play = static_cast<ChannelPlay*>(udata);
    auto* out = static_cast<int16_t*>(stream);
    // A frame is two 16-bit samples, 4 bytes, as Open asks of the device.
    const int frames = len / 4;
    // SDL holds its audio lock while this callback runs, and SDL_mixer calls take that lock too. A
    // main thread making such a call with this mutex held could therefore deadlock.
    std::lock_guard<std::mutex> lock(S().mutex);
    const ClipSamples* clip = play->samples.get();
    const int n = clip ? clip->frames() : 0;
    // At rate 0 the position stays where it is, so a voice whose pitch rises again goes on from
    // the same frame.
    if (n == 0 || play->rate <= 0.0) {
        std::memset(stream, 0, static_cast<size_t>(len));
        return;
    }
    const int16_t* in = clip->data.data();
    double pos = play->position;
    // A position between two frames needs interpolation even at rate 1, so it takes the path
    // below.
    if (play->rate == 1.0 && pos == std::floor(pos)) {
        // At its own speed: whole frames copied, wrapping when it loops.
        int at = static_cast<int>(pos), done = 0;
        while (done < frames) {
            if (at >= n) {
                if (!play->loop) break;
                at = 0;
            }
            // With n = 1000, at = 900 and 512 frames to fill, a looping clip copies 100 frames,
            // wraps, copies 412 and ends at 412.
            int run = std::min(frames - done, n - at);
            std::memcpy(out + 2 * done, in + 2 * at, static_cast<size_t>(run) * 4);
            done += run;
            at += run;
        }
        if (done < frames) std::memset(out + 2 * done, 0, static_cast<size_t>(frames - done) * 4);
        // This may equal n; the next call then wraps, or writes silence if the clip does not loop.
        play->position = at;
        return;
    }
    // Resampled: 32.32 fixed-point steps, linear between neighbours.
    const uint64_t end = static_cast<uint64_t>(n) << 32;
    // The upper 32 bits count whole frames and the lower 32 the fraction: a rate of 1.5 becomes
    // 6442450944.
    const uint64_t step = static_cast<uint64_t>(play->rate * 4294967296.0);
    uint64_t at = static_cast<uint64_t>(pos * 4294967296.0);
    int i = 0;
    for (; i < frames; ++i) {
        if (at >= end) {
            if (!play->loop) break;
            // The remainder keeps the fraction across the seam: with 100 frames, 100.5 goes on at
            // 0.5.
            at %= end;
        }
        const int i0 = static_cast<int>(at >> 32);
        // More bits could overflow: the widest gap between two samples, 65535, times 32767 is
        // 2147385345, which just fits a 32-bit int.
        const int f = static_cast<int>((at >> 17) & 0x7fff);  // 15 bits of fraction
        // The last frame blends into the first when looping, otherwise into itself, so nothing
        // past the end is read.
        const int i1 = i0 + 1 < n ? i0 + 1 : (play->loop ? 0 : i0);
        out[2 * i] = static_cast<int16_t>(in[2 * i0] + (((in[2 * i1] - in[2 * i0]) * f) >> 15));
        out[2 * i + 1] = static_cast<int16_t>(in[2 * i0 + 1] + (((in[2 * i1 + 1] - in[2 * i0 + 1]) * f) >> 15));
        at += step;
    }
    if (i < frames) std::memset(out + 2 * i, 0, static_cast<size_t>(frames - i) * 4);
    pos = static_cast<double>(at) / 4294967296.0;
    play->position = pos;
}

void CloseAtExit() { AudioDevice::Close(); }

void Release(DeviceState& s, int ch) {
    // Halted before its play entry is cleared, and outside the mutex, since this is an SDL_mixer
    // call.
    Mix_HaltChannel(ch);
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.play[ch] = ChannelPlay{};
    }
    s.held[ch] = DeviceState::Held{};
    for (int i = 0; i < s.heldCount; ++i)
        if (s.heldList[i] == ch) {
            // The last entry fills the gap, which keeps the list packed but changes its order.
            s.heldList[i] = s.heldList[--s.heldCount];
            break;
        }
}

}  // namespace

namespace {

// One file through SDL_mixer into the output's format (the device open).
std::shared_ptr<const ClipSamples> LoadNow(DeviceState& s, const std::string& file, std::string& error) {
    std::lock_guard<std::mutex> lock(s.loadMutex);
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    auto samples = std::make_shared<ClipSamples>();
    // Cut down to whole stereo frames: 7 samples become 6.
    size_t count = chunk->alen / sizeof(int16_t);
    samples->data.resize(count - count % 2);
    std::memcpy(samples->data.data(), chunk->abuf, samples->data.size() * sizeof(int16_t));
    Mix_FreeChunk(chunk);
    return samples;
}

// The decoding thread: the queue's files one by one, then it ends.
void LoadQueued() {
    auto& s = S();
    for (;;) {
        std::string file;
        {
            std::lock_guard<std::mutex> lock(s.cacheMutex);
            // The empty check and the loading flag change under one lock. A file queued by
            // Prefetch is thus either seen by this thread or finds loading false and gets a new
            // one.
            if (s.queue.empty()) {
                s.loading = false;
                s.cacheChanged.notify_all();
                return;
            }
            file = std::move(s.queue.front());
            s.queue.pop_front();
            // Set before the lock is let go, so that Decode and Prefetch can tell a file being
            // decoded from one nobody has taken.
            s.busy = file;
        }
        std::string error;
        // Decoded without cacheMutex, so the main thread can queue and look up files meanwhile.
        auto samples = LoadNow(s, file, error);
        std::lock_guard<std::mutex> lock(s.cacheMutex);
        if (samples) {
            s.decoded[file] = std::move(samples);
        } else {
            s.failed[file] = error;
        }
        // Cleared under the same lock that stored the result, so a waiting Decode wakes to find
        // the samples or the error.
        s.busy.clear();
        s.cacheChanged.notify_all();
    }
}

// Drops what waits and waits for the thread's file (main thread).
void StopLoader(DeviceState& s) {
    {
        std::lock_guard<std::mutex> lock(s.cacheMutex);
        s.queue.clear();
    }
    if (s.loader.joinable()) s.loader.join();
}

}  // namespace

bool AudioDevice::isOpen() { return S().open; }
std::string AudioDevice::driver() { return S().driver; }

bool AudioDevice::Open() {
    auto& s = S();
    if (s.open) return true;
    // One full failure holds for the rest of the run, so later calls do not try or warn again.
    if (s.triedAndFailed) return false;
    // SDL_AUDIODRIVER wins; without it a window gets the system's device
    // and a headless run SDL's dummy output.
    const char* asked = std::getenv("SDL_AUDIODRIVER");
    bool window = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, (asked && *asked) || window ? nullptr : "dummy", SDL_HINT_NORMAL);
    auto start = [] {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        // The final 0 allows no change of format: SDL converts if the hardware differs, and
        // Resample can count on 16-bit stereo at kRate.
        if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 512, nullptr, 0) == 0) return true;
        // The driver is chosen when the subsystem starts, so it must be shut down before the retry
        // can pick the dummy.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    };
    if (!start()) {
        // Copied now, because the second attempt may replace SDL's error text.
        std::string reason = SDL_GetError();
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        bool dummy = start();
        // Lifts the forced dummy choice, so it does not bind a later Open.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, nullptr, SDL_HINT_OVERRIDE);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!dummy) {
            Debug::LogWarning("AudioDevice: no audio output: " + reason);
            s.triedAndFailed = true;
            return false;
        }
        Debug::LogWarning("AudioDevice: " + reason + "; playing on SDL's dummy output");
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kMixChannels);
    s.silenceData.assign(kSilentFrames * 2, 0);
    // The chunk uses this buffer in place, without a copy, so silenceData must not be resized or
    // freed while the chunk exists.
    s.silence = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.silenceData.data()),
                                  static_cast<Uint32>(s.silenceData.size() * sizeof(int16_t)));
    for (auto& h : s.held) h = DeviceState::Held{};
    s.heldCount = 0;
    const char* current = SDL_GetCurrentAudioDriver();
    s.driver = current ? current : "";
    s.open = true;
    // A static initialiser runs once, so opening again after a Close does not register the handler
    // twice.
    static bool atExit = [] { return std::atexit(CloseAtExit) == 0; }();
    (void)atExit;
    return true;
}

void AudioDevice::Close() {
    auto& s = S();
    // Comes before the device closes, because a load on the thread converts to the open device's
    // format.
    StopLoader(s);
    if (!s.open) return;
    Mix_HaltChannel(-1);
    Mix_UnregisterAllEffects(MIX_CHANNEL_POST);
    for (int ch = 0; ch < kMixChannels; ++ch) Mix_UnregisterAllEffects(ch);
    Mix_CloseAudio();
    // Freed once the device is closed and no channel can still be reading it.
    if (s.silence) Mix_FreeChunk(s.silence);
    s.silence = nullptr;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        for (auto& p : s.play) p = ChannelPlay{};
    }
    for (auto& h : s.held) h = DeviceState::Held{};
    s.heldCount = 0;
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
    s.driver.clear();
}

std::shared_ptr<const ClipSamples> AudioDevice::Decode(const std::string& file, std::string& error) {
    auto& s = S();
    {
        std::unique_lock<std::mutex> lock(s.cacheMutex);
        // Waiting in the queue: taken out and decoded here; on the thread
        // now: waited for.
        std::erase(s.queue, file);
        s.cacheChanged.wait(lock, [&] { return s.busy != file; });
        if (auto it = s.decoded.find(file); it != s.decoded.end()) return it->second;
        if (auto it = s.failed.find(file); it != s.failed.end()) {
            error = it->second;
            // A failure is handed out once; the next Decode of this file tries it afresh.
            s.failed.erase(it);
            return nullptr;
        }
    }
    // Reached with cacheMutex released, since LoadNow can take long and the loader thread needs
    // that mutex to store its results.
    if (!Open()) {
        error = "no audio output to decode for";
        return nullptr;
    }
    auto samples = LoadNow(s, file, error);
    if (!samples) return nullptr;
    std::lock_guard<std::mutex> lock(s.cacheMutex);
    s.decoded[file] = samples;
    return samples;
}

void AudioDevice::Prefetch(const std::string& file) {
    auto& s = S();
    if (file.empty() || !Open()) return;
    {
        std::lock_guard<std::mutex> lock(s.cacheMutex);
        // A file that is decoded, failed, in progress or already queued is not queued again.
        if (s.decoded.count(file) || s.failed.count(file) || s.busy == file ||
            std::find(s.queue.begin(), s.queue.end(), file) != s.queue.end())
            return;
        s.queue.push_back(file);
        if (s.loading) return;
    }
    if (s.loader.joinable()) s.loader.join();  // ended: it found the queue empty
    {
        std::lock_guard<std::mutex> lock(s.cacheMutex);
        s.loading = true;
    }
    s.loader = std::thread(LoadQueued);
}

bool AudioDevice::Decoded(const std::string& file) {
    auto& s = S();
    std::lock_guard<std::mutex> lock(s.cacheMutex);
    return s.decoded.count(file) != 0;
}

void AudioDevice::Sync(const std::vector<DeviceVoice>& voices) {
    auto& s = S();
    // Only the address is kept, so the caller's vector must outlive any use of lastVoices.
    s.last = &voices;
    // An empty list does not open the device; the first voice does.
    if (!s.open && (voices.empty() || !Open())) return;
    if (voices.empty() && s.heldCount == 0) return;
    bool wanted[kMixChannels] = {};
    for (const DeviceVoice& v : voices) {
        // A skipped voice is not marked wanted, so a channel it held before is released at the
        // end.
        if (!v.samples || !*v.samples || (*v.samples)->frames() == 0) continue;
        int ch = v.channel ? *v.channel : -1;
        // The channel noted by the voice is only a hint: if another voice holds it now, the search
        // goes by id.
        if (ch < 0 || ch >= kMixChannels || s.held[ch].id != v.id) {
            ch = -1;
            for (int c = 0; c < kMixChannels && ch < 0; ++c)
                if (s.held[c].id == v.id) ch = c;
        }
        // A negative pitch plays forwards at the same speed.
        const double rate = std::fabs(v.pitch);
        if (ch >= 0) {
            auto& h = s.held[ch];
            // Only rate and loop follow a playing voice; its samples and start are read when it
            // gets a channel. Unchanged values spare the audio thread the lock.
            if (h.rate != rate || h.loop != v.loop) {
                std::lock_guard<std::mutex> lock(s.mutex);
                s.play[ch].rate = rate;
                s.play[ch].loop = v.loop;
            }
        } else {
            for (int c = 0; c < kMixChannels; ++c)
                if (s.held[c].id == 0 && !wanted[c]) {
                    ch = c;
                    break;
                }
            if (ch < 0) continue;  // every channel busy: the voice is not heard
            {
                std::lock_guard<std::mutex> lock(s.mutex);
                s.play[ch].samples = *v.samples;
                s.play[ch].position = std::max(0.0, v.startSeconds) * kRate;
                s.play[ch].rate = rate;
                s.play[ch].loop = v.loop;
            }
            s.held[ch] = DeviceState::Held{};
            s.held[ch].id = v.id;
            s.heldList[s.heldCount++] = ch;
            // Silent until the voice's own volume is set below.
            Mix_Volume(ch, 0);
            // A channel loses its effects whenever it stops, so the
            // resampler goes on anew with every voice, before the panning.
            Mix_PlayChannel(ch, s.silence, -1);
            Mix_RegisterEffect(ch, Resample, nullptr, &s.play[ch]);
        }
        if (v.channel) *v.channel = ch;
        wanted[ch] = true;
        auto& h = s.held[ch];
        h.rate = rate;
        h.loop = v.loop;
        // Adding a half rounds to the nearest of SDL_mixer's steps, 0..128.
        int volume = static_cast<int>(std::clamp(v.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
        if (volume != h.volume) Mix_Volume(ch, volume);
        h.volume = volume;
        // The added 127.5 keeps the sum positive, so the cast rounds evenly: -1, 0 and 1 give
        // -127, 0 and 127.
        int pan = static_cast<int>(std::clamp(v.pan, -1.0f, 1.0f) * 127.0f + 127.5f) - 127;
        if (pan != h.pan) {
            // Panning lowers only the far side: pan 127 gives left 1 and right 255, and the centre
            // leaves both at 255.
            Uint8 left = static_cast<Uint8>(std::min(255, 255 - 2 * std::max(0, pan)));
            Uint8 right = static_cast<Uint8>(std::min(255, 255 + 2 * std::min(0, pan)));
            Mix_SetPanning(ch, left, right);
        }
        h.pan = pan;
        if (v.paused != h.paused) v.paused ? Mix_Pause(ch) : Mix_Resume(ch);
        h.paused = v.paused;
    }
    // Runs backwards because Release moves the last entry into the gap: that entry has been
    // checked already. Channels freed here serve new voices from the next Sync on.
    for (int i = s.heldCount - 1; i >= 0; --i)
        if (!wanted[s.heldList[i]]) Release(s, s.heldList[i]);
}

int AudioDevice::activeVoices() { return S().heldCount; }

const std::vector<DeviceVoice>& AudioDevice::lastVoices() {
    static const std::vector<DeviceVoice> none;
    return S().last ? *S().last : none;
}

}  // namespace Platform
