#pragma once
// The item shop of the shared top canvas: the consumable items of the item
// table, bought with premium currency; each purchase and its payment are
// stored together. Opened from the hub, from the trip's replenish and
// progress pages and from the driving display's shop tips (which reuse its
// row). Beside it, the exchange of premium currency into money.
#include <functional>
#include <vector>

#include "menus/shop/reward_panels.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace Platform

// One row of the shop.
class ItemShopIItem : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> priceText, numText, haveText, descText, nameText;
    Platform::Ref<Platform::GameObject> buyButton;
    ItemData data;

    void onInit(const ItemData& item);
    // Pays the price in premium currency and adds the items, stored
    // together; a shortage is told in a one-button message and changes
    // nothing. True when bought.
    bool onBuy();
    void ReflashHave();
};

class ItemShopPanel : public Platform::Behaviour {
public:
    Platform::Ref<Platform::RectTransform> listTransform;
    // Builds one row under the list (set in the scene).
    std::function<Platform::GameObject*(Platform::Transform*)> makeRow;
    std::vector<ItemData> dataList;
    std::vector<Platform::Ref<Platform::GameObject>> itemList;

    // Slides the list in and rebuilds the rows from the item table.
    void onInit();
    void onShow() { onInit(); }
    void onClose();
    void onHide();

    // Activates the shared top canvas's shop and opens it; false without one.
    static bool Open();
};

// Premium currency exchanged into money, at least 10 units at a time.
class ShopChangeMoneyPane : public Platform::Behaviour {
public:
    static constexpr int kMinimum = 10;
    Platform::Ref<Platform::Text> costText, getText, rateText, valueText;
    int currentValue = kMinimum;
    int changeTimes = 500;  // money per premium unit

    void OnEnable() override { ReflashUI(); }
    void ReflashUI();
    void AddChangeValue(int count);
    // Pays currentValue premium units and adds the money, stored together;
    // a shortage shows the career's shortage popup. True when exchanged.
    bool ChangeButton();
};
