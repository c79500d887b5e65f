// The game's sound beside bare SDL2_mixer playing the same clips.
//
// BM_GameAudioFrame / BM_BareMixerFrame: the main thread's sound work of one
// frame (the engine's audio phase, timed inside the frame: audio_step_ns and
// its p50, p99 and maximum) with the same eight sounds playing (the engine loop re-pitched and
// re-levelled by its revolutions every frame, rain, the indicator relay, the
// horn and spoken lines started again as they end): the game's is its
// sources' step (advance, positional level and panning, hand to the
// device), the bare one
// the SDL_mixer calls a hand-written loop makes for the same sounds (the
// engine's volume when it changes, restarts; bare SDL_mixer cannot pitch).
//
// BM_GameAudioSecond / BM_BareMixerSecond: the whole of it, one second of
// the same eight sounds: SDL's disk driver (into /dev/null, without its
// real-time delay) mixes flat out, the game's voices through their
// resampling effect or the bare chunks, while the main thread does the
// frame's work above once per sixtieth of a second mixed. The wall time of
// that second is the audio step's cost; the game's should stay at most 1.2x
// the bare one. (The main thread's part alone, in the Frame pair, is a few
// hundred nanoseconds of bookkeeping a bare loop does not do: pitch, levels
// and panning from positions, voices ending on time.)
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

using namespace Platform;

namespace {

const char* const kClips[] = {"Sounds/Vehicle/engine",    "Sounds/Environment/rain", "Sounds/Vehicle/indicator",
                              "Sounds/Vehicle/horn",      "Sounds/Game/您已到达目的地", "Sounds/Game/收费站",
                              "Sounds/Vehicle/wiper",     "Sounds/Game/voicenav_7"};
constexpr int kCount = 8;
const bool kLoops[kCount] = {true, true, true, false, false, false, true, false};

void Percentiles(benchmark::State& state, std::vector<double>& ns) {
    if (ns.empty()) return;
    std::sort(ns.begin(), ns.end());
    state.counters["p50_ns"] = ns[ns.size() / 2];
    state.counters["p99_ns"] = ns[std::min(ns.size() - 1, ns.size() * 99 / 100)];
    state.counters["max_ns"] = ns.back();
}

// The revolutions of a driving engine, frame by frame.
float Revs(long frame) { return 0.5f + 0.5f * std::sin(frame * 0.01f); }

struct Game {
    std::vector<AudioSource*> sources;
    void Build() {
        Engine::Init();
        Application::SetDataPath(TG_SOURCE_DATA_DIR);
        for (int i = 0; i < kCount; ++i) {
            GameObject* go = GameObject::Create(std::string("Sound") + std::to_string(i));
            go->transform()->SetPosition({static_cast<float>(i) - 4.0f, 1.0f, 6.0f});
            auto* s = go->AddComponent<AudioSource>();
            s->SetPlayOnAwake(false);
            s->SetLoop(kLoops[i]);
            s->SetSpatialBlend(1.0f);
            s->SetClip(AudioClip::Load(kClips[i]));
            s->Play();
            sources.push_back(s);
        }
        Engine::Step(1.0 / 60.0);
    }
    void Frame(long frame) {
        float revs = Revs(frame);
        sources[0]->SetPitch(0.8f + 1.2f * revs);
        sources[0]->SetVolume(0.6f + 0.4f * revs);
        for (int i = 0; i < kCount; ++i)
            if (!kLoops[i] && !sources[i]->isPlaying()) sources[i]->Play();
        Engine::Step(1.0 / 60.0);
    }
};

struct Bare {
    std::vector<Mix_Chunk*> chunks;
    std::vector<std::shared_ptr<const ClipSamples>> keep;
    double started[kCount] = {};
    double length[kCount] = {};
    int engineVolume = -1;
    void Build() {
        Engine::Init();
        Application::SetDataPath(TG_SOURCE_DATA_DIR);
        AudioDevice::Open();
        for (int i = 0; i < kCount; ++i) {
            auto clip = AudioClip::Load(kClips[i]);
            keep.push_back(clip->data);
            chunks.push_back(Mix_QuickLoad_RAW(
                reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip->data->data.data())),
                static_cast<Uint32>(clip->data->data.size() * sizeof(int16_t))));
            length[i] = clip->length;
            Mix_PlayChannel(32 + i, chunks[i], kLoops[i] ? -1 : 0);
            Mix_Volume(32 + i, MIX_MAX_VOLUME / 2);
            Mix_SetPanning(32 + i, static_cast<Uint8>(200 + i), static_cast<Uint8>(255 - i));
        }
    }
    void Frame(long frame, double now) {
        float revs = Revs(frame);
        // Only the engine's level changes from frame to frame.
        int engine = static_cast<int>((0.6f + 0.4f * revs) * 0.5f * MIX_MAX_VOLUME);
        if (engine != engineVolume) Mix_Volume(32, engine);
        engineVolume = engine;
        for (int i = 0; i < kCount; ++i) {
            if (!kLoops[i] && now - started[i] >= length[i]) {
                Mix_PlayChannel(32 + i, chunks[i], 0);
                started[i] = now;
            }
        }
    }
    void Free() {
        Mix_HaltChannel(-1);
        for (Mix_Chunk* c : chunks) Mix_FreeChunk(c);
        chunks.clear();
    }
};

// Times the engine's audio phase of every frame: a mark after the tweens
// (the phase before) and one at the end of the audio phase (registered after
// the sources' system, so it runs after it); `work` runs in between, where
// the bare loop does its calls.
struct PhaseTimer {
    std::chrono::steady_clock::time_point t0;
    std::vector<double> ns;
    std::function<void()> work;
    int ids[2] = {-1, -1};
    ~PhaseTimer() {
        for (int id : ids)
            if (id >= 0) Engine::RemoveSystem(id);
    }
    void Plug() {
        ids[0] = Engine::AddSystem(EnginePhase::Tweens, [this] { t0 = std::chrono::steady_clock::now(); });
        ids[1] = Engine::AddSystem(EnginePhase::Audio, [this] {
            if (work) work();
            ns.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count());
        });
    }
};

void BM_GameAudioFrame(benchmark::State& state) {
    Game game;
    game.Build();
    PhaseTimer timer;
    timer.Plug();
    long frame = 0;
    for (auto _ : state) game.Frame(++frame);
    Percentiles(state, timer.ns);
    state.counters["audio_step_ns"] = timer.ns.empty() ? 0.0 : [&] {
        double sum = 0;
        for (double v : timer.ns) sum += v;
        return sum / timer.ns.size();
    }();
    Engine::Shutdown();
}
BENCHMARK(BM_GameAudioFrame);

void BM_BareMixerFrame(benchmark::State& state) {
    Bare bare;
    bare.Build();
    PhaseTimer timer;
    long frame = 0;
    timer.work = [&] { bare.Frame(frame, frame / 60.0); };
    timer.Plug();
    for (auto _ : state) {
        ++frame;
        Engine::Step(1.0 / 60.0);
    }
    Percentiles(state, timer.ns);
    state.counters["audio_step_ns"] = timer.ns.empty() ? 0.0 : [&] {
        double sum = 0;
        for (double v : timer.ns) sum += v;
        return sum / timer.ns.size();
    }();
    bare.Free();
    Engine::Shutdown();
}
BENCHMARK(BM_BareMixerFrame);

// ---- mixing on the audio thread ----

std::atomic<long> mixedBytes{0};
void SDLCALL CountMixed(void*, Uint8*, int len) { mixedBytes += len; }

// Reopens the device on the disk driver into /dev/null, flat out.
void OpenFlatOut() {
    AudioDevice::Close();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    AudioDevice::Open();
    Mix_SetPostMix(CountMixed, nullptr);
}
void CloseFlatOut() {
    Mix_SetPostMix(nullptr, nullptr);
    AudioDevice::Close();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
}
// One second of sound, timed: the audio thread mixes flat out, and the
// main thread runs `frame` each time another sixtieth of a second has been
// mixed (the two as they share a second of a game).
void OneSecond(benchmark::State& state, long& frame, const std::function<void(long)>& step) {
    const long perFrame = AudioDevice::kRate * 4L / 60;
    long from = mixedBytes.load();
    auto t0 = std::chrono::steady_clock::now();
    for (int k = 1; k <= 60; ++k) {
        while (mixedBytes.load() - from < k * perFrame) std::this_thread::yield();
        step(++frame);
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
}

void BM_GameAudioSecond(benchmark::State& state) {
    OpenFlatOut();
    Game game;
    game.Build();
    long frame = 0;
    for (auto _ : state) OneSecond(state, frame, [&](long f) { game.Frame(f); });
    Engine::Shutdown();
    CloseFlatOut();
}
BENCHMARK(BM_GameAudioSecond)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_BareMixerSecond(benchmark::State& state) {
    OpenFlatOut();
    Bare bare;
    bare.Build();
    long frame = 0;
    for (auto _ : state) OneSecond(state, frame, [&](long f) { bare.Frame(f, f / 60.0); });
    bare.Free();
    Engine::Shutdown();
    CloseFlatOut();
}
BENCHMARK(BM_BareMixerSecond)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
