#include "trip/toll_station_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/storage/player_prefs.h"
#include "trip/door.h"
#include "trip/job_data_object.h"
#include "trip/jobs_data_manager.h"
#include "trip/player_controller.h"
#include "trip/truck_event_trigger.h"

namespace {
// How far past the lane's box a car let through counts as out of it, and
// the longest a car takes to pass.
constexpr float kClear = 2.0f;
constexpr float kReleasedCarWait = 15.0f;

TripTrafficCar* CarOf(const Platform::Ref<Platform::Component>& c) { return dynamic_cast<TripTrafficCar*>(c.get()); }
bool Contains(const std::vector<Platform::Ref<Platform::Component>>& list, const Platform::Component* c) {
    return std::any_of(list.begin(), list.end(), [c](const auto& r) { return r.get() == c; });
}
}  // namespace

void TollStationController::CarEnter(Platform::Component* car) {
    if (!car || lastCar.get() == car) return;
    lastCar = car;
    if (!Contains(carList, car)) carList.emplace_back(car);
}

void TollStationController::CarExit(Platform::Component* car) {
    if (Contains(carList, car)) {
        std::erase_if(carList, [car](const auto& r) { return r.get() == car; });
        if (auto* c = dynamic_cast<TripTrafficCar*>(car)) c->MustStopFinish();
    }
    if (releasedCar.get() == car) releasedCar.reset();
    waitLeave = false;
    CloseBarrier();
}

void TollStationController::PlayerColliderEnter(Platform::Component* collider) {
    if (collider && !Contains(playerColliderList, collider)) playerColliderList.emplace_back(collider);
}

void TollStationController::PlayerColliderExit(Platform::Component* collider) {
    std::erase_if(playerColliderList, [collider](const auto& r) { return r.get() == collider; });
    if (playerColliderList.empty()) {
        waitLeave = false;
        playerCharged = false;
        CloseBarrier();
    }
}

void TollStationController::CloseBarrier() {
    if (door) door->Close();
}

bool TollStationController::ReleasedCarGone() const {
    Platform::Component* car = releasedCar.get();
    if (!car) return true;
    auto* b = dynamic_cast<Platform::Behaviour*>(car);
    if (b && !b->isActiveAndEnabled()) return true;
    // A car leaves without its trigger exits when its colliders are switched
    // off in the lane (or it goes back to its pool there): it is out once it
    // stands clear of the lane's box, or after a wait no car takes to pass.
    if (releasedTime > kReleasedCarWait) return true;
    const auto* box = GetComponent<Platform::BoxCollider>();
    if (!box) return false;
    const Platform::Vector3 local = transform()->InverseTransformPoint(car->transform()->position()) - box->center();
    const Platform::Vector3 half = box->size() * 0.5f;
    return std::fabs(local.x) > half.x + kClear || std::fabs(local.z) > half.z + kClear;
}

void TollStationController::Update() {
    // A car gone back to its pool is no longer queued (it would be held
    // again when it comes out elsewhere).
    std::erase_if(carList, [](const auto& r) {
        auto* b = dynamic_cast<Platform::Behaviour*>(r.get());
        return !r || (b && !b->isActiveAndEnabled());
    });
    if (lastCar) {
        auto* b = dynamic_cast<Platform::Behaviour*>(lastCar.get());
        if (b && !b->isActiveAndEnabled()) {
            // Gone before it drove out: the lane is not left open for it.
            lastCar.reset();
            if (!PlayerInLane()) waitLeave = false;
        }
    }
    for (const auto& car : carList)
        if (TripTrafficCar* c = CarOf(car)) c->SetMustStop(true);
    const bool hadPlayer = PlayerInLane();
    std::erase_if(playerColliderList, [](const auto& r) { return TripColliderGone(r); });
    if (hadPlayer && !PlayerInLane()) {
        // The vehicle's colliders vanished: its pass through the lane is over,
        // as when it drives out, so the lane does not stay blocked open.
        playerCharged = false;
        waitLeave = false;
        CloseBarrier();
    }

    const float dt = Platform::Time::deltaTime();
    if (waitLeave && !PlayerInLane() && releasedCar) {
        releasedTime += dt;
        if (ReleasedCarGone()) {
            releasedCar.reset();
            waitLeave = false;
            CloseBarrier();
        }
    }
    if ((!PlayerInLane() && carList.empty()) || waitLeave) return;
    enterTime += dt;
    if (PlayerInLane()) enterTime += dt * 20.0f;
    if (enterTime <= 0.5f) return;

    waitLeave = true;
    enterTime = 0.0f;
    if (door) door->Open();
    if (!PlayerInLane()) {
        if (!carList.empty()) {
            if (TripTrafficCar* c = CarOf(carList.front())) c->MustStopFinish();
            releasedCar = carList.front();
            releasedTime = 0.0f;
            carList.erase(carList.begin());
        }
        return;
    }
    if (playerCharged) return;
    PlayerController* player = PlayerController::Instance();
    if (!player) return;
    playerCharged = true;
    if (auto* booth = GetComponentInParent<TollStationEnterExitPayMoney>(true))
        Pay(booth->payMoney);
    else if (boothCityId >= 0)
        player->TollStation(boothCityId);
}

void TollStationController::Pay(int payMoney) {
    PlayerController* player = PlayerController::Instance();
    JobDataObject* job = JobsDataManager::CurrentJobData();
    // (The record reads 0 for no booth paid; the maps number booths from 1.)
    const bool onJob = boothId > 0 && job && job->HaveJob();
    if (onJob && job->toolBoothID == boothId) {
        Platform::Debug::Log("toll booth " + std::to_string(boothId) + " is already paid on this job");
        return;
    }
    Platform::PlayerPrefs::Together([&] {
        player->TollStationPayMoney(payMoney);
        if (onJob) {
            job->toolBoothID = boothId;
            job->SaveData();
        }
    });
}
