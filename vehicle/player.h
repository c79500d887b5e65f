#pragma once
// The player's vehicle: the scene singleton through which the game reaches
// the vehicle's body colliders, lights, seats, auto-drive and parts.
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/coroutine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "vehicle/door_animation.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/player_auto_drive.h"
namespace Platform::Splines {
class Spline;
}

class Player : public Tarn::Template::SingletonComponent<Player> {
public:
    Player() = default;
    Player(const Player& other);

    std::vector<Platform::Ref<Platform::Collider>> bodyColliders;
    Platform::Ref<PlayerAutoDrive> aiController;
    Platform::Ref<VehiclePhysics::CarController> carController;
    Platform::Ref<Platform::GameObject> fpsCockpit, tpsCockpit, trailer;
    Platform::Ref<Platform::Transform> audioSourceAnchor;
    std::vector<Platform::Ref<Platform::Rigidbody>> rbs;
    Platform::Ref<Platform::Transform> seatRoot;
    std::vector<Platform::Ref<Platform::Transform>> seats, usedSeats;
    std::vector<Platform::Ref<Platform::Transform>> passengerPoints;
    Platform::Ref<Platform::GameObject> weatherEffect;
    Platform::Ref<Platform::GameObject> frontLight, backLight, brakeLight, reverseLight, signalLeft, signalRight;

    DoorAnimation* doorAnimation() const { return doorAnimation_.get(); }
    void SetDoorAnimation(DoorAnimation* d) { doorAnimation_ = d; }

    // The body colliders (see FindColliders), rebuilt when the stored list is
    // empty or its first entry is disabled or on an inactive object.
    const std::vector<Platform::Ref<Platform::Collider>>& BodyColliders();
    // Every enabled collider below the vehicle that is not a wheel, tagged "Player".
    void FindColliders();

    bool IsAIEnabled() const;
    void SetAIPath(const std::vector<Platform::Splines::Spline*>& splines);
    bool TryStartAI();
    void StopAI();
    void Teleport(const Platform::Vector3& position);
    // The vehicle's speed in km/h, whoever drives it: the physics' measure
    // while the body is driven, the auto-drive's while it carries the
    // vehicle, 0 while the body is held still (kinematic) otherwise.
    float SpeedKmh() const;

    void SetBrakeLight(bool value);
    void SetReverseLight(bool value);
    void SetBackLight(bool value);
    void SetSignalLeft(bool value);
    void SetSignalRight(bool value);
    // Also applies the value to the back light; nothing without a front light.
    void SetFrontLight(bool value);
    // Both signals, only when both exist.
    void SetHazardLights(bool value);
    // Shown while it rains (VehicleWeather, when bound; no weather: dry).
    void UpdateWeather();

    // A random free seat, moved to usedSeats; with no free seat a log line
    // and none.
    Platform::Transform* GetSeat();
    // Puts every body to sleep for 60 frames.
    Platform::Coroutine WaitSleep();

    void Start() override;
    void LateUpdate() override;

protected:
    void OnWake() override;

private:
    Platform::Ref<DoorAnimation> doorAnimation_;
};
