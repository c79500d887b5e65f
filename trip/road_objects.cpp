/*
 * Carries out what the road objects do once the vehicle reaches them. Entry calls from the trigger
 * behaviours lead to a sound, a station's name display or an offence reported to the player
 * controller. Per-frame updates switch the red-light boxes, swing the barrier arm and bring the
 * wipers to rest.
 */
#include "trip/road_objects.h"

#include "career/data/cn_city_data_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "trip/freight_station_controller.h"
#include "trip/player_controller.h"
#include "trip/trip_sound.h"
#include "trip/truck_event_trigger.h"

void PlayerTriggerCheck::PlayerColliderEnter() {
    if (isFinish) return;
    PlayerEnter();
    // Once set, the vehicle's other colliders do nothing here until OnEnable clears it.
    isFinish = true;
}

void HighSpeedTachometerSoundCheck::PlayerEnter() { TripSound::PlayOneShot("voicenav_7"); }

void HighSpeedTachometerSpeedCheck::Start() {
    Platform::Vector3 s = transform()->localScale();
    s.x = 0.5f;
    transform()->SetLocalScale(s);
}

void HighSpeedTachometerSpeedCheck::PlayerEnter() {
    TripSound::PlayOneShot("拍照");
    PlayerController* player = PlayerController::Instance();
    // Speed is judged on entry, so braking in the 0.7 seconds before the report changes nothing.
    if (player && player->Speed() > maxSpeed) Invoke(&HighSpeedTachometerSpeedCheck::OverSpeed, 0.7f);
}

void HighSpeedTachometerSpeedCheck::OverSpeed() {
    if (PlayerController* player = PlayerController::Instance()) player->OverSpeed(maxSpeed < 50.0f);
}

void SemaphoreRedCheck::PlayerEnter(const Platform::Vector3& vehicleForward) {
    PlayerController* player = PlayerController::Instance();
    // Crossing the line at 90 degrees or the opposite way at 180 is no offence. The colour is not
    // tested here, since the box is active while the light is red.
    if (player && Platform::Vector3::Angle(transform()->forward(), vehicleForward) < 40.0f) player->RunRedLight();
}

void SemaphoreRedCheck::Update() {
    if (colliders.empty() || !colliders.front()) return;
    auto* light = dynamic_cast<TripTrafficLight*>(targetLight.get());
    const bool red = light && light->redOn();
    // The first box stands for all of them, so they are switched just on a change. A missing light
    // counts as not red.
    const bool shown = colliders.front()->activeSelf();
    if (red != shown)
        for (const auto& c : colliders)
            if (c) c->SetActive(red);
}

void BalustradeController::PlayerColliderEnter(Platform::Component* collider) {
    const bool first = playerColliderList.empty();
    playerColliderList.emplace_back(collider);
    if (!first) return;
    // The search is made once, found or not, so a chunk without a station is not searched again at
    // later entries.
    if (!searched_) {
        searched_ = true;
        if (!station && transform()->parent())
            station = transform()->root()->gameObject()->GetComponentInChildren<FreightStationController>(true);
    }
    if (station) station->ShowCenterName(FreightStationController::ShowType::Unload);
}

void BalustradeController::PlayerColliderExit(Platform::Component* collider) {
    std::erase_if(playerColliderList, [collider](const auto& c) { return c.get() == collider; });
}

void BalustradeController::Update() {
    if (!door) return;
    std::erase_if(playerColliderList, [](const auto& c) { return TripColliderGone(c); });
    const float t = 5.0f * Platform::Time::deltaTime();
    if (!playerColliderList.empty() && !isClose) {
        // Held near zero while a collider is inside, so the arm starts to close about a second
        // after the last one has left or is found gone.
        waitTime = 0.0f;
        door->SetLocalRotation(Platform::Quaternion::Lerp(door->localRotation(), Platform::Quaternion::Euler(openRotation), t));
    } else if (waitTime > 1.0f) {
        door->SetLocalRotation(Platform::Quaternion::Lerp(door->localRotation(), Platform::Quaternion::identity, t));
    }
    waitTime += Platform::Time::deltaTime();
}

void HighWayAirWallController::SetAirWall(bool isShow) {
    for (const auto& wall : airWall)
        if (wall) wall->SetActive(isShow);
}

void HighWayAirWallController::Start() {
    SetAirWall(false);
    // The city's lock is read once, so boothCityId must be set before Start, and a later unlock
    // needs a call of SetAirWall(false).
    if (boothCityId < 0) return;
    CNCityDataManager* cities = CNCityDataManager::Instance();
    if (!cities) return;
    if (auto city = cities->GetCityByID(boothCityId); city && !city->isUnlock()) SetAirWall(true);
}

void WindShieldController::OnWake() {
    SingletonComponent::OnWake();
    SetStage(false);
}

void WindShieldController::SetStage(bool open) {
    isOpen = open;
    for (const auto& unit : units)
        if (unit)
            if (auto* b = unit->GetComponent<Platform::Behaviour>()) b->SetEnabled(open);
}

void WindShieldController::Update() {
    if (isOpen) return;
    // At 60 frames a second t is about 0.083, so each frame covers a twelfth of the turn that is
    // left and the wipers slow down as they settle.
    const float t = 5.0f * Platform::Time::deltaTime();
    for (const auto& unit : units)
        if (unit) unit->SetLocalRotation(Platform::Quaternion::Lerp(unit->localRotation(), Platform::Quaternion::identity, t));
}

void MoveToRoot::OnEnable() { Invoke(&MoveToRoot::Move, 1.0f); }

void MoveToRoot::Move() {
    // The object may have been switched off in the second since OnEnable.
    if (!gameObject()->activeInHierarchy()) return;
    Platform::Transform* top = transform()->root();
    if (top != transform()) transform()->SetParent(top, true);
}
