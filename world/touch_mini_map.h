#pragma once
// The full-screen map's touch camera: one finger pans the orthographic map,
// two fingers pinch its zoom, and the zoom slider shows and sets the same
// distance. In a window the mouse plays the finger (button held and moved)
// and its wheel the pinch.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "world/mouse_settings.h"

namespace Platform {
class Camera;
class Slider;
class Transform;
}  // namespace Platform

class TouchMiniMap : public Platform::Behaviour {
public:
    bool canPan = true;
    bool canScale = true;
    MouseSettings mouseSettings;
    Range angleRange{0.0f, 90.0f};
    Range distanceRange{1.0f, 1000.0f};
    Platform::Ref<Platform::Transform> target;
    float damper = 2.0f;
    Platform::Ref<Platform::Slider> shiju;
    int maxShiju = 40;
    int minShiju = 9;
    Platform::Vector3 targetPan, currentPan;
    float targetDistance = 0.0f, currentDistance = 0.0f;
    Platform::Vector2 oldPos1, oldPos2;
    bool m_isSinleFinger = false;
    bool isTouch = false;

    void Update() override;
    // The zoom slider's change handler.
    void onChangeShiJu(float value);

private:
    // The camera this object carries: the map's camera.
    Platform::Camera* MapCamera();
    void ReadState(Platform::Camera* cam);
    // Takes the current distance: the map's size when orthographic, else a
    // place that far in front of the target.
    void ApplyDistance(Platform::Camera* cam);
    void Pan(Platform::Camera* cam, const Platform::Vector2& movement);
    bool pinching_ = false;
    Platform::Vector2 lastMouse_;
    bool mouseDown_ = false;
};
