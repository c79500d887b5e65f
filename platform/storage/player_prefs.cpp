#include "platform/storage/player_prefs.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "platform/core/application.h"
#include "platform/core/debug.h"
#include "platform/storage/sqlite_db.h"

namespace Platform {
namespace {

enum class PrefType { Int, Float, String, Unreadable };

constexpr const char* kIntType = "int";
constexpr const char* kFloatType = "float";
constexpr const char* kStringType = "string";

struct PrefValue {
    PrefType type = PrefType::Int;
    int i = 0;
    float f = 0.0f;
    std::string text;        // the string value, or the raw text of an unreadable row
    std::string storedType;  // the type name of an unreadable row
};

using PrefsState = CachedKeyTable<PrefValue>;
PrefValue FromRow(SqliteKeyTable::Row& row);
std::string ValueText(const PrefValue& v);

PrefsState& State() {
    static PrefsState state("prefs.db", "prefs", "PlayerPrefs", &FromRow, &ValueText);
    return state;
}

std::string FormatFloat(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
}

template <class T>
std::optional<T> ParseWhole(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

PrefValue FromRow(SqliteKeyTable::Row& row) {
    PrefValue v;
    if (row.hasValue) {
        if (row.type == kIntType) {
            if (auto i = ParseWhole<int>(row.value)) {
                v.type = PrefType::Int;
                v.i = *i;
                return v;
            }
        } else if (row.type == kFloatType) {
            if (auto f = ParseWhole<float>(row.value)) {
                v.type = PrefType::Float;
                v.f = *f;
                return v;
            }
        } else if (row.type == kStringType) {
            v.type = PrefType::String;
            v.text = std::move(row.value);
            return v;
        }
    }
    v.type = PrefType::Unreadable;
    v.text = row.hasValue ? std::move(row.value) : "NULL";
    v.storedType = std::move(row.type);
    return v;
}


const char* TypeName(PrefType type) {
    switch (type) {
        case PrefType::Int: return kIntType;
        case PrefType::Float: return kFloatType;
        case PrefType::String: return kStringType;
        case PrefType::Unreadable: break;
    }
    return "unreadable";
}

std::string ValueText(const PrefValue& v) {
    switch (v.type) {
        case PrefType::Int: return std::to_string(v.i);
        case PrefType::Float: return FormatFloat(v.f);
        case PrefType::String:
        case PrefType::Unreadable: break;
    }
    return v.text;
}

// The shared read path: the stored value when it has the wanted type,
// otherwise the default and one warning naming the key and both types.
template <class T, class Extract>
T Get(const std::string& key, PrefType wanted, const T& defaultValue, Extract extract) {
    std::string warning;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        s.EnsureOpen(Application::persistentDataPath());
        auto it = s.values.find(key);
        if (it == s.values.end()) return defaultValue;
        const PrefValue& v = it->second;
        if (v.type == wanted) return extract(v);
        if (v.type == PrefType::Unreadable)
            warning = "PlayerPrefs: \"" + key + "\" holds an unreadable value (type \"" + v.storedType +
                      "\", text \"" + v.text + "\"); read as " + TypeName(wanted) +
                      ", returning the default";
        else
            warning = "PlayerPrefs: \"" + key + "\" holds " + (v.type == PrefType::Int ? "an " : "a ") +
                      TypeName(v.type) + ", read as " +
                      TypeName(wanted) + "; returning the default";
    }
    Debug::LogWarning(warning);
    return defaultValue;
}

void Set(const std::string& key, PrefValue value) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.EnsureOpen(Application::persistentDataPath());
    std::string text = ValueText(value);
    const char* type = TypeName(value.type);
    s.values[key] = std::move(value);
    s.table.Put(key, type, text);
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) {
    PrefValue v;
    v.type = PrefType::Int;
    v.i = value;
    Set(key, std::move(v));
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    PrefValue v;
    v.type = PrefType::Float;
    v.f = value;
    Set(key, std::move(v));
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    PrefValue v;
    v.type = PrefType::String;
    v.text = value;
    Set(key, std::move(v));
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Get(key, PrefType::Int, defaultValue, [](const PrefValue& v) { return v.i; });
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Get(key, PrefType::Float, defaultValue, [](const PrefValue& v) { return v.f; });
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, PrefType::String, defaultValue, [](const PrefValue& v) { return v.text; });
}

bool PlayerPrefs::HasKey(const std::string& key) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.EnsureOpen(Application::persistentDataPath());
    return s.values.count(key) != 0;
}



void PlayerPrefs::Save() {}
void PlayerPrefs::DeleteKey(const std::string& key) { State().Erase(Application::persistentDataPath(), key); }
void PlayerPrefs::DeleteAll() { State().EraseAll(Application::persistentDataPath()); }
void PlayerPrefs::Reload() { State().Reload(Application::persistentDataPath()); }
void PlayerPrefs::Close() { State().Close(); }
std::vector<std::pair<std::string, std::string>> PlayerPrefs::Dump() {
    return State().Dump(Application::persistentDataPath());
}




}  // namespace Platform
