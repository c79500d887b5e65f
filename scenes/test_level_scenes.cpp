/*
 * Builds four developer scenes entirely in code: a menu, two timed courses and a stand-alone truck
 * test. In each of them the interfaces are bound first, then the truck catalogue is created, and
 * only then come the objects that work with it. The two courses share BuildLevel and differ in the
 * finish distance and the cones. Trucks pass from the catalogue into a TestLevelTruckManager, and
 * a level reads the manager's current selection back to fit the chase camera. The canvas comes
 * last, because its buttons are wired to components by pointer.
 */
#include "scenes/test_level_scenes.h"

#include "devtools/test_level.h"
#include "framework/scene_flow/loading_manager.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/career_bindings.h"
#include "scenes/framework_bindings.h"
#include "scenes/sky_bindings.h"
#include "scenes/trip_bindings.h"
#include "scenes/ui_builders.h"
#include "scenes/vehicle_bindings.h"
#include "scenes/vehicle_test_scene.h"
#include "scenes/world_bindings.h"
#include "vehicle/cameras/chase_fit.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/package/chase_camera.h"
#include "vehicle/package/truck_trailer.h"
#include "vehicle/truck_config.h"

using namespace Platform;

namespace Scenes {

namespace {

const Color kGrass(0.34f, 0.52f, 0.26f);
const Color kTarmac(0.26f, 0.26f, 0.28f);
const Color kPanel(0.08f, 0.1f, 0.14f, 0.85f);
const Color kButton(0.2f, 0.26f, 0.36f, 1.0f);

// The size goes into the mesh and the collider instead of the transform's scale, so both have the
// same extent and children added later are not stretched. The position is the centre of the box: a
// block 1 m high at y -0.5 has its top face at y 0. Each block gets a material of its own, so
// recolouring one leaves the others alone.
GameObject* Block(const std::string& name, Transform* parent, const Vector3& at, const Vector3& size,
                  const Color& color, bool collider = true) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    if (collider) go->AddComponent<BoxCollider>()->SetSize(size);
    go->AddComponent<MeshFilter>()->mesh = Mesh::Box(size);
    auto* r = go->AddComponent<MeshRenderer>();
    r->sharedMaterial = std::make_shared<Material>(name);
    r->sharedMaterial->color = color;
    return go;
}

// Runs before any object of a test scene is created, so that components which look up an interface
// while they start find it bound.
void BindTestScene() {
    BindCareer();
    Scenes::BindFramework();
    BindVehicle();
    BindWorld();
    BindTrip();
}

// The returned component belongs to the scene's "TruckConfig" object, so callers read from it and
// never delete it.
TruckConfig* Catalogue() {
    Engine::BuildScope scope;
    auto* config = GameObject::Create("TruckConfig")->AddComponent<TruckConfig>();
    config->UseShippedCatalogue();
    return config;
}

// The trucks offered by the test menu and the levels: the catalogue's
// tractors and vans in catalogue order.
void FillTruckList(TestLevelTruckManager* trucks, const TruckConfig& config) {
    // Appends without clearing, so a second call on the same manager would list each truck twice.
    for (const auto& record : config.truckList) trucks->truckList.push_back(record);
}

// Makes the light and the follow camera. Both arguments may be null: without a car the camera has
// no target, and without a record the fitting is skipped and ChaseCamera keeps its own defaults.
// The trailer is looked at only once, here, so the car must already have its trailer attached for
// the fit to allow for it.
void ChaseRig(VehiclePhysics::CarController* car, const TruckData* record) {
    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();
    GameObject* rig = GameObject::Create("CameraRig");
    auto* chase = rig->AddComponent<VehiclePhysics::ChaseCamera>();
    GameObject* camGo = GameObject::Create("Main Camera", rig->transform());
    camGo->SetTag("MainCamera");
    chase->cam = camGo->AddComponent<Camera>();
    chase->SetTarget(car);
    if (record) FitChaseToVehicle(*chase, *record, car && car->attachedTrailer);
}

Button* MenuButton(const std::string& name, Transform* parent, Vector2 size, Vector2 at, const std::string& caption,
                   Color color = kButton) {
    return UI::CaptionButton(name, parent, size, at, color, caption, {.fontSize = 34}).button;
}

// Title and box share one row without touching: the title spans x -430 to -170 and the box -130 to
// 390. No options are set here; the caller gets the bare drop-down and connects it.
Dropdown* DropdownRow(const std::string& name, Transform* parent, Vector2 at, const std::string& title) {
    GameObject* row = UI::Node(name, parent, {900.0f, 80.0f}, at);
    UI::Label("Title", row->transform(), {260.0f, 70.0f}, {-300.0f, 0.0f}, title, {.fontSize = 34});
    GameObject* box = UI::Node("Dropdown", row->transform(), {520.0f, 72.0f}, {130.0f, 0.0f});
    UI::AddImage(box, kButton);
    auto* dropdown = box->AddComponent<Dropdown>();
    dropdown->itemHeight = 72.0f;
    dropdown->captionText = UI::Label("Label", box->transform(), {500.0f, 66.0f}, {}, "", {.fontSize = 32});
    return dropdown;
}

// A level: flat ground and a 12 m road along +z, the spawn marker at the
// start, the finish line across the road at finishZ, and the display.
void BuildLevel(float finishZ, bool slalom) {
    BindTestScene();
    TruckConfig* config = Catalogue();
    {
        // The inner block ends this scope before the ground and the spawn marker are made. The
        // local pointer ends with it, which is why the manager is fetched again through Instance()
        // further down.
        Engine::BuildScope scope;
        auto* trucks = GameObject::Create("TestLevelTruckManager")->AddComponent<TestLevelTruckManager>();
        FillTruckList(trucks, *config);
    }
    // The heights are stacked to keep the surfaces from flickering into each other: the grass ends
    // at y 0, the road at 0.05, and the stripe lies from 0.055 to 0.065.
    Block("Ground", nullptr, {0, -0.5f, 0}, {600, 1, 800}, kGrass);
    // Centred halfway to the finish and 120 m longer than the course, so 60 m of road lie behind
    // the spawn and 60 m beyond the line. With finishZ 150 it runs from z -60 to 210.
    Block("Road", nullptr, {0, -0.45f, finishZ * 0.5f}, {12, 1, finishZ + 120}, kTarmac);
    // Without a collider, so the wheels do not bump over the line.
    Block("FinishStripe", nullptr, {0, 0.06f, finishZ}, {12, 0.01f, 1.5f}, Color(0.95f, 0.95f, 0.95f), false);
    if (slalom) {
        GameObject* cones = GameObject::Create("Cones");
        // Six boxes at z 40, 65, 90, 115, 140 and 165, the even ones at x -2.5 and the odd ones at
        // 2.5. They have colliders but no rigid body, so a truck that hits one does not push it
        // away.
        for (int i = 0; i < 6; ++i)
            Block("Cone" + std::to_string(i), cones->transform(), {i % 2 == 0 ? -2.5f : 2.5f, 0.4f, 40.0f + i * 25.0f},
                  {0.5f, 0.8f, 0.5f}, Color(0.95f, 0.45f, 0.1f));
    }
    BuildLevelSkyThemes(60.0f);
    GameObject* finish = GameObject::Create("FinishTrigger");
    // The box is 2 m deep and starts 2 m behind the middle of the stripe: for 150 it covers z 152
    // to 154. At 14 m wide it reaches 1 m past the road on both sides, so a truck on the edge
    // still touches it.
    finish->transform()->SetPosition({0, 2.0f, finishZ + 3.0f});
    auto* box = finish->AddComponent<BoxCollider>();
    box->SetSize({14, 4, 2});
    // A trigger reports the contact and lets the truck drive through.
    box->SetTrigger(true);
    finish->AddComponent<TestLevelFinishTrigger>();

    GameObject* marker = GameObject::Create("SpawnPoint");
    marker->transform()->SetPosition({0, 0.5f, 0});
    auto* creater = marker->AddComponent<TestLevelTruckCreater>();
    // front() on an empty list is undefined, so an empty catalogue gives null instead.
    creater->debugTruck = config->truckList.empty() ? nullptr : config->truckList.front();

    Engine::BuildScope scope;
    VehiclePhysics::CarController* car =
        creater->vehicle() ? creater->vehicle()->GetComponent<VehiclePhysics::CarController>() : nullptr;
    auto* trucks = TestLevelTruckManager::Instance();
    // The camera is fitted to the manager's selection, not to debugTruck. With no manager or no
    // selection the record is null and the fit is skipped.
    ChaseRig(car, trucks && trucks->CurrentSelectTruck() ? trucks->CurrentSelectTruck().get() : nullptr);

    GameObject* canvas = UI::ScaledCanvas("TestLevelCanvas");
    GameObject* panelGo = UI::StretchedNode("TestLevelPanel", canvas->transform());
    auto* panel = panelGo->AddComponent<TestLevelPanel>();
    GameObject* board = UI::AnchoredNode("Board", panelGo->transform(), {0, 1}, {0, 1}, {560, 130}, {300, -85});
    UI::AddImage(board, kPanel, false);
    panel->timeText = UI::Label("TimeText", board->transform(), {520, 56}, {0, 30}, "", {.fontSize = 34});
    panel->goodsDamageText = UI::Label("GoodsDamageText", board->transform(), {520, 56}, {0, -30}, "", {.fontSize = 34});
    GameObject* buttons = UI::AnchoredNode("Buttons", panelGo->transform(), {1, 1}, {1, 1}, {420, 90}, {-230, -65});
    MenuButton("ResetButton", buttons->transform(), {190, 80}, {-105, 0}, "重置")
        ->onClick.Add(panel, &TestLevelPanel::ResetButton);
    MenuButton("BackMenuButton", buttons->transform(), {190, 80}, {105, 0}, "返回")
        ->onClick.Add(panel, &TestLevelPanel::BackMenuButton);

    // Created after the board and the corner buttons, so its shade is drawn over them when the
    // result appears.
    GameObject* overGo = UI::StretchedNode("TestLevelOverPane", panelGo->transform());
    UI::AddImage(overGo, UI::kShade);
    auto* over = overGo->AddComponent<TestLevelOverPane>();
    over->canvasGroup = overGo->AddComponent<CanvasGroup>();
    GameObject* pane = UI::Node("Pane", overGo->transform(), {900, 560});
    UI::AddImage(pane, kPanel);
    UI::Label("Title", pane->transform(), {600, 80}, {0, 200}, "完成", {.fontSize = 52});
    over->timeText = UI::Label("TimeText", pane->transform(), {820, 60}, {0, 100}, "", {.fontSize = 36});
    over->goodsDamageText = UI::Label("GoodsDamageText", pane->transform(), {820, 60}, {0, 30}, "", {.fontSize = 32});
    over->bestTimeText = UI::Label("BestTimeText", pane->transform(), {820, 60}, {0, -40}, "", {.fontSize = 36});
    // Retry and back reuse the panel's handlers behind the two corner buttons, so both places act
    // alike. Only the reset of the best time is the result pane's own.
    MenuButton("RetryButton", pane->transform(), {240, 84}, {-270, -190}, "再来一次", UI::kAccent)
        ->onClick.Add(panel, &TestLevelPanel::ResetButton);
    MenuButton("ResetBestButton", pane->transform(), {240, 84}, {0, -190}, "清除最佳")
        ->onClick.Add(over, &TestLevelOverPane::ResetBestTime);
    MenuButton("BackButton", pane->transform(), {240, 84}, {270, -190}, "返回")
        ->onClick.Add(panel, &TestLevelPanel::BackMenuButton);
    // Hidden as built; the panel reaches it through overPane.
    overGo->SetActive(false);
    panel->overPane = over;
}

}  // namespace

// Creates the lists of levels and trucks before the panel whose drop-downs choose from them, then
// connects the drop-downs, the start button and the two jumps.
void BuildTestMenuScene(Scene) {
    BindTestScene();
    TruckConfig* config = Catalogue();
    Engine::BuildScope scope;
    // The scene changer carries the menu's jumps when the menu is the first
    // scene started.
    if (!LoadingManager::Instance()) GameObject::Create("LoadingManager")->AddComponent<LoadingManager>();
    auto* levels = GameObject::Create("TestLevelListManager")->AddComponent<TestLevelListManager>();
    // These are scene names, so a new course needs its name constant added here to join the list.
    levels->levelNameList = {TestLevelTrackName, TestLevelSlalomName};
    auto* trucks = GameObject::Create("TestLevelTruckManager")->AddComponent<TestLevelTruckManager>();
    FillTruckList(trucks, *config);

    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->AddComponent<Camera>();
    GameObject* canvas = UI::ScaledCanvas("TestMenuCanvas");
    UI::Backdrop("Background", canvas->transform(), {0.12f, 0.16f, 0.22f, 1.0f}, false);
    GameObject* panelGo = UI::StretchedNode("TestMenuPanel", canvas->transform());
    auto* panel = panelGo->AddComponent<TestMenuPanel>();
    UI::Label("Title", panelGo->transform(), {900, 100}, {0, 380}, "测试关卡", {.fontSize = 60});
    panel->levelDropDown = DropdownRow("Level", panelGo->transform(), {0, 200}, "关卡");
    panel->truckDropDown = DropdownRow("Truck", panelGo->transform(), {0, 90}, "车辆");
    // The listeners drop the index they are given, as SelectLevel and SelectTruck take no
    // argument. They hold a plain pointer to the panel, which is the parent of both rows and so
    // goes away together with them.
    panel->levelDropDown->onValueChanged.Add([panel](int) { panel->SelectLevel(); });
    panel->truckDropDown->onValueChanged.Add([panel](int) { panel->SelectTruck(); });
    MenuButton("StartButton", panelGo->transform(), {360, 100}, {0, -60}, "开始", UI::kAccent)
        ->onClick.Add(panel, &TestMenuPanel::StartGame);
    struct Jump {
        const char* name;
        const char* caption;
        std::string scene;
        float x;
    };
    for (const Jump& j : {Jump{"ToVehicleTest", "驾驶场", VehicleTestSceneName, -220.0f},
                          Jump{"ToTruckTest", "卡车测试", TruckTestSceneName, 220.0f}}) {
        Button* button = MenuButton(j.name, panelGo->transform(), {360, 90}, {j.x, -220}, j.caption);
        // The component that knows the target scene sits on the button's own object, so each
        // button carries its own target and one handler serves both.
        auto* to = button->gameObject()->AddComponent<TestToSceneButton>();
        to->sceneName = j.scene;
        button->onClick.Add(to, &TestToSceneButton::ToButton);
    }
}

void BuildTestLevelTrack(Scene) { BuildLevel(150.0f, false); }
// At 200 m the finish leaves 35 m of clear road after the last cone at 165.
void BuildTestLevelSlalom(Scene) { BuildLevel(200.0f, true); }

// Spawns a truck without the level managers. The spawner is not handed the catalogue; the record
// it settled on is read back from currentTruckData to fit the camera.
void BuildTruckTestScene(Scene) {
    BindTestScene();
    Catalogue();
    Block("Ground", nullptr, {0, -0.5f, 0}, {600, 1, 600}, kGrass);
    GameObject* spawner = GameObject::Create("TruckTestCreater");
    spawner->transform()->SetPosition({0, 0.5f, 0});
    auto* creater = spawner->AddComponent<TruckTestCreater>();

    Engine::BuildScope scope;
    // A 1 m cube resting on the grass, 8 m to the side of the spawn point.
    GameObject* crate = Block("Crate", nullptr, {8, 0.5f, 0}, {1, 1, 1}, Color(0.7f, 0.5f, 0.25f));
    auto* body = crate->AddComponent<Rigidbody>();
    // Kinematic, so gravity and contacts leave it where it is; the push button acts on it through
    // RigTest.
    body->SetKinematic(true);
    auto* rigTest = crate->AddComponent<RigTest>();
    rigTest->rig = body;
    VehiclePhysics::CarController* car =
        creater->vehicle() ? creater->vehicle()->GetComponent<VehiclePhysics::CarController>() : nullptr;
    ChaseRig(car, creater->currentTruckData.get());
    GameObject* canvas = UI::ScaledCanvas("TruckTestCanvas");
    GameObject* bar = UI::AnchoredNode("Buttons", canvas->transform(), {1, 1}, {1, 1}, {420, 90}, {-230, -65});
    MenuButton("PushButton", bar->transform(), {190, 80}, {-105, 0}, "推动方块")
        ->onClick.Add(rigTest, &RigTest::ToSpeed);
    Button* back = MenuButton("BackButton", bar->transform(), {190, 80}, {105, 0}, "返回");
    auto* to = back->gameObject()->AddComponent<TestToSceneButton>();
    to->sceneName = TestMenuSceneName;
    back->onClick.Add(to, &TestToSceneButton::ToButton);
}

}  // namespace Scenes
