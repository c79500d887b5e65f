// The stores' costs: a durable set is one committed SQLite transaction in WAL
// mode (the median should stay well under 100 us), a get is a lookup in the
// in-memory copy (well under 1 us).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/storage/player_prefs.h"
#include "platform/storage/save_store.h"
#include "tests/support/temp_dir.h"

using Platform::PlayerPrefs;
using Platform::SaveStore;

namespace {

struct BenchTruck {
    int id = 0;
    float fuel = 0.0f;
    std::string plate;
    std::vector<int> parts;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BenchTruck, id, fuel, plate, parts)

void BM_PlayerPrefs_SetIntDurable(benchmark::State& state) {
    TestSupport::TempDir dir("tg-bench-");
    PlayerPrefs::Reload();
    int value = 0;
    for (auto _ : state) PlayerPrefs::SetInt("PlayerMoney", ++value);
}
BENCHMARK(BM_PlayerPrefs_SetIntDurable)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PlayerPrefs_GetInt(benchmark::State& state) {
    TestSupport::TempDir dir("tg-bench-");
    PlayerPrefs::Reload();
    for (int i = 0; i < 200; ++i) PlayerPrefs::SetInt("TruckData" + std::to_string(i), i);
    const std::string key = "TruckData117";
    for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::GetInt(key));
}
BENCHMARK(BM_PlayerPrefs_GetInt)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PlayerPrefs_SetStringDurable(benchmark::State& state) {
    TestSupport::TempDir dir("tg-bench-");
    PlayerPrefs::Reload();
    std::string value = "12;0.5;3;4;1;0;2;7;8;9;10;11;12;13;14;15;16";
    int n = 0;
    for (auto _ : state) {
        value.back() = static_cast<char>('0' + (++n % 10));
        PlayerPrefs::SetString("MissionJobData", value);
    }
}
BENCHMARK(BM_PlayerPrefs_SetStringDurable)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SaveStore_SaveRecord(benchmark::State& state) {
    TestSupport::TempDir dir("tg-bench-");
    SaveStore::Reload();
    BenchTruck truck{3, 0.5f, "沪A 12345", {1, 2, 3, 4, 5, 6, 7, 8}};
    for (auto _ : state) {
        ++truck.id;
        SaveStore::Save("TruckHaveBuy3", truck);
    }
}
BENCHMARK(BM_SaveStore_SaveRecord)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SaveStore_LoadRecord(benchmark::State& state) {
    TestSupport::TempDir dir("tg-bench-");
    SaveStore::Reload();
    SaveStore::Save("TruckHaveBuy3", BenchTruck{3, 0.5f, "沪A 12345", {1, 2, 3, 4, 5, 6, 7, 8}});
    const std::string key = "TruckHaveBuy3";
    for (auto _ : state) benchmark::DoNotOptimize(SaveStore::Load<BenchTruck>(key));
}
BENCHMARK(BM_SaveStore_LoadRecord)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SaveStore_LoadInt(benchmark::State& state) {
    TestSupport::TempDir dir("tg-bench-");
    SaveStore::Reload();
    SaveStore::Save("CameraDistence", 12);
    const std::string key = "CameraDistence";
    for (auto _ : state) benchmark::DoNotOptimize(SaveStore::Load<int>(key, 0));
}
BENCHMARK(BM_SaveStore_LoadInt)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
