#pragma once
// A label. There are no glyphs: the preferred size is estimated from the
// characters (a Latin character half the font size wide, a CJK or other
// wide character the full font size) and the lines.
#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/layout_element.h"

namespace Platform {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public ILayoutElement {
public:
    const std::string& text() const { return text_; }
    virtual void SetText(const std::string& text) { text_ = text; }
    // The text as shown: rich-text tags removed when richText is on.
    std::string visibleText() const;
    // Removes <b>, <i>, <size=..>, <color=..>, <material=..> and <quad ..>
    // tags and their closing tags; any other '<' stays as it is.
    static std::string StripRichText(const std::string& text);

    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    const std::string& font() const { return font_; }
    void SetFont(const std::string& name) { font_ = name; }
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle s) { fontStyle_ = s; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool v) { richText_ = v; }
    bool richText() const { return richText_; }
    void SetRichText(bool v) { richText_ = v; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float v) { lineSpacing_ = v; }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m) { horizontalOverflow_ = m; }
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m) { verticalOverflow_ = m; }
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool v) { bestFit_ = v; }
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // The width of the longest line without wrapping.
    float preferredWidth() const override;
    // The lines times the line height; wrapped at the rect's width when
    // horizontal overflow is Wrap.
    float preferredHeight() const override;
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }
    float flexibleWidth() const override { return -1.0f; }
    float flexibleHeight() const override { return -1.0f; }

    // Estimated width of a single line of visible text at a font size.
    static float EstimateWidth(const std::string& visibleLine, int fontSize);

private:
    std::string text_;
    std::string font_ = "Arial";
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    float lineSpacing_ = 1.0f;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
};

}  // namespace Platform
