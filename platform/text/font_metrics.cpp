/*
 * Measures and rasterises text through a single FreeType face that is opened lazily by the first
 * call needing it. Advances are cached per code point in font units and scaled on request, so one
 * entry serves every size. When the font cannot be opened, measuring falls back to fixed
 * proportions of the size and Rasterize returns false. Strings are walked with the UTF-8 decoder
 * at the end. The face, its pixel size and the cache are shared state without a lock.
 */
#include "platform/text/font_metrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <cstdlib>
#include <filesystem>
#include <cstring>

#include "platform/core/asset_errors.h"
#include "platform/core/debug.h"

namespace Platform {

namespace {
// TG_FONT_FILE, else Debian's file.
std::string& FontPath() {
    static std::string path = [] {
        const char* env = std::getenv("TG_FONT_FILE");
        // An empty variable counts as unset.
        return env && *env ? std::string(env) : FontMetrics::DefaultFontPath();
    }();
    return path;
}

FT_Face Face(void* f) { return static_cast<FT_Face>(f); }
}  // namespace

const std::string& FontMetrics::DefaultFontPath() {
    static const std::string path = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    return path;
}

FontMetrics& FontMetrics::Default() {
    static FontMetrics metrics;
    return metrics;
}

void FontMetrics::SetFontPath(const std::string& path) {
    FontPath() = path;
    Default().Close();
}

FontMetrics::~FontMetrics() { Close(); }

void FontMetrics::Close() {
    // The face goes before its library, because FT_Done_FreeType also frees the faces that belong
    // to it. The cached advances are dropped below since they hold for this font only.
    if (face_) FT_Done_Face(Face(face_));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
    face_ = nullptr;
    library_ = nullptr;
    opened_ = false;
    loaded_ = false;
    rasterSize_ = 0;
    advances_.clear();
}

void FontMetrics::Open() {
    if (opened_) return;
    // Set before anything can fail, so a missing font is tried and reported once, not on every
    // measurement. Close resets it.
    opened_ = true;
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        Debug::LogWarning("Font: FreeType did not start; text sizes are estimated");
        return;
    }
    library_ = lib;
    // A collection holds one face per region; the simplified Chinese one is
    // the game's. A single-face file is taken as it is.
    FT_Face face = nullptr;
    // Index -1 opens no particular face; it only checks the format and fills in num_faces.
    if (FT_New_Face(lib, FontPath().c_str(), -1, &face) != 0) {
        std::error_code ec;
        AssetErrors::Report(FontPath(), std::filesystem::exists(FontPath(), ec)
                                            ? "cannot be opened as a font (Debian's fonts-noto-cjk); no text can be drawn"
                                            : "is missing (the font, Debian's fonts-noto-cjk); no text can be drawn");
        return;
    }
    long faces = face->num_faces;
    FT_Done_Face(face);
    face = nullptr;
    for (long i = 0; i < faces && !face; ++i) {
        FT_Face candidate = nullptr;
        if (FT_New_Face(lib, FontPath().c_str(), i, &candidate) != 0) continue;
        const char* family = candidate->family_name ? candidate->family_name : "";
        if (faces == 1 || (std::strstr(family, " SC") && !std::strstr(family, "Mono")))
            face = candidate;
        else
            FT_Done_Face(candidate);
    }
    // No face matched by name, so the collection's first one is used.
    if (!face && FT_New_Face(lib, FontPath().c_str(), 0, &face) != 0) {
        AssetErrors::Report(FontPath(), "cannot be opened as a font (Debian's fonts-noto-cjk); no text can be drawn");
        return;
    }
    face_ = face;
    unitsPerEm_ = face->units_per_EM > 0 ? static_cast<float>(face->units_per_EM) : 1000.0f;
    ascentUnits_ = static_cast<float>(face->ascender);
    // FreeType gives the descender as negative below the baseline; the sign is turned so that
    // Descent is a positive distance.
    descentUnits_ = static_cast<float>(-face->descender);
    if (ascentUnits_ <= 0.0f) ascentUnits_ = unitsPerEm_;
    loaded_ = true;
}

bool FontMetrics::loaded() {
    Open();
    return loaded_;
}

// Needs an open face, which Advance ensures by calling loaded() first. A glyph that fails to load
// is cached with width 0.
float FontMetrics::AdvanceUnits(char32_t cp) {
    auto it = advances_.find(cp);
    if (it != advances_.end()) return it->second;
    float units = 0.0f;
    FT_Face face = Face(face_);
    FT_UInt index = FT_Get_Char_Index(face, cp);
    // Index 0 means the font has no such glyph; the replacement character is measured instead, the
    // same one Rasterize draws.
    if (index == 0 && cp != 0xFFFD) index = FT_Get_Char_Index(face, 0xFFFD);
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0)
        units = static_cast<float>(face->glyph->advance.x);
    advances_.emplace(cp, units);
    return units;
}

float FontMetrics::Advance(char32_t cp, float size) {
    if (size <= 0.0f || cp == '\n' || cp == '\r') return 0.0f;
    if (!loaded()) return (cp < 0x80 ? 0.5f : 1.0f) * size;
    // For example, 500 units at size 20 in a font of 1000 units per em give 10 pixels.
    return AdvanceUnits(cp) * size / unitsPerEm_;
}

float FontMetrics::Ascent(float size) {
    if (size <= 0.0f) return 0.0f;
    if (!loaded()) return size * 0.8f;
    return ascentUnits_ * size / unitsPerEm_;
}

float FontMetrics::Descent(float size) {
    if (size <= 0.0f) return 0.0f;
    if (!loaded()) return size * 0.2f;
    return descentUnits_ * size / unitsPerEm_;
}

float FontMetrics::LineWidth(std::string_view text, float size) {
    float w = 0.0f;
    for (size_t i = 0; i < text.size();) w += Advance(NextCodePoint(text, i), size);
    return w;
}

bool FontMetrics::Rasterize(char32_t cp, int pixelSize, GlyphBitmap& out) {
    out.width = out.height = out.left = out.top = 0;
    out.coverage.clear();
    if (pixelSize <= 0 || !loaded()) return false;
    FT_Face face = Face(face_);
    // The face remembers its pixel size, so it is set only on a change. AdvanceUnits loads
    // unscaled and does not disturb it.
    if (rasterSize_ != pixelSize) {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
        rasterSize_ = pixelSize;
    }
    FT_UInt index = FT_Get_Char_Index(face, cp);
    if (index == 0) index = FT_Get_Char_Index(face, 0xFFFD);
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return false;
    const FT_Bitmap& bm = face->glyph->bitmap;
    // The copy below takes one byte per pixel, hence only the gray mode is accepted. The output
    // was already emptied, so a space ends as an empty bitmap.
    if (bm.width == 0 || bm.rows == 0 || bm.pixel_mode != FT_PIXEL_MODE_GRAY) return false;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.left = face->glyph->bitmap_left;
    out.top = face->glyph->bitmap_top;
    out.coverage.resize(static_cast<size_t>(out.width) * out.height);
    // Copied row by row because FreeType's rows may be padded to a pitch wider than the glyph,
    // while coverage is packed. The source buffer belongs to the face and is reused by the next
    // load.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(&out.coverage[static_cast<size_t>(y) * out.width], bm.buffer + y * bm.pitch, out.width);
    return true;
}

// The caller must ensure i < s.size(). Each call moves i by at least one byte, so loops over a
// text end.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < len; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc >> 6) != 0x2) {
            // Only the lead byte is skipped, so the byte that broke the sequence is decoded on its
            // own next.
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E4 B8 AD goes from 0x4 to 0x138 to 0x4E2D.
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += len;
    return cp;
}

bool IsWideCodePoint(char32_t cp) {
    // All bounds are inclusive. The range ending at 0xFF60 leaves out the half-width katakana that
    // follow it.
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

}  // namespace Platform
