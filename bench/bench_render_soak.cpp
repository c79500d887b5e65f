// A drawn run of 10,000 frames: the game's menu scene, drawn offscreen at
// 640 x 360 every frame with nothing but the renderer's own fences between
// the frames (no glFinish), as a player's frames are. Prints the resident
// memory after frame 1,000 and after the last frame, the growth between them
// (it fails the run above 10 %), the frames in flight at the end, and a
// drawn frame's main-thread CPU time and its wall time (p50, p99, max)
// beside the same frame undrawn. `make soak-render` runs it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <time.h>
#include <unistd.h>

#include "framework/scene_flow/scene_config.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/render/render_system.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/save_store.h"
#include "scenes/build_list.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFrames = 10000;
constexpr int kSettled = 1000;

double ResidentMb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void StartMenu() {
    const auto dir = std::filesystem::temp_directory_path() / "tg-bench-render-soak";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Platform::PlayerPrefs::Close();
    Platform::SaveStore::Close();
    Platform::Application::SetPersistentDataPath(dir.string());
    Platform::Engine::Init();
    Platform::PlayerPrefs::Reload();
    ::Scenes::RegisterBuildList();
    Platform::SceneManager::LoadScene(SceneConfig::MenuScene, Platform::LoadSceneMode::Single);
    for (int i = 0; i < 30; ++i) Platform::Engine::Step(kFrame);
}

double ThreadCpuUs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

struct Timed {
    std::vector<double> cpu, wall;  // microseconds a frame
};

// Steps n frames, each timed on the main thread's CPU clock and the wall clock.
Timed TimedFrames(int n, int settled, double* rssSettled) {
    Timed out;
    out.cpu.reserve(static_cast<size_t>(n));
    out.wall.reserve(static_cast<size_t>(n));
    for (int i = 1; i <= n; ++i) {
        const auto a = std::chrono::steady_clock::now();
        const double c = ThreadCpuUs();
        Platform::Engine::Step(kFrame);
        out.cpu.push_back(ThreadCpuUs() - c);
        out.wall.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - a).count());
        if (i == settled && rssSettled) *rssSettled = ResidentMb();
    }
    return out;
}

void Percentiles(benchmark::State& state, const std::string& prefix, std::vector<double> us) {
    std::sort(us.begin(), us.end());
    auto at = [&](double q) { return us[std::min(us.size() - 1, static_cast<size_t>(q * us.size()))]; };
    state.counters[prefix + "p50_us"] = at(0.50);
    state.counters[prefix + "p99_us"] = at(0.99);
    state.counters[prefix + "max_us"] = us.back();
}

void BM_DrawnMenuSoak(benchmark::State& state) {
    for (auto _ : state) {
        StartMenu();
        // The same frames undrawn first, for the CPU beside.
        Timed undrawn = TimedFrames(600, 0, nullptr);
        Percentiles(state, "undrawn_cpu_", undrawn.cpu);
        if (!Platform::RenderSystem::Start({Platform::SurfaceKind::Offscreen, 640, 360})) {
            state.SkipWithError("no offscreen OpenGL");
            Platform::Engine::Shutdown();
            return;
        }
        double settled = 0;
        Timed drawn = TimedFrames(kFrames, kSettled, &settled);
        const double last = ResidentMb();
        state.counters["frames_in_flight"] = Platform::RenderSystem::framesInFlight();
        Platform::RenderSystem::Stop();
        Platform::Engine::Shutdown();
        Percentiles(state, "drawn_cpu_", drawn.cpu);
        Percentiles(state, "drawn_wall_", drawn.wall);
        state.counters["rss_frame1000_MB"] = settled;
        state.counters["rss_frame10000_MB"] = last;
        const double growth = settled > 0 ? (last - settled) / settled * 100.0 : 0.0;
        state.counters["rss_growth_pct"] = growth;
        if (growth > 10.0) state.SkipWithError("resident memory grew more than 10 % after frame 1,000");
    }
}
BENCHMARK(BM_DrawnMenuSoak)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
