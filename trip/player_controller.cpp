/*
 * Watches the player's vehicle during a trip and turns what happens to it into complaints, sounds,
 * vibration and stored job state. Contacts and traffic triggers report in through their own
 * methods, while Update runs the cooldowns, times speeding and wrong-way driving, works the cruise
 * control and records the pose for the job. FixedUpdate notes the velocity that OnCollisionEnter
 * later needs to judge an impact. The cooldowns fall only in Update, and only while drivingDisplay
 * is set.
 */
#include "trip/player_controller.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "trip/car_trip_vehicle.h"
#include "vehicle/player.h"
#include "world/building_manager.h"
#include "world/navigation_manager.h"
#include "world/player_point.h"

#include "career/data/cn_player_data_manager.h"
#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/text/text_format.h"
#include "trip/jobs_data_manager.h"
#include "trip/trip_sound.h"
#include "trip/trip_host.h"
#include "vehicle/data_manager.h"

void PlayerController::OnWake() {
    SingletonComponent::OnWake();
    // A duplicate that is not the registered instance stops here and leaves its components and
    // tags alone.
    if (Instance() != this) return;
    if (!carController)
        if (auto* car = GetComponent<VehiclePhysics::CarController>()) {
            // ownVehicle_ owns the object and carController gets its bare pointer, so ownVehicle_
            // must live as long as that pointer is used. A controller assigned earlier is kept.
            ownVehicle_ = std::make_shared<CarTripVehicle>(car);
            carController = ownVehicle_.get();
        }
    if (!GetComponent<PlayerPoint>()) gameObject()->AddComponent<PlayerPoint>();
    body_ = GetComponent<Platform::Rigidbody>();
    colliders.clear();
    for (Platform::Collider* c : GetComponentsInChildren<Platform::Collider>(true)) {
        colliders.emplace_back(c);
        // Inactive colliders are tagged too; those marked NoHit keep their tag.
        if (!c->gameObject()->CompareTag("NoHit")) c->gameObject()->SetTag("Player");
    }
}

void PlayerController::Start() {
    if (carController) {
        // Remembered because cruise control lowers the vehicle's limit and needs this value to put
        // it back.
        maxSpeed = carController->maxspeed();
        maxEngineSoundVolume = carController->maxEngineSoundVolume();
    }
    Invoke(&PlayerController::StartSound, 0.5f);
    boundUnits.clear();
    for (TruckBoundUnit* unit : GetComponentsInChildren<TruckBoundUnit>(true)) boundUnits.emplace_back(unit);
    if (!goodsController) {
        goodsController = GetComponent<PlayerGoodsController>();
        if (!goodsController) goodsController = gameObject()->AddComponent<PlayerGoodsController>();
    }
}

// The conditions are tested when the delayed call fires, so goods loaded within the first half
// second silence the prompt.
void PlayerController::StartSound() {
    JobDataObject* job = JobsDataManager::CurrentJobData();
    if (!isLoadGoods && job && job->jobsData && !job->jobsData->IsNoGoodsJob()) TripSound::PlayOneShot("voicenav_18");
}

void PlayerController::SetGoodsLoad(bool isLoad) {
    isLoadGoods = isLoad;
    // The stored job follows at once, so that the trailer and the goods
    // models, and a trip resumed later, see what is on the vehicle.
    if (JobDataObject* job = JobsDataManager::CurrentJobData(); job && job->isGoodsLoad != isLoad) {
        job->isGoodsLoad = isLoad;
        job->SaveData();
    }
    // The bus line is told on each call, even when the stored job already matched and nothing was
    // saved.
    if (auto* bus = Platform::Bindings::Find<TripBusLine>()) bus->PassengersLoaded(isLoad);
}

void PlayerController::TollStationPayMoney(int payMoney) {
    tip.Invoke(Platform::Format("高速费{0}元", payMoney));
    CNPlayerDataManager::AddMoney(-payMoney);
    TripSound::PlayOneShot("收费站");
}

void PlayerController::ReportComplaint(const std::string& text) { complaint.Invoke(text); }

void PlayerController::OverSpeed(bool) {
    if (overSpeedCD > 0.0f) return;
    overSpeedCD = 1.0f;
    ReportComplaint("公交车开出了F1的感觉，我要投诉司机！");
}

void PlayerController::Retrograde() { ReportComplaint("逆行！太危险了，下次打死也不坐这路车了。"); }

void PlayerController::RunRedLight() {
    if (runRedLightCD > 0.0f) return;
    runRedLightCD = 10.0f;
    ReportComplaint("这司机没有学过科目一吧，太危险了！");
}

void PlayerController::HitCar() {
    // The cooldown is shared with HitPeople, so either kind of hit silences both for 10 seconds.
    if (Speed() < 10.0f || hitCarCD > 0.0f) return;
    ReportComplaint("太危险了，下次打死也不坐这路车了。");
    hitCarCD = 10.0f;
}

void PlayerController::HitPeople() {
    if (Speed() < 5.0f || hitCarCD > 0.0f) return;
    passengerDemand.Invoke(kCarHitDemand);
    hitCarCD = 10.0f;
}

void PlayerController::CarHitDamage(float relativeSpeed) {
    // A cooldown of exactly 0 still blocks; it must have fallen below. A relative speed of 5 then
    // gives the weak vibration, 12 the strong one.
    if (relativeSpeed <= 1.0f || shakeCD >= 0.0f) return;
    vibrate.Invoke(relativeSpeed > 10.0f);
    shakeCD = 1.0f;
}

void PlayerController::BodyHit(TripTrafficCar* car, float relativeSpeed) {
    if (car) car->ByHit();
    // Dividing by 3.6 turns km/h into m/s, so the limit is 10.8 km/h and HitCar's own minimum of
    // 10 is already met. car is null for a contact with anything but a traffic car; the rest still
    // applies.
    if (Speed() / 3.6f > 3.0f) HitCar();
    CarHitDamage(relativeSpeed);
}

void PlayerController::OnCollisionEnter(Platform::Collision* collision) {
    if (!collision) return;
    TripTrafficCar* car = nullptr;
    if (Platform::GameObject* other = collision->gameObject(); other && other->CompareTag("Car"))
        for (Platform::Component* c : other->GetComponents<Platform::Component>())
            if ((car = dynamic_cast<TripTrafficCar*>(c))) break;
    // The physics step reports the velocities after it resolved the
    // contact; the speed the two met at is the vehicle's from before.
    Platform::Vector3 other = collision->rigidbody ? collision->rigidbody->velocity() : Platform::Vector3::zero;
    BodyHit(car, body_ ? (other - preStepVelocity_).magnitude() : collision->relativeVelocity.magnitude());
}

void PlayerController::FixedUpdate() {
    if (body_) preStepVelocity_ = body_->velocity();
}

void PlayerController::TrafficTriggerStay(const Platform::Vector3& triggerForward, float speedMetresPerSecond) {
    // The angle runs from 0 to 180 degrees, so this means within 15 degrees of head-on: 170
    // counts, 160 does not. The speed test leaves out a vehicle that is standing.
    isRetrograde = Platform::Vector3::Angle(transform()->forward(), triggerForward) > 165.0f && speedMetresPerSecond > 1.0f;
}

void PlayerController::Update() {
    if (!drivingDisplay) return;
    const float dt = Platform::Time::deltaTime();
    runRedLightCD -= dt;
    hitCarCD -= dt;
    overSpeedCD -= dt;
    shakeCD -= dt;
    damageCD -= dt;

    if (Player* vehicle = GetComponent<Player>()) aiEnabled = vehicle->IsAIEnabled();
    if (!aiEnabled) {
        if (Speed() > overSpeedMax) {
            overSpeedTime += dt;
            // The flag allows one complaint per stretch: 8 seconds above the limit give one, just
            // after the fifth. Falling back to the limit clears timer and flag.
            if (overSpeedTime > 5.0f && !havePayOverSpeed) {
                OverSpeed(false);
                havePayOverSpeed = true;
            }
        } else {
            overSpeedTime = 0.0f;
            havePayOverSpeed = false;
        }
        if (isRetrograde) {
            retrogradeTime += dt;
            // The same scheme as for speeding, with 2 seconds of wrong-way driving.
            if (retrogradeTime > 2.0f && !havePayRetrograde) {
                Retrograde();
                havePayRetrograde = true;
            }
        } else {
            retrogradeTime = 0.0f;
            havePayRetrograde = false;
        }
        // playerStop is a request for one frame: it is used up here, so whoever wants the vehicle
        // held must set it again each frame.
        if (carController) carController->SetKinematic(playerStop);
        playerStop = false;
    }

    // The driver's energy is held full during a trip (stored only when it
    // changes, not every frame).
    if (DataManager::PlayerEngrgy() != DataManager::PlayerEngrgyMax())
        DataManager::SetPlayerEngrgy(DataManager::PlayerEngrgyMax());
    jobStartTime += dt;
    // The timer is not reset here, so once it reaches 2 seconds the pose is recorded on each
    // further frame.
    if (jobStartTime >= 2.0f) RecordJobPose();

    if (!carController) return;
    const float speed = carController->speed();
    if (carController->brakeInput() > 0.1f) IsAutoCruise = false;
    if (speed < 2.0f) {
        IsAutoCruise = false;
        if (carController->permanentGas()) {
            carController->SetMaxspeed(maxSpeed);
            TripSound::PlayOneShot("定速巡航已关闭");
            carController->SetPermanentGas(false);
        }
    } else if (IsAutoCruise) {
        // Permanent gas is still off only on the first cruising frame, so the speed is captured
        // once and then held as the limit.
        if (!carController->permanentGas()) {
            autoCruiseSpeed = speed;
            TripSound::PlayOneShot("定速巡航已开启");
        }
        carController->SetMaxspeed(autoCruiseSpeed);
        carController->SetPermanentGas(true);
    } else if (carController->permanentGas()) {
        carController->SetMaxspeed(maxSpeed);
        TripSound::PlayOneShot("定速巡航已关闭");
        carController->SetPermanentGas(false);
    }

    if (carController->brakeInput() >= 0.1f) {
        brakeTime += dt;
    } else {
        // Sounds on release, and only after a long press: 0.7 seconds of braking plays it, a 0.3
        // second tap does not.
        if (brakeTime > 0.5f) TripSound::PlayClip("气刹");
        brakeTime = 0.0f;
    }
}

// Updates the job object in memory without saving it. A job lacking data or a key is left
// untouched.
void PlayerController::RecordJobPose() {
    JobDataObject* job = JobsDataManager::CurrentJobData();
    if (!job || !job->jobsData || job->jobKey.empty()) return;
    const BuildingManager* world = BuildingManager::Instance();
    const Platform::Vector3 root = world ? world->transform()->position() : Platform::Vector3::zero;
    // Stored relative to the world root: with the root at x 1000 and the vehicle at x 1200, 200 is
    // kept. Without a world the root counts as zero.
    job->playerPosition = transform()->position() - root;
    job->playerAngle = transform()->eulerAngles();
    if (const NavigationManager* nav = NavigationManager::Instance()) {
        job->lastNavStartChunckID = nav->lastNavStartChunckId;
        job->lastNavStartLinkIdx = nav->lastNavStartLinkIdx;
        job->lastNavEndChunckId = nav->lastNavEndChunckId;
        job->lastNavEndLinkId = nav->lastNavEndLinkId;
    }
}

// Sets the goods model from the load flag each frame, so SetGoodsLoad need not know about it.
void PlayerGoodsController::Update() {
    PlayerController* player = PlayerController::Instance();
    if (player && goodsShow) goodsShow->SetActive(player->isLoadGoods);
}
