/*
 * Draws the skills screen from the player's skill record and the skill table, and spends points on
 * the selected type. Show runs onInit, which fills the left column, redraws the right one and
 * writes the remaining points. A click on a left entry goes through MenuCanvas to the panel's
 * onShowItem, so the entries hold no pointer to the panel. The selected type is kept in the
 * panel's _tp, which onShowItemInfo sets and onFenPei reads. Left entries are created once and
 * then refreshed, while right rows are destroyed and created again on each selection.
 */
#include "menus/skill_view_panel.h"

#include "career/data/cn_player_data_manager.h"
#include "career/data/skill_data_manager.h"
#include "menus/menu_canvas.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/ui/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

constexpr Platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Platform::Color kGray{0.45f, 0.45f, 0.45f, 1.0f};
// The one type drawn with a separate picture per level; the others use their type icon.
constexpr int kPictureType = static_cast<int>(SkillDataType::DangerousGoods);

void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Loads the picture when the app has it; a missing picture leaves the image
// as it is.
void SetPicture(const Platform::Ref<Platform::RawImage>& image, const std::string& path) {
    if (!image) return;
    if (auto texture = Platform::Resources::Load<Platform::Texture>(path)) image->SetTexture(texture);
}

// Without a player manager the level counts as 0, so every pip draws as not reached.
int PlayerLevel(SkillDataType type) {
    CNPlayerDataManager* player = CNPlayerDataManager::Instance();
    return player ? player->playerSkillInfo.GetCurrentSkillLevel(type) : 0;
}

SkillViewPanel* Panel() {
    MenuCanvas* menu = MenuCanvas::Instance();
    return menu ? menu->skillViewPanel.get() : nullptr;
}

}  // namespace

namespace SkillPictures {
std::string TypeIcon(int type) { return "skill/skillIcon_" + std::to_string(type); }
// Type 4 at level 2 gives "skill/skill4_2" when white and "skill/skill4_gray_2" when not.
std::string LevelPicture(int type, int level, bool white) {
    return "skill/skill" + std::to_string(type) + (white ? "_" : "_gray_") + std::to_string(level);
}
}  // namespace SkillPictures

// ---- the left column ----

void SkillListItem::Start() {
    if (itemBtn) itemBtn->onClick.Add(Platform::Bind(this, &SkillListItem::onShowItemInfo));
}

void SkillListItem::onInit(SkillDataType type, const std::string& name) {
    // The type must be stored first, because onRefresh takes both the level and the pictures from
    // _tp.
    _tp = type;
    onRefresh();
    SetPicture(skillIcon, SkillPictures::TypeIcon(static_cast<int>(type)));
    SetText(skillName, name);
}

void SkillListItem::onRefresh() {
    const int type = static_cast<int>(_tp);
    const int level = PlayerLevel(_tp);
    // The locks follow the company level too, so that a company raised
    // while the screen lives shows its new rows open.
    CNPlayerDataManager* player = CNPlayerDataManager::Instance();
    const int unlocked = player ? player->playerSkillInfo.GetCurrentUnlockSkillLevel(_tp) : 0;
    for (int k = 0; k < kPips; ++k) {
        // The level test keeps a learned pip open even when the unlock count is lower. With level
        // 2 and unlock count 3, pips 0 and 1 are selected, pip 2 is open but not selected, and
        // pips 3 and 4 are locked.
        if (locks[k]) locks[k]->SetActive(!(k < unlocked || k < level));
        if (selects[k]) selects[k]->gameObject()->SetActive(k < level);
        if (!icons[k]) continue;
        const bool white = k < level;
        SetPicture(icons[k], SkillPictures::LevelPicture(type, k + 1, white));
        icons[k]->SetColor(white ? kWhite : kGray);
        icons[k]->gameObject()->SetActive(type == kPictureType);
    }
}

void SkillListItem::SetSelect(bool on) {
    if (selectImg) selectImg->SetActive(on);
}

void SkillListItem::onShowItemInfo() {
    if (SkillViewPanel* panel = Panel()) panel->onShowItem(_tp);
}

// ---- the right column ----

void SkillItem::onInit(SkillDataType type, int level, const SkillDataUnit& row) {
    _tp = type;
    SetText(title, row.skillName);
    SetText(skillName, row.skillName);
    SetText(desc, row.describe);
    white = level < PlayerLevel(type);
    const int t = static_cast<int>(type);
    SetPicture(skillIcon, t == kPictureType ? SkillPictures::LevelPicture(t, level, white) : SkillPictures::TypeIcon(t));
    if (skillIcon) skillIcon->SetColor(white ? kWhite : kGray);
}

// ---- the panel ----

void SkillViewPanel::Start() {
    if (btnFenPei) btnFenPei->onClick.Add(Platform::Bind(this, &SkillViewPanel::onFenPei));
}

void SkillViewPanel::Show() {
    PanelViewBase::Show();
    onInit();
}

void SkillViewPanel::Hide() {
    PanelViewBase::Hide();
    if (finishAction) finishAction();
}

void SkillViewPanel::onInit() {
    // Each Show drops the earlier finish action, so a caller has to assign finishAction after
    // Show; one set before it is lost.
    finishAction = nullptr;
    onShowList();
    onShowItem(_tp);
    CNPlayerDataManager* player = CNPlayerDataManager::Instance();
    SetText(skillNum, std::to_string(player ? player->RemainSkillPointCount() : 0));
}

void SkillViewPanel::onShowList() {
    if (!itemInfoList.empty()) {
        for (auto& item : itemInfoList)
            if (item) item->onRefresh();
        return;
    }
    if (!leftUnitClone) return;
    // The template stays hidden and serves only as the source of the copies, so each copy has to
    // be switched on itself.
    leftUnitClone->gameObject()->SetActive(false);
    Platform::Transform* parent = leftUnitClone->transform()->parent();
    // The loop value is both the enum value and the index into skillNames, so the enum has to run
    // from 0 without gaps.
    for (int type = 0; type < kSkillDataTypeCount; ++type) {
        SkillListItem* item = Platform::Object::Instantiate(leftUnitClone.get(), parent);
        item->gameObject()->SetName("SkillListItem" + std::to_string(type));
        item->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        item->gameObject()->SetActive(true);
        item->onInit(static_cast<SkillDataType>(type), skillNames[type]);
        itemInfoList.push_back(item);
    }
}

void SkillViewPanel::onShowItem(SkillDataType type) {
    for (auto& item : itemInfoList)
        if (item) item->SetSelect(item->_tp == type);
    onShowItemInfo(type);
}

void SkillViewPanel::onShowItemInfo(SkillDataType type) {
    _tp = type;
    for (auto& item : itemList)
        if (item) Platform::Object::Destroy(item->gameObject());
    itemList.clear();
    const SkillDataManager* skills = SkillDataManager::Instance();
    const SkillDataGroup* group = skills ? skills->GetSkillGroup(type) : nullptr;
    if (rightUnitClone) rightUnitClone->gameObject()->SetActive(false);
    // A missing manager or group counts as zero rows, which also keeps the unitList[0] reads below
    // from running.
    const size_t rows = group ? group->unitList.size() : 0;
    if (rightUnitClone) {
        Platform::Transform* parent = rightUnitClone->transform()->parent();
        // Entry 0 holds the title and description of the type itself, so the rows start at 1: a
        // group of 6 entries yields 5 rows.
        for (size_t i = 1; i < rows; ++i) {
            SkillItem* item = Platform::Object::Instantiate(rightUnitClone.get(), parent);
            item->gameObject()->SetName("SkillItem" + std::to_string(i));
            item->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
            item->gameObject()->SetActive(true);
            item->onInit(type, static_cast<int>(i), group->unitList[i]);
            itemList.push_back(item);
        }
    }
    // A type without rows has no title of its own: its name and fixed
    // description stand in.
    const int t = static_cast<int>(type);
    SetText(skillTypeTitle, rows > 0 ? group->unitList[0].skillName : skillNames[t]);
    SetText(skillTypeDesc, rows > 0 ? group->unitList[0].describe : skillDesc[t]);
    if (grid) {
        Platform::RectTransform* rect = grid->rectTransform();
        // With cells 100 high, spacing 10, vertical padding 20 and 6 entries this gives 6 * 110 +
        // 20 + 200 = 880.
        const float height = (grid->cellSize.y + grid->spacing.y) * static_cast<float>(rows) +
                             static_cast<float>(grid->padding.vertical()) + 200.0f;
        rect->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, height);
    }
}

void SkillViewPanel::onFenPei() {
    CNPlayerDataManager* player = CNPlayerDataManager::Instance();
    // When the upgrade is refused, the pips and the point counter stay as they were.
    if (!player || !player->UpgradeSkillLevel(_tp)) return;
    onShowList();
    SetText(skillNum, std::to_string(player->RemainSkillPointCount()));
}

void SkillViewPanel::BackButton() {
    // Hide runs the finish action; running it again would finish twice.
    Hide();
}

void SkillViewPanel::onClose() {
    // This path switches the object off directly instead of through Hide, so it has to run the
    // finish action itself.
    gameObject()->SetActive(false);
    if (finishAction) finishAction();
}
