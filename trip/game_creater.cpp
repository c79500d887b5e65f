/*
 * Starts a trip: it builds the map, finds the spawn, start and end places, chooses and builds the
 * vehicle, restores a resumed job and sets up navigation. StartUp is a coroutine whose steps
 * depend on each other: places come from the built map, the vehicle is placed at the spawn marker,
 * and the world origin moves to the vehicle before navigation gets its points. Fail reports a
 * missing spawn or stop and StartUp then ends without setting started_. InitPath runs last and
 * reuses the city ids and point indices that StartUp stored.
 */
#include "trip/game_creater.h"

#include "vehicle/cameras/chase_fit.h"
#include "career/data/tc_game_config.h"
#include "career/data/tc_logistics_center_data.h"
#include "career/data/tc_task_data.h"
#include "platform/core/application.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "trip/trip_stations.h"
#include "vehicle/cameras/chase_fit.h"
#include "vehicle/cameras/player_camera.h"
#include "vehicle/player.h"
#include "world/player_ai_controller_v2.h"
#include "trip/game_hud.h"
#include "trip/jobs_data_manager.h"
#include "trip/player_controller.h"
#include "trip/truck_trailer_controller.h"
#include "vehicle/driver_manager.h"
#include "vehicle/package/vehicle_scene.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/truck_config.h"
#include "vehicle/truck_data.h"
#include "vehicle/vehicle_model_builder.h"
#include "world/building_manager.h"
#include "world/chunck.h"
#include "world/config_data_manager.h"
#include "world/navigation_manager.h"
#include "platform/core/engine.h"

using namespace Platform;

namespace {

// Falls back to the first point when the centre or the config is missing. The result is not yet
// checked against the number of points; PointIndex does that.
int CentreIndex(const std::shared_ptr<TCLogisticsCenterData>& centre) {
    auto* config = ConfigDataManager::Instance();
    return centre && config ? config->GetLogisticsInCityIndex(centre->showName) : 0;
}

GameObject* Marker(const char* name, Transform* parent) { return GameObject::Create(name, parent); }

// The trip's parts of the player's vehicle: the trip controller over its
// car controller and the auto-drive (off until a start request), and the
// player camera following it.
void EquipVehicle(GameObject* vehicle, const TruckData& record) {
    if (!vehicle->GetComponent<PlayerController>()) vehicle->AddComponent<PlayerController>();
    auto* ai = vehicle->GetComponent<PlayerAIControllerV2>();
    // An auto-drive component already on the vehicle is kept, and ray points are created only for
    // a new one.
    if (!ai) {
        ai = vehicle->AddComponent<PlayerAIControllerV2>();
        ai->CreateRayPoint();
    }
    if (Player* player = vehicle->GetComponent<Player>()) {
        player->aiController = ai;
        player->StopAI();
    }
    auto* car = vehicle->GetComponent<VehiclePhysics::CarController>();
    if (PlayerCamera* camera = PlayerCamera::Instance(); camera && camera->chaseCamera && car) {
        camera->chaseCamera->SetTarget(car);
        // The camera fit depends on whether a trailer is coupled at this moment, which is one
        // reason why FitTrailer runs earlier.
        FitChaseToVehicle(*camera->chaseCamera, record, car->attachedTrailer != nullptr);
    }
}

// A tractor carries the selected trailer body as its child object, hidden
// and uncoupled until goods are on board: its trailer controller couples it
// by the job's goods flag, puts the goods' mass on it while they are on
// board and moves the chase camera back and up while it shows. The goods
// model of a flatbed sits on its floor. A rigid truck carries the goods'
// mass on its own body.
void FitTrailer(GameObject* vehicle, const TruckData& record) {
    auto* car = vehicle->GetComponent<VehiclePhysics::CarController>();
    TruckConfig* trucks = TruckConfig::Instance();
    auto body = trucks ? trucks->CurTruckBodyData() : nullptr;
    // Built empty: the goods come on board when they are loaded.
    VehiclePhysics::TruckTrailer* trailer = VehicleModelBuilder::BuildCarriedTrailer(car, body.get(), 0.0f);
    // Of the vehicles without a trailer, only those of type Truck get the goods load component.
    if (!trailer) {
        if (record.type == TCCarType::Truck && car) vehicle->AddComponent<TruckGoodsLoad>();
        return;
    }
    GameObject* goods = GameObject::Create("Goods", trailer->transform());
    // The goods are a child of the trailer, 1.3 above its origin, and so move with it.
    goods->transform()->SetLocalPosition(Vector3(0.0f, 1.3f, 0.0f));
    goods->AddComponent<TruckTrailerGood>();
    goods->AddComponent<GoodsObjectController>();
    if (Player* player = vehicle->GetComponent<Player>()) player->trailer = trailer->gameObject();

    auto* controller = vehicle->AddComponent<TruckTrailerController>();
    controller->UsePackageTrailer(trailer);
    // Both camera fits, with and without the trailer, are stored before the init coroutine starts,
    // so it finds them in place.
    const ChaseFit towing = ChaseFitFor(record, true), alone = ChaseFitFor(record, false);
    controller->trailerDistence = towing.distance;
    controller->trailerHeight = towing.height;
    controller->unTrailerDistence = alone.distance;
    controller->unTrailerHeight = alone.height;
    controller->StartCoroutine(controller->onInitVehicle());
}

}  // namespace

// Turns an index outside the list into 0 and logs the mismatch: index 2 with two points gives 0.
// The list must not be empty, since 0 would then be invalid as well; StartUp checks that first.
int GameCreater::PointIndex(int index, size_t pointCount, int cityId, bool departure) {
    if (index >= 0 && static_cast<size_t>(index) < pointCount) return index;
    Debug::Log(std::to_string(cityId) + (departure ? "起始物流中心数量信息不匹配" : "结束物流中心数量信息不匹配"));
    return 0;
}

void GameCreater::Awake() { Instance = this; }

// Clears the pointer only if it still names this object, so that destroying an older creator does
// not drop a newer one.
void GameCreater::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameCreater::Start() { StartCoroutine(StartUp()); }

void GameCreater::Update() {}

// The detailed text goes to the log, while the callback gets the fixed kNoSpawnMessage. The caller
// still has to leave the coroutine itself.
void GameCreater::Fail(const std::string& log) {
    Debug::LogError(log);
    failed_ = true;
    if (onStartFailed) onStartFailed(kNoSpawnMessage);
}

Coroutine GameCreater::StartUp() {
    Application::targetFrameRate = 60;
    auto* world = BuildingManager::Instance();
    auto* config = ConfigDataManager::Instance();
    auto* nav = NavigationManager::Instance();
    // The map comes first because the portals and city points below are read from its chunks.
    if (world) world->BuildMap();
    if (!spawn) spawn = Marker("Spawn", transform());
    if (!start) start = Marker("Start", transform());
    if (!end) end = Marker("End", transform());

    GameObject* spawnPlace = nullptr;
    GameObject* startPlace = nullptr;
    GameObject* endPlace = nullptr;
    // The debug portals are only a default: a job with data replaces them. They give no start
    // place, so the start marker then falls back to the spawn.
    if (world && config && config->debugDb) {
        auto portalOf = [&](int chunck, int portal) -> GameObject* {
            Chunck* c = world->GetChunck(chunck);
            if (!c || portal < 0 || static_cast<size_t>(portal) >= c->portals.size()) return nullptr;
            return c->portals[portal].get();
        };
        spawnPlace = portalOf(config->debugDb->startChunck, config->debugDb->startPortal);
        endPlace = portalOf(config->debugDb->endChunck, config->debugDb->endPortal);
    }

    JobDataObject* job = JobsDataManager::CurrentJobData();
    if (job && config && job->jobsData) {
        fromCity_ = job->jobsData->fromCityID;
        toCity_ = job->jobsData->toCityID;
        auto spawns = config->GetSpawnPoints(fromCity_);
        auto starts = config->GetNavStartPoints(fromCity_);
        auto stops = config->GetNavStopPoints(toCity_);
        // Both lists must have an entry before PointIndex may fall back to 0. The log names the
        // departure city if its spawns are missing, otherwise the destination. An empty starts
        // list is no failure.
        if (spawns.empty() || stops.empty()) {
            Fail(std::to_string(spawns.empty() ? fromCity_ : toCity_) + "没有出生区块，无法开始行程");
            co_return;
        }
        std::shared_ptr<TCLogisticsCenterData> from, to;
        if (job->taskData) {
            from = job->taskData->FromLogisticsCenterData();
            to = job->taskData->ToLogisticsCenterData();
        }
        // The same index picks the spawn point, the start point and, later, the departure chunk,
        // so these lists must keep the same order. toIdx_ does this for the destination.
        fromIdx_ = PointIndex(CentreIndex(from), spawns.size(), fromCity_, true);
        toIdx_ = PointIndex(CentreIndex(to), stops.size(), toCity_, false);
        spawnPlace = spawns[fromIdx_];
        // The list of start points may be shorter than that of the spawns; without an entry the
        // marker takes the spawn's pose.
        startPlace = fromIdx_ < static_cast<int>(starts.size()) ? starts[fromIdx_] : nullptr;
        endPlace = stops[toIdx_];
    }
    if (!spawnPlace) {
        Fail("没有出生点，无法开始行程");
        co_return;
    }

    spawn->transform()->SetPosition(spawnPlace->transform()->position() + Vector3(0, 0.1f, 0));
    spawn->transform()->SetRotation(spawnPlace->transform()->rotation());
    if (startPlace) {
        start->transform()->SetPosition(startPlace->transform()->position() + Vector3(0, 1.0f, 0));
        start->transform()->SetRotation(startPlace->transform()->rotation());
    } else {
        start->transform()->SetPosition(spawn->transform()->position());
        start->transform()->SetRotation(spawn->transform()->rotation());
    }
    if (endPlace) {
        end->transform()->SetPosition(endPlace->transform()->position());
        end->transform()->SetRotation(endPlace->transform()->rotation());
    }
    if (job && job->jobsData) {
        // The job gets the markers' transforms and not copies of their positions, so the values
        // stay right after the origin shift below.
        job->jobsData->startPoint = start->transform();
        job->jobsData->endPoint = end->transform();
    }

    auto* trucks = TruckConfig::Instance();
    if (job && trucks) {
        // Later choices override earlier ones: the truck on show, then the task's car in game mode
        // 0, then for a resumed job the truck stored with it. A lookup that finds nothing leaves
        // the previous choice standing.
        if (auto shown = trucks->CurrentShowTruckData()) currentTruckData = shown;
        if (TCGameConfig::gameMode() == 0 && TCGameConfig::taskCarData) currentTruckData = TCGameConfig::taskCarData;
        if (!JobsDataManager::IsNewJob())
            if (auto stored = trucks->GetTruckDataFromID(job->truckID)) currentTruckData = stored;
        // The final choice is written back so that a resumed trip can find the same truck by its
        // id.
        if (currentTruckData) job->truckID = currentTruckData->id;
        if (currentTruckData) Debug::Log("GameCreater: the trip drives " + currentTruckData->title);
    }
    if (job && config) {
        Chunck* from = config->GetChunck(fromCity_, fromIdx_);
        Chunck* to = config->GetChunck(toCity_, toIdx_);
        // When both ends lie in one chunk, a single call gets both places; otherwise each chunk is
        // given only its own end.
        if (from == to) {
            TripStations::Build(from, spawnPlace, endPlace);
        } else {
            TripStations::Build(from, spawnPlace, nullptr);
            TripStations::Build(to, nullptr, endPlace);
        }
    }
    if (currentTruckData) {
        vehicle_ = VehicleModelBuilder::Build(*currentTruckData);
        if (vehicle_) {
            // The trailer first, so that the trip's parts see it as the vehicle's.
            FitTrailer(vehicle_, *currentTruckData);
            EquipVehicle(vehicle_, *currentTruckData);
            vehicle_->transform()->SetPosition(spawn->transform()->position());
            vehicle_->transform()->SetRotation(spawn->transform()->rotation());
            if (auto* car = vehicle_->GetComponent<VehiclePhysics::CarController>())
                VehiclePhysics::VehicleScene::RegisterPlayerVehicle(car, true, true);
        }
    }
    // Fetched only now because EquipVehicle may have just added the controller; an earlier read
    // could miss it.
    PlayerController* player = PlayerController::Instance();
    if (job) {
        if (player) player->SetGoodsLoad(job->isGoodsLoad);
        // A resumed job replaces the spawn pose with the saved one, takes back its navigation
        // links and starts with the belt fastened. A new job starts with a full driver instead.
        if (!JobsDataManager::IsNewJob()) {
            if (vehicle_) {
                vehicle_->transform()->SetPosition(job->playerPosition);
                vehicle_->transform()->SetEulerAngles(job->playerAngle);
            }
            if (nav) {
                nav->lastNavStartChunckId = job->lastNavStartChunckID;
                nav->lastNavStartLinkIdx = job->lastNavStartLinkIdx;
                nav->lastNavEndChunckId = job->lastNavEndChunckId;
                nav->lastNavEndLinkId = job->lastNavEndLinkId;
            }
            if (player) player->IsSafetyBelt = true;
        } else if (auto* driver = DriverManager::Instance()) {
            driver->FullEnergy();
        }
    }

    if (vehicle_) {
        // The creator, the chunk world, the vehicle and the minimap are all
        // roots of the scene: one origin shift moves them together.
        Vector3 shift = -vehicle_->transform()->position();
        Engine::ShiftOrigin(shift);
        vehicle_->transform()->Translate(Vector3(0, 1.0f, 0), false);
    }
    if (nav) {
        if (vehicle_) nav->SetPlayer(vehicle_);
        // In game mode 1 the start marker serves as both ends.
        nav->SetStartAndEnd(start.get(), TCGameConfig::gameMode() == 1 ? start.get() : end.get());
    }
    if (world) world->PreloadEnvs();
    co_await WaitForEndOfFrame();

    if (nav) nav->Build();
    if (world) {
        world->UpdateChunck(nullptr);
        world->RegisterPlayer(vehicle_);
        // Set after the first UpdateChunck, so that call still runs under the earlier setting.
        world->UseLoadAsyc = true;
        world->CleanupPreloadEnvs();
    }
    // The trip counts as started only once the path setup has finished.
    co_await StartCoroutine(InitPath());
    started_ = true;
}

// Starts the route between the two stored chunks. Positions are read here, after the origin shift,
// so they are in the shifted coordinates. Without a job, either chunk or the departure's NavStart,
// it ends quietly and StartUp still completes.
Coroutine GameCreater::InitPath() {
    JobDataObject* job = JobsDataManager::CurrentJobData();
    auto* config = ConfigDataManager::Instance();
    auto* nav = NavigationManager::Instance();
    if (!job || !config || !nav) co_return;
    Chunck* from = config->GetChunck(fromCity_, fromIdx_);
    Chunck* to = config->GetChunck(toCity_, toIdx_);
    if (!from || !to || !from->NavStart()) co_return;
    Vector3 p = from->NavStart()->transform()->position();
    // A resumed trip goes on from the link its vehicle stands on.
    if (!JobsDataManager::IsNewJob() && vehicle_)
        p = nav->RouteStartAt(vehicle_->transform()->position(), vehicle_->transform()->forward());
    // The check is given the final route start, so a resumed trip is judged from its vehicle's
    // link. NavStop is read only after the check has finished.
    if (to->isTwoSide) co_await StartCoroutine(to->CheckForward(p));
    if (GameObject* stop = to->NavStop()) {
        nav->endTr = stop;
        nav->StartPath(p, stop->transform()->position());
    }
}

// Routes directly between the spawn and end markers, without the chunks' own navigation points.
void GameCreater::TestNav() {
    if (auto* nav = NavigationManager::Instance(); nav && spawn && end)
        nav->StartPath(spawn->transform()->position(), end->transform()->position());
}
