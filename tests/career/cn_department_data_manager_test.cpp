/*
 * Checks how the four departments are upgraded, what an upgrade costs and which values follow from
 * a department's level. The tests go through the hub's departments object, which turns a type into
 * the matching manager with its own table and stored level. An upgrade is refused when the
 * department has caught up with the company, stands on its last row or costs more than the
 * balance; otherwise it pays and raises the level. A fresh company is at level 0, so tests that
 * want an upgrade raise the company level first.
 */
#include "career/data/cn_department_data_manager.h"

#include <gtest/gtest.h>

#include "career_hub_fixture.h"
#include "platform/core/random.h"
#include "scenes/career_bindings.h"
#include "vehicle/truck_config.h"

using namespace TestSupport;
using Platform::PlayerPrefs;

namespace {

class CNDepartmentDataManagerTest : public CareerTest {};

constexpr CNDepartmentType kAll[] = {CNDepartmentType::Marketing, CNDepartmentType::Building,
                                     CNDepartmentType::Logistics, CNDepartmentType::Staff};

// A department must be below the company's level to rise. At 0 against 0 each type is refused with
// one warning, hence four; at company level 1 a single upgrade passes and the next, 1 against 1,
// is refused.
TEST_F(CNDepartmentDataManagerTest, ADepartmentNeverPassesTheCompany) {
    CareerHub h = BuildCareerHub();
    for (CNDepartmentType type : kAll) {
        EXPECT_FALSE(h.departments->UpGrade(type));
        // Shows that the refusal above comes from the company's level and not from the end of a
        // table.
        EXPECT_FALSE(h.departments->IsMaxLevel(type));
    }
    EXPECT_EQ(LinesWith("Warning 部门等级不能超过公司等级"), 4);
    EXPECT_EQ(CNPlayerDataManager::Money(), 5000);
    EXPECT_EQ(CNDeparmentMarketingDataManager::CurrentLevel(), 0);

    CNPlayerDataManager::SetCompanyLevel(1);
    CNPlayerDataManager::SetMoney(100000);
    // Read before upgrading, because the price belongs to the row of the current level and would
    // be another row's afterwards.
    const int price = h.departments->UpgradeMoneyPrice(CNDepartmentType::Building);
    EXPECT_EQ(price, h.building->dataList[0].moneyCost);
    EXPECT_TRUE(h.departments->UpGrade(CNDepartmentType::Building));
    EXPECT_EQ(CNDeparmentBuildingDataManager::CurrentLevel(), 1);
    EXPECT_EQ(CNPlayerDataManager::Money(), 100000 - price);
    EXPECT_TRUE(Platform::Debug::HistoryContains("Analytics DepartmentBuildingLevel 1"));
    EXPECT_FALSE(h.departments->UpGrade(CNDepartmentType::Building));
    EXPECT_EQ(CNPlayerDataManager::Money(), 100000 - price);
    // The level must come back from the store and not just from memory.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("CNDeparmentBuildingDataLevel"), 1);
}

// Leaving level 0 costs 6000 against a balance of 5000. The company is at level 3, so money is the
// only obstacle.
TEST_F(CNDepartmentDataManagerTest, ShortOfMoneyNothingChanges) {
    CareerHub h = BuildCareerHub({.staff = "0;1;2;0%;6000\n1;2;3;2%;0\n"});
    CNPlayerDataManager::SetCompanyLevel(3);
    EXPECT_FALSE(h.departments->UpGrade(CNDepartmentType::Staff));
    EXPECT_EQ(CNDeparmentStaffDataManager::CurrentLevel(), 0);
    EXPECT_EQ(CNPlayerDataManager::Money(), 5000);
}

// Two rows make level 1 the top. The first upgrade takes 1000 from 5000; the second is refused
// although row 1 carries a price and company level 5 leaves room.
TEST_F(CNDepartmentDataManagerTest, ADepartmentAtItsTopLevelIsNotCharged) {
    CareerHub h = BuildCareerHub({.logistics = "0;1;1;赤骥 T5 牵引车;1000\n1;2;2;赤骥 H8 重卡;1000\n"});
    CNPlayerDataManager::SetCompanyLevel(5);
    EXPECT_TRUE(h.departments->UpGrade(CNDepartmentType::Logistics));
    EXPECT_EQ(CNPlayerDataManager::Money(), 4000);
    EXPECT_TRUE(h.departments->IsMaxLevel(CNDepartmentType::Logistics));
    EXPECT_FALSE(h.departments->UpGrade(CNDepartmentType::Logistics));
    EXPECT_EQ(CNPlayerDataManager::Money(), 4000);
    EXPECT_EQ(CNDeparmentLogisticsDataManager::CurrentLevel(), 1);
    // At the top there is no further row, so the next level's data is the current row itself and
    // callers need no null check for that case.
    EXPECT_EQ(h.logistics->NextLevelData(), h.logistics->CurrentLevelData());
    EXPECT_EQ(h.logistics->TruckCount(), 2);
    EXPECT_EQ(h.logistics->CurrentTruckName(), "赤骥 H8 重卡");
    Scenes::BindCareer();  // the career's view of the scene's vehicle catalogue
    EXPECT_EQ(h.logistics->CurrentTruckData(), nullptr);  // no catalogue in the scene
    {
        Platform::Engine::BuildScope scope;
        Platform::GameObject::Create("Catalogue")->AddComponent<TruckConfig>()->UseShippedCatalogue();
    }
    // The truck is found by comparing the row's name with the titles in the catalogue, so the two
    // must agree to the letter.
    ASSERT_NE(h.logistics->CurrentTruckData(), nullptr);
    EXPECT_EQ(h.logistics->CurrentTruckData()->title, "赤骥 H8 重卡");
    h.logistics->dataList[1].truckName = "不存在的车";  // unknown title: the catalogue's first vehicle
    EXPECT_EQ(h.logistics->CurrentTruckData(), TruckConfig::Instance()->truckList.front());
}

// Neither the company check nor a price of 0 would stop this type, so UpGrade has to refuse it on
// its own.
TEST_F(CNDepartmentDataManagerTest, ATypeOutsideTheFour) {
    CareerHub h = BuildCareerHub();
    const auto other = static_cast<CNDepartmentType>(7);
    EXPECT_TRUE(h.departments->CheckCanUpdate(other));
    EXPECT_EQ(h.departments->UpgradeMoneyPrice(other), 0);
    EXPECT_FALSE(h.departments->IsMaxLevel(other));
    EXPECT_FALSE(h.departments->UpGrade(other));
    EXPECT_EQ(CNPlayerDataManager::Money(), 5000);
}

// At level 1 the 20% becomes a weight of 0.2 + 0.1 = 0.3 in a total of 1.2, so rare orders make up
// a quarter of the draws, up from a tenth. The other two weights stay the same, but their shares
// shrink with the larger total.
TEST_F(CNDepartmentDataManagerTest, RareOrdersWeighByTheMarketingRow) {
    CareerHub h = BuildCareerHub({.marketing = "0;1;2;0;100\n1;1;2;20%;0\n"});
    struct Case {
        int level;
        double rareWeight, total;  // rarePer + 0.1 out of 0.6 + 0.3 + rarePer + 0.1
    } cases[] = {{0, 0.1, 1.0}, {1, 0.3, 1.2}};
    for (const auto& c : cases) {
        CNDeparmentMarketingDataManager::SetCurrentLevel(c.level);
        // A fixed seed makes the draws repeatable, so the test cannot fail by chance from one run
        // to the next.
        Platform::Random::InitState(7);
        int counts[3] = {0, 0, 0};
        // With 40000 draws the standard deviation of a share is below 0.0025, so a tolerance of
        // 0.01 leaves about four of them.
        const int draws = 40000;
        // The result is used as an index, so it must stay between 0 and 2.
        for (int i = 0; i < draws; ++i) ++counts[h.marketing->GetRandomRarityType()];
        EXPECT_NEAR(counts[2] / double(draws), c.rareWeight / c.total, 0.01) << c.level;
        EXPECT_NEAR(counts[1] / double(draws), 0.3 / c.total, 0.01) << c.level;
        EXPECT_NEAR(counts[0] / double(draws), 0.6 / c.total, 0.01) << c.level;
    }
}

// Price lists need four entries; a shorter one leaves the money list empty while the diamonds of
// the same row are still read.
TEST_F(CNDepartmentDataManagerTest, StaffPricesAndDisplayTexts) {
    CareerHub h = BuildCareerHub({.staff = "0;1;2;0%;100\n1;2;3;2%;100\n2;3;4;12.5%;0\n",
                                  .staffPrices = "1;5;10:20:30;1:2:3:4\n4;5;11:21:31:41;2:3:4:5\n"});
    ASSERT_EQ(h.staff->priceUnitList.size(), 2u);
    EXPECT_TRUE(h.staff->priceUnitList[0].moneyPrices.empty());  // only three entries
    EXPECT_EQ(h.staff->priceUnitList[0].diamondPrices, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(h.staff->CurrentPriceUnit(), &h.staff->priceUnitList[0]);
    CNDeparmentStaffDataManager::SetCurrentLevel(2);
    EXPECT_EQ(h.staff->CurrentPriceUnit(), &h.staff->priceUnitList[1]);
    CNDeparmentStaffDataManager::SetCurrentLevel(9);  // beyond every row: the last one
    EXPECT_EQ(h.staff->CurrentPriceUnit(), &h.staff->priceUnitList[1]);
    EXPECT_EQ(h.staff->dataList[1].recruitPerAddString(), "+2%");
    EXPECT_EQ(h.staff->dataList[2].recruitPerAddString(), "+12.5%");
    EXPECT_EQ(h.marketing->dataList[1].rarePerString(), "2%");
    // The level is still 9, so these come from the last staff row as well: 4 people, and 12.5% as
    // the fraction 0.125.
    EXPECT_EQ(h.staff->StaffMaxCount(), 4);
    EXPECT_FLOAT_EQ(h.staff->RecruitPerAddValue(), 0.125f);
}

// The second row has words where a number belongs. Reading stops there, so the third row is lost
// too although it is well formed, and with one row left level 0 is already the top.
TEST_F(CNDepartmentDataManagerTest, BuildingRowsAndABrokenTable) {
    CareerHub h = BuildCareerHub({.building = "0;1;2;600;100\n1;1;3;五百;100\n2;1;4;400;0\n"});
    ASSERT_EQ(h.building->dataList.size(), 1u);  // the broken number ends the table
    EXPECT_EQ(h.building->MaxGarageCount(), 2);
    EXPECT_EQ(h.building->GarageBuildTime(), 600);
    EXPECT_TRUE(h.building->IsMaxLevel());
}

}  // namespace
