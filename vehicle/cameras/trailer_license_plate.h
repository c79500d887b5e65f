#pragma once
// The plate text of a trailer: on a traffic car it joins the car's plate
// texts; under the player's vehicle it shows the showroom vehicle's plate
// when there is a showroom, else keeps its authored text; anywhere else the
// plate hides.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

class TrailerLicensePlate : public Platform::Behaviour {
public:
    TrailerLicensePlate() = default;
    TrailerLicensePlate(const TrailerLicensePlate&) = default;

    // The traffic car above, if any (VehicleTraffic, when the scene has
    // traffic).
    Platform::Ref<Platform::Behaviour> carAIController;
    // The plate lies under the trip's player vehicle (VehicleTrip).
    bool underTripVehicle = false;
    Platform::Ref<Platform::Text> text;

    void Start() override;
};
