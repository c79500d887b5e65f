// Look-ups by type, tag, name and the main camera in a scene of N objects,
// beside bare baselines over the same objects: collecting the matches from a
// plain vector, and a hash-map find.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/camera.h"
#include "platform/core/engine.h"

namespace {

// Marker and Filler are both empty and differ only in type, which gives the type look-ups
// something to tell apart.
class Marker : public Platform::Behaviour {};
class Filler : public Platform::Behaviour {};

// N objects; every tenth has a Marker, the rest a Filler; one camera.
struct Scene {
    std::vector<Marker*> markers;
    // For a count of 1000 the loop makes 100 Markers (objects 0, 10, ... 990) and 900 Fillers; the
    // camera comes on top, as object 1001.
    Scene(int count) {
        Platform::Engine::Init();
        for (int i = 0; i < count; ++i) {
            Platform::GameObject* go = Platform::GameObject::Create("object " + std::to_string(i));
            if (i % 10 == 0) {
                markers.push_back(go->AddComponent<Marker>());
                go->SetTag("Marked");
            } else {
                go->AddComponent<Filler>();
            }
        }
        Platform::GameObject* cam = Platform::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Platform::Camera>();
        // One frame runs before any timing, so the start-up work of new components stays out of
        // the measured loops.
        Platform::Engine::Step(1.0 / 60.0);
    }
    // Ends the engine with the scene, so the pointers in markers must not be used after the Scene
    // goes out of scope.
    ~Scene() { Platform::Engine::Shutdown(); }
};

void BM_FindObjectsOfType(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Platform::FindObjectsOfType<Marker>());
}
// Walks only the known Markers, 100 of them at 1000 objects, and never sees a Filler. The result
// vector is made anew in each iteration, so its allocations and growth are part of the baseline.
void BM_BareCollect(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<Marker*> out;
        for (Marker* m : scene.markers)
            if (m->gameObject()->activeInHierarchy() && m->enabled()) out.push_back(m);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_FindObjectsOfType)->Arg(1000)->Arg(10000);
BENCHMARK(BM_BareCollect)->Arg(1000)->Arg(10000);

void BM_FindObjectOfType(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Platform::FindObjectOfType<Platform::Camera>());
}
void BM_CameraMain(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Platform::Camera::main());
}
void BM_FindByName(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    // Built outside the loop so that string formatting is not timed. At 1000 this is "object 500",
    // from the middle of the creation order.
    const std::string name = "object " + std::to_string(state.range(0) / 2);
    for (auto _ : state) benchmark::DoNotOptimize(Platform::GameObject::Find(name));
}
void BM_FindWithTag(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    const std::string tag = "Marked";
    for (auto _ : state) benchmark::DoNotOptimize(Platform::GameObject::FindWithTag(tag));
}
void BM_BareHashFind(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    std::unordered_map<std::string, Platform::GameObject*> byName;
    // Filling the map is not timed. Object names are unique in this scene; emplace would keep the
    // first of any duplicates.
    for (Platform::GameObject* go : Platform::Engine::AllGameObjects()) byName.emplace(go->name(), go);
    const std::string name = "object " + std::to_string(state.range(0) / 2);
    // The result of find is dereferenced unchecked, which relies on object N/2 existing, as it
    // does for any N of at least 1.
    for (auto _ : state) benchmark::DoNotOptimize(byName.find(name)->second);
}
BENCHMARK(BM_FindObjectOfType)->Arg(1000)->Arg(10000);
BENCHMARK(BM_CameraMain)->Arg(1000)->Arg(10000);
BENCHMARK(BM_FindByName)->Arg(1000)->Arg(10000);
BENCHMARK(BM_FindWithTag)->Arg(1000)->Arg(10000);
BENCHMARK(BM_BareHashFind)->Arg(1000)->Arg(10000);

}  // namespace
