#pragma once
// The SQLite file behind the key-value store and the typed save store: one
// table of (key, type, value) rows in a file of the data folder. Every write
// is its own committed transaction (WAL journal, synchronous=NORMAL): once a
// write returns, a crash of the process cannot lose it, and a power loss can
// at worst drop the last writes, never corrupt the file.
//
// Not thread-safe on its own; the stores serialise access.
#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

class SqliteKeyTable {
public:
    struct Row {
        std::string key;
        std::string type;
        std::string value;
        bool hasValue = true;  // false when the stored value is NULL
    };

    // fileName inside the data folder ("prefs.db"), the table's name, and the
    // name the log lines start with ("PlayerPrefs").
    SqliteKeyTable(std::string fileName, std::string table, std::string owner);
    ~SqliteKeyTable();
    SqliteKeyTable(const SqliteKeyTable&) = delete;
    SqliteKeyTable& operator=(const SqliteKeyTable&) = delete;

    // Opens folder/fileName, creating it when missing, and reads every row.
    // A file that is not a readable database is moved aside to
    // "<file>.corrupt-<unix seconds>" (with its -wal/-shm) and a fresh one is
    // started. False when no database could be opened at all: the caller then
    // keeps its values in memory only, and every write logs an error.
    bool Open(const std::string& folder, std::vector<Row>& rows);
    void Close();
    bool isOpen() const { return db_ != nullptr; }
    const std::string& path() const { return path_; }

    // One committed transaction each; false (after an error line) on failure.
    bool Put(const std::string& key, std::string_view type, std::string_view value);
    bool Erase(const std::string& key);
    bool EraseAll();

private:
    enum class OpenResult { Ok, Unreadable, Failed };
    OpenResult TryOpen(std::vector<Row>& rows, std::string& error);
    std::string MoveAside(std::string& error);
    bool Run(sqlite3_stmt* statement, const char* what, const std::string* key);
    void CloseHandle();

    std::string fileName_;
    std::string table_;
    std::string owner_;
    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* eraseAll_ = nullptr;
};

// A key table with its in-memory copy, opened lazily from the data folder:
// the state both stores share. Value is the store's decoded row.
template <class Value>
struct CachedKeyTable {
    using FromRow = Value (*)(SqliteKeyTable::Row&);
    using ToText = std::string (*)(const Value&);

    CachedKeyTable(std::string fileName, std::string tableName, std::string owner, FromRow from, ToText to)
        : table(std::move(fileName), std::move(tableName), std::move(owner)), fromRow(from), toText(to) {}

    std::mutex mutex;
    SqliteKeyTable table;
    std::unordered_map<std::string, Value> values;
    bool loaded = false;
    FromRow fromRow;
    ToText toText;

    // Callers hold the mutex.
    void EnsureOpen(const std::string& folder) {
        if (loaded) return;
        loaded = true;
        std::vector<SqliteKeyTable::Row> rows;
        table.Open(folder, rows);
        values.clear();
        values.reserve(rows.size());
        for (auto& row : rows) values[row.key] = fromRow(row);
    }
    void Erase(const std::string& folder, const std::string& key) {
        std::lock_guard lock(mutex);
        EnsureOpen(folder);
        if (values.erase(key) == 0) return;
        table.Erase(key);
    }
    void EraseAll(const std::string& folder) {
        std::lock_guard lock(mutex);
        EnsureOpen(folder);
        values.clear();
        table.EraseAll();
    }
    void Close() {
        std::lock_guard lock(mutex);
        table.Close();
        values.clear();
        loaded = false;
    }
    void Reload(const std::string& folder) {
        Close();
        std::lock_guard lock(mutex);
        EnsureOpen(folder);
    }
    std::vector<std::pair<std::string, std::string>> Dump(const std::string& folder) {
        std::lock_guard lock(mutex);
        EnsureOpen(folder);
        std::vector<std::pair<std::string, std::string>> out;
        out.reserve(values.size());
        for (const auto& [key, value] : values) out.emplace_back(key, toText(value));
        std::sort(out.begin(), out.end());
        return out;
    }
};

}  // namespace Platform
