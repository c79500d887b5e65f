#pragma once
// Stand-ins for what the road world asks of the layers above it: a vehicle
// object, a driving display and a current job, each answering from plain
// fields and remembering what it was told. `Bind()` binds all three.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/bindings.h"
#include "platform/core/game_object.h"
#include "world/world_host.h"

namespace WorldTest {

struct FakeVehicle : WorldPlayerVehicle {
    Platform::GameObject* vehicle = nullptr;
    Platform::GameObject* trailer = nullptr;
    // Empty: the vehicle's own object is its body.
    std::vector<Platform::Component*> bodies;
    float speedKmh = 0, verticalSpeed = 0;
    int wheels = 0;
    std::vector<Platform::Splines::Spline*> aiPath;
    // Called with each route handed to the auto-drive, when set.
    std::function<void(const std::vector<Platform::Splines::Spline*>&)> onAIPath;

    Platform::GameObject* Vehicle() override { return vehicle; }
    std::vector<Platform::Component*> BodyColliders() override {
        if (!bodies.empty()) return bodies;
        if (!vehicle) return {};
        return {vehicle->transform()};
    }
    void Teleport(const Platform::Vector3& position) override {
        if (vehicle) vehicle->transform()->SetPosition(position);
    }
    void SetAIPath(const std::vector<Platform::Splines::Spline*>& splines) override {
        aiPath = splines;
        if (onAIPath) onAIPath(splines);
    }
    Platform::GameObject* Trailer() override { return trailer; }
    float SpeedKmh() override { return speedKmh; }
    float VerticalSpeed() override { return verticalSpeed; }
    int WheelGroundedCount() override { return wheels; }
};

struct FakeDisplay : WorldDrivingDisplay {
    std::vector<int> timeScaleChecks;
    std::string remainText;
    float gameTimeScale = 0;
    std::vector<std::string> tips;

    void CheckTimeScale(int mapScaler) override { timeScaleChecks.push_back(mapScaler); }
    void SetRemainDistanceText(const std::string& text) override { remainText = text; }
    void SetGameTimeScale(float scale) override { gameTimeScale = scale; }
    void ShowTip(const std::string& text) override { tips.push_back(text); }
};

struct FakeJob : WorldCurrentJob {
    bool has = false, isNew = false;
    float km = 0;

    bool HasCurrentJob() override { return has; }
    bool IsNewJob() override { return isNew; }
    float TotalDistanceKm() override { return km; }
    // A job of that many km, new or resumed.
    void Take(float distanceKm, bool fresh) {
        has = true;
        isNew = fresh;
        km = distanceKm;
    }
};

struct FakeWorldHost {
    FakeVehicle vehicle;
    FakeDisplay display;
    FakeJob job;
    void Bind() {
        Platform::Bindings::Bind<WorldPlayerVehicle>(&vehicle);
        Platform::Bindings::Bind<WorldDrivingDisplay>(&display);
        Platform::Bindings::Bind<WorldCurrentJob>(&job);
    }
    // Unbinds what is still bound to these stand-ins.
    void Unbind() {
        if (Platform::Bindings::Find<WorldPlayerVehicle>() == &vehicle) Platform::Bindings::Unbind<WorldPlayerVehicle>();
        if (Platform::Bindings::Find<WorldDrivingDisplay>() == &display)
            Platform::Bindings::Unbind<WorldDrivingDisplay>();
        if (Platform::Bindings::Find<WorldCurrentJob>() == &job) Platform::Bindings::Unbind<WorldCurrentJob>();
    }
    ~FakeWorldHost() { Unbind(); }
};

}  // namespace WorldTest
