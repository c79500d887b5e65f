/*
 * Keeps the language and all texts in one static state, which every LocalizationTable method
 * reaches through State().
 */
#include "framework/localization/localization_table.h"

#include <map>
#include <utility>

#include "platform/core/engine.h"

namespace {
struct TableState {
    std::string language = "Chinese";
    std::map<std::pair<std::string, std::string>, std::string> entries;
};

// The state is built and the hook registered on the first call only; later calls just return the
// same object.
TableState& State() {
    static TableState state;
    // Every run starts on the default table.
    static const int hook = Platform::Engine::AddInitHook([] { state = TableState{}; });
    (void)hook;
    return state;
}
}  // namespace

std::string LocalizationTable::CurrentLanguage() { return State().language; }

void LocalizationTable::SetLanguage(const std::string& language) { State().language = language; }

std::string LocalizationTable::GetText(const std::string& key) {
    const TableState& s = State();
    // Language and key are looked up as a pair, so the same key can have one text per language.
    auto it = s.entries.find({s.language, key});
    return it == s.entries.end() ? key : it->second;
}

void LocalizationTable::SetText(const std::string& language, const std::string& key, const std::string& text) {
    State().entries[{language, key}] = text;
}

void LocalizationTable::Reset() { State() = TableState{}; }
