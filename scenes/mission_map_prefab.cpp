/*
 * Builds the mission map's whole object tree and wires its panes together while the panel is still
 * hidden. A flow component on the panel holds the shared state: the selected map point, the tab in
 * use, the destination and the selected job. Every tap on a city, tab, arrow, job or truck goes
 * through it; it refills the job list, redraws the route and re-centres the map. Each fill runs
 * city first, then destination, jobs and route, since each step reads what the one before has set.
 * Starting turns the selected job into an order, hands it to the jobs manager and enters the game
 * scene.
 */
#include "scenes/mission_map_prefab.h"

#include <memory>
#include <string>
#include <vector>

#include "career/data/tc_city_data.h"
#include "career/data/tc_city_data_manager.h"
#include "career/data/tc_task_data.h"
#include "framework/panels/bezier_path_pane.h"
#include "framework/panels/panel_view_base.h"
#include "framework/scene_flow/scene_config.h"
#include "framework/utilities/design_table.h"
#include "menus/current_job_panes.h"
#include "menus/menu_canvas.h"
#include "menus/truck_factory_panel.h"
#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/ui/ui.h"
#include "scenes/ui_builders.h"
#include "trip/city_data_manager.h"
#include "trip/job_data_object.h"
#include "trip/jobs_data_manager.h"
#include "trip/mission_map_host.h"
#include "trip/mission_map_panel.h"
#include "vehicle/truck_config.h"
#include "vehicle/truck_data.h"

namespace Scenes {

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::RectTransform;
using Platform::Transform;
using Platform::Vector2;

// The two colours with low alpha, kSelect and kCover, are laid over other graphics, so what lies
// under them has to stay readable.
constexpr Color kSea{0.1f, 0.22f, 0.34f, 1.0f};
constexpr Color kLand{0.2f, 0.32f, 0.26f, 1.0f};
constexpr Color kPanel{0.08f, 0.12f, 0.18f, 0.94f};
constexpr Color kCell{0.16f, 0.2f, 0.26f, 1.0f};
constexpr Color kButton{0.2f, 0.45f, 0.75f, 1.0f};
constexpr Color kSelect{0.96f, 0.62f, 0.12f, 0.45f};
constexpr Color kPoint{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color kPay{1.0f, 0.82f, 0.35f, 1.0f};
constexpr Color kCover{0.0f, 0.0f, 0.0f, 0.6f};

// Where the older table's cities lie, by longitude and latitude.
struct Place {
    // Compared with the table's name by plain equality in BuildMap, not by the looser SameCity, so
    // a spelling that differs by one character leaves the city without a place.
    const char* name;
    float lon, lat;
};
// BuildMap turns each pair into map units from the region's middle. 上海 gives (121.5 - 116) * 120 =
// 660 across and (31.2 - 35.5) * 110 = -473 up, that is, below the middle. The map is 2400 by
// 1600, so a place has to stay within 1200 and 800 units of the middle to lie on it.
constexpr Place kPlaces[] = {{"北京", 116.4f, 39.9f}, {"天津", 117.2f, 39.1f}, {"石家庄", 114.5f, 38.0f},
                             {"济南", 117.0f, 36.7f}, {"郑州", 113.6f, 34.7f}, {"上海", 121.5f, 31.2f}};
// The map's units per degree and the middle of the region shown.
constexpr float kPerLon = 120.0f, kPerLat = 110.0f, kMidLon = 116.0f, kMidLat = 35.5f;
// The map's part left free by the right pane and the bottom pane: a route
// is centred there.
const Vector2 kFreeCentreOffset{350.0f, -140.0f};

Platform::Text* Text(const std::string& name, Transform* parent, Vector2 size, Vector2 pos, const std::string& text,
                     int fontSize = 26, Color color = Color::white) {
    return UI::Label(name, parent, size, pos, text, {.fontSize = fontSize, .color = color});
}

// An empty action adds no listener, so a caller may pass one and wire the button itself
// afterwards.
UI::CaptionedButton Button(const std::string& name, Transform* parent, Vector2 size, Vector2 pos,
                           const std::string& caption, std::function<void()> action, Color color = kButton) {
    UI::CaptionedButton b = UI::CaptionButton(name, parent, size, pos, color, caption, {.fontSize = 28});
    if (action) b.button->onClick.Add(std::move(action));
    return b;
}

GameObject* Mark(const std::string& name, Transform* parent, Vector2 size, Vector2 pos, Color color) {
    GameObject* go = UI::Node(name, parent, size, pos);
    UI::AddImage(go, color, false);
    return go;
}

// What the mission map asks of the menu.
class MenuMissionMapHost : public Platform::Behaviour, public MissionMapMenu {
public:
    // Tested before each use below, so a call that comes without a menu does nothing, answers
    // false or falls back to a default size.
    Platform::Ref<MenuCanvas> menu;

    void SetMissionMapPage() override {
        if (menu) menu->currentPage = MenuCanvas::Page::MissionMap;
    }
    void ShowCurrentJobPanel() override {
        if (menu && menu->currentJobPanel) menu->currentJobPanel->Show();
    }
    bool CurrentJobPanelShown() override {
        return menu && menu->currentJobPanel && menu->currentJobPanel->gameObject()->activeSelf();
    }
    void HideCurrentJobPanel() override {
        if (menu && menu->currentJobPanel) menu->currentJobPanel->Hide();
    }
    // Both the menu and its hub have to be there before the page is changed; otherwise the page
    // would say MenuStart with no hub to show.
    void ShowHub() override {
        if (!menu || !menu->truckFactoryPanel) return;
        menu->currentPage = MenuCanvas::Page::MenuStart;
        menu->truckFactoryPanel->Show();
    }
    // Without a canvas rectangle the panel gets 1920 by 1080, the size whose middle BuildMap also
    // uses to place the map.
    Vector2 CanvasSize() override {
        if (menu && menu->rectSelf) return menu->rectSelf->size();
        return {1920.0f, 1080.0f};
    }

    void OnDestroy() override {
        // A menu scene loaded after this one may have bound its own already.
        if (Platform::Bindings::Find<MissionMapMenu>() == this) Platform::Bindings::Unbind<MissionMapMenu>();
    }
};

// True when either name contains the other, so "北京" and "北京市" match whichever table holds the
// longer form. Empty names are turned away first: a search for an empty string succeeds at
// position 0, and one blank name would then match every city.
bool SameCity(const std::string& a, const std::string& b) {
    return !a.empty() && !b.empty() && (a.find(b) != std::string::npos || b.find(a) != std::string::npos);
}

// The task city of an older city name: the first whose name matches.
std::shared_ptr<TCCityData> TaskCity(const std::string& name) {
    TCCityDataManager* cities = TCCityDataManager::Instance();
    if (!cities) return nullptr;
    // The order of cityList decides between several matches, and null entries are passed over.
    for (const auto& city : cities->cityList)
        if (city && SameCity(city->cityName, name)) return city;
    return nullptr;
}

// What ties the panes together: the city whose jobs are listed, the list
// for the destination chosen, the route of the selected job, and the start.
class MissionMapFlow : public Platform::Behaviour {
public:
    // These references are filled by BuildMissionMap and BuildJobList. Most methods test them
    // before use, so a pane that is absent makes its own step drop out.
    Platform::Ref<MissionMapPanel> panel;
    Platform::Ref<JobListSelectToCityPane> toCity;
    Platform::Ref<BezierPathPane> path;
    Platform::Ref<Platform::Text> cityText;
    Platform::Ref<JobListTopButtonUnit> mainTab, cityTab;
    // Chooses the source of the list in ListJobs: true for the departure city's own jobs, false
    // for the main line. It also decides whether a change of destination needs a new list.
    bool cityJobs = true;

    // Marks the panes for one refill each time the panel is shown. The work itself waits for the
    // next Update.
    void OnEnable() override { pending_ = true; }
    // The panes' own start-up runs first.
    void Update() override {
        // The flag is cleared before the work, so one showing leads to one fill, not one on every
        // frame.
        if (!pending_) return;
        pending_ = false;
        NameTruckCells();
        // The point has to be selected before ShowCity, which finds its city through the map's
        // selectPoint.
        if (MapPathView* map = Map()) map->SelectCurrentCityMapPoint();
        ShowCity();
    }

    // Null when the panel or its map is gone; callers test the result and need not test the panel
    // as well.
    MapPathView* Map() const { return panel ? panel->mapPathView.get() : nullptr; }
    JobListPane* List() const { return panel ? panel->jobListPane.get() : nullptr; }

    // Looks up the selected point's name in the older city table. Null stands for no map, no
    // selection or no manager, and the callers take it as a city with no name and no jobs.
    std::shared_ptr<CityDataManager::CityUnit> CurrentCity() const {
        MapPathView* map = Map();
        CityDataManager* cities = CityDataManager::Instance();
        if (!map || !map->selectPoint || !cities) return nullptr;
        return cities->GetCity(map->selectPoint->cityName);
    }

    // The selected point's city: its destinations from the first, its jobs.
    void ShowCity() {
        // May be null, and is passed on as such: the label goes blank and the chooser is given no
        // city.
        auto city = CurrentCity();
        if (cityText) cityText->SetText(city ? city->cityName : "");
        if (toCity) {
            // The chooser needs the new city before it refreshes, and ListJobs has to follow both,
            // because it asks the chooser for the destination that now stands.
            toCity->currentCityData = city;
            toCity->ReflashNewCity();
        }
        ListJobs();
    }

    // The map picks the neighbouring point for a step of -1 or 1; the name, destinations and jobs
    // are then all rebuilt from that point.
    void StepCity(int step) {
        if (MapPathView* map = Map()) map->SelectNextMapPoint(step);
        ShowCity();
    }
    void StepDestination(int step) {
        // The chooser moves first so that ListJobs reads the new destination. On the main line tab
        // the list doesn't depend on the destination, so it is left as it is, along with its
        // selected job.
        if (toCity) toCity->AddButton(step);
        if (cityJobs) ListJobs();
    }
    // Called by the point's button after the point has had its own TouchButton, so the selection
    // is settled by now. A locked point changes nothing in the panes.
    void PointTapped(MapPointUnit* point) {
        if (!point || point->isLock()) return;
        ShowCity();
    }
    void SelectTab(bool city) {
        // Set before ListJobs, which reads it to choose the source; the highlighted tab is a
        // separate matter, left to the list pane.
        cityJobs = city;
        if (JobListPane* list = List()) list->SelectJobButton(city ? cityTab.get() : mainTab.get());
        ListJobs();
    }

    // Rebuilds the cells for the current tab and then brings the route in line with them. Every
    // change of city, tab or, for city jobs, destination ends here.
    void ListJobs() {
        JobListPane* list = List();
        if (!list) return;
        if (cityJobs) {
            // With no city the list is created from an empty vector instead of being skipped, so
            // the jobs of the city shown before don't stay on screen.
            auto city = CurrentCity();
            list->CreateList(city ? city->branchLineJobList : std::vector<std::shared_ptr<JobsDataUnit>>{},
                             toCity ? toCity->CurrentLinkCity() : "");
        } else {
            list->MainJobButton();
        }
        // The cells get names by their place in the list, Job0, Job1 and so on, given anew after
        // each rebuild. A name therefore says where a cell stands, not which job it holds.
        for (size_t i = 0; i < list->jobsList.size(); ++i)
            if (list->jobsList[i]) list->jobsList[i]->gameObject()->SetName("Job" + std::to_string(i));
        ShowSelectedPath();
    }

    // The list has to take the selection first, since ShowSelectedPath reads the job back from
    // selectUnit and not from the cell passed in.
    void SelectCell(JobListPaneUnit* cell) {
        if (JobListPane* list = List()) list->SelectUnit(cell);
        ShowSelectedPath();
    }

    // The job cells' lock follows the vehicle chosen.
    void TruckChosen() {
        // Refreshes the cells in place without rebuilding the list, so the selected job and its
        // route stay as they were when another truck is picked.
        if (JobListPane* list = List())
            for (const auto& cell : list->jobsList)
                if (cell) cell->Reflash();
    }

    // Draws the selected job's route between two city points, puts the distance beside it and
    // moves the map so that the panes don't cover it. It stops early when a piece is absent, which
    // leaves the remaining parts as they stood.
    void ShowSelectedPath() {
        JobListPane* list = List();
        MapPathView* map = Map();
        if (!list || !map) return;
        // With nothing selected the whole path pane is switched off, and the distance label with
        // it, as BuildMap makes that label a child of the pane.
        if (!list->selectUnit || !list->selectUnit->currentUnit) {
            if (map->pathPane) map->pathPane->SetActive(false);
            return;
        }
        const JobsDataUnit& job = *list->selectUnit->currentUnit;
        map->ShowJobPath(job);
        // The destination comes from the job itself and not from the chooser, because a main line
        // job need not agree with the destination chosen there.
        auto to = CityDataManager::ToCityData(job);
        MapPointUnit* end = nullptr;
        // Takes the first point that answers for the destination city. If none does, end stays
        // null and the method returns below before it moves anything.
        for (const auto& p : map->mapPointUnits)
            if (p && to && p->IsThisCity(to)) {
                end = p.get();
                break;
            }
        // Read after ShowJobPath, so a selection changed during that call is the one used for the
        // start, the centre and the city label.
        MapPointUnit* start = map->selectPoint.get();
        if (!start || !end || !path || !path->startPoint || !path->endPoint) return;
        // The positions can be copied as they are: the path pane is stretched over the map, so its
        // markers and the city points share one coordinate space.
        const Vector2 a = RectTransform::Of(start->gameObject())->anchoredPosition();
        const Vector2 b = RectTransform::Of(end->gameObject())->anchoredPosition();
        path->startPoint->SetAnchoredPosition(a);
        path->endPoint->SetAnchoredPosition(b);
        // Has to come after both ends are moved, since the curve is laid out from them.
        path->Reflash();
        // The distance beside the middle of the route, on the side away from
        // the curve's bulge.
        if (map->distanceText) {
            // A unit vector at right angles to the route, on the right hand when going from a to
            // b. From 北京 at (48, 484) to 上海 at (660, -473) it is (-957, -612) normalised, about
            // (-0.84, -0.54). The label then lands 70 units from the middle (354, 5.5), near (295,
            // -32).
            const Vector2 side = Vector2(b.y - a.y, a.x - b.x).normalized();
            RectTransform::Of(map->distanceText->gameObject())->SetAnchoredPosition((a + b) * 0.5f + side * 70.0f);
        }
        // The offset is half the right pane's 700 units and about half of the 270 that the bottom
        // pane takes with its margin. For 北京 to 上海 the centre passed is (704, -134.5). The panel
        // needs no test of its own here: List() has returned a list, and it can do so only through
        // a live panel.
        panel->SetMapCenter((a + b) * 0.5f + kFreeCentreOffset);
        if (cityText) cityText->SetText(start->cityName);
    }

    // The job of the selected cell becomes the current job: an order from
    // the departure city's first logistics centre to the destination's, in
    // the chosen vehicle's class, and the game scene.
    void StartJob() {
        JobListPane* list = List();
        // Nothing happens unless the panel has set canStart and a cell with a job is selected. The
        // start button calls the panel's StartButton before this method, so canStart is read after
        // the panel has had its say.
        if (!panel || !panel->canStart || !list || !list->selectUnit || !list->selectUnit->currentUnit) return;
        const JobsDataUnit& job = *list->selectUnit->currentUnit;
        auto order = OrderOf(job);
        JobsDataManager* jobs = JobsDataManager::Instance();
        // The order is null when a city isn't found or has no logistics centre. The scene is then
        // not entered, and the player stays on the map.
        if (!order || !jobs || !jobs->jobDataObject) {
            Platform::Debug::LogError("mission map: no logistics centres for " + job.fromCity + " - " + job.toCity);
            return;
        }
        // The order has to be stored before the scene changes, as nothing else here carries it
        // over to the game scene.
        jobs->jobDataObject->SetJob(order);
        SceneConfig::EnterGameScene();
    }

    // Builds the order without touching the flow's state. Null tells the caller that no usable
    // order can be made of this job.
    static std::shared_ptr<TCTaskData> OrderOf(const JobsDataUnit& job) {
        auto from = TaskCity(job.fromCity);
        auto to = TaskCity(job.toCity);
        // Both centre lists have to hold something before front() is called on them below, which
        // is undefined for an empty list.
        if (!from || !to || from->logisticsCenterGroup.centerList.empty() || to->logisticsCenterGroup.centerList.empty())
            return nullptr;
        auto order = std::make_shared<TCTaskData>();
        TruckConfig* trucks = TruckConfig::Instance();
        auto truck = trucks ? trucks->CurrentTruckData() : nullptr;
        // Without a current truck the order falls back to the plain Truck class, so the field is
        // set either way.
        order->carType = truck ? truck->type : TCCarType::Truck;
        order->passengerCount = job.passengerCount;
        order->SetFromLogisticsCenterData(from->logisticsCenterGroup.centerList.front());
        order->SetToLogisticsCenterData(to->logisticsCenterGroup.centerList.front());
        // The order's own check has the last word; an order that counts itself as null is reported
        // in the same way as a city that wasn't found.
        return order->IsNull() ? nullptr : order;
    }

private:
    // The truck cells by their vehicle's id, once built.
    void NameTruckCells() {
        // Runs at each refill and not at build time, because the build makes just the template and
        // the cells come later. Cells with no vehicle keep the name they have.
        if (!panel || !panel->truckSelectPane) return;
        for (const auto& cell : panel->truckSelectPane->cells)
            if (cell && cell->truckData) cell->gameObject()->SetName("Truck" + cell->truckData->id);
    }

    // Survives being hidden: if the panel closes before its Update has run, the fill is still due
    // at the next opening.
    bool pending_ = false;
};

// A tap on a job cell (copies follow their own cell).
class MissionJobCellTap : public Platform::Behaviour {
public:
    void Tap() {
        // The flow is looked up through the parents at each tap and the cell on the same object,
        // so a copied cell needs no wiring of its own.
        if (auto* flow = GetComponentInParent<MissionMapFlow>()) flow->SelectCell(GetComponent<JobListPaneUnit>());
    }
};

// A tap on a truck cell.
class MissionTruckCellTap : public Platform::Behaviour {
public:
    void Tap() {
        // The cell is on this very object and the pane is one of its parents. If either isn't
        // there, the tap does nothing.
        auto* cell = GetComponent<SelectTruckPaneUnit>();
        auto* pane = GetComponentInParent<MissionTruckSelectPane>();
        if (!cell || !pane) return;
        // The choice has to be made before TruckChosen, which makes the job cells work out their
        // locks again for the vehicle now selected.
        pane->SelectTruck(cell->truckData);
        if (auto* flow = GetComponentInParent<MissionMapFlow>()) flow->TruckChosen();
    }
};

// Makes a button that is also a tab unit, and gives the unit the button's own image and caption so
// that the list pane can restyle them when the tab changes.
JobListTopButtonUnit* Tab(const std::string& name, Transform* parent, Vector2 pos, const std::string& caption,
                          std::function<void()> action) {
    UI::CaptionedButton b = Button(name, parent, {300.0f, 64.0f}, pos, caption, std::move(action), kCell);
    auto* tab = b.button->gameObject()->AddComponent<JobListTopButtonUnit>();
    tab->image = b.button->gameObject()->GetComponent<Platform::Image>();
    tab->text = b.caption;
    return tab;
}

// One job: name and weight, route, the two times, pay and experience, the
// goods picture (no goods-type pictures ship), the lock cover with its lock or special-need mark.
JobListPaneUnit* BuildJobCell(Transform* parent, float width, float height) {
    // Builds the template that the list pane copies for each job. Positions are counted from the
    // cell's middle, so the left-hand fields start at -width / 2 and the right-hand ones at width
    // / 2.
    GameObject* go = UI::Node("JobCell", parent, {width, height});
    UI::AddImage(go, kCell);
    auto* cell = go->AddComponent<JobListPaneUnit>();
    auto* tap = go->AddComponent<MissionJobCellTap>();
    // Bound to the tap component's method and not to a lambda over this cell; a captured pointer
    // would go on naming the template from every copy.
    go->AddComponent<Platform::Button>()->onClick.Add(Platform::Bind(tap, &MissionJobCellTap::Tap));
    Transform* t = go->transform();
    const float left = -width * 0.5f;
    // The x given is the field's middle while its text starts at the left edge, hence the half
    // width added in each call. In a cell 660 wide the name is centred at -330 + 110 + 180 = -40,
    // so its text begins at -220, just right of the goods picture, which ends at -235.
    auto field = [t](const char* name, float w, float x, float y, int size, Color color = Color::white) {
        Platform::Text* text = Text(name, t, {w, 36.0f}, {x, y}, "", size, color);
        text->SetAlignment(Platform::TextAnchor::MiddleLeft);
        return text;
    };
    cell->nameText = field("Name", 360.0f, left + 110.0f + 180.0f, 30.0f, 28);
    cell->routeText = field("Route", 360.0f, left + 110.0f + 180.0f, -10.0f, 24);
    cell->showTimeText = field("ShowTime", 250.0f, left + 110.0f + 125.0f, -42.0f, 20);
    cell->needTimeText = field("NeedTime", 250.0f, left + 360.0f + 125.0f, -42.0f, 20);
    cell->rewardText = field("Reward", 150.0f, width * 0.5f - 160.0f + 75.0f, 30.0f, 28, kPay);
    cell->xpText = field("XP", 150.0f, width * 0.5f - 160.0f + 75.0f, -10.0f, 24);
    GameObject* goods = Mark("GoodsImage", t, {80.0f, 80.0f}, {left + 55.0f, 0.0f}, Color::white);
    cell->goodsImage = goods->GetComponent<Platform::Image>();
    GameObject* select = UI::StretchedNode("SelectMark", t);
    UI::AddImage(select, kSelect, false);
    select->SetActive(false);
    cell->selectMark = select;
    // The cover holds both reasons for a lock as children, so switching it off hides them
    // together. The two captions share one spot and would print over each other if both were
    // shown.
    GameObject* lock = UI::StretchedNode("LockPane", t);
    UI::AddImage(lock, kCover, false);
    cell->lockPane = lock;
    GameObject* lockMark = UI::Node("LockMark", lock->transform(), {200.0f, 40.0f}, {width * 0.5f - 110.0f, -36.0f});
    UI::AddText(lockMark, "未解锁", {.fontSize = 24});
    cell->lockMark = lockMark;
    GameObject* need = UI::Node("NeedMark", lock->transform(), {200.0f, 40.0f}, {width * 0.5f - 110.0f, -36.0f});
    UI::AddText(need, "需专用车辆", {.fontSize = 24});
    cell->needMark = need;
    lock->SetActive(false);
    return cell;
}

// One catalogue vehicle: title, picture, price or state, lock and special
// equipment marks.
SelectTruckPaneUnit* BuildTruckCell(Transform* parent) {
    // The template for one vehicle, in a fixed size of 200 by 200. The row that holds the copies
    // leaves their width alone, so this size is the one seen.
    GameObject* go = UI::Node("TruckCell", parent, {200.0f, 200.0f});
    UI::AddImage(go, kCell);
    auto* cell = go->AddComponent<SelectTruckPaneUnit>();
    auto* tap = go->AddComponent<MissionTruckCellTap>();
    // Bound through the component for the same reason as on the job cell: each copy has to select
    // its own vehicle.
    go->AddComponent<Platform::Button>()->onClick.Add(Platform::Bind(tap, &MissionTruckCellTap::Tap));
    Transform* t = go->transform();
    cell->truckImage = Mark("TruckImage", t, {160.0f, 100.0f}, {0.0f, 20.0f}, Color::white)->GetComponent<Platform::Image>();
    cell->titleText = Text("Title", t, {190.0f, 36.0f}, {0.0f, -50.0f}, "", 20);
    cell->priceText = Text("Price", t, {190.0f, 30.0f}, {0.0f, -80.0f}, "", 20, kPay);
    GameObject* lock = UI::Node("LockMark", t, {60.0f, 36.0f}, {-60.0f, 75.0f});
    UI::AddImage(lock, kCover, false);
    UI::AddText(UI::StretchedNode("Text", lock->transform()), "锁", {.fontSize = 22});
    cell->lockMark = lock;
    GameObject* need = UI::Node("NeedMark", t, {60.0f, 36.0f}, {60.0f, 75.0f});
    UI::AddImage(need, {0.3f, 0.6f, 0.9f, 1.0f}, false);
    UI::AddText(UI::StretchedNode("Text", need->transform()), "专用", {.fontSize = 20});
    need->SetActive(false);
    cell->needMark = need;
    GameObject* select = UI::StretchedNode("SelectMark", t);
    UI::AddImage(select, kSelect, false);
    select->SetActive(false);
    cell->selectMark = select;
    return cell;
}

// The map: land, route, a point per city of the older city table.
MapPathView* BuildMap(Transform* parent, MissionMapFlow* flow) {
    // Anchored to the top left corner, with (960, -540) as the middle of a 1920 by 1080 canvas.
    // The map is larger than that canvas, which gives room to move it towards a route.
    GameObject* map = UI::AnchoredNode("Map", parent, {0.0f, 1.0f}, {0.0f, 1.0f}, {2400.0f, 1600.0f}, {960.0f, -540.0f});
    UI::AddImage(map, kLand, false);
    auto* view = map->AddComponent<MapPathView>();

    // Made before the selection mark and the city points, so that the route lies behind them.
    GameObject* pathGo = UI::StretchedNode("PathPane", map->transform());
    auto* path = pathGo->AddComponent<BezierPathPane>();
    auto point = [&](const char* name, Vector2 size, Color color) {
        return RectTransform::Of(Mark(name, pathGo->transform(), size, {}, color));
    };
    path->startPoint = point("StartPoint", {24.0f, 24.0f}, {0.35f, 0.8f, 0.45f, 1.0f});
    path->endPoint = point("EndPoint", {24.0f, 24.0f}, {0.9f, 0.3f, 0.25f, 1.0f});
    // Fully transparent: the curve needs the point's transform, not a picture of it.
    path->middlePoint = point("MiddlePoint", {8.0f, 8.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
    // The line piece and the final piece are patterns for the path pane to copy, and stay inactive
    // so that they don't show up themselves in the middle of the map.
    GameObject* line = Mark("LineUnitClone", pathGo->transform(), {10.0f, 6.0f}, {}, Color::white);
    line->SetActive(false);
    path->lineUnitClone = line;
    GameObject* last = Mark("FinalUnitClone", pathGo->transform(), {18.0f, 18.0f}, {}, Color::white);
    last->SetActive(false);
    path->finalUnitClone = last;
    path->player = point("Player", {30.0f, 20.0f}, kPay);
    view->pathPane = pathGo;

    // Behind the selected city's name.
    GameObject* mark = UI::Node("CurrentMark", map->transform(), {170.0f, 44.0f}, {});
    UI::AddImage(mark, kSelect, false);
    view->currentMark = mark->transform();

    // The cities as the table lists them; one without a place on the map
    // stands in a row along its bottom.
    std::vector<std::string> names;
    // When the table can't be loaded the list stays empty, and the map is still built, with land
    // and route but no points.
    if (auto table = Platform::Resources::LoadText("trip/city_data"))
        for (const auto& row : DesignTable::Rows(table->text, 4, "cities")) names.push_back(row[0]);
    // Cities without a place stand 150 units apart from -600 on: the first at -600, the second at
    // -450. Their height of -700 is 100 above the map's lower edge.
    float spare = -600.0f;
    for (const std::string& name : names) {
        Vector2 at{spare, -700.0f};
        bool placed = false;
        for (const Place& p : kPlaces)
            if (name == p.name) {
                at = {(p.lon - kMidLon) * kPerLon, (p.lat - kMidLat) * kPerLat};
                placed = true;
            }
        if (!placed) {
            Platform::Debug::LogWarning("mission map: no place for city " + name);
            spare += 150.0f;
        }
        GameObject* go = UI::Node("PointUnit" + name, map->transform(), {44.0f, 44.0f}, at);
        UI::AddImage(go, kPoint);
        auto* unit = go->AddComponent<MapPointUnit>();
        unit->cityName = name;
        // The point takes the touch first, because PointTapped rebuilds the panes from the
        // selection. Both pointers may be held plainly: the point is on the button's own object
        // and the flow is on a parent of it.
        go->AddComponent<Platform::Button>()->onClick.Add([unit, flow] {
            unit->TouchButton();
            flow->PointTapped(unit);
        });
        unit->nameText = Text("Name", go->transform(), {160.0f, 40.0f}, {0.0f, -44.0f}, name, 28);
        GameObject* lock = UI::Node("LockMark", go->transform(), {160.0f, 36.0f}, {0.0f, 42.0f});
        UI::AddImage(lock, kCover, false);
        unit->lockText = Text("LockText", lock->transform(), {160.0f, 36.0f}, {}, "", 22);
        unit->lockMark = lock;
        view->mapPointUnits.emplace_back(unit);
    }
    // One label is shared by the map view and the path pane. As a child of the path pane it is
    // hidden along with the route.
    view->distanceText = Text("Distance", pathGo->transform(), {300.0f, 50.0f}, {}, "", 34, kPay);
    path->destenceText = view->distanceText;
    return view;
}

// The right pane: the tabs, the departure city, the destination chooser,
// the job list, the description and the start.
JobListPane* BuildJobList(GameObject* right, MissionMapFlow* flow, MissionMapPanel* panel) {
    // Fills in the flow, the list pane and the panel at once, so all three have to exist before
    // this runs. The buttons call the flow, which in turn drives the list.
    Transform* t = right->transform();
    auto* list = right->AddComponent<JobListPane>();
    flow->cityTab = Tab("CityJobTab", t, {-170.0f, 450.0f}, "城市任务", [flow] { flow->SelectTab(true); });
    flow->mainTab = Tab("MainJobTab", t, {170.0f, 450.0f}, "主线任务", [flow] { flow->SelectTab(false); });
    // The same order as on screen, city jobs first. A further tab has to be added here too if the
    // list pane is to know of it.
    list->tabs = {flow->cityTab, flow->mainTab};

    GameObject* from = UI::Node("FromCityPane", t, {660.0f, 60.0f}, {0.0f, 370.0f});
    Button("LastCity", from->transform(), {100.0f, 56.0f}, {-270.0f, 0.0f}, "<", [flow] { flow->StepCity(-1); });
    Text("Title", from->transform(), {120.0f, 56.0f}, {-140.0f, 0.0f}, "出发", 26);
    flow->cityText = Text("City", from->transform(), {240.0f, 56.0f}, {60.0f, 0.0f}, "", 30);
    Button("NextCity", from->transform(), {100.0f, 56.0f}, {270.0f, 0.0f}, ">", [flow] { flow->StepCity(1); });

    GameObject* to = UI::Node("SelectToCityPane", t, {660.0f, 60.0f}, {0.0f, 300.0f});
    auto* chooser = to->AddComponent<JobListSelectToCityPane>();
    // These arrows go through the flow and not straight to the chooser, so that the job list is
    // rebuilt for the new destination as well.
    Button("LastButton", to->transform(), {100.0f, 56.0f}, {-270.0f, 0.0f}, "<", [flow] { flow->StepDestination(-1); });
    Text("Title", to->transform(), {120.0f, 56.0f}, {-140.0f, 0.0f}, "目的地", 26);
    chooser->text = Text("City", to->transform(), {240.0f, 56.0f}, {60.0f, 0.0f}, "", 30);
    Button("NextButton", to->transform(), {100.0f, 56.0f}, {270.0f, 0.0f}, ">", [flow] { flow->StepDestination(1); });
    flow->toCity = chooser;

    constexpr float kCellWidth = 660.0f;
    // Anchor and pivot are at the top centre, so the list hangs down from 250 units below the
    // pane's top, under the two choosers.
    GameObject* scrollGo = UI::AnchoredNode("JobScroll", t, {0.5f, 1.0f}, {0.5f, 1.0f}, {kCellWidth, 440.0f},
                                            {0.0f, -250.0f}, Vector2{0.5f, 1.0f});
    scrollGo->AddComponent<Platform::RectMask2D>();
    auto* scroll = scrollGo->AddComponent<Platform::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = Platform::ScrollRect::MovementType::Clamped;
    scroll->viewport = RectTransform::Of(scrollGo);
    GameObject* layoutGo = UI::AnchoredNode("Layout", scrollGo->transform(), {0.5f, 1.0f}, {0.5f, 1.0f},
                                            {kCellWidth, 440.0f}, {0.0f, 0.0f}, Vector2{0.5f, 1.0f});
    scroll->content = RectTransform::Of(layoutGo);
    auto* layout = layoutGo->AddComponent<Platform::VerticalLayoutGroup>();
    // Taken from the list pane, so that the gap drawn and the gap the pane knows of are one
    // number; cellHeight is passed to the template below for the same reason.
    layout->spacing = list->spacing;
    // With both height options off, the group sets the cells one under another and leaves them as
    // tall as the template made them.
    layout->childForceExpandHeight = false;
    layout->childControlHeight = false;
    layout->childAlignment = Platform::TextAnchor::UpperCenter;
    list->layout = RectTransform::Of(layoutGo);
    // The template is a child of the pane and not of the layout, so it takes up no row among the
    // jobs.
    list->cellTemplate = BuildJobCell(t, kCellWidth, list->cellHeight);

    GameObject* describe = UI::Node("DescribeBlock", t, {660.0f, 130.0f}, {0.0f, -340.0f});
    UI::AddImage(describe, {1.0f, 1.0f, 1.0f, 0.06f}, false);
    list->titleText = Text("Title", describe->transform(), {640.0f, 40.0f}, {0.0f, 40.0f}, "", 28);
    list->describeText = Text("Describe", describe->transform(), {640.0f, 50.0f}, {0.0f, -5.0f}, "", 22);
    list->unlockText = Text("Unlock", describe->transform(), {640.0f, 36.0f}, {0.0f, -45.0f}, "", 22, kPay);
    list->describeBlock = describe;
    describe->SetActive(false);

    UI::CaptionedButton start = Button("StartButton", t, {300.0f, 80.0f}, {0.0f, -450.0f}, "开始任务",
                                       [panel] { panel->StartButton(); }, UI::kAccent);
    // Added after the panel's own listener. StartJob depends on canStart, so the panel's
    // StartButton has to stay first.
    start.button->onClick.Add(Platform::Bind(flow, &MissionMapFlow::StartJob));
    panel->startButton = start.button->gameObject();
    return list;
}

}  // namespace

MissionMapPanel* BuildMissionMap(Transform* root, MenuCanvas* menu) {
    // The older city tables: the shipped ones.
    GameObject::Create("CityDataManager")->AddComponent<CityDataManager>();

    // The panel, the flow and the menu host all live on this one object, so they go together when
    // it is destroyed, and taps inside it find the flow through their parents.
    GameObject* go = UI::StretchedNode("MissionMapPanel", root);
    UI::AddImage(go, kSea);
    go->AddComponent<Platform::CanvasGroup>();
    auto* panel = go->AddComponent<MissionMapPanel>();
    auto* flow = go->AddComponent<MissionMapFlow>();
    flow->panel = panel;
    auto* host = go->AddComponent<MenuMissionMapHost>();
    host->menu = menu;
    // From here on the panel reaches the menu through this binding; the host takes it back in its
    // OnDestroy.
    Platform::Bindings::Bind<MissionMapMenu>(host);

    // Built before the panes on the right and at the bottom, so that these lie over the map.
    panel->mapPathView = BuildMap(go->transform(), flow);
    panel->map = RectTransform::Of(panel->mapPathView->gameObject());
    // The flow moves the ends of the same path component that the map view shows, so it is fetched
    // from the view's pane and not made a second time.
    flow->path = panel->mapPathView->pathPane->GetComponent<BezierPathPane>();

    GameObject* right = UI::AnchoredNode("RightPane", go->transform(), {1.0f, 0.5f}, {1.0f, 0.5f}, {700.0f, 1040.0f},
                                         {0.0f, 0.0f}, Vector2{1.0f, 0.5f});
    UI::AddImage(right, kPanel);
    panel->rightPane = RectTransform::Of(right);
    panel->jobListPane = BuildJobList(right, flow, panel);

    // Its 1180 units and the margin of 20 end at 1200, short of the right pane's edge, which is at
    // 1220 on a canvas 1920 wide.
    GameObject* bottom = UI::AnchoredNode("BottomPane", go->transform(), {0.0f, 0.0f}, {0.0f, 0.0f}, {1180.0f, 250.0f},
                                          {20.0f, 20.0f}, Vector2{0.0f, 0.0f});
    UI::AddImage(bottom, kPanel);
    panel->bottomPane = RectTransform::Of(bottom);
    GameObject* scrollGo = UI::Node("TruckScroll", bottom->transform(), {1140.0f, 220.0f});
    scrollGo->AddComponent<Platform::RectMask2D>();
    auto* scroll = scrollGo->AddComponent<Platform::ScrollRect>();
    scroll->vertical = false;
    scroll->movementType = Platform::ScrollRect::MovementType::Clamped;
    scroll->viewport = RectTransform::Of(scrollGo);
    GameObject* trucks = UI::AnchoredNode("TruckSelectPane", scrollGo->transform(), {0.0f, 0.5f}, {0.0f, 0.5f},
                                          {1140.0f, 210.0f}, {0.0f, 0.0f}, Vector2{0.0f, 0.5f});
    // The scroll moves the row that holds the truck cells, while the parent clips it to 1140
    // units.
    scroll->content = RectTransform::Of(trucks);
    auto* row = trucks->AddComponent<Platform::HorizontalLayoutGroup>();
    row->spacing = 10.0f;
    row->childForceExpandWidth = false;
    row->childControlWidth = false;
    row->childAlignment = Platform::TextAnchor::MiddleLeft;
    auto* truckPane = trucks->AddComponent<MissionTruckSelectPane>();
    truckPane->cellTemplate = BuildTruckCell(trucks->transform());
    panel->truckSelectPane = truckPane;

    Button("BackButton", go->transform(), {180.0f, 70.0f}, {-840.0f, 470.0f}, "返回", [panel] { panel->BackButton(); });
    // Hidden last, once all parts are wired. No Update runs while it is inactive, so the panes are
    // filled when the map is opened.
    go->SetActive(false);
    return panel;
}

}  // namespace Scenes
