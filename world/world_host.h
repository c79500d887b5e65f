#pragma once
// What the road world asks of the layers above it, each a small interface
// the world owns: the player's vehicle, the driving display and the current
// job. The trip implements them and the game scene's set-up binds them; a
// test binds its own. A caller finds the bound one with
// `Platform::Bindings::Get<I>()` and does nothing while none is bound.
//
// The career lies below the world, so the career's city lock is a plain call.
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace Platform::Splines {
class Spline;
}

// The active player vehicle.
struct WorldPlayerVehicle {
    virtual ~WorldPlayerVehicle() = default;
    // The vehicle's root object, or none.
    virtual Platform::GameObject* Vehicle() = 0;
    // The vehicle's body colliders, its main body first.
    virtual std::vector<Platform::Component*> BodyColliders() = 0;
    // Puts the vehicle at a world position, keeping its rotation.
    virtual void Teleport(const Platform::Vector3& position) = 0;
    // Hands the route splines to the auto-drive.
    virtual void SetAIPath(const std::vector<Platform::Splines::Spline*>& splines) = 0;
    // The trailer object, or none.
    virtual Platform::GameObject* Trailer() = 0;
    // Speed in km/h, vertical body speed, wheels on the ground.
    virtual float SpeedKmh() = 0;
    virtual float VerticalSpeed() = 0;
    virtual int WheelGroundedCount() = 0;
};

// The driving display.
struct WorldDrivingDisplay {
    virtual ~WorldDrivingDisplay() = default;
    // The display's time scale checked against a chunk's map scaler.
    virtual void CheckTimeScale(int mapScaler) = 0;
    // The remaining-distance text ("剩余：…公里").
    virtual void SetRemainDistanceText(const std::string& text) = 0;
    // The game-time scale of the route.
    virtual void SetGameTimeScale(float scale) = 0;
    // A floating tip (the auto-drive's arrival and hand-back).
    virtual void ShowTip(const std::string& text) = 0;
};

// The current job.
struct WorldCurrentJob {
    virtual ~WorldCurrentJob() = default;
    virtual bool HasCurrentJob() = 0;
    // Whether the job has just been taken (no distance driven yet).
    virtual bool IsNewJob() = 0;
    // The order's distance in km.
    virtual float TotalDistanceKm() = 0;
};

namespace World {
// Whether the career's city of that id exists and is locked (the toll-booth
// road into it stays closed); false without the career's city data.
bool CareerCityLocked(int cityId);
}  // namespace World
