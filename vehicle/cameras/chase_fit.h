#pragma once
// The chase camera placed far enough behind and above a generated vehicle to
// show it whole, its trailer included. One rule gives the distance and
// height for a vehicle with and without its trailer: the set-up of the
// chase camera uses it (never nearer than it already was), and a truck's
// trailer controller switches between its two values as the trailer shows.
namespace VehiclePhysics {
class ChaseCamera;
}
class TruckData;

struct ChaseFit {
    float distance = 6.0f;
    float height = 2.0f;
};

ChaseFit ChaseFitFor(const TruckData& record, bool towing);
void FitChaseToVehicle(VehiclePhysics::ChaseCamera& chase, const TruckData& record, bool towing);
