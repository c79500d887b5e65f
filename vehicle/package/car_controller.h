#pragma once
// The vehicle physics package's car controller: engine with a torque curve,
// automatic or manual gears with neutral and reverse, clutch, brakes and
// handbrake, speed-sensitive steering, top speed, driving aids (ABS, TCS,
// ESP, steering and traction helpers), held throttle, external control,
// indicators and beams. It drives the wheel colliders of its vehicle every
// physics step from its inputs (gas, brake, handbrake, steering, boost).
//
// Speeds are in km/h. Gears: currentGear counts from 0 (first gear); while
// direction is -1 the vehicle is in reverse. In automatic mode a held brake
// below 3 km/h selects reverse, and there the pedals swap (brake drives
// backwards, gas brakes); the brake (or in reverse the gas) held for 0.4 s
// at a standstill switches between first and reverse.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace VehiclePhysics {

class TruckTrailer;

enum class WheelType { FWD = 0, RWD = 1, AWD = 2, BIASED = 3 };
// The indicator state of a vehicle.
enum class IndicatorsOn { Off = 0, Right = 1, Left = 2, All = 3 };

// One point of the engine's torque curve: the share of the peak torque at an rpm.
struct TorquePoint {
    float rpm = 0.0f;
    float factor = 0.0f;
};

class CarController : public Platform::Behaviour {
public:
    CarController() = default;
    CarController(const CarController&) = default;

    // ---- parts (scene data) ----
    Platform::Ref<Platform::WheelCollider> FrontLeftWheelCollider, FrontRightWheelCollider, RearLeftWheelCollider,
        RearRightWheelCollider;
    std::vector<Platform::Ref<Platform::WheelCollider>> ExtraRearWheelsCollider;
    // Drawn wheels following the colliders' poses (optional).
    std::vector<Platform::Ref<Platform::Transform>> wheelModels;  // same order as AllWheels()
    // The centre-of-mass marker: the body's centre of mass follows it.
    Platform::Ref<Platform::Transform> COM;
    // The steering-wheel model in the cab, turned by the steering (optional).
    Platform::Ref<Platform::Transform> SteeringWheel;
    float steeringWheelAngleMultiplier = 3.0f;

    // ---- engine ----
    float engineTorque = 2000.0f;  // N·m at the curve's peak
    float minEngineRPM = 800.0f;
    float maxEngineRPM = 2600.0f;
    std::vector<TorquePoint> torqueCurve;  // empty: a default plateau
    bool useRevLimiter = true;
    bool useTurbo = false;
    float clutchInertia = 0.25f;
    float maxEngineSoundVolume = 1.0f;
    bool runEngineAtAwake = true;

    // ---- gears ----
    int totalGears = 6;
    std::vector<float> gearRatios{4.2f, 2.6f, 1.7f, 1.25f, 1.0f, 0.8f};
    float reverseRatio = 4.0f;
    float finalRatio = 4.5f;
    bool automaticGear = true;
    float gearShiftingDelay = 0.35f;
    float gearShiftUpRPM = 0.88f;   // share of maxEngineRPM
    float gearShiftDownRPM = 0.45f;
    WheelType wheelTypeChoice = WheelType::RWD;
    float biasedWheelTorque = 0.6f;  // rear share in BIASED

    // ---- brakes, steering, speed ----
    float brakeTorque = 10000.0f;
    float handbrakeTorque = 20000.0f;
    float steerAngle = 35.0f;
    float highspeedsteerAngle = 10.0f;
    float highspeedsteerAngleAtspeed = 100.0f;
    float steeringSpeed = 4.0f;  // how fast the wheels follow the input, per second
    float downForce = 0.0f;
    float boostTorqueFactor = 1.5f;

    // ---- load and road ----
    // Goods on board, kg, centred at payloadCentre (local): the body weighs
    // emptyMass + payload and its centre of mass moves towards the goods.
    // The springs level to the load (and to a coupled trailer's kingpin
    // load) while levelSuspension is on; see load_levelling.h.
    float payload = 0.0f;
    float emptyMass = 0.0f;  // 0: the body's mass when a payload is first set
    Platform::Vector3 payloadCentre = Platform::Vector3::zero;
    bool levelSuspension = true;
    float rollingResistance = 0.0f;  // share of the weight on the wheels
    float dragArea = 0.0f;           // drag coefficient x frontal area, m^2

    // ---- aids ----
    // ABS keeps braked wheels rolling, TCS keeps driven wheels from spinning,
    // ESP brakes single wheels against a yaw the steering does not ask for.
    bool ABS = true, TCS = true, ESP = false, steeringHelper = true, tractionHelper = true;
    float ABSThreshold = 0.35f, TCSThreshold = 0.5f, ESPThreshold = 0.5f;
    float steerHelperStrength = 0.1f, tractionHelperStrength = 0.1f;

    // ---- inputs (0..1; steering -1..1) ----
    float gasInput = 0.0f, brakeInput = 0.0f, handbrakeInput = 0.0f, steerInput = 0.0f, boostInput = 0.0f;
    float clutchInput = 1.0f;
    // ---- flags ----
    bool canControl = true;
    bool externalController = false;
    bool permanentGas = false;
    bool NGear = false;  // neutral held
    IndicatorsOn indicatorsOn = IndicatorsOn::Off;
    bool lowBeamHeadLightsOn = false, highBeamHeadLightsOn = false;

    // ---- state ----
    int currentGear = 0;
    int direction = 1;
    bool changingGear = false;
    bool engineRunning = false;
    float engineRPM = 0.0f;
    float speed = 0.0f;  // km/h, along the body's forward (positive both ways)
    bool repairNow = false;
    float damage = 0.0f;  // dents taken from collisions; a repair clears it
    Platform::Ref<TruckTrailer> attachedTrailer;

    // ---- operations ----
    Platform::Rigidbody* rigid() const { return GetComponent<Platform::Rigidbody>(); }
    // Front left, front right, rear left, rear right, then the extra rear wheels.
    std::vector<Platform::WheelCollider*> AllWheels() const;
    // The same into a list kept by the caller (cleared first).
    void AllWheels(std::vector<Platform::WheelCollider*>& out) const;
    int WheelGroundedCount() const;  // of the four main wheels
    void SetEngine(bool on);
    void StartEngine() { SetEngine(true); }
    void KillEngine() { SetEngine(false); }
    // Rebuilds the gear table after totalGears / gearRatios changed.
    void InitGears();
    // Puts the drawn wheels on their colliders' poses (every frame, and after
    // a wheel was moved).
    void AlignWheels();
    void GearShiftUp();
    void GearShiftDown();
    void GearShiftTo(int gear);
    void GearShiftToReverse();
    void DetachTrailer();
    // Puts kg of goods on board (0 unloads); below 0 or not a number is none.
    void SetPayload(float kg);
    // Sizes the springs for the loads the wheels carry now (also done by
    // itself on the next physics step after the load or the trailer changed).
    void LevelSuspension();
    // The centre of mass (local): the COM marker's, moved towards the goods.
    Platform::Vector3 CentreOfMass() const;
    void SetKinematic(bool on);
    bool isKinematic() const;
    float maxspeed = 100.0f;
    // The peak-torque share at an rpm.
    float TorqueCurve(float rpm) const;
    // The ratio of the current gear (negative in reverse; 0 in neutral).
    float CurrentRatio() const;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter(Platform::Collision* collision) override;

private:
    float shiftTimer_ = 0.0f;
    float reverseHold_ = 0.0f;
    float steerSmoothed_ = 0.0f;
    int pendingGear_ = 0;
    // What the springs were last sized for: mass, centre of mass along the
    // body, kingpin load and its place.
    float levelKey_[4] = {-1.0f, 0.0f, 0.0f, 0.0f};
    // Wheel lists of a step, kept so that a step allocates nothing.
    std::vector<Platform::WheelCollider*> wheels_, driven_, rear_;
    std::vector<float> share_;
    void Drive(float dt);
    void Shift(float dt);
    void Stabilise(float fwdSpeed);
};

}  // namespace VehiclePhysics
