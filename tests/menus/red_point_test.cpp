// The red dots of the menu buttons over a table of profile states.
#include "menus/red_point_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "career/career_hub_fixture.h"
#include "career/data/cn_city_data_manager.h"
#include "platform/ui/image.h"
#include "vehicle/truck_config.h"

namespace red_point_test {

// Puts the career managers into a given state, builds a red dot of one type and checks whether it
// shows as frames pass. The table test sets each state before building its dot, which must be
// hidden at first and right one frame later. That state is shared between rows through static
// setters and the neighbours object, so it is put back after each row. The vehicle test instead
// keeps one dot alive and changes ownership under it to see how soon the dot follows.
class RedPointTest : public TestSupport::CareerTest {
protected:
    TestSupport::CareerHub hub;
    void SetUp() override {
        CareerTest::SetUp();
        hub = TestSupport::BuildCareerHub();
    }
    // Two garages in one city of the career city list.
    void TwoGarages() {
        auto* cities = Platform::GameObject::Create("Cities")->AddComponent<CNCityDataManager>();
        CNCityDataManager::SetInstance(cities);
        auto city = std::make_shared<CNCityDataManager::CityData>();
        city->cityID = "1";
        city->garageCount = 2;
        cities->cityList.push_back(city);
    }
    // The type is assigned only after AddComponent returns, so it cannot yet be known while the
    // component is being added; the tests run a frame before expecting it to count.
    RedPointManager* Dot(RedPointType type) {
        auto* go = Platform::GameObject::Create("Dot");
        go->AddComponent<Platform::Image>();
        auto* dot = go->AddComponent<RedPointManager>();
        dot->redPointType = type;
        return dot;
    }
    static void Found() {
        CNCompanyDataManager::SetCompanyIsOpen(true);
        CNPlayerDataManager::SetCompanyLevel(1);
    }
};

TEST_F(RedPointTest, EachKindFollowsItsProfileState) {
    struct Case {
        std::string what;
        RedPointType type;
        std::function<void()> state;
        bool shown;
    };
    TwoGarages();
    const Case cases[] = {
        {"none", RedPointType::None, [] {}, false},
        {"garage manager", RedPointType::GarageManager, [] {}, false},
        {"distribution", RedPointType::DistributionTaskStaff, Found, false},
        {"founding ready", RedPointType::CompanyUpgrade, [] {}, true},
        {"company at the top", RedPointType::CompanyUpgrade, [] { CNPlayerDataManager::SetCompanyLevel(11); }, false},
        {"department before founding", RedPointType::DepartmentAll, [] { CNPlayerDataManager::SetMoney(10000000);
                                                                           CNPlayerDataManager::SetCompanyLevel(3); },
         false},
        {"department affordable", RedPointType::DepartmentMarking, [] { Found(); CNPlayerDataManager::SetMoney(10000000); },
         true},
        {"department short of money", RedPointType::DepartmentBuilding, [] { Found(); CNPlayerDataManager::SetMoney(0); },
         false},
        {"department at the company level", RedPointType::DepartmentLogistics,
         [] { Found(); CNPlayerDataManager::SetMoney(10000000); CNDeparmentLogisticsDataManager::SetCurrentLevel(1); },
         false},
        {"all departments, staff one affordable", RedPointType::DepartmentAll,
         [] {
             // Found puts the company at level 1 and three departments are raised to the same
             // level, which hides their dots. Staff stays at 0, so it alone turns the combined dot
             // on.
             Found();
             CNPlayerDataManager::SetMoney(10000000);
             CNDeparmentMarketingDataManager::SetCurrentLevel(1);
             CNDeparmentBuildingDataManager::SetCurrentLevel(1);
             CNDeparmentLogisticsDataManager::SetCurrentLevel(1);
         },
         true},
        {"a driver waits for a free garage", RedPointType::StaffManager,
         [this] {
             // TwoGarages gives 2 garages; with 1 in use, 1 is free for the driver without one.
             // The next row has 2 in use, so none is left and the dot stays off.
             Found();
             neighbours.inUseStaff = 1;
             neighbours.noGarageStaff = 1;
         },
         true},
        {"every garage in use", RedPointType::StaffManager,
         [this] {
             Found();
             neighbours.inUseStaff = 2;
             neighbours.noGarageStaff = 1;
         },
         false},
        {"staff centre before founding", RedPointType::StaffCenter, [this] { neighbours.newCandidates = true; },
         false},
    };
    for (const Case& c : cases) {
        c.state();
        RedPointManager* dot = Dot(c.type);
        EXPECT_FALSE(dot->shown()) << c.what << ": hidden from wake";
        Frame();
        EXPECT_EQ(dot->shown(), c.shown) << c.what;
        Platform::Object::DestroyImmediate(dot->gameObject());
        // Money is not put back here, so a new row that depends on it should set its own amount.
        CNCompanyDataManager::SetCompanyIsOpen(false);
        CNPlayerDataManager::SetCompanyLevel(0);
        for (auto set : {&CNDeparmentMarketingDataManager::SetCurrentLevel, &CNDeparmentBuildingDataManager::SetCurrentLevel,
                         &CNDeparmentLogisticsDataManager::SetCurrentLevel, &CNDeparmentStaffDataManager::SetCurrentLevel})
            set(0);
        neighbours = {};
        neighbours.BindAll();
    }
}

TEST_F(RedPointTest, VehicleDotsChangeAtMostOncePerSecond) {
    auto* catalogue = Platform::GameObject::Create("Vehicles");
    auto* config = catalogue->AddComponent<TruckConfig>();
    config->UseShippedCatalogue();
    RedPointManager* dot = Dot(RedPointType::TruckShopHead);
    Frame();
    ASSERT_TRUE(dot->shown()) << "an open vehicle is not owned yet";
    // Vehicles above the company level stay unowned, and the dot must still go out: a locked
    // vehicle does not count.
    for (auto& truck : config->truckList)
        if (truck->unlockLevel <= CNPlayerDataManager::CompanyLevel()) truck->SetHaveBuy(true);
    // The first check, 0.5 seconds after the purchase, still sees the old answer; the second comes
    // at 0.5 + 0.6 = 1.1 seconds, past the one-second interval.
    Seconds(0.5);
    EXPECT_TRUE(dot->shown());
    Seconds(0.6);
    EXPECT_FALSE(dot->shown());
}

}  // namespace red_point_test
