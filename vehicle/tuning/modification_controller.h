#pragma once
// Writes a vehicle's tuning into the car controller on the same object at the
// vehicle's start: mass, top speed, torque, brakes, gears, driving aids,
// tyre grip, suspension, camber, track, steering, centre of mass and the
// chassis joint's pitch limits. The record comes from the tuning asset,
// overridden by the copy stored under "modification_data_" + the asset's id;
// upgrades add to it. It acts only where scene data puts it on a vehicle.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "vehicle/input/control_setting_base.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/tuning/modification_data.h"

namespace Tarn::VehicleSimulationEngine::ModificationSystem {

class ModificationController : public Platform::Behaviour {
public:
    ModificationController() = default;
    ModificationController(const ModificationController&) = default;

    // The name of the package's chassis object under the vehicle; the chassis
    // joint is the configurable joint on it or on one of its parents.
    static constexpr const char* ChassisName = "Chassis";
    static std::string StoreKey(const std::string& id) { return "modification_data_" + id; }

    Platform::Ref<VehiclePhysics::CarController> carController;  // taken on wake
    ModificationRuntimeData data;          // the vehicle's tuning
    ModificationRuntimeData upgradedData;  // data plus the upgrades, rebuilt by ApplyChange
    std::shared_ptr<ModificationConfigData> configData;  // scene data
    // Scene data; none by default.
    std::optional<std::vector<ModificationUpgradeData>> upgradeDatas;
    // In Drift the vehicle keeps its own driving aids and tyre friction.
    DriveMode driveMode = DriveMode::Racing;
    bool st = false;  // not used

    // Loads data from the store, the asset's record as default (only with an asset).
    void Deserialize();
    // Stores data under the asset's key.
    void Serialize();
    void SetUpgradeData(std::vector<ModificationUpgradeData> upgrades) { upgradeDatas = std::move(upgrades); }
    // upgradedData = data with every upgrade applied in order.
    void ApplyUpgrade();
    // Writes upgradedData into the vehicle (after ApplyUpgrade); nothing without a car controller.
    void ApplyChange();

    void Awake() override;
    void Start() override { ApplyChange(); }

private:
    void ApplyWheel(Platform::WheelCollider* wheel, const Platform::Vector3& assetPos, bool front, bool left);
    void ApplyChassisJoint();
};

}  // namespace Tarn::VehicleSimulationEngine::ModificationSystem
