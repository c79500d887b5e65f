#pragma once
// Tuning records: a vehicle's handling values (the runtime record), one
// upgrade that adds to some of them, and the per-vehicle tuning asset with
// its base record and wheel positions. The runtime record is kept in the
// typed save store as JSON under "modification_data_" + the asset's id.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"
#include "vehicle/package/car_controller.h"

namespace Tarn::VehicleSimulationEngine::ModificationSystem {

class ModificationController;

struct ModificationConstants {
    static constexpr float PsPerKw = 1.3596216f;
    static constexpr float MaxSpeedToPower = 5.0f;       // power per km/h of top speed
    static constexpr float MaxSpeedToPowerBase = 105.0f;  // the top speed of zero power
    static constexpr float MinSusSpring = 20000.0f, MaxSusSpring = 200000.0f;
    static constexpr float MinSusDamper = 1000.0f, MaxSusDamper = 6000.0f;
    static constexpr float MaxComY = 1.0f;
    static constexpr float ExtrValueForward = 0.8f, ExtrValueSideWay = 0.8f;
    static constexpr float AsynValueForward = 0.48f, AsynValueSideway = 0.64f;

    // Power from a top speed and back (negative below 105 km/h).
    static float PowerOf(float maxSpeed) { return (maxSpeed - MaxSpeedToPowerBase) * MaxSpeedToPower * PsPerKw; }
    static float MaxSpeedOf(float power) { return power / PsPerKw / MaxSpeedToPower + MaxSpeedToPowerBase; }
};

struct ModificationUpgradeData {
    // All additions to the runtime record.
    float maxSpeed = 0.0f;
    float torque = 0.0f;
    float frontGrip = 0.0f;
    float rearGrip = 0.0f;
    int32_t brake = 0;
    float shiftTime = 0.0f;

    float power() const { return ModificationConstants::PowerOf(maxSpeed); }
    void SetPower(float value) { maxSpeed = ModificationConstants::MaxSpeedOf(value); }
};

// The tuning of one vehicle. Suspension stiffness, comY and comZ run 0..1.
struct ModificationRuntimeData {
    int32_t mass = 300;
    float maxSpeed = 80.0f;  // km/h
    float torque = 200.0f;
    float frontGrip = 1.0f, rearGrip = 1.0f;
    float drag = 0.29f;  // carried and copied; not applied
    VehiclePhysics::WheelType wheelType = VehiclePhysics::WheelType::RWD;
    int32_t brake = 1500;
    float shiftTime = 0.7f;  // seconds
    bool useTurbo = false;
    float mileAge = 8500.0f;  // carried and copied; not applied
    float finalRatio = 5.0f;
    std::vector<float> gearRatios{3.2f, 1.91f, 1.53f, 1.27f, 0.9f, 0.6f, 0.45f};
    bool useTCS = true, useESP = true, useABS = true;
    float frontSuspensionDistance = 0.5f, rearSuspensionDistance = 0.5f;
    float frontSuspensionStiffness = 0.6f, rearSuspensionStiffness = 0.6f;
    float frontWheelCamber = 3.0f, rearWheelCamber = 3.0f;
    float frontWheelOffset = 0.0f, rearWheelOffset = 0.0f;  // sideways shift of each wheel, metres
    float steerAngle = 33.0f;  // degrees
    float comY = 0.1f, comZ = 0.5f;

    ModificationRuntimeData() = default;
    // Copies every value; the copy has no owning controller.
    ModificationRuntimeData(const ModificationRuntimeData& other);
    ModificationRuntimeData& operator=(const ModificationRuntimeData& other);

    // The controller that owns the record, or none.
    class ModificationController* ModificationController() const;
    void SetModificationController(class ModificationController* controller);

    float power() const { return ModificationConstants::PowerOf(maxSpeed); }
    void SetPower(float value) { maxSpeed = ModificationConstants::MaxSpeedOf(value); }

    // Adds the upgrade's top speed, torque, grips, brake and shift time.
    void ApplyUpgrade(const ModificationUpgradeData& upgrade);
    // The owning controller's ApplyChange(); nothing without one.
    void ApplyChange();

private:
    void CopyValues(const ModificationRuntimeData& other);
    Platform::Ref<class ModificationController> owner_;
};

// Stored as an object of the field names above; reading needs every field
// (a record missing one does not convert, so the caller's default applies).
void to_json(nlohmann::json& j, const ModificationRuntimeData& d);
void from_json(const nlohmann::json& j, ModificationRuntimeData& d);

// The tuning asset of one vehicle: its id, base record and the local
// positions of its four wheels.
class ModificationConfigData : public Platform::Asset {
public:
    std::string id;
    ModificationRuntimeData runtimeData;
    Platform::Vector3 flWheelPos, frWheelPos, rlWheelPos, rrWheelPos;
};

}  // namespace Tarn::VehicleSimulationEngine::ModificationSystem
