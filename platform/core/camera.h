#pragma once
// A camera: the settings game code reads and writes (no rendering here).
#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace Platform {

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
};

}  // namespace Platform
