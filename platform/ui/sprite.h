#pragma once
// Image assets as named records: sprites (a rect of a texture, here just a
// size) and textures. Registered with Resources by path, or made directly.
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/core/resources.h"

namespace Platform {

class Texture : public Asset {
public:
    int width = 0;
    int height = 0;

    static std::shared_ptr<Texture> Create(const std::string& name, int width, int height);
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
