/*
 * Checks how the vehicle catalogue answers look-ups by id and selection, ownership counts, unlocks
 * by company level, and the values of a vehicle class. The fixture's Catalogue takes vehicle and
 * trailer records and yields the TruckConfig the tests question. Selection, purchases, company
 * level and the task vehicle are held outside that object, so a test changes them and asks the
 * same config again. Look-ups by id fall back to the first record on a miss, while a class with no
 * vehicles answers fixed defaults or null.
 */
#include "vehicle/truck_config.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "career/data/career_vehicles.h"
#include "career/data/cn_player_data_manager.h"
#include "career/data/tc_game_config.h"
#include "vehicle/tc_vehicle_catalogue.h"
#include "platform/core/material.h"
#include "platform/core/random.h"
#include "scenes/career_bindings.h"
#include "vehicle_fixture.h"

using Platform::Color;
using Size = TruckData::TruckSize;

namespace {

class TruckConfigTest : public VehicleTest::VehicleFixture {
protected:
    // taskCarData is static, so a task vehicle set by one test would outlive it, hold its record
    // and influence GetBestTruckData in the next. It is dropped before the base fixture tears
    // down.
    void TearDown() override {
        TCGameConfig::taskCarData.reset();
        VehicleFixture::TearDown();
    }
};

TEST_F(TruckConfigTest, SelectionLookUpsFallBackToTheFirstRecord) {
    TruckConfig* config = Catalogue({Truck("1"), Truck("2"), Truck("3")});
    EXPECT_EQ(DataManager::SelectTruckID(), "1");
    EXPECT_EQ(config->CurrentTruckData()->id, "1");
    EXPECT_EQ(config->CurrentShowTruckData()->id, "1");

    DataManager::SetSelectTruckID("3");
    EXPECT_EQ(config->CurrentTruckData()->id, "3");
    // The number is the zero-based place in the catalogue: "3" is the third record, so 2.
    EXPECT_EQ(config->CurrentTruckNumberID(), 2);

    DataManager::SetSelectTruckID("99");  // a vehicle that is no longer in the catalogue
    DataManager::SetSelectShowTruckID("");
    EXPECT_EQ(config->CurrentTruckData()->id, "1");
    EXPECT_EQ(config->CurrentShowTruckData()->id, "1");
    EXPECT_EQ(config->GetTruckDataFromID("2")->id, "2");
    // A miss gives the first record, not null, so a caller cannot tell an unknown id from a real
    // hit on "1".
    EXPECT_EQ(config->GetTruckDataFromID("nope")->id, "1");
}

TEST_F(TruckConfigTest, TrailerLookUpsFallBackToTheFirstBody) {
    TruckConfig* config = Catalogue({Truck("1")}, {Body("101", "平板", 0), Body("102", "冷藏", 5000)});
    EXPECT_EQ(DataManager::SelectTruckBodyID(), "101");
    EXPECT_EQ(config->GetTruckBodyFromName("冷藏")->id, "102");
    EXPECT_EQ(config->GetTruckBodyFromName("")->id, "101");
    EXPECT_EQ(config->GetTruckBodyFromID("107")->id, "101");
    DataManager::SetSelectTruckBodyID("102");
    EXPECT_EQ(config->CurTruckBodyData()->id, "102");
}

TEST_F(TruckConfigTest, WakeNumbersTheRecordsAndAppliesTheirColours) {
    auto head = std::make_shared<Platform::Material>("m_head");
    // The material is registered before Catalogue runs, because the config looks it up and paints
    // it while waking. The look-up path is the folder plus headMaterialName.
    Platform::Resources::Register("Bus/Materials/m_head", head);
    auto second = Truck("2");
    second->headMaterialName = "m_head";
    second->SetHeadColor(Color(0.0f, 0.5f, 1.0f, 1.0f));
    auto third = Truck("3");
    // Waking has to replace this 9 by the record's zero-based place, 2.
    third->numberID = 9;

    Catalogue({Truck("1"), second, third});
    EXPECT_EQ(second->numberID, 1);
    EXPECT_EQ(third->numberID, 2);
    EXPECT_EQ(head->color, Color(0.0f, 0.5f, 1.0f, 1.0f));
}

TEST_F(TruckConfigTest, BigVehiclesAndOwnership) {
    auto big4 = Truck("4", TCCarType::Truck, Size::Middle);
    auto big5 = Truck("5", TCCarType::Truck, Size::Big);
    auto small6 = Truck("6");
    TruckConfig* config = Catalogue({Truck("1"), Truck("2"), big4, big5, small6});

    // Nothing big owned yet; the first big vehicle stands in for a small selection.
    EXPECT_EQ(config->CurrentBestOwnBigTruckData(), nullptr);
    EXPECT_EQ(config->CurrentBigTruckData(), big4);
    EXPECT_EQ(config->CurrentSmallTruckData(), small6);

    big4->SetHaveBuy(true);
    big5->SetHaveBuy(true);
    EXPECT_EQ(config->CurrentBestOwnBigTruckData(), big5);  // the later of the two
    EXPECT_EQ(config->BigTruckOwnCount(), 2);
    // The two purchases plus vehicle "1", which counts as owned without being bought.
    EXPECT_EQ(config->TruckGetHaveNum(), 3);
    EXPECT_FLOAT_EQ(config->getTruckUnLockNum(), 3.0f);

    config->ChangeSelectSmallToBig();
    EXPECT_EQ(DataManager::SelectTruckID(), "5");
    DataManager::SetSelectTruckID("4");
    EXPECT_EQ(config->CurrentBigTruckData(), big4);
    config->ChangeSelectSmallToBig();  // a big selection stays
    EXPECT_EQ(DataManager::SelectTruckID(), "4");
}

TEST_F(TruckConfigTest, RedDotsFollowTheCompanyLevel) {
    auto t2 = Truck("2");
    t2->unlockLevel = 3;
    TruckConfig* config =
        Catalogue({Truck("1"), t2}, {Body("101", "平板", 0), Body("102", "厢式", 5000, 2), Body("103", "冷藏", 9000, 5)});
    CNPlayerDataManager::SetCompanyLevel(2);
    // At level 2 vehicle "2" still waits for level 3, so the vehicle dot stays off. Trailer "102"
    // is unlocked and not yet bought, which lights the trailer dot.
    EXPECT_FALSE(config->HeadHaveNewBuy());
    EXPECT_TRUE(config->HeadHaveTrailBuy());
    EXPECT_EQ(config->TrailOwnCount(), 1);      // the free one

    CNPlayerDataManager::SetCompanyLevel(3);
    EXPECT_TRUE(config->HeadHaveNewBuy());
    t2->SetHaveBuy(true);
    config->truckBodyList[1]->SetHaveBuy(true);
    // A dot needs something both unlocked and unbought. After the two purchases that leaves
    // trailer "103", which waits for level 5, so both dots go out.
    EXPECT_FALSE(config->HeadHaveNewBuy());
    EXPECT_FALSE(config->HeadHaveTrailBuy());
    EXPECT_EQ(config->TrailOwnCount(), 2);
}

TEST_F(TruckConfigTest, TrailerOpenCountIsTheBodiesTheCompanyLevelUnlocked) {
    TruckConfig* config =
        Catalogue({Truck("1")}, {Body("101", "平板", 0), Body("102", "厢式", 5000, 2), Body("103", "冷藏", 9000, 5)});
    // Company level -> bodies unlocked (unlock levels 0, 2, 5).
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 2}, {4, 2}, {5, 3}, {9, 3}};
    // The pairs sit on and beside the thresholds: a body opens at its own level, so 1 still gives
    // one body and 2 gives two. Bodies count here without being bought.
    for (auto [level, open] : cases) {
        CNPlayerDataManager::SetCompanyLevel(level);
        EXPECT_EQ(config->getTrailerOpenNum(), open) << "company level " << level;
    }
}

TEST_F(TruckConfigTest, AClassWithoutVehiclesAnswersTheDefaults) {
    TruckConfig* config = Catalogue({Truck("1")});
    const TCCarType none = TCCarType::SuperCar;
    EXPECT_TRUE(config->GetTypeCarList(none).empty());
    EXPECT_FALSE(config->GetTypeCarIsEnable(none));
    EXPECT_EQ(config->GetTypeMaxPassengerCount(none), 1);
    EXPECT_EQ(config->GetEnableTypeMaxPassengerCount(none), 1);
    EXPECT_FLOAT_EQ(config->GetTypeMaxDistance(none), 300.0f);
    EXPECT_FLOAT_EQ(config->GetEnableTypeMaxDistance(none), 300.0f);
    // Null here, unlike the look-ups by id: an empty class has no record to fall back to, so
    // callers must check.
    EXPECT_EQ(config->GetBestTruckData(none), nullptr);
    EXPECT_EQ(config->GetKMMoney(none), 50);
    EXPECT_EQ(config->GetStartMoney(none), 200);
}

TEST_F(TruckConfigTest, ClassValuesCountOwnedVehiclesSeparately) {
    auto bus1 = Truck("21", TCCarType::Bus);
    bus1->maxPassengerCount = 20;
    bus1->maxDistance = 200.0f;
    bus1->kmMoney = 30;
    auto bus2 = Truck("22", TCCarType::Bus);
    bus2->maxPassengerCount = 45;
    bus2->maxDistance = 1200.0f;
    bus2->kmMoney = 40;
    bus2->qibuMoney = 150;
    TruckConfig* config = Catalogue({Truck("1"), bus1, bus2});

    EXPECT_EQ(config->GetTypeMaxPassengerCount(TCCarType::Bus), 45);
    EXPECT_FLOAT_EQ(config->GetTypeMaxDistance(TCCarType::Bus), 1200.0f);
    // The plain getters take the maximum over the whole class, the Enable ones over owned
    // vehicles. No bus is owned, so the answer is the default 1, not 45.
    EXPECT_EQ(config->GetEnableTypeMaxPassengerCount(TCCarType::Bus), 1);
    EXPECT_EQ(config->GetBestTruckData(TCCarType::Bus), bus1);  // none owned: the first of the class
    // The money values come from the vehicle GetBestTruckData picks: 30 from bus1 now, and bus2's
    // 150 below once it is owned.
    EXPECT_EQ(config->GetKMMoney(TCCarType::Bus), 30);

    bus2->SetHaveBuy(true);
    EXPECT_EQ(config->GetTypeEnableCarList(TCCarType::Bus), std::vector<TruckConfig::TruckDataRef>{bus2});
    EXPECT_EQ(config->GetEnableTypeMaxPassengerCount(TCCarType::Bus), 45);
    EXPECT_FLOAT_EQ(config->GetEnableTypeMaxDistance(TCCarType::Bus), 1200.0f);
    EXPECT_EQ(config->GetBestTruckData(TCCarType::Bus), bus2);
    EXPECT_EQ(config->GetStartMoney(TCCarType::Bus), 150);
}

TEST_F(TruckConfigTest, TheTaskVehicleWinsWhenItIsACandidate) {
    auto car1 = Truck("31", TCCarType::Luxury);
    auto car2 = Truck("32", TCCarType::Luxury);
    auto car3 = Truck("33", TCCarType::Luxury);
    TruckConfig* config = Catalogue({Truck("1"), car1, car2, car3});
    car1->SetHaveBuy(true);
    car2->SetHaveBuy(true);

    TCGameConfig::taskCarData = car2;  // owned, of the class, not first
    EXPECT_EQ(config->GetBestTruckData(TCCarType::Luxury), car2);
    TCGameConfig::taskCarData = car3;  // not owned while others are: not a candidate
    EXPECT_EQ(config->GetBestTruckData(TCCarType::Luxury), car1);
    TCGameConfig::taskCarData = car2;
    // The task vehicle is of another class, so it is ignored and the owned "1" answers for trucks.
    EXPECT_EQ(config->GetBestTruckData(TCCarType::Truck)->id, "1");
}

TEST_F(TruckConfigTest, EnabledClassesInOrderAndRandomPick) {
    auto suv = Truck("41", TCCarType::OffRoad);
    auto eco = Truck("42", TCCarType::Economic);
    TruckConfig* config = Catalogue({Truck("1"), suv, eco, Truck("43", TCCarType::Bus)});
    suv->SetHaveBuy(true);
    eco->SetHaveBuy(true);
    // Bus is absent because "43" is not owned; Truck is present through vehicle "1". The order is
    // not that of the catalogue, where Truck comes first.
    const std::vector<TCCarType> expected{TCCarType::Economic, TCCarType::OffRoad, TCCarType::Truck};
    EXPECT_EQ(config->GetEnableCarTypeList(), expected);

    // A fixed seed makes the draws repeatable. Sixty draws leave ample room for all three classes
    // to turn up, and a pick outside them stops the test at once.
    Platform::Random::InitState(7);
    std::vector<TCCarType> seen;
    for (int i = 0; i < 60; ++i) {
        const TCCarType pick = config->GetRandomEnableCarType();
        ASSERT_NE(std::find(expected.begin(), expected.end(), pick), expected.end());
        if (std::find(seen.begin(), seen.end(), pick) == seen.end()) seen.push_back(pick);
    }
    EXPECT_EQ(seen.size(), expected.size());
}

TEST_F(TruckConfigTest, TheCareerSeesTheCatalogue) {
    auto big = Truck("4", TCCarType::Truck, Size::Big);
    Catalogue({Truck("1"), big}, {Body("101", "平板", 0), Body("102", "冷藏", 9000, 4)});
    big->SetHaveBuy(true);
    // ASSERT, because the next line indexes entry 1 and would read past a shorter list.
    ASSERT_EQ(TCVehicleCatalogue::truckList().size(), 2u);
    EXPECT_EQ(TCVehicleCatalogue::truckList()[1], big);
    Scenes::BindCareer();  // the career's view of the scene's catalogue
    EXPECT_EQ(CareerVehicle::BigTruckOwnCount(), 1);
    EXPECT_EQ(CareerVehicle::TrailOwnCount(), 1);
    const CareerVehicles::TrailerInfo cold = CareerVehicle::TrailerByName("冷藏");
    EXPECT_EQ(cold.unlockLevel, 4);
    EXPECT_FALSE(cold.owned);
}

TEST_F(TruckConfigTest, TrailerPicturesComeFromTheirFolder) {
    TruckConfig* config = Catalogue({Truck("1")}, {Body("101", "平板", 0)});
    auto sprite = Platform::Sprite::Create("flat", 64, 32);
    Platform::Resources::Register("guache/平板", sprite);
    EXPECT_EQ(config->getBodySprite("平板"), sprite);
    EXPECT_EQ(config->getBodySprite("冷藏"), nullptr);
    // A registered sprite does not serve a texture request for the same trailer name.
    EXPECT_EQ(config->getBodyTexture("平板"), nullptr);
}

}  // namespace
