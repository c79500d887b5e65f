// The pay details of a hired driver's finished task, on the menu scene's
// panel: the route, the whole pay, the driver's share and what the company
// receives, the inner pane a frame after the panel, and the way out.
#include <gtest/gtest.h>

#include <memory>

#include "career/data/cn_staff_data_manager.h"
#include "menus/menu_canvas.h"
#include "menus/staff_reward_detail_panel.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_view.h"
#include "support/menu_scene_fixture.h"

namespace staff_reward_detail_test {

class StaffRewardDetail : public TestSupport::MenuSceneTest {};

TEST_F(StaffRewardDetail, AFinishedTaskShowsItsPayLessTheDriversShareAndClosesWithOK) {
    LoadMenu();
    StaffRewardDetailPanel* panel = Menu().staffRewardDetailPanel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    auto driver = std::make_shared<CNStaffDataManager::StaffDataUnit>();
    driver->infoData.StringToInfo("王伟:北京:30:男:2:3:N01");
    ASSERT_TRUE(driver->infoData.kindData);
    driver->staffTaskData.taskData.StringToData("1:2");  // Beijing to Tianjin, 137 km
    ASSERT_FALSE(driver->staffTaskData.taskData.IsNull());

    panel->ToShow(driver);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(panel->paneView->gameObject()->activeSelf());
    Frame(2);
    EXPECT_TRUE(panel->paneView->gameObject()->activeSelf());
    EXPECT_EQ(panel->fromCityText->text(), "北京");
    EXPECT_EQ(panel->toCityText->text(), "天津");
    // 820 for the task, the N driver's 30 % off it.
    EXPECT_EQ(panel->totalRewardText->text(), "820");
    EXPECT_EQ(panel->staffPayText->text(), "-246");
    EXPECT_EQ(panel->roadPayText->text(), "-0");
    EXPECT_EQ(panel->fuelPayText->text(), "-0");
    EXPECT_EQ(panel->skillRewardText->text(), "0");
    EXPECT_EQ(panel->getRewardText->text(), "574");

    panel->OKButton();
    Seconds(1.0);  // the view's hide plays out
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace staff_reward_detail_test
