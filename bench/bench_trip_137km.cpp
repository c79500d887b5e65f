// Frame times of a whole 137 km delivery, Beijing to Tianjin (Beijing's
// first order), in the game scene on the shipped map, goods on board, from
// the departure centre until the vehicle stands in the destination's
// arrival area:
// - by hand: a driver at the pedals and the wheel (the input axes each
//   frame, steering to a point ahead on the route's drive spline), the
//   truck and its trailer on their simulated wheels;
// - auto-driven: the game's auto-drive, started once the truck has rolled
//   out of the centre on its wheels.
// Each frame is timed on the main thread's CPU clock: p50, p99 and the
// maximum, and the frames in which the truck enters a chunk and in which
// the world shifts its origin (a second later) and in which the job is
// saved (every 10 s), and those that build a streamed environment, beside
// the engine's empty frame over as many frames in the same run. With
// TG_BENCH_WORST=N it lists the N worst frames on standard error, each with
// what happened in it (entry, shift, save, env, lamps, destroy: a retired
// environment taken apart) and its CLOCK_MONOTONIC span, to be matched with
// a profile recorded with `perf record -k CLOCK_MONOTONIC`. With drawing on (offscreen,
// 640 x 360) it prints the drawn frame's main-thread CPU instead (the goal
// of 0.5 ms a frame is the game's share, drawing excluded).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <time.h>

#include "career/data/tc_task_data.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/input/input_mapping.h"
#include "platform/render/render_system.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/save_store.h"
#include "scenes/build_list.h"
#include "scenes/career_data_prefab.h"
#include "trip/game_creater.h"
#include "trip/jobs_data_manager.h"
#include "trip/player_controller.h"
#include "trip/truck_event_trigger.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/player.h"
#include "world/building_manager.h"
#include "world/navigation_manager.h"
#include "world/player_ai_controller_v2.h"
#include "world/player_point.h"

namespace {

constexpr const char* kOrder = "7:1_1:2_1:1";  // Beijing centre 1 to Tianjin centre 1
constexpr double kFrame = 1.0 / 60.0;
constexpr long kMaxFrames = static_cast<long>(3600 / kFrame);

enum Mode { kAuto = 0, kHand = 1 };

double ThreadCpuUs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

double MonotonicSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void FreshRun() {
    const auto dir = std::filesystem::temp_directory_path() / "tg-bench-trip-137km";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Platform::PlayerPrefs::Close();
    Platform::SaveStore::Close();
    Platform::Application::SetPersistentDataPath(dir.string());
    Platform::Engine::Init();
    Platform::PlayerPrefs::Reload();
}

template <class Done>
void StepUntil(Done done, double limit) {
    for (double t = 0; !done() && t < limit; t += kFrame) Platform::Engine::Step(kFrame);
}

bool Arrived() {
    PlayerController* p = PlayerController::Instance();
    return !p || p->currentEvent == TruckEventTrigger::TriggerType::GoodsArrave;
}

// The pedals and the wheel: 60 km/h, steering to the point 14 m ahead on
// the route's drive spline (beyond its end, along its last tangent). Should
// the truck ever drop through the ground, the driver does what the rescue
// does, putting the vehicle (trailer with it) back on the road, 40 m further
// on, and the run counts it (none on the shipped map). Returns whether it
// did.
bool DriveByHand(Player* player, PlayerAIControllerV2* route) {
    using Platform::Vector3;
    VehiclePhysics::CarController* car = player->carController.get();
    Platform::Splines::Spline* s = route ? route->path() : nullptr;
    if (!car || !s || s->Length() <= 0.0f) return false;
    Platform::Transform* t = car->transform();
    const Vector3 at = t->position();
    const float length = s->Length();
    const float here = s->GetDistance(s->GetNearestParameter(at));
    const float along = here + 14.0f;
    if (at.y < s->GetPoint(s->GetParameterAtDistance(here)).y - 2.5f) {
        PlayerPoint* root = PlayerPoint::Instance();
        if (!root) return false;
        const float u = s->GetParameterAtDistance(std::min(length, here + 40.0f));
        Vector3 way = s->GetTangent(u);
        way.y = 0;
        root->transform()->SetPosition(s->GetPoint(u) + Vector3(0, 0.5f, 0));
        root->transform()->SetRotation(Platform::Quaternion::LookRotation(way));
        root->StopRigid();
        return true;
    }
    Vector3 target;
    if (along <= length) {
        target = s->GetPoint(s->GetParameterAtDistance(along));
    } else {
        target = s->GetPoint(1.0f) + s->GetTangent(1.0f) * (along - length);
    }
    Vector3 to = target - at;
    const Vector3 fwd = t->forward();
    const float cross = fwd.z * to.x - fwd.x * to.z;  // right of the heading is positive
    const float dot = fwd.x * to.x + fwd.z * to.z;
    const float angle = std::atan2(cross, dot) * 57.29578f;
    const float steer = std::clamp(angle / 25.0f, -1.0f, 1.0f);
    const float gas = car->speed < 60.0f ? 1.0f : (car->speed > 66.0f ? -0.3f : 0.0f);
    InputMapping::InputManager::Hold("Horizontal", steer, 0.1f);
    InputMapping::InputManager::Hold("Vertical", gas, 0.1f);
    return false;
}

struct Frames {
    std::vector<double> all, entry, shift, save, env;
    std::vector<std::string> tags;                 // what happened in each frame
    std::vector<std::pair<double, double>> wall;  // each frame's monotonic span, seconds
};

void Percentiles(benchmark::State& state, const std::string& prefix, std::vector<double> us) {
    if (us.empty()) return;
    std::sort(us.begin(), us.end());
    auto at = [&](double q) { return us[std::min(us.size() - 1, static_cast<size_t>(q * us.size()))]; };
    state.counters[prefix + "p50_us"] = at(0.50);
    state.counters[prefix + "p99_us"] = at(0.99);
    state.counters[prefix + "max_us"] = us.back();
}

void MeanMax(benchmark::State& state, const std::string& prefix, const std::vector<double>& us) {
    double sum = 0, top = 0;
    for (double v : us) sum += v, top = std::max(top, v);
    state.counters[prefix + "n"] = static_cast<double>(us.size());
    state.counters[prefix + "mean_us"] = us.empty() ? 0.0 : sum / static_cast<double>(us.size());
    state.counters[prefix + "max_us"] = top;
}

void BM_Delivery137km(benchmark::State& state) {
    const Mode mode = static_cast<Mode>(state.range(0));
    const bool drawn = state.range(1) != 0;
    for (auto _ : state) {
        FreshRun();
        if (drawn && !Platform::RenderSystem::Start({Platform::SurfaceKind::Offscreen, 640, 360})) {
            state.SkipWithError("no offscreen OpenGL");
            Platform::Engine::Shutdown();
            return;
        }
        Scenes::RegisterBuildList();
        Scenes::BuildCareerData();
        Platform::Engine::Step(kFrame);
        auto order = std::make_shared<TCTaskData>();
        order->StringToData(kOrder);
        JobsDataManager::Instance()->jobDataObject->SetJob(order);
        Platform::SceneManager::LoadScene("BSGameScene");
        StepUntil([] { return GameCreater::Instance && GameCreater::Instance->started(); }, 30.0);
        PlayerController* pc = PlayerController::Instance();
        Player* player = Player::Instance();
        BuildingManager* world = BuildingManager::Instance();
        if (!pc || !player || !world) {
            state.SkipWithError("the game scene did not start");
            if (drawn) Platform::RenderSystem::Stop();
            Platform::Engine::Shutdown();
            return;
        }
        pc->SetGoodsLoad(true);
        if (NavigationManager* nav = NavigationManager::Instance()) nav->StartFirstNavigation();
        auto* route = player->GetComponent<PlayerAIControllerV2>();
        StepUntil([&] { return route && route->path(); }, 10.0);

        Frames f;
        f.all.reserve(static_cast<size_t>(kMaxFrames));
        JobsDataManager* jobs = JobsDataManager::Instance();
        float sinceSave = jobs ? jobs->time : 0.0f;
        int moves = world->moveId;
        bool shifting = world->shiftPending();
        bool aiOn = false;
        long envs = world->envsBuilt();
        long retired = world->retireSteps();
        size_t lamps = world->pendingLamps();
        long frames = 0;
        int rescues = 0;
        for (; frames < kMaxFrames && !Arrived(); ++frames) {
            // The auto-drive takes over once it may (the truck on its wheels
            // until then).
            if (mode == kAuto && !aiOn) aiOn = player->TryStartAI();
            if (!aiOn && DriveByHand(player, route)) ++rescues;
            const double w0 = MonotonicSeconds();
            const double c = ThreadCpuUs();
            Platform::Engine::Step(kFrame);
            const double us = ThreadCpuUs() - c;
            f.wall.emplace_back(w0, MonotonicSeconds());
            f.all.push_back(us);
            std::string tag;
            if (world->moveId != moves) tag += " entry";
            if (shifting && !world->shiftPending()) tag += " shift";
            if (jobs && jobs->time < sinceSave) tag += " save";
            if (world->envsBuilt() != envs) {
                tag += " env";
                f.env.push_back(us);
            }
            if (world->retireSteps() != retired) tag += " destroy";
            if (world->pendingLamps() < lamps) tag += " lamps";
            envs = world->envsBuilt();
            retired = world->retireSteps();
            lamps = world->pendingLamps();
            f.tags.push_back(tag);
            if (world->moveId != moves) f.entry.push_back(us);
            if (shifting && !world->shiftPending()) f.shift.push_back(us);
            if (jobs && jobs->time < sinceSave) f.save.push_back(us);  // the job's periodic save
            if (jobs) sinceSave = jobs->time;
            moves = world->moveId;
            shifting = world->shiftPending();
        }
        if (const char* worst = std::getenv("TG_BENCH_WORST")) {
            std::vector<size_t> order(f.all.size());
            for (size_t i = 0; i < order.size(); ++i) order[i] = i;
            std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return f.all[a] > f.all[b]; });
            const size_t n = std::min(order.size(), static_cast<size_t>(std::max(0, std::atoi(worst))));
            for (size_t k = 0; k < n; ++k) {
                const size_t i = order[k];
                std::fprintf(stderr, "worst %zu: frame %zu %.0f us%s @ %.6f %.6f\n", k, i, f.all[i], f.tags[i].c_str(),
                             f.wall[i].first, f.wall[i].second);
            }
        }
        const bool arrived = PlayerController::Instance() &&
                             PlayerController::Instance()->currentEvent == TruckEventTrigger::TriggerType::GoodsArrave;
        if (drawn) Platform::RenderSystem::Stop();
        Platform::Engine::Shutdown();

        // The bare engine over as many frames.
        FreshRun();
        std::vector<double> bare;
        bare.reserve(static_cast<size_t>(frames));
        for (long i = 0; i < frames; ++i) {
            const double c = ThreadCpuUs();
            Platform::Engine::Step(kFrame);
            bare.push_back(ThreadCpuUs() - c);
        }
        Platform::Engine::Shutdown();

        const std::string kind = drawn ? "drawn_" : "";
        Percentiles(state, kind + "frame_", f.all);
        Percentiles(state, "empty_", bare);
        MeanMax(state, kind + "entry_", f.entry);
        MeanMax(state, kind + "shift_", f.shift);
        MeanMax(state, kind + "save_", f.save);
        MeanMax(state, kind + "env_", f.env);
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["arrived"] = arrived ? 1 : 0;
        state.counters["rescues"] = rescues;
        if (!arrived) state.SkipWithError("the vehicle did not reach the arrival area");
    }
}
BENCHMARK(BM_Delivery137km)
    ->ArgNames({"hand", "drawn"})
    ->Args({kHand, 0})
    ->Args({kAuto, 0})
    ->Args({kHand, 1})
    ->Args({kAuto, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
