// The game scene as the game builds it: a job started from the menu's task
// map, the scene loaded through the build list. Every driving control, the
// camera rig and photo mode are there and bound, and the hooks their
// components call are set to the scene's own parts, not left empty.
#include <gtest/gtest.h>

#include "platform/core/bindings.h"
#include "platform/core/scene_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_driver.h"
#include "career/data/cn_city_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "career/data/tc_task_data.h"
#include "platform/ui/text.h"
#include "support/menu_scene_fixture.h"
#include "trip/city_data_manager.h"
#include "trip/job_data_object.h"
#include "trip/jobs_data_manager.h"
#include "trip/truck_trigger_event_pane.h"
#include "world/building_config.h"
#include "world/building_manager.h"
#include "world/chunck.h"
#include "world/minimap_controller.h"
#include "world/navigation_manager.h"
#include "world/touch_mini_map.h"
#include "world/world_templates.h"
#include "platform/render/text_mesh.h"
#include "world/road_network_db.h"
#include "world/world_host.h"
#include "trip/capture_btn.h"
#include "trip/game_hud.h"
#include "trip/player_controller.h"
#include "trip/road_objects.h"
#include "trip/screen_shot_controller.h"
#include "trip/trip_camera.h"
#include "trip/trip_host.h"
#include "vehicle/cab/cab_buttons.h"
#include "vehicle/cameras/player_camera.h"
#include "vehicle/data_manager.h"
#include "vehicle/hud_controller.h"
#include "vehicle/input/gas_silder.h"
#include "vehicle/input/touch_controls.h"
#include "vehicle/package/chase_camera.h"
#include "vehicle/package/vehicle_scene.h"

namespace {

using Platform::GameObject;
using Platform::UIDriver;

constexpr const char* kHud = "GameCanvas/GamePanel/DriveHud/";

class GameSceneSetUp : public TestSupport::MenuSceneTest {
protected:
    // The first start's road into a delivery: the task map, Beijing, the
    // order to Tianjin, the start.
    void EnterGameScene() {
        LoadMenu();
        auto tap = [this](const std::string& text) {
            ASSERT_TRUE(UIDriver::TapText(text)) << text << ": " << UIDriver::lastError();
            Seconds(1.0);
        };
        tap("任务地图");
        tap("北京");
        ASSERT_TRUE(UIDriver::TapPath("MenuRoot/TaskMapPanel/InfoPane/InUsePage/TaskListPane/TaskScroll/Layout/TaskUnit1"))
            << UIDriver::lastError();
        Seconds(0.5);
        tap("开始任务");
        for (int i = 0; i < 600 && ActiveScene() != "BSGameScene"; ++i) Frame();
        ASSERT_EQ(ActiveScene(), "BSGameScene");
        Seconds(0.5);
    }
    static GameObject* At(const std::string& path) { return UIDriver::FindByPath(path); }
    static Platform::Button* ButtonAt(const std::string& path) {
        GameObject* go = UIDriver::FindByPath(path);
        return go ? go->GetComponent<Platform::Button>() : nullptr;
    }
    static float Speed() {
        auto* car = VehiclePhysics::VehicleScene::activePlayerVehicle();
        return car ? car->speed : 0.0f;
    }
};

TEST_F(GameSceneSetUp, EveryInterfaceItsComponentsCallIsBound) {
    EnterGameScene();
    std::string listed;
    for (const auto& m : Platform::Bindings::Missing()) listed += "  " + m + "\n";
    EXPECT_TRUE(listed.empty()) << "the game scene leaves unbound:\n" << listed;
}

TEST_F(GameSceneSetUp, EveryDrivingControlIsPlacedAndBound) {
    EnterGameScene();
    HudController* hud = HudController::Instance();
    ASSERT_NE(hud, nullptr);
    auto* settings = dynamic_cast<ControlSettingTruck*>(hud->controlSetting.get());
    ASSERT_NE(settings, nullptr) << "the HUD reads the truck's control settings";
    EXPECT_TRUE(settings->leftButton && settings->rightButton && settings->steeringWheelController);
    EXPECT_TRUE(hud->leftButton && hud->rightButton && hud->steeringWheel);
    EXPECT_TRUE(hud->leftIndicator && hud->rightIndicator && hud->hazardIndicator);
    EXPECT_TRUE(hud->truck || hud->vehicle) << "the HUD found the spawned vehicle's bridge";

    GasSilder* gas = GasSilder::Instance();
    ASSERT_NE(gas, nullptr);
    EXPECT_TRUE(gas->touchButton && gas->rect && gas->barImage && gas->pressPoint);
    for (const char* name : {"Gas", "Brake", "Handbrake", "SteerLeft", "SteerRight"}) {
        GameObject* go = At(std::string(kHud) + name);
        ASSERT_NE(go, nullptr) << name;
        auto* pointer = go->GetComponent<TouchButtonPointer>();
        ASSERT_TRUE(pointer && pointer->button) << name << " has no finger on its action";
        EXPECT_FALSE(pointer->button->actionName.empty()) << name;
    }
    // Every button does something when tapped.
    for (const char* name : {"LeftIndicator", "Hazard", "RightIndicator", "Lights", "Wipers"}) {
        Platform::Button* b = ButtonAt(std::string(kHud) + name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_GT(b->onClick.count(), 0u) << name;
    }
    auto* horn = TruckHornPane::Instance();
    ASSERT_NE(horn, nullptr);
    EXPECT_TRUE(horn->hornSound);
    EXPECT_NE(WindShieldController::Instance(), nullptr) << "the wipers' button has its switch";
    Platform::Button* camera = ButtonAt("GameCanvas/GamePanel/CameraButton");
    ASSERT_NE(camera, nullptr);
    EXPECT_GT(camera->onClick.count(), 0u);
    EXPECT_NE(camera->GetComponent<ChangeCameraButton>(), nullptr);
}

TEST_F(GameSceneSetUp, TheCameraRigAndPhotoModeAreBoundWithTheirHooksSet) {
    EnterGameScene();
    PlayerCamera* camera = PlayerCamera::Instance();
    ASSERT_TRUE(camera && camera->chaseCamera);
    EXPECT_TRUE(camera->chaseCamera->playerCar) << "the chase camera follows the spawned vehicle";
    PlayerCameraController* stored = PlayerCameraController::Instance();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->gameObject(), camera->gameObject());
    EXPECT_TRUE(stored->chaseCamera && stored->cam);
    auto* hook = camera->GetComponent<VehicleSim::Core::PlayerCamera>();
    ASSERT_TRUE(hook && hook->chaseCamera);

    CaptureBtn* photo = CaptureBtn::Instance();
    ASSERT_NE(photo, nullptr);
    EXPECT_TRUE(photo->group && photo->shareGroup && photo->logo && photo->img && photo->imgGroup);
    ASSERT_TRUE(photo->touchC && photo->camer && photo->rccCame);
    EXPECT_TRUE(photo->touchC->shiju);
    EXPECT_EQ(photo->rccCame.get(), camera->chaseCamera.get());
    EXPECT_NE(ScreenShotController::Instance(), nullptr);

    // What the placed components call: the photo's screen reader (the grey
    // stand-in when unbound) and the trip's view of the player camera.
    EXPECT_TRUE(Platform::Bindings::IsBound<TripScreenReader>()) << "a photo would be a plain grey picture";
    camera->cameraIdx = 1;
    EXPECT_EQ(TripCamera::Index(), 1) << "the trip reads the scene's own player camera";
    camera->cameraIdx = 0;
}

// The control type chosen while driving (the settings store it) changes the
// steering controls at once.
TEST_F(GameSceneSetUp, AControlTypeChosenWhileDrivingShowsItsControls) {
    EnterGameScene();
    HudController* hud = HudController::Instance();
    ASSERT_NE(hud, nullptr);
    struct Case {
        int type;
        bool buttons, wheel;
    };
    for (Case c : {Case{2, false, true}, Case{1, false, false}, Case{0, true, false}}) {
        DataManager::SetMobileControllerType(c.type);
        Frame();
        EXPECT_EQ(hud->leftButton->activeSelf(), c.buttons) << c.type;
        EXPECT_EQ(hud->rightButton->activeSelf(), c.buttons) << c.type;
        EXPECT_EQ(hud->steeringWheel->gameObject()->activeSelf(), c.wheel) << c.type;
    }
}

// A finger on the on-screen gas pedal moves the truck; on the left steering
// button it turns; lifting both lets the truck roll out.
TEST_F(GameSceneSetUp, TheOnScreenPedalAndSteeringButtonDriveTheTruck) {
    EnterGameScene();
    GameObject* gasPedal = At(std::string(kHud) + "Gas");
    GameObject* left = At(std::string(kHud) + "SteerLeft");
    ASSERT_TRUE(gasPedal && left);
    const float startYaw = PlayerController::Instance()->transform()->eulerAngles().y;
    Platform::EventSystem::PointerDown(3, UIDriver::ScreenCenter(gasPedal));
    Seconds(2.0);
    EXPECT_GT(Speed(), 10.0f);
    EXPECT_EQ(GasSilder::GasPer(), 1.0f) << "with the slider setting off a touch is full throttle";
    Platform::EventSystem::PointerDown(4, UIDriver::ScreenCenter(left));
    Seconds(1.0);
    Platform::EventSystem::PointerUp(4, UIDriver::ScreenCenter(left));
    Platform::EventSystem::PointerUp(3, UIDriver::ScreenCenter(gasPedal));
    const float yaw = PlayerController::Instance()->transform()->eulerAngles().y;
    float turned = yaw - startYaw;
    while (turned > 180.0f) turned -= 360.0f;
    while (turned < -180.0f) turned += 360.0f;
    EXPECT_LT(turned, -2.0f) << "the truck turned left";
    Seconds(0.5);
    EXPECT_EQ(GasSilder::Instance()->gasPer, 0.0f);
}

// A wall in the truck's way: the physics step's collision reaches the trip
// controller, which makes the phone vibrate.
TEST_F(GameSceneSetUp, ACollisionOfTheTruckReachesTheTripController) {
    EnterGameScene();
    PlayerController* player = PlayerController::Instance();
    ASSERT_NE(player, nullptr);
    int hits = 0;
    Platform::Handler<bool> onHit([&hits](bool) { ++hits; });
    PlayerController::vibrate.Add(onHit);
    Platform::Transform* t = player->transform();
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition(t->position() + t->forward() * 14.0f + Platform::Vector3::up * 1.5f);
    wall->transform()->SetRotation(t->rotation());
    wall->AddComponent<Platform::BoxCollider>()->SetSize({8.0f, 3.0f, 1.0f});
    GameObject* gasPedal = At(std::string(kHud) + "Gas");
    Platform::EventSystem::PointerDown(3, UIDriver::ScreenCenter(gasPedal));
    for (int i = 0; i < 8 * 60 && hits == 0; ++i) Frame();
    Platform::EventSystem::PointerUp(3, UIDriver::ScreenCenter(gasPedal));
    PlayerController::vibrate.Remove(onHit);
    EXPECT_EQ(hits, 1) << "one bump, then the one-second cool-down";
}

// The trip's links to the career and the navigation: the toll-booth road of
// a locked career city is closed, the older city tables name the arrival's
// city, loading asks the navigation for the first leg, and the driving
// display carries the replenish page's button.
TEST_F(GameSceneSetUp, TheTripsCityNavigationAndReplenishHooksAreSet) {
    EnterGameScene();
    CNCityDataManager* careerCities = CNCityDataManager::Instance();
    ASSERT_NE(careerCities, nullptr);
    int locked = 0;
    for (const auto& city : careerCities->cityList) {
        const int id = std::stoi(city->cityID);
        EXPECT_EQ(World::CareerCityLocked(id), !city->isUnlock()) << city->cityName;
        locked += city->isUnlock() ? 0 : 1;
    }
    EXPECT_GT(locked, 0) << "a new company has cities still locked";
    EXPECT_FALSE(World::CareerCityLocked(1)) << "Beijing is open";
    EXPECT_FALSE(World::CareerCityLocked(99999)) << "no such city: nothing closed";
    // On the built map every toll booth of a locked city has its road closed,
    // every other booth's road is open.
    BuildingManager* world = BuildingManager::Instance();
    ASSERT_NE(world, nullptr);
    int closed = 0, open = 0;
    for (const auto& chunck : world->chuncks) {
        if (!chunck || !chunck->gameObject()->activeInHierarchy()) continue;
        TollBoothData* booth = chunck->tollBoothData();
        auto city = booth ? booth->city() : nullptr;
        Platform::Transform* nav = chunck->transform()->Find(BuildingConfig::NavRootNodeName);
        if (!city || !nav) continue;
        const bool isLocked = World::CareerCityLocked(city->id);
        EXPECT_EQ(nav->gameObject()->activeSelf(), !isLocked) << "chunck " << chunck->data.id;
        ++(isLocked ? closed : open);
    }
    EXPECT_GT(closed, 0) << "the map has booths into locked cities";
    EXPECT_GT(open, 0);

    ASSERT_NE(CityDataManager::Instance(), nullptr) << "the arrival voice would name no city";
    JobDataObject* job = JobsDataManager::CurrentJobData();
    ASSERT_TRUE(job && job->jobsData);
    auto to = CityDataManager::ToCityData(*job->jobsData);
    ASSERT_NE(to, nullptr);
    EXPECT_EQ(to->cityName, "天津");

    // The loading page's end asks the scene's navigation for the first leg.
    NavigationManager* nav = NavigationManager::Instance();
    ASSERT_NE(nav, nullptr);
    const double before = nav->lastNavTimestamp;
    Seconds(1.0);
    TruckTriggerEventPane* events = TruckTriggerEventPane::Instance();
    ASSERT_TRUE(events && events->progressPane);
    events->currentType = TruckEventTrigger::TriggerType::Load;
    events->progressPane->Show();
    events->progressPane->Finish();
    EXPECT_GT(nav->lastNavTimestamp, before) << "the first leg was asked of the route finder";
    events->currentType = TruckEventTrigger::TriggerType::None;

    TruckTriggerEventPane* hub = TruckTriggerEventPane::Instance();
    ASSERT_TRUE(hub && hub->replenishTipsBtn && hub->replenishPane);
    EXPECT_TRUE(hub->replenishTipsBtn->activeInHierarchy());
    ASSERT_TRUE(UIDriver::Tap(hub->replenishTipsBtn.get())) << UIDriver::lastError();
    Frame();
    EXPECT_TRUE(hub->replenishPane->gameObject()->activeSelf()) << "the button opens the replenish page";
    EXPECT_FALSE(hub->replenishTipsBtn->activeSelf());
    GameObject* close = At("GameCanvas/TruckTriggerEvent/ReplenishPane/CloseButton");
    ASSERT_NE(close, nullptr);
    EXPECT_GT(close->GetComponent<Platform::Button>()->onClick.count(), 0u);
    ASSERT_TRUE(UIDriver::Tap(close)) << UIDriver::lastError();
    Frame();
    Frame();
    EXPECT_FALSE(hub->replenishPane->gameObject()->activeSelf()) << "its close button closes the page";
}

// The scene's passenger result, bound for the trip, settles the current job:
// the fare scaled by the mood plus 1, the coins by the mood, the job finished
// once, the money counted up on screen.
TEST_F(GameSceneSetUp, ThePassengerResultPaysTheMoodScaledFareAndFinishesTheJobOnce) {
    EnterGameScene();
    TripPassengers* passengers = Platform::Bindings::Find<TripPassengers>();
    ASSERT_NE(passengers, nullptr);
    JobDataObject* job = JobsDataManager::CurrentJobData();
    ASSERT_TRUE(job && job->taskData);
    job->passengerHappyValue = 95.0f;
    const int fare = job->taskData->MoneyReward();
    const int money = CNPlayerDataManager::Money(), coins = CNPlayerDataManager::Diamonds();
    passengers->ShowResult(true);
    passengers->ShowResult(true);
    EXPECT_TRUE(passengers->ResultPageOpen());
    const int paid = static_cast<int>(fare * 0.95) + 1;
    EXPECT_EQ(CNPlayerDataManager::Money(), money + paid);
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), coins + 2);
    EXPECT_EQ(JobsDataManager::CurrentJobData(), nullptr) << "the job is finished";
    Seconds(5.0);
    GameObject* total = At("GameCanvas/BusResultPanel/Box/WinGroup/TotalMoney");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->GetComponent<Platform::Text>()->text(), "+" + std::to_string(paid));
}

}  // namespace

namespace {

// The minimap's parts the scene wires: the touch camera of the full-screen
// map with its target and zoom slider, the small view's placements and
// their buttons, and the city names under the city chunks.
TEST_F(GameSceneSetUp, TheMinimapsTouchCameraPlacementButtonsAndCityNamesAreWired) {
    EnterGameScene();
    MinimapController* map = MinimapController::Instance();
    ASSERT_TRUE(map && map->miniMap && map->miniMap->miniMapCamera);
    auto* touch = dynamic_cast<TouchMiniMap*>(map->touchCamera.get());
    ASSERT_NE(touch, nullptr);
    EXPECT_TRUE(touch->target && touch->shiju);
    EXPECT_EQ(touch->gameObject(), map->miniMap->miniMapCamera->gameObject());
    EXPECT_FALSE(touch->enabled()) << "fingers on the pedals must not pinch the small map";
    EXPECT_EQ(map->cameraNormalPoints.size(), 3u);
    ASSERT_TRUE(map->addButton && map->reduceButton);
    EXPECT_FALSE(map->addButton->interactable()) << "the small view starts at the last placement";
    EXPECT_FALSE(MinimapCity::All().empty());
    for (MinimapCity* city : MinimapCity::All()) {
        ASSERT_TRUE(city->title && city->canvas) << city->gameObject()->name();
        EXPECT_FALSE(city->title->text.empty());
        EXPECT_EQ(city->gameObject()->layer(), WorldTemplates::kMinimapLayer);
    }
}

}  // namespace
