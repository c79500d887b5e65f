#include "menus/company_info_panel.h"

#include <cmath>

#include "career/data/cn_city_data_manager.h"
#include "career/data/cn_company_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "career/data/cn_task_data_unit.h"
#include "framework/popups/pop_up_panel.h"
#include "framework/popups/shielding_words_checker.h"
#include "menus/neighbours/neighbour_panels.h"
#include "platform/core/game_object.h"
#include "platform/text/text_format.h"
#include "platform/text/text_length.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "vehicle/data_manager.h"

namespace {
void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
void Refuse(const std::string& text) { PopUpPanel::Show(text, nullptr, "确定"); }
}  // namespace

int CompanyInfoPanel::NextStarOrders(float average, int orders, int lit) {
    float sum = average * static_cast<float>(orders);
    for (int n = 1; n <= 14; ++n) {
        sum += 5.0f;
        if (sum / static_cast<float>(orders + n) > static_cast<float>(lit)) return n;
    }
    return 15;
}

std::string CompanyInfoPanel::CheckName(const std::string& name) {
    if (name.empty()) return "请填写公司名称";
    if (!ShieldingWordsChecker::CheckShieldingWord(name).empty()) return "您输入的内容含有敏感词，请重新提交！";
    if (Platform::Utf16Length(name) > kNameMaxUnits) return "不能超过八个字符";
    return "";
}

void CompanyInfoPanel::Show() {
    PanelViewBase::Show();
    onInit();
}

void CompanyInfoPanel::StartShow() {
    if (!DataManager::CompanyName().empty()) return;
    Show();
    SetIsBuy(false);
    MenuGuidePanel::TalkWithBlack({"公司总部选好了，接下来请填写公司信息完成公司注册。"});
}

void CompanyInfoPanel::SetIsBuy(bool isBuy) {
    if (buyButton) buyButton->SetActive(isBuy);
    if (createButton) createButton->SetActive(!isBuy);
}

bool CompanyInfoPanel::IsBuy() const { return buyButton && buyButton->activeSelf(); }

void CompanyInfoPanel::onInit() {
    finishAction = nullptr;
    const std::string name = DataManager::CompanyName();
    if (companyInputField) companyInputField->SetTextWithoutNotify(name);
    SetIsBuy(true);
    SetText(titleName, name.empty() || name == "请输如公司名称" ? "公司注册" : "信息变更");
    CNStarRecordDataManager* records = CNStarRecordDataManager::Instance();
    const float average = records ? records->AverageStarValue() : 0.0f;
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
    if (IsBuy()) {
        // The change costs what its button says: 20 is enough.
        const int coins = DataManager::PlayerCoins();
        if (coins < kChangePrice) {
            Refuse("抱歉，你的金条不足");
            return;
        }
        DataManager::SetPlayerCoins(coins - kChangePrice);
    } else if (CNPlayerDataManager::CompanyLevel() == 0) {
        CNCompanyDataManager::GetRegisterCompanyReward();
    }
    DataManager::SetCompanyName(name);
    Hide();
    auto action = finishAction;
    if (action) action();
}

void CompanyInfoPanel::BackButton() {
    Hide();
    auto action = finishAction;
    if (action) action();
}
