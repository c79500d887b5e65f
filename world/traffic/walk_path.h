#pragma once
// Lane paths of the traffic. A walk path is a polyline of control points in
// its own space from which one or more parallel lanes are computed, each with
// a direction of travel; CarWalkPath fills its lanes with NPC cars and keeps
// them populated through a respawn point at the start of each lane. Every
// agent carries a MovePath follower that knows its path, lane, direction and
// target point. Lane points are kept in the path's space, so that the world's
// floating-origin shift carries the lanes and every target with them.
#include <string>
#include <vector>

#include "framework/templates/listed_component.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

class Chunck;
class CarAIController;
class SpawnPoint;

// Whether a spot lies over a junction or a crossing zone (no agent is put
// there when a path fills).
bool OverTrafficLightZone(const Platform::Vector3& p);

class WalkPath : public Platform::Behaviour {
public:
    enum class EnumDir { Forward, Backward, HugLeft, HugRight, WeaveLeft, WeaveRight };
    enum class CarPathType { City, HighWaySlow, HighWayMiddle, HighWayFast, Unknow };

    std::vector<float> _distances;
    int numberOfWays = 1;
    float lineSpacing = 1.0f;
    float middleSpacing = 0.0f;
    float Density = 0.2f;
    float _minimalObjectLength = 1.0f;
    bool loopPath = false;
    EnumDir direction = EnumDir::Forward;
    // Control points in the path's own space.
    std::vector<Platform::Vector3> pathPoint;
    std::vector<Platform::Ref<SpawnPoint>> SpawnPoints;
    Platform::Ref<Platform::GameObject> par;  // "walkingObjects"
    int pointLength[2] = {0, 0};
    std::vector<bool> _forward;
    // [lane][index], in the path's space; n + 2 entries per lane.
    std::vector<std::vector<Platform::Vector3>> points;
    bool isHighWay = false;
    float highToSpawn = 1.0f;
    Platform::Ref<Chunck> chunck;

    // The lane direction rule.
    static bool LaneForward(EnumDir dir, int w);
    void DrawCurved(bool draw);
    void PathStartInit();
    CarPathType GetPathType(int w) const;
    // Stored lane point in world space.
    Platform::Vector3 getNextPoint(int w, int i) const;
    Platform::Vector3 getStartPoint(int w) const { return getNextPoint(w, 1); }
    int getPointsTotal(int w) const { return pointLength[0]; }
    // The point at `distance` along the route (wrapped into its length),
    // with the cumulative distances in _distances.
    Platform::Vector3 GetRoutePosition(const std::vector<Platform::Vector3>& route, int count, bool loop,
                                       float distance) const;
    int GetRoutePoint(float distance) const;

    virtual void CreateSpawnPoints() {}
    virtual void SpawnOnePeople(int w, bool forward) {}
    virtual void SpawnPeople() {}
};

class CarWalkPath : public WalkPath {
public:
    float moveSpeed = 12.0f;
    float speadDecrease = 2.0f;
    float speadIncrease = 2.0f;
    float distanceToCar = 10.0f;
    float distanceToSemaphore = 10.0f;
    bool _ignorePeople = false;
    float nextPointThreshold = 3.0f;
    float maxAngleToMoveBreak = 8.0f;

    void CreateSpawnPoints() override;
    void SpawnOnePeople(int w, bool forward) override;
    void SpawnPeople() override;
    void CarInitialize(CarAIController* car);
    // Every car below the path back to the pool.
    void DespawnAll();
    void OnDestroy() override { DespawnAll(); }

private:
    // A car of the lane type's mix at the position, below "walkingObjects".
    CarAIController* TakeCar(int w, const Platform::Vector3& position);
};

// The follower of one agent.
class MovePath : public Platform::Behaviour {
public:
    float _walkPointThreshold = 0.5f;
    int w = 0;
    int iid = 0;
    bool forward = true;
    Platform::Ref<WalkPath> walkPath;
    int targetPoint = 0;
    int targetPointsTotal = 0;
    bool loop = false;
    Platform::Ref<WalkPath> firstWorkPath;
    int firstW = -1;
    bool haveCreateNew = false;
    Platform::Ref<Chunck> currentChuck;
    Platform::Ref<SpawnPoint> sp;

    // The target and the point after it, in world space (none: zero).
    Platform::Vector3 finishPos() const;
    Platform::Vector3 nextFinishPos() const;
    bool HasNext() const;
    // On to the next point of the travel (back to the previous one going
    // backward); a loop starts again at loopStart going forward, at the last
    // point going backward. False at the end of a path that does not loop.
    bool StepToNextPoint(int loopStart);
    void InitStartPosition(int w, int i, bool loop, bool forward);
    void SetLookPosition();
    bool FindNewPath();
    // The neighbouring lane of the same direction on that side of the
    // travel, or -1.
    int GetWayID(bool isLeft) const;
    void FirstPathCreateNew();
};

struct MovePathParams {};

// The respawn point at the start of one lane of a non-looping car path.
class SpawnPoint : public Tarn::Template::ListedComponent<SpawnPoint> {
public:
    // The box of the point: a new car waits until no car is within it.
    static constexpr float kFreeRadius = 15.0f;
    // The pedestrians' box: 1 m long.
    static constexpr float kPeopleFreeRadius = 1.0f;
    int _insideObjectsCount = 0;
    Platform::Ref<WalkPath> _walkPath;
    bool _isForward = true;
    int _pathIndex = 0;
    bool isCar = false;
    int _movePathQueue = 0;  // queued MovePathParams
    float createCD = 0.0f;

    WalkPath* walkPath() const { return _walkPath.get(); }
    bool IsSpawnPointFree() const { return _insideObjectsCount == 0; }
    void AddToSpawnQuery(MovePathParams) { ++_movePathQueue; }
    void InitOtherPathCar(MovePath* m);

    static SpawnPoint* CarCreate(const std::string& name, const Platform::Vector3& position,
                                 const Platform::Vector3& lookAt, float spacing, float height, int lane, bool forward,
                                 WalkPath* path, float length);
    static SpawnPoint* PeopleCreate(const std::string& name, const Platform::Vector3& position,
                                    const Platform::Vector3& lookAt, float spacing, float height, int lane,
                                    bool forward, WalkPath* path, float length);
    void FixedUpdate() override;
};

// The fill cycle of the path helpers (cars, pedestrians, cyclists): once its
// path comes within reach it waits for the player's vehicle, pauses 1 s and
// tells its helper to fill the path.
class PathFillCycle {
public:
    void Begin() { phase_ = Phase::WaitPlayer; }
    void End() { phase_ = Phase::Idle; }
    // One frame; true in the frame the path is to be filled.
    bool Step();
    // The player's distance from the helper's parent, or a negative value
    // when the path is to be emptied at once (no player, no parent, or its
    // chunk streamed out).
    static float Reach(Platform::Transform* helper, const WalkPath* path);

private:
    enum class Phase { Idle, WaitPlayer, Pause, Fill } phase_ = Phase::Idle;
    float timer_ = 0.0f;
};

// Fills its path when the player comes within 500 m and empties it beyond
// 600 m or when its chunk streams out.
class CarWalkPathHelper : public Platform::Behaviour {
public:
    static constexpr float kCreateDistance = 500.0f, kDestroyDistance = 600.0f;
    bool checkDirection = true;
    bool isCreate = false;
    CarWalkPath* WalkPath();
    void CreateCar();
    void DestoryCar();
    void Start() override;
    void Update() override;

private:
    Platform::Ref<CarWalkPath> walkPath_;
    PathFillCycle cycle_;
};
