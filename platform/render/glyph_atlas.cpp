/*
 * Caches glyph bitmaps in a single-channel texture. Get looks a glyph up, and on a miss rasterises
 * it, places it on the current shelf and uploads it. Create must come first, and Create, Destroy
 * and a missing glyph's upload need the GL context current.
 */
#include "platform/render/glyph_atlas.h"

#include <vector>

namespace Platform::RenderInternal {

GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::Create() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    std::vector<uint8_t> zeros(static_cast<size_t>(kSize) * kSize, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, zeros.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
}

void GlyphAtlas::Destroy() {
    if (texture_) glDeleteTextures(1, &texture_);
    texture_ = 0;
    glyphs_.clear();
}

const AtlasGlyph& GlyphAtlas::Get(char32_t cp, int size) {
    // Code point 0x41 at size 16 gives key 0x410010.
    uint64_t key = (static_cast<uint64_t>(cp) << 16) | static_cast<uint64_t>(size & 0xFFFF);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    AtlasGlyph g;
    if (FontMetrics::Default().Rasterize(cp, size, bitmap_)) {
        int w = bitmap_.width, h = bitmap_.height;
        // Cached as empty, like a glyph without a bitmap, so it is not rasterised again.
        if (w + 2 > kSize || h + 2 > kSize) return glyphs_.emplace(key, g).first->second;
        // With shelfX_ at 2040, a width of 10 needs 2051 texels, past 2048, so a new shelf opens
        // below the tallest glyph.
        if (shelfX_ + w + 1 > kSize) {
            shelfX_ = 0;
            shelfY_ += shelfHeight_ + 1;
            shelfHeight_ = 0;
        }
        if (shelfY_ + h + 1 > kSize) {
            // Full: start over.
            glyphs_.clear();
            shelfX_ = shelfY_ = shelfHeight_ = 0;
        }
        glBindTexture(GL_TEXTURE_2D, texture_);
        // Rows are tightly packed bytes; the default alignment of 4 would read a 5-wide row as 8
        // bytes.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, shelfX_, shelfY_, w, h, GL_RED, GL_UNSIGNED_BYTE, bitmap_.coverage.data());
        const float inv = 1.0f / kSize;
        g.u0 = shelfX_ * inv;
        g.v0 = shelfY_ * inv;
        g.u1 = (shelfX_ + w) * inv;
        g.v1 = (shelfY_ + h) * inv;
        g.width = w;
        g.height = h;
        g.left = bitmap_.left;
        g.top = bitmap_.top;
        g.empty = false;
        shelfX_ += w + 1;
        if (h > shelfHeight_) shelfHeight_ = h;
    }
    return glyphs_.emplace(key, g).first->second;
}

}  // namespace Platform::RenderInternal
