// The game scene's frame with traffic around the player beside the same
// scene without traffic and the engine's empty frame, in one run: the
// player's vehicle stands in Beijing's first order's street block while the
// NPC cars fill the lanes within 500 m and drive, and the pedestrians the
// pavements of the city crossings within 400 m. Each prints p50, p99 and
// the maximum of its frames, the NPC count and the heap allocations per
// frame (target: traffic at most 0.5 ms of CPU a frame above the scene
// without it; nothing allocated in a steady frame), with the NPC lamps lit
// and the tractor-trailers among the cars at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <vector>

#include "career/data/tc_city_data.h"
#include "career/data/tc_city_data_manager.h"
#include "framework/scene_flow/scene_config.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/storage/player_prefs.h"
#include "scenes/build_list.h"
#include "scenes/traffic_bindings.h"
#include "trip/game_creater.h"
#include "trip/jobs_data_manager.h"
#include "world/sky_time_controller.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/people_walk_path.h"
#include "world/traffic/npc_car_visuals.h"
#include "world/traffic/npc_trailer.h"

namespace {
std::atomic<bool> g_count{false};
std::atomic<long> g_allocations{0};
}  // namespace

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    if (g_count) ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr double kFrame = 1.0 / 60.0;

void Percentiles(benchmark::State& state, std::vector<double>& us) {
    if (us.empty()) return;
    std::sort(us.begin(), us.end());
    state.counters["p50_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
    state.counters["max_us"] = us.back();
}

void Measure(benchmark::State& state) {
    std::vector<double> us;
    us.reserve(1 << 16);
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        g_allocations = 0;
        g_count = true;
        const auto t0 = std::chrono::steady_clock::now();
        Platform::Engine::Step(kFrame);
        const auto t1 = std::chrono::steady_clock::now();
        g_count = false;
        allocations += g_allocations;
        ++frames;
        if (us.size() < us.capacity()) us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    Percentiles(state, us);
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0.0;
}

void BM_EmptyFrame(benchmark::State& state) {
    Platform::Engine::Init();
    Platform::Engine::Step(kFrame);
    Measure(state);
    Platform::Engine::Shutdown();
}
BENCHMARK(BM_EmptyFrame);

// The game scene of Beijing's first order, started from the menu.
bool StartGameScene(bool traffic, int settleSeconds) {
    const auto dir = std::filesystem::temp_directory_path() / "tg-bench-traffic";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Platform::Application::SetPersistentDataPath(dir.string());
    Scenes::SetTrafficAllowed(traffic);
    Platform::Engine::Init();
    Platform::PlayerPrefs::Reload();
    ::Scenes::RegisterBuildList();
    Platform::SceneManager::LoadScene(SceneConfig::MenuScene, Platform::LoadSceneMode::Single);
    for (int i = 0; i < 3; ++i) Platform::Engine::Step(kFrame);
    auto orders = TCCityDataManager::Instance()->GetCityByName("北京")->TaskDataList();
    if (orders.empty() || !JobsDataManager::Instance()) return false;
    JobsDataManager::Instance()->jobDataObject->SetJob(orders[0]);
    Platform::SceneManager::LoadScene(SceneConfig::GameScene, Platform::LoadSceneMode::Single);
    for (int i = 0; i < 600 && !(GameCreater::Instance && GameCreater::Instance->started()); ++i)
        Platform::Engine::Step(kFrame);
    if (!GameCreater::Instance || !GameCreater::Instance->started()) return false;
    // The paths fill a second after the player is there; then the cars
    // settle into their lanes. A longer wait lets the pools reach the sizes
    // the traffic keeps needing, so that what a frame allocates then is what
    // a steady frame allocates.
    for (int i = 0; i < 60 * settleSeconds; ++i) Platform::Engine::Step(kFrame);
    return true;
}

void BM_GameSceneStanding(benchmark::State& state) {
    const bool traffic = state.range(0) != 0;
    if (!StartGameScene(traffic, static_cast<int>(state.range(1)))) {
        state.SkipWithError("the game scene did not start");
        Platform::Engine::Shutdown();
        Scenes::SetTrafficAllowed(true);
        return;
    }
    Measure(state);
    long cars = 0, towing = 0, lamps = 0;
    for (const CarAIController* c : CarAIController::All()) {
        if (!c->isActiveAndEnabled()) continue;
        ++cars;
        if (const auto* t = c->GetComponent<NPCTrailerCreater>(); t && t->created) ++towing;
        if (const NpcCarLightingController* l = c->lightingController.get())
            for (const auto* list : {&l->breakLights, &l->leftIndicatorLights, &l->rightIndicatorLights})
                for (const auto& lamp : *list) lamps += lamp && lamp->gameObject()->activeInHierarchy() ? 1 : 0;
    }
    state.counters["npc_cars"] = static_cast<double>(cars);
    long people = 0;
    for (const Passersby* p : Passersby::All()) people += p->isActiveAndEnabled() ? 1 : 0;
    state.counters["pedestrians"] = static_cast<double>(people);
    // Tractor-trailers among them and the NPC lamps lit at the end.
    state.counters["npc_tractor_trailers"] = static_cast<double>(towing);
    state.counters["npc_lamps_lit"] = static_cast<double>(lamps);
    Platform::Engine::Shutdown();
    Scenes::SetTrafficAllowed(true);
}
// Arguments: traffic on, seconds waited before measuring.
BENCHMARK(BM_GameSceneStanding)->Args({0, 8})->Args({1, 8})->Args({1, 60})->Iterations(1200);

}  // namespace
