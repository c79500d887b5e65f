/*
 * Builds the bus mode's objects and wires them together, once for the menu and once for the
 * driving trip. Both ways start with the same data objects. The menu then gets the line page, the
 * shop with its upgrade panel and the drawn city map, all inactive until a button opens them. The
 * trip checks the stored task and adds sound, display, result panel and finally the object that
 * starts the game. The builders fill the panels' fields with the labels and objects they create,
 * and the buttons call back into panel methods, so a field and its widget must be changed
 * together.
 */
#include "scenes/bus_bindings.h"

#include "bus/bs_bus_manager.h"
#include "bus/bs_city_map_view.h"
#include "bus/bs_data_manager.h"
#include "bus/bs_game_creater.h"
#include "bus/bs_map_panel.h"
#include "bus/bus_config_list.h"
#include "bus/bus_game_panel.h"
#include "bus/bus_line_trip.h"
#include "bus/bus_sounds.h"
#include "bus/tc_over_panel.h"
#include "menus/bus_shop_panel.h"
#include "menus/truck_factory_panel.h"
#include "platform/audio/audio_source.h"
#include "platform/core/bindings.h"
#include "platform/core/game_object.h"
#include "platform/storage/save_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_view.h"
#include "platform/ui/ui.h"
#include "scenes/passenger_bindings.h"
#include "scenes/ui_builders.h"
#include "trip/game_canvas.h"

namespace Scenes {

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::RectTransform;
using Platform::Transform;
using Platform::Vector2;

constexpr Color kPanel{0.08f, 0.12f, 0.18f, 0.96f};
constexpr Color kBlue{0.2f, 0.45f, 0.75f, 1.0f};
constexpr Color kGreen{0.2f, 0.6f, 0.35f, 1.0f};
// At 0.75 alpha the strips let the view behind them show through, while kPanel at 0.96 nearly
// hides it.
constexpr Color kStrip{0.05f, 0.08f, 0.12f, 0.75f};

// File-wide because the binding made in BuildBusLineTrip keeps its address after that function
// returns; a local object would leave the binding dangling.
BusLineTrip busLineTrip;

// Puts both anchors on one point of the parent, so the node keeps its distance from that point
// whatever the screen's shape. With anchor {1.0, 0.5} and position {-220, 0} it stays 220 units in
// from the right edge, at mid height. This replaces the position given at creation, which is why
// callers pass zeros there.
void Pin(GameObject* go, Vector2 anchor, Vector2 position) {
    RectTransform* rect = RectTransform::Of(go);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetAnchoredPosition(position);
}

// Returns the button component for adding handlers; where a panel needs to show or hide the
// button, callers store its gameObject() instead.
Platform::Button* Button(Transform* parent, const std::string& name, const std::string& caption, Vector2 size,
                         Vector2 pos, Color color = kBlue) {
    return UI::CaptionButton(name, parent, size, pos, color, caption, {.fontSize = 30}).button;
}

// The data hub of the mode: the cities with their lines, the task, the buses.
void BuildBusData() {
    GameObject* go = GameObject::Create("BSDataManager");
    go->AddComponent<BSDataManager>();
    auto* buses = go->AddComponent<BSBusManager>();
    buses->UseShippedCatalogue();
    // Each bus's index is its place in the list, so this has to follow the loading of the
    // catalogue and be repeated if the list is ever reordered.
    for (size_t i = 0; i < buses->busList.size(); ++i) buses->busList[i].index = static_cast<int>(i);
    // The equipment the buses can buy, which the demands, the coach fares
    // and the coach seats read.
    auto* equipment = go->AddComponent<BusConfigList>();
    equipment->UseShippedCatalogue();
    // Bound by its interface and only after the catalogue is loaded, so that whoever asks for
    // CoachEquipment finds a filled list.
    Platform::Bindings::Bind<CoachEquipment>(equipment);
}

// The drawn map of the city shown on the bus-line page, with a button per
// line that draws its legs.
void BuildCityMap(Transform* root, BSMapPanel* map) {
    // The view hangs under the menu root and not under the line page, but the button that opens it
    // goes on that page's LinePane. If that pane is not found, the view is still built and simply
    // has no entry.
    GameObject* go = UI::StretchedNode("BSCityMapView", root);
    UI::AddImage(go, {0.06f, 0.09f, 0.13f, 1.0f});
    auto* view = go->AddComponent<BSCityMapView>();
    view->ReadStreetNames(BSTables::Load(BSTables::kLinkTable));
    view->titleText = UI::Label("Title", go->transform(), {800.0f, 80.0f}, {0.0f, 440.0f}, "", {.fontSize = 48});
    view->content = UI::Node("Map", go->transform(), {900.0f, 900.0f}, {-200.0f, -20.0f});
    GameObject* buttons = UI::Node("LineButtons", go->transform(), {300.0f, 800.0f}, {0.0f, 0.0f});
    Pin(buttons, {1.0f, 0.5f}, {-220.0f, 0.0f});
    // The click handlers run long after this function has returned, so they copy these references
    // and test them before each use.
    Platform::Ref<BSMapPanel> mapRef(map);
    Platform::Ref<BSCityMapView> viewRef(view);
    Platform::Ref<GameObject> buttonsRef(buttons);
    Button(go->transform(), "BackButton", "返回", {200.0f, 80.0f}, {-820.0f, 440.0f})->onClick.Add([viewRef] {
        if (viewRef) viewRef->Close();
    });
    Transform* lines = map->transform()->Find("LinePane");
    if (lines)
        Button(lines, "CityMapButton", "线路图", {220.0f, 100.0f}, {280.0f, -400.0f}, kGreen)
            ->onClick.Add([viewRef, mapRef, buttonsRef] {
                // The city is read at the click, not while building, so the view follows whichever
                // city the page has selected by then. With no city selected the click does
                // nothing.
                BSCityData* city = mapRef ? mapRef->city() : nullptr;
                if (!viewRef || !city || !buttonsRef) return;
                viewRef->Show(city);
                // The last city's line buttons go first, or they would pile up under the new ones.
                // The loop depends on DestroyImmediate lowering childCount at once; with a
                // deferred destroy the count would stay the same and the loop would never end.
                Transform* t = buttonsRef->transform();
                while (t->childCount() > 0) Platform::Object::DestroyImmediate(t->GetChild(0)->gameObject());
                const auto& list = city->lineGroup.lineList;
                for (size_t i = 0; i < list.size(); ++i) {
                    // Held weakly, so a button does not keep a deleted line alive. When lock()
                    // comes back empty the click is ignored.
                    std::weak_ptr<BSLineUnit> line = list[i];
                    Button(t, "Line" + std::to_string(i), list[i]->lineName + "路", {240.0f, 80.0f},
                           {0.0f, 340.0f - 100.0f * static_cast<float>(i)})
                        ->onClick.Add([viewRef, mapRef, line] {
                            auto l = line.lock();
                            if (viewRef && mapRef && l) viewRef->Show(mapRef->city(), l.get());
                        });
                }
            });
    go->SetActive(false);
}

// The bus shop and the upgrade panel, opened from the bus-line page; the
// showroom stands behind them.
void BuildBusShop(Transform* root, BSMapPanel* map) {
    // The line page must exist before this runs, since the shop's entry is placed on its LinePane.
    // The hub is optional: without it the reference stays empty and the handlers skip it.
    GameObject* go = UI::StretchedNode("BusShopPanel", root);
    go->AddComponent<Platform::UIView>();
    auto* shop = go->AddComponent<BusShopPanel>();
    UI::Label("Title", go->transform(), {600.0f, 80.0f}, {0.0f, 370.0f}, "巴士商店", {.fontSize = 48});
    Platform::Ref<BSMapPanel> mapRef(map);
    // The hub's own buttons step aside while the shop is up.
    Transform* hubGo = root->Find("TruckFactoryPanel");
    Platform::Ref<TruckFactoryPanel> hub(hubGo ? hubGo->GetComponent<TruckFactoryPanel>() : nullptr);
    // Undoes what the shop's entry button did: the shop closes, then the hub and the line page
    // come back. The shop pointer can be captured plainly because this button is a child of the
    // shop's own object; the hub and the page are separate objects and are tested.
    Button(go->transform(), "BackButton", "返回", {200.0f, 80.0f}, {-820.0f, 370.0f})->onClick.Add([shop, mapRef, hub] {
        shop->onClose();
        if (hub) hub->Show();
        if (mapRef) mapRef->Show();
    });
    GameObject* left = UI::Node("InfoPane", go->transform(), {520.0f, 720.0f}, {0.0f, -60.0f});
    Pin(left, {0.0f, 0.5f}, {300.0f, -60.0f});
    UI::AddImage(left, kStrip, false);
    shop->nameTxt = UI::Label("NameText", left->transform(), {480.0f, 60.0f}, {0.0f, 320.0f}, "", {.fontSize = 36});
    UI::Label("PriceTitle", left->transform(), {160.0f, 50.0f}, {-140.0f, 250.0f}, "价格", {.fontSize = 30});
    shop->moneyTxt = UI::Label("MoneyText", left->transform(), {280.0f, 50.0f}, {80.0f, 250.0f}, "", {.fontSize = 30});
    // Six rows, 56 units apart, from y 170 down to 170 - 5 * 56 = -110, which ends above the
    // buttons at -210. More rows would need both a larger equipTexts and more room.
    for (int k = 0; k < 6; ++k)
        shop->equipTexts[static_cast<size_t>(k)] =
            UI::Label("EquipText" + std::to_string(k), left->transform(), {460.0f, 46.0f},
                      {0.0f, 170.0f - 56.0f * static_cast<float>(k)}, "", {.fontSize = 28});
    // The pay button stands in the same row as the use and upgrade buttons below and would overlap
    // both if all three were shown. The panel therefore gets them as objects it can switch on and
    // off.
    shop->payButton = Button(left->transform(), "PayButton", "钞票购买", {260.0f, 84.0f}, {0.0f, -210.0f}, UI::kAccent)->gameObject();
    shop->payButton->GetComponent<Platform::Button>()->onClick.Add(Platform::Bind(shop, &BusShopPanel::BuyButton));
    shop->goldButton = Button(left->transform(), "GoldButton", "金条购买", {260.0f, 84.0f}, {0.0f, -310.0f})->gameObject();
    shop->goldButton->GetComponent<Platform::Button>()->onClick.Add(Platform::Bind(shop, &BusShopPanel::GoldBuyButton));
    shop->shiyongBtn = Button(left->transform(), "ShiyongButton", "使用", {220.0f, 84.0f}, {-120.0f, -210.0f}, kGreen)->gameObject();
    // This is the caption inside the button, handed over so that the shop can change the button's
    // wording.
    shop->shiyongState = shop->shiyongBtn->GetComponentInChildren<Platform::Text>();
    shop->shiyongBtn->GetComponent<Platform::Button>()->onClick.Add(Platform::Bind(shop, &BusShopPanel::onShiYong));
    shop->upgradeButton = Button(left->transform(), "UpgradeButton", "配件升级", {220.0f, 84.0f}, {120.0f, -210.0f})->gameObject();
    shop->upgradeButton->GetComponent<Platform::Button>()->onClick.Add(Platform::Bind(shop, &BusShopPanel::UpgradeButton));
    shop->leftButton = Button(go->transform(), "LeftButton", "上一辆", {180.0f, 84.0f}, {0.0f, 0.0f})->gameObject();
    Pin(shop->leftButton.get(), {0.5f, 0.0f}, {-130.0f, 110.0f});
    shop->leftButton->GetComponent<Platform::Button>()->onClick.Add(Platform::Bind(shop, &BusShopPanel::LeftButton));
    shop->rightButton = Button(go->transform(), "RightButton", "下一辆", {180.0f, 84.0f}, {0.0f, 0.0f})->gameObject();
    Pin(shop->rightButton.get(), {0.5f, 0.0f}, {130.0f, 110.0f});
    shop->rightButton->GetComponent<Platform::Button>()->onClick.Add(Platform::Bind(shop, &BusShopPanel::RightButton));

    // The upgrade panel, on the right.
    GameObject* up = UI::Node("BusUpgradePanel", go->transform(), {680.0f, 760.0f}, {0.0f, 0.0f});
    // Pinned to the right edge as the info pane is to the left, which leaves the middle of the
    // page free for the showroom behind.
    Pin(up, {1.0f, 0.5f}, {-370.0f, -60.0f});
    UI::AddImage(up, kPanel);
    up->AddComponent<Platform::UIView>();
    auto* upgrade = up->AddComponent<BusUpgradePanel>();
    shop->upgradePanel = upgrade;
    upgrade->busText = UI::Label("BusText", up->transform(), {640.0f, 50.0f}, {0.0f, 350.0f}, "", {.fontSize = 30});
    // One caption per tab. The loop below runs to kTabCount, so raising that constant without
    // adding a caption here would read past the end of the array.
    const char* tabs[] = {"空调", "电视", "WiFi", "座椅", "水/厕"};
    for (int i = 0; i < BusUpgradePanel::kTabCount; ++i) {
        auto* tab = Button(up->transform(), std::string("Tab") + std::to_string(i), tabs[i], {120.0f, 70.0f},
                           {-264.0f + 132.0f * static_cast<float>(i), 270.0f});
        // The tab number is copied into the handler; by reference, it would refer to a loop
        // variable that no longer exists at the click.
        tab->onClick.Add([upgrade, i] { upgrade->onClickItem(i); });
        GameObject* mark = UI::Node("Select", tab->transform(), {120.0f, 8.0f}, {0.0f, -40.0f});
        UI::AddImage(mark, UI::kAccent, false);
        // The underline is a child of the tab, and its slot in selectGroup equals the tab number
        // passed to onClickItem.
        upgrade->selectGroup[static_cast<size_t>(i)] = mark;
    }
    // Builds one set of item rows, appends each row's component to the given list from top to
    // bottom, and returns the node holding them. Each slot is 10 units lower than the row step,
    // which makes the gap: a height of 120 gives rows of 110 at y 230, 110 and -10. It captures
    // locals by reference, so it may only be called within this function.
    auto layout = [&](const char* name, int slots, float height, std::vector<Platform::Ref<BusUpgradeItem>>& list) {
        GameObject* l = UI::Node(name, up->transform(), {640.0f, 560.0f}, {0.0f, -60.0f});
        for (int i = 0; i < slots; ++i) {
            GameObject* slot = UI::Node("Item" + std::to_string(i), l->transform(), {640.0f, height - 10.0f},
                                        {0.0f, 230.0f - height * static_cast<float>(i)});
            UI::AddImage(slot, {0.16f, 0.2f, 0.26f, 1.0f});
            auto* item = slot->AddComponent<BusUpgradeItem>();
            item->titleLab = UI::Label("Title", slot->transform(), {300.0f, 50.0f}, {-150.0f, 0.0f}, "", {.fontSize = 28});
            GameObject* price = UI::Node("LuckGroup", slot->transform(), {160.0f, 50.0f}, {60.0f, 0.0f});
            item->luckGroup = price;
            item->moneyLab = UI::Label("MoneyLab", price->transform(), {160.0f, 50.0f}, {}, "", {.fontSize = 28});
            auto* buy = Button(slot->transform(), "BuyButton", "购买", {140.0f, 60.0f}, {230.0f, 0.0f}, UI::kAccent);
            buy->onClick.Add(Platform::Bind(item, &BusUpgradeItem::onBuy));
            item->buyBtn = buy->gameObject();
            // The owned mark lies exactly where the buy button is, so an item is meant to show one
            // or the other; both are handed over as objects for that.
            item->duigou = UI::Label("Duigou", slot->transform(), {140.0f, 50.0f}, {230.0f, 0.0f}, "已拥有", {.fontSize = 28})
                               ->gameObject();
            item->suo = UI::Node("Suo", slot->transform(), {40.0f, 40.0f}, {-300.0f, 0.0f});
            list.emplace_back(item);
        }
        return l;
    };
    // Both sets fill the same area of the panel and would cover each other if shown together. The
    // second packs six rows into it by using a step of 90, from y 230 down to -220.
    upgrade->layout1 = layout("SmallLayout", 3, 120.0f, upgrade->itemList1);
    upgrade->layout2 = layout("LargeLayout", 6, 90.0f, upgrade->itemList2);
    // Closing shows the shop's equipment texts with what was bought.
    Button(up->transform(), "CloseButton", "关闭", {200.0f, 70.0f}, {0.0f, -350.0f})->onClick.Add([upgrade, shop] {
        upgrade->onClose();
        shop->onRefresh();
    });
    // Switched off separately from the shop: as its child it would otherwise appear as soon as the
    // shop page is activated.
    up->SetActive(false);
    go->SetActive(false);
    // While they are up the top bar's back button stays away: the shop has
    // its own.
    if (hub) {
        hub->shopViewPanel = go;
        hub->upgradePanel = up;
    }

    // Called before the LinePane check below, so the city map is built even when that check ends
    // the function. Coming after the shop among the root's children, it is drawn over it.
    BuildCityMap(root, map);

    // The entries on the bus-line page's line list.
    Transform* lines = map->transform()->Find("LinePane");
    if (!lines) return;
    Platform::Ref<BusShopPanel> shopRef(shop);
    // The line page and the hub give way before the shop opens. Anything else hidden here has to
    // be brought back by the shop's back button.
    Button(lines, "BusShopButton", "巴士商店", {220.0f, 100.0f}, {-280.0f, -400.0f}, kGreen)->onClick.Add([shopRef, mapRef, hub] {
        if (mapRef) mapRef->Close();
        if (hub) hub->Hide();
        if (shopRef) shopRef->Open();
    });
}

// Lays out the line page with its three panes, the line list, the line editor and the running
// task, and fills in the panel's fields. Only the list pane is left active inside the page; the
// page itself is returned inactive, and the caller decides when to show it.
BSMapPanel* BuildMapPanel(Transform* root) {
    GameObject* go = UI::StretchedNode("BSMapPanel", root);
    UI::AddImage(go, kPanel);
    auto* panel = go->AddComponent<BSMapPanel>();
    // The panel creates widgets later through these two functions, so it needs none of the
    // builders used here. They capture nothing, which lets them be called after this function has
    // returned.
    panel->makeButton = [](Transform* parent, const std::string& name, const std::string& caption, Vector2 size,
                           Vector2 pos) { return Button(parent, name, caption, size, pos); };
    panel->makeLabel = [](Transform* parent, const std::string& name, Vector2 size, Vector2 pos) {
        Platform::Text* t = UI::Label(name, parent, size, pos, "", {.fontSize = 28});
        t->SetAlignment(Platform::TextAnchor::MiddleLeft);
        return t;
    };
    panel->cityText = UI::Label("CityName", go->transform(), {800.0f, 80.0f}, {0.0f, 440.0f}, "", {.fontSize = 48});
    // The cities.
    const char* cities[][2] = {{"10000", "北京"}, {"20000", "上海"}, {"30000", "广州"}};
    for (int i = 0; i < 3; ++i) {
        // Copied into a string of its own, so each handler carries its own id to SelectCity. The
        // buttons stand at x -260, 0 and 260.
        const std::string id = cities[i][0];
        Button(go->transform(), std::string("City") + id, cities[i][1], {220.0f, 80.0f},
               {-260.0f + 260.0f * static_cast<float>(i), 340.0f}, kGreen)
            ->onClick.Add([panel, id] { panel->SelectCity(id); });
    }
    Button(go->transform(), "CloseButton", "返回", {200.0f, 80.0f}, {-820.0f, 440.0f})
        ->onClick.Add(Platform::Bind(panel, &BSMapPanel::Close));

    // BuildCityMap and BuildBusShop look this pane up by its name. If it is renamed here alone,
    // their buttons vanish from the page without an error.
    GameObject* list = UI::StretchedNode("LinePane", go->transform());
    panel->listPane = list;
    panel->lineLayout = UI::Node("LineLayout", list->transform(), {1600.0f, 600.0f}, {0.0f, 0.0f});
    panel->lineInfoText = UI::Label("Empty", list->transform(), {800.0f, 60.0f}, {0.0f, 180.0f}, "", {.fontSize = 30});
    panel->lockText = UI::Label("Lock", list->transform(), {900.0f, 60.0f}, {0.0f, 260.0f}, "", {.fontSize = 28});
    // The middle of the bottom row. The shop and city map buttons are added later at x -280 and
    // 280, each leaving 20 units to this 300-wide button, so widening it takes space from them.
    Button(list->transform(), "NewLineButton", "新建线路", {300.0f, 100.0f}, {0.0f, -400.0f}, UI::kAccent)
        ->onClick.Add(Platform::Bind(panel, &BSMapPanel::NewLine));

    GameObject* editor = UI::StretchedNode("LineEditor", go->transform());
    panel->editorPane = editor;
    panel->editorText = UI::Label("Chosen", editor->transform(), {1600.0f, 60.0f}, {0.0f, 270.0f}, "", {.fontSize = 30});
    panel->stationLayout = UI::Node("StationLayout", editor->transform(), {1600.0f, 500.0f}, {0.0f, -40.0f});
    // The stops are picked on the city's drawn map, in their order on the line.
    GameObject* pick = UI::Node("EditorMap", editor->transform(), {1000.0f, 600.0f}, {0.0f, -45.0f});
    UI::AddImage(pick, {0.06f, 0.09f, 0.13f, 0.92f});
    // The same view class as the full-screen city map, used here for picking stops. It has no
    // title label, leaves out the street names and sets its own cell size for the smaller area of
    // 1000 by 600.
    auto* editorMap = pick->AddComponent<BSCityMapView>();
    editorMap->showStreetNames = false;
    editorMap->cellSize = 215.0f;
    editorMap->content = UI::Node("Map", pick->transform(), {1000.0f, 600.0f}, {0.0f, 15.0f});
    panel->editorMap = editorMap;
    panel->entryLayout = UI::Node("EntryLayout", editor->transform(), {340.0f, 600.0f}, {-720.0f, -45.0f});
    Button(editor->transform(), "SaveLineButton", "保存线路", {300.0f, 100.0f}, {180.0f, -400.0f}, UI::kAccent)
        ->onClick.Add(Platform::Bind(panel, &BSMapPanel::SaveLine));
    Button(editor->transform(), "CancelButton", "取消", {300.0f, 100.0f}, {-180.0f, -400.0f})
        ->onClick.Add(Platform::Bind(panel, &BSMapPanel::CancelEdit));
    editor->SetActive(false);

    GameObject* task = UI::Node("TaskPane", go->transform(), {1200.0f, 300.0f}, {0.0f, 0.0f});
    UI::AddImage(task, {0.12f, 0.18f, 0.26f, 1.0f});
    panel->taskPane = task;
    panel->taskText = UI::Label("TaskText", task->transform(), {1100.0f, 80.0f}, {0.0f, 60.0f}, "", {.fontSize = 32});
    Button(task->transform(), "ContinueButton", "继续任务", {300.0f, 90.0f}, {170.0f, -70.0f}, UI::kAccent)
        ->onClick.Add(Platform::Bind(panel, &BSMapPanel::ContinueTask));
    Button(task->transform(), "GiveUpButton", "放弃任务", {300.0f, 90.0f}, {-170.0f, -70.0f})
        ->onClick.Add(Platform::Bind(panel, &BSMapPanel::GiveUpTask));
    // Built after the list and the editor, so it is drawn over them when the panel turns it on.
    task->SetActive(false);
    go->SetActive(false);
    return panel;
}

// The bus's parts of the driving display, over the trip's.
GameObject* BuildBusHud(GameCanvas* canvas) {
    // Adds the bus display beneath the trip's canvas and returns its root, which the caller passes
    // on to the passenger set-up. The trip's own panel may be absent; then mainPanelGroup is not
    // set.
    GameObject* root = canvas->gameObject();
    GameObject* hud = UI::StretchedNode("BusHud", root->transform());
    auto* panel = hud->AddComponent<BusGamePanel>();
    if (canvas->gamePanel) {
        GameObject* main = canvas->gamePanel->gameObject();
        // An existing group is reused, so the trip and the bus display work on the same one and
        // not on two competing groups on one object.
        auto* group = main->GetComponent<Platform::CanvasGroup>();
        if (!group) group = main->AddComponent<Platform::CanvasGroup>();
        panel->mainPanelGroup = group;
    }
    auto* fast = Button(hud->transform(), "FastTimeButton", "快进", {220.0f, 90.0f}, {0.0f, -300.0f}, UI::kAccent);
    fast->onClick.Add(Platform::Bind(panel, &BusGamePanel::FastTimeButton));
    panel->fastTimeButton = fast->gameObject();
    // Starts hidden; the panel keeps the object in fastTimeButton so that it can bring the button
    // up.
    fast->gameObject()->SetActive(false);

    // The display's bus parts sit in the band under the trip's top line and
    // warning, between the indicator buttons and minimap on the left and the
    // trip's button column on the right (units of the 1920 x 1080 layout):
    // the strip of stops across its top; under it the passengers' pane and
    // the door on the left, beside the minimap; the complaints in the
    // middle; the equipment switches and the passengers' wishes on the
    // right (in the passenger set-up).
    GameObject* strip = UI::AnchoredNode("BusStationShowPane", hud->transform(), {0.5f, 1.0f}, {0.5f, 1.0f},
                                         {860.0f, 120.0f}, {0.0f, -250.0f});
    UI::AddImage(strip, kStrip, false);
    auto* stripPane = strip->AddComponent<BusStationShowPane>();
    GameObject* layout = UI::Node("Layout", strip->transform(), {600.0f, 100.0f});
    stripPane->layout = layout;
    // Only one unit is built, as the first entry of unitList. Its arrow is a child placed 60 units
    // to the right, so it moves with the unit and is hidden with it.
    GameObject* unit = UI::Node("UnitClone", layout->transform(), {30.0f, 30.0f});
    auto* show = unit->AddComponent<BusStationShowUnit>();
    show->stationPoint = UI::AddImage(unit, {0.55f, 0.55f, 0.6f, 1.0f}, false);
    show->stationNameText = UI::Label("Name", unit->transform(), {240.0f, 40.0f}, {0.0f, -35.0f}, "", {.fontSize = 24});
    GameObject* arrow = UI::Node("Arrow", unit->transform(), {60.0f, 8.0f}, {60.0f, 0.0f});
    UI::AddImage(arrow, {1.0f, 1.0f, 1.0f, 0.6f}, false);
    show->arrow = arrow;
    stripPane->unitList.emplace_back(show);

    // Information and door, on the left beside the minimap.
    auto* door = Button(hud->transform(), "BusDoorButton", "车门 关", {260.0f, 80.0f}, {0.0f, 0.0f});
    // The door button and the info pane share x 660 from the top left corner. The pane's middle is
    // at -430 and the button's at -585: 155 apart, of which 100 and 40 are their half heights,
    // leaving 15 between them. Moving one means moving the other.
    Pin(door->gameObject(), {0.0f, 1.0f}, {660.0f, -585.0f});
    auto* doorButton = door->gameObject()->AddComponent<BusDoorButton>();
    // Label and image are those of the button itself, so the component can change both when the
    // door's state changes.
    doorButton->label = door->gameObject()->GetComponentInChildren<Platform::Text>();
    doorButton->image = door->gameObject()->GetComponent<Platform::Image>();
    door->onClick.Add(Platform::Bind(doorButton, &BusDoorButton::TouchButton));
    GameObject* info = UI::Node("CarInfoPane", hud->transform(), {260.0f, 200.0f});
    Pin(info, {0.0f, 1.0f}, {660.0f, -430.0f});
    UI::AddImage(info, kStrip, false);
    auto* pane = info->AddComponent<CarInfoPane>();
    pane->passengerText = UI::Label("Passengers", info->transform(), {240.0f, 40.0f}, {0.0f, 70.0f}, "", {.fontSize = 26});
    pane->cleanlinessText = UI::Label("Cleanliness", info->transform(), {240.0f, 40.0f}, {0.0f, 25.0f}, "", {.fontSize = 26});
    pane->complaintCountText = UI::Label("Complaints", info->transform(), {240.0f, 40.0f}, {0.0f, -20.0f}, "", {.fontSize = 26});
    pane->starText = UI::Label("Stars", info->transform(), {240.0f, 40.0f}, {0.0f, -65.0f}, "", {.fontSize = 26});
    return hud;
}

// Builds the end-of-trip panel with two alternative panes in one box. The menu button belongs to
// the box and not to a pane, so the player can leave after either result.
TCOverPanel* BuildResultPanel(GameCanvas* canvas) {
    GameObject* go = UI::StretchedNode("TCOverPanel", canvas->gameObject()->transform());
    UI::AddImage(go, UI::kShade);
    auto* panel = go->AddComponent<TCOverPanel>();
    panel->canvasGroup = go->AddComponent<Platform::CanvasGroup>();
    GameObject* box = UI::Node("Box", go->transform(), {1000.0f, 700.0f});
    UI::AddImage(box, kPanel);
    panel->titleText = UI::Label("Title", box->transform(), {800.0f, 80.0f}, {0.0f, 280.0f}, "", {.fontSize = 52});
    GameObject* win = UI::StretchedNode("WinPane", box->transform());
    panel->winPane = win;
    // Writes a fixed title on the left and returns the empty value label on the right for the
    // panel to fill. The rows step down by 70, from y 170 to -180, which keeps the last one above
    // the menu button at -280.
    auto row = [&](const char* name, const char* title, float y) {
        UI::Label(std::string(name) + "Title", win->transform(), {300.0f, 60.0f}, {-200.0f, y}, title, {.fontSize = 34});
        return UI::Label(name, win->transform(), {400.0f, 60.0f}, {150.0f, y}, "", {.fontSize = 34});
    };
    panel->moneyText = row("Money", "钞票", 170.0f);
    panel->diamondText = row("Diamond", "勋章", 100.0f);
    panel->xpText = row("XP", "经验", 30.0f);
    panel->distanceText = row("Distance", "里程", -40.0f);
    panel->passengerCountText = row("Passengers", "载客", -110.0f);
    panel->starsText = row("Stars", "评价", -180.0f);
    GameObject* lost = UI::StretchedNode("LostPane", box->transform());
    panel->lostPane = lost;
    // The reason is fixed text, so the panel gets no field for it; another cause of failure would
    // need its own label.
    UI::Label("Reason", lost->transform(), {800.0f, 60.0f}, {0.0f, 60.0f}, "时间已用完，任务失败", {.fontSize = 36});
    Button(box->transform(), "MenuButton", "返回菜单", {300.0f, 100.0f}, {0.0f, -280.0f}, UI::kAccent)
        ->onClick.Add(Platform::Bind(panel, &TCOverPanel::MenuButton));
    // Both panes start hidden along with the panel, so showing the panel alone gives neither
    // result; one pane must be switched on as well.
    win->SetActive(false);
    lost->SetActive(false);
    go->SetActive(false);
    return panel;
}

}  // namespace

// Needs the hub to be under the root already, or the entry button is placed on the root itself.
// The data objects come first, and the line page precedes the shop, which adds buttons to it.
void BuildBusLineMenu(Transform* root) {
    BuildBusData();
    // The entry sits on the hub's showroom page, among its own buttons, so
    // that the pages over the hub cover it.
    Transform* hub = root->Find("TruckFactoryPanel/ShowPane");
    GameObject* entry = UI::CaptionButton("BusLineButton", hub ? hub : root, {240.0f, 80.0f}, {0.0f, 0.0f}, kGreen,
                                          "公交线路", {.fontSize = 30})
                            .button->gameObject();
    Pin(entry, {0.0f, 0.5f}, {190.0f, 120.0f});
    Platform::Ref<BSMapPanel> panel(BuildMapPanel(root));
    BuildBusShop(root, panel.get());
    entry->GetComponent<Platform::Button>()->onClick.Add([panel] {
        if (panel) panel->Show();
    });
}

// Returns true when a bus trip was set up and false when no bus task is stored; the data objects
// exist in both cases. Each of the three pointers may be null.
bool BuildBusLineTrip(GameCanvas* canvas, GameObject* failed, Platform::Text* message) {
    BuildBusData();
    // The scene's objects wake when the scene is built: the stored task decides.
    const auto task = Platform::SaveStore::Load<BSTaskDataUnit>(BSTaskDataManager::Key, BSTaskDataUnit{});
    // Load is given a default unit to fall back on, and an empty cityID is what marks that there
    // is no bus task. Leaving here means that no sound, display or game object of the bus mode is
    // created.
    if (task.cityID.empty()) return false;
    Platform::Bindings::Bind<TripBusLine>(&busLineTrip);
    GameObject* sound = GameObject::Create("BusSound");
    auto* source = sound->AddComponent<Platform::AudioSource>();
    auto* sounds = sound->AddComponent<BusSoundManager>();
    sounds->audioSource = source;
    sounds->UseShippedPhrases();
    if (canvas) {
        GameObject* hud = BuildBusHud(canvas);
        // Set before the passenger set-up receives busLineTrip by reference, so the result panel
        // is already in place there. Without a canvas the trip is still started, only without
        // these displays.
        busLineTrip.resultPanel = BuildResultPanel(canvas);
        BuildBusPassengers(canvas, hud, busLineTrip);
    }
    // Created last, after the data, binding, sound and display it may turn to when it starts.
    auto* creater = GameObject::Create("BSGameCreater")->AddComponent<BSGameCreater>();
    // The pointers are copied because a failed start is reported after this function may have
    // returned. The text is set before the failure object is shown, so an old message does not
    // appear first.
    creater->onStartFailed = [failed, message](const std::string& text) {
        if (message) message->SetText(text);
        if (failed) failed->SetActive(true);
    };
    return true;
}

}  // namespace Scenes
