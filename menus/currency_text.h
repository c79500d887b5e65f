#pragma once
// CurrencyText<T>: what the currency labels (MoneyText, CoinText) share. A
// label is listed from its wake; T::ReflashAll redraws every live label of T
// in list order (the menus' CareerShops calls it when the profile's amount
// changes). At start a label takes the text on its
// own object and draws itself. T writes its amount in T::Reflash (through
// Show) and opens its shop in T::ShopButton.
#include <string_view>
#include <vector>

#include "framework/templates/listed_component.h"
#include "platform/core/object.h"
#include "platform/text/text_format.h"
#include "platform/ui/text.h"

template <class T>
class CurrencyText : public Tarn::Template::ListedComponent<T> {
public:
    // The text on the label's own object (taken at start).
    Platform::Ref<Platform::Text> text;

    void Start() override {
        text = this->gameObject()->template GetComponent<Platform::Text>();
        static_cast<T*>(this)->Reflash();
    }

    static void ReflashAll() {
        const std::vector<T*> labels = T::All();
        for (T* label : labels) label->Reflash();
    }

protected:
    // Writes amount in format, when the label has its text.
    void Show(std::string_view format, int amount) {
        if (text) text->SetText(Platform::Format(format, amount));
    }
};
