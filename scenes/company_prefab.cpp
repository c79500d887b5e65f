/*
 * Builds the company's screens in code: the hiring market, the pay details, the driver and garage
 * panes of the task map, the registration panel and the level-up panel. A builder makes the nodes,
 * stores the widgets in the fields of the screen's component and binds the clicks; the texts that
 * depend on data start empty. The four panels put themselves into the MenuCanvas and start
 * inactive. Two builders depend on earlier ones: the map panes need the menu's taskMapPanel, and
 * the level-up panel adds its entry button to departmentPanel if that is already there.
 */
#include "scenes/company_prefab.h"

#include <string>
#include <vector>

#include "career/screens/select_tip_unit.h"
#include "career/screens/staff_center_panel.h"
#include "menus/company_info_panel.h"
#include "menus/company_widgets.h"
#include "menus/select_button.h"
#include "menus/shop/truck_factory_pages.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/button.h"
#include "menus/company_upgrade_panel.h"
#include "career/screens/department_panel.h"
#include "menus/garage_list_show_pane.h"
#include "menus/menu_canvas.h"
#include "menus/staff_list_show_pane.h"
#include "menus/staff_reward_detail_panel.h"
#include "menus/task_map_info_pane.h"
#include "menus/task_map_panel.h"
#include "menus/task_map_staff_view.h"
#include "platform/core/game_object.h"
#include "platform/ui/input_field.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/ui.h"
#include "scenes/ui_builders.h"

namespace Scenes {

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::Transform;
using Platform::Vector2;

// The palette shared by these screens. kLight stands for the good or active state: lit skill
// lights, the hired mark, a driver's stage and the income that is left.
constexpr Color kPage{0.1f, 0.16f, 0.24f, 1.0f};
constexpr Color kCard{0.16f, 0.22f, 0.32f, 1.0f};
constexpr Color kButton{0.2f, 0.45f, 0.75f, 1.0f};
constexpr Color kGold{1.0f, 0.82f, 0.35f, 1.0f};
constexpr Color kLight{0.35f, 0.8f, 0.45f, 1.0f};

// This helper and Button below have the names of widget types, so the types have to be written
// Platform::Text and Platform::Button in this namespace.
Platform::Text* Text(const std::string& name, Transform* parent, Vector2 size, Vector2 pos, const std::string& text,
                     int fontSize = 26, Color color = Color::white) {
    return UI::Label(name, parent, size, pos, text, {.fontSize = fontSize, .color = color});
}

template <class F>
Platform::Button* Button(const std::string& name, Transform* parent, Vector2 size, Vector2 pos,
                         const std::string& caption, F action, Color color = kButton, int fontSize = 28) {
    // The action can be anything callable, a lambda or a Platform::Bind. It is added to the click
    // list, not set, so a caller can add more later. An empty caption leaves the button blank for
    // callers that place two labels of their own inside it.
    UI::CaptionedButton b = UI::CaptionButton(name, parent, size, pos, color, caption, {.fontSize = fontSize});
    b.button->onClick.Add(action);
    return b.button;
}

// The skill names in skill order, as the cards label their bars.
const char* const kSkillNames[] = {"贵重", "紧急", "易碎", "安全", "危险", "长途"};

// A candidate card: the identity card, the price and the hire button.
StaffCenterCardUnit* BuildCard(Transform* parent) {
    // The card carries two components: the identity part, of the same type that the driver page
    // uses, and the card unit with price and hire result, which refers to the first through
    // infoPane.
    GameObject* card = UI::Node("CardClone", parent, {300.0f, 520.0f});
    UI::AddImage(card, kCard);
    auto* unit = card->AddComponent<StaffCenterCardUnit>();
    auto* info = card->AddComponent<StaffInfoPaneUnit>();
    Transform* t = card->transform();
    info->levelMark = Text("Level", t, {120.0f, 44.0f}, {-80.0f, 225.0f}, "", 34, kGold);
    info->nameText = Text("Name", t, {280.0f, 36.0f}, {0.0f, 175.0f}, "", 24);
    info->driverAgeText = Text("DriverAge", t, {280.0f, 36.0f}, {0.0f, 140.0f}, "", 24);
    info->nativeText = Text("Native", t, {280.0f, 36.0f}, {0.0f, 105.0f}, "", 24);
    info->goodnessText = Text("Goodness", t, {280.0f, 36.0f}, {0.0f, 70.0f}, "", 24);
    GameObject* skills = UI::Node("SkillLayout", t, {280.0f, 200.0f}, {0.0f, -40.0f});
    auto* layout = skills->AddComponent<StaffSkillLayout>();
    // One row per skill in the order of kSkillNames, so a row's index in unitList is the skill's
    // index. Rows go down from y 80 in steps of 32; the sixth is at 80 - 160 = -80, which still
    // fits the 200 high node.
    for (int i = 0; i < 6; ++i) {
        GameObject* row = UI::Node("Skill" + std::to_string(i), skills->transform(), {280.0f, 30.0f}, {0.0f, 80.0f - 32.0f * i});
        Text("Name", row->transform(), {70.0f, 30.0f}, {-100.0f, 0.0f}, kSkillNames[i], 20);
        auto* pane = row->AddComponent<StaffSkillUnitPane>();
        for (int l = 0; l < 6; ++l) {
            // Lights are pushed from left to right, so the first n entries of lightImages are the
            // n leftmost lights. They run from x -40 to -40 + 140 = 100, clear of the name label,
            // which ends at -65.
            GameObject* light = UI::Node("Light" + std::to_string(l), row->transform(), {24.0f, 16.0f}, {-40.0f + 28.0f * l, 0.0f});
            UI::AddImage(light, kLight, false);
            pane->lightImages.push_back(light);
        }
        layout->unitList.push_back(pane);
    }
    info->skillLevelout = layout;
    unit->infoPane = info;
    unit->priceMark = Text("PriceMark", t, {80.0f, 40.0f}, {-90.0f, -175.0f}, "", 22, kGold);
    unit->priceText = Text("Price", t, {180.0f, 40.0f}, {40.0f, -175.0f}, "", 26, kGold);
    // The hire button and the two result texts occupy the same spot, so no more than one of them
    // should be active at a time.
    unit->employeeButton =
        Button("EmployButton", t, {200.0f, 64.0f}, {0.0f, -225.0f}, "雇佣", Platform::Bind(unit, &StaffCenterCardUnit::EmployButton))
            ->gameObject();
    GameObject* success = UI::Node("SuccessText", t, {200.0f, 64.0f}, {0.0f, -225.0f});
    UI::AddText(success, "已雇佣", {.fontSize = 28, .color = kLight});
    unit->successText = success;
    GameObject* fail = UI::Node("FailText", t, {200.0f, 64.0f}, {0.0f, -225.0f});
    UI::AddText(fail, "招聘失败", {.fontSize = 28, .color = {0.9f, 0.35f, 0.3f, 1.0f}});
    unit->failText = fail;
    return unit;
}

}  // namespace

void BuildMenuStaffCenter(Transform* root, MenuCanvas* menu) {
    // The menu is used without a null check here, unlike in BuildCompanyTaskMapPanes, so the
    // caller must pass one.
    GameObject* go = UI::StretchedNode("StaffCenterPanel", root);
    UI::AddImage(go, kPage);
    go->AddComponent<Platform::UIView>();
    auto* panel = go->AddComponent<StaffCenterPanel>();
    Transform* t = go->transform();
    panel->titleText = Text("Title", t, {900.0f, 80.0f}, {0.0f, 380.0f}, "人才市场", 52);
    panel->reflashTime = Text("ReflashTime", t, {500.0f, 40.0f}, {500.0f, 300.0f}, "", 24);
    // The two tiers' tabs.
    for (int tier = 0; tier < 2; ++tier) {
        // The tabs land at x -600 and -360. The action copies the tier, as the loop variable is
        // gone by the time of a click. Tabs are pushed in tier order, so the index in
        // selectTipUnits equals the tier given to SelectCenterTip.
        Platform::Button* tab = Button(tier == 0 ? "LowTip" : "HighTip", t, {220.0f, 70.0f}, {-600.0f + 240.0f * tier, 300.0f},
                                       tier == 0 ? "人才市场" : "猎头中心", [panel, tier] { panel->SelectCenterTip(tier); });
        auto* tip = tab->gameObject()->AddComponent<SelectTipUnit>();
        GameObject* mark = UI::Node("Select", tab->transform(), {220.0f, 8.0f}, {0.0f, -38.0f});
        UI::AddImage(mark, kGold, false);
        tip->selectObj = mark;
        panel->selectTipUnits.push_back(tip);
    }
    GameObject* cards = UI::Node("Layout", t, {1300.0f, 540.0f}, {0.0f, -10.0f});
    // With control and expansion of the width switched off, the row spaces the cards and leaves
    // them their own 300 width. Four cards need 4 * 300 + 3 * 20 = 1260 of the 1300; a fifth would
    // run over.
    auto* row = cards->AddComponent<Platform::HorizontalLayoutGroup>();
    row->spacing = 20.0f;
    row->childForceExpandWidth = false;
    row->childControlWidth = false;
    row->childAlignment = Platform::TextAnchor::MiddleCenter;
    panel->layout = cards;
    // The template card is made under the panel and not under the layout, so it takes no place in
    // the row of real cards.
    panel->cardClone = BuildCard(t);
    // The refresh buttons: the count text sits inside each.
    auto refresh = [&](const char* name, const char* caption, auto action) {
        // Returns the count text, not the button, because the count is what the panel fills in. A
        // caller that needs the button has to go up from the text to its parent. The three buttons
        // share one position, so they are alternatives and one at most should be visible.
        Platform::Button* b = Button(name, t, {300.0f, 90.0f}, {0.0f, -330.0f}, "", action);
        Text("Caption", b->transform(), {300.0f, 40.0f}, {0.0f, 16.0f}, caption, 28);
        return Text("Count", b->transform(), {300.0f, 30.0f}, {0.0f, -22.0f}, "", 20, kGold);
    };
    // The free and the gold refresh call the same handler, so the handler and not the click has to
    // find out which of the two applies.
    panel->freeReflashText = refresh("FreeReflashButton", "免费刷新", Platform::Bind(panel, &StaffCenterPanel::ReflashButton));
    panel->adReflashText = refresh("VideoReflashButton", "看视频刷新", Platform::Bind(panel, &StaffCenterPanel::VideoSuccess));
    panel->diamondReflashText = refresh("DiamondReflashButton", "金条刷新", Platform::Bind(panel, &StaffCenterPanel::ReflashButton));
    menu->staffCenterPanel = panel;
    go->SetActive(false);
}

// The pay details of a finished driver task, over the task map.
void BuildStaffRewardDetailPanel(Transform* root, MenuCanvas* menu) {
    GameObject* go = UI::Backdrop("StaffRewardDetailPanel", root, {0.0f, 0.0f, 0.0f, 0.6f});
    go->AddComponent<Platform::UIView>();
    auto* panel = go->AddComponent<StaffRewardDetailPanel>();
    GameObject* pane = UI::Node("PaneView", go->transform(), {720.0f, 640.0f});
    UI::AddImage(pane, kPage);
    // The inner pane has a view of its own besides the backdrop's, so shade and pane can be shown
    // separately.
    panel->paneView = pane->AddComponent<Platform::UIView>();
    Transform* t = pane->transform();
    Text("Title", t, {600.0f, 60.0f}, {0.0f, 260.0f}, "运费明细", 40);
    Text("FromTitle", t, {200.0f, 40.0f}, {-200.0f, 190.0f}, "出发城市", 26);
    panel->fromCityText = Text("FromCity", t, {300.0f, 40.0f}, {130.0f, 190.0f}, "", 26, kGold);
    Text("ToTitle", t, {200.0f, 40.0f}, {-200.0f, 140.0f}, "目的城市", 26);
    panel->toCityText = Text("ToCity", t, {300.0f, 40.0f}, {130.0f, 140.0f}, "", 26, kGold);
    const char* titles[] = {"订单运费", "司机工资", "过路费", "燃油费", "技能加成", "实际收入"};
    // Pointers to the panel's fields, parallel to the titles above. The two lists are matched by
    // index alone, so an entry added or moved in one must be added or moved in the other, and the
    // loop's 6 has to follow.
    Platform::Ref<Platform::Text>* values[] = {&panel->totalRewardText, &panel->staffPayText, &panel->roadPayText,
                                               &panel->fuelPayText,     &panel->skillRewardText, &panel->getRewardText};
    for (int i = 0; i < 6; ++i) {
        // Rows go from 70 down to 70 - 275 = -205. The last one ends at -225, just where the OK
        // button begins, so a seventh row needs the button moved. Index 5, the income that is
        // left, is drawn in green.
        const float y = 70.0f - 55.0f * static_cast<float>(i);
        Text(std::string("Title") + std::to_string(i), t, {200.0f, 40.0f}, {-200.0f, y}, titles[i], 26);
        *values[i] = Text(std::string("Value") + std::to_string(i), t, {300.0f, 40.0f}, {130.0f, y}, "", 26,
                          i == 5 ? kLight : Color::white);
    }
    Button("OKButton", t, {220.0f, 70.0f}, {0.0f, -260.0f}, "确定", Platform::Bind(panel, &StaffRewardDetailPanel::OKButton));
    // The pane is switched off as well as the whole panel, so activating the panel alone shows
    // just the shade; the pane must be activated too.
    pane->SetActive(false);
    menu->staffRewardDetailPanel = panel;
    go->SetActive(false);
}

namespace {

// A row of the driver list: its columns and the button over the whole row.
void BuildStaffList(StaffListShowPane* pane) {
    Transform* t = pane->transform();
    const char* const heads[] = {"编号", "姓名", "等级", "擅长", "状态", "车库"};
    // The column centres, parallel to the heads and used again for the cells of the row. Head and
    // cell line up because the row is centred in the pane; a column is moved here and nowhere
    // else.
    const float xs[] = {-230.0f, -150.0f, -60.0f, 20.0f, 120.0f, 210.0f};
    for (int i = 0; i < 6; ++i) Text(std::string("Head") + std::to_string(i), t, {90.0f, 40.0f}, {xs[i], 340.0f}, heads[i], 22, kGold);
    GameObject* layout = UI::Node("Layout", t, {540.0f, 700.0f}, {0.0f, 0.0f});
    pane->layout = layout;
    // The template row sits beside the layout, not in it, so the layout holds just the rows made
    // from it. The button is on the row itself, which makes the full width clickable.
    GameObject* row = UI::Node("UnitClone", t, {540.0f, 70.0f}, {0.0f, 300.0f});
    UI::AddImage(row, kCard);
    auto* unit = row->AddComponent<StaffListShowInfoUnitPane>();
    row->AddComponent<Platform::Button>()->onClick.Add(Platform::Bind(unit, &StaffListShowInfoUnitPane::SelectButton));
    // Made before the texts so that the tint is drawn under them, and translucent so that the
    // card's colour still shows.
    GameObject* cover = UI::Node("SelectCover", row->transform(), {540.0f, 70.0f}, {});
    UI::AddImage(cover, {1.0f, 0.82f, 0.35f, 0.25f}, false);
    unit->selectCover = cover;
    Transform* r = row->transform();
    unit->IDText = Text("ID", r, {80.0f, 40.0f}, {xs[0], 0.0f}, "", 22);
    unit->nameText = Text("Name", r, {100.0f, 40.0f}, {xs[1], 0.0f}, "", 20);
    unit->levelText = Text("Level", r, {80.0f, 40.0f}, {xs[2], 0.0f}, "", 22, kGold);
    unit->goodnessText = Text("Goodness", r, {110.0f, 40.0f}, {xs[3], 0.0f}, "", 20);
    unit->stageText = Text("Stage", r, {100.0f, 40.0f}, {xs[4], 0.0f}, "", 20, kLight);
    unit->garageText = Text("Garage", r, {90.0f, 40.0f}, {xs[5], 0.0f}, "", 20);
    // Inactive as it is just a template; a copy has to be activated to be seen.
    row->SetActive(false);
    pane->unitClone = unit;
    // Made without words, so the pane has to supply them, whereas the garage list's counterpart
    // has its sentence fixed here. Both start hidden.
    pane->noStaffText = Text("NoStaff", t, {500.0f, 80.0f}, {0.0f, 100.0f}, "", 26);
    pane->noStaffText->gameObject()->SetActive(false);
}

void BuildGarageList(GarageListShowPane* pane) {
    Transform* t = pane->transform();
    const char* const heads[] = {"编号", "城市", "规模", "车库", "司机", "司机名单"};
    // Built like the driver list, with its own column centres. The last column is the widest and
    // has the smallest type, as it takes the names of drivers and not a single value.
    const float xs[] = {-230.0f, -150.0f, -70.0f, 10.0f, 90.0f, 190.0f};
    for (int i = 0; i < 6; ++i) Text(std::string("Head") + std::to_string(i), t, {90.0f, 40.0f}, {xs[i], 340.0f}, heads[i], 22, kGold);
    pane->layout = UI::Node("Layout", t, {540.0f, 700.0f}, {0.0f, 0.0f});
    GameObject* row = UI::Node("UnitClone", t, {540.0f, 70.0f}, {0.0f, 300.0f});
    UI::AddImage(row, kCard);
    auto* unit = row->AddComponent<GarageListShowInfoUnitPane>();
    row->AddComponent<Platform::Button>()->onClick.Add(Platform::Bind(unit, &GarageListShowInfoUnitPane::SelectButton));
    GameObject* cover = UI::Node("SelectCover", row->transform(), {540.0f, 70.0f}, {});
    UI::AddImage(cover, {1.0f, 0.82f, 0.35f, 0.25f}, false);
    unit->selectCover = cover;
    Transform* r = row->transform();
    unit->IDText = Text("ID", r, {80.0f, 40.0f}, {xs[0], 0.0f}, "", 22);
    unit->cityNameText = Text("CityName", r, {90.0f, 40.0f}, {xs[1], 0.0f}, "", 22);
    unit->scaleTypeText = Text("ScaleType", r, {80.0f, 40.0f}, {xs[2], 0.0f}, "", 20);
    unit->levelText = Text("Level", r, {90.0f, 40.0f}, {xs[3], 0.0f}, "", 20);
    unit->staffCountText = Text("StaffCount", r, {80.0f, 40.0f}, {xs[4], 0.0f}, "", 20);
    unit->staffNameText = Text("StaffName", r, {140.0f, 40.0f}, {xs[5], 0.0f}, "", 18);
    row->SetActive(false);
    pane->unitClone = unit;
    pane->noGarageText = Text("NoGarage", t, {500.0f, 80.0f}, {0.0f, 100.0f}, "暂无可用车库", 26);
    pane->noGarageText->gameObject()->SetActive(false);
}

// The driver page: the identity card, the order block and one button set
// per driver stage.
void BuildDriverPage(TaskStaffShowPane* page) {
    Transform* t = page->transform();
    // The identity component goes onto the page's own object. Its skill bars are left unset here,
    // unlike on the hiring card, so code that serves both places has to allow for a missing
    // skillLevelout.
    auto* info = page->gameObject()->AddComponent<StaffInfoPaneUnit>();
    info->levelMark = Text("Level", t, {120.0f, 44.0f}, {-180.0f, 330.0f}, "", 34, kGold);
    info->nameText = Text("Name", t, {400.0f, 40.0f}, {0.0f, 280.0f}, "", 26);
    info->driverAgeText = Text("DriverAge", t, {400.0f, 40.0f}, {0.0f, 240.0f}, "", 26);
    info->nativeText = Text("Native", t, {400.0f, 40.0f}, {0.0f, 200.0f}, "", 26);
    info->goodnessText = Text("Goodness", t, {400.0f, 40.0f}, {0.0f, 160.0f}, "", 26);
    page->infoPane = info;
    page->stageText = Text("Stage", t, {520.0f, 40.0f}, {0.0f, 120.0f}, "", 24, kLight);
    GameObject* task = UI::Node("TaskPane", t, {520.0f, 110.0f}, {0.0f, 50.0f});
    UI::AddImage(task, kCard);
    page->taskText = Text("Task", task->transform(), {500.0f, 100.0f}, {}, "", 24);
    page->taskPane = task;
    // The order block is hidden until there is an order to show.
    task->SetActive(false);

    GameObject* stages = UI::Node("StageButtons", t, {520.0f, 300.0f}, {0.0f, -200.0f});
    auto* list = stages->AddComponent<StaffButtonStageList>();
    Transform* s = stages->transform();
    // Adds a button set and its info text to two lists in one go, which keeps their indices equal.
    // The order of the calls fixes those indices: NoGarage 0, Free 1, Working 2, WorkBroken 3,
    // WorkFinish 4 and Resting 5. Moving a call, or adding one in the middle, shifts the sets
    // after it.
    auto group = [&](const char* name) {
        GameObject* go = UI::Node(name, s, {520.0f, 300.0f}, {});
        list->buttonList.push_back(go);
        list->infoTextList.push_back(Text("Info", go->transform(), {500.0f, 40.0f}, {0.0f, 110.0f}, "", 24, kGold));
        return go->transform();
    };
    Transform* noGarage = group("NoGarage");
    Button("DistributionGarageButton", noGarage, {240.0f, 70.0f}, {0.0f, 20.0f}, "分配车库",
           Platform::Bind(list, &StaffButtonStageList::DistributionGarageButton));
    Transform* free = group("Free");
    list->freeTaskEnableButton =
        Button("SetTaskButton", free, {240.0f, 70.0f}, {-130.0f, 20.0f}, "派遣", Platform::Bind(page, &TaskStaffShowPane::SetTaskButton))
            ->gameObject();
    // Lies exactly where the dispatch button is, as its replacement when no order is chosen; the
    // two should not be active together.
    GameObject* noTask = UI::Node("NoTask", free, {240.0f, 70.0f}, {-130.0f, 20.0f});
    UI::AddText(noTask, "请在订单列表选择订单", {.fontSize = 22});
    list->freeNoTaskButton = noTask;
    Button("RemoveGarageButton", free, {240.0f, 70.0f}, {130.0f, 20.0f}, "移出车库",
           Platform::Bind(list, &StaffButtonStageList::RemoveGarageButton));
    Transform* working = group("Working");
    Button("GiveUpButton", working, {240.0f, 70.0f}, {-130.0f, 20.0f}, "放弃任务",
           Platform::Bind(list, &StaffButtonStageList::GiveUpTastButton));
    Transform* broken = group("WorkBroken");
    Button("FixBrokenButton", broken, {240.0f, 70.0f}, {0.0f, 20.0f}, "维修", Platform::Bind(list, &StaffButtonStageList::FixBrokenButton));
    Transform* finish = group("WorkFinish");
    Button("GetRewardButton", finish, {240.0f, 70.0f}, {0.0f, 20.0f}, "领取运费",
           Platform::Bind(list, &StaffButtonStageList::GetRewordButton));
    Button("RewardDetailButton", finish, {240.0f, 60.0f}, {0.0f, -60.0f}, "收入明细",
           Platform::Bind(list, &StaffButtonStageList::RewardDetailButton), {0.25f, 0.35f, 0.5f, 1.0f}, 24);
    // A resting driver has no button, but the call is still needed: it gives the sixth stage its
    // entry and its info text in the lists.
    group("Resting");
    // A child of the common node and not of a stage's set, so it can appear with more than one
    // stage and is switched separately. It is made after the sets and is therefore drawn over
    // them.
    GameObject* fast = UI::Node("FastLayout", s, {260.0f, 80.0f}, {130.0f, -80.0f});
    Platform::Button* fastButton = Button("FastFinishButton", fast->transform(), {260.0f, 80.0f}, {}, "",
                                          Platform::Bind(list, &StaffButtonStageList::FastFinishButton));
    Text("Caption", fastButton->transform(), {260.0f, 36.0f}, {0.0f, 16.0f}, "立即完成", 26);
    list->fastDiamondText = Text("Diamond", fastButton->transform(), {260.0f, 30.0f}, {0.0f, -20.0f}, "", 22, kGold);
    list->fastLayout = fast;
    // Belongs to the page and not to a stage, so switching the button sets does not hide it.
    Button("DismissButton", t, {200.0f, 60.0f}, {0.0f, -420.0f}, "解雇", Platform::Bind(page, &TaskStaffShowPane::DismissStaffButton),
           {0.6f, 0.25f, 0.25f, 1.0f}, 24);
    page->stageButtonList = list;
}

// The garage slots of a city in use and the purchase of its next garage.
void BuildGarageManager(InUseCityManagerPane* manager) {
    Transform* t = manager->transform();
    manager->countText = Text("Count", t, {400.0f, 40.0f}, {0.0f, 250.0f}, "", 26);
    // There are three slots, at y 140, 5 and -130. With a height of 120 they leave 15 between
    // them, and the last ends at -190, above the purchase button's top edge at -245. A fourth slot
    // would cover that button.
    for (int i = 0; i < 3; ++i) {
        GameObject* slot = UI::Node("Garage" + std::to_string(i), t, {520.0f, 120.0f}, {0.0f, 140.0f - 135.0f * i});
        UI::AddImage(slot, kCard);
        auto* unit = slot->AddComponent<TaskGaragePaneUnit>();
        // The three states of a slot, in use, empty and not bought, are full-size panes over one
        // another. Nothing is switched off here, so the unit has to leave just the fitting one
        // active.
        GameObject* inUse = UI::StretchedNode("StaffStagePane", slot->transform());
        unit->staffNameText = Text("Name", inUse->transform(), {200.0f, 40.0f}, {-140.0f, 0.0f}, "", 24);
        unit->stageText = Text("Stage", inUse->transform(), {140.0f, 40.0f}, {30.0f, 0.0f}, "", 24, kLight);
        Button("ToStaffButton", inUse->transform(), {150.0f, 60.0f}, {170.0f, 0.0f}, "查看",
               Platform::Bind(unit, &TaskGaragePaneUnit::ToStaffButton), kButton, 24);
        unit->staffStagePane = inUse;
        GameObject* empty = UI::StretchedNode("GarageEmptyPane", slot->transform());
        Text("Empty", empty->transform(), {200.0f, 40.0f}, {-140.0f, 0.0f}, "空车库", 24);
        Button("DistributionButton", empty->transform(), {180.0f, 60.0f}, {150.0f, 0.0f}, "分配司机",
               Platform::Bind(unit, &TaskGaragePaneUnit::DistributionButton), kButton, 24);
        unit->garageEmptyPane = empty;
        GameObject* lock = UI::StretchedNode("GarageLockPane", slot->transform());
        Text("Lock", lock->transform(), {300.0f, 40.0f}, {0.0f, 0.0f}, "未购买", 24);
        unit->garageLockPane = lock;
        // Pushed from top to bottom, so the index in the list is the slot's number from the top.
        manager->garagePaneList.push_back(unit);
    }
    // The caption is blank because title and price are separate labels inside the button; just the
    // price is handed to the manager, which can rewrite it without touching the title.
    Platform::Button* buy = Button("UpGradeButton", t, {300.0f, 90.0f}, {0.0f, -290.0f}, "",
                                   Platform::Bind(manager, &InUseCityManagerPane::UpgradeButton));
    Text("Caption", buy->transform(), {300.0f, 40.0f}, {0.0f, 16.0f}, "购买车库", 28);
    manager->upGradePriceText = Text("Price", buy->transform(), {300.0f, 30.0f}, {0.0f, -22.0f}, "", 22, kGold);
    manager->upGradeButton = buy->gameObject();
}

}  // namespace

void BuildCompanyTaskMapPanes(MenuCanvas* menu) {
    // Fills panes that exist already, so it has to run after the task map is built. A null menu or
    // a missing map makes it return without doing anything, and the panes below are checked one by
    // one, so a map with some of them gets the parts it has room for.
    TaskMapPanel* map = menu ? menu->taskMapPanel.get() : nullptr;
    if (!map) return;
    if (TaskMapStaffView* view = map->mapStaffView.get()) {
        // The map content is drawn enlarged: the marker stays small.
        GameObject* marker = UI::Node("StaffUnitClone", view->transform(), {84.0f, 22.0f}, {});
        UI::AddImage(marker, {0.95f, 0.6f, 0.2f, 0.9f});
        auto* unit = marker->AddComponent<TaskMapStaffUnit>();
        marker->AddComponent<Platform::Button>()->onClick.Add(Platform::Bind(unit, &TaskMapStaffUnit::SelectButton));
        unit->nameText = Text("Name", marker->transform(), {84.0f, 20.0f}, {}, "", 10);
        // The label is centred 28 above the marker and 30 high, so it begins at 13, just over the
        // marker's top edge at 11, and does not cover the name.
        unit->infoText = Text("Info", marker->transform(), {120.0f, 30.0f}, {0.0f, 28.0f}, "", 10, kGold);
        view->unitClone = unit;
    }
    if (TaskMapSelectListPane* list = map->selectListPane.get()) {
        if (list->staffListShowPane) BuildStaffList(list->staffListShowPane.get());
        if (list->garageListShowPane) BuildGarageList(list->garageListShowPane.get());
    }
    if (TaskMapInfoPane* info = map->infoPane.get()) {
        if (info->taskStaffShowPane) BuildDriverPage(info->taskStaffShowPane.get());
        // The city pane is looked up through its accessor and may be missing, or may have no
        // manager pane; in both cases the garage slots are left out.
        if (TaskInfoPaneUnitCityInUse* inUse = info->cityInUsePane(); inUse && inUse->managerPane)
            BuildGarageManager(inUse->managerPane.get());
    }
}

namespace {

// A grid pane of the company panel: the cells' layout and the template
// cell (a logo picture or a head), hidden until the grid is built.
struct GridPane {
    // The pane to show or hide, the node that takes the cells, and the cell to copy. The template
    // is a child of the pane and not of the grid, so it takes up no cell.
    GameObject* pane;
    GameObject* grid;
    LogoSelectUnit* clone;
};

GridPane BuildGridPane(const std::string& name, Transform* parent, const std::string& title, bool heads) {
    GameObject* pane = UI::Node(name, parent, {1040.0f, 760.0f}, {0.0f, 60.0f});
    UI::AddImage(pane, kPage);
    Text("Title", pane->transform(), {600.0f, 60.0f}, {0.0f, 340.0f}, title, 34);
    // The head grid sits 60 lower to make room for the buttons of the two head sets near the
    // pane's top.
    GameObject* grid = UI::Node("Grid", pane->transform(), {960.0f, 600.0f}, {0.0f, heads ? -60.0f : 0.0f});
    auto* layout = grid->AddComponent<Platform::GridLayoutGroup>();
    layout->cellSize = {100.0f, 100.0f};
    layout->spacing = {16.0f, 16.0f};
    layout->padding = Platform::RectOffset(10, 10, 10, 10);
    layout->constraint = Platform::GridLayoutGroup::Constraint::FixedColumnCount;
    // Eight columns need 8 * 100 + 7 * 16 + 20 = 932 of the 960 width. In height, five rows need 5
    // * 100 + 4 * 16 + 20 = 584 of 600, so up to 40 cells fit without running over.
    layout->constraintCount = 8;
    layout->childAlignment = Platform::TextAnchor::UpperCenter;
    GameObject* cell = UI::Node(heads ? "IconUnitClone" : "LogoUnitClone", pane->transform(), {100.0f, 100.0f}, {});
    UI::AddImage(cell, kCard);
    auto* unit = cell->AddComponent<LogoSelectUnit>();
    cell->AddComponent<Platform::Button>()->onClick.Add(Platform::Bind(unit, &LogoSelectUnit::SelectButton));
    GameObject* picture = UI::Node("Picture", cell->transform(), {88.0f, 88.0f}, {});
    // A unit gets one of its two picture fields: headImage for heads, logoImage for logos. The
    // other stays unset, so code that works on both grids has to check which one is there.
    if (heads) {
        unit->headImage = UI::AddImage(picture, Color::white, false);
    } else {
        auto* raw = picture->AddComponent<Platform::RawImage>();
        // The picture lies over the cell's button, so it must not take the pointer hits itself.
        raw->SetRaycastTarget(false);
        unit->logoImage = raw;
    }
    cell->SetActive(false);
    pane->SetActive(false);
    return {pane, grid, unit};
}

// The panel's own plate editor: province, letter and number.
TruckFactoryLicensePane* BuildPlateEditor(Transform* parent, Vector2 pos) {
    GameObject* go = UI::Node("LicensePane", parent, {560.0f, 70.0f}, pos);
    // A duration of 0 makes the editor appear at once, without an animation of its own inside the
    // panel's.
    go->AddComponent<Platform::UIView>()->duration = 0.0f;
    auto* pane = go->AddComponent<TruckFactoryLicensePane>();
    Transform* t = go->transform();
    auto drop = [&](const char* name, float x, const std::vector<std::string>& options) {
        GameObject* d = UI::Node(name, t, {100.0f, 64.0f}, {x, 0.0f});
        UI::AddImage(d, kButton);
        auto* dropdown = d->AddComponent<Platform::Dropdown>();
        dropdown->captionText = Text("Label", d->transform(), {90.0f, 60.0f}, {}, "", 28);
        dropdown->AddOptions(options);
        return dropdown;
    };
    pane->provinceDropdown = drop("Province", -220.0f,
                                  {"京", "津", "冀", "晋", "蒙", "辽", "吉", "黑", "沪", "苏", "浙", "皖", "闽", "赣",
                                   "鲁", "豫", "鄂", "湘", "粤", "桂", "琼", "渝", "川", "贵", "云", "藏", "陕", "甘",
                                   "青", "宁", "新"});
    pane->letterDropdown = drop("Letter", -110.0f,
                                {"A", "B", "C", "D", "E", "F", "G", "H", "J", "K", "L", "M", "N", "P", "Q", "R"});
    GameObject* f = UI::Node("NumberInput", t, {260.0f, 64.0f}, {120.0f, 0.0f});
    UI::AddImage(f, {1.0f, 1.0f, 1.0f, 0.15f});
    auto* input = f->AddComponent<Platform::InputField>();
    input->textComponent = Text("Text", f->transform(), {240.0f, 60.0f}, {}, "", 28);
    // Province and letter come from the dropdowns, so these six characters are just the rest of
    // the plate.
    input->SetCharacterLimit(6);
    pane->numberInput = input;
    return pane;
}

}  // namespace

void BuildCompanyInfoPanel(Transform* root, MenuCanvas* menu) {
    GameObject* go = UI::StretchedNode("CompanyInfoPanel", root);
    UI::AddImage(go, {0.08f, 0.12f, 0.18f, 0.96f});
    go->AddComponent<Platform::UIView>();
    auto* panel = go->AddComponent<CompanyInfoPanel>();
    // Everything sits above the guide's talk box, which takes the bottom.
    // The panel's view grows in as it shows; no group slides in as well.
    Transform* t = go->transform();
    panel->titleName = Text("Title", t, {800.0f, 80.0f}, {0.0f, 390.0f}, "公司注册", 48);

    // The registration: name, logo, head and plate.
    GameObject* company = UI::Node("CompanyPane", t, {900.0f, 620.0f}, {-430.0f, 70.0f});
    panel->companyPane = company;
    Transform* c = company->transform();
    Text("NameTitle", c, {180.0f, 70.0f}, {-330.0f, 210.0f}, "公司名称", 28);
    // A child of the panel, not of CompanyPane like its title, so hiding that pane does not hide
    // it. The heights still agree: the pane's 70 plus the title's 210 gives the field's 280. If
    // the pane moves, this position has to be changed by hand.
    GameObject* field = UI::Node("CompanyInputField", t, {420.0f, 70.0f}, {-410.0f, 280.0f});
    UI::AddImage(field, {1.0f, 1.0f, 1.0f, 0.15f});
    auto* input = field->AddComponent<Platform::InputField>();
    input->textComponent = Text("Text", field->transform(), {400.0f, 64.0f}, {}, "", 30);
    auto* placeholder = Text("Placeholder", field->transform(), {400.0f, 64.0f}, {}, "请输如公司名称", 26);
    placeholder->SetColor({1.0f, 1.0f, 1.0f, 0.45f});
    // The hint is paler than the typed text and a separate label, so it never becomes part of the
    // name.
    input->placeholder = placeholder;
    panel->companyInputField = input;

    Text("LogoTitle", c, {180.0f, 70.0f}, {-330.0f, 80.0f}, "公司标志", 28);
    // The arrows pass -1 and 1 to one method, as a step back or forward through the logos; the
    // select button further on opens the choice by picture instead.
    Button("LogoLeftButton", c, {60.0f, 80.0f}, {-190.0f, 80.0f}, "<", [panel] { panel->LogoButton(-1); });
    GameObject* logo = UI::Node("LogoImage", c, {120.0f, 120.0f}, {-90.0f, 80.0f});
    auto* logoRaw = logo->AddComponent<Platform::RawImage>();
    logoRaw->SetRaycastTarget(false);
    panel->logoImage = logoRaw;
    Button("LogoRightButton", c, {60.0f, 80.0f}, {10.0f, 80.0f}, ">", [panel] { panel->LogoButton(1); });
    Button("LogoSelectButton", c, {170.0f, 70.0f}, {150.0f, 80.0f}, "选择标志", Platform::Bind(panel, &CompanyInfoPanel::SelectLogoButton),
           kButton, 26);

    Text("IconTitle", c, {180.0f, 70.0f}, {-330.0f, -60.0f}, "头像", 28);
    GameObject* head = UI::Node("UserIcon", c, {120.0f, 120.0f}, {-90.0f, -60.0f});
    panel->userIcon = UI::AddImage(head, Color::white, false);
    panel->iconSelectBtn = Button("IconSelectButton", c, {170.0f, 70.0f}, {150.0f, -60.0f}, "更换头像",
                                  Platform::Bind(panel, &CompanyInfoPanel::onSelectIconButton), kButton, 26);

    Text("PlateTitle", c, {180.0f, 70.0f}, {-330.0f, -190.0f}, "车牌", 28);
    panel->licensePane = BuildPlateEditor(c, {60.0f, -190.0f});

    // The statistics, one column of label and value.
    struct Row {
        const char* name;
        const char* label;
        // A pointer to a member lets the table say which of the panel's fields receives the value
        // text, so label and field stand in one row and cannot drift apart as two parallel lists
        // could.
        Platform::Ref<Platform::Text> CompanyInfoPanel::*field;
    };
    const Row rows[] = {{"AllStar", "累计星级", &CompanyInfoPanel::allStart}, {"Average", "平均星级", &CompanyInfoPanel::pingjun},
                        {"Level", "玩家等级", &CompanyInfoPanel::playerLv},   {"Cities", "开通城市", &CompanyInfoPanel::playerCity},
                        {"Distance", "行驶里程", &CompanyInfoPanel::playerKM}, {"Peccancy", "违法次数", &CompanyInfoPanel::weifa},
                        {"Orders", "完成订单", &CompanyInfoPanel::dingdan}};
    // The 7 must match the number of rows. They run from y 280 down to 280 - 300 = -20, above the
    // stars at -80.
    for (int i = 0; i < 7; ++i) {
        const float y = 280.0f - 50.0f * static_cast<float>(i);
        Text(std::string(rows[i].name) + "Label", t, {200.0f, 46.0f}, {330.0f, y}, rows[i].label, 26, kGold);
        panel->*(rows[i].field) = Text(rows[i].name, t, {240.0f, 46.0f}, {550.0f, y}, "", 26);
    }
    GameObject* starRow = UI::Node("Stars", t, {400.0f, 60.0f}, {440.0f, -80.0f});
    for (int k = 0; k < 5; ++k) {
        GameObject* star = UI::Node("Star" + std::to_string(k), starRow->transform(), {56.0f, 56.0f}, {-130.0f + 65.0f * k, 0.0f});
        UI::AddText(star, "★", {.fontSize = 44, .color = kGold});
        // Pushed from left to right, x -130 to 130, so the first n entries are the n leftmost
        // stars.
        panel->stars.push_back(star);
    }
    panel->nextDesc = Text("NextDesc", t, {560.0f, 40.0f}, {440.0f, -135.0f}, "", 24);
    panel->nextStar = Text("NextStar", t, {560.0f, 40.0f}, {440.0f, -175.0f}, "", 24);
    // Registering and paid editing have two buttons on the same spot with the same handler, so one
    // at most should be active and SubmitButton has to tell the two cases apart. The panel keeps
    // their objects and not the buttons, as it needs to switch them on and off.
    panel->createButton = Button("CreateButton", t, {280.0f, 84.0f}, {0.0f, -220.0f}, "注册公司",
                                 Platform::Bind(panel, &CompanyInfoPanel::SubmitButton))
                              ->gameObject();
    // The price is part of the fixed caption, so a change of the amount charged has to be made in
    // this text as well.
    panel->buyButton = Button("BuyButton", t, {280.0f, 84.0f}, {0.0f, -220.0f}, "修改(20金条)",
                              Platform::Bind(panel, &CompanyInfoPanel::SubmitButton))
                           ->gameObject();
    panel->btnClose = Button("BackButton", t, {160.0f, 70.0f}, {700.0f, 390.0f}, "关闭", Platform::Bind(panel, &CompanyInfoPanel::BackButton));

    // The grids over the panel, with the mask that closes them below.
    GameObject* mask = UI::Backdrop("MaskGo", t, {0.0f, 0.0f, 0.0f, 0.55f});
    mask->AddComponent<Platform::Button>()->onClick.Add(Platform::Bind(panel, &CompanyInfoPanel::onHideList));
    mask->SetActive(false);
    panel->maskGo = mask;
    const GridPane logos = BuildGridPane("LogoSelectPane", t, "选择公司标志", false);
    panel->logoSelectPane = logos.pane;
    panel->grid = logos.grid;
    panel->unitClone = logos.clone;
    const GridPane heads = BuildGridPane("IconSelectPane", t, "选择头像", true);
    panel->iconSelectPane = heads.pane;
    panel->iconGrid = heads.grid;
    panel->unitIconClone = heads.clone;
    // The two head sets.
    const struct {
        const char* name;
        const char* caption;
        int tp;
        float x;
    } sets[] = {{"MaleButton", "男士", CompanyInfoPanel::kHeadSetOne, -130.0f},
                {"FemaleButton", "女士", CompanyInfoPanel::kHeadSetTwo, 130.0f}};
    for (const auto& set : sets) {
        // Starts with an action that does nothing, because the real one needs the SelectButton
        // component, which can be added just after the button exists.
        Platform::Button* b = Button(set.name, heads.pane->transform(), {220.0f, 64.0f}, {set.x, 290.0f}, set.caption, [] {}, kCard, 26);
        auto* select = b->gameObject()->AddComponent<SelectButton>();
        select->tp = set.tp;
        select->headBtn = b;
        GameObject* mark = UI::Node("Select", b->transform(), {220.0f, 8.0f}, {0.0f, -34.0f});
        UI::AddImage(mark, kGold, false);
        select->seleImage = mark;
        // Captures the component's pointer by value, so each of the two buttons passes its own
        // set; SelectPart gets the whole component and can read tp and the mark from it.
        b->onClick.Add([panel, select] { panel->SelectPart(select); });
        panel->selectPanes.emplace_back(select);
    }
    menu->companyInfoPanel = panel;
    go->SetActive(false);
}


void BuildCompanyUpGradePanel(Transform* root, MenuCanvas* menu) {
    GameObject* go = UI::StretchedNode("CompanyUpGradePanel", root);
    UI::AddImage(go, {0.0f, 0.0f, 0.0f, 0.6f});
    auto* panel = go->AddComponent<CompanyUpGradePanel>();
    GameObject* group = UI::Node("GroupPanel", go->transform(), {1300.0f, 860.0f}, {});
    UI::AddImage(group, kPage);
    // The panel gets the rect transform of the inner group, so it can move or scale the content
    // while the dark full-screen background stays put.
    panel->groupPanel = Platform::RectTransform::Of(group);
    Transform* t = group->transform();
    Text("Title", t, {600.0f, 70.0f}, {0.0f, 370.0f}, "公司等级", 44);
    GameObject* logo = UI::Node("Icon", t, {120.0f, 120.0f}, {-500.0f, 300.0f});
    auto* icon = logo->AddComponent<Platform::RawImage>();
    icon->SetRaycastTarget(false);
    panel->icon = icon;
    // The panel and this component refer to the same picture, as the panel and CompanyNameText do
    // to the same label below. Whichever writes last is what is seen, so keep the two in
    // agreement.
    logo->AddComponent<CompanyLogoImage>()->image = icon;
    panel->companyName = Text("CompanyName", t, {400.0f, 50.0f}, {-200.0f, 320.0f}, "", 30, kGold);
    panel->companyName->gameObject()->AddComponent<CompanyNameText>()->text = panel->companyName.get();
    Text("CurLvTitle", t, {160.0f, 50.0f}, {-300.0f, 260.0f}, "当前等级", 26);
    panel->curLv = Text("CurLv", t, {80.0f, 50.0f}, {-180.0f, 260.0f}, "", 30, kGold);
    Text("NextLvTitle", t, {160.0f, 50.0f}, {20.0f, 260.0f}, "下一等级", 26);
    panel->nextLv = Text("NextLv", t, {80.0f, 50.0f}, {140.0f, 260.0f}, "", 30, kGold);
    // Lies at y 120 to 180, within the area of NextInfoPane, which covers -20 to 240. Showing both
    // at once would print over the unlock lines, so this text takes the pane's place.
    panel->showText = Text("ShowText", t, {600.0f, 60.0f}, {0.0f, 150.0f}, "", 32);
    // What the next level brings: its unlocks and its reward.
    GameObject* info = UI::Node("NextInfoPane", t, {1200.0f, 260.0f}, {0.0f, 110.0f});
    panel->nextInfoPane = info;
    Transform* n = info->transform();
    panel->jiesuoCity = Text("JiesuoCity", n, {560.0f, 44.0f}, {-300.0f, 90.0f}, "", 24);
    panel->jiesuoTrailer = Text("JiesuoTrailer", n, {560.0f, 44.0f}, {-300.0f, 40.0f}, "", 24);
    panel->jiesuoCar = Text("JiesuoCar", n, {560.0f, 44.0f}, {-300.0f, -10.0f}, "", 24);
    panel->jiesuoKeYan = Text("JiesuoKeYan", n, {560.0f, 44.0f}, {-300.0f, -60.0f}, "", 24);
    panel->gold = Text("Gold", n, {400.0f, 44.0f}, {300.0f, 90.0f}, "", 24, kGold);
    panel->zuanshi = Text("Zuanshi", n, {400.0f, 44.0f}, {300.0f, 40.0f}, "", 24, kGold);
    panel->cheku = Text("Cheku", n, {400.0f, 44.0f}, {300.0f, -10.0f}, "", 24);
    // The requirements and their progress.
    panel->conditionTitleText = Text("ConditionTitle", t, {400.0f, 50.0f}, {-400.0f, -60.0f}, "", 28, kGold);
    panel->userLv = Text("UserLv", t, {600.0f, 44.0f}, {0.0f, -60.0f}, "", 26);
    panel->chekuNum = Text("ChekuNum", t, {600.0f, 44.0f}, {0.0f, -110.0f}, "", 26);
    panel->guacheNum = Text("GuacheNum", t, {600.0f, 44.0f}, {0.0f, -160.0f}, "", 26);
    // This button and the two after the cover are made without a click action. The panel receives
    // the button objects themselves, where the registration panel above gets bound handlers.
    UI::CaptionedButton up = UI::CaptionButton("UpGradeButton", t, {280.0f, 84.0f}, {200.0f, -320.0f}, kButton, "", {.fontSize = 30});
    panel->btnUpGrade = up.button;
    // Kept separately because the caption starts empty and is written by the panel.
    panel->buttonText = up.caption;
    // A translucent cover stretched over the button, switched apart from it, so the button can
    // look dimmed and keep its caption readable.
    GameObject* cover = UI::StretchedNode("UpState", up.button->transform());
    UI::AddImage(cover, {0.0f, 0.0f, 0.0f, 0.45f}, false);
    panel->btnUpstate = cover;
    panel->btnXiuGai = UI::CaptionButton("XiuGaiButton", t, {280.0f, 84.0f}, {-200.0f, -320.0f}, kButton, "修改信息", {.fontSize = 30}).button;
    panel->btnClose = UI::CaptionButton("CloseButton", t, {160.0f, 70.0f}, {540.0f, 370.0f}, kButton, "关闭", {.fontSize = 28}).button;
    menu->companyUpGradePanel = panel;
    go->SetActive(false);
    // The departments screen's way in: the company's level caps them.
    if (DepartmentPanel* departments = menu->departmentPanel.get()) {
        // Reached just when the departments screen was built before this panel; otherwise no
        // button is added. The button lives on that other screen and not under this panel, so the
        // action holds a Ref and tests it at the click instead of trusting a bare pointer.
        Platform::Ref<CompanyUpGradePanel> target = panel;
        Button("CompanyUpGradeButton", departments->transform(), {260.0f, 80.0f}, {-560.0f, -290.0f}, "公司升级", [target] {
            if (target) target->gameObject()->SetActive(true);
        });
    }
}

}  // namespace Scenes
