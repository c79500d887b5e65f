#pragma once
// ColorPicker: a colour field the player taps or drags across. Across its
// rect the hue runs from red (left edge) round to red again (right edge);
// up its rect the colour runs from black (bottom) through the full colour
// (middle) to white (top). It keeps the current colour and raises
// onValueChanged with each new one. The object needs a graphic (an image)
// to receive taps; the field's look is the scene's.
#include <memory>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/ui/event_system.h"
#include "platform/ui/sprite.h"

namespace Platform {

class ColorPicker : public Behaviour, public IPointerDownHandler, public IDragHandler {
public:
    Event<Color> onValueChanged;

    const Color& color() const { return color_; }
    // Sets the colour; raises onValueChanged when it changed and notify is set.
    void SetColor(const Color& color, bool notify = true);
    // The colour at a point of the field, each coordinate 0..1 from the
    // lower left corner (clamped).
    static Color ColorAt(Vector2 normalized);
    // A sprite of the field's colours, for the image that receives the taps.
    static std::shared_ptr<Sprite> FieldSprite();
    // Picks the colour at a point of the field, as a tap there would;
    // raises onValueChanged also when the colour stays the same.
    void PickAt(Vector2 normalized);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void PickScreenPoint(const Vector2& screenPoint);
    Color color_ = Color::white;
};

}  // namespace Platform
