#include "menus/coin_text.h"

#include <vector>

#include "career/career_links.h"
#include "career/cn_player_data_manager.h"
#include "platform/text_format.h"
#include "platform/ui/text.h"

void CoinText::OnWake() {
    ListedComponent<CoinText>::OnWake();
    // The profile's premium setter redraws the labels through this entry.
    CareerLinks::refreshCoinLabels = &CoinText::ReflashAll;
}

void CoinText::Start() {
    text = gameObject()->GetComponent<Platform::Text>();
    Reflash();
}

void CoinText::Reflash() {
    if (text) text->SetText(Platform::Format("{0}", CNPlayerDataManager::Diamonds()));
}

void CoinText::ReflashAll() {
    const std::vector<CoinText*> labels = All();
    for (CoinText* label : labels) label->Reflash();
}

void CoinText::ShopButton() { CareerLinks::OpenCoinShop(); }
