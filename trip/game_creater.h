#pragma once
// Sets the trip up when the game scene opens for a job: builds the chunk
// world, places the spawn, route-start and end markers from the job's cities
// and logistics centres, spawns the player's vehicle, resumes its stored pose
// (or refills the driver's energy), moves the world so that the vehicle
// stands near the origin, and one frame later builds the navigation graph
// and starts the route.
//
// A departure or destination city without a spawn chunk cannot be driven:
// the start-up then stops, logs why and raises onStartFailed with a player
// message, so that the scene can offer the way back to the menu.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"

class TruckData;

class GameCreater : public Platform::Behaviour {
public:
    static inline GameCreater* Instance = nullptr;
    static constexpr const char* kNoSpawnMessage = "该城市暂无可用的出发地点，无法开始行程";

    std::shared_ptr<TruckData> currentTruckData;
    Platform::Ref<Platform::GameObject> spawn, start, end;
    // Raised once when the start-up cannot place the vehicle.
    std::function<void(const std::string&)> onStartFailed;

    // Which point of a city's list an order's centre maps to: the centre's
    // index, or 0 (with the log line) when the city has fewer points.
    static int PointIndex(int index, size_t pointCount, int cityId, bool departure);

    bool failed() const { return failed_; }
    bool started() const { return started_; }
    Platform::Coroutine InitPath();
    void TestNav();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

private:
    Platform::Coroutine StartUp();
    void Fail(const std::string& log);
    Platform::GameObject* vehicle_ = nullptr;
    bool failed_ = false;
    bool started_ = false;
    int fromIdx_ = 0, toIdx_ = 0, fromCity_ = 0, toCity_ = 0;
};
