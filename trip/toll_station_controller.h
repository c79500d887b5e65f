#pragma once
// A toll lane: it queues traffic cars and holds them, opens its barrier
// after a short wait (the player's vehicle waits 1/21 of a car's wait) and
// takes the toll from the player, once per pass of the vehicle through the
// lane, whatever traffic enters or leaves meanwhile, and once per job for
// each booth.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "trip/trip_traffic_car.h"

class Door;

// On the toll booth above its lanes: the toll in money.
class TollStationEnterExitPayMoney : public Platform::Behaviour {
public:
    int payMoney = 10;
};

class TollStationController : public Platform::Behaviour {
public:
    Platform::Ref<Door> door;
    // Queued cars: components that are TripTrafficCar.
    std::vector<Platform::Ref<Platform::Component>> carList;
    std::vector<Platform::Ref<Platform::Component>> playerColliderList;
    float enterTime = 0.0f;
    bool waitLeave = false;
    Platform::Ref<Platform::Component> lastCar;
    // The vehicle in the lane has paid for this pass.
    bool playerCharged = false;
    // The car let through last, and how long ago: the lane waits for it to
    // drive out before it lets the next one through.
    Platform::Ref<Platform::Component> releasedCar;
    float releasedTime = 0.0f;
    // The city id of the chunk's toll booth, when the lane lies in a chunk.
    int boothCityId = -1;
    // The id of that booth (-1: none). A job pays a booth once: the booth
    // paid last is stored in the job's record with the payment, so a
    // delivery resumed after a crash short of the booth is not charged
    // again.
    int boothId = -1;

    void CarEnter(Platform::Component* car);
    void CarExit(Platform::Component* car);
    void PlayerColliderEnter(Platform::Component* collider);
    void PlayerColliderExit(Platform::Component* collider);
    bool PlayerInLane() const { return !playerColliderList.empty(); }

    void Update() override;

private:
    void CloseBarrier();
    // The car let through has left the lane (or will never leave it).
    bool ReleasedCarGone() const;
    void Pay(int payMoney);
};
