#pragma once
// A label that shows the player's money with thousands separators and
// redraws whenever the profile's money changes.
#include "framework/listed_component.h"
#include "platform/object.h"

namespace Platform {
class Text;
}

class MoneyText : public Tarn::Template::ListedComponent<MoneyText> {
public:
    // The text on the label's own object (taken at start).
    Platform::Ref<Platform::Text> text;

    void Start() override;
    // "{0:N0}" of the profile's money.
    void Reflash();
    // Redraws every live money label, in list order.
    static void ReflashAll();
    // Opens the free-money popup (money for a rewarded video).
    void ShopButton();

protected:
    void OnWake() override;
};
