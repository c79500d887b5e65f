// Frame-loop costs: one frame with many live components that each have an
// update hook, and the resolution of a Ref handle.
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"

namespace {

class Ticker : public Platform::Behaviour {
public:
    void Update() override { ++ticks; }
    long ticks = 0;
};

void BM_FrameStep(benchmark::State& state) {
    Platform::Engine::Init();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) Platform::GameObject::Create("t")->AddComponent<Ticker>();
    Platform::Engine::Step(1.0 / 60.0);
    for (auto _ : state) Platform::Engine::Step(1.0 / 60.0);
    // Per-component cost of one update dispatch (frame time / components).
    state.counters["ns_per_component"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::OneK::kIs1000);
    Platform::Engine::Shutdown();
}
BENCHMARK(BM_FrameStep)->Arg(1000)->Arg(10000);

void BM_RefResolve(benchmark::State& state) {
    Platform::Engine::Init();
    auto* t = Platform::GameObject::Create("t")->AddComponent<Ticker>();
    Platform::Ref<Ticker> ref = t;
    for (auto _ : state) {
        Ticker* p = ref.get();
        benchmark::DoNotOptimize(p);
    }
    Platform::Engine::Shutdown();
}
BENCHMARK(BM_RefResolve);

}  // namespace
