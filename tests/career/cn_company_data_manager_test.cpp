/*
 * Follows the company from founding to its top level, along with the conditions, rewards and table
 * rows that drive it. A test gives the level table as text to the career hub, while the garages
 * and cities come from a separate city manager filled by hand, and staff, trucks and trailers from
 * the fake neighbours. Pressing the upgrade button measures the next row's conditions against
 * those sources, then either warns or raises the level and pays into the player's balance. The
 * player starts with 5000 money and 20 premium units, which the expected sums build on.
 */
#include "career/data/cn_company_data_manager.h"

#include <gtest/gtest.h>

#include "career/data/cn_city_data_manager.h"
#include "career/screens/game_button_lock_pane.h"
#include "career_hub_fixture.h"

using namespace TestSupport;
using Platform::PlayerPrefs;

namespace {

class CNCompanyDataManagerTest : public CareerTest {
protected:
    void SetUp() override {
        // The base goes first: it sets up the engine in which the city object is then created.
        CareerTest::SetUp();
        cities = Platform::GameObject::Create("Cities")->AddComponent<CNCityDataManager>();
        CNCityDataManager::SetInstance(cities);
    }
    // An active city (open, no activation cost) with garages, unlocked at
    // the company level.
    void AddCity(const std::string& name, int garages, int unlockLevel = 0) {
        auto city = std::make_shared<CNCityDataManager::CityData>();
        // Numbered from 1 in the order added, so ids stay distinct within a test.
        city->cityID = std::to_string(cities->cityList.size() + 1);
        city->cityName = name;
        // Set directly on the object, so no stored garage count is needed.
        city->garageCount = garages;
        city->cityUnlockLevel = unlockLevel;
        cities->cityList.push_back(city);
    }
    // The garages over all cities (held by the first city).
    void SetGarages(int garages) {
        // Makes sure there is a first city to hold the count. The total equals the given number
        // only while the other cities have no garages.
        if (cities->cityList.empty()) AddCity("北京", 0);
        cities->cityList.front()->garageCount = garages;
    }
    // Levels 0 to 11; level i pays i × 1000 money and i premium units,
    // level 11 asks for 3 garages.
    static std::string Table() {
        std::string t;
        // Row 10 reads "10;;10000;10" and row 11 "11;拥有车库:3;11000;11".
        for (int i = 0; i <= 11; ++i)
            t += std::to_string(i) + ";" + (i == 11 ? "拥有车库:3" : "") + ";" + std::to_string(i * 1000) + ";" +
                 std::to_string(i) + "\n";
        return t;
    }
    CNCityDataManager* cities = nullptr;
};

TEST_F(CNCompanyDataManagerTest, FoundingTestsTheFoundingRowAndPaysTheFirstTableRow) {
    CareerHub h = BuildCareerHub({.companyLevels = "0;;500;5\n1;;1000;1\n"});
    // The founding row's own rewards differ from those of table row 0, so the balance tells which
    // of the two was paid.
    h.company->unOpenCompanyUnit = {0, {{ConditionType::GarageCount, 1}}, 85000, 20};
    // Both gift values start away from their reset state, so the checks after founding can see
    // them change.
    PlayerPrefs::SetInt("curReceiveAwardState2", 0);
    CNPlayerDataManager::SetReceiveAwardCd(99999);

    h.company->UpgradeButton();  // no garage yet
    EXPECT_FALSE(CNCompanyDataManager::CompanyIsOpen());
    EXPECT_EQ(CNPlayerDataManager::Money(), 5000);
    EXPECT_TRUE(Platform::Debug::HistoryContains("Warning 抱歉，未达到公司升级要求"));

    SetGarages(1);
    h.company->UpgradeButton();
    EXPECT_TRUE(CNCompanyDataManager::CompanyIsOpen());
    EXPECT_EQ(CNPlayerDataManager::CompanyLevel(), 0);
    // 5000 + 500 and 20 + 5 come from table row 0; the 85000 and 20 of the founding row are not
    // paid by the button.
    EXPECT_EQ(CNPlayerDataManager::Money(), 5500);
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 25);
    // The free gifts start again.
    EXPECT_EQ(CNPlayerDataManager::GetReceiveAwardCd(), 0);
    EXPECT_EQ(CNPlayerDataManager::GetReceiveAwardState(2), 1);
    EXPECT_TRUE(Platform::Debug::HistoryContains("Analytics CompanyLevel CompanyCreate"));
    EXPECT_TRUE(Platform::Debug::HistoryContains("Analytics CompanyCreateCityTaskTimes CityTaskTimes:0"));
    // Drops the values held in memory, so the flag read next must have been saved by the founding
    // itself.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("GameCompanyIsOpen"), 1);
    // From now on the table's rows are the next levels.
    EXPECT_EQ(h.company->NextCompanyLevelData(), &h.company->companyLevelUnitList[1]);
}

TEST_F(CNCompanyDataManagerTest, TheCompanyStopsAtLevelEleven) {
    CareerHub h = BuildCareerHub({.companyLevels = Table()});
    // Without this the button would try to found the company instead of raising its level.
    CNCompanyDataManager::SetCompanyIsOpen(true);
    CNPlayerDataManager::SetCompanyLevel(10);
    SetGarages(3);
    h.company->UpgradeButton();
    EXPECT_EQ(CNPlayerDataManager::CompanyLevel(), 11);
    EXPECT_EQ(CNPlayerDataManager::Money(), 5000 + 11000);
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 20 + 11);
    EXPECT_TRUE(Platform::Debug::HistoryContains("Analytics CompanyLevel 11"));

    h.company->UpgradeButton();  // the next row is still row 11, and complete
    EXPECT_EQ(CNPlayerDataManager::CompanyLevel(), 11);
    // The three garages still meet row 11, so it is the level limit that refuses, and the reward
    // is not paid a second time.
    EXPECT_EQ(CNPlayerDataManager::Money(), 16000);
    EXPECT_TRUE(Platform::Debug::HistoryContains("您暂时无法对公司进行升级"));
}

TEST_F(CNCompanyDataManagerTest, ConditionsAndTheirTexts) {
    CareerHub h = BuildCareerHub({.companyLevels = "0;角色等级:0-拥有车库:2-在岗司机:2;0;0\n"});
    // Conditions are separated by "-" and written as name:value. Level 0 of 0 and garages 2 of 2
    // are met, so the drivers, 1 of 2, are what is left.
    const auto& row = h.company->companyLevelUnitList[0];
    SetGarages(2);
    neighbours.inUseStaff = 1;
    ASSERT_NE(row.GetUnCompleteCondition(), nullptr);
    EXPECT_EQ(row.GetUnCompleteCondition()->conditionType, ConditionType::InUseStaffCount);
    EXPECT_EQ(row.GetUnCompleteCondition()->CurrentInfoShow(), "在岗司机:1/2");
    EXPECT_EQ(row.unlockConditionList[0].CurrentInfoShow(), "角色等级:0/0");
    neighbours.inUseStaff = 2;
    EXPECT_TRUE(row.IsComplete());
    EXPECT_TRUE(CNCompanyDataManager::CompanyLevelUnit{}.IsComplete());  // no conditions
}

TEST_F(CNCompanyDataManagerTest, TableReading) {
    // A misspelt name measures 0, an item without a value is skipped, and a
    // broken number ends the table.
    CareerHub h =
        BuildCareerHub({.companyLevels = "0;角色登记:0-车库;100;1\n1;拥有车库:1;200;2\n2;;三百;3\n3;;400;4\n"});
    // Row 2 has 三百 where a number belongs. Reading ends there, so the well-formed row 3 is lost
    // too and rows 0 and 1 remain.
    ASSERT_EQ(h.company->companyLevelUnitList.size(), 2u);
    const auto& first = h.company->companyLevelUnitList[0];
    ASSERT_EQ(first.unlockConditionList.size(), 1u);
    // The unknown name stays in the list under the kind Count; only 车库, which has no value, is
    // dropped.
    EXPECT_EQ(first.unlockConditionList[0].conditionType, ConditionType::Count);
    EXPECT_TRUE(first.IsComplete());  // 0 >= 0
    EXPECT_TRUE(Platform::Debug::HistoryContains("角色登记"));
    EXPECT_TRUE(Platform::Debug::HistoryContains("table read stops"));
    CNPlayerDataManager::SetCompanyLevel(9);  // beyond the table: its last row
    EXPECT_EQ(h.company->CurrentCompanyLevelData(), &h.company->companyLevelUnitList[1]);
}

TEST_F(CNCompanyDataManagerTest, UnlockedCityNames) {
    AddCity("北京", 0, 1);
    AddCity("保定", 0, 2);
    AddCity("石家庄", 0, 2);
    // A row made by hand is enough, since the names are looked up in the city manager by the row's
    // level.
    CNCompanyDataManager::CompanyLevelUnit row;
    row.companyLevel = 2;
    // The level must match exactly: 北京, unlocked at 1, is not repeated at 2.
    EXPECT_EQ(row.UnlockCityNames(), "保定,石家庄");
    row.companyLevel = 3;
    EXPECT_EQ(row.UnlockCityNames(), "无");
}

TEST_F(CNCompanyDataManagerTest, RegistrationBonus) {
    // Must come before the hub is built, as that creates the manager. 5000 + 85000 and 20 + 20
    // give the sums below.
    CNCompanyDataManager::GetRegisterCompanyReward();  // no manager: the standing bonus
    EXPECT_EQ(CNPlayerDataManager::Money(), 90000);
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 40);
    CareerHub h = BuildCareerHub();
    h.company->unOpenCompanyUnit.moneyReward = 1000;
    h.company->unOpenCompanyUnit.diamondReward = 1;
    // Now the manager's founding row decides: 1000 and 1 are added to the 90000 and 40 already
    // held.
    CNCompanyDataManager::GetRegisterCompanyReward();
    EXPECT_EQ(CNPlayerDataManager::Money(), 91000);
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 41);
    EXPECT_TRUE(Platform::Debug::HistoryContains("恭喜公司注册成功！\n这是给您的创业补贴资金"));
}

TEST_F(CNCompanyDataManagerTest, ConditionKindsAreMeasuredByTheirOwners) {
    // The hub is built for its effect alone. Level 0 takes 100 experience, so the 150 set next put
    // the player at level 1.
    [[maybe_unused]] CareerHub h = BuildCareerHub({.xpLevels = "0;100;1\n1;100;1\n2;100;1\n"});
    PlayerXPManager::SetPlayerXP(150.0f);
    for (const char* name : {"北京", "天津", "保定", "石家庄"}) AddCity(name, 0);
    // All five go to 北京, the first city; the other three keep 0, and the total is 5.
    SetGarages(5);
    neighbours.bigTrucks = 2;
    neighbours.trailers = 3;
    neighbours.inUseStaff = 6;
    struct Case {
        const char* name;
        int value;
    } cases[] = {{"角色等级", 1}, {"已拓展城市", 4}, {"拥有车库", 5}, {"已使用城市", 0},
                 {"在岗司机", 6}, {"牵引车数量", 2}, {"挂车数量", 3}, {"别的", 0}};
    for (const auto& c : cases) {
        // A name that is not known, such as 别的, becomes Count, which measures 0 and has no name to
        // turn back into.
        const ConditionType type = CNConditionDataManager::StringToCondition(c.name);
        EXPECT_EQ(CNConditionDataManager::CurrentConditionValue(type), c.value) << c.name;
        if (type != ConditionType::Count) {
            EXPECT_EQ(CNConditionDataManager::ConditionToString(type), c.name);
        }
    }
    EXPECT_EQ(CNConditionDataManager::ConditionToString(ConditionType::Count), "");
}

TEST_F(CNCompanyDataManagerTest, LockOverlaysVanishOnceTheCompanyIsFounded) {
    // Keeps its default unlock type, the one that waits for the company to be founded.
    auto* company = Platform::GameObject::Create("CompanyLock")->AddComponent<GameButtonLockPane>();
    auto* city = Platform::GameObject::Create("CityLock")->AddComponent<GameButtonLockPane>();
    city->unlockType = GameButtonLockPane::UnlockType::CityLevelPass2;
    Frame(2);
    EXPECT_TRUE(company->gameObject()->activeSelf());
    EXPECT_FALSE(city->gameObject()->activeSelf());  // never seen
    CNCompanyDataManager::SetCompanyIsOpen(true);
    // The overlay notices the founding on a later frame, not at the moment the flag is set.
    Frame();
    EXPECT_FALSE(company->gameObject()->activeSelf());
}

}  // namespace
