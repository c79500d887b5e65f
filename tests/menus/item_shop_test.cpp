// The item shop, the currency exchange and the free-resource popups of the
// shared top canvas in the real menu scene.
#include <gtest/gtest.h>

#include "career/data/cn_player_data_manager.h"
#include "customisation/shop/player_energy.h"
#include "framework/popups/pop_up_panel.h"
#include "framework/popups/pop_up_two_button_panel.h"
#include "framework/popups/public_canvas.h"
#include "menus/shop/currency_popups.h"
#include "menus/shop/item_shop_panel.h"
#include "menus/truck_factory_panel.h"
#include "platform/core/bindings.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/text.h"
#include "publisher/game_video_button.h"
#include "support/menu_scene_fixture.h"
#include "trip/trip_host.h"

namespace item_shop_test {

using namespace TestSupport;

class ItemShopTest : public MenuSceneTest {
protected:
    static ItemShopPanel& Shop() { return *PublicCanvas::Instance()->itemshopPanel; }
    static ItemShopIItem& Row(int n) { return *Shop().itemList.at(n)->GetComponent<ItemShopIItem>(); }
    static std::string Said() { return OneButton()->showText->text(); }
};

// The hub and the trip open the shop with a row per item of the table; a purchase with
// exactly the price takes it and adds the items, one short of it changes
// nothing and says so.
TEST_F(ItemShopTest, APurchaseIsPaidAndStoredTogetherAndAShortageGrantsNothing) {
    LoadMenu();
    Menu().truckFactoryPanel->showPane->onShowItemShop();
    Frame();
    ASSERT_TRUE(Shown(&Shop()));
    ASSERT_GE(Shop().itemList.size(), 6u);
    ItemShopIItem& row = Row(3);
    const ItemData item = row.data;
    EXPECT_EQ(item.name, "道歉电话");
    EXPECT_EQ(row.priceText->text(), std::to_string(item.money));
    EXPECT_EQ(row.haveText->text(), "0");

    CNPlayerDataManager::SetDiamonds(item.money - 1);
    EXPECT_FALSE(row.onBuy());
    EXPECT_EQ(Said(), "抱歉，你的金条不足");
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), item.money - 1);
    EXPECT_EQ(CNPlayerDataManager::GetItemNum(item.id), 0);

    CNPlayerDataManager::SetDiamonds(item.money);
    EXPECT_TRUE(row.onBuy());
    EXPECT_EQ(Said(), "购买成功");
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 0);
    EXPECT_EQ(CNPlayerDataManager::GetItemNum(item.id), item.num);
    EXPECT_EQ(row.haveText->text(), std::to_string(item.num));
    EXPECT_EQ(Count("BuyTools"), 1);

    // The trip's buy buttons open the same shop.
    Shop().onClose();
    ASSERT_FALSE(Shown(&Shop()));
    ASSERT_NE(Platform::Bindings::Find<TripShop>(), nullptr);
    Platform::Bindings::Find<TripShop>()->OpenItemShop();
    EXPECT_TRUE(Shown(&Shop()));

    // Both reached the file: a reload reads them back.
    Platform::PlayerPrefs::Reload();
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 0);
    EXPECT_EQ(CNPlayerDataManager::GetItemNum(item.id), item.num);
}

// The exchange: never below 10 units, the gain at the rate with thousands
// grouped, paid and credited together; a shortage opens the career's
// two-button popup whose "前往" leads to the free premium popup.
TEST_F(ItemShopTest, TheExchangeKeepsItsMinimumAndPaysAtTheRate) {
    LoadMenu();
    ItemShopPanel::Open();
    Frame();
    auto* pane = Shop().GetComponentInChildren<ShopChangeMoneyPane>();
    ASSERT_NE(pane, nullptr);
    pane->AddChangeValue(-100);
    EXPECT_EQ(pane->currentValue, 10);
    pane->AddChangeValue(20);
    EXPECT_EQ(pane->getText->text(), "兑换:15,000");
    EXPECT_EQ(pane->rateText->text(), "汇率：30金条=15000金钱");

    CNPlayerDataManager::SetDiamonds(29);
    const int money = CNPlayerDataManager::Money();
    EXPECT_FALSE(pane->ChangeButton());
    EXPECT_EQ(CNPlayerDataManager::Money(), money);
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 29);
    ASSERT_TRUE(Shown(TwoButton()));
    TwoButton()->OKButton();  // "前往"
    Frame();
    EXPECT_TRUE(Shown(PublicCanvas::Instance()->coinShopPopUp.get()));

    CNPlayerDataManager::SetDiamonds(30);
    EXPECT_TRUE(pane->ChangeButton());
    EXPECT_EQ(CNPlayerDataManager::Money(), money + 15000);
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 0);
    EXPECT_EQ(Said(), "恭喜，兑换成功");
}

// Each popup grants its amount once per completed video and closes; a
// success raised after it closed grants nothing.
TEST_F(ItemShopTest, AVideoRewardIsGrantedOnce) {
    LoadMenu();
    PublicCanvas& canvas = *PublicCanvas::Instance();

    MoneyShopPopUp::Show();
    Frame();
    MoneyShopPopUp& money = *canvas.moneyShopPopUp;
    EXPECT_EQ(money.countText->text(), "+2,000");
    const int before = CNPlayerDataManager::Money();
    money.videoButton->VideoSuccess();
    money.videoButton->VideoSuccess();
    EXPECT_FALSE(Shown(&money));
    EXPECT_EQ(CNPlayerDataManager::Money(), before + 2000);
    EXPECT_EQ(Said(), "成功获取钞票x2,000");
    EXPECT_EQ(Count("VideoGetMoney"), 1);

    struct Case {
        std::function<void()> show;
        GameVideoButton* video;
        std::function<int()> read;
        int gain;
        const char* said;
    } cases[] = {
        {CoinShopPopUp::Show, canvas.coinShopPopUp->videoButton.get(), CNPlayerDataManager::Diamonds, 5,
         "成功获取勋章x5"},
        {KeyShopPopUp::Show, canvas.keyShopPopup->videoButton.get(), CNPlayerDataManager::Diamonds, 1,
         "成功获取钥匙x1"},
        // A full counter says so and offers no video; one unit short, the
        // video tops it up.
        {BuyEnergyPopUp::Show, canvas.buyEnergyPopUp->videoButton.get(), PlayerEnergyDataManager::PlayerEnergy, 0,
         BuyEnergyPopUp::kEnergyFull},
        {[] {
             PlayerEnergyDataManager::AddPlayerEnergy(-1);
             BuyEnergyPopUp::Show();
         },
         canvas.buyEnergyPopUp->videoButton.get(), PlayerEnergyDataManager::PlayerEnergy, 1, "恭喜，获得能量加1"},
    };
    for (const Case& c : cases) {
        c.show();
        Frame();
        const int was = c.read();
        c.video->VideoSuccess();
        c.video->VideoSuccess();
        EXPECT_EQ(c.read(), was + c.gain) << c.said;
        EXPECT_EQ(Said(), c.said);
    }
}

}  // namespace item_shop_test
