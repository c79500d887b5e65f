// Hook dispatch: one engine frame over N live components that override
// Update only, beside a bare loop of virtual Update calls over the very same
// components. Read the ratio off BM_FrameDispatch / BM_BareVirtualLoop at the
// same N (the frame's own work is counted in: clocks, fixed steps, the other
// hook lists, routines, delayed calls, destruction).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/engine.h"

namespace {

class Ticker : public Platform::Behaviour {
public:
    void Update() override { ++ticks; }
    long ticks = 0;
};

// A scene like a game's: most components have no per-frame hook at all.
class Idle : public Platform::Behaviour {
public:
    void Start() override {}
};

std::vector<Platform::Behaviour*> MakeScene(int count, int idlePerTicker) {
    Platform::Engine::Init();
    std::vector<Platform::Behaviour*> tickers;
    for (int i = 0; i < count; ++i) {
        Platform::GameObject* go = Platform::GameObject::Create("t");
        tickers.push_back(go->AddComponent<Ticker>());
        for (int k = 0; k < idlePerTicker; ++k) go->AddComponent<Idle>();
    }
    Platform::Engine::Step(1.0 / 60.0);  // every Start runs
    return tickers;
}

void PerComponent(benchmark::State& state, int count) {
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::OneK::kIs1000);
}

void BM_FrameDispatch(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    MakeScene(count, static_cast<int>(state.range(1)));
    for (auto _ : state) Platform::Engine::Step(1.0 / 60.0);
    PerComponent(state, count);
    Platform::Engine::Shutdown();
}

void BM_BareVirtualLoop(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<Platform::Behaviour*> tickers = MakeScene(count, static_cast<int>(state.range(1)));
    for (auto _ : state) {
        for (Platform::Behaviour* b : tickers) b->Update();
        benchmark::ClobberMemory();
    }
    PerComponent(state, count);
    Platform::Engine::Shutdown();
}

// Args: {components with Update, idle components beside each}.
BENCHMARK(BM_FrameDispatch)->Args({1000, 0})->Args({1000, 3})->Args({10000, 0})->Args({10000, 3});
BENCHMARK(BM_BareVirtualLoop)->Args({1000, 0})->Args({1000, 3})->Args({10000, 0})->Args({10000, 3});

// Tearing a scene down is linear in its objects: compare the time per
// object at 1,000 and 10,000 roots (and a bare delete of as many heap
// objects of the same kind).
void BM_Teardown(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        MakeScene(count, 1);
        state.ResumeTiming();
        Platform::Engine::Shutdown();
    }
    PerComponent(state, count);
}
BENCHMARK(BM_Teardown)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
