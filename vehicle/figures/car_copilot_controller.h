#pragma once
// The co-driver's seat: the figure seated there follows its animation only
// (no hand targets). It idles, talks or plays with a phone, changing mood
// every 30 s while rested, and sleeps while its energy is below half. In the
// co-driver's first-person view its head is collapsed and the hood camera
// sits at the seat's eye point.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "vehicle/figures/driver_controller.h"

class CarCopilotController : public Platform::Behaviour {
public:
    enum class CopilotState : int { Idle = 0, Talk = 1, PlayPhone = 2, Sleep = 3, Count = 4 };

    CarCopilotController() = default;
    CarCopilotController(const CarCopilotController&) = default;

    Platform::Ref<Platform::Transform> hoodPoint;  // the co-driver's eye point (scene data)
    CopilotState copilotState = CopilotState::Idle;
    Platform::Ref<DriverController> driver;
    float changeTime = 0.0f;  // seconds since the last mood change

    // Stores the state and gives it to the figure's animation ("State").
    void ChangeState(CopilotState state);
    // Replaces the seated figure by a copy of the template, its solver off
    // (none: the seat stays empty).
    void CreateDriver(Platform::GameObject* figureTemplate);

    void Update() override;
};
