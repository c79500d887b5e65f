/*
 * Manages one SQLite table of key, type and value rows and decides on Open whether its file can be
 * written, only read, or not used. Open inspects an existing file first, then makes it writable,
 * moves a corrupt one aside for a fresh start, or falls back to reading, and records the outcome
 * in mode_. Put, Erase and EraseAll pass prepared statements to Run, which refuses unless the mode
 * is ReadWrite. Begin, Commit and Rollback group writes, with inTransaction_ deciding whether a
 * write is counted at once or at commit. Problems with the file are raised as notices.
 */
#include "platform/storage/sqlite_db.h"

#include <sqlite3.h>

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

#include "platform/core/debug.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 2000;

// Result codes by which SQLite says the file itself is broken. Anything else
// (no descriptor left, no permission, a read-only or full disk, a lock held
// elsewhere) is a condition of the moment: the file must be left alone.
bool SaysCorrupt(int rc) {
    // Extended result codes carry the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) &
    // 0xff is 11, SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string ColumnText(sqlite3_stmt* st, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    if (!text) return {};
    // The byte count is asked after sqlite3_column_text, which may convert the value first.
    // Passing it explicitly keeps zero bytes inside the text.
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(st, col)));
}

bool Exists(const std::string& path) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is missing still counts as
    // existing.
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found &&
           !ec;
}

// "file:" URI of a path opened as immutable: SQLite reads it without any
// lock or side file (used only when no -wal file exists beside it).
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        // These three characters have a meaning of their own in a URI. '#' is 0x23, so its high
        // and low halves pick '2' and '3' and "a#b" becomes "a%23b".
        if (c == '%' || c == '?' || c == '#') {
            static const char* hex = "0123456789ABCDEF";
            uri += '%';
            uri += hex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += hex[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// The crash-test hooks (see the header): one count of committed writes for
// every store of the process.
struct WriteHooks {
    bool trace = false;
    long long killAfter = 0;
    long long count = 0;
    WriteHooks() {
        const char* t = std::getenv("TG_STORE_TRACE_WRITES");
        trace = t && *t && std::string(t) != "0";
        if (const char* k = std::getenv("TG_STORE_KILL_AFTER_WRITE")) killAfter = std::atoll(k);
    }
};

void Committed(const std::string& owner, const std::string& keys) {
    // The environment is read once, at the first committed write; changing the variables
    // afterwards has no effect.
    static WriteHooks hooks;
    ++hooks.count;
    if (hooks.trace) {
        // The line goes out in a single unbuffered write, so it is not lost when the SIGKILL below
        // follows at once.
        const std::string line = "store write " + std::to_string(hooks.count) + ": " + owner + " " + keys + "\n";
        (void)!write(STDERR_FILENO, line.data(), line.size());
    }
    // The signal comes after the commit: with a limit of 3 the process dies with its third write
    // already committed. A whole transaction counts as one write, and a limit of 0 turns this off.
    if (hooks.killAfter > 0 && hooks.count == hooks.killAfter) raise(SIGKILL);
}

}  // namespace

SqliteKeyTable::SqliteKeyTable(std::string fileName, std::string table, std::string owner)
    : fileName_(std::move(fileName)), table_(std::move(table)), owner_(std::move(owner)) {}

SqliteKeyTable::~SqliteKeyTable() { CloseHandle(); }

void SqliteKeyTable::Close() {
    CloseHandle();
    mode_ = Mode::Closed;
}

// The order matters: Rollback needs the connection and its statement, and sqlite3_close refuses to
// close while statements are left unfinalized. Finalizing null does nothing, so repeated calls are
// harmless. mode_ is left alone; Close and Open set it themselves.
void SqliteKeyTable::CloseHandle() {
    Rollback();
    for (sqlite3_stmt** st : {&put_, &erase_, &eraseAll_, &begin_, &commit_, &rollback_}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void SqliteKeyTable::Notice(StoreCondition condition, const std::string& line) {
    StoreNotices::Raise(StoreNotice{condition, owner_, owner_ + ": " + line});
}

SqliteKeyTable::Mode SqliteKeyTable::Open(const std::string& folder, std::vector<Row>& rows) {
    CloseHandle();
    mode_ = Mode::Closed;
    // Lets the first failed write after this Open raise a notice again.
    writeFailing_ = false;
    path_ = folder.empty() ? fileName_ : folder + "/" + fileName_;
    rows.clear();
    std::string error;

    if (!Exists(path_)) {
        if (CreateFresh(error)) return mode_ = Mode::ReadWrite;
        Notice(StoreCondition::Unavailable,
               "cannot create " + path_ + " (" + error + "); progress is kept in memory only");
        return mode_ = Mode::Unavailable;
    }

    // Side files a failed attempt leaves behind empty are ours to remove:
    // they hold nothing, and an empty -wal would stop a read of the file alone.
    const bool hadWal = Exists(path_ + "-wal");
    const bool hadShm = Exists(path_ + "-shm");
    // Only side files that were absent when this Open began are removed. A -wal with content
    // stays, since it may hold committed data; the -shm goes whatever its size, because it is an
    // index that SQLite can rebuild.
    auto removeEmptySideFiles = [&] {
        std::error_code ec;
        if (!hadWal && fs::exists(path_ + "-wal", ec) && fs::file_size(path_ + "-wal", ec) == 0)
            fs::remove(path_ + "-wal", ec);
        if (!hadShm && fs::exists(path_ + "-shm", ec)) fs::remove(path_ + "-shm", ec);
    };

    Inspection result = Inspection::Failed;
    // Without SQLITE_OPEN_CREATE, a file that vanished since the check above gives an error
    // instead of a new empty database. If the handle does not open, result stays Failed and the
    // read-only path is tried.
    if (OpenHandle(path_, SQLITE_OPEN_READWRITE, error)) result = Inspect(rows, error);

    if (result == Inspection::Ok) {
        if (MakeWritable(error)) return mode_ = Mode::ReadWrite;
        // rows keeps what Inspect read, so the values are still delivered although the connection
        // is closed.
        CloseHandle();
        removeEmptySideFiles();
        Notice(StoreCondition::ReadOnly, path_ + " can only be read (" + error +
                                             "); its values are used, but progress is not saved");
        return mode_ = Mode::ReadOnly;
    }

    if (result == Inspection::Corrupt) {
        // The connection is closed before its files are renamed. OpenHandle turned off the
        // checkpoint on close, so a -wal keeps its content and can go aside with the main file.
        CloseHandle();
        rows.clear();
        std::string moveError;
        const std::string aside = MoveAside(moveError);
        if (aside.empty()) {
            Notice(StoreCondition::Unavailable, path_ + " is not a readable database (" + error +
                                                    ") and could not be moved aside (" + moveError +
                                                    "); progress is kept in memory only");
            return mode_ = Mode::Unavailable;
        }
        std::string createError;
        if (CreateFresh(createError)) {
            Notice(StoreCondition::MovedAside, path_ + " is not a readable database (" + error +
                                                   "); moved it to " + aside + " and started a fresh one");
            return mode_ = Mode::ReadWrite;
        }
        Notice(StoreCondition::Unavailable, path_ + " is not a readable database (" + error +
                                                "); moved it to " + aside + " but cannot start a fresh one (" +
                                                createError + "); progress is kept in memory only");
        return mode_ = Mode::Unavailable;
    }

    // Not corrupt, only not usable now: leave the file as it is and read what
    // can be read without writing.
    CloseHandle();
    removeEmptySideFiles();
    rows.clear();
    std::string readError;
    // This flag only adds a phrase to the last notice. A file is moved aside only when the first,
    // read-write inspection finds it corrupt.
    bool corrupt = false;
    const bool read = OpenReadOnly(rows, readError, corrupt);
    CloseHandle();
    // The read attempts can create side files of their own, so the clean-up runs a second time,
    // after the handle is closed.
    removeEmptySideFiles();
    if (read) {
        Notice(StoreCondition::ReadOnly, path_ + " can only be read (" + error +
                                             "); its values are used, but progress is not saved");
        return mode_ = Mode::ReadOnly;
    }
    rows.clear();
    Notice(StoreCondition::Unavailable, "cannot read " + path_ + " (" + error +
                                            (corrupt ? "; it also looks damaged" : "") +
                                            "); the file is left as it is and progress is kept in memory only");
    return mode_ = Mode::Unavailable;
}

bool SqliteKeyTable::OpenHandle(const std::string& uri, int flags, std::string& error) {
    CloseHandle();
    // Parameters such as immutable=1 take effect only when the name is opened as a URI. rfind with
    // position 0 tests just the start of the name.
    if (uri.rfind("file:", 0) == 0) flags |= SQLITE_OPEN_URI;
    // SQLITE_OPEN_NOMUTEX drops SQLite's own lock on the connection, so two threads must not use
    // this handle at the same time.
    const int rc = sqlite3_open_v2(uri.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and has to be
        // closed; the message is therefore copied before CloseHandle.
        error = std::string("open: ") + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
        CloseHandle();
        return false;
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Until the file proves usable, closing must not checkpoint and delete a
    // -wal file that has to stay (or go aside) with it.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return true;
}

// Reads without writing anything: the integrity check, the shape of our
// table, every row.
SqliteKeyTable::Inspection SqliteKeyTable::Inspect(std::vector<Row>& rows, std::string& error) {
    auto failed = [&](int rc, const std::string& what) {
        error = what + ": " + sqlite3_errmsg(db_);
        return SaysCorrupt(rc) ? Inspection::Corrupt : Inspection::Failed;
    };
    sqlite3_stmt* st = nullptr;

    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr);
    // A failed prepare keeps its code in rc and skips the step, so both kinds of failure reach the
    // same test below. One step is enough: the first row is "ok" for a sound file and otherwise
    // describes a problem.
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    const std::string check = rc == SQLITE_ROW ? ColumnText(st, 0) : "";
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) return failed(rc, "quick check");
    if (check != "ok") {
        error = "quick check: " + check;
        return Inspection::Corrupt;
    }

    rc = sqlite3_prepare_v2(db_, ("PRAGMA table_info(" + Quoted(table_) + ")").c_str(), -1, &st, nullptr);
    // Column 1 of table_info is the column name. A table that does not exist gives no rows and no
    // error, which is why an empty set is told apart from a wrong shape.
    std::set<std::string> columns;
    if (rc == SQLITE_OK)
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) columns.insert(ColumnText(st, 1));
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return failed(rc, "table shape");
    if (columns.empty()) return Inspection::Ok;  // a database without our table yet
    // Additional columns are accepted. Lacking one of these three counts as Corrupt, so Open moves
    // the whole file aside even though SQLite can read it.
    if (!columns.count("key") || !columns.count("type") || !columns.count("value")) {
        error = "its table \"" + table_ + "\" has another shape";
        return Inspection::Corrupt;
    }

    rc = sqlite3_prepare_v2(db_, ("SELECT key, type, value FROM " + Quoted(table_)).c_str(), -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            Row row;
            row.key = ColumnText(st, 0);
            row.type = ColumnText(st, 1);
            // The type is asked before ColumnText, because it is undefined once a conversion has
            // happened. hasValue separates NULL from an empty string; ColumnText returns an empty
            // string for both.
            row.hasValue = sqlite3_column_type(st, 2) != SQLITE_NULL;
            row.value = ColumnText(st, 2);
            rows.push_back(std::move(row));
        }
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        // Rows read before the failure are dropped, so the caller gets the whole table or nothing.
        rows.clear();
        return failed(rc, "read");
    }
    return Inspection::Ok;
}

// Puts the open, inspected file in WAL mode, creates the table when missing
// and prepares the writes.
bool SqliteKeyTable::MakeWritable(std::string& error) {
    auto failed = [&](const std::string& what) {
        error = what + ": " + sqlite3_errmsg(db_);
        return false;
    };
    // SQLite may open a write-protected file read-only even when asked for read-write, so a
    // successful open does not prove that writing is possible.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        error = "the file is read-only";
        return false;
    }
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    const std::string mode = rc == SQLITE_ROW ? ColumnText(st, 0) : "";
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) return failed("journal mode");
    if (mode != "wal") return failed("journal mode \"" + mode + "\" instead of WAL");

    auto exec = [&](const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); };
    // In WAL mode NORMAL syncs at checkpoints rather than at each commit. Commits survive a crash
    // of the process, but a power loss can take back the latest ones.
    if (exec("PRAGMA synchronous=NORMAL") != SQLITE_OK) return failed("synchronous");
    // value has no declared type, so SQLite stores it as bound, and unlike the other two columns
    // it may be NULL.
    if (exec("CREATE TABLE IF NOT EXISTS " + Quoted(table_) +
             " (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID") != SQLITE_OK)
        return failed("create table");

    const std::string t = Quoted(table_);
    const std::pair<sqlite3_stmt**, std::string> statements[] = {
        {&put_, "INSERT INTO " + t +
                    " (key, type, value) VALUES (?1, ?2, ?3)"
                    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&erase_, "DELETE FROM " + t + " WHERE key = ?1"},
        {&eraseAll_, "DELETE FROM " + t},
        // Kept like the writes: a transaction of a few sets (a payment and
        // what it buys) is not parsed anew each time.
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
    };
    // Set before the statements are prepared: a changed connection flag
    // expires every prepared statement, and the first transaction would
    // parse them all again.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // A failure partway leaves the earlier statements in their members; both callers answer false
    // with CloseHandle, which finalizes them.
    for (const auto& [out, sql] : statements)
        if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) != SQLITE_OK)
            return failed("prepare");
    return true;
}

bool SqliteKeyTable::CreateFresh(std::string& error) {
    if (OpenHandle(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error) && MakeWritable(error)) return true;
    CloseHandle();
    return false;
}

bool SqliteKeyTable::OpenReadOnly(std::vector<Row>& rows, std::string& error, bool& corrupt) {
    // Success leaves the connection open for the caller to close; failure closes it, and each
    // attempt starts with empty rows. corrupt is only ever set here, so damage found by the first
    // attempt rules out the immutable one.
    auto attempt = [&](const std::string& uri) {
        rows.clear();
        if (!OpenHandle(uri, SQLITE_OPEN_READONLY, error)) return false;
        const Inspection result = Inspect(rows, error);
        corrupt |= result == Inspection::Corrupt;
        if (result == Inspection::Ok) return true;
        CloseHandle();
        return false;
    };
    if (attempt(path_)) return true;
    // A WAL file needs its -shm beside it even to be read; with no -wal
    // there is nothing beyond the main file, which can then be read alone.
    if (!corrupt && !Exists(path_ + "-wal") && attempt(ImmutableUri(path_))) return true;
    rows.clear();
    return false;
}

std::string SqliteKeyTable::MoveAside(std::string& error) {
    const std::string stamp = std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string aside = path_ + ".corrupt-" + stamp;
    // Names stay distinct within one second: with stamp 100 the first file ends in ".corrupt-100",
    // the next in ".corrupt-100-2".
    for (int n = 2; Exists(aside); ++n) aside = path_ + ".corrupt-" + stamp + "-" + std::to_string(n);
    std::error_code ec;
    // The main file goes first: if this rename fails, nothing has moved and the empty result tells
    // Open to give up. The side files then take the new name as their prefix, so SQLite still
    // finds them beside it.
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
    if (mode_ != Mode::ReadWrite || !statement) return false;  // told once when the file opened
    const int rc = sqlite3_step(statement);
    // The reset is needed after failure as well as success, since binding new values to a
    // statement that was stepped but not reset is an error.
    sqlite3_reset(statement);
    if (rc == SQLITE_DONE) {
        writeFailing_ = false;
        const std::string keyText = key ? *key : std::string("*");
        // Inside a transaction nothing is committed yet, so the keys are only collected, as in
        // "a,b", and Commit counts them as one write. EraseAll has no key and appears as "*".
        if (inTransaction_)
            transactionKeys_ += (transactionKeys_.empty() ? "" : ",") + keyText;
        else
            Committed(owner_, keyText);
        return true;
    }
    // A run of failures raises one notice. The next successful write clears the flag, so a later
    // failure is told again.
    if (!writeFailing_) {
        writeFailing_ = true;
        Notice(StoreCondition::WriteFailed,
               std::string("could not ") + what + (key ? " \"" + *key + "\"" : std::string()) + " in " + path_ +
                   " (" + sqlite3_errmsg(db_) + "); values that fail to reach the file are kept in memory only");
    }
    return false;
}

bool SqliteKeyTable::Put(const std::string& key, std::string_view type, std::string_view value) {
    // put_ is null unless Open ended in ReadWrite; Run then returns false.
    if (put_) {
        // SQLITE_STATIC makes SQLite keep these pointers instead of copying the bytes. That holds
        // because Run steps and resets the statement before Put returns, and each Put binds all
        // three again.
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

int SqliteKeyTable::Control(sqlite3_stmt* statement, const char* sql) {
    if (!statement) return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    // A stepped statement ends in SQLITE_DONE where sqlite3_exec gives SQLITE_OK; mapping one to
    // the other lets callers test a single value.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool SqliteKeyTable::Begin() {
    // Transactions do not nest here: a second Begin returns false and leaves the open one
    // untouched, so only the caller that got true should end it.
    if (mode_ != Mode::ReadWrite || inTransaction_) return false;
    // IMMEDIATE takes the write lock now, so a lock held elsewhere shows up here, after the busy
    // timeout, and not at the first write.
    if (Control(begin_, "BEGIN IMMEDIATE") != SQLITE_OK) {
        Notice(StoreCondition::WriteFailed, "could not begin a transaction in " + path_ + " (" + sqlite3_errmsg(db_) +
                                                "); its writes go one by one");
        return false;
    }
    inTransaction_ = true;
    transactionKeys_.clear();
    return true;
}

bool SqliteKeyTable::Commit() {
    if (!inTransaction_) return false;
    // Cleared before the COMMIT runs, so the table leaves the transaction state whatever the
    // outcome.
    inTransaction_ = false;
    if (Control(commit_, "COMMIT") != SQLITE_OK) {
        Notice(StoreCondition::WriteFailed, "could not commit a transaction in " + path_ + " (" +
                                                sqlite3_errmsg(db_) + "); its values are kept in memory only");
        // Some failures, such as a busy database, leave the transaction open, while others have
        // already rolled it back. Autocommit is off only in the first case, and only then is there
        // something to roll back.
        if (!sqlite3_get_autocommit(db_)) Control(rollback_, "ROLLBACK");
        return false;
    }
    // A transaction in which no write succeeded is not counted.
    if (!transactionKeys_.empty()) Committed(owner_, transactionKeys_);
    transactionKeys_.clear();
    return true;
}

void SqliteKeyTable::Rollback() {
    // Doing nothing outside a transaction lets CloseHandle call this unconditionally, even when no
    // database is open.
    if (!inTransaction_) return;
    inTransaction_ = false;
    transactionKeys_.clear();
    Control(rollback_, "ROLLBACK");
}

}  // namespace Platform
