/*
 * Raises the cameras' orthographic size in proportion as the screen gets narrower than the design,
 * once on wake.
 */
#include "framework/ui_stack/ui_adapter.h"

#include "platform/core/screen.h"

std::optional<float> UIAdapter::OrthographicSizeFor(float screenAspect) const {
    if (designeSize.y == 0.0f || !(screenAspect > 0.0f)) return std::nullopt;
    const float design = designeSize.x / designeSize.y;
    // Keeps the half width constant: with the defaults, an aspect of 0.5 gives 0.563 * 6.4 / 0.5,
    // about 7.21.
    if (screenAspect < design) return design * designeHalfSize / screenAspect;
    return std::nullopt;
}

void UIAdapter::Awake() {
    if (Platform::Screen::height() <= 0) return;
    const float aspect = static_cast<float>(Platform::Screen::width()) / static_cast<float>(Platform::Screen::height());
    fittedOrthographicSize = OrthographicSizeFor(aspect);
    if (!fittedOrthographicSize) return;
    for (auto& camera : cameras)
        if (camera) camera->orthographicSize = *fittedOrthographicSize;
}
