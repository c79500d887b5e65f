/*
 * Writes the profile's premium currency into the label and sends a tap to the career menu's shop
 * call.
 */
#include "menus/coin_text.h"

#include "career/data/career_menus.h"
#include "career/data/cn_player_data_manager.h"
#include "platform/core/bindings.h"

// What this component calls.
static const Platform::Needs<CoinText, CareerShops> kNeeds;

void CoinText::Reflash() { Show("{0}", CNPlayerDataManager::Diamonds()); }

void CoinText::ShopButton() { CareerMenu::OpenCoinShop(); }
