#pragma once
// The plate text of a trailer: on a traffic car it joins the car's plate
// texts; under the player's vehicle it shows the showroom vehicle's plate
// when there is a showroom, else keeps its authored text; anywhere else the
// plate hides.
#include <functional>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

class PlayerController;

class TrailerLicensePlate : public Platform::Behaviour {
public:
    TrailerLicensePlate() = default;
    TrailerLicensePlate(const TrailerLicensePlate&) = default;

    Platform::Ref<Platform::Behaviour> carAIController;  // the traffic car above, if any
    Platform::Ref<PlayerController> playerController;     // the trip's player controller above, if any
    Platform::Ref<Platform::Text> text;

    // The traffic layer's part: the traffic car above the plate (none when
    // there is none), and adding a text to that car's plate texts (when the
    // car has a plate component).
    static inline std::function<Platform::Behaviour*(Platform::Component*)> findTrafficCar;
    static inline std::function<void(Platform::Behaviour*, Platform::Text*)> joinCarPlate;

    void Start() override;
};
