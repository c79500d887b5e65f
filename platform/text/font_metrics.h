#pragma once
// Text measured by the game's one font (Noto Sans CJK from the Debian
// package), so that the UI layout and the renderer agree to the pixel: the
// layout asks for advances and line metrics here, the renderer rasterises
// the same glyphs at the same positions.
//
// Advances scale linearly with the pixel size (no hinting), so a line's
// width at size s is exact for every size. Without the font file the
// metrics fall back to an estimate (a Latin character half the size wide,
// any other the full size, a line one size high) with one log line.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Platform {

// One rasterised glyph: 8-bit coverage, rows top to bottom.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  // from the pen position to the bitmap's left edge
    int top = 0;   // from the baseline up to the bitmap's top row
    std::vector<uint8_t> coverage;
};

class FontMetrics {
public:
    // The shared font, opened on first use.
    static FontMetrics& Default();
    // The font file to open: TG_FONT_FILE when set, else the Debian path.
    // Reopens on the next use (tests point it at a missing file to see the
    // estimate).
    static void SetFontPath(const std::string& path);
    static const std::string& DefaultFontPath();

    // Whether the font file was opened; false means the estimate is used.
    bool loaded();

    // Pen advance of one code point at a pixel size.
    float Advance(char32_t codePoint, float pixelSize);
    // From the baseline up to the top of a line / down to its bottom
    // (positive), and the height of one line.
    float Ascent(float pixelSize);
    float Descent(float pixelSize);
    float LineHeight(float pixelSize) { return Ascent(pixelSize) + Descent(pixelSize); }
    // The advance sum of a UTF-8 line (no tags, no breaks).
    float LineWidth(std::string_view utf8, float pixelSize);

    // Renders a glyph at an integral pixel size; false (empty bitmap) without
    // a font or for a glyph with no outline (a space).
    bool Rasterize(char32_t codePoint, int pixelSize, GlyphBitmap& out);

    FontMetrics(const FontMetrics&) = delete;
    FontMetrics& operator=(const FontMetrics&) = delete;
    ~FontMetrics();

private:
    FontMetrics() = default;
    void Open();
    void Close();
    float AdvanceUnits(char32_t codePoint);

    bool opened_ = false;
    bool loaded_ = false;
    void* library_ = nullptr;
    void* face_ = nullptr;
    float unitsPerEm_ = 1000.0f;
    float ascentUnits_ = 1000.0f;
    float descentUnits_ = 0.0f;
    int rasterSize_ = 0;
    std::unordered_map<char32_t, float> advances_;  // font units
};

// Decodes one UTF-8 sequence at text[i] and moves i past it; a broken
// sequence reads as U+FFFD and moves one byte.
char32_t NextCodePoint(std::string_view text, size_t& i);
// Wide (ideographic, kana, hangul, full-width forms) code points take the
// full size in the estimate and may break a line before or after them.
bool IsWideCodePoint(char32_t cp);

}  // namespace Platform
