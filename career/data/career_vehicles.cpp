/*
 * Answers the career's vehicle questions from the catalogue adapter found in Bindings at each
 * call, with a fixed answer for each when nothing is bound.
 */
#include "career/data/career_vehicles.h"

#include "platform/core/bindings.h"

using Platform::Bindings;

namespace CareerVehicle {

int BigTruckOwnCount() {
    auto* vehicles = Bindings::Get<CareerVehicles>();
    return vehicles ? vehicles->BigTruckOwnCount() : 0;
}

int TrailOwnCount() {
    auto* vehicles = Bindings::Get<CareerVehicles>();
    return vehicles ? vehicles->TrailOwnCount() : 0;
}

CareerVehicles::TrailerInfo TrailerByName(const std::string& name) {
    auto* vehicles = Bindings::Get<CareerVehicles>();
    // Spelled out because a default TrailerInfo has owned false, which would make a missing
    // catalogue look like a trailer the player still has to get.
    return vehicles ? vehicles->TrailerByName(name) : CareerVehicles::TrailerInfo{0, true};
}

std::shared_ptr<TruckData> TruckTitled(const std::string& title) {
    auto* vehicles = Bindings::Get<CareerVehicles>();
    return vehicles ? vehicles->TruckTitled(title) : nullptr;
}

}  // namespace CareerVehicle
