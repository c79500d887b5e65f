#pragma once
// A camera: the settings game code reads and writes (no rendering here).
#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace Platform {

// A half-line: origin and unit direction.
struct Ray {
    Vector3 origin;
    Vector3 direction;
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};
class Texture;

class Camera : public Behaviour {
public:
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    int cullingMask = -1;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // normalised viewport
    // A RenderTexture to draw into instead of the screen (none: the screen).
    std::shared_ptr<Texture> targetTexture;

    // The first enabled camera tagged "MainCamera", or nullptr.
    static Camera* main();
    // Every enabled camera on an active object, in creation order.
    static std::vector<Camera*> allCameras();
    float aspect() const;

    // Screen points are pixels from the lower left corner of the screen,
    // drawn through this camera's viewport rect, the way the renderer draws.
    // WorldToScreenPoint: x and y the pixel, z the distance in front of the
    // camera along its forward axis (negative: behind it, where x and y
    // mirror).
    Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
    // The half-line from the camera through the pixel: from the near plane
    // for a perspective camera, parallel to forward for an orthographic one.
    Ray ScreenPointToRay(const Vector2& screenPoint) const;
    // The same in the viewport's own units (0..1 across its rect).
    Vector3 WorldToViewportPoint(const Vector3& worldPoint) const;
    Ray ViewportPointToRay(const Vector2& viewportPoint) const;
};

}  // namespace Platform
