#pragma once
// A sprite on a canvas, with fill for progress bars and radial timers.
#include <memory>

#include "platform/ui/graphic.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_system.h"

namespace Platform {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins by method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    // Setting the sprite it shows already changes nothing (buttons set
    // their mark every frame): no layout pass is asked for.
    void SetSprite(std::shared_ptr<Sprite> sprite) {
        if (sprite == sprite_) return;
        sprite_ = std::move(sprite);
        UISystem::MarkLayoutDirty();
    }
    // Shown instead of the sprite while set.
    const std::shared_ptr<Sprite>& overrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
        if (sprite == overrideSprite_) return;
        overrideSprite_ = std::move(sprite);
        UISystem::MarkLayoutDirty();
    }
    // The sprite's name, or "" without one.
    std::string spriteName() const;

    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    // Clamped to 0..1.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool v) { fillCenter_ = v; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }
    // Hits where the sprite's alpha is below this are ignored (0: all hit).
    float alphaHitTestMinimumThreshold = 0.0f;

    // Sizes the rect to the sprite.
    void SetNativeSize() override;

    // Layout: the sprite's size (0 without a sprite).
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredWidth() const override;
    float preferredHeight() const override;
    float flexibleWidth() const override { return -1.0f; }
    float flexibleHeight() const override { return -1.0f; }

private:
    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
};

}  // namespace Platform
