#pragma once
// Image assets as named records: sprites (a rect of a texture, here just a
// size) and textures. Registered with Resources by path, or made directly.
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/resources.h"

namespace Platform {

class Texture : public Asset {
public:
    int width = 0;
    int height = 0;
    // RGBA bytes, top row first; empty for a texture known by size only
    // (the renderer then looks for "data/" + name + ".png", and without a
    // file draws the colour alone).
    std::vector<uint8_t> pixels;
    // Wrap (true) or clamp at the edges; linear or nearest filtering.
    bool repeat = false;
    bool linear = true;
    // Tells the renderer to upload the pixels again after they were edited.
    void MarkModified() { ++version_; }
    uint64_t version() const { return version_; }
    // Unique per texture made in this process (the renderer's cache key).
    uint64_t uid() const { return uid_; }

    static std::shared_ptr<Texture> Create(const std::string& name, int width, int height);
    // A texture of one colour.
    static std::shared_ptr<Texture> Solid(const std::string& name, int width, int height, const Color32& c);
    // The engine's plain white texture.
    static const std::shared_ptr<Texture>& whiteTexture();
    // "data/" + path + ".png" (or the path as given when it ends in .png);
    // null with one log line per missing path.
    static std::shared_ptr<Texture> LoadPng(const std::string& path);

private:
    static uint64_t NextUid() {
        static uint64_t next = 0;
        return ++next;
    }
    uint64_t version_ = 1;
    uint64_t uid_ = NextUid();
};

class Sprite : public Asset {
public:
    // The sprite's rect in its texture, in pixels.
    Rect rect;
    // Pivot as a fraction of the size.
    Vector2 pivot{0.5f, 0.5f};
    // Left, bottom, right, top borders for sliced drawing.
    Vector4 border;
    float pixelsPerUnit = 100.0f;
    std::shared_ptr<Texture> texture;

    Vector2 size() const { return rect.size(); }

    static std::shared_ptr<Sprite> Create(const std::string& name, float width, float height);
    // Loads a registered sprite; null (with a log line) when none.
    static std::shared_ptr<Sprite> Load(const std::string& path);
};

}  // namespace Platform
