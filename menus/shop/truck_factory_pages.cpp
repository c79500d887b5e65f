/*
 * Runs the colour, plate and driver pages of the factory. The colour and plate pages take their
 * vehicle record from ShownVehicle when shown, fill their controls from its stored values and send
 * edits only to the live preview. The record is written inside the payment callback, or by
 * StorePlate, which takes no payment. Cancelling draws the stored values again. The driver page
 * works differently: it hands seat changes straight to DriverManager and then redraws from the
 * roster, with DriverShowCreater deciding which driver is being viewed.
 */
#include "menus/shop/truck_factory_pages.h"

#include <algorithm>

#include "career/data/career_payment.h"
#include "framework/popups/pop_up_panel.h"
#include "menus/menu_canvas.h"
#include "menus/truck_factory_panel.h"
#include "platform/core/debug.h"
#include "platform/ui/button.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "publisher/bw_analyst.h"
#include "vehicle/bus_path_text.h"
#include "vehicle/cameras/truck_show_creater.h"
#include "vehicle/data_manager.h"
#include "vehicle/driver_data.h"
#include "vehicle/driver_manager.h"
#include "vehicle/figures/car_driver_system.h"
#include "vehicle/driver_show_creater.h"
#include "vehicle/license_number_text.h"
#include "vehicle/truck_config.h"

namespace {

// The record on the stand wins; the stored vehicle ID is looked up only when there is no stand or
// it holds no record. The result is null when neither source can supply one, so callers check it.
std::shared_ptr<TruckData> ShownVehicle() {
    if (TruckShowCreater* show = TruckShowCreater::Instance())
        if (auto record = show->CurrentTruckData()) return record;
    TruckConfig* config = TruckConfig::Instance();
    return config ? config->GetTruckDataFromID(DataManager::SelectShowTruckID()) : nullptr;
}

void HubBack() {
    if (MenuCanvas* menu = MenuCanvas::Instance())
        if (menu->truckFactoryPanel) menu->truckFactoryPanel->BackButton();
}

// Paints the live materials only and leaves the stored colour alone, which is what lets a cancel
// undo it. Without a head material the other materials are skipped too.
void ShowHead(TruckData& truck, const Platform::Color& color) {
    if (auto head = truck.headMaterial()) {
        head->color = color;
        for (const auto& other : truck.headOtherMaterials)
            if (other) other->color = color;
    }
}

}  // namespace

// ---- colours ----

void ColorPartSelectPane::SelectButton() {
    // The cell does not highlight itself. It hands itself to the colour page, whose SelectPart
    // also clears the other cells.
    if (MenuCanvas* menu = MenuCanvas::Instance())
        if (menu->truckFactoryPanel && menu->truckFactoryPanel->colorPane)
            menu->truckFactoryPanel->colorPane->SelectPart(this);
}

void ColorPartSelectPane::SetSelect(bool selected) {
    if (selectBg) selectBg->SetActive(selected);
}

void TruckFactoryColorPane::Start() {
    if (picker) picker->onValueChanged.Add(Platform::Bind(this, &TruckFactoryColorPane::ColorChange));
}

void TruckFactoryColorPane::Show() {
    PanelViewBase::Show();
    // The record is fetched on each Show because the stand may hold another vehicle than last
    // time.
    truckData = ShownVehicle();
    if (truckData) {
        // BuyButton writes all three colours whichever part was edited, so each one must start
        // from its stored value. Otherwise paying for a new cab colour would also store leftover
        // lettering and plate colours.
        headColor = truckData->HeadColor();
        dimingColor = truckData->WordColor();
        chepaiColor = truckData->BodyLicenseColor();
    }
    // The first cell decides the starting part, with Car as the fallback for an empty list or an
    // empty first entry. The loop below then highlights by part, not by cell.
    currentPart = selectPanes.empty() || !selectPanes.front() ? TruckData::TruckPart1::Car : selectPanes.front()->truckPart;
    for (auto& pane : selectPanes)
        if (pane) pane->SetSelect(pane->truckPart == currentPart);
}

void TruckFactoryColorPane::SelectPart(ColorPartSelectPane* pane) {
    if (!pane) return;
    currentPart = pane->truckPart;
    for (auto& other : selectPanes)
        if (other) other->SetSelect(other.get() == pane);
}

void TruckFactoryColorPane::ColorChange(const Platform::Color& color) {
    if (!truckData) return;
    // Cab and body share one colour and are painted here directly. For the lettering and the plate
    // the field is set before the redraw, so it already holds the new colour while the texts
    // refresh.
    switch (currentPart) {
        case TruckData::TruckPart1::Car:
        case TruckData::TruckPart1::Body:
            headColor = color;
            ShowHead(*truckData, color);
            break;
        case TruckData::TruckPart1::Interior:
            dimingColor = color;
            BusPathText::ReflashAll();
            break;
        case TruckData::TruckPart1::Label:
            chepaiColor = color;
            LicenseNumberText::ReflashAll();
            break;
    }
}

void TruckFactoryColorPane::BackButton() {
    if (!truckData) return;
    // The picks are dropped as well as the preview, so a later payment without a new pick would
    // store the old colours again and not the abandoned ones.
    headColor = truckData->HeadColor();
    dimingColor = truckData->WordColor();
    chepaiColor = truckData->BodyLicenseColor();
    truckData->ReadMaterialColor();
}

void TruckFactoryColorPane::BuyButton() {
    if (!truckData) return;
    // The callback works on copies of the record and the colours, so it stores what was picked at
    // the press even if the page's fields change during the payment.
    const auto truck = truckData;
    const Platform::Color head = headColor, word = dimingColor, plate = chepaiColor;
    const bool paid = CareerPayment::CheckAndPay({PayCurrency::Diamond, "", kPrice}, [&] {
        truck->SetHeadColor(head);
        truck->SetWordColor(word);
        truck->SetBodyLicenseColor(plate);
    });
    // An unpaid attempt leaves the page open with its picks intact; the report and the step back
    // belong to a completed purchase.
    if (!paid) return;
    BWAnalyst::EventAddTime("ChangeTruckColor");
    HubBack();
}

void TruckFactoryColorPane::onClose() { gameObject()->SetActive(false); }

// ---- the plate ----

void TruckFactoryLicensePane::Start() {
    // Accepts any arguments and ignores them, because the dropdowns send an int and the input
    // field a string. Whichever control changes, the whole plate is rebuilt from all three.
    auto changed = [this](auto&&...) { OnValueChange(); };
    if (provinceDropdown) provinceDropdown->onValueChanged.Add([changed](int) { changed(); });
    if (letterDropdown) letterDropdown->onValueChanged.Add([changed](int) { changed(); });
    if (numberInput) numberInput->onValueChanged.Add([changed](const std::string&) { changed(); });
}

void TruckFactoryLicensePane::Show() {
    PanelViewBase::Show();
    truckData = ShownVehicle();
    if (!truckData) return;
    const std::string stored = truckData->LicenseNumber();
    std::vector<std::string> parts;
    size_t start = 0;
    // Splits at each semicolon and keeps empty pieces. "P;B;·123" gives "P", "B" and "·123"; the
    // last piece has no semicolon after it, so it is added before the loop ends.
    while (true) {
        const size_t at = stored.find(';', start);
        parts.push_back(stored.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    // The indexes 0 to 2 used below need three pieces; with fewer the controls keep what they
    // show.
    if (parts.size() < 3) return;
    // Chooses the option whose text equals the stored piece. A text that is not among the options
    // leaves the dropdown where it was.
    auto select = [](Platform::Dropdown* dropdown, const std::string& text) {
        if (!dropdown) return;
        const auto& options = dropdown->options();
        for (size_t i = 0; i < options.size(); ++i)
            if (options[i].text == text) dropdown->SetValue(static_cast<int>(i));
    };
    select(provinceDropdown.get(), parts[0]);
    select(letterDropdown.get(), parts[1]);
    std::string number = parts[2];
    // CurrentLicenseNumber puts its own dot before the number, so the stored one has to go, or
    // opening and storing a plate would add a dot each time. The dot takes more than one byte in
    // UTF-8, hence the erase by string length.
    for (size_t at; (at = number.find("·")) != std::string::npos;) number.erase(at, std::string("·").size());
    // The number is set silently; the explicit call after it redraws the plate once all three
    // controls are filled.
    if (numberInput) numberInput->SetTextWithoutNotify(number);
    OnValueChange();
}

// A missing control gives an empty piece but its semicolon stays, so the positions Show splits on
// do not shift. Captions P and B with the number 123 give "P;B;·123".
std::string TruckFactoryLicensePane::CurrentLicenseNumber() const {
    auto caption = [](const Platform::Ref<Platform::Dropdown>& d) {
        return d && d->captionText ? d->captionText->text() : std::string();
    };
    return caption(provinceDropdown) + ";" + caption(letterDropdown) + ";·" + (numberInput ? numberInput->text() : "");
}

std::string TruckFactoryLicensePane::CurrentShowLicense() const {
    std::string shown = CurrentLicenseNumber();
    // Turns "P;B;·123" into "PB·123". Removing single bytes cannot damage a Chinese character,
    // since UTF-8 never uses the semicolon's byte inside a longer sequence.
    shown.erase(std::remove(shown.begin(), shown.end(), ';'), shown.end());
    return shown;
}

void TruckFactoryLicensePane::OnValueChange() {
    // Preview only: the unstored text goes to the page and to the plate texts, and the record is
    // not touched.
    const std::string shown = CurrentShowLicense();
    if (plateText) plateText->SetText(shown);
    LicenseNumberText::SetLicenseNumerAll(shown);
}

void TruckFactoryLicensePane::BackButton() {
    if (truckData) LicenseNumberText::SetLicenseNumerAll(truckData->LicenseNumberShow());
}

bool TruckFactoryLicensePane::NumberIsValid(const std::string& number) {
    // The size counts bytes, which equals characters for the ASCII accepted below. "AB123" passes,
    // "AB-12" fails at the dash, and each byte of a Chinese character falls outside the three
    // ranges.
    if (number.empty() || number.size() > 6) return false;
    return std::all_of(number.begin(), number.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

bool TruckFactoryLicensePane::CheckNumber() const {
    // A page without an input field is treated like an empty number and refused.
    if (NumberIsValid(numberInput ? numberInput->text() : "")) return true;
    PopUpPanel::Show("车牌号码须为1到6位字母或数字", nullptr, "确定");
    return false;
}

void TruckFactoryLicensePane::BuyButton() {
    // The number is checked before the payment, so a refused plate costs nothing.
    if (!truckData || !CheckNumber()) return;
    const auto truck = truckData;
    const std::string plate = CurrentLicenseNumber();
    if (!CareerPayment::CheckAndPay({PayCurrency::Diamond, "", kPrice}, [&] { truck->SetLicenseNumber(plate); }))
        return;
    // The texts are now drawn from the record instead of the controls, so they show what was
    // stored.
    LicenseNumberText::SetLicenseNumerAll(truck->LicenseNumberShow());
    BWAnalyst::EventAddTime("ChangeTruckLicense");
    HubBack();
}

void TruckFactoryLicensePane::GetButton() {
    // A refused number keeps the page open so that it can be corrected.
    if (StorePlate()) HubBack();
}

bool TruckFactoryLicensePane::StorePlate() {
    // Another screen may call this without Show having run, so the record is fetched here if it is
    // still unset.
    if (!truckData) truckData = ShownVehicle();
    if (!truckData || !CheckNumber()) return false;
    truckData->SetLicenseNumber(CurrentLicenseNumber());
    LicenseNumberText::SetLicenseNumerAll(truckData->LicenseNumberShow());
    return true;
}

// ---- drivers ----

namespace {

DriverManager* Roster() { return DriverManager::Instance(); }

int RosterSize() {
    DriverManager* roster = Roster();
    return roster ? static_cast<int>(roster->driverDataList.size()) : 0;
}

void RecreateCabFigures() {
    if (CarDriverSystem* cab = CarDriverSystem::Instance()) cab->ReflashCreate();
}

void Shown(const Platform::Ref<Platform::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

void TruckFactoryDriverSelectPane::Show() {
    PanelViewBase::Show();
    SelectButton(static_cast<int>(currentDriverType));
}

void TruckFactoryDriverSelectPane::SelectButton(int selectID) {
    // The clamp keeps the cast within 0 to 2: an argument of 5 selects 2, and -1 selects 0.
    currentDriverType = static_cast<DriverType>(std::clamp(selectID, 0, 2));
    DriverShowCreater* show = DriverShowCreater::Instance();
    if (show) {
        // The showroom must switch to the seat first; read earlier, the selection would still be
        // the previous one. Without a showroom the page keeps its driver.
        show->StartToSelect(currentDriverType);
        currentDriverData = show->currentSelectDriverData();
    }
    Reflash();
}

void TruckFactoryDriverSelectPane::Reflash() {
    const Platform::Color off = buttonColors[0], on = buttonColors[1];
    if (currentDriverType == DriverType::Copilot) {
        if (mainDriverTab) mainDriverTab->SetColor(off);
        if (copilotTab) copilotTab->SetColor(on);
    } else if (currentDriverType == DriverType::MainDriver) {
        if (mainDriverTab) mainDriverTab->SetColor(on);
        if (copilotTab) copilotTab->SetColor(off);
    }
    DriverData* driver = currentDriverData.get();
    DriverManager* roster = Roster();
    // The tabs above are drawn even with no driver; everything below needs both the driver and the
    // roster.
    if (!driver || !roster) return;
    // The seat the driver really holds comes from the roster. It can differ from the chosen tab,
    // for example a copilot viewed under the main driver's tab.
    const DriverType seat = roster->GetDriverType(driver);
    if (seat == DriverType::None) {
        if (controllerBg) controllerBg->SetColor(driverControllerColors[0]);
        if (controllerText) controllerText->SetText("上车");
        if (stageText) stageText->SetText("空闲");
        Shown(driverTypeGroup, true);
        Shown(downButton, false);
    } else {
        if (controllerBg) controllerBg->SetColor(driverControllerColors[1]);
        if (controllerText) controllerText->SetText("下车");
        if (stageText) stageText->SetText(seat == DriverType::MainDriver ? "主驾驶" : "副驾驶");
        Shown(driverTypeGroup, false);
        Shown(downButton, true);
    }
    if (nameText) nameText->SetText("司机 " + driver->keyID);
    if (DriverShowCreater* show = DriverShowCreater::Instance()) show->ReflashCamera();
    // Owned and unowned drivers get opposite buttons, so either the seat button or the purchase
    // button is offered.
    const bool owned = driver->HaveBuy();
    Shown(controllerButton, owned);
    Shown(buyButton, !owned);
    if (priceText) priceText->SetText(std::to_string(driver->needCoin));
    // The driver's ID serves as his position in the roster. With four drivers, ID 0 hides the left
    // arrow and ID 3 the right one.
    Shown(leftButton, driver->driverID > 0);
    Shown(rightButton, driver->driverID < RosterSize() - 1);
    RecreateCabFigures();
}

void TruckFactoryDriverSelectPane::LeftRightButton(int addID) {
    if (!currentDriverData || RosterSize() == 0) return;
    // With four drivers, a step of 1 from ID 3 is clamped back to 3, and the next line leaves
    // without a redraw.
    const int index = std::clamp(currentDriverData->driverID + addID, 0, RosterSize() - 1);
    if (index == currentDriverData->driverID) return;
    DriverShowCreater* show = DriverShowCreater::Instance();
    if (!show) return;
    // The page moves the showroom's index and reads the driver back from it, so both stay on the
    // same driver.
    show->currentSelectID = index;
    currentDriverData = show->currentSelectDriverData();
    Reflash();
}

void TruckFactoryDriverSelectPane::Unseat(DriverType seat) {
    // An ID of -1 marks the seat as empty, as 0 is a real driver. The other seat is left alone.
    if (seat == DriverType::Copilot) DriverManager::SetCopilotSelectID(-1);
    if (seat == DriverType::MainDriver) DriverManager::SetMainDriverSelectID(-1);
}

void TruckFactoryDriverSelectPane::DriverControllerButton() {
    DriverManager* roster = Roster();
    if (!currentDriverData || !roster) return;
    const DriverType seat = roster->GetDriverType(currentDriverData.get());
    // A held seat goes before the chosen tab: a seated copilot is unseated even under the main
    // driver's tab, and only a further press seats him there.
    if (seat != DriverType::None) {
        Unseat(seat);
    } else if (currentDriverType == DriverType::Copilot) {
        DriverManager::SetCopilotSelectID(currentDriverData->driverID);
    } else if (currentDriverType == DriverType::MainDriver) {
        DriverManager::SetMainDriverSelectID(currentDriverData->driverID);
    }
    Reflash();
    RecreateCabFigures();
}

void TruckFactoryDriverSelectPane::DownButton() {
    currentDriverType = DriverType::None;
    // The seat is asked of the roster because the page's own type was just reset to None.
    if (DriverManager* roster = Roster(); roster && currentDriverData)
        Unseat(roster->GetDriverType(currentDriverData.get()));
    Reflash();
}

void TruckFactoryDriverSelectPane::MainDriverButton() {
    currentDriverType = DriverType::MainDriver;
    // The seat keeps a single ID, so this driver replaces the one who held it.
    if (currentDriverData) DriverManager::SetMainDriverSelectID(currentDriverData->driverID);
    Reflash();
}

void TruckFactoryDriverSelectPane::CopilotButton() {
    currentDriverType = DriverType::Copilot;
    if (currentDriverData) DriverManager::SetCopilotSelectID(currentDriverData->driverID);
    Reflash();
}

void TruckFactoryDriverSelectPane::BuyButton() {
    if (currentDriverData && Buy(*currentDriverData)) Reflash();
}

void TruckFactoryDriverSelectPane::BackButton() {
    // Seat changes are not rolled back here, as they took effect when their buttons were pressed.
    Hide();
    if (DriverShowCreater* show = DriverShowCreater::Instance()) show->EndToSelect();
}

bool TruckFactoryDriverSelectPane::Buy(DriverData& driver) {
    // False means that nothing was bought, not only that funds were short: an owned driver ends
    // here without payment or message.
    if (driver.HaveBuy()) return false;
    if (CareerPayment::TryPay({PayCurrency::Diamond, "", driver.needCoin}, [&] { driver.SetHaveBuy(true); }))
        return true;
    PopUpPanel::Show("抱歉，你的金条不足", nullptr, "确定");
    return false;
}
