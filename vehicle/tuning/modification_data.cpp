/*
 * Copies, upgrades and converts tuning records while keeping the link to the owning controller
 * apart from the values. Both copy operations pass through CopyValues, which leaves the owner out,
 * and reading from JSON ends in an assignment, so a record refilled from a save still belongs to
 * its controller. Changing values notifies nobody: ApplyChange has to be called afterwards to pass
 * the change on.
 */
#include "vehicle/tuning/modification_data.h"

#include <nlohmann/json.hpp>

#include "platform/text/checked_number.h"
#include "vehicle/tuning/modification_controller.h"

namespace Tarn::VehicleSimulationEngine::ModificationSystem {

ModificationRuntimeData::ModificationRuntimeData(const ModificationRuntimeData& other) { CopyValues(other); }

ModificationRuntimeData& ModificationRuntimeData::operator=(const ModificationRuntimeData& other) {
    // The owner stays: an assigned record still belongs to its controller.
    if (this != &other) CopyValues(other);
    return *this;
}

// Lists the fields by hand, so a field added to the struct must be added here too. Otherwise a
// copied record would silently hold the field's default and an assigned one its previous value.
// owner_ must stay out: with it, a scratch copy could trigger the real vehicle's controller.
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

// The class keyword is needed because the member function of the same name hides the type inside
// this class.
void ModificationRuntimeData::SetModificationController(class ModificationController* controller) {
    owner_ = controller;
}

// Adds onto the present values, so applying the same upgrade twice counts twice. A negative value
// lowers: a shiftTime of -0.1 takes the default 0.7 to 0.6 seconds.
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
    // Each inner pair starts with a string, so the library builds an object. The keys must match
    // those in from_json, which refuses a record lacking one.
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

namespace {
constexpr const char* kRecordSource = "vehicle modification record";
// A number of the record through the checked reader: one that is not a
// finite number within the field's type keeps the field's default.
template <class T>
void Num(const nlohmann::json& j, const char* key, T& field) {
    // A missing key makes at() throw and ends the whole read, whereas an unusable value falls back
    // to what the field already holds, the struct's default in a fresh record.
    field = Platform::CheckedNumber<T>(j.at(key), field, {kRecordSource, key});
}
}  // namespace

void from_json(const nlohmann::json& j, ModificationRuntimeData& d) {
    // Into a scratch record first, so that a record that fails half-way
    // leaves the target as it was.
    ModificationRuntimeData r;
    Num(j, "mass", r.mass);
    Num(j, "maxSpeed", r.maxSpeed);
    Num(j, "torque", r.torque);
    Num(j, "frontGrip", r.frontGrip);
    Num(j, "rearGrip", r.rearGrip);
    Num(j, "drag", r.drag);
    // The fallback of -1 lies outside the accepted range, so an unreadable wheel type is rejected
    // by the next check instead of becoming a default, and the cast only sees 0 to 3.
    const int wheelType = Platform::CheckedNumber<int>(j.at("wheelType"), -1, {kRecordSource, "wheelType"});
    if (wheelType < 0 || wheelType > 3) throw std::out_of_range("wheelType outside 0..3");
    r.wheelType = static_cast<VehiclePhysics::WheelType>(wheelType);
    Num(j, "brake", r.brake);
    Num(j, "shiftTime", r.shiftTime);
    // The flags bypass the checked reader: a value that is not a JSON boolean throws, and the
    // record is refused.
    j.at("useTurbo").get_to(r.useTurbo);
    Num(j, "mileAge", r.mileAge);
    Num(j, "finalRatio", r.finalRatio);
    // The scratch record starts with seven default ratios; without clearing, a stored list of five
    // would come out as twelve.
    r.gearRatios.clear();
    // An unusable entry becomes 1.0 rather than being dropped, so the gears after it keep their
    // positions.
    for (const auto& g : j.at("gearRatios"))
        r.gearRatios.push_back(Platform::CheckedNumber<float>(g, 1.0f, {kRecordSource, "gearRatios"}));
    j.at("useTCS").get_to(r.useTCS);
    j.at("useESP").get_to(r.useESP);
    j.at("useABS").get_to(r.useABS);
    Num(j, "frontSuspensionDistance", r.frontSuspensionDistance);
    Num(j, "rearSuspensionDistance", r.rearSuspensionDistance);
    Num(j, "frontSuspensionStiffness", r.frontSuspensionStiffness);
    Num(j, "rearSuspensionStiffness", r.rearSuspensionStiffness);
    Num(j, "frontWheelCamber", r.frontWheelCamber);
    Num(j, "rearWheelCamber", r.rearWheelCamber);
    Num(j, "frontWheelOffset", r.frontWheelOffset);
    Num(j, "rearWheelOffset", r.rearWheelOffset);
    Num(j, "steerAngle", r.steerAngle);
    Num(j, "comY", r.comY);
    Num(j, "comZ", r.comZ);
    d = r;
}

}  // namespace Tarn::VehicleSimulationEngine::ModificationSystem
