/*
 * Reads the body table into a map on first use and answers lookups by body class. KeyOf picks the
 * class name, Get returns a copy of its row, and Reload rereads the table; copies handed out
 * before keep their old values.
 */
#include "vehicle/vehicle_body_spec.h"

#include <map>

#include "framework/utilities/design_table.h"
#include "platform/text/checked_number.h"
#include "platform/core/debug.h"
#include "platform/core/resources.h"
#include "vehicle/truck_data.h"

namespace {

std::map<std::string, VehicleBodySpec>& Table() {
    static std::map<std::string, VehicleBodySpec> table;
    return table;
}

void Load() {
    auto& t = Table();
    // Emptied before the asset is checked, so a failed reload drops the old rows, and each later
    // Get tries to load again.
    t.clear();
    auto asset = Platform::Resources::LoadText("vehicle/vehicle_body");
    if (!asset) {
        Platform::Debug::LogError("vehicle/vehicle_body is missing; every vehicle gets the car body");
        return;
    }
    // Columns 0 to 21 are read unconditionally, hence the 22; later columns are optional and keep
    // the struct's defaults when absent.
    for (const auto& row : DesignTable::Rows(asset->text, 22, "vehicle_body")) {
        VehicleBodySpec s;
        s.key = row[0];
        auto f = [&](int i) { return DesignTable::Float(row[i]); };
        s.length = f(1);
        s.width = f(2);
        s.height = f(3);
        s.wheelbase = f(4);
        s.track = f(5);
        s.wheelRadius = f(6);
        s.engineTorque = f(7);
        s.minRPM = f(8);
        s.maxRPM = f(9);
        // Drops the five default ratios, which would otherwise precede the table's own.
        s.gearRatios.clear();
        for (const auto& g : DesignTable::Split(row[10], ',')) s.gearRatios.push_back(DesignTable::Float(g));
        s.finalRatio = f(11);
        s.reverseRatio = f(12);
        s.brakeTorque = f(13);
        s.handbrakeTorque = f(14);
        s.steerAngle = f(15);
        s.highSpeedSteerAngle = f(16);
        s.maxSpeed = f(17);
        s.comHeight = f(18);
        const std::string where = "row " + s.key;
        s.drive = Platform::CheckedNumber<int>(row[19], s.drive, {"vehicle/vehicle_body", where + " drive"});
        s.grip = f(20);
        s.extraRearAxles =
            Platform::CheckedNumber<int>(row[21], s.extraRearAxles, {"vehicle/vehicle_body", where + " extra axles"});
        if (row.size() > 22) s.dragArea = f(22);
        if (row.size() > 23) s.rollingResistance = f(23);
        if (row.size() > 24) s.brakeTorqueLoad = f(24);
        // A repeated key overwrites the earlier row.
        t[s.key] = s;
    }
}

}  // namespace

void VehicleBodySpec::Reload() { Load(); }

VehicleBodySpec VehicleBodySpec::Get(const std::string& key) {
    if (Table().empty()) Load();
    auto it = Table().find(key);
    if (it != Table().end()) return it->second;
    Platform::Debug::LogWarning("vehicle_body: no row \"" + key + "\"; the car body stands in");
    // The fallback row keeps the key "car", not the one asked for; with no car row either, the
    // struct's defaults are returned.
    it = Table().find("car");
    return it != Table().end() ? it->second : VehicleBodySpec{};
}

// The names must match the table's first column. VehicleMesh::Dress also tests the key, "bus" and
// "tractor" exactly and other trucks by containing "truck", so a renamed truck class could be
// drawn as a car. Unlisted truck kinds become tractors, unlisted vehicle types cars.
std::string VehicleBodySpec::KeyOf(const TruckData& r) {
    switch (r.type) {
        case TCCarType::Bus: return "bus";
        case TCCarType::Truck:
            switch (r.truckType) {
                case TruckData::TruckTypeValue::QingKa: return "light_truck";
                case TruckData::TruckTypeValue::ZhongKa: return "medium_truck";
                case TruckData::TruckTypeValue::DakaChe: return "heavy_truck";
                default: return "tractor";
            }
        case TCCarType::Business:
        case TCCarType::Luxury:
        case TCCarType::Comfortable: return "comfort";
        case TCCarType::OffRoad: return "suv";
        case TCCarType::SuperCar: return "sport";
        default: return "car";
    }
}
