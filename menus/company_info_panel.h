#pragma once
// The company panel: registration right after the headquarters is chosen
// (the first submit pays the founding reward), later changes for premium
// currency, and the career statistics with the hint towards the next star
// rating.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/panels/panel_view_base.h"
#include "platform/core/object.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class InputField;
class RawImage;
class RectTransform;
class Text;
}  // namespace Platform

class LogoSelectUnit;
class SelectButton;
class TruckFactoryLicensePane;

class CompanyInfoPanel : public PanelViewBase {
public:
    static constexpr int kChangePrice = 20;
    static constexpr size_t kNameMaxUnits = 8;

    // The head sets of sexTp.
    static constexpr int kHeadSetOne = 1;
    static constexpr int kHeadSetTwo = 2;
    // The grids always reserve five rows.
    static constexpr int kGridRows = 5;

    Platform::Ref<Platform::InputField> companyInputField;
    Platform::Ref<Platform::RectTransform> groupPanel;
    Platform::Ref<Platform::RawImage> logoImage;
    Platform::Ref<Platform::GameObject> companyPane, logoSelectPane;
    // The logo grid: its cell template, its layout and the cells built.
    Platform::Ref<LogoSelectUnit> unitClone;
    Platform::Ref<Platform::GameObject> grid;
    std::vector<Platform::Ref<LogoSelectUnit>> logoList;
    // The panel's own plate editor.
    Platform::Ref<TruckFactoryLicensePane> licensePane;
    Platform::Ref<Platform::Button> iconSelectBtn;
    Platform::Ref<Platform::Image> userIcon;
    // The head grid: its cell template, its layout, the cells and its pane.
    Platform::Ref<LogoSelectUnit> unitIconClone;
    Platform::Ref<Platform::GameObject> iconGrid;
    std::vector<Platform::Ref<LogoSelectUnit>> iconList;
    Platform::Ref<Platform::GameObject> iconSelectPane;
    Platform::Ref<Platform::Button> btnClose;
    int32_t logoID = 0;
    int32_t iconID = 0;
    // Under an open grid; a tap on it closes the grids.
    Platform::Ref<Platform::GameObject> maskGo;
    std::vector<Platform::Ref<SelectButton>> selectPanes;
    int32_t sexTp = kHeadSetOne;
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
    // Picks the head set of the button and rebuilds the head grid for it.
    void SelectPart(SelectButton* button);
    void SelectLogoButton();
    void onSelectIconButton();
    void onHideList();
    // A grid cell's choice: kept on the panel until the submit stores it.
    void SelectLogo(int32_t id, int32_t type);
    // The arrows beside the logo: the logo and the head are stored at once.
    void LogoButton(int step);
    void SubmitButton();
    void BackButton();
    void onClose();
    void CreateLogo();
    void CreateIcon();

    // The head ids of a set: 25-49 for set 2, else 0-24 for set 1, else all.
    static int FirstHead(int set);
    static int EndHead(int set);
    // The logo after a step of the arrows, wrapping at both ends.
    static int StepLogo(int id, int step);

    // The five-star orders needed before the rating rises past lit stars,
    // from the average and the order count: 15 when fourteen do not do it.
    static int NextStarOrders(float average, int orders, int lit);
    // The refusal of a name, or empty when it may be registered.
    static std::string CheckName(const std::string& name);

private:
    bool IsBuy() const;
    void ShowLogo();
    void ShowHead();
    void FitGrid(Platform::GameObject* grid);
};
