/*
 * Keeps typed values under string keys and translates them to and from the text rows of a SQLite
 * table. A setter builds a PrefValue and passes it to Set, which derives its text and type name
 * and hands all of it to the object behind State(). Rows read back go through FromRow, the reverse
 * step. Getters share the Get template, which compares the stored type with the wanted one and
 * otherwise keeps the caller's default. The static methods work on that one State() object, so
 * Reload, Close and Together act for the whole process.
 */
#include "platform/storage/player_prefs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "platform/core/application.h"
#include "platform/core/debug.h"
#include "platform/storage/key_table_front_end.h"

namespace Platform {
namespace {

// Unreadable is what FromRow gives a row it cannot interpret. No getter asks for that type, so
// such a value ends in the default, while ValueText can still show its raw text.
enum class PrefType { Int, Float, String, Unreadable };

// These names go into the type column and are compared on load, so renaming one turns rows already
// stored under the old name into Unreadable.
constexpr const char* kIntType = "int";
constexpr const char* kFloatType = "float";
constexpr const char* kStringType = "string";

struct PrefValue {
    PrefType type = PrefType::Int;
    int i = 0;
    float f = 0.0f;
    std::string text;        // the string value, or the raw text of an unreadable row
    std::string storedType;  // the type name of an unreadable row
    unsigned warned = 0;     // the types it was wrongly read as (one bit each), told once
};

using PrefsState = KeyTableFrontEnd<PrefValue>;
PrefValue FromRow(SqliteKeyTable::Row& row);
std::string ValueText(const PrefValue& v);

PrefsState& State() {
    static PrefsState state("prefs.db", "prefs", "PlayerPrefs", &FromRow, &ValueText);
    return state;
}

std::string FormatFloat(float value) {
    char buffer[32];
    // Nine significant digits are enough for a float to parse back to the same value: 0.1f is
    // written as 0.100000001.
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
}

// The number must use up the whole text: "12" gives 12, but "12x", " 12" and "" give nothing. A
// number out of range, such as "3000000000" for an int, is refused through ec.
template <class T>
std::optional<T> ParseWhole(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// Each branch that succeeds returns; a NULL value, an unknown type name and a failed parse all
// fall through to the Unreadable tail. Type "int" with text "1.5" stops parsing at the point and
// ends there with both strings kept.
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
            // from_chars also accepts "inf" and "nan", so parsing alone does not prove a finite
            // number.
            if (auto f = ParseWhole<float>(row.value); f && std::isfinite(*f)) {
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
// otherwise the default and, the first time the key is read as that type,
// one warning naming the key and both types.
template <class T, class Extract>
T Get(const std::string& key, PrefType wanted, const T& defaultValue, Extract extract) {
    std::string warning;
    T result = defaultValue;
    State().Find(key, [&](PrefValue& v) {
        if (v.type == wanted) {
            result = extract(v);
            return;
        }
        // The enum value is the bit position: reading a string as Float sets 1u << 1, which is 2,
        // and a later read as Int still has its own bit, 1, free to warn.
        const unsigned bit = 1u << static_cast<unsigned>(wanted);
        if (v.warned & bit) return;
        v.warned |= bit;
        if (v.type == PrefType::Unreadable)
            warning = "PlayerPrefs: \"" + key + "\" holds an unreadable value (type \"" + v.storedType +
                      "\", text \"" + v.text + "\"); read as " + TypeName(wanted) + ", returning the default";
        else
            warning = "PlayerPrefs: \"" + key + "\" holds " + (v.type == PrefType::Int ? "an " : "a ") +
                      TypeName(v.type) + ", read as " + TypeName(wanted) + "; returning the default";
    });
    if (!warning.empty()) Debug::LogWarning(warning);
    return result;
}

void Set(const std::string& key, PrefValue value) {
    // Text and type name are taken before the call, because value is moved from in the argument
    // list.
    const std::string text = ValueText(value);
    const char* type = TypeName(value.type);
    State().Write(key, std::move(value), type, text);
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) {
    PrefValue v;
    v.type = PrefType::Int;
    v.i = value;
    Set(key, std::move(v));
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        Debug::LogError("PlayerPrefs: refused to store " + FormatFloat(value) + " for \"" + key +
                        "\" (not a finite number); the stored value stays");
        return;
    }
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

bool PlayerPrefs::HasKey(const std::string& key) { return State().Has(key); }
void PlayerPrefs::Save() {}
void PlayerPrefs::Together(const std::function<void()>& body) {
    State().BeginTogether();
    try {
        body();
    } catch (...) {
        // Ending with false before rethrowing pairs each BeginTogether with one EndTogether,
        // whichever way body leaves.
        State().EndTogether(false);
        throw;
    }
    State().EndTogether(true);
}
void PlayerPrefs::DeleteKey(const std::string& key) { State().Erase(key); }
void PlayerPrefs::DeleteAll() { State().EraseAll(); }
void PlayerPrefs::Reload() { State().Reload(); }
void PlayerPrefs::Close() { State().Close(); }
bool PlayerPrefs::IsDurable() { return State().Mode() == SqliteKeyTable::Mode::ReadWrite; }
std::vector<std::pair<std::string, std::string>> PlayerPrefs::Dump() { return State().Dump(); }

}  // namespace Platform
