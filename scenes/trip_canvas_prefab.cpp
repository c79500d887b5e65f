/*
 * Builds the whole driving display as one object tree: the buttons, dashboard, radio, tips, event
 * pages, pause page and settlement page. Each builder creates its nodes, adds the component that
 * runs them and stores the texts, bars and buttons in that component's fields, so the run-time
 * code needs no lookup by name. BuildTripCanvas calls the builders in drawing order, later ones
 * covering earlier ones. That order also carries data: the radio needs the panel made first, and
 * the dashboard is tied to the settlement page at the end. Pages are built active, filled, and
 * then hidden until their component is asked to show them.
 */
#include "scenes/trip_canvas_prefab.h"

#include "framework/popups/tips_unit.h"
#include "framework/settings/setting_units.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/radio/radio_manager.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "publisher/game_video_button.h"
#include "scenes/public_canvas_prefab.h"
#include "scenes/screen_fit.h"
#include "scenes/ui_builders.h"
#include "trip/effect_pane.h"
#include "trip/game_canvas.h"
#include "trip/game_hud.h"
#include "trip/over_panel.h"
#include "trip/pause_panel_yrd.h"
#include "trip/truck_trigger_event_pane.h"
#include "vehicle/cab/truck_dashboard.h"
#include "vehicle/radio/radio_controller.h"

namespace Scenes {

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::Transform;
using Platform::Vector2;
using Type = TruckEventTrigger::TriggerType;

constexpr Color kPage{0.08f, 0.1f, 0.14f, 0.92f};
constexpr Color kSettlementPage{0.08f, 0.1f, 0.14f, 1.0f};
constexpr Color kPlain{0.3f, 0.34f, 0.4f, 1.0f};
constexpr Color kMarkA{0.14f, 0.18f, 0.25f, 1.0f};
constexpr Color kMarkB{0.18f, 0.23f, 0.31f, 1.0f};
constexpr Color kTrack{0.2f, 0.23f, 0.28f, 1.0f};

// A centred, slightly see-through page. It is created active; callers hide it, or the cover around
// it, after filling it.
GameObject* Page(const std::string& name, Transform* parent, Vector2 size) {
    GameObject* page = UI::Node(name, parent, size);
    UI::AddImage(page, kPage);
    return page;
}

// A label that starts empty, because its component writes the text at run time. Fixed captions go
// through UI::Label directly.
Platform::Text* Text(const std::string& name, Transform* parent, Vector2 position, int size = 36, Vector2 box = {900, 60}) {
    return UI::Label(name, parent, box, position, "", {.fontSize = size});
}

// The caption is a Text on a child object. Code that rewrites it later gets it with
// GetComponentInChildren from the returned button.
Platform::Button* Button(const std::string& name, Transform* parent, Vector2 position, const std::string& caption,
                         Color color = UI::kAccent, Vector2 size = {260, 90}) {
    return UI::CaptionButton(name, parent, size, position, color, caption, {.fontSize = 34}).button;
}

// The GameVideoButton sits on the button's own object, so callers can go from it back to the
// Button or its caption. Every one of these objects is named "VideoButton", so a search by name
// does not tell the pages apart.
GameVideoButton* VideoButton(Transform* parent, Vector2 position, const std::string& caption) {
    Platform::Button* b = Button("VideoButton", parent, position, caption, {0.2f, 0.6f, 0.3f, 1.0f});
    auto* video = b->gameObject()->AddComponent<GameVideoButton>();
    b->onClick.Add(video, &GameVideoButton::VideoButton);
    return video;
}

// Stores the panel in the canvas at once, since BuildRadio later attaches its button and its page
// to that same panel.
void BuildPanel(GameCanvas* canvas, GameObject* root) {
    GameObject* go = UI::StretchedNode("GamePanel", root->transform());
    auto* panel = go->AddComponent<GamePanel>();
    canvas->gamePanel = panel;
    // The right-hand column of buttons, from the top.
    auto* pause = Button("PauseButton", go->transform(), {860, 480}, "暂停", kPlain, {160, 80});
    pause->onClick.Add(panel, &GamePanel::PauseButton);
    auto* cruise = Button("CruiseButton", go->transform(), {860, 380}, "定速", kPlain, {160, 80});
    // Cruise control has a component of its own on the button's object, while pause and photo call
    // the panel.
    cruise->onClick.Add(cruise->gameObject()->AddComponent<AutoCruiseButton>(), &AutoCruiseButton::TouchButton);
    auto* photo = Button("PhotoButton", go->transform(), {860, 280}, "拍照", kPlain, {160, 80});
    photo->onClick.Add(panel, &GamePanel::onShowCapture);
    for (Platform::Button* b : {pause, cruise, photo}) UI::Pin(b->gameObject(), UI::kTopRight);
    UI::Pin(UI::Label("ForfeitCaption", go->transform(), {120, 50}, {-860, 480}, "违章", {.fontSize = 30})->gameObject(),
            UI::kTopLeft);
    panel->forfeitText = Text("Forfeit", go->transform(), {-740, 480}, 30, {120, 50});
    UI::Pin(panel->forfeitText->gameObject(), UI::kTopLeft);
    panel->remainDistanceText = Text("RemainDistance", go->transform(), {0, 480}, 34, {600, 50});
    UI::Pin(panel->remainDistanceText->gameObject(), UI::kTop);

    // Added after the panel's buttons, so it lies over them. The three ways out stand 300 apart
    // and are 260 wide, which leaves 40 between them.
    GameObject* up = Page("TimeUpPane", go->transform(), {1000, 560});
    auto* timeUp = up->AddComponent<JobTimeUpPane>();
    UI::Label("Title", up->transform(), {900, 80}, {0, 160}, "任务超时", {.fontSize = 48});
    timeUp->videoButton = VideoButton(up->transform(), {-300, -140}, "延长2小时");
    Button("CoinButton", up->transform(), {0, -140}, "1金条")->onClick.Add(timeUp, &JobTimeUpPane::CoinButton);
    Button("CancelButton", up->transform(), {300, -140}, "放弃", kPlain)->onClick.Add(timeUp, &JobTimeUpPane::CancleButton);
    // Hidden as built; the panel keeps the pointer for the moment the job's time runs out.
    up->SetActive(false);
    panel->jobTimeUpPane = timeUp;
}

// The radio panel, opened by the display's radio button: on/off with the
// reception state, the volume and the station list of the scene's radio.
void BuildRadio(GamePanel* panel, GameObject* root) {
    // Continues the right-hand column at its step of 100: 480, 380, 280 and now 180. The button
    // calls the panel, which holds the page in radioPanel, and not the radio itself.
    auto* radioButton = Button("RadioButton", root->transform(), {860, 180}, "电台", kPlain, {160, 80});
    radioButton->onClick.Add(panel, &GamePanel::onShowRadio);
    UI::Pin(radioButton->gameObject(), UI::kTopRight);
    // Between the centre's name line and the right-hand column of buttons,
    // above the gear selector and clear of the event button; the stations
    // scroll inside it.
    GameObject* go = UI::Node("RadioPanel", root->transform(), {390, 580}, {495, 60});
    UI::Pin(go, UI::kRight);
    UI::AddImage(go, kPage);
    auto* radio = go->AddComponent<RadioController>();
    radio->stateTitle = Text("State", go->transform(), {0, 245}, 36, {330, 50});
    radio->stateTitle->SetText("电台");
    radio->stateImg = UI::AddImage(UI::Node("StateImg", go->transform(), {40, 40}, {-165, 245}), kPlain, false);
    auto* toggle = Button("ToggleRadio", go->transform(), {-95, 175}, "开/关", UI::kAccent, {170, 70});
    toggle->onClick.Add(radio, &RadioController::ToggleRadio);
    radio->toggleRadioButton = toggle;
    // The toggle's own caption, handed over so that the controller can change the wording on the
    // button.
    radio->switchTitle = toggle->GetComponentInChildren<Platform::Text>();
    Button("Channels", go->transform(), {95, 175}, "频道", kPlain, {170, 70})->onClick.Add(radio, &RadioController::ToggleChannel);

    GameObject* volume = UI::Node("Volume", go->transform(), {350, 26}, {0, 108});
    UI::AddImage(volume, kTrack, true);
    auto* slider = volume->AddComponent<Platform::Slider>();
    // The fill spans the track up to the value.
    GameObject* fill = UI::StretchedNode("Fill", volume->transform());
    UI::AddImage(fill, UI::kAccent, false);
    slider->fillRect = fill->GetComponent<Platform::RectTransform>();
    // The value is set before the listener is added, so building the panel does not report a
    // volume change to the controller. Swapping the two lines would call OnVolumeChanged while the
    // radio's fields are still being filled.
    slider->SetValue(1.0f);
    slider->onValueChanged.Add(radio, &RadioController::OnVolumeChanged);
    radio->volumeSlider = slider;

    // The stations in a clipped view under the volume; the rows' column
    // grows with them and scrolls.
    GameObject* listGo = UI::Node("StationList", go->transform(), {370, 360}, {0, -96});
    // Clips the rows to this rectangle; without it a long list would be drawn over the volume bar
    // and out of the panel.
    listGo->AddComponent<Platform::RectMask2D>();
    auto* scroll = listGo->AddComponent<Platform::ScrollRect>();
    scroll->horizontal = false;
    // Clamped stops the list at its first and last row instead of letting it be pulled past them.
    scroll->movementType = Platform::ScrollRect::MovementType::Clamped;
    scroll->viewport = Platform::RectTransform::Of(listGo);
    radio->radioListController = listGo;
    auto* list = listGo->AddComponent<RadioListController>();
    list->radioController = radio;
    // Anchor and pivot are both at the top centre, so the column grows downwards and the first
    // station stays at the top of the view, however many follow.
    GameObject* rows = UI::AnchoredNode("Rows", listGo->transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {370, 360}, {0, 0},
                                        Vector2{0.5f, 1.0f});
    auto* stack = rows->AddComponent<Platform::VerticalLayoutGroup>();
    stack->spacing = 4;
    // Rows keep their own height of 52, and with the expansion off as well a short list stays
    // packed at the top instead of being spread over the view. With the spacing of 4 a new row
    // starts every 56, so six rows fit in the 360 high view and part of a seventh shows that there
    // is more.
    stack->childControlHeight = false;
    stack->childForceExpandHeight = false;
    // Sets the column's height to the sum of its rows, which gives the scroll view its range. Ten
    // stations make 10 * 52 + 9 * 4 = 556, so 196 can be scrolled.
    rows->AddComponent<Platform::ContentSizeFitter>()->verticalFit = Platform::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = Platform::RectTransform::Of(rows);
    list->rootList = rows->GetComponent<Platform::RectTransform>();
    // The template hangs under the panel and not under Rows, so the layout neither places it nor
    // counts it in the column's height.
    GameObject* row = UI::Node("RowTemplate", go->transform(), {370, 52}, {0, 0});
    auto* item = row->AddComponent<RadioListItem>();
    auto* play = UI::CaptionButton("Play", row->transform(), {370, 52}, {0, 0}, kPlain, "", {.fontSize = 28}).button;
    item->play = play;
    item->title = play->GetComponentInChildren<Platform::Text>();
    row->SetActive(false);
    list->radioItemPrefab = row;
    // Hidden only after the fields are filled and the buttons connected.
    go->SetActive(false);
    panel->radioPanel = go;
}

// The small dashboard: fuel, health, goods and energy gauges, the warning
// lamps and the speedometer, fading out together under the page that covers
// them.
TruckDashboardLayout* BuildDashboard(GameObject* root) {
    GameObject* go = UI::StretchedNode("Dashboard", root->transform());
    auto* layout = go->AddComponent<TruckDashboardLayout>();
    // One group on the common parent, so a single alpha fades gauges, lamps and speed together.
    layout->canvasGroup = go->AddComponent<Platform::CanvasGroup>();
    GameObject* gaugeRow = UI::Node("Gauges", go->transform(), {760, 150}, {-560, -440});
    UI::Pin(gaugeRow, UI::kBottomLeft);
    using Kind = TruckDashboardUnit::ValueType;
    // Each entry ties a value to its caption, and its place in the array is its place in the row.
    // The loop below runs to a fixed 4, so a fifth gauge needs the loop's bound and the row's
    // width changed too.
    const std::pair<Kind, const char*> gauges[] = {
        {Kind::Fuel, "油量"}, {Kind::Health, "车况"}, {Kind::GoodsHealth, "货物"}, {Kind::PlayerEnergy, "精力"}};
    for (int i = 0; i < 4; ++i) {
        // Cells 170 wide at a step of 190, centred at -285, -95, 95 and 285: the row spans -370 to
        // 370 and fits in its 760.
        GameObject* cell = UI::Node(std::string("Gauge") + std::to_string(i), gaugeRow->transform(), {170, 110},
                                    {-285.0f + 190 * i, 0});
        auto* unit = cell->AddComponent<TruckDashboardUnit>();
        unit->valueType = gauges[i].first;
        UI::Label("Caption", cell->transform(), {170, 36}, {0, 36}, gauges[i].second, {.fontSize = 26});
        // The track has the size and place of the bar and is created first, so it shows wherever
        // the bar is not filled.
        UI::AddImage(UI::Node("Track", cell->transform(), {160, 16}, {0, 4}), kTrack, false);
        unit->bar = UI::AddFillBar(UI::Node("Bar", cell->transform(), {160, 16}, {0, 4}), UI::kAccent, false);
        unit->perText = Text("Percent", cell->transform(), {0, -32}, 26, {170, 36});
    }
    // Speed and lamps share the bottom edge without overlapping: this board spans x -170 to 50,
    // and the lamps' row begins at 50.
    GameObject* speed = UI::Node("Speed", go->transform(), {220, 110}, {-60, -440});
    UI::Pin(speed, UI::kBottom);
    // A dark round board, so that the figure reads over the road and the route arrow.
    UI::AddImage(speed, {0.0f, 0.0f, 0.0f, 0.5f}, false);
    auto* board = speed->AddComponent<TruckSpeedRoundBoard>();
    board->speedText = Text("SpeedText", speed->transform(), {0, 12}, 44, {220, 60});
    UI::Label("Unit", speed->transform(), {220, 36}, {0, -34}, "km/h", {.fontSize = 26});
    GameObject* lamps = UI::Node("Lamps", go->transform(), {300, 50}, {200, -440});
    UI::Pin(lamps, UI::kBottom);
    auto* round = lamps->AddComponent<TruckDashRoundBoardController>();
    const char* names[4] = {"SafetyBelt", "Health", "Fuel", "Reset"};
    // Addresses of the controller's four fields, in the same order as the names above. The loop
    // writes each lamp through its entry, so reordering one array without the other would connect
    // lamps to the wrong warnings.
    Platform::Ref<TruckDashBoardWarningUnit>* slots[4] = {&round->safetyBelt, &round->health, &round->fuel, &round->reset};
    for (int i = 0; i < 4; ++i) {
        GameObject* lamp = UI::Node(names[i], lamps->transform(), {50, 50}, {-105.0f + 70 * i, 0});
        auto* unit = lamp->AddComponent<TruckDashBoardWarningUnit>();
        // The red and the green light lie exactly on top of each other. Both are handed to the
        // unit, so that one place can show either state.
        unit->warningLight = UI::Node("Warning", lamp->transform(), {44, 44}, {0, 0});
        UI::AddImage(unit->warningLight.get(), {0.85f, 0.2f, 0.15f, 1.0f}, false);
        unit->okLight = UI::Node("OK", lamp->transform(), {44, 44}, {0, 0});
        UI::AddImage(unit->okLight.get(), {0.2f, 0.7f, 0.3f, 1.0f}, false);
        *slots[i] = unit;
    }
    return layout;
}

// Builds the tips, the top warning and the line with the centre's name. It returns that line's
// object, because the caller moves it to a later parent to draw it above the event pages.
GameObject* BuildEffects(GameObject* root) {
    GameObject* go = UI::StretchedNode("EffectPane", root->transform());
    auto* pane = go->AddComponent<EffectPane>();
    GameObject* warning = UI::Node("TopWarning", go->transform(), {900, 70}, {0, 400});
    UI::Pin(warning, UI::kTop);
    UI::AddImage(warning, {0.7f, 0.1f, 0.1f, 0.8f}, false);
    pane->topWarning = warning;
    pane->topWarningText = Text("Text", warning->transform(), {0, 0}, 36, {880, 60});
    // The trip's tips rise in this pane, under the trip's pages: a page that
    // opens covers them as it covers the rest of the driving display.
    pane->tipPrefab = BuildFloatingTip("TipPrefab", go->transform());
    // The centre's name, under the band where the floating tips rise
    // (y 160 to 340), between the minimap on its left (up to x -455) and the
    // radio panel on its right (from x 300): thirteen characters.
    GameObject* info = UI::Node("InfoLine", go->transform(), {580, 80}, {0, 90});
    auto* line = info->AddComponent<EffectInfoShowPane>();
    line->canvasGroup = info->AddComponent<Platform::CanvasGroup>();
    line->showText = Text("Text", info->transform(), {0, 0}, 44, {580, 70});
    // After the move the line lies over the pages, so it must not catch the taps meant for their
    // buttons.
    line->showText->SetRaycastTarget(false);
    info->SetActive(false);
    // The pane refers to the component and not to its place in the tree, so the reference still
    // holds after the line gets a new parent.
    pane->infoShowPane = line;
    return info;
}

// Creates the four event pages and the buttons that go with them, and stores each in the hub
// component on the common parent. The hub itself stays active; only its pages and buttons are
// hidden.
void BuildEventPages(GameObject* root) {
    GameObject* go = UI::StretchedNode("TruckTriggerEvent", root->transform());
    auto* hub = go->AddComponent<TruckTriggerEventPane>();
    // The event button and the skip-parking button stand right of the pages
    // they open, over the pedals.
    hub->viodBtn = Button("SkipParking", go->transform(), {820, -235}, "跳过入库", UI::kAccent, {240, 70})->gameObject();
    // At 240 wide and centred on x 820 the button begins at 700, just where the widest page, the
    // 1400 wide progress page, ends.
    UI::Pin(hub->viodBtn.get(), UI::kBottomRight);
    hub->viodBtn->SetActive(false);

    auto* eventButton = Button("EventButton", go->transform(), {820, -140}, "", UI::kAccent, {240, 110});
    UI::Pin(eventButton->gameObject(), UI::kBottomRight);
    auto* buttonPane = eventButton->gameObject()->AddComponent<TruckTriggerEventButtonPane>();
    // The button is created without a caption; the text is handed over so that the pane can name
    // the event at hand.
    buttonPane->buttonText = eventButton->GetComponentInChildren<Platform::Text>();
    eventButton->onClick.Add(buttonPane, &TruckTriggerEventButtonPane::EventButton);
    eventButton->gameObject()->SetActive(false);
    hub->buttonPane = buttonPane;

    // Ask page.
    GameObject* ask = Page("InfoPane", go->transform(), {1100, 620});
    // The question before an event starts: its cost and duration, and the choice between a video,
    // a coin payment and cancelling.
    auto* info = ask->AddComponent<TruckTriggerEventInfoPane>();
    info->titleText = Text("Title", ask->transform(), {0, 220}, 48);
    GameObject* payRow = UI::Node("PayRow", ask->transform(), {900, 60}, {0, 110});
    info->payText = Text("PayText", payRow->transform(), {0, 0}, 32, {880, 50});
    GameObject* timeRow = UI::Node("TimeRow", ask->transform(), {900, 60}, {0, 40});
    info->timeText = Text("TimeText", timeRow->transform(), {0, 0}, 32, {880, 50});
    info->videoButton = VideoButton(ask->transform(), {-300, -200}, "看视频");
    Button("PayButton", ask->transform(), {0, -200}, "1金条")->onClick.Add(info, &TruckTriggerEventInfoPane::PayButton);
    Button("CancelButton", ask->transform(), {300, -200}, "取消", kPlain)->onClick.Add(info, &TruckTriggerEventInfoPane::CancleButton);
    ask->SetActive(false);
    hub->infoPane = info;

    // Progress page.
    GameObject* prog = Page("ProgressPane", go->transform(), {1400, 720});
    auto* progress = prog->AddComponent<TruckTriggerEventProgressPane>();
    // The event's two pictures blink behind the texts; without pictures they
    // are two shades of the page.
    progress->topMark = UI::AddImage(UI::Node("TopMark", prog->transform(), {400, 200}, {0, 150}), kMarkA, false);
    // Created second at the same place, so it hides topMark whenever both are visible.
    progress->mark = UI::AddImage(UI::Node("Mark", prog->transform(), {400, 200}, {0, 150}), kMarkB, false);
    progress->topText = Text("TopText", prog->transform(), {0, 300}, 44);
    progress->topText->SetText("请稍候");
    UI::AddImage(UI::Node("Track", prog->transform(), {1000, 40}, {0, 0}), kTrack, false);
    progress->bar = UI::AddFillBar(UI::Node("Bar", prog->transform(), {1000, 40}, {0, 0}), UI::kAccent, false);
    progress->timeText = Text("TimeText", prog->transform(), {0, -60}, 34);
    GameObject* loadRow = UI::Node("LoadRow", prog->transform(), {1300, 120}, {0, -170});
    // The whole row is handed over as one object, so its texts, icon and buttons can be shown or
    // hidden in one step.
    progress->gooloadGroup = loadRow;
    progress->timeText1 = Text("TimeText1", loadRow->transform(), {-350, 0}, 30, {560, 50});
    progress->mianfeiName = Text("ItemName", loadRow->transform(), {130, 28}, 30, {320, 44});
    progress->numTxt = Text("ItemCount", loadRow->transform(), {130, -24}, 30, {320, 44});
    progress->icon = UI::AddImage(UI::Node("ItemIcon", loadRow->transform(), {80, 80}, {-40, 0}), Color::white, false);
    // Buy and use stand at the same spot, and the pane holds both objects so that it can show the
    // one that applies. If both are active, the use button is on top.
    progress->buyBtn = Button("BuyButton", loadRow->transform(), {450, 0}, "购买", kPlain, {200, 80})->gameObject();
    progress->useButton = Button("UseButton", loadRow->transform(), {450, 0}, "使用", UI::kAccent, {200, 80})->gameObject();
    // Two fields, one object: switching it through either field changes what the other refers to.
    // Treat them as a pair when changing the button.
    progress->shiyongBtn = progress->useButton;
    // Same size and place as LoadRow, so it can stand in for that row without moving the rest of
    // the page.
    progress->otherGroup = UI::Node("OtherRow", prog->transform(), {1300, 120}, {0, -170});
    // The pane keeps the caption, since that is where the price is written. The button is then
    // reached upwards from the text to connect the click.
    progress->coinPayText = Button("CoinButton", prog->transform(), {0, -290}, "5金条")->GetComponentInChildren<Platform::Text>();
    progress->coinPayText->GetComponentInParent<Platform::Button>()->onClick.Add(progress, &TruckTriggerEventProgressPane::CoinButton);
    progress->videoButton = VideoButton(prog->transform(), {-320, -290}, "看视频加速");
    Button("CancelButton", prog->transform(), {320, -290}, "取消", kPlain)
        ->onClick.Add(progress, &TruckTriggerEventProgressPane::CancleButton);
    prog->SetActive(false);
    hub->progressPane = progress;

    // Arrival page.
    GameObject* arr = Page("ArrivePane", go->transform(), {1300, 620});
    auto* arrive = arr->AddComponent<TruckTriggerGoodsArrivePane>();
    arrive->titleText = Text("Title", arr->transform(), {0, 230}, 48);
    arrive->titleText->SetText("请选择入库方式");
    arrive->goodsMarkImage = UI::AddImage(UI::Node("GoodsMark", arr->transform(), {140, 140}, {0, 110}), Color::white, false);
    const char* names[3] = {"跳过入库", "普通入库", "倒车入库"};
    // The loop index is the parking choice passed to ParkingButton: 0 skips the parking, 1 is the
    // ordinary one and 2 the reverse one. The order of the captions is therefore part of the
    // behaviour. The buttons are 340 wide at x -400, 0 and 400, with 60 between them.
    for (int i = 0; i < 3; ++i) {
        auto* choice = Button(std::string("Choice") + std::to_string(i), arr->transform(), {-400.0f + 400 * i, -40}, names[i], kPlain,
                              {340, 110});
        // The caption in the upper half, so that a lock's level shows under it.
        Platform::RectTransform::Of(choice->GetComponentInChildren<Platform::Text>()->gameObject())
            ->SetAnchoredPosition({0, 22});
        // Captures i by value, so each button keeps its own number after the loop has ended.
        choice->onClick.Add(Platform::Handler<>([arrive, i] { arrive->ParkingButton(i); }));
        // A 12 high strip from y -72 to -60. The button ends at -55, so the strip shows below it
        // with a gap of 5.
        GameObject* selected = UI::Node("Selected", choice->transform(), {350, 12}, {0, -66});
        UI::AddImage(selected, UI::kAccent, false);
        arrive->selectImgs.emplace_back(selected);
        // The first choice has no lock, so the lock lists are one shorter than selectImgs and
        // shifted by one: lockPanes[0] and lockTexts[0] belong to choice 1, and entries 1 to
        // choice 2.
        if (i > 0) {
            GameObject* lock = UI::Node("Lock", choice->transform(), {340, 110}, {0, 0});
            // A dark layer of the button's own size; the caption shows dimly through it, with the
            // lock's text at y -30 beneath.
            UI::AddImage(lock, {0, 0, 0, 0.7f});
            arrive->lockPanes.emplace_back(lock);
            arrive->lockTexts.emplace_back(Text("LockText", lock->transform(), {0, -30}, 26, {320, 40}));
        }
    }
    Button("ConfirmButton", arr->transform(), {0, -220}, "确定")->onClick.Add(arrive, &TruckTriggerGoodsArrivePane::CloseButton);
    arr->SetActive(false);
    hub->goodsArrivePane = arrive;

    // Replenish page.
    GameObject* rep = Page("ReplenishPane", go->transform(), {900, 500});
    auto* replenish = rep->AddComponent<TruckReplenishPane>();
    UI::Label("Title", rep->transform(), {800, 70}, {0, 160}, "快速补给", {.fontSize = 44});
    replenish->shiyongBtn = Button("UseButton", rep->transform(), {-200, -120}, "1金条")->gameObject();
    // Both fields refer to the same object, as on the progress page. The buy button has the same
    // position, so the page can show either one in that place.
    replenish->useButton = replenish->shiyongBtn;
    replenish->buyBtn = Button("BuyButton", rep->transform(), {-200, -120}, "购买", kPlain)->gameObject();
    replenish->btnClose = Button("CloseButton", rep->transform(), {200, -120}, "关闭", kPlain)->gameObject();
    rep->SetActive(false);
    hub->replenishPane = replenish;
    // The driving display's button for the replenish page, under the right
    // column of buttons; it goes once the page has been opened.
    hub->replenishTipsBtn = Button("ReplenishButton", go->transform(), {860, -20}, "补给", kPlain, {160, 80})->gameObject();
    UI::Pin(hub->replenishTipsBtn.get(), UI::kTopRight);
}

void BuildPause(GameCanvas* canvas, GameObject* root) {
    // The page covers the whole driving display: its shade takes the taps
    // meant for the pedals, the wheel and the buttons while the game stands.
    GameObject* cover = UI::Backdrop("PausePanel", root->transform(), UI::kShade, true);
    auto* pause = cover->AddComponent<PausePanelYRD>();
    // The group sits on the cover, so the shade and the page inside it fade as one.
    pause->canvasGroup = cover->AddComponent<Platform::CanvasGroup>();
    GameObject* go = Page("Page", cover->transform(), {1200, 700});
    UI::Label("Title", go->transform(), {900, 80}, {0, 270}, "暂停", {.fontSize = 56});
    Button("Resume", go->transform(), {-350, 120}, "继续游戏")->onClick.Add(pause, &PausePanelYRD::CloseButton);
    Button("Quit", go->transform(), {0, 120}, "返回菜单", kPlain)->onClick.Add(pause, &PausePanelYRD::QuitGameButton);
    Button("GiveUp", go->transform(), {350, 120}, "放弃任务", kPlain)->onClick.Add(pause, &PausePanelYRD::GiveUpButton);
    // The control type, switched here while driving (the tutorial points
    // the player to it); the driving display follows the stored type.
    GameObject* control = UI::Node("ControlType", go->transform(), {1000, 70}, {0, 22});
    UI::Label("Caption", control->transform(), {260, 60}, {-330, 0}, "操控方式", {.fontSize = 34});
    // The same settings unit component serves here with a selector made of two arrows and a value.
    // The unit gets its type, its captions and the text to write to; nothing is stored by this
    // builder.
    auto* selector = control->AddComponent<SettingUnitYRD>();
    selector->settingType = SettingUnitYRD::SettingType::ControllType;
    // The position in this list is what ties a caption to a control type, so keep the order when
    // editing the wording.
    selector->showString = {"按键", "重力感应", "方向盘"};
    selector->showText = UI::Label("Value", control->transform(), {260, 60}, {110, 0}, "", {.fontSize = 34});
    // Both arrows call the same method with a step of -1 or 1. The plain pointer they capture is
    // the component on their own parent node, so it lives as long as they do.
    Button("Previous", control->transform(), {-90, 0}, "<", kPlain, {90, 70})
        ->onClick.Add([selector] { selector->TouchButton(-1); });
    Button("Next", control->transform(), {310, 0}, ">", kPlain, {90, 70})
        ->onClick.Add([selector] { selector->TouchButton(1); });
    GameObject* row = UI::Node("Shortcuts", go->transform(), {1100, 300}, {0, -160});
    auto* layout = row->AddComponent<PauseEventVideoLayout>();
    // One video component on the row for all three shortcuts, with no button of its own: a tap
    // goes to the shortcut in its cell, which knows the event type.
    layout->videoButton = row->AddComponent<GameVideoButton>();
    const std::pair<Type, const char*> kinds[] = {{Type::Fuel, "加油"}, {Type::Fix, "维修"}, {Type::Rest, "休息"}};
    for (int i = 0; i < 3; ++i) {
        // Cells 320 wide at x -360, 0 and 360 span -520 to 520 within the 1100 wide row. The node
        // takes its name from the caption, so changing the wording also renames the object.
        GameObject* cell = UI::Node(kinds[i].second, row->transform(), {320, 260}, {-360.0f + 360 * i, 0});
        auto* shortcut = cell->AddComponent<PauseEventTypeVideoButton>();
        shortcut->eventType = kinds[i].first;
        Button("Video", cell->transform(), {0, 60}, std::string("视频") + kinds[i].second, {0.2f, 0.6f, 0.3f, 1.0f}, {280, 90})
            ->onClick.Add(shortcut, &PauseEventTypeVideoButton::TouchButton);
        Button("Coin", cell->transform(), {0, -60}, std::string("2金条") + kinds[i].second, UI::kAccent, {280, 90})
            ->onClick.Add(shortcut, &PauseEventTypeVideoButton::CoinButton);
    }
    // Hides the cover and not just the page; an active cover would go on catching taps over the
    // driving display.
    cover->SetActive(false);
    canvas->pausePanelYRD = pause;
}

void BuildSettlement(GameCanvas* canvas, GameObject* root) {
    // Opaque: the trip's last tips fade out under it, never through it.
    GameObject* go = UI::Node("OverPanel", root->transform(), {1500, 900});
    UI::AddImage(go, kSettlementPage);
    auto* page = go->AddComponent<OverPanel>();
    page->canvasGroup = go->AddComponent<Platform::CanvasGroup>();
    page->stateLab = Text("State", go->transform(), {0, 380}, 56);
    // Two empty nodes without a picture: they draw nothing, and the result is read from the State
    // text at the same place. The page still gets an object for each outcome.
    page->winImage = UI::Node("WinImage", go->transform(), {10, 10}, {0, 380});
    page->lostImage = UI::Node("LostImage", go->transform(), {10, 10}, {0, 380});
    page->jobTitleText = Text("JobTitle", go->transform(), {0, 310}, 36);
    page->startCityText = Text("From", go->transform(), {-420, 250}, 34, {560, 50});
    page->endCityText = Text("To", go->transform(), {420, 250}, 34, {560, 50});
    // The distance sits between the two towns: the start ends at x -140, the distance text spans
    // -140 to 140 and the destination begins at 140.
    GameObject* distanceRow = UI::Node("DistanceRow", go->transform(), {300, 50}, {0, 250});
    page->destenceText = Text("Distance", distanceRow->transform(), {0, 0}, 34, {280, 50});
    // One row per item: its caption, the value, and what it adds or costs.
    auto caption = [&](const char* name, float y, const char* text, float x = -560) {
        UI::Label(name, go->transform(), {220, 50}, {x, y}, text, {.fontSize = 30});
    };
    // The rows share four columns: captions from x -670 to -450, values from -400 to -40, remarks
    // from -10 to 290 and amounts from 310 to 610. A row without a remark leaves the third column
    // free, so the amounts still line up.
    caption("TimeCaption", 170, "用时");
    page->timeText = Text("Time", go->transform(), {-220, 170}, 32, {360, 50});
    page->timeDesc = Text("TimeDesc", go->transform(), {140, 170}, 32, {300, 50});
    page->timeBaifenbi = Text("Early", go->transform(), {460, 170}, 32, {300, 50});
    caption("DamageCaption", 110, "货损");
    page->goodsHealthText = Text("GoodsDamage", go->transform(), {-220, 110}, 32, {360, 50});
    page->goodsHealthValue = Text("DamageCharge", go->transform(), {460, 110}, 32, {300, 50});
    caption("ForfeitCaption", 50, "违章");
    page->forfeitNum = Text("ForfeitCount", go->transform(), {-220, 50}, 32, {360, 50});
    page->forfeitText = Text("Forfeit", go->transform(), {460, 50}, 32, {300, 50});
    caption("ParkingCaption", -10, "入库");
    page->parkingType = Text("Parking", go->transform(), {-220, -10}, 32, {360, 50});
    page->parkingMoneyText = Text("ParkingBonus", go->transform(), {460, -10}, 32, {300, 50});
    caption("SkillCaption", -70, "技能");
    page->SkillAddNum = Text("Skill", go->transform(), {-220, -70}, 32, {360, 50});
    page->startCount = Text("Stars", go->transform(), {140, -70}, 32, {200, 50});
    page->SkillValueText = Text("SkillValue", go->transform(), {460, -70}, 32, {300, 50});
    caption("MoneyCaption", -150, "报酬");
    page->totalMoneyText = Text("TotalMoney", go->transform(), {-220, -150}, 40, {360, 60});
    // Money and experience share one row, so this caption moves to x 140, into the remark column,
    // with its value in the amount column.
    caption("XPCaption", -150, "经验", 140);
    page->totalXPText = Text("TotalXP", go->transform(), {460, -150}, 40, {300, 60});
    caption("GainCaption", -220, "到账");
    page->allMoneyAdd = Text("MoneyAdd", go->transform(), {-220, -220}, 44, {360, 60});
    page->allExpAdd = Text("XPAdd", go->transform(), {460, -220}, 44, {300, 60});
    GameObject* xp = UI::Node("XPPane", go->transform(), {1200, 80}, {0, -300});
    // The level strip has a component of its own, which the settlement page reaches through
    // overXPPane. The levels at both ends leave 30 free on either side of the 700 wide bar.
    page->overXPPane = xp->AddComponent<OverXPPane>();
    page->overXPPane->currentLevelText = Text("Level", xp->transform(), {-480, -10}, 30, {200, 50});
    page->overXPPane->nextLevelText = Text("NextLevel", xp->transform(), {480, -10}, 30, {200, 50});
    page->overXPPane->levelXPText = Text("LevelXP", xp->transform(), {0, 26}, 26, {700, 36});
    UI::AddImage(UI::Node("Track", xp->transform(), {700, 20}, {0, -14}), kTrack, false);
    page->overXPPane->xpBar = UI::AddFillBar(UI::Node("Bar", xp->transform(), {700, 20}, {0, -14}), UI::kAccent, false);
    page->doubleRewardVideoButton = VideoButton(go->transform(), {-250, -400}, "多倍奖励");
    // Put on the same object as the video button, so one tap target carries both the video and the
    // reward's multiple. The button's caption is handed over as timesText, so the multiple can be
    // written on it.
    page->overMoreTimesMoneyButton = page->doubleRewardVideoButton->gameObject()->AddComponent<OverMoreTimesMoneyButton>();
    page->overMoreTimesMoneyButton->timesText = page->doubleRewardVideoButton->GetComponentInChildren<Platform::Text>();
    Button("NextButton", go->transform(), {250, -400}, "继续")->onClick.Add(page, &OverPanel::NextButton);
    go->SetActive(false);
    // The canvas keeps the page; BuildTripCanvas also reads it from there to tie the dashboard to
    // it.
    canvas->goodsOverPanel = page;
}

}  // namespace

// Creates the canvas under the given parent and returns its component, which belongs to the scene.
// The scope spans the whole function, so all parts are created and connected within it.
GameCanvas* BuildTripCanvas(Platform::Transform* parent) {
    Platform::Engine::BuildScope scope;
    GameObject* root = UI::ScaledCanvas("GameCanvas", parent, {.sortingOrder = 1});
    auto* canvas = root->AddComponent<GameCanvas>();
    canvas->canvasSelf = root->GetComponent<Platform::Canvas>();
    // The radio's player lives under the canvas, on its own object and not on the radio page, so
    // hiding the page does not switch this object off.
    GameObject::Create("Radio", root->transform())->AddComponent<Platform::Radio::RadioManager>();
    // Must come before BuildRadio, which uses the gamePanel stored by this call.
    BuildPanel(canvas, root);
    // The layout is kept until the end, because the settlement page it must give way to does not
    // exist yet.
    TruckDashboardLayout* dashboard = BuildDashboard(root);
    // Built on the root and not inside GamePanel, so the radio page is drawn over the dashboard
    // made just before.
    BuildRadio(canvas->gamePanel.get(), root);
    GameObject* centreName = BuildEffects(root);
    BuildEventPages(root);
    // The centre's name shows as the arrival page opens: it is drawn over
    // the pages, not through their shade.
    centreName->transform()->SetParent(UI::StretchedNode("OverPages", root->transform())->transform(), false);
    // After OverPages, so the pause page covers the centre's name along with everything else on
    // the display.
    BuildPause(canvas, root);
    // Last, so that the result lies above every other page of this canvas.
    BuildSettlement(canvas, root);
    // The settlement page is the one that reaches down over the dashboard.
    dashboard->hideObject = canvas->goodsOverPanel->gameObject();
    return canvas;
}

}  // namespace Scenes
