#pragma once
// A label that shows the player's premium currency and redraws whenever the
// profile's premium currency changes. From CurrencyText: `text` (the text on
// the label's own object, taken at start), Start, and the static ReflashAll,
// which redraws every live premium-currency label in list order; the
// menus' CareerShops calls it when the profile's premium currency changes.
#include "menus/currency_text.h"

class CoinText : public CurrencyText<CoinText> {
public:
    // "{0}" of the profile's premium currency.
    void Reflash();
    // Opens the free-premium popup (premium currency for a rewarded video).
    void ShopButton();
};
