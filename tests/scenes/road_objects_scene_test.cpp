// The game scene as a delivery enters it: every chunk of the shipped map
// that carries a toll booth, a service area or a city crossing builds its
// road objects from its environment when it streams in.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "career/data/cn_player_data_manager.h"
#include "platform/core/prefabs.h"
#include "platform/ui/ui_driver.h"
#include "support/menu_scene_fixture.h"
#include "trip/npc_car_trip_link.h"
#include "trip/player_controller.h"
#include "trip/door.h"
#include "trip/road_object_builder.h"
#include "trip/road_objects.h"
#include "trip/toll_station_controller.h"
#include "trip/truck_event_trigger.h"
#include "world/building_manager.h"
#include "world/chunck.h"
#include "world/road_network_db.h"
#include "world/traffic/car_ai_controller.h"

namespace {

using Platform::GameObject;
using Platform::UIDriver;
using Type = TruckEventTrigger::TriggerType;

class RoadObjectsInTheGameScene : public TestSupport::MenuSceneTest {
protected:
    // The order from Beijing to Tianjin, started from the task map.
    void EnterGameScene() {
        LoadMenu();
        for (const char* text : {"任务地图", "北京"}) {
            ASSERT_TRUE(UIDriver::TapText(text)) << text << ": " << UIDriver::lastError();
            Seconds(1.0);
        }
        ASSERT_TRUE(UIDriver::TapPath("MenuRoot/TaskMapPanel/InfoPane/InUsePage/TaskListPane/TaskScroll/Layout/TaskUnit1"))
            << UIDriver::lastError();
        Seconds(0.5);
        ASSERT_TRUE(UIDriver::TapText("开始任务")) << UIDriver::lastError();
        for (int i = 0; i < 600 && ActiveScene() != "BSGameScene"; ++i) Frame();
        ASSERT_EQ(ActiveScene(), "BSGameScene");
        Seconds(0.5);
    }
};

TEST_F(RoadObjectsInTheGameScene, EveryBoothServiceAreaAndCityCrossingBuildsItsObjectsWhenItStreamsIn) {
    EnterGameScene();
    BuildingManager* world = BuildingManager::Instance();
    ASSERT_NE(world, nullptr);
    int booths = 0, services = 0, crossings = 0;
    for (const auto& chunck : world->chuncks) {
        if (!chunck) continue;
        const bool booth = chunck->data.tollBoothId != -1, service = chunck->data.serviceAreaId != -1;
        const bool city = chunck->data.cityId != -1 && !booth;
        if (!booth && !service && !city) continue;
        const bool wasEnabled = chunck->isEnable;
        chunck->SetEnable(true);
        Frame();
        ASSERT_TRUE(chunck->env) << "chunck " << chunck->data.id;
        GameObject* env = chunck->env.get();
        if (booth) {
            ++booths;
            // A lane each way, paying the booth's toll, each after a warning and a camera.
            auto lanes = env->GetComponentsInChildren<TollStationController>(true);
            ASSERT_EQ(lanes.size(), 2u) << "chunck " << chunck->data.id;
            for (TollStationController* lane : lanes) {
                auto* pay = lane->GetComponentInParent<TollStationEnterExitPayMoney>(true);
                ASSERT_NE(pay, nullptr);
                EXPECT_EQ(pay->payMoney, chunck->tollBoothData()->payMoney);
                EXPECT_GT(pay->payMoney, 10) << "a link's toll follows its length";
                EXPECT_TRUE(lane->door) << "the lane has its barrier";
            }
            EXPECT_EQ(env->GetComponentsInChildren<HighSpeedTachometerSpeedCheck>(true).size(), 2u);
            EXPECT_EQ(env->GetComponentsInChildren<HighSpeedTachometerSoundCheck>(true).size(), 2u);
        }
        if (service) {
            ++services;
            std::map<Type, int> areas;
            for (TruckEventTrigger* area : env->GetComponentsInChildren<TruckEventTrigger>(true)) ++areas[area->triggerType];
            EXPECT_EQ(areas, (std::map<Type, int>{{Type::Fuel, 2}, {Type::Fix, 2}, {Type::Rest, 2}}))
                << "chunck " << chunck->data.id;
        }
        if (city) {
            ++crossings;
            // A stop line on each approach; the cross street's signal is red
            // whenever the street's is not, all through a cycle.
            auto lines = env->GetComponentsInChildren<RoadSignalCycle>(true);
            ASSERT_EQ(lines.size(), 4u) << "chunck " << chunck->data.id;
            EXPECT_EQ(env->GetComponentsInChildren<SemaphoreRedCheck>(true).size(), 4u);
            std::map<float, RoadSignalCycle*> phases;
            for (RoadSignalCycle* s : lines) phases[s->phase] = s;
            ASSERT_EQ(phases.size(), 2u);
            RoadSignalCycle& a = *phases.begin()->second;
            RoadSignalCycle& b = *phases.rbegin()->second;
            const float clock = a.clock;
            for (float t = 0.0f; t < 46.0f; t += 0.5f) {
                a.clock = b.clock = t;
                EXPECT_TRUE(a.redOn() || b.redOn()) << "both streets go at " << t << " s";
                EXPECT_FALSE(a.redOn() && b.redOn()) << "both streets wait at " << t << " s";
            }
            a.clock = b.clock = clock;
        }
        if (!wasEnabled) chunck->SetEnable(false);
    }
    EXPECT_GT(booths, 20);
    EXPECT_GT(services, 5);
    EXPECT_GT(crossings, 20);
}

// A lane of a streamed booth as the player and the traffic meet it: the
// barrier opens after 0.5 / 21 s of the vehicle waiting in the lane (the
// next frame but one at 60 frames a second) and the booth's toll is paid;
// a traffic car driving in is held for half a second, then the barrier
// opens and lets it go, and closes behind it.
TEST_F(RoadObjectsInTheGameScene, ATollLaneOpensAtOnceForTheVehicleAndHoldsATrafficCarHalfASecond) {
    EnterGameScene();
    BuildingManager* world = BuildingManager::Instance();
    ASSERT_NE(world, nullptr);
    Chunck* booth = nullptr;
    for (const auto& chunck : world->chuncks)
        if (chunck && chunck->data.tollBoothId != -1) {
            booth = chunck.get();
            break;
        }
    ASSERT_NE(booth, nullptr);
    booth->SetEnable(true);
    Frame();
    ASSERT_TRUE(booth->env);
    auto lanes = booth->env->GetComponentsInChildren<TollStationController>(true);
    ASSERT_EQ(lanes.size(), 2u);
    PlayerController* player = PlayerController::Instance();
    ASSERT_NE(player, nullptr);

    // The vehicle: the lane is brought to where it stands.
    TollStationController* lane = lanes[0];
    ASSERT_TRUE(lane->door);
    const long before = CNPlayerDataManager::Money();
    lane->transform()->SetPosition(player->transform()->position());
    lane->transform()->SetRotation(player->transform()->rotation());
    int frames = 0;
    while (lane->door->openCount == 0 && frames < 10) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(lane->door->openCount, 1);
    EXPECT_LE(frames, 3) << "one physics step to enter, then two frames of 21 x 1/60 s";
    EXPECT_EQ(CNPlayerDataManager::Money(), before - booth->tollBoothData()->payMoney);
    Seconds(0.5);
    EXPECT_GT(lane->door->progress, 0.0f) << "the barrier stands open while the vehicle is in the lane";

    // A traffic car of the scene's traffic, with the trip's link the traffic
    // gives every car it takes out, put into the other lane.
    TollStationController* other = lanes[1];
    GameObject* carGo = Platform::Prefabs::Instantiate("Traffic/Car");
    ASSERT_NE(carGo, nullptr);
    carGo->AddComponent<NpcCarTripLink>();
    auto* car = carGo->GetComponent<CarAIController>();
    ASSERT_NE(car, nullptr);
    Frame();
    carGo->transform()->SetPosition(other->transform()->position() + Platform::Vector3(0, 1, 0));
    carGo->transform()->SetRotation(other->transform()->rotation());
    Frame(3);
    EXPECT_TRUE(car->mustStop) << "the lane holds the car";
    EXPECT_EQ(other->carList.size(), 1u);
    EXPECT_EQ(other->door->openCount, 0);
    Seconds(0.5);
    EXPECT_EQ(other->door->openCount, 1);
    EXPECT_FALSE(car->mustStop) << "released as the barrier opens";
    EXPECT_TRUE(other->carList.empty());

    carGo->transform()->SetPosition(other->transform()->position() + Platform::Vector3(0, 1, 60));
    Seconds(1.5);
    EXPECT_FALSE(other->waitLeave);
    EXPECT_EQ(other->door->progress, 0.0f) << "closed behind the car";
    EXPECT_EQ(CNPlayerDataManager::Money(), before - booth->tollBoothData()->payMoney) << "a car pays nothing";
    Platform::Object::Destroy(carGo);
}

}  // namespace
