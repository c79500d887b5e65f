#pragma once
// The port script's objects at the logistics centre where the first mission
// starts: the refuelling area and its floating marker, the vehicle's start
// poses, the guide route and its marker, the area at the centre's entrance
// that reports the vehicle's return, and the parking bay it is then sent to.
//
// The vehicle starts inside the centre, so the entrance counts only for the
// drive back: it is armed once the guide route has been started, five real
// seconds have passed since the start, and the vehicle stands outside it;
// the first entry after that closes the barriers, shows the parking bay and
// moves the script on one step.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

class BalustradeController;
class FreightStationController;

namespace Platform {
class Collider;
class GameObject;
class Transform;
}  // namespace Platform

class GuideStationEnterTirgger : public Platform::Behaviour {
public:
    bool isCarIn = false;
    // A collider of the player's vehicle: the car is in (never reset).
    void OnTriggerEnter(Platform::Collider* other) override;
    // Whether the point lies inside the area's box.
    bool Contains(const Platform::Vector3& point) const;
};

class GudieAreaManager : public Platform::Behaviour {
public:
    static constexpr float kArmDelay = 5.0f;
    static constexpr float kMarkerHeight = 2.0f;

    Platform::Ref<Platform::GameObject> fuelPoint, targetPoint;
    Platform::Ref<Platform::Transform> truckFuelStartPoint, truckLoadGoodsStartPoint;
    Platform::Ref<Platform::GameObject> guideRoadStop;
    Platform::Ref<GuideStationEnterTirgger> enterTrigger;
    Platform::Ref<Platform::GameObject> parkingArea;
    Platform::Ref<Platform::Transform> navStart, navEnd;
    Platform::Ref<Platform::GameObject> navPoint;
    std::vector<Platform::Ref<BalustradeController>> balustradeControllers;
    Platform::Ref<FreightStationController> freightStation;
    bool isEnter = false;

    // Set only by a manager next to a loading station.
    static GudieAreaManager* Instance() { return instance.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetTruckToFuelPoint();
    void SetTruckToLoadPoint();
    void ShowFuelPoint();
    void HideTargetPoint();
    void StartNavigation();
    void CarEnterStation();

    // Whether the entrance is armed now (its wait done, the drive back begun
    // and the vehicle outside).
    bool Armed() const { return armed_; }

private:
    Platform::Coroutine StartRoutine();
    void PlaceMarkerOver(Platform::GameObject* target);
    void PutTruckAt(Platform::Transform* pose);
    static inline Platform::Ref<GudieAreaManager> instance;
    bool waited_ = false;
    bool driveBack_ = false;
    bool armed_ = false;
};
