/*
 * Checks the behaviour of single chunks within a built map: the link a resumed route starts from,
 * the choice between a forward and a backward stop, the route line on the minimap and the portals
 * of a locked city's toll booth. BusGrid builds its map in SetUp, while LockedToll builds inside
 * the case because the career's cities have to be registered first. The last test needs no map and
 * checks a component that switches an object on by chance.
 */
#include <gtest/gtest.h>

#include <climits>

#include "career/data/cn_city_data_manager.h"
#include "platform/core/random.h"
#include "world/env_reference.h"
#include "world_fixture.h"

using namespace Platform;
using namespace WorldTest;

class BusGrid : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        hub->LoadShippedData();
        // Set between loading and building, so the map is built with the task's city already
        // chosen.
        hub->busTaskCityId = "30000";
        Build(nullptr);
    }
    GameObject* Marker(const Vector3& p) {
        GameObject* go = GameObject::Create("marker");
        go->transform()->SetPosition(p);
        return go;
    }
};

TEST_F(BusGrid, ResumedRouteStartsAtTheRememberedLink) {
    Chunck* remembered = world->GetChunck(5);
    nav->SetStartAndEnd(Marker(world->GetChunck(1)->portals[0]->transform()->position()),
                        Marker(world->GetChunck(9)->portals[1]->transform()->position()));
    // The markers alone would start the route in chunk 1. The remembered pair takes precedence, so
    // the path's first node is portal 4 of chunk 5, the enter node of slot 2.
    nav->lastNavStartChunckId = 5;
    nav->lastNavStartLinkIdx = 4;
    nav->Build();
    EXPECT_TRUE(nav->requestPending()) << "inside the first second: held for the gate";
    Seconds(1.1);
    ASSERT_NE(nav->lastPath, nullptr);
    EXPECT_EQ(nav->lastPath->path.front()->gameObject.get(), remembered->portals[4].get());
    EXPECT_TRUE(Debug::HistoryContains("OnLatePostScan"));
}

TEST_F(BusGrid, CheckForwardPrefersTheShorterStopAndTiesGoBackward) {
    // Path lengths can be compared only on a scanned graph.
    ScanGraph();
    Chunck* target = world->GetChunck(9);
    const Vector3 start = world->GetChunck(1)->portals[0]->transform()->position();
    auto* runner = GameObject::Create("runner")->AddComponent<TestSupport::Recorder>();
    // Forward near the start, backward far: forward wins.
    target->navStopFoward = Marker(world->GetChunck(2)->portals[1]->transform()->position());
    target->navStopBackward = Marker(target->portals[3]->transform()->position());
    // CheckForward is a coroutine and needs a component to run on; its result is read after a few
    // frames, not on return.
    runner->StartCoroutine(target->CheckForward(start));
    Frame(6);
    EXPECT_TRUE(target->IsForward);
    EXPECT_EQ(target->NavStop(), target->navStopFoward.get());
    // Equal lengths: backward.
    target->navStopFoward = Marker(target->portals[3]->transform()->position());
    // IsForward is still true from the first run, so the false below shows that a tie sets the
    // direction and does not just leave it alone.
    runner->StartCoroutine(target->CheckForward(start));
    Frame(6);
    EXPECT_FALSE(target->IsForward);
    EXPECT_EQ(target->NavStop(), target->navStopBackward.get());
    // Only the plain marker: both directions give it.
    Chunck* plain = world->GetChunck(3);
    plain->IsForward = true;
    EXPECT_EQ(plain->NavStart(), plain->navStart.get());
    plain->IsForward = false;
    EXPECT_EQ(plain->NavStart(), plain->navStart.get());
}

TEST_F(BusGrid, ShowingARouteLineWritesTheNavigationLogLineWithTheLayoutOff) {
    Chunck* ck = world->GetChunck(5);
    // The environment is there as soon as this returns, so no frame has to pass before the line is
    // shown.
    ck->SetEnable(true);
    ASSERT_NE(ck->EnvRef(), nullptr);
    auto* link = ck->GetNodeLink(2);
    ASSERT_NE(link, nullptr);
    ck->ShowMinimap(link);
    EXPECT_EQ(ck->activeNodeLink.get(), link);
    EXPECT_TRUE(Debug::HistoryContains("chunck = City_Road_X id1 = 1 id2 = 0"));
    EXPECT_NE(ck->curvedLineController->ActiveCurvedLineUnit(), nullptr);
    // Hiding has to clear the link, the active line unit and its distance together, or a later
    // reader would find half a route.
    ck->HideMinimap();
    EXPECT_EQ(ck->activeNodeLink.get(), nullptr);
    EXPECT_EQ(ck->curvedLineController->ActiveCurvedLineUnit(), nullptr);
    EXPECT_FLOAT_EQ(ck->curvedLineController->ActiveDistance(), 0.0f);
}

class LockedToll : public WorldFixture {};

TEST_F(LockedToll, ALockedCitysTollBoothSwitchesItsPortalsOff) {
    // The career's cities: city 2 still locked, no other city known.
    auto* cities = GameObject::Create("Career")->AddComponent<CNCityDataManager>();
    CNCityDataManager::SetInstance(cities);
    auto city2 = std::make_shared<CNCityDataManager::CityData>();
    city2->cityID = "2";
    city2->unlockID = 99;
    cities->cityList.push_back(city2);
    Build();
    int locked = 0, open = 0;
    Frame();
    for (auto& c : world->chuncks) {
        // An id of -1 marks a chunk without a toll booth.
        if (c->data.tollBoothId == -1) continue;
        auto city = c->tollBoothData()->city();
        ASSERT_NE(city, nullptr);
        const bool active = c->transform()->Find("nav_root")->gameObject()->activeSelf();
        if (city->id == 2) {
            EXPECT_FALSE(active);
            ++locked;
        } else {
            // These cities are not in the career's list at all, and a city unknown there counts as
            // open.
            EXPECT_TRUE(active);
            ++open;
        }
    }
    // Without these counts the loop would pass on a map that had no booth of one kind.
    EXPECT_GT(locked, 0);
    EXPECT_GT(open, 0);
}

// Each case's draw is the engine's next random value, read ahead and put
// back; the case's chance sits on or beside it.
TEST(EnvSmallParts, ActivateChanceDrawsAgainstItsChance) {
    Engine::Init();
    struct Case {
        float aboveDraw;  // the chance less the draw
        bool active;
    };
    // With a draw of 0.3 the chances are 1.3, 0.3, 0.299 and -0.7. The second case fixes the
    // boundary: a chance equal to the draw still activates.
    for (auto c : {Case{1.0f, true}, Case{0.0f, true}, Case{-1e-3f, false}, Case{-1.0f, false}}) {
        const Random::State before = Random::state();
        const float draw = Random::value();
        // Nothing between here and the host's activation may draw from Random, or the component
        // would get a different value from the one read ahead.
        Random::SetState(before);
        GameObject* target = GameObject::Create("t");
        target->SetActive(false);
        GameObject* host = GameObject::Create("h");
        // The draw happens on activation, so the host stays off until its chance and target are
        // set.
        host->SetActive(false);
        auto* ac = host->AddComponent<ActivateChance>();
        ac->activateChance = draw + c.aboveDraw;
        ac->myObject = target;
        host->SetActive(true);
        EXPECT_EQ(target->activeSelf(), c.active) << c.aboveDraw << " " << draw;
    }
    Engine::Shutdown();
}
