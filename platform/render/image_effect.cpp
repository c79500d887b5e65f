/*
 * Keeps a table from camera address to effect callback, which After runs to get a material and
 * ChannelMask turns into channel switches.
 */
#include "platform/render/image_effect.h"

#include <map>

#include "platform/core/engine.h"
#include "platform/core/material.h"

namespace Platform {

namespace {
// A function-local static is built on first use, so it is ready whatever the order of static
// initialisers.
std::map<const Camera*, ImageEffects::Effect>& Effects() {
    static std::map<const Camera*, ImageEffects::Effect> effects;
    return effects;
}
const int kClearAtStart = Engine::AddInitHook([] { Effects().clear(); });
}  // namespace

void ImageEffects::Set(const Camera* camera, Effect effect) { Effects()[camera] = std::move(effect); }

// Call this before the camera is freed, or a new camera at the same address would find the old
// effect.
void ImageEffects::Remove(const Camera* camera) { Effects().erase(camera); }

std::shared_ptr<Material> ImageEffects::After(const Camera* camera) {
    auto it = Effects().find(camera);
    return it == Effects().end() || !it->second ? nullptr : it->second();
}

void ImageEffects::ChannelMask(const Material& material, bool& red, bool& green, bool& blue) {
    red = green = blue = true;
    if (material.shader != kChromaShader) return;
    red = material.IsKeywordEnabled("ENABLE_RED_CHANNEL");
    green = material.IsKeywordEnabled("ENABLE_GREEN_CHANNEL");
    blue = material.IsKeywordEnabled("ENABLE_BLUE_CHANNEL");
}

}  // namespace Platform
