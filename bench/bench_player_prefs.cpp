// The stores' costs beside bare SQLite in the same run. A durable set is one
// committed upsert in WAL mode with synchronous=NORMAL: BM_Bare_SqliteUpsert
// is that statement alone on a table of the same shape, and a store set
// should stay within 1.2x of it. A get is served from the in-memory copy and
// should stay under 100 ns; BM_Bare_MapFind is the plain hash look-up.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/storage/player_prefs.h"
#include "platform/storage/save_store.h"
#include "tests/support/temp_dir.h"

using Platform::PlayerPrefs;
using Platform::SaveStore;

namespace {

// The default member values let the JSON reader build an empty record first and fill it
// afterwards. A field added here must also be named in the macro below, or it is left out of the
// saved record.
struct BenchTruck {
    int id = 0;
    float fuel = 0.0f;
    std::string plate;
    std::vector<int> parts;
};
// Generates free to_json and from_json functions, which the library finds through the namespace of
// the type, so this line has to stay in the same namespace as the struct. Reading throws if one of
// the four names is missing from the JSON.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BenchTruck, id, fuel, plate, parts)

// The baseline: a prepared upsert of one (key, type, value) row, each its own
// transaction, on a WAL database with synchronous=NORMAL.
void BM_Bare_SqliteUpsert(benchmark::State& state) {
    TestSupport::TempDir dir("tg-bench-");
    sqlite3* db = nullptr;
    sqlite3_open(dir.File("bare.db").c_str(), &db);
    // The journal mode is stored in the database file, while the synchronous setting belongs to
    // this connection. Together they let a commit append to the log without a sync of its own;
    // syncing is left to checkpoints.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE t (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    // Compiled once, outside the timing. The first pass inserts the row and later passes hit the
    // conflict and update it, so the table stays at one row however long the run is.
    sqlite3_prepare_v2(db,
                       "INSERT INTO t (key, type, value) VALUES (?1, ?2, ?3) ON CONFLICT (key) DO UPDATE SET "
                       "type = excluded.type, value = excluded.value",
                       -1, &st, nullptr);
    const std::string key = "PlayerMoney";
    int value = 0;
    for (auto _ : state) {
        // SQLITE_STATIC makes SQLite keep the pointer instead of copying the text, so this string
        // has to live until the step below has run.
        const std::string text = std::to_string(++value);
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(st, 2, "int", 3, SQLITE_STATIC);
        sqlite3_bind_text(st, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        // With no open transaction the step commits by itself, so the commit is inside the timed
        // part. The reset must follow, since binding to a stepped statement that was not reset is
        // refused as misuse.
        if (sqlite3_step(st) != SQLITE_DONE) state.SkipWithError("upsert failed");
        sqlite3_reset(st);
    }
    // The statement goes first: sqlite3_close refuses to close a connection that still has one.
    sqlite3_finalize(st);
    sqlite3_close(db);
}
// Wall time is used because waiting for the disk does not show up as CPU time.
BENCHMARK(BM_Bare_SqliteUpsert)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PlayerPrefs_SetIntDurable(benchmark::State& state) {
    TestSupport::TempDir dir("tg-bench-");
    PlayerPrefs::Reload();
    int value = 0;
    for (auto _ : state) PlayerPrefs::SetInt("PlayerMoney", ++value);
}
BENCHMARK(BM_PlayerPrefs_SetIntDurable)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Bare_MapFind(benchmark::State& state) {
    std::unordered_map<std::string, int> values;
    for (int i = 0; i < 200; ++i) values["TruckData" + std::to_string(i)] = i;
    // One of the 200 keys, so the look-up is a hit. BM_PlayerPrefs_GetInt uses the same key among
    // the same number of entries, which keeps the two figures comparable.
    const std::string key = "TruckData117";
    for (auto _ : state) {
        auto it = values.find(key);
        benchmark::DoNotOptimize(it == values.end() ? 0 : it->second);
    }
}
BENCHMARK(BM_Bare_MapFind)->Repetitions(5)->ReportAggregatesOnly(true);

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
        // Changes the last digit only: pass 1 ends in "11", pass 10 in "10". Successive values
        // differ while the length stays the same.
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
        // Makes each saved record differ from the one before; the first one saved has id 4.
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
