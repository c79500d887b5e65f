#include "menus/coin_text.h"

#include "career/data/cn_player_data_manager.h"

void CoinText::Reflash() { Show("{0}", CNPlayerDataManager::Diamonds()); }

void CoinText::ShopButton() { CareerLinks::OpenCoinShop(); }
