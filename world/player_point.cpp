/*
 * Remembers where the player vehicle stood and puts it back there, and answers distance questions
 * about it for other code. Update keeps a driving pose fresh and restores it on the N key, while
 * CheckFallDownUpdate brings back a separate reset pose after a deep fall. Both restores run
 * through Restore, which also stops the bodies, and the trailer is fetched anew whenever it is
 * needed.
 */
#include "world/player_point.h"

#include <cmath>

#include "platform/core/bindings.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody.h"
#include "publisher/bw_analyst.h"
#include "world/traffic/highway_emergency.h"
#include "world/world_host.h"

using namespace Platform;

namespace {

const Needs<PlayerPoint, WorldPlayerVehicle> kNeeds;

GameObject* PlayerTrailer() {
    WorldPlayerVehicle* v = Bindings::Get<WorldPlayerVehicle>();
    return v ? v->Trailer() : nullptr;
}

// Kinematic bodies are skipped, as velocity is not what moves them; the auto-drive puts the
// vehicle in that state.
void StopBodiesOf(GameObject* go) {
    if (!go) return;
    for (Rigidbody* rb : go->GetComponentsInChildren<Rigidbody>(true)) {
        if (rb->isKinematic()) continue;
        rb->SetVelocity(Vector3::zero);
        rb->SetAngularVelocity(Vector3::zero);
    }
}

}  // namespace

bool PlayerPoint::IsIn(const Transform* point, float distance) {
    PlayerPoint* pp = Instance();
    if (!pp || !point) return false;
    return Vector3::Distance(point->position(), pp->transform()->position()) <= distance;
}

// The dot product keeps only the half space ahead. With forward (0,0,1) and distance 5, an offset
// of (3,0,4) passes with dot 4, while (3,0,-4) is as near but fails with dot -4.
bool PlayerPoint::IsInForward(const Transform* point, float distance) {
    PlayerPoint* pp = Instance();
    if (!pp || !point) return false;
    const Vector3 d = point->position() - pp->transform()->position();
    return d.magnitude() <= distance && Vector3::Dot(pp->transform()->forward(), d) > 0.0f;
}

void PlayerPoint::SavePosition() {
    lastTruckLocalPosition = transform()->localPosition();
    lastTruckY = lastTruckLocalPosition.y;
    lastTruckLocalEulerAngles = transform()->localEulerAngles();
    if (GameObject* trailer = PlayerTrailer()) lastTrailEulerAngles = trailer->transform()->localEulerAngles();
}

void PlayerPoint::SaveReflashPosition() {
    lastReflashLocalPosition = transform()->localPosition();
    lastReflashTruckLocalEulerAngles = transform()->localEulerAngles();
    if (GameObject* trailer = PlayerTrailer())
        lastReflashTrailEulerAngles = trailer->transform()->localEulerAngles();
}

void PlayerPoint::Restore(const Vector3& pos, const Vector3& euler, const Vector3& trail) {
    // A zero position stands for "nothing saved yet", so an early restore leaves the vehicle where
    // it is.
    if (lastTruckLocalPosition == Vector3::zero) return;
    transform()->SetLocalPosition(pos);
    transform()->SetLocalEulerAngles(euler);
    if (GameObject* trailer = PlayerTrailer()) trailer->transform()->SetLocalEulerAngles(trail);
    // Without this the vehicle would keep its old speed, such as that of a fall, at the restored
    // place.
    StopRigid();
    CleanCar();
}

void PlayerPoint::ResetPosition() { Restore(lastTruckLocalPosition, lastTruckLocalEulerAngles, lastTrailEulerAngles); }
void PlayerPoint::ResetReflashPosition() {
    Restore(lastReflashLocalPosition, lastReflashTruckLocalEulerAngles, lastReflashTrailEulerAngles);
}

void PlayerPoint::StopRigid() {
    StopBodiesOf(gameObject());
    StopBodiesOf(PlayerTrailer());
}

void PlayerPoint::CleanCar() {
    // The traffic (not built yet) removes its cars within 20 m of the
    // vehicle here, through an interface of the world the game scene will
    // bind with it.
}

void PlayerPoint::CheckFallDownUpdate() {
    static const std::string kStopCheck = "StopReflashPositionCheck";  // built once: read every frame
    if (BWAnalyst::GetIntValue(kStopCheck, 0) == 1) return;
    // With a reset height of 12 the vehicle must be below -488 and, by the test below, still
    // sinking faster than 5.
    if (transform()->localPosition().y >= lastReflashLocalPosition.y - 500.0f) return;
    WorldPlayerVehicle* v = Bindings::Get<WorldPlayerVehicle>();
    if (v && v->VerticalSpeed() < -5.0f) ResetReflashPosition();
}

void PlayerPoint::Start() {
    // A new drive: no emergency shown yet.
    HighWayEmergencyCreater::showTimes = 0;
    StartCoroutine(StartRoutine());
}

Coroutine PlayerPoint::StartRoutine() {
    co_await WaitForEndOfFrame();
    co_await WaitForSecondsRealtime(0.1);
    SavePosition();
    co_await WaitForSecondsRealtime(2.0);
    SavePosition();
    SaveReflashPosition();
}

void PlayerPoint::Update() {
    HighWayEmergencyCreater::cdTimes -= Time::deltaTime();
    if (lastTruckLocalPosition == Vector3::zero) SavePosition();
    const Vector3 p = transform()->localPosition();
    // When the steadiness test below fails, the distance stays above 30 and the save is tried
    // again next frame, so the pose kept is one with the wheels on the ground.
    if (Vector3::Distance(p, lastTruckLocalPosition) > 30.0f) {
        WorldPlayerVehicle* v = Bindings::Get<WorldPlayerVehicle>();
        if (v && std::abs(v->VerticalSpeed()) < 1.0f && v->SpeedKmh() > 30.0f && v->WheelGroundedCount() >= 4)
            SavePosition();
    }
    CheckFallDownUpdate();
    if (Input::GetKeyDown(KeyCode::N)) ResetPosition();
}
