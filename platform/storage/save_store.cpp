#include "platform/storage/save_store.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "platform/core/application.h"
#include "platform/core/debug.h"
#include "platform/storage/sqlite_db.h"

namespace Platform {
namespace {

constexpr const char* kJsonType = "json";

struct SavedValue {
    std::shared_ptr<const nlohmann::json> json;  // null when the stored text is unreadable
    std::string text;                            // the stored text, kept only when unreadable
    std::string problem;                         // why it is unreadable
};

using SaveState = CachedKeyTable<SavedValue>;
SavedValue FromRow(SqliteKeyTable::Row& row);
std::string DumpText(const SavedValue& v);

SaveState& State() {
    static SaveState state("save.db", "save", "SaveStore", &FromRow, &DumpText);
    return state;
}

std::string ToText(const nlohmann::json& json) {
    // Invalid UTF-8 in a string is replaced rather than refused.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Excerpt(std::string text) {
    constexpr size_t kMax = 80;
    if (text.size() > kMax) text = text.substr(0, kMax) + "...";
    return text;
}

SavedValue FromRow(SqliteKeyTable::Row& row) {
    SavedValue v;
    if (!row.hasValue) {
        v.text = "NULL";
        v.problem = "no value";
    } else if (row.type != kJsonType) {
        v.text = std::move(row.value);
        v.problem = "unknown type \"" + row.type + "\"";
    } else {
        try {
            v.json = std::make_shared<const nlohmann::json>(nlohmann::json::parse(row.value));
        } catch (const nlohmann::json::exception& e) {
            v.text = std::move(row.value);
            v.problem = e.what();
        }
    }
    return v;
}


std::string DumpText(const SavedValue& v) { return v.json ? ToText(*v.json) : v.text; }

}  // namespace

void SaveStore::SaveJson(const std::string& key, const nlohmann::json& value) {
    std::string text = ToText(value);
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.EnsureOpen(Application::persistentDataPath());
    s.values[key] = SavedValue{std::make_shared<const nlohmann::json>(value), {}, {}};
    s.table.Put(key, kJsonType, text);
}

std::shared_ptr<const nlohmann::json> SaveStore::Find(const std::string& key) {
    std::string warning;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        s.EnsureOpen(Application::persistentDataPath());
        auto it = s.values.find(key);
        if (it == s.values.end()) return nullptr;
        if (it->second.json) return it->second.json;
        warning = "SaveStore: \"" + key + "\" holds an unreadable value \"" + Excerpt(it->second.text) +
                  "\" (" + it->second.problem + "); returning the default";
    }
    Debug::LogWarning(warning);
    return nullptr;
}

std::optional<nlohmann::json> SaveStore::LoadJson(const std::string& key) {
    auto json = Find(key);
    if (!json) return std::nullopt;
    return *json;
}

void SaveStore::ReportUnsaveable(const std::string& key, const char* what) {
    Debug::LogError("SaveStore: could not convert the value for \"" + key + "\" to JSON (" + what +
                    "); nothing saved");
}

void SaveStore::ReportUnconvertible(const std::string& key, const nlohmann::json& json, const char* what) {
    Debug::LogWarning("SaveStore: \"" + key + "\" holds " + Excerpt(ToText(json)) +
                      ", which does not convert to the requested type (" + what +
                      "); returning the default");
}

bool SaveStore::KeyExists(const std::string& key) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.EnsureOpen(Application::persistentDataPath());
    return s.values.count(key) != 0;
}






void SaveStore::DeleteKey(const std::string& key) { State().Erase(Application::persistentDataPath(), key); }
void SaveStore::DeleteAll() { State().EraseAll(Application::persistentDataPath()); }
void SaveStore::Reload() { State().Reload(Application::persistentDataPath()); }
void SaveStore::Close() { State().Close(); }
std::vector<std::pair<std::string, std::string>> SaveStore::Dump() {
    return State().Dump(Application::persistentDataPath());
}

}  // namespace Platform
