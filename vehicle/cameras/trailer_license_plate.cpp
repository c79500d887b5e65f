/*
 * Settles once, in Start, what a plate displays, asking the traffic first and the trip second.
 * Nothing runs afterwards, so moving the trailer under another vehicle later does not change the
 * outcome.
 */
#include "vehicle/cameras/trailer_license_plate.h"

#include "platform/core/bindings.h"
#include "vehicle/cameras/truck_show_creater.h"
#include "vehicle/vehicle_host.h"

static const Platform::Needs<TrailerLicensePlate, VehicleTrip> kNeeds;

void TrailerLicensePlate::Start() {
    text = GetComponentInChildren<Platform::Text>(true);
    if (!text) {
        gameObject()->SetActive(false);
        return;
    }
    VehicleTraffic* traffic = Platform::Bindings::Find<VehicleTraffic>();
    carAIController = traffic ? traffic->TrafficCarAbove(*this) : nullptr;
    // carAIController can only be set when traffic was found, so traffic needs no test of its own
    // inside this branch.
    if (carAIController) {
        traffic->JoinCarPlate(*carAIController, *text);
        return;
    }
    VehicleTrip* trip = Platform::Bindings::Get<VehicleTrip>();
    underTripVehicle = trip && trip->UnderTripVehicle(*this);
    if (underTripVehicle) {
        if (TruckShowCreater* show = TruckShowCreater::Instance())
            if (auto record = show->CurrentTruckData()) text->SetText(record->LicenseNumberShow());
        return;
    }
    gameObject()->SetActive(false);
}
