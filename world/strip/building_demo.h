#pragma once
// The strip world's demo: BuildingDemo lays the strip between the two
// cities of the test-mode settings, side roads on, at start; StripFlyCamera
// flies the camera along it (the start side towards the highway, the
// highway, then the end side) at a steady speed, as the player it stands
// for (tagged "Player", so the highway areas see it pass).
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

class BuildingDemo : public Platform::Behaviour {
public:
    void Start() override;
};

class StripFlyCamera : public Platform::Behaviour {
public:
    float speed = 40.0f;    // metres per second
    float height = 18.0f;   // above the road
    float lookAhead = 60.0f;
    // The path, set from the laid strip by Follow.
    std::vector<Platform::Vector3> points;

    // The path from the start map through the two connection pieces to the
    // end map.
    void Follow();
    void Update() override;

private:
    size_t next_ = 1;
};
