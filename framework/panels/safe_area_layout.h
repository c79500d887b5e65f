#pragma once
// Two small layout helpers of the menu canvases: SafeAreaLayout (insets one
// rectangle on one display shape) and UI_Manager (screen and canvas points).
#include "framework/templates/singleton_component.h"
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Platform {
class Camera;
class CanvasScaler;
class RectTransform;
}  // namespace Platform

class SafeAreaLayout : public Platform::Behaviour {
public:
    Platform::Vector2 offsetMin{0.0f, 200.0f};
    Platform::Vector2 offsetMax{0.0f, -200.0f};
    // The screen's width over its height is exactly 1125 / 2436.
    static bool isIPhoneX();
    void Start() override;
};

class UI_Manager : public Tarn::Template::SingletonComponent<UI_Manager> {
public:
    Platform::Ref<Platform::RectTransform> rootRt;
    Platform::Ref<Platform::CanvasScaler> canvasScaler;
    Platform::Ref<Platform::Camera> uiCamera;
    static inline float S2U = 1.0f;

    static Platform::Rect UIRect(const Platform::RectTransform* rt);
    static Platform::Vector2 UIToScreenPoint(const Platform::Vector2& point);
    static Platform::Vector2 ScreenToUIPoint(const Platform::Vector2& point);
    Platform::Vector2 ClampDragUIPos(const Platform::Vector2& screenPoint) const;
    Platform::Vector2 ClampDragPos(const Platform::Vector2& screenPoint) const;

    void Start() override;

protected:
    void OnWake() override;
};
