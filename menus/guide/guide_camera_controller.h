#pragma once
// The first mission's guide camera: the player's camera follows a fixed
// camera point in the world (far clip 5000, near 1, no fog), and flies back
// to the vehicle, the chase camera taking over again when it has arrived
// and the clip planes and fog back as they were.
#include <functional>

#include "framework/templates/listed_component.h"
#include "framework/templates/singleton_component.h"
#include "platform/core/object.h"
#include "platform/tween/tween.h"

namespace Platform {
class Camera;
}

// A camera point of the fly-over; the first registered is the one followed.
class GuideCameraPoint : public Tarn::Template::ListedComponent<GuideCameraPoint> {
public:
    static GuideCameraPoint* FirstPoint() { return All().empty() ? nullptr : All().front(); }
};

class GuideCameraController : public Tarn::Template::SingletonComponent<GuideCameraController> {
public:
    Platform::Ref<Platform::Camera> gameCamera;
    // The chase camera that carries the player camera.
    Platform::Ref<Platform::Behaviour> chaseCamera;
    Platform::Ref<GuideCameraPoint> currentPoint;
    Platform::Tweener moveTweener, rotateTweener;
    bool isTarget = false;
    std::function<void()> finishAction;
    float startCameraFarClipPlane = 500.0f;
    float startCameraNearClipPlane = 0.1f;
    // The fog as it was before the point was followed (a sky without fog
    // keeps none).
    bool startFog = true;

    // The return's length from the camera's distance to its rig.
    static float BackDuration(float distance);

    void FindCameraPoint();
    void BackCamera(std::function<void()> action);
    void CameraFinish();
    void LateUpdate() override;
};
