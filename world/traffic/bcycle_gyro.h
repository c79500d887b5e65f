#pragma once
// Cyclists of the traffic. Cyclist paths (BcycleGyroPath) are walk paths
// along the kerb of a city road, filled with riders when the player comes
// within 400 m and emptied beyond 500 m. Each rider (BcycleGyroController)
// follows its lane, eases its speed toward its own and, by one ray ahead,
// slows or stops for a car, another rider, a closed crossing and the player
// with the stop rules the NPC cars and the auto-drive share. Riders draw
// from their own random stream, so that neither the cars' nor the
// pedestrians' sequence moves for them.
#include <string>
#include <vector>

#include "framework/templates/listed_component.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "world/player_ai_controller_v2.h"
#include "world/traffic/walk_path.h"

namespace Platform {
class FigureAnimator;
class Rigidbody;
}  // namespace Platform
class BcycleGyroController;

class BcycleGyroPath : public WalkPath {
public:
    float moveSpeed = 8.0f;
    float increaseSpeed = 2.0f, decreaseSpeed = 5.0f;
    float randXPos = 0.1f, randZPos = 0.1f;
    float speedRotation = 5.0f;
    bool _ignorePeople = false;
    bool _overrideDefaultAnimationMultiplier = true;
    float _customAnimationMultiplier = 2.0f;
    float nextPointThreshold = 3.0f;

    // The rider templates "Traffic/Bcycle0" .. as prefabs (once per process).
    static void RegisterPrefabs();
    static const std::vector<std::string>& DefaultPrefabs();
    static Platform::RandomStream& Rng();
    // Riders a lane of that length holds (as pedestrians: one per
    // minimal length over the density).
    static int LaneCount(float length, float density, float minimalObjectLength);

    void CreateSpawnPoints() override;
    void SpawnOnePeople(int w, bool forward) override;
    void SpawnPeople() override;
    void InitializeBcycleGyro(BcycleGyroController* b);
    void DespawnAll();
    void Start() override;

private:
    BcycleGyroController* TakeRider(const std::string& prefab, int w, const Platform::Vector3& position);
};

// Fills its path when the player comes within 400 m and empties it beyond
// 500 m or when its chunk streams out.
class BcycleGyroPathHelper : public Platform::Behaviour {
public:
    static constexpr float kCreateDistance = 400.0f, kDestroyDistance = 500.0f;
    bool isCreate = false;
    BcycleGyroPath* WalkPath();
    void CreatePeople();
    void DestoryPeople();
    void Start() override;
    void Update() override;

private:
    Platform::Ref<BcycleGyroPath> walkPath_;
    PathFillCycle cycle_;
};

class BcycleGyroController : public Tarn::Template::ListedComponent<BcycleGyroController>,
                             public AutoDriveCarAhead {
public:
    // The look ahead (m), and the gaps kept to a car and a crossing.
    static constexpr float kRayDistance = 20.0f, kCarGap = 15.0f, kCrossingGap = 10.0f;
    Platform::Ref<Platform::FigureAnimator> anim;
    Platform::Ref<Platform::Rigidbody> rigBody;
    Platform::Ref<MovePath> movePath;
    float curMoveSpeed = 0.0f, startSpeed = 8.0f, moveSpeed = 8.0f;
    float increaseSpeed = 2.0f, decreaseSpeed = 5.0f, speedRotation = 5.0f;
    bool insideSemaphore = false, tempStop = false;
    bool _overrideDefaultAnimationMultiplier = true;
    float _customAnimationMultiplier = 1.0f;

    bool TempStop() const override { return tempStop; }
    float Speed() const override { return curMoveSpeed; }
    // Back to the "People" pool, or destroyed without one.
    void Despawn();
    // From creation: the start speed, pedalling from a random point.
    void Begin();
    // The parts of a frame, in their order (tests call them one by one).
    void FollowLane(float dt);
    void EaseSpeed(float dt);
    void Look();
    void Update() override;
    void FixedUpdate() override;

protected:
    void OnWake() override;
};
