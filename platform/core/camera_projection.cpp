// The camera's world-to-screen point and screen-point ray, matching the
// renderer's view and projection (the camera looks along its +z, the field
// of view is vertical).
#include <cmath>

#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"

namespace Platform {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Half the view's height and width at one unit in front of the camera
// (perspective), or in world units (orthographic).
void HalfExtents(const Camera& cam, float& halfW, float& halfH) {
    halfH = cam.orthographic ? cam.orthographicSize : std::tan(cam.fieldOfView * 0.5f * kDegToRad);
    halfW = halfH * cam.aspect();
}

Vector2 ViewportToScreen(const Camera& cam, const Vector2& v) {
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    return {(cam.rect.x + v.x * cam.rect.width) * sw, (cam.rect.y + v.y * cam.rect.height) * sh};
}

Vector2 ScreenToViewport(const Camera& cam, const Vector2& s) {
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    const float w = cam.rect.width * sw, h = cam.rect.height * sh;
    return {w > 0.0f ? (s.x - cam.rect.x * sw) / w : 0.0f, h > 0.0f ? (s.y - cam.rect.y * sh) / h : 0.0f};
}

}  // namespace

Vector3 Camera::WorldToViewportPoint(const Vector3& worldPoint) const {
    const Vector3 local = transform()->worldToLocalMatrix().MultiplyPoint3x4(worldPoint);
    float halfW = 1.0f, halfH = 1.0f;
    HalfExtents(*this, halfW, halfH);
    if (orthographic) return {0.5f + 0.5f * local.x / halfW, 0.5f + 0.5f * local.y / halfH, local.z};
    // On the camera's plane the point has no screen position; keep it finite.
    const float z = std::fabs(local.z) < 1e-6f ? (local.z < 0.0f ? -1e-6f : 1e-6f) : local.z;
    return {0.5f + 0.5f * local.x / (z * halfW), 0.5f + 0.5f * local.y / (z * halfH), local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
    const Vector3 v = WorldToViewportPoint(worldPoint);
    const Vector2 s = ViewportToScreen(*this, {v.x, v.y});
    return {s.x, s.y, v.z};
}

Ray Camera::ViewportPointToRay(const Vector2& viewportPoint) const {
    float halfW = 1.0f, halfH = 1.0f;
    HalfExtents(*this, halfW, halfH);
    const float x = (viewportPoint.x * 2.0f - 1.0f) * halfW, y = (viewportPoint.y * 2.0f - 1.0f) * halfH;
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    if (orthographic) {
        const Vector3 origin = toWorld.MultiplyPoint3x4({x, y, nearClipPlane});
        const Vector3 ahead = toWorld.MultiplyPoint3x4({x, y, nearClipPlane + 1.0f});
        return {origin, (ahead - origin).normalized()};
    }
    const Vector3 eye = toWorld.MultiplyPoint3x4(Vector3::zero);
    const Vector3 origin = toWorld.MultiplyPoint3x4(Vector3(x, y, 1.0f) * nearClipPlane);
    return {origin, (origin - eye).normalized()};
}

Ray Camera::ScreenPointToRay(const Vector2& screenPoint) const {
    return ViewportPointToRay(ScreenToViewport(*this, screenPoint));
}

}  // namespace Platform
