#pragma once
// The tutorial's pointer bubble: it lifts one control above the dark
// backdrop (a canvas of its own with sorting order 10, and a raycaster so
// that it still takes taps), lies beside it with a short instruction and
// bobs towards it. ToDestroy puts the control back as it was.
#include <array>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/tween/tween.h"

namespace Platform {
class Canvas;
class GameObject;
class GraphicRaycaster;
class RectTransform;
class Text;
}  // namespace Platform

class GuideHelpPane : public Platform::Behaviour {
public:
    // The side the arrow points to; the bubble lies on the other side.
    enum class PointType : int { Up = 0, Down = 1, Left = 2, Right = 3 };

    Platform::Ref<Platform::Text> showText;
    Platform::Ref<Platform::RectTransform> pane;
    std::array<Platform::Ref<Platform::GameObject>, 4> points{};
    Platform::Ref<Platform::RectTransform> pointTarget;
    PointType pointType = PointType::Up;
    bool startHaveCanvas = false;
    Platform::Ref<Platform::Canvas> targetCanvas;
    bool startOverrideSorting = false;
    int startSortingOrder = 0;
    Platform::Ref<Platform::GraphicRaycaster> graphicRaycaster;
    bool startHaveGraphicRaycaster = false;
    Platform::Tweener tweener;

    Platform::RectTransform* rect() const;
    void Show(const std::string& showWord, Platform::RectTransform* target, PointType type,
              Platform::Vector2 movePos);
    void ToDestroy();

    void Update() override;

private:
    void FitToText();
};
