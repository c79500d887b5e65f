// The stores facing files they cannot use as usual: too few descriptors, a
// read-only folder, a database of another shape, random bytes. After each,
// the original bytes are where they were (or beside, for corrupt files) and
// the next normal start reads every value it can.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "platform/core/debug.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/save_store.h"
#include "platform/storage/store_notices.h"
#include "support/child_process.h"
#include "support/store_helpers.h"
#include "support/temp_dir.h"

using Platform::Debug;
using Platform::PlayerPrefs;
using Platform::SaveStore;
using Platform::StoreCondition;
using Platform::StoreNotices;

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

const char* ConditionName(StoreCondition c) {
    switch (c) {
        case StoreCondition::MovedAside: return "moved";
        case StoreCondition::ReadOnly: return "read-only";
        case StoreCondition::Unavailable: return "unavailable";
        case StoreCondition::WriteFailed: return "write-failed";
    }
    return "?";
}

// What a start on the folder saw, as one comparable line (open: the stores
// are opened first; otherwise the caller opened them).
std::string StartReport(bool open = true) {
    if (open) {
        PlayerPrefs::Reload();
        SaveStore::Reload();
    }
    std::ostringstream out;
    out << "money=" << PlayerPrefs::GetInt("money", -1) << " truck=" << SaveStore::Load<std::vector<int>>("truck").size()
        << " durable=" << PlayerPrefs::IsDurable() << SaveStore::IsDurable() << " notices=";
    for (const auto& notice : StoreNotices::All()) out << ConditionName(notice.condition) << ",";
    // The player is told once: the first to take the text shows it.
    out << " told=" << !StoreNotices::TakePlayerText().empty() << !StoreNotices::TakePlayerText().empty()
        << " logged=" << Debug::History().size();
    // Reads again and writes: neither may tell anything more.
    PlayerPrefs::GetInt("money", -1);
    PlayerPrefs::SetInt("money", 7);
    PlayerPrefs::SetInt("other", 8);
    SaveStore::Save("truck", std::vector<int>{9});
    out << " later-logged=" << Debug::History().size() << " in-memory=" << PlayerPrefs::GetInt("money");
    PlayerPrefs::Close();
    SaveStore::Close();
    return out.str();
}

class StoreFaults : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Reload();
        PlayerPrefs::SetInt("money", 100);
        PlayerPrefs::SetString("name", "沪A");
        SaveStore::Reload();
        SaveStore::Save("truck", std::vector<int>{1, 2, 3});
        PlayerPrefs::Close();
        SaveStore::Close();
        Debug::ClearHistory();
        StoreNotices::Clear();
    }

    // Every file of the folder with its size and a hash of its bytes.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(dir_.path())) {
            const std::string bytes = ReadBytes(entry.path());
            files[entry.path().filename().string()] =
                std::to_string(bytes.size()) + " bytes #" + std::to_string(std::hash<std::string>()(bytes));
        }
        return files;
    }

    void ExpectEveryValueOnANormalStart() {
        Debug::ClearHistory();
        StoreNotices::Clear();
        PlayerPrefs::Reload();
        SaveStore::Reload();
        EXPECT_EQ(PlayerPrefs::GetInt("money"), 100);
        EXPECT_EQ(PlayerPrefs::GetString("name"), "沪A");
        EXPECT_EQ(SaveStore::Load<std::vector<int>>("truck"), (std::vector<int>{1, 2, 3}));
        EXPECT_TRUE(PlayerPrefs::IsDurable());
        EXPECT_TRUE(StoreNotices::All().empty());
    }

    TestSupport::TempDir dir_;
};

TEST_F(StoreFaults, TooFewDescriptorsLeaveTheSaveUntouched) {
    const auto before = Files();
    // The descriptors the child may still open: none, then a few (the main
    // file opens, its -wal or -shm does not).
    for (int spare : {0, 1, 2, 3}) {
        SCOPED_TRACE("spare descriptors: " + std::to_string(spare));
        const std::string report = TestSupport::InChild([spare] {
            const int next = dup(0);
            close(next);
            rlimit limit{};
            getrlimit(RLIMIT_NOFILE, &limit);
            const rlim_t before = limit.rlim_cur;
            limit.rlim_cur = static_cast<rlim_t>(next + spare);
            if (setrlimit(RLIMIT_NOFILE, &limit) != 0) return std::string("setrlimit failed");
            PlayerPrefs::Reload();
            SaveStore::Reload();
            // The rest in memory, with descriptors back for the sanitizers'
            // own checks.
            limit.rlim_cur = before;
            setrlimit(RLIMIT_NOFILE, &limit);
            return StartReport(false);
        });
        if (spare == 0) {
            // Nothing can be read: the run says so once per store and keeps
            // its values in memory.
            EXPECT_EQ(report,
                      "money=-1 truck=0 durable=00 notices=unavailable,unavailable, told=10 logged=2 later-logged=2 "
                      "in-memory=7");
        } else {
            // Read fully or not at all, never a half: and told once per store.
            const bool read = report.rfind("money=100 truck=3 ", 0) == 0;
            const bool unread = report.rfind("money=-1 truck=0 ", 0) == 0;
            EXPECT_TRUE(read || unread) << report;
            EXPECT_EQ(report.find("write-failed"), std::string::npos) << report;
        }
        EXPECT_EQ(Files(), before) << report;
    }
    ExpectEveryValueOnANormalStart();
}

TEST_F(StoreFaults, ReadOnlyFolderIsReadAndTheRunKeepsItsProgressInMemory) {
    // After a clean close (no -wal), and after a kill that left the -wal and
    // -shm of a last write behind.
    for (bool afterKill : {false, true}) {
        SCOPED_TRACE(afterKill ? "after a kill" : "after a clean close");
        if (afterKill) {
            const std::string killed = TestSupport::InChild([] {
                PlayerPrefs::SetInt("money", 100);
                raise(SIGKILL);
                return std::string();
            });
            ASSERT_NE(killed.find("status"), std::string::npos) << killed;
            ASSERT_TRUE(fs::exists(dir_.File("prefs.db-wal")));
        }
        const auto before = Files();
        const bool root = geteuid() == 0;
        if (root) {
            // Root ignores permission bits: the child meets them as nobody.
            for (const auto& entry : fs::directory_iterator(dir_.path()))
                ASSERT_EQ(chown(entry.path().c_str(), TestSupport::kNobody, TestSupport::kNobody), 0);
            ASSERT_EQ(chown(dir_.path().c_str(), TestSupport::kNobody, TestSupport::kNobody), 0);
        }
        for (const auto& entry : fs::directory_iterator(dir_.path())) chmod(entry.path().c_str(), 0444);
        chmod(dir_.path().c_str(), 0555);

        const std::string report = TestSupport::InChild([root] {
            if (root && !TestSupport::BecomeNobody()) return std::string("cannot become nobody");
            return StartReport();
        });
        chmod(dir_.path().c_str(), 0755);
        for (const auto& entry : fs::directory_iterator(dir_.path())) chmod(entry.path().c_str(), 0644);
        if (report == "cannot become nobody") GTEST_SKIP() << "no way to make a folder read-only here";

        EXPECT_EQ(report,
                  "money=100 truck=3 durable=00 notices=read-only,read-only, told=10 logged=2 later-logged=2 "
                  "in-memory=7");
        EXPECT_EQ(Files(), before);
        ExpectEveryValueOnANormalStart();
        PlayerPrefs::Close();
        SaveStore::Close();
    }
}

// Files SQLite calls corrupt: each goes aside byte for byte, before anything
// wrote to it, and a fresh store starts.
TEST_F(StoreFaults, CorruptFilesGoAsideUnchangedAndAFreshStoreStarts) {
    std::mt19937 random(7);
    std::string noise(8192, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    std::string headed = noise;
    headed.replace(0, 16, std::string("SQLite format 3\0", 16));

    struct Case {
        const char* name;
        std::function<void(const std::string& file)> make;
    };
    const Case cases[] = {
        {"random bytes", [&](const std::string& f) { std::ofstream(f, std::ios::binary) << noise; }},
        {"a database header over random bytes",
         [&](const std::string& f) { std::ofstream(f, std::ios::binary) << headed; }},
        {"our table in another shape",
         [](const std::string& f) {
             TestSupport::RawExec(f, "CREATE TABLE prefs (name TEXT, amount INTEGER); INSERT INTO prefs VALUES ('a', 1)");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_.path());
        fs::create_directories(dir_.path());
        c.make(dir_.File("prefs.db"));
        const std::string original = ReadBytes(dir_.File("prefs.db"));
        StoreNotices::Clear();
        Debug::ClearHistory();

        PlayerPrefs::Reload();
        ASSERT_EQ(StoreNotices::All().size(), 1u);
        EXPECT_EQ(StoreNotices::All()[0].condition, StoreCondition::MovedAside);
        EXPECT_TRUE(StoreNotices::PlayerText().empty()) << "progress is still saved";
        EXPECT_EQ(Debug::History().size(), 1u);
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        PlayerPrefs::SetInt("money", 5);
        PlayerPrefs::Close();

        std::string aside;
        for (const auto& [name, bytes] : Files())
            if (name.rfind("prefs.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
                name.find("-shm") == std::string::npos)
                aside = name;
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(ReadBytes(dir_.File(aside)), original);
        PlayerPrefs::Reload();
        EXPECT_EQ(PlayerPrefs::GetInt("money"), 5);
        PlayerPrefs::Close();
    }
}

TEST_F(StoreFaults, ADatabaseWithoutOurTableIsKeptAndGetsIt) {
    std::filesystem::remove(dir_.File("save.db"));
    TestSupport::RawExec(dir_.File("save.db"), "CREATE TABLE notes (line TEXT); INSERT INTO notes VALUES ('kept')");
    SaveStore::Reload();
    SaveStore::Save("x", 1);
    SaveStore::Close();
    EXPECT_TRUE(StoreNotices::All().empty());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir_.File("save.db").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT line FROM notes", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "kept");
    sqlite3_finalize(st);
    sqlite3_close(db);
    SaveStore::Reload();
    EXPECT_EQ(SaveStore::Load<int>("x"), 1);
}

TEST_F(StoreFaults, NoticesRaisedBeforeAListenerAttachedReachIt) {
    std::ofstream(dir_.File("save.db"), std::ios::binary) << "not a database at all, only words";
    SaveStore::Reload();
    std::vector<std::string> heard;
    const int id = StoreNotices::Subscribe([&](const Platform::StoreNotice& n) { heard.push_back(n.line); });
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NE(heard[0].find("SaveStore: "), std::string::npos) << heard[0];
    EXPECT_NE(heard[0].find("moved it to " + dir_.File("save.db.corrupt-")), std::string::npos) << heard[0];
    StoreNotices::Unsubscribe(id);
}

}  // namespace
