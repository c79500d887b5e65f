#pragma once
// One standing figure of the driver showroom: its driver, and the point its
// head turns to (the showroom's orbit camera).
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "vehicle/driver_data.h"

class DriverShowController : public Platform::Behaviour {
public:
    Platform::Ref<DriverData> driverData;
    // The gaze target; the orbit camera once the figure starts.
    Platform::Ref<Platform::Transform> aimTarget;

    void Start() override;
};
