#include "vehicle/cameras/chase_fit.h"

#include <algorithm>

#include "vehicle/package/chase_camera.h"
#include "vehicle/vehicle_body_spec.h"

ChaseFit ChaseFitFor(const TruckData& record, bool towing) {
    VehicleBodySpec spec = VehicleBodySpec::Get(VehicleBodySpec::KeyOf(record));
    // From the vehicle's centre to its rear end (the trailer's rear when towing).
    float reach = spec.length * 0.5f + (towing ? VehicleBodySpec::Get("trailer").length : 0.0f);
    ChaseFit fit;
    if (!towing) {
        fit.distance = reach + 4.0f;
        fit.height = spec.height;
        return fit;
    }
    // Farther back and well above the roofs, looking down along the trailer
    // onto the cab ahead of it.
    fit.distance = reach + 12.0f;
    fit.height = spec.height * 2.3f;
    return fit;
}

void FitChaseToVehicle(VehiclePhysics::ChaseCamera& chase, const TruckData& record, bool towing) {
    const ChaseFit fit = ChaseFitFor(record, towing);
    chase.TPSDistance = std::max(chase.TPSDistance, fit.distance);
    chase.TPSHeight = std::max(chase.TPSHeight, fit.height);
}
