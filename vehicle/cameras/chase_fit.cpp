#include "vehicle/cameras/chase_fit.h"

#include <algorithm>

#include "vehicle/package/chase_camera.h"
#include "vehicle/vehicle_body_spec.h"

void FitChaseToVehicle(VehiclePhysics::ChaseCamera& chase, const TruckData& record, bool towing) {
    VehicleBodySpec spec = VehicleBodySpec::Get(VehicleBodySpec::KeyOf(record));
    float reach = spec.length * 0.5f + (towing ? VehicleBodySpec::Get("trailer").length : 0.0f);
    chase.TPSDistance = std::max(chase.TPSDistance, reach + (towing ? 6.0f : 4.0f));
    chase.TPSHeight = std::max(chase.TPSHeight, spec.height * (towing ? 1.2f : 1.0f));
}
