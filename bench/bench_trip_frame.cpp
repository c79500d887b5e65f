// The trip's share of a game-scene frame: the driving display with every
// page, the player-vehicle controller, the job manager, trip event areas and
// toll lanes around the vehicle, and the fatigue overlays; beside the
// engine's empty frame, measured in the same run.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "career/data/tc_task_data.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/storage/player_prefs.h"
#include "scenes/public_canvas_prefab.h"
#include "scenes/trip_canvas_prefab.h"
#include "trip/eye_effect_pane.h"
#include "trip/jobs_data_manager.h"
#include "trip/player_controller.h"
#include "trip/toll_station_controller.h"
#include "trip/truck_event_trigger.h"

namespace {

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

}  // namespace
