/*
 * Builds the passenger-mode panels of the menu scene: a passenger-task map with orders, cars and
 * city activation, and a coach map that leads from chosen cities to a ticket sale.
 * BuildPassengerModes drives it: the local builders create the nodes, hand each component pointers
 * to its texts, buttons and sub-panes, and bind clicks to component methods. City buttons, order
 * rows and car cards are made later, by stored callbacks. Both maps are switched off once wired,
 * and buttons on the bus-line page and the main menu lead into the modes.
 */
#include "scenes/passenger_modes_prefab.h"

#include <functional>
#include <memory>
#include <string>

#include "bus/level_mode.h"
#include "career/data/cn_city_data_manager.h"
#include "career/data/tc_city_data.h"
#include "career/data/tc_city_data_manager.h"
#include "menus/bus_task_map_panel.h"
#include "menus/menu_canvas.h"
#include "menus/menu_canvases.h"
#include "menus/neighbours/tc_map_panel.h"
#include "menus/truck_factory_panel.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_view.h"
#include "publisher/game_video_button.h"
#include "scenes/level_mode_scenes.h"
#include "scenes/ui_builders.h"

namespace Scenes {

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::Ref;
using Platform::RectTransform;
using Platform::Transform;
using Platform::Vector2;

constexpr Color kPage{0.07f, 0.11f, 0.17f, 0.97f};
constexpr Color kPane{0.12f, 0.18f, 0.26f, 1.0f};
constexpr Color kButton{0.2f, 0.45f, 0.75f, 1.0f};
constexpr Color kGreen{0.2f, 0.6f, 0.35f, 1.0f};
// Both cover colours are translucent (alpha 0.45 and 0.55), since covers lie on the same area as a
// row's or card's text, which has to stay readable.
constexpr Color kSelect{0.96f, 0.62f, 0.12f, 0.45f};
constexpr Color kLock{0.0f, 0.0f, 0.0f, 0.55f};

// Gives back only the button and drops the caption that CaptionButton also returns. Code that must
// change a caption later, such as the car cards, calls CaptionButton directly.
Platform::Button* Button(Transform* parent, const std::string& name, const std::string& caption, Vector2 size,
                         Vector2 pos, Color color = kButton, int fontSize = 30) {
    return UI::CaptionButton(name, parent, size, pos, color, caption, {.fontSize = fontSize}).button;
}

// Texts made with the default empty string are value fields: the pointer goes to a pane component,
// which fills it. Texts with a string are mostly fixed titles.
Platform::Text* Text(Transform* parent, const std::string& name, Vector2 size, Vector2 pos, const std::string& text = "",
                     int fontSize = 28) {
    return UI::Label(name, parent, size, pos, text, {.fontSize = fontSize});
}

// Builds a part of a page at its start, once the scene's data has been read.
class BuildAtStart : public Platform::Behaviour {
public:
    // Work to do once; an empty function is allowed and does nothing. Whatever it captures lives
    // until Start has run.
    std::function<void()> build;
    void Start() override {
        if (build) build();
        // Cleared after the call, so the captured references and shared data are released and the
        // work can't run a second time.
        build = nullptr;
    }
};

// A coloured node with a UIView on it. It is left active, so a caller that wants the pane closed
// at first must switch it off after wiring.
GameObject* ViewNode(const std::string& name, Transform* parent, Vector2 size, Vector2 pos, Color color) {
    GameObject* go = UI::Node(name, parent, size, pos);
    UI::AddImage(go, color);
    go->AddComponent<Platform::UIView>();
    return go;
}

// A tint of the given size centred on its parent, hidden at first. The caller keeps the object and
// shows or hides it to mark a selection or a lock.
GameObject* Cover(Transform* parent, const std::string& name, Vector2 size, Color color) {
    GameObject* go = UI::Node(name, parent, size, {0.0f, 0.0f});
    UI::AddImage(go, color, false);
    go->SetActive(false);
    return go;
}

// Used by both maps, each of which gets an instance of its own in its unFinishPane. The pane
// starts hidden; its two buttons go to the component, which decides what continuing or giving up
// means.
JobUnfinishPane* BuildUnfinishPane(Transform* parent) {
    GameObject* go = ViewNode("UnfinishTaskPane", parent, {1000.0f, 360.0f}, {0.0f, 0.0f}, kPane);
    auto* pane = go->AddComponent<JobUnfinishPane>();
    pane->jobText = Text(go->transform(), "JobText", {900.0f, 80.0f}, {0.0f, 80.0f}, "", 32);
    Button(go->transform(), "ContinueButton", "继续任务", {300.0f, 90.0f}, {170.0f, -90.0f}, UI::kAccent)
        ->onClick.Add(Platform::Bind(pane, &JobUnfinishPane::StartButton));
    Button(go->transform(), "GiveUpButton", "放弃任务", {300.0f, 90.0f}, {-170.0f, -90.0f})
        ->onClick.Add(Platform::Bind(pane, &JobUnfinishPane::GiveUpButton));
    go->SetActive(false);
    return pane;
}

// The passenger-task map: the cities on the left, the phone pane on the right.
TCMapPanel* BuildTCMapPanel(Transform* root) {
    GameObject* go = UI::StretchedNode("TCMapPanel", root);
    UI::AddImage(go, kPage);
    go->AddComponent<Platform::UIView>();
    auto* map = go->AddComponent<TCMapPanel>();
    Button(go->transform(), "BackButton", "返回", {200.0f, 80.0f}, {-820.0f, 460.0f})
        ->onClick.Add(Platform::Bind(map, &TCMapPanel::BackButton));

    // The phone pane.
    GameObject* phoneGo = ViewNode("TCPhonePane", go->transform(), {1180.0f, 1000.0f}, {340.0f, -20.0f}, kPane);
    auto* phone = phoneGo->AddComponent<TCPhonePane>();
    // The map reaches its sub-panes through the phone pane, so the list, car, description and
    // activation panes below are all stored in phone, not in map.
    map->phonePane = phone;
    phone->titleText = Text(phoneGo->transform(), "Title", {800.0f, 60.0f}, {0.0f, 460.0f}, "", 40);

    // Cities, a column of buttons beside the phone.
    GameObject* cityList = UI::Node("CityList", go->transform(), {560.0f, 900.0f}, {-640.0f, -40.0f});
    // Click handlers and deferred builders hold a Ref and test it before use, because they run
    // long after this function has returned and the pane may be gone by then.
    Ref<TCPhonePane> phoneRef = phone;
    Button(cityList->transform(), "AllCountryButton", "全国", {240.0f, 56.0f}, {-130.0f, 400.0f}, kGreen, 26)
        ->onClick.Add([phoneRef] {
            // A null city stands for the whole country, so SetCity has to accept null as a normal
            // choice.
            if (phoneRef) phoneRef->SetCity(nullptr);
        });
    Ref<GameObject> cityListRef = cityList;
    // The city buttons wait for Start because the city list comes from a data manager that may not
    // be filled while the scene is being built. Without a manager the column just holds the
    // whole-country button.
    cityList->AddComponent<BuildAtStart>()->build = [cityListRef, phoneRef] {
        TCCityDataManager* cities = TCCityDataManager::Instance();
        if (!cities || !cityListRef) return;
        for (size_t i = 0; i < cities->cityList.size(); ++i) {
            std::shared_ptr<TCCityData> city = cities->cityList[i];
            // Two columns, filled left to right: even indices go left, odd ones right, and i / 2
            // gives the line. City 5 lands at x = 130 and y = 330 - 66 * 2 = 198.
            const float x = i % 2 == 0 ? -130.0f : 130.0f;
            const float y = 330.0f - 66.0f * static_cast<float>(i / 2);
            Button(cityListRef->transform(), "City" + city->cityID, city->cityName, {240.0f, 56.0f}, {x, y}, kButton, 26)
                ->onClick.Add([phoneRef, city] {
                    // The handler holds the city by shared pointer, so the data stays alive as
                    // long as the button does, even if the manager's list changes.
                    if (phoneRef) phoneRef->SetCity(city);
                });
        }
    };

    // The order list.
    GameObject* listGo = ViewNode("TCTaskListPane", phoneGo->transform(), {1140.0f, 800.0f}, {0.0f, 30.0f}, kPane);
    auto* list = listGo->AddComponent<TCTaskListPane>();
    phone->taskListPane = list;
    Ref<TCTaskListPane> listRef = list;
    GameObject* rows = UI::Node("Layout", listGo->transform(), {1100.0f, 760.0f}, {0.0f, 10.0f});
    Ref<GameObject> rowsRef = rows;
    // The list calls this when it needs a row; the index is zero-based and sets both name and
    // place. It returns null when the layout node is gone, so the caller must check the result.
    list->makeRow = [rowsRef](int index) -> TCTaskPaneUnit* {
        if (!rowsRef) return nullptr;
        // Rows are 46 high at a pitch of 50, which leaves a gap of 4. Index 3 gives y = 350 - 150
        // = 200 and the name TaskUnit4.
        const float y = 350.0f - 50.0f * static_cast<float>(index);
        GameObject* row = UI::Node("TaskUnit" + std::to_string(index + 1), rowsRef->transform(), {1100.0f, 46.0f}, {0.0f, y});
        UI::AddImage(row, {1.0f, 1.0f, 1.0f, 0.06f});
        auto* unit = row->AddComponent<TCTaskPaneUnit>();
        auto* button = row->AddComponent<Platform::Button>();
        // The button sits on the row itself, so the whole line is the click target and
        // SelectButton runs on that row's own unit.
        button->onClick.Add(Platform::Bind(unit, &TCTaskPaneUnit::SelectButton));
        // Positions are column centres in a row 1100 wide, and the columns are packed tightly:
        // From covers -550 to -290, To covers -290 to -30, and XP ends at 540. Widening one column
        // means moving its neighbours.
        unit->fromText = Text(row->transform(), "From", {260.0f, 44.0f}, {-420.0f, 0.0f}, "", 22);
        unit->toText = Text(row->transform(), "To", {260.0f, 44.0f}, {-160.0f, 0.0f}, "", 22);
        unit->distanceText = Text(row->transform(), "Distance", {130.0f, 44.0f}, {40.0f, 0.0f}, "", 22);
        unit->passengerCountText = Text(row->transform(), "Passengers", {90.0f, 44.0f}, {150.0f, 0.0f}, "", 22);
        unit->carTypeText = Text(row->transform(), "CarType", {110.0f, 44.0f}, {250.0f, 0.0f}, "", 22);
        unit->moneyText = Text(row->transform(), "Money", {120.0f, 44.0f}, {370.0f, 0.0f}, "", 22);
        unit->xpText = Text(row->transform(), "XP", {100.0f, 44.0f}, {490.0f, 0.0f}, "", 22);
        // Both covers span the full row and are separate objects, so a row can be shown as
        // selected or locked independently.
        unit->selectCover = Cover(row->transform(), "SelectCover", {1100.0f, 46.0f}, kSelect);
        unit->lockCover = Cover(row->transform(), "LockCover", {1100.0f, 46.0f}, kLock);
        return unit;
    };
    // The list keeps the object, not the Button, because showing and hiding works on the object.
    // That is why the click is bound through GetComponent afterwards.
    list->startTaskButton =
        Button(phoneGo->transform(), "StartTaskButton", "开始任务", {260.0f, 80.0f}, {400.0f, -440.0f}, UI::kAccent)
            ->gameObject();
    list->startTaskButton->GetComponent<Platform::Button>()->onClick.Add(
        Platform::Bind(list, &TCTaskListPane::StartButton));
    // Shares its place with the start button: it covers x from 120 to 540, the start button 270 to
    // 530, both at y = -440. They are alternatives, so the list should show just one of them at a
    // time.
    GameObject* unable = UI::Node("UnableButton", phoneGo->transform(), {420.0f, 80.0f}, {330.0f, -440.0f});
    UI::AddImage(unable, {0.4f, 0.4f, 0.45f, 1.0f});
    list->unableButton = unable;
    list->unableText = Text(unable->transform(), "Text", {400.0f, 70.0f}, {0.0f, 0.0f}, "", 26);
    auto video = UI::CaptionButton("ReflashVideoButton", phoneGo->transform(), {240.0f, 70.0f}, {-420.0f, -440.0f},
                                   kGreen, "刷新订单", {.fontSize = 26});
    // A click only asks GameVideoButton for a video. The orders are refreshed through
    // videoSuccess, so a click alone doesn't renew the list.
    auto* videoButton = video.button->gameObject()->AddComponent<GameVideoButton>();
    video.button->onClick.Add(Platform::Bind(videoButton, &GameVideoButton::VideoButton));
    videoButton->videoSuccess.Add(list, &TCTaskListPane::ReflashSuccess);
    list->reflashVideoButton = video.button->gameObject();
    // Neither button shows until the list has decided which one applies.
    list->startTaskButton->SetActive(false);
    unable->SetActive(false);
    listGo->SetActive(false);

    // The car choice, over the bottom of the list.
    GameObject* carGo = UI::Node("TCTaskCarSelectPane", phoneGo->transform(), {1140.0f, 110.0f}, {0.0f, -360.0f});
    UI::AddImage(carGo, {0.05f, 0.08f, 0.12f, 0.95f});
    auto* cars = carGo->AddComponent<TCTaskCarSelectPane>();
    // The list and the car pane point at each other, and the phone pane holds both, so these links
    // must be kept together when one of the panes is replaced.
    list->carSelectPane = cars;
    phone->carSelectPane = cars;
    cars->listPane = list;
    cars->titleText = Text(carGo->transform(), "Title", {160.0f, 60.0f}, {-480.0f, 0.0f}, "", 26);
    cars->layout = UI::Node("Layout", carGo->transform(), {900.0f, 100.0f}, {80.0f, 0.0f});
    // Unlike makeRow, this gets its parent from the caller and captures nothing.
    cars->makeCard = [](Transform* parent, int index) -> TCTaskCarSelectPaneUnit* {
        // Cards are 280 wide at a pitch of 300: indices 0, 1 and 2 sit at x = -300, 0 and 300 and
        // take up 880 of the layout's 900. A fourth card, at 600, would fall outside.
        auto b = UI::CaptionButton("CarCard" + std::to_string(index + 1), parent, {280.0f, 84.0f},
                                   {-300.0f + 300.0f * static_cast<float>(index), 0.0f}, kButton, "", {.fontSize = 24});
        auto* card = b.button->gameObject()->AddComponent<TCTaskCarSelectPaneUnit>();
        // The button's own caption serves as the car's name, so it starts empty and the card fills
        // it.
        card->nameText = b.caption;
        card->selectCover = Cover(b.button->transform(), "SelectCover", {280.0f, 84.0f}, kSelect);
        b.button->onClick.Add(Platform::Bind(card, &TCTaskCarSelectPaneUnit::TouchButton));
        return card;
    };
    carGo->SetActive(false);

    // The city's description (locked cities, free drives).
    GameObject* describeGo = ViewNode("TCCityDescribePane", phoneGo->transform(), {1000.0f, 520.0f}, {0.0f, 120.0f}, kPane);
    auto* describe = describeGo->AddComponent<TCCityDescribePane>();
    phone->describePane = describe;
    describe->describeText = Text(describeGo->transform(), "Describe", {900.0f, 200.0f}, {0.0f, 120.0f}, "", 28);
    // Title and amount share one parent node, so the price line can be moved or hidden as a unit.
    GameObject* pay = UI::Node("Pay", describeGo->transform(), {500.0f, 60.0f}, {0.0f, -40.0f});
    Text(pay->transform(), "Title", {200.0f, 60.0f}, {-120.0f, 0.0f}, "价格", 28);
    describe->payMoneyText = Text(pay->transform(), "PayMoneyText", {240.0f, 60.0f}, {100.0f, 0.0f}, "", 28);
    describe->startButton =
        Button(describeGo->transform(), "FreeStartButton", "开始驾驶", {260.0f, 84.0f}, {0.0f, -180.0f}, UI::kAccent)
            ->gameObject();
    describe->startButton->GetComponent<Platform::Button>()->onClick.Add(
        Platform::Bind(describe, &TCCityDescribePane::StartButton));
    describeGo->SetActive(false);

    // The activation pane.
    GameObject* activeGo = UI::Node("TCActiveCityPane", phoneGo->transform(), {900.0f, 220.0f}, {0.0f, -250.0f});
    UI::AddImage(activeGo, {0.05f, 0.08f, 0.12f, 0.95f});
    auto* active = activeGo->AddComponent<TCActiveCityPane>();
    phone->activeCityPane = active;
    // The activation and lock views fill the same area as siblings. Neither is switched off here,
    // only their common parent, so the pane has to pick one before it is shown.
    GameObject* activePane = UI::StretchedNode("ActivePane", activeGo->transform());
    active->activePane = activePane;
    active->activeCityText = Text(activePane->transform(), "ActiveCityText", {800.0f, 60.0f}, {0.0f, 60.0f}, "", 30);
    active->payText = Text(activePane->transform(), "PayText", {400.0f, 50.0f}, {-180.0f, -40.0f}, "", 28);
    Button(activePane->transform(), "ActiveButton", "激活", {220.0f, 80.0f}, {200.0f, -40.0f}, UI::kAccent)
        ->onClick.Add(Platform::Bind(active, &TCActiveCityPane::ActiveButton));
    GameObject* lockPane = UI::StretchedNode("LockPane", activeGo->transform());
    active->lockPane = lockPane;
    active->unlockText = Text(lockPane->transform(), "UnlockText", {800.0f, 60.0f}, {0.0f, 0.0f}, "", 30);
    activeGo->SetActive(false);

    // The phone pane is hidden apart from the map, so opening the map alone shows the cities
    // without it.
    phoneGo->SetActive(false);
    map->unFinishPane = BuildUnfinishPane(go->transform());
    go->SetActive(false);
    return map;
}

// The coach task map: the career cities to pick two from, the task pane,
// the ticket sale and the fare details.
BusTaskMapPanel* BuildBusTaskMap(Transform* root) {
    GameObject* go = UI::StretchedNode("BusTaskMapPanel", root);
    UI::AddImage(go, kPage);
    go->AddComponent<Platform::UIView>();
    auto* panel = go->AddComponent<BusTaskMapPanel>();
    Text(go->transform(), "Title", {900.0f, 80.0f}, {0.0f, 460.0f}, "客运任务", 48);
    // Over the top bar: the page's own way back (a sale open closes first).
    Button(go->transform(), "BackButton", "返回", {200.0f, 80.0f}, {-820.0f, 460.0f})
        ->onClick.Add(Platform::Bind(panel, &BusTaskMapPanel::BackButton));
    // Holds the city buttons and the info pane. The title, the back button and the sale hang on
    // the panel itself, so hiding this view leaves them in place.
    GameObject* mapView = UI::StretchedNode("MapView", go->transform());
    panel->mapView = mapView;
    Text(mapView->transform(), "Hint", {900.0f, 50.0f}, {-420.0f, 380.0f}, "选择出发城市和目的城市", 28);
    GameObject* cityList = UI::Node("CityList", mapView->transform(), {900.0f, 800.0f}, {-420.0f, -60.0f});
    // City ids with their selection covers, filled by the deferred build and read by onSelection.
    // Both lambdas hold the same shared vector, so covers added later are seen by the selection
    // handler.
    auto marks = std::make_shared<std::vector<std::pair<std::string, Ref<GameObject>>>>();
    Ref<BusTaskMapPanel> self = panel;
    Ref<GameObject> cityListRef = cityList;
    cityList->AddComponent<BuildAtStart>()->build = [self, cityListRef, marks] {
        CNCityDataManager* cities = CNCityDataManager::Instance();
        if (!cities || !cityListRef) return;
        for (size_t i = 0; i < cities->cityList.size(); ++i) {
            const auto& city = cities->cityList[i];
            const std::string id = city->cityID;
            const float x = -300.0f + 200.0f * static_cast<float>(i % 4);
            const float y = 330.0f - 80.0f * static_cast<float>(i / 4);
            auto* b = Button(cityListRef->transform(), "BusCity" + id, city->cityName, {180.0f, 64.0f}, {x, y}, kButton, 26);
            // Passes the id by value, not the city data; the panel tracks the choice and reports
            // it back through onSelection.
            b->onClick.Add([self, id] {
                if (self) self->SelectCity(id);
            });
            marks->emplace_back(id, Cover(b->transform(), "Select", {180.0f, 64.0f}, kSelect));
        }
    };
    // Takes the complete selection, not a change to it: each cover is set on or off from the list,
    // so an empty list clears all marks. Before the city buttons exist it does nothing.
    panel->onSelection = [marks](const std::vector<std::string>& chosen) {
        for (const auto& entry : *marks) {
            if (!entry.second) continue;
            bool on = false;
            for (const auto& c : chosen) on = on || c == entry.first;
            entry.second->SetActive(on);
        }
    };

    GameObject* infoGo = UI::Node("BusCityInfoPane", mapView->transform(), {760.0f, 600.0f}, {500.0f, -40.0f});
    UI::AddImage(infoGo, kPane);
    auto* info = infoGo->AddComponent<BusCityInfoPane>();
    panel->busCityInfoPane = info;
    info->hintText = Text(infoGo->transform(), "HintText", {700.0f, 60.0f}, {0.0f, 220.0f}, "", 30);
    GameObject* task = UI::StretchedNode("TaskPane", infoGo->transform());
    info->taskPane = task;
    // Makes a fixed title and an empty value text on one line and returns only the value. It
    // captures by reference, so it may be called only while this builder runs.
    auto row = [&](const char* name, const char* title, float y) {
        Text(task->transform(), std::string(name) + "Title", {200.0f, 56.0f}, {-200.0f, y}, title, 30);
        return Text(task->transform(), name, {360.0f, 56.0f}, {120.0f, y}, "", 30);
    };
    info->fromCityText = row("FromCity", "出发", 200.0f);
    info->toCityText = row("ToCity", "到达", 130.0f);
    info->timeText = row("Time", "用时", 60.0f);
    info->distanceText = row("Distance", "里程", -10.0f);
    Button(task->transform(), "StarTaskButton", "开始售票", {260.0f, 84.0f}, {140.0f, -200.0f}, UI::kAccent)
        ->onClick.Add(Platform::Bind(info, &BusCityInfoPane::StarTaskButton));
    Button(task->transform(), "CancleButton", "取消", {200.0f, 84.0f}, {-160.0f, -200.0f})
        ->onClick.Add(Platform::Bind(info, &BusCityInfoPane::CancleButton));
    // The task part is hidden separately from its pane, which leaves the hint text free to show
    // alone.
    task->SetActive(false);
    infoGo->SetActive(false);

    // The sale.
    GameObject* saleGo = UI::Node("BusSellTicketPane", go->transform(), {1200.0f, 800.0f}, {0.0f, -40.0f});
    UI::AddImage(saleGo, kPane);
    auto* sale = saleGo->AddComponent<BusSellTicketPane>();
    panel->sellTicketPane = sale;
    auto saleRow = [&](const char* name, const char* title, float y) {
        Text(saleGo->transform(), std::string(name) + "Title", {220.0f, 56.0f}, {-260.0f, y}, title, 30);
        return Text(saleGo->transform(), name, {400.0f, 56.0f}, {120.0f, y}, "", 30);
    };
    sale->fromCityText = saleRow("FromCity", "出发", 330.0f);
    sale->toCityText = saleRow("ToCity", "到达", 270.0f);
    sale->timeText = saleRow("Time", "用时", 210.0f);
    sale->distanceText = saleRow("Distance", "里程", 150.0f);
    sale->pricePerText = saleRow("PricePer", "票价", 90.0f);
    sale->passengerCountText = saleRow("PassengerCount", "乘客", 30.0f);
    sale->remainTextText = saleRow("Remain", "剩余时间", -30.0f);
    sale->totalPriceText = Text(saleGo->transform(), "TotalPrice", {600.0f, 60.0f}, {0.0f, -110.0f}, "", 36);
    // The cost in the caption is fixed text. Nothing here ties it to what KeyButton charges, so a
    // changed price needs a change here too.
    sale->keyButton = Button(saleGo->transform(), "KeyButton", "1勋章 立即售完", {300.0f, 84.0f}, {-330.0f, -250.0f})
                          ->gameObject();
    sale->keyButton->GetComponent<Platform::Button>()->onClick.Add(Platform::Bind(sale, &BusSellTicketPane::KeyButton));
    auto video = UI::CaptionButton("VideoButton", saleGo->transform(), {300.0f, 84.0f}, {0.0f, -250.0f}, kGreen,
                                   "看视频 立即售完", {.fontSize = 26});
    // The sale gets the GameVideoButton component itself, where the order list above gets just the
    // object. No success handler is added here.
    auto* videoButton = video.button->gameObject()->AddComponent<GameVideoButton>();
    video.button->onClick.Add(Platform::Bind(videoButton, &GameVideoButton::VideoButton));
    sale->videoButton = videoButton;
    Button(saleGo->transform(), "DetailButton", "票价明细", {240.0f, 84.0f}, {330.0f, -250.0f})
        ->onClick.Add(Platform::Bind(sale, &BusSellTicketPane::DetailButton));
    sale->startButton = Button(saleGo->transform(), "StartButton", "发车", {300.0f, 90.0f}, {0.0f, -350.0f}, UI::kAccent)
                            ->gameObject();
    sale->startButton->GetComponent<Platform::Button>()->onClick.Add(Platform::Bind(sale, &BusSellTicketPane::StartButton));
    // Departure starts hidden; the sale holds the object so that it can reveal the button.
    sale->startButton->SetActive(false);
    // Sits inside the sale, so closing the sale hides the fare details as well.
    GameObject* detailGo = UI::Node("TickDetailPane", saleGo->transform(), {700.0f, 300.0f}, {0.0f, 100.0f});
    UI::AddImage(detailGo, {0.05f, 0.08f, 0.12f, 0.98f});
    auto* detail = detailGo->AddComponent<TickDetailPane>();
    detail->baseText = Text(detailGo->transform(), "BaseText", {640.0f, 56.0f}, {0.0f, 80.0f}, "", 30);
    detail->lineText = Text(detailGo->transform(), "Line", {640.0f, 56.0f}, {0.0f, 10.0f}, "", 30);
    Button(detailGo->transform(), "CloseButton", "关闭", {200.0f, 70.0f}, {0.0f, -100.0f})
        ->onClick.Add(Platform::Bind(detail, &TickDetailPane::Close));
    sale->tickDetailPane = detail;
    detailGo->SetActive(false);
    saleGo->SetActive(false);

    panel->unFinishPane = BuildUnfinishPane(go->transform());
    go->SetActive(false);
    return panel;
}

}  // namespace

// Expects the menu's truckFactoryPanel to be set already, since its pointer is copied into the
// canvas here. A null menu skips the coach map, and a null mainPanel skips the mode buttons at the
// end; the passenger-task map is built in either case.
void BuildPassengerModes(Transform* root, MenuCanvas* menu, TCMainPanel* mainPanel) {
    auto* canvas = root->gameObject()->AddComponent<TCMenuCanvas>();
    canvas->mainPanel = mainPanel;
    canvas->mapPanel = BuildTCMapPanel(root);
    if (menu) {
        canvas->truckFacPanel = menu->truckFactoryPanel;
        menu->busTaskMapPanel = BuildBusTaskMap(root);
    }

    // The other bus modes sit beside the bus-line page's own buttons: the
    // coach task map and the passenger modes' main menu.
    if (Transform* lines = root->Find("BSMapPanel/LinePane")) {
        // The bus-line page must already stand under root, or both entry buttons are left out. The
        // parent of LinePane is taken so that a click hides the whole page, not only the pane with
        // the buttons.
        Ref<GameObject> busLines = lines->parent() ? lines->parent()->gameObject() : nullptr;
        Ref<MenuCanvas> menuRef = menu;
        Ref<TCMainPanel> main = mainPanel;
        // Hides the bus-line page first, then lets the factory panel's BusStartButton carry on.
        // The panel is looked up at click time, through the menu.
        Button(lines, "BusTaskButton", "客运任务", {300.0f, 100.0f}, {-560.0f, -400.0f}, kGreen)->onClick.Add([busLines, menuRef] {
            if (busLines) busLines->SetActive(false);
            if (menuRef && menuRef->truckFactoryPanel) menuRef->truckFactoryPanel->BusStartButton();
        });
        // The factory panel is hidden too, so that neither page stays open behind the main menu.
        Button(lines, "PassengerModeButton", "更多模式", {300.0f, 100.0f}, {560.0f, -400.0f}, kGreen)->onClick.Add([busLines, menuRef, main] {
            if (busLines) busLines->SetActive(false);
            if (menuRef && menuRef->truckFactoryPanel) menuRef->truckFactoryPanel->Hide();
            if (main) main->Show();
        });
    }
    // The main menu's modes.
    if (mainPanel) {
        Transform* page = mainPanel->transform();
        Ref<TCMainPanel> main = mainPanel;
        // Task and free mode share one map; the argument tells them apart, 0 for tasks and 1 for
        // free driving.
        Button(page, "TaskModeButton", "载客任务", {320.0f, 100.0f}, {-360.0f, 60.0f})->onClick.Add([main] {
            if (main) main->MapButton(0);
        });
        Button(page, "FreeModeButton", "自由驾驶", {320.0f, 100.0f}, {-360.0f, -80.0f})->onClick.Add([main] {
            if (main) main->MapButton(1);
        });
        // This mode lives in a scene of its own, so the click loads that scene and needs no
        // reference to the menu.
        Button(page, "LevelModeButton", "关卡模式", {320.0f, 100.0f}, {360.0f, 60.0f})->onClick.Add([] {
            LoadLevelModeScene(LevelTitleSceneName);
        });
    }
}

}  // namespace Scenes
