#pragma once
// TipsUnit: a floating one-line notice made from the shared top canvas's tip
// template (PublicCanvas::CreateTip). It fades in over 0.5 s, stays 2 s and
// fades out over 0.5 s, all on real time, then removes itself; meanwhile it
// drifts 100 units upward over 3 s of game time (so it barely moves while a
// modal page slows time).
#include <memory>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace Platform {
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
}

class TipsUnit : public Platform::Behaviour {
public:
    Platform::Ref<Platform::RectTransform> rect;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::Text> showText;
    Platform::Ref<Platform::Image> markImage;  // optional

    // Sets the text and the mark (hidden without a sprite), activates the
    // tip and starts its show routine.
    void Init(const std::string& text, std::shared_ptr<Platform::Sprite> markSprite = nullptr);

private:
    Platform::Coroutine ShowRoutine();
};
