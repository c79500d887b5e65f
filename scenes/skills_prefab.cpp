/*
 * Builds the skill screen in code as one hidden page: a column on the left, a title and rows on
 * the right, and its buttons. The small helpers make labels, pictures and one sample each of a
 * list entry and a row, and BuildSkillViewPanel stores these in the panel's fields, which is how
 * the panel reaches its widgets. The panel itself is then stored on the menu. The button that
 * opens the page hangs under the departments panel, so that panel must already be set on the menu.
 */
#include "scenes/skills_prefab.h"

#include <string>

#include "career/screens/department_panel.h"
#include "menus/menu_canvas.h"
#include "menus/skill_view_panel.h"
#include "platform/core/game_object.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/raw_image.h"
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

// The return type is spelt with its namespace because the bare name Text means this function here.
Platform::Text* Text(const std::string& name, Transform* parent, Vector2 size, Vector2 pos, const std::string& text,
                     int fontSize = 26, Color color = Color::white) {
    return UI::Label(name, parent, size, pos, text, {.fontSize = fontSize, .color = color});
}

Platform::RawImage* Picture(const std::string& name, Transform* parent, Vector2 size, Vector2 pos) {
    GameObject* go = UI::Node(name, parent, size, pos);
    auto* image = go->AddComponent<Platform::RawImage>();
    // Pictures ignore touches, so a tap on an icon goes to whatever lies under it, such as the
    // entry's button.
    image->SetRaycastTarget(false);
    return image;
}

// A left-column entry: the type's icon and name over its five pips, each
// with its picture, its lit mark and its lock.
SkillListItem* BuildListItem(Transform* parent) {
    GameObject* go = UI::Node("LeftUnitClone", parent, {460.0f, 110.0f});
    UI::AddImage(go, kCard);
    auto* item = go->AddComponent<SkillListItem>();
    item->itemBtn = go->AddComponent<Platform::Button>();
    Transform* t = go->transform();
    GameObject* select = UI::StretchedNode("SelectImg", t);
    // The same red, green and blue as kGold at 30% opacity; a change to kGold has to be repeated
    // here.
    UI::AddImage(select, {1.0f, 0.82f, 0.35f, 0.3f}, false);
    select->SetActive(false);
    item->selectImg = select;
    item->skillIcon = Picture("SkillIcon", t, {80.0f, 80.0f}, {-180.0f, 0.0f});
    item->skillName = Text("SkillName", t, {240.0f, 44.0f}, {20.0f, 25.0f}, "", 28);
    for (int k = 0; k < SkillListItem::kPips; ++k) {
        // Pips are 40 wide and start every 50 units, which leaves gaps of 10: the first is centred
        // at -60, the fifth at -60 + 50 * 4 = 140.
        GameObject* pip = UI::Node("Pip" + std::to_string(k), t, {40.0f, 24.0f}, {-60.0f + 50.0f * k, -25.0f});
        UI::AddImage(pip, {0.3f, 0.34f, 0.4f, 1.0f}, false);
        item->icons[k] = Picture("Icon", pip->transform(), {40.0f, 24.0f}, {});
        GameObject* lit = UI::StretchedNode("Select", pip->transform());
        item->selects[k] = lit->AddComponent<Platform::RawImage>();
        item->selects[k]->SetColor(kGold);
        item->selects[k]->SetRaycastTarget(false);
        GameObject* lock = UI::StretchedNode("Lock", pip->transform());
        UI::AddImage(lock, {0.0f, 0.0f, 0.0f, 0.6f}, false);
        item->locks[k] = lock;
    }
    return item;
}

// A right-column row: the level's picture, name and description.
SkillItem* BuildItem(Transform* parent) {
    GameObject* go = UI::Node("RightUnitClone", parent, {900.0f, 100.0f});
    UI::AddImage(go, kCard, false);
    auto* item = go->AddComponent<SkillItem>();
    Transform* t = go->transform();
    item->skillIcon = Picture("SkillIcon", t, {80.0f, 80.0f}, {-390.0f, 0.0f});
    item->title = Text("Title", t, {300.0f, 40.0f}, {-180.0f, 22.0f}, "", 26, kGold);
    // Both fields point at one label, so text written through either replaces what the other
    // wrote.
    item->skillName = item->title;
    item->desc = Text("Desc", t, {700.0f, 40.0f}, {60.0f, -22.0f}, "", 22);
    return item;
}

}  // namespace

void BuildSkillViewPanel(Transform* root, MenuCanvas* menu) {
    GameObject* go = UI::StretchedNode("SkillViewPanel", root);
    UI::AddImage(go, kPage);
    go->AddComponent<Platform::UIView>();
    auto* panel = go->AddComponent<SkillViewPanel>();
    Transform* t = go->transform();
    Text("Title", t, {600.0f, 80.0f}, {0.0f, 440.0f}, "技能中心", 48);
    Text("SkillNumTitle", t, {200.0f, 50.0f}, {480.0f, 440.0f}, "剩余技能点", 26, kGold);
    panel->skillNum = Text("SkillNum", t, {100.0f, 50.0f}, {620.0f, 440.0f}, "", 30, kGold);
    // The six types, one under the other.
    GameObject* left = UI::Node("LeftList", t, {460.0f, 780.0f}, {-650.0f, -40.0f});
    auto* column = left->AddComponent<Platform::VerticalLayoutGroup>();
    column->spacing = 14.0f;
    // With expansion and height control off, entries keep their own height of 110. Six of them
    // with five gaps take 6 * 110 + 5 * 14 = 730 of the column's 780.
    column->childForceExpandHeight = false;
    column->childControlHeight = false;
    column->childAlignment = Platform::TextAnchor::UpperCenter;
    panel->leftUnitClone = BuildListItem(left->transform());
    // The selected type: its title and description over its level rows.
    panel->skillTypeTitle = Text("SkillTypeTitle", t, {900.0f, 50.0f}, {150.0f, 330.0f}, "", 34, kGold);
    panel->skillTypeDesc = Text("SkillTypeDesc", t, {900.0f, 44.0f}, {150.0f, 280.0f}, "", 24);
    // The pivot is at the top centre, so y = 240 is the grid's upper edge and the rows run down
    // from there.
    GameObject* right = UI::AnchoredNode("Grid", t, {0.5f, 0.5f}, {0.5f, 0.5f}, {900.0f, 560.0f}, {150.0f, 240.0f},
                                         Vector2{0.5f, 1.0f});
    auto* grid = right->AddComponent<Platform::GridLayoutGroup>();
    // The cell size overrides the row's own height of 100. Six rows need 6 * 80 + 5 * 8 = 520 of
    // the 560 available; a seventh would run past the bottom.
    grid->cellSize = {900.0f, 80.0f};
    grid->spacing = {0.0f, 8.0f};
    panel->grid = grid;
    panel->rightUnitClone = BuildItem(right->transform());
    // The texts are told apart by position alone, so inserting one shifts all those after it.
    panel->skillDesc = {"提高贵重货物订单的运费", "提高紧急货物订单的运费", "降低易碎货物的装卸损耗",
                        "碰撞时货物损失更少",     "可承接更高等级的危险品", "可承接更远距离的订单"};
    panel->btnFenPei =
        UI::CaptionButton("FenPeiButton", t, {260.0f, 84.0f}, {150.0f, -440.0f}, UI::kAccent, "升级技能", {.fontSize = 30})
            .button;
    UI::CaptionedButton close = UI::CaptionButton("CloseButton", t, {160.0f, 70.0f}, {820.0f, 440.0f}, kButton, "关闭",
                                                  {.fontSize = 28});
    panel->closeButton = close.button->gameObject();
    // The click handlers hold this reference and test it before each call, instead of keeping the
    // bare pointer.
    Platform::Ref<SkillViewPanel> self = panel;
    close.button->onClick.Add([self] {
        if (self) self->BackButton();
    });
    menu->skillViewPanel = panel;
    go->SetActive(false);
    // The departments screen's way in.
    if (DepartmentPanel* departments = menu->departmentPanel.get()) {
        UI::CaptionedButton open = UI::CaptionButton("SkillViewButton", departments->transform(), {260.0f, 80.0f},
                                                     {560.0f, -290.0f}, kButton, "技能中心", {.fontSize = 30});
        open.button->onClick.Add([self] {
            if (self) self->Show();
        });
    }
}

}  // namespace Scenes
