// The remaining distance of a job as the game scene reads it every frame,
// on the 137 km Beijing-Tianjin order and on the Beijing-Shenzhen order, in
// the game scene on the shipped map with the route planned from the
// departure centre, every city of the map opened. Beside each: the bare sum
// over the same route chunks (a plain loop adding every chunk's shown line,
// what a frame would cost if the distance were summed anew), whose cost
// grows with the route.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "career/data/cn_city_data_manager.h"
#include "career/data/tc_task_data.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/save_store.h"
#include "scenes/build_list.h"
#include "scenes/career_data_prefab.h"
#include "trip/game_creater.h"
#include "trip/jobs_data_manager.h"
#include "world/chunck.h"
#include "world/chunck_curved_line_controller.h"
#include "world/navigation_game_controller.h"
#include "world/navigation_manager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
const char* const kOrders[] = {"7:1_1:2_1:1", "7:1_1:19_1:1"};  // Beijing-Tianjin, Beijing-Shenzhen

// The game scene of the order with its route planned; null when it did not start.
NavigationGameController* StartOrder(const char* order) {
    const auto dir = std::filesystem::temp_directory_path() / "tg-bench-route";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Platform::PlayerPrefs::Close();
    Platform::SaveStore::Close();
    Platform::Application::SetPersistentDataPath(dir.string());
    Platform::Engine::Init();
    Platform::PlayerPrefs::Reload();
    Scenes::RegisterBuildList();
    Scenes::BuildCareerData();
    Platform::Engine::Step(kFrame);
    // Every city opened, as by a player far into the career: a closed
    // city's toll booths take its roads out of the route graph, and the
    // road to Shenzhen runs through many of them.
    if (CNCityDataManager* cities = CNCityDataManager::Instance()) {
        if (cities->cityList.empty()) cities->ReadAllData();
        for (const auto& city : cities->cityList) city->SetHaveActive(true);
    }
    auto task = std::make_shared<TCTaskData>();
    task->StringToData(order);
    JobsDataManager::Instance()->jobDataObject->SetJob(task);
    Platform::SceneManager::LoadScene("BSGameScene");
    for (int i = 0; i < 1800 && !(GameCreater::Instance && GameCreater::Instance->started()); ++i)
        Platform::Engine::Step(kFrame);
    NavigationManager* nav = NavigationManager::Instance();
    if (!nav) return nullptr;
    nav->StartFirstNavigation();
    for (int i = 0; i < 600 && !nav->lastPath; ++i) Platform::Engine::Step(kFrame);
    for (int i = 0; i < 10; ++i) Platform::Engine::Step(kFrame);
    return nav->lastPath ? nav->navigationGameController.get() : nullptr;
}

void BM_RemainDistance(benchmark::State& state) {
    NavigationGameController* ctrl = StartOrder(kOrders[state.range(0)]);
    if (!ctrl) {
        state.SkipWithError("the order's route was not planned");
        Platform::Engine::Shutdown();
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(ctrl->RemainDistance());
    state.counters["chunks"] = static_cast<double>(ctrl->navChunckList.size());
    state.counters["km"] = ctrl->RemainDistance() / 1000.0;
    Platform::Engine::Shutdown();
}
BENCHMARK(BM_RemainDistance)->ArgName("order")->Arg(0)->Arg(1);

void BM_Bare_SumRouteChunks(benchmark::State& state) {
    NavigationGameController* ctrl = StartOrder(kOrders[state.range(0)]);
    if (!ctrl) {
        state.SkipWithError("the order's route was not planned");
        Platform::Engine::Shutdown();
        return;
    }
    const auto& list = ctrl->navChunckList;
    for (auto _ : state) {
        float sum = 0.0f;
        for (size_t i = 1; i < list.size(); ++i)
            if (Chunck* c = list[i].get())
                if (c->curvedLineController) sum += c->curvedLineController->ActiveDistance();
        benchmark::DoNotOptimize(sum);
    }
    state.counters["chunks"] = static_cast<double>(list.size());
    Platform::Engine::Shutdown();
}
BENCHMARK(BM_Bare_SumRouteChunks)->ArgName("order")->Arg(0)->Arg(1);

}  // namespace
