#pragma once
// The chase camera placed far enough behind and above a generated vehicle to
// show it whole, its trailer included; never nearer than it already was.
namespace VehiclePhysics {
class ChaseCamera;
}
class TruckData;

void FitChaseToVehicle(VehiclePhysics::ChaseCamera& chase, const TruckData& record, bool towing);
