#pragma once
// A texture (or a render texture) drawn with a uv rect.
#include <memory>

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace Platform {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    std::string textureName() const { return texture_ ? texture_->name : std::string(); }
    // The part of the texture shown, in 0..1 units.
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& r) { uvRect_ = r; }

    // Sizes the rect to the texture times the uv rect.
    void SetNativeSize() override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Platform
