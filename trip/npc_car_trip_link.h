#pragma once
// An NPC car as the trip meets it: the player's vehicle tells it it was hit
// (its hazard lights go on), a toll lane holds and releases it. The game
// scene puts one on every NPC car the traffic takes out.
#include "platform/core/behaviour.h"
#include "trip/trip_traffic_car.h"

class CarAIController;

class NpcCarTripLink : public Platform::Behaviour, public TripTrafficCar {
public:
    void SetMustStop(bool stop) override;
    void MustStopFinish() override;
    void ByHit() override;

private:
    CarAIController* Car() const;
};
