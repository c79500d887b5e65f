// The port script's area at the logistics centre: it serves only a loading
// station, and its entrance counts only the return of the drive back, not
// the start inside the centre.
#include <gtest/gtest.h>

#include "menus/guide/gudie_area_manager.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "support/engine_fixture.h"
#include "trip/freight_station_controller.h"
#include "trip/player_controller.h"
#include "trip/road_objects.h"

namespace guide_area_test {

using Platform::GameObject;
using Platform::Vector3;

class GuideAreaTest : public TestSupport::EngineTest {
protected:
    GameObject* centre = nullptr;
    GudieAreaManager* area = nullptr;
    PlayerController* player = nullptr;
    BalustradeController* arm = nullptr;

    // A station of the given show type beside the manager; its own start
    // stays off so that the type holds without a job.
    void Build(FreightStationController::ShowType type) {
        centre = GameObject::Create("Centre");
        GameObject* stationGo = GameObject::Create("FreightStation", centre->transform());
        auto* station = stationGo->AddComponent<FreightStationController>();
        station->SetEnabled(false);
        station->showType = type;
        arm = GameObject::Create("Balustrade", stationGo->transform())->AddComponent<BalustradeController>();
        GameObject* go = GameObject::Create("GudieAreaManager", centre->transform());
        go->SetActive(false);
        area = go->AddComponent<GudieAreaManager>();
        GameObject* enter = GameObject::Create("EnterTrigger", go->transform());
        enter->AddComponent<Platform::BoxCollider>()->SetSize({16.0f, 8.0f, 40.0f});
        area->enterTrigger = enter->AddComponent<GuideStationEnterTirgger>();
        area->fuelPoint = GameObject::Create("FuelPoint", go->transform());
        area->fuelPoint->transform()->SetPosition({0.0f, 0.0f, -45.0f});
        area->parkingArea = GameObject::Create("ParkingArea", go->transform());
        area->parkingArea->transform()->SetPosition({0.0f, 0.0f, 45.0f});
        area->targetPoint = GameObject::Create("TargetPoint", go->transform());
        area->truckFuelStartPoint = GameObject::Create("FuelStart", go->transform())->transform();
        area->truckFuelStartPoint->SetPosition({0.0f, 0.5f, -80.0f});
        player = GameObject::Create("Car")->AddComponent<PlayerController>();
        go->SetActive(true);
    }
};

TEST_F(GuideAreaTest, TheEntranceCountsOnlyTheReturnOfTheDriveBack) {
    Build(FreightStationController::ShowType::Load);
    Frame(2);
    ASSERT_EQ(GudieAreaManager::Instance(), area);
    EXPECT_FALSE(area->fuelPoint->activeSelf());
    EXPECT_FALSE(area->parkingArea->activeSelf());
    EXPECT_FALSE(area->enterTrigger->gameObject()->activeSelf());
    ASSERT_EQ(area->balustradeControllers.size(), 1u);

    // Inside the centre from the start: five seconds and the drive back are
    // not enough while the vehicle has not left.
    Seconds(5.5);
    area->StartNavigation();
    Frame();
    EXPECT_FALSE(area->Armed());
    EXPECT_FALSE(area->enterTrigger->gameObject()->activeSelf());

    area->SetTruckToFuelPoint();
    EXPECT_FLOAT_EQ(player->transform()->position().z, -80.0f);
    area->ShowFuelPoint();
    EXPECT_TRUE(area->fuelPoint->activeSelf());
    EXPECT_FLOAT_EQ(area->targetPoint->transform()->position().y, 2.0f);
    Frame();
    EXPECT_TRUE(area->Armed());
    EXPECT_TRUE(area->enterTrigger->gameObject()->activeSelf());
    EXPECT_FALSE(area->isEnter);

    // The return: barriers close, the parking bay and its marker show.
    area->enterTrigger->isCarIn = true;
    Frame();
    EXPECT_TRUE(area->isEnter);
    EXPECT_TRUE(arm->isClose);
    EXPECT_TRUE(area->parkingArea->activeSelf());
    EXPECT_FLOAT_EQ(area->targetPoint->transform()->position().z, 45.0f);
}

TEST_F(GuideAreaTest, NotBesideALoadingStationTheManagerStandsDown) {
    Build(FreightStationController::ShowType::Unload);
    Frame(2);
    EXPECT_NE(GudieAreaManager::Instance(), area);
    EXPECT_FALSE(area->gameObject()->activeSelf());
}

}  // namespace guide_area_test
