/*
 * Builds the tutorial's widgets and world objects in code and wires them into the fields of the
 * panels and behaviours that run it. The talk box and the bubble template serve both the menu's
 * panel and the in-drive panel, while the first mission gets one of two walkthrough panes, chosen
 * by BuildGuidePane. The controls to point at are looked up by path under the game panel, so the
 * driving display must be built first. Whatever depends on the player or the loading station is
 * left to small behaviours that poll each frame until it exists, do their work once and then stop.
 */
#include "scenes/guide_prefab.h"

#include <string>
#include <vector>

#include "menus/guide/game_guide_panel.h"
#include "menus/guide/guide_camera_unit.h"
#include "menus/guide/guide_controller.h"
#include "menus/guide/guide_help_pane.h"
#include "menus/guide/guide_camera_controller.h"
#include "menus/guide/guide_pane.h"
#include "menus/guide/guide_pane_yrd.h"
#include "menus/guide/gudie_area_manager.h"
#include "platform/core/engine.h"
#include "platform/core/material.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "trip/freight_station_controller.h"
#include "trip/trip_stations.h"
#include "trip/truck_event_trigger.h"
#include "platform/core/camera.h"
#include "platform/ui/canvas_group.h"
#include "trip/player_controller.h"
#include "vehicle/package/chase_camera.h"
#include "menus/guide/guide_talk_girl.h"
#include "menus/guide/menu_guide_panel.h"
#include "menus/guide/story_panel.h"
#include "menus/menu_canvas.h"
#include "platform/ui/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_view.h"
#include "scenes/screen_fit.h"
#include "scenes/ui_builders.h"
#include "trip/game_canvas.h"
#include "trip/pause_panel_yrd.h"
#include "vehicle/cab/cab_buttons.h"

namespace Scenes {

using Platform::GameObject;
using Platform::Transform;
using Platform::Vector2;

namespace {
// The box colour backs the text panes, the ink is for text on the light grounds, and the bubble
// colour also serves the pointers and the map arrow.
constexpr Platform::Color kBox{0.98f, 0.95f, 0.88f, 0.96f};
constexpr Platform::Color kInk{0.15f, 0.12f, 0.1f, 1.0f};
constexpr Platform::Color kBubble{1.0f, 0.86f, 0.35f, 1.0f};
}  // namespace

// Anchor and pivot are both bottom centre, so at zero offset the 1500 by 260 box rests on the
// parent's bottom edge. The component sits on the outer box and the visible parts on a separate
// child, so hiding the content leaves the component's own object active.
GuideTalkGirl* BuildGuideTalkGirl(Transform* parent) {
    GameObject* box =
        UI::AnchoredNode("TalkBox", parent, {0.5f, 0.0f}, {0.5f, 0.0f}, {1500.0f, 260.0f}, {0.0f, 0.0f}, Vector2{0.5f, 0.0f});
    auto* girl = box->AddComponent<GuideTalkGirl>();
    girl->rect = Platform::RectTransform::Of(box);
    GameObject* content = UI::StretchedNode("Content", box->transform());
    UI::AddImage(content, kBox);
    // A tap anywhere turns the page; the box itself is the obvious place.
    content->AddComponent<Platform::Button>();
    UI::Label("Hint", content->transform(), {300.0f, 40.0f}, {560.0f, -100.0f}, "点击继续",
              {.fontSize = 26, .color = {0.45f, 0.4f, 0.35f, 1.0f}});
    girl->content = content;
    UI::Label("Name", content->transform(), {300.0f, 50.0f}, {-560.0f, 95.0f}, "小雅", {.fontSize = 34, .color = kInk});
    Platform::Text* text =
        UI::Label("TalkText", content->transform(), {1300.0f, 170.0f}, {0.0f, -20.0f}, "", {.fontSize = 38, .color = kInk});
    // Both fields point at the same label, so text written through either one replaces what the
    // other shows.
    girl->talkText = text;
    girl->showText = text;
    return girl;
}

// Makes the template that the panels keep as helpPaneClone: a bubble with one label and four
// arrows. It is left inactive so that the template itself does not appear on the screen.
GameObject* BuildGuideHelpPaneClone(Transform* parent) {
    GameObject* go = UI::Node("HelpPane", parent, {400.0f, 120.0f});
    auto* pane = go->AddComponent<GuideHelpPane>();
    UI::AddImage(go, kBubble, false);
    pane->pane = Platform::RectTransform::Of(go);
    pane->showText = UI::Label("ShowText", go->transform(), {380.0f, 100.0f}, {}, "", {.fontSize = 32, .color = kInk});
    // Arrows on the side that faces the control.
    const Vector2 arrowAt[4] = {{0.5f, 1.0f}, {0.5f, 0.0f}, {0.0f, 0.5f}, {1.0f, 0.5f}};
    const char* names[4] = {"PointUp", "PointDown", "PointLeft", "PointRight"};
    // The index ties each arrow to its side, in the order up, down, left, right: index 0 at anchor
    // (0.5, 1) is the middle of the top edge, index 2 at (0, 0.5) the middle of the left edge.
    // Names, anchors and points must keep this one order.
    for (int i = 0; i < 4; ++i) {
        GameObject* arrow = UI::AnchoredNode(names[i], go->transform(), arrowAt[i], arrowAt[i], {40.0f, 40.0f}, {});
        UI::AddImage(arrow, kBubble, false);
        pane->points[i] = arrow;
    }
    go->SetActive(false);
    return go;
}

MenuGuidePanel* BuildMenuGuidePanel(Transform* root) {
    GameObject* go = UI::ScaledCanvas("MenuGuidePanel", root, {.sortingOrder = 9, .raycaster = false});
    // A nested canvas sorts with its parent unless it overrides that; with the override, order 9
    // puts this panel above the story panel's 8.
    go->GetComponent<Platform::Canvas>()->SetOverrideSorting(true);
    // Nested in the menu's canvas, it fills it: the dim covers the screen
    // and the talk box sits at the bottom edge.
    Platform::RectTransform::Of(go)->Stretch();
    auto* panel = go->AddComponent<MenuGuidePanel>();
    // A dim over the menu; the pages below still take their taps.
    GameObject* black = UI::Backdrop("BlackView", go->transform(), UI::kShade, false);
    panel->blackView = black->AddComponent<Platform::UIView>();
    black->SetActive(false);
    // Added after the dim, because later siblings draw over earlier ones: the bubbles and the talk
    // box stay bright while the menu behind is darkened.
    panel->helpPaneClone = BuildGuideHelpPaneClone(go->transform());
    panel->talkGirl = BuildGuideTalkGirl(go->transform());
    return panel;
}

// Builds the story canvas with its picture, line, two buttons and three pages, and leaves it
// inactive. The menu may be null; the panel is then reachable only through the return value.
StoryPanel* BuildStoryPanel(Transform* root, MenuCanvas* menu) {
    GameObject* go = UI::ScaledCanvas("StoryPanel", root, {.sortingOrder = 8});
    go->GetComponent<Platform::Canvas>()->SetOverrideSorting(true);
    Platform::RectTransform::Of(go)->Stretch();
    auto* panel = go->AddComponent<StoryPanel>();
    panel->storyView = go->AddComponent<Platform::UIView>();
    GameObject* picture = UI::StretchedNode("StoryImage", go->transform());
    panel->storyImage = UI::AddImage(picture, Platform::Color::white, false);
    panel->wordText = UI::Label("WordText", go->transform(), {1500.0f, 200.0f}, {0.0f, -360.0f}, "",
                                {.fontSize = 40});
    UI::CaptionedButton skip = UI::CaptionButton("JumpButton", go->transform(), {200.0f, 80.0f}, {820.0f, 460.0f},
                                                 {0.3f, 0.3f, 0.3f, 0.8f}, "跳过", {.fontSize = 32});
    skip.button->onClick.Add(Platform::Bind(panel, &StoryPanel::JumpButton));
    UI::CaptionedButton next = UI::CaptionButton("NextButton", go->transform(), {240.0f, 90.0f}, {780.0f, -460.0f},
                                                 UI::kAccent, "下一页", {.fontSize = 34});
    next.button->onClick.Add(Platform::Bind(panel, &StoryPanel::NextButton));
    panel->nextButton = next.button->gameObject();
    GameObject* cover = UI::Backdrop("BlackCover", go->transform(), Platform::Color::black, false);
    auto* group = cover->AddComponent<Platform::CanvasGroup>();
    // The cover is the last child and so lies over the picture and the buttons; without this it
    // could take the taps meant for them.
    group->SetBlocksRaycasts(false);
    panel->blackCover = group;
    // The pages: a colour plate each, and its line.
    const Platform::Color plates[] = {{0.2f, 0.25f, 0.35f, 1.0f}, {0.35f, 0.3f, 0.2f, 1.0f}, {0.15f, 0.3f, 0.25f, 1.0f}};
    const char* const lines[] = {"在物流公司开了十年的车，今天是你最后一次替别人运货。",
                                 "攒下的积蓄只够买一辆二手微卡，可梦想已经在路上。",
                                 "系好安全带，出发吧，属于你的运输公司就从这一单开始。"};
    // Picture and line are pushed in the same pass, so one index gives both parts of a page. The
    // count of 3 must match the length of both arrays; a fourth page needs a plate, a line and a
    // higher limit.
    for (int i = 0; i < 3; ++i) {
        const std::string name = "StoryPage" + std::to_string(i);
        auto sprite = Platform::Sprite::Create(name, 4, 4);
        // A 4 by 4 texture is enough, since the plate is a single colour that looks the same at
        // any size.
        sprite->texture = Platform::Texture::Solid(name, 4, 4, Platform::Color32(plates[i]));
        panel->storySprites.push_back(sprite);
        panel->storyTexts.emplace_back(lines[i]);
    }
    go->SetActive(false);
    if (menu) menu->storyPanel = panel;
    return panel;
}

namespace {

// Finds a control by its path below parent, such as the Gear child of DriveHud for
// "DriveHud/Gear". A null parent or a path that leads nowhere gives null, so a display without
// some control leaves that one field null and the rest of the wiring goes on.
Platform::RectTransform* RectAt(Transform* parent, const std::string& path) {
    Transform* t = parent ? parent->Find(path) : nullptr;
    return t ? Platform::RectTransform::Of(t->gameObject()) : nullptr;
}

}  // namespace

// Works without a canvas or a game panel too: the seat belt is then left out and the control
// fields come out null, but the panel and its opener are still made.
GameGuidePanel* BuildGameGuidePanel(GameCanvas* canvas) {
    Transform* gamePanel = canvas && canvas->gamePanel ? canvas->gamePanel->transform() : nullptr;
    GameObject* go = UI::ScaledCanvas("GameGuidePanel", nullptr, {.sortingOrder = 5});
    auto* panel = go->AddComponent<GameGuidePanel>();
    GameObject* black = UI::Backdrop("BlackView", go->transform(), UI::kShade);
    auto* group = black->AddComponent<Platform::CanvasGroup>();
    // The dim starts fully transparent and lets taps through, so the object can stay active
    // without covering the driving controls.
    group->SetAlpha(0.0f);
    group->SetBlocksRaycasts(false);
    auto* view = black->AddComponent<GuideBlackView>();
    view->canvasGroup = group;
    panel->blackView = view;
    panel->helpPaneClone = BuildGuideHelpPaneClone(go->transform());
    panel->talkGirl = BuildGuideTalkGirl(go->transform());

    // The seat belt, beside the lights; shown when the tutorial asks for it.
    if (Transform* hud = gamePanel ? gamePanel->Find("DriveHud") : nullptr) {
        UI::CaptionedButton belt = UI::CaptionButton("SafetyBelt", hud, {150, 80}, {-380, 280},
                                                     {0.24f, 0.27f, 0.33f, 0.9f}, "安全带", {.fontSize = 32});
        UI::Pin(belt.button->gameObject(), UI::kTopLeft);
        auto* button = belt.button->gameObject()->AddComponent<SafetyBeltButton>();
        belt.button->onClick.Add(Platform::Bind(button, &SafetyBeltButton::TouchButton));
        panel->safetyBelt = Platform::RectTransform::Of(belt.button->gameObject());
        // Hidden only after its click and rect are wired. BuildGuidePaneYRD looks for this button
        // as "DriveHud/SafetyBelt", so this builder has to run before that one.
        belt.button->gameObject()->SetActive(false);
    }
    panel->gas = RectAt(gamePanel, "DriveHud/Gas");
    panel->brake = RectAt(gamePanel, "DriveHud/Brake");
    panel->gear = RectAt(gamePanel, "DriveHud/Gear");
    panel->wheelPane = RectAt(gamePanel, "DriveHud/SteeringWheel");
    panel->pauseButton = RectAt(gamePanel, "PauseButton");
    panel->changeCamera = RectAt(gamePanel, "CameraButton");
    if (canvas && canvas->pausePanelYRD) panel->pausePage = canvas->pausePanelYRD->gameObject();

    GameObject::Create("GameGuideOpener")->AddComponent<GameGuideOpener>();
    return panel;
}

namespace {

// Places the fly-over's cameras around the player's vehicle once it stands
// in the world: ahead and high, beside, and behind, each looking at it.
class GuideCameraRig : public Platform::Behaviour {
public:
    // Position in the list decides the view: entry 0 goes ahead, 1 beside, 2 behind. Entries past
    // the third are left where they are, and null ones are skipped without moving the others up.
    std::vector<Platform::Ref<GameObject>> cameras;
    // Returns each frame until the player exists, then places the cameras once and switches itself
    // off. The cameras therefore keep to the place where the vehicle first stood and do not follow
    // it.
    void Update() override {
        PlayerController* player = PlayerController::Instance();
        if (!player) return;
        const Platform::Vector3 at = player->transform()->position();
        const Platform::Vector3 offsets[] = {{0.0f, 18.0f, 40.0f}, {30.0f, 6.0f, 0.0f}, {0.0f, 25.0f, -45.0f}};
        for (size_t i = 0; i < cameras.size() && i < 3; ++i) {
            if (!cameras[i]) continue;
            Transform* t = cameras[i]->transform();
            // The offsets are in the vehicle's own axes and turn with it. For a vehicle at (100,
            // 0, 50) that faces +x, the offset (0, 18, 40) puts the camera at (140, 18, 50).
            t->SetPosition(at + player->transform()->TransformDirection(offsets[i]));
            // Aims 1.5 above the vehicle's position, at its body and not at the ground under it.
            t->LookAt(at + Platform::Vector3{0.0f, 1.5f, 0.0f});
        }
        SetEnabled(false);
    }
};

// The port script's objects at the departure centre, placed once the trip
// has built its loading station: along the lane, behind the loading area,
// the vehicle's start and the refuelling area; the entrance over the
// loading area, and the parking bay ahead of it.
class GuideAreaPlacer : public Platform::Behaviour {
public:
    // Metres along the lane from the loading area's centre.
    static constexpr float kTruckStart = -80.0f;
    // Negative distances lie behind the loading area, so a vehicle going forward meets the start
    // at -80, fuel at -45, loading at 0 and parking at 45. The pads are 24 long: the fuel pad
    // reaches from -57 to -33 and the parking bay from 33 to 57, which leaves room between them.
    static constexpr float kFuel = -45.0f;
    static constexpr float kParking = 45.0f;

    // Searches every frame, inactive stations included, until one has a loading point. The loop
    // does not stop at the first match, so of several such stations the last one found is used.
    void Update() override {
        FreightStationController* station = nullptr;
        for (FreightStationController* s : Platform::FindObjectsOfType<FreightStationController>(true))
            if (s->GoodsLoadPoint) station = s;
        if (!station) return;
        Place(station);
        // Removes the whole object, so the areas are placed only once; this is why the placer is
        // given an object of its own.
        Destroy(gameObject());
    }

private:
    // The pose is set in world space after the parent is, so callers pass world coordinates
    // whatever the parent's own position and turn.
    static GameObject* Marker(const std::string& name, Transform* parent, const Platform::Vector3& at,
                              const Platform::Quaternion& heading) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetPosition(at);
        go->transform()->SetRotation(heading);
        return go;
    }
    // Gives the object a plain box mesh in its own space, with center relative to the object. The
    // pads use a height of 0.04 around 0.06, so they lie between 0.04 and 0.08 above their area's
    // origin instead of level with it.
    static void Draw(GameObject* go, const std::string& name, const Platform::Vector3& size, const Platform::Color& color,
                     const Platform::Vector3& center = {}) {
        Platform::MeshBuilder b;
        b.Box(center, size, color);
        go->AddComponent<Platform::MeshFilter>()->mesh = b.Take(name);
        go->AddComponent<Platform::MeshRenderer>()->sharedMaterial = Platform::Material::Plain(name, color, "Unlit/Color");
    }

    // Lays out the whole port lesson from one pose, that of the station's loading point, so the
    // areas follow the lane wherever the station stands and whichever way it faces.
    static void Place(FreightStationController* station) {
        Transform* load = station->GoodsLoadPoint->transform();
        const Platform::Vector3 origin = load->position();
        const Platform::Quaternion heading = load->rotation();
        const Platform::Vector3 forward = heading * Platform::Vector3(0.0f, 0.0f, 1.0f);
        // With the loading point at (200, 0, 100) and the lane running towards +x, along(-45) is
        // (155, 0, 100) and along(45) is (245, 0, 100).
        auto along = [&](float metres) { return origin + forward * metres; };
        Transform* parent = station->transform()->parent();
        GameObject* go = Marker("GudieAreaManager", parent, origin, heading);
        // Kept inactive while it is being filled, so that the manager and the areas below it do
        // not start with fields still unset; the last line of this method wakes them together.
        go->SetActive(false);
        auto* manager = go->AddComponent<GudieAreaManager>();
        Transform* t = go->transform();
        manager->truckFuelStartPoint = Marker("TruckFuelStartPoint", t, along(kTruckStart) + Platform::Vector3(0.0f, 0.5f, 0.0f), heading)->transform();
        manager->truckLoadGoodsStartPoint = Marker("TruckLoadGoodsStartPoint", t, origin + Platform::Vector3(0.0f, 0.5f, 0.0f), heading)->transform();
        GameObject* fuelPlace = Marker("FuelPlace", t, along(kFuel), heading);
        // When no area comes back, the pad is not drawn and fuelPoint stays unset, while the rest
        // of the layout goes on. The parking area below is handled the same way.
        if (TruckEventTrigger* fuel = TripStations::BuildArea("FuelPoint", static_cast<int>(TripEventType::Fuel), fuelPlace, go)) {
            Draw(fuel->gameObject(), "GuideFuelPad", {6.5f, 0.04f, 24.0f}, {0.95f, 0.55f, 0.1f, 1.0f}, {0.0f, 0.06f, 0.0f});
            manager->fuelPoint = fuel->gameObject();
        }
        GameObject* parkingPlace = Marker("ParkingPlace", t, along(kParking), heading);
        if (TruckEventTrigger* bay = TripStations::BuildArea("ParkingArea", static_cast<int>(TripEventType::Unload), parkingPlace, go)) {
            bay->needAllIn = true;
            Draw(bay->gameObject(), "GuideParkingBay", {6.5f, 0.04f, 24.0f}, {0.2f, 0.8f, 0.35f, 1.0f}, {0.0f, 0.06f, 0.0f});
            manager->parkingArea = bay->gameObject();
        }
        GameObject* enter = Marker("EnterTrigger", t, origin, heading);
        enter->SetLayer(TripStations::kAreaLayer);
        auto* box = enter->AddComponent<Platform::BoxCollider>();
        box->SetSize(TripStations::kAreaSize);
        // Lifts the box by half its height less one, so it starts 1 below the marker: a height of
        // 6 would span -1 to 5. A marker slightly above the road still has the trigger reaching
        // down to it.
        box->SetCenter({0.0f, TripStations::kAreaSize.y / 2.0f - 1.0f, 0.0f});
        box->SetTrigger(true);
        manager->enterTrigger = enter->AddComponent<GuideStationEnterTirgger>();
        GameObject* target = Marker("TargetPoint", t, origin, heading);
        Draw(target, "GuideTargetPoint", {1.2f, 1.2f, 1.2f}, {1.0f, 0.86f, 0.2f, 1.0f});
        target->SetActive(false);
        manager->targetPoint = target;
        // These are the plain markers and not the areas built at them, so the route has both ends
        // even when an area could not be made.
        manager->navStart = fuelPlace->transform();
        manager->navEnd = parkingPlace->transform();
        // The pole is 8 high and centred on its object, so raising it by 4 makes it stand from the
        // parking marker's level up to 8 above it.
        GameObject* navPoint = Marker("NavPoint", parkingPlace->transform(), along(kParking) + Platform::Vector3(0.0f, 4.0f, 0.0f), heading);
        Draw(navPoint, "GuideNavPoint", {0.3f, 8.0f, 0.3f}, {0.2f, 0.6f, 1.0f, 1.0f});
        navPoint->SetActive(false);
        manager->navPoint = navPoint;
        go->SetActive(true);
    }
};

}  // namespace

// The port's script: its panes as the walkthrough's, the seat belt among
// the controls, and the guide camera on the player camera with its point
// above the vehicle.
void BuildGuidePaneYRD(GameCanvas* canvas) {
    // The canvas and its game panel must both exist here; BuildGuidePane checks them before it
    // calls.
    Transform* gamePanel = canvas->gamePanel->transform();
    GameObject* go = UI::ScaledCanvas("GuidePaneYRD", nullptr, {.sortingOrder = 6});
    // Stays inactive until all its fields are wired, so the pane starts complete; the end of this
    // function turns it on.
    go->SetActive(false);
    auto* pane = go->AddComponent<GuidePaneYRD>();
    GameObject* cover = UI::Backdrop("CoverBlack", go->transform(), {0.0f, 0.0f, 0.0f, 0.7f}, false);
    pane->coverBlack = cover->GetComponent<Platform::Image>();
    cover->SetActive(false);
    // The order in which children are made is the order in which they draw: the dark cover lowest,
    // then this parent, the text, the button and the pointer, with the black cover over them all.
    pane->uiParent = UI::StretchedNode("UIParent", go->transform())->transform();
    // In the middle, clear of the seat belt above and the pedals below.
    GameObject* textPane = UI::Node("TextPane", go->transform(), {1300.0f, 240.0f}, {0.0f, 20.0f});
    UI::AddImage(textPane, kBox);
    pane->textPane = textPane;
    pane->guideText = UI::Label("GuideText", textPane->transform(), {1000.0f, 240.0f}, {-110.0f, 0.0f}, "",
                                {.fontSize = 30, .color = kInk});
    // Beside the text, not in it: some steps hide the text and keep the
    // button.
    UI::CaptionedButton next = UI::CaptionButton("NextButton", go->transform(), {200.0f, 90.0f}, {520.0f, 20.0f},
                                                 UI::kAccent, "下一步", {.fontSize = 32});
    next.button->onClick.Add(Platform::Bind(pane, &GuidePaneYRD::NextButton));
    pane->nextButton = next.button->gameObject();
    GameObject* point = UI::Node("PointRect", go->transform(), {60.0f, 60.0f});
    UI::AddImage(point, kBubble, false);
    UI::Label("Arrow", point->transform(), {60.0f, 60.0f}, {}, "▼", {.fontSize = 40, .color = kInk});
    pane->pointRect = Platform::RectTransform::Of(point);
    point->SetActive(false);
    GameObject* black = UI::Backdrop("BlackCover", go->transform(), Platform::Color::black, false);
    pane->blackCover = black->AddComponent<Platform::CanvasGroup>();
    black->SetActive(false);

    pane->safetyBelt = RectAt(gamePanel, "DriveHud/SafetyBelt");
    pane->gear = RectAt(gamePanel, "DriveHud/Gear");
    pane->gas = RectAt(gamePanel, "DriveHud/Gas");
    pane->brake = RectAt(gamePanel, "DriveHud/Brake");
    pane->wheelPane = RectAt(gamePanel, "DriveHud/SteeringWheel");
    pane->pauseButton = RectAt(gamePanel, "PauseButton");
    pane->autoCruise = RectAt(gamePanel, "CruiseButton");
    pane->changeCamera = RectAt(gamePanel, "CameraButton");
    // This path starts at the canvas itself and not at the game panel like the ones above.
    pane->eventButton = RectAt(canvas->transform(), "TruckTriggerEvent/EventButton");
    GameObject* display = canvas->gameObject();
    auto* group = display->GetComponent<Platform::CanvasGroup>();
    // Reuses a group that is already on the canvas, so the whole display is faded and hidden
    // through one group.
    pane->displayGroup = group ? group : display->AddComponent<Platform::CanvasGroup>();
    // The minimap is optional: without it mapPoint and mapMarker stay unset. The marker sits 40
    // below the middle of the map with an arrow that points up at it.
    if (GameObject* map = GameObject::Find("MiniMapManager/MiniMapCanvas/MiniMapRoot")) {
        pane->mapPoint = Platform::RectTransform::Of(map);
        GameObject* marker = UI::Node("GuideMarker", map->transform(), {80.0f, 80.0f}, {0.0f, -40.0f});
        UI::Label("Arrow", marker->transform(), {80.0f, 80.0f}, {}, "▲", {.fontSize = 56, .color = kBubble});
        pane->mapMarker = marker->AddComponent<GuideMapMarker>();
        marker->SetActive(false);
    }

    // The guide camera: the player camera follows the point until it flies
    // back to its rig.
    if (GameObject* rig = GameObject::Find("CameraRig")) {
        // Added only when the scene has a camera rig. The camera is taken from the rig's "Main
        // Camera" child and the chase camera from the rig object itself; the first stays unset if
        // that child is missing.
        auto* controller = rig->AddComponent<GuideCameraController>();
        if (Transform* camera = rig->transform()->Find("Main Camera"))
            controller->gameCamera = camera->gameObject()->GetComponent<Platform::Camera>();
        controller->chaseCamera = rig->GetComponent<VehiclePhysics::ChaseCamera>();
    }
    GameObject* rigGo = GameObject::Create("GuideCameraPoints");
    auto* places = rigGo->AddComponent<GuideCameraRig>();
    GameObject* pointGo = GameObject::Create("GuideCameraPoint", rigGo->transform());
    pointGo->AddComponent<GuideCameraPoint>();
    // The rig gets a single entry here, a bare point without a camera, so only the first offset is
    // used: the point ends up 18 above and 40 ahead of the vehicle.
    places->cameras.emplace_back(pointGo);
    go->SetActive(true);
}

// Returns null in two different cases: when the first mission's guide is off or the canvas is
// incomplete, nothing is built; with the port script the pane and the placer are built but not
// returned. Callers cannot take null to mean that no guide exists.
GuidePane* BuildGuidePane(GameCanvas* canvas) {
    if (!GuideController::FirstMissionGameGuide() || !canvas || !canvas->gamePanel) return nullptr;
    if (GuideController::FirstMissionScript() == GuideController::kPort) {
        BuildGuidePaneYRD(canvas);
        GameObject::Create("GuideAreaPlacer")->AddComponent<GuideAreaPlacer>();
        return nullptr;
    }
    Transform* gamePanel = canvas->gamePanel->transform();
    GameObject* go = UI::ScaledCanvas("GuidePane", nullptr, {.sortingOrder = 6});
    go->SetActive(false);
    auto* pane = go->AddComponent<GuidePane>();
    GameObject* cover = UI::Backdrop("CoverBlack", go->transform(), Platform::Color::black, false);
    pane->coverBlack = cover->GetComponent<Platform::Image>();
    cover->SetActive(false);
    pane->uiParent = UI::StretchedNode("UIParent", go->transform())->transform();
    // Along the top, clear of the pedals, the gear and the wheel below.
    GameObject* textPane = UI::AnchoredNode("TextPane", go->transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {1300.0f, 200.0f},
                                            {0.0f, -130.0f}, Vector2{0.5f, 1.0f});
    // The top pivot sits 130 below the screen's top edge, so the 200 high box covers 130 to 330
    // units down.
    UI::AddImage(textPane, kBox);
    pane->textPane = textPane;
    pane->guideText = UI::Label("GuideText", textPane->transform(), {1000.0f, 170.0f}, {-110.0f, 0.0f}, "",
                                {.fontSize = 36, .color = kInk});
    // A child of the text pane, so hiding the text hides the button with it, unlike in the port
    // script.
    UI::CaptionedButton next = UI::CaptionButton("NextButton", textPane->transform(), {200.0f, 90.0f}, {520.0f, 0.0f},
                                                 UI::kAccent, "下一步", {.fontSize = 32});
    next.button->onClick.Add(Platform::Bind(pane, &GuidePane::NextButton));
    pane->nextButton = next.button->gameObject();
    GameObject* point = UI::Node("PointRect", go->transform(), {60.0f, 60.0f});
    UI::AddImage(point, kBubble, false);
    UI::Label("Arrow", point->transform(), {60.0f, 60.0f}, {}, "▼", {.fontSize = 40, .color = kInk});
    pane->pointRect = Platform::RectTransform::Of(point);
    point->SetActive(false);

    pane->gear = RectAt(gamePanel, "DriveHud/Gear");
    pane->gas = RectAt(gamePanel, "DriveHud/Gas");
    pane->brake = RectAt(gamePanel, "DriveHud/Brake");
    pane->wheelPane = RectAt(gamePanel, "DriveHud/SteeringWheel");
    pane->pauseButton = RectAt(gamePanel, "PauseButton");
    pane->autoCruise = RectAt(gamePanel, "CruiseButton");
    pane->changeCamera = RectAt(gamePanel, "CameraButton");
    // The driving display (the whole game canvas) is hidden and shown
    // through its group.
    GameObject* display = canvas->gameObject();
    auto* group = display->GetComponent<Platform::CanvasGroup>();
    pane->displayGroup = group ? group : display->AddComponent<Platform::CanvasGroup>();
    if (GameObject* map = GameObject::Find("MiniMapManager/MiniMapCanvas/MiniMapRoot")) {
        pane->mapPoint = Platform::RectTransform::Of(map);
        GameObject* marker = UI::Node("GuideMarker", map->transform(), {80.0f, 80.0f}, {0.0f, -40.0f});
        UI::Label("Arrow", marker->transform(), {80.0f, 80.0f}, {}, "▲", {.fontSize = 56, .color = kBubble});
        pane->mapMarker = marker->AddComponent<GuideMapMarker>();
        marker->SetActive(false);
    }

    // The fly-over's world cameras, drawn over the player camera.
    GameObject* rigGo = GameObject::Create("GuideCameras");
    // The rig is active at once and may be filled afterwards in this same function, since its
    // placing waits for an update that finds the player.
    auto* rig = rigGo->AddComponent<GuideCameraRig>();
    for (int i = 0; i < 3; ++i) {
        GameObject* unitGo = GameObject::Create("GuideCameraUnit" + std::to_string(i), rigGo->transform());
        // Inactive while the camera and the unit are put together, so the unit does not start
        // before guideCamera is set.
        unitGo->SetActive(false);
        GameObject* cameraGo = GameObject::Create("GuideCamera", unitGo->transform());
        auto* camera = cameraGo->AddComponent<Platform::Camera>();
        camera->depth = 5.0f;
        auto* unit = unitGo->AddComponent<GuideCameraUnit>();
        unit->guideCamera = cameraGo;
        // The rig moves the camera object and not the unit that holds it; units 0, 1 and 2 become
        // the views from ahead, beside and behind.
        rig->cameras.emplace_back(cameraGo);
        unitGo->SetActive(true);
    }
    go->SetActive(true);
    return pane;
}

}  // namespace Scenes
