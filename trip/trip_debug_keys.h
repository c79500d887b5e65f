#pragma once
// The trip's developer keys: E pressed while K is held puts the player's
// vehicle 1 m above the route's end marker, S pressed while K is held 1 m
// above its spawn marker, each with the marker's angles; the chunk world
// then updates its current chunk from the vehicle.
//
// They are a developer's tool, not a player's: the game scene adds them
// only in a build with assertions or when the environment variable
// TG_DEBUG_KEYS is "1".
#include "platform/core/behaviour.h"

namespace Platform {
class GameObject;
}

class TripDebugKeys : public Platform::Behaviour {
public:
    static bool Enabled();
    // Moves the player's vehicle 1 m above marker with the marker's angles;
    // false (nothing moved) without a vehicle or marker.
    static bool MoveVehicleTo(Platform::GameObject* marker);

protected:
    void Update() override;
};
