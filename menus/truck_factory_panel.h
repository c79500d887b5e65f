#pragma once
// The career hub and its show pane, and the small panels of the menu shell:
// the tractor-unit / trailer list switcher, the intro truck animation, the
// first-naming panel and the entry panel into regions and the task map.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/panels/panel_view_base.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "platform/ui/sprite.h"

namespace Platform {
class AudioSource;
class CanvasGroup;
class Dropdown;
class Image;
class InputField;
class RectTransform;
class Slider;
class Text;
class UIView;
}  // namespace Platform

class TruckMainViewPanel;
class TruckFactoryColorPane;
class TruckFactoryLicensePane;
class TruckFactoryDriverSelectPane;
class TruckShowPane;
class SelectButton;

class TruckFactoryPanel : public PanelViewBase {
public:
    // Driver: the driver page, opened from the showroom's lists.
    enum class PageType : int { Shop = 0, Color = 1, License = 2, Driver = 3 };

    Platform::Ref<TruckMainViewPanel> showPane;
    Platform::Ref<Platform::GameObject> shopViewPanel;
    Platform::Ref<Platform::GameObject> upgradePanel;
    Platform::Ref<Platform::UIView> downPane, leftPane, rightPane, middlePane;
    Platform::Ref<TruckFactoryColorPane> colorPane;
    Platform::Ref<TruckFactoryLicensePane> licensePane;
    Platform::Ref<TruckFactoryDriverSelectPane> driverSelectPane;
    Platform::Ref<TruckShowPane> carShop;
    int currentPageType = 0;

    void Show() override;
    void SetCurrentPage(PageType page) { SetCurrentPage(static_cast<int>(page)); }
    void SetCurrentPage(int page);
    void HideAllPage();
    void BackButton();

    void StartButton();
    void BusStartButton();
    void StaffManagerButton();
    void GarageManagerButton();
    void StaffCenterButton();
    void DeparmentButton();
    void BuyButton();
    void ShowPane(std::function<void()> action);
    void HidePane(std::function<void()> action);
    // Shows / hides the hub's down, left, right and middle panes.
    void ShowPanes();
    void HidePanes();
    // The showroom's part hotspots: shown on the showroom page once the
    // player has turned the vehicle there (and not while the camera is
    // flown to a part), hidden on every other page.
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    // What the hub last told the hotspot board, and the drags counted then.
    int hotspotsShown_ = -1;
    int seenDrags_ = 0;
    bool turned_ = false;
    void SetHotspots(bool shown);
    Platform::Coroutine HidePaneRoutine(std::function<void()> action);
    Platform::Coroutine ShowPaneRoutine(std::function<void()> action);
};

class TruckMainViewPanel : public PanelViewBase {
public:
    Platform::Ref<Platform::GameObject> infoPane;
    Platform::Ref<Platform::Text> timeLab;
    Platform::Ref<Platform::Slider> gunlun;
    Platform::Ref<Platform::GameObject> getGoodsBtn;
    Platform::Ref<Platform::GameObject> menuLuckBtn;
    Platform::Ref<Platform::Text> rightLuckText;
    int64_t lastTime = 0;
    bool invoFlg = false;
    int32_t okTime = 0;
    int32_t gameTime = 0;

    // -1: not loaded.
    static inline int64_t luckNextShowTime = -1;
    static int64_t LuckNextShowTime();
    static void SetLuckNextShowTime(int64_t value);

    static int LuckCount();
    static int HideTime();
    static int CDTime();
    // "h:mm:ss" with each part at least two digits.
    static std::string UpdateTime(int64_t seconds);

    void Start() override;
    void onRefreshReceiveAward();
    void Timer();
    void onShowGetGoodsBtn();
    void onShowLuck();
    void onShowTruckColor();
    void CreateNewTruck(int index);
    void CreateNewTruckBody(int index);
    void Show() override { PanelViewBase::Show(); }
    void Reflash() {}
    void onRefreshLuckTime() {}
    void luckDrawTime() {}
    void UIUpdate() {}
    void onRefreshIcon() {}
    void onShowTrailerListView() {}
    void onShowTruckListView() {}
    void onShowBusUpgrade() {}
    // Opens the item shop of the shared top canvas.
    void onShowItemShop();
};

class CarMainViewPanel : public Platform::Behaviour {
public:
    Platform::Ref<Platform::GameObject> onBtnClose;
    Platform::Ref<Platform::RectTransform> btnGroup;
    Platform::Ref<SelectButton> btnTrailer;
    Platform::Ref<SelectButton> btnTruckHead;
    int curType = 0;

    void Start() override;
    void onInit(int type);
    void onShowTrailer();
    void onShowHead();
    void onClose();
    // Closes the lists and opens the factory's driver page.
    void onShowDriver();
    void SelectPart(SelectButton* button);
};

class TruckAnimator : public Platform::Behaviour {
public:
    Platform::Ref<Platform::CanvasGroup> carLight;
    Platform::Ref<Platform::RectTransform> zk;
    Platform::Ref<Platform::RectTransform> wordCover;
    Platform::Ref<Platform::AudioSource> sound;
    Platform::Vector2 coverDefaultPos;

    void Start() override;
    void ResetStart();
};

class RoleInfoPanel : public Platform::Behaviour {
public:
    Platform::Ref<Platform::InputField> companyInputField;
    Platform::Ref<Platform::Dropdown> provinceDropdown;
    Platform::Ref<Platform::Dropdown> letterDropdown;
    Platform::Ref<Platform::InputField> numberInputPane;
    Platform::Ref<Platform::Image> logoImage;
    std::vector<std::shared_ptr<Platform::Sprite>> logoSprites;
    int32_t logoID = 0;

    void Show();
    void SubmitButton();
    void LogoButton(int step);
};

class TovikMainPanel : public Platform::Behaviour {
public:
    void ShowAreaUnlockPanel();
    void ShowTaskMapPanel();
    void CleanAreaData() {}
};
