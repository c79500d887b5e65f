#pragma once
// The departments screen: one tab per department, four cards with the
// selected department's current and next values, its upgrade price and the
// upgrade button.
#include <memory>
#include <string>
#include <vector>

#include "career/data/cn_department_data_manager.h"
#include "career/screens/department_info_unit_pane.h"
#include "career/screens/select_tip_unit.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_view.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

class DepartmentPanel : public Platform::Behaviour {
public:
    Platform::Ref<Platform::UIView> uiView;
    std::vector<Platform::Ref<SelectTipUnit>> tipsUnitList;  // the four tabs, in department order
    Platform::Ref<Platform::Image> photoImage;
    Platform::Ref<Platform::Image> humanImage;
    Platform::Ref<Platform::Text> talkText;
    std::vector<Platform::Ref<DepartmentInfoUnitPane>> infoUnitList;
    Platform::Ref<Platform::Text> payText;
    Platform::Ref<Platform::GameObject> upGradeButton;
    // Indexed by department; set in the scene.
    std::vector<std::shared_ptr<Platform::Sprite>> photoSprites;
    std::vector<std::shared_ptr<Platform::Sprite>> humanSprites;
    std::vector<std::string> talkTexts;
    CNDepartmentType currentType = CNDepartmentType::Marketing;

    void Show();
    void Hide();
    void SelectTips(int tipID);
    void ReflashUI();
    void UpgradeButton();

    void Awake() override;
    void Start() override { SelectTips(0); }
};
