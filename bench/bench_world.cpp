// Road-world costs beside their bare baselines, in one run:
//   BuildMap of the whole default map    vs  creating as many bare objects
//   a route across the map (contracted)   vs  a plain A* on the same graph
//   UpdateChunck per frame                vs  a plain distance loop over the chunk origins
#include <benchmark/benchmark.h>

#include <cmath>
#include <queue>

#include "platform/core/bindings.h"
#include "platform/core/engine.h"
#include "platform/pathfinding/path_finder.h"
#include "world/building_manager.h"
#include "world/chunck.h"
#include "world/config_data_manager.h"
#include "world/navigation_manager.h"
#include "world/world_host.h"
#include "world/world_templates.h"

using namespace Platform;
using namespace Platform::Pathfinding;

namespace {

// The player's vehicle as a bare object.
struct BenchVehicle : WorldPlayerVehicle {
    // Not owned by this struct. Scene::Make sets it before the binding, and BodyColliders and
    // Teleport dereference it unchecked, so it must point to a live object while the vehicle is
    // bound.
    GameObject* vehicle = nullptr;
    GameObject* Vehicle() override { return vehicle; }
    // The transform is handed out as the single body component, because the bare object is given
    // no collider.
    std::vector<Component*> BodyColliders() override { return {vehicle->transform()}; }
    void Teleport(const Vector3& position) override { vehicle->transform()->SetPosition(position); }
    void SetAIPath(const std::vector<Splines::Spline*>&) override {}
    GameObject* Trailer() override { return nullptr; }
    float SpeedKmh() override { return 0.0f; }
    float VerticalSpeed() override { return 0.0f; }
    int WheelGroundedCount() override { return 0; }
};

// One engine run with the shipped map data, torn down by the destructor. Init and Shutdown act on
// the engine as a whole, so two scenes must not be alive at the same time. The binding holds the
// address of the player member, so a scene has to stay where it was created.
struct Scene {
    ConfigDataManager* hub = nullptr;
    BuildingManager* world = nullptr;
    PathFinder* finder = nullptr;
    GameObject* vehicle = nullptr;
    BenchVehicle player;
    // The data hub is loaded and the vehicle bound before the BuildingManager exists, so both are
    // there for BuildMap to work from. Passing false leaves the map unbuilt, which lets
    // BM_BuildMap time that step alone.
    void Make(bool build = true) {
        Engine::Init();
        hub = GameObject::Create("hub")->AddComponent<ConfigDataManager>();
        hub->LoadShippedData();
        vehicle = GameObject::Create("vehicle");
        player.vehicle = vehicle;
        Bindings::Bind<WorldPlayerVehicle>(&player);
        finder = GameObject::Create("PathFinder")->AddComponent<PathFinder>();
        world = GameObject::Create("BuildingManager")->AddComponent<BuildingManager>();
        world->debug = false;
        if (build) world->BuildMap();
    }
    // The binding goes first, while the vehicle object it leads to still exists; Shutdown then
    // ends the engine run.
    ~Scene() {
        Bindings::Unbind<WorldPlayerVehicle>();
        Engine::Shutdown();
    }
};

// Counts every object of the run, so the hub, vehicle, path finder and manager are included beside
// the map's own. The scene is shut down on return, which leaves the engine free for the caller's
// Init.
int ObjectCountOfMap() {
    Scene s;
    s.Make();
    return static_cast<int>(Engine::AllGameObjects().size());
}

void BM_BuildMap(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            // The inner block sets the scene's lifetime: it is made with the clock stopped, and
            // its destructor runs at the closing brace, after the second PauseTiming. Only
            // BuildMap and the read of its result are timed.
            Scene s;
            s.Make(false);
            state.ResumeTiming();
            s.world->BuildMap();
            benchmark::DoNotOptimize(s.world->chuncks.size());
            state.PauseTiming();
        }
        // The clock has to run again before the loop takes its next iteration, matching the pause
        // at the top.
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildMap)->Unit(benchmark::kMillisecond);

// Baseline: as many bare objects as the built map holds.
void BM_BuildMap_BareObjects(benchmark::State& state) {
    // Static, so the full map is built for counting only once, even if the benchmark function is
    // run several times. It must come before the loop's Init, since the count starts and ends an
    // engine run itself.
    static const int count = ObjectCountOfMap();
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Init();
        state.ResumeTiming();
        GameObject* root = GameObject::Create("root");
        // Starts at 1 because the root is one of the objects: a count of 5 makes the root and four
        // children.
        for (int i = 1; i < count; ++i) GameObject::Create("o", root->transform());
        state.PauseTiming();
        Engine::Shutdown();
        state.ResumeTiming();
    }
    state.counters["objects"] = count;
}
BENCHMARK(BM_BuildMap_BareObjects)->Unit(benchmark::kMillisecond);

// A plain A* over every node with a straight-line heuristic.
std::vector<int> PlainAStar(const PointGraph& g, int s, int t) {
    const int n = g.nodeCount();
    std::vector<float> gs(n, INFINITY);
    std::vector<int> parent(n, -1);
    std::vector<char> closed(n, 0);
    using Item = std::pair<float, int>;
    // Ordered by cost so far plus straight-line distance to the goal, smallest first. A node can
    // be in the queue more than once, as an improved cost is pushed as a new entry instead of
    // changing the old one.
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    const Vector3 goal = g.node(t).position.ToVector();
    gs[s] = 0;
    open.push({Vector3::Distance(g.node(s).position.ToVector(), goal), s});
    while (!open.empty()) {
        const int u = open.top().second;
        open.pop();
        // Skips outdated entries: the first pop of a node had its lowest key, so later ones add
        // nothing.
        if (closed[u]) continue;
        closed[u] = 1;
        if (u == t) break;
        for (const auto& c : g.node(u).connections) {
            const float ng = gs[u] + c.cost;
            if (ng < gs[c.node]) {
                gs[c.node] = ng;
                parent[c.node] = u;
                open.push({ng + Vector3::Distance(g.node(c.node).position.ToVector(), goal), c.node});
            }
        }
    }
    std::vector<int> out;
    // Walks the parents back from the target, so the list runs from target to start: a route 0, 1,
    // 2 comes out as 2, 1, 0. If the target was never reached, its parent is still -1 and the list
    // holds the target alone.
    for (int v = t; v >= 0; v = parent[v]) out.push_back(v);
    return out;
}

// Beijing's first centre to Shenzhen's: the longest route of the map.
struct RouteScene : Scene {
    int s = -1, t = -1;
    // The order matters: the map must be built before the scan, the graph configured before it
    // too, and GetNearest looks up nodes the scan has made. The two indices belong to this scan's
    // graph.
    RouteScene() {
        Make();
        NavigationManager::ConfigureGraph(finder->graph);
        finder->graph.Scan();
        s = finder->graph.GetNearest(hub->GetChunck(1, 0)->NavStart()->transform()->position());
        t = finder->graph.GetNearest(hub->GetChunck(19, 0)->NavStop()->transform()->position());
    }
};

// The scan that makes the graph, its contraction and its pair table.
void BM_ScanGraph(benchmark::State& state) {
    Scene s;
    s.Make();
    // Configured once, outside the loop, so each iteration times a complete scan of the same built
    // map.
    NavigationManager::ConfigureGraph(s.finder->graph);
    for (auto _ : state) {
        s.finder->graph.Scan();
        benchmark::DoNotOptimize(s.finder->graph.nodeCount());
    }
}
BENCHMARK(BM_ScanGraph)->Unit(benchmark::kMillisecond);

// Uses the same endpoints as BM_Route_PlainAStar, so the two times can be compared directly.
// Building and scanning happen in RouteScene's constructor, before timing starts.
void BM_Route(benchmark::State& state) {
    RouteScene r;
    size_t len = 0;
    for (auto _ : state) {
        auto path = r.finder->graph.FindPath(r.s, r.t);
        len = path.size();
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["nodes"] = static_cast<double>(len);
    state.counters["graph"] = r.finder->graph.nodeCount();
    state.counters["decisions"] = r.finder->graph.decisionNodeCount();
}
BENCHMARK(BM_Route)->Unit(benchmark::kMicrosecond);

void BM_Route_PlainAStar(benchmark::State& state) {
    RouteScene r;
    size_t len = 0;
    for (auto _ : state) {
        auto path = PlainAStar(r.finder->graph, r.s, r.t);
        len = path.size();
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["nodes"] = static_cast<double>(len);
}
BENCHMARK(BM_Route_PlainAStar)->Unit(benchmark::kMicrosecond);

// Streaming while driving: the vehicle moves on; each call makes the
// chunk nearest to it current and restreams.
void BM_UpdateChunck(benchmark::State& state) {
    Scene s;
    s.Make();
    Chunck* start = s.hub->GetChunck(1, 0);
    // One call before the loop keeps the first streaming around this chunk out of the measured
    // time.
    s.world->UpdateChunck(start);
    for (auto _ : state) {
        s.world->UpdateChunck(start);
        benchmark::DoNotOptimize(s.world->activeChuncks.size());
    }
    state.counters["chunks"] = static_cast<double>(s.world->chuncks.size());
}
BENCHMARK(BM_UpdateChunck)->Unit(benchmark::kMicrosecond);

void BM_UpdateChunck_PlainLoop(benchmark::State& state) {
    Scene s;
    s.Make();
    std::vector<Vector3> origins;
    // Positions are copied out beforehand, so the loop times the distance arithmetic and not the
    // access to the objects.
    for (auto& c : s.world->chuncks) origins.push_back(c->transform()->position());
    const Vector3 o = s.hub->GetChunck(1, 0)->transform()->position();
    for (auto _ : state) {
        int near = 0;
        for (const auto& p : origins) {
            const float dx = p.x - o.x, dz = p.z - o.z;
            // Distance is taken on the ground plane, without height, and the limit is inclusive:
            // offsets of 600 and 800 give exactly 1000 and count.
            near += std::sqrt(dx * dx + dz * dz) <= 1000.0f;
        }
        benchmark::DoNotOptimize(near);
    }
}
BENCHMARK(BM_UpdateChunck_PlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
