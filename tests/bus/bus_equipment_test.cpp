// The bus equipment: the levels a kind is at, what the owned levels add to
// a coach (fare bonus, seats, the fare detail), the level a passenger demand
// is judged at, and buying a level or a bus with the payment stored with it.
#include <gtest/gtest.h>

#include <string>

#include "bus/bus_config_list.h"
#include "bus/passenger_demand.h"
#include "career/data/career_payment.h"
#include "career/data/cn_task_data_unit.h"
#include "platform/core/bindings.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"
#include "vehicle/data_manager.h"

namespace {

using Platform::GameObject;
using Platform::PlayerPrefs;
using Type = TruckEquipData::TruckEquipType;

// Three air-conditioner levels (the first the base level), two television
// levels, one seat level, and rows that do not read.
constexpr const char* kTable =
    "A0;空调;0;0;;0;0\nA1;好空调;0;100;1级;0.1;0.1\nA2;最好空调;0;300;2级;0.2;0.2\n"
    "T0;电视;1;0;;0;0\nT1;大电视;1;200;1级;0.05;0.05\n"
    "S1;软座;3;150;1级;0.35;0\n"
    "bad;短行\nX1;坏类;9;10;1级;0;0\nX2;坏价;0;abc;1级;0;0\n";

// Every test starts from a freshly read table with vehicle 15 selected and no level owned.
class BusEquipment : public TestSupport::EngineTest {
protected:
    TestSupport::TempDir dir{"tg-busequip-"};
    BusConfigList* list = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Platform::Engine::BuildScope scope;
        list = GameObject::Create("BusConfigList")->AddComponent<BusConfigList>();
        list->ReadTable(kTable);
        // Ownership of a level is kept per selected vehicle, so the selection has to be fixed
        // before a test buys or reads anything.
        DataManager::SetSelectTruckID("15");
    }
    // The pointer belongs to the list: look a level up again after another ReadTable. An unknown
    // id gives null, which the tests do not check, so they ask only for ids in the table.
    TruckEquipData* Level(const std::string& id) {
        for (auto& e : list->busEquipList)
            if (e->id == id) return e.get();
        return nullptr;
    }
};

TEST_F(BusEquipment, TheTableSkipsRowsThatDoNotReadAndKeepsKindsInOrder) {
    // Six of nine rows remain. Dropped are the row with too few fields, the one of the unknown
    // kind 9 and the one whose price is no number.
    ASSERT_EQ(list->busEquipList.size(), 6u);
    // The highest level is the count of levels less one: three rows give 2, and a kind without
    // rows gives -1, which tells it apart from a kind with only a base level.
    EXPECT_EQ(list->getEquipMaxLv(Type::KongTiao), 2);
    EXPECT_EQ(list->getEquipMaxLv(Type::WiFi), -1);
    EXPECT_EQ(list->Levels(Type::DianShi).back()->title, "大电视");
}

TEST_F(BusEquipment, TheCurrentLevelIsTheLastOwnedOneAndNoneOwnedReadsZero) {
    // Level 0 does not mean that the base level is owned: with nothing owned the number is 0 too,
    // and only the null from getEquip tells the cases apart.
    EXPECT_EQ(list->getEquipCurLv(Type::KongTiao), 0);
    EXPECT_EQ(list->getEquip(Type::KongTiao), nullptr);
    EXPECT_EQ(list->getEquipName(Type::KongTiao), "");
    Level("A2")->SetHaveBuy(true);  // a level skipped below it
    EXPECT_EQ(list->getEquipCurLv(Type::KongTiao), 2);
    EXPECT_EQ(list->getEquip(Type::KongTiao), Level("A2"));
    EXPECT_EQ(list->getEquipName(Type::KongTiao), "最好空调");
    // Ownership follows the selected vehicle.
    DataManager::SetSelectTruckID("16");
    EXPECT_EQ(list->getEquipCurLv(Type::KongTiao), 0);
}

TEST_F(BusEquipment, OwnedLevelsAddTheirBonusesToTheCoachFareAndSeats) {
    // The coach's task unit reaches the equipment through this binding, so the levels count for it
    // only while it is bound.
    Platform::Bindings::Bind<CoachEquipment>(list);
    EXPECT_FLOAT_EQ(list->getAllEquipMoneyAdd(), 0.0f);
    EXPECT_EQ(CNTaskDataUnit().PassengerCount(), 20);
    EXPECT_FLOAT_EQ(CNTaskDataUnit().RewardPerKM(), 0.3f);
    Level("A1")->SetHaveBuy(true);
    Level("T1")->SetHaveBuy(true);
    Level("S1")->SetHaveBuy(true);
    // The last field of a row is the fare bonus, the one before it the seat bonus. A1 gives 0.1
    // and T1 0.05 to the fare; S1 gives 0.35 to the seats and nothing here.
    EXPECT_FLOAT_EQ(list->getAllEquipMoneyAdd(), 0.15f);
    // 20 seats x (1 + 0.1 + 0.05 + 0.35).
    EXPECT_EQ(CNTaskDataUnit().PassengerCount(), 30);
    EXPECT_FLOAT_EQ(CNTaskDataUnit().RewardPerKM(), 0.3f * 1.15f);
    // The list ends with the test, so the binding must not outlast it. The count falls back to the
    // plain 20 seats at once, although the levels are still owned.
    Platform::Bindings::Unbind<CoachEquipment>();
    EXPECT_EQ(CNTaskDataUnit().PassengerCount(), 20);
}

TEST_F(BusEquipment, OpeningABusOwnsEveryBaseLevelAndNothingElse) {
    // The kind passed in does not narrow the gift: the television's base level T0 comes along with
    // the air conditioner's. S1 is the first row of its kind but has a price, so it is not given.
    list->onOpenBus(Type::KongTiao);
    EXPECT_TRUE(Level("A0")->HaveBuy());
    EXPECT_TRUE(Level("T0")->HaveBuy());
    EXPECT_FALSE(Level("A1")->HaveBuy());
    EXPECT_FALSE(Level("S1")->HaveBuy());
}

TEST_F(BusEquipment, ALevelIsPaidAndOwnedTogetherAndAShortageChangesNothing) {
    // T1 costs 200, which leaves 50 of the 250.
    PlayerPrefs::SetInt("PlayerMoney", 250);
    EXPECT_TRUE(BusConfigList::Buy(*Level("T1")));
    EXPECT_EQ(CareerPayment::Count(PayCurrency::Money), 50);
    EXPECT_TRUE(Level("T1")->HaveBuy());
    EXPECT_FALSE(BusConfigList::Buy(*Level("T1"))) << "owned already";
    EXPECT_FALSE(BusConfigList::Buy(*Level("A2"))) << "short of money";
    EXPECT_FALSE(Level("A2")->HaveBuy());
    // Its price of 0 could be paid from the 50 left, so the refusal comes from its being a base
    // level and not from the balance.
    EXPECT_FALSE(BusConfigList::Buy(*Level("A0"))) << "a base level is not sold";
    EXPECT_EQ(CareerPayment::Count(PayCurrency::Money), 50);
}

TEST_F(BusEquipment, ADemandIsJudgedAtTheLevelOfItsEquipment) {
    Platform::Engine::BuildScope scope;
    auto* demands = GameObject::Create("Demands")->AddComponent<PassengerDemandDataManager>();
    // The rows of a group follow the levels: the first is the demand at level 0, the second the
    // one at level 1.
    demands->demandDataFile =
        "座椅;座椅太硬;硬;要求;20;0\n座椅;座椅真舒服;软;夸奖;0;5\n";
    demands->ReadData();
    PassengerDemandGroup* chair = demands->GetDemandGroup(PassengerDemandType::Chair);
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(chair->CurrentDemand()->demandTip, "座椅太硬");
    // The seat kind has one sold level: owning it is level 0 of one level,
    // so add a base level below it as the shipped table has.
    list->ReadTable("S0;座椅;3;0;;0;0\nS1;软座;3;150;1级;0.35;0\n");
    EXPECT_EQ(chair->CurrentLevel(), 0);
    Level("S1")->SetHaveBuy(true);
    EXPECT_EQ(chair->CurrentLevel(), 1);
    EXPECT_EQ(chair->CurrentDemand()->demandTip, "座椅真舒服");
}

}  // namespace

#include "bus/bs_city_map_view.h"

namespace {

TEST(BusCityMapPlaces, StopsLieAtTheirFirstSpawnChunksAndABrokenMapGivesNone) {
    const std::string map =
        R"({"cityDatas":[{"id":10000,"spawnChunckIds":[1,2]},{"id":10001,"spawnChunckIds":[2]},)"
        R"({"id":10002,"spawnChunckIds":[]},{"id":10003,"spawnChunckIds":[9]}],)"
        R"("chunckDatas":[{"id":1,"position":[0,0,0]},{"id":2,"position":[1.0,0,2.0]},{"id":3}]})";
    BSCityMapPlaces places = BSCityMapPlaces::Read(map);
    // Of four stops two get a place. 10000 lists chunks 1 and 2 and takes the first; chunk 3 has
    // no position, but no stop refers to it.
    ASSERT_EQ(places.places.size(), 2u);
    // The map is seen from above: its y is the third number of the chunk's position, not the
    // height in the middle.
    EXPECT_FLOAT_EQ(places.places["10001"].x, 1.0f);
    EXPECT_FLOAT_EQ(places.places["10001"].y, 2.0f);
    EXPECT_EQ(places.places.count("10002"), 0u) << "no spawn chunk";
    EXPECT_EQ(places.places.count("10003"), 0u) << "an unknown chunk";
    // Text that is not JSON and valid JSON of the wrong shape both end in an empty result, not in
    // an exception.
    EXPECT_TRUE(BSCityMapPlaces::Read("{not json").places.empty());
    EXPECT_TRUE(BSCityMapPlaces::Read("[1,2]").places.empty());
}

}  // namespace
