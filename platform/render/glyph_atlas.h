#pragma once
// Rasterised glyphs packed into one coverage texture (internal to the
// renderer), keyed by code point and pixel size; rows on shelves.
#include <cstdint>
#include <unordered_map>

#include "platform/render/gl.h"
#include "platform/text/font_metrics.h"

namespace Platform::RenderInternal {

struct AtlasGlyph {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // v0 is the bitmap's top row
    int width = 0, height = 0, left = 0, top = 0;
    bool empty = true;
};

class GlyphAtlas {
public:
    static constexpr int kSize = 2048;
    ~GlyphAtlas();
    void Create();
    void Destroy();
    GLuint texture() const { return texture_; }
    // The glyph, rasterised and packed on first use. A full atlas starts
    // over (the frame's earlier glyphs are packed again next frame).
    const AtlasGlyph& Get(char32_t cp, int pixelSize);
    // Glyphs packed since the atlas was made or last started over.
    size_t count() const { return glyphs_.size(); }

private:
    GLuint texture_ = 0;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
    GlyphBitmap bitmap_;
};

}  // namespace Platform::RenderInternal
