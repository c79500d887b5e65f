/*
 * Splits the word asset into a list on waking, then answers checks by plain substring search. Data
 * assigned later takes effect only after another ReadData.
 */
#include "framework/popups/shielding_words_checker.h"

#include "platform/core/debug.h"

namespace {
// Replaces in one pass without rescanning its output: three line breaks become two, not one. The
// search string must not be empty, or the position would never advance.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    for (size_t hit; (hit = text.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
        out.append(text, pos, hit - pos);
        out += to;
    }
    out.append(text, pos, std::string::npos);
    return out;
}

bool IsBlank(const std::string& word) {
    return word.find_first_not_of(" \t") == std::string::npos;
}
}  // namespace

void ShieldingWordsChecker::Awake() {
    Instance = this;
    ReadData();
}

void ShieldingWordsChecker::ReadData() {
    wordList.clear();
    if (!data) {
        Platform::Debug::LogWarning("ShieldingWordsChecker: no word list set; every text passes");
        return;
    }
    // A carriage return plus line feed becomes two breaks here and one in the next step.
    std::string text = ReplaceAll(data->text, "\r", "\n");
    text = ReplaceAll(text, "\n\n", "\n");
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        // The piece after the last break is kept too, so a final word needs no line end.
        wordList.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

std::string ShieldingWordsChecker::CheckWordIn(const std::string& text) const {
    // List order decides, not position in the text: with "b" listed before "a", "ab" returns "b".
    for (const std::string& word : wordList) {
        if (IsBlank(word)) continue;
        if (text.find(word) != std::string::npos) return word;
    }
    return "";
}

std::string ShieldingWordsChecker::CheckShieldingWord(const std::string& text) {
    ShieldingWordsChecker* checker = Instance.get();
    return checker ? checker->CheckWordIn(text) : std::string();
}
