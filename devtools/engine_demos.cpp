/*
 * Sets up small trial scenes around the game's own systems: the chunk world with a spawned
 * vehicle, a theme browser, a tile grid, the auto-drive, a quad tree, a minimap, a crowd, a
 * painted car and decal painting. Each demo looks up the shared managers through their Instance
 * calls at the moment of use, tests for null and reports or skips what is absent. Work that must
 * wait for a later frame runs in coroutines. The order matters most in the chunk world, where map,
 * markers, vehicle and route finder each build on the step before.
 */
#include "devtools/engine_demos.h"

#include <algorithm>
#include <cmath>

#include "customisation/blueprint_runtime_data.h"
#include "customisation/car_painting_data.h"
#include "customisation/customisation_database.h"
#include "customisation/decal_manager.h"
#include "customisation/paint_controller.h"
#include "framework/templates/event_handler.h"
#include "platform/core/application.h"
#include "platform/core/camera.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/prefabs.h"
#include "platform/core/random.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh.h"
#include "platform/ui/sprite.h"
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
#include "world/player_point.h"
#include "world/world_templates.h"

using namespace Platform;

namespace {

RoadNetworkDB* CurrentRoadNetwork() {
    // Without the hub there is no network, which callers treat the same as a null database.
    ConfigDataManager* hub = ConfigDataManager::Instance();
    return hub ? hub->roadNetworkDb() : nullptr;
}

// The portal of a chunk of the built world, or none.
GameObject* PortalOf(BuildingManager* world, int chunck, int portal) {
    Chunck* c = world ? world->GetChunck(chunck) : nullptr;
    // A missing world, a missing chunk and a portal number outside the list all come back as null,
    // so the caller has a single case to report.
    if (!c || portal < 0 || static_cast<size_t>(portal) >= c->portals.size()) return nullptr;
    return c->portals[portal].get();
}

void PlaceAt(GameObject* marker, GameObject* place) {
    // With either object missing the marker keeps the position it already has.
    if (!marker || !place) return;
    marker->transform()->SetPosition(place->transform()->position());
    marker->transform()->SetRotation(place->transform()->rotation());
}

}  // namespace

// ---- the chunk world ----

void BuildingDemo2::Start() { StartCoroutine(StartUp()); }

// The steps depend on each other: the map must be built before portals can be looked up, the
// markers must be placed before the vehicle takes its position from one, and the route finder is
// built last, over the finished chunks.
Coroutine BuildingDemo2::StartUp() {
    Application::targetFrameRate = 60;
    BuildingManager* world = BuildingManager::Instance();
    if (world) world->BuildMap();
    ConfigDataManager* hub = ConfigDataManager::Instance();
    if (hub && hub->debugDb) {
        const DebugDB& db = *hub->debugDb;
        GameObject* from = PortalOf(world, db.startChunck, db.startPortal);
        GameObject* to = PortalOf(world, db.endChunck, db.endPortal);
        // A missing portal is logged but does not stop the start-up; the vehicle then appears
        // wherever the spawn marker already stood.
        if (!from) Debug::LogError("BuildingDemo2: no start portal " + std::to_string(db.startChunck) + "/" +
                                   std::to_string(db.startPortal));
        if (!to) Debug::LogError("BuildingDemo2: no end portal " + std::to_string(db.endChunck) + "/" +
                                 std::to_string(db.endPortal));
        PlaceAt(spawn.get(), from);
        PlaceAt(end.get(), to);
    } else {
        Debug::LogError("BuildingDemo2: no debug start (DebugDB)");
    }
    if (vehicle && spawn) {
        GameObject* car = VehicleModelBuilder::Build(*vehicle);
        if (car) {
            // The car starts 0.1 above the marker and takes the marker's heading.
            car->transform()->SetPosition(spawn->transform()->position() + Vector3(0.0f, 0.1f, 0.0f));
            car->transform()->SetRotation(spawn->transform()->rotation());
            // The auto-drive is off until asked for; the reference point
            // follows the vehicle.
            auto* ai = car->AddComponent<PlayerAIControllerV2>();
            ai->CreateRayPoint();
            // The player is given its driver before StopAI is called, so the two are already
            // linked when the auto-drive is switched off.
            if (Player* player = car->GetComponent<Player>()) {
                player->aiController = ai;
                player->StopAI();
            }
            car->AddComponent<PlayerPoint>();
            if (auto* controller = car->GetComponent<VehiclePhysics::CarController>())
                VehiclePhysics::VehicleScene::RegisterPlayerVehicle(controller, true, true);
            if (NavigationManager* nav = NavigationManager::Instance()) nav->SetPlayer(car);
            // Set only once the car is fully equipped; the chunk update below depends on it.
            spawned_ = car;
            Debug::Log("BuildingDemo2: " + vehicle->title + " at chunk " +
                       std::to_string(hub && hub->debugDb ? hub->debugDb->startChunck : -1));
        }
    }
    if (world && spawned_) world->UpdateChunck(nullptr);
    co_await WaitForEndOfFrame();
    // The route finder scans its graph once the chunks stand; its first
    // route runs from the spawn to the end marker.
    if (NavigationManager* nav = NavigationManager::Instance()) {
        // Both markers are handed over before Build, because the first route runs between them.
        nav->SetStartAndEnd(spawn.get(), end.get());
        nav->Build();
    }
}

void BuildingDemo2::TestNav() {
    NavigationManager* nav = NavigationManager::Instance();
    // Needs the route finder and both markers; if one is missing the button does nothing and logs
    // nothing.
    if (!nav || !spawn || !end) return;
    Debug::Log("BuildingDemo2: TestNav");
    nav->StartPath(spawn->transform()->position(), end->transform()->position());
}

// ---- the theme browser ----

std::vector<int> ChunckSample::ThemeIds() {
    RoadNetworkDB* db = CurrentRoadNetwork();
    if (!db) return {};
    // -1 leads the list, ahead of the database's ids. Without a database the list is empty and has
    // no -1 either.
    std::vector<int> ids{-1};
    for (const auto& t : db->chunckThemeDatas) ids.push_back(t.id);
    return ids;
}

int ChunckSample::ThemeCount() {
    RoadNetworkDB* db = CurrentRoadNetwork();
    return db ? static_cast<int>(db->chunckThemeDatas.size()) : 0;
}

void ChunckSample::SetThemeId(int id) {
    // The id is kept even when no theme carries it; idx then stays where it was, so Spawn would
    // still build the earlier theme.
    themeId = id;
    RoadNetworkDB* db = CurrentRoadNetwork();
    if (!db) return;
    for (size_t k = 0; k < db->chunckThemeDatas.size(); ++k)
        if (db->chunckThemeDatas[k].id == id) {
            idx = static_cast<int>(k);
            return;
        }
}

void ChunckSample::Prev() {
    const int n = ThemeCount();
    if (n == 0) return;
    // Steps back with wrap-around: of 5 themes, 0 goes to 4. C++ keeps the sign in a remainder, so
    // an idx far below zero needs the correction that follows: -7 gives -3, then 2.
    idx = (idx - 1 + n) % n;
    if (idx < 0) idx += n;
}

void ChunckSample::Next() {
    const int n = ThemeCount();
    if (n == 0) return;
    // The second remainder brings a negative result back into range: of 5 themes, 4 goes to 0 and
    // -7 goes to 4. Only idx moves; the new theme appears at the next Spawn.
    idx = ((idx + 1) % n + n) % n;
}

void ChunckSample::Spawn() {
    // The old chunk goes at once, so two never stand in the same place. It goes even if the new
    // theme then turns out to be missing.
    if (chunck) Object::DestroyImmediate(chunck->gameObject());
    chunck.reset();
    RoadNetworkDB* db = CurrentRoadNetwork();
    if (!db || idx < 0 || idx >= static_cast<int>(db->chunckThemeDatas.size())) {
        Debug::LogWarning("ChunckSample: no theme at " + std::to_string(idx));
        return;
    }
    const ChunckThemeData& theme = db->chunckThemeDatas[idx];
    GameObject* instance = WorldTemplates::InstantiateChunk(theme.path, transform());
    Chunck* c = instance ? instance->GetComponent<Chunck>() : nullptr;
    // Covers both a template that did not instantiate and one without a Chunck component; in the
    // second case the useless instance is removed again.
    if (!c) {
        Debug::LogError("ChunckSample: no chunk at " + theme.path);
        if (instance) Object::DestroyImmediate(instance);
        return;
    }
    // Initialised before it is stored in chunck, since Update calls EditorUpdate on whatever is
    // stored there.
    c->EditorInit(theme);
    chunck = c;
    Debug::Log("ChunckSample: " + std::to_string(theme.id) + " " + theme.path);
}

void ChunckSample::Update() {
    if (chunck) chunck->EditorUpdate();
}

// ---- the tile grid ----

Vector3 Grid::TilePosition(int i, int j) { return {500.0f * i - 500.0f, 0.0f, 500.0f * j - 500.0f}; }

GameObject* Grid::PlaceTile(const std::string& path, int i, int j) {
    // The tile becomes a child of the grid, so the position set below is relative to the grid.
    GameObject* tile = WorldTemplates::InstantiateChunk(path, transform());
    if (!tile) {
        Debug::LogError("Grid: no tile at " + path);
        return nullptr;
    }
    tile->SetName(tile->name() + "_" + std::to_string(i) + "_" + std::to_string(j));
    // Indices 0, 1 and 2 map to -500, 0 and 500, which centres the 3 x 3 block on the grid: tile
    // (2, 0) lies at (500, 0, -500).
    tile->transform()->SetLocalPosition(TilePosition(i, j));
    tiles_.push_back(tile);
    Debug::Log("Grid: tile " + std::to_string(i) + "," + std::to_string(j) + " " + path);
    return tile;
}

void Grid::BuildAll() {
    // Checking the template once up front gives one error in place of nine, one for each tile.
    if (paths.empty() || !WorldTemplates::Exists(paths[0])) {
        Debug::LogError("Grid: no tile template");
        return;
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) PlaceTile(paths[0], i, j);
}

void Grid::BuildAsncAll() {
    if (paths.empty()) {
        Debug::LogError("Grid: no tile template");
        return;
    }
    // The empty list is refused before this point because the routine reads paths[0] without a
    // test.
    StartCoroutine(BuildAsncAllRoutine());
}

Coroutine Grid::BuildAsncAllRoutine() {
    // A background load is answered on a later frame.
    const std::string path = paths[0];
    // The path was copied before this wait, so a change to the list in the meantime does not alter
    // which template the nine tiles use.
    co_await NextFrame();
    if (!WorldTemplates::Exists(path)) {
        Debug::LogError("Grid: no tile at " + path);
        co_return;
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) PlaceTile(path, i, j);
}

void Grid::BuildAsnc() {
    // The count goes to TemplateIndex together with the cell's running number 3 * i + j, which is
    // 0 to 8: cell (1, 2) asks with 5. An empty list has to be refused first, as there would be
    // nothing to index.
    const int n = static_cast<int>(paths.size());
    if (n == 0) {
        Debug::LogError("Grid: no tile template");
        return;
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) StartCoroutine(LoadTileRoutine(i, j, paths[TemplateIndex(3 * i + j, n)]));
}

// The path is passed by value because the coroutine goes on after BuildAsnc has returned. Each
// tile has its own coroutine, so one missing template leaves the other tiles unaffected.
Coroutine Grid::LoadTileRoutine(int i, int j, std::string path) {
    co_await NextFrame();
    PlaceTile(path, i, j);
}

// ---- the auto-drive ----

void DemoAutoDrive::Start() {
    Player* player = Player::Instance();
    auto* ai = player ? player->GetComponent<PlayerAIControllerV2>() : nullptr;
    if (!ai) {
        Debug::LogWarning("DemoAutoDrive: no player vehicle with an auto-drive");
        return;
    }
    // Unset entries are left out, so the driver receives only splines that exist.
    std::vector<Splines::Spline*> splines;
    for (const auto& p : paths)
        if (p) splines.push_back(p.get());
    ai->SetPaths(splines);
    // The paths are already set when the start is tried a second later.
    Invoke(&DemoAutoDrive::StartAutoDrive, 1.0f);
}

void DemoAutoDrive::StartAutoDrive() {
    // The player is looked up again, since the one seen in Start may be gone after the delay.
    Player* player = Player::Instance();
    const bool started = player && player->TryStartAI();
    Debug::Log(started ? "DemoAutoDrive: auto-drive on" : "DemoAutoDrive: auto-drive cannot start");
}

// ---- the quad tree ----

Rect QuadCell::Rect() const {
    const Vector3 p = transform()->position();
    // A cell counts as a point on the ground: the world's x and z become the rectangle's x and y,
    // with no size.
    return Platform::Rect(p.x, p.z, 0.0f, 0.0f);
}

void QuadCell::SetColor(const Color& c) {
    // The colour is remembered even when there is no renderer or material to show it.
    col = c;
    if (auto* r = GetComponent<MeshRenderer>())
        if (r->material()) r->material()->color = c;
}

Rect TestQuadTree::GroundRect(const BoxCollider* box) {
    if (!box) return {};
    // Drops the height and keeps the footprint: a box from (-400, 0, -400) of size (800, 10, 800)
    // gives a rectangle at (-400, -400), 800 by 800. No box gives a default rectangle.
    const Vector3 lo = box->boundsMin(), size = box->boundsSize();
    return Platform::Rect(lo.x, lo.z, size.x, size.z);
}

void TestQuadTree::Start() {
    cells.clear();
    for (QuadCell* c : GetComponentsInChildren<QuadCell>(true)) cells.push_back(c);
    // The tree covers the footprint of col, so it has to be made before the cells can be added. A
    // second Start would replace both the list and the tree.
    quadTree = std::make_unique<QuadTree<QuadCell>>(GroundRect(col.get()), 8, 6);
    for (const auto& c : cells) quadTree->Add(c.get());
}

void TestQuadTree::GenCells() {
    RandomStream& random = Random::Stream("EngineDemos");
    for (int k = 0; k < 100; ++k) {
        GameObject* go = Prefabs::Instantiate(cellTemplate, transform());
        // Each round uses the same template, so after one failure the remaining rounds are not
        // tried.
        if (!go) return;  // the prefab registry names the path
        // Positioned before it is added to the tree, because the cell's Rect is read from its
        // position.
        go->transform()->SetLocalPosition(
            {static_cast<float>(random.Range(-400, 400)), 0.0f, static_cast<float>(random.Range(-400, 400))});
        QuadCell* cell = go->GetComponent<QuadCell>();
        if (!cell) cell = go->AddComponent<QuadCell>();
        cells.push_back(cell);
        // Before Start there is no tree yet; the cell is then only listed, and as a child of this
        // object it is found when Start collects the cells.
        if (quadTree) quadTree->Add(cell);
    }
}

void TestQuadTree::Retrieve() {
    // Everything goes back to white first, so the red left by the previous query does not mix with
    // this one.
    for (const auto& c : cells)
        if (c) c->SetColor(Color::white);
    if (!quadTree) return;
    const auto found = quadTree->RetrieveObjects(GroundRect(target.get()));
    for (QuadCell* c : found) c->SetColor(Color::red);
    Debug::Log("retrieve = " + std::to_string(found.size()) + " of " + std::to_string(cells.size()));
}

// The plain baseline for Test2: it measures each cell against all cells, itself included, so 100
// cells cost 10000 distances. The logged time is in seconds.
void TestQuadTree::Test1() {
    const double t0 = Time::realtimeSinceStartup();
    double sum = 0.0;
    for (const auto& a : cells)
        for (const auto& b : cells)
            if (a && b) sum += Vector3::Distance(a->transform()->position(), b->transform()->position());
    const double t = Time::realtimeSinceStartup() - t0;
    (void)sum;
    Debug::Log("test1 = " + std::to_string(cells.size()) + ", t = " + std::to_string(t));
}

// The same measurement through the tree: each cell is compared only with what the tree returns for
// a small square around it. The sum differs from Test1's, as distant pairs are left out; the times
// are what can be compared.
void TestQuadTree::Test2() {
    const double t0 = Time::realtimeSinceStartup();
    double sum = 0.0;
    if (quadTree)
        for (const auto& a : cells) {
            if (!a) continue;
            const Vector3 p = a->transform()->position();
            // A 10 by 10 square centred on the cell: a cell at x 20, z 30 asks for the rectangle
            // at (15, 25).
            for (QuadCell* b : quadTree->RetrieveObjects(Platform::Rect(p.x - 5.0f, p.z - 5.0f, 10.0f, 10.0f)))
                sum += Vector3::Distance(p, b->transform()->position());
        }
    const double t = Time::realtimeSinceStartup() - t0;
    (void)sum;
    Debug::Log("test2 = " + std::to_string(cells.size()) + ", t = " + std::to_string(t));
}

// ---- the minimap camera ----

void MinMapCamera::Start() {
    // A camera on this object takes precedence over an assigned one; without it the assigned
    // camera stays.
    if (Camera* own = GetComponent<Camera>()) camera = own;
}

void MinMapCamera::Update() {
    if (Input::GetKeyDown(KeyCode::M)) {
        Toggle();
        Debug::Log(isBig ? "MinMapCamera: large" : "MinMapCamera: small");
    }
    if (Input::GetKeyDown(KeyCode::R)) {
        SceneManager::LoadScene(SceneManager::GetActiveScene().name());
        // The scene is being replaced, so the rest of this frame's work on the camera is skipped.
        return;
    }
    // Follows 100 units above the reference point. While there is none, the map stays at its last
    // position.
    if (PlayerPoint* point = PlayerPoint::Instance())
        transform()->SetPosition(point->transform()->position() + Vector3(0.0f, 100.0f, 0.0f));
    if (!camera) return;
    camera->orthographic = true;
    // The rectangle is in fractions of the screen: the small map spans 0.7 to 1.0 across and 0 to
    // 0.3 in height. View and size are chosen from isBig on each frame, so a switch by key takes
    // effect in the same Update.
    camera->rect = isBig ? Platform::Rect(0.0f, 0.0f, 1.0f, 1.0f) : Platform::Rect(0.7f, 0.0f, 0.3f, 0.3f);
    camera->orthographicSize = isBig ? 500.0f : 150.0f;
}

// ---- the crowd ----

UnitManager* UnitManager::Instance = nullptr;

// The newest manager to wake takes the place of an earlier one.
void UnitManager::Awake() { Instance = this; }

void UnitManager::OnDestroy() {
    // Only the registered manager clears the pointer, so destroying an older one does not
    // unregister its successor.
    if (Instance == this) Instance = nullptr;
}

void UnitManager::Spawn() {
    GameObject* figure = Prefabs::Instantiate(kFigurePath);
    if (!figure) return;  // the prefab registry names the path
    RandomStream& random = Random::Stream("EngineDemos");
    // The two declarations are evaluated left to right, so x takes the first draw and z the
    // second; with a repeatable stream the order decides where figures land.
    const float x = random.Range(-50.0f, 50.0f), z = random.Range(-50.0f, 50.0f);
    figure->transform()->SetPosition({x, 0.0f, z});
    mUnitList.push_back(figure);
    Debug::Log("UnitManager: " + std::to_string(mUnitList.size()) + " units");
}

void UnitManager::Start() {
    Spawn();
    // The player joins the list only if it already exists at this point; one that is created later
    // is not added here.
    if (Player* player = Player::Instance()) mUnitList.push_back(player->gameObject());
}

// ---- the painted car ----

void PaintingDemo::OnWake() {
    // The base class's own wake step has to run as well, since this override replaces it.
    SingletonComponent::OnWake();
    Application::targetFrameRate = 60;
}

void PaintingDemo::Start() { RecreateCar(); }

void PaintingDemo::OnEnable() {
    Tarn::Utility::EventHandler::RegisterEvent(gameObject(), "RecreateCar", Bind(this, &PaintingDemo::RecreateCar));
}

void PaintingDemo::OnDisable() {
    // Names the same object, event and method as OnEnable, so that each registration is matched by
    // its removal and a disabled demo no longer answers the event.
    Tarn::Utility::EventHandler::UnregisterEvent(gameObject(), "RecreateCar", Bind(this, &PaintingDemo::RecreateCar));
}

void PaintingDemo::RecreateCar() {
    // The old car is removed before the new one is built, so a failure further down leaves the
    // demo with no car and an empty currentCar.
    if (currentCar) Object::DestroyImmediate(currentCar.get());
    currentCar.reset();
    const Database& db = Database::Shipped();
    if (db.vehiclePaitingDatas.empty()) {
        Debug::LogError("PaintingDemo: no vehicle painting data");
        return;
    }
    const VehiclePaitingData& vehicleData = db.vehiclePaitingDatas.front();
    const BlueprintRuntimeData record = RuntimeDatabase::GetBlueprintRuntimeData(vehicleData.blueprintConfigData, "0");
    TruckConfig* trucks = TruckConfig::Instance();
    std::shared_ptr<TruckData> truck = trucks ? trucks->GetTruckDataFromID(vehicleData.ID) : nullptr;
    // A missing configuration, an unknown ID and a failed build all end as a null car and share
    // the one error below.
    GameObject* car = truck ? VehicleModelBuilder::Build(*truck) : nullptr;
    if (!car) {
        Debug::LogError("PaintingDemo: vehicle " + vehicleData.ID + " cannot be built");
        return;
    }
    // Painted at the origin, held still.
    car->transform()->SetPosition(Vector3::zero);
    car->transform()->SetRotation(Quaternion::identity);
    // Kinematic bodies are not moved by forces or gravity, so the car stays where it was put.
    for (Rigidbody* body : car->GetComponentsInChildren<Rigidbody>(true)) body->SetKinematic(true);
    PaintedCar::Apply(car, record);
    // The decal manager is pointed at the car only after the paint record has been applied to it.
    if (DecalManager* decals = DecalManager::Instance()) decals->SetTarget(car);
    currentCar = car;
    // A car exists only if truck was found, so truck needs no test of its own here.
    Debug::Log("PaintingDemo: " + truck->title + " from " + record.id);
}

// ---- the ray painter ----

bool DemoPainter::DebugPaint() {
    RaycastHit hit;
    const Vector3 origin = transform()->position(), forward = transform()->forward();
    // Casts from this object along its forward axis, no further than kReach; a miss is an ordinary
    // result and returns false.
    if (!Physics::Raycast(origin, forward, hit, kReach)) {
        Debug::Log("DemoPainter: nothing hit");
        return false;
    }
    PaintController* paint = PaintController::Instance();
    Transform* hitTransform = hit.transform();
    if (!paint || !hitTransform) return false;
    // The projector's spot is taken in the hit car's own frame.
    Transform* root = hitTransform->root();
    // The size is a setting on the shared controller, so it is set before Create places the decal.
    paint->Decal_Size = DecalSize;
    // Works on the root, so a hit on a door or wheel still paints the whole vehicle. The point
    // passed is the projector's origin, not the hit point. Multiplying by the inverse root
    // rotation gives the turn relative to the car: if both are turned by the same 90 degrees, the
    // result is no rotation.
    paint->Create(root->gameObject(), Decal, root->InverseTransformPoint(origin),
                  Quaternion::Inverse(root->rotation()) * transform()->rotation(), Vector3::one);
    Debug::Log("DemoPainter: paints " + root->gameObject()->name());
    return true;
}

// ---- the decal textures ----

std::shared_ptr<Texture> TestRT::MakeTarget(const std::string& name, const Texture* format) {
    auto t = Texture::Create(name, kSize, kSize);
    t->repeat = true;
    // Takes over the format texture's linear flag; without one the target is linear.
    t->linear = format ? format->linear : true;
    // Four bytes per pixel, all 255, so a new target starts as opaque white. The cast comes first
    // so that the product is computed in size_t.
    t->pixels.assign(static_cast<size_t>(kSize) * kSize * 4, 255);
    return t;
}

void TestRT::Fill(Texture& target, const Texture* source) {
    const size_t need = static_cast<size_t>(target.width) * target.height * 4;
    // Brings the buffer to exactly the size the target's dimensions call for, so the writes below
    // stay inside it.
    target.pixels.resize(need, 255);
    // A source that is absent, has no area or holds fewer bytes than its size needs is not read at
    // all; the target becomes plain white.
    if (!source || source->width <= 0 || source->height <= 0 ||
        source->pixels.size() < static_cast<size_t>(source->width) * source->height * 4) {
        std::fill(target.pixels.begin(), target.pixels.end(), 255);
        target.MarkModified();
        return;
    }
    for (int y = 0; y < target.height; ++y) {
        // Picks the source row by rounding down, without blending: from 256 rows to 1024, target
        // row 1023 reads 1023 * 256 / 1024 = 255, the last one. The result stays below the source
        // height, and the wide type keeps the product from overflowing.
        const int sy = static_cast<int>(static_cast<long long>(y) * source->height / target.height);
        for (int x = 0; x < target.width; ++x) {
            const int sx = static_cast<int>(static_cast<long long>(x) * source->width / target.width);
            const uint8_t* s = &source->pixels[(static_cast<size_t>(sy) * source->width + sx) * 4];
            uint8_t* d = &target.pixels[(static_cast<size_t>(y) * target.width + x) * 4];
            std::copy(s, s + 4, d);
        }
    }
    // Marks the texture as changed once all pixels are written, not pixel by pixel.
    target.MarkModified();
}

void TestRT::Awake() {
    // Cleared first, so that collecting again would not list a texture twice.
    paintableTextures.clear();
    for (PaintableTexture* p : GetComponentsInChildren<PaintableTexture>(true)) paintableTextures.push_back(p);
}

void TestRT::Start() {
    defaultRT = MakeTarget("DefaultRT", tempRT.get());
    paintRT = MakeTarget("PaintRT", tempRT.get());
    // The targets must exist before they are filled. An unset source texture is allowed and gives
    // a white target.
    Fill(*defaultRT, defaultTexture.get());
    Fill(*paintRT, paintTexture.get());
}

void TestRT::Update() {
    for (const auto& p : paintableTextures) {
        MeshRenderer* r = p ? p->meshRenderer() : nullptr;
        if (!r || !r->sharedMaterial) continue;
        r->sharedMaterial->SetTexture(DecalTex, defaultRT);
        r->sharedMaterial->SetTexture(DecalTex, paintRT);
    }
}
