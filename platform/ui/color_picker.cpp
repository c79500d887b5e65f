/*
 * Turns a tap or drag on the field into a colour. Pointer down and drag both go through
 * PickScreenPoint, which scales the screen point to 0..1 across the rect, and PickAt, which looks
 * the colour up with ColorAt, stores it and tells the listeners. FieldSprite paints its texture
 * with the same ColorAt, so a colour seen in the sprite and the colour picked there come from one
 * formula.
 */
#include "platform/ui/color_picker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/ui/rect_transform.h"

namespace Platform {

void ColorPicker::SetColor(const Color& color, bool notify) {
    const bool changed = color.r != color_.r || color.g != color_.g || color.b != color_.b || color.a != color_.a;
    color_ = color;
    // The new colour is stored before listeners run, so one that reads color() sees it, and one
    // that sets the same colour again raises no further event.
    if (changed && notify) onValueChanged.Invoke(color_);
}

Color ColorPicker::ColorAt(Vector2 normalized) {
    const float u = std::clamp(normalized.x, 0.0f, 1.0f);
    const float v = std::clamp(normalized.y, 0.0f, 1.0f);
    // Hue 1 is red again: keep the right edge red rather than wrapping.
    const float hue = u >= 1.0f ? 0.0f : u;
    // Both halves meet at full saturation and value when v is 0.5. A v of 0.25 gives value 0.5 (a
    // darker hue), and 0.75 gives saturation 0.5 (a paler one).
    if (v <= 0.5f) return Color::HSVToRGB(hue, 1.0f, v * 2.0f);
    return Color::HSVToRGB(hue, 1.0f - (v - 0.5f) * 2.0f, 1.0f);
}

std::shared_ptr<Sprite> ColorPicker::FieldSprite() {
    // Built on the first call and shared by later callers, so a change to the returned sprite
    // shows wherever it is used.
    static const std::shared_ptr<Sprite> field = [] {
        constexpr int kW = 96, kH = 48;
        auto texture = Texture::Create("ColorPicker/Field", kW, kH);
        // Filling with 255 also sets the alpha bytes, which the loop below leaves alone.
        texture->pixels.assign(kW * kH * 4, 255);
        // Rows run from the top.
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // Samples the pixel's centre and flips y: row 0 gives 1 - 0.5/48, about 0.99,
                // which is nearly white.
                const Color c = ColorAt({(x + 0.5f) / kW, 1.0f - (y + 0.5f) / kH});
                uint8_t* px = &texture->pixels[(y * kW + x) * 4];
                px[0] = static_cast<uint8_t>(std::lround(255.0f * c.r));
                px[1] = static_cast<uint8_t>(std::lround(255.0f * c.g));
                px[2] = static_cast<uint8_t>(std::lround(255.0f * c.b));
            }
        auto sprite = Sprite::Create("ColorPicker/Field", kW, kH);
        sprite->texture = texture;
        sprite->rect = Rect(0, 0, kW, kH);
        return sprite;
    }();
    return field;
}

void ColorPicker::PickAt(Vector2 normalized) {
    // A pick is always news, also of the colour already current.
    color_ = ColorAt(normalized);
    onValueChanged.Invoke(color_);
}

void ColorPicker::PickScreenPoint(const Vector2& screenPoint) {
    RectTransform* rect = RectTransform::Of(gameObject());
    if (!rect) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, nullptr, local)) return;
    const Rect r = rect->rect();
    // An empty rect would make the divisions below divide by zero.
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    // Subtracting the rect's own corner makes the point relative to the lower left: with x from
    // -50 and width 100, local 0 becomes 0.5. Results outside 0..1 are left for ColorAt to clamp.
    PickAt({(local.x - r.x) / r.width, (local.y - r.y) / r.height});
}

void ColorPicker::OnPointerDown(PointerEventData& eventData) { PickScreenPoint(eventData.position); }
void ColorPicker::OnDrag(PointerEventData& eventData) { PickScreenPoint(eventData.position); }

}  // namespace Platform
