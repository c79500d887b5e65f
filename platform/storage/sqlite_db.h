#pragma once
// The SQLite file behind the key-value store and the typed save store: one
// table of (key, type, value) rows in a file of the data folder. Every write
// is its own committed transaction (WAL journal, synchronous=NORMAL): once a
// write returns, a crash of the process cannot lose it, and a power loss can
// at worst drop the last writes, never corrupt the file.
//
// Opening never harms a save it cannot use. A file is moved aside only when
// SQLite says it is not a database, is malformed or holds our table in
// another shape, and then before anything was written to it. A file that
// cannot be opened for any other reason (too few descriptors, permissions, a
// read-only or full disk) is left exactly as it is: it is read read-only
// when it can be, and otherwise the run keeps its values in memory.
//
// Not thread-safe on its own; the stores serialise access.
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/store_notices.h"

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

    enum class Mode {
        Closed,
        ReadWrite,    // values read, writes reach the file
        ReadOnly,     // values read, writes stay in memory
        Unavailable,  // nothing read, writes stay in memory
    };

    // fileName inside the data folder ("prefs.db"), the table's name, and the
    // name the log lines start with ("PlayerPrefs").
    SqliteKeyTable(std::string fileName, std::string table, std::string owner);
    ~SqliteKeyTable();
    SqliteKeyTable(const SqliteKeyTable&) = delete;
    SqliteKeyTable& operator=(const SqliteKeyTable&) = delete;

    // Opens folder/fileName, creating it when missing, and reads every row.
    // Every condition other than a plain open (moved aside, read-only, not
    // readable) is raised once as a StoreNotice. The mode it ended in.
    Mode Open(const std::string& folder, std::vector<Row>& rows);
    void Close();
    Mode mode() const { return mode_; }
    const std::string& path() const { return path_; }

    // One committed transaction each. False when the value did not reach the
    // file: always so outside ReadWrite (told once, when the file opened);
    // a failing write is told once until a write succeeds again.
    bool Put(const std::string& key, std::string_view type, std::string_view value);
    bool Erase(const std::string& key);
    bool EraseAll();

    // Several writes as one transaction: between Begin and Commit the writes
    // above reach the file together or not at all (Rollback, or a crash
    // before Commit returns). Outside ReadWrite they do nothing.
    bool Begin();
    bool Commit();
    void Rollback();

    // Test hooks read from the environment once per process:
    // TG_STORE_TRACE_WRITES=1 prints "store write N: KEYS" on standard error
    // for every committed write of any store (a transaction is one write);
    // TG_STORE_KILL_AFTER_WRITE=N ends the process with SIGKILL right after
    // the Nth committed write, as a crash at that moment would.

private:
    enum class Inspection { Ok, Corrupt, Failed };
    Inspection Inspect(std::vector<Row>& rows, std::string& error);
    bool OpenHandle(const std::string& uri, int flags, std::string& error);
    bool MakeWritable(std::string& error);
    bool CreateFresh(std::string& error);
    bool OpenReadOnly(std::vector<Row>& rows, std::string& error, bool& corrupt);
    std::string MoveAside(std::string& error);
    bool Run(sqlite3_stmt* statement, const char* what, const std::string* key);
    void CloseHandle();
    void Notice(StoreCondition condition, const std::string& line);

    std::string fileName_;
    std::string table_;
    std::string owner_;
    std::string path_;
    Mode mode_ = Mode::Closed;
    bool writeFailing_ = false;
    bool inTransaction_ = false;
    std::string transactionKeys_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* eraseAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    // Runs a kept transaction statement (or, without one, its text).
    int Control(sqlite3_stmt* statement, const char* sql);
};

}  // namespace Platform
