// A 300 km order played headless: Tianjin to Jinan (306 km) in the game
// scene on the shipped map, goods on board, the auto-drive from the
// departure centre until the vehicle stands in the destination's arrival
// area. Prints the simulated time over the real time it took, beside the
// engine's empty frame loop stepped over the same simulated time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "career/data/tc_task_data.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/save_store.h"
#include "scenes/build_list.h"
#include "scenes/career_data_prefab.h"
#include "trip/game_creater.h"
#include "trip/jobs_data_manager.h"
#include "trip/player_controller.h"
#include "trip/truck_event_trigger.h"
#include "vehicle/player.h"
#include "world/navigation_manager.h"

namespace {

constexpr const char* kOrder = "7:2_1:5_1:1";  // Tianjin centre 1 to Jinan centre 1
constexpr double kFrame = 1.0 / 60.0;
constexpr double kMaxSimulated = 4 * 3600.0;

using Clock = std::chrono::steady_clock;

void FreshRun() {
    const auto dir = std::filesystem::temp_directory_path() / "tg-bench-trip-300km";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Platform::PlayerPrefs::Close();
    Platform::SaveStore::Close();
    Platform::Application::SetPersistentDataPath(dir.string());
    Platform::Engine::Init();
    Platform::PlayerPrefs::Reload();
}

// Steps until done() or the simulated limit; the frames stepped.
template <class Done>
long StepUntil(Done done, double limit) {
    long frames = 0;
    for (double t = 0; !done() && t < limit; t += kFrame, ++frames) Platform::Engine::Step(kFrame);
    return frames;
}

void BM_Trip300km(benchmark::State& state) {
    double simulated = 0, real = 0, bare = 0;
    bool arrived = false;
    size_t colliders = 0;
    for (auto _ : state) {
        FreshRun();
        Scenes::RegisterBuildList();
        Scenes::BuildCareerData();
        Platform::Engine::Step(kFrame);
        auto order = std::make_shared<TCTaskData>();
        order->StringToData(kOrder);
        JobsDataManager::Instance()->jobDataObject->SetJob(order);
        Platform::SceneManager::LoadScene("BSGameScene");
        StepUntil([] { return GameCreater::Instance && GameCreater::Instance->started(); }, 30.0);
        if (PlayerController* player = PlayerController::Instance()) player->SetGoodsLoad(true);
        if (NavigationManager* nav = NavigationManager::Instance()) nav->StartFirstNavigation();
        StepUntil([] { return Player::Instance() && Player::Instance()->TryStartAI(); }, 10.0);

        colliders = Platform::FindObjectsOfType<Platform::Collider>().size();
        const auto start = Clock::now();
        const long frames = StepUntil(
            [] {
                PlayerController* p = PlayerController::Instance();
                return !p || p->currentEvent == TruckEventTrigger::TriggerType::GoodsArrave;
            },
            kMaxSimulated);
        real = std::chrono::duration<double>(Clock::now() - start).count();
        simulated = frames * kFrame;
        arrived = PlayerController::Instance() &&
                  PlayerController::Instance()->currentEvent == TruckEventTrigger::TriggerType::GoodsArrave;
        Platform::Engine::Shutdown();

        // The bare engine over the same simulated time.
        FreshRun();
        const auto bareStart = Clock::now();
        for (long i = 0; i < frames; ++i) Platform::Engine::Step(kFrame);
        bare = std::chrono::duration<double>(Clock::now() - bareStart).count();
        Platform::Engine::Shutdown();
    }
    state.counters["simulated_s"] = simulated;
    state.counters["real_s"] = real;
    state.counters["sim_per_real"] = real > 0 ? simulated / real : 0;
    state.counters["bare_sim_per_real"] = bare > 0 ? simulated / bare : 0;
    state.counters["arrived"] = arrived ? 1 : 0;
    // What the physics step goes over in the game scene.
    state.counters["colliders"] = static_cast<double>(colliders);
}
BENCHMARK(BM_Trip300km)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
