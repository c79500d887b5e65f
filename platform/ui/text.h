#pragma once
// A label, measured and drawn with the game's font (see
// platform/text/text_layout.h): the preferred size is what the renderer
// draws.
#include <string>

#include "platform/ui/graphic.h"
#include "platform/text/text_layout.h"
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
    // A new text lays the canvases out again only when a layout reads the
    // label's size (a size fitter or layout group of its own, or a layout
    // group on its parent); a free label is measured when drawn.
    virtual void SetText(const std::string& text) {
        if (text == text_) return;
        text_ = text;
        if (SizeIsLaidOut()) UISystem::MarkLayoutDirty();
    }
    // Whether a layout controller reads this label's preferred size.
    bool SizeIsLaidOut() const;
    // The text as shown: rich-text tags removed when richText is on.
    std::string visibleText() const;
    // Removes <b>, <i>, <size=..>, <color=..>, <material=..> and <quad ..>
    // tags and their closing tags; any other '<' stays as it is.
    static std::string StripRichText(const std::string& text);

    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) {
        fontSize_ = size;
        UISystem::MarkLayoutDirty();
    }
    const std::string& font() const { return font_; }
    void SetFont(const std::string& name) {
        font_ = name;
        UISystem::MarkLayoutDirty();
    }
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle s) {
        fontStyle_ = s;
        UISystem::MarkLayoutDirty();
    }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) {
        alignment_ = a;
        UISystem::MarkLayoutDirty();
    }
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool v) {
        richText_ = v;
        UISystem::MarkLayoutDirty();
    }
    bool richText() const { return richText_; }
    void SetRichText(bool v) {
        richText_ = v;
        UISystem::MarkLayoutDirty();
    }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float v) {
        lineSpacing_ = v;
        UISystem::MarkLayoutDirty();
    }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m) {
        horizontalOverflow_ = m;
        UISystem::MarkLayoutDirty();
    }
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m) {
        verticalOverflow_ = m;
        UISystem::MarkLayoutDirty();
    }
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool v) {
        bestFit_ = v;
        UISystem::MarkLayoutDirty();
    }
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

    // The width of a single line of visible text at a font size.
    static float MeasureWidth(const std::string& visibleLine, int fontSize);

    // The glyphs as drawn in the current rect (cached until the text, its
    // settings or the rect change).
    const TextLayout& DrawLayout() const;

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

    const TextLayout& Measure(bool wrap, float width, float height, bool forDrawing) const;
    struct Cache {
        TextLayout layout;
        std::string text;
        TextStyle style;
        bool valid = false;
    };
    mutable Cache measure_;
    mutable Cache draw_;
};

}  // namespace Platform
