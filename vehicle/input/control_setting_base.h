/*
 * Holds the defaults and slider ranges for the touch, tilt and wheel settings, beside accessors
 * for the stored values. The accessors are mostly virtual, so a subclass can replace a default, a
 * range or the way a value is stored. ControlSettingTruck replaces only the step that hands the
 * settings to two buttons and a wheel.
 */
#pragma once
// The player's control settings (key-value store; the setters write and
// save at once and do not clamp) and their push into the on-screen controls.
#include "platform/core/behaviour.h"
#include "platform/input/input_mapping.h"
#include "vehicle/package/mobile_controls.h"

// The numbers themselves go into the store, so renumbering would change the meaning of choices
// already saved.
enum class DriveMode { Racing = 0, Drift = 1 };

class ControlSettingBase : public Platform::Behaviour {
public:
    // These count only while the matching key has no stored value; changing one leaves a player's
    // saved setting as it is.
    float defaultTouchSensitivity = 3.0f;
    float defaultGravitySensitivity = 2.0f;
    float defaultSteerWheelMaxAngle = 180.0f;

    virtual float DefaultTouchSensitivity() const { return defaultTouchSensitivity; }
    virtual float DefaultGravitySensitivity() const { return defaultGravitySensitivity; }
    virtual float DefaultSteerWheelMaxAngle() const { return defaultSteerWheelMaxAngle; }
    virtual float TouchSensitivityMinValue() const { return 1.0f; }
    virtual float TouchSensitivityMaxValue() const { return 10.0f; }
    virtual float TouchSensitivity() const;
    virtual void SetTouchSensitivity(float value);
    virtual float SteeringWheelMinValue() const { return 90.0f; }
    virtual float SteeringWheelMaxValue() const { return 360.0f; }
    virtual float SteeringWheelMaxAngle() const;
    virtual void SetSteeringWheelMaxAngle(float value);
    // Not a stored setting: ControlSettingTruck copies it to the wheel together with the largest
    // angle.
    virtual float SteeringWheelResetPosSpeed() const { return 10000.0f; }
    virtual float GravityMinValue() const { return 1.0f; }
    virtual float GravityMaxValue() const { return 6.0f; }
    virtual float GravitySensitivity() const;
    virtual void SetGravitySensitivity(float value);
    virtual void ApplyControlChange() {}

    static DriveMode DefaultDriveMode() { return DriveMode::Racing; }
    DriveMode driveMode() const;
    void SetDriveMode(DriveMode mode);

protected:
    ControlSettingBase() = default;
    ControlSettingBase(const ControlSettingBase&) = default;
};

class ControlSettingTruck : public ControlSettingBase {
public:
    ControlSettingTruck() = default;
    ControlSettingTruck(const ControlSettingTruck&) = default;
    Platform::Ref<InputMapping::TouchButton> leftButton, rightButton;
    Platform::Ref<VehiclePhysics::SteeringWheelControl> steeringWheelController;
    void ApplyControlChange() override;
};
