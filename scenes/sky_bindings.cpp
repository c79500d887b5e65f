#include "scenes/sky_bindings.h"

#include "platform/core/bindings.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_texture.h"
#include "platform/ui/button.h"
#include "platform/ui/mask.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "scenes/ui_builders.h"
#include "trip/game_canvas.h"
#include "trip/game_hud.h"
#include "world/minimap_controller.h"
#include "world/touch_mini_map.h"
#include "world/world_templates.h"
#include "platform/sky/sky_manager.h"
#include "platform/sky/sky_weather_effects.h"
#include "trip/trip_host.h"
#include "vehicle/cameras/player_camera.h"
#include "vehicle/player.h"
#include "vehicle/vehicle_host.h"
#include "world/sky_themes.h"
#include "world/sky_time_controller.h"
#include "platform/core/prefabs.h"
#include "platform/physics/collider.h"
#include "world/weather_cycle_controller.h"

namespace Scenes {

namespace {

using Platform::GameObject;
using Platform::Sky::SkyManager;

// The weather page and the day length of the driving display.
struct GameSky : TripSky {
    void SetDayLengthMinutes(int minutes) override {
        if (SkyManager* sky = SkyManager::Instance()) sky->SetDayLengthMinutes(static_cast<float>(minutes));
    }
    void ToggleWeatherUI() override { SkyTimeController::ShowUI(); }
};

// It rains for the vehicle while the older levels' weather says so, else
// while the sky's chosen preset brings rain or snow.
struct GameWeather : VehicleWeather {
    bool IsRaining() override {
        if (WeatherManager* w = WeatherManager::Instance()) return w->isRaining;
        SkyManager* sky = SkyManager::Instance();
        if (!sky) return false;
        int id = sky->currentWeather();
        if (id < 0 || id >= static_cast<int>(sky->weatherPresets().size())) return false;
        const auto& p = sky->weatherPresets()[id];
        return p.rain > 0.0f || p.snow > 0.0f;
    }
};

// The player camera asks the minimap to re-place its root.
struct GameMinimap : VehicleMinimap {
    void ReplaceRoot() override {
        if (MinimapController* m = MinimapController::Instance()) m->onSetMiniMapRootAct();
    }
};

// The player's headlamps and rear lamps come on at night: the vehicle's
// front light is the one object this day-night switch shows (the vehicle
// spawns after the scene is built, so it is taken when it is there).
class PlayerLampsAtNight : public DayNightShowObject {
public:
    void Update() override {
        Player* player = Player::Instance();
        GameObject* lamp = player ? player->frontLight.get() : nullptr;
        if (lamp && (showObjects.empty() || showObjects[0].get() != lamp)) {
            showObjects.assign(1, Platform::Ref<Platform::GameObject>(lamp));
            Reflash();
        }
    }
    void Reflash() override {
        if (Player* player = Player::Instance(); player && !showObjects.empty()) player->SetFrontLight(isNight);
    }
};

GameSky gameSky;
GameWeather gameWeather;
GameMinimap gameMinimap;

Platform::ParticleSystem* Fall(const char* name, Platform::GameObject* parent, bool snow) {
    using namespace Platform;
    GameObject* go = GameObject::Create(name, parent->transform());
    auto* ps = go->AddComponent<ParticleSystem>();
    if (snow) {
        ps->emissionRate = 400.0f;
        ps->velocity = Vector3(0.4f, -2.2f, 0.0f);
        ps->spread = 0.6f;
        ps->lifetime = 5.0f;
        ps->size = Vector2(0.07f, 0.07f);
        // Born through the whole volume around the camera, so that a
        // change to snow fills the view at once.
        ps->area = Vector3(24.0f, 12.0f, 24.0f);
        ps->birthHeight = 3.0f;
        ps->color = Color(0.95f, 0.95f, 1.0f, 0.85f);
    } else {
        ps->emissionRate = 1200.0f;
        ps->lifetime = 0.8f;
    }
    go->SetActive(false);
    return ps;
}

}  // namespace

void BuildGameSky(Platform::GameObject* cameraRig) {
    using namespace Platform;
    Bindings::Bind<TripSky>(&gameSky);
    Bindings::Bind<VehicleWeather>(&gameWeather);
    Engine::BuildScope scope;
    GameObject* root = GameObject::Create("Sky");
    root->AddComponent<Sky::SkyManager>();
    auto* time = root->AddComponent<SkyTimeController>();
    GameObject* ui = GameObject::Create("SkyControllerUI", root->transform());
    ui->SetActive(false);
    time->controllerUI = Ref<GameObject>(ui);
    root->AddComponent<WeatherCycleController>();
    root->AddComponent<PlayerLampsAtNight>();
    // Rain and snow fall around the player camera.
    if (cameraRig) {
        auto* rain = Fall("RainEffect", cameraRig, false);
        auto* snow = Fall("SnowEffect", cameraRig, true);
        auto* fx = cameraRig->AddComponent<Sky::SkyWeatherEffects>();
        fx->rain = Ref<ParticleSystem>(rain);
        fx->snow = Ref<ParticleSystem>(snow);
        if (auto* pc = cameraRig->GetComponent<PlayerCamera>()) {
            pc->rainEffect = Ref<GameObject>(rain->gameObject());
            pc->snowEffect = Ref<GameObject>(snow->gameObject());
        }
    }
    BuildMinimap(cameraRig);
}

void BuildMinimap(Platform::GameObject* cameraRig) {
    using namespace Platform;
    Bindings::Bind<VehicleMinimap>(&gameMinimap);
    Engine::BuildScope scope;
    // The trip shows and hides the whole minimap through its manager.
    GameObject* manager = GameObject::Create("MiniMapManager");
    manager->AddComponent<MiniMapManager>();
    GameObject* root = GameObject::Create("MiniMap2D [Circle]", manager->transform());
    auto* package = root->AddComponent<MiniMapPackage>();
    // The camera: the minimap layer only, into a texture.
    GameObject* camGo = GameObject::Create("MiniMapCamera", root->transform());
    camGo->SetTag("MiniMapCamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->cullingMask = 1 << WorldTemplates::kMinimapLayer;
    cam->backgroundColor = Color(0.13f, 0.16f, 0.2f, 1.0f);
    cam->farClipPlane = 5000.0f;
    cam->depth = -10.0f;
    package->renderTexture = RenderTexture::Create("MiniMapTexture", 480, 300);
    cam->targetTexture = package->renderTexture;
    package->miniMapCamera = Ref<Camera>(cam);
    // Placements of the small view (behind and above, steeper in turn) and of
    // the full-screen map (straight down, north up).
    std::vector<Ref<Transform>> points;
    const float pitch[] = {55.0f, 70.0f, 88.0f};
    for (int i = 0; i < 3; ++i) {
        GameObject* p = GameObject::Create("CameraNormal" + std::to_string(i), root->transform());
        Quaternion q = Quaternion::Euler(pitch[i], 0, 0);
        p->transform()->SetLocalRotation(q);
        p->transform()->SetLocalPosition(q * Vector3(0, 0, -300.0f));
        points.emplace_back(p->transform());
    }
    // The vehicle's mark, on the minimap layer.
    GameObject* icon = GameObject::Create("PlayerIcon", root->transform());
    icon->SetLayer(WorldTemplates::kMinimapLayer);
    icon->transform()->SetLocalPosition({0, 2, 0});
    icon->AddComponent<MeshFilter>()->mesh = Mesh::Box({18, 1, 30});
    auto* iconLook = icon->AddComponent<MeshRenderer>();
    iconLook->sharedMaterial = std::make_shared<Material>("MinimapPlayer");
    iconLook->sharedMaterial->shader = "Unlit/Color";
    iconLook->sharedMaterial->color = Color(1.0f, 0.6f, 0.1f, 1.0f);
    GameObject* full = GameObject::Create("CameraFullscreen", root->transform());
    full->transform()->SetLocalPosition({0, 1000, 0});
    full->transform()->SetLocalRotation(Quaternion::Euler(90, 0, 0));
    camGo->transform()->SetLocalPosition(points.back()->localPosition());
    camGo->transform()->SetLocalRotation(points.back()->localRotation());
    // The full-screen map's fingers: pan and pinch around the vehicle. The
    // map is in metres, so a pinch moves the size by whole metres.
    auto* touch = camGo->AddComponent<TouchMiniMap>();
    touch->target = Ref<Transform>(root->transform());
    touch->minShiju = 100;
    touch->maxShiju = 800;
    touch->mouseSettings.wheelSensitivity = 100.0f;
    touch->damper = 8.0f;
    touch->SetEnabled(false);

    // The interface: a canvas above the driving display and under its
    // modal pages (pause, trip events, settlement).
    GameObject* canvas =
        UI::ScaledCanvas("MiniMapCanvas", manager->transform(), {.sortingOrder = GameCanvas::kModalOrder - 1});
    GameObject* uiRoot = UI::AnchoredNode("MiniMapRoot", canvas->transform(), {0, 1}, {0, 1}, package->smallSize,
                                          {25.0f, -320.0f}, Vector2(0, 1));
    GameObject* bg = UI::Backdrop("bg", uiRoot->transform(), Color(0.05f, 0.06f, 0.08f, 0.92f));
    GameObject* maskGo = UI::StretchedNode("imagemask", uiRoot->transform());
    UI::AddImage(maskGo, Color::white);
    maskGo->AddComponent<Mask>()->showMaskGraphic = false;
    auto* enlarge = maskGo->AddComponent<Button>();
    GameObject* imageGo = UI::StretchedNode("MapImage", maskGo->transform());
    auto* raw = imageGo->AddComponent<RawImage>();
    raw->SetTexture(package->renderTexture);
    raw->SetRaycastTarget(false);
    // The small map's enlarge button and the full-screen buttons.
    UI::CaptionedButton open = UI::CaptionButton("closeBtn", uiRoot->transform(), {110, 60}, {0, 0},
                                                 Color(0.2f, 0.25f, 0.3f, 0.9f), "放大", {.fontSize = 30});
    auto* openRt = RectTransform::Of(open.button->gameObject());
    openRt->SetAnchors({1, 0}, {1, 0});
    openRt->SetPivot({1, 0});
    openRt->SetAnchoredPosition({0, 0});
    GameObject* buttons = UI::AnchoredNode("buttonRoot", canvas->transform(), {1, 0}, {1, 0}, {160, 420},
                                           {-30, 40}, Vector2(1, 0));
    UI::CaptionedButton zoomIn = UI::CaptionButton("AddHeight", buttons->transform(), {140, 110}, {0, 145},
                                                   Color(0.2f, 0.25f, 0.3f, 0.9f), "－", {.fontSize = 56});
    UI::CaptionedButton zoomOut = UI::CaptionButton("ReduceHeight", buttons->transform(), {140, 110}, {0, 15},
                                                    Color(0.2f, 0.25f, 0.3f, 0.9f), "＋", {.fontSize = 56});
    UI::CaptionedButton back = UI::CaptionButton("CloseMap", buttons->transform(), {140, 110}, {0, -115},
                                                 UI::kAccent, "返回", {.fontSize = 36});
    // The zoom slider beside them: the map's size, small at the bottom.
    GameObject* track = UI::Node("ShiJu", buttons->transform(), {36, 400}, {-130, 15});
    UI::AddImage(track, Color(0.2f, 0.25f, 0.3f, 0.9f));
    auto* slider = track->AddComponent<Slider>();
    slider->SetDirection(Slider::Direction::BottomToTop);
    GameObject* fill = UI::StretchedNode("Fill", track->transform());
    UI::AddImage(fill, UI::kAccent, false);
    slider->fillRect = RectTransform::Of(fill);
    slider->SetMinValue(static_cast<float>(touch->minShiju));
    slider->SetMaxValue(static_cast<float>(touch->maxShiju));
    slider->SetValueWithoutNotify(300.0f);
    touch->shiju = Ref<Slider>(slider);
    slider->onValueChanged.Add([](float v) {
        if (MinimapController* m = MinimapController::Instance())
            if (m->touchCamera) static_cast<TouchMiniMap*>(m->touchCamera.get())->onChangeShiJu(v);
    });
    // The small view's camera placements: steeper and flatter.
    UI::CaptionedButton steeper = UI::CaptionButton("AddPoint", uiRoot->transform(), {56, 56}, {0, 0},
                                                    Color(0.2f, 0.25f, 0.3f, 0.9f), "▲", {.fontSize = 26});
    UI::CaptionedButton flatter = UI::CaptionButton("ReducePoint", uiRoot->transform(), {56, 56}, {0, 0},
                                                    Color(0.2f, 0.25f, 0.3f, 0.9f), "▼", {.fontSize = 26});
    for (int i = 0; i < 2; ++i) {
        auto* rt = RectTransform::Of((i == 0 ? steeper : flatter).button->gameObject());
        rt->SetAnchors({1, 1}, {1, 1});
        rt->SetPivot({1, 1});
        rt->SetAnchoredPosition({0, i == 0 ? 0.0f : -60.0f});
    }

    package->canvas = Ref<RectTransform>(RectTransform::Of(canvas));
    package->uiRoot = Ref<RectTransform>(RectTransform::Of(uiRoot));
    package->mapImage = Ref<RawImage>(raw);
    auto* controller = root->AddComponent<MinimapController>();
    controller->miniMap = Ref<MiniMapPackage>(package);
    controller->canvas = package->canvas;
    controller->uiRoot = package->uiRoot;
    controller->miniMapMask = Ref<RectTransform>(RectTransform::Of(maskGo));
    controller->buttonRoot = Ref<GameObject>(buttons);
    controller->closeBtn = Ref<GameObject>(open.button->gameObject());
    controller->bg = Ref<GameObject>(bg);
    controller->cameraNormalPoints = points;
    controller->cameraFullscreen = Ref<Transform>(full->transform());
    controller->touchCamera = Ref<Behaviour>(touch);
    controller->addButton = Ref<Button>(steeper.button);
    controller->reduceButton = Ref<Button>(flatter.button);
    steeper.button->onClick.Add([] {
        if (MinimapController* m = MinimapController::Instance()) m->NormalPointButton(1);
    });
    flatter.button->onClick.Add([] {
        if (MinimapController* m = MinimapController::Instance()) m->NormalPointButton(-1);
    });
    // The driving view does not see the minimap layer.
    if (cameraRig)
        if (auto* main = cameraRig->GetComponentInChildren<Camera>()) {
            controller->playerCamera = Ref<Camera>(main);
            main->cullingMask &= ~(1 << WorldTemplates::kMinimapLayer);
        }
    maskGo->AddComponent<CarNavigation>()->mapBtn = Ref<Button>(enlarge);
    auto close = [] {
        if (MinimapController* m = MinimapController::Instance()) m->Close();
    };
    // A tap on the small map enlarges it; on the full-screen map the
    // fingers pan and pinch, and 返回 goes back.
    enlarge->onClick.Add([] {
        MinimapController* m = MinimapController::Instance();
        if (m && m->miniMap && !m->miniMap->isFullScreen) m->Close();
    });
    open.button->onClick.Add(close);
    back.button->onClick.Add(close);
    // Higher camera: a wider map ("－" zooms out).
    zoomIn.button->onClick.Add([] {
        if (MinimapController* m = MinimapController::Instance()) m->AddHeight();
    });
    zoomOut.button->onClick.Add([] {
        if (MinimapController* m = MinimapController::Instance()) m->ReduceHeight();
    });
    buttons->SetActive(false);
}

namespace {

// The older levels' sky boxes: a sky material each, with its ambient light.
void RegisterSkyBoxes() {
    using namespace Platform;
    struct Box {
        Color zenith, horizon, ambient;
    };
    const Box boxes[] = {{Color(0.25f, 0.45f, 0.85f, 1.0f), Color(0.75f, 0.85f, 0.95f, 1.0f), Color(0.45f, 0.45f, 0.5f, 1.0f)},
                         {Color(0.35f, 0.3f, 0.55f, 1.0f), Color(0.95f, 0.6f, 0.4f, 1.0f), Color(0.5f, 0.42f, 0.4f, 1.0f)}};
    for (int i = 0; i < 2; ++i) {
        const Box b = boxes[i];
        Prefabs::Register("Prefabs/SkyBox/SkyBox" + std::to_string(i), [b, i](Transform* parent) {
            GameObject* go = GameObject::Create("SkyBox" + std::to_string(i), parent);
            auto* changer = go->AddComponent<SkyBoxChanger>();
            changer->skyBoxMaterial = Material::Plain("SkyBoxSky" + std::to_string(i), b.zenith, "Skybox/Gradient");
            changer->skyBoxMaterial->SetColor("_HorizonColor", b.horizon);
            changer->ambientLightColor = b.ambient;
            return go;
        });
    }
}

}  // namespace

void BuildLevelSkyThemes(float swapZ) {
    using namespace Platform;
    RegisterSkyBoxes();
    Engine::BuildScope scope;
    GameObject* root = GameObject::Create("Sky");
    root->AddComponent<Sky::SkyManager>();
    // The level's name holds "Test": the controller leaves the dome's time
    // to the theme and only keeps the night flag.
    root->AddComponent<SkyTimeController>();
    auto* creater = root->AddComponent<SkyBoxCreater>();
    creater->skyBoxIDList = {0, 1};
    root->AddComponent<TestDayNight>();
    GameObject* area = GameObject::Create("SkyBoxTrigger");
    area->transform()->SetPosition({0, 2.0f, swapZ});
    auto* box = area->AddComponent<BoxCollider>();
    box->SetSize({14, 4, 2});
    box->SetTrigger(true);
    area->AddComponent<SkyBoxTriggerChanger>()->skyBoxIDList = {0, 1};
    // The sign beside the road: its face cycles through colours, the LED
    // board under it scrolls.
    GameObject* sign = GameObject::Create("LitSign");
    sign->transform()->SetPosition({10.0f, 4.0f, 30.0f});
    sign->AddComponent<MeshFilter>()->mesh = Mesh::Box({0.3f, 2.0f, 4.0f});
    auto face = Material::Plain("LitSignFace", Color(0.2f, 0.2f, 0.25f, 1.0f));
    face->EnableKeyword("_EMISSION");
    face->SetColor("_EmissionColor", Color(0.1f, 0.3f, 0.6f, 1.0f));
    sign->AddComponent<MeshRenderer>()->sharedMaterial = face;
    auto* cycle = sign->AddComponent<MaterialEmissionColorChange>();
    cycle->colors = {Color(0.1f, 0.3f, 0.6f, 1.0f), Color(0.6f, 0.2f, 0.1f, 1.0f), Color(0.1f, 0.5f, 0.2f, 1.0f)};
    cycle->intensity = -1.0f;
    GameObject* led = GameObject::Create("LedBoard");
    led->transform()->SetPosition({10.0f, 2.2f, 30.0f});
    led->AddComponent<MeshFilter>()->mesh = Mesh::Box({0.3f, 1.0f, 4.0f});
    led->AddComponent<MeshRenderer>()->sharedMaterial = Material::Plain("LedBoard", Color(0.9f, 0.6f, 0.1f, 1.0f), "Unlit/Color");
    led->AddComponent<LEDUVMove>();
}

void BuildMenuSky() {
    using namespace Platform;
    Engine::BuildScope scope;
    GameObject* root = GameObject::Create("Sky");
    root->AddComponent<Sky::SkyManager>();
    root->AddComponent<MenuSkyController>();
}

}  // namespace Scenes
