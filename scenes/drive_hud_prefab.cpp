/*
 * Builds the driving controls and the photo mode in code, node by node, and links the components
 * on them to each other through their fields. BuildDriveHud puts the control settings and the HUD
 * controller on one root, then makes each control and hands it to whichever component works with
 * it; clicks run back to the controller or to the button's own component. BuildPhotoMode gathers
 * its canvas parts and its camera in one CaptureBtn and leaves them switched off. Positions are
 * counted from the middle of the screen, and controls near an edge are then pinned to it, so a new
 * one there needs both steps.
 */
#include "scenes/drive_hud_prefab.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/camera.h"
#include "platform/core/resources.h"
#include "platform/input/input_mapping.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "scenes/screen_fit.h"
#include "scenes/ui_builders.h"
#include "trip/capture_btn.h"
#include "trip/game_hud.h"
#include "vehicle/cab/cab_buttons.h"
#include "vehicle/hud_controller.h"
#include "vehicle/input/control_setting_base.h"
#include "vehicle/input/gas_silder.h"
#include "vehicle/input/touch_controls.h"
#include "vehicle/package/chase_camera.h"
#include "vehicle/package/mobile_controls.h"

namespace Scenes {

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::Transform;
using Platform::Vector2;

constexpr Color kPedal{0.22f, 0.25f, 0.3f, 0.85f};
constexpr Color kGas{0.2f, 0.55f, 0.3f, 0.85f};
constexpr Color kBrake{0.7f, 0.2f, 0.18f, 0.85f};
// The resting colour of a key. The "off" pictures of the indicators, lights and wipers use it too,
// so a key looks the same after its image changes from a plain tint to a state picture.
constexpr Color kKey{0.3f, 0.34f, 0.4f, 0.9f};

// A control that holds an action of the input-mapping package while a
// finger is on it: an axis in a direction, or a button.
InputMapping::TouchButton* HoldControl(const std::string& name, Transform* parent, Vector2 size, Vector2 position,
                                       Color color, const std::string& caption, const std::string& action,
                                       float direction, bool axis = true) {
    GameObject* go = UI::Node(name, parent, size, position);
    UI::AddImage(go, color);
    // Two controls can share one axis with opposite directions: Gas gives "Vertical" +1 and Brake
    // gives it -1, as the steering buttons do for "Horizontal". Handbrake passes axis as false and
    // so counts as a button.
    auto* button = go->AddComponent<InputMapping::TouchButton>();
    button->actionName = action;
    button->axisDirection = direction;
    button->isAxis = axis;
    // The pointer component is the link between the finger and the TouchButton. It needs its
    // button set, as here, to know which action to hold.
    go->AddComponent<TouchButtonPointer>()->button = button;
    UI::Label("Text", go->transform(), size, {0, 0}, caption, {.fontSize = 40});
    return button;
}

Platform::Button* Key(const std::string& name, Transform* parent, Vector2 position, const std::string& caption) {
    // Keys are 150 wide and the callers set them 160 apart (-860, -700, -540), which leaves a gap
    // of 10 between neighbours.
    return UI::CaptionButton(name, parent, {150, 80}, position, kKey, caption, {.fontSize = 32}).button;
}

// A plain-coloured picture for a button's states (off, on, ...).
std::shared_ptr<Platform::Sprite> StateSprite(const std::string& name, Color c) {
    auto sprite = Platform::Sprite::Create(name, 4, 4);
    sprite->texture = Platform::Texture::Solid(name, 4, 4, Platform::Color32(c));
    return sprite;
}
constexpr Color kOn{0.2f, 0.62f, 0.32f, 0.95f};

// The button's image shows its state pictures, starting with the first.
Platform::Image* StateImage(Platform::Button* b, const std::vector<std::shared_ptr<Platform::Sprite>>& sprites) {
    // The image is fetched from the button's own object and used without a check, so the button
    // must carry one, as those from CaptionButton do. White replaces the key colour, which would
    // otherwise tint the pictures. An empty list leaves a plain white image.
    auto* image = b->GetComponent<Platform::Image>();
    image->SetColor(Color::white);
    if (!sprites.empty()) image->SetSprite(sprites.front());
    return image;
}

// The horn sounds while a finger is on its button.
class HornPointer : public Platform::Behaviour, public Platform::IPointerDownHandler, public Platform::IPointerUpHandler {
public:
    void OnPointerDown(Platform::PointerEventData&) override {
        // A click comes only once the finger lifts, so the horn listens to press and release
        // instead. The pane is looked up at each event, and without one the touch does nothing.
        if (TruckHornPane* horn = TruckHornPane::Instance()) horn->SoundOpen();
    }
    void OnPointerUp(Platform::PointerEventData&) override {
        if (TruckHornPane* horn = TruckHornPane::Instance()) horn->SoundClose();
    }
};

// The vehicle's horn (a missing file is logged by the loader and the button
// stays silent).
std::shared_ptr<Platform::AudioClip> HornClip() {
    return Platform::Resources::Load<Platform::AudioClip>("Sounds/Vehicle/horn");
}

}  // namespace

// Returns the controller with its controls already filled in. The camera switch hangs on the game
// panel itself and the rest on the root made here, so hiding the root leaves the camera switch on
// the screen.
HudController* BuildDriveHud(Transform* gamePanel) {
    GameObject* root = UI::StretchedNode("DriveHud", gamePanel);
    // The settings first: the HUD takes them on wake.
    auto* settings = root->AddComponent<ControlSettingTruck>();
    auto* hud = root->AddComponent<HudController>();
    hud->controlSetting = settings;
    root->AddComponent<DesktopTilt>();

    // Pedals, lower right: the throttle slider is the gas pedal.
    InputMapping::TouchButton* gas =
        HoldControl("Gas", root->transform(), {110, 240}, {885, -400}, kGas, "油门", "Vertical", 1.0f);
    // The slider sits on the same object as the pedal's TouchButton and measures the finger
    // against that object's rectangle. The bar is 12 high at -114, so its foot lies at -120, the
    // lower edge of the 240 high pedal.
    auto* slider = gas->gameObject()->AddComponent<GasSilder>();
    slider->touchButton = gas;
    slider->rect = Platform::RectTransform::Of(gas->gameObject());
    slider->barImage = UI::AddFillBar(UI::Node("Bar", gas->transform(), {110, 12}, {0, -114}), UI::kAccent, false);
    slider->pressPoint = Platform::RectTransform::Of(UI::Node("PressPoint", gas->transform(), {10, 10}, {0, 0}));
    UI::Pin(gas->gameObject(), UI::kBottomRight);
    UI::Pin(HoldControl("Brake", root->transform(), {150, 140}, {740, -440}, kBrake, "刹车", "Vertical", -1.0f)
                ->gameObject(),
            UI::kBottomRight);
    UI::Pin(HoldControl("Handbrake", root->transform(), {130, 120}, {590, -440}, kPedal, "手刹", "Handbrake", 1.0f,
                        false)
                ->gameObject(),
            UI::kBottomRight);

    // The gear selector above the pedals: drive, neutral, reverse; the
    // lit cell shows the gear direction chosen.
    GameObject* gearGo = UI::Node("Gear", root->transform(), {270, 80}, {550, -290});
    UI::Pin(gearGo, UI::kBottomRight);
    auto* gear = gearGo->AddComponent<VehiclePhysics::GearButton>();
    hud->gear = gear;
    const char* gearNames[3] = {"D", "N", "R"};
    // The three cells stand at -90, 0 and 90. Each lit plate is made before its button and so lies
    // behind it; at 86 by 80 against 80 by 72 it shows as a rim of 3 at the sides and 4 above and
    // below. The order D, N, R is also the order of gearStates, and drive starts lit.
    for (int d = 0; d < 3; ++d) {
        GameObject* lit = UI::Node(std::string("Lit") + gearNames[d], gearGo->transform(), {86, 80}, {-90.0f + 90 * d, 0});
        UI::AddImage(lit, kOn, false);
        lit->SetActive(d == 0);
        hud->gearStates.emplace_back(lit);
        auto made = UI::CaptionButton(std::string("Gear") + gearNames[d], gearGo->transform(), {80, 72},
                                      {-90.0f + 90 * d, 0}, kKey, gearNames[d], {.fontSize = 34});
        made.button->onClick.Add(Platform::Handler<>([gear, d] {
            // The cell's index becomes a scrollbar position: 0 for D, 0.5 for N, 1 for R. The
            // value must be set before gearDirection is read, or the direction of the previous
            // gear would be applied.
            gear->SetScrollbarValue(0.5f * d);
            HudController::ApplyGearDirection(gear->gearDirection());
        }));
    }

    // Steering: two buttons or the wheel, lower left above the gauges.
    InputMapping::TouchButton* left =
        HoldControl("SteerLeft", root->transform(), {200, 170}, {-820, -250}, kPedal, "←", "Horizontal", -1.0f);
    InputMapping::TouchButton* right =
        HoldControl("SteerRight", root->transform(), {200, 170}, {-590, -250}, kPedal, "→", "Horizontal", 1.0f);
    UI::Pin(left->gameObject(), UI::kBottomLeft);
    UI::Pin(right->gameObject(), UI::kBottomLeft);
    // The controller gets the objects, the settings get the TouchButton components on them. A
    // replaced steering button has to be handed to both.
    hud->leftButton = left->gameObject();
    hud->rightButton = right->gameObject();
    settings->leftButton = left;
    settings->rightButton = right;

    // Between the gauges below and the minimap above (whose foot stands 80
    // above the middle of a 16:9 or wider screen). The pad stands still; the
    // rim's spoke and top mark turn inside it, so a turned wheel reaches no
    // further than the pad.
    GameObject* wheelGo = UI::Node("SteeringWheel", root->transform(), {260, 260}, {-700, -220});
    UI::Pin(wheelGo, UI::kBottomLeft);
    UI::AddImage(wheelGo, {0.12f, 0.13f, 0.15f, 0.75f});
    UI::Label("Hub", wheelGo->transform(), {200, 50}, {0, -56}, "方向盘", {.fontSize = 28});
    // The rim is a child of the pad and the only part the drag turns, so the caption stays
    // upright. The spoke's corners lie about 129 from the centre (half of 256 by 36) and those of
    // the top mark about 125, both within the pad's half width of 130.
    GameObject* rim = UI::StretchedNode("Rim", wheelGo->transform());
    UI::AddImage(UI::Node("Spoke", rim->transform(), {256, 36}, {0, 0}), kKey, false);
    UI::AddImage(UI::Node("Top", rim->transform(), {36, 52}, {0, 98}), UI::kAccent, false);
    auto* wheel = wheelGo->AddComponent<VehiclePhysics::SteeringWheelControl>();
    auto* drag = wheelGo->AddComponent<SteeringWheelDrag>();
    drag->wheel = wheel;
    drag->picture = Platform::RectTransform::Of(rim);
    hud->steeringWheel = wheel;
    settings->steeringWheelController = wheel;
    // The steering buttons stay shown and the wheel starts hidden, which is the look of control
    // type 0.
    wheelGo->SetActive(false);

    // Indicators, horn, lights and wipers: two rows, upper left.
    Platform::Button* l = Key("LeftIndicator", root->transform(), {-860, 380}, "左转");
    Platform::Button* h = Key("Hazard", root->transform(), {-700, 380}, "双闪");
    Platform::Button* r = Key("RightIndicator", root->transform(), {-540, 380}, "右转");
    for (Platform::Button* b : {l, h, r}) UI::Pin(b->gameObject(), UI::kTopLeft);
    l->onClick.Add(hud, &HudController::OnLeftIndicatorClick);
    h->onClick.Add(hud, &HudController::OnHazardClick);
    r->onClick.Add(hud, &HudController::OnRightIndicatorClick);
    hud->leftIndicator = l;
    hud->hazardIndicator = h;
    hud->rightIndicator = r;
    // Each indicator lights while its side blinks; the hazard button keeps
    // its picture.
    hud->lefts = {StateSprite("IndicatorOff", kKey), StateSprite("IndicatorLeftOn", kOn)};
    hud->rights = {hud->lefts[0], StateSprite("IndicatorRightOn", kOn)};
    hud->hazards = {hud->lefts[0], StateSprite("HazardOn", {0.85f, 0.5f, 0.1f, 0.95f})};
    StateImage(l, hud->lefts);
    StateImage(r, hud->rights);
    StateImage(h, hud->hazards);

    Platform::Button* horn = Key("Horn", root->transform(), {-860, 280}, "喇叭");
    auto* hornPane = horn->gameObject()->AddComponent<TruckHornPane>();
    // The sound has an object of its own below the button, so it can be switched without hiding
    // the button. It starts inactive and silent, and the clip loops so that the horn lasts as long
    // as the finger stays down.
    GameObject* hornSound = GameObject::Create("HornSound", horn->transform());
    auto* source = hornSound->AddComponent<Platform::AudioSource>();
    source->SetClip(HornClip());
    source->SetLoop(true);
    hornSound->SetActive(false);
    hornPane->hornSound = source;
    horn->gameObject()->AddComponent<HornPointer>();
    UI::Pin(horn->gameObject(), UI::kTopLeft);

    Platform::Button* lights = Key("Lights", root->transform(), {-700, 280}, "大灯");
    UI::Pin(lights->gameObject(), UI::kTopLeft);
    auto* headLights = lights->gameObject()->AddComponent<HeadLightButton>();
    // The pictures run off, low, high, and their order must follow the light states. The list is
    // filled before StateImage reads its first entry for the starting picture.
    headLights->markSprites = {StateSprite("LightsOff", kKey), StateSprite("LightsLow", {0.62f, 0.58f, 0.3f, 0.95f}),
                               StateSprite("LightsHigh", {0.9f, 0.8f, 0.25f, 0.95f})};
    headLights->markImage = StateImage(lights, headLights->markSprites);
    lights->onClick.Add(headLights, &HeadLightButton::ChangeLight);

    Platform::Button* wipers = Key("Wipers", root->transform(), {-540, 280}, "雨刷");
    UI::Pin(wipers->gameObject(), UI::kTopLeft);
    auto* wiperButton = wipers->gameObject()->AddComponent<WindShieldButton>();
    // Two states here, off and then on; the same order of list first and image second applies.
    wiperButton->markSprites = {StateSprite("WipersOff", kKey), StateSprite("WipersOn", kOn)};
    wiperButton->markImage = StateImage(wipers, wiperButton->markSprites);
    wipers->onClick.Add(wiperButton, &WindShieldButton::TouchButton);

    // The camera switch, in the right-hand column under the radio.
    auto camera = UI::CaptionButton("CameraButton", gamePanel, {160, 80}, {860, 80}, {0.3f, 0.34f, 0.4f, 1.0f}, "视角",
                                    {.fontSize = 34});
    UI::Pin(camera.button->gameObject(), UI::kTopRight);
    // This component holds the pictures for the two views, while the click itself goes to the
    // controller, which changes the camera.
    auto* cameraButton = camera.button->gameObject()->AddComponent<ChangeCameraButton>();
    // The chase view, the cab view.
    cameraButton->markSprites = {StateSprite("CameraChase", {0.3f, 0.34f, 0.4f, 1.0f}),
                                 StateSprite("CameraCab", {0.2f, 0.45f, 0.6f, 1.0f})};
    cameraButton->markImage = StateImage(camera.button, cameraButton->markSprites);
    camera.button->onClick.Add(hud, &HudController::ChangeCamera);
    return hud;
}

// The chase camera may be null: the photo camera then keeps its default field of view. The canvas
// root stays active so that CaptureBtn can work, while each group below it starts hidden and is
// handed over in a field to be shown when needed.
CaptureBtn* BuildPhotoMode(VehiclePhysics::ChaseCamera* chase, Transform* mainCamera) {
    GameObject* root = UI::ScaledCanvas("PhotoCanvas", nullptr, {.sortingOrder = 3});
    auto* capture = root->AddComponent<CaptureBtn>();
    capture->rccCame = chase;

    // The preview covers the screen: the picture is what the player sees.
    GameObject* frame = UI::StretchedNode("PreviewFrame", root->transform());
    GameObject* preview = UI::StretchedNode("Preview", frame->transform());
    // The image starts fully transparent. Both the preview and the frame around it are switched
    // off, so both must be active before a picture can be seen.
    capture->img = UI::AddImage(preview, {1, 1, 1, 0}, false);
    // A line along the top of the screen, whatever its width.
    UI::AddImage(UI::AnchoredNode("Border", frame->transform(), UI::kTopLeft, UI::kTopRight, {0, 8}, {0, -4}),
                 Color::white, false);
    preview->SetActive(false);
    frame->SetActive(false);
    capture->imgGroup = frame;

    GameObject* controls = UI::StretchedNode("Controls", root->transform());
    Platform::Button* shutter =
        UI::CaptionButton("Shutter", controls->transform(), {200, 200}, {820, 0}, UI::kAccent, "快门", {.fontSize = 40})
            .button;
    shutter->onClick.Add(capture, &CaptureBtn::onConfirm);
    UI::Pin(shutter->gameObject(), UI::kRight);
    Platform::Button* leave =
        UI::CaptionButton("Leave", controls->transform(), {160, 80}, {860, 480}, kKey, "返回", {.fontSize = 34}).button;
    leave->onClick.Add(capture, &CaptureBtn::onCancel);
    UI::Pin(leave->gameObject(), UI::kTopRight);
    GameObject* distance = UI::Node("Distance", controls->transform(), {600, 30}, {0, -480});
    UI::Pin(distance, UI::kBottom);
    UI::AddImage(distance, {0.2f, 0.23f, 0.28f, 0.9f}, true);
    // The slider is handed to the photo camera's TouchCamera further down, which reads the
    // distance from it. The bar's left end is at -300 and the caption's right end at -320, and
    // both are pinned to the bottom edge so they stay side by side.
    auto* shiju = distance->AddComponent<Platform::Slider>();
    GameObject* fill = UI::StretchedNode("Fill", distance->transform());
    UI::AddImage(fill, UI::kAccent, false);
    shiju->fillRect = Platform::RectTransform::Of(fill);
    UI::Pin(UI::Label("Caption", controls->transform(), {200, 40}, {-420, -480}, "远近", {.fontSize = 28})->gameObject(),
            UI::kBottom);
    controls->SetActive(false);
    capture->group = controls;

    // The logo stands outside the controls group, so it can be shown while the shutter and slider
    // are hidden.
    capture->logo = UI::Label("Logo", root->transform(), {420, 60}, {-720, -490}, "卡车巴士模拟", {.fontSize = 40})
                        ->gameObject();
    UI::Pin(capture->logo, UI::kBottomLeft);
    capture->logo->SetActive(false);

    GameObject* share = UI::StretchedNode("Share", root->transform());
    UI::CaptionButton("Save", share->transform(), {260, 90}, {-160, -420}, UI::kAccent, "保存", {.fontSize = 36})
        .button->onClick.Add(capture, &CaptureBtn::onShare);
    UI::CaptionButton("Close", share->transform(), {260, 90}, {160, -420}, kKey, "关闭", {.fontSize = 36})
        .button->onClick.Add(capture, &CaptureBtn::onHideShare);
    share->SetActive(false);
    capture->shareGroup = share;

    // The photo camera starts where the driving view is and draws over it.
    GameObject* photo = GameObject::Create("PhotoCamera", mainCamera);
    auto* cam = photo->AddComponent<Platform::Camera>();
    cam->depth = 1.0f;
    if (chase) cam->fieldOfView = chase->TPSFieldOfView;
    auto* touch = photo->AddComponent<TouchCamera>();
    touch->shiju = shiju;
    // Two switches are off here, the component and its object. Both must be turned on before
    // touches move the camera.
    touch->SetEnabled(false);
    photo->SetActive(false);
    capture->touchC = touch;
    capture->camer = photo;
    return capture;
}

}  // namespace Scenes
