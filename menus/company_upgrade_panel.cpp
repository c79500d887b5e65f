/*
 * Fills the company upgrade page and handles its buttons. Start hooks up the buttons and does the
 * first fill; each later activation slides the page in and reads the company again. The refresh
 * takes the next level row from the company manager and writes its unlocks, rewards and
 * conditions, then words the page for founding or upgrading by whether the company is open. The
 * upgrade itself is left to the manager, and the page is refreshed after it.
 */
#include "menus/company_upgrade_panel.h"

#include <string>

#include "career/data/cn_company_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "customisation/shop/new_truck_config.h"
#include "menus/company_info_panel.h"
#include "menus/menu_canvas.h"
#include "menus/truck_factory_panel.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "vehicle/data_manager.h"
#include "vehicle/logo_data_manager.h"
#include "vehicle/truck_config.h"

namespace {

void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetActive(const Platform::Ref<Platform::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// The trailer body that opens at the level, by name; "无" without one.
std::string TrailerAt(int level) {
    // Empty entries are skipped and the first match in list order wins. A scene without the
    // configuration gives the same fallback text as a level that opens nothing.
    if (TruckConfig* config = TruckConfig::Instance())
        for (const auto& body : config->truckBodyList)
            if (body && body->unlockLevel == level) return body->name;
    return "无";
}

// The brand of the first tractor unit that opens at the level; "无" without one.
std::string TruckAt(int level) {
    if (NewTruckConfig* config = NewTruckConfig::Instance())
        for (const auto& truck : config->truckDataList)
            if (truck.openLv == level) return truck.pinpai;
    return "无";
}

}  // namespace

std::string CompanyUpGradePanel::ConditionText(const std::string& info, bool met) {
    return met ? "<color=#00FF00>" + info + "</color>" : info;
}

void CompanyUpGradePanel::Start() {
    if (btnXiuGai) btnXiuGai->onClick.Add(Platform::Bind(this, &CompanyUpGradePanel::onShowXiuGai));
    if (btnUpGrade) btnUpGrade->onClick.Add(Platform::Bind(this, &CompanyUpGradePanel::onUpGrade));
    if (btnClose) btnClose->onClick.Add(Platform::Bind(this, &CompanyUpGradePanel::BackButton));
    // OnEnable runs before Start on the first activation, when this flag is still false. The first
    // fill therefore happens once, from here, and later activations go through OnEnable.
    started_ = true;
    onInit();
}

// Every later opening shows the company as it is now, not as it was when
// the panel last refreshed.
void CompanyUpGradePanel::OnEnable() {
    if (started_) onInit();
}

void CompanyUpGradePanel::onInit() {
    if (groupPanel) {
        groupPanel->SetLocalPosition({0.0f, 2500.0f, 0.0f});
        Platform::DOLocalMove(groupPanel.get(), {0.0f, 0.0f, 0.0f}, 0.5f);
    }
    // The logo is read only when the page opens, not in onRefresh; if no texture is found, the old
    // picture stays.
    if (icon) {
        if (auto texture = LogoDataManager::GetUITexture(DataManager::LogoID())) icon->SetTexture(texture);
    }
    onRefresh();
}

void CompanyUpGradePanel::onRefresh() {
    CNCompanyDataManager* company = CNCompanyDataManager::Instance();
    // Null both without a manager and when the manager has no next row; the two cases share the
    // else branch below.
    const CNCompanyDataManager::CompanyLevelUnit* next = company ? company->NextCompanyLevelData() : nullptr;
    const bool open = CNCompanyDataManager::CompanyIsOpen();
    SetText(companyName, DataManager::CompanyName());
    SetText(curLv, std::to_string(CNPlayerDataManager::CompanyLevel()));
    if (jiesuoKeYan) jiesuoKeYan->gameObject()->SetActive(false);
    if (next) {
        const int level = next->companyLevel;
        SetText(nextLv, std::to_string(level));
        SetText(jiesuoCity, "解锁城市:" + next->UnlockCityNames());
        SetText(jiesuoTrailer, "解锁挂车:" + TrailerAt(level));
        SetText(jiesuoCar, "解锁卡车:" + TruckAt(level));
        SetText(gold, "金币:" + std::to_string(next->moneyReward));
        SetText(zuanshi, "金条:" + std::to_string(next->diamondReward));
        SetActive(btnUpstate, !next->IsComplete());
        const auto& conditions = next->unlockConditionList;
        // The garage limit is read from the second condition by position, so the row needs at
        // least two conditions; reordering them would change what this text shows.
        SetText(cheku, "车库上限:" + (conditions.size() > 1 ? std::to_string(conditions[1].value) : std::string("无")));
        // Conditions are matched to these texts by position, and one beyond the third is not
        // shown.
        const Platform::Ref<Platform::Text>* rows[] = {&userLv, &chekuNum, &guacheNum};
        // A row of fewer than three conditions leaves the rest of the
        // progress texts empty.
        for (size_t i = 0; i < 3; ++i)
            SetText(*rows[i], i < conditions.size() ? ConditionText(conditions[i].CurrentInfoShow(), conditions[i].IsComplete())
                                                    : std::string());
    } else {
        // A scene without the company table: nothing to found or raise.
        SetText(nextLv, "");
        SetActive(btnUpstate, true);
    }
    // The next-level pane and the not-founded text are opposites: exactly one of them is meant to
    // show, by whether the company is open.
    SetActive(nextInfoPane, open);
    if (showText) showText->gameObject()->SetActive(!open);
    if (open) {
        SetText(conditionTitleText, "升级需求：");
        SetText(buttonText, "升级公司");
    } else {
        SetText(showText, "尚未成立公司");
        SetText(conditionTitleText, "成立需求：");
        SetText(buttonText, "成立公司");
    }
}

void CompanyUpGradePanel::onUpGrade() {
    // The result is not looked at: the refresh that follows reads the company again, whether or
    // not the level changed.
    if (CNCompanyDataManager* company = CNCompanyDataManager::Instance()) company->UpgradeButton();
    onRefresh();
}

void CompanyUpGradePanel::onShowXiuGai() {
    // The slide may end after the panel is gone, so the callback holds a reference and tests it
    // rather than using the bare pointer.
    Platform::Ref<CompanyUpGradePanel> self(this);
    if (groupPanel) {
        Platform::DOLocalMove(groupPanel.get(), {0.0f, 100.0f, 0.0f}, 0.1f);
        Platform::DOLocalMove(groupPanel.get(), {0.0f, -2500.0f, 0.0f}, 0.4f).OnComplete([self] {
            if (self) self->gameObject()->SetActive(false);
        });
    } else {
        gameObject()->SetActive(false);
    }
    MenuCanvas* menu = MenuCanvas::Instance();
    // The company panel opens right away, without waiting for this one to slide out. finishAction
    // is not run on this way out.
    if (menu && menu->companyInfoPanel) menu->companyInfoPanel->Show();
}

void CompanyUpGradePanel::BackButton() {
    Platform::Ref<CompanyUpGradePanel> self(this);
    // One closing step serves both ways out: it runs when the slide ends, or at once when there is
    // no group to slide.
    auto done = [self] {
        if (!self) return;
        // The hub steps back from a page of its own; on its showroom page
        // that would leave the hub for the main menu under whatever screen
        // opened this panel, so there it stays.
        MenuCanvas* menu = MenuCanvas::Instance();
        TruckFactoryPanel* hub = menu ? menu->truckFactoryPanel.get() : nullptr;
        if (hub && hub->currentPageType != static_cast<int>(TruckFactoryPanel::PageType::Shop)) hub->BackButton();
        // The panel is switched off before finishAction runs, so a callback that opens it again is
        // not undone.
        self->gameObject()->SetActive(false);
        if (self->finishAction) self->finishAction();
    };
    if (groupPanel)
        Platform::DOLocalMove(groupPanel.get(), {0.0f, 2500.0f, 0.0f}, 0.5f).OnComplete(done);
    else
        done();
}

// Closes at once, with no slide, no step back in the hub and no finishAction, unlike BackButton.
void CompanyUpGradePanel::Close() { gameObject()->SetActive(false); }
void CompanyUpGradePanel::onClose() { gameObject()->SetActive(false); }
