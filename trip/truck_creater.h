#pragma once
// A small stand-alone spawner: on wake it spawns its one configured vehicle
// at its own place as the player's vehicle, controllable, engine running.
// The game scene uses it when it is opened without an order (a free drive
// from the debug start place); with an order the trip's start-up spawns.
#include <memory>

#include "framework/templates/singleton_component.h"

namespace Platform {
class GameObject;
}
class TruckData;

class TruckCreater : public Tarn::Template::SingletonComponent<TruckCreater> {
public:
    std::shared_ptr<TruckData> truckData;

    // Spawns truckData here; nothing (with a log line) without one or when
    // its model cannot be built. Returns the vehicle's object.
    Platform::GameObject* CreateTruck();
    Platform::GameObject* vehicle() const { return vehicle_; }

protected:
    void OnWake() override;

private:
    Platform::GameObject* vehicle_ = nullptr;
};
