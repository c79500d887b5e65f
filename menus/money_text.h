#pragma once
// A label that shows the player's money with thousands separators and
// redraws whenever the profile's money changes. From CurrencyText: `text`
// (the text on the label's own object, taken at start), Start, and the static
// ReflashAll, which redraws every live money label in list order; the
// menus' CareerShops calls it when the profile's money changes.
#include "menus/currency_text.h"

class MoneyText : public CurrencyText<MoneyText> {
public:
    // "{0:N0}" of the profile's money.
    void Reflash();
    // Opens the free-money popup (money for a rewarded video).
    void ShopButton();
};
