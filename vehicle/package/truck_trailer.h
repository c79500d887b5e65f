#pragma once
// The package's trailer: a body with its own wheels, coupled to a towing
// vehicle by a configurable joint at its hitch (yaw free, pitch and roll
// limited). Attaching and detaching raise "OnAttachedTrailer" and
// "OnDetachTrailer" on the towing vehicle's own object, with the trailer as
// the argument (Tarn::Utility::EventHandler). A coupled trailer brakes with
// its tractor; an uncoupled one stands on its handbrake.
//
// While the tractor's body is kinematic (held still by a page, or carried
// along its lane by the auto-drive, which also turns the vehicles' ground
// contact off) the coupled trailer is kinematic too and follows its hitch:
// the hitch stays on the fifth wheel and the axles trail behind it on the
// tractrix, so the trailer tracks inside a curve as a towed one does. Its
// wheels and the joint rest meanwhile; on a dynamic tractor again the joint
// is made anew in the pose the two stand in and the trailer takes the
// tractor's velocity.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/physics/joint.h"
#include "platform/physics/wheel_collider.h"

namespace VehiclePhysics {

class CarController;

class TruckTrailer : public Platform::Behaviour {
public:
    TruckTrailer() = default;
    TruckTrailer(const TruckTrailer& other);

    std::vector<Platform::Ref<Platform::WheelCollider>> wheels;
    std::vector<Platform::Ref<Platform::Transform>> wheelModels;
    Platform::Ref<Platform::Transform> COM;
    // The hitch, in the trailer's local space.
    Platform::Vector3 hitch{0.0f, 1.2f, 0.0f};
    float brakeTorque = 12000.0f;
    float pitchLimit = 15.0f;  // degrees either way
    float rollLimit = 5.0f;
    // Goods on board, kg, centred at payloadCentre (local): the trailer
    // weighs emptyMass + payload, its centre of mass moves towards the
    // goods, its springs level to the load and its kingpin load grows (the
    // tractor's springs level to that). Brakes act at most as hard as each
    // tyre's load lets them (load-sensing).
    float payload = 0.0f;
    float emptyMass = 0.0f;  // 0: the body's mass when a payload is first set
    Platform::Vector3 payloadCentre = Platform::Vector3::zero;
    bool levelSuspension = true;
    float rollingResistance = 0.0f;
    float dragArea = 0.0f;

    bool attached() const { return carController_.get() != nullptr; }
    CarController* carController() const { return carController_.get(); }
    Platform::ConfigurableJoint* joint() const { return joint_.get(); }
    // Following a kinematic tractor (see above).
    bool following() const { return following_; }
    // Couples to the vehicle in the pose they stand in now; a trailer
    // already coupled elsewhere is detached first. Null does nothing.
    void AttachTrailer(CarController* controller);
    void DetachTrailer();
    // Puts kg of goods on board (0 unloads); below 0 or not a number is none.
    void SetPayload(float kg);
    // The centre of mass (local): the COM marker's, moved towards the goods.
    Platform::Vector3 CentreOfMass() const;
    // The share of the trailer's weight its hitch puts on the fifth wheel, N.
    float KingpinLoad() const;
    // Where the hitch sits on the tractor, in the tractor's local space.
    Platform::Vector3 towPoint() const { return towPoint_; }
    void LevelSuspension();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Platform::Ref<CarController> carController_;
    Platform::Ref<Platform::ConfigurableJoint> joint_;
    // Where the hitch sits on the tractor, in the tractor's local space.
    Platform::Vector3 towPoint_;
    // The axles' middle at hitch height, in the world, while following.
    Platform::Vector3 axle_;
    // The tractor's heading at the last follow.
    Platform::Vector3 towForward_;
    bool following_ = false;
    int shiftListener_ = -1;
    float levelKey_[2] = {-1.0f, 0.0f};
    std::vector<Platform::WheelCollider*> live_;  // the wheels of a step, kept so that a step allocates nothing

    // From the hitch to the axles' middle, along the trailer.
    float AxleDistance() const;
    // The axles' middle along the trailer (local z).
    float AxleZ() const;
    void ApplyCentreOfMass();
    void SyncTowMode();
    void FollowHitch();
    void StopFollowing();
};

}  // namespace VehiclePhysics
