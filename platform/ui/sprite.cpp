#include "platform/ui/sprite.h"

#include "platform/core/debug.h"

namespace Platform {

std::shared_ptr<Texture> Texture::Create(const std::string& name, int width, int height) {
    auto t = std::make_shared<Texture>();
    t->name = name;
    t->width = width;
    t->height = height;
    return t;
}

std::shared_ptr<Sprite> Sprite::Create(const std::string& name, float width, float height) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->rect = Rect(0.0f, 0.0f, width, height);
    return s;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    auto s = Resources::Load<Sprite>(path);
    if (!s) Debug::LogWarning("Sprite not found: " + path);
    return s;
}

}  // namespace Platform
