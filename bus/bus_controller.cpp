#include "bus/bus_controller.h"

#include <algorithm>

#include "bus/bs_bus_manager.h"
#include "bus/bs_data_manager.h"
#include "bus/bs_game_creater.h"
#include "bus/bus_passenger.h"
#include "bus/bus_sounds.h"
#include "bus/bus_station_controller.h"
#include "bus/cleanliness.h"
#include "platform/core/prefabs.h"
#include "framework/sound/game_sound_manager.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "trip/game_canvas.h"
#include "trip/player_controller.h"
#include "world/building_manager.h"
#include "world/navigation_manager.h"

using namespace Platform;

// ---- seats ----

int BusSeatController::UnUseSeatCount() const {
    int used = unseen;
    for (const auto& p : seated)
        if (p) ++used;
    for (const auto& p : coming)
        if (p) ++used;
    return std::max(0, seatCount - used);
}

void BusSeatController::Reserve(PassengerController* p) { coming.emplace_back(p); }

void BusSeatController::SitDown(PassengerController* p) {
    std::erase_if(coming, [p](const Ref<PassengerController>& r) { return !r || r.get() == p; });
    p->seated = true;
    p->gameObject()->SetActive(false);
    seated.emplace_back(p);
}

void BusSeatController::FillUnseen(int count) { unseen = std::max(0, count); }

// ---- the bus ----

void BusController::OnWake() { SingletonComponent::OnWake(); }

void BusController::Start() {
    if (busData) seatController.seatCount = busData->seatCount;
    // A task that goes on has its passengers aboard already.
    if (BSTaskDataUnit* task = BSTaskDataManager::CurrentTaskData())
        seatController.FillUnseen(task->currentPassengerCount);
}

float BusController::Speed() const {
    PlayerController* p = PlayerController::Instance();
    return p ? std::abs(p->Speed()) : 0.0f;
}

Vector3 BusController::DoorPoint() const {
    return transform()->position() + transform()->right() * 1.6f + transform()->forward() * 3.5f;
}

void BusController::PassengerToBus() {
    if (BusStationController* stop = BusStationController::CurrentBusStation()) stop->ToBus();
    if (BSTaskDataUnit* task = BSTaskDataManager::CurrentTaskData())
        if (BSLineUnit* line = task->LineUnit()) BusSounds::PlayWelcome(line->lineName, line->endStationID);
}

void BusController::PassengerLeaveBus(int count) {
    BusStationController* stop = BusStationController::CurrentBusStation();
    if (!stop) return;
    std::vector<Ref<PassengerController>> live;
    for (auto& p : seatController.seated)
        if (p) live.push_back(p);
    // Seats taken without figures are left first, quietly.
    const int all = static_cast<int>(live.size()) + seatController.unseen;
    int leave = count < 0 ? all : std::min(count, all);
    const int quiet = std::min(leave, seatController.unseen);
    seatController.unseen -= quiet;
    leave -= quiet;
    RandomStream& random = Random::Stream("bus");
    std::vector<Ref<PassengerController>> leaving;
    while (leave-- > 0 && !live.empty()) {
        const int i = random.Range(0, static_cast<int>(live.size()));
        leaving.push_back(live[i]);
        live.erase(live.begin() + i);
    }
    seatController.seated = live;
    float delay = 0.0f;
    const Vector3 away = stop->transform()->position() + stop->transform()->right() * 12.0f;
    for (auto& ref : leaving) {
        PassengerController* p = ref.get();
        p->seated = false;
        p->transform()->SetParent(stop->transform(), false);
        p->transform()->SetPosition(DoorPoint());
        p->gameObject()->SetActive(true);
        p->WalkTo(away, delay, [p] { Object::Destroy(p->gameObject()); });
        currentPassengerList.push_back(ref);
        delay += random.Range(0.3f, 1.5f);
    }
}

bool BusController::PassengerIsMoving() const {
    for (const auto& p : currentPassengerList)
        if (p && p->isMoveing) return true;
    for (const auto& p : seatController.coming)
        if (p && p->isMoveing) return true;
    return false;
}

void BusController::RecordPose() {
    BSTaskDataUnit* task = BSTaskDataManager::CurrentTaskData();
    if (!task) return;
    const BuildingManager* world = BuildingManager::Instance();
    const Vector3 root = world ? world->transform()->position() : Vector3::zero;
    const Vector3 p = transform()->position() - root;
    const Vector3 e = transform()->eulerAngles();
    task->playerPosition = {p.x, p.y, p.z};
    task->playerAngle = {e.x, e.y, e.z};
    if (const NavigationManager* nav = NavigationManager::Instance()) {
        task->lastNavStartChunckID = nav->lastNavStartChunckId;
        task->lastNavStartLinkIdx = nav->lastNavStartLinkIdx;
        task->lastNavEndChunckId = nav->lastNavEndChunckId;
        task->lastNavEndLinkId = nav->lastNavEndLinkId;
    }
}

void BusController::Update() {
    if (Input::GetKey(KeyCode::LeftControl) && Input::GetKeyDown(KeyCode::T)) Time::SetTimeScale(5.0f);
    const float speed = Speed();
    // The pose of the bus, for a task that goes on later.
    poseClock_ += Time::deltaTime();
    if (poseClock_ > 2.0f) RecordPose();
    if (PlayerController::Instance()) {
        doorOpen = (currentStage == Stage::WaitOpenDoor && speed <= 0.2f) || currentStage == Stage::WaitPassenger;
        if (doorOpen != lastDoorOpen) {
            GameSoundManager::PlayOneShot("开关车门");
            lastDoorOpen = doorOpen;
        }
    }
    // Driving makes the bus dirtier: 5 off for each minute faster than 5.
    if (busData && PlayerController::Instance() && speed > 5.0f) {
        dirtClock += Time::deltaTime();
        if (dirtClock >= 60.0f) {
            busData->SetCleanliness(busData->Cleanliness() - 5.0f);
            dirtClock = 0.0f;
        }
    }
    // Stops count once the start-up has placed the bus.
    if (BSGameCreater::Instance && !BSGameCreater::Instance->started()) return;
    BusStationController* stop = BusStationController::CurrentBusStation();
    PlayerController* player = PlayerController::Instance();
    const bool loaded = player && player->isLoadGoods;
    const Stage was = currentStage;
    switch (currentStage) {
        case Stage::Normal:
            if (speed < 0.1f && stop &&
                ((loaded && stop->stationType != BusStationType::Load) ||
                 (!loaded && stop->stationType != BusStationType::Unload)))
                currentStage = Stage::WaitOpenDoor;
            break;
        case Stage::WaitOpenDoor:
            if (doorOpen) {
                currentStage = Stage::WaitPassenger;
                StartCoroutine(WaitPassengerAction());
            }
            break;
        case Stage::WaitPassenger: break;
        case Stage::WaitLeave:
            if (!stop) {
                currentStage = Stage::Normal;
                waitRunSound = true;
            }
            break;
    }
    if (was != currentStage) Debug::Log("BusController: stage " + std::to_string(static_cast<int>(currentStage)));
    if (waitRunSound && speed > 5.0f) {
        if (BSTaskDataUnit* task = BSTaskDataManager::CurrentTaskData())
            if (BSStationPath* leg = task->CurrentPath(); leg && leg->ToStationData())
                BusSounds::PlayRun(leg->ToStationData()->stationID);
        waitRunSound = false;
    }
}

Coroutine BusController::WaitPassengerAction() {
    currentPassengerList.clear();
    int unload = 0;
    BusStationController* stop = BusStationController::CurrentBusStation();
    BSTaskDataUnit* task = BSTaskDataManager::CurrentTaskData();
    BSLineUnit* line = task ? task->LineUnit() : nullptr;
    PlayerController* player = PlayerController::Instance();
    auto stillMoving = [this] { return !PassengerIsMoving(); };
    const BusStationType type = stop ? stop->stationType : BusStationType::Rest;
    const bool known = stop != nullptr;
    if (known && type == BusStationType::Load) {
        currentPassengerList = stop->CopyPassengerList();
        PassengerToBus();
        co_await WaitForSeconds(2.0);
        co_await WaitUntil(stillMoving);
        if (player) player->SetGoodsLoad(true);
        if (task) task->isPassengerLoad = true;
    } else if (known && type == BusStationType::Unload) {
        currentPassengerList = seatController.PassengerList();
        PassengerLeaveBus(-1);
        co_await WaitForSeconds(5.0);
        if (auto* canvas = GameCanvas::Instance(); canvas && canvas->gamePanel) canvas->gamePanel->GameWin();
        co_await WaitUntil(stillMoving);
        if (player) player->SetGoodsLoad(false);
        if (task) task->isPassengerLoad = false;
        if (auto* canvas = GameCanvas::Instance(); canvas && canvas->gamePanel) canvas->gamePanel->GameWin();
    } else if (known && type == BusStationType::Middle) {
        currentPassengerList = seatController.PassengerList();
        BusDraws::Seed("unload" + std::to_string(stop->orderInLine));
        unload = line ? line->RandomMiddleUnLoadPassengerCount() : 5;
        PassengerLeaveBus(unload);
        for (auto& p : stop->CopyPassengerList()) currentPassengerList.push_back(p);
        PassengerToBus();
        co_await WaitForSeconds(2.0);
        co_await WaitUntil(stillMoving);
    }
    currentStage = Stage::WaitLeave;
    Debug::Log("BusController: stage 3");
    Time::SetTimeScale(1.0f);
    ++stopsServed;
    if (known && type == BusStationType::Load && BSGameCreater::Instance) {
        if (task) task->AddPassengerCount(stop->passengerCount);
        BSGameCreater::Instance->ReflashPath();
    } else if (known && type == BusStationType::Middle && task) {
        task->AddPathID();
        // The count leaving is what was asked for, at most who is aboard.
        task->AddPassengerCount(-std::min(unload, task->currentPassengerCount));
        task->AddPassengerCount(stop->passengerCount);
        if (BSGameCreater::Instance) BSGameCreater::Instance->ReflashPath();
        BusStationController::ReflashAll();
    }
    if (task) RecordPose();
    if (auto* m = BSTaskDataManager::Instance()) m->SaveData();
}

void BusController::CreateRubbishRoom() {
    if (!rubbishRoom) {
        rubbishRoom = Prefabs::Instantiate(rubbishRoomPrefab, transform());
        if (rubbishRoom) {
            rubbishRoom->transform()->SetLocalPosition(Vector3::zero);
            rubbishRoom->transform()->SetLocalRotation(Quaternion::identity);
        }
    }
    if (RubbishPanel* panel = RubbishPanel::Instance(); panel && rubbishRoom)
        panel->roomController = rubbishRoom->GetComponent<RubbishRoomController>();
    if (PlayerController* player = PlayerController::Instance(); player && player->carController) {
        player->carController->SetKinematic(true);
        player->carController->SetEngine(false);
    }
}

void BusController::RemoveRubbishRoom() {
    if (PlayerController* player = PlayerController::Instance(); player && player->carController)
        player->carController->SetEngine(true);
    if (rubbishRoom) Object::Destroy(rubbishRoom.get());
    rubbishRoom = Ref<GameObject>();
}
