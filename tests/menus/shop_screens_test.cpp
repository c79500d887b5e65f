// The showroom and the truck factory's pages in the real menu scene.
#include <gtest/gtest.h>

#include "career/data/cn_player_data_manager.h"
#include "customisation/shop/new_truck_config.h"
#include "menus/menu_canvas.h"
#include "menus/neighbours/neighbour_panels.h"
#include "menus/truck_factory_panel.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "support/menu_scene_fixture.h"
#include "vehicle/cameras/truck_show_creater.h"
#include "vehicle/data_manager.h"
#include "vehicle/driver_data.h"
#include "vehicle/driver_manager.h"
#include "vehicle/driver_show_creater.h"
#include "vehicle/cameras/focus_rotate_camera_controller.h"
#include "menus/shop/truck_factory_pages.h"
#include "platform/ui/image.h"
#include "vehicle/truck_config.h"

namespace shop_screens_test {

using namespace TestSupport;

class ShopScreensTest : public MenuSceneTest {
protected:
    static TruckFactoryPanel& Hub() { return *Menu().truckFactoryPanel; }
    static TruckShopInfoPane& Info() { return *Hub().carShop->infoPane; }
    std::shared_ptr<TruckData> Stand(int index) {
        auto truck = TruckConfig::Instance()->truckList[index];
        TruckShowCreater::Instance()->CreateTruck(truck->id);
        Frame(2);
        return truck;
    }
};

// The tractor list pairs each row with the catalogue vehicle of its id,
// whatever the rows' order, and its buy button takes exactly the price.
TEST_F(ShopScreensTest, TheTractorListSellsTheVehicleOfTheRowsId) {
    LoadMenu();
    auto& list = *Menu().truckHeadListViewPanel;
    CNPlayerDataManager::SetCompanyLevel(5);
    list.transform()->parent()->gameObject()->SetActive(true);
    list.gameObject()->SetActive(true);
    Frame();
    ASSERT_GE(list.listData.size(), 3u);
    list.listData = {list.listData[2], list.listData[1]};  // rows 3 and 2, in that order
    list.Rebuild();
    Frame();
    auto* cell = list.grid->transform()->GetChild(0)->gameObject()->GetComponent<TruckHeadItem>();
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->vehicle);
    EXPECT_EQ(cell->vehicle->id, "3");
    EXPECT_EQ(cell->priceText->text(), "150,000");
    CNPlayerDataManager::SetMoney(150000);
    cell->onGetTrailer();
    EXPECT_EQ(CNPlayerDataManager::Money(), 0);
    EXPECT_TRUE(TruckConfig::Instance()->GetTruckDataFromID("3")->HaveBuy());
    EXPECT_FALSE(TruckConfig::Instance()->GetTruckDataFromID("2")->HaveBuy());
}

// A vehicle priced in both currencies sells for premium only; coming soon
// shows only its tip.
TEST_F(ShopScreensTest, ThePaneOffersPremiumOnlyWhenSetAndNothingForComingSoon) {
    LoadMenu();
    auto truck = Stand(1);
    const int gold = truck->goldValue, state = truck->showState;
    truck->goldValue = 30;
    Info().SetData(*truck);
    EXPECT_TRUE(Shown(Info().goldButton->transform()));
    EXPECT_FALSE(Shown(Info().payButton->transform()));
    Info().BuyButton();  // the money button is not offered: nothing is bought
    EXPECT_FALSE(truck->HaveBuy());
    Info().GoldBuyButton();
    EXPECT_FALSE(truck->HaveBuy()) << "20 units do not pay 30";
    CNPlayerDataManager::SetDiamonds(30);
    Info().GoldBuyButton();
    EXPECT_TRUE(truck->HaveBuy());
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 0);
    truck->goldValue = gold;
    truck->SetHaveBuy(false);

    truck->showState = 1;
    Info().SetData(*truck);
    EXPECT_TRUE(Shown(Info().qidaiTips->transform()));
    EXPECT_FALSE(Shown(Info().payButton->transform()));
    truck->showState = state;
}

// Picked colours show at once but are stored only with the payment of 3
// units; cancelling puts the stored ones back.
TEST_F(ShopScreensTest, ColoursAreStoredOnlyWithTheirPayment) {
    LoadMenu();
    auto truck = Stand(0);
    const Platform::Color oldWord = truck->WordColor();
    Hub().SetCurrentPage(TruckFactoryPanel::PageType::Color);
    Frame();
    auto& page = *Hub().colorPane;
    page.SelectPart(page.selectPanes[1].get());  // the lettering
    page.picker->PickAt({0.0f, 0.5f});           // red
    Hub().BackButton();
    EXPECT_EQ(truck->WordColor().r, oldWord.r);
    EXPECT_EQ(truck->WordColor().g, oldWord.g);

    Hub().SetCurrentPage(TruckFactoryPanel::PageType::Color);
    page.SelectPart(page.selectPanes[1].get());
    page.picker->PickAt({0.0f, 0.5f});
    CNPlayerDataManager::SetDiamonds(3);
    page.BuyButton();
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 0);
    EXPECT_FLOAT_EQ(truck->WordColor().r, 1.0f);
    EXPECT_FLOAT_EQ(truck->WordColor().g, 0.0f);
}

// The default plate fills the page; a number with ';' (or anything but 1 to
// 6 letters and digits) is refused and nothing is stored or paid.
TEST_F(ShopScreensTest, ThePlatePageFillsFromTheStoredPlateAndRefusesABadNumber) {
    LoadMenu();
    auto truck = Stand(0);
    Hub().SetCurrentPage(TruckFactoryPanel::PageType::License);
    Frame();
    auto& page = *Hub().licensePane;
    EXPECT_EQ(page.provinceDropdown->captionText->text(), "京");
    EXPECT_EQ(page.letterDropdown->captionText->text(), "A");
    EXPECT_EQ(page.numberInput->text(), "0000" + truck->id);
    for (const char* bad : {"12;4", "", "ab-12", "京12"}) {
        SCOPED_TRACE(bad);
        page.numberInput->SetTextWithoutNotify(bad);
        page.BuyButton();
        page.GetButton();
        EXPECT_EQ(truck->LicenseNumber(), truck->DefaultLicenseNumber());
        EXPECT_EQ(CNPlayerDataManager::Diamonds(), 20);
    }
    page.numberInput->SetTextWithoutNotify("8B88");
    page.BuyButton();
    EXPECT_EQ(truck->LicenseNumber(), "京;A;·8B88");
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 17);
}

// Exactly a driver's price buys him.
TEST_F(ShopScreensTest, ExactlyTheDriversPriceBuysHim) {
    LoadMenu();
    auto* driver = Platform::GameObject::Create("Driver")->AddComponent<DriverData>();
    driver->keyID = "test50";
    driver->needCoin = 50;
    CNPlayerDataManager::SetDiamonds(49);
    EXPECT_FALSE(TruckFactoryDriverSelectPane::Buy(*driver));
    EXPECT_FALSE(driver->HaveBuy());
    EXPECT_EQ(OneButton()->showText->text(), "抱歉，你的金条不足");
    CNPlayerDataManager::SetDiamonds(50);
    EXPECT_TRUE(TruckFactoryDriverSelectPane::Buy(*driver));
    EXPECT_TRUE(driver->HaveBuy());
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 0);
}

// The driver page over the driver showroom: the seated main driver first,
// the arrows through the roster, a free driver seated, a driver bought with
// exactly his price, and the back button putting the row away.
TEST_F(ShopScreensTest, TheDriverPageSeatsBuysAndBrowsesTheRoster) {
    LoadMenu();
    TruckFactoryDriverSelectPane& page = *Hub().driverSelectPane;
    DriverShowCreater& row = *DriverShowCreater::Instance();
    ASSERT_EQ(row.driverShows.size(), 6u);
    Hub().SetCurrentPage(TruckFactoryPanel::PageType::Driver);
    Seconds(1.0);
    ASSERT_TRUE(Shown(&page));
    auto shown = [](const Platform::Ref<Platform::GameObject>& go) { return go && go->activeInHierarchy(); };
    auto figure = [&](int i) { return row.driverShows[static_cast<size_t>(i)]->gameObject()->activeSelf(); };

    // The main driver's tab on the seated main driver: his cab view.
    ASSERT_TRUE(page.currentDriverData);
    EXPECT_EQ(page.currentDriverData->driverID, 0);
    EXPECT_EQ(page.stageText->text(), "主驾驶");
    EXPECT_EQ(page.controllerText->text(), "下车");
    EXPECT_EQ(page.mainDriverTab->color(), page.buttonColors[1]);
    EXPECT_EQ(page.copilotTab->color(), page.buttonColors[0]);
    EXPECT_FALSE(shown(page.leftButton));
    EXPECT_TRUE(shown(page.rightButton));
    EXPECT_TRUE(shown(page.downButton));
    EXPECT_FALSE(shown(page.driverTypeGroup));
    EXPECT_FALSE(figure(0));
    EXPECT_TRUE(figure(1));
    FocusRotateCameraController* camera = FocusRotateCameraController::Instance();
    ASSERT_TRUE(camera && camera->targetPoint);
    EXPECT_EQ(camera->targetPoint->name(), "DriverPoint");

    // A free driver the player owns: the orbit turns to his figure.
    page.LeftRightButton(1);
    EXPECT_EQ(page.currentDriverData->driverID, 1);
    EXPECT_EQ(page.stageText->text(), "空闲");
    EXPECT_EQ(page.controllerText->text(), "上车");
    EXPECT_TRUE(shown(page.driverTypeGroup));
    EXPECT_FALSE(shown(page.buyButton));
    EXPECT_FALSE(camera->targetPoint);
    EXPECT_EQ(camera->rotateCamera->target.get(), row.driverShows[1]->gameObject());
    page.CopilotButton();
    EXPECT_EQ(DriverManager::CopilotSelectID(), 1);
    EXPECT_EQ(page.stageText->text(), "副驾驶");
    EXPECT_FALSE(figure(1));

    // A driver for 50 units: not seatable until bought, bought with 50.
    page.LeftRightButton(2);
    EXPECT_EQ(page.currentDriverData->driverID, 3);
    EXPECT_FALSE(shown(page.controllerButton));
    EXPECT_FALSE(shown(page.driverTypeGroup));
    EXPECT_TRUE(shown(page.buyButton));
    EXPECT_EQ(page.priceText->text(), "50");
    CNPlayerDataManager::SetDiamonds(50);
    page.BuyButton();
    EXPECT_TRUE(page.currentDriverData->HaveBuy());
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 0);
    EXPECT_TRUE(shown(page.controllerButton));
    page.DriverControllerButton();  // on the co-driver's tab: he takes that seat
    EXPECT_EQ(DriverManager::CopilotSelectID(), 3);
    page.LeftRightButton(10);
    EXPECT_EQ(page.currentDriverData->driverID, 5);
    EXPECT_FALSE(shown(page.rightButton));
    page.LeftRightButton(-2);
    page.DownButton();
    EXPECT_EQ(DriverManager::CopilotSelectID(), -1);
    EXPECT_EQ(page.currentDriverType, DriverType::None);

    Hub().BackButton();
    Seconds(1.0);
    EXPECT_FALSE(Shown(&page));
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(figure(i)) << i;
    EXPECT_FALSE(camera->targetPoint);
    EXPECT_EQ(camera->rotateCamera->target->name(), "ShowPoint");
    EXPECT_EQ(Hub().currentPageType, static_cast<int>(TruckFactoryPanel::PageType::Shop));
}

}  // namespace shop_screens_test

namespace shop_screens_test {

// Two cells of the same daily gift (two popups, or a stale one): the video
// of either grants the gift once.
TEST_F(ShopScreensTest, ADailyGiftIsGrantedOnceWhateverPopupClaimsIt) {
    LoadMenu();
    const DayVideoRewardData gift{DayRewardType::Lottery, 2, 0};
    EXPECT_TRUE(gift.GetReward(5));
    EXPECT_FALSE(gift.GetReward(5));
    // A new player's three saved spins and the two of the gift.
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("PlayerLotteryTime", 0), 5);
    EXPECT_EQ(ReceiveAward::UpdateTime(3725), "01:02:05");
    EXPECT_EQ(ReceiveAward::UpdateTime(90000), "25:00:00");
    EXPECT_EQ(ItemConfig::getItemId("功能饮料"), 0);
    EXPECT_EQ(ItemConfig::getItemId("油霸"), 4);
    EXPECT_EQ(ItemConfig::getItemId("别的"), 0);
}

}  // namespace shop_screens_test
namespace shop_screens_test {

// Browsing from one vehicle to the next leaves the new model standing (it is
// not taken for a duplicate of the old one's singletons while that is still
// being destroyed) and its own price.
TEST_F(ShopScreensTest, EveryVehicleBrowsedToStandsOnTheStand) {
    LoadMenu();
    TruckShowCreater* show = TruckShowCreater::Instance();
    for (int index : {1, 2, 0}) {
        Stand(index);
        Frame(2);
        ASSERT_TRUE(show->currentShowTruck) << index;
        EXPECT_EQ(show->currentShowID, TruckConfig::Instance()->truckList[index]->id);
    }
    // The owned vehicle shown last carries no price of the ones before.
    EXPECT_EQ(Info().moneyLab->text(), "");
}

}  // namespace shop_screens_test
