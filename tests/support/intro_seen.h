#pragma once
// A data folder as a player's game leaves it once the intro of a new career
// has been chosen: the store holds "EnterGuide" = 1, so a run on it goes
// from the loading screen straight to the menu. The scripts that start as a
// new player but are about the menu, the trip or the shops run on such a
// folder; only the intro's own trace plays a first start as it is.
#include <sqlite3.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/application.h"
#include "platform/storage/player_prefs.h"
#include "support/temp_dir.h"

namespace TestSupport {

// Whether the folder's store is missing or one the game reads as it is (a
// store a test broke on purpose is left as the test made it).
inline bool StoreUsable(const std::string& dataDir) {
    const std::string file = dataDir + "/prefs.db";
    if (!std::filesystem::exists(file)) return true;
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    sqlite3_stmt* statement = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &statement, nullptr) == SQLITE_OK &&
         sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return ok;
}

// Safe from several threads at once.
inline void StoreIntroSeen(const std::string& dataDir) {
    std::lock_guard<std::mutex> lock(DataFolderMutex());
    if (!StoreUsable(dataDir)) return;
    const std::string before = Platform::Application::persistentDataPath();
    Platform::PlayerPrefs::Close();
    Platform::Application::SetPersistentDataPath(dataDir);
    Platform::PlayerPrefs::Reload();
    if (!Platform::PlayerPrefs::HasKey("EnterGuide")) {
        Platform::PlayerPrefs::SetInt("EnterGuide", 1);
        Platform::PlayerPrefs::Save();
    }
    Platform::PlayerPrefs::Close();
    Platform::Application::SetPersistentDataPath(before);
}

// The data folder of the arguments ("--data-dir DIR"), or "".
inline std::string DataDirOf(const std::vector<std::string>& args) {
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--data-dir") return args[i + 1];
    return "";
}

// For a run that plays (a run that only prints the store writes nothing).
inline void StoreIntroSeenFor(const std::vector<std::string>& args) {
    for (const std::string& a : args)
        if (a == "--dump-store") return;
    const std::string data = DataDirOf(args);
    if (!data.empty()) StoreIntroSeen(data);
}

}  // namespace TestSupport
