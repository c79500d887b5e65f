/*
 * Runs the start of a bus-line task as one coroutine: it checks the task, has the world built,
 * places the spawn, start and end objects and the line's stops, then builds and equips the bus.
 * After that it shifts the origin and hands the bus and the route's ends to navigation and world.
 * Each early exit of StartUp goes through Fail, so a run ends either failed or started. InitPath
 * does the routing: StartUp awaits it for a task that goes on, and ReflashPath starts it for later
 * legs.
 */
#include "bus/bs_game_creater.h"

#include "bus/bs_bus_manager.h"
#include "bus/bs_data_manager.h"
#include "bus/bus_controller.h"
#include "bus/bus_station_controller.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/application.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "trip/player_controller.h"
#include "vehicle/cameras/chase_fit.h"
#include "vehicle/cameras/player_camera.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/package/vehicle_scene.h"
#include "vehicle/player.h"
#include "vehicle/truck_config.h"
#include "vehicle/truck_data.h"
#include "vehicle/vehicle_model_builder.h"
#include "world/building_manager.h"
#include "world/chunck.h"
#include "world/config_data_manager.h"
#include "world/navigation_manager.h"
#include "world/player_ai_controller_v2.h"

using namespace Platform;

namespace {

// Null means the stop has no such place, so callers test the result before use.
GameObject* FirstOf(const std::vector<GameObject*>& list) { return list.empty() ? nullptr : list.front(); }

// The player's parts of the bus: the trip controller over its car
// controller, the auto-drive (off until asked), the chase camera.
void EquipBus(GameObject* vehicle, const TruckData& record) {
    // Each part is added only when the vehicle lacks it, so a model that brings its own is not
    // given a second one.
    if (!vehicle->GetComponent<PlayerController>()) vehicle->AddComponent<PlayerController>();
    auto* ai = vehicle->GetComponent<PlayerAIControllerV2>();
    if (!ai) {
        ai = vehicle->AddComponent<PlayerAIControllerV2>();
        ai->CreateRayPoint();
    }
    if (Player* player = vehicle->GetComponent<Player>()) {
        player->aiController = ai;
        player->StopAI();
    }
    auto* car = vehicle->GetComponent<VehiclePhysics::CarController>();
    // The chase camera is optional: without it, or without a car controller, the bus is still
    // equipped and the start goes on.
    if (PlayerCamera* camera = PlayerCamera::Instance(); camera && camera->chaseCamera && car) {
        camera->chaseCamera->SetTarget(car);
        FitChaseToVehicle(*camera->chaseCamera, record, false);
    }
}

}  // namespace

void BSGameCreater::Awake() { Instance = this; }

void BSGameCreater::OnDestroy() {
    // Clears the slot only while it still names this object, so a newer creater that took it over
    // stays reachable. The volume is reset because StartUp mutes the sound and may not have
    // reached its end.
    if (Instance == this) Instance = nullptr;
    AudioListener::SetVolume(1.0f);
}

void BSGameCreater::Start() { StartCoroutine(StartUp()); }

// The log text goes to the error log, the message to onStartFailed if one is set. It does not end
// the coroutine; the caller has to co_return after it.
void BSGameCreater::Fail(const std::string& log, const char* message) {
    Debug::LogError(log);
    failed_ = true;
    AudioListener::SetVolume(1.0f);
    if (onStartFailed) onStartFailed(message);
}

// Returns at once while the routing runs on, so the new path is not ready when this call ends.
void BSGameCreater::ReflashPath() { StartCoroutine(InitPath(true)); }

// One stop object per stop of the line, at the stop's place: the start stop
// at its spawn point, the others at their route-stop points.
void BSGameCreater::PlaceStops() {
    BSTaskDataUnit* task = BSTaskDataManager::CurrentTaskData();
    BSLineUnit* line = task ? task->LineUnit() : nullptr;
    auto* config = ConfigDataManager::Instance();
    if (!line || !config) return;
    const auto& stops = line->stationDataList;
    for (size_t i = 0; i < stops.size(); ++i) {
        const int id = stops[i]->StationIDToInt();
        GameObject* place = i == 0 ? FirstOf(config->GetSpawnPoints(id)) : FirstOf(config->GetNavStopPoints(id));
        // A stop without a place gets no object, yet orderInLine below keeps counting by the
        // line's list. If the second of three stops is skipped, the objects carry 0 and 2.
        if (!place) continue;
        GameObject* go = GameObject::Create("BusStation_" + stops[i]->stationName);
        go->transform()->SetPosition(place->transform()->position());
        go->transform()->SetRotation(place->transform()->rotation());
        auto* stop = go->AddComponent<BusStationController>();
        stop->stationData = stops[i];
        // The first stop is tested first, so three stops become Load, Middle, Unload, and a line
        // of a single stop has just a Load.
        stop->stationType = i == 0 ? BusStationType::Load
                                   : (i + 1 == stops.size() ? BusStationType::Unload : BusStationType::Middle);
        stop->orderInLine = static_cast<int>(i);
    }
}

Coroutine BSGameCreater::StartUp() {
    // Muted until the start is complete; Fail, OnDestroy and the last step each bring the sound
    // back.
    AudioListener::SetVolume(0.0f);
    Application::targetFrameRate = 60;
    auto* world = BuildingManager::Instance();
    auto* config = ConfigDataManager::Instance();
    auto* nav = NavigationManager::Instance();
    if (!spawn) spawn = GameObject::Create("Spawn", transform());
    if (!start) start = GameObject::Create("Start", transform());
    if (!end) end = GameObject::Create("End", transform());

    BSTaskDataUnit* task = BSTaskDataManager::CurrentTaskData();
    BSLineUnit* line = task ? task->LineUnit() : nullptr;
    BSStationPath* leg = task ? task->CurrentPath() : nullptr;
    if (!task || !line || !leg || !line->startStation || !leg->ToStationData()) {
        Fail("BSGameCreater: no current bus-line task with a line, a leg and its stops", kNoTaskMessage);
        co_return;
    }
    // The task's city picks the road network the world is built from.
    if (config) config->busTaskCityId = task->cityID;
    if (world) world->BuildMap();
    // The spawn place comes from the line's first stop whatever the leg, the end from the current
    // leg's target. On the second leg of a three-stop line these are the first and the third stop.
    const int a = line->startStation->StationIDToInt();
    const int b = leg->ToStationData()->StationIDToInt();
    GameObject* spawnPoint = config ? FirstOf(config->GetSpawnPoints(a)) : nullptr;
    GameObject* startPoint = config ? FirstOf(config->GetNavStartPoints(a)) : nullptr;
    GameObject* stopPoint = config ? FirstOf(config->GetNavStopPoints(b)) : nullptr;
    // Only the spawn point is essential. A missing start point falls back to the spawn pose below,
    // and a missing stop point leaves the end object where it is.
    if (!spawnPoint) {
        Fail(std::to_string(a) + "没有出生区块，无法开始公交线路", kNoPlaceMessage);
        co_return;
    }
    spawn->transform()->SetPosition(spawnPoint->transform()->position() + Vector3(0, 0.1f, 0));
    spawn->transform()->SetRotation(spawnPoint->transform()->rotation());
    if (startPoint) {
        start->transform()->SetPosition(startPoint->transform()->position() + Vector3(0, 1.0f, 0));
        start->transform()->SetRotation(startPoint->transform()->rotation());
    } else {
        start->transform()->SetPosition(spawn->transform()->position());
        start->transform()->SetRotation(spawn->transform()->rotation());
    }
    if (stopPoint) {
        end->transform()->SetPosition(stopPoint->transform()->position());
        end->transform()->SetRotation(stopPoint->transform()->rotation());
    }
    PlaceStops();

    // A new task takes the bus selected now; a task that goes on keeps the bus stored with it,
    // even if the selection has changed since.
    if (auto* buses = BSBusManager::Instance())
        currentBusData = buses->GetBusDataFromID(task->IsNewTask() ? BSBusManager::SelectBusID() : task->busID);
    std::shared_ptr<TruckData> model;
    if (auto* trucks = TruckConfig::Instance(); trucks && currentBusData)
        model = trucks->GetTruckDataFromID(currentBusData->modelID);
    if (!model) {
        Fail("BSGameCreater: the bus has no vehicle model", kNoPlaceMessage);
        co_return;
    }
    vehicle_ = VehicleModelBuilder::Build(*model);
    if (!vehicle_) {
        Fail("BSGameCreater: the bus model could not be built", kNoPlaceMessage);
        co_return;
    }
    auto* bus = vehicle_->AddComponent<BusController>();
    bus->isBus = true;
    bus->busData = currentBusData;
    EquipBus(vehicle_, *model);
    // The stored position is applied before the origin shift below, so it has to be in the
    // coordinates of the unshifted world.
    Vector3 pose = spawn->transform()->position();
    if (!task->IsNewTask()) pose = Vector3(task->playerPosition[0], task->playerPosition[1], task->playerPosition[2]);
    vehicle_->transform()->SetPosition(pose);
    if (task->IsNewTask())
        vehicle_->transform()->SetRotation(spawn->transform()->rotation());
    else
        vehicle_->transform()->SetEulerAngles(Vector3(task->playerAngle[0], task->playerAngle[1], task->playerAngle[2]));
    if (auto* car = vehicle_->GetComponent<VehiclePhysics::CarController>())
        VehiclePhysics::VehicleScene::RegisterPlayerVehicle(car, true, true);
    // Gives the parts just added time to start before PlayerController::Instance is asked for.
    co_await WaitForSeconds(0.2);

    PlayerController* player = PlayerController::Instance();
    if (player) player->SetGoodsLoad(task->isPassengerLoad);
    if (!task->IsNewTask()) {
        // The stored chunk and link ids are put back before nav->Build() further down; a new task
        // leaves them untouched.
        if (nav) {
            nav->lastNavStartChunckId = task->lastNavStartChunckID;
            nav->lastNavStartLinkIdx = task->lastNavStartLinkIdx;
            nav->lastNavEndChunckId = task->lastNavEndChunckId;
            nav->lastNavEndLinkId = task->lastNavEndLinkId;
        }
        if (player) player->IsSafetyBelt = true;
    }
    // With the bus at (500, 2, -300) the shift is (-500, -2, 300), which brings it to the origin;
    // the next line then lifts it by 1.
    Engine::ShiftOrigin(-vehicle_->transform()->position());
    vehicle_->transform()->Translate(Vector3(0, 1.0f, 0), false);
    if (nav) {
        nav->SetPlayer(vehicle_);
        nav->SetStartAndEnd(start.get(), end.get());
    }
    if (world) world->PreloadEnvs();
    co_await WaitForEndOfFrame();

    if (nav) nav->Build();
    if (world) {
        // The first chunk update runs before UseLoadAsyc is switched on, and the preloaded
        // environments are released only after it.
        world->UpdateChunck(nullptr);
        world->RegisterPlayer(vehicle_);
        world->UseLoadAsyc = true;
        world->CleanupPreloadEnvs();
    }
    // A task that goes on is routed from where its bus stands; a new one is
    // routed once its passengers have boarded at the start stop.
    if (!task->IsNewTask()) co_await StartCoroutine(InitPath(true));
    // Reached only when no step failed and, for a task that goes on, after its routing has been
    // awaited.
    AudioListener::SetVolume(1.0f);
    started_ = true;
}

// Reads the current leg afresh on each call, so it follows the task as that moves on. If a part it
// needs is missing it ends quietly, with neither a route nor a refresh of the stops.
Coroutine BSGameCreater::InitPath(bool reflashNav) {
    BSTaskDataUnit* task = BSTaskDataManager::CurrentTaskData();
    BSStationPath* leg = task ? task->CurrentPath() : nullptr;
    auto* config = ConfigDataManager::Instance();
    auto* nav = NavigationManager::Instance();
    if (!leg || !config || !nav || !leg->FromStationData() || !leg->ToStationData()) co_return;
    Chunck* from = config->GetChunck(leg->FromStationData()->StationIDToInt(), 0);
    Chunck* to = config->GetChunck(leg->ToStationData()->StationIDToInt(), 0);
    if (!from || !to || !from->NavStart()) co_return;
    Vector3 p = from->NavStart()->transform()->position();
    // The route starts from where the bus is and the way it faces; the chunk's start point serves
    // only while there is no vehicle.
    if (vehicle_) p = nav->RouteStartAt(vehicle_->transform()->position(), vehicle_->transform()->forward());
    // Awaited before the target's NavStop is read below, so keep this order.
    if (to->isTwoSide) co_await StartCoroutine(to->CheckForward(p));
    if (reflashNav)
        if (GameObject* stop = to->NavStop()) {
            // The navigation's end and this object's own end marker are moved to the same stop, so
            // the two agree.
            nav->endTr = stop;
            if (end) {
                end->transform()->SetPosition(stop->transform()->position());
                end->transform()->SetRotation(stop->transform()->rotation());
            }
            nav->StartPath(p, stop->transform()->position());
        }
    // Also runs when reflashNav is false or the target has no stop point.
    BusStationController::ReflashAll();
}
