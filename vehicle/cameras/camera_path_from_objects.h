#pragma once
// A camera flight along a smooth path through waypoint objects, looking at
// a target; 3 s after start the last waypoint moves to the driving camera,
// so the flight ends where the driving view begins.
#include <optional>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/spline/vertex_path.h"

class CameraPathFromObjects : public Platform::Behaviour {
public:
    CameraPathFromObjects() = default;
    CameraPathFromObjects(const CameraPathFromObjects&) = default;

    std::vector<Platform::Ref<Platform::Transform>> waypoints;
    float speed = 8.0f;
    Platform::Ref<Platform::Transform> lookAtTarget;
    float dstTravelled = 0.0f;
    std::optional<Platform::Splines::VertexPath> path;

    // Moves the last waypoint to the player camera and builds the path again.
    void SetEndPoint();

    void Start() override;
    void Update() override;

private:
    void BuildPath();
};
