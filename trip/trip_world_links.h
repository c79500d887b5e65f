#pragma once
// The trip's side of the road world: the world's interfaces implemented from
// the trip. The player's vehicle (its object, body colliders, teleport, route
// splines for the auto-drive, trailer, speed and wheels) comes from the
// vehicle's Player and the trip's controller, the driving display is the
// trip's GamePanel and tips, and the current job is the trip's jobs. Each
// answers "none" while its object is absent; the game scene's set-up binds
// them.
#include "world/world_host.h"

class TripPlayerVehicle : public WorldPlayerVehicle {
public:
    Platform::GameObject* Vehicle() override;
    std::vector<Platform::Component*> BodyColliders() override;
    void Teleport(const Platform::Vector3& position) override;
    void SetAIPath(const std::vector<Platform::Splines::Spline*>& splines) override;
    Platform::GameObject* Trailer() override;
    float SpeedKmh() override;
    float VerticalSpeed() override;
    int WheelGroundedCount() override;
};

class TripDrivingDisplay : public WorldDrivingDisplay {
public:
    void CheckTimeScale(int mapScaler) override;
    void SetRemainDistanceText(const std::string& text) override;
    void SetGameTimeScale(float scale) override;
    void ShowTip(const std::string& text) override;
};

class TripCurrentJob : public WorldCurrentJob {
public:
    bool HasCurrentJob() override;
    bool IsNewJob() override;
    float TotalDistanceKm() override;
};
