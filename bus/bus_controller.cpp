/*
 * Runs the passenger side of a bus as a small state machine. Update reads speed and the current
 * stop, moves currentStage through Normal, WaitOpenDoor and WaitPassenger, and then hands over to
 * the coroutine WaitPassengerAction, which sets the figures moving, waits for them, books the
 * result into the current task and sets WaitLeave. Update returns to Normal once no stop is
 * current. The seat controller holds the places, so BuildLayout or authored places must exist
 * before figures can be created or sent out. Both sides share currentStage, and the door flag
 * follows from it.
 */
#include "bus/bus_controller.h"

#include <algorithm>

#include "bus/bs_bus_manager.h"
#include "bus/bs_data_manager.h"
#include "bus/bs_game_creater.h"
#include "bus/bus_door_controller.h"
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
#include "vehicle/cameras/player_camera.h"
#include "trip/player_controller.h"
#include "world/building_manager.h"
#include "world/navigation_manager.h"

using namespace Platform;

// ---- seats ----

int BusSeatController::UnUseSeatCount() const {
    int n = 0;
    for (const BusSeatUnit& u : busSeatUnits) n += u.passenger ? 0 : 1;
    return n;
}

int BusSeatController::PassengerCount() const { return static_cast<int>(busSeatUnits.size()) - UnUseSeatCount(); }

std::vector<Ref<PassengerController>> BusSeatController::PassengerList() const {
    std::vector<Ref<PassengerController>> list;
    for (const BusSeatUnit& u : busSeatUnits)
        if (u.passenger) list.push_back(u.passenger);
    return list;
}

std::vector<int> BusSeatController::UnUseSeatList(bool isStand) const {
    std::vector<int> list;
    for (size_t i = 0; i < busSeatUnits.size(); ++i)
        if (!busSeatUnits[i].passenger && busSeatUnits[i].isStand == isStand) list.push_back(static_cast<int>(i));
    return list;
}

// The draw is made even when one sort of place is full, and the free lists are built anew on each
// call, so a place filled by the previous call is not offered again.
int BusSeatController::GetRandomUnUseSeat(RandomStream& random) const {
    const std::vector<int> seats = UnUseSeatList(false), stands = UnUseSeatList(true);
    const int r = random.Range(0, 100);
    if (r >= 20 && !seats.empty()) return seats[static_cast<size_t>(random.Range(0, static_cast<int>(seats.size())))];
    if (stands.empty()) return -1;
    return stands[static_cast<size_t>(random.Range(0, static_cast<int>(stands.size())))];
}

// Draws without replacement: with places 2, 5 and 7 occupied, a draw of index 1 picks 5 and leaves
// 2 and 7 for the next draw. A count above the number aboard just empties the list.
void BusSeatController::LeaveBus(int count, RandomStream& random) {
    std::vector<int> used;
    for (size_t i = 0; i < busSeatUnits.size(); ++i)
        if (busSeatUnits[i].passenger) used.push_back(static_cast<int>(i));
    std::vector<int> chosen;
    while (count-- > 0 && !used.empty()) {
        const int i = random.Range(0, static_cast<int>(used.size()));
        chosen.push_back(used[static_cast<size_t>(i)]);
        used.erase(used.begin() + i);
    }
    LeaveBus(chosen, random);
}

void BusSeatController::LeaveBus(const std::vector<int>& seats, RandomStream& random) {
    std::vector<std::pair<const BusPassengerPath*, float>> delays;
    for (int i : seats) {
        if (i < 0 || i >= static_cast<int>(busSeatUnits.size())) continue;
        BusSeatUnit& unit = busSeatUnits[static_cast<size_t>(i)];
        if (!unit.passenger) continue;
        const BusPassengerPath* door = unit.exitPassengerPath.get();
        auto it = std::find_if(delays.begin(), delays.end(), [door](const auto& d) { return d.first == door; });
        if (it == delays.end()) it = delays.insert(delays.end(), {door, 0.0f});
        unit.passenger->LeaveBus(it->second);
        it->second += random.Range(0.3f, 1.5f);
    }
}

// Count is an upper limit: a round that finds no place, or a place without a transform, creates
// nobody. The figure is entered in the unit at once, so the next round sees the place as taken.
void BusSeatController::CreatePassenger(int count, RandomStream& random) {
    for (int n = 0; n < count; ++n) {
        const int i = GetRandomUnUseSeat(random);
        if (i < 0) continue;
        BusSeatUnit& unit = busSeatUnits[static_cast<size_t>(i)];
        Transform* place = unit.place.get();
        if (!place) continue;
        PassengerController* p =
            PassengerController::Build(place, place->position(), 0.0f, random.Range(0, PassengerController::LookCount()));
        unit.passenger = p;
        p->seat = i;
        p->isInBus = true;
        p->ToSit();
    }
}

// Gives each place the walkway whose inner end is closest. Paths without a last point are ignored,
// and on equal distance the one listed first wins. If a list has no usable path, the place gets a
// null walkway.
void BusSeatController::Init(const std::vector<BusPassengerPath*>& enter, const std::vector<BusPassengerPath*>& exit,
                             Transform* busRoad) {
    auto nearest = [](const std::vector<BusPassengerPath*>& paths, const Vector3& at) {
        BusPassengerPath* best = nullptr;
        float d = 1e30f;
        for (BusPassengerPath* p : paths) {
            if (!p || !p->lastPoint()) continue;
            const float e = Vector3::Distance(p->lastPoint()->position(), at);
            if (e < d) {
                d = e;
                best = p;
            }
        }
        return best;
    };
    for (BusSeatUnit& u : busSeatUnits) {
        if (!u.place) continue;
        const Vector3 at = u.place->position();
        u.enterPassengerPath = nearest(enter, at);
        u.exitPassengerPath = nearest(exit, at);
        // A road point that is already set is kept. A new one takes only the place's z in the
        // space of busRoad, with x and y at 0, so it lies on the aisle line level with the place.
        // It is positioned under busRoad first, because that is the space its coordinates are in,
        // and only then moved under the place.
        if (u.roadPoint || !busRoad) continue;
        GameObject* road = GameObject::Create("roadPoint", busRoad);
        road->transform()->SetLocalPosition({0.0f, 0.0f, busRoad->InverseTransformPoint(at).z});
        road->transform()->SetParent(u.place.get(), true);
        u.roadPoint = road->transform();
    }
}

// ---- the bus ----

void BusController::OnWake() { SingletonComponent::OnWake(); }

void BusController::BuildLayout(int seatCount) {
    Transform* bus = transform();
    // Floor height of the aisle, and the body's half width and half length.
    const float floor = 0.65f;
    float hw = 1.25f, front = 3.5f, middle = -0.5f, rear = -5.5f;
    Transform* doors = bus->Find("Doors");
    if (doors) {
        if (Transform* d = doors->Find("Door0")) {
            hw = std::abs(d->localPosition().x);
            front = d->localPosition().z;
        }
        if (Transform* d = doors->Find("Door1")) middle = d->localPosition().z;
    }
    GameObject* layout = GameObject::Create("PassengerLayout", bus);
    layout->SetLayer(gameObject()->layer());
    GameObject* road = GameObject::Create("BusRoad", layout->transform());
    road->transform()->SetLocalPosition({0.0f, floor, 0.0f});
    busRoad = road->transform();
    // In at the front door, out at the middle one: from the kerb to the
    // step, the door, and up into the aisle.
    auto walkway = [&](const char* name, bool isEnter, float z, float inward) {
        // Both walkways list their points from the kerb inwards, so the last point is in the
        // aisle, which is what Init measures from. With the fallback sizes x runs 2.15, 1.2, 0.65,
        // 0, and the entry path ends at z 3.0.
        return BusPassengerPath::Build(layout->transform(), name, isEnter,
                                       {{hw + 0.9f, 0.0f, z}, {hw - 0.05f, 0.3f, z}, {hw - 0.6f, floor, z + inward},
                                        {0.0f, floor, z + inward}},
                                       1);
    };
    enterPassengerPaths = {Ref<BusPassengerPath>(walkway("EnterPath", true, front, -0.5f))};
    exitPassengerPaths = {Ref<BusPassengerPath>(walkway("ExitPath", false, middle, 0.4f))};
    // Seats at the model's markers, or in rows of four behind the front door.
    std::vector<Vector3> seats;
    if (Transform* markers = bus->Find("Seats"))
        for (Transform* seat : markers->children()) seats.push_back(bus->InverseTransformPoint(seat->position()));
    // Fills up only what the markers did not supply. Seat 5 gets across[1], so x is -0.5, and row
    // 5 / 4 = 1, so with front 3.5 its z is 3.5 - 1.2 - 0.8 = 1.5.
    for (int i = static_cast<int>(seats.size()); i < seatCount; ++i) {
        const float across[] = {-0.95f, -0.5f, 0.5f, 0.95f};
        seats.push_back({across[i % 4], 1.2f, front - 1.2f - (i / 4) * 0.8f});
    }
    // Markers beyond seatCount are dropped, and a negative count gives no seats instead of a huge
    // size.
    seats.resize(static_cast<size_t>(std::max(0, std::min<int>(seatCount, static_cast<int>(seats.size())))));
    auto place = [&](const std::string& name, const Vector3& at, bool stand) {
        GameObject* go = GameObject::Create(name, layout->transform());
        go->transform()->SetLocalPosition(at);
        BusSeatUnit unit;
        unit.isStand = stand;
        unit.place = go->transform();
        seatController.busSeatUnits.push_back(unit);
    };
    for (size_t i = 0; i < seats.size(); ++i) place("SeatPlace" + std::to_string(i), seats[i], false);
    // Standing room in the aisle between the doors and behind the middle one.
    for (int i = 0; i < kStandingPlaces; ++i)
        place("StandPlace" + std::to_string(i), {i % 2 ? 0.15f : -0.15f, floor, front - 1.0f - (front - rear - 1.5f) * i / kStandingPlaces}, true);
    // The drawn door leaves open and close with the door flag.
    if (doors)
        for (Transform* d : doors->children())
            if (Transform* leaf = d->Find("Leaf"); leaf && !leaf->gameObject()->GetComponent<BusDoorController>())
                leaf->gameObject()->AddComponent<BusDoorController>()->door = leaf;
    std::vector<BusPassengerPath*> enter, exit;
    for (auto& p : enterPassengerPaths) enter.push_back(p.get());
    for (auto& p : exitPassengerPaths) exit.push_back(p.get());
    // Runs last, since it needs the finished walkways, places and aisle reference.
    seatController.Init(enter, exit, busRoad.get());
}

void BusController::Start() {
    // The places must exist before CreatePassenger below can fill them. Places that are already
    // there suppress the built layout, and a bus without data gets 30 seats.
    if (seatController.busSeatUnits.empty()) BuildLayout(busData ? busData->seatCount : 30);
    // A task that goes on has its passengers aboard already.
    if (BSTaskDataUnit* task = BSTaskDataManager::CurrentTaskData(); task && task->isPassengerLoad)
        seatController.CreatePassenger(task->currentPassengerCount, Random::Stream("busPeople"));
}

float BusController::Speed() const {
    PlayerController* p = PlayerController::Instance();
    return p ? std::abs(p->Speed()) : 0.0f;
}

void BusController::PassengerToBus() {
    if (BusStationController* stop = BusStationController::CurrentBusStation()) stop->ToBus();
    if (BSTaskDataUnit* task = BSTaskDataManager::CurrentTaskData())
        if (BSLineUnit* line = task->LineUnit()) BusSounds::PlayWelcome(line->lineName, line->endStationID);
}

void BusController::PassengerLeaveBus(int count) {
    if (!BusStationController::CurrentBusStation()) return;
    RandomStream& random = Random::Stream("bus");
    // A negative count means everyone: the number of places is at least the number aboard, and
    // LeaveBus stops when nobody is left to choose.
    if (count < 0) count = static_cast<int>(seatController.busSeatUnits.size());
    seatController.LeaveBus(count, random);
}

bool BusController::PassengerIsMoving() const {
    for (const auto& p : currentPassengerList)
        if (p && p->isMoveing) return true;
    return false;
}

// The position is stored relative to the world root, so a displaced root does not get into the
// saved value; the angles are stored as they are. Writing a position also ends the task's "new"
// state, because IsNewTask tests for a position of exactly zero on all three axes.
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
        // Speed matters only for opening: a stop is accepted below 0.1, and the doors then open at
        // up to 0.2, so a slight creep does not block them. During WaitPassenger they stay open at
        // any speed, and they close on the first Update after the coroutine has set WaitLeave. The
        // sound plays on a change only.
        doorOpen = (currentStage == Stage::WaitOpenDoor && speed <= 0.2f) || currentStage == Stage::WaitPassenger;
        if (doorOpen != lastDoorOpen) {
            GameSoundManager::PlayOneShot("开关车门");
            lastDoorOpen = doorOpen;
        }
    }
    // Driving makes the bus dirtier: 5 off for each minute faster than 5.
    if (busData && PlayerController::Instance() && speed > 5.0f) {
        // Slower driving pauses the clock without clearing it: 40 seconds fast, a halt and another
        // 20 seconds fast add up to one step.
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
            // A loaded bus ignores the Load stop and an empty one the Unload stop. This also keeps
            // a bus that has just boarded from serving its starting stop again; Middle and Rest
            // stops pass either way.
            if (speed < 0.1f && stop &&
                ((loaded && stop->stationType != BusStationType::Load) ||
                 (!loaded && stop->stationType != BusStationType::Unload))) {
                currentStage = Stage::WaitOpenDoor;
                // The view turns to the doors the passengers use.
                if (PlayerCamera* camera = PlayerCamera::Instance()) camera->ChangeToLoadPassenger();
            }
            break;
        case Stage::WaitOpenDoor:
            if (doorOpen) {
                // The stage is set before the coroutine starts, because the coroutine moves it on
                // to WaitLeave; set afterwards, it could overwrite that.
                currentStage = Stage::WaitPassenger;
                StartCoroutine(WaitPassengerAction());
            }
            break;
        case Stage::WaitPassenger: break;
        case Stage::WaitLeave:
            // Waiting until no stop is current keeps a standing bus from being served twice at the
            // same stop. The announcement is only armed here and plays once the bus is faster than
            // 5.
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
        // Cleared even if there was no task or leg to announce, so each departure gets one
        // attempt.
        waitRunSound = false;
    }
}

// Serves one stop from open doors to WaitLeave. The stop, task and player are looked up once and
// used again after the waits, so they have to stay valid that long. Without a stop, or at a Rest
// stop, there is nothing to wait for and it goes straight to the closing steps.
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
        // Copied before boarding starts, so that the wait below covers the figures who stood at
        // the stop.
        currentPassengerList = stop->CopyPassengerList();
        PassengerToBus();
        // Gives the figures time to set off. Without this pause the test after it could find
        // nobody moving yet and end the stop too early.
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
        // Seeded with the stop's place in the line just before the draw, so the number alighting
        // is tied to that stop. Without a line, 5 are asked to leave.
        BusDraws::Seed("unload" + std::to_string(stop->orderInLine));
        unload = line ? line->RandomMiddleUnLoadPassengerCount() : 5;
        PassengerLeaveBus(unload);
        // The list now holds everyone who was aboard plus those waiting, so one wait covers both
        // alighting and boarding.
        for (auto& p : stop->CopyPassengerList()) currentPassengerList.push_back(p);
        PassengerToBus();
        co_await WaitForSeconds(2.0);
        co_await WaitUntil(stillMoving);
    }
    currentStage = Stage::WaitLeave;
    Debug::Log("BusController: stage 3");
    // Ends the fivefold speed that Ctrl+T switches on in Update.
    Time::SetTimeScale(1.0f);
    ++stopsServed;
    if (known && type == BusStationType::Load && BSGameCreater::Instance) {
        if (task) task->AddPassengerCount(stop->passengerCount);
        BSGameCreater::Instance->ReflashPath();
    } else if (known && type == BusStationType::Middle && task) {
        // The path index moves on before ReflashPath and ReflashAll run, so both work with the new
        // leg.
        task->AddPathID();
        // The count leaving is what was asked for, at most who is aboard.
        task->AddPassengerCount(-std::min(unload, task->currentPassengerCount));
        // Boarding is booked after alighting, because the cap above must count only those who
        // arrived. With 12 aboard, 15 asked to leave and 4 boarding, it books -12 and then 4; the
        // other way round the cap would be 16 and all 15 would be taken off.
        task->AddPassengerCount(stop->passengerCount);
        if (BSGameCreater::Instance) BSGameCreater::Instance->ReflashPath();
        BusStationController::ReflashAll();
    }
    // The pose goes into the task before SaveData, so the save holds the bus at this stop.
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
    // Linked on every call, also when the room was kept, so that the current panel points at it.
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
    // Clearing the reference makes the next CreateRubbishRoom build a fresh interior.
    rubbishRoom = Ref<GameObject>();
}
