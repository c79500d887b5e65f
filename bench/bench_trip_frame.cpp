// Game-scene frames beside the engine's empty frame, measured in the same
// run: the trip's share alone (the driving display with every page, the
// player-vehicle controller, the job manager, trip event areas and toll
// lanes around the vehicle, the fatigue overlays), and the whole game scene
// of a job started from the menu, with the chunk world streaming around the
// vehicle as it drives (target: at most 0.5 ms of CPU a frame), with the
// p50, p99 and maximum of its frames' CPU, of those in which the vehicle
// entered a chunk, and of the empty frame over as many frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <time.h>

#include "career/data/tc_city_data.h"
#include "career/data/tc_city_data_manager.h"
#include "career/data/tc_task_data.h"
#include "framework/scene_flow/scene_config.h"
#include "platform/core/scene_manager.h"
#include "platform/input/input_mapping.h"
#include "scenes/build_list.h"
#include "trip/game_creater.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/package/vehicle_scene.h"
#include "world/building_manager.h"
#include "world/chunck.h"
#include "world/navigation_manager.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/storage/player_prefs.h"
#include "scenes/public_canvas_prefab.h"
#include "scenes/trip_canvas_prefab.h"
#include "scenes/vehicle_bindings.h"
#include "trip/eye_effect_pane.h"
#include "trip/jobs_data_manager.h"
#include "trip/player_controller.h"
#include "trip/toll_station_controller.h"
#include "trip/truck_event_trigger.h"

namespace {

double ThreadCpuUs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// p50, p99 and the maximum of per-frame CPU times, in microseconds.
void Percentiles(benchmark::State& state, const std::string& prefix, std::vector<double> us) {
    if (us.empty()) return;
    std::sort(us.begin(), us.end());
    auto at = [&](double q) { return us[std::min(us.size() - 1, static_cast<size_t>(q * us.size()))]; };
    state.counters[prefix + "p50_us"] = at(0.50);
    state.counters[prefix + "p99_us"] = at(0.99);
    state.counters[prefix + "max_us"] = us.back();
}

void StartRun() {
    static const std::string dir = [] {
        auto path = std::filesystem::temp_directory_path() / "tg-bench-trip";
        std::filesystem::create_directories(path);
        return path.string();
    }();
    Platform::Application::SetPersistentDataPath(dir);
    Platform::Engine::Init();
    Platform::PlayerPrefs::Reload();
}

void BM_EmptyFrame(benchmark::State& state) {
    StartRun();
    Platform::Engine::Step(1.0 / 60.0);
    for (auto _ : state) Platform::Engine::Step(1.0 / 60.0);
    Platform::Engine::Shutdown();
}
BENCHMARK(BM_EmptyFrame);

void BM_TripFrame(benchmark::State& state) {
    StartRun();
    TripVehicleState vehicle;
    vehicle.speedKmh = 80;
    Platform::GameObject::Create("Jobs")->AddComponent<JobsDataManager>();
    ::Scenes::BindVehicle();
    ::Scenes::BuildPublicCanvas();
    ::Scenes::BuildTripCanvas();
    auto* player = Platform::GameObject::Create("Truck")->AddComponent<PlayerController>();
    player->carController = &vehicle;
    auto* body = Platform::GameObject::Create("Body", player->transform())->AddComponent<TruckBoundUnit>();
    for (int i = 0; i < 20; ++i) {
        auto* area = Platform::GameObject::Create("Area")->AddComponent<TruckEventTrigger>();
        area->triggerType = static_cast<TruckEventTrigger::TriggerType>(1 + i % 6);
        area->needAllIn = true;
        if (i == 0) area->PlayerColliderEnter(body);
    }
    for (int i = 0; i < 5; ++i) Platform::GameObject::Create("Lane")->AddComponent<TollStationController>();
    auto* effects = Platform::GameObject::Create("Effects");
    effects->AddComponent<EyeEffectPane>();
    effects->AddComponent<EngrgyButton>();
    for (int i = 0; i < 10; ++i) Platform::Engine::Step(1.0 / 60.0);
    for (auto _ : state) Platform::Engine::Step(1.0 / 60.0);
    Platform::Engine::Shutdown();
}
BENCHMARK(BM_TripFrame);

void BM_GameSceneFrame(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "tg-bench-scene";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Platform::Application::SetPersistentDataPath(dir.string());
    Platform::Engine::Init();
    Platform::PlayerPrefs::Reload();
    ::Scenes::RegisterBuildList();
    const double frame = 1.0 / 60.0;
    // The first order of Beijing, taken in the menu as the player takes it.
    Platform::SceneManager::LoadScene(SceneConfig::MenuScene, Platform::LoadSceneMode::Single);
    for (int i = 0; i < 3; ++i) Platform::Engine::Step(frame);
    auto orders = TCCityDataManager::Instance()->GetCityByName("北京")->TaskDataList();
    if (orders.empty() || !JobsDataManager::Instance()) {
        state.SkipWithError("no order in Beijing");
        Platform::Engine::Shutdown();
        return;
    }
    JobsDataManager::Instance()->jobDataObject->SetJob(orders[0]);
    Platform::SceneManager::LoadScene(SceneConfig::GameScene, Platform::LoadSceneMode::Single);
    for (int i = 0; i < 600 && !(GameCreater::Instance && GameCreater::Instance->started()); ++i)
        Platform::Engine::Step(frame);
    if (!GameCreater::Instance || !GameCreater::Instance->started()) {
        state.SkipWithError("the game scene did not start");
        Platform::Engine::Shutdown();
        return;
    }
    // The route's chunks in the order the drive crosses them (the route's
    // waypoints are in the coordinates of the graph's scan).
    BuildingManager* world = BuildingManager::Instance();
    NavigationManager* nav = NavigationManager::Instance();
    for (int i = 0; i < 180 && !(nav && nav->lastPath); ++i) Platform::Engine::Step(frame);
    std::vector<Platform::Ref<Chunck>> chain;
    if (world && nav && nav->lastPath)
        for (const auto& p : nav->lastPath->vectorPath)
            if (Chunck* c = world->GetNearstChunck(p + world->offsetTotal); c && (chain.empty() || chain.back() != c))
                chain.emplace_back(c);
    if (chain.size() < 2) {
        state.SkipWithError("no route to drive");
        Platform::Engine::Shutdown();
        return;
    }
    // Full throttle all along. Without a driver to steer, the vehicle is put
    // on the next chunk of the route every 10 s, facing the one after it,
    // and enters it: the world streams twice as often as at 90 km/h.
    auto* car = VehiclePhysics::VehicleScene::activePlayerVehicle();
    InputMapping::InputManager::Hold("Vertical", 1.0f, 1e6f);
    size_t next = 1;
    long frames = 0;
    auto step = [&] {
        if (++frames % 600 == 0 && car) {
            Chunck* here = chain[next % chain.size()].get();
            Chunck* ahead = chain[(next + 1) % chain.size()].get();
            ++next;
            if (here && ahead) {
                Platform::Vector3 way = ahead->transform()->position() - here->transform()->position();
                way.y = 0;
                car->transform()->SetPosition(here->transform()->position() + Platform::Vector3(0, 1, 0));
                car->transform()->SetRotation(Platform::Quaternion::LookRotation(way));
                // What a pass through the chunk's entry portal does: the
                // streaming, the origin shift a second later, a new route.
                world->DelayMoveWorld(here);
                nav->StartPath(here->transform()->position(), nav->endPoint());
                world->UpdateChunck(here);
            }
        }
        Platform::Engine::Step(frame);
    };
    for (int i = 0; i < 120; ++i) step();
    const int movesBefore = world->moveId;
    // Each frame's CPU on the main thread; the frames in which the vehicle
    // entered a chunk apart.
    std::vector<double> all, entry;
    for (auto _ : state) {
        const int moves = world->moveId;
        const double c = ThreadCpuUs();
        step();
        const double us = ThreadCpuUs() - c;
        all.push_back(us);
        if (world->moveId != moves) entry.push_back(us);
    }
    state.counters["km/h"] = car ? car->speed : 0.0;
    state.counters["chunk_entries"] = world->moveId - movesBefore;
    Platform::Engine::Shutdown();
    // The engine's empty frame over as many frames, in the same run.
    StartRun();
    Platform::Engine::Step(frame);
    std::vector<double> bare;
    bare.reserve(all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        const double c = ThreadCpuUs();
        Platform::Engine::Step(frame);
        bare.push_back(ThreadCpuUs() - c);
    }
    Platform::Engine::Shutdown();
    Percentiles(state, "frame_", all);
    Percentiles(state, "entry_", entry);
    Percentiles(state, "empty_", bare);
}
BENCHMARK(BM_GameSceneFrame);

}  // namespace
