#pragma once
// The driver's seat in the cab: the figure seated there keeps its hands on
// the steering wheel (which its grips turn with), moves the right hand to
// the gear lever for a second after every gear change and to the horn while
// the horn is held, and in the driver's first-person view has its head
// collapsed, with the hood camera at the seat's eye point.
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "vehicle/figures/driver_controller.h"

class CarDriverController : public Platform::Behaviour {
public:
    enum class DriverState : int { Driving = 0, Gearing = 1, Horning = 2, BackToDriving = 3 };

    CarDriverController() = default;
    CarDriverController(const CarDriverController&) = default;

    // ---- scene data ----
    Platform::Ref<Platform::Transform> steeringWheelLeftPoint, steeringWheelRightPoint;
    Platform::Ref<Platform::Transform> steeringWheelHornPoint;
    Platform::Ref<Platform::Transform> gearPoint;
    Platform::Ref<Platform::Transform> leftFootPoint, rightFootPoint;
    Platform::Ref<Platform::Transform> hoodPoint;  // the driver's eye point
    Platform::Vector3 driverThirdPos;  // the figure's local position in the third-person views
    Platform::Vector3 driverFirstPos;  // ... and in the driver's first-person view

    // ---- run time ----
    Platform::Ref<Platform::Transform> leftHandPoint, rightHandPoint;  // the targets the IK hands follow
    DriverState driverState = DriverState::Driving;
    Platform::Ref<DriverController> driver;
    Platform::CoroutineHandle gearAction;
    int32_t lastGear = 0;
    bool haveSetPosition = false;
    Platform::Ref<Platform::Transform> steeringWheel;
    Platform::Ref<Platform::Transform> steeringWheelLeftParentPoint, steeringWheelRightParentPoint;

    // Replaces the seated figure by a copy of the template (none: the seat
    // stays empty).
    void CreateDriver(Platform::GameObject* figureTemplate);

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void ChangeGear();
    Platform::Coroutine GearAction();
};
