/*
 * Runs the logistics centre's side of the port script, from the vehicle's start poses to its
 * return through the entrance. Awake and StartRoutine decide whether this manager stays on and
 * hide the props; the public calls then place the vehicle, show the props and start the route.
 * Update combines the flags left by StartRoutine, StartNavigation and the entrance trigger, and
 * the first counted entry goes to CarEnterStation.
 */
#include "menus/guide/gudie_area_manager.h"

#include <cmath>

#include "menus/guide/guide_controller.h"
#include "menus/guide/guide_pane_yrd.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "trip/freight_station_controller.h"
#include "trip/player_controller.h"
#include "trip/road_objects.h"
#include "trip/truck_event_trigger.h"
#include "world/navigation_manager.h"

void GuideStationEnterTirgger::OnTriggerEnter(Platform::Collider* other) {
    if (TruckEventTrigger::IsPlayerCollider(other)) isCarIn = true;
}

// The test runs in the box's own space, so a turned or scaled area works too. With a size of 10
// the half extent is 5: a point 4 from the centre is inside, one 6 away is outside, and the edge
// counts as inside. Without a box the answer is false, which Update reads as the vehicle being
// outside.
bool GuideStationEnterTirgger::Contains(const Platform::Vector3& point) const {
    const auto* box = GetComponent<Platform::BoxCollider>();
    if (!box) return false;
    const Platform::Vector3 local = transform()->InverseTransformPoint(point) - box->center();
    const Platform::Vector3 half = box->size() * 0.5f;
    return std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y && std::fabs(local.z) <= half.z;
}

void GudieAreaManager::Awake() {
    if (guideRoadStop) {
        const bool guide = GuideController::FirstMissionGameGuide();
        guideRoadStop->SetActive(guide);
        if (!guide) {
            gameObject()->SetActive(false);
            return;
        }
    }
    // With the trigger off and isEnter true, the entry test in Update cannot pass until the
    // entrance has been armed.
    if (enterTrigger) enterTrigger->gameObject()->SetActive(false);
    isEnter = true;
}

void GudieAreaManager::Start() { StartCoroutine(StartRoutine()); }

Platform::Coroutine GudieAreaManager::StartRoutine() {
    co_await Platform::NextFrame();
    Platform::Transform* parent = transform()->parent();
    // The search takes in inactive objects, so a station that is switched off is found as well.
    freightStation = parent ? parent->GetComponentInChildren<FreightStationController>(true) : nullptr;
    if (!freightStation || freightStation->showType != FreightStationController::ShowType::Load) {
        gameObject()->SetActive(false);
        co_return;
    }
    instance = this;
    balustradeControllers.clear();
    if (parent)
        for (BalustradeController* arm : parent->GetComponentsInChildren<BalustradeController>(true))
            balustradeControllers.emplace_back(arm);
    if (fuelPoint) fuelPoint->SetActive(false);
    freightStation->gameObject()->SetActive(false);
    if (parkingArea) parkingArea->SetActive(false);
    // Real time keeps this wait running even when the game's time scale is zero.
    co_await Platform::WaitForSecondsRealtime(kArmDelay);
    waited_ = true;
}

void GudieAreaManager::Update() {
    PlayerController* player = PlayerController::Instance();
    // The entrance arms for the drive back only, with the vehicle outside
    // it, so that the start inside the centre does not count as the return.
    if (!armed_ && waited_ && driveBack_ && enterTrigger && player &&
        !enterTrigger->Contains(player->transform()->position())) {
        armed_ = true;
        // Forgets any earlier contact before the trigger goes live, so that only an entry made
        // from here on counts.
        enterTrigger->isCarIn = false;
        enterTrigger->gameObject()->SetActive(true);
        isEnter = false;
    }
    if (!isEnter && enterTrigger && enterTrigger->isCarIn) {
        // Set before the call so that the entry is handled once: armed_ stays true, so the block
        // above does not clear isEnter again.
        isEnter = true;
        CarEnterStation();
    }
}

void GudieAreaManager::CarEnterStation() {
    for (auto& arm : balustradeControllers)
        if (arm) arm->isClose = true;
    if (parkingArea) parkingArea->SetActive(true);
    PlaceMarkerOver(parkingArea.get());
    if (GuidePaneYRD* pane = GuidePaneYRD::Instance()) pane->NextButton();
}

void GudieAreaManager::PlaceMarkerOver(Platform::GameObject* target) {
    if (!targetPoint || !target) return;
    // A target at height 1 gets its marker at height 3.
    targetPoint->transform()->SetPosition(target->transform()->position() + Platform::Vector3(0.0f, kMarkerHeight, 0.0f));
    targetPoint->SetActive(true);
}

void GudieAreaManager::PutTruckAt(Platform::Transform* pose) {
    PlayerController* player = PlayerController::Instance();
    if (!player || !pose) return;
    player->transform()->SetPosition(pose->position());
    player->transform()->SetEulerAngles(pose->eulerAngles());
}

void GudieAreaManager::SetTruckToFuelPoint() { PutTruckAt(truckFuelStartPoint.get()); }

void GudieAreaManager::SetTruckToLoadPoint() { PutTruckAt(truckLoadGoodsStartPoint.get()); }

void GudieAreaManager::ShowFuelPoint() {
    if (fuelPoint) fuelPoint->SetActive(true);
    PlaceMarkerOver(fuelPoint.get());
}

void GudieAreaManager::HideTargetPoint() {
    if (targetPoint) targetPoint->SetActive(false);
}

void GudieAreaManager::StartNavigation() {
    // Set even when no route can be shown, so that the vehicle's return is still noticed.
    driveBack_ = true;
    if (NavigationManager* nav = NavigationManager::Instance(); nav && navStart && navEnd)
        nav->StartPath(navStart->position(), navEnd->position());
    else
        Platform::Debug::LogWarning("GudieAreaManager: no navigation or no route ends; the guide route is not shown");
    if (navPoint) navPoint->SetActive(true);
}
