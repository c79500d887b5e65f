#pragma once
// The skills screen: the six skill types with their level pips on the
// left, the level rows of the selected type on the right, and the button
// that spends skill points on the selected type.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "career/data/driver_skill_info.h"
#include "framework/panels/panel_view_base.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class Button;
class GameObject;
class GridLayoutGroup;
class RawImage;
class Text;
}  // namespace Platform

class SkillDataUnit;

// A skill picture by path: the type icon, or a level picture (white or
// gray) counted from 1.
namespace SkillPictures {
std::string TypeIcon(int type);
std::string LevelPicture(int type, int level, bool white);
}  // namespace SkillPictures

// A left-column entry: one skill type with its five level pips.
class SkillListItem : public Platform::Behaviour {
public:
    static constexpr int kPips = 5;

    Platform::Ref<Platform::Button> itemBtn;
    Platform::Ref<Platform::RawImage> skillIcon;
    Platform::Ref<Platform::Text> skillName;
    Platform::Ref<Platform::GameObject> selectImg;
    std::array<Platform::Ref<Platform::RawImage>, kPips> icons;
    std::array<Platform::Ref<Platform::RawImage>, kPips> selects;
    std::array<Platform::Ref<Platform::GameObject>, kPips> locks;
    SkillDataType _tp = SkillDataType::Valuable;

    void Start() override;
    void onInit(SkillDataType type, const std::string& name);
    void onRefresh();
    void SetSelect(bool on);
    void onShowItemInfo();
};

// A right-column row: one level of the selected type.
class SkillItem : public Platform::Behaviour {
public:
    Platform::Ref<Platform::RawImage> skillIcon;
    Platform::Ref<Platform::Text> skillName, title, desc;
    SkillDataType _tp = SkillDataType::Valuable;
    // White: the player has the level.
    bool white = false;

    void onInit(SkillDataType type, int level, const SkillDataUnit& row);
};

class SkillViewPanel : public PanelViewBase {
public:
    Platform::Ref<Platform::Button> btnFenPei;
    Platform::Ref<Platform::GameObject> closeButton;
    Platform::Ref<Platform::Text> skillNum;
    Platform::Ref<SkillListItem> leftUnitClone;
    Platform::Ref<SkillItem> rightUnitClone;
    Platform::Ref<Platform::GridLayoutGroup> grid;
    std::function<void()> finishAction;
    std::vector<Platform::Ref<SkillItem>> itemList;
    std::vector<Platform::Ref<SkillListItem>> itemInfoList;
    std::array<std::string, kSkillDataTypeCount> skillNames{"贵重货物", "及时运输", "易碎物品",
                                                            "安全驾驶", "危险品运输", "长途运输"};
    Platform::Ref<Platform::Text> skillTypeDesc, skillTypeTitle;
    std::array<std::string, kSkillDataTypeCount> skillDesc;
    SkillDataType _tp = SkillDataType::Valuable;

    SkillDataType CurrentSelectID() const { return _tp; }

    void Start() override;
    void Show() override;
    void Hide() override;
    void onInit();
    void onShowList();
    void onShowItem(SkillDataType type);
    void onShowItemInfo(SkillDataType type);
    void onFenPei();
    void BackButton();
    void onClose();
};
