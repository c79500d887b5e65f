/*
 * Builds the level mode's scenes from code: the title page with its level list, and a drivable
 * level laid out from the current level's data. Both builders run the bindings first, then create
 * a LevelConfig, then add components and hand them pointers to the nodes and texts they work with.
 * In a level the LevelManager is the meeting point: it receives the level, the bus, the HUD texts
 * and the finish controller. The checkpoints form a chain through their next pointers, in the
 * order of the level data.
 */
#include "scenes/level_mode_scenes.h"

#include "bus/level_mode.h"
#include "framework/scene_flow/loading_manager.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/career_bindings.h"
#include "scenes/framework_bindings.h"
#include "scenes/trip_bindings.h"
#include "scenes/ui_builders.h"
#include "scenes/vehicle_bindings.h"
#include "scenes/world_bindings.h"
#include "trip/player_controller.h"
#include "vehicle/cameras/chase_fit.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/package/chase_camera.h"
#include "vehicle/package/vehicle_scene.h"
#include "vehicle/truck_config.h"
#include "vehicle/vehicle_model_builder.h"

using namespace Platform;

namespace Scenes {

namespace {

const Color kGrass(0.36f, 0.5f, 0.3f);
const Color kTarmac(0.25f, 0.25f, 0.27f);
const Color kPanel(0.08f, 0.1f, 0.14f, 0.9f);
const Color kButton(0.2f, 0.45f, 0.75f, 1.0f);
const Color kStop(0.2f, 0.75f, 0.35f, 0.9f);
// The coach of the mode: the catalogue's city bus.
constexpr const char* kLevelBusID = "15";

// Gives the collider and the mesh one size, so what is seen and what is hit agree. The position is
// the box's centre: a height of 1 at y -0.5 puts the top at 0. Pass collider as false for
// something drawn that must not be bumped into, such as a checkpoint marker.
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

Button* PageButton(const std::string& name, Transform* parent, Vector2 size, Vector2 at, const std::string& caption,
                   Color color = kButton) {
    return UI::CaptionButton(name, parent, size, at, color, caption, {.fontSize = 34}).button;
}

void BindLevelScene() {
    BindCareer();
    Scenes::BindFramework();
    BindVehicle();
    BindWorld();
    BindTrip();
}

LevelConfig* Levels() {
    Engine::BuildScope scope;
    auto* config = GameObject::Create("LevelConfig")->AddComponent<LevelConfig>();
    config->UseShippedLevels();
    return config;
}

}  // namespace

// Puts two full-size pages on one canvas, the title and the level list. The list is switched off
// at the end, so the title is what shows first. The two controllers hold pointers to each other,
// so either page can reach the other.
void BuildLevelTitleScene(Scene) {
    BindLevelScene();
    Levels();
    Engine::BuildScope scope;
    // A LoadingManager outlives scene changes, so one may already be here from the loading screen.
    // Creating it just when Instance is null avoids a second one and still lets this scene run
    // when it is entered first.
    if (!LoadingManager::Instance()) GameObject::Create("LoadingManager")->AddComponent<LoadingManager>();
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->AddComponent<Camera>();
    GameObject* canvas = UI::ScaledCanvas("LevelMenuCanvas");
    UI::Backdrop("Background", canvas->transform(), {0.12f, 0.18f, 0.26f, 1.0f}, false);

    GameObject* titleGo = UI::StretchedNode("MenuController", canvas->transform());
    auto* menu = titleGo->AddComponent<MenuController>();
    UI::Label("Title", titleGo->transform(), {1000, 120}, {0, 260}, "巴士关卡", {.fontSize = 72});
    PageButton("StartGameButton", titleGo->transform(), {360, 110}, {0, -20}, "开始游戏", UI::kAccent)
        ->onClick.Add(menu, &MenuController::StartGame);
    PageButton("BackButton", titleGo->transform(), {360, 100}, {0, -170}, "返回主菜单")
        ->onClick.Add(menu, &MenuController::BackButton);

    GameObject* listGo = UI::StretchedNode("LevelSelectionController", canvas->transform());
    auto* list = listGo->AddComponent<LevelSelectionController>();
    list->menu = menu;
    menu->selection = list;
    UI::Label("Title", listGo->transform(), {1000, 100}, {0, 380}, "选择关卡", {.fontSize = 56});
    list->root = UI::Node("Cells", listGo->transform(), {1600, 400}, {0, 40});
    // The callbacks keep this instead of the raw pointer because it can be tested: a click checks
    // self before it calls into the list.
    Ref<LevelSelectionController> self = list;
    list->makeCell = [self](Transform* parent, int index) -> LevelSelectionCell* {
        // Five cells to a row, 300 apart across and 260 down. Index 7 is column 2 of row 1, so x =
        // -600 + 600 = 0 and y = 100 - 260 = -160. Cells of 240 by 220 leave gaps of 60 and 40.
        const float x = -600.0f + 300.0f * static_cast<float>(index % 5);
        const float y = 100.0f - 260.0f * static_cast<float>(index / 5);
        UI::CaptionedButton b =
            UI::CaptionButton("Cell" + std::to_string(index + 1), parent, {240, 220}, {x, y}, kButton, "",
                              {.fontSize = 64});
        auto* cell = b.button->gameObject()->AddComponent<LevelSelectionCell>();
        cell->title = b.caption;
        // The stars and the lock label take the same place in the cell, so showing both at once
        // would overlap them.
        GameObject* stars = UI::Node("Stars", b.button->transform(), {220, 50}, {0, -80});
        cell->starRoot = stars;
        cell->starText = UI::Label("StarText", stars->transform(), {220, 50}, {}, "", {.fontSize = 34});
        cell->lockIcon = UI::Label("Lock", b.button->transform(), {220, 50}, {0, -80}, "未解锁", {.fontSize = 30})
                             ->gameObject();
        b.button->onClick.Add([self, index] {
            if (self) self->OnCellClick(index);
        });
        return cell;
    };
    PageButton("BackButton", listGo->transform(), {240, 90}, {-780, 440}, "返回")
        ->onClick.Add(list, &LevelSelectionController::Back);
    listGo->SetActive(false);
}

// The order matters here: the level decides how long the road is, and the bus must exist before
// the chase camera and the manager are given it. With no current level the road keeps its default
// length, no checkpoint is made and the HUD title is empty.
void BuildLevelScene(Scene) {
    BindLevelScene();
    LevelConfig* config = Levels();
    const LevelData* level = config->CurrentLevel();
    auto* trucks = [] {
        Engine::BuildScope scope;
        auto* t = GameObject::Create("TruckConfig")->AddComponent<TruckConfig>();
        t->UseShippedCatalogue();
        return t;
    }();
    if (!LoadingManager::Instance()) GameObject::Create("LoadingManager")->AddComponent<LoadingManager>();

    // The default is 200; a checkpoint farther along moves it to 120 past that checkpoint. With
    // the farthest one at z 500, far is 620: the ground, 820 long and centred at 310, runs from
    // -100 to 720 and the road from -50 to 670, so there is surface behind the start at z 0 too.
    float far = 200.0f;
    if (level)
        for (const auto& p : level->checkPoints) far = std::max(far, p.z + 120.0f);
    Block("Ground", nullptr, {0, -0.5f, far * 0.5f}, {400, 1, far + 200}, kGrass);
    // As thick as the ground but centred 0.05 higher, so its top lies above the grass. With equal
    // heights the two surfaces would share one plane and flicker.
    Block("Road", nullptr, {0, -0.45f, far * 0.5f}, {14, 1, far + 100}, kTarmac);

    GameObject* managerGo = GameObject::Create("LevelManager");
    auto* manager = managerGo->AddComponent<LevelManager>();
    manager->level = level;
    GameObject* spawners = GameObject::Create("PassengerSpawners");

    // The checkpoints, each a parking box on the road with its marker.
    GameObject* points = GameObject::Create("CheckPoints");
    // The checkpoint made last, kept so that the following one can be linked to it. The final
    // checkpoint's next is not set here, so the chain ends there.
    CheckPoint* previous = nullptr;
    if (level) {
        for (size_t i = 0; i < level->checkPoints.size(); ++i) {
            const LevelCheckPointData& data = level->checkPoints[i];
            GameObject* go = GameObject::Create("CheckPoint" + std::to_string(i + 1), points->transform());
            go->transform()->SetPosition({data.x, 1.5f, data.z});
            go->transform()->SetEulerAngles({0, data.heading, 0});
            // A trigger reports contact without stopping the bus. Centred at y 1.5 and 3 high, it
            // stands from the ground up to 3, turned by the heading set above.
            auto* box = go->AddComponent<BoxCollider>();
            box->SetSize({6, 3, 12});
            box->SetTrigger(true);
            auto* point = go->AddComponent<CheckPoint>();
            point->type = data.type;
            point->heading = data.heading;
            point->fxHand = Block("Marker", go->transform(), {data.x, 0.02f, data.z}, {4, 0.02f, 10}, kStop, false);
            // Types 1 and 2 get a spawner with the passenger count from the data; a checkpoint of
            // another type is left without one.
            if (data.type == 1 || data.type == 2) {
                GameObject* s = GameObject::Create("Spawner" + std::to_string(i + 1), spawners->transform());
                auto* spawner = s->AddComponent<PassengerSpawner>();
                spawner->passengerCount = data.passengers;
                point->spawner = spawner;
            }
            if (previous) previous->next = point;
            previous = point;
        }
    }

    Engine::BuildScope scope;
    // The bus at the start, facing along the road.
    VehiclePhysics::CarController* car = nullptr;
    // The light and the camera are made in this branch too, as the camera's fit reads the same
    // truck record. car stays null when the record, the model or its CarController is missing.
    if (auto record = trucks->GetTruckDataFromID(kLevelBusID)) {
        if (GameObject* vehicle = VehicleModelBuilder::Build(*record)) {
            vehicle->transform()->SetPosition({0, 0.5f, 0});
            // The model may already carry a PlayerController, and it must not get a second one.
            if (!vehicle->GetComponent<PlayerController>()) vehicle->AddComponent<PlayerController>();
            car = vehicle->GetComponent<VehiclePhysics::CarController>();
            if (car) VehiclePhysics::VehicleScene::RegisterPlayerVehicle(car, true, true);
        }
        GameObject* sun = GameObject::Create("Directional Light");
        sun->transform()->SetEulerAngles({50, -30, 0});
        sun->AddComponent<Light>();
        GameObject* rig = GameObject::Create("CameraRig");
        auto* chase = rig->AddComponent<VehiclePhysics::ChaseCamera>();
        GameObject* camGo = GameObject::Create("Main Camera", rig->transform());
        camGo->SetTag("MainCamera");
        chase->cam = camGo->AddComponent<Camera>();
        chase->SetTarget(car);
        FitChaseToVehicle(*chase, *record, false);
    }
    manager->player = car;

    GameObject* canvas = UI::ScaledCanvas("LevelCanvas");
    GameObject* hud = UI::StretchedNode("LevelHud", canvas->transform());
    manager->hud = hud;
    GameObject* board = UI::AnchoredNode("Board", hud->transform(), {0, 1}, {0, 1}, {700, 150}, {380, -95});
    UI::AddImage(board, kPanel, false);
    UI::Label("LevelTitle", board->transform(), {660, 50}, {0, 40}, level ? level->title : "", {.fontSize = 34});
    manager->tipText = UI::Label("Tip", board->transform(), {660, 40}, {0, -5}, "", {.fontSize = 26});
    manager->timeText = UI::Label("Time", board->transform(), {660, 40}, {0, -48}, "", {.fontSize = 30});
    GameObject* pauseGo = UI::StretchedNode("PauseController", canvas->transform());
    auto* pause = pauseGo->AddComponent<PauseController>();
    // The button hangs on the HUD, the panel on the controller's own node. Hiding the HUD
    // therefore takes the button away, while hiding the panel leaves the PauseController active.
    PageButton("PauseButton", hud->transform(), {180, 80}, {840, 470}, "暂停")->onClick.Add(pause, &PauseController::Pause);
    GameObject* pausePanel = UI::StretchedNode("PausePanel", pauseGo->transform());
    UI::AddImage(pausePanel, UI::kShade);
    pause->panel = pausePanel;
    UI::Label("Title", pausePanel->transform(), {600, 80}, {0, 200}, "暂停", {.fontSize = 56});
    PageButton("ContinueButton", pausePanel->transform(), {260, 90}, {0, 60}, "继续", UI::kAccent)
        ->onClick.Add(pause, &PauseController::Continue);
    PageButton("RestartButton", pausePanel->transform(), {260, 90}, {0, -60}, "重玩")
        ->onClick.Add(pause, &PauseController::Restart);
    PageButton("MenuButton", pausePanel->transform(), {260, 90}, {0, -180}, "关卡列表")
        ->onClick.Add(pause, &PauseController::ToMenu);
    pausePanel->SetActive(false);

    // Unlike the pause page, the controller's whole node starts hidden. The win and fail panels
    // share its centre and are both left active under it, so one has to be switched off when a
    // result is shown.
    GameObject* finishGo = UI::StretchedNode("FinishController", canvas->transform());
    UI::AddImage(finishGo, UI::kShade);
    auto* finish = finishGo->AddComponent<FinishController>();
    manager->finish = finish;
    GameObject* win = UI::Node("WinPanel", finishGo->transform(), {900, 560});
    UI::AddImage(win, kPanel);
    UI::Label("Title", win->transform(), {600, 80}, {0, 190}, "任务完成", {.fontSize = 56});
    finish->starText = UI::Label("Stars", win->transform(), {600, 90}, {0, 70}, "", {.fontSize = 64});
    PageButton("NextButton", win->transform(), {240, 90}, {-270, -180}, "下一关", UI::kAccent)
        ->onClick.Add(finish, &FinishController::Continue);
    PageButton("RestartButton", win->transform(), {240, 90}, {0, -180}, "重玩")
        ->onClick.Add(finish, &FinishController::Restart);
    PageButton("MenuButton", win->transform(), {240, 90}, {270, -180}, "关卡列表")
        ->onClick.Add(finish, &FinishController::ToMenu);
    finish->winPanel = win;
    GameObject* fail = UI::Node("FailPanel", finishGo->transform(), {900, 560});
    UI::AddImage(fail, kPanel);
    UI::Label("Title", fail->transform(), {600, 80}, {0, 190}, "任务失败", {.fontSize = 56});
    finish->failureReason = UI::Label("Reason", fail->transform(), {800, 60}, {0, 60}, "", {.fontSize = 36});
    PageButton("RestartButton", fail->transform(), {240, 90}, {-140, -180}, "重玩", UI::kAccent)
        ->onClick.Add(finish, &FinishController::Restart);
    PageButton("MenuButton", fail->transform(), {240, 90}, {140, -180}, "关卡列表")
        ->onClick.Add(finish, &FinishController::ToMenu);
    finish->failPanel = fail;
    finishGo->SetActive(false);
}

}  // namespace Scenes
