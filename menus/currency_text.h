#pragma once
// CurrencyText<T, RefreshEntry>: what the currency labels (MoneyText,
// CoinText) share. A label is listed from its wake; waking points the
// profile's refresh entry for that currency at T::ReflashAll, which redraws
// every live label of T in list order. At start a label takes the text on its
// own object and draws itself. T writes its amount in T::Reflash (through
// Show) and opens its shop in T::ShopButton.
#include <functional>
#include <string_view>
#include <vector>

#include "framework/templates/listed_component.h"
#include "platform/core/object.h"
#include "platform/text/text_format.h"
#include "platform/ui/text.h"

template <class T, std::function<void()>* RefreshEntry>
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
    void OnWake() override {
        Tarn::Template::ListedComponent<T>::OnWake();
        *RefreshEntry = &CurrencyText::ReflashAll;
    }

    // Writes amount in format, when the label has its text.
    void Show(std::string_view format, int amount) {
        if (text) text->SetText(Platform::Format(format, amount));
    }
};
