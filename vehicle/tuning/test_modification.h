#pragma once
// Two buttons that switch the control settings' drive mode between racing
// (the tuning's driving aids and tyre grip apply) and drift.
#include "platform/core/behaviour.h"
#include "vehicle/input/control_setting_base.h"

namespace Tarn::VehicleSimulationEngine::ModificationSystem {

class TestModification : public Platform::Behaviour {
public:
    TestModification() = default;
    TestModification(const TestModification&) = default;
    Platform::Ref<ControlSettingBase> controlSetting;  // on the same object, taken on wake

    void Awake() override { controlSetting = GetComponent<ControlSettingBase>(); }
    // Drive mode Drift, applied.
    void SetDrive() { Set(DriveMode::Drift); }
    // Drive mode Racing, applied.
    void SetSimulator() { Set(DriveMode::Racing); }

private:
    void Set(DriveMode mode);
};

}  // namespace Tarn::VehicleSimulationEngine::ModificationSystem
