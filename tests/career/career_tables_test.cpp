// The shipped career tables load whole: no row skipped, no fallback used.
#include <gtest/gtest.h>

#include "career_hub_fixture.h"

using namespace TestSupport;
using Platform::Debug;
using Platform::LogLevel;

namespace {

class CareerTablesTest : public CareerTest {};

TEST_F(CareerTablesTest, ShippedTablesLoadWithoutSkipsOrFallbacks) {
    std::vector<std::string> complaints;
    const int sink = Debug::AddSink([&](LogLevel level, const std::string& line) {
        if (level != LogLevel::Info) complaints.push_back(line);
    });
    CareerHub h = BuildCareerHub();
    Debug::RemoveSink(sink);
    EXPECT_TRUE(complaints.empty()) << complaints.front();

    EXPECT_EQ(h.xp->xpUnitList.size(), 50u);
    ASSERT_EQ(h.skills->skillDataGroups.size(), 6u);
    for (const auto& group : h.skills->skillDataGroups) {
        // Each kind holds consecutive levels from 0.
        ASSERT_GE(group.unitList.size(), 6u);
        for (size_t i = 0; i < group.unitList.size(); ++i) EXPECT_EQ(group.unitList[i].skillLevel, int(i));
    }
    // Company levels 0 to 11, every condition a named kind.
    ASSERT_EQ(h.company->companyLevelUnitList.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(h.company->companyLevelUnitList[i].companyLevel, int(i));
        for (const auto& c : h.company->companyLevelUnitList[i].unlockConditionList) {
            EXPECT_NE(c.conditionType, ConditionType::Count);
            EXPECT_NE(c.conditionType, ConditionType::InUseCityCount);  // nothing measures it
        }
    }
    // A department can follow the company to its top level.
    EXPECT_EQ(h.marketing->dataList.size(), 12u);
    EXPECT_EQ(h.building->dataList.size(), 12u);
    EXPECT_EQ(h.logistics->dataList.size(), 12u);
    EXPECT_EQ(h.staff->dataList.size(), 12u);
    ASSERT_FALSE(h.staff->priceUnitList.empty());
    for (const auto& p : h.staff->priceUnitList) {
        EXPECT_EQ(p.moneyPrices.size(), 4u);
        EXPECT_EQ(p.diamondPrices.size(), 4u);
    }
    EXPECT_GE(h.staff->priceUnitList.back().maxLevel, 11);
    EXPECT_FALSE(h.missions->missionList.empty());
    EXPECT_FALSE(h.missions->missionActiveRewardList.empty());
    // Every activity tier can be reached with the day's missions.
    int points = 0;
    for (const auto& m : h.missions->missionList) points += m.activeValue;
    for (const auto& t : h.missions->missionActiveRewardList) EXPECT_LE(t.activeValue, points);
}

}  // namespace
