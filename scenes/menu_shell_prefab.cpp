/*
 * Builds the menu scene's UI trees in code: the top bar, the full-screen pages and the overlay
 * that lies over the hub's showroom. A builder creates nodes under the parent it is given, fills
 * in the component fields, attaches the tap handlers and records the finished panels in the
 * MenuCanvas passed to it. Pages end their build inactive but stay reachable through MenuCanvas;
 * handlers that open another page look it up there at tap time and test it for null. Creation
 * order matters throughout, because later siblings draw over earlier ones, and a few child names
 * are looked up again after they are made.
 */
#include "scenes/menu_shell_prefab.h"

#include <memory>
#include <string>
#include <vector>

#include "career/screens/daily_mission_active_pane.h"
#include "career/screens/daily_mission_active_reward_unit.h"
#include "career/screens/daily_mission_panel.h"
#include "career/screens/daily_mission_show_pane.h"
#include "career/screens/daily_mission_unit_pane.h"
#include "career/screens/department_info_unit_pane.h"
#include "career/screens/department_panel.h"
#include "career/screens/reward_unit_pane.h"
#include "career/screens/select_tip_unit.h"
#include "customisation/focus_part.h"
#include "framework/settings/setting_units.h"
#include "menus/coin_text.h"
#include "menus/menu_back_key.h"
#include "menus/menu_canvas.h"
#include "menus/menu_canvases.h"
#include "menus/money_text.h"
#include "menus/neighbours/neighbour_panels.h"
#include "menus/player_xp_pane.h"
#include "menus/select_button.h"
#include "menus/task_city_widgets.h"
#include "menus/truck_factory_panel.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui.h"
#include "scenes/developer_panes.h"
#include "scenes/ui_builders.h"
#include "vehicle/cameras/focus_rotate_camera.h"
#include "vehicle/input/control_setting_base.h"
#include "vehicle/input/setting_slider_unit.h"

namespace Scenes {

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::RectTransform;
using Platform::Transform;
using Platform::Vector2;

// The channels run from 0 to 1 with alpha last. kPanel at 0.96 lets a trace of what lies behind
// show through, while kPage at 1.0 hides it completely.
constexpr Color kPanel{0.08f, 0.12f, 0.18f, 0.96f};
constexpr Color kPage{0.1f, 0.16f, 0.24f, 1.0f};
constexpr Color kButton{0.2f, 0.45f, 0.75f, 1.0f};
constexpr Color kTrack{0.3f, 0.34f, 0.4f, 1.0f};
constexpr Color kBar{0.05f, 0.08f, 0.12f, 0.85f};
constexpr Color kGold{1.0f, 0.82f, 0.35f, 1.0f};

// Returns the text component so that a builder can store it in a panel's field. Callers pass an
// empty string for labels that are stored this way and get their words later, and the final words
// for fixed captions.
Platform::Text* Text(const std::string& name, Transform* parent, Vector2 size, Vector2 pos, const std::string& text,
                     int fontSize = 28, Color color = Color::white) {
    return UI::Label(name, parent, size, pos, text, {.fontSize = fontSize, .color = color});
}

// The listener is attached while the button is being built, so whatever the action captures must
// stay valid for as long as the button can be tapped. Callers that need to hide or pin the button
// take gameObject() from the result.
template <class F>
Platform::Button* Button(const std::string& name, Transform* parent, Vector2 size, Vector2 pos,
                         const std::string& caption, F action, Color color = kButton, int fontSize = 30) {
    UI::CaptionedButton b = UI::CaptionButton(name, parent, size, pos, color, caption, {.fontSize = fontSize});
    b.button->onClick.Add(action);
    return b.button;
}

// Keeps a control at a distance from an edge or corner of its parent.
void Pin(GameObject* go, Vector2 anchor, Vector2 position) {
    // Putting both anchors on one point keeps the control's size fixed when the parent is resized,
    // and makes the position an offset from that point. It replaces the position given at
    // creation, which was measured from the centre: on a 1920 by 1080 parent, anchor {0, 1} with
    // {120, -50} gives -960 + 120 = -840 and 540 - 50 = 490.
    RectTransform* rect = RectTransform::Of(go);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetAnchoredPosition(position);
}

// A full-screen page under the top bar: its view, a backdrop and a title.
GameObject* Page(const std::string& name, Transform* root, const std::string& title) {
    // The view is added here but not returned, so a caller that needs it fetches it with
    // GetComponent, as BuildMenuDepartments does. A caller adds its own panel component to the
    // returned node.
    GameObject* go = UI::StretchedNode(name, root);
    UI::AddImage(go, kPage);
    go->AddComponent<Platform::UIView>();
    Text("Title", go->transform(), {900.0f, 80.0f}, {0.0f, 380.0f}, title, 52);
    return go;
}

// A toggle row: the box with its check mark, the caption beside it; a tap
// on either flips it.
Platform::Toggle* ToggleRow(const std::string& name, Transform* parent, Vector2 pos, const std::string& caption) {
    // The Toggle sits on the row itself, not on the box, which is what makes the caption part of
    // the tap area. The returned toggle's gameObject() is therefore the whole row, and the setting
    // components are added there.
    GameObject* row = UI::Node(name, parent, {420.0f, 70.0f}, pos);
    UI::AddImage(row, {1.0f, 1.0f, 1.0f, 0.06f});
    auto* toggle = row->AddComponent<Platform::Toggle>();
    // In the 420-wide row, which spans -210 to 210, the box covers -195 to -145 and the caption
    // -120 to 200, so the two don't touch.
    GameObject* box = UI::Node("Box", row->transform(), {50.0f, 50.0f}, {-170.0f, 0.0f});
    UI::AddImage(box, kTrack, false);
    GameObject* mark = UI::Node("Checkmark", box->transform(), {34.0f, 34.0f});
    // Only the inner mark is the toggle's graphic, so the box stays visible when the toggle is
    // off.
    toggle->graphic = UI::AddImage(mark, UI::kAccent, false);
    // BuildMenuSettings finds this child again by the name "Label" and uses the result without a
    // check, so the name must not change on its own.
    UI::Label("Label", row->transform(), {320.0f, 60.0f}, {40.0f, 0.0f}, caption, {.fontSize = 30});
    return toggle;
}

// A drop-down row: its title, the drop-down with its caption.
Platform::Dropdown* DropdownRow(const std::string& name, Transform* parent, Vector2 pos, const std::string& title,
                                const std::vector<std::string>& options) {
    // The Dropdown goes on the inner box, so gameObject() of the result is that box and not the
    // row; the setting components end up beside the dropdown, not beside the title.
    GameObject* row = UI::Node(name, parent, {800.0f, 70.0f}, pos);
    Text("Title", row->transform(), {300.0f, 60.0f}, {-240.0f, 0.0f}, title, 30);
    GameObject* box = UI::Node("Dropdown", row->transform(), {360.0f, 64.0f}, {170.0f, 0.0f});
    UI::AddImage(box, kButton);
    auto* dropdown = box->AddComponent<Platform::Dropdown>();
    dropdown->itemHeight = 64.0f;
    // The caption label is assigned before the options go in, so the dropdown already has
    // somewhere to show its choice when AddOptions runs.
    dropdown->captionText = UI::Label("Label", box->transform(), {340.0f, 60.0f}, {}, "", {.fontSize = 30});
    dropdown->AddOptions(options);
    return dropdown;
}

}  // namespace

// ---- the top bar ----

void BuildMenuTopPanel(Transform* root, MenuCanvas* menu) {
    // Unlike the pages, this node is left active, so the bar is there from the start.
    GameObject* go = UI::StretchedNode("TopPanel", root);
    auto* top = go->AddComponent<TopPanel>();
    // The player's level, money and premium currency along the top edge.
    GameObject* info = UI::Node("InfoBar", go->transform(), {860.0f, 76.0f}, {90.0f, 490.0f});
    // Hung from the middle of the top edge: the bar is 76 high with its centre 50 below the edge,
    // which leaves a gap of 50 - 38 = 12 on a screen of any height.
    Pin(info, {0.5f, 1.0f}, {90.0f, -50.0f});
    UI::AddImage(info, kBar, false);
    GameObject* level = UI::Node("PlayerXPPane", info->transform(), {400.0f, 76.0f}, {-225.0f, 0.0f});
    auto* xp = level->AddComponent<PlayerXPPane>();
    Text("LevelTitle", level->transform(), {80.0f, 60.0f}, {-175.0f, 0.0f}, "等级", 26, kGold);
    xp->levelText = Text("Level", level->transform(), {70.0f, 60.0f}, {-105.0f, 0.0f}, "", 30, kGold);
    GameObject* track = UI::Node("XPTrack", level->transform(), {260.0f, 30.0f}, {60.0f, 0.0f});
    UI::AddImage(track, kTrack, false);
    GameObject* fill = UI::StretchedNode("XPBar", track->transform());
    xp->xpBar = UI::AddFillBar(fill, UI::kAccent, false);
    // Made after the fill, so the numbers draw over the coloured bar and not under it.
    xp->barText = Text("XPText", track->transform(), {260.0f, 30.0f}, {}, "", 20);

    // The titles are fixed words, while the amounts start empty. MoneyText and CoinText are given
    // no reference to a label: sharing a node with the Text is the only tie set up between them
    // here, so the two components must stay on one object.
    Text("MoneyTitle", info->transform(), {90.0f, 60.0f}, {10.0f, 0.0f}, "金钱", 26, kGold);
    GameObject* money = UI::Node("MoneyText", info->transform(), {220.0f, 60.0f}, {160.0f, 0.0f});
    UI::AddText(money, "", {.fontSize = 30})->SetAlignment(Platform::TextAnchor::MiddleLeft);
    money->AddComponent<MoneyText>();
    Text("CoinTitle", info->transform(), {90.0f, 60.0f}, {290.0f, 0.0f}, "金条", 26, kGold);
    GameObject* coin = UI::Node("CoinText", info->transform(), {120.0f, 60.0f}, {415.0f, 0.0f});
    UI::AddText(coin, "", {.fontSize = 30})->SetAlignment(Platform::TextAnchor::MiddleLeft);
    coin->AddComponent<CoinText>();

    // The back button and the settings button are pinned to the same spot in the top left corner,
    // so they are meant to take turns. Back starts hidden, which leaves settings as the one in
    // view; code that shows one has to hide the other.
    top->backButton = Button("BackButton", go->transform(), {180.0f, 70.0f}, {-840.0f, 490.0f}, "返回",
                             Platform::Bind(top, &TopPanel::BackButton))
                          ->gameObject();
    Pin(top->backButton.get(), {0.0f, 1.0f}, {120.0f, -50.0f});
    top->backButtonRect = RectTransform::Of(top->backButton.get());
    top->backButton->SetActive(false);
    top->setButton = Button("SetButton", go->transform(), {180.0f, 70.0f}, {-840.0f, 490.0f}, "设置",
                            Platform::Bind(top, &TopPanel::SettingButton))
                         ->gameObject();
    Pin(top->setButton.get(), {0.0f, 1.0f}, {120.0f, -50.0f});
    top->addWechatButton = Button("AddWechatButton", go->transform(), {180.0f, 70.0f}, {-640.0f, 490.0f}, "加微信",
                                  Platform::Bind(top, &TopPanel::AddWechatButton))
                               ->gameObject();
    // Pinned 200 to the right of the shared corner spot, so with buttons 180 wide a gap of 20
    // remains.
    Pin(top->addWechatButton.get(), {0.0f, 1.0f}, {320.0f, -50.0f});
    menu->topPanel = top;
    // The back key closes the pages one at a time before the exit dialog.
    go->AddComponent<MenuBackKey>();
}

// ---- the settings ----

void BuildMenuSettings(Transform* root, MenuCanvas* menu) {
    // The page has two views: uiView on the full-screen shade and paneView on the 1100 by 900 box,
    // so the two can be shown and hidden separately. Rows are placed by hand from y 290 down to
    // -290 inside a box that reaches from 450 to -450, so a new row means shifting its neighbours.
    GameObject* go = UI::StretchedNode("SettingPanel", root);
    UI::AddImage(go, UI::kShade);
    auto* panel = go->AddComponent<SettingPanel>();
    panel->uiView = go->AddComponent<Platform::UIView>();
    GameObject* pane = UI::Node("Pane", go->transform(), {1100.0f, 900.0f});
    UI::AddImage(pane, kPanel);
    panel->paneView = pane->AddComponent<Platform::UIView>();
    Transform* p = pane->transform();
    Text("Title", p, {600.0f, 70.0f}, {0.0f, 390.0f}, "设置", 48);

    // A dropdown reports its choice by position, here 0 for 按键, 1 for 重力感应 and 2 for 方向盘.
    // Reordering the captions changes what an index stands for; the same holds for the three
    // dropdowns further down.
    auto* control = DropdownRow("ControllType", p, {0.0f, 290.0f}, "操控方式", {"按键", "重力感应", "方向盘"});
    // One class serves the control, quality, view distance and traffic density rows; the type
    // field is what tells them apart. Both fields are set before the listener is added, so the
    // handler can't run on a half-filled component.
    auto* controlSetting = control->gameObject()->AddComponent<ControllerTypeSetting>();
    controlSetting->dropdown = control;
    controlSetting->type = SettingUnitYRD::SettingType::ControllType;
    // The new index is dropped, since OnValueChange takes no argument; the component has the
    // dropdown itself to read from. The raw pointer is fine to capture because component and
    // dropdown live on the same object and go away together.
    control->onValueChanged.Add([controlSetting](int) { controlSetting->OnValueChange(); });

    // The sensitivity of the chosen control, with its steps and reset.
    GameObject* sens = UI::Node("Sensitivity", p, {1000.0f, 90.0f}, {0.0f, 190.0f});
    // Note the two similar names: slider is the setting component on the row, while bar below is
    // the actual Platform::Slider on the track inside it. Button and drag handlers both end in the
    // setting component.
    auto* slider = sens->AddComponent<SettingSliderUnit>();
    slider->titleText = Text("Title", sens->transform(), {260.0f, 60.0f}, {-360.0f, 0.0f}, "", 26);
    GameObject* track = UI::Node("Slider", sens->transform(), {320.0f, 30.0f}, {20.0f, 0.0f});
    UI::AddImage(track, kTrack);
    auto* bar = track->AddComponent<Platform::Slider>();
    GameObject* fill = UI::StretchedNode("Fill", track->transform());
    UI::AddImage(fill, UI::kAccent, false);
    // The slider shows its value by resizing this child, so the fill has to be a node of its own
    // under the track.
    bar->fillRect = RectTransform::Of(fill);
    bar->onValueChanged.Add([slider](float) { slider->OnValueChange(); });
    slider->valueText = Text("Value", sens->transform(), {110.0f, 60.0f}, {245.0f, 0.0f}, "", 28);
    // Minus and plus go through one method and differ only in the sign of the argument.
    Button("Minus", sens->transform(), {60.0f, 60.0f}, {-175.0f, 0.0f}, "-", [slider] { slider->AddButton(-1.0f); });
    Button("Plus", sens->transform(), {60.0f, 60.0f}, {335.0f, 0.0f}, "+", [slider] { slider->AddButton(1.0f); });
    Button("Reset", sens->transform(), {110.0f, 60.0f}, {435.0f, 0.0f}, "默认", [slider] { slider->ResetButton(); },
           kButton, 26);

    struct SoundRow {
        const char* name;
        const char* caption;
        SettingToggleUnit::SettingType type;
        float x, y;
    };
    // The toggles form a grid of two columns at x -280 and 280. The three sounds take the first
    // three cells, and the shadow toggle built after the loop takes the fourth at {280, -10}.
    const SoundRow sounds[] = {
        {"EnviromentSound", "环境音效", SettingToggleUnit::SettingType::EnviromentSound, -280.0f, 80.0f},
        {"VehicleSound", "车辆音效", SettingToggleUnit::SettingType::VehicleSound, 280.0f, 80.0f},
        {"NavigationSound", "导航语音", SettingToggleUnit::SettingType::NavigationSound, -280.0f, -10.0f},
    };
    for (const SoundRow& s : sounds) {
        Platform::Toggle* toggle = ToggleRow(s.name, p, {s.x, s.y}, s.caption);
        auto* unit = toggle->gameObject()->AddComponent<SettingToggleUnit>();
        unit->settingType = s.type;
        unit->_toggle = toggle;
        // unit is captured by value, so every row keeps its own component after the loop has moved
        // on. Like the dropdowns, the handler ignores the reported value and leaves the reading to
        // the component.
        toggle->onValueChanged.Add([unit](bool) { unit->OnValueChange(); });
    }
    // Built outside the loop because its component is a GameSettingToggle, which also needs the
    // caption's text and has no sound type.
    Platform::Toggle* shadow = ToggleRow("LightShadow", p, {280.0f, -10.0f}, "影子");
    auto* shadowUnit = shadow->gameObject()->AddComponent<GameSettingToggle>();
    shadowUnit->toggle = shadow;
    // ToggleRow returns only the toggle, so the caption has to be fetched through its child name.
    shadowUnit->text = shadow->transform()->Find("Label")->gameObject()->GetComponent<Platform::Text>();
    shadow->onValueChanged.Add([shadowUnit](bool) { shadowUnit->OnValueChange(); });

    auto* quality = DropdownRow("QuailityLevel", p, {0.0f, -110.0f}, "画质", {"流畅", "均衡", "高清"});
    auto* qualitySetting = quality->gameObject()->AddComponent<ControllerTypeSetting>();
    qualitySetting->dropdown = quality;
    qualitySetting->type = SettingUnitYRD::SettingType::QuailityLevel;
    quality->onValueChanged.Add([qualitySetting](int) { qualitySetting->OnValueChange(); });

    // Four choices here, so the index runs from 0 to 3, while the other dropdowns of this page
    // stop at 2.
    auto* distance = DropdownRow("CameraDistence", p, {0.0f, -200.0f}, "视距", {"近", "中", "远", "极远"});
    auto* distanceSetting = distance->gameObject()->AddComponent<ControllerTypeSetting>();
    distanceSetting->dropdown = distance;
    distanceSetting->type = SettingUnitYRD::SettingType::CameraDistence;
    distance->onValueChanged.Add([distanceSetting](int) { distanceSetting->OnValueChange(); });

    auto* density = DropdownRow("CarDensity", p, {0.0f, -290.0f}, "车流密度", {"稀少", "适中", "密集"});
    auto* densitySetting = density->gameObject()->AddComponent<ControllerTypeSetting>();
    densitySetting->dropdown = density;
    densitySetting->type = SettingUnitYRD::SettingType::CarDensity;
    density->onValueChanged.Add([densitySetting](int) { densitySetting->OnValueChange(); });

    // Gets both the screen root and the settings box as parents. It runs before the close button
    // is made, so that button comes after whatever this call appends to the box.
    BuildMenuDeveloperPanes(root, p);
    Button("CloseButton", p, {240.0f, 80.0f}, {0.0f, -390.0f}, "关闭", Platform::Bind(panel, &SettingPanel::Close),
           UI::kAccent);
    menu->settingPanel = panel;
    go->SetActive(false);
}

// ---- the departments and the hiring panel ----

void BuildMenuDepartments(Transform* root, MenuCanvas* menu) {
    // Four tabs, one line of talk, four value cards and an upgrade button. The panel holds tabs
    // and cards as lists, so the order in which they are pushed is their index.
    GameObject* go = Page("DepartmentPanel", root, "部门");
    auto* panel = go->AddComponent<DepartmentPanel>();
    panel->uiView = go->GetComponent<Platform::UIView>();
    // names and talkTexts follow the same department order, and the tab's index is what SelectTips
    // receives: i = 2 is 物流部 in both. Adding or moving a department means changing both lists and
    // the loop's count of 4.
    const char* names[] = {"市场部", "建设部", "物流部", "人事部"};
    panel->talkTexts = {"市场部：开拓新的城市，争取更好的订单。", "建设部：修建和升级各地的车库。",
                        "物流部：调度更多的车辆投入运输。", "人事部：招聘和管理公司的司机。"};
    for (int i = 0; i < 4; ++i) {
        // The centres come out at -450, -150, 150 and 450: evenly spread about the middle, with 40
        // between tabs 260 wide.
        GameObject* tab = UI::Node(std::string("Tab") + std::to_string(i), go->transform(), {260.0f, 80.0f},
                                   {-450.0f + 300.0f * i, 270.0f});
        auto* tip = tab->AddComponent<SelectTipUnit>();
        GameObject* on = UI::StretchedNode("Select", tab->transform());
        UI::AddImage(on, UI::kAccent, false);
        GameObject* off = UI::StretchedNode("UnSelect", tab->transform());
        UI::AddImage(off, kButton, false);
        tip->selectObj = on;
        tip->unselectObj = off;
        // Added after both backgrounds so that the name stays on top, whichever of the two is
        // showing.
        UI::Label("Text", tab->transform(), {260.0f, 80.0f}, {}, names[i], {.fontSize = 32});
        // Draws nothing, since its alpha is 0. It is there to give the tab's button a surface that
        // takes taps over the full 260 by 80.
        UI::AddImage(tab, {0.0f, 0.0f, 0.0f, 0.0f});
        // i must be captured by value: the handler runs long after the loop, when a reference
        // would point at a variable that no longer exists.
        tab->AddComponent<Platform::Button>()->onClick.Add([panel, i] { panel->SelectTips(i); });
        panel->tipsUnitList.push_back(tip);
    }
    panel->talkText = Text("Talk", go->transform(), {1200.0f, 60.0f}, {0.0f, 170.0f}, "", 28);
    // Centres at -630, -210, 210 and 630 with cards 380 wide leave gaps of 40 and put the outer
    // edges at -820 and 820.
    for (int i = 0; i < 4; ++i) {
        GameObject* card = UI::Node(std::string("InfoUnit") + std::to_string(i), go->transform(), {380.0f, 220.0f},
                                    {-630.0f + 420.0f * i, -20.0f});
        UI::AddImage(card, kPanel, false);
        auto* unit = card->AddComponent<DepartmentInfoUnitPane>();
        unit->titleText = Text("Title", card->transform(), {360.0f, 50.0f}, {0.0f, 70.0f}, "", 28, kGold);
        unit->currentValueText = Text("Current", card->transform(), {360.0f, 50.0f}, {0.0f, 10.0f}, "", 28);
        unit->nextValueText = Text("Next", card->transform(), {360.0f, 50.0f}, {0.0f, -50.0f}, "", 24);
        panel->infoUnitList.push_back(unit);
    }
    panel->payText = Text("Pay", go->transform(), {400.0f, 60.0f}, {0.0f, -200.0f}, "", 32, kGold);
    panel->upGradeButton = Button("UpGradeButton", go->transform(), {260.0f, 80.0f}, {0.0f, -290.0f}, "升级",
                                  Platform::Bind(panel, &DepartmentPanel::UpgradeButton), UI::kAccent)
                               ->gameObject();
    menu->departmentPanel = panel;
    go->SetActive(false);
}

// The daily missions: the activity bar with its reward tiers above the
// mission rows, each with its progress, rewards and go / claim buttons.
void BuildMenuDailyMissions(Transform* root, MenuCanvas* menu) {
    // One reward tier and one mission row are built in full and handed over as activeRewardClone
    // and unitClone, the patterns for the entries. Their changing texts are left empty here. A
    // child or field added to an entry belongs on these patterns.
    GameObject* go = UI::StretchedNode("DailyMissionPanel", root);
    UI::AddImage(go, UI::kShade);
    auto* panel = go->AddComponent<DailyMissionPanel>();
    panel->uiView = go->AddComponent<Platform::UIView>();
    GameObject* box = UI::Node("PopUpView", go->transform(), {1500.0f, 840.0f}, {0.0f, -40.0f});
    UI::AddImage(box, kPanel);
    panel->popUpView = box->AddComponent<Platform::UIView>();
    Text("Title", box->transform(), {600.0f, 70.0f}, {0.0f, 370.0f}, "每日任务", 44);

    // Inside the 840-high box this strip covers y 170 to 330 and the mission list below covers
    // -410 to 150, so 20 lies between them and the list ends 10 above the box's edge.
    GameObject* activeGo = UI::Node("ActivePane", box->transform(), {1400.0f, 160.0f}, {0.0f, 250.0f});
    auto* active = activeGo->AddComponent<DailyMissionActivePane>();
    active->totalActiveText = Text("TotalActive", activeGo->transform(), {220.0f, 60.0f}, {-590.0f, 0.0f}, "", 30, kGold);
    GameObject* track = UI::Node("ProcessTrack", activeGo->transform(), {1000.0f, 20.0f}, {100.0f, -50.0f});
    UI::AddImage(track, kTrack, false);
    active->processBar = UI::AddFillBar(UI::StretchedNode("ProcessBar", track->transform()), UI::kAccent, false);
    GameObject* tiers = UI::Node("RewardLayout", activeGo->transform(), {1000.0f, 110.0f}, {100.0f, 20.0f});
    // With expanding and width control both off, the tiers keep their own width of 150 and gather
    // in the middle. Six of them just fill the row: 6 * 150 + 5 * 20 = 1000; a seventh would run
    // over.
    auto* tierRow = tiers->AddComponent<Platform::HorizontalLayoutGroup>();
    tierRow->spacing = 20.0f;
    tierRow->childForceExpandWidth = false;
    tierRow->childControlWidth = false;
    tierRow->childAlignment = Platform::TextAnchor::MiddleCenter;
    active->rewardLayout = tiers->transform();
    // This pattern is a child of the layout itself, so while active it takes up a place in the
    // row. The mission row's pattern hangs outside its layout instead.
    GameObject* tier = UI::Node("ActiveRewardClone", tiers->transform(), {150.0f, 100.0f});
    auto* tierUnit = tier->AddComponent<DailyMissionActiveRewardUnit>();
    tierUnit->paneImage = UI::AddImage(tier, kButton);
    tier->AddComponent<Platform::Button>()->onClick.Add(Platform::Bind(tierUnit, &DailyMissionActiveRewardUnit::GetButton));
    auto* tierReward = tier->AddComponent<RewardUnitPane>();
    tierReward->rewardValueText = Text("Reward", tier->transform(), {150.0f, 40.0f}, {0.0f, 18.0f}, "", 22);
    tierUnit->rewardUnitPane = tierReward;
    tierUnit->valueText = Text("Value", tier->transform(), {150.0f, 36.0f}, {0.0f, -26.0f}, "", 22, kGold);
    // The order matters, since the colours are picked from the list by index: white is 0 and gold
    // is 1.
    tierUnit->textColors = {Color::white, kGold};
    // Made last so that it darkens the reward and the value below it, and switched off until it is
    // wanted.
    GameObject* tierCover = UI::StretchedNode("FinishCover", tier->transform());
    UI::AddImage(tierCover, {0.0f, 0.0f, 0.0f, 0.55f}, false);
    tierCover->SetActive(false);
    tierUnit->finishCover = tierCover;
    active->activeRewardClone = tierUnit;
    panel->activePane = active;

    GameObject* listGo = UI::Node("MissionPane", box->transform(), {1400.0f, 560.0f}, {0.0f, -130.0f});
    auto* show = listGo->AddComponent<DailyMissionShowPane>();
    // Cuts off whatever leaves the 1400 by 560 window. Rows are 96 high with 8 between them, so
    // five need 512 and fit, while six need 616 and the last one is cut.
    listGo->AddComponent<Platform::RectMask2D>();
    // Anchor and pivot are both at the top centre, so when the layout gets taller it grows
    // downwards and the first row stays at the window's top edge.
    GameObject* layoutGo = UI::AnchoredNode("Layout", listGo->transform(), {0.5f, 1.0f}, {0.5f, 1.0f},
                                            {1400.0f, 560.0f}, {0.0f, 0.0f}, Vector2{0.5f, 1.0f});
    auto* layout = layoutGo->AddComponent<Platform::VerticalLayoutGroup>();
    layout->spacing = 8.0f;
    // Keeps rows at their own height of 96; otherwise the layout would stretch a short list over
    // the free space.
    layout->childForceExpandHeight = false;
    layout->childControlHeight = false;
    layout->childAlignment = Platform::TextAnchor::UpperCenter;
    show->layout = layout;
    show->layoutRect = RectTransform::Of(layoutGo);
    GameObject* row = UI::Node("UnitClone", listGo->transform(), {1380.0f, 96.0f});
    auto* unit = row->AddComponent<DailyMissionUnitPane>();
    unit->titlePane = UI::AddImage(row, {1.0f, 1.0f, 1.0f, 0.06f}, false);
    unit->titleText = Text("Title", row->transform(), {260.0f, 44.0f}, {-540.0f, 20.0f}, "", 30, kGold);
    unit->describeText = Text("Describe", row->transform(), {420.0f, 40.0f}, {-250.0f, 20.0f}, "", 26);
    GameObject* rowTrack = UI::Node("BarTrack", row->transform(), {520.0f, 18.0f}, {-400.0f, -26.0f});
    UI::AddImage(rowTrack, kTrack, false);
    unit->bar = UI::AddFillBar(UI::StretchedNode("Bar", rowTrack->transform()), UI::kAccent, false);
    unit->processText = Text("Process", row->transform(), {140.0f, 36.0f}, {-60.0f, -26.0f}, "", 24);
    // The captions are fixed per cell and only the value text is handed to the pane. Capturing by
    // reference is fine because the lambda is used only within this function, while row is still
    // in scope.
    auto rewardCell = [&](const char* name, float x, const char* kind) {
        GameObject* cell = UI::Node(name, row->transform(), {150.0f, 80.0f}, {x, 0.0f});
        auto* reward = cell->AddComponent<RewardUnitPane>();
        Text("Kind", cell->transform(), {150.0f, 30.0f}, {0.0f, 22.0f}, kind, 20, kGold);
        reward->rewardValueText = Text("Value", cell->transform(), {150.0f, 40.0f}, {0.0f, -12.0f}, "", 24);
        return reward;
    };
    unit->moneyRewardPane = rewardCell("MoneyReward", 130.0f, "金钱");
    unit->xpRewardPane = rewardCell("XPReward", 290.0f, "经验");
    unit->remainTimeText = Text("RemainTime", row->transform(), {200.0f, 36.0f}, {440.0f, -30.0f}, "", 20);
    // The go button, the claim button and the finished mark below share one place at x 590, for
    // the successive states of a mission. The row has to show just one of them at a time, or they
    // would cover each other.
    unit->goButton = Button("GoButton", row->transform(), {150.0f, 64.0f}, {590.0f, 0.0f}, "前往",
                            Platform::Bind(unit, &DailyMissionUnitPane::GoButton))
                         ->gameObject();
    unit->getButton = Button("GetButton", row->transform(), {150.0f, 64.0f}, {590.0f, 0.0f}, "领取",
                             Platform::Bind(unit, &DailyMissionUnitPane::GetButton), UI::kAccent)
                          ->gameObject();
    GameObject* done = UI::Node("FinishCover", row->transform(), {150.0f, 64.0f}, {590.0f, 0.0f});
    UI::AddText(done, "已完成", {.fontSize = 28, .color = kGold});
    unit->finishCover = done;
    show->unitClone = unit;
    panel->missionPane = show;
    menu->dailyMissionPanel = panel;
    go->SetActive(false);
}

void BuildMenuGifts(Transform* root, MenuCanvas* menu) {
    // MenuCanvas gets this panel as a plain game object and not as a component, so it is opened
    // and closed through SetActive.
    GameObject* go = UI::StretchedNode("ReceiveAwardPanel", root);
    UI::AddImage(go, UI::kShade);
    go->AddComponent<ReceiveAward>();
    GameObject* box = UI::Node("Box", go->transform(), {900.0f, 520.0f});
    UI::AddImage(box, kPanel);
    Text("Title", box->transform(), {600.0f, 70.0f}, {0.0f, 190.0f}, "免费礼包", 44);
    // The close handler keeps a checked reference instead of a raw pointer, so a tap does nothing
    // if the panel no longer exists.
    Platform::Ref<GameObject> self = go;
    Button("CloseButton", box->transform(), {220.0f, 80.0f}, {0.0f, -180.0f}, "关闭",
           [self] {
               if (self) self->SetActive(false);
           },
           UI::kAccent);
    menu->receiveAwardPanel = go;
    go->SetActive(false);
}

// ---- the hub's show area ----

void BuildHubShowArea(TruckFactoryPanel* hub, MenuCanvas* menu) {
    // Adds to a hub that already exists: whatever is built here becomes a child of the hub and is
    // shown, hidden and destroyed with it. The sibling order set at the start and at the end
    // decides which layer gets a touch first.
    Transform* h = hub->transform();
    // Under every control of the hub: dragging the showroom turns its camera.
    GameObject* drag = UI::StretchedNode("ShowroomDragBoard", h);
    // Invisible, but it gives the drag board a surface over the whole screen to receive the
    // finger.
    UI::AddImage(drag, {0.0f, 0.0f, 0.0f, 0.0f});
    drag->AddComponent<FocusRotateCameraBoard>();
    // New children go on top. Left there, this full-screen board would take the touches meant for
    // the controls the hub already has.
    drag->transform()->SetAsFirstSibling();
    // The intro logo: the light flashes, the cover slides off the name, the
    // name bounces.
    GameObject* logo = UI::Node("TruckAnimator", h, {420.0f, 90.0f}, {-620.0f, 370.0f});
    // This offset wins over the one given at creation: on a 1920-wide parent the logo's centre
    // lies at -960 + 250 = -710, not at -620.
    Pin(logo, {0.0f, 1.0f}, {250.0f, -170.0f});
    // Clips the cover as it slides out of the 420 by 90 box, so it vanishes at the edge and
    // doesn't pass over the rest of the hub.
    logo->AddComponent<Platform::RectMask2D>();
    auto* animator = logo->AddComponent<TruckAnimator>();
    GameObject* light = UI::StretchedNode("CarLight", logo->transform());
    UI::AddImage(light, {1.0f, 0.9f, 0.5f, 0.25f}, false);
    animator->carLight = light->AddComponent<Platform::CanvasGroup>();
    GameObject* word = UI::Node("Zk", logo->transform(), {420.0f, 80.0f});
    UI::AddText(word, "卡车巴士模拟", {.fontSize = 40, .color = kGold});
    animator->zk = RectTransform::Of(word);
    // Created after the name and fully opaque, so it hides the name until the animation moves it
    // away.
    GameObject* cover = UI::Node("WordCover", logo->transform(), {420.0f, 90.0f});
    UI::AddImage(cover, {0.08f, 0.12f, 0.18f, 1.0f}, false);
    animator->wordCover = RectTransform::Of(cover);

    // The side panes step aside with the bottom row when a page opens.
    GameObject* left = UI::AnchoredNode("LeftPane", h, {0.0f, 0.5f}, {0.0f, 0.5f}, {300.0f, 400.0f}, {190.0f, -40.0f});
    // Anchored to the middle of the left edge; with a width of 300 and its centre at 190, it keeps
    // 190 - 150 = 40 from the edge. The right pane mirrors this.
    hub->leftPane = left->AddComponent<Platform::UIView>();
    auto* entry = left->AddComponent<TovikMainPanel>();
    Button("AreaButton", left->transform(), {240.0f, 80.0f}, {0.0f, 60.0f}, "区域拓展",
           Platform::Bind(entry, &TovikMainPanel::ShowAreaUnlockPanel));
    // The daily missions open over the hub like its other pages.
    Platform::Ref<TruckFactoryPanel> hubRef = hub;
    Button("DailyMissionButton", left->transform(), {240.0f, 80.0f}, {0.0f, -60.0f}, "每日任务", [hubRef] {
        if (!hubRef) return;
        // The mission panel is opened from the callback given to HidePane, which lets the hub put
        // its own panes away first. The panel is looked up only then, so it need not exist yet
        // when this button is built.
        hubRef->HidePane([] {
            if (MenuCanvas* canvas = MenuCanvas::Instance())
                if (canvas->dailyMissionPanel) canvas->dailyMissionPanel->Show();
        });
    });
    GameObject* right = UI::AnchoredNode("RightPane", h, {1.0f, 0.5f}, {1.0f, 0.5f}, {300.0f, 400.0f}, {-190.0f, -40.0f});
    hub->rightPane = right->AddComponent<Platform::UIView>();
    Text("Hint", right->transform(), {280.0f, 100.0f}, {0.0f, 60.0f}, "拖动展厅\n旋转查看车辆", 24);

    // The first-naming panel, shown by the registration flow.
    GameObject* role = UI::StretchedNode("RoleInfoPanel", h);
    UI::AddImage(role, kPanel);
    auto* naming = role->AddComponent<RoleInfoPanel>();
    Text("Title", role->transform(), {800.0f, 70.0f}, {0.0f, 300.0f}, "公司信息", 44);
    // Makes a box whose typed text appears in a child label; the component needs that label as
    // textComponent. The box is tinted white at low alpha so that it stands out from the dark
    // panel.
    auto field = [&](const char* name, Vector2 pos) {
        GameObject* f = UI::Node(name, role->transform(), {420.0f, 70.0f}, pos);
        UI::AddImage(f, {1.0f, 1.0f, 1.0f, 0.15f});
        auto* input = f->AddComponent<Platform::InputField>();
        input->textComponent = Text("Text", f->transform(), {400.0f, 60.0f}, {}, "", 30);
        return input;
    };
    naming->companyInputField = field("CompanyInput", {0.0f, 170.0f});
    auto drop = [&](const char* name, Vector2 pos, const std::vector<std::string>& options) {
        GameObject* d = UI::Node(name, role->transform(), {140.0f, 70.0f}, pos);
        UI::AddImage(d, kButton);
        auto* dropdown = d->AddComponent<Platform::Dropdown>();
        dropdown->captionText = Text("Label", d->transform(), {130.0f, 60.0f}, {}, "", 30);
        dropdown->AddOptions(options);
        return dropdown;
    };
    // The two dropdowns and the number field sit on one line in the order of a Chinese number
    // plate: region character, letter, number. They cover -370 to -230, -210 to -70 and -50 to
    // 370, so 20 separates them.
    naming->provinceDropdown = drop("Province", {-300.0f, 50.0f}, {"京", "津", "冀", "鲁", "沪", "苏", "浙", "粤"});
    naming->letterDropdown = drop("Letter", {-140.0f, 50.0f}, {"A", "B", "C", "D", "E", "F"});
    naming->numberInputPane = field("NumberInput", {160.0f, 50.0f});
    GameObject* logoImage = UI::Node("LogoImage", role->transform(), {120.0f, 120.0f}, {0.0f, -90.0f});
    naming->logoImage = UI::AddImage(logoImage, Color::white, false);
    // The arrows pass a direction, -1 or 1, and leave it to LogoButton to choose the picture.
    Button("LogoLeft", role->transform(), {70.0f, 70.0f}, {-130.0f, -90.0f}, "<", [naming] { naming->LogoButton(-1); });
    Button("LogoRight", role->transform(), {70.0f, 70.0f}, {130.0f, -90.0f}, ">", [naming] { naming->LogoButton(1); });
    Button("SubmitButton", role->transform(), {240.0f, 80.0f}, {0.0f, -240.0f}, "提交",
           Platform::Bind(naming, &RoleInfoPanel::SubmitButton), UI::kAccent);
    role->SetActive(false);

    // The tractor-unit and trailer lists with their switcher.
    GameObject* switcher = UI::StretchedNode("CarMainViewPanel", h);
    UI::AddImage(switcher, kPanel);
    auto* lists = switcher->AddComponent<CarMainViewPanel>();
    // The tabs under the lists, at the foot of the screen (the group itself
    // slides in to the middle of its holder).
    GameObject* holder = UI::AnchoredNode("BtnHolder", switcher->transform(), {0.5f, 0.0f}, {0.5f, 0.0f},
                                          {940.0f, 90.0f}, {0.0f, 100.0f});
    GameObject* group = UI::Node("BtnGroup", holder->transform(), {940.0f, 90.0f}, {0.0f, 5.0f});
    lists->btnGroup = RectTransform::Of(group);
    // Builds a tab with an underline that its SelectButton controls. Only the two lists use it;
    // the driver and close buttons are plain ones without a mark, though they continue the same
    // spacing of 240 at x 120 and 360.
    auto tab = [&](const char* name, float x, const char* caption, int kind) {
        UI::CaptionedButton b = UI::CaptionButton(name, group->transform(), {220.0f, 80.0f}, {x, 0.0f}, kButton,
                                                  caption, {.fontSize = 30});
        auto* select = b.button->gameObject()->AddComponent<SelectButton>();
        select->tp = kind;
        GameObject* mark = UI::Node("Select", b.button->transform(), {220.0f, 8.0f}, {0.0f, -36.0f});
        UI::AddImage(mark, UI::kAccent, false);
        select->selectImage1 = mark;
        return select;
    };
    lists->btnTruckHead = tab("TruckHeadButton", -360.0f, "车头", 2);
    lists->btnTrailer = tab("TrailerButton", -120.0f, "挂车", 3);
    // The drivers open on the factory's driver page.
    UI::CaptionButton("DriverButton", group->transform(), {220.0f, 80.0f}, {120.0f, 0.0f}, kButton, "司机",
                      {.fontSize = 30})
        .button->onClick.Add(Platform::Bind(lists, &CarMainViewPanel::onShowDriver));
    lists->onBtnClose =
        UI::CaptionButton("CloseButton", group->transform(), {200.0f, 80.0f}, {360.0f, 0.0f}, UI::kAccent, "关闭",
                          {.fontSize = 30})
            .button->gameObject();
    // This kind is only a loop flag, 0 for the tractor-unit list and 1 for the trailer list. It
    // has nothing to do with the 2 and 3 given to tab above.
    for (int kind = 0; kind < 2; ++kind) {
        GameObject* list = UI::Node(kind ? "TrailerListViewPanel" : "TruckHeadListViewPanel", switcher->transform(),
                                    {1400.0f, 600.0f}, {0.0f, -120.0f});
        list->AddComponent<Platform::UIView>();
        Text("Title", list->transform(), {600.0f, 60.0f}, {0.0f, 250.0f}, kind ? "挂车列表" : "车头列表", 36);
        // The two lists have different panel classes and go into different MenuCanvas fields,
        // which is why the branch is needed in an otherwise shared build.
        if (kind)
            menu->trailerListViewPanel = list->AddComponent<TrailerListViewPanel>();
        else
            menu->truckHeadListViewPanel = list->AddComponent<TruckHeadListViewPanel>();
        list->SetActive(false);
    }
    // The lists inside are switched off separately, so activating this panel alone brings up its
    // backdrop and tabs; a list must be activated as well before it can be seen.
    switcher->SetActive(false);
    // The part hotspots over the showroom and the hub's panes; the board
    // stays faded out (and lets taps through) until a page shows it.
    GameObject* parts = UI::StretchedNode("FocusPartBoard", h);
    // A single hotspot is built and given to the board as its template. It carries its own
    // CanvasGroup, apart from the board's, so one hotspot can fade without the others.
    GameObject* hotspot = UI::Node("Hotspot", parts->transform(), {140.0f, 50.0f});
    UI::AddImage(hotspot, {0.95f, 0.6f, 0.1f, 0.85f});
    auto* spot = hotspot->AddComponent<FocusPartUIUnit>();
    spot->canvasGroup = hotspot->AddComponent<Platform::CanvasGroup>();
    spot->nameText = Text("NameText", hotspot->transform(), {140.0f, 50.0f}, {}, "", 24);
    hotspot->AddComponent<Platform::Button>()->onClick.Add(Platform::Bind(spot, &FocusPartUIUnit::TouchButton));
    auto* board = parts->AddComponent<FocusPartBoard>();
    board->hotspotTemplate = hotspot;
    board->canvasGroup = parts->AddComponent<Platform::CanvasGroup>();
    // Just over the drag board: the hub's own controls draw over the
    // hotspots.
    parts->transform()->SetSiblingIndex(1);
}

// The main menu panel that the hub's own back leads to: back into the hub,
// or the settings.
TCMainPanel* BuildMenuMainPanel(Transform* root, MenuCanvas* menu) {
    // The panel is both stored in MenuCanvas and returned, so the caller can go on wiring it
    // without looking it up.
    GameObject* go = Page("MainPanel", root, "主菜单");
    auto* main = go->AddComponent<TCMainPanel>();
    Platform::Ref<TCMainPanel> self = main;
    // Hides itself before showing the hub, so that the opaque page doesn't stay in front of it.
    // The hub is found at tap time, and the self reference is checked first in case the panel is
    // gone.
    Button("CareerButton", go->transform(), {320.0f, 100.0f}, {0.0f, 60.0f}, "车队总部", [self] {
        if (!self) return;
        self->Hide();
        if (MenuCanvas* canvas = MenuCanvas::Instance())
            if (canvas->truckFactoryPanel) canvas->truckFactoryPanel->Show();
    });
    // Leaves the main panel open, so it is still there when the settings are closed. Nothing is
    // captured, since the settings panel is looked up through MenuCanvas.
    Button("SettingButton", go->transform(), {320.0f, 100.0f}, {0.0f, -80.0f}, "设置", [] {
        if (MenuCanvas* canvas = MenuCanvas::Instance())
            if (canvas->settingPanel) canvas->settingPanel->Show();
    });
    menu->mainPanel = main;
    go->SetActive(false);
    return main;
}

}  // namespace Scenes
