/*
 * The work is done when a drag ends: OnEndDrag measures the canvas and the strip, then tweens the
 * strip's local x back into range or leaves it alone. With a screen of 1000 and a strip of 1500
 * the range is -500 to 0, so -700 returns to -500 and -200 stays.
 */
#include "framework/scroll_views/scroll_view_rc.h"

#include "platform/core/debug.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

using Platform::RectTransform;

float ScrollViewRC::CanvasWidth() const {
    // The width of the root canvas this strip sits on: the screen width in
    // canvas units, as the menu canvas's rect gives it.
    for (Platform::Transform* t = transform(); t; t = t->parent()) {
        Platform::Canvas* canvas = t->gameObject()->GetComponent<Platform::Canvas>();
        // Nested canvases are passed over, since their rect can be smaller than the screen.
        if (canvas && canvas->isRootCanvas())
            if (RectTransform* rect = canvas->rectTransform()) return rect->rect().width;
    }
    Platform::Debug::LogWarning("ScrollViewRC: " + name() + " is not on a canvas");
    return 0.0f;
}

void ScrollViewRC::OnEndDrag(Platform::PointerEventData&) {
    screenWidth = CanvasWidth();
    // Zero means not measured yet, so a width of 0 is measured again at the next drag end.
    if (_contonWidth == 0.0f)
        if (RectTransform* self = RectTransform::Of(this)) _contonWidth = self->rect().width;
    Platform::Transform* strip = conton.get();
    if (!strip) {
        Platform::Debug::LogWarning("ScrollViewRC: " + name() + " has no strip");
        return;
    }
    const float x = strip->localPosition().x;
    if (x > 0.0f) Platform::DOLocalMoveX(strip, 0.0f, kReturnSeconds);
    if (_contonWidth < screenWidth)
        Platform::DOLocalMoveX(strip, 0.0f, kReturnSeconds);
    else if (x < screenWidth - _contonWidth)
        Platform::DOLocalMoveX(strip, screenWidth - _contonWidth, kReturnSeconds);
}
