#include "scenes/company_prefab.h"

#include <string>

#include "career/screens/select_tip_unit.h"
#include "career/screens/staff_center_panel.h"
#include "menus/menu_canvas.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui.h"
#include "scenes/ui_builders.h"

namespace Scenes {

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::Transform;
using Platform::Vector2;

constexpr Color kPage{0.1f, 0.16f, 0.24f, 1.0f};
constexpr Color kCard{0.16f, 0.22f, 0.32f, 1.0f};
constexpr Color kButton{0.2f, 0.45f, 0.75f, 1.0f};
constexpr Color kGold{1.0f, 0.82f, 0.35f, 1.0f};
constexpr Color kLight{0.35f, 0.8f, 0.45f, 1.0f};

Platform::Text* Text(const std::string& name, Transform* parent, Vector2 size, Vector2 pos, const std::string& text,
                     int fontSize = 26, Color color = Color::white) {
    return UI::Label(name, parent, size, pos, text, {.fontSize = fontSize, .color = color});
}

template <class F>
Platform::Button* Button(const std::string& name, Transform* parent, Vector2 size, Vector2 pos,
                         const std::string& caption, F action, Color color = kButton, int fontSize = 28) {
    UI::CaptionedButton b = UI::CaptionButton(name, parent, size, pos, color, caption, {.fontSize = fontSize});
    b.button->onClick.Add(action);
    return b.button;
}

// The skill names in skill order, as the cards label their bars.
const char* const kSkillNames[] = {"贵重", "紧急", "易碎", "安全", "危险", "长途"};

// A candidate card: the identity card, the price and the hire button.
StaffCenterCardUnit* BuildCard(Transform* parent) {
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
    for (int i = 0; i < 6; ++i) {
        GameObject* row = UI::Node("Skill" + std::to_string(i), skills->transform(), {280.0f, 30.0f}, {0.0f, 80.0f - 32.0f * i});
        Text("Name", row->transform(), {70.0f, 30.0f}, {-100.0f, 0.0f}, kSkillNames[i], 20);
        auto* pane = row->AddComponent<StaffSkillUnitPane>();
        for (int l = 0; l < 6; ++l) {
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
    GameObject* go = UI::StretchedNode("StaffCenterPanel", root);
    UI::AddImage(go, kPage);
    go->AddComponent<Platform::UIView>();
    auto* panel = go->AddComponent<StaffCenterPanel>();
    Transform* t = go->transform();
    panel->titleText = Text("Title", t, {900.0f, 80.0f}, {0.0f, 380.0f}, "人才市场", 52);
    panel->reflashTime = Text("ReflashTime", t, {500.0f, 40.0f}, {500.0f, 300.0f}, "", 24);
    // The two tiers' tabs.
    for (int tier = 0; tier < 2; ++tier) {
        Platform::Button* tab = Button(tier == 0 ? "LowTip" : "HighTip", t, {220.0f, 70.0f}, {-600.0f + 240.0f * tier, 300.0f},
                                       tier == 0 ? "人才市场" : "猎头中心", [panel, tier] { panel->SelectCenterTip(tier); });
        auto* tip = tab->gameObject()->AddComponent<SelectTipUnit>();
        GameObject* mark = UI::Node("Select", tab->transform(), {220.0f, 8.0f}, {0.0f, -38.0f});
        UI::AddImage(mark, kGold, false);
        tip->selectObj = mark;
        panel->selectTipUnits.push_back(tip);
    }
    GameObject* cards = UI::Node("Layout", t, {1300.0f, 540.0f}, {0.0f, -10.0f});
    auto* row = cards->AddComponent<Platform::HorizontalLayoutGroup>();
    row->spacing = 20.0f;
    row->childForceExpandWidth = false;
    row->childControlWidth = false;
    row->childAlignment = Platform::TextAnchor::MiddleCenter;
    panel->layout = cards;
    panel->cardClone = BuildCard(t);
    // The refresh buttons: the count text sits inside each.
    auto refresh = [&](const char* name, const char* caption, auto action) {
        Platform::Button* b = Button(name, t, {300.0f, 90.0f}, {0.0f, -330.0f}, "", action);
        Text("Caption", b->transform(), {300.0f, 40.0f}, {0.0f, 16.0f}, caption, 28);
        return Text("Count", b->transform(), {300.0f, 30.0f}, {0.0f, -22.0f}, "", 20, kGold);
    };
    panel->freeReflashText = refresh("FreeReflashButton", "免费刷新", Platform::Bind(panel, &StaffCenterPanel::ReflashButton));
    panel->adReflashText = refresh("VideoReflashButton", "看视频刷新", Platform::Bind(panel, &StaffCenterPanel::VideoSuccess));
    panel->diamondReflashText = refresh("DiamondReflashButton", "金条刷新", Platform::Bind(panel, &StaffCenterPanel::ReflashButton));
    menu->staffCenterPanel = panel;
    go->SetActive(false);
}

}  // namespace Scenes
