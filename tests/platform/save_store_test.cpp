/*
 * Checks a store of JSON values by key, kept in memory and backed by an SQLite file. Values go in
 * through Save or SaveJson and are read back before and after Reload, which makes the store start
 * again from the file. Several tests change the file from outside, with SQL or plain bytes, and
 * then reload to see what the store makes of it. The store is static and so shared by the tests;
 * each one works in its own temporary directory. The debug history is checked too: it stays empty
 * when all is well and gets one line for a refused value.
 */
#include "platform/storage/save_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "platform/core/debug.h"
#include "support/store_helpers.h"
#include "support/temp_dir.h"

using Platform::Debug;
using Platform::SaveStore;
using nlohmann::json;

namespace {

// A nested record of the kind the game saves.
struct PaintRecord {
    int slot = 0;
    std::vector<float> colour;
    // The comparison covers every field, so the round-trip tests notice a field that is lost. A
    // new field must therefore also be named in the conversion macro below.
    bool operator==(const PaintRecord&) const = default;
};
struct TruckRecord {
    int id = 0;
    std::string name;
    std::vector<PaintRecord> paints;
    std::map<std::string, int> parts;
    bool operator==(const TruckRecord&) const = default;
};
// Reading with this macro needs every listed field: a missing one throws, which is how a record
// holding only an id counts as not convertible.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PaintRecord, slot, colour)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TruckRecord, id, name, paints, parts)

class SaveStoreTest : public ::testing::Test {
protected:
    // dir_ is built before SetUp runs, so the reload finds the new directory in place. The history
    // is cleared last, to drop whatever the reload logged.
    void SetUp() override {
        SaveStore::Reload();
        Debug::ClearHistory();
    }

    // Writes to the file past the store, which does not see the change until Reload.
    void RawExec(const std::string& sql) { TestSupport::RawExec(dir_.File("save.db"), sql); }
    // Expects exactly one new line and leaves the history empty, so a call that ignores the result
    // still checks the count and clears the way for the next check.
    static std::string OnlyNewLogLine() { return TestSupport::OnlyNewLogLine(); }

    TestSupport::TempDir dir_;
};

// Covers text outside ASCII, nested lists, an empty list and a map. The colours are sums of powers
// of two, so the floats are exact and can be compared with ==.
const TruckRecord kTruck{7, "解放 J6", {{0, {1.0f, 0.5f, 0.25f, 1.0f}}, {1, {}}}, {{"engine", 3}, {"tyres", 2}}};

TEST_F(SaveStoreTest, ValuesAndRecordsRoundTripThroughTheDatabase) {
    SaveStore::Save("int", -12);
    SaveStore::Save("double", 0.1);
    SaveStore::Save("flag", true);
    SaveStore::Save("text", "Shanghai");
    SaveStore::Save("list", std::vector<int>{3, 1, 2});
    SaveStore::Save("truck", kTruck);
    SaveStore::SaveJson("raw", json{{"a", nullptr}, {"b", {1, "two"}}});

    for (const char* phase : {"in memory", "after reload"}) {
        SCOPED_TRACE(phase);
        EXPECT_EQ(SaveStore::Load<int>("int"), -12);
        EXPECT_EQ(SaveStore::Load<double>("double"), 0.1);
        EXPECT_TRUE(SaveStore::Load<bool>("flag"));
        EXPECT_EQ(SaveStore::Load("text", "none"), "Shanghai");
        EXPECT_EQ(SaveStore::Load<std::vector<int>>("list"), (std::vector<int>{3, 1, 2}));
        EXPECT_EQ(SaveStore::Load<TruckRecord>("truck"), kTruck);
        EXPECT_EQ(SaveStore::LoadJson("raw"), (json{{"a", nullptr}, {"b", {1, "two"}}}));
        EXPECT_EQ(SaveStore::Load("missing", 5), 5);
        EXPECT_EQ(SaveStore::Load<TruckRecord>("missing"), TruckRecord{});
        EXPECT_EQ(SaveStore::LoadJson("missing"), std::nullopt);
        EXPECT_FALSE(SaveStore::KeyExists("missing"));
        EXPECT_TRUE(SaveStore::KeyExists("truck"));
        EXPECT_TRUE(Debug::History().empty()) << Debug::History().front();
        // The first pass reads what the saves left in memory; after this reload the second pass
        // repeats the checks on what reached the file.
        SaveStore::Reload();
    }

    using Dump = std::vector<std::pair<std::string, std::string>>;
    SaveStore::DeleteAll();
    SaveStore::Save("b", std::vector<int>{1});
    SaveStore::Save("a", "x");
    // Dump is sorted by key, not by time of saving, and gives the JSON text, so a string keeps its
    // quotes.
    EXPECT_EQ(SaveStore::Dump(), (Dump{{"a", "\"x\""}, {"b", "[1]"}}));
}

// Loads copy the value converted at the first load of each type; a save,
// a deletion or a reload puts the next load back on the stored JSON.
TEST_F(SaveStoreTest, ConvertedValuesFollowEverySaveDeleteAndReload) {
    SaveStore::Save("truck", kTruck);
    EXPECT_EQ(SaveStore::Load<TruckRecord>("truck"), kTruck);
    EXPECT_EQ(SaveStore::Load<TruckRecord>("truck"), kTruck);
    EXPECT_EQ(SaveStore::Load("truck", 4), 4);  // another type: its own answer, told once
    EXPECT_EQ(SaveStore::Load("truck", 4), 4);
    // The two refused loads share one line, since key and type were the same.
    EXPECT_EQ(Debug::History().size(), 1u);
    EXPECT_EQ(SaveStore::Load<TruckRecord>("truck"), kTruck);
    Debug::ClearHistory();
    TruckRecord changed = kTruck;
    changed.name = "东风 天龙";
    changed.parts["cab"] = 1;
    SaveStore::Save("truck", changed);
    EXPECT_EQ(SaveStore::Load<TruckRecord>("truck"), changed);
    // All four fields are given, as the record would not convert otherwise. Reading id 9 shows
    // that SaveJson also replaces the value converted earlier.
    SaveStore::SaveJson("truck", json{{"id", 9}, {"name", "x"}, {"paints", json::array()}, {"parts", json::object()}});
    EXPECT_EQ(SaveStore::Load<TruckRecord>("truck").id, 9);
    SaveStore::DeleteKey("truck");
    EXPECT_EQ(SaveStore::Load<TruckRecord>("truck"), TruckRecord{});
    SaveStore::Save("count", 3);
    EXPECT_EQ(SaveStore::Load<int>("count"), 3);
    // The column holds JSON text, so '5' reads as the number 5. Without the reload the store would
    // still answer 3.
    RawExec("UPDATE save SET value = '5' WHERE key = 'count'");
    SaveStore::Reload();
    EXPECT_EQ(SaveStore::Load<int>("count"), 5);
    EXPECT_TRUE(Debug::History().empty()) << Debug::History().front();
}

TEST_F(SaveStoreTest, ValueThatDoesNotConvertGivesTheDefaultAndOneWarning) {
    SaveStore::Save("name", "text");
    SaveStore::SaveJson("truck", json{{"id", 3}});  // lacks the other fields
    // Its id is 1 while the stored one is 3, so a half-converted record could not pass for the
    // default.
    const TruckRecord fallback{1, "fallback", {}, {}};

    EXPECT_EQ(SaveStore::Load("name", 5), 5);
    std::string line = OnlyNewLogLine();
    EXPECT_NE(line.find("\"name\""), std::string::npos) << line;
    EXPECT_EQ(SaveStore::Load("truck", fallback), fallback);
    line = OnlyNewLogLine();
    EXPECT_NE(line.find("\"truck\""), std::string::npos) << line;
    // The same key as above but a new type, so this load gets a warning of its own.
    EXPECT_EQ(SaveStore::Load<std::vector<int>>("name"), std::vector<int>{});
    OnlyNewLogLine();
    // Told once per key and type: a load every frame does not fill the log.
    EXPECT_EQ(SaveStore::Load("name", 5), 5);
    EXPECT_EQ(SaveStore::Load("truck", fallback), fallback);
    EXPECT_TRUE(Debug::History().empty()) << Debug::History().front();

    // The stored value itself is untouched.
    EXPECT_TRUE(SaveStore::KeyExists("name"));
    EXPECT_EQ(SaveStore::Load<std::string>("name"), "text");
}

// A number loads only into a type that holds it exactly: no fraction into a
// whole number, nothing beyond the type's range.
TEST_F(SaveStoreTest, NumbersLoadOnlyIntoTypesThatHoldThem) {
    // A whole number, but above the largest 32-bit int, 2147483647.
    SaveStore::SaveJson("huge", json::parse("1e10"));
    // This is 2^64 - 1, the top of the unsigned 64-bit range: of the types tried below, only
    // unsigned long long holds it.
    SaveStore::SaveJson("max", json::parse("18446744073709551615"));
    SaveStore::SaveJson("half", 2.5);
    SaveStore::SaveJson("big", json::parse("1e300"));
    SaveStore::SaveJson("small", -3);
    SaveStore::SaveJson("yes", true);
    EXPECT_EQ(SaveStore::Load("huge", 7), 7);
    EXPECT_EQ(SaveStore::Load("max", 7), 7);
    // A wrapping cast would give -1 as well; the count of warnings at the end tells a refusal from
    // that.
    EXPECT_EQ(SaveStore::Load("max", -1LL), -1LL);
    EXPECT_EQ(SaveStore::Load("max", 0ULL), 18446744073709551615ULL);
    EXPECT_EQ(SaveStore::Load("half", 7), 7);
    // 2.5 has an exact float form, so it loads; as an int it would lose its fraction and is
    // refused.
    EXPECT_EQ(SaveStore::Load("half", 0.0f), 2.5f);
    // The largest float is about 3.4e38, so 1e300 fits only a double.
    EXPECT_EQ(SaveStore::Load("big", 1.0f), 1.0f);
    EXPECT_EQ(SaveStore::Load("big", 0.0), 1e300);
    EXPECT_EQ(SaveStore::Load("small", 0u), 0u);
    EXPECT_EQ(SaveStore::Load("small", 0), -3);
    EXPECT_EQ(SaveStore::Load("small", 0.0), -3.0);
    // A boolean is not taken for the number 1, so the default 5 comes back.
    EXPECT_EQ(SaveStore::Load("yes", 5), 5);
    EXPECT_TRUE(SaveStore::Load("yes", false));
    // The seven: huge as int, max as int and as long long, half as int, big as float, small as
    // unsigned, and yes as int.
    EXPECT_EQ(Debug::History().size(), 7u) << "one warning for each refused load";
}

TEST_F(SaveStoreTest, UnreadableJsonTextReadsAsTheDefaultWithoutPoisoningOthers) {
    SaveStore::Save("good", 1);
    SaveStore::Close();
    // Three kinds of unreadable row: JSON cut off in the middle, empty text, and an SQL NULL,
    // which is not the JSON value null.
    ASSERT_NO_FATAL_FAILURE(RawExec(
        "INSERT INTO save (key, type, value) VALUES "
        "('broken', 'json', '{\"id\": 3,'), ('empty', 'json', ''), ('nothing', 'json', NULL)"));
    SaveStore::Reload();
    EXPECT_TRUE(Debug::History().empty()) << "unreadable rows are reported when read";

    EXPECT_EQ(SaveStore::Load("broken", 3), 3);
    std::string line = OnlyNewLogLine();
    EXPECT_NE(line.find("\"broken\""), std::string::npos) << line;
    EXPECT_EQ(SaveStore::LoadJson("empty"), std::nullopt);
    OnlyNewLogLine();
    EXPECT_EQ(SaveStore::Load<TruckRecord>("nothing", kTruck), kTruck);
    OnlyNewLogLine();
    EXPECT_EQ(SaveStore::Load("broken", 3), 3);
    EXPECT_TRUE(Debug::History().empty()) << Debug::History().front();
    // The key exists even though its value cannot be read: KeyExists speaks of the row, not of its
    // content.
    EXPECT_TRUE(SaveStore::KeyExists("broken"));
    EXPECT_EQ(SaveStore::Load<int>("good"), 1);

    SaveStore::Save("broken", 9);  // a save repairs the row
    SaveStore::Reload();
    EXPECT_EQ(SaveStore::Load<int>("broken"), 9);
}

TEST_F(SaveStoreTest, DeleteKeyAndDeleteAllReachTheDatabase) {
    SaveStore::Save("a", 1);
    SaveStore::Save("b", kTruck);
    // The text "3", not the number: it must come back as a string after the reload.
    SaveStore::Save("c", "3");
    SaveStore::DeleteKey("b");
    // Deleting an unknown key is allowed and logs nothing; the check of the history at the end
    // covers it.
    SaveStore::DeleteKey("never-saved");
    EXPECT_FALSE(SaveStore::KeyExists("b"));

    SaveStore::Reload();
    EXPECT_TRUE(SaveStore::KeyExists("a"));
    EXPECT_FALSE(SaveStore::KeyExists("b"));
    EXPECT_EQ(SaveStore::Load<std::string>("c"), "3");

    SaveStore::DeleteAll();
    EXPECT_FALSE(SaveStore::KeyExists("a"));
    SaveStore::Reload();
    EXPECT_TRUE(SaveStore::Dump().empty());
    EXPECT_TRUE(Debug::History().empty()) << Debug::History().front();
}

TEST_F(SaveStoreTest, ValueSavedRightBeforeTheProcessIsKilledIsKept) {
    // Starting values for the child to change: an empty record to overwrite and a key to delete.
    // Both effects can then be seen in the file.
    SaveStore::Save("truck", TruckRecord{});
    SaveStore::Save("gone", 1);
    // The child opens its own connection: a database handle must not cross fork().
    SaveStore::Close();
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        SaveStore::Save("truck", kTruck);
        SaveStore::DeleteKey("gone");
        // SIGKILL cannot be caught, so no destructor or exit handler gets to write anything. What
        // the parent reads must have been in the file when Save and DeleteKey returned. The _exit
        // below keeps the child out of the rest of the test run should raise ever return.
        raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // Confirms that the child died from the signal and did not reach _exit.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    SaveStore::Reload();
    EXPECT_EQ(SaveStore::Load<TruckRecord>("truck"), kTruck);
    EXPECT_FALSE(SaveStore::KeyExists("gone"));
}

TEST_F(SaveStoreTest, GarbageFileIsMovedAsideAndAFreshStoreStarts) {
    // The store must let go of its file before the test overwrites it.
    SaveStore::Close();
    const std::string garbage = "this is no database, just some words that fill a file\n";
    // The temporary stream is destroyed at the end of this statement, so the text is flushed and
    // the file closed before the store opens it.
    std::ofstream(dir_.File("save.db"), std::ios::binary) << garbage;

    SaveStore::Reload();
    EXPECT_TRUE(Debug::HistoryContains("moved it to " + dir_.File("save.db.corrupt-")));
    EXPECT_FALSE(SaveStore::KeyExists("x"));

    std::string aside;
    // rfind with position 0 tests for a prefix. The rest of the name is not known here, so the
    // directory is searched for it.
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
        if (entry.path().filename().string().rfind("save.db.corrupt-", 0) == 0) aside = entry.path();
    ASSERT_FALSE(aside.empty());
    std::ifstream in(aside, std::ios::binary);
    // The old bytes must be kept unchanged: the file is moved, not rewritten.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);

    // The new store must be a working one: the value survives a reload, and this time nothing is
    // logged about the file.
    SaveStore::Save("x", 5);
    Debug::ClearHistory();
    SaveStore::Reload();
    EXPECT_EQ(SaveStore::Load<int>("x"), 5);
    EXPECT_TRUE(Debug::History().empty()) << Debug::History().front();
}

}  // namespace
