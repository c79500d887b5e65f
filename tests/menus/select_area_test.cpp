// Region selection in the menu scene, and the regional loading screen.
#include <gtest/gtest.h>

#include "career/data/cn_area_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "framework/scroll_views/navigation_map_scroll_view.h"
#include "menus/neighbours/neighbour_panels.h"
#include "menus/select_area_panel.h"
#include "menus/title_value_group_unit.h"
#include "support/menu_scene_fixture.h"

using namespace Platform;

namespace select_area_test {

// Drives the region panel of the loaded menu scene, and separately a loading screen on a bare
// canvas. The region tests select a marker, read the caption and state of the info pane's button,
// then press it and check money and ownership. Their set-up leaves the panel open as on a first
// visit, so a test of later visits changes the saved state and calls Show again. The loading tests
// need no menu: they let time pass and count how often the target scene is loaded.
class SelectAreaTest : public TestSupport::MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        // The regions-open flag is read once a run; each test is a fresh start.
        CNAreaDataManager::areaIsOpen = -1;
        LoadMenu();
        Areas().Show();
        Seconds(0.5);
    }
    SelectAreaPanel& Areas() { return *Menu().selectAreaPanel; }
    SelectAreaInfoPane& Info() { return *Areas().infoPanel; }
    // Gives nullptr for a type without a marker, and the callers use the result unchecked, so they
    // may ask only for types present in areaUnits.
    SelectAreaUnit* Marker(int type) {
        for (auto& unit : Areas().areaUnits)
            if (unit->areaType == type) return unit.get();
        return nullptr;
    }
    std::string Caption() { return Info().unlockButtonText->text(); }
    bool Enabled() { return Info().unlockButton->GetComponent<Button>()->interactable(); }
};

TEST_F(SelectAreaTest, TheFirstOpeningChoosesTheHeadquarters) {
    EXPECT_EQ(Areas().titleText->text(), "选择您的总部所在地");
    EXPECT_FALSE(Areas().backButton->gameObject()->activeSelf());
    // A region above the player's level keeps its button visible but disabled, with the level as
    // caption; only an owned region hides the button.
    Areas().SelectUnit(Marker(2));
    EXPECT_EQ(Caption(), Platform::Format("{0}级解锁", Marker(2)->areaData->unlockLevel));
    EXPECT_FALSE(Enabled());
    Areas().SelectUnit(Marker(1));
    EXPECT_EQ(Caption(), "设立总部");
    EXPECT_TRUE(Enabled());
    EXPECT_TRUE(Marker(1)->coverImage->enabled());
    EXPECT_FALSE(Marker(2)->coverImage->enabled());
}

// "再想想" costs nothing: the money is taken only when the choice is made.
TEST_F(SelectAreaTest, ThinkingAgainKeepsTheMoneyAndConfirmingRegisters) {
    auto region = Marker(1)->areaData;
    region->unlockMoneyPay = 1000;
    CNPlayerDataManager::SetMoney(5000);
    Areas().SelectUnit(Marker(1));
    Info().UnlockButton();
    ASSERT_TRUE(Shown(TwoButton()));
    EXPECT_NE(TwoButton()->showText->text().find(region->areaName), std::string::npos);
    TwoButton()->CloseButton();  // "再想想"
    EXPECT_EQ(CNPlayerDataManager::Money(), 5000);
    EXPECT_EQ(CNAreaDataManager::Instance()->UnlockAreaCount(), 0);

    // The region is not selected again: cancelling the dialog leaves it chosen, so a second press
    // asks about the same one. Confirming then takes 1000 from 5000.
    Info().UnlockButton();
    TwoButton()->OKButton();  // "确定"
    Seconds(1.0);
    EXPECT_EQ(CNPlayerDataManager::Money(), 4000);
    EXPECT_TRUE(region->HaveBuy());
    EXPECT_TRUE(CNAreaDataManager::AreaIsOpen());
    EXPECT_EQ(CNAreaDataManager::Instance()->UnlockAreaCount(), 1);
    EXPECT_TRUE(Shown(Menu().companyInfoPanel.get())) << "the company panel opens to register";
}

TEST_F(SelectAreaTest, LaterOpeningsSellRegionsByLevel) {
    Marker(1)->areaData->SetHaveBuy(true);
    CNAreaDataManager::SetAreaIsOpen(true);
    // The set-up already showed the panel as a first opening, so it must be shown again to pick up
    // the purchase and the open flag.
    Areas().Show();
    EXPECT_EQ(Areas().titleText->text(), "请选择想要解锁的区域");
    auto region = Marker(2)->areaData;
    Areas().SelectUnit(Marker(2));
    // The region's own level may already be met, so the locked caption is checked only when it
    // applies. Setting the level to 0 afterwards opens the region in either case.
    if (!region->IsUnlock()) {
        EXPECT_EQ(Caption(), Platform::Format("{0}级解锁", region->unlockLevel));
        EXPECT_FALSE(Enabled());
    }
    region->unlockLevel = 0;
    region->unlockMoneyPay = 100;
    Areas().SelectUnit(Marker(2));
    EXPECT_EQ(Caption(), "拓展该区域");
    EXPECT_TRUE(Enabled());
    // Unlike the choice of headquarters, this press buys at once, with no dialog to confirm.
    Info().UnlockButton();
    EXPECT_TRUE(region->HaveBuy());
    Areas().Show();
    Areas().SelectUnit(Marker(2));
    EXPECT_EQ(Caption(), "已拓展");
    EXPECT_FALSE(Info().unlockButton->activeSelf());
}

TEST_F(SelectAreaTest, ConditionRowsNeedSixLevelsPerRegionInUse) {
    Info().ReflashConditionList();
    EXPECT_EQ(Info().conditionList[0]->valueText->text(), "0级");
    EXPECT_TRUE(Info().IsAllComplete());
    Marker(1)->areaData->SetHaveBuy(true);
    CNAreaDataManager::SetAreaIsOpen(true);
    // One region in use asks for 1 x 6 = 6 levels, where none asked for 0. The rows keep their old
    // text until they are refreshed, and an unmet one turns red.
    Info().ReflashConditionList();
    EXPECT_EQ(Info().conditionList[4]->valueText->text(), "6级");
    EXPECT_FALSE(Info().IsAllComplete());
    EXPECT_EQ(Info().conditionList[0]->valueText->color(), Color(1, 0, 0, 1));
}

TEST_F(SelectAreaTest, TheMapFitsItsMarkers) {
    // Markers 1 and 2 span a box from (0, 0) to (300, 400). The others sit at its centre, (150,
    // 200), so they cannot widen it, and the content must shift by (-150, -200) plus half the
    // root's size, with y negated. The low minScale ensures that the expected scale of 1 is not
    // just the lower limit.
    for (auto& unit : Areas().areaUnits) unit->rect()->SetAnchoredPosition({150, 200});
    Marker(1)->rect()->SetAnchoredPosition({0, 0});
    Marker(2)->rect()->SetAnchoredPosition({300, 400});
    Areas().mapScrollView->minScale = 0.1f;
    Areas().SetActiveMapCenter();
    EXPECT_FLOAT_EQ(Areas().mapScrollView->content->localScale().x, 1.0f);
    const Vector2 root = Menu().rectSelf->size();
    EXPECT_EQ(Areas().mapScrollView->content->anchoredPosition(), Vector2(-150, -200) + Vector2(root.x / 2, -root.y / 2));
}

class LoadingYRDTest : public TestSupport::EngineTest {
protected:
    LoadingYRD* loading = nullptr;
    Text* text = nullptr;
    int loads = 0;
    void SetUp() override {
        EngineTest::SetUp();
        // The callback only counts loads and captures this fixture, so the list is set anew for
        // every test.
        SceneManager::SetBuildList({{"Empty", [](Scene) {}}, {"MenuSceneYRD", [this](Scene) { ++loads; }}});
        GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* go = GameObject::CreateWith<RectTransform>("Loading", canvas->transform());
        text = go->AddComponent<Text>();
        loading = go->AddComponent<LoadingYRD>();
        loading->progressText = text;
    }
};

TEST_F(LoadingYRDTest, TheBarFillsInThreeSecondsAndLoadsItsSceneOnce) {
    loading->onStartLoading();
    Seconds(1.5);
    EXPECT_EQ(text->text(), "加载中 50.0%（不消耗流量）");
    Seconds(1.5);
    EXPECT_EQ(loads, 1);
}

// Without a request out, the wait is the player's own (at the real-name
// form, say): it never ends in the time-out message.
TEST_F(LoadingYRDTest, WaitsForTheCertificationWithoutATimeOutWhileNoRequestIsOut) {
    // onStartLoading is not called here, so the bar never starts, and 90 seconds of waiting alone
    // must not load the scene.
    Seconds(90.0);
    EXPECT_FALSE(loading->timedOut);
    EXPECT_NE(text->text(), LoadingYRD::kTimeoutMessage);
    EXPECT_EQ(loads, 0);
}

}  // namespace select_area_test
