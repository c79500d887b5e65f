#pragma once
// The truck factory's pages on the hub: the colour page (the cab, the
// lettering and the plate colour of the vehicle on the stand, picked with a
// colour field) and the plate page (province, letter and number), each paid
// with 3 units of premium currency; and the driver page (the drivers of the
// roster browsed in the driver showroom, bought, seated and unseated).
// Nothing a page changes is stored before its payment, and the payment and
// what it buys are stored together; leaving a page without paying puts the
// stored look back.
#include <memory>
#include <string>
#include <vector>

#include "framework/panels/panel_view_base.h"
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "vehicle/driver_data.h"
#include "vehicle/driver_type.h"
#include "vehicle/truck_data.h"

namespace Platform {
class ColorPicker;
class Dropdown;
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace Platform

class TruckFactoryColorPane;

class ColorPartSelectPane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::GameObject> selectBg;
    TruckData::TruckPart1 truckPart = TruckData::TruckPart1::Car;
    void SelectButton();
    void SetSelect(bool selected);
};

class TruckFactoryColorPane : public PanelViewBase {
public:
    static constexpr int kPrice = 3;
    std::vector<Platform::Ref<ColorPartSelectPane>> selectPanes;
    Platform::Ref<Platform::ColorPicker> picker;
    std::shared_ptr<TruckData> truckData;
    TruckData::TruckPart1 currentPart = TruckData::TruckPart1::Car;
    // The picked colours, kept here until they are paid for.
    Platform::Color headColor, dimingColor, chepaiColor;

    void Start() override;
    void Show() override;
    void SelectPart(ColorPartSelectPane* pane);
    // A colour for the current part: shown on the vehicle, stored on payment.
    void ColorChange(const Platform::Color& color);
    // Cancel: the stored colours are shown again.
    void BackButton();
    // Pays and stores the picked colours, then returns to the shop page.
    void BuyButton();
    void onClose();
};

class TruckFactoryLicensePane : public PanelViewBase {
public:
    static constexpr int kPrice = 3;
    Platform::Ref<Platform::Dropdown> provinceDropdown, letterDropdown;
    Platform::Ref<Platform::InputField> numberInput;
    // The plate being edited, on the page itself.
    Platform::Ref<Platform::Text> plateText;
    std::shared_ptr<TruckData> truckData;

    void Start() override;
    void Show() override;
    // "{province};{letter};·{number}".
    std::string CurrentLicenseNumber() const;
    std::string CurrentShowLicense() const;
    // Every plate text shows the plate being edited.
    void OnValueChange();
    // Cancel: every plate text shows the stored plate again.
    void BackButton();
    // Pays 3 units and stores the plate (GetButton).
    void BuyButton();
    // Stores the plate without payment (the company registration's own
    // plate), then returns to the shop page. A number that is not 1 to 6
    // letters or digits is refused with a message and nothing is stored.
    void GetButton();
    // GetButton without the step back, for an editor on another screen.
    bool StorePlate();
    // The number a plate may carry: 1 to 6 ASCII letters or digits.
    static bool NumberIsValid(const std::string& number);

private:
    bool CheckNumber() const;
};

class TruckFactoryDriverSelectPane : public PanelViewBase {
public:
    // The seat tabs: colour 0 for the tab not chosen, 1 for the chosen one.
    Platform::Ref<Platform::Image> mainDriverTab, copilotTab;
    Platform::Color buttonColors[2] = {{0.2f, 0.45f, 0.75f, 1.0f}, {0.96f, 0.62f, 0.13f, 1.0f}};
    // The seat button ("上车" / "下车"): colour 0 while the driver is free,
    // 1 while he holds a seat.
    Platform::Ref<Platform::Image> controllerBg;
    Platform::Ref<Platform::Text> controllerText, stageText, priceText, nameText;
    Platform::Color driverControllerColors[2] = {{0.96f, 0.62f, 0.13f, 1.0f}, {0.55f, 0.25f, 0.25f, 1.0f}};
    Platform::Ref<Platform::GameObject> leftButton, rightButton, controllerButton, buyButton;
    // "设为主驾驶" / "设为副驾驶"; laid out under the seat button, so they are
    // offered only for a driver the player owns.
    Platform::Ref<Platform::GameObject> driverTypeGroup;
    Platform::Ref<Platform::GameObject> downButton;
    DriverType currentDriverType = DriverType::MainDriver;
    Platform::Ref<DriverData> currentDriverData;

    // Shows the page on the current seat's tab.
    void Show() override;
    // The tab of a seat: the driver showroom picks that seat's driver.
    void SelectButton(int selectID);
    void Reflash();
    // The previous / next driver of the roster.
    void LeftRightButton(int addID);
    // Seats a free driver on the chosen tab's seat, or unseats a seated one.
    void DriverControllerButton();
    // Unseats the driver shown (no tab chosen afterwards).
    void DownButton();
    void MainDriverButton();
    void CopilotButton();
    // Buys the driver shown (Buy), then redraws.
    void BuyButton();
    // Hides the page and ends the driver showroom.
    void BackButton();
    // Buys a driver with premium currency; exactly the price is enough. A
    // shortage shows "抱歉，你的金条不足" and buys nothing.
    static bool Buy(DriverData& driver);

private:
    void Unseat(DriverType seat);
};
