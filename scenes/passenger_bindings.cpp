/*
 * Builds the passenger side of a trip: complaint popup and demand bubbles, comfort switches, the
 * cleaning game and the result page. Three entry points take the trip's canvas, build the objects
 * in code, then wire them by storing pointers in the controllers and binding button clicks to
 * their methods. The bus line trip gets the demands, switches and cleaning, and receives the
 * cleaning panel and HUD through its trip object. The other two serve an ordinary trip: one puts
 * the demands behind a gate that checks the order, the other publishes the result panel through
 * the TripPassengers binding.
 */
#include "scenes/passenger_bindings.h"

#include "bus/bus_game_panel.h"
#include "bus/bus_line_trip.h"
#include "bus/bus_result_panel.h"
#include "bus/cleanliness.h"
#include "bus/passenger_demand.h"
#include "platform/core/bindings.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/prefabs.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "publisher/game_video_button.h"
#include "scenes/ui_builders.h"
#include "trip/game_canvas.h"
#include "career/data/tc_car_type.h"
#include "career/data/tc_task_data.h"
#include "trip/job_data_object.h"
#include "trip/jobs_data_manager.h"

namespace Scenes {

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::Transform;
using Platform::Vector2;
using Platform::Vector3;

constexpr Color kBox{0.08f, 0.12f, 0.18f, 0.96f};
constexpr Color kBlue{0.2f, 0.45f, 0.75f, 1.0f};
// At alpha 0.06 the touch pad is barely visible, though its image still covers the whole pad area.
constexpr Color kPad{1.0f, 1.0f, 1.0f, 0.06f};

// Bound by address in BuildPassengerTripResult, so it has to outlive that call; a local variable
// there would leave the binding dangling.
PassengerTrip passengerTrip;

Platform::Button* Button(Transform* parent, const std::string& name, const std::string& caption, Vector2 size,
                         Vector2 pos, Color color = kBlue) {
    return UI::CaptionButton(name, parent, size, pos, color, caption, {.fontSize = 30}).button;
}

// Sets both anchors to one point, so the rect keeps its own size instead of stretching with its
// parent, and the position becomes an offset from that point. With anchor {1, 1}, a negative x
// moves left from the parent's right edge and a negative y moves down from its top.
void Pin(GameObject* go, Vector2 anchor, Vector2 position) {
    auto* rect = Platform::RectTransform::Of(go);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetAnchoredPosition(position);
}

// ---- demands ----

// Wakes the passengers' complaint popup and bubbles at the start of a trip
// whose order carries passengers.
class PassengerTripGate : public Platform::Behaviour {
public:
    Platform::Ref<GameObject> passengerUI;
    // The order is looked up when the trip starts, not when the scene is built. With no job or no
    // task data the passengers' UI stays asleep. The test is for anything but a truck, so each
    // other car type wakes it.
    void Start() override {
        JobDataObject* job = JobsDataManager::CurrentJobData();
        if (passengerUI && job && job->taskData && job->taskData->carType != TCCarType::Truck)
            passengerUI->SetActive(true);
    }
};

// Shared by the bus line trip and the ordinary trip. It leaves BusPassengerUI active and returns
// nothing, so a caller that wants it asleep has to find it by name afterwards.
void BuildDemands(GameCanvas* canvas) {
    {
        // The braces close the build scope as soon as the table is in place, before any UI is
        // made.
        Platform::Engine::BuildScope scope;
        auto* table = GameObject::Create("PassengerDemandDataManager")->AddComponent<PassengerDemandDataManager>();
        table->UseShippedTable();
    }
    Transform* root = canvas->gameObject()->transform();
    // The complaint popup, under the strip of stops between the passengers'
    // pane and the switches (two lines at most).
    GameObject* ui = UI::StretchedNode("BusPassengerUI", root);
    GameObject* popup = UI::AnchoredNode("PassengerComplaintPopUp", ui->transform(), {0.5f, 1.0f}, {0.5f, 1.0f},
                                         {450.0f, 90.0f}, {75.0f, -375.0f});
    UI::AddImage(popup, {0.55f, 0.12f, 0.1f, 0.9f}, false);
    Platform::Text* complaint = UI::Label("Text", popup->transform(), {430.0f, 84.0f}, {}, "", {.fontSize = 28});
    auto* controller = ui->AddComponent<BusPassengerUIController>();
    controller->passengerComplaintPopUp = popup;
    controller->passengerComplaintText = complaint;
    // Only the popup is hidden. Its controller sits on the parent, which stays active, so hiding
    // the popup does not switch off the controller that holds it.
    popup->SetActive(false);

    // The bubbles, on the right under the switches, above the gear buttons.
    GameObject* pane = UI::AnchoredNode("DemandPane", ui->transform(), {1.0f, 1.0f}, {1.0f, 1.0f}, {440.0f, 280.0f},
                                        {-420.0f, -635.0f});
    GameObject* layout = UI::AnchoredNode("Layout", pane->transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {440.0f, 20.0f},
                                          {0.0f, 0.0f}, Vector2{0.5f, 1.0f});
    auto* list = pane->AddComponent<DemandPaneController>();
    list->layout = layout;
    list->layoutRect = Platform::RectTransform::Of(layout);
    // Four rows fill the pane.
    list->unitHeight = 60.0f;
    // Four rows of 60 with three gaps of 6 take 258; padding of 8 at top and bottom makes 274,
    // within the pane's height of 280. A fifth row would need 66 more. Change these numbers
    // together with the pane's size.
    list->spacing = 6.0f;
    list->padding = 8.0f;
    // The pattern row that the list holds as unitClone. It hangs from the pane, not from the
    // layout, so it is not one of the layout's rows. Its height of 60 has to agree with unitHeight
    // above.
    GameObject* clone = UI::Node("DemandUnit", pane->transform(), {440.0f, 60.0f});
    UI::AddImage(clone, {0.1f, 0.15f, 0.22f, 0.9f});
    auto* unit = clone->AddComponent<DemandPaneUnit>();
    unit->canvasGroup = clone->AddComponent<Platform::CanvasGroup>();
    GameObject* mood = UI::Node("Mood", clone->transform(), {44.0f, 44.0f}, {-188.0f, 0.0f});
    unit->moodImage = UI::AddImage(mood, {1.0f, 0.85f, 0.3f, 1.0f}, false);
    unit->tipText = UI::Label("Tip", clone->transform(), {350.0f, 36.0f}, {30.0f, 8.0f}, "", {.fontSize = 24});
    GameObject* bar = UI::Node("Bar", clone->transform(), {350.0f, 8.0f}, {30.0f, -20.0f});
    unit->bar = UI::AddFillBar(bar, {0.3f, 0.75f, 0.4f, 1.0f}, false);
    // This row has no separate info picture; the button goes on the row's own object, so the whole
    // row is what gets tapped.
    unit->infoImage = nullptr;
    auto* info = clone->AddComponent<Platform::Button>();
    info->onClick.Add(Platform::Bind(unit, &DemandPaneUnit::InfoButton));
    list->unitClone = unit;
    clone->SetActive(false);
    layout->SetActive(false);
}

// ---- switches ----

void BuildSwitches(Transform* hud) {
    const std::pair<PassengerDemandType, const char*> kinds[] = {
        {PassengerDemandType::AirConditioner, "空调"},
        {PassengerDemandType::TV, "电视"},
        {PassengerDemandType::Wifi, "WiFi"},
    };
    // A row on the right under the strip of stops, left of the trip's button
    // column; each switch opens below itself.
    float x = -570.0f;
    // The offsets from the right edge come out as -570, -420 and -270. A step of 150 with buttons
    // 140 wide leaves a gap of 10, so a wider button needs a larger step.
    for (const auto& [type, name] : kinds) {
        auto* main = Button(hud, std::string("BusItem") + name, name, {140.0f, 70.0f}, {}, kBlue);
        Pin(main->gameObject(), {1.0f, 1.0f}, {x, -365.0f});
        auto* pane = main->gameObject()->AddComponent<BusItemControllerPane>();
        pane->demandType = type;
        // A child of the switch, so it moves and hides with it. Lowered by 80 with both 70 high,
        // it leaves a gap of 10 beneath the switch.
        GameObject* open = UI::Node("OpenPane", main->transform(), {140.0f, 70.0f}, {0.0f, -80.0f});
        pane->openPane = open;
        auto* toggle = Button(open->transform(), "OpenButton", "关", {140.0f, 70.0f}, {}, {0.35f, 0.35f, 0.4f, 1.0f});
        // The pane gets the toggle's caption and picture so that it can change both; they start as
        // a grey "关" (off).
        pane->openText = toggle->gameObject()->GetComponentInChildren<Platform::Text>();
        pane->openImage = toggle->gameObject()->GetComponent<Platform::Image>();
        main->onClick.Add(Platform::Bind(pane, &BusItemControllerPane::MainButton));
        toggle->onClick.Add(Platform::Bind(pane, &BusItemControllerPane::OpenButton));
        x += 150.0f;
    }
}

// ---- the cleaning game ----

GameObject* Box(const std::string& name, Transform* parent, Vector3 size, Vector3 at, Color color) {
    // Makes a visible box only, with no collider; a caller that wants the box to be hit adds one,
    // as BuildObjectTemplates does.
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->AddComponent<Platform::MeshFilter>()->mesh = Platform::Mesh::Box(size);
    go->AddComponent<Platform::MeshRenderer>()->sharedMaterial = Platform::Material::Plain(name, color);
    return go;
}

// The pickable objects, kept hidden under the screen.
void BuildObjectTemplates(RubbishPanel* panel, Transform* parent) {
    struct Kind {
        const char* name;
        RubbishType type;
        float weight;
        Color color;
    };
    // The first two entries share the type Rubbish, so the type alone does not tell them apart.
    // Each weight ends up in the unit's showPer.
    const Kind kinds[] = {
        {"纸团", RubbishType::Rubbish, 25.0f, {0.9f, 0.9f, 0.85f, 1.0f}},
        {"饮料瓶", RubbishType::Rubbish, 25.0f, {0.3f, 0.7f, 0.9f, 1.0f}},
        {"零钱", RubbishType::Money, 40.0f, {0.95f, 0.8f, 0.2f, 1.0f}},
        {"手机", RubbishType::Phone, 30.0f, {0.15f, 0.15f, 0.2f, 1.0f}},
        {"钱包", RubbishType::MoneyBag, 30.0f, {0.55f, 0.3f, 0.15f, 1.0f}},
    };
    GameObject* shelf = GameObject::Create("RubbishTemplates", parent);
    for (const Kind& k : kinds) {
        GameObject* go = GameObject::Create(k.name, shelf->transform());
        auto* unit = go->AddComponent<RubbishUnit>();
        unit->rubbishType = k.type;
        unit->showPer = k.weight;
        GameObject* body = Box("Body", go->transform(), {0.4f, 0.4f, 0.4f}, {}, k.color);
        unit->boxCollider = body->AddComponent<Platform::BoxCollider>();
        // Same size as the mesh, so the area that can be hit matches what the player sees. Change
        // both together.
        unit->boxCollider->SetSize({0.4f, 0.4f, 0.4f});
        // Each template is inactive itself, besides sitting on an inactive shelf, so activating
        // the shelf alone would not show it.
        go->SetActive(false);
        panel->objectList.emplace_back(unit);
    }
    shelf->SetActive(false);
}

// The interior: the aisle from the back of the bus to the front, places for
// the rubbish along it on the racks at eye height, and the walking viewpoint
// at the back.
GameObject* BuildRubbishRoom(Transform* parent) {
    GameObject* room = GameObject::Create("BusRubbishRoom", parent);
    Box("Floor", room->transform(), {2.2f, 0.05f, 11.0f}, {0.0f, 0.0f, 0.0f}, {0.35f, 0.35f, 0.38f, 1.0f});
    GameObject* places = GameObject::Create("Places", room->transform());
    for (int i = 0; i < 10; ++i) {
        GameObject* p = GameObject::Create("Place" + std::to_string(i), places->transform());
        // The ten places run down the middle of the aisle from z = -2.4 to -2.4 + 0.7 x 9 = 3.9,
        // inside the floor, which reaches from -5.5 to 5.5. Objects 0.4 wide leave 0.3 between
        // neighbours.
        p->transform()->SetLocalPosition({0.0f, 1.5f, -2.4f + 0.7f * static_cast<float>(i)});
        p->AddComponent<RubbishPoint>();
    }
    GameObject* walker = GameObject::Create("Viewpoint", room->transform());
    // Starts 2.2 behind the first place. With the capsule centred on this object, half its height
    // of 1.7 puts its foot at 0.05, just above the floor's top at 0.025.
    walker->transform()->SetLocalPosition({0.0f, 0.9f, -4.6f});
    auto* mover = walker->AddComponent<Platform::CharacterController>();
    mover->SetRadius(0.3f);
    mover->SetHeight(1.7f);
    auto* driver = walker->AddComponent<RubbishDriverController>();
    driver->controller = mover;
    GameObject* eye = GameObject::Create("RubbishCamera", walker->transform());
    // The eye ends up at 0.9 + 0.6 = 1.5, the same height as the places, so the rubbish lies level
    // with the view. As a child of the walker it moves along with it.
    eye->transform()->SetLocalPosition({0.0f, 0.6f, 0.0f});
    auto* camera = eye->AddComponent<Platform::Camera>();
    camera->depth = 10.0f;
    driver->m_Camera = camera;
    auto* controller = room->AddComponent<RubbishRoomController>();
    controller->rubbishCamera = camera;
    return room;
}

// Sets up the cleaning screen and its two popups, all hidden at first, and hands the panel and HUD
// to the trip. busHud may be null here, since the caller checks it only for the switches; the null
// is then passed on as it is.
void BuildCleaning(GameCanvas* canvas, GameObject* busHud, BusLineTrip& trip) {
    {
        Platform::Engine::BuildScope scope;
        GameObject::Create("CleanlinessDataManager")->AddComponent<CleanlinessDataManager>()->UseShippedTable();
    }
    // Only the recipe is registered here; the room is made when the prefab is asked for. The
    // lambda captures nothing, so it stays valid after this function returns.
    Platform::Prefabs::Register("Prefabs/BusRubbishRoom", [](Transform* parent) { return BuildRubbishRoom(parent); });
    Transform* root = canvas->gameObject()->transform();

    GameObject* screen = UI::StretchedNode("RubbishPanel", root);
    // Declared outside the braces because the wiring below still needs it once the build scope has
    // closed.
    RubbishPanel* panel = nullptr;
    {
        Platform::Engine::BuildScope scope;
        panel = screen->AddComponent<RubbishPanel>();
        // The templates hang from the cleaning screen, so they belong to it and share its
        // lifetime.
        BuildObjectTemplates(panel, screen->transform());
    }
    panel->cleanlinessText =
        UI::Label("Cleanliness", screen->transform(), {600.0f, 70.0f}, {0.0f, 470.0f}, "", {.fontSize = 40});
    auto* back = Button(screen->transform(), "BackButton", "返回", {200.0f, 80.0f}, {-820.0f, 460.0f});
    back->onClick.Add(Platform::Bind(panel, &RubbishPanel::BackButton));
    // The aim mark: a tap there picks what lies straight ahead.
    GameObject* aim = UI::Node("Aim", screen->transform(), {24.0f, 24.0f});
    UI::AddImage(aim, {1.0f, 1.0f, 1.0f, 0.8f}, false);
    // The anchors span the right 38 percent of the width and the lower 85 percent of the height.
    // With a size of zero added, the pad fills exactly that area and follows the screen's shape.
    GameObject* pad = UI::AnchoredNode("TouchPad", screen->transform(), {0.62f, 0.0f}, {1.0f, 0.85f}, {0.0f, 0.0f},
                                       {0.0f, 0.0f});
    UI::AddImage(pad, kPad);
    panel->touchPad = pad->AddComponent<UITouchPad>();
    GameObject* stick = UI::Node("JoyStick", screen->transform(), {240.0f, 240.0f});
    Pin(stick, {0.0f, 0.0f}, {230.0f, 230.0f});
    UI::AddImage(stick, {1.0f, 1.0f, 1.0f, 0.15f});
    auto* js = stick->AddComponent<VirtualJoystick>();
    GameObject* knob = UI::Node("Knob", stick->transform(), {100.0f, 100.0f});
    UI::AddImage(knob, {1.0f, 1.0f, 1.0f, 0.5f}, false);
    js->knob = Platform::RectTransform::Of(knob);
    panel->joyStick = js;
    // Hidden last, once its text, pad and stick are all connected.
    screen->SetActive(false);

    // This container stays active while the two popups inside it are hidden one by one, so the
    // controller on it is not switched off when they close.
    GameObject* popups = UI::StretchedNode("RubbishControllerPanel", root);
    auto* controls = popups->AddComponent<RubbishControllerPanel>();
    // The offer.
    GameObject* offer = UI::StretchedNode("BusNeedCleanPopUp", popups->transform());
    UI::AddImage(offer, UI::kShade);
    GameObject* offerBox = UI::Node("Box", offer->transform(), {900.0f, 460.0f});
    UI::AddImage(offerBox, kBox);
    UI::Label("Title", offerBox->transform(), {800.0f, 70.0f}, {0.0f, 150.0f}, "车厢需要打扫", {.fontSize = 44});
    auto* need = offer->AddComponent<BusNeedCleanPopUp>();
    need->cleanlinessText = UI::Label("Text", offerBox->transform(), {800.0f, 70.0f}, {0.0f, 40.0f}, "", {.fontSize = 34});
    Button(offerBox->transform(), "OKButton", "开始清洁", {280.0f, 90.0f}, {170.0f, -140.0f}, UI::kAccent)
        ->onClick.Add(Platform::Bind(need, &BusNeedCleanPopUp::OKButton));
    Button(offerBox->transform(), "CloseButton", "下次再说", {280.0f, 90.0f}, {-170.0f, -140.0f})
        ->onClick.Add(Platform::Bind(need, &BusNeedCleanPopUp::CloseButton));
    offer->SetActive(false);
    controls->busNeedCleanPopUp = need;
    // The goods found.
    GameObject* goods = UI::StretchedNode("BusGetGoodsPopUp", popups->transform());
    UI::AddImage(goods, UI::kShade);
    GameObject* goodsBox = UI::Node("Box", goods->transform(), {800.0f, 520.0f});
    UI::AddImage(goodsBox, kBox);
    UI::Label("Title", goodsBox->transform(), {700.0f, 70.0f}, {0.0f, 190.0f}, "捡到失物", {.fontSize = 44});
    auto* found = goods->AddComponent<BusGetGoodsPopUp>();
    GameObject* mark = UI::Node("Mark", goodsBox->transform(), {140.0f, 140.0f}, {0.0f, 60.0f});
    found->goodsMark = UI::AddImage(mark, {0.95f, 0.8f, 0.2f, 1.0f}, false);
    found->priceText = UI::Label("Price", goodsBox->transform(), {700.0f, 60.0f}, {0.0f, -50.0f}, "", {.fontSize = 34});
    auto* video = Button(goodsBox->transform(), "VideoButton", "看视频领取", {300.0f, 90.0f}, {0.0f, -170.0f}, UI::kAccent);
    // The video component sits on the button's own object and takes the click itself; the popup
    // keeps a reference to it.
    found->videoButton = video->gameObject()->AddComponent<GameVideoButton>();
    video->onClick.Add(Platform::Bind(found->videoButton.get(), &GameVideoButton::VideoButton));
    Button(goodsBox->transform(), "CloseButton", "关闭", {160.0f, 70.0f}, {300.0f, 210.0f})
        ->onClick.Add(Platform::Bind(found, &BusGetGoodsPopUp::Close));
    goods->SetActive(false);
    controls->getGoodsPopUp = found;

    trip.rubbishPanel = panel;
    trip.busHud = busHud;
    // The game panel is optional, while the trip gets its references either way.
    if (canvas->gamePanel) canvas->gamePanel->hudPanel = busHud;
}

}  // namespace

// Without a canvas nothing is built. Without a HUD only the switches are left out, as they are the
// one part that hangs from it.
void BuildBusPassengers(GameCanvas* canvas, GameObject* busHud, BusLineTrip& trip) {
    if (!canvas) return;
    BuildDemands(canvas);
    if (busHud) BuildSwitches(busHud->transform());
    BuildCleaning(canvas, busHud, trip);
}

void BuildPassengerTripComplaints(GameCanvas* canvas) {
    if (!canvas) return;
    // The UI made here is looked up again below by the name "BusPassengerUI". If the name changes
    // in one place only, the lookup fails and the function returns early, with no gate and the UI
    // left awake.
    BuildDemands(canvas);
    // Asleep until the trip is known to carry passengers: a truck's driving
    // complaints have nobody to hear them.
    Platform::Ref<GameObject> ui(canvas->gameObject()->transform()->Find("BusPassengerUI")
                                     ? canvas->gameObject()->transform()->Find("BusPassengerUI")->gameObject()
                                     : nullptr);
    if (!ui) return;
    ui->SetActive(false);
    // The gate needs an object of its own beside the UI: Start does not run on an inactive object,
    // so a gate placed on the sleeping UI could never wake it.
    GameObject* gate = GameObject::Create("PassengerTripGate", canvas->gameObject()->transform());
    gate->AddComponent<PassengerTripGate>()->passengerUI = ui;
}

// Builds the result page hidden, then publishes it. Without a canvas it returns before the
// binding, so this call then binds no TripPassengers.
void BuildPassengerTripResult(GameCanvas* canvas) {
    if (!canvas) return;
    GameObject* go = UI::StretchedNode("BusResultPanel", canvas->gameObject()->transform());
    UI::AddImage(go, UI::kShade);
    GameObject* box = UI::Node("Box", go->transform(), {1000.0f, 720.0f});
    UI::AddImage(box, kBox);
    auto* panel = go->AddComponent<BusResultPanel>();
    UI::Label("Title", box->transform(), {800.0f, 80.0f}, {0.0f, 290.0f}, "行程结算", {.fontSize = 52});
    GameObject* win = UI::StretchedNode("WinGroup", box->transform());
    // Makes a fixed title and an empty value label on one line and returns the value, for the
    // panel to fill. The title, 300 wide at -200, ends at -50, where the value, 400 wide at 150,
    // begins, so the two do not overlap. The rows below step down by 70.
    auto row = [&](const char* name, const char* title, float y) {
        UI::Label(std::string(name) + "Title", win->transform(), {300.0f, 60.0f}, {-200.0f, y}, title, {.fontSize = 34});
        return UI::Label(name, win->transform(), {400.0f, 60.0f}, {150.0f, y}, "", {.fontSize = 34});
    };
    panel->peopleNum = row("PeopleNum", "乘客", 190.0f);
    panel->peopleMoney = row("PeopleMoney", "基础车费", 120.0f);
    panel->evaluate = row("Evaluate", "乘客心情", 50.0f);
    panel->evaluateMoney = row("EvaluateMoney", "心情车费", -20.0f);
    panel->diamonNum = row("DiamonNum", "勋章", -90.0f);
    panel->diamoneyMoney = row("TotalMoney", "总收入", -160.0f);
    GameObject* lost = UI::StretchedNode("LostGroup", box->transform());
    panel->infoText = UI::Label("Reason", lost->transform(), {800.0f, 60.0f}, {0.0f, 60.0f}, "", {.fontSize = 36});
    // Both buttons hang from the box, not from the win or lost group, so switching between the
    // groups does not hide them.
    auto* video = Button(box->transform(), "DoubleButton", "看视频双倍", {300.0f, 90.0f}, {-180.0f, -280.0f}, UI::kAccent);
    panel->doubleRewardVideoButton = video->gameObject()->AddComponent<GameVideoButton>();
    video->onClick.Add(Platform::Bind(panel->doubleRewardVideoButton.get(), &GameVideoButton::VideoButton));
    Button(box->transform(), "NextButton", "继续", {300.0f, 90.0f}, {180.0f, -280.0f})
        ->onClick.Add(Platform::Bind(panel, &BusResultPanel::NextButton));
    panel->winGroup = win;
    panel->lostGroup = lost;
    // Both groups start hidden, so opening the page alone shows neither outcome; one of them has
    // to be activated as well.
    win->SetActive(false);
    lost->SetActive(false);
    go->SetActive(false);
    // Filled in before the binding is made, so whoever gets TripPassengers from it finds the panel
    // already there. A later call reuses the same object and replaces the panel with the new
    // scene's.
    passengerTrip.resultPanel = panel;
    Platform::Bindings::Bind<TripPassengers>(&passengerTrip);
}

}  // namespace Scenes
