#include "platform/core/camera.h"

#include "platform/core/engine.h"
#include "platform/core/screen.h"

namespace Platform {

Camera* Camera::main() {
    for (Camera* c : FindObjectsOfType<Camera>())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() { return FindObjectsOfType<Camera>(); }

float Camera::aspect() const {
    float w = rect.width * static_cast<float>(Screen::width());
    float h = rect.height * static_cast<float>(Screen::height());
    return h > 0.0f ? w / h : 1.0f;
}

}  // namespace Platform
