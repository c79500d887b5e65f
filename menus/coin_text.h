#pragma once
// A label that shows the player's premium currency and redraws whenever the
// profile's premium currency changes.
#include "framework/listed_component.h"
#include "platform/object.h"

namespace Platform {
class Text;
}

class CoinText : public Tarn::Template::ListedComponent<CoinText> {
public:
    // The text on the label's own object (taken at start).
    Platform::Ref<Platform::Text> text;

    void Start() override;
    // "{0}" of the profile's premium currency.
    void Reflash();
    // Redraws every live premium-currency label, in list order.
    static void ReflashAll();
    // Opens the free-premium popup (premium currency for a rewarded video).
    void ShopButton();

protected:
    void OnWake() override;
};
