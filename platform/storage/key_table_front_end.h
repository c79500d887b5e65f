#pragma once
// The front end both stores share: a key table of the data folder with its
// in-memory copy of decoded values. The file is opened on first use, from
// the data folder of that moment, and every read is served from the copy;
// every write goes to the copy and, committed, to the file before it
// returns.
#include <algorithm>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/application.h"
#include "platform/storage/sqlite_db.h"

namespace Platform {

// Value: the store's decoded row.
template <class Value>
class KeyTableFrontEnd {
public:
    using FromRow = Value (*)(SqliteKeyTable::Row&);
    using ToText = std::string (*)(const Value&);

    KeyTableFrontEnd(std::string fileName, std::string tableName, std::string owner, FromRow from, ToText to)
        : table_(std::move(fileName), std::move(tableName), std::move(owner)), fromRow_(from), toText_(to) {}

    // Calls read(Value&) under the lock when the key holds a value (read may
    // mark the value, never call back into the store); whether it did.
    template <class Read>
    bool Find(const std::string& key, Read&& read) {
        std::lock_guard lock(mutex_);
        EnsureOpen();
        auto it = values_.find(key);
        if (it == values_.end()) return false;
        read(it->second);
        return true;
    }

    // Keeps the value and writes its text with its type name. A text the
    // file is known to hold for the key already (read at open or committed
    // since) is not written again: it is as durable as a new commit.
    void Write(const std::string& key, Value value, std::string_view type, std::string_view text) {
        std::lock_guard lock(mutex_);
        EnsureOpen();
        Journal(key);
        values_.insert_or_assign(key, std::move(value));
        std::string row = RowText(type, text);
        if (auto held = inFile_.find(key); held != inFile_.end() && held->second == row) return;
        // Until it is known to be in the file, the key's old row is not.
        inFile_.erase(key);
        if (!table_.Put(key, type, text)) return;
        if (depth_ > 0)
            pending_.insert_or_assign(key, std::move(row));
        else
            inFile_.emplace(key, std::move(row));
    }

    bool Has(const std::string& key) {
        return Find(key, [](const Value&) {});
    }
    void Erase(const std::string& key) {
        std::lock_guard lock(mutex_);
        EnsureOpen();
        if (values_.find(key) == values_.end()) return;
        Journal(key);
        values_.erase(key);
        inFile_.erase(key);
        pending_.erase(key);
        table_.Erase(key);
    }
    void EraseAll() {
        std::lock_guard lock(mutex_);
        EnsureOpen();
        if (depth_ > 0)
            for (const auto& entry : values_) Journal(entry.first);
        values_.clear();
        inFile_.clear();
        pending_.clear();
        table_.EraseAll();
    }

    // Writes between BeginTogether and the matching EndTogether reach the
    // file in one transaction; calls nest, the outermost one commits. Ended
    // with commit false (or when a nested one was), nothing of them is kept:
    // neither in the file nor in memory.
    void BeginTogether() {
        std::lock_guard lock(mutex_);
        EnsureOpen();
        if (depth_++ > 0) return;
        journal_.clear();
        pending_.clear();
        abandoned_ = false;
        table_.Begin();
    }
    void EndTogether(bool commit) {
        std::lock_guard lock(mutex_);
        if (depth_ == 0) return;
        if (!commit) abandoned_ = true;
        if (--depth_ > 0) return;
        if (!abandoned_) {
            // What the transaction wrote is in the file once it committed.
            if (table_.Commit())
                for (auto& [key, row] : pending_) inFile_.insert_or_assign(key, std::move(row));
        } else {
            table_.Rollback();
            for (auto& [key, before] : journal_) {
                if (before)
                    values_.insert_or_assign(key, std::move(*before));
                else
                    values_.erase(key);
            }
        }
        journal_.clear();
        pending_.clear();
    }
    // Closes the file; the next use opens it again.
    void Close() {
        std::lock_guard lock(mutex_);
        depth_ = 0;
        journal_.clear();
        inFile_.clear();
        pending_.clear();
        table_.Close();
        values_.clear();
        loaded_ = false;
    }
    // Closes and opens again from the current data folder.
    void Reload() {
        Close();
        std::lock_guard lock(mutex_);
        EnsureOpen();
    }
    SqliteKeyTable::Mode Mode() {
        std::lock_guard lock(mutex_);
        EnsureOpen();
        return table_.mode();
    }
    // Every key with its value as text, sorted by key.
    std::vector<std::pair<std::string, std::string>> Dump() {
        std::lock_guard lock(mutex_);
        EnsureOpen();
        std::vector<std::pair<std::string, std::string>> out;
        out.reserve(values_.size());
        for (const auto& [key, value] : values_) out.emplace_back(key, toText_(value));
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    // Callers hold the mutex. Inside a transaction: the value a key had
    // before its first change, to put back when the transaction is dropped.
    void Journal(const std::string& key) {
        if (depth_ == 0 || journal_.count(key)) return;
        auto it = values_.find(key);
        journal_.emplace(key, it == values_.end() ? std::nullopt : std::optional<Value>(it->second));
    }
    void EnsureOpen() {
        if (loaded_) return;
        loaded_ = true;
        std::vector<SqliteKeyTable::Row> rows;
        table_.Open(Application::persistentDataPath(), rows);
        values_.clear();
        values_.reserve(rows.size());
        inFile_.clear();
        if (table_.mode() == SqliteKeyTable::Mode::ReadWrite)
            for (const auto& row : rows)
                if (row.hasValue) inFile_.insert_or_assign(row.key, RowText(row.type, row.value));
        for (auto& row : rows) values_.insert_or_assign(row.key, fromRow_(row));
    }
    static std::string RowText(std::string_view type, std::string_view text) {
        std::string row;
        row.reserve(type.size() + 1 + text.size());
        row.append(type).push_back('\0');
        row.append(text);
        return row;
    }

    std::mutex mutex_;
    SqliteKeyTable table_;
    std::unordered_map<std::string, Value> values_;
    std::unordered_map<std::string, std::optional<Value>> journal_;
    // The type and text of each row the file surely holds ("type\0text"),
    // and those written in the open transaction, theirs once it commits.
    std::unordered_map<std::string, std::string> inFile_;
    std::unordered_map<std::string, std::string> pending_;
    int depth_ = 0;
    bool abandoned_ = false;
    bool loaded_ = false;
    FromRow fromRow_;
    ToText toText_;
};

}  // namespace Platform
