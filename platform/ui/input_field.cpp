/*
 * Holds a field's text and applies its rules, whether the text is set whole or typed. Set filters
 * a complete string and notifies at most once; TypeText and Backspace change one character at a
 * time and notify after each. Both ways in share Accepts, which judges a character by the text
 * before it, and both refresh the label before raising onValueChanged. Handlers run in the middle
 * of these loops and may change the text or the focus, so state is read again at each step.
 */
#include "platform/ui/input_field.h"

#include <cctype>
#include <vector>

#include "platform/core/debug.h"
#include "platform/ui/text.h"

namespace Platform {

namespace {
// Splits UTF-8 by lead byte: the bytes C3 A9 31 give a two-byte element and a one-byte one. A
// stray continuation byte stands alone, and a sequence cut off at the end is kept as the bytes
// that are left.
std::vector<std::string> CodePoints(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}
bool IsDigit(const std::string& ch) { return ch.size() == 1 && std::isdigit(static_cast<unsigned char>(ch[0])); }
bool IsAsciiAlnum(const std::string& ch) { return ch.size() == 1 && std::isalnum(static_cast<unsigned char>(ch[0])); }
bool IsLetter(const std::string& ch) {
    // A character of several bytes counts as a letter whatever it is, since isalpha can judge
    // single bytes only.
    return ch.size() > 1 || (ch.size() == 1 && std::isalpha(static_cast<unsigned char>(ch[0])));
}
}  // namespace

bool InputField::Accepts(ContentType type, const std::string& text, const std::string& ch) {
    switch (type) {
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password:
        case ContentType::Custom:
            return !ch.empty();
        case ContentType::IntegerNumber:
        case ContentType::Pin:
            return IsDigit(ch) || (ch == "-" && text.empty() && type == ContentType::IntegerNumber);
        case ContentType::DecimalNumber:
            if (IsDigit(ch)) return true;
            if (ch == "-") return text.empty();
            // One separator of either kind is allowed: after "1.5" both another point and a comma
            // are refused.
            if (ch == "." || ch == ",") return text.find('.') == std::string::npos && text.find(',') == std::string::npos;
            return false;
        case ContentType::Alphanumeric:
            return IsAsciiAlnum(ch);
        case ContentType::Name:
            if (IsLetter(ch)) return true;
            if (ch == " " || ch == "'") return !text.empty() && text.back() != ' ' && text.back() != '\'';
            return false;
        case ContentType::EmailAddress: {
            if (IsAsciiAlnum(ch)) return true;
            if (ch == "@") return text.find('@') == std::string::npos;
            if (ch == ".") return !text.empty() && text.back() != '.';
            static const std::string allowed = "!#$%&'*+-/=?^_`{|}~";
            return ch.size() == 1 && allowed.find(ch[0]) != std::string::npos;
        }
    }
    return false;
}

void InputField::SetText(const std::string& text) { Set(text, true); }
void InputField::SetTextWithoutNotify(const std::string& text) { Set(text, false); }

void InputField::Set(const std::string& text, bool sendCallback) {
    std::string result;
    int count = 0;
    for (auto& ch : CodePoints(text)) {
        // Only accepted characters count towards the limit. For an integer field with limit 3,
        // "1a2b34" becomes "123".
        if (characterLimit_ > 0 && count >= characterLimit_) break;
        if (ch == "\n" && !multiLine()) continue;
        if (!Accepts(contentType_, result, ch)) continue;
        result += ch;
        ++count;
    }
    // Compared after filtering, so input that comes down to the present text raises no event.
    if (result == text_) return;
    text_ = result;
    UpdateLabel();
    if (sendCallback) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Goes through Set, so the text is also filtered again by the current content type, and a
    // change is notified.
    if (characterLimit_ > 0 && static_cast<int>(CodePoints(text_).size()) > characterLimit_) Set(text_, true);
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable()) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a handler that deactivates the field again returns at the check
    // above and onEndEdit is raised once.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::TypeText(const std::string& text) {
    if (!IsActive() || !IsInteractable() || readOnly) {
        Debug::LogWarning("InputField " + name() + " does not take typing now");
        return;
    }
    if (!focused_) ActivateInputField();
    for (auto& ch : CodePoints(text)) {
        // An onValueChanged handler may have taken the focus away; the rest of the input is then
        // dropped.
        if (!focused_) return;
        // A newline submits in both other line types, and whatever follows it in the input is
        // dropped.
        if (ch == "\n" && lineType_ != LineType::MultiLineNewline) {
            Submit();
            return;
        }
        // Counted anew for each character, because a handler may have replaced the text.
        int count = static_cast<int>(CodePoints(text_).size());
        if (characterLimit_ > 0 && count >= characterLimit_) continue;
        if (!Accepts(contentType_, text_, ch)) continue;
        text_ += ch;
        UpdateLabel();
        onValueChanged.Invoke(text_);
    }
}

void InputField::Backspace(int count) {
    if (readOnly || !IsInteractable()) return;
    for (int i = 0; i < count && !text_.empty(); ++i) {
        auto cps = CodePoints(text_);
        // Drops all the bytes of the last character, so a multi-byte one is not left cut in half.
        text_.resize(text_.size() - cps.back().size());
        UpdateLabel();
        onValueChanged.Invoke(text_);
    }
}

void InputField::Submit() {
    if (!focused_) ActivateInputField();
    // Activation is refused on an inactive or non-interactable field, and then nothing is raised.
    if (!focused_) return;
    onSubmit.Invoke(text_);
    DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnDisable() {
    // Focus is cleared directly, so disabling the field raises no onEndEdit.
    focused_ = false;
    Selectable::OnDisable();
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.get()) {
        if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin)
            t->SetText(std::string(CodePoints(text_).size(), asteriskChar));
        else
            t->SetText(text_);
    }
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

}  // namespace Platform
