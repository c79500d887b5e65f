/*
 * Checks the remaining distance of a route from the chunks' lines to the text the driver reads,
 * and the route finder that chooses those chunks. The distance tests lay chunks of set lengths in
 * a row and hand them to a NavigationGameController by themselves. The finder tests let nav search
 * a real map and look at the lit chunks and the spline passed to the vehicle. A controller total
 * kept in PlayerPrefs links a new job to a resumed one. The last test repeats the distance check
 * with the trip's own display bound.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/time.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"
#include "world_fixture.h"

using namespace Platform;
using namespace WorldTest;

// Four straight chunks in a row, each showing its first route line.
class RouteDistance : public WorldFixture {
protected:
    // In driving order: Route() adds them to the controller from a given index to the end.
    std::vector<Chunck*> chunks;
    NavigationGameController* ctrl = nullptr;

    // Chunk i gets id i + 1, the length lengths[i] and the scaler scalers[i], so both lists need
    // the same size.
    void MakeRow(const std::vector<float>& lengths, const std::vector<int>& scalers) {
        for (size_t i = 0; i < lengths.size(); ++i) {
            GameObject* go = WorldTemplates::InstantiateChunk("Chunks/Road");
            // A failed ASSERT leaves this helper but not the test that called it, which would go
            // on with a shorter row.
            ASSERT_NE(go, nullptr);
            go->transform()->SetPosition(Vector3(0, 0, 500.0f * i));
            Chunck* ck = go->GetComponent<Chunck>();
            ChunckData d;
            d.id = static_cast<int>(i) + 1;
            d.mapScaler = scalers[i];
            ck->Initialize(d);
            ck->HideMinimap();
            ck->ShowMinimap(ck->miniPaths.front().first.get());
            // The lengths are set after the line is shown, and on each line of the chunk, so the
            // shown one has the wanted length whichever it is.
            for (auto& u : ck->curvedLineController->lineList) u->gameDistance = lengths[i];
            chunks.push_back(ck);
        }
        ctrl = GameObject::Create("nav")->AddComponent<NavigationGameController>();
    }
    // Starting from a later chunk plays the part of a vehicle that has left the earlier ones
    // behind.
    void Route(size_t from) {
        ctrl->CleanChunckList();
        for (size_t i = from; i < chunks.size(); ++i) ctrl->AddChunck(chunks[i]);
    }
};

TEST_F(RouteDistance, WorkedExampleGivesEightyFiveThenFortyFive) {
    host.job.Take(85.0f, true);
    // A reference, so it reads whatever text the display holds after each frame.
    const std::string& shown = host.display.remainText;
    MakeRow({500, 400, 300, 600}, {2, 2, 1, 1});
    Route(0);
    // The route's first chunk does not count; each later one adds its length times its scaler: 400
    // * 2 + 300 * 1 + 600 * 1 = 1700.
    EXPECT_FLOAT_EQ(ctrl->RemainDistance(), 1700.0f);
    Frame(2);
    EXPECT_FLOAT_EQ(ctrl->TotalDistance(), 1700.0f);
    // The total of a new job is stored as well, so that a resumed job can go on with it.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(NavigationGameController::kTotalDistanceKey), 1700.0f);
    EXPECT_FLOAT_EQ(host.display.gameTimeScale, 2.0f);
    EXPECT_EQ(shown, "剩余：85公里");
    Route(1);
    EXPECT_FLOAT_EQ(ctrl->RemainDistance(), 900.0f);
    Frame();
    // The total stays at 1700 while the route shrinks to 300 + 600 = 900, and 85 * 900 / 1700 =
    // 45.
    EXPECT_EQ(shown, "剩余：45公里");
}

// The kept distance follows every change of the route between frames: a
// chunk's line hidden or shown again, a chunk added, a chunk gone.
TEST_F(RouteDistance, KeptDistanceFollowsLinesShownHiddenAndChunksGone) {
    MakeRow({500, 400, 300, 600}, {2, 2, 1, 1});
    Route(0);
    EXPECT_FLOAT_EQ(ctrl->RemainDistance(), 1700.0f);
    chunks[2]->HideMinimap();
    EXPECT_FLOAT_EQ(ctrl->RemainDistance(), 1400.0f);
    chunks[2]->ShowMinimap(chunks[2]->miniPaths.front().first.get());
    EXPECT_FLOAT_EQ(ctrl->RemainDistance(), 1700.0f);
    Object::DestroyImmediate(chunks[3]->gameObject());
    // The destroyed chunk was still on the route, and its 600 must drop out without the list being
    // rebuilt.
    EXPECT_FLOAT_EQ(ctrl->RemainDistance(), 1100.0f);
    ctrl->CleanChunckList();
    EXPECT_FLOAT_EQ(ctrl->RemainDistance(), 0.0f);
    ctrl->AddChunck(chunks[0]);
    ctrl->AddChunck(chunks[1]);
    // The first chunk again adds nothing, which leaves 400 * 2.
    EXPECT_FLOAT_EQ(ctrl->RemainDistance(), 800.0f);
}

TEST_F(RouteDistance, ResumedJobUsesTheStoredTotalAndNoJobShowsZero) {
    // Twice the length of the route, so a total measured afresh could not be mistaken for the
    // stored one.
    PlayerPrefs::SetFloat(NavigationGameController::kTotalDistanceKey, 3400.0f);
    host.job.Take(85.0f, false);
    MakeRow({500, 400, 300, 600}, {2, 2, 1, 1});
    Route(0);
    Frame(3);
    EXPECT_FLOAT_EQ(ctrl->TotalDistance(), 3400.0f) << "a resumed job keeps the stored total";
    // In metres: 85 km * 1700 / 3400 = 42.5 km.
    EXPECT_NEAR(ctrl->TaskRemainDistance(), 42500.0f, 0.5f);

    PlayerPrefs::DeleteKey(NavigationGameController::kTotalDistanceKey);
    // A negative total makes the controller go back to the store, where the key has just been
    // deleted.
    ctrl->totalDistance = -1;
    EXPECT_FLOAT_EQ(ctrl->TotalDistance(), 100.0f) << "nothing stored reads 100";

    host.job.has = false;
    // One metre, not zero; in whole kilometres it still reads as 0.
    EXPECT_FLOAT_EQ(ctrl->TaskRemainDistance(), 1.0f);
    EXPECT_EQ(ctrl->RemainDistanceText(), "剩余：0公里");
}

TEST_F(RouteDistance, TheKeptTextIsWhatFormattingEachValueGives) {
    // The text is formatted again only when its whole kilometres change:
    // over a sweep through several halves, both ways, and a value that is
    // not a number, it reads as formatting each value afresh does.
    host.job.Take(85.0f, false);
    MakeRow({500, 400, 300, 600}, {2, 2, 1, 1});
    Route(0);
    ASSERT_GT(ctrl->RemainDistance(), 0.0f);
    const float remain = ctrl->RemainDistance() * 85.0f;  // km x total
    std::vector<float> kms;
    // The uneven steps put values close to 1.5, 2.5 and 3.5 on both sides, where the rounded
    // kilometre changes. The second loop crosses them downwards.
    for (float km = 1.2f; km < 3.8f; km += 0.0137f) kms.push_back(km);
    for (float km = 3.8f; km > 1.2f; km -= 0.0091f) kms.push_back(km);
    kms.push_back(2.3f);
    kms.push_back(2.4999998f);  // shown as 3 (seven digits first), whole 2 as the last one
    kms.push_back(2.5f);
    for (float km : kms) {
        // The shown distance is remain / total, so a total of remain / km makes the controller
        // arrive at km.
        ctrl->totalDistance = remain / km;
        const float shown = ctrl->TaskRemainDistance() / 1000.0f;
        ASSERT_EQ(ctrl->RemainDistanceText(), Format("剩余：{0:0}公里", shown)) << km;
    }
    ctrl->totalDistance = 0.0f;  // no total: 0 km
    EXPECT_EQ(ctrl->RemainDistanceText(), "剩余：0公里");
}

TEST_F(RouteDistance, ZeroScalersKeepTheStartMeasurementWaiting) {
    host.job.Take(85.0f, true);
    MakeRow({500, 400}, {0, 0});
    Route(0);
    // With a scaler of 0 the route measures 400 * 0 = 0. The controller must go on waiting, since
    // a stored total of 0 would spoil the later share of the way.
    Frame(5);
    EXPECT_FALSE(PlayerPrefs::HasKey(NavigationGameController::kTotalDistanceKey));
}

// The route finder on a small real map: a bus-line city grid.
class RouteFinder : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        hub->LoadShippedData();
        // The id selects the map, so it has to be set before the world is built.
        hub->busTaskCityId = "10000";
        Build(nullptr);
    }
    // The world position of a chunk's portal, used as a route point. The chunk must exist in the
    // built world.
    Vector3 Node(int chunkId, int portal) {
        return world->GetChunck(chunkId)->portals[portal]->transform()->position();
    }
};

TEST_F(RouteFinder, RouteShowsItsLinesHandsTheSplineAndRemembersTheFirstLink) {
    GameObject* start = GameObject::Create("start");
    GameObject* end = GameObject::Create("end");
    start->transform()->SetPosition(Node(1, 0));
    end->transform()->SetPosition(Node(9, 5));
    nav->SetStartAndEnd(start, end);
    // A reference to the vehicle's own list, so what nav hands over shows up here.
    std::vector<Splines::Spline*>& handed = host.vehicle.aiPath;
    Seconds(1.5);  // past the gate's first second
    nav->Build();
    Frame(2);
    ASSERT_NE(nav->lastPath, nullptr);
    EXPECT_FALSE(nav->lastPath->error);
    EXPECT_EQ(nav->lastNavStartChunckId, 1);
    EXPECT_EQ(nav->lastNavStartLinkIdx, 0);
    ASSERT_EQ(handed.size(), 1u);
    ASSERT_NE(handed[0], nullptr);
    // The vehicle gets the very spline nav holds, not a copy of it.
    EXPECT_EQ(handed[0], nav->splinePath.get());
    int shown = 0;
    for (auto& c : world->chuncks)
        if (c->activeNodeLink) ++shown;
    // Equal counts mean that no chunk off the route is left lit.
    EXPECT_EQ(static_cast<size_t>(shown), nav->navigationGameController->navChunckList.size());
    EXPECT_GE(shown, 5);

    // A route that starts on an exit node still hands the route's spline.
    handed.clear();
    // Lets the one-second gate open again, otherwise the next request would be held back.
    Seconds(1.1);
    nav->StartPath(Node(1, 3), end->transform()->position());
    Frame(2);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_NE(handed[0], nullptr);
}

TEST_F(RouteFinder, RequestInsideTheGateIsMadeWhenItOpensWithTheLatestPoints) {
    Seconds(1.5);
    ScanGraph();
    int answers = 0;
    nav->StartPath(Node(1, 0), Node(9, 5));
    Frame(1);
    // Kept to tell by identity whether a new path has arrived.
    const auto first = nav->lastPath;
    ASSERT_NE(first, nullptr);
    nav->StartPath(Node(1, 0), Node(5, 5));
    nav->StartPath(Node(1, 0), Node(3, 5));
    EXPECT_TRUE(nav->requestPending());
    Frame(1);
    EXPECT_EQ(nav->lastPath, first) << "the gate holds it back";
    Seconds(1.0);
    EXPECT_FALSE(nav->requestPending());
    ASSERT_NE(nav->lastPath, first);
    // The held request ends at chunk 3: the later call replaced the one for chunk 5 instead of
    // queuing behind it.
    EXPECT_EQ(nav->lastPath->path.back()->gameObject.get(), world->GetChunck(3)->portals[5].get());
    (void)answers;
}

TEST_F(RouteFinder, LengthProbeWaitsAndGivesMaxForUnreachable) {
    ScanGraph();
    // Hides the fixture's host inside this test. The object is there to carry a component that can
    // run the coroutine.
    GameObject* host = GameObject::Create("probe");
    auto* runner = host->AddComponent<TestSupport::Recorder>();
    // -1 stands for no answer yet, a value no node count can have.
    int ok = -1, unreachable = -1;
    runner->StartCoroutine(nav->GetPathLength(Node(1, 0), Node(2, 1), &ok));
    EXPECT_EQ(ok, -1) << "never answers inside the call";
    Frame(3);
    EXPECT_GT(ok, 1);
    EXPECT_LT(ok, INT32_MAX);
    runner->StartCoroutine(nav->GetPathLength(Node(1, 0), Vector3(1e6f, 0, 1e6f), &unreachable));
    Frame(3);
    // The far point's nearest node is still on the map: the probe answers a
    // real count; an empty graph is what gives the largest value.
    finder->graph.Clear();
    int none = -1;
    runner->StartCoroutine(nav->GetPathLength(Node(1, 0), Node(2, 1), &none));
    Frame(3);
    EXPECT_EQ(none, INT32_MAX);
}

#include "platform/ui/text.h"
#include "trip/game_canvas.h"
#include "trip/trip_world_links.h"

TEST_F(RouteDistance, TheDrivingDisplayShowsTheDistanceAndTakesTheScale) {
    GameObject* canvasObject = GameObject::Create("GameCanvas");
    auto* canvas = canvasObject->AddComponent<GameCanvas>();
    GameObject* panelObject = GameObject::Create("GamePanel", canvasObject->transform());
    auto* panel = panelObject->AddComponent<GamePanel>();
    panel->remainDistanceText = GameObject::Create("remain", panelObject->transform())->AddComponent<Text>();
    canvas->gamePanel = panel;
    // The trip's driving display in place of the stand-in.
    TripDrivingDisplay display;
    Bindings::Bind<WorldDrivingDisplay>(&display);
    host.job.Take(85.0f, true);
    MakeRow({500, 400, 300, 600}, {2, 2, 1, 1});
    Route(0);
    Frame(2);
    EXPECT_EQ(panel->remainDistanceText->text(), "剩余：85公里");
    EXPECT_FLOAT_EQ(panel->timeScale, 2.0f);
    // The third chunk has a scaler of 1, so the panel must drop from 2 to 1.
    display.CheckTimeScale(chunks[2]->data.mapScaler);
    EXPECT_FLOAT_EQ(panel->timeScale, 1.0f);
    // The binding holds the address of a local object, so it has to go before the test returns.
    Bindings::Unbind<WorldDrivingDisplay>();
}
