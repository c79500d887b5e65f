#include "scenes/bs_game_scene.h"

#include "framework/scene_flow/scene_config.h"
#include "framework/sound/game_sound_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/camera.h"
#include "scenes/bus_bindings.h"
#include "scenes/career_bindings.h"
#include "scenes/company_bindings.h"
#include "scenes/framework_bindings.h"
#include "scenes/paint_bindings.h"
#include "scenes/passenger_bindings.h"
#include "vehicle/cameras/player_camera.h"
#include "vehicle/package/chase_camera.h"
#include "platform/core/engine.h"
#include "platform/pathfinding/path_finder.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "scenes/career_data_prefab.h"
#include "scenes/developer_panes.h"
#include "scenes/drive_hud_prefab.h"
#include "scenes/free_drive_prefab.h"
#include "trip/game_canvas.h"
#include "trip/road_objects.h"
#include "trip/screen_shot_controller.h"
#include "scenes/public_canvas_prefab.h"
#include "scenes/road_object_bindings.h"
#include "scenes/sky_bindings.h"
#include "scenes/trip_canvas_prefab.h"
#include "scenes/traffic_bindings.h"
#include "scenes/trip_bindings.h"
#include "scenes/guide_prefab.h"
#include "scenes/ui_builders.h"
#include "scenes/vehicle_bindings.h"
#include "scenes/world_bindings.h"
#include "trip/capture_btn.h"
#include "trip/city_data_manager.h"
#include "trip/game_creater.h"
#include "vehicle/truck_config.h"
#include "world/building_manager.h"
#include "world/config_data_manager.h"
#include "world/navigation_manager.h"

namespace Scenes {

namespace {

// Shown when the job's cities cannot be driven; its button leads back to
// the menu.
Platform::GameObject* BuildStartFailedPane(Platform::Text** message) {
    Platform::GameObject* root = UI::ScaledCanvas("StartFailedCanvas");
    UI::Backdrop("Shade", root->transform(), UI::kShade);
    *message = UI::Label("Message", root->transform(), {1600.0f, 120.0f}, {0.0f, 80.0f}, "", {.fontSize = 44});
    UI::CaptionedButton back = UI::CaptionButton("BackButton", root->transform(), {360.0f, 110.0f},
                                                 {0.0f, -120.0f}, UI::kAccent, "返回菜单", {.fontSize = 40});
    back.button->onClick.Add([] { SceneConfig::EnterMenuScene(); });
    root->SetActive(false);
    return root;
}

}  // namespace

void BuildBSGameScene(Platform::Scene) {
    Scenes::BindFramework();
    using Platform::GameObject;
    BindCareer();
    BuildCareerData();
    SetUpCompany();
    BindWorld();
    BindTrip();
    BindVehicle();
    SetUpRoadObjects();
    CaptureBtn* capture = nullptr;
    {
        Platform::Engine::BuildScope scope;
        GameObject::Create("TruckConfig")->AddComponent<TruckConfig>()->UseShippedCatalogue();
        GameObject::Create("ConfigDataManager")->AddComponent<ConfigDataManager>()->LoadShippedData();
        GameObject::Create(NavigationManager::kPathFinderObjectName)
            ->AddComponent<Platform::Pathfinding::PathFinder>();
        GameObject::Create("BuildingManager")->AddComponent<BuildingManager>()->debug = false;
        GameObject::Create("NavigationManager")->AddComponent<NavigationManager>();
        // The older city tables: the arrival voice names the destination
        // from them.
        GameObject::Create("CityDataManager")->AddComponent<CityDataManager>();
        // The trip's sounds and voices.
        GameObject* sound = GameObject::Create("GameSound");
        auto* source = sound->AddComponent<Platform::AudioSource>();
        sound->AddComponent<GameSoundManager>()->audioSource = source;
        // Decoded on the audio thread while the scene loads, so that no
        // voice's first play stops a frame to decode it.
        Platform::AudioClip::PrefetchFolder("Sounds/Game");
        // The table of which switch silences which clip, read now rather than
        // at the first clip of the drive.
        GameSoundManager::ClipTable();
        // The player camera; the start-up gives it the spawned vehicle.
        GameObject* rig = GameObject::Create("CameraRig");
        auto* chase = rig->AddComponent<VehiclePhysics::ChaseCamera>();
        GameObject* camera = GameObject::Create("Main Camera", rig->transform());
        camera->SetTag("MainCamera");
        chase->cam = camera->AddComponent<Platform::Camera>();
        rig->AddComponent<PlayerCamera>();
        // After the game's camera, so that the stored view is the one that
        // holds at start; the input hook changes and orbits the view.
        rig->AddComponent<PlayerCameraController>();
        rig->AddComponent<VehicleSim::Core::PlayerCamera>();
        capture = BuildPhotoMode(chase, camera->transform());
        // The wipers' switch (the cab's wiper arms register with it).
        GameObject::Create("Wipers")->AddComponent<WindShieldController>();
        // Photos are read from the drawn frame.
        GameObject::Create("ScreenShot")->AddComponent<ScreenShotController>();
        BuildTraffic();
    }
    BuildGameSky(GameObject::Find("CameraRig"));
    // Photo mode hides the minimap with the driving display.
    if (capture) capture->miniMapGroup = GameObject::Find("MiniMapManager");
    GameCanvas* canvas = BuildTripCanvas();
    BuildDriveHud(canvas->gamePanel->transform());
    Platform::Text* message = nullptr;
    GameObject* failed = BuildStartFailedPane(&message);
    if (BuildBusLineTrip(canvas, failed, message)) return void(BuildPublicCanvas());
    BuildPassengerTripComplaints(canvas);
    BuildPassengerTripResult(canvas);
    // The first order of a career: the in-drive tutorial.
    BuildGameGuidePanel(canvas);
    BuildGuidePane(canvas);
    GameCreater* creater = GameObject::Create("GameCreater")->AddComponent<GameCreater>();
    creater->onStartFailed = [failed, message](const std::string& text) {
        message->SetText(text);
        failed->SetActive(true);
    };
    BuildFreeDriveAndDebugKeys(creater);
    BuildGameDeveloperPanes();
    BuildPublicCanvas();
    BuildTripPaint();
}

}  // namespace Scenes
