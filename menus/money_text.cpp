#include "menus/money_text.h"

#include "career/data/cn_player_data_manager.h"

void MoneyText::Reflash() { Show("{0:N0}", CNPlayerDataManager::Money()); }

void MoneyText::ShopButton() { CareerLinks::OpenMoneyShop(); }
