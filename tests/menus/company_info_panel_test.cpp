// The company panel: its name rules and next-star hint, and in the real
// menu scene the logo and head grids, the arrows, and what the submit
// stores.
#include "menus/company_info_panel.h"

#include <gtest/gtest.h>

#include "menus/company_upgrade_panel.h"
#include "menus/company_widgets.h"
#include "menus/shop/truck_factory_pages.h"
#include "menus/select_button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "support/menu_scene_fixture.h"
#include "vehicle/logo_data_manager.h"

namespace company_info_panel_test {

// CheckName returns the message to show, and an empty string means the name is accepted. Eight
// Chinese characters pass although they take 24 bytes in UTF-8, and nine are refused, so the limit
// cannot be on bytes.
TEST(CompanyInfoPanel, NamesAreCountedInTextUnitsAndTheHintCountsFiveStarOrders) {
    EXPECT_EQ(CompanyInfoPanel::CheckName(""), "请填写公司名称");
    EXPECT_EQ(CompanyInfoPanel::CheckName("华北长风物流运输"), "");
    EXPECT_EQ(CompanyInfoPanel::CheckName("华北长风物流运输部"), "不能超过八个字符");
    EXPECT_EQ(CompanyInfoPanel::CheckName("ABCDEFGH"), "");
    // 3.5 over 10 orders, 3 lit: one five-star order lifts it past 3.
    EXPECT_EQ(CompanyInfoPanel::NextStarOrders(3.5f, 10, 3), 1);
    // With no orders yet there is no average to work from, and one order is still the answer.
    EXPECT_EQ(CompanyInfoPanel::NextStarOrders(0.0f, 0, 0), 1);
    EXPECT_EQ(CompanyInfoPanel::NextStarOrders(4.0f, 100, 4), 1);
    // By the average alone, passing 4 from 0.0 over 100 orders needs 5n > 4(100 + n), so more than
    // 400 orders. The hint gives 15 instead of that count.
    EXPECT_EQ(CompanyInfoPanel::NextStarOrders(0.0f, 100, 4), 15);
}

TEST(CompanyInfoPanel, TheArrowsWrapAndTheHeadSetsSplitTheHeads) {
    // Logo ids run from 0 to 29, so a step past either end lands on the other.
    EXPECT_EQ(CompanyInfoPanel::StepLogo(29, 1), 0);
    EXPECT_EQ(CompanyInfoPanel::StepLogo(0, -1), 29);
    EXPECT_EQ(CompanyInfoPanel::StepLogo(4, 1), 5);
    struct Set {
        int set, first, end;
    };
    // The end is exclusive: set 1 holds heads 0 to 24 and set 2 holds 25 to 49. Any other number
    // tried here, 0 or 7, spans all 50.
    for (const Set& c : {Set{1, 0, 25}, Set{2, 25, 50}, Set{0, 0, 50}, Set{7, 0, 50}}) {
        EXPECT_EQ(CompanyInfoPanel::FirstHead(c.set), c.first) << c.set;
        EXPECT_EQ(CompanyInfoPanel::EndHead(c.set), c.end) << c.set;
    }
}

class CompanyPanelTest : public TestSupport::MenuSceneTest {
protected:
    CompanyInfoPanel& Panel() { return *Menu().companyInfoPanel; }
    // The upgrade panel's name and logo widgets wake with it.
    void WakeUpgradePanel() {
        // One active frame is enough for the widgets to be found through All() afterwards,
        // although the panel is hidden again.
        Menu().companyUpGradePanel->gameObject()->SetActive(true);
        Frame();
        Menu().companyUpGradePanel->gameObject()->SetActive(false);
    }
    // The menu has to be loaded first, since Panel() dereferences a member of it. The 0.6 seconds
    // give the panel time to finish showing.
    void Open() {
        LoadMenu();
        WakeUpgradePanel();
        Panel().gameObject()->SetActive(true);
        Panel().Show();
        Seconds(0.6);
    }
    // Empty references are skipped, so the sizes checked below count live cells only.
    static std::vector<int> Ids(const std::vector<Platform::Ref<LogoSelectUnit>>& cells) {
        std::vector<int> ids;
        for (const auto& cell : cells)
            if (cell) ids.push_back(cell->logoID);
        return ids;
    }
};

TEST_F(CompanyPanelTest, TheGridsBuildTheirCellsAndAChoiceIsStoredOnlyBySubmitting) {
    Open();
    // Thirty logos, built once.
    Panel().SelectLogoButton();
    EXPECT_TRUE(Panel().logoSelectPane->activeSelf());
    EXPECT_TRUE(Panel().maskGo->activeSelf());
    ASSERT_EQ(Panel().logoList.size(), 30u);
    EXPECT_EQ(Panel().logoList.back()->logoID, 29);
    EXPECT_TRUE(Panel().logoList.front()->logoImage->texture());
    // A second tap must reuse the cells; building again would leave 60 in the list.
    Panel().SelectLogoButton();
    EXPECT_EQ(Panel().logoList.size(), 30u);
    // The head sets: 0-24, then 25-49 with the set's first head chosen.
    Panel().onSelectIconButton();
    std::vector<int> setOne = Ids(Panel().iconList);
    ASSERT_EQ(setOne.size(), 25u);
    EXPECT_EQ(setOne.front(), 0);
    EXPECT_EQ(setOne.back(), 24);
    Panel().SelectPart(Panel().selectPanes[1].get());
    std::vector<int> setTwo = Ids(Panel().iconList);
    ASSERT_EQ(setTwo.size(), 25u);
    EXPECT_EQ(setTwo.front(), 25);
    EXPECT_EQ(setTwo.back(), 49);
    EXPECT_EQ(Panel().iconID, 25);
    // Five rows are reserved whatever the count.
    EXPECT_FLOAT_EQ(Platform::RectTransform::Of(Panel().iconGrid.get())->sizeDelta().y, 116.0f * 5 + 20.0f);

    // A grid choice stays on the panel until the submit.
    Panel().SelectLogo(12, LogoSelectUnit::kLogo);
    // The second argument decides whether the id is taken as a logo or a head. 31 lies in the
    // second set, which is the one on show.
    Panel().SelectLogo(31, LogoSelectUnit::kHead);
    EXPECT_FALSE(Panel().maskGo->activeSelf());
    EXPECT_FALSE(Panel().iconSelectPane->activeSelf());
    // The grids have closed, yet the stored ids are still 0.
    EXPECT_EQ(DataManager::LogoID(), 0);
    EXPECT_EQ(DataManager::iconID(), 0);
    Panel().companyInputField->SetText("长风物流");
    Panel().licensePane->numberInput->SetText("12345");
    // 21 coins leave 1 after the submit, so this change costs 20.
    DataManager::SetPlayerCoins(21);
    Panel().SubmitButton();
    Frame();
    EXPECT_EQ(DataManager::CompanyName(), "长风物流");
    EXPECT_EQ(DataManager::LogoID(), 12);
    EXPECT_EQ(DataManager::iconID(), 31);
    EXPECT_EQ(DataManager::PlayerCoins(), 1);
    // The upgrade panel's name and logo follow at once.
    ASSERT_FALSE(CompanyNameText::All().empty());
    // The loop alone would pass on an empty list, hence the assertion before it.
    for (CompanyNameText* text : CompanyNameText::All()) EXPECT_EQ(text->companyName, "长风物流");
    for (CompanyLogoImage* logo : CompanyLogoImage::All()) EXPECT_EQ(logo->logoID, 12);
}

TEST_F(CompanyPanelTest, TheArrowsStoreAtOnceAndABadPlateRefusesBeforeAnyPayment) {
    Open();
    // One step back from logo 0 wraps to 29. Unlike a grid choice, it is stored without a submit.
    Panel().LogoButton(-1);
    EXPECT_EQ(Panel().logoID, 29);
    EXPECT_EQ(DataManager::LogoID(), 29);
    Panel().companyInputField->SetText("长风物流");
    Panel().licensePane->numberInput->SetText("");
    // 50 coins are more than the 20 the submit took in the test above, so the refusal comes from
    // the empty plate and not from lack of money.
    DataManager::SetPlayerCoins(50);
    Panel().SubmitButton();
    EXPECT_EQ(OneButton()->gameObject()->activeSelf(), true);
    EXPECT_EQ(DataManager::PlayerCoins(), 50);
    // The name typed was valid, but it must not be stored when the plate is refused.
    EXPECT_EQ(DataManager::CompanyName(), "");
}

TEST_F(CompanyPanelTest, ALogoImageClampsItsIdToTheLogosThereAre) {
    LoadMenu();
    WakeUpgradePanel();
    ASSERT_FALSE(CompanyLogoImage::All().empty());
    // Id 40 lies past the last logo, so each image must fall back to 29 and show that logo's
    // texture.
    CompanyLogoImage::SetAll(40);
    for (CompanyLogoImage* logo : CompanyLogoImage::All()) {
        EXPECT_EQ(logo->logoID, 29);
        EXPECT_EQ(logo->image->texture(), LogoDataManager::GetTruckTexture(29));
    }
}

}  // namespace company_info_panel_test
