#pragma once
// Fits orthographic cameras to screens narrower than the design: on such a
// screen the design width stays visible.
//
// The engine layer has no camera component yet, so on wake the adapter
// computes the size the cameras should get and keeps it in
// fittedOrthographicSize; writing it into `cameras` waits for the camera.
#include <optional>
#include <vector>

#include "platform/behaviour.h"
#include "platform/math.h"

namespace Platform {
class Camera;
}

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
