/*
 * Reads and writes the control settings as named player preferences and hands them to the
 * on-screen controls. A getter asks the store on each call and falls back to the object's default
 * when the key has no value, so nothing is cached here and settings objects share the same saved
 * numbers. Storing a value changes no control by itself: ApplyControlChange has to follow the
 * setter.
 */
#include "vehicle/input/control_setting_base.h"

#include "platform/storage/player_prefs.h"

using Platform::PlayerPrefs;

namespace {
void SetFloat(const char* key, float v) {
    PlayerPrefs::SetFloat(key, v);
    PlayerPrefs::Save();
}
}  // namespace

float ControlSettingBase::TouchSensitivity() const {
    return PlayerPrefs::GetFloat("TouchSensitivity", DefaultTouchSensitivity());
}
void ControlSettingBase::SetTouchSensitivity(float value) { SetFloat("TouchSensitivity", value); }
float ControlSettingBase::SteeringWheelMaxAngle() const {
    return PlayerPrefs::GetFloat("SteeringWheelMaxAngle", DefaultSteerWheelMaxAngle());
}
void ControlSettingBase::SetSteeringWheelMaxAngle(float value) { SetFloat("SteeringWheelMaxAngle", value); }
float ControlSettingBase::GravitySensitivity() const {
    return PlayerPrefs::GetFloat("GravitySensitivity", DefaultGravitySensitivity());
}
void ControlSettingBase::SetGravitySensitivity(float value) { SetFloat("GravitySensitivity", value); }
DriveMode ControlSettingBase::driveMode() const {
    return static_cast<DriveMode>(PlayerPrefs::GetInt("DriveMode", static_cast<int>(DefaultDriveMode())));
}
void ControlSettingBase::SetDriveMode(DriveMode mode) {
    PlayerPrefs::SetInt("DriveMode", static_cast<int>(mode));
    PlayerPrefs::Save();
}

void ControlSettingTruck::ApplyControlChange() {
    float s = TouchSensitivity();
    for (auto* b : {leftButton.get(), rightButton.get()})
        if (b) {
            // One setting feeds both the sensitivity and the gravity of the button's axis: a
            // stored 3 gives 3 and 3.
            b->SetDigitalAxisSensitivity(s);
            b->SetDigitalAxisGravity(s);
        }
    if (auto* w = steeringWheelController.get()) {
        w->maximumSteeringAngle = SteeringWheelMaxAngle();
        w->resetPosSpeed = SteeringWheelResetPosSpeed();
    }
}
