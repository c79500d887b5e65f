// What the career data does when a scene left one of its neighbours unbound:
// the lines the traces read are written all the same, the missing interface
// is named once as an error, and every answer is the one of an absent
// neighbour (no popup, the stored guide step, no drivers, no vehicles).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "career/data/career_menus.h"
#include "career/data/career_staff_roster.h"
#include "career/data/career_vehicles.h"
#include "career/data/tc_vehicle_classes.h"
#include "platform/core/debug.h"
#include "platform/storage/player_prefs.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace {

using Platform::Debug;

class CareerNeighboursTest : public TestSupport::EngineTest {
protected:
    TestSupport::TempDir dir{"tg-neighbours-"};
    void SetUp() override {
        EngineTest::SetUp();
        Platform::PlayerPrefs::Reload();
        Debug::ClearHistory();
    }
    static int Lines(const std::string& text) {
        const auto& h = Debug::History();
        return static_cast<int>(
            std::count_if(h.begin(), h.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }
};

TEST_F(CareerNeighboursTest, UnboundTheLinesAreWrittenTheGapNamedOnceAndTheAnswersThoseOfNoNeighbour) {
    CareerMenu::ShowWarningText("技能点数不足");
    CareerMenu::ShowCompanyReward(100, 2, "补贴");
    CareerMenu::Navigate("OpenTaskMap");
    EXPECT_EQ(Lines("Warning 技能点数不足"), 1);
    EXPECT_EQ(Lines("Warning CompanyReward 100 2 补贴"), 1);
    EXPECT_EQ(Lines("Navigate OpenTaskMap"), 1);
    EXPECT_EQ(Lines("Unbound interface CareerMenus"), 1);

    Platform::PlayerPrefs::SetInt("MenuGuideStep", 4);
    EXPECT_EQ(CareerMenu::MenuGuideStep(), 4);
    EXPECT_FALSE(CareerMenu::WarningPopupShowing());

    EXPECT_EQ(CareerStaff::StaffCount() + CareerStaff::InUseStaffCount() + CareerStaff::InUseCityCount() +
                  CareerStaff::NoGarageStaffCount(),
              0);
    EXPECT_TRUE(CareerStaff::Placements().empty());
    EXPECT_FALSE(CareerStaff::HaveNewCandidates());

    EXPECT_EQ(CareerVehicle::BigTruckOwnCount() + CareerVehicle::TrailOwnCount(), 0);
    const CareerVehicles::TrailerInfo trailer = CareerVehicle::TrailerByName("冷藏半挂车");
    EXPECT_EQ(trailer.unlockLevel, 0);
    EXPECT_TRUE(trailer.owned) << "without a catalogue no trailer stands in the way";
    EXPECT_EQ(CareerVehicle::TruckTitled("赤骥 H8 重卡"), nullptr);

    EXPECT_EQ(TCVehicleClass::GetKMMoney(TCCarType::Truck), 50);
    EXPECT_EQ(TCVehicleClass::GetStartMoney(TCCarType::Truck), 200);
    EXPECT_FALSE(TCVehicleClass::GetTypeCarIsEnable(TCCarType::Bus));
    EXPECT_FLOAT_EQ(TCVehicleClass::GetEnableTypeMaxDistance(TCCarType::Bus), 300.0f);
    TCCarType type = TCCarType::Bus;
    EXPECT_FALSE(TCVehicleClass::GetRandomEnableCarType(type));

    for (const char* name : {"CareerStaffRoster", "CareerVehicles", "TCVehicleClasses"})
        EXPECT_EQ(Lines(std::string("Unbound interface ") + name), 1) << name;
}

}  // namespace
