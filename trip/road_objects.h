#pragma once
// Road objects that act on the player's vehicle as it passes: one-shot
// checks (speed cameras and their warnings), red-light stop lines, the
// barrier arm at a logistics-centre entrance, walls closing highway exits
// into locked cities, the windscreen wipers and a few small helpers.
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

class FreightStationController;

// A traffic light head as the stop lines read it.
class TripTrafficLight {
public:
    virtual ~TripTrafficLight() = default;
    virtual bool redOn() const = 0;
};

// Fires PlayerEnter once per enabling.
class PlayerTriggerCheck : public Platform::Behaviour {
public:
    bool isFinish = false;
    virtual void PlayerEnter() {}
    // A collider of the player's vehicle entered.
    void PlayerColliderEnter();
    void OnEnable() override { isFinish = false; }
};

class HighSpeedTachometerSoundCheck : public PlayerTriggerCheck {
public:
    void PlayerEnter() override;
};

class HighSpeedTachometerSpeedCheck : public PlayerTriggerCheck {
public:
    float maxSpeed = 80.0f;
    void PlayerEnter() override;
    void OverSpeed();
    void Start() override;
};

class HighSpeedTachometerController : public Platform::Behaviour {
public:
    float maxSpeed = 80.0f;
    void Start() override { gameObject()->SetActive(false); }
};

class SemaphoreRedCheck : public Platform::Behaviour {
public:
    // A component that is a TripTrafficLight.
    Platform::Ref<Platform::Component> targetLight;
    std::vector<Platform::Ref<Platform::GameObject>> colliders;
    // The vehicle crossed the line facing vehicleForward.
    void PlayerEnter(const Platform::Vector3& vehicleForward);
    void Update() override;
};

class BalustradeController : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Transform> door;
    Platform::Vector3 openRotation{0.0f, 0.0f, 90.0f};
    std::vector<Platform::Ref<Platform::Component>> playerColliderList;
    bool isClose = false;
    float waitTime = 0.0f;
    // The station of the arm's chunk, found on the first entry.
    Platform::Ref<FreightStationController> station;

    void PlayerColliderEnter(Platform::Component* collider);
    void PlayerColliderExit(Platform::Component* collider);
    void Update() override;

private:
    bool searched_ = false;
};

class HighWayAirWallController : public Platform::Behaviour {
public:
    std::vector<Platform::Ref<Platform::GameObject>> airWall;
    // The city of the chunk's toll booth; set by the chunk world (-1: none).
    int boothCityId = -1;
    void SetAirWall(bool isShow);
    void Start() override;
};

class WindShieldController : public Tarn::Template::SingletonComponent<WindShieldController> {
public:
    std::vector<Platform::Ref<Platform::Transform>> units;
    bool isOpen = false;
    void SetStage(bool open);
    void Update() override;

protected:
    void OnWake() override;
};

class MoveToRoot : public Platform::Behaviour {
public:
    void OnEnable() override;

private:
    void Move();
};

class LicenseNumberPlantController : public Platform::Behaviour {
public:
    // The first-mission guide is running (always off in this game).
    static inline bool firstMissionGameGuide = false;
    void Start() override {
        if (firstMissionGameGuide) gameObject()->SetActive(false);
    }
};
