/*
 * Builds the menu scene in code. BuildBSMenuScene sets up bindings and career data, creates the
 * root canvas with its MenuCanvas, and calls one builder after another; the order of the calls
 * sets which panel is drawn over which. A builder creates the nodes, connects the buttons to
 * component methods and stores the parts in the component that uses them, and the finished panels
 * are linked into MenuCanvas, through which later builders and panels find them. The showroom
 * stands outside the canvas as world objects and needs the driver roster made with the career
 * data.
 */
#include "scenes/bs_menu_scene.h"

#include <memory>
#include <string>

#include "career/data/cn_area_data_manager.h"
#include "career/data/cn_city_data_manager.h"
#include "career/data/cn_company_data_manager.h"
#include "career/data/cn_daily_mission_data_manager.h"
#include "career/data/cn_data_manager.h"
#include "career/data/cn_deparment_building_data_manager.h"
#include "career/data/cn_deparment_logistics_data_manager.h"
#include "career/data/cn_deparment_marketing_data_manager.h"
#include "career/data/cn_deparment_staff_data_manager.h"
#include "career/data/cn_department_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "career/data/cn_reward_data_manager.h"
#include "career/data/cn_time_data_manager.h"
#include "career/data/player_xp_manager.h"
#include "career/data/skill_data_manager.h"
#include "career/data/tc_city_data_manager.h"
#include "career/data/tc_data_manager.h"
#include "career/data/tc_logistics_center_data_manager.h"
#include "career/data/tc_task_data_manager.h"
#include "customisation/focus_part.h"
#include "framework/scroll_views/navigation_map_scroll_view.h"
#include "career/screens/reward_unit_pane.h"
#include "menus/current_job_panes.h"
#include "menus/in_use_city_task_list_pane.h"
#include "menus/menu_canvas.h"
#include "menus/menu_canvases.h"
#include "menus/neighbours/neighbour_panels.h"
#include "menus/red_point_manager.h"
#include "menus/select_area_panel.h"
#include "menus/task_map_background.h"
#include "menus/task_map_info_pane.h"
#include "menus/task_map_panel.h"
#include "menus/title_value_group_unit.h"
#include "menus/truck_factory_panel.h"
#include "menus/warning_pop_up_panel.h"
#include "platform/animation/human_figure.h"
#include "platform/core/camera.h"
#include "platform/core/resources.h"
#include "platform/ui/ui.h"
#include "publisher/bw_ad_manager.h"
#include "publisher/game_video_button.h"
#include "publisher/sdk_jump_button_manager.h"
#include "scenes/bus_bindings.h"
#include "scenes/career_bindings.h"
#include "scenes/company_bindings.h"
#include "scenes/company_prefab.h"
#include "scenes/career_data_prefab.h"
#include "scenes/framework_bindings.h"
#include "scenes/guide_prefab.h"
#include "scenes/paint_bindings.h"
#include "scenes/passenger_modes_prefab.h"
#include "scenes/menu_shell_prefab.h"
#include "scenes/mission_map_prefab.h"
#include "scenes/public_canvas_prefab.h"
#include "scenes/shop_bindings.h"
#include "scenes/skills_prefab.h"
#include "scenes/ui_builders.h"
#include "scenes/vehicle_bindings.h"
#include "trip/jobs_data_manager.h"
#include "vehicle/input/control_setting_base.h"
#include "vehicle/cameras/cnt_focus_rotate_camera_controller.h"
#include "vehicle/cameras/truck_show_creater.h"
#include "vehicle/driver_manager.h"
#include "vehicle/driver_show_creater.h"
#include "vehicle/truck_config.h"

namespace Scenes {

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::RectTransform;
using Platform::Transform;
using Platform::Vector2;

constexpr Color kPanel{0.08f, 0.12f, 0.18f, 0.94f};
constexpr Color kSea{0.1f, 0.22f, 0.34f, 1.0f};
constexpr Color kButton{0.2f, 0.45f, 0.75f, 1.0f};
constexpr Color kEntry{0.16f, 0.2f, 0.26f, 1.0f};
// Translucent because it is laid over things that must stay visible: in a region marker the cover
// is created after the name and so lies on top of it.
constexpr Color kSelect{0.96f, 0.62f, 0.12f, 0.45f};
constexpr Color kRed{0.9f, 0.15f, 0.15f, 1.0f};
constexpr Color kDetail{0.78f, 0.84f, 0.9f, 1.0f};
constexpr Color kPay{1.0f, 0.82f, 0.35f, 1.0f};
// The task map's info pane: under the menu's top-right button, from there
// to near the bottom of the screen.
constexpr float kInfoPaneWidth = 740.0f;
constexpr float kInfoPaneHeight = 880.0f;
// The pane hangs on the middle of the right edge, so it reaches from -50 + 440 = 390 above the
// middle to 490 below it. On a canvas 1080 high that leaves 150 free at the top and 50 at the
// bottom.
constexpr float kInfoPaneY = -50.0f;
// Ten units narrower than the info pane on either side. The order entries take their columns from
// half of this width, so a change here moves them too.
constexpr float kOrderWidth = 720.0f;

// The callers test the returned pointer and leave their part of the map empty when there is no
// table.
std::shared_ptr<Platform::TextAsset> Table(const std::string& path) { return Platform::Resources::LoadText(path); }

// The member function form for handlers without arguments. A null receiver gives a button with no
// click handler; the caller then passes a typed null pointer, because T still has to be deduced
// from it.
template <class T>
UI::CaptionedButton Button(const std::string& name, Transform* parent, Vector2 size, Vector2 pos,
                           const std::string& caption, T* receiver, void (T::*method)(), Color color = kButton) {
    UI::CaptionedButton b = UI::CaptionButton(name, parent, size, pos, color, caption, {.fontSize = 30});
    if (receiver) b.button->onClick.Add(Platform::Bind(receiver, method));
    return b;
}

// The form for handlers that need an argument, such as a step of -1 or 1, or that are written as a
// lambda. The action is moved into the click event and lives as long as the button does, so
// pointers it captures must last as long.
UI::CaptionedButton Button(const std::string& name, Transform* parent, Vector2 size, Vector2 pos,
                           const std::string& caption, std::function<void()> action, Color color = kButton) {
    UI::CaptionedButton b = UI::CaptionButton(name, parent, size, pos, color, caption, {.fontSize = 30});
    b.button->onClick.Add(std::move(action));
    return b;
}

Platform::Text* Text(const std::string& name, Transform* parent, Vector2 size, Vector2 pos, const std::string& text,
                     int fontSize = 28) {
    return UI::Label(name, parent, size, pos, text, {.fontSize = fontSize});
}

// Keeps a control at a distance from an edge or corner of its parent
// (anchor (0, 0.5) the left edge, (1, 1) the top right corner ...), so that
// it stays on screen from 4:3 to 21:9.
void Pin(GameObject* go, Vector2 anchor, Vector2 position) {
    // Equal minimum and maximum anchors tie the control to one point of its parent, and the
    // position becomes the offset from there. It replaces the position given at creation: the gift
    // button, made at x -780, is pinned 180 from the left edge. On a canvas 1920 wide that is the
    // same place, -960 + 180 = -780, but on a wider one it moves out with the edge.
    RectTransform* rect = RectTransform::Of(go);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetAnchoredPosition(position);
}

// A red dot of a kind in the top right corner of a button.
void RedDot(Transform* button, RedPointType type) {
    GameObject* dot = UI::AnchoredNode("RedPoint", button, {1.0f, 1.0f}, {1.0f, 1.0f}, {22.0f, 22.0f}, {-6.0f, -6.0f});
    UI::AddImage(dot, kRed, false);
    dot->AddComponent<RedPointManager>()->redPointType = type;
}

// A title and its value in a box of half an order entry's width.
TitleValueGroupUnit* Row(const std::string& name, Transform* parent, Vector2 pos, const std::string& title) {
    // The box is 360 wide, from -180 to 180. The title covers -170 to -90 and the value -90 to
    // 170, so the two meet without overlapping. A longer title needs both boxes changed.
    GameObject* row = UI::Node(name, parent, {kOrderWidth * 0.5f, 40.0f}, pos);
    auto* unit = row->AddComponent<TitleValueGroupUnit>();
    unit->titleText = Text("Title", row->transform(), {80.0f, 40.0f}, {-130.0f, 0.0f}, title);
    unit->valueText = Text("Value", row->transform(), {260.0f, 40.0f}, {40.0f, 0.0f}, "");
    unit->valueText->SetAlignment(Platform::TextAnchor::MiddleLeft);
    return unit;
}

// ---- the hub ----

TruckFactoryPanel* BuildHub(Transform* root, MenuCanvas* menu) {
    // The hub's pages are siblings stretched over the same area, and the later ones are drawn over
    // the earlier. The showroom, show and bottom panes are left active and appear with the hub,
    // while the colour, licence plate and driver pages start hidden. All of them hang under this
    // node, so hiding it hides them as well.
    GameObject* go = UI::StretchedNode("TruckFactoryPanel", root);
    go->AddComponent<Platform::UIView>();
    auto* hub = go->AddComponent<TruckFactoryPanel>();
    Text("Title", go->transform(), {800.0f, 80.0f}, {0.0f, 400.0f}, "车队总部", 56);

    GameObject* shop = UI::StretchedNode("TruckShowPane", go->transform());
    shop->AddComponent<Platform::UIView>();
    hub->carShop = shop->AddComponent<TruckShowPane>();
    Text("Showroom", shop->transform(), {800.0f, 60.0f}, {0.0f, 200.0f}, "展厅", 36);
    GameObject* color = UI::StretchedNode("ColorPane", go->transform());
    color->AddComponent<Platform::UIView>();
    hub->colorPane = color->AddComponent<TruckFactoryColorPane>();
    color->SetActive(false);
    GameObject* license = UI::StretchedNode("LicensePane", go->transform());
    license->AddComponent<Platform::UIView>();
    hub->licensePane = license->AddComponent<TruckFactoryLicensePane>();
    license->SetActive(false);
    GameObject* drivers = UI::StretchedNode("DriverPane", go->transform());
    drivers->AddComponent<Platform::UIView>();
    hub->driverSelectPane = drivers->AddComponent<TruckFactoryDriverSelectPane>();
    drivers->SetActive(false);

    GameObject* show = UI::StretchedNode("ShowPane", go->transform());
    show->AddComponent<Platform::UIView>();
    auto* showPane = show->AddComponent<TruckMainViewPanel>();
    hub->showPane = showPane;
    auto gift = Button("GetGoodsButton", show->transform(), {240.0f, 80.0f}, {-780.0f, 220.0f}, "免费礼包",
                       static_cast<TruckMainViewPanel*>(nullptr), &TruckMainViewPanel::Reflash);
    showPane->getGoodsBtn = gift.button->gameObject();
    Pin(gift.button->gameObject(), {0.0f, 0.5f}, {180.0f, 220.0f});
    GameObject* timer = UI::Node("TimeHolder", show->transform(), {300.0f, 50.0f}, {-780.0f, 150.0f});
    Pin(timer, {0.0f, 0.5f}, {180.0f, 150.0f});
    showPane->timeLab = Text("TimeLab", timer->transform(), {300.0f, 50.0f}, {}, "", 24);
    timer->SetActive(false);
    auto buy = Button("BuyButton", show->transform(), {240.0f, 80.0f}, {780.0f, 220.0f}, "购买车辆", hub,
                      &TruckFactoryPanel::BuyButton);
    Pin(buy.button->gameObject(), {1.0f, 0.5f}, {-180.0f, 220.0f});

    GameObject* down = UI::AnchoredNode("DownPane", go->transform(), {0.5f, 0.0f}, {0.5f, 0.0f}, {1800.0f, 160.0f},
                                        {0.0f, 110.0f});
    down->AddComponent<Platform::UIView>();
    hub->downPane = down->GetComponent<Platform::UIView>();
    // Five buttons of 300 stand at steps of 320 from -640 to 640, which leaves gaps of 20. The row
    // ends at 790 on both sides, inside the pane's half width of 900, so a sixth button would not
    // fit at this spacing.
    auto map = Button("StartButton", down->transform(), {300.0f, 110.0f}, {-640.0f, 0.0f}, "任务地图", hub,
                      &TruckFactoryPanel::StartButton);
    RedDot(map.button->transform(), RedPointType::AreaUnlock);
    auto staffButton = Button("StaffManagerButton", down->transform(), {300.0f, 110.0f}, {-320.0f, 0.0f}, "员工管理",
                              hub, &TruckFactoryPanel::StaffManagerButton);
    RedDot(staffButton.button->transform(), RedPointType::StaffManager);
    Button("GarageManagerButton", down->transform(), {300.0f, 110.0f}, {0.0f, 0.0f}, "车库管理", hub,
           &TruckFactoryPanel::GarageManagerButton);
    auto center = Button("StaffCenterButton", down->transform(), {300.0f, 110.0f}, {320.0f, 0.0f}, "人才中心", hub,
                         &TruckFactoryPanel::StaffCenterButton);
    RedDot(center.button->transform(), RedPointType::StaffCenter);
    auto dept = Button("DeparmentButton", down->transform(), {300.0f, 110.0f}, {640.0f, 0.0f}, "部门", hub,
                       &TruckFactoryPanel::DeparmentButton);
    RedDot(dept.button->transform(), RedPointType::DepartmentAll);
    // The link is set before BuildHubShowArea gets the menu, and BuildShop later takes the hub
    // from it. Without it BuildShop would be handed a null hub.
    menu->truckFactoryPanel = hub;
    BuildHubShowArea(hub, menu);
    go->SetActive(false);
    return hub;
}

// ---- the task map ----

// A city display: a round marker in its stage's look, a ring for the
// selection and one for the destination, the name beside the marker. The
// display is scaled with the zoom so that it keeps its size on screen: at
// the map's largest scale a marker is about 40 canvas units across and its
// name about 40 high (13 pixels on a 640 x 360 screen).
GameObject* BuildCityShowClone(Transform* parent) {
    // The sizes here are for a map scale of 1. At a scale of 5 the marker is 8 x 5 = 40 units
    // across and the name's font size 8 x 5 = 40, the figures given above.
    constexpr float kMarker = 8.0f;
    GameObject* clone = UI::Node("CityShowClone", parent, {kMarker, kMarker});
    auto* show = clone->AddComponent<TaskCityPointShow>();
    show->cityPoint = UI::AddImage(clone, {0.55f, 0.55f, 0.55f, 1.0f});
    show->cityPoint->SetSprite(TaskMapBackground::MarkerSprite(0));
    auto* button = clone->AddComponent<Platform::Button>();
    button->onClick.Add(Platform::Bind(show, &TaskCityPointShow::TouchPoint));
    // The group's alpha applies to the marker, its rings and the name together, so the whole
    // display can be faded with one value.
    show->canvasGroup = clone->AddComponent<Platform::CanvasGroup>();
    // A ring is 8 x 1.5 = 12 units across and stands out 2 units around the marker. Both rings
    // have this size, so on a city that is selected and also the destination, the destination
    // ring, created second, covers the selection ring.
    auto ring = [clone](const char* name, Color color) {
        GameObject* go = UI::Node(name, clone->transform(), {kMarker * 1.5f, kMarker * 1.5f});
        UI::AddImage(go, color, false)->SetSprite(TaskMapBackground::RingSprite());
        go->SetActive(false);
        return go;
    };
    show->selectPoint = ring("SelectPoint", {1.0f, 1.0f, 1.0f, 0.95f});
    show->targetPoint = ring("TargetPoint", {1.0f, 0.3f, 0.25f, 1.0f});
    // A tap on the name picks the city as well.
    show->cityNameText =
        UI::Label("CityName", clone->transform(), {40.0f, 11.0f}, {}, "", {.fontSize = 8, .takesTaps = true});
    // Kept hidden as a template: the caller stores it in the map's config as cityShowClone.
    clone->SetActive(false);
    return clone;
}

// Builds the info pane's page for a city in use. It holds two panes over the same area, the
// garages and the order list, and starts with the garages hidden. The page is returned hidden as
// well, and BuildTaskMap places it in the info pane's list of city pages.
TaskInfoPaneUnitCityInUse* BuildInUsePage(Transform* pane, MenuCanvas* menu) {
    GameObject* page = UI::StretchedNode("InUsePage", pane);
    auto* inUse = page->AddComponent<TaskInfoPaneUnitCityInUse>();
    GameObject* manager = UI::StretchedNode("ManagerPane", page->transform());
    inUse->managerPane = manager->AddComponent<InUseCityManagerPane>();
    Text("Garages", manager->transform(), {560.0f, 50.0f}, {0.0f, 300.0f}, "车库", 30);
    manager->SetActive(false);

    GameObject* listGo = UI::StretchedNode("TaskListPane", page->transform());
    auto* list = listGo->AddComponent<InUseCityTaskListPane>();
    inUse->taskListPane = list;
    // The entries scroll in a clipped view under the title; the fill sizes
    // the layout to its entries.
    GameObject* scrollGo = UI::AnchoredNode("TaskScroll", listGo->transform(), {0.5f, 1.0f}, {0.5f, 1.0f},
                                            {kOrderWidth, 540.0f}, {0.0f, -92.0f}, Vector2{0.5f, 1.0f});
    // Entries beyond the view's 540 units would otherwise be drawn over the title above and the
    // buttons below.
    scrollGo->AddComponent<Platform::RectMask2D>();
    auto* scroll = scrollGo->AddComponent<Platform::ScrollRect>();
    scroll->horizontal = false;
    // Clamped stops the list at its first and last entry instead of letting it be pulled past them
    // and spring back.
    scroll->movementType = Platform::ScrollRect::MovementType::Clamped;
    scroll->viewport = RectTransform::Of(scrollGo);
    GameObject* layoutGo = UI::AnchoredNode("Layout", scrollGo->transform(), {0.5f, 1.0f}, {0.5f, 1.0f},
                                            {kOrderWidth, 540.0f}, {0.0f, 0.0f}, Vector2{0.5f, 1.0f});
    // The layout is anchored and pivoted at its top edge, so when its height changes it grows
    // downwards and the first entry stays under the title.
    scroll->content = RectTransform::Of(layoutGo);
    auto* layout = layoutGo->AddComponent<Platform::VerticalLayoutGroup>();
    // Entries are 84 high, so six of them with five gaps take 6 x 84 + 5 x 6 = 534 and just fit
    // the 540 high view. A seventh makes the list scroll.
    layout->spacing = 6.0f;
    // Height expansion and control are both off so that the entries keep their own 84 units. With
    // them on, a short list would be stretched to fill the layout.
    layout->childForceExpandHeight = false;
    layout->childControlHeight = false;
    layout->childAlignment = Platform::TextAnchor::UpperCenter;
    list->layout = layout;

    // One entry: the route on the first line; the truck type, the time left
    // in the hour, the distance and the pay on the second.
    GameObject* unit = UI::Node("TaskUnitClone", listGo->transform(), {kOrderWidth, 84.0f});
    UI::AddImage(unit, kEntry);
    auto* entry = unit->AddComponent<TaskShowPaneUnit>();
    unit->AddComponent<Platform::Button>()->onClick.Add(Platform::Bind(entry, &TaskShowPaneUnit::SelectButton));
    // The cover is created before the entry's texts, so the highlight is drawn over the background
    // but under the words.
    GameObject* cover = UI::StretchedNode("SelectCover", unit->transform());
    entry->selectCoverImage = UI::AddImage(cover, kSelect, false);
    cover->SetActive(false);
    // Makes one empty text of the entry and returns it to be stored in its field. The size is the
    // largest the text may take; best fit can bring it down to 20, so a size below 20 would
    // contradict the lower limit.
    auto field = [unit](const char* name, float width, float x, float y, int size, Platform::TextAnchor align,
                        Color color = Color::white) {
        Platform::Text* t =
            UI::Label(name, unit->transform(), {width, 38.0f}, {x, y}, "", {.fontSize = size, .color = color});
        t->SetAlignment(align);
        // A long name shrinks to its box rather than wrap.
        t->SetResizeTextForBestFit(true);
        t->resizeTextMinSize = 20;
        t->resizeTextMaxSize = size;
        return t;
    };
    using Platform::TextAnchor;
    // Positions count from the entry's centre, so its edges are at -360 and 360. On the first line
    // the start city covers -348 to -18, the arrow -7 to 23 and the destination 28 to 358.
    const float half = kOrderWidth * 0.5f;
    entry->fromCityText = field("From", 330.0f, -half + 12.0f + 165.0f, 19.0f, 30, TextAnchor::MiddleLeft);
    Text("Arrow", unit->transform(), {30.0f, 38.0f}, {8.0f, 19.0f}, "→", 30);
    entry->toCityText = field("To", 330.0f, 28.0f + 165.0f, 19.0f, 30, TextAnchor::MiddleLeft);
    // The second line runs type -348 to -252, time left -244 to 36, distance 70 to 210 and pay 210
    // to 348. Distance and pay touch, so widening one means moving the other.
    entry->distanceText = field("Distance", 140.0f, half - 150.0f - 70.0f, -21.0f, 28, TextAnchor::MiddleRight);
    entry->rewardText = field("Reward", 138.0f, half - 12.0f - 69.0f, -21.0f, 28, TextAnchor::MiddleRight, kPay);
    entry->typeText = field("Type", 96.0f, -half + 12.0f + 48.0f, -21.0f, 28, TextAnchor::MiddleLeft, kDetail);
    entry->remainTimeText =
        field("RemainTime", 280.0f, -half + 116.0f + 140.0f, -21.0f, 28, TextAnchor::MiddleLeft, kDetail);
    // The lock covers 308 to 352 on the first line, over the right end of the destination's box.
    // It is created after that text and is therefore drawn on top of it.
    GameObject* lock = UI::Node("Lock", unit->transform(), {44.0f, 44.0f}, {half - 30.0f, 19.0f});
    entry->lockImage = UI::AddImage(lock, {0.0f, 0.0f, 0.0f, 0.6f}, false);
    lock->SetActive(false);
    // The template is a child of the list pane and not of the layout, so it takes no row among the
    // laid-out entries.
    list->unitClone = unit;

    // The selected order's distance and time limit, side by side.
    GameObject* info = UI::Node("TaskInfo", listGo->transform(), {kOrderWidth, 44.0f}, {0.0f, -245.0f});
    // Two boxes of 360, centred at -180 and 180, fill the 720 wide line exactly.
    list->distanceUnit = Row("DistanceUnit", info->transform(), {-kOrderWidth * 0.25f, 0.0f}, "距离");
    list->timeUnit = Row("TimeUnit", info->transform(), {kOrderWidth * 0.25f, 0.0f}, "时限");
    info->SetActive(false);

    GameObject* buttons = UI::Node("ButtonPane", listGo->transform(), {kOrderWidth, 80.0f}, {0.0f, -330.0f});
    // The pane holds two groups in the same place: the single button that leads to the current
    // job, and the pair that starts an order or gives it to a driver. The single button overlaps
    // both of the pair, so one group has to be hidden when the other is shown. The pair starts
    // hidden.
    list->buttonPane = buttons;
    GameObject* cont = UI::StretchedNode("ContinuePane", buttons->transform());
    Button("ContinueButton", cont->transform(), {300.0f, 70.0f}, {0.0f, 0.0f}, "查看当前任务", list,
           &InUseCityTaskListPane::ContinueButton);
    list->continuePane = cont;
    GameObject* start = UI::StretchedNode("ButtonLayout", buttons->transform());
    list->startTaskButton =
        Button("StartTaskButton", start->transform(), {260.0f, 70.0f}, {-140.0f, 0.0f}, "开始任务", list,
               &InUseCityTaskListPane::StartTask)
            .button->gameObject();
    list->selectDriverButton =
        Button("SelectDriverButton", start->transform(), {260.0f, 70.0f}, {140.0f, 0.0f}, "司机运输", list,
               &InUseCityTaskListPane::SelectStaffButton)
            .button->gameObject();
    list->buttonLayout = start;
    start->SetActive(false);
    // GameVideoButton has to sit on the button's own object, which does not exist until the button
    // is made. So the button is created with a null receiver, which leaves the member function
    // named here unconnected, and the click is bound to VideoButton once the component has been
    // added.
    auto video = Button("ReflashVideoButton", listGo->transform(), {260.0f, 56.0f}, {0.0f, -405.0f}, "刷新订单",
                        static_cast<GameVideoButton*>(nullptr), &GameVideoButton::VideoSuccess);
    auto* videoButton = video.button->gameObject()->AddComponent<GameVideoButton>();
    video.button->onClick.Add(Platform::Bind(videoButton, &GameVideoButton::VideoButton));
    list->reflashVideoButton = videoButton;
    page->SetActive(false);
    (void)menu;
    return inUse;
}

TaskMapPanel* BuildTaskMap(Transform* root, MenuCanvas* menu, TaskMapConfig* config) {
    GameObject* go = UI::StretchedNode("TaskMapPanel", root);
    UI::AddImage(go, kSea);
    auto* view = go->AddComponent<Platform::UIView>();
    auto* map = go->AddComponent<TaskMapPanel>();
    map->uiView = view;
    map->config = config;

    GameObject* mapView = UI::StretchedNode("MapView", go->transform());
    auto* scroll = mapView->AddComponent<NavigationMapScrollView>();
    // The map may be dragged beyond its edges, so that a city near the border can be brought to
    // the middle. With inertia off it stops where the finger lets go.
    scroll->movementType = Platform::ScrollRect::MovementType::Unrestricted;
    scroll->inertia = false;
    // The content hangs on the view's top left corner and starts 960 to the right and 540 down,
    // which is the middle of a 1920 x 1080 canvas.
    GameObject* content = UI::AnchoredNode("Content", mapView->transform(), {0.0f, 1.0f}, {0.0f, 1.0f},
                                           {4000.0f, 3000.0f}, {960.0f, -540.0f});
    scroll->content = RectTransform::Of(content);
    scroll->viewport = RectTransform::Of(mapView);
    map->mapScrollView = scroll;

    // The land, its coasts and the road net under the cities; it also takes
    // the drags that pan the map.
    auto* outline = UI::StretchedNode("Outline", content->transform())->AddComponent<TaskMapBackground>();
    // The two tables are read independently. Without the outlines the map has no coasts; without
    // the places the loop below has nothing to go through and no city points are made.
    if (auto text = Table(TaskMapBackground::kOutlinePath))
        outline->SetOutlines(TaskMapBackground::ReadOutlines(text->text));
    if (auto text = Table(TaskMapBackground::kPointsPath))
        outline->places = TaskMapBackground::ReadCityPlaces(text->text);

    // Created between the land and the city points, so the links are drawn over the one and under
    // the other.
    GameObject* links = UI::StretchedNode("LinkView", content->transform());
    auto* linkView = links->AddComponent<TaskCityLinkView>();
    GameObject* line = UI::Node("LineClone", links->transform(), {32.0f, 32.0f});
    // With the pivot in the middle of its top edge, the line turns and stretches from that end,
    // which can therefore stay on a city while the rest is fitted to the distance.
    RectTransform::Of(line)->SetPivot({0.5f, 1.0f});
    auto* raw = line->AddComponent<Platform::RawImage>();
    raw->SetTexture(Platform::Texture::Create("TaskMap/Road", 32, 32));
    raw->SetColor({1.0f, 0.72f, 0.25f, 1.0f});
    // A line must not catch touches, or a drag that begins on it would not reach the map below.
    raw->SetRaycastTarget(false);
    line->AddComponent<TaskCityLinkLineUnit>()->image = raw;
    linkView->lineClone = line;
    map->cityLinkView = linkView;

    GameObject* points = UI::StretchedNode("PointView", content->transform());
    // One point per row of the places table. The node is a single unit in size and serves as a
    // position that carries the city's name, zoom range and label side; its look comes from a city
    // display.
    for (const TaskMapCityPlace& place : outline->places) {
        GameObject* p = UI::Node("CityPoint" + place.cityName, points->transform(), {1.0f, 1.0f}, place.position);
        auto* unit = p->AddComponent<TaskCityPointUnit>();
        unit->cityName = place.cityName;
        unit->sizeRange = place.sizeRange;
        unit->labelSide = place.labelSide;
    }
    map->cityPointView = points->AddComponent<TaskCityPointView>();
    map->mapStaffView = UI::StretchedNode("StaffView", content->transform())->AddComponent<TaskMapStaffView>();

    Button("AllCountryButton", go->transform(), {220.0f, 70.0f}, {-820.0f, -470.0f}, "全部订单", map,
           &TaskMapPanel::ShowAllCountry);
    // The component sits on the same object as TaskMapPanel, so it is active together with the map
    // and needs no link of its own for the button below.
    auto* mark = go->AddComponent<TaskMapMarkShowPane>();
    Button("AreaButton", go->transform(), {220.0f, 70.0f}, {-580.0f, -470.0f}, "区域拓展", mark,
           &TaskMapMarkShowPane::UnlockAreaButton);

    // The info pane on the right.
    GameObject* pane = UI::AnchoredNode("InfoPane", go->transform(), {1.0f, 0.5f}, {1.0f, 0.5f},
                                        {kInfoPaneWidth, kInfoPaneHeight}, {0.0f, kInfoPaneY}, Vector2{1.0f, 0.5f});
    // Anchor and pivot are both on the right edge, so at x 0 the pane lies flush with the side of
    // the screen. Moving it to x 740, its full width, puts it just out of sight.
    UI::AddImage(pane, kPanel);
    auto* infoPane = pane->AddComponent<TaskMapInfoPane>();
    infoPane->rect = RectTransform::Of(pane);
    GameObject* title = UI::AnchoredNode("TitlePane", pane->transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {kOrderWidth, 70.0f},
                                         {0.0f, -40.0f});
    auto* titlePane = title->AddComponent<TaskMapInfoTitlePane>();
    titlePane->titleText = UI::AddText(title, "", {.fontSize = 40});
    infoPane->titlePane = titlePane;
    // The two arrows share one method and differ in the step: -1 goes to the previous city and 1
    // to the next. The buttons reach from 230 to 350 on their side, which leaves 460 units between
    // them for the city's name.
    infoPane->leftButton = Button("LeftButton", title->transform(), {120.0f, 60.0f}, {-290.0f, 0.0f}, "上一城",
                                  [infoPane] { infoPane->SelectNextButton(-1); })
                               .button->gameObject();
    infoPane->rightButton = Button("RightButton", title->transform(), {120.0f, 60.0f}, {290.0f, 0.0f}, "下一城",
                                   [infoPane] { infoPane->SelectNextButton(1); })
                                .button->gameObject();
    GameObject* lockPage = UI::StretchedNode("LockPage", pane->transform());
    auto* lock = lockPage->AddComponent<TaskInfoPaneUnitCityLock>();
    lock->toUnlockText = Text("ToUnlock", lockPage->transform(), {560.0f, 60.0f}, {0.0f, 200.0f}, "城市尚未解锁");
    lock->warningText =
        Text("Warning", lockPage->transform(), {560.0f, 120.0f}, {0.0f, 100.0f}, "激活前一座城市后即可解锁", 24);
    lockPage->SetActive(false);
    GameObject* unlockPage = UI::StretchedNode("UnlockPage", pane->transform());
    auto* unlock = unlockPage->AddComponent<TaskInfoPaneUnitCityUnlock>();
    Text("Hint", unlockPage->transform(), {560.0f, 60.0f}, {0.0f, 250.0f}, "城市已解锁，尚未激活");
    unlock->autoFindText = Text("AutoFind", unlockPage->transform(), {200.0f, 50.0f}, {0.0f, 150.0f}, "");
    unlock->autoLockText = Text("AutoLock", unlockPage->transform(), {300.0f, 50.0f}, {0.0f, 90.0f}, "");
    unlock->autoButton = UI::CaptionButton("AutoButton", unlockPage->transform(), {260.0f, 70.0f}, {0.0f, 0.0f},
                                           kButton, "自动寻找订单", {.fontSize = 28})
                             .button->gameObject();
    // It has the same place and size as AutoButton, so of the two the one drawn later hides the
    // other. The page keeps both objects to be able to switch between them.
    unlock->autoLockButton = UI::CaptionButton("AutoLockButton", unlockPage->transform(), {260.0f, 70.0f},
                                               {0.0f, 0.0f}, {0.4f, 0.4f, 0.4f, 1.0f}, "未开放", {.fontSize = 28})
                                 .button->gameObject();
    Button("ToFindButton", unlockPage->transform(), {260.0f, 70.0f}, {0.0f, -100.0f}, "查找订单", unlock,
           &TaskInfoPaneUnitCityUnlock::ToFindButton);
    unlockPage->SetActive(false);
    // The order is the meaning: locked, unlocked, in use. The fourth entry has no page and is
    // null, so code that goes through the list meets a null pointer there. BuildInUsePage runs
    // here, which places its page after the other two in drawing order.
    infoPane->infoCityPanes = {lock, unlock, BuildInUsePage(pane->transform(), menu), nullptr};
    GameObject* staffPage = UI::StretchedNode("TaskStaffShowPane", pane->transform());
    infoPane->taskStaffShowPane = staffPage->AddComponent<TaskStaffShowPane>();
    staffPage->SetActive(false);
    map->infoPane = infoPane;

    // The list pane on the left.
    GameObject* left = UI::AnchoredNode("SelectListPane", go->transform(), {0.0f, 0.5f}, {0.0f, 0.5f},
                                        {560.0f, 940.0f}, {0.0f, 0.0f}, Vector2{0.0f, 0.5f});
    // The mirror image of the info pane: anchor and pivot are on the left edge, so x 0 is flush
    // with the screen and x -560 is just outside it.
    UI::AddImage(left, kPanel);
    auto* listPane = left->AddComponent<TaskMapSelectListPane>();
    listPane->paneRect = RectTransform::Of(left);
    // The staff list and the garage list fill the same pane and have their titles in the same
    // place. Both start hidden, so opening the pane also means switching one of them on.
    GameObject* staffList = UI::StretchedNode("StaffListShowPane", left->transform());
    Text("Title", staffList->transform(), {500.0f, 60.0f}, {0.0f, 400.0f}, "员工列表", 32);
    listPane->staffListShowPane = staffList->AddComponent<StaffListShowPane>();
    staffList->SetActive(false);
    GameObject* garageList = UI::StretchedNode("GarageListShowPane", left->transform());
    Text("Title", garageList->transform(), {500.0f, 60.0f}, {0.0f, 400.0f}, "车库列表", 32);
    listPane->garageListShowPane = garageList->AddComponent<GarageListShowPane>();
    garageList->SetActive(false);
    listPane->closeButton =
        Button("CloseButton", left->transform(), {160.0f, 60.0f}, {180.0f, -420.0f}, "收起", listPane,
               &TaskMapSelectListPane::Close)
            .button->gameObject();
    left->SetActive(false);
    map->selectListPane = listPane;

    menu->taskMapPanel = map;
    go->SetActive(false);
    return map;
}

// ---- the current job ----

void BuildCurrentJob(Transform* root, MenuCanvas* menu) {
    // The shade covers the whole screen and the job box stands on it as a child with its own view.
    // The panel therefore has two views to work with: its own for the shade and jobPaneView for
    // the box.
    GameObject* go = UI::StretchedNode("CurrentJobPanel", root);
    UI::AddImage(go, UI::kShade);
    go->AddComponent<Platform::UIView>();
    auto* panel = go->AddComponent<CurrentJobPanel>();
    GameObject* box = UI::Node("JobPane", go->transform(), {900.0f, 760.0f});
    UI::AddImage(box, kPanel);
    panel->jobPaneView = box->AddComponent<Platform::UIView>();
    auto* pane = box->AddComponent<MenuCurrentJobPane>();
    panel->jobPane = pane;
    Text("Caption", box->transform(), {800.0f, 60.0f}, {0.0f, 330.0f}, "当前任务", 40);
    struct Line {
        const char* name;
        const char* label;
        // A pointer to the pane's text member. It lets the loop below create a line's value text
        // and store it in the right field, so a new line needs just one more row in the table.
        Platform::Ref<Platform::Text> MenuCurrentJobPane::*field;
    };
    const Line lines[] = {
        {"StartCity", "出发地：", &MenuCurrentJobPane::startCityText},
        {"EndCity", "目的地：", &MenuCurrentJobPane::endCityText},
        {"Truck", "车辆：", &MenuCurrentJobPane::truckNameText},
        {"Time", "已用时间：", &MenuCurrentJobPane::currentTimeText},
        {"GoodsHealth", "货物完好度：", &MenuCurrentJobPane::goodsHealthText},
        {"Reward", "任务报酬：", &MenuCurrentJobPane::rewardText},
        {"GiveUpMoney", "放弃费用：", &MenuCurrentJobPane::giveUpMoneyText},
    };
    // The seven lines stand at 250, 190 and so on down to -110. An eighth would come at -170 and
    // reach from -145 to -195, into the job description, whose top is at -170; the description and
    // the buttons would have to move down.
    float y = 250.0f;
    for (const Line& line : lines) {
        Text(std::string(line.name) + "Label", box->transform(), {260.0f, 50.0f}, {-200.0f, y}, line.label);
        // Label and value are named after the same table entry, as in "TruckLabel" and
        // "TruckText". The value starts empty and is filled by the pane.
        pane->*line.field = Text(std::string(line.name) + "Text", box->transform(), {500.0f, 50.0f}, {170.0f, y}, "");
        y -= 60.0f;
    }
    pane->jobTitleText = Text("JobTitle", box->transform(), {800.0f, 40.0f}, {0.0f, 290.0f}, "", 24);
    pane->jobDescribeText = Text("JobDescribe", box->transform(), {800.0f, 40.0f}, {0.0f, -190.0f}, "", 22);
    panel->continueButton = Button("ContinueButton", box->transform(), {240.0f, 80.0f}, {-280.0f, -300.0f},
                                   "继续任务", panel, &CurrentJobPanel::StartJob)
                                .button->gameObject();
    Button("GiveUpButton", box->transform(), {240.0f, 80.0f}, {0.0f, -300.0f}, "放弃任务", panel,
           &CurrentJobPanel::GiveUpJob);
    Button("CloseButton", box->transform(), {240.0f, 80.0f}, {280.0f, -300.0f}, "关闭", panel,
           &CurrentJobPanel::Close);
    menu->currentJobPanel = panel;
    go->SetActive(false);
}

// ---- regions ----

void BuildRegions(Transform* root, MenuCanvas* menu) {
    // The panel has the same structure as the task map: a view that can be dragged, with content
    // on it, and an information pane on the right edge. The markers are created here from a fixed
    // table instead of being read from an asset.
    GameObject* go = UI::StretchedNode("SelectAreaPanel", root);
    UI::AddImage(go, kSea);
    auto* view = go->AddComponent<Platform::UIView>();
    auto* panel = go->AddComponent<SelectAreaPanel>();
    panel->uiView = view;
    panel->titleText = Text("Title", go->transform(), {1000.0f, 70.0f}, {0.0f, 470.0f}, "", 44);
    GameObject* mapView = UI::StretchedNode("MapView", go->transform());
    auto* scroll = mapView->AddComponent<NavigationMapScrollView>();
    scroll->movementType = Platform::ScrollRect::MovementType::Unrestricted;
    GameObject* content = UI::AnchoredNode("Content", mapView->transform(), {0.0f, 1.0f}, {0.0f, 1.0f},
                                           {3000.0f, 2000.0f}, {960.0f, -540.0f});
    scroll->content = RectTransform::Of(content);
    panel->mapScrollView = scroll;
    // One marker per region, at the map position of its first city.
    static const struct {
        const char* name;
        float lon, lat;
    } kRegions[] = {{"华北", 116.4f, 39.9f}, {"华东", 120.2f, 32.0f}, {"华中", 114.3f, 30.6f}, {"华南", 113.3f, 23.1f},
                    {"西南", 104.1f, 30.7f}, {"西北", 108.9f, 34.3f}, {"东北", 125.3f, 43.9f}};
    // Area numbers start at 1 and follow the table's order, from 1 for the first region to 7 for
    // the last. Reordering the table, or inserting a row before the end, would give the markers
    // other areas.
    int type = 1;
    for (const auto& r : kRegions) {
        // MapPosition turns longitude and latitude into a place on the map, so the table can hold
        // geographic coordinates. The marker is a child of the content and moves with it when the
        // map is dragged.
        GameObject* marker = UI::Node(std::string("Area") + r.name, content->transform(), {120.0f, 60.0f},
                                      TaskMapBackground::MapPosition(r.lon, r.lat));
        UI::AddImage(marker, kButton);
        auto* unit = marker->AddComponent<SelectAreaUnit>();
        unit->areaType = type++;
        marker->AddComponent<Platform::Button>()->onClick.Add(Platform::Bind(unit, &SelectAreaUnit::TouchSelect));
        UI::AddText(UI::StretchedNode("Text", marker->transform()), r.name, {.fontSize = 26});
        // Created after the name, so the selection colour lies over the whole marker, text
        // included.
        GameObject* cover = UI::StretchedNode("Cover", marker->transform());
        unit->coverImage = UI::AddImage(cover, kSelect, false);
    }
    GameObject* infoGo = UI::AnchoredNode("InfoPane", go->transform(), {1.0f, 0.5f}, {1.0f, 0.5f}, {600.0f, 900.0f},
                                          {0.0f, 0.0f}, Vector2{1.0f, 0.5f});
    UI::AddImage(infoGo, kPanel);
    auto* info = infoGo->AddComponent<SelectAreaInfoPane>();
    info->rect = RectTransform::Of(infoGo);
    info->titleText = Text("Title", infoGo->transform(), {560.0f, 60.0f}, {0.0f, 400.0f}, "", 40);
    info->infoText = Text("Info", infoGo->transform(), {560.0f, 400.0f}, {0.0f, 120.0f}, "", 24);
    info->unlockMoneyText = Text("Money", infoGo->transform(), {300.0f, 50.0f}, {0.0f, -200.0f}, "", 28);
    auto unlock = Button("UnlockButton", infoGo->transform(), {300.0f, 80.0f}, {0.0f, -300.0f}, "拓展该区域", info,
                         &SelectAreaInfoPane::UnlockButton);
    // The button and its caption are stored separately, so the pane can change the wording without
    // searching the button's children.
    info->unlockButton = unlock.button->gameObject();
    info->unlockButtonText = unlock.caption;
    // The word for "free" stands exactly where the price does, so the two texts are alternatives
    // and would be unreadable if shown together.
    info->okButtonText = Text("OkText", infoGo->transform(), {300.0f, 50.0f}, {0.0f, -200.0f}, "免费", 28);
    GameObject* conditions = UI::Node("ConditionPane", infoGo->transform(), {560.0f, 260.0f}, {0.0f, -80.0f});
    info->conditionPane = conditions;
    const char* titles[] = {"公司等级", "市场部", "建设部", "物流部", "人事部"};
    // The bound must match the five titles above. The rows go down by 48 from 100 to 100 - 4 x 48
    // = -92, and with a height of 44 the last one ends at -114, inside the pane's lower edge at
    // -130.
    for (int i = 0; i < 5; ++i) {
        GameObject* row = UI::Node("Condition" + std::to_string(i), conditions->transform(), {560.0f, 44.0f},
                                   {0.0f, 100.0f - 48.0f * i});
        auto* c = row->AddComponent<TitleValueGroupUnitCondition>();
        c->titleText = Text("Title", row->transform(), {240.0f, 44.0f}, {-150.0f, 0.0f}, titles[i], 24);
        c->valueText = Text("Value", row->transform(), {240.0f, 44.0f}, {150.0f, 0.0f}, "", 24);
        // The rows enter the list in the order of the titles, so index 0 is the company level and
        // 1 to 4 are the marketing, construction, logistics and personnel departments. Code that
        // fills in the values has to use the same order.
        info->conditionList.push_back(c);
    }
    conditions->SetActive(false);
    panel->infoPanel = info;
    auto back = Button("BackButton", go->transform(), {180.0f, 70.0f}, {-840.0f, 470.0f}, "返回", panel,
                       &SelectAreaPanel::Hide);
    panel->backButton = RectTransform::Of(back.button->gameObject());
    menu->selectAreaPanel = panel;
    go->SetActive(false);
}

// The exchange pane: amount field and steps, the two sums, today's count.
void BuildExchangePane(Transform* pane, WarningPopUpPanel* panel) {
    // The pop-up's component goes on the pane itself, so it becomes active and inactive with the
    // pane that BuildWarnings made.
    auto* pop = pane->gameObject()->AddComponent<WarningChangeMoneyPop>();
    GameObject* field = UI::Node("InputField", pane, {200.0f, 60.0f}, {0.0f, 40.0f});
    UI::AddImage(field, {1.0f, 1.0f, 1.0f, 0.15f});
    auto* input = field->AddComponent<Platform::InputField>();
    input->textComponent = Text("Text", field->transform(), {200.0f, 60.0f}, {}, "", 30);
    // The text passed by the event is dropped. InputFieldChange takes no argument, which is why
    // the pop-up also gets the input field itself.
    input->onEndEdit.Add([pop](const std::string&) { pop->InputFieldChange(); });
    pop->inputField = input;
    Button("MinusButton", pane, {100.0f, 60.0f}, {-180.0f, 40.0f}, "-10", [pop] { pop->AddButton(-10); });
    Button("PlusButton", pane, {100.0f, 60.0f}, {180.0f, 40.0f}, "+10", [pop] { pop->AddButton(10); });
    pop->diamondText = Text("Diamond", pane, {400.0f, 44.0f}, {0.0f, -30.0f}, "", 28);
    pop->moneyText = Text("Money", pane, {400.0f, 44.0f}, {0.0f, -80.0f}, "", 28);
    pop->todayTimeText = Text("TodayTime", pane, {500.0f, 44.0f}, {0.0f, -130.0f}, "", 24);
    pop->changeButton =
        Button("ChangeButton", pane, {220.0f, 70.0f}, {-150.0f, -210.0f}, "兑换", pop, &WarningChangeMoneyPop::ChangeButton)
            .button->gameObject();
    // It takes the place of ChangeButton once today's exchanges are used up: same position, same
    // size, grey. No handler is attached, so a tap on it does nothing.
    pop->notEnoughButton = UI::CaptionButton("NotEnoughButton", pane, {220.0f, 70.0f}, {-150.0f, -210.0f},
                                             {0.4f, 0.4f, 0.4f, 1.0f}, "今日次数已用完", {.fontSize = 26})
                               .button->gameObject();
    panel->changeMoneyPop = pop;
}

// The pane that tells why an order cannot be taken, with its four jumps.
void BuildTaskUnablePane(Transform* pane, WarningPopUpPanel* panel) {
    auto* pop = pane->gameObject()->AddComponent<WarningTaskUnablePop>();
    pop->levelText = Text("Level", pane, {400.0f, 44.0f}, {0.0f, -60.0f}, "", 26);
    // The four jump buttons share one position, and the pop-up keeps a reference to each so that
    // the one fitting the reason can be shown. The jumps themselves are methods of the warning
    // panel, which is why the handlers are bound to the panel and not to the pop-up.
    pop->toTrailButton = Button("ToTrailButton", pane, {260.0f, 70.0f}, {0.0f, -150.0f}, "去购买挂车", panel,
                                &WarningPopUpPanel::StaffManageButton)
                             .button->gameObject();
    pop->toTruckButton = Button("ToTruckButton", pane, {260.0f, 70.0f}, {0.0f, -150.0f}, "去购买车辆",
                                [panel] { panel->TruckShopButton(0); })
                             .button->gameObject();
    pop->toLogisticsButton = Button("ToLogisticsButton", pane, {260.0f, 70.0f}, {0.0f, -150.0f}, "升级物流部",
                                    [panel] { panel->DepartmentButton(2); })
                                 .button->gameObject();
    pop->toSkillManagerButton = Button("ToSkillButton", pane, {260.0f, 70.0f}, {0.0f, -150.0f}, "提升技能", panel,
                                       &WarningPopUpPanel::SkillManageButton)
                                    .button->gameObject();
    panel->taskUnablePop = pop;
}

// The reward list: a title and one row per reward.
void BuildRewardListPane(Transform* pane, WarningPopUpPanel* panel, Platform::Text* title) {
    auto* pop = pane->gameObject()->AddComponent<WarningGetRewardPop>();
    // The pane's general text, made in BuildWarnings, is reused as the heading, so no second text
    // is created for it.
    pop->titleText = title;
    GameObject* layout = UI::Node("Layout", pane, {800.0f, 240.0f}, {0.0f, -80.0f});
    // Rewards are 120 wide with gaps of 10, so six take 6 x 120 + 5 x 10 = 770 of the 800 units. A
    // seventh would make it 900 and run over. Width expansion and control are off to keep the
    // squares from being stretched.
    auto* group = layout->AddComponent<Platform::HorizontalLayoutGroup>();
    group->spacing = 10.0f;
    group->childForceExpandWidth = false;
    group->childControlWidth = false;
    pop->layout = layout;
    GameObject* row = UI::Node("RewardClone", pane, {120.0f, 120.0f});
    auto* unit = row->AddComponent<RewardUnitPane>();
    unit->rewardMark = UI::AddImage(row, {1.0f, 1.0f, 1.0f, 0.2f}, false);
    unit->rewardValueText = Text("Value", row->transform(), {120.0f, 40.0f}, {0.0f, -40.0f}, "", 20);
    // The template stays hidden and outside the layout, so it is neither seen nor counted as a
    // reward.
    row->SetActive(false);
    pop->unitClone = row;
    panel->rewardPop = pop;
}

// ---- the warnings ----

void BuildWarnings(Transform* root, MenuCanvas* menu) {
    GameObject* go = UI::ScaledCanvas("WarningPopUpPanel", root, {.sortingOrder = 10});
    // A nested canvas normally takes its order from its parent. With its own sorting it stays in
    // front of panels that are created after it under the same root, such as the tutorial and the
    // story panel.
    go->GetComponent<Platform::Canvas>()->SetOverrideSorting(true);
    auto* panel = go->AddComponent<WarningPopUpPanel>();
    // Created before the box so that it lies behind it. The two are separate siblings with their
    // own views, so the shade and the box can be shown and hidden independently.
    GameObject* black = UI::Backdrop("BlackView", go->transform(), UI::kShade);
    panel->blackView = black->AddComponent<Platform::UIView>();
    black->SetActive(false);
    GameObject* box = UI::Node("PopUpView", go->transform(), {900.0f, 560.0f});
    UI::AddImage(box, kPanel);
    panel->popUpView = box->AddComponent<Platform::UIView>();
    // The position in this table is the pane's number, the same number that WarningPopUpType
    // gives. The loop reads one text per pane, so kPaneCount must not be greater than the 14 texts
    // here, and a new type needs its text at the matching place. The empty ones still produce a
    // text object.
    static const char* kTexts[] = {"",
                                   "员工数量已达上限，请升级人事部",
                                   "招聘成功！",
                                   "很遗憾，招聘失败",
                                   "可用车辆不足，请升级物流部",
                                   "寻找城市次数不足",
                                   "车库数量已达上限，请升级建设部",
                                   "",
                                   "金条兑换金钱",
                                   "抱歉，你的金钱不足",
                                   "暂时无法接取该任务",
                                   "添加客服微信，领取福利",
                                   "恭喜获得",
                                   "版本更新补偿"};
    for (int i = 0; i < WarningPopUpPanel::kPaneCount; ++i) {
        GameObject* pane = UI::StretchedNode("Pane" + std::to_string(i), box->transform());
        Platform::Text* text = Text("Text", pane->transform(), {820.0f, 300.0f}, {0.0f, 60.0f}, kTexts[i], 32);
        // The conditions from here on add what a pane needs beyond its text. Types not named in
        // them stay with the text and the shared close button.
        if (i == static_cast<int>(WarningPopUpType::NormalPane)) panel->normalText = text;
        if (i == static_cast<int>(WarningPopUpType::CompanyUpgrade)) {
            auto* pop = pane->AddComponent<WarningCompanyUpgradePop>();
            // The pane's general text doubles as the upgrade's description, so the pop-up fills in
            // an object that already exists.
            pop->describeText = text;
            pop->moneyText = Text("Money", pane->transform(), {400.0f, 50.0f}, {0.0f, -60.0f}, "", 30);
            GameObject* diamondRow = UI::Node("DiamondRow", pane->transform(), {400.0f, 50.0f}, {0.0f, -120.0f});
            pop->diamondText = Text("Diamond", diamondRow->transform(), {400.0f, 50.0f}, {}, "", 30);
            Button("OKButton", pane->transform(), {240.0f, 80.0f}, {0.0f, -210.0f}, "领取", pop,
                   &WarningCompanyUpgradePop::OKButton);
            panel->companyUpgradePane = pop;
        }
        if (i == static_cast<int>(WarningPopUpType::ChangeMoney)) BuildExchangePane(pane->transform(), panel);
        if (i == static_cast<int>(WarningPopUpType::TaskUnable)) BuildTaskUnablePane(pane->transform(), panel);
        if (i == static_cast<int>(WarningPopUpType::GetReward)) BuildRewardListPane(pane->transform(), panel, text);
        if (i == static_cast<int>(WarningPopUpType::Compensate)) {
            auto* pop = pane->AddComponent<WarningCompensatePop>();
            pop->coinText = Text("Coin", pane->transform(), {300.0f, 60.0f}, {0.0f, -60.0f}, "", 36);
            panel->compensatePop = pop;
        }
        // The panes lie on top of each other in one box, so they all start hidden. The index in
        // paneList equals the type's value, which lets the panel find a pane by casting the type.
        pane->SetActive(false);
        panel->paneList[i] = pane;
    }
    // One button serves all the panes. It belongs to the box and is created after them, so it is
    // drawn over their contents. It also overlaps the upgrade pane's own button, and the panel
    // keeps a reference to it.
    panel->closeButton =
        Button("CloseButton", box->transform(), {200.0f, 70.0f}, {0.0f, -220.0f}, "关闭", panel,
               &WarningPopUpPanel::CloseButton)
            .button->gameObject();
    box->SetActive(false);
    menu->warningPopUpPanel = panel;
}

// The showroom stage: the shown vehicle on its point and the orbit camera
// around it (the menu's panels stand in front of it).
void BuildShowroom() {
    // These are world objects with no canvas above them. The camera points, the part anchors and
    // the shown vehicle's position all relate to ShowPoint, so moving that one node moves the
    // whole arrangement; the driver row hangs on its own object.
    GameObject* stage = GameObject::Create("TruckShowCreater");
    GameObject* point = GameObject::Create("ShowPoint", stage->transform());
    auto* show = stage->AddComponent<TruckShowCreater>();
    show->showPoint = point->transform();
    // The focus camera: the orbit around the shown vehicle, flown to the
    // vehicle's camera points by the factory's pages.
    GameObject* rig = GameObject::Create("ShowroomCameraRig");
    GameObject* cam = GameObject::Create("ShowroomCamera", rig->transform());
    cam->AddComponent<Platform::Camera>()->backgroundColor = {0.12f, 0.2f, 0.3f, 1.0f};
    auto* orbit = cam->AddComponent<FocusRotateCamera>();
    FocusRotateValue view;
    // The whole vehicle between the hub's side panes.
    view.camDistance = 12.0f;
    view.camHeight = 2.0f;
    view.lerpSpeed = 5.0f;
    view.canScale = true;
    // The same point and view are given twice: SetTarget makes them the current ones, and the base
    // fields keep them while the camera is sent to other targets.
    orbit->SetTarget(point, view);
    orbit->baseTarget = point;
    orbit->baseValue = view;
    orbit->xRotate = 150.0f;
    orbit->yRotate = 10.0f;
    // The controller sits on the rig and the orbit on the camera below it, so the two have to be
    // connected by hand.
    auto* controller = rig->AddComponent<CNTFocusRotateCameraController>();
    controller->rotateCamera = orbit;

    // Part anchors just outside a tractor's cab and frame (front to +z),
    // each with the point the camera flies to when its hotspot is tapped.
    const struct {
        const char* name;
        FocusPartType type;
        Platform::Vector3 at, camera;
    } anchors[] = {
        {"HoodAnchor", FocusPartType::Hood, {0.0f, 3.0f, 3.4f}, {0.0f, 4.5f, 9.0f}},
        {"DoorAnchor", FocusPartType::Door, {-1.5f, 2.2f, 1.8f}, {-7.0f, 2.6f, 2.5f}},
        {"WheelFrontAnchor", FocusPartType::WheelFront, {-1.5f, 0.6f, 2.0f}, {-6.0f, 1.2f, 3.5f}},
        {"WheelBackAnchor", FocusPartType::WheelBack, {-1.5f, 0.6f, -2.0f}, {-6.0f, 1.2f, -3.5f}},
        {"LicenseAnchor", FocusPartType::License, {0.0f, 0.8f, 3.4f}, {0.0f, 1.5f, 8.0f}},
    };
    // The stand's camera points, in the order of the career presets (head,
    // body, plate, driver's seat, co-driver's seat, icon view).
    const struct {
        const char* name;
        // Both places are measured from ShowPoint. The second is the spot the camera looks at, not
        // an angle, so a point can be moved without working out its rotation again.
        Platform::Vector3 at, lookAt;
    } points[] = {
        {"HeadPoint", {-5.0f, 3.2f, 8.0f}, {0.0f, 2.0f, 2.0f}},
        {"BodyPoint", {-10.0f, 3.0f, -2.0f}, {0.0f, 1.5f, -1.0f}},
        {"LicensePoint", {0.0f, 1.2f, 7.0f}, {0.0f, -0.2f, 3.4f}},  // the plate high, over the plate page
        {"DriverPoint", {-7.0f, 3.2f, 4.0f}, {-0.5f, 2.0f, 1.6f}},
        {"CopilotPoint", {7.0f, 3.2f, 4.0f}, {0.5f, 2.0f, 1.6f}},
        {"IconPoint", {6.0f, 4.0f, 9.0f}, {0.0f, 1.5f, 0.0f}},
    };
    auto* cameraPoints = point->AddComponent<FocusTargetObject>();
    for (const auto& p : points) {
        GameObject* go = GameObject::Create(p.name, point->transform());
        go->transform()->SetLocalPosition(p.at);
        // The direction is the difference of the two places. For the plate it is (0, -0.2 - 1.2,
        // 3.4 - 7) = (0, -1.4, -3.6), so the camera looks back and down, and the plate appears
        // above the middle of the picture. The rotation is set in world space while the positions
        // are local; they agree because neither the stage nor ShowPoint is turned here.
        go->transform()->SetRotation(Platform::Quaternion::LookRotation(p.lookAt - p.at));
        // The list is addressed by position, so the order of the table must stay that of the
        // presets.
        cameraPoints->cameraPointList.emplace_back(go->transform());
    }

    // The driver showroom: the roster's drivers in a row beside the stand,
    // shown while the factory's driver page is open.
    GameObject* drivers = GameObject::Create("DriverShowCreater");
    GameObject* start = GameObject::Create("StartPoint", drivers->transform());
    start->transform()->SetLocalPosition({4.0f, 0.0f, 6.0f});
    auto* row = drivers->AddComponent<DriverShowCreater>();
    row->startPoint = start->transform();
    row->unitPosAdd = {1.2f, 0.0f, 0.0f};
    // The drivers get a view of their own, much closer than the vehicle's: a distance of 3.5
    // instead of 12 and a height of 1 instead of 2.
    row->focusValue.camHeight = 1.0f;
    row->focusValue.camDistance = 3.5f;
    row->focusValue.maxAngle = 30.0f;
    row->focusValue.normalSpeed = 0.0f;
    row->focusValue.lerpSpeed = 5.0f;
    GameObject* looks = GameObject::Create("DriverShowFigures", drivers->transform());
    // Switched off before the figures are added, so they are hidden from the moment they are
    // created. Just the parent is inactive: the figures' own state is left alone, so a copy placed
    // under an active parent can be seen at once.
    looks->SetActive(false);
    // The roster is built with the career data (its instance registers once
    // the scene wakes).
    GameObject* rosterObject = GameObject::Find("DriverManager");
    // The roster is looked up by its object's name because its instance is not registered yet. If
    // the object or its component is missing, no figures are built and the rest of the showroom
    // still stands.
    if (DriverManager* roster = rosterObject ? rosterObject->GetComponent<DriverManager>() : nullptr) {
        const Platform::Color shirts[] = {{0.25f, 0.45f, 0.75f, 1.0f}, {0.8f, 0.3f, 0.25f, 1.0f},
                                          {0.3f, 0.6f, 0.35f, 1.0f},   {0.85f, 0.65f, 0.2f, 1.0f},
                                          {0.55f, 0.35f, 0.7f, 1.0f},  {0.2f, 0.2f, 0.25f, 1.0f}};
        for (size_t i = 0; i < roster->driverDataList.size(); ++i) {
            DriverData* driver = roster->driverDataList[i].get();
            // Empty entries are passed over, and a driver who already has a figure keeps it.
            if (!driver || driver->driverShowPrefab) continue;
            Platform::HumanFigureLook look;
            // The colours repeat after six: drivers 0 and 6 get the same shirt. The index counts
            // skipped entries too, so a driver's colour depends on the place in the roster alone.
            look.shirt = shirts[i % std::size(shirts)];
            // The driver's key makes the name distinct, and the same name is given to the figure
            // builder.
            const std::string name = "driver_show_" + driver->keyID;
            GameObject* figure = GameObject::Create(name, looks->transform());
            Platform::HumanFigure::Build(figure, look, name);
            figure->AddComponent<DriverShowController>();
            // The roster entry holds the finished figure, which is how the driver row gets from a
            // driver's data to something to show.
            driver->driverShowPrefab = figure;
        }
    }

    // The part's node stays at ShowPoint's origin and has two children, the hotspot's place and
    // the camera's place. Their coordinates can therefore be read straight from the table, without
    // one being relative to the other.
    for (const auto& a : anchors) {
        GameObject* go = GameObject::Create(a.name, point->transform());
        auto* unit = go->AddComponent<FocusPartUnit>();
        unit->partType = a.type;
        GameObject* part = GameObject::Create("PartPoint", go->transform());
        part->transform()->SetLocalPosition(a.at);
        unit->partPoint = part->transform();
        GameObject* view = GameObject::Create("FocusCameraPoint", go->transform());
        view->transform()->SetLocalPosition(a.camera);
        // The camera faces the part it belongs to. For the hood the direction is (0, 3 - 4.5, 3.4
        // - 9) = (0, -1.5, -5.6), a look back at the cab and slightly down.
        view->transform()->SetRotation(Platform::Quaternion::LookRotation(a.at - a.camera));
        unit->focusCameraPoint = view->transform();
    }
}

}  // namespace

void BuildBSMenuScene(Platform::Scene) {
    BindCareerMenu();
    Scenes::BindFramework();
    BindVehicle();
    // This has to come before BuildShowroom at the end, which searches for the "DriverManager"
    // object and makes no driver figures if it is not there.
    BuildCareerData();
    SetUpCompanyMenu();
    // The legacy advert manager comes with the interface record from the
    // loading screen and stays for the run; a menu started on its own gets
    // one without a record.
    if (!AdManager::Instance()) GameObject::Create("MenuAds")->AddComponent<AdManager>();

    // The canvas that the panels below are attached to. Siblings are drawn in the order they are
    // created, so moving a call further down also moves its panel in front of the others.
    GameObject* root = UI::ScaledCanvas("MenuRoot");
    auto* menu = root->AddComponent<MenuCanvas>();
    menu->rectSelf = RectTransform::Of(root);
    // The control settings that the settings panel's sensitivity row edits.
    GameObject::Create("ControlSetting", root->transform())->AddComponent<ControlSettingTruck>();
    auto* config = root->AddComponent<TaskMapConfig>();
    config->cityShowClone = BuildCityShowClone(root->transform());
    // Stages 0 to 2 have their own marker picture. The template was made with the picture of stage
    // 0, so a display for another stage has to be given its sprite from here.
    for (int stage = 0; stage < 3; ++stage) config->stageSprites[stage] = TaskMapBackground::MarkerSprite(stage);

    // Under the top bar: the hub (the showroom shows through it), the pages
    // its buttons open and the main menu panel.
    BuildHub(root->transform(), menu);
    // The menu canvas of the scene's top-level panels: the channel's
    // certification and the splash advert, once a run.
    TCMainPanel* mainPanel = BuildMenuMainPanel(root->transform(), menu);
    root->AddComponent<BSMenuCanvas>()->mainPanel = mainPanel;
    BuildTaskMap(root->transform(), menu, config);
    // This call gets nothing but the menu, whose taskMapPanel link was set by BuildTaskMap just
    // above.
    BuildCompanyTaskMapPanes(menu);
    BuildCurrentJob(root->transform(), menu);
    BuildMenuDepartments(root->transform(), menu);
    BuildMenuStaffCenter(root->transform(), menu);
    BuildMenuDailyMissions(root->transform(), menu);
    // Panels built before this line lie under the top bar and leave it usable, while those built
    // after it cover it. A new page belongs on one side or the other depending on whether it has
    // its own way back.
    BuildMenuTopPanel(root->transform(), menu);
    // Top right; the placeholder graphic hides itself at start.
    GameObject* jump = UI::AnchoredNode("JumpButton", root->transform(), {1.0f, 1.0f}, {1.0f, 1.0f}, {200.0f, 100.0f},
                                        {-140.0f, -90.0f});
    jump->AddComponent<Platform::Image>();
    jump->AddComponent<SDKJumpButtonManager>();
    // Over the top bar: the pages with their own way back.
    BuildRegions(root->transform(), menu);
    // The company level and the skills, opened from the departments panel.
    BuildCompanyUpGradePanel(root->transform(), menu);
    BuildSkillViewPanel(root->transform(), menu);
    BuildCompanyInfoPanel(root->transform(), menu);
    BuildStaffRewardDetailPanel(root->transform(), menu);
    BuildMenuSettings(root->transform(), menu);
    BuildMenuGifts(root->transform(), menu);
    BuildBusLineMenu(root->transform());
    // Needs the main panel as well as the menu, so it has to follow BuildMenuMainPanel, which
    // returns it.
    BuildPassengerModes(root->transform(), menu, mainPanel);
    BuildPaintShop(root->transform());
    // The older mission map, hidden: the developer pane opens it.
    BuildMissionMap(root->transform(), menu);

    // Built before the tutorial but still shown in front of it, because the warnings have their
    // own canvas with sorting order 10.
    BuildWarnings(root->transform(), menu);
    // The tutorial, over the pages and under the warnings.
    BuildMenuGuidePanel(root->transform());
    BuildStoryPanel(root->transform(), menu);
    // The hub is read from the menu's link, so BuildHub must have run by now.
    BuildShop(menu->truckFactoryPanel.get(), menu);

    BuildPublicCanvas();

    GameObject::Create("BWADManager")->AddComponent<BWADManager>();
    // Comes last and takes no parent: the showroom is not part of the canvas, so its place among
    // these calls does not affect what is drawn over what. It does depend on the career data built
    // at the top.
    BuildShowroom();
}

}  // namespace Scenes
