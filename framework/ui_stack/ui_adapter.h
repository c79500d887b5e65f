#pragma once
// Fits orthographic cameras to screens narrower than the design: on such a
// screen the design width stays visible. On wake the adapter works out the
// size, keeps it in fittedOrthographicSize and gives it to its cameras.
#include <optional>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/camera.h"
#include "platform/core/math.h"

class UIAdapter : public Platform::Behaviour {
public:
    Platform::Vector2 designeSize{640.0f, 1136.0f};
    float designeHalfSize = 6.4f;
    std::vector<Platform::Ref<Platform::Camera>> cameras;

    // The orthographic size for a screen of the given aspect (width over
    // height), or none when the screen is at least as wide as the design.
    std::optional<float> OrthographicSizeFor(float screenAspect) const;
    // Set on wake from the screen's aspect.
    std::optional<float> fittedOrthographicSize;

    void Awake() override;
};
