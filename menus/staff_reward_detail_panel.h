#pragma once
// The pay details of a hired driver's finished task: the goods, the route,
// the task's whole pay and what comes off it (the driver's share, road and
// fuel costs), the skill bonus, and what the company receives.
#include <memory>

#include "career/data/cn_staff_data_manager.h"
#include "framework/panels/panel_view_base.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace Platform {
class Image;
class Text;
class UIView;
}  // namespace Platform

class StaffRewardDetailPanel : public PanelViewBase {
public:
    Platform::Ref<Platform::UIView> paneView;
    Platform::Ref<Platform::Text> goodsNameText;
    Platform::Ref<Platform::Image> goodsMark;
    Platform::Ref<Platform::Text> fromCityText, toCityText, totalRewardText, staffPayText, roadPayText, fuelPayText,
        skillRewardText, getRewardText;

    void ToShow(const std::shared_ptr<CNStaffDataManager::StaffDataUnit>& driver);
    void Show() override;
    void OKButton();

private:
    Platform::Coroutine ShowPane();
    Platform::Coroutine HidePane();
};
