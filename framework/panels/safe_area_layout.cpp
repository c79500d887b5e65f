/*
 * Insets a rectangle on one screen shape and maps points between screen pixels and the root
 * rectangle's local space. OnWake and Start fill the camera and scale; the static conversions
 * reach the root and camera through the singleton, and the drag clamps build on them.
 */
#include "framework/panels/safe_area_layout.h"

#include <algorithm>

#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

using Platform::RectTransform;
using Platform::Vector2;

// Width over height must match as floats, so 375 x 812 passes like 1125 x 2436, while a near ratio
// such as 1170 x 2532 does not.
bool SafeAreaLayout::isIPhoneX() {
    return static_cast<float>(Platform::Screen::width()) / static_cast<float>(Platform::Screen::height()) ==
           1125.0f / 2436.0f;
}

void SafeAreaLayout::Start() {
    if (!isIPhoneX()) return;
    if (RectTransform* rect = RectTransform::Of(this)) {
        rect->SetOffsetMin(offsetMin);
        rect->SetOffsetMax(offsetMax);
    }
}

void UI_Manager::OnWake() {
    SingletonComponent::OnWake();
    if (rootRt) canvasScaler = rootRt->GetComponent<Platform::CanvasScaler>();
    if (Platform::GameObject* camera = Platform::GameObject::FindWithTag("UI Camera"))
        uiCamera = camera->GetComponent<Platform::Camera>();
}

void UI_Manager::Start() {
    // The width check avoids dividing by zero; S2U then keeps its default of 1.
    if (rootRt && Platform::Screen::width() > 0) S2U = rootRt->width() / static_cast<float>(Platform::Screen::width());
}

Platform::Rect UI_Manager::UIRect(const RectTransform* rt) {
    const Vector2 p = rt->anchoredPosition();
    const Vector2 s = rt->size();
    return {p.x, p.y, s.x, s.y};
}

Vector2 UI_Manager::UIToScreenPoint(const Vector2& point) {
    UI_Manager* self = Instance();
    if (!self || !self->rootRt) return point;
    const Platform::Vector3 world = self->rootRt->TransformPoint({point.x, point.y, 0.0f});
    return Platform::RectTransformUtility::WorldToScreenPoint(self->uiCamera.get(), world);
}

Vector2 UI_Manager::ScreenToUIPoint(const Vector2& point) {
    UI_Manager* self = Instance();
    // Starting from the input makes it the result when there is no instance or root.
    Vector2 local = point;
    if (self && self->rootRt)
        Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(self->rootRt.get(), point,
                                                                           self->uiCamera.get(), local);
    return local;
}

Vector2 UI_Manager::ClampDragUIPos(const Vector2& screenPoint) const {
    Vector2 p = ScreenToUIPoint(screenPoint);
    // Taken from the height for x as well: with a height of 1000, a point at (700, -620) becomes
    // (500, -500).
    const float half = rootRt ? rootRt->height() * 0.5f : 0.0f;
    p.x = std::clamp(p.x, -half, half);
    p.y = std::clamp(p.y, -half, half);
    return p;
}

// Clamps in canvas units and converts back, so the limits follow the root's size and not the
// screen's pixel count.
Vector2 UI_Manager::ClampDragPos(const Vector2& screenPoint) const { return UIToScreenPoint(ClampDragUIPos(screenPoint)); }
