#include "menus/money_text.h"

#include <vector>

#include "career/career_links.h"
#include "career/cn_player_data_manager.h"
#include "platform/text_format.h"
#include "platform/ui/text.h"

void MoneyText::OnWake() {
    ListedComponent<MoneyText>::OnWake();
    // The profile's money setter redraws the labels through this entry.
    CareerLinks::refreshMoneyLabels = &MoneyText::ReflashAll;
}

void MoneyText::Start() {
    text = gameObject()->GetComponent<Platform::Text>();
    Reflash();
}

void MoneyText::Reflash() {
    if (text) text->SetText(Platform::Format("{0:N0}", CNPlayerDataManager::Money()));
}

void MoneyText::ReflashAll() {
    const std::vector<MoneyText*> labels = All();
    for (MoneyText* label : labels) label->Reflash();
}

void MoneyText::ShopButton() { CareerLinks::OpenMoneyShop(); }
