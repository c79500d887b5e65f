#pragma once
// The meeting point of the trip on the player's vehicle: the trigger areas
// write the current trip event into it, the trip pages read it, set the
// parking choice and the goods flag and ask it to hold the vehicle still,
// road objects report offences to it and toll booths make it pay. Every
// frame, while the driving display exists, it runs its cool-downs, the
// overspeed and wrong-way checks, the driver's energy, cruise control and
// the brake sound.
#include <memory>
#include <string>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "trip/trip_event_type.h"
#include "trip/trip_traffic_car.h"
#include "trip/trip_vehicle.h"

class PlayerGoodsController;
namespace Platform {
class Rigidbody;
}

// A bound marker on the vehicle: its collider tells whether that part of the
// vehicle is inside an area.
class TruckBoundUnit : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Component> col;
    void Start() override {
        if (!col) col = this;
    }
};

class PlayerController : public Tarn::Template::SingletonComponent<PlayerController> {
public:
    // The vehicle in the physics package: on wake the car controller of the
    // same object, unless a test or script set one before.
    TripVehicle* carController = nullptr;
    // The auto-drive drives: the traffic checks are skipped. Follows the
    // vehicle's auto-drive every frame when the object carries a Player.
    bool aiEnabled = false;
    // All colliders of the vehicle, taken on wake.
    std::vector<Platform::Ref<Platform::Component>> colliders;
    float overSpeedMax = 120.0f;
    TripEventType currentEvent = TripEventType::None;
    // The vehicle's bound markers, taken at start; empty: no markers.
    std::vector<Platform::Ref<TruckBoundUnit>> boundUnits;
    int parkingType = 0;
    bool isLoadGoods = false;
    bool playerStop = false;
    bool IsAutoCruise = false;
    bool IsSafetyBelt = false;
    float autoCruiseSpeed = 0.0f;
    float runRedLightCD = 0.0f, hitCarCD = 0.0f, overSpeedCD = 0.0f, shakeCD = 0.0f, damageCD = 0.0f;
    float overSpeedTime = 0.0f;
    bool havePayOverSpeed = false;
    bool isRetrograde = false;
    float retrogradeTime = 0.0f;
    bool havePayRetrograde = false;
    Platform::Ref<PlayerGoodsController> goodsController;
    float maxSpeed = 100.0f;
    float maxEngineSoundVolume = 0.5f;
    float brakeTime = 0.0f;
    float jobStartTime = 0.0f;
    // Goods-damage shares of collisions and bumps; nothing adds to them.
    float totalDamage = 0.0f, shakeDamage = 0.0f;

    // Passenger complaints and demands (kind 6: the vehicle hit someone),
    // for the bus passenger display when there is one.
    static inline Platform::Event<const std::string&> complaint;
    static inline Platform::Event<int> passengerDemand;
    static constexpr int kCarHitDemand = 6;
    // A tip for the driving display (the toll paid); the tip pane shows it
    // while it lives.
    static inline Platform::Event<const std::string&> tip;
    // The driving display is up: the game canvas says so while it lives,
    // and the per-frame checks run only then.
    static inline bool drivingDisplay = false;
    // A device vibration (strong: above 10 m/s), for the platform's haptics.
    static inline Platform::Event<bool> vibrate;

    void SetGoodsLoad(bool isLoad);
    // Tip, money taken without a balance check, sound.
    void TollStationPayMoney(int payMoney);
    void TollStation(int cityID) {}
    void OverSpeed(bool isEmergency);
    void Retrograde();
    void RunRedLight();
    void HitCar();
    void HitPeople();
    // A collision of the vehicle at a relative speed in m/s.
    void CarHitDamage(float relativeSpeed);
    // The vehicle hit another body; car is the traffic car when it was one.
    void BodyHit(TripTrafficCar* car, float relativeSpeed);
    float Speed() const { return carController ? carController->speed() : 0.0f; }
    int WheelGroundedCount() const { return carController ? carController->WheelGroundedCount() : 0; }
    // The wrong-way rule of a lane trigger the vehicle stays in.
    void TrafficTriggerStay(const Platform::Vector3& triggerForward, float speedMetresPerSecond);

    void Start() override;
    void Update() override;
    // The physics step's report of a collision of the vehicle's body: a
    // traffic car (tagged "Car") is told it was hit, then BodyHit.
    void OnCollisionEnter(Platform::Collision* collision) override;
    void FixedUpdate() override;

protected:
    void OnWake() override;

    // The pose of the vehicle relative to the chunk world's root and the
    // route's resume ids, into the current job (saved with it every 10 s),
    // so that a trip started again goes on where the vehicle was.
    void RecordJobPose();

private:
    std::shared_ptr<TripVehicle> ownVehicle_;
    // The vehicle's body and its velocity before the physics step.
    Platform::Ref<Platform::Rigidbody> body_;
    Platform::Vector3 preStepVelocity_;
    void StartSound();
    void ReportComplaint(const std::string& text);
};

// Shows the vehicle's goods model while goods are loaded.
class PlayerGoodsController : public Platform::Behaviour {
public:
    Platform::Ref<Platform::GameObject> goodsShow;
    void Update() override;
};
