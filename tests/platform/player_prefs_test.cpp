/*
 * Exercises the PlayerPrefs store through its static calls and checks the SQLite file behind it.
 * Most tests change values and then call Reload, so that later reads come from the file and not
 * from memory. Close comes before a fork, and before a test overwrites the file. The log history
 * is the second thing observed: a test clears it, acts, and expects one new line or none. The
 * store and the history are shared by the whole process, so the fixture resets both before each
 * test.
 */
#include "platform/storage/player_prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <stdexcept>

#include "platform/core/debug.h"
#include "support/store_helpers.h"
#include "support/temp_dir.h"

using Platform::Debug;
using Platform::PlayerPrefs;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    // The history is cleared after Reload, so anything logged while the store opens does not count
    // against the test. dir_ is a member and therefore already constructed when this runs.
    void SetUp() override {
        PlayerPrefs::Reload();
        Debug::ClearHistory();
    }

    // Calls are wrapped in ASSERT_NO_FATAL_FAILURE, because a fatal assertion inside a helper
    // returns from the helper alone and the test would carry on.
    void RawExec(const std::string& sql) { TestSupport::RawExec(dir_.File("prefs.db"), sql); }
    static std::string OnlyNewLogLine() { return TestSupport::OnlyNewLogLine(); }

    TestSupport::TempDir dir_;
};

TEST_F(PlayerPrefsTest, EachTypeRoundTripsThroughTheDatabase) {
    const std::vector<int> ints = {0, -1, 42, INT_MAX, INT_MIN};
    const std::vector<float> floats = {0.0f, 0.1f, -3.25e-20f, std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::denorm_min()};
    // The last string is built with its length, 3 + 1 + 6 = 10; from a plain C string it would end
    // at the NUL, after "nul".
    const std::vector<std::string> strings = {"", "Hello", "卡车 巴士", "12;0.5;a:b:c\n\"quoted\"",
                                              std::string("nul\0inside", 10)};
    for (size_t i = 0; i < ints.size(); ++i) PlayerPrefs::SetInt("int" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) PlayerPrefs::SetFloat("float" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < strings.size(); ++i)
        PlayerPrefs::SetString("string" + std::to_string(i), strings[i]);
    // Not finite: refused with one error line each; the stored value stays.
    PlayerPrefs::SetFloat("float0", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("inf", -std::numeric_limits<float>::infinity());
    ASSERT_EQ(Debug::History().size(), 2u);
    EXPECT_NE(Debug::History()[0].find("refused to store nan for \"float0\""), std::string::npos)
        << Debug::History()[0];
    EXPECT_NE(Debug::History()[1].find("refused to store -inf for \"inf\""), std::string::npos);
    Debug::ClearHistory();
    PlayerPrefs::Save();

    // The first pass reads what the sets left in memory; the Reload that ends it makes the second
    // pass read the file. The defaults 7, 7.0f and "def" match none of the stored values, so a
    // lost key cannot pass by returning its default.
    for (const char* phase : {"in memory", "after reload"}) {
        SCOPED_TRACE(phase);
        for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(PlayerPrefs::GetInt("int" + std::to_string(i), 7), ints[i]);
        // The comparison is exact on purpose: the stored form must bring back the same float, even
        // for denorm_min.
        for (size_t i = 0; i < floats.size(); ++i)
            EXPECT_EQ(PlayerPrefs::GetFloat("float" + std::to_string(i), 7.0f), floats[i]) << i;
        for (size_t i = 0; i < strings.size(); ++i)
            EXPECT_EQ(PlayerPrefs::GetString("string" + std::to_string(i), "def"), strings[i]) << i;
        EXPECT_FALSE(PlayerPrefs::HasKey("inf"));
        EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
        EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
        EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty history.
        EXPECT_TRUE(Debug::History().empty()) << Debug::History().front();
        PlayerPrefs::Reload();
    }
}

TEST_F(PlayerPrefsTest, ReadOfAnotherTypeGivesTheDefaultAndOneWarning) {
    PlayerPrefs::SetString("name", "12");
    PlayerPrefs::SetInt("count", 3);
    PlayerPrefs::SetFloat("ratio", 0.5f);

    struct Case {
        std::function<bool()> readsDefault;
        const char* key;
        const char* held;
        const char* asked;
    };
    // Three stored types, each read as the two others, give six cases. Nothing is converted: the
    // string "12" does not read as the int 12, and the int 3 does not widen to 3.0f.
    const Case cases[] = {
        {[] { return PlayerPrefs::GetInt("name", 7) == 7; }, "name", "string", "int"},
        {[] { return PlayerPrefs::GetFloat("name", 1.5f) == 1.5f; }, "name", "string", "float"},
        {[] { return PlayerPrefs::GetString("count", "d") == "d"; }, "count", "int", "string"},
        {[] { return PlayerPrefs::GetFloat("count", 2.0f) == 2.0f; }, "count", "int", "float"},
        {[] { return PlayerPrefs::GetInt("ratio", 9) == 9; }, "ratio", "float", "int"},
        {[] { return PlayerPrefs::GetString("ratio") == ""; }, "ratio", "float", "string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " read as " + c.asked);
        Debug::ClearHistory();
        EXPECT_TRUE(c.readsDefault());
        std::string line = OnlyNewLogLine();
        EXPECT_NE(line.find(std::string("\"") + c.key + "\""), std::string::npos) << line;
        EXPECT_NE(line.find(c.held), std::string::npos) << line;
        EXPECT_NE(line.find(c.asked), std::string::npos) << line;
        EXPECT_TRUE(PlayerPrefs::HasKey(c.key));
    }

    // A set of another type replaces both value and type, on disk too.
    PlayerPrefs::SetInt("name", 5);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("name"), 5);
    Debug::ClearHistory();
    EXPECT_EQ(PlayerPrefs::GetString("name", "d"), "d");
    EXPECT_NE(OnlyNewLogLine().find("holds an int"), std::string::npos);
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllReachTheDatabase) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetFloat("b", 2.0f);
    PlayerPrefs::SetString("c", "3");
    PlayerPrefs::DeleteKey("b");
    // Deleting a key that was not set is a quiet no-op; the empty history at the end of the test
    // covers it.
    PlayerPrefs::DeleteKey("never-set");
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetFloat("b", 8.0f), 8.0f);

    // No Save precedes this Reload, so the sets and the delete must have reached the file by
    // themselves.
    PlayerPrefs::Reload();
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetString("c"), "3");

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::Reload();
    EXPECT_TRUE(PlayerPrefs::Dump().empty());
    PlayerPrefs::SetInt("a", 4);  // the store keeps working after DeleteAll
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 4);
    EXPECT_TRUE(Debug::History().empty()) << Debug::History().front();
}

TEST_F(PlayerPrefsTest, DumpListsEveryKeySortedWithItsValueAsText) {
    PlayerPrefs::SetFloat("b", 0.1f);
    PlayerPrefs::SetString("c", "x y");
    PlayerPrefs::SetInt("a", -5);
    PlayerPrefs::SetFloat("d", 2.0f);
    using Dump = std::vector<std::pair<std::string, std::string>>;
    // Keys come back sorted although b was set first. Floats are printed with up to nine
    // significant digits, enough to restore any float: 0.1f gives 0.100000001, while 2.0f stays
    // "2".
    EXPECT_EQ(PlayerPrefs::Dump(), (Dump{{"a", "-5"}, {"b", "0.100000001"}, {"c", "x y"}, {"d", "2"}}));
}

TEST_F(PlayerPrefsTest, ValueSetRightBeforeTheProcessIsKilledIsKept) {
    PlayerPrefs::SetInt("money", 100);
    PlayerPrefs::SetString("gone", "soon");
    // The child opens its own connection: a database handle must not cross fork().
    PlayerPrefs::Close();
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        PlayerPrefs::SetInt("money", 250);
        PlayerPrefs::DeleteKey("gone");
        PlayerPrefs::SetFloat("fuel", 0.75f);
        // SIGKILL cannot be caught, so no destructor, exit handler or Save runs in the child. What
        // the parent finds afterwards was in the file when each call returned.
        raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("money"), 250);
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_EQ(PlayerPrefs::GetFloat("fuel"), 0.75f);
}

// A transaction's sets reach the file together: a kill inside it leaves
// none of them, its end leaves all; a throw inside keeps none, in memory too.
TEST_F(PlayerPrefsTest, SetsMadeTogetherAreStoredTogetherOrNotAtAll) {
    PlayerPrefs::SetInt("coin", 20);
    PlayerPrefs::SetString("goods", "none");
    auto pay = [] {
        PlayerPrefs::SetInt("coin", 15);
        PlayerPrefs::Together([] { PlayerPrefs::SetString("goods", "loaded"); });  // joins the outer one
        PlayerPrefs::DeleteKey("wait");
        PlayerPrefs::SetFloat("bonus", 2.5f);
    };
    PlayerPrefs::SetInt("wait", 1);
    PlayerPrefs::Close();
    // The killed pass has to come first: it leaves coin at 20 and goods at "none", the state the
    // second child starts from. After the ended pass coin is 15, which the throwing transaction
    // further down relies on.
    for (bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed before the end" : "ended");
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            PlayerPrefs::Together([&] {
                pay();
                if (killed) raise(SIGKILL);
            });
            // _exit skips static destructors and exit handlers, so the child closes its connection
            // itself.
            PlayerPrefs::Close();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_EQ(WIFSIGNALED(status), killed);
        PlayerPrefs::Reload();
        EXPECT_EQ(PlayerPrefs::GetInt("coin"), killed ? 20 : 15);
        EXPECT_EQ(PlayerPrefs::GetString("goods"), killed ? "none" : "loaded");
        EXPECT_EQ(PlayerPrefs::HasKey("wait"), killed);
        EXPECT_EQ(PlayerPrefs::GetFloat("bonus", -1.0f), killed ? -1.0f : 2.5f);
        PlayerPrefs::Close();
    }

    PlayerPrefs::Reload();
    // The exception must pass through Together to the caller, and the values already set inside
    // must be undone: coin goes back from 0 to 15.
    EXPECT_THROW(PlayerPrefs::Together([] {
        PlayerPrefs::SetInt("coin", 0);
        PlayerPrefs::SetInt("new", 1);
        PlayerPrefs::DeleteKey("goods");
        throw std::runtime_error("the purchase failed half-way");
    }),
                 std::runtime_error);
    for (const char* phase : {"in memory", "after reload"}) {
        SCOPED_TRACE(phase);
        EXPECT_EQ(PlayerPrefs::GetInt("coin"), 15);
        EXPECT_FALSE(PlayerPrefs::HasKey("new"));
        EXPECT_EQ(PlayerPrefs::GetString("goods"), "loaded");
        PlayerPrefs::Reload();
    }
}

TEST_F(PlayerPrefsTest, UnreadableRowReadsAsTheDefaultWithoutPoisoningOthers) {
    PlayerPrefs::SetInt("good", 1);
    PlayerPrefs::Close();
    // Each row is unreadable in its own way: no digits, a number above INT_MAX (2147483647), a
    // trailing letter after a valid float, an unknown type name, and a NULL value.
    ASSERT_NO_FATAL_FAILURE(RawExec(
        "INSERT INTO prefs (key, type, value) VALUES "
        "('letters', 'int', 'abc'), ('huge', 'int', '99999999999'), ('tail', 'float', '1.5x'), "
        "('colour', 'colour', 'red'), ('nothing', 'string', NULL)"));
    PlayerPrefs::Reload();
    EXPECT_TRUE(Debug::History().empty()) << "unreadable rows are reported when read";

    EXPECT_EQ(PlayerPrefs::GetInt("letters", 4), 4);
    std::string line = OnlyNewLogLine();
    EXPECT_NE(line.find("\"letters\""), std::string::npos) << line;
    EXPECT_NE(line.find("abc"), std::string::npos) << line;
    EXPECT_EQ(PlayerPrefs::GetInt("huge", 5), 5);
    // Called for its check that exactly one line was added. The history is not cleared by hand
    // between these reads, so the helper must also leave it empty for the next one.
    OnlyNewLogLine();
    EXPECT_EQ(PlayerPrefs::GetFloat("tail", 6.0f), 6.0f);
    OnlyNewLogLine();
    EXPECT_EQ(PlayerPrefs::GetString("colour", "blue"), "blue");
    OnlyNewLogLine();
    EXPECT_EQ(PlayerPrefs::GetString("nothing", "x"), "x");
    OnlyNewLogLine();
    // Told once: a value read every frame does not fill the log.
    EXPECT_EQ(PlayerPrefs::GetInt("letters", 4), 4);
    EXPECT_EQ(PlayerPrefs::GetString("nothing", "x"), "x");
    EXPECT_TRUE(Debug::History().empty()) << Debug::History().front();
    // An unreadable row still counts as a present key, although reads of it give the default.
    EXPECT_TRUE(PlayerPrefs::HasKey("letters"));
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 1);

    PlayerPrefs::SetInt("letters", 8);  // a set repairs the row
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("letters"), 8);
}

TEST_F(PlayerPrefsTest, GarbageFileIsMovedAsideAndAFreshStoreStarts) {
    PlayerPrefs::Close();
    const std::string garbage(4096, '\x5a');
    // Each temporary stream is destroyed at the end of its statement, which flushes and closes the
    // file before Reload opens it.
    std::ofstream(dir_.File("prefs.db"), std::ios::binary) << garbage;
    std::ofstream(dir_.File("prefs.db-wal"), std::ios::binary) << "not a log";

    PlayerPrefs::Reload();
    EXPECT_TRUE(Debug::HistoryContains("moved it to " + dir_.File("prefs.db.corrupt-")));
    EXPECT_EQ(PlayerPrefs::GetInt("x", 3), 3);

    std::string aside;
    // The name must be the prefix followed by digits alone: "prefs.db.corrupt-12" is taken, while
    // "prefs.db.corrupt-12-wal" fails at the second '-'.
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
        std::string name = entry.path().filename().string();
        const std::string prefix = "prefs.db.corrupt-";
        // The database itself, not its -wal or -shm companion.
        if (name.rfind(prefix, 0) == 0 && name.find_first_not_of("0123456789", prefix.size()) == std::string::npos)
            aside = name;
    }
    ASSERT_FALSE(aside.empty());
    std::ifstream in(dir_.File(aside), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
    EXPECT_TRUE(std::filesystem::exists(dir_.File(aside + "-wal")));

    PlayerPrefs::SetInt("x", 5);
    Debug::ClearHistory();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("x", 3), 5);
    EXPECT_TRUE(Debug::History().empty()) << Debug::History().front();
}

TEST_F(PlayerPrefsTest, FailedWriteLogsAnErrorAndKeepsTheValueInMemory) {
    PlayerPrefs::SetInt("level", 1);
    // The table is dropped through another connection while the store stays open, so the next
    // write fails inside SQLite and not while opening.
    ASSERT_NO_FATAL_FAILURE(RawExec("DROP TABLE prefs"));
    Debug::ClearHistory();
    PlayerPrefs::SetInt("level", 2);
    std::string line = OnlyNewLogLine();
    EXPECT_NE(line.find("\"level\""), std::string::npos) << line;
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 2);
    // The failure is told once, not at every later write.
    PlayerPrefs::SetInt("level", 3);
    EXPECT_TRUE(Debug::History().empty()) << Debug::History().front();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
}

// A set of the value the file holds already commits nothing (the job's
// periodic save writes its unchanged order once); a value known only from a
// dropped transaction, or changed, is written. Commits are seen through a
// second connection's data version.
TEST_F(PlayerPrefsTest, AValueTheFileHoldsIsNotWrittenAgainButOneFromADroppedTransactionIs) {
    PlayerPrefs::SetString("order", "7:1_1:2_1:1");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir_.File("prefs.db").c_str(), &db), SQLITE_OK);
    // data_version changes when some other connection commits, so db sees the store's commits as a
    // new number. Values are comparable only on the same connection, which is why db stays open
    // throughout.
    auto version = [&] {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &st, nullptr);
        sqlite3_step(st);
        const long long v = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        return v;
    };
    long long before = version();
    PlayerPrefs::SetString("order", "7:1_1:2_1:1");
    EXPECT_EQ(version(), before) << "the same text again";
    PlayerPrefs::SetString("order", "7:1_1:2_1:2");
    EXPECT_NE(version(), before) << "a new text";
    PlayerPrefs::SetInt("count", 3);
    PlayerPrefs::Reload();
    // The baseline is read again because the sets of order and count above have committed since.
    // After the Reload, what the store knows of both keys comes from the file.
    before = version();
    PlayerPrefs::SetInt("count", 3);
    PlayerPrefs::SetString("order", "7:1_1:2_1:2");
    EXPECT_EQ(version(), before) << "values read when the file opened";
    // The type takes part in the comparison: the int 3 and the string "3" have the same text, yet
    // the row must change.
    PlayerPrefs::SetString("count", "3");
    EXPECT_NE(version(), before) << "the same text as another type";
    EXPECT_THROW(PlayerPrefs::Together([] {
                     PlayerPrefs::SetString("goods", "loaded");
                     throw std::runtime_error("dropped");
                 }),
                 std::runtime_error);
    // Taken after the rollback, so the set below is the one commit that can move it. A store that
    // still remembered "loaded" from the dropped transaction would skip the write and lose the
    // value at the next Reload.
    before = version();
    PlayerPrefs::SetString("goods", "loaded");
    EXPECT_NE(version(), before) << "the dropped transaction's value";
    sqlite3_close(db);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("goods"), "loaded");
    EXPECT_EQ(PlayerPrefs::GetString("count"), "3");
    EXPECT_EQ(PlayerPrefs::GetString("order"), "7:1_1:2_1:2");
}

}  // namespace
