// The logistics centres that the trip start-up builds from the authored
// layout in a chunk of the shipped crossing template: markers, chains, bays
// and walls; the arrows; what a station shows for the job; the barrier arm
// and the arrival voice; and that nothing solid stands on a lane.
#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh.h"
#include "platform/ui/text.h"
#include "trip/effect_pane.h"
#include "trip/freight_station_controller.h"
#include "trip/road_objects.h"
#include "trip/trip_stations.h"
#include "trip/truck_event_trigger.h"
#include "trip_fixture.h"
#include "world/chunck.h"
#include "world/env_reference.h"
#include "world/world_templates.h"

namespace {

using namespace Platform;
using Show = FreightStationController::ShowType;

class StationLayout : public TestSupport::TripTest {
protected:
    Chunck* chunk = nullptr;
    GameObject* spawnPlace = nullptr;

    // The crossing that every city's logistics centre stands on, moved and
    // turned away from the world's axes, with its environment's spawn place.
    void SetUp() override {
        TripTest::SetUp();
        GameObject* go = WorldTemplates::InstantiateChunk("Chunks/City_Road_X");
        ASSERT_TRUE(go);
        go->transform()->SetPosition(Vector3(1000.0f, 25.0f, -500.0f));
        go->transform()->SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
        chunk = go->GetComponent<Chunck>();
        chunk->envPath = "Envs/env_City_Road_X";
        chunk->SetEnable(true);
        spawnPlace = chunk->spawnPoint();
        ASSERT_TRUE(spawnPlace);
    }

    FreightStationController* Build(bool departure, bool destination, int cityId = 12, const std::string& centre = "甲一站") {
        FreightStationController* s =
            TripStations::Build(chunk, departure ? spawnPlace : nullptr, destination ? chunk->NavStop() : nullptr);
        s->cityId = cityId;
        s->logisticsName = centre;
        Frame();
        return s;
    }
    static int Arrows(const Ref<ArrowPointGroupController>& chain) {
        int n = 0;
        if (chain)
            for (auto* run : chain->GetComponentsInChildren<ArrowPointGroupController>(true)) n += static_cast<int>(run->unitList.size());
        return n;
    }
    static int Runs(const Ref<ArrowPointGroupController>& chain) {
        return chain ? static_cast<int>(chain->GetComponentsInChildren<ArrowPointGroupController>(true).size()) : 0;
    }
    static bool Shown(const Ref<ArrowPointGroupController>& chain) { return chain && chain->gameObject()->activeInHierarchy(); }
    // A kinematic body standing in for the player's vehicle.
    GameObject* Body() {
        GameObject* truck = Player()->gameObject();
        if (!truck->GetComponent<Rigidbody>()) {
            truck->AddComponent<Rigidbody>()->SetKinematic(true);
            truck->AddComponent<BoxCollider>()->SetSize(Vector3(2.5f, 3.5f, 8.0f));
        }
        return truck;
    }
};

TEST_F(StationLayout, AWholeCentreHasEveryMarkerChainAndBayWithTheirArrows) {
    Jobs();
    FreightStationController* s = Build(true, true);
    EXPECT_EQ(s->showType, Show::All);
    for (auto* m : {&s->spawnPoint, &s->enterPoint, &s->roadEnterPoint, &s->exitPoint}) EXPECT_TRUE(*m);
    ASSERT_TRUE(s->enterAirWall && s->exitAirWall);
    EXPECT_EQ(s->EasyParkingPoints.size(), 3u);
    EXPECT_EQ(s->HardParkingPoints.size(), 4u);
    for (const auto& bay : s->EasyParkingPoints) EXPECT_FALSE(bay->activeSelf());
    for (const auto& bay : s->HardParkingPoints) EXPECT_FALSE(bay->activeSelf());
    EXPECT_EQ(s->arraveToEasyPoints.size(), 3u);
    EXPECT_EQ(s->arraveToHardPoints.size(), 3u);

    // Runs and arrows of the authored chains (2 m spacing).
    struct Row {
        const char* name;
        Ref<ArrowPointGroupController> chain;
        int runs, arrows;
    };
    for (const Row& r : {Row{"spawnToLoad", s->spawnToLoad, 1, 13}, Row{"loadToExit", s->loadToExit, 1, 18},
                         Row{"roadToEnter", s->roadToEnter, 1, 21}, Row{"enterToArrave", s->enterToArrave, 1, 11},
                         Row{"arraveToEasy", s->arraveToEasy, 4, 48}, Row{"arraveToHard", s->arraveToHard, 4, 55}}) {
        ASSERT_TRUE(r.chain) << r.name;
        EXPECT_EQ(Runs(r.chain), r.runs) << r.name;
        EXPECT_EQ(Arrows(r.chain), r.arrows) << r.name;
    }
    // The arrows are the registered template's drawn arrow, sliding 0.1 m
    // above the ground.
    Frame();
    auto* arrow = s->spawnToLoad->unitList.front().get();
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(arrow->GetComponent<MeshRenderer>());
    EXPECT_NEAR(arrow->transform()->position().y, chunk->transform()->position().y + 0.1f, 0.01f);

    // Without goods the load point and its chain show; the arrival is hidden.
    EXPECT_TRUE(s->GoodsLoadPoint->activeSelf());
    EXPECT_FALSE(s->GoodsArrivePoint->activeSelf());
    EXPECT_TRUE(Shown(s->spawnToLoad));
    EXPECT_FALSE(Shown(s->enterToArrave) || Shown(s->loadToExit) || Shown(s->arraveToEasy));
}

// The destination's station is built while its chunk is out of reach: its
// arrows are made then, hidden, and the chunk coming into reach makes none.
TEST_F(StationLayout, ArrowsAreMadeWithTheStationNotWhenItsChunkComesIntoReach) {
    Jobs();
    chunk->SetEnable(false);
    Frame();
    FreightStationController* s = TripStations::Build(chunk, nullptr, chunk->NavStop());
    ASSERT_FALSE(s->gameObject()->activeInHierarchy());
    ASSERT_TRUE(s->enterToArrave && s->roadToEnter);
    EXPECT_EQ(Arrows(s->enterToArrave), 11);
    EXPECT_EQ(Arrows(s->roadToEnter), 21);
    EXPECT_FALSE(s->enterToArrave->gameObject()->activeSelf());
    const auto made = s->GetComponentsInChildren<ArrowPointUnit>(true).size();
    chunk->SetEnable(true);
    Frame();
    EXPECT_EQ(s->GetComponentsInChildren<ArrowPointUnit>(true).size(), made);
    EXPECT_EQ(Arrows(s->enterToArrave), 11);
    // Shown by the job as one built on the spot is.
    EXPECT_FALSE(Shown(s->spawnToLoad) || Shown(s->loadToExit));
}

TEST_F(StationLayout, EachSideGetsOnlyTheMarkersItsChainsNeed) {
    Jobs();
    FreightStationController* from = Build(true, false);
    EXPECT_TRUE(from->spawnPoint && from->exitPoint);
    EXPECT_FALSE(from->enterPoint || from->roadEnterPoint);
    EXPECT_TRUE(from->EasyParkingPoints.empty() && from->HardParkingPoints.empty());
    EXPECT_FALSE(from->enterToArrave || from->arraveToEasy || from->arraveToHard);
    EXPECT_FALSE(from->GetComponentInChildren<BalustradeController>(true));
    EXPECT_TRUE(from->enterAirWall && from->exitAirWall);

    FreightStationController* to = Build(false, true);
    EXPECT_FALSE(to->spawnPoint || to->exitPoint || to->spawnToLoad || to->loadToExit);
    EXPECT_TRUE(to->enterToArrave && to->roadToEnter && to->arraveToEasy && to->arraveToHard);
    EXPECT_TRUE(to->GetComponentInChildren<BalustradeController>(true));
    EXPECT_TRUE(to->GetComponentInChildren<FreightStationSoundTriggerEvent>(true));
}

// Built on the chunk's pivot, a station streams out and in with its chunk:
// its areas stop counting and it draws nothing while the chunk is off.
TEST_F(StationLayout, AStationGoesAndComesBackWithItsChunk) {
    StartJob();
    FreightStationController* s = Build(true, false);
    GameObject* truck = Body();
    truck->transform()->SetPosition(s->GoodsLoadPoint->transform()->position() + Vector3(0, 1.5f, 0));
    Frame(3);
    EXPECT_EQ(Player()->currentEvent, TruckEventTrigger::TriggerType::Load);
    chunk->SetEnable(false);
    Frame(3);
    EXPECT_EQ(Player()->currentEvent, TruckEventTrigger::TriggerType::None);
    EXPECT_FALSE(s->gameObject()->activeInHierarchy());
    chunk->SetEnable(true);
    Frame(3);
    EXPECT_EQ(Player()->currentEvent, TruckEventTrigger::TriggerType::Load);
    EXPECT_EQ(s->showType, Show::Load);
}

// The order 甲一站 (city 12) to 乙三站 (city 15), and within city 12 from
// 甲一站 to 甲二站: what each station shows before and after loading.
TEST_F(StationLayout, TheStationsShowWhatTheJobAndTheGoodsCallFor) {
    struct Case {
        const char* order;
        bool departure, destination;
        int city;
        const char* centre;
        Show type;
        bool loadShown, spawnChain;          // before loading
        bool arriveShown, arriveChain, exitChain;  // once loaded
        bool enterWall, exitWall;
    };
    const Case cases[] = {
        {"7:12_1:15_3:1", true, false, 12, "甲一站", Show::Load, true, true, false, false, true, true, false},
        {"7:12_1:15_3:1", false, true, 15, "乙三站", Show::Unload, false, false, true, true, false, false, true},
        {"7:12_1:12_2:1", true, false, 12, "甲一站", Show::Load, true, true, false, false, true, true, false},
        {"7:12_1:12_2:1", false, true, 12, "甲二站", Show::Unload, false, false, true, true, false, false, true},
        {"7:12_1:15_3:1", false, true, 99, "别处", Show::None, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.order) + " " + c.centre);
        StartJob(c.order);
        Player()->SetGoodsLoad(false);
        FreightStationController* s = Build(c.departure, c.destination, c.city, c.centre);
        EXPECT_EQ(s->showType, c.type);
        EXPECT_EQ(s->GoodsLoadPoint && s->GoodsLoadPoint->activeSelf(), c.loadShown);
        EXPECT_EQ(Shown(s->spawnToLoad), c.spawnChain);
        EXPECT_EQ(s->enterAirWall->activeSelf(), c.enterWall);
        EXPECT_EQ(s->exitAirWall->activeSelf(), c.exitWall);
        Player()->SetGoodsLoad(true);
        Frame();
        EXPECT_EQ(s->GoodsArrivePoint && s->GoodsArrivePoint->activeSelf(), c.arriveShown);
        EXPECT_EQ(Shown(s->enterToArrave) && Shown(s->roadToEnter), c.arriveChain);
        EXPECT_EQ(Shown(s->loadToExit), c.exitChain);
        EXPECT_FALSE(s->GoodsLoadPoint && s->GoodsLoadPoint->activeSelf());
        Object::DestroyImmediate(s->gameObject());
    }
}

TEST_F(StationLayout, TheBarrierNamesTheDestinationAndTheVoiceAnnouncesItOnce) {
    GameObject* paneGo = GameObject::Create("EffectPane");
    auto* pane = paneGo->AddComponent<EffectPane>();
    GameObject* info = GameObject::Create("Info", paneGo->transform());
    info->SetActive(false);
    pane->infoShowPane = info->AddComponent<EffectInfoShowPane>();
    pane->infoShowPane->showText = info->AddComponent<Text>();
    StartJob();
    FreightStationController* s = Build(false, true, 15, "乙三站");
    auto* arm = s->GetComponentInChildren<BalustradeController>(true);
    ASSERT_TRUE(arm && arm->door);

    // Driving south along the stop marker's lane into the centre.
    GameObject* truck = Body();
    const Vector3 stop = chunk->NavStop()->transform()->position();
    const Vector3 ahead = chunk->NavStop()->transform()->forward();
    truck->transform()->SetPosition(stop - ahead * 90.0f + Vector3(0, 1.5f, 0));
    Frame(2);
    EXPECT_EQ(pane->infoShowPane->showText->text(), "");
    for (float back : {40.0f, 30.0f, 10.0f, 0.0f}) {
        truck->transform()->SetPosition(stop - ahead * back + Vector3(0, 1.5f, 0));
        Frame(3);
        if (back == 30.0f) {
            EXPECT_EQ(pane->infoShowPane->showText->text(), "乙三站");
            EXPECT_GT(Quaternion::Angle(arm->door->localRotation(), Quaternion::identity), 5.0f) << "the arm lifts";
        }
    }
    EXPECT_EQ(Player()->currentEvent, TruckEventTrigger::TriggerType::None) << "no goods: the arrival area is hidden";
    truck->transform()->SetPosition(stop - ahead * 90.0f + Vector3(0, 1.5f, 0));
    Frame(3);
    truck->transform()->SetPosition(stop - ahead * 30.0f + Vector3(0, 1.5f, 0));
    Seconds(2.5);
    EXPECT_EQ(AudioLog::Count("您已到达目的地"), 1);
}

// Every lane of the crossing, as wide as its drawn road, is free of the
// centre's solid parts; the check finds the warehouse where it stands.
TEST_F(StationLayout, NothingSolidStandsOnAnyLaneOfTheCentresChunk) {
    Jobs();
    FreightStationController* s = Build(true, true);
    auto ofStation = [&](Collider* c) {
        for (Transform* t = c->transform(); t; t = t->parent())
            if (t == s->transform()) return true;
        return false;
    };
    std::vector<Collider*> solids;
    for (auto* c : s->GetComponentsInChildren<Collider>(true))
        if (!c->isTrigger()) solids.push_back(c);
    ASSERT_GE(solids.size(), 4u) << "warehouse, dock and the two gate walls";
    // Walls stand only while a station's type asks; for the check all stand.
    s->enterAirWall->SetActive(true);
    s->exitAirWall->SetActive(true);
    for (Collider* c : solids) {
        const auto hits = Physics::OverlapSphere(c->transform()->position() + Vector3(0, 0.5f, 0), 0.5f,
                                                 LayerMask::Everything, QueryTriggerInteraction::Ignore);
        EXPECT_TRUE(std::find(hits.begin(), hits.end(), c) != hits.end()) << c->gameObject()->name();
    }

    int samples = 0;
    for (const auto& [link, line] : chunk->miniPaths) {
        ASSERT_TRUE(line);
        const auto& points = line->GetComponent<CurvedLine>()->points;
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const Vector3 a = chunk->transform()->TransformPoint(points[i]);
            const Vector3 b = chunk->transform()->TransformPoint(points[i + 1]);
            const int steps = std::max(1, static_cast<int>(Vector3::Distance(a, b)));
            const Vector3 side = Vector3::Cross(Vector3::up, b - a).normalized();
            for (int k = 0; k <= steps; ++k, ++samples) {
                const Vector3 p = Vector3::Lerp(a, b, static_cast<float>(k) / steps);
                // Three spheres across the road fill it to about 4 m up.
                for (float across : {-2.2f, 0.0f, 2.2f})
                    for (Collider* c : Physics::OverlapSphere(p + side * across + Vector3(0, 2.0f, 0), 2.0f,
                                                              LayerMask::Everything, QueryTriggerInteraction::Ignore))
                        EXPECT_FALSE(ofStation(c)) << c->gameObject()->name() << " on line "
                                                   << line->transform()->GetSiblingIndex() << " at " << p.x << ", " << p.z;
            }
        }
    }
    EXPECT_GT(samples, 5000);
}

}  // namespace

namespace {

// The arrival page's parking choice opens the bays of its kind at the
// destination; standing in one, the right way round, is the unloading event.
TEST_F(StationLayout, AParkingChoiceOpensItsBaysWhichUnloadAVehicleStandingInThemTheRightWayRound) {
    StartJob();
    Player()->SetGoodsLoad(true);
    FreightStationController* s = Build(false, true, 15, "乙三站");
    ASSERT_FALSE(s->EasyParkingPoints.empty());
    ASSERT_FALSE(s->HardParkingPoints.empty());
    auto shown = [](const std::vector<Ref<GameObject>>& bays) {
        for (const auto& b : bays)
            if (!b->activeSelf()) return false;
        return true;
    };
    EXPECT_FALSE(s->EasyParkingPoints[0]->activeSelf());
    EXPECT_TRUE(Shown(s->enterToArrave));

    GameObject* truck = Body();
    struct Case {
        int choice;
        bool reverse;  // the vehicle faces against the bay's way
        TruckEventTrigger::TriggerType event;
    };
    const Case cases[] = {
        {1, false, TruckEventTrigger::TriggerType::Unload},
        {1, true, TruckEventTrigger::TriggerType::None},
        {2, false, TruckEventTrigger::TriggerType::Unload},
        {2, true, TruckEventTrigger::TriggerType::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.choice) + (c.reverse ? " facing out" : " facing in"));
        Player()->parkingType = c.choice;
        Frame();
        const auto& bays = c.choice == 1 ? s->EasyParkingPoints : s->HardParkingPoints;
        const auto& others = c.choice == 1 ? s->HardParkingPoints : s->EasyParkingPoints;
        EXPECT_TRUE(shown(bays));
        EXPECT_FALSE(others[0]->activeSelf());
        EXPECT_TRUE(Shown(c.choice == 1 ? s->arraveToEasy : s->arraveToHard));
        EXPECT_FALSE(Shown(s->enterToArrave));
        Transform* bay = bays.back()->transform();
        truck->transform()->SetPosition(bay->position() + Vector3(0, 1.5f, 0));
        truck->transform()->SetRotation(Quaternion::LookRotation(bay->forward() * (c.reverse ? -1.0f : 1.0f)));
        Frame(3);
        EXPECT_EQ(Player()->currentEvent, c.event);
        truck->transform()->SetPosition(Vector3(0, -500, 0));
        Frame(3);
        EXPECT_EQ(Player()->currentEvent, TruckEventTrigger::TriggerType::None);
    }
    // Skipped after all: the bays close and the arrival chain shows again.
    Player()->parkingType = 0;
    Frame();
    EXPECT_FALSE(s->EasyParkingPoints[0]->activeSelf());
    EXPECT_FALSE(s->HardParkingPoints[0]->activeSelf());
    EXPECT_TRUE(Shown(s->enterToArrave));
}

}  // namespace
