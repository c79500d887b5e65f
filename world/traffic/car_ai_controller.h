#pragma once
// The brain of an NPC car: it follows the lane points of its walk path at a
// speed chosen by lane type, brakes for what its forward rays meet (cars,
// the player, closed crossings, people), and goes back to the pool when it is
// of no more use. Cars move kinematically: a transform update per step.
#include <limits>

#include "framework/templates/listed_component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "world/player_ai_controller_v2.h"
#include "world/traffic/walk_path.h"

class SemaphorePeople;
class CarMove;
class CarWheels;
class NpcCarLightingController;
class ParentOfTrailer;

enum class NPCCarType { Car, Bus, Truck };

// The template's class.
class NPCCarInfo : public Platform::Behaviour {
public:
    NPCCarType npcCarType = NPCCarType::Car;
};

enum class HinderType { None, Player, Car, PeopleSemaphore, People, Emergency };

struct NPCHinderManager {
    HinderType hinderType = HinderType::None;
    Platform::Ref<Platform::Transform> hitTransform, lastHitTransform;
    Platform::Vector3 hitPoint;
    float hinderSpeed = 0.0f;
    float hitDistance = std::numeric_limits<float>::max();
    bool nearSempahore = false;
    void Init(Platform::Transform* hit, const Platform::Vector3& point, float distance);
};

// The side an emergency zone sends its cars to.
enum class NpcLaneChangeSide { All = 0, Left = 1, Right = 2 };

class CarAIController;
class NPCCarControllerArea;

// The car's driving profile.
struct NPCCarBehaviour {
    CarAIController* carAIController = nullptr;
    NPCCarType carType = NPCCarType::Car;
    NPCHinderManager hinderManager;
    float breakMax = 50.0f, breakMin = 10.0f, breakCoefficient = 3.0f;
    float maxAngle = 30.0f;
    float minSpeed = 5.555556f;
    float rayDistance = 50.0f;
    float safetyDistance = 4.0f;
    float safetyDistanceAdd = 1.0f;
    float changeLanePer = 0.1f;
    float highWaySpeed = 0.0f, citySpeed = 0.0f;
    WalkPath::CarPathType currentCarPathType = WalkPath::CarPathType::Unknow;
    // The emergency zone the car is in (its speed target is minSpeed while
    // it is), and the side that zone sends cars to.
    Platform::Ref<Platform::Behaviour> emergencyCollider;
    NpcLaneChangeSide emergencySide = NpcLaneChangeSide::All;
    // The speed-limit zone the car is in.
    Platform::Ref<NPCCarControllerArea> controllerArea;
    // Lane changes: the pause between two requests behind a car, what is
    // left of it, and the seconds until the expressway's keep-right check
    // (none below 0); requests made and changes begun, for the record.
    float changeLaneCoefficient = 3.0f;
    float changeLaneWaitTime = 1.0f;
    float changeLaneCD = 0.0f;
    float highWayCheckIn = -1.0f;
    int laneChangeRequests = 0;
    int laneChanges = 0;
    NpcLaneChangeSide ChangeSide() const { return emergencyCollider ? emergencySide : NpcLaneChangeSide::All; }
    // To the side an emergency zone names, otherwise to that side and, when
    // it cannot, to the other.
    void LaneChangeTwoWay(bool isLeft);
    // On a fast lane of the expressway: buses and trucks keep right, a car
    // now and then.
    void HighWayLaneChangeCheck();

    float CurrentSafetyDistance() const {
        return hinderManager.hinderType == HinderType::PeopleSemaphore ? safetyDistance * 0.8f : safetyDistance;
    }
    // Highway speed of a car on a lane of that type (m/s).
    static float GetCarHighWayRandomSpeed(WalkPath::CarPathType type);
    // The speeds of a new car on a lane of that type; the car's lane speed.
    void Init(WalkPath::CarPathType type, float& currentMaxSpeed);
    void ReflashSpeed(WalkPath::CarPathType type, float& currentMaxSpeed);
};

class CarAIController : public Tarn::Template::ListedComponent<CarAIController>, public AutoDriveCarAhead {
public:
    enum class NextDirection { Middle, Left, Right };
    static constexpr float kRayCycle = 0.2f;
    // Beyond this angle between two headings a car ahead crosses the way.
    static constexpr float kCrossingAngle = 60.0f;

    Platform::Ref<Platform::Rigidbody> rigbody;
    Platform::Ref<Platform::BoxCollider> bc;
    Platform::Ref<MovePath> movePath;
    float currentMaxSpeed = 0.0f;
    float curMoveSpeed = 0.0f;
    float angleBetweenPoint = 0.0f;
    bool moveBrake = false;
    bool tempStop = false;
    bool mustStop = false;
    float stopTime = 0.0f;
    float moveSpeed = 0.0f;
    float speedIncrease = 2.0f;
    float speedDecrease = 2.0f;
    float distanceToCar = 10.0f, distanceToSemaphore = 10.0f;
    float maxAngleToMoveBreak = 8.0f;
    NextDirection nextDirection = NextDirection::Middle;
    bool isAIBreak = false;
    NPCCarBehaviour npcCarBehaviour;
    float checkCD = 0.0f;
    float lastPlayerDistance = std::numeric_limits<float>::max();
    int farTimes = 0;
    float lastMoveSpeed = -1.0f;
    float breakShowCD = 0.0f;

    // The wheel level (a template may carry none: then the car is always
    // moved as a transform), its lights and its trailer link.
    Platform::Ref<CarMove> carMove;
    Platform::Ref<CarWheels> carWheels;
    Platform::Ref<NpcCarLightingController> lightingController;
    Platform::Ref<ParentOfTrailer> trailer;
    bool hasTrailer = false;
    // Wheel colliders take part within this distance of the player, the body
    // is dynamic within the smaller one; beyond, a transform update a step.
    static constexpr float kWheelsDistance = 70.0f;
    static constexpr float kDynamicDistance = 50.0f;
    bool Dynamic() const { return rigbody && !rigbody->isKinematic(); }
    // Seconds on its wheels' level without a wheel on the ground; over 3 s
    // (overturned) the car goes.
    float upTurnTimer = 0.0f;
    static constexpr float kUpTurnSeconds = 3.0f;
    // The player's vehicle hit it: hazard lights.
    void ByHit();
    // Wheels and body by the player's distance (cars with wheels only).
    void PhysicsLod();

    // How far behind a towing truck its trailer reaches.
    static constexpr float kTowedLength = 16.0f;
    bool TailNearPlayer(float distance) const;

    // The speeds from the lane type; the 15 m birth check.
    void Init();
    void Despawn();
    // A change to the neighbouring lane of the same direction on that side,
    // when that lane is clear beside and ahead of the car; under way until
    // the car reaches its target on the new lane.
    bool isLaneChange = false;
    bool laneChangeLeft = false;
    void LaneChange(bool isLeft);
    // The change itself, when it can be made (a request is counted by the
    // caller).
    void TryLaneChange(bool isLeft);
    // Where the car steers: its target, or while changing lanes a point on
    // the new lane a short run ahead.
    static constexpr float kLaneChangeLead = 8.0f;
    Platform::Vector3 AimPoint() const;
    // The point of the lane the car follows beside it, and the lane's way.
    bool LaneBeside(Platform::Vector3& onLane, Platform::Vector3& along) const;
    // Whether the lane is clear beside the car, some way ahead and behind.
    bool CheckLaneHaveCollider(int lane) const;
    // The lane speed again, from the lane the car is on.
    void ReflashSpeed();
    void MustStopFinish() {
        mustStop = false;
        tempStop = false;
    }
    bool isBreak() const { return moveSpeed < currentMaxSpeed; }
    bool HinderNeedStop() const;

    // What the auto-drive reads of a car ahead.
    bool TempStop() const override { return tempStop; }
    float Speed() const override { return curMoveSpeed; }

    void PushRay();
    // The deceleration (m/s per second) for a hindrance `gap` metres beyond
    // the safety distance.
    float BrakeFor(float gap) const;
    // The speed wanted on the lane, with the turn ahead of angle degrees.
    float TargetSpeed(float angle) const;
    void GetPath();
    void Drive();

    void Update() override;
    void FixedUpdate() override;
    void Start() override;

protected:
    void OnWake() override;

private:
    // The three ray origins: the middle and both corners of the front face.
    Platform::Vector3 RayOrigin(int k) const;
};

// A speed-limit zone for the NPC cars (km/h), scene data.
class NPCCarControllerArea : public Platform::Behaviour {
public:
    float _moveSpeed = 50.0f;
    bool canLaneChange = true;
    float moveSpeed() const { return _moveSpeed / 3.6f; }
    void OnTriggerStay(Platform::Collider* other) override;
    void OnTriggerExit(Platform::Collider* other) override;
};

// The stop reasons shared by the NPC cars, the cyclists and the auto-drive of
// the player's vehicle: each writes the wanted speed and the stop request, or
// leaves them unchanged.
struct ReasonsStoppingCars {
    static void CarInView(const AutoDriveCarAhead* car, float ownSpeed, bool ownKinematic, float distance,
                          float startSpeed, float& speed, bool& stop, float distanceToCar) {
        AutoDriveRules::CarInView(car, ownSpeed, ownKinematic, distance, startSpeed, speed, stop, distanceToCar);
    }
    static void SemaphoreInView(const AutoDriveCrossing* crossing, float distance, float startSpeed, bool inside,
                                float& speed, bool& stop, float distanceToSemaphore) {
        AutoDriveRules::SemaphoreInView(crossing, distance, startSpeed, inside, speed, stop, distanceToSemaphore);
    }
    static void SemaphoreNeedStop(const AutoDriveCrossing* crossing, bool& stop) {
        if (crossing) stop = !crossing->CarCan();
    }
    static void PlayerInView(float distance, float startSpeed, float& speed, bool& stop) {
        AutoDriveRules::PlayerInView(distance, startSpeed, speed, stop);
    }
    static void BcycleGyroInView(const AutoDriveCarAhead* bike, float ownSpeed, float distance, float startSpeed,
                                 float& speed, bool& stop) {
        AutoDriveRules::BcycleInView(bike, ownSpeed, distance, startSpeed, speed, stop);
    }
};
