// Highway emergencies: the spawner's gates (online switches, count, cool-down,
// distance to the player), the site facing the player, the lane position and
// scene drawn, a site with nothing to draw from, and the zones acting on NPC
// cars (cleared during the first second, slowed after, the finish zone).
#include <gtest/gtest.h>

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/prefabs.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "publisher/bw_online_config.h"
#include "world/player_point.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/highway_emergency.h"
#include "world/traffic/traffic_car_manager.h"
#include "world/traffic/traffic_world.h"
#include "world_fixture.h"

using namespace Platform;
using namespace WorldTest;

namespace {

class HighWayEmergencyTest : public WorldFixture {
protected:
    // The show count and cool-down are static and shared by all spawners. They are zeroed after
    // the frame in which the PlayerPoint starts, so each test begins from a known state.
    void SetUp() override {
        WorldFixture::SetUp();
        HighWayEmergencyBuilder::RegisterPrefabs();
        vehicle->transform()->SetPosition(Vector3::zero);
        pp = vehicle->AddComponent<PlayerPoint>();
        Frame();
        HighWayEmergencyCreater::showTimes = 0;
        HighWayEmergencyCreater::cdTimes = 0.0f;
    }
    // The online settings and both counters outlive the test's objects, and left as they are they
    // would hold back or change the rolls of the next test.
    void TearDown() override {
        BWOnlineConfig::dict.clear();
        HighWayEmergencyCreater::showTimes = 0;
        HighWayEmergencyCreater::cdTimes = 0.0f;
        WorldFixture::TearDown();
    }
    // The player stands at zero and the spawner is moved along x, so the argument is the distance
    // between them.
    HighWayEmergencyCreater* Spawner(float distance) {
        Engine::BuildScope scope;
        auto* s = GameObject::Create("Spawner")->AddComponent<HighWayEmergencyCreater>();
        s->transform()->SetPosition(Vector3(distance, 0, 0));
        return s;
    }
    // Kept so that a test can destroy it and add another, which begins a new drive.
    PlayerPoint* pp = nullptr;
};

TEST_F(HighWayEmergencyTest, TheSpawnerRollsOnlyWithinItsGates) {
    // A sure roll shows where nothing holds it back.
    HighWayEmergencyCreater* s = Spawner(250.0f);
    // The chance is in percent, so 100 takes luck out and leaves the gates to decide.
    s->reflashRom = 100.0f;
    EXPECT_TRUE(s->Decide());
    EXPECT_EQ(HighWayEmergencyCreater::showTimes, 1);
    EXPECT_FLOAT_EQ(HighWayEmergencyCreater::cdTimes, 120.0f);
    // 60 s later the cool-down still holds; after it runs out a second roll
    // comes, and after two none until the next drive.
    Seconds(60.0);
    EXPECT_FALSE(s->Decide());
    // 60 s and 61 s together outlast the 120 s cool-down set by the first roll.
    Seconds(61.0);
    EXPECT_TRUE(s->Decide());
    // Clearing the cool-down by hand leaves the count of two as the reason for the next refusal.
    HighWayEmergencyCreater::cdTimes = 0.0f;
    EXPECT_FALSE(s->Decide());
    EXPECT_EQ(HighWayEmergencyCreater::showTimes, 2);
    // A new safe point starts a new drive.
    Object::DestroyImmediate(pp);
    pp = vehicle->AddComponent<PlayerPoint>();
    Frame();
    EXPECT_EQ(HighWayEmergencyCreater::showTimes, 0);
    // Count and cool-down are both clear now, so the refusal at 150 m comes from the distance; 250
    // m was accepted above.
    HighWayEmergencyCreater::cdTimes = 0.0f;
    // In sight of the player: no roll.
    HighWayEmergencyCreater* near = Spawner(150.0f);
    near->reflashRom = 100.0f;
    EXPECT_FALSE(near->Decide());
    EXPECT_EQ(HighWayEmergencyCreater::showTimes, 0);
    // Switched off online: no roll, the counters stay.
    BWOnlineConfig::dict["CloseEmergencyCreate"] = "1";
    // The same spawner was accepted at this distance with clear counters, so the switch alone
    // makes the difference.
    EXPECT_FALSE(s->Decide());
    EXPECT_EQ(HighWayEmergencyCreater::showTimes, 0);
}

TEST_F(HighWayEmergencyTest, TheOnlineRateReplacesTheChanceOnlyAboveOne) {
    struct Case {
        const char* per;
        float chance;
    };
    // "1" still leaves the built-in 5 percent: the online rate has to be greater than one to
    // count.
    for (const Case& c : {Case{"", 5.0f}, Case{"0", 5.0f}, Case{"1", 5.0f}, Case{"30", 30.0f}}) {
        BWOnlineConfig::dict["EmergencyReflashPer"] = c.per;
        HighWayEmergencyCreater* s = Spawner(300.0f);
        int shown = 0;
        for (int k = 0; k < 2000; ++k) {
            // Reset before every roll, or the first success would start the cool-down and block
            // the rest of the 2000.
            HighWayEmergencyCreater::showTimes = 0;
            HighWayEmergencyCreater::cdTimes = 0.0f;
            shown += s->Decide() ? 1 : 0;
        }
        EXPECT_FLOAT_EQ(s->reflashRom, c.chance) << c.per;
        // Dividing 2000 rolls by 20 gives percent: 100 shown is 5. The margin is 2.75 points at 5
        // percent and 11.5 at 30, wide enough for chance but too narrow to confuse the two rates.
        EXPECT_NEAR(shown / 20.0, c.chance, c.chance * 0.35 + 1.0) << c.per;
    }
}

TEST_F(HighWayEmergencyTest, ASiteShowsOnlyOnARollAndOnTheCarriagewayFacingThePlayer) {
    struct Case {
        float playerYaw;
        const char* shown;
    };
    // The side changes somewhere between 120 and 150 degrees of player yaw, so a player turned
    // just past a right angle still gets the right side.
    for (const Case& c : {Case{0.0f, "RightEmergency"}, Case{120.0f, "RightEmergency"}, Case{150.0f, "LeftEmergency"}}) {
        vehicle->transform()->SetRotation(Quaternion::Euler(0, c.playerYaw, 0));
        HighWayEmergencyCreater* spawner = nullptr;
        {
            Engine::BuildScope scope;
            GameObject* env = GameObject::Create("env_Road");
            env->transform()->SetPosition(Vector3(0, 0, 400));
            spawner = HighWayEmergencyBuilder::Build(env->transform(), Vector3::zero, Vector3::forward);
            // Set while the build scope is open, because the spawner makes its roll by itself in
            // the frames that follow; the test does not call Decide here.
            spawner->reflashRom = 100.0f;
        }
        // The case before has rolled successfully, and its cool-down would stop this one.
        HighWayEmergencyCreater::showTimes = 0;
        HighWayEmergencyCreater::cdTimes = 0.0f;
        Frame(2);
        ASSERT_TRUE(spawner->haveCreate);
        HighWayEmergency135Controller* site = spawner->site.get();
        ASSERT_TRUE(site->gameObject()->activeSelf());
        // Comparing with a std::string compares the text; two plain char pointers would compare
        // addresses.
        HighWayEmergencyController* shown = c.shown == std::string("LeftEmergency") ? site->leftEmergency.get()
                                                                                    : site->rightEmergency.get();
        HighWayEmergencyController* other = shown == site->leftEmergency.get() ? site->rightEmergency.get()
                                                                              : site->leftEmergency.get();
        EXPECT_TRUE(shown->gameObject()->activeSelf()) << c.playerYaw;
        EXPECT_FALSE(other->gameObject()->activeSelf()) << c.playerYaw;
        // One lane position with one scene under it.
        ASSERT_TRUE(shown->currentEmergency);
        EXPECT_TRUE(shown->currentEmergency->gameObject()->activeSelf());
        EXPECT_EQ(shown->currentEmergency->showParent->children().size(), 1u);
    }
    // A roll that does not come up shows nothing.
    HighWayEmergencyCreater* quiet = nullptr;
    {
        Engine::BuildScope scope;
        quiet = HighWayEmergencyBuilder::Build(GameObject::Create("env_Road")->transform(), Vector3(0, 0, 500),
                                               Vector3::forward);
        quiet->reflashRom = -1.0f;
    }
    Frame(2);
    EXPECT_FALSE(quiet->haveCreate);
    // The site is built together with its spawner whether or not the roll succeeds, so it exists
    // here and must merely stay inactive.
    EXPECT_FALSE(quiet->site->gameObject()->activeSelf());
}

TEST_F(HighWayEmergencyTest, ASiteWithNoLanePositionsIsSkippedWithALogLine) {
    // Empties the log, so the line looked for below must come from this site.
    Debug::ClearHistory();
    HighWayEmergencyController* c = nullptr;
    {
        Engine::BuildScope scope;
        c = GameObject::Create("BareSite")->AddComponent<HighWayEmergencyController>();
        // One scene is given, which leaves the lane positions as the thing that is lacking.
        c->oneWayShowPrefabList = {"Emergency/Breakdown"};
    }
    Frame();
    EXPECT_FALSE(c->currentEmergency);
    EXPECT_TRUE(Debug::HistoryContains("lane positions: skipped"));
    // An empty scene list leaves the drawn unit hidden.
    EmergencyWayUnit* unit = nullptr;
    {
        Engine::BuildScope scope;
        unit = GameObject::Create("Unit")->AddComponent<EmergencyWayUnit>();
    }
    // Hidden beforehand, so the check shows that CreateEffect with an empty list does not switch
    // the unit on.
    unit->gameObject()->SetActive(false);
    unit->CreateEffect({});
    EXPECT_FALSE(unit->gameObject()->activeSelf());
}

TEST_F(HighWayEmergencyTest, TheZoneClearsCarsInItsFirstSecondAndSlowsThemAfter) {
    // The car template must be registered before the lambda below instantiates it.
    TrafficWorld::RegisterPrefabs();
    EmergencyCollider* zone = nullptr;
    EmergencyFinishCollider* finish = nullptr;
    {
        Engine::BuildScope scope;
        GameObject* z = GameObject::Create("EmergencyZone");
        z->transform()->SetPosition(Vector3(0, 0, 600));
        zone = z->AddComponent<EmergencyCollider>();
        GameObject* f = GameObject::Create("FinishZone");
        finish = f->AddComponent<EmergencyFinishCollider>();
    }
    auto car = [&] {
        Engine::BuildScope scope;
        GameObject* go = Prefabs::Instantiate("Traffic/Car");
        go->transform()->SetPosition(Vector3(0, 0, 600));
        return go->GetComponent<CarAIController>();
    };
    // The zone is now half a second old, inside the first second in which it clears cars away.
    Seconds(0.5);
    CarAIController* early = car();
    // Cleared away may mean destroyed: watch the car through a handle.
    Platform::Ref<GameObject> earlyCar(early->gameObject());
    // The box is fetched while the car surely exists, as the trigger call may destroy it.
    Collider* earlyBox = early->bc.get();
    zone->OnTriggerStay(earlyBox);
    Frame();
    EXPECT_FALSE(earlyCar && earlyCar->activeInHierarchy()) << "cleared away";

    // Brings the zone's age to over 1.5 s, so the next car is slowed and not removed.
    Seconds(1.0);
    CarAIController* late = car();
    // Both speeds start at 25, so the drop to minSpeed and the return after the exit can be told
    // apart.
    late->currentMaxSpeed = late->curMoveSpeed = 25.0f;
    zone->OnTriggerStay(late->bc.get());
    Frame();
    ASSERT_TRUE(late->gameObject()->activeInHierarchy());
    EXPECT_TRUE(late->npcCarBehaviour.emergencyCollider);
    EXPECT_EQ(late->npcCarBehaviour.ChangeSide(), NpcLaneChangeSide::All);
    EXPECT_EQ(late->npcCarBehaviour.laneChangeRequests, 1);  // asked, and keeps its lane
    // The zone is remembered in emergencyCollider, and while that is set the target is minSpeed
    // whatever the lane speed.
    EXPECT_FLOAT_EQ(late->TargetSpeed(0.0f), late->npcCarBehaviour.minSpeed);
    zone->OnTriggerExit(late->bc.get());
    EXPECT_FALSE(late->npcCarBehaviour.emergencyCollider);
    EXPECT_FLOAT_EQ(late->TargetSpeed(0.0f), 25.0f);  // back to its lane speed
    EXPECT_EQ(late->npcCarBehaviour.ChangeSide(), NpcLaneChangeSide::All);

    // The finish zone sends about half its cars back across.
    const int before = late->npcCarBehaviour.laneChangeRequests;
    // An even chance over 400 entries gives 200 requests with a standard deviation of 10, so the
    // bounds of 150 and 250 lie five deviations out and a fair draw practically stays inside.
    for (int k = 0; k < 400; ++k) finish->OnTriggerEnter(late->bc.get());
    const int asked = late->npcCarBehaviour.laneChangeRequests - before;
    EXPECT_GT(asked, 150);
    EXPECT_LT(asked, 250);
}

}  // namespace
