/*
 * Sells consumable items and money for premium currency. ItemShopPanel::Open activates the shared
 * shop and has it rebuild its rows from the item table, and a row's onBuy pays, adds the items and
 * refreshes what is on display. The exchange pane is separate: it keeps currentValue within
 * bounds, derives the money gained from changeTimes, and hands the grant to the payment as a
 * callback, so money is added through the payment and not beside it.
 */
#include "menus/shop/item_shop_panel.h"

#include <algorithm>
#include <climits>
#include <string>

#include "career/data/career_payment.h"
#include "career/data/cn_player_data_manager.h"
#include "framework/popups/pop_up_panel.h"
#include "framework/popups/public_canvas.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/text/text_format.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "publisher/bw_analyst.h"
#include "trip/truck_trigger_event_pane.h"

namespace {

void SetText(const Platform::Ref<Platform::Text>& t, const std::string& s) {
    if (t) t->SetText(s);
}

}  // namespace

// ---- a row ----

void ItemShopIItem::onInit(const ItemData& item) {
    data = item;
    SetText(priceText, std::to_string(item.money));
    SetText(numText, "X" + std::to_string(item.num));
    SetText(descText, item.desc);
    SetText(nameText, item.name);
    ReflashHave();
}

void ItemShopIItem::ReflashHave() { SetText(haveText, std::to_string(CNPlayerDataManager::GetItemNum(data.id))); }

bool ItemShopIItem::onBuy() {
    // A price of 0 passes as a free item, while a negative price or a count below 1 is logged and
    // refused before any payment.
    if (data.money < 0 || data.num <= 0) {
        Platform::Debug::LogError("ItemShopIItem: item " + std::to_string(data.id) + " has no valid price");
        return false;
    }
    // Copied to locals so that the grant callback holds plain values and does not depend on the
    // row.
    const int id = data.id;
    const int num = data.num;
    const bool paid = CareerPayment::TryPay({PayCurrency::Diamond, "", data.money},
                                            [id, num] { CNPlayerDataManager::addItemNum(id, num); });
    if (!paid) {
        PopUpPanel::Show("抱歉，你的金条不足", nullptr, "确定");
        return false;
    }
    ReflashHave();
    PopUpPanel::Show("购买成功", nullptr, "确定");
    if (TruckTriggerEventPane* pane = TruckTriggerEventPane::Instance())
        if (pane->progressPane) pane->progressPane->onRefresh();
    BWAnalyst::Event("BuyTools", data.name);
    return true;
}

// ---- the shop ----

void ItemShopPanel::onInit() {
    if (listTransform) {
        listTransform->SetAnchoredPosition({0.0f, 1500.0f});
        // SetUpdate(true) runs the slide on unscaled time, so it still plays while the game is
        // paused with a time scale of 0.
        Platform::DOAnchorPos(listTransform.get(), {0.0f, 0.0f}, 0.6f).SetUpdate(true);
    }
    if (ItemConfig* config = ItemConfig::Instance()) dataList = config->itemListConfig;
    // The old rows go first, because onInit runs on every opening and would otherwise append a
    // second set below them.
    for (auto& row : itemList)
        if (row) Platform::Object::Destroy(row.get());
    itemList.clear();
    if (!makeRow || !listTransform) return;
    for (size_t n = 0; n < dataList.size(); ++n) {
        Platform::GameObject* row = makeRow(listTransform->transform());
        row->SetName("Item" + std::to_string(n));
        if (auto* item = row->GetComponent<ItemShopIItem>()) item->onInit(dataList[n]);
        itemList.emplace_back(row);
    }
}

void ItemShopPanel::onClose() {
    // Closing also sets the game's time scale back to 1; onHide leaves the time scale as it is.
    Platform::Time::SetTimeScale(1.0f);
    gameObject()->SetActive(false);
}

void ItemShopPanel::onHide() { gameObject()->SetActive(false); }

bool ItemShopPanel::Open() {
    PublicCanvas* canvas = PublicCanvas::Instance();
    ItemShopPanel* shop = canvas ? canvas->itemshopPanel.get() : nullptr;
    if (!shop) {
        Platform::Debug::Log("no item shop in this scene");
        return false;
    }
    shop->gameObject()->SetActive(true);
    shop->onInit();
    return true;
}

// ---- the exchange ----

void ShopChangeMoneyPane::ReflashUI() {
    // The money gained must fit the counter.
    const int most = changeTimes > 0 ? INT_MAX / changeTimes : INT_MAX;
    // With 500 money per unit the cap is INT_MAX / 500 = 4,294,967 units, which yields
    // 2,147,483,500; one unit more would pass INT_MAX.
    currentValue = std::clamp(currentValue, kMinimum, std::max(kMinimum, most));
    const int gain = currentValue * changeTimes;
    SetText(costText, "消耗:" + Platform::ToString(currentValue, "N0"));
    SetText(getText, "兑换:" + Platform::ToString(gain, "N0"));
    SetText(rateText, "汇率：" + std::to_string(currentValue) + "金条=" + std::to_string(gain) + "金钱");
    SetText(valueText, std::to_string(currentValue));
}

void ShopChangeMoneyPane::AddChangeValue(int count) {
    // The sum is made in 64 bits so that a large step cannot wrap before the clamp: 10 plus -100
    // gives -90, which becomes 10. ReflashUI then applies the tighter cap that depends on the
    // rate.
    const long long next = static_cast<long long>(currentValue) + count;
    currentValue = static_cast<int>(std::clamp<long long>(next, kMinimum, INT_MAX));
    ReflashUI();
}

bool ShopChangeMoneyPane::ChangeButton() {
    // currentValue is a public field, so it is clamped again before the gain and the price are
    // taken from it.
    ReflashUI();
    const int gain = currentValue * changeTimes;
    if (!CareerPayment::CheckAndPay({PayCurrency::Diamond, "", currentValue},
                                    [gain] { CNPlayerDataManager::AddMoney(gain); }))
        return false;
    ReflashUI();
    BWAnalyst::EventAddTime("GoldChangeMoneyTimesUnit");
    PopUpPanel::Show("恭喜，兑换成功", nullptr, "确定");
    return true;
}
