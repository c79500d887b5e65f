#include "platform/storage/sqlite_db.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/core/debug.h"

namespace Platform {
namespace {

constexpr int kBusyTimeoutMs = 2000;

// Result codes that say the file itself is unusable (moving it aside helps),
// as opposed to a passing condition such as a lock held elsewhere or a full
// disk, where the file must be left alone.
bool MeansUnreadable(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_CANTOPEN:
        case SQLITE_ERROR:  // a table of ours with the wrong shape
            return true;
        default:
            return false;
    }
}

std::string ColumnText(sqlite3_stmt* st, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    if (!text) return {};
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(st, col)));
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found &&
           !ec;
}

}  // namespace

SqliteKeyTable::SqliteKeyTable(std::string fileName, std::string table, std::string owner)
    : fileName_(std::move(fileName)), table_(std::move(table)), owner_(std::move(owner)) {}

SqliteKeyTable::~SqliteKeyTable() { CloseHandle(); }

void SqliteKeyTable::Close() { CloseHandle(); }

void SqliteKeyTable::CloseHandle() {
    for (sqlite3_stmt** st : {&put_, &erase_, &eraseAll_}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool SqliteKeyTable::Open(const std::string& folder, std::vector<Row>& rows) {
    CloseHandle();
    path_ = folder + "/" + fileName_;
    rows.clear();
    std::string error;
    OpenResult result = TryOpen(rows, error);
    if (result == OpenResult::Unreadable) {
        std::string moveError;
        std::string aside = MoveAside(moveError);
        if (aside.empty()) {
            Debug::LogError(owner_ + ": " + path_ + " is not a readable database (" + error +
                            ") and could not be moved aside (" + moveError +
                            "); values are kept in memory only");
            return false;
        }
        Debug::LogError(owner_ + ": " + path_ + " is not a readable database (" + error +
                        "); moved it to " + aside + " and started a fresh one");
        rows.clear();
        result = TryOpen(rows, error);
    }
    if (result != OpenResult::Ok) {
        Debug::LogError(owner_ + ": cannot open " + path_ + " (" + error +
                        "); values are kept in memory only");
        return false;
    }
    return true;
}

SqliteKeyTable::OpenResult SqliteKeyTable::TryOpen(std::vector<Row>& rows, std::string& error) {
    auto fail = [&](int rc, const std::string& what) {
        error = what + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
        CloseHandle();
        return MeansUnreadable(rc) && Exists(path_) ? OpenResult::Unreadable : OpenResult::Failed;
    };
    auto exec = [&](const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); };

    int rc = sqlite3_open_v2(path_.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "open");
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Until the file proves readable, closing must not checkpoint and delete
    // a -wal file that has to go aside with it.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // The first read of the file: a file that is not a database fails here.
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    std::string mode = rc == SQLITE_ROW ? ColumnText(st, 0) : "";
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) return fail(rc, "journal mode");
    if (mode != "wal")
        Debug::LogWarning(owner_ + ": " + path_ + " runs in journal mode \"" + mode + "\", not WAL");

    if ((rc = exec("PRAGMA synchronous=NORMAL")) != SQLITE_OK) return fail(rc, "synchronous");

    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    std::string check = rc == SQLITE_ROW ? ColumnText(st, 0) : "";
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) return fail(rc, "quick check");
    if (check != "ok") {
        error = "quick check: " + check;
        CloseHandle();
        return OpenResult::Unreadable;
    }

    rc = exec("CREATE TABLE IF NOT EXISTS \"" + table_ +
              "\" (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)");
    if (rc != SQLITE_OK) return fail(rc, "create table");

    rc = sqlite3_prepare_v2(db_, ("SELECT key, type, value FROM \"" + table_ + "\"").c_str(), -1, &st,
                            nullptr);
    if (rc != SQLITE_OK) return fail(rc, "read");
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        Row row;
        row.key = ColumnText(st, 0);
        row.type = ColumnText(st, 1);
        row.hasValue = sqlite3_column_type(st, 2) != SQLITE_NULL;
        row.value = ColumnText(st, 2);
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return fail(rc, "read");

    const std::string t = "\"" + table_ + "\"";
    struct {
        sqlite3_stmt** out;
        std::string sql;
    } statements[] = {
        {&put_, "INSERT OR REPLACE INTO " + t + " (key, type, value) VALUES (?1, ?2, ?3)"},
        {&erase_, "DELETE FROM " + t + " WHERE key = ?1"},
        {&eraseAll_, "DELETE FROM " + t},
    };
    for (auto& s : statements) {
        rc = sqlite3_prepare_v3(db_, s.sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, s.out, nullptr);
        if (rc != SQLITE_OK) return fail(rc, "prepare");
    }
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return OpenResult::Ok;
}

std::string SqliteKeyTable::MoveAside(std::string& error) {
    std::string aside = path_ + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    for (int n = 2; Exists(aside); ++n)
        aside = path_ + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr))) + "-" +
                std::to_string(n);
    std::error_code ec;
    std::filesystem::rename(path_, aside, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        if (!Exists(path_ + suffix)) continue;
        std::filesystem::rename(path_ + suffix, aside + suffix, ec);
        if (ec) {
            // A stale side file left beside a fresh database would be replayed
            // into it; remove it rather than keep it.
            Debug::LogWarning(owner_ + ": could not move " + path_ + suffix + " aside (" + ec.message() +
                              "); removing it");
            std::filesystem::remove(path_ + suffix, ec);
        }
    }
    return aside;
}

bool SqliteKeyTable::Run(sqlite3_stmt* statement, const char* what, const std::string* key) {
    auto describe = [&] { return std::string(what) + (key ? " \"" + *key + "\"" : std::string()); };
    if (!db_ || !statement) {
        Debug::LogError(owner_ + ": could not " + describe() + ": " + path_ + " is not open");
        return false;
    }
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc != SQLITE_DONE) {
        Debug::LogError(owner_ + ": could not " + describe() + " in " + path_ + ": " + sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

bool SqliteKeyTable::Put(const std::string& key, std::string_view type, std::string_view value) {
    if (put_) {
        sqlite3_bind_text(put_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(put_, 2, type.data(), static_cast<int>(type.size()), SQLITE_STATIC);
        sqlite3_bind_text(put_, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }
    return Run(put_, "write", &key);
}

bool SqliteKeyTable::Erase(const std::string& key) {
    if (erase_) sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return Run(erase_, "delete", &key);
}

bool SqliteKeyTable::EraseAll() { return Run(eraseAll_, "delete every key", nullptr); }

}  // namespace Platform
