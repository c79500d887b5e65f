/*
 * Runs the company form, from opening to submit. Opening loads the stored name, logo and head into
 * the panel; the grids and set buttons then change only the panel's copies, while the logo arrows
 * write to the store directly. A submit checks the name and plate first, then charges or rewards,
 * then stores everything and closes. The mode, paid change or free registration, is held by which
 * of the two submit buttons is active. Submitting and going back both end in finishAction.
 */
#include "menus/company_info_panel.h"

#include <cmath>

#include "career/data/cn_city_data_manager.h"
#include "career/data/cn_company_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "career/data/cn_task_data_unit.h"
#include "framework/popups/pop_up_panel.h"
#include "framework/popups/shielding_words_checker.h"
#include "menus/company_widgets.h"
#include "menus/neighbours/neighbour_panels.h"
#include "menus/select_button.h"
#include "menus/shop/truck_factory_pages.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/text/text_format.h"
#include "platform/text/text_length.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "vehicle/data_manager.h"
#include "vehicle/logo_data_manager.h"

namespace {
void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
void Refuse(const std::string& text) { PopUpPanel::Show(text, nullptr, "确定"); }
void SetShown(const Platform::Ref<Platform::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

int CompanyInfoPanel::FirstHead(int set) { return set == kHeadSetTwo ? 25 : 0; }

// The end is exclusive: set one stops after head 24, and the other sets run up to the icon count.
int CompanyInfoPanel::EndHead(int set) { return set == kHeadSetOne ? 25 : LogoDataManager::iconCount(); }

// Steps past either end land on the opposite end without carrying the remainder. With 10 logos, 9
// + 1 gives 0, 0 - 1 gives 9, and 8 + 5 also gives 0.
int CompanyInfoPanel::StepLogo(int id, int step) {
    const int count = LogoDataManager::logoCount();
    const int next = id + step;
    if (next < 0) return count - 1;
    if (next >= count) return 0;
    return next;
}

int CompanyInfoPanel::NextStarOrders(float average, int orders, int lit) {
    float sum = average * static_cast<float>(orders);
    for (int n = 1; n <= 14; ++n) {
        sum += 5.0f;
        if (sum / static_cast<float>(orders + n) > static_cast<float>(lit)) return n;
    }
    return 15;
}

// The first failing test decides the message. Length is counted in UTF-16 units, so exactly eight
// pass; a common Chinese character counts as one, an emoji outside the basic plane as two.
std::string CompanyInfoPanel::CheckName(const std::string& name) {
    if (name.empty()) return "请填写公司名称";
    if (!ShieldingWordsChecker::CheckShieldingWord(name).empty()) return "您输入的内容含有敏感词，请重新提交！";
    if (Platform::Utf16Length(name) > kNameMaxUnits) return "不能超过八个字符";
    return "";
}

// onInit runs at every opening, so choices left unsubmitted last time are replaced by the stored
// ones.
void CompanyInfoPanel::Show() {
    PanelViewBase::Show();
    onInit();
}

void CompanyInfoPanel::StartShow() {
    if (!DataManager::CompanyName().empty()) return;
    Show();
    // This has to follow Show, because onInit switches the panel to the paid mode.
    SetIsBuy(false);
    MenuGuidePanel::TalkWithBlack({"公司总部选好了，接下来请填写公司信息完成公司注册。"});
}

void CompanyInfoPanel::SetIsBuy(bool isBuy) {
    if (buyButton) buyButton->SetActive(isBuy);
    if (createButton) createButton->SetActive(!isBuy);
}

// Without a buy button the panel counts as registering, so a submit costs nothing. Only the
// button's own active flag is read, so a hidden parent does not change the mode.
bool CompanyInfoPanel::IsBuy() const { return buyButton && buyButton->activeSelf(); }

void CompanyInfoPanel::onInit() {
    if (groupPanel) {
        groupPanel->SetLocalPosition({0.0f, 2500.0f, 0.0f});
        Platform::DOLocalMove(groupPanel.get(), {0.0f, 0.0f, 0.0f}, 0.5f);
    }
    if (!selectPanes.empty()) SelectPart(selectPanes.front().get());
    // Each opening drops the previous callback, so a caller has to set finishAction after Show,
    // not before.
    finishAction = nullptr;
    const std::string name = DataManager::CompanyName();
    if (companyInputField) companyInputField->SetTextWithoutNotify(name);
    // The stored choices, over the head the set's first button picked.
    logoID = DataManager::LogoID();
    iconID = DataManager::iconID();
    ShowLogo();
    SetShown(iconSelectPane, false);
    SetShown(logoSelectPane, false);
    SetShown(maskGo, false);
    SetShown(companyPane, true);
    SetIsBuy(true);
    ShowHead();
    if (licensePane) licensePane->Show();
    // This exact stored text counts as no name, so the title still reads as a registration.
    SetText(titleName, name.empty() || name == "请输如公司名称" ? "公司注册" : "信息变更");
    CNStarRecordDataManager* records = CNStarRecordDataManager::Instance();
    const float average = records ? records->AverageStarValue() : 0.0f;
    // Only the text is rounded to one decimal; the stars below use the raw average. An average of
    // 3.96 reads as 4 but lights three stars.
    SetText(pingjun, Platform::Format("{0}", std::round(average * 10.0f) / 10.0f));
    int lit = 0;
    for (size_t k = 0; k < stars.size(); ++k) {
        const bool on = average >= static_cast<float>(k + 1);
        if (stars[k]) stars[k]->SetActive(on);
        if (on) ++lit;
    }
    SetText(allStart, std::to_string(CNPlayerDataManager::TotalStarCount()));
    SetText(playerLv, std::to_string(CNPlayerDataManager::PlayerXPLevel()));
    CNCityDataManager* cities = CNCityDataManager::Instance();
    SetText(playerCity, std::to_string(cities ? cities->OpenCityCount() : 0));
    SetText(weifa, std::to_string(CNPlayerDataManager::TotalPeccancyTime()));
    SetText(playerKM, std::to_string(CNPlayerDataManager::DriveDistance()) + "公里");
    const int orders = CNPlayerDataManager::TotalTaskCount();
    SetText(dingdan, std::to_string(orders));
    if (lit >= 5) {
        SetText(nextDesc, "");
        SetText(nextStar, "");
    } else {
        SetText(nextDesc, "再完成" + std::to_string(NextStarOrders(average, orders, lit)) + "个五星订单");
        SetText(nextStar, "星级可升级为" + std::to_string(lit + 1));
    }
}

void CompanyInfoPanel::SubmitButton() {
    const std::string name = companyInputField ? companyInputField->text() : "";
    if (const std::string refusal = CheckName(name); !refusal.empty()) {
        // The refused name is cleared for the next try; nothing is stored.
        if (companyInputField) companyInputField->SetTextWithoutNotify("");
        Refuse(refusal);
        return;
    }
    // A plate that cannot be stored is refused before anything is paid.
    if (licensePane && licensePane->numberInput &&
        !TruckFactoryLicensePane::NumberIsValid(licensePane->numberInput->text())) {
        Refuse("车牌号码须为1到6位字母或数字");
        return;
    }
    if (IsBuy()) {
        // The change costs what its button says: 20 is enough.
        const int coins = DataManager::PlayerCoins();
        if (coins < kChangePrice) {
            Refuse("抱歉，你的金条不足");
            return;
        }
        DataManager::SetPlayerCoins(coins - kChangePrice);
    } else if (CNPlayerDataManager::CompanyLevel() == 0) {
        // Asked for only on the free path and only at company level 0; a paid change never gets
        // here.
        CNCompanyDataManager::GetRegisterCompanyReward();
    }
    if (licensePane) licensePane->StorePlate();
    DataManager::SetCompanyName(name);
    CompanyNameText::SetAll(name);
    DataManager::SetLogoID(logoID);
    if (LogoDataManager* logos = LogoDataManager::Instance()) logos->SetLogoID(logoID);
    CompanyLogoImage::SetAll(logoID);
    DataManager::SetIconID(iconID);
    if (LogoDataManager* logos = LogoDataManager::Instance()) logos->SetIconID(iconID);
    Hide();
    // The callback is copied before it runs: if it opens this panel again, onInit clears the
    // member, and the copy keeps the running function alive.
    auto action = finishAction;
    if (action) action();
}

void CompanyInfoPanel::ShowLogo() {
    if (logoImage)
        if (auto texture = LogoDataManager::GetUITexture(logoID)) logoImage->SetTexture(texture);
}

void CompanyInfoPanel::ShowHead() {
    if (userIcon) userIcon->SetSprite(CompanyHeads::Sprite(iconID));
}

// Changing the set also moves the chosen head to the first of that set, so an earlier pick is
// lost; onInit therefore reads the stored head after calling this. A null button deselects every
// pane and keeps the current set.
void CompanyInfoPanel::SelectPart(SelectButton* button) {
    for (const auto& pane : selectPanes)
        if (pane) pane->SetSelect(pane.get() == button);
    if (button) sexTp = button->tp;
    for (auto& cell : iconList)
        if (cell) Platform::Object::Destroy(cell->gameObject());
    iconList.clear();
    iconID = FirstHead(sexTp);
    ShowHead();
    CreateIcon();
}

void CompanyInfoPanel::SelectLogoButton() {
    SetShown(logoSelectPane, true);
    SetShown(maskGo, true);
    CreateLogo();
}

void CompanyInfoPanel::onSelectIconButton() {
    SetShown(maskGo, true);
    SetShown(iconSelectPane, true);
    CreateIcon();
}

void CompanyInfoPanel::onHideList() {
    SetShown(maskGo, false);
    SetShown(logoSelectPane, false);
    SetShown(iconSelectPane, false);
}

// Cells of both grids report here, and the type tells them apart: whatever is not a logo is taken
// as a head.
void CompanyInfoPanel::SelectLogo(int32_t id, int32_t type) {
    SetShown(maskGo, false);
    if (type == LogoSelectUnit::kLogo) {
        logoID = id;
        ShowLogo();
        SetShown(logoSelectPane, false);
    } else {
        iconID = id;
        ShowHead();
        SetShown(iconSelectPane, false);
    }
    SetShown(companyPane, true);
}

void CompanyInfoPanel::LogoButton(int step) {
    logoID = StepLogo(logoID, step);
    ShowLogo();
    DataManager::SetLogoID(logoID);
    DataManager::SetIconID(iconID);
    // The head is read back after storing, so the panel shows what the store returns.
    iconID = DataManager::iconID();
    ShowHead();
}

// Sets the height for the fixed number of rows, however many cells exist, and keeps the width.
// Each row counts one spacing, the last included: cells of 100 with spacing 10 and padding 20 + 20
// give 110 x 5 + 40 = 590.
void CompanyInfoPanel::FitGrid(Platform::GameObject* layout) {
    auto* gridLayout = layout ? layout->GetComponent<Platform::GridLayoutGroup>() : nullptr;
    Platform::RectTransform* rect = layout ? Platform::RectTransform::Of(layout) : nullptr;
    if (!gridLayout || !rect) return;
    const float height = (gridLayout->cellSize.y + gridLayout->spacing.y) * kGridRows +
                         static_cast<float>(gridLayout->padding.top + gridLayout->padding.bottom);
    rect->SetSizeDelta({rect->sizeDelta().x, height});
}

void CompanyInfoPanel::CreateLogo() {
    if (!unitClone || !grid) return;
    // The template is switched off so that only its copies show; each copy is switched on again
    // after it is made.
    unitClone->gameObject()->SetActive(false);
    // The logos do not depend on the head set, so the cells are built once and reused at later
    // openings.
    if (logoList.empty())
        for (int id = 0; id < LogoDataManager::logoCount(); ++id) {
            Platform::GameObject* copy = Platform::Object::Instantiate(unitClone->gameObject(), grid->transform());
            copy->SetName("Logo" + std::to_string(id));
            copy->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
            copy->SetActive(true);
            // The template is itself a LogoSelectUnit, so its copy has the component and the
            // pointer needs no test.
            auto* cell = copy->GetComponent<LogoSelectUnit>();
            cell->Init(id, LogoSelectUnit::kLogo);
            logoList.emplace_back(cell);
        }
    FitGrid(grid.get());
}

// Rebuilt at every call because the range of heads follows sexTp. The old cells go before the
// template is checked, so without a template or layout the list ends up empty.
void CompanyInfoPanel::CreateIcon() {
    for (auto& cell : iconList)
        if (cell) Platform::Object::Destroy(cell->gameObject());
    iconList.clear();
    if (!unitIconClone || !iconGrid) return;
    unitIconClone->gameObject()->SetActive(false);
    for (int id = FirstHead(sexTp); id < EndHead(sexTp); ++id) {
        Platform::GameObject* copy = Platform::Object::Instantiate(unitIconClone->gameObject(), iconGrid->transform());
        copy->SetName("Icon" + std::to_string(id));
        copy->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        copy->SetActive(true);
        auto* cell = copy->GetComponent<LogoSelectUnit>();
        cell->Init(id, LogoSelectUnit::kHead);
        iconList.emplace_back(cell);
    }
    FitGrid(iconGrid.get());
}

// Switches the panel off at once, without Hide and without running finishAction.
void CompanyInfoPanel::onClose() { gameObject()->SetActive(false); }

// Leaves without storing the panel's choices. finishAction runs here as it does after a submit, so
// the callback cannot take its call as proof that the company was saved.
void CompanyInfoPanel::BackButton() {
    Hide();
    auto action = finishAction;
    if (action) action();
}
