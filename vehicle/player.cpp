/*
 * Gathers the parts of the player's vehicle when it wakes and then serves them to callers:
 * colliders, lights, seats, bodies and the auto-drive. OnWake fills the references that the other
 * methods rely on, and those methods mostly test them for null, so a vehicle lacking a part simply
 * skips that effect. Each LateUpdate derives the brake and reverse lights from the car controller,
 * while the other lights change only on request.
 */
#include "vehicle/player.h"

#include <algorithm>

#include "framework/utilities/scene_object_extension.h"
#include "framework/utilities/transform_extension.h"
#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "platform/core/random.h"
#include "platform/physics/wheel_collider.h"
#include "vehicle/door_animation.h"
#include "vehicle/player_auto_drive.h"
#include "vehicle/vehicle_host.h"

using namespace Platform;

// Copies the references set up on the model, not what is found at run time. The controller,
// bodies, lights and seats are looked up again in OnWake, and the collider list starts empty so
// that BodyColliders builds it on first use. The base is default-constructed here, which is why
// the enabled flag is carried over by hand.
Player::Player(const Player& other)
    : SingletonComponent<Player>(),
      fpsCockpit(other.fpsCockpit),
      tpsCockpit(other.tpsCockpit),
      trailer(other.trailer),
      audioSourceAnchor(other.audioSourceAnchor),
      seatRoot(other.seatRoot),
      passengerPoints(other.passengerPoints),
      weatherEffect(other.weatherEffect) {
    SetEnabled(other.enabled());
}

void Player::OnWake() {
    SingletonComponent<Player>::OnWake();
    // A second Player stops here, before any lookup, so its controller, body and light references
    // stay empty.
    if (Instance() != this) return;
    carController = GetComponent<VehiclePhysics::CarController>();
    rbs.clear();
    for (Rigidbody* rb : GetComponentsInChildren<Rigidbody>(true)) rbs.push_back(rb);
    doorAnimation_ = GetComponent<DoorAnimation>();
    aiController = GetComponent<PlayerAutoDrive>();
    // Needs aiController from the line above; the vehicle thus begins with its auto-drive switched
    // off.
    StopAI();
    if (seatRoot) {
        seats.clear();
        for (Transform* t : TransformExtension::GetChilds(seatRoot.get())) seats.push_back(t);
    }
    auto find = [this](const char* n) { return Ref<GameObject>(SceneObjectExtension::FindChild(gameObject(), n)); };
    frontLight = find("FrontLight");
    backLight = find("BackLight");
    brakeLight = find("BrakeLight");
    reverseLight = find("ReverseLight");
    signalLeft = find("SignalLeft");
    signalRight = find("SignalRight");
}

void Player::Start() {
    Transform* audio = transform()->Find("All Audio Sources");
    if (audio && audioSourceAnchor) audio->SetPosition(audioSourceAnchor->position());
}

void Player::LateUpdate() {
    VehiclePhysics::CarController* c = carController.get();
    if (!c) return;
    SetBrakeLight(c->brakeInput > 0.0f);
    SetReverseLight(c->direction == -1);
}

const std::vector<Ref<Collider>>& Player::BodyColliders() {
    // Only the first entry is tested, which keeps the call cheap. A change to a later collider
    // goes unnoticed until the first one fails the test or FindColliders is called. The returned
    // reference is to the member list, so a rebuild also changes what earlier callers hold.
    bool valid = !bodyColliders.empty() && bodyColliders.front() &&
                 bodyColliders.front()->gameObject()->activeInHierarchy() && bodyColliders.front()->enabled();
    if (!valid) FindColliders();
    return bodyColliders;
}

void Player::FindColliders() {
    bodyColliders.clear();
    for (Collider* c : GetComponentsInChildren<Collider>(false)) {
        // WheelCollider derives from Collider, so wheels have to be sorted out by type.
        if (dynamic_cast<WheelCollider*>(c) || !c->enabled()) continue;
        bodyColliders.push_back(c);
    }
    for (auto& c : bodyColliders) c->gameObject()->SetTag("Player");
}

bool Player::IsAIEnabled() const { return aiController && aiController->enabled(); }

void Player::SetAIPath(const std::vector<Splines::Spline*>& splines) {
    if (aiController) aiController->SetPaths(splines);
}

bool Player::TryStartAI() {
    // A refusal changes nothing: an auto-drive that is already enabled stays enabled.
    if (!aiController || !aiController->CanStartAutoDrive()) return false;
    aiController->SetEnabled(true);
    return true;
}

void Player::StopAI() {
    if (aiController) aiController->SetEnabled(false);
}

float Player::SpeedKmh() const {
    const VehiclePhysics::CarController* c = carController.get();
    if (!c) return 0.0f;
    // The auto-drive test must precede the kinematic one. With a kinematic body and a speed of 40,
    // the result is 40 under auto-drive and 0 without it.
    if (IsAIEnabled()) return c->speed;
    // A held body is not measured by the physics: it stands.
    const Rigidbody* rb = c->rigid();
    return rb && rb->isKinematic() ? 0.0f : c->speed;
}

void Player::Teleport(const Vector3& position) { transform()->SetPosition(position); }

namespace {
void Show(const Ref<GameObject>& go, bool value) {
    if (go) go->SetActive(value);
}
}  // namespace

void Player::SetBrakeLight(bool value) { Show(brakeLight, value); }
void Player::SetReverseLight(bool value) { Show(reverseLight, value); }
void Player::SetBackLight(bool value) { Show(backLight, value); }
void Player::SetSignalLeft(bool value) { Show(signalLeft, value); }
void Player::SetSignalRight(bool value) { Show(signalRight, value); }
void Player::SetFrontLight(bool value) {
    if (!frontLight) return;
    frontLight->SetActive(value);
    SetBackLight(value);
}
void Player::SetHazardLights(bool value) {
    if (!signalLeft || !signalRight) return;
    signalLeft->SetActive(value);
    signalRight->SetActive(value);
}
void Player::UpdateWeather() {
    if (!weatherEffect) return;
    VehicleWeather* weather = Bindings::Find<VehicleWeather>();
    weatherEffect->SetActive(weather && weather->IsRaining());
}

Transform* Player::GetSeat() {
    // Destroyed seats are dropped first, so the draw below can only land on a live one. With three
    // seats left the index is 0, 1 or 2, and erasing the drawn seat keeps it from being handed out
    // twice.
    seats.erase(std::remove_if(seats.begin(), seats.end(), [](const Ref<Transform>& t) { return !t; }), seats.end());
    if (seats.empty()) {
        Debug::Log("Player: no free seat left");
        return nullptr;
    }
    int i = Random::Range(0, static_cast<int>(seats.size()));
    Transform* seat = seats[i].get();
    seats.erase(seats.begin() + i);
    usedSeats.push_back(seat);
    return seat;
}

Coroutine Player::WaitSleep() {
    for (int i = 0; i < 60; ++i) {
        // Sleep is repeated each frame because a body can be woken in between, and the null test
        // is repeated because one can be destroyed while the coroutine waits.
        for (auto& rb : rbs)
            if (rb) rb->Sleep();
        co_await WaitForEndOfFrame();
    }
}
