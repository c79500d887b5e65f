/*
 * Builds four small demo scenes in code: the chunk world, the chunk samples, the quad tree and the
 * painting. Each binds the game's types first, registers the prefabs it needs, then opens a build
 * scope in which it makes the light, the cameras and the demo components and fills in their
 * fields. A bar of buttons at the end drives the demo by hand. The helpers above the scenes are
 * shared, and the truck catalogue is made before a scene's own scope opens. Only the chunk world
 * needs work after the build, which a component does once the vehicle has appeared.
 */
#include "scenes/engine_demo_scenes.h"

#include <limits>

#include "customisation/car_painting_data.h"
#include "customisation/customisation_database.h"
#include "customisation/decal_manager.h"
#include "customisation/paint_controller.h"
#include "devtools/engine_demos.h"
#include "framework/templates/event_handler.h"
#include "platform/core/camera.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/prefabs.h"
#include "platform/pathfinding/path_finder.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "scenes/career_bindings.h"
#include "scenes/framework_bindings.h"
#include "scenes/road_object_bindings.h"
#include "scenes/trip_bindings.h"
#include "scenes/ui_builders.h"
#include "scenes/vehicle_bindings.h"
#include "scenes/world_bindings.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/package/chase_camera.h"
#include "vehicle/truck_config.h"
#include "world/building_manager.h"
#include "world/chunck.h"
#include "world/config_data_manager.h"
#include "world/navigation_manager.h"

using namespace Platform;

namespace Scenes {

namespace {

const Color kButton(0.2f, 0.26f, 0.36f, 1.0f);
const Color kGround(0.34f, 0.52f, 0.26f);

// Each scene calls this before it creates anything, so the bindings are in place for the objects
// and prefabs that follow.
void BindDemoScene() {
    BindCareer();
    Scenes::BindFramework();
    BindVehicle();
    BindWorld();
    BindTrip();
}

// Mesh and collider take the same size, so what is seen is what is hit. The position is the middle
// of the box: the painting scene's ground, 1 high at -0.5, has its top at 0. With collider false
// the box is only a picture.
GameObject* Block(const std::string& name, Transform* parent, const Vector3& at, const Vector3& size,
                  const Color& color, bool collider = true) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    if (collider) go->AddComponent<BoxCollider>()->SetSize(size);
    go->AddComponent<MeshFilter>()->mesh = Mesh::Box(size);
    auto* r = go->AddComponent<MeshRenderer>();
    r->sharedMaterial = Material::Plain(name, color);
    return go;
}

void Light() {
    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles({50, -30, 0});
    // The name needs its namespace: inside this function plain Light means the function itself,
    // which hides the component type.
    sun->AddComponent<Platform::Light>();
}

// A row of buttons along the top right of a canvas, each calling one action.
struct DemoButton {
    const char* name;
    const char* caption;
    std::function<void()> action;
};
// Each button gets a slot of 230, of which it fills 220. Three buttons give a bar 690 wide with
// its middle 365 left of the screen's edge, so its right end stays 20 away from it, and the
// buttons stand at -230, 0 and 230. An empty list leaves an empty bar.
void ButtonBar(const std::string& canvasName, const std::vector<DemoButton>& buttons) {
    GameObject* canvas = UI::ScaledCanvas(canvasName);
    const float width = 230.0f * static_cast<float>(buttons.size());
    GameObject* bar =
        UI::AnchoredNode("Buttons", canvas->transform(), {1, 1}, {1, 1}, {width, 90}, {-width * 0.5f - 20.0f, -65});
    float x = -width * 0.5f + 115.0f;
    for (const DemoButton& b : buttons) {
        UI::CaptionButton(b.name, bar->transform(), {220, 80}, {x, 0}, kButton, b.caption, {.fontSize = 30})
            .button->onClick.Add(b.action);
        x += 230.0f;
    }
}

TruckConfig* Catalogue() {
    // This scope ends when the function returns. Callers make the catalogue before opening their
    // own scope, so that by the time they read a truck from it this one is closed.
    Engine::BuildScope scope;
    auto* config = GameObject::Create("TruckConfig")->AddComponent<TruckConfig>();
    config->UseShippedCatalogue();
    return config;
}

void WorldServices() {
    GameObject::Create("ConfigDataManager")->AddComponent<ConfigDataManager>()->LoadShippedData();
    // The object's name comes from NavigationManager itself, so the two agree on it. Keep the
    // constant here rather than a literal.
    GameObject::Create(NavigationManager::kPathFinderObjectName)->AddComponent<Pathfinding::PathFinder>();
    GameObject::Create("BuildingManager")->AddComponent<BuildingManager>()->debug = false;
    GameObject::Create("NavigationManager")->AddComponent<NavigationManager>();
}

// Once the demo's vehicle stands in the world: the chase camera follows it
// and the auto-drive demo takes the start chunk's road nearest to it.
class ChunkWorldDemoHookup : public Behaviour {
public:
    Ref<BuildingDemo2> demo;
    Ref<VehiclePhysics::ChaseCamera> chase;

protected:
    void Update() override {
        if (done_ || !demo || !demo->spawnedVehicle()) return;
        // Set before the work, so there is no second try. If no chunk or road is found, the
        // auto-drive object is still made, with no path.
        done_ = true;
        GameObject* vehicle = demo->spawnedVehicle();
        if (chase)
            if (auto* car = vehicle->GetComponent<VehiclePhysics::CarController>()) chase->SetTarget(car);
        BuildingManager* world = BuildingManager::Instance();
        // Without a building manager there is no chunk, and the search below is skipped.
        Chunck* chunck = world ? world->GetNearstChunck(vehicle->transform()->position()) : nullptr;
        Splines::Spline* nearest = nullptr;
        float best = std::numeric_limits<float>::infinity();
        if (chunck)
            for (const auto& s : chunck->splines) {
                if (!s) continue;
                // Roads are compared by their starting point, not by their closest point. With
                // starts 30 and 12 away the second wins, even if the first passes right beside the
                // vehicle. On a tie the earlier road stays, and empty entries are skipped.
                const float d = Vector3::Distance(s->GetPoint(0.0f), vehicle->transform()->position());
                if (d < best) {
                    best = d;
                    nearest = s.get();
                }
            }
        Engine::BuildScope scope;
        auto* drive = GameObject::Create("DemoAutoDrive")->AddComponent<DemoAutoDrive>();
        // The path is added while the scope is still open, along with the creation of the
        // component.
        if (nearest) drive->paths.push_back(nearest);
    }

private:
    bool done_ = false;
};

// The figure of the crowd demo: a standing capsule of a person's height.
void RegisterFigure() {
    // Prefabs outlive one build of the scene as far as this code is concerned, so a path that is
    // already registered is left alone.
    if (Prefabs::Has(UnitManager::kFigurePath)) return;
    Prefabs::Register(UnitManager::kFigurePath, [](Transform* parent) {
        GameObject* go = GameObject::Create("Female", parent);
        GameObject* body = GameObject::Create("Body", go->transform());
        // The cylinder is 1.7 high and is raised by half of that, so the root lies at the feet and
        // a figure placed on the ground stands on it.
        body->transform()->SetLocalPosition({0.0f, 0.85f, 0.0f});
        body->AddComponent<MeshFilter>()->mesh = Mesh::Cylinder(0.25f, 1.7f);
        body->AddComponent<MeshRenderer>()->sharedMaterial = Material::Plain("Female", Color(0.85f, 0.3f, 0.4f));
        return go;
    });
}

// One key for both sides: RegisterQuadCell stores the prefab under it and the quad tree scene
// gives it to the tree as its cell template.
const char* const kCellPath = "Demo/QuadCell";

void RegisterQuadCell() {
    if (Prefabs::Has(kCellPath)) return;
    Prefabs::Register(kCellPath, [](Transform* parent) {
        GameObject* go = GameObject::Create("QuadCell", parent);
        go->AddComponent<MeshFilter>()->mesh = Mesh::Box({4.0f, 4.0f, 4.0f});
        go->AddComponent<MeshRenderer>()->sharedMaterial = Material::Plain("QuadCell", Color::white);
        go->AddComponent<QuadCell>();
        return go;
    });
}

}  // namespace

// The figure is registered before the UnitManager that spawns it is made, and the catalogue is
// ready before the demo takes its current truck. The chase camera starts without a target, which
// the hookup sets later.
void BuildChunkWorldDemoScene(Scene) {
    BindDemoScene();
    SetUpRoadObjects();
    RegisterFigure();
    TruckConfig* trucks = Catalogue();
    Engine::BuildScope scope;
    WorldServices();
    Light();
    GameObject* rig = GameObject::Create("CameraRig");
    auto* chase = rig->AddComponent<VehiclePhysics::ChaseCamera>();
    GameObject* camGo = GameObject::Create("Main Camera", rig->transform());
    camGo->SetTag("MainCamera");
    chase->cam = camGo->AddComponent<Camera>();

    GameObject* mapGo = GameObject::Create("MinMapCamera");
    // Turned 90 degrees about x, this camera looks straight down. Its depth of 1 draws it after
    // cameras of lower depth.
    mapGo->transform()->SetEulerAngles({90, 0, 0});
    auto* mapCam = mapGo->AddComponent<Camera>();
    mapCam->depth = 1.0f;
    mapGo->AddComponent<MinMapCamera>()->camera = mapCam;

    GameObject* demoGo = GameObject::Create("BuildingDemo2");
    auto* demo = demoGo->AddComponent<BuildingDemo2>();
    // Both markers start at the demo object's own position, as no offset is given.
    demo->spawn = GameObject::Create("Spawn", demoGo->transform());
    demo->end = GameObject::Create("End", demoGo->transform());
    demo->vehicle = trucks->CurrentShowTruckData();
    auto* hookup = demoGo->AddComponent<ChunkWorldDemoHookup>();
    hookup->demo = demo;
    hookup->chase = chase;

    GameObject::Create("UnitManager")->AddComponent<UnitManager>();

    // The buttons hold a Ref and test it on each click, so a click after the demo is gone does
    // nothing. UnitManager is looked up at the click instead.
    Ref<BuildingDemo2> demoRef = demo;
    ButtonBar("ChunkWorldDemoCanvas", {{"TestNavButton", "测试导航", [demoRef] {
                                            if (demoRef) demoRef->TestNav();
                                        }},
                                       {"SpawnUnitButton", "生成人物", [] {
                                            if (UnitManager::Instance) UnitManager::Instance->Spawn();
                                        }}});
}

void BuildChunkSampleDemoScene(Scene) {
    BindDemoScene();
    SetUpRoadObjects();
    Catalogue();
    Engine::BuildScope scope;
    GameObject::Create("ConfigDataManager")->AddComponent<ConfigDataManager>()->LoadShippedData();
    Light();
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    // From 600 up and 600 back, a pitch of 45 degrees points the camera at the origin.
    camGo->transform()->SetPosition({0, 600, -600});
    camGo->transform()->SetEulerAngles({45, 0, 0});
    // The grid's origin lies 3600 ahead and 600 below the camera, about 3650 away, so the far
    // plane must reach well beyond that.
    camGo->AddComponent<Camera>()->farClipPlane = 5000.0f;

    auto* sample = GameObject::Create("ChunckSample")->AddComponent<ChunckSample>();
    GameObject* gridGo = GameObject::Create("Grid");
    gridGo->transform()->SetPosition({0, 0, 3000});
    auto* grid = gridGo->AddComponent<Grid>();
    grid->paths = {"Chunks/Road", "Chunks/Road_90"};

    Ref<ChunckSample> s = sample;
    Ref<Grid> g = grid;
    ButtonBar("ChunkSampleDemoCanvas",
              {{"PrevButton", "上一个", [s] { if (s) s->Prev(); }},
               {"NextButton", "下一个", [s] { if (s) s->Next(); }},
               {"SpawnButton", "生成", [s] { if (s) s->Spawn(); }},
               {"BuildAllButton", "铺满", [g] { if (g) g->BuildAll(); }},
               {"BuildAsncAllButton", "后台铺满", [g] { if (g) g->BuildAsncAll(); }},
               {"BuildAsncButton", "逐块铺满", [g] { if (g) g->BuildAsnc(); }}});
}

void BuildQuadTreeDemoScene(Scene) {
    BindDemoScene();
    RegisterQuadCell();
    Engine::BuildScope scope;
    Light();
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 900, 0});
    camGo->transform()->SetEulerAngles({90, 0, 0});
    camGo->AddComponent<Camera>()->farClipPlane = 2000.0f;

    GameObject* treeGo = GameObject::Create("TestQuadTree");
    // The ground is a collider without a mesh: it gives the tree an area from -400 to 400 in x and
    // z but draws nothing itself.
    auto* ground = treeGo->AddComponent<BoxCollider>();
    ground->SetSize({800, 1, 800});
    auto* tree = treeGo->AddComponent<TestQuadTree>();
    tree->col = ground;
    tree->cellTemplate = kCellPath;
    // Centred at 100 and 200 wide, the target covers 0 to 200 in x and z, within one quarter of
    // the ground. The tree takes its BoxCollider below, so Block must be left to add one.
    GameObject* targetGo = Block("Target", nullptr, {100, 0, 100}, {200, 1, 200}, Color(0.3f, 0.5f, 0.9f, 0.5f));
    tree->target = targetGo->GetComponent<BoxCollider>();

    Ref<TestQuadTree> t = tree;
    ButtonBar("QuadTreeDemoCanvas", {{"GenCellsButton", "生成格子", [t] { if (t) t->GenCells(); }},
                                     {"RetrieveButton", "查询", [t] { if (t) t->Retrieve(); }},
                                     {"Test1Button", "测试一", [t] { if (t) t->Test1(); }},
                                     {"Test2Button", "测试二", [t] { if (t) t->Test2(); }}});
}

void BuildPaintingDemoScene(Scene) {
    BindDemoScene();
    Catalogue();
    Engine::BuildScope scope;
    Light();
    GameObject* paint = GameObject::Create("PaintController");
    paint->AddComponent<PaintController>();
    paint->AddComponent<PaintCameraHandler>();
    GameObject::Create("DecalManager")->AddComponent<DecalManager>();
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    // The view runs diagonally over the origin: about 12.7 away on the ground, a pitch of 15
    // degrees drops it by 3.4, so it passes some 0.6 above that point.
    camGo->transform()->SetPosition({9, 4, -9});
    camGo->transform()->SetEulerAngles({15, -45, 0});
    camGo->AddComponent<Camera>();
    Block("Ground", nullptr, {0, -0.5f, 0}, {60, 1, 60}, kGround);

    GameObject* demoGo = GameObject::Create("PaintingDemo");
    demoGo->AddComponent<PaintingDemo>();

    // The painter stands a metre off the cab's right flank and looks at it
    // (the projector reaches a few metres).
    GameObject* painterGo = GameObject::Create("DemoPainter");
    painterGo->transform()->SetPosition({2.5f, 2.0f, 2.0f});
    painterGo->transform()->SetEulerAngles({0, -90, 0});
    auto* painter = painterGo->AddComponent<DemoPainter>();
    const Database& db = Database::Shipped();
    // With no decals in the database the painter's Decal keeps its default, and the board further
    // down takes over that same value.
    if (!db.decalDatas.empty()) painter->Decal = db.decalDatas.front().GetTexture();

    // A board beside the car whose decal texture is swapped every frame.
    GameObject* rtGo = GameObject::Create("TestRT");
    rtGo->transform()->SetPosition({-6, 1.5f, 4});
    GameObject* board = GameObject::Create("Board", rtGo->transform());
    board->AddComponent<MeshFilter>()->mesh = Mesh::Quad(2.0f, 2.0f);
    board->AddComponent<MeshRenderer>()->sharedMaterial = Material::Plain("Board", Color::white);
    board->AddComponent<PaintableTexture>()->texName = "_MainTex";
    auto* rt = rtGo->AddComponent<TestRT>();
    rt->tempRT = Texture::Create("TempRT", 256, 256);
    rt->defaultTexture = Texture::Solid("DecalDefault", 4, 4, Color32(255, 255, 255, 255));
    // Copied from the painter, so the painter's decal has to be chosen before this line.
    rt->paintTexture = painter->Decal;

    Ref<DemoPainter> p = painter;
    Ref<GameObject> d = demoGo;
    ButtonBar("PaintingDemoCanvas",
              {{"DebugPaintButton", "喷涂", [p] { if (p) p->DebugPaint(); }},
               {"RecreateCarButton", "重建车辆", [d] {
                    // The event is sent by name to the demo's object. The text must match what the
                    // receiver listens for, as the compiler does not check it.
                    if (d) Tarn::Utility::EventHandler::ExecuteEvent(d.get(), "RecreateCar");
                }},
               {"DescribeButton", "查看涂装", [] {
                    PaintingDemo* demo = PaintingDemo::Instance();
                    // The demo is looked up at each click, so the text describes the car of that
                    // moment. Without a demo, Describe is given null.
                    Debug::Log("PaintingDemo: " + PaintedCar::Describe(demo ? demo->currentCar.get() : nullptr));
                }}});
}

}  // namespace Scenes
