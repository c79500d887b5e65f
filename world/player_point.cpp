#include "world/player_point.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "world/world_links.h"

using namespace Platform;

bool PlayerPoint::IsIn(const Transform* point, float distance) {
    PlayerPoint* pp = Instance();
    if (!pp || !point) return false;
    return Vector3::Distance(point->position(), pp->transform()->position()) <= distance;
}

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
    if (GameObject* trailer = WorldLinks::PlayerTrailer()) lastTrailEulerAngles = trailer->transform()->localEulerAngles();
}

void PlayerPoint::SaveReflashPosition() {
    lastReflashLocalPosition = transform()->localPosition();
    lastReflashTruckLocalEulerAngles = transform()->localEulerAngles();
    if (GameObject* trailer = WorldLinks::PlayerTrailer())
        lastReflashTrailEulerAngles = trailer->transform()->localEulerAngles();
}

void PlayerPoint::Restore(const Vector3& pos, const Vector3& euler, const Vector3& trail) {
    if (lastTruckLocalPosition == Vector3::zero) return;
    transform()->SetLocalPosition(pos);
    transform()->SetLocalEulerAngles(euler);
    if (GameObject* trailer = WorldLinks::PlayerTrailer()) trailer->transform()->SetLocalEulerAngles(trail);
    StopRigid();
    CleanCar();
}

void PlayerPoint::ResetPosition() { Restore(lastTruckLocalPosition, lastTruckLocalEulerAngles, lastTrailEulerAngles); }
void PlayerPoint::ResetReflashPosition() {
    Restore(lastReflashLocalPosition, lastReflashTruckLocalEulerAngles, lastReflashTrailEulerAngles);
}

void PlayerPoint::StopRigid() {
    if (stopBodies) stopBodies(gameObject());
}

void PlayerPoint::CleanCar() {
    if (despawnCarsNear) despawnCarsNear(transform()->position(), 20.0f);
}

void PlayerPoint::CheckFallDownUpdate() {
    if (stopReflashPositionCheck && stopReflashPositionCheck() == 1) return;
    if (transform()->localPosition().y < lastReflashLocalPosition.y - 500.0f && WorldLinks::PlayerVerticalSpeed() < -5.0f)
        ResetReflashPosition();
}

void PlayerPoint::Start() { StartCoroutine(StartRoutine()); }

Coroutine PlayerPoint::StartRoutine() {
    co_await WaitForEndOfFrame();
    co_await WaitForSecondsRealtime(0.1);
    SavePosition();
    co_await WaitForSecondsRealtime(2.0);
    SavePosition();
    SaveReflashPosition();
}

void PlayerPoint::Update() {
    if (lastTruckLocalPosition == Vector3::zero) SavePosition();
    const Vector3 p = transform()->localPosition();
    if (Vector3::Distance(p, lastTruckLocalPosition) > 30.0f && std::abs(WorldLinks::PlayerVerticalSpeed()) < 1.0f &&
        WorldLinks::PlayerSpeedKmh() > 30.0f && WorldLinks::WheelGroundedCount() >= 4)
        SavePosition();
    CheckFallDownUpdate();
    if (Input::GetKeyDown(KeyCode::N)) ResetPosition();
}
