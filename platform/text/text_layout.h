#pragma once
// Lays out a label with the game's font: rich-text tags, line breaks, word
// wrapping (Latin words break at spaces, CJK characters anywhere),
// alignment and truncation. The UI layout measures with it and the renderer
// draws its glyphs, so a label is drawn where it was measured.
//
// Coordinates are in the label's rect, from its top-left corner, y down.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace Platform {

struct TextStyle {
    float fontSize = 14.0f;
    float lineSpacing = 1.0f;
    bool richText = true;
    // Wrap at width (when width > 0).
    bool wrap = true;
    // Drop the lines that do not fit in height (when height > 0).
    bool truncate = false;
    float width = 0.0f;
    float height = 0.0f;
    // 0 left / top, 1 centre, 2 right / bottom.
    int horizontalAlign = 0;
    int verticalAlign = 0;
    Color color = Color::white;
};

struct LaidOutGlyph {
    char32_t codePoint = 0;
    float x = 0.0f;         // pen position
    float baseline = 0.0f;  // from the rect's top, downwards
    float size = 0.0f;      // pixel size (a <size> tag changes it)
    float advance = 0.0f;
    Color color;     // the style's colour, or a <color> tag's
    bool tagged = false;  // coloured by a tag
    int line = 0;
};

class TextLayout {
public:
    // Lays the text out anew; the buffers keep their capacity, so laying out
    // the same text again allocates nothing.
    void Run(std::string_view text, const TextStyle& style);

    const std::vector<LaidOutGlyph>& glyphs() const { return glyphs_; }
    int lineCount() const { return lineCount_; }
    // The widest line (trailing spaces left out).
    float width() const { return width_; }
    // Lines times the line height times the spacing (before truncation).
    float height() const { return height_; }
    float lineHeight() const { return lineHeight_; }

private:
    struct Item {
        char32_t cp;
        float advance;
        float size;
        Color color;
        bool tagged;
    };
    struct Line {
        size_t begin, end;
        float width;
    };
    void Paragraph(const TextStyle& style);

    std::vector<Item> items_;
    std::vector<Line> lines_;
    std::vector<LaidOutGlyph> glyphs_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    int lineCount_ = 0;
    float width_ = 0.0f;
    float height_ = 0.0f;
    float lineHeight_ = 0.0f;
};

// Whether the text between '<' and '>' is a rich-text tag: b, i, size=..,
// color=.., material=.., their closing tags, and quad.
bool IsRichTextTag(std::string_view tag);
// A colour of a <color> tag: "#RRGGBB", "#RRGGBBAA" or a name ("red", ...).
bool ParseTagColor(std::string_view value, Color& out);

}  // namespace Platform
