#pragma once
// The company panel: registration right after the headquarters is chosen
// (the first submit pays the founding reward), later changes for premium
// currency, and the career statistics with the hint towards the next star
// rating.
#include <functional>
#include <string>
#include <vector>

#include "framework/panels/panel_view_base.h"
#include "platform/core/object.h"

namespace Platform {
class InputField;
class Text;
}  // namespace Platform

class CompanyInfoPanel : public PanelViewBase {
public:
    static constexpr int kChangePrice = 20;
    static constexpr size_t kNameMaxUnits = 8;

    Platform::Ref<Platform::InputField> companyInputField;
    Platform::Ref<Platform::GameObject> createButton, buyButton;
    Platform::Ref<Platform::Text> titleName;
    Platform::Ref<Platform::Text> allStart, pingjun, playerLv, playerCity, playerKM, weifa, dingdan;
    std::vector<Platform::Ref<Platform::GameObject>> stars;
    Platform::Ref<Platform::Text> nextDesc, nextStar;
    std::function<void()> finishAction;

    void Show() override;
    // After the headquarters is chosen; only while no company name is stored.
    void StartShow();
    void SetIsBuy(bool isBuy);
    void onInit();
    void SubmitButton();
    void BackButton();

    // The five-star orders needed before the rating rises past lit stars,
    // from the average and the order count: 15 when fourteen do not do it.
    static int NextStarOrders(float average, int orders, int lit);
    // The refusal of a name, or empty when it may be registered.
    static std::string CheckName(const std::string& name);

private:
    bool IsBuy() const;
};
