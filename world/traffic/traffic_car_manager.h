#pragma once
// The game scene's traffic managers: the car templates and parameters, and
// the two object pools "Car" and "People".
#include <functional>
#include <string>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/object_pool.h"
#include "platform/core/random.h"
#include "world/traffic/walk_path.h"

class TrafficCarManager : public Tarn::Template::SingletonComponent<TrafficCarManager> {
public:
    float Density = 0.2f;
    float HighWayDensity = 0.2f;
    float moveSpeed = 80.0f;         // km/h, town paths
    float highWayMoveSpeed = 120.0f;  // km/h, highway paths
    float speadDecrease = 2.0f;
    float speadIncrease = 2.0f;
    float distanceToCar = 10.0f;
    float distanceToSemaphore = 10.0f;
    float maxAngleToMoveBreak = 8.0f;
    int targetMask = 0;
    // Templates: prefab paths.
    std::vector<std::string> CarList, BusList, TruckList;
    // Tractor-trailers: on every expressway lane this share of the vehicles
    // drawn is one of these instead (the expressway's two lanes a way are
    // both fast ones, which the lists above fill with cars only). Drawn on
    // the trailers' own stream after the lists' draw, so the traffic's
    // sequence stays as it is.
    std::vector<std::string> TractorList;
    float tractorShare = 0.15f;
    // Whether this run spawns traffic at all (beside the player's switch):
    // the scene's set-up decides.
    bool runAllows = true;
    // What the scene adds to each car the traffic takes out (its links to
    // the layers above the world); none by default.
    std::function<void(Platform::GameObject*)> onCarTaken;

    float GetDensity(bool isHighWay) const;
    const std::string& GetRandomCar(WalkPath::CarPathType type) const;
    // The profile's switch and this run's allowance.
    bool TrafficOn() const;
    // The traffic's own random stream: traffic draws never move another
    // subsystem's sequence.
    static Platform::RandomStream& Rng();

protected:
    void OnWake() override;
};

class GamePoolManager : public Tarn::Template::SingletonComponent<GamePoolManager> {
public:
    static Platform::ObjectPool* CarPool();
    static Platform::ObjectPool* PeoplePool();

private:
    Platform::Ref<Platform::ObjectPool> _carPool, _peoplePool;
    Platform::ObjectPool* PoolOf(Platform::Ref<Platform::ObjectPool>& slot, const char* name);
};
