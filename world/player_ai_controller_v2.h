#pragma once
// The auto-drive of the player's vehicle. While it is enabled the vehicle
// physics are out of the loop: the bodies are kinematic, the wheels are off,
// and a spline mover carries the vehicle along the route spline of the
// current chunk link, at a speed that three forward rays lower or bring to a
// stop for cars, cyclists, crossings, people and the player. Enabled only
// through Player::TryStartAI; the route finder hands it every new route
// spline through Player::SetAIPath, and a new spline is joined by a short
// entry curve from the vehicle to a point 30 m along it.
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/spline/spline.h"
#include "platform/tween/tween.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/player_auto_drive.h"

class Player;

// The spline mover of the auto-drive: the package mover with a position as
// a spline parameter (0..1), a play switch and a height offset above the
// spline (the ground following's "offset radius").
class AutoDriveSplineMover : public Platform::Splines::SplineMover {
public:
    float offsetRadius = 0.0f;
    bool playing = false;

    // Whether the mover has a spline that can be followed (two points, a length).
    bool SplineReady() const;
    // The parameter of the present distance along the spline.
    float Position() const;
    void SetPosition(float t);
    void SetSpline(Platform::Splines::Spline* s);
    void Play() { playing = true; }
    void Stop() { playing = false; }

    void Update() override;
};

// What the rays may meet ahead; traffic cars, cyclists and pedestrian
// crossings implement it.
class AutoDriveCarAhead {
public:
    virtual ~AutoDriveCarAhead() = default;
    virtual bool TempStop() const = 0;
    virtual float Speed() const = 0;  // m/s
};
class AutoDriveCrossing {
public:
    virtual ~AutoDriveCrossing() = default;
    virtual bool CarCan() const = 0;   // cars may pass
    virtual int HowMany() const = 0;   // people in the crossing
    virtual bool Flicker() const = 0;  // the light is about to change
};

// The stop reasons shared with the traffic: each writes the wanted speed and
// the stop request, or leaves them unchanged.
struct AutoDriveRules {
    static void CarInView(const AutoDriveCarAhead* car, float ownSpeed, bool ownKinematic, float distance,
                          float startSpeed, float& speed, bool& stop, float distanceToCar);
    static void BcycleInView(const AutoDriveCarAhead* bike, float ownSpeed, float distance, float startSpeed,
                             float& speed, bool& stop);
    static void SemaphoreInView(const AutoDriveCrossing* crossing, float distance, float startSpeed, bool inside,
                                float& speed, bool& stop, float distanceToSemaphore);
    static void PlayerInView(float distance, float startSpeed, float& speed, bool& stop);
};

class PlayerAIControllerV2 : public PlayerAutoDrive {
public:
    static constexpr float GroundDetectionOffset = 5.0f;
    static constexpr int kVehicleLayer = 9;
    static constexpr int kDefaultLayer = 0;

    std::vector<Platform::Ref<Platform::Splines::Spline>> paths;
    int pathIndex = 0;
    Platform::Ref<AutoDriveSplineMover> mover;
    float targetTF = 0.0f;
    float moveSpeed = 22.0f;
    float startSpeed = 0.0f;
    float curMoveSpeed = 0.0f;
    float speedIncrease = 0.5f;
    float speedDecrease = 2.0f;
    bool tempStop = false;
    bool mustStop = false;
    bool moveBrake = false;
    float distanceToCar = 12.0f;
    bool insideSemaphore = false;
    float distanceToSemaphore = 15.0f;
    Platform::Ref<Platform::Transform> fwdVector, LVector, RVector;
    Platform::Ref<Platform::GameObject> lastHitCar, car;
    const AutoDriveCarAhead* MP = nullptr;
    float centerOffset = 0.0f;
    Platform::Ref<Platform::BoxCollider> bc;
    Platform::Ref<VehiclePhysics::CarController> carController;
    Platform::Ref<Platform::Rigidbody> rb;
    std::vector<Platform::Ref<Platform::Behaviour>> renderers, skinnedMeshRenderers, canvas;

    // paths[pathIndex], or none.
    Platform::Splines::Spline* path() const;
    // The entry curve: the chunk world's, else one of its own.
    Platform::Splines::Spline* MovePath();
    Platform::Rigidbody* RbChassis();
    Platform::GameObject* Ground();
    Platform::GameObject* Go2();
    // Colliders under the descendant "Colliders".
    std::vector<Platform::Collider*> BodyColliders();

    void SetPaths(const std::vector<Platform::Splines::Spline*>& splines) override;
    bool CanStartAutoDrive() override;
    bool TryStartAutoDrive();
    bool TeleportToNearstLane();
    bool TryMoveToNextPath();
    void OnBeginMove();
    bool StickToGround(const Platform::Vector3& position);
    Platform::Vector3 GetGroundPosition(const Platform::Vector3& position) const;
    void OnMoveFinish();
    void OnSplineMoveFinish() {}
    // Template tool: the three ray origins in front of the outline box.
    void CreateRayPoint();

    void PushRay();
    void Drive();
    void CheckGround();
    // Whether the mover carries the vehicle this frame.
    bool Moving() const;
    // The way left to the end of the route, when the followed spline is the
    // route's last link; infinity otherwise.
    float RouteEndDistance() const;
    // The highest speed (m/s) the road ahead allows now: its sharp turns and
    // its road rules (cameras, toll lanes, red lights), each reached by
    // braking at kRoadBrake at most; stop: a red light is to be stopped at.
    float RoadSpeedAhead(bool& stop) const;
    // The speed allowed by the turns of the followed spline ahead.
    float TurnSpeedAhead() const;
    static constexpr float kRoadBrake = 2.5f;     // m/s², the planned braking
    static constexpr float kHardBrake = 4.5f;     // m/s², beyond it a light is passed
    static constexpr float kSideAccel = 1.8f;     // m/s² across the way in a turn
    static constexpr float kRuleLookAhead = 160.0f;
    static constexpr float kTurnLookAhead = 90.0f;
    // The speed the road ahead allowed in the last frame (infinity: none).
    float roadSpeed = INFINITY;
    // Slows for the road ahead; a scripted run may switch it off.
    bool heedRoad = true;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The spline's chunk is the chunk world's current chunk.
    static bool InCurrentChunck(const Platform::Splines::Spline* spline);
    void SetShown(bool shown);
    void Hide() { SetShown(false); }
    void Show() { SetShown(true); }
    void BeginMoveDelayed() { OnBeginMove(); }
    void ListenEnd(bool beginMove, bool on);
    // Why the last join was refused ("" when it was made).
    const char* JoinRefusal() const;
    // How far the vehicle's outline reaches ahead of its centre.
    float FrontReach() const;
    // Stops the auto-drive with a tip and a log line; the player drives on.
    void HandBack(const std::string& tip, const std::string& why);

    enum class Join { Joined, NoSpline, TurnsAway, Blocked };
    Join lastJoin_ = Join::Joined;
    bool endStop_ = false;
    float standing_ = 0.0f;

    Platform::Ref<Platform::Splines::Spline> movePath_;
    Platform::Ref<Platform::GameObject> ground_, go2_;
    Platform::Tweener speedTween_;
    bool beginMoveListening_ = false;
    bool finishListening_ = false;
    bool started_ = false;
};
