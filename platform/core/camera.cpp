#include "platform/core/camera.h"

#include "platform/core/engine_state.h"
#include "platform/core/screen.h"

namespace Platform {

// The engine keeps the enabled cameras in creation order, so neither look-up
// searches the scene.
Camera* Camera::main() {
    for (const auto& entry : detail::E().cameras.items())
        if (entry && entry->CompareTag("MainCamera")) return entry;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (const auto& entry : detail::E().cameras.items())
        if (entry) out.push_back(entry);
    return out;
}

float Camera::aspect() const {
    float w = rect.width * static_cast<float>(Screen::width());
    float h = rect.height * static_cast<float>(Screen::height());
    return h > 0.0f ? w / h : 1.0f;
}

}  // namespace Platform
