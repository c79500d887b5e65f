// Event-bus costs: raising a global event without argument that has one
// handler, and an owned event with one argument (the trailer notification).
#include <benchmark/benchmark.h>

#include "framework/templates/event_handler.h"
#include "platform/core/engine.h"

namespace {

using Tarn::Utility::EventHandler;

// Stands in for a game component: the handlers do almost nothing, so the timings below are mostly
// the bus finding and calling them.
class Receiver : public Platform::Behaviour {
public:
    void OnGearChanged() { ++calls; }
    void OnAttachedTrailer(Platform::GameObject* trailer) {
        ++calls;
        last = trailer;
    }
    long calls = 0;
    Platform::GameObject* last = nullptr;
};

void BM_ExecuteGlobalNoArg(benchmark::State& state) {
    Platform::Engine::Init();
    auto* r = Platform::GameObject::Create("hud")->AddComponent<Receiver>();
    EventHandler::RegisterEvent("OnGearChanged", Platform::Bind(r, &Receiver::OnGearChanged));
    for (auto _ : state) EventHandler::ExecuteEvent("OnGearChanged");
    // Read before Shutdown, which tears down the scene and the Receiver that r points to.
    benchmark::DoNotOptimize(r->calls);
    Platform::Engine::Shutdown();
}
BENCHMARK(BM_ExecuteGlobalNoArg);

void BM_ExecuteOwnedOneArg(benchmark::State& state) {
    Platform::Engine::Init();
    const int handlers = static_cast<int>(state.range(0));
    Platform::GameObject* truck = Platform::GameObject::Create("truck");
    Platform::GameObject* trailer = Platform::GameObject::Create("trailer");
    // Other owners in the table, as in a scene with traffic.
    for (int i = 0; i < 100; ++i) {
        // Each car registers the same event name under its own object, so the name alone does not
        // tell the truck's handlers apart.
        auto* other = Platform::GameObject::Create("car")->AddComponent<Receiver>();
        EventHandler::RegisterEvent(other->gameObject(), "OnAttachedTrailer",
                                    Platform::Bind(other, &Receiver::OnAttachedTrailer));
    }
    // Ends up as the last Receiver added and is dereferenced after the loop, so the benchmark
    // argument must be at least 1.
    Receiver* r = nullptr;
    // With an argument of 4 the truck carries four Receivers, each registered separately, so the
    // reported time covers four handlers; (time at 4 - time at 1) / 3 estimates one extra handler.
    for (int i = 0; i < handlers; ++i) {
        r = truck->AddComponent<Receiver>();
        EventHandler::RegisterEvent(truck, "OnAttachedTrailer", Platform::Bind(r, &Receiver::OnAttachedTrailer));
    }
    for (auto _ : state) EventHandler::ExecuteEvent(truck, "OnAttachedTrailer", trailer);
    benchmark::DoNotOptimize(r->calls);
    Platform::Engine::Shutdown();
}
BENCHMARK(BM_ExecuteOwnedOneArg)->Arg(1)->Arg(4);

}  // namespace
