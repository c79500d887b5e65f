/*
 * Draws the profile's money through the Show of CurrencyText and sends the label's button to the
 * money shop.
 */
#include "menus/money_text.h"

#include "career/data/career_menus.h"
#include "career/data/cn_player_data_manager.h"
#include "platform/core/bindings.h"

// What this component calls.
static const Platform::Needs<MoneyText, CareerShops> kNeeds;

void MoneyText::Reflash() { Show("{0:N0}", CNPlayerDataManager::Money()); }

void MoneyText::ShopButton() { CareerMenu::OpenMoneyShop(); }
