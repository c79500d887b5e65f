#pragma once
// What the vehicle's parts ask of the layers above them, each a small
// interface the vehicle owns: the trip being driven, the wipers of the
// driving display and the menu around the showroom. The trip and the menus
// implement them and each scene's set-up binds them (scenes/vehicle_bindings);
// a test binds its own. A component finds the bound one with
// `Platform::Bindings::Get<I>()` and names it in its `Needs`; data code that
// runs in any scene uses `Find<I>()` and does nothing while none is bound.
//
// The last four serve layers the game does not have yet (the level mode's
// timer and route finder, traffic cars, weather, a re-placeable minimap): no
// scene binds them, so their callers look them up with `Find<I>()` and keep
// their plain answer (no timer, no traffic car, dry, nothing to re-place).
class TruckData;

namespace Platform {
class Behaviour;
class Component;
class Text;
}  // namespace Platform

// The trip the player drives (none outside a trip).
struct VehicleTrip {
    virtual ~VehicleTrip() = default;
    // A trip is being driven: its player controller is live.
    virtual bool Driving() = 0;
    // part lies under the trip's player controller (active or not).
    virtual bool UnderTripVehicle(const Platform::Component& part) = 0;
    // The driver's seat belt.
    virtual bool SafetyBelt() = 0;
    virtual void SetSafetyBelt(bool fastened) = 0;
    // The goods are on board.
    virtual bool GoodsLoaded() = 0;
    // A job is taken.
    virtual bool HasCurrentJob() = 0;
    // The taken job's goods health and its maximum; false without a job.
    virtual bool GoodsHealth(float& health, float& maximum) = 0;
    // The taken order's loading time in seconds; false without an order.
    virtual bool OrderLoadTime(float& seconds) = 0;
    // The record of the vehicle the trip drives, or none.
    virtual TruckData* TripTruck() = 0;
};

// The wipers the driving display switches.
struct VehicleWipers {
    virtual ~VehicleWipers() = default;
    // Whether there are wipers in the scene.
    virtual bool Present() = 0;
    virtual bool IsOpen() = 0;
    virtual void SetOpen(bool open) = 0;
};

// The menu around the showroom.
struct VehicleMenus {
    virtual ~VehicleMenus() = default;
    // The menu's canvas is up.
    virtual bool MenuShown() = 0;
    // The showroom put record on its stand: the menu's vehicle panel shows it.
    virtual void ShowVehicle(const TruckData& record) = 0;
    // Redraws every money label, every premium-currency label.
    virtual void RefreshMoneyLabels() = 0;
    virtual void RefreshCoinLabels() = 0;
};

// The level mode's feeds of the HUD.
struct VehicleLevelFeeds {
    virtual ~VehicleLevelFeeds() = default;
    // The route finder's remaining distance (in its units).
    virtual bool RemainingDistance(float& remain) = 0;
    // A level with a time mission: the mission's seconds and the elapsed ones.
    virtual bool LevelTimer(float& missionTime, float& elapsed) = 0;
};

// The traffic cars.
struct VehicleTraffic {
    virtual ~VehicleTraffic() = default;
    // The traffic car above part, or none.
    virtual Platform::Behaviour* TrafficCarAbove(Platform::Component& part) = 0;
    // Adds text to that car's plate texts (when the car has a plate component).
    virtual void JoinCarPlate(Platform::Behaviour& car, Platform::Text& text) = 0;
};

// The weather.
struct VehicleWeather {
    virtual ~VehicleWeather() = default;
    virtual bool IsRaining() = 0;
};

// The minimap.
struct VehicleMinimap {
    virtual ~VehicleMinimap() = default;
    // Re-places the minimap's root (after a camera change).
    virtual void ReplaceRoot() = 0;
};
