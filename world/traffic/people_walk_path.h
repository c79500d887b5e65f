#pragma once
// Pedestrians of the traffic. Pedestrian paths (PeopleWalkPath) are walk
// paths whose lanes are filled with passers-by when the player comes within
// 400 m and emptied beyond 500 m. Each passer-by (Passersby) follows its
// lane, looks around in a small cone for the pedestrian ahead on its lane,
// the crossing ahead, cars and the player, stands for them, runs across a
// crossing that closes under it, and plays idle, walk or run on its drawn
// figure. Standing people (PeopleController) play their own idle states.
// The people draw from their own random stream, so that their draws never
// move the cars' sequence.
#include <string>
#include <vector>

#include "framework/templates/listed_component.h"
#include "framework/templates/singleton_component.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "world/traffic/walk_path.h"

namespace Platform {
class FigureAnimator;
class Rigidbody;
class BoxCollider;
}  // namespace Platform
class CarAIController;
class SemaphorePeople;
class Passersby;

enum class AnimationState { idle1 = 0, walk = 1, run = 2 };
const char* AnimationStateName(AnimationState s);

class TrafficPeopleManager : public Tarn::Template::SingletonComponent<TrafficPeopleManager> {
public:
    float density = 0.2f;
    float minimalObjectLength = 1.0f;
    AnimationState animationState = AnimationState::walk;
    float randXPos = 0.1f, randZPos = 0.1f;
    bool ignorePeople = false;
    bool overrideDefaultAnimationMultiplier = true;
    float customWalkAnimationMultiplier = 1.1f;
    float customRunAnimationMultiplier = 0.5f;
    float walkSpeed = 1.2f, runSpeed = 3.0f;
    float viewAngle = 55.0f, viewRadius = 3.0f, distToPeople = 4.0f;
    int targetMask = 0;
    std::vector<std::string> peoplePrefabs;

    // The pedestrian templates "Traffic/People0" .. as prefabs (once per
    // process): drawn figures of a few looks.
    static void RegisterPrefabs();
    static const std::vector<std::string>& DefaultPrefabs();
    // The people's own random stream.
    static Platform::RandomStream& Rng();
    // A standing group talking at a point: `count` figures of the default
    // looks in a ring, each facing the middle with a PeopleController
    // playing "talk1", "talk2" and "listen".
    static Platform::GameObject* BuildTalkingGroup(Platform::Transform* parent, const Platform::Vector3& at,
                                                   int count);

    // Counts since this manager woke, for the runner's print.
    int spawned = 0, despawned = 0;

protected:
    void OnWake() override;
};

namespace CommonUtils {
// numRequired template indexes: the templates are shuffled in place, the
// indexes cycle through them in turn, and the list is shuffled.
std::vector<int> GetRandomPrefabIndexes(int numRequired, std::vector<std::string>& peoplePrefabs,
                                        Platform::RandomStream& rng);
}

class PeopleWalkPath : public WalkPath {
public:
    AnimationState animationState = AnimationState::walk;
    float randXPos = 0.1f, randZPos = 0.1f;
    bool _ignorePeople = false;
    bool _overrideDefaultAnimationMultiplier = true;
    float _customWalkAnimationMultiplier = 1.1f;
    float _customRunAnimationMultiplier = 0.5f;
    float nextPointThreshold = 1.0f;
    float walkSpeed = 1.2f, runSpeed = 3.0f;
    float speedRotation = 15.0f;
    float viewAngle = 55.0f, viewRadius = 3.0f, distToPeople = 4.0f;
    int targetMask = 0;

    // Pedestrians a lane of that length holds.
    static int LaneCount(float length, float density, float minimalObjectLength);
    // The manager's values into the path (at its start).
    void CopyManager();
    void CreateSpawnPoints() override;
    void SpawnOnePeople(int w, bool forward) override;
    void SpawnPeople() override;
    void InitializePassersby(Passersby* p);
    void DespawnAll();
    // A path destroyed with its tree takes its pedestrians with it: one put
    // back into the pool from inside the tree's destruction would be kept
    // there after its own components had been told they were destroyed.

private:
    Passersby* TakePerson(const std::string& prefab, int w, const Platform::Vector3& position);
};

// Fills its path when the player comes within 400 m and empties it beyond
// 500 m or when its chunk streams out.
class PeoplePathHelper : public Platform::Behaviour {
public:
    static constexpr float kCreateDistance = 400.0f, kDestroyDistance = 500.0f;
    bool isCreate = false;
    PeopleWalkPath* WalkPath();
    void CreatePeople();
    void DestoryPeople();
    void Start() override;
    void Update() override;

private:
    Platform::Ref<PeopleWalkPath> walkPath_;
    PathFillCycle cycle_;
};

class Passersby : public Tarn::Template::ListedComponent<Passersby> {
public:
    // Stand-off distances from a car and the player (m), the crossing look
    // range, and the physics range around the player.
    static constexpr float kCarStop = 10.0f, kPlayerStop = 10.0f, kCrossingRange = 25.0f, kPhysicsRange = 15.0f;
    static constexpr float kRunAcross = 5.0f;

    Platform::Ref<Platform::Rigidbody> rigBody;
    Platform::Ref<Platform::FigureAnimator> animator;
    Platform::Ref<MovePath> movePath;
    Platform::Ref<Passersby> nearPassersby;
    Platform::Ref<SemaphorePeople> nearSemaphore;
    Platform::Ref<CarAIController> nearCar;
    Platform::Ref<Platform::Transform> nearPlayer;
    AnimationState lastState = AnimationState::walk;
    float curMoveSpeed = 0.0f, moveSpeed = 0.0f;
    float startWalkSpeed = 1.2f, startRunSpeed = 3.0f;
    bool redSemaphore = false, insideSemaphore = false, tempStop = false, timeToWalk = true;
    Platform::Ref<Platform::BoxCollider> coll;
    int targetMask = 0;
    AnimationState animationState = AnimationState::walk;
    float walkSpeed = 1.2f, runSpeed = 3.0f, speedRotation = 15.0f;
    float viewAngle = 55.0f, viewRadius = 3.0f, distToPeople = 4.0f;
    bool _overrideDefaultAnimationMultiplier = true;
    float _customWalkAnimationMultiplier = 1.0f, _customRunAnimationMultiplier = 1.0f;
    AnimationState lastS = AnimationState::walk;
    float changeCD = 0.0f;

    // Back to the "People" pool, or destroyed without one.
    void Despawn();
    // Nothing to move: lane points live in their path's space, which the
    // world's shift carries.
    void AddOffset(const Platform::Vector3&) {}
    // From creation: the state to return to, the start speeds, the first
    // animation at a random point of its clip.
    void Begin();
    bool Standing() const { return animationState == AnimationState::idle1; }

    // The parts of a frame, in their order (tests call them one by one).
    void Think(float dt);
    void Look();
    void FollowLane(float dt);

    void Update() override;
    void FixedUpdate() override;

protected:
    void OnWake() override;
    void OnDestroyed() override;

private:
    float resumeTimer_ = -1.0f;  // the 1.2 s wait behind a pedestrian that moves on
    float leaveTimer_ = -1.0f;   // the 1 s after leaving a crossing
    Platform::Ref<SemaphorePeople> peopleZone_, countedZone_;
    void Count(SemaphorePeople* zone);
    void PlayState(AnimationState s);
};

// A standing person of a crowd: a random state of its list every 3 to 5 s.
class PeopleController : public Platform::Behaviour {
public:
    float timer = 0.0f;
    std::vector<std::string> animNames;
    void SetTarget(const Platform::Vector3& point);
    void Start() override;
    void Update() override;

private:
    void Pick();
};

// Crowd authoring: a crowd of standing people spread over a rectangle or a
// circle, each dropped onto the ground below its spot with a
// PeopleController. Authoring tools call these; the game builds its crowds
// through them, and the street crowd's record stays on its group.
class StandingPeopleBase : public Platform::Behaviour {
public:
    enum class SurfaceType { Rectangle, Circle };
    std::string planePrefab, circlePrefab;
    Platform::Ref<Platform::GameObject> surface;
    float planeSize[2] = {10.0f, 10.0f};
    std::vector<std::string> peoplePrefabs;
    std::vector<Platform::Vector3> spawnPoints;  // local spots already used
    int peopleCount = 10;
    bool isCircle = false;
    float circleDiametr = 10.0f;
    bool showSurface = false;
    SurfaceType surfaceType = SurfaceType::Rectangle;
    Platform::Ref<Platform::GameObject> par;  // holder of the people
    // Everything again: the old crowd removed, a new one spawned.
    void PopulateButton();
    void RemoveButton();
    virtual void SpawnPeople() = 0;
    // The placement surface from its template (a plain one without).
    void SpawnRectangleSurface();
    void SpawnCircleSurface();

protected:
    // A free local spot on the surface (at least 0.8 m from every used
    // one), or false after a few tries.
    bool FreeSpot(Platform::Vector3& spot, float clearance);
    // A standing person of a template at a local spot, on the ground.
    PeopleController* Place(const std::string& prefab, const Platform::Vector3& spot,
                            std::vector<std::string> animNames);
    Platform::Transform* Holder();
};

// An audience facing its target: idle, cheering, clapping.
class StandingPeopleConcert : public StandingPeopleBase {
public:
    Platform::Ref<Platform::Transform> target;
    void SpawnPeople() override;
};

// People standing in small talking groups.
class StandingPeopleStreet : public StandingPeopleBase {
public:
    void SpawnPeople() override;
};

