#include "bus/bus_station_controller.h"

#include <functional>

#include "bus/bs_data_manager.h"
#include "bus/bus_controller.h"
#include "bus/bus_passenger.h"
#include "bus/bus_sounds.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "trip/player_controller.h"

using namespace Platform;

namespace BusDraws {

void Seed(const std::string& what) {
    std::string key = what;
    if (BSTaskDataUnit* t = BSTaskDataManager::CurrentTaskData())
        key = t->cityID + "/" + std::to_string(t->lineIndex) + "/" + what;
    uint32_t h = 2166136261u;
    for (unsigned char c : key) h = (h ^ c) * 16777619u;
    Random::Stream("bus").Seed(Random::seed() ^ h);
}

}  // namespace BusDraws

namespace {

// The leg's stops: the start of the current leg and its destination.
const BSStationPath* Leg() {
    BSTaskDataUnit* t = BSTaskDataManager::CurrentTaskData();
    return t ? t->CurrentPath() : nullptr;
}

}  // namespace

bool BusStationController::Shown() const {
    BSTaskDataUnit* task = BSTaskDataManager::CurrentTaskData();
    if (!task) return true;
    BSStationPath* leg = task->CurrentPath();
    if (!leg) return false;
    if (stationType == BusStationType::Load) return !task->isPassengerLoad && task->currentPathIndex == 0;
    BSLineUnit* line = task->LineUnit();
    // The destination of leg k is the line's stop k + 1.
    return line && orderInLine == task->currentPathIndex + 1;
}

bool BusStationController::IsParking() const {
    if (!gameObject()->activeInHierarchy() || !Shown()) return false;
    PlayerController* player = PlayerController::Instance();
    if (!player) return false;
    return Vector3::Distance(player->transform()->position(), transform()->position()) <= closeDistance;
}

BusStationController* BusStationController::CurrentBusStation() {
    for (BusStationController* s : All())
        if (s->IsParking()) return s;
    return nullptr;
}

void BusStationController::ReflashAll() {
    for (BusStationController* s : All())
        for (auto& p : s->unitList)
            if (p) p->gameObject()->SetActive(s->Shown());
}

Vector3 BusStationController::WaitPoint(int i) const {
    // A row of standing places along the kerb, beside the stop.
    const Vector3 side = transform()->right() * 6.0f;
    return transform()->position() + side + transform()->forward() * (static_cast<float>(i % 8) - 3.5f) +
           transform()->right() * static_cast<float>(i / 8);
}

void BusStationController::Start() {
    BSTaskDataUnit* task = BSTaskDataManager::CurrentTaskData();
    BSLineUnit* line = task ? task->LineUnit() : nullptr;
    BusDraws::Seed("stop" + std::to_string(orderInLine));
    if (stationType == BusStationType::Middle) {
        passengerCount = line ? line->RandomMiddleLoadPassengerCount() : 10;
    } else if (stationType == BusStationType::Load) {
        if (!task) passengerCount = 20;
        else if (!task->isPassengerLoad && line) passengerCount = line->RandomLoadPassengerCount();
    } else {
        return;
    }
    // A stop already passed spawns nobody.
    if (task && orderInLine < task->currentPathIndex + (task->isPassengerLoad ? 1 : 0)) return;
    SpawnPassengers(passengerCount);
}

void BusStationController::SpawnPassengers(int count) {
    BusController* bus = BusController::Instance();
    if (bus) count = std::min(count, bus->UnUseSeatCount());
    for (int i = 0; i < count; ++i) {
        PassengerController* p = PassengerController::Build(transform(), WaitPoint(i), orderInLine * 7 + i);
        unitList.emplace_back(p);
    }
    ReflashAll();
}

void BusStationController::ToBus() {
    BusController* bus = BusController::Instance();
    if (!bus) return;
    float delay = 0.0f;
    RandomStream& random = Random::Stream("bus");
    auto waiting = std::move(unitList);
    unitList.clear();
    for (auto& ref : waiting) {
        PassengerController* p = ref.get();
        if (!p) continue;
        if (bus->UnUseSeatCount() <= 0) {
            unitList.push_back(ref);
            continue;
        }
        bus->seatController.Reserve(p);
        Ref<BusController> busRef(bus);
        p->WalkTo([busRef] { return busRef ? busRef->DoorPoint() : Vector3::zero; }, delay, [busRef, p] {
            if (busRef) busRef->seatController.SitDown(p);
        });
        delay += random.Range(0.3f, 1.5f);
    }
}

void BusStationController::Arrive(PassengerController* passenger) {
    passenger->transform()->SetParent(transform(), true);
    passenger->WalkTo(WaitPoint(static_cast<int>(unitList.size())), 0.0f, {});
    unitList.emplace_back(passenger);
}

void BusStationController::Update() {
    BSTaskDataUnit* task = BSTaskDataManager::CurrentTaskData();
    if (stationType == BusStationType::Load || !task || havePlaySound || !Shown()) return;
    PlayerController* player = PlayerController::Instance();
    if (!player) return;
    if (Vector3::Distance(player->transform()->position(), transform()->position()) < 100.0f) {
        Debug::Log("BusStation: near " + (stationData ? stationData->stationName : std::string()) + " at " +
                    std::to_string(Vector3::Distance(player->transform()->position(), transform()->position())));
        if (const BSStationPath* leg = Leg(); leg && const_cast<BSStationPath*>(leg)->ToStationData())
            BusSounds::PlayArrive(const_cast<BSStationPath*>(leg)->ToStationData()->stationID);
        havePlaySound = true;
    }
}
