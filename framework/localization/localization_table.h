#pragma once
// The localization table the labels and pictures follow: the current
// language and the text of a key in it. A key without an entry reads as the
// key itself, so untranslated labels keep their authored wording.
//
// The game never sets the language; it starts as "Chinese" with no entries
// at every engine start. SetLanguage and SetText are there for tests and
// for a later table file.
#include <string>

class LocalizationTable {
public:
    static std::string CurrentLanguage();
    static void SetLanguage(const std::string& language);

    // The text of key in the current language, or key when there is none.
    static std::string GetText(const std::string& key);
    static void SetText(const std::string& language, const std::string& key, const std::string& text);

    // Back to "Chinese" with no entries.
    static void Reset();
};
