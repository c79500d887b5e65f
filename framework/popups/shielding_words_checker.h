#pragma once
// ShieldingWordsChecker: the forbidden-word list (a text asset, one word a
// line) and the check of a text the player typed (a company name, a bus
// licence plate) against it. The last checker that woke answers the static
// check; without one every text passes.
//
// The list is read as the design tables are: every carriage return becomes
// a line break, each pair of line breaks one (a single pass), then it splits
// at line breaks. Blank entries (empty, or spaces and tabs only) stay in
// wordList but never match: an empty line in the file does not block every
// text, nor end the search before the words below it.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"

class ShieldingWordsChecker : public Platform::Behaviour {
public:
    static inline Platform::Ref<ShieldingWordsChecker> Instance;

    std::shared_ptr<Platform::TextAsset> data;
    std::vector<std::string> wordList;

    void Awake() override;

    // The first listed word that occurs in text (exact, case-sensitive), or
    // "" when none occurs or there is no checker.
    static std::string CheckShieldingWord(const std::string& text);
    std::string CheckWordIn(const std::string& text) const;
    void ReadData();
};
