#pragma once
// A text entry field. There is no keyboard: tests and the runner type into
// it (TypeText, Backspace, Submit), which goes through the same limits and
// character validation as typing would.
#include <string>

#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace Platform {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType {
        Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin, Custom,
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    // Shows the text (stars for passwords and pins).
    Ref<Text> textComponent;
    // Shown while the text is empty.
    Ref<Graphic> placeholder;
    Event<const std::string&> onValueChanged;
    // When editing ends: submitted, or focus lost.
    Event<const std::string&> onEndEdit;
    // When the done key submits.
    Event<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    // Cut to the character limit; raises onValueChanged when it changes.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    // In characters (UTF-8 code points); 0 means no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType t) { contentType_ = t; }
    LineType lineType() const { return lineType_; }
    void SetLineType(LineType t) { lineType_ = t; }
    bool multiLine() const { return lineType_ != LineType::SingleLine; }
    bool readOnly = false;
    char asteriskChar = '*';

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends editing (onEndEdit) when focused.
    void DeactivateInputField();

    // Focuses the field and types each character, dropping those the content
    // type refuses or the limit has no room for; onValueChanged after each
    // accepted character.
    void TypeText(const std::string& text);
    void Backspace(int count = 1);
    // The done key: onSubmit, then onEndEdit, and focus is lost.
    void Submit();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnEnable() override { UpdateLabel(); }
    void OnDisable() override;

    // Whether the content type takes a character typed at the end of text.
    static bool Accepts(ContentType type, const std::string& text, const std::string& ch);

private:
    void Set(const std::string& text, bool sendCallback);
    void UpdateLabel();
    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    bool focused_ = false;
};

}  // namespace Platform
