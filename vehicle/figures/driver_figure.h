#pragma once
// Seated figures and cab seats when no authored model exists: a figure is a
// small humanoid rig (hips, spine, neck, head, arms, legs) with its
// animation component, its full-body solver on the hand and foot bones and
// its DriverController; a cab gets the driver system with the driver's and
// the co-driver's seat and their grip, gear, foot and eye points.
#include <memory>
#include <string>

#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "vehicle/figures/car_driver_system.h"

// Cab layout: seat offsets from the cab's origin, in metres; the driver sits
// on the left.
struct DriverCabLayout {
    float seatSide = 0.45f;      // each seat's distance from the centre line
    float wheelForward = 0.45f;  // steering wheel ahead of the seat
    float wheelHeight = 0.55f;   // above the seat
    float eyeHeight = 0.75f;     // eye point above the seat
};

class DriverFigure {
public:
    // The two animation sets (the driver's with "Horning", the co-driver's
    // with "State").
    static std::shared_ptr<Platform::RuntimeAnimatorController> MainDriverAnimator();
    static std::shared_ptr<Platform::RuntimeAnimatorController> CopilotAnimator();

    // A seated figure named after its model, under parent.
    static Platform::GameObject* Build(const std::string& modelName, Platform::Transform* parent = nullptr);

    // The driver system on the cab with both seats; the steering-wheel model
    // is the one given, or a new "SteeringWheel" in front of the driver.
    static CarDriverSystem* BuildCab(Platform::Transform* cab, Platform::Transform* steeringWheel = nullptr,
                                     const DriverCabLayout& layout = {});
};
