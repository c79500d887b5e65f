#pragma once
// The pieces of the strip world and the maps at its two ends. Every piece
// template carries a Road (its length along its axis and its two route
// lines); the connection pieces that lead on to or off the highway also
// carry a RoadEnterExit with their attachment points and triggers.
#include <string>
#include <vector>

#include "platform/core/coroutine.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class Collider;
class GameObject;
}  // namespace Platform

class Road : public Platform::Behaviour {
public:
    struct RoadSign {
        std::vector<std::string> cityNames;
    };
    float lenght = 0.0f;
    bool isSpawnable = true;
    Platform::Ref<Platform::Collider> groundCollider;
    std::vector<Platform::Ref<Platform::GameObject>> lightPoints;
    std::vector<Platform::Ref<Platform::GameObject>> disableOnLowDevices;
    bool isReverseRoad = false;
    // [0] the route line of the forward direction, [1] of the reversed one.
    std::vector<Platform::Ref<Platform::GameObject>> miniMapWaypoints;
    std::vector<RoadSign> roadSigns;

    void Awake() override;
    void Start() override;
    // Records the flag; when set, turns the first child half round about its
    // own vertical axis.
    void ReverseTransform(bool reverse);
    void SetWaypoints();
    void CurvedTrigger(int trigger) {}
};

class HighwayEnterTriger : public Platform::Behaviour {
public:
    bool playerEnter = false;
    void OnTriggerEnter(Platform::Collider* other) override;
};

class HighwayExitTriger : public Platform::Behaviour {
public:
    bool playerEnter = false;
    void OnTriggerEnter(Platform::Collider* other) override;
};

class RoadEnterExit : public Platform::Behaviour {
public:
    bool isEnterHighway = true;
    Platform::Ref<Platform::GameObject> connectionPoint, connectionPoint2;
    Platform::Ref<Platform::GameObject> trafficWaypointEnter, trafficWaypointExit;
    Platform::Ref<Platform::GameObject> miniMapWaypointEnter, miniMapWaypointEnterReverse, miniMapWaypointExit,
        miniMapWaypointExitReverse, miniMapWaypointXRoad;
    Platform::Ref<HighwayEnterTriger> highwayEnterTriger;
    Platform::Ref<HighwayExitTriger> highwayExitTriger;

    void Awake() override;
    void AllWaypointsDisable(const Road& road);
    // After wait seconds: the lines of entering or leaving shown.
    void SetWaypoints(bool isEnter, float wait);

private:
    Platform::Coroutine SetWaypointsRoutine(bool isEnter, float wait);
};

class MapPoint {
public:
    int id = 0;
    Platform::Ref<Platform::GameObject> miniMapWaypointEnter, miniMapWaypointExit, destination, startPoint, dolyPoint;
    std::vector<Platform::Ref<Platform::GameObject>> dynamicObjects;
    void EnableDynamicObjects();
};

class Map : public Platform::Behaviour {
public:
    bool disableDynamicObjectOnStart = true;
    std::vector<MapPoint> mapPoints;
    std::vector<Platform::Ref<Platform::GameObject>> disableOnLowDevices;

    void Start() override;
    MapPoint* GetMapPoint(int id);
    void SetWaypoints(MapPoint* mapPoint, bool isEnter, float wait);

private:
    Platform::Coroutine SetWaypointsRoutine(MapPoint* mapPoint, bool isEnter, float wait);
};
