#include "vehicle/tuning/modification_data.h"

#include <nlohmann/json.hpp>

#include "vehicle/tuning/modification_controller.h"

namespace Tarn::VehicleSimulationEngine::ModificationSystem {

ModificationRuntimeData::ModificationRuntimeData(const ModificationRuntimeData& other) { CopyValues(other); }

ModificationRuntimeData& ModificationRuntimeData::operator=(const ModificationRuntimeData& other) {
    // The owner stays: an assigned record still belongs to its controller.
    if (this != &other) CopyValues(other);
    return *this;
}

void ModificationRuntimeData::CopyValues(const ModificationRuntimeData& o) {
    mass = o.mass;
    maxSpeed = o.maxSpeed;
    torque = o.torque;
    frontGrip = o.frontGrip;
    rearGrip = o.rearGrip;
    drag = o.drag;
    wheelType = o.wheelType;
    brake = o.brake;
    shiftTime = o.shiftTime;
    useTurbo = o.useTurbo;
    mileAge = o.mileAge;
    finalRatio = o.finalRatio;
    gearRatios = o.gearRatios;
    useTCS = o.useTCS;
    useESP = o.useESP;
    useABS = o.useABS;
    frontSuspensionDistance = o.frontSuspensionDistance;
    rearSuspensionDistance = o.rearSuspensionDistance;
    frontSuspensionStiffness = o.frontSuspensionStiffness;
    rearSuspensionStiffness = o.rearSuspensionStiffness;
    frontWheelCamber = o.frontWheelCamber;
    rearWheelCamber = o.rearWheelCamber;
    frontWheelOffset = o.frontWheelOffset;
    rearWheelOffset = o.rearWheelOffset;
    steerAngle = o.steerAngle;
    comY = o.comY;
    comZ = o.comZ;
}

ModificationController* ModificationRuntimeData::ModificationController() const { return owner_.get(); }

void ModificationRuntimeData::SetModificationController(class ModificationController* controller) {
    owner_ = controller;
}

void ModificationRuntimeData::ApplyUpgrade(const ModificationUpgradeData& upgrade) {
    maxSpeed += upgrade.maxSpeed;
    torque += upgrade.torque;
    frontGrip += upgrade.frontGrip;
    rearGrip += upgrade.rearGrip;
    brake += upgrade.brake;
    shiftTime += upgrade.shiftTime;
}

void ModificationRuntimeData::ApplyChange() {
    if (class ModificationController* c = owner_.get()) c->ApplyChange();
}

void to_json(nlohmann::json& j, const ModificationRuntimeData& d) {
    j = nlohmann::json{{"mass", d.mass},
                       {"maxSpeed", d.maxSpeed},
                       {"torque", d.torque},
                       {"frontGrip", d.frontGrip},
                       {"rearGrip", d.rearGrip},
                       {"drag", d.drag},
                       {"wheelType", static_cast<int>(d.wheelType)},
                       {"brake", d.brake},
                       {"shiftTime", d.shiftTime},
                       {"useTurbo", d.useTurbo},
                       {"mileAge", d.mileAge},
                       {"finalRatio", d.finalRatio},
                       {"gearRatios", d.gearRatios},
                       {"useTCS", d.useTCS},
                       {"useESP", d.useESP},
                       {"useABS", d.useABS},
                       {"frontSuspensionDistance", d.frontSuspensionDistance},
                       {"rearSuspensionDistance", d.rearSuspensionDistance},
                       {"frontSuspensionStiffness", d.frontSuspensionStiffness},
                       {"rearSuspensionStiffness", d.rearSuspensionStiffness},
                       {"frontWheelCamber", d.frontWheelCamber},
                       {"rearWheelCamber", d.rearWheelCamber},
                       {"frontWheelOffset", d.frontWheelOffset},
                       {"rearWheelOffset", d.rearWheelOffset},
                       {"steerAngle", d.steerAngle},
                       {"comY", d.comY},
                       {"comZ", d.comZ}};
}

void from_json(const nlohmann::json& j, ModificationRuntimeData& d) {
    // Into a scratch record first, so that a record that fails half-way
    // leaves the target as it was.
    ModificationRuntimeData r;
    j.at("mass").get_to(r.mass);
    j.at("maxSpeed").get_to(r.maxSpeed);
    j.at("torque").get_to(r.torque);
    j.at("frontGrip").get_to(r.frontGrip);
    j.at("rearGrip").get_to(r.rearGrip);
    j.at("drag").get_to(r.drag);
    const int wheelType = j.at("wheelType").get<int>();
    if (wheelType < 0 || wheelType > 3) throw std::out_of_range("wheelType outside 0..3");
    r.wheelType = static_cast<VehiclePhysics::WheelType>(wheelType);
    j.at("brake").get_to(r.brake);
    j.at("shiftTime").get_to(r.shiftTime);
    j.at("useTurbo").get_to(r.useTurbo);
    j.at("mileAge").get_to(r.mileAge);
    j.at("finalRatio").get_to(r.finalRatio);
    j.at("gearRatios").get_to(r.gearRatios);
    j.at("useTCS").get_to(r.useTCS);
    j.at("useESP").get_to(r.useESP);
    j.at("useABS").get_to(r.useABS);
    j.at("frontSuspensionDistance").get_to(r.frontSuspensionDistance);
    j.at("rearSuspensionDistance").get_to(r.rearSuspensionDistance);
    j.at("frontSuspensionStiffness").get_to(r.frontSuspensionStiffness);
    j.at("rearSuspensionStiffness").get_to(r.rearSuspensionStiffness);
    j.at("frontWheelCamber").get_to(r.frontWheelCamber);
    j.at("rearWheelCamber").get_to(r.rearWheelCamber);
    j.at("frontWheelOffset").get_to(r.frontWheelOffset);
    j.at("rearWheelOffset").get_to(r.rearWheelOffset);
    j.at("steerAngle").get_to(r.steerAngle);
    j.at("comY").get_to(r.comY);
    j.at("comZ").get_to(r.comZ);
    d = r;
}

}  // namespace Tarn::VehicleSimulationEngine::ModificationSystem
