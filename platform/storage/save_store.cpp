/*
 * Keeps JSON documents under string keys and caches, beside each parsed document, its conversions
 * to C++ types. SaveJson stores the text together with a ready document; a typed load enters
 * LoadConverted, which reuses an earlier conversion or fetches the document through Find, converts
 * it and remembers the result. The cache is type-erased: a std::type_info names each entry and the
 * caller's copy function knows the real type. Flags that limit warnings are changed inside
 * State().Find callbacks, and the logging follows after the callback has returned.
 */
#include "platform/storage/save_store.h"

#include <algorithm>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/debug.h"
#include "platform/storage/key_table_front_end.h"

namespace Platform {
namespace {

constexpr const char* kJsonType = "json";

struct SavedValue {
    // Shared ownership lets a caller go on using the document after the callback ends, even if the
    // key is saved again or deleted meanwhile.
    std::shared_ptr<const nlohmann::json> json;  // null when the stored text is unreadable
    std::string text;                            // the stored text, kept only when unreadable
    std::string problem;                         // why it is unreadable
    bool warned = false;                         // the unreadable text was told
    std::vector<const void*> warnedTypes;        // the types it failed to convert to, told once each
    // The value converted to the types it was loaded as (null: does not convert).
    std::vector<std::pair<const std::type_info*, std::shared_ptr<const void>>> converted;
};

using SaveState = KeyTableFrontEnd<SavedValue>;
SavedValue FromRow(SqliteKeyTable::Row& row);
std::string DumpText(const SavedValue& v);

SaveState& State() {
    static SaveState state("save.db", "save", "SaveStore", &FromRow, &DumpText);
    return state;
}

// The indent of -1 gives compact text on one line, and false leaves non-ASCII characters
// unescaped.
std::string ToText(const nlohmann::json& json) {
    // Invalid UTF-8 in a string is replaced rather than refused.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Excerpt(std::string text) {
    constexpr size_t kMax = 80;
    // A text of 200 bytes becomes 83: its first 80 and three dots. One of exactly 80 stays whole.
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
            // parse only reads row.value, so after a throw the text is still complete and can be
            // moved out; v.json was not assigned and stays null.
            v.text = std::move(row.value);
            v.problem = e.what();
        }
    }
    return v;
}


std::string DumpText(const SavedValue& v) { return v.json ? ToText(*v.json) : v.text; }

}  // namespace

void SaveStore::SaveJson(const std::string& key, const nlohmann::json& value) {
    const std::string text = ToText(value);
    // A new SavedValue starts with no conversions and no warning marks, so nothing derived from an
    // earlier value of the key is carried into this one.
    SavedValue saved;
    saved.json = std::make_shared<const nlohmann::json>(value);
    State().Write(key, std::move(saved), kJsonType, text);
}

std::shared_ptr<const nlohmann::json> SaveStore::Find(const std::string& key) {
    std::string warning;
    std::shared_ptr<const nlohmann::json> json;
    State().Find(key, [&](SavedValue& v) {
        json = v.json;
        if (json || v.warned) return;
        v.warned = true;
        warning = "SaveStore: \"" + key + "\" holds an unreadable value \"" + Excerpt(v.text) + "\" (" +
                  v.problem + "); returning the default";
    });
    if (!warning.empty()) Debug::LogWarning(warning);
    return json;
}

// convert runs between two State().Find calls rather than inside one, because on failure it
// reaches ReportUnconvertible, which calls State().Find itself.
void SaveStore::LoadConverted(const std::string& key, const std::type_info& type, void* out,
                              void (*copy)(const void*, void*),
                              Converted (*convert)(const std::string&, const nlohmann::json&)) {
    bool known = false;
    State().Find(key, [&](SavedValue& v) {
        // Addresses are compared first as the quick case; the equality test is still needed
        // because one type can have several type_info objects, for example across shared
        // libraries.
        for (const auto& [t, value] : v.converted)
            if (t == &type || *t == type) {
                // A null value records a conversion that failed earlier. known is set all the
                // same, so out stays empty, the caller gets its default and convert is not run
                // again.
                if (value) copy(value.get(), out);
                known = true;
                return;
            }
    });
    if (known) return;
    std::shared_ptr<const nlohmann::json> json = Find(key);
    if (!json) return;
    Converted value = convert(key, *json);
    // Kept while the key still holds the value converted.
    State().Find(key, [&](SavedValue& v) {
        // Saving the key during the conversion installs a different document, even for equal
        // content, and the result is then not cached. It is still copied to out below. Holding
        // json keeps its address from being reused, so the pointer comparison is reliable.
        if (v.json == json) v.converted.emplace_back(&type, value);
    });
    if (value) copy(value.get(), out);
}

std::optional<nlohmann::json> SaveStore::LoadJson(const std::string& key) {
    auto json = Find(key);
    if (!json) return std::nullopt;
    // The caller gets its own copy to change; the cached document is shared and const.
    return *json;
}

void SaveStore::ReportUnsaveable(const std::string& key, const char* what) {
    Debug::LogError("SaveStore: could not convert the value for \"" + key + "\" to JSON (" + what +
                    "); nothing saved");
}

void SaveStore::ReportUnconvertible(const std::string& key, const void* type, const nlohmann::json& json,
                                    const char* what) {
    bool first = false;
    State().Find(key, [&](SavedValue& v) {
        if (std::find(v.warnedTypes.begin(), v.warnedTypes.end(), type) != v.warnedTypes.end()) return;
        v.warnedTypes.push_back(type);
        first = true;
    });
    // Leaving here on repeats also spares the cost of turning the whole document into text for the
    // excerpt.
    if (!first) return;
    Debug::LogWarning("SaveStore: \"" + key + "\" holds " + Excerpt(ToText(json)) +
                      ", which does not convert to the requested type (" + what + "); returning the default");
}

bool SaveStore::KeyExists(const std::string& key) { return State().Has(key); }
void SaveStore::DeleteKey(const std::string& key) { State().Erase(key); }
void SaveStore::DeleteAll() { State().EraseAll(); }
void SaveStore::Reload() { State().Reload(); }
void SaveStore::Close() { State().Close(); }
bool SaveStore::IsDurable() { return State().Mode() == SqliteKeyTable::Mode::ReadWrite; }
std::vector<std::pair<std::string, std::string>> SaveStore::Dump() { return State().Dump(); }

}  // namespace Platform
