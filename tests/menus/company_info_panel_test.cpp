// The company panel's name rules and its next-star hint.
#include "menus/company_info_panel.h"

#include <gtest/gtest.h>

namespace company_info_panel_test {

TEST(CompanyInfoPanel, NamesAreCountedInTextUnitsAndTheHintCountsFiveStarOrders) {
    EXPECT_EQ(CompanyInfoPanel::CheckName(""), "请填写公司名称");
    EXPECT_EQ(CompanyInfoPanel::CheckName("华北长风物流运输"), "");
    EXPECT_EQ(CompanyInfoPanel::CheckName("华北长风物流运输部"), "不能超过八个字符");
    EXPECT_EQ(CompanyInfoPanel::CheckName("ABCDEFGH"), "");
    // 3.5 over 10 orders, 3 lit: one five-star order lifts it past 3.
    EXPECT_EQ(CompanyInfoPanel::NextStarOrders(3.5f, 10, 3), 1);
    EXPECT_EQ(CompanyInfoPanel::NextStarOrders(0.0f, 0, 0), 1);
    EXPECT_EQ(CompanyInfoPanel::NextStarOrders(4.0f, 100, 4), 1);
    EXPECT_EQ(CompanyInfoPanel::NextStarOrders(0.0f, 100, 4), 15);
}

}  // namespace company_info_panel_test
