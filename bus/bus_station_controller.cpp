/*
 * Runs a stop through a line task: which stops count for the current leg, how many people wait
 * there, when they walk to the bus and when the arrival is announced. Start builds the waiting
 * places, draws a count and launches SpawnPassengers, which waits for the bus before it creates
 * figures. Shown decides from the shared task data whether a stop takes part, and parking, figure
 * visibility and the announcement all follow it. The random streams are reseeded from a text key
 * before the draws for places, counts and figures, so these don't depend on the order in which
 * stops start.
 */
#include "bus/bus_station_controller.h"

#include <functional>

#include "bus/bs_data_manager.h"
#include "bus/bus_controller.h"
#include "bus/bus_passenger.h"
#include "platform/core/coroutine.h"
#include "bus/bus_sounds.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "trip/player_controller.h"

using namespace Platform;

namespace BusDraws {

namespace {
void SeedStream(const char* stream, const std::string& what) {
    std::string key = what;
    if (BSTaskDataUnit* t = BSTaskDataManager::CurrentTaskData())
        key = t->cityID + "/" + std::to_string(t->lineIndex) + "/" + what;
    uint32_t h = 2166136261u;
    for (unsigned char c : key) h = (h ^ c) * 16777619u;
    Random::Stream(stream).Seed(Random::seed() ^ h);
}
}  // namespace

void Seed(const std::string& what) { SeedStream("bus", what); }
void SeedPeople(const std::string& what) { SeedStream("busPeople", what); }

}  // namespace BusDraws

namespace {

// The leg's stops: the start of the current leg and its destination.
const BSStationPath* Leg() {
    BSTaskDataUnit* t = BSTaskDataManager::CurrentTaskData();
    return t ? t->CurrentPath() : nullptr;
}

}  // namespace

// Without a task every stop takes part; with a task that has no current leg, none does. On leg 0
// the start stop shows until the passengers are loaded, along with stop 1; once the index is 1 it
// is stop 2 alone.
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
    // Straight-line distance between the two transforms, height included; exactly closeDistance
    // still counts as parked.
    return Vector3::Distance(player->transform()->position(), transform()->position()) <= closeDistance;
}

BusStationController* BusStationController::CurrentBusStation() {
    for (BusStationController* s : All())
        if (s->IsParking()) return s;
    return nullptr;
}

// Switches the figures and not the stop's own object, so a hidden stop keeps updating and can come
// back on a later leg. Call it after a change to the leg or the loaded flag, as nothing here
// watches for one.
void BusStationController::ReflashAll() {
    // Those who got off stay in sight where they got off.
    for (BusStationController* s : All())
        for (auto& p : s->unitList)
            if (p && !p->alighted) p->gameObject()->SetActive(s->Shown());
}

void BusStationController::BuildPlaces() {
    Transform* t = transform();
    if (!passengerArea) {
        GameObject* go = GameObject::Create("PassengerArea", t);
        // Centred at x 6.5 and scaled to 3 by 8, the area covers x 5 to 8 and z -4 to 4 beside the
        // stop. The walkway below starts at x 4.8, just outside the near edge, and leads in to
        // 3.2.
        go->transform()->SetLocalPosition({6.5f, 0.0f, 0.0f});
        go->transform()->SetLocalScale({3.0f, 1.0f, 8.0f});
        auto* area = go->AddComponent<PassengerArea>();
        BusDraws::SeedPeople("area" + std::to_string(orderInLine));
        area->CreatePoints(Random::Stream("busPeople"));
        passengerArea = area;
    }
    if (!passengerPath) passengerPath = BusPassengerPath::Build(t, "PassengerPath", true, {{4.8f, 0, 0}, {3.2f, 0, 0}}, -1);
}

void BusStationController::Start() {
    // The places come first because SpawnPassengers stands its figures on the area's points.
    // Places that are already set are kept.
    BuildPlaces();
    BSTaskDataUnit* task = BSTaskDataManager::CurrentTaskData();
    BSLineUnit* line = task ? task->LineUnit() : nullptr;
    BusDraws::Seed("stop" + std::to_string(orderInLine));
    if (stationType == BusStationType::Middle) {
        passengerCount = line ? line->RandomMiddleLoadPassengerCount() : 10;
    } else if (stationType == BusStationType::Load) {
        if (!task) passengerCount = 20;
        else if (!task->isPassengerLoad && line) passengerCount = line->RandomLoadPassengerCount();
    } else {
        // Rest and Unload stops have nobody waiting.
        return;
    }
    // A stop already passed spawns nobody.
    if (task && orderInLine < task->currentPathIndex + (task->isPassengerLoad ? 1 : 0)) return;
    // With the passengers loaded on leg index 1 the limit above is 2, so stops 0 and 1 return and
    // stop 2, the leg's destination, still spawns.
    StartCoroutine(SpawnPassengers(passengerCount));
}

Coroutine BusStationController::SpawnPassengers(int count) {
    co_await NextFrame();
    while (!BusController::Instance()) co_await NextFrame();
    BusController* bus = BusController::Instance();
    // No more people than the bus has free places. This lowers the local count; passengerCount
    // keeps the number drawn.
    count = std::min(count, bus->UnUseSeatCount());
    if (!passengerArea) co_return;
    RandomStream& random = Random::Stream("busPeople");
    // Seeded after the waits, and nothing below suspends until the loop is done, so no other
    // coroutine can draw from this stream in between and shift the figures.
    BusDraws::SeedPeople("spawn" + std::to_string(orderInLine));
    std::vector<int> free;
    for (size_t i = 0; i < passengerArea->pointList.size(); ++i) free.push_back(static_cast<int>(i));
    for (int i = 0; i < count && !free.empty(); ++i) {
        const int k = random.Range(0, static_cast<int>(free.size()));
        const int point = free[static_cast<size_t>(k)];
        // A drawn point leaves the list, so no two figures share one; when the points run out the
        // loop ends short of count.
        free.erase(free.begin() + k);
        Transform* at = passengerArea->pointList[static_cast<size_t>(point)].at.get();
        if (!at) continue;
        // The turn is drawn before the look. Swapping the two draws would change the figures a
        // given seed produces.
        const float yaw = at->eulerAngles().y + random.Range(-90.0f, 90.0f);
        PassengerController* p =
            PassengerController::Build(transform(), at->position(), yaw, random.Range(0, PassengerController::LookCount()));
        p->station = this;
        passengerArea->SetPassenger(point, p);
        unitList.emplace_back(p);
    }
    // New figures start out visible; this hides those of stops that don't matter for the current
    // leg yet.
    ReflashAll();
}

void BusStationController::ToBus() {
    if (!BusController::Instance()) return;
    float delay = 0.0f;
    RandomStream& random = Random::Stream("bus");
    // Walks a copy, so a figure that leaves unitList while it is being sent off can't upset the
    // loop.
    for (auto& ref : CopyPassengerList()) {
        if (!ref) continue;
        ref->ToBus(delay);
        // The delays add up: the first figure leaves at once, the second after 0.3 to 1.5 s, the
        // third after 0.6 to 3 s. Emptied entries are skipped without adding a wait.
        delay += random.Range(0.3f, 1.5f);
    }
}

void BusStationController::Update() {
    BSTaskDataUnit* task = BSTaskDataManager::CurrentTaskData();
    if (stationType == BusStationType::Load || !task || havePlaySound || !Shown()) return;
    PlayerController* player = PlayerController::Instance();
    if (!player) return;
    if (Vector3::Distance(player->transform()->position(), transform()->position()) < 100.0f) {
        Debug::Log("BusStation: near " + (stationData ? stationData->stationName : std::string()) + " at " +
                    std::to_string(Vector3::Distance(player->transform()->position(), transform()->position())));
        // The cast only undoes the const that Leg adds; CurrentPath hands out a non-const path.
        if (const BSStationPath* leg = Leg(); leg && const_cast<BSStationPath*>(leg)->ToStationData())
            BusSounds::PlayArrive(const_cast<BSStationPath*>(leg)->ToStationData()->stationID);
        // Set even when no stop data was found, so the approach is handled once per stop and not
        // in each frame within range.
        havePlaySound = true;
    }
}
