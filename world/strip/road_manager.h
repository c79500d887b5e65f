#pragma once
// The strip world: a straight drive between two cities laid from road-piece
// templates: the start city's side road (along x), the highway (along z)
// entered and left through connection pieces, the destination's side road
// (along x), and a map at each end. Only a few pieces are shown at a time:
// after every frame the pieces behind the camera are hidden and the next
// ones ahead shown, first along the start side, then the highway, then the
// end side. Nothing in the game's flow lays it; the BuildingDemo scene does.
#include <string>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/object.h"
#include "world/strip/strip_assets.h"

class Road;
class RoadEnterExit;
namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

class RoadManager : public Tarn::Template::SingletonComponent<RoadManager> {
public:
    enum class CameraFollowType { x = 0, z = 1 };
    enum class xType { start = 0, end = 1 };

    bool active = true;
    int roadCount = 6;
    int roadCountX = 4;
    CameraFollowType cameraFollowType = CameraFollowType::z;
    xType xtype = xType::start;
    Platform::Ref<Platform::GameObject> stopBarrier;
    float stopBarrierDistance = -60.0f;
    std::vector<Platform::Ref<Road>> pool, poolXStart, poolXEnd;
    // The camera the pieces stream ahead of (its object's transform).
    Platform::Ref<Platform::GameObject> mainCamera;
    int roadIndex = 0, activatedRoadIndex = 0;
    float roadLengthZ = 0.0f, roadLengthX = 0.0f;
    Platform::Ref<RoadEnterExit> startRoad, endRoad;
    Platform::Ref<Road> sRoad, eRoad;
    Platform::Ref<Platform::GameObject> startMap, endMap;
    std::vector<RoadPrefab> roadPrefabs;
    std::vector<RoadPrefabX> roadXStartPrefabs, roadXEndPrefabs;
    std::vector<Platform::Ref<Road>> RoadsAfterExit;
    std::string cities;
    std::vector<Platform::Ref<Platform::GameObject>> lineRenderers;
    bool isEnterHighway = false;
    bool isRoadX = false;
    Platform::Ref<Platform::GameObject> RoadXStartRoads, RoadXEndRoads;
    float roadZ = 0.0f, lengthZ = 0.0f, xDistance = 0.0f;
    bool xStatus = false;
    float rxPos = 0.0f, camxPos = 0.0f;

    void SetMap(const AssetCity& cityStart, const AssetCity& cityEnd, bool roadsX);
    void LateUpdate() override;

    // The streaming switched itself off (too few pieces, or the camera came
    // to the end of the strip).
    bool streaming() const { return active && !disabled_; }

private:
    void RoadInitZ();
    void StartEndRoads(int startMapId, int endMapId);
    float RoadInitX(bool isStart, Platform::Transform* parent, const std::vector<RoadPrefabX>& list);
    void FollowZ();
    void FollowX();
    void ToEndSide(bool showFirstHighwayPiece);
    void ToHighway();
    void Finish(const char* why);

    const AssetCity* startCity_ = nullptr;
    bool disabled_ = false;
};
