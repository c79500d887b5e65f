// The strip world: its piece lists as the tables give them, the streaming
// never reading past its lists when the camera outruns the strip, the
// curved-world draws, the map units' reach, and the BuildingDemo scene
// through the built game (its timeline and its first frame).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "apps/truckgame/runner.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/prefabs.h"
#include "render/golden_compare.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"
#include "support/truckgame_run.h"
#include "world/player_point.h"
#include "world/strip/curved_world.h"
#include "world/strip/road_manager.h"
#include "world/strip/road_pieces.h"
#include "world/strip/strip_assets.h"

namespace strip_world_test {

namespace fs = std::filesystem;
using Platform::GameObject;
using Platform::Vector3;

// RM keeps its tables in static state, so it is reset before loading and again after each test. A
// failed load stops the test here, before a body reads cities that are not there.
class StripWorld : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RM::Reset();
        ASSERT_TRUE(RM::Load());
    }
    void TearDown() override {
        RM::Reset();
        EngineTest::TearDown();
    }
    // Flattens the entries in list order and cuts each path after its last slash. A path without
    // one is kept whole, because npos + 1 wraps to 0.
    static std::vector<std::string> Names(const std::vector<RoadPrefab>& list) {
        std::vector<std::string> names;
        for (const auto& e : list)
            for (const auto& p : e.roadPrefabs) names.push_back(p.substr(p.rfind('/') + 1));
        return names;
    }
};

TEST_F(StripWorld, TheHighwayListRunsFromItsEnterConnectionToTheTablesFirstPiece) {
    const auto& cities = RM::GetCities();
    ASSERT_EQ(cities.size(), 2u);
    const AssetRoad& road = cities[0]->road;  // 北京: plain, toll, tunnel, plain
    // The connection piece HC_OneSide brackets the table's entries, and a plain pair follows the
    // second one, so the closing connection is not the last name in the list.
    EXPECT_EQ(Names(road.GetRoads(false)),
              (std::vector<std::string>{"HC_OneSide", "Standart_3x3_A", "Standart_3x3_B", "Toll_A", "Tunnel_3x3_A",
                                        "Standart_3x3_A", "Standart_3x3_B", "HC_OneSide", "Standart_3x3_A",
                                        "Standart_3x3_B"}));
    // Reversed: the entries and each entry's templates turn round; the
    // connections stay at the ends.
    EXPECT_EQ(Names(road.GetRoads(true)),
              (std::vector<std::string>{"HC_OneSide", "Standart_3x3_B", "Standart_3x3_A", "Tunnel_3x3_A", "Toll_A",
                                        "Standart_3x3_B", "Standart_3x3_A", "HC_OneSide", "Standart_3x3_B",
                                        "Standart_3x3_A"}));
    const auto side = cities[0]->sideRoad.GetRoads();
    ASSERT_EQ(side.size(), 5u);  // enter point, three pieces, exit point
    EXPECT_EQ(side.front().roadPrefabs.front(), "Roads/RoadPrefabs/_ConnectionPoints/CP_Circle");
    EXPECT_EQ(side.back().roadPrefabs.front(), "Roads/RoadPrefabs/_ConnectionPoints/CP_Transition_1Side");
}

TEST_F(StripWorld, TheStreamingEndsInsteadOfReadingPastItsListsWhenTheCameraOutrunsTheStrip) {
    for (bool sideRoads : {false, true}) {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        auto* manager = GameObject::Create("RoadManager")->AddComponent<RoadManager>();
        manager->mainCamera = cam;
        manager->roadCount = 40;  // more than the strip has: the window never moves on
        manager->SetMap(*RM::GetTestMode().cityStart, *RM::GetTestMode().cityEnd, sideRoads);
        EXPECT_FALSE(manager->pool.empty());
        // Far past the end of everything, along both axes.
        cam->transform()->SetPosition({1e6f, 0.0f, 1e6f});
        Frame(200);
        cam->transform()->SetPosition({-1e6f, 0.0f, 1e6f});
        Frame(200);
        // An index equal to the pool's size is allowed and means that the list is used up; a
        // larger one would show that the streaming ran on past the end.
        EXPECT_LE(manager->roadIndex, static_cast<int>(manager->pool.size())) << sideRoads;
        Platform::Object::Destroy(manager->gameObject());
        Platform::Object::Destroy(cam);
        // Lets the destruction take effect before the next round creates another object tagged
        // MainCamera and another manager.
        Frame(1);
    }
}

// A plain TEST has no fixture, so the engine is started and shut down by hand. The checks in
// between are EXPECTs, which do not return early, so a failure still reaches Shutdown.
TEST(CurvedWorldValues, NoBendTypeRepeatsAndTheDirectionsAlternate) {
    Platform::Engine::Init();
    auto* curved = GameObject::Create("Curved")->AddComponent<CurvedWorldAutoValue>();
    curved->minBendX = curved->minBendY = 1.0f;  // positive draws: the sign shows the direction
    curved->maxBendX = curved->maxBendY = 3.0f;
    CurvedWorldAutoValue::Bend last = curved->previousBend;
    for (int i = 0; i < 40; ++i) {
        // The draw leaves its result in the static currentBendBias, which the next draw
        // overwrites, so the bend is copied into last for the next comparison.
        curved->GetRandomBendBias();
        const auto& b = CurvedWorldAutoValue::currentBendBias;
        EXPECT_NE(b.bend, last) << i;
        last = b.bend;
        // x starts on direction 1 (negated), y on 0; both alternate.
        EXPECT_EQ(b.bendX < 0.0f, i % 2 == 0) << i;
        // Draw 0 gives a negative x and a positive y, draw 1 the reverse, so the two bends of one
        // draw have opposite signs.
        EXPECT_EQ(b.bendY < 0.0f, i % 2 == 1) << i;
        EXPECT_GE(b.effectTime, 5.0f);
        EXPECT_LE(b.effectTime, 60.0f);
    }
    EXPECT_EQ(CurvedWorldAutoValue::DebugText({CurvedWorldAutoValue::Bend::Straight, 12.5f}),
              "Eğim Tipi: Düz Yol\n Düz Yol Süresi: 12.5");
    Platform::Engine::Shutdown();
}

class MapUnits : public TestSupport::EngineTest {};

TEST_F(MapUnits, AUnitGoesWhenEveryLinkPointIsPast600MetresAndStaysWithOneWithin) {
    GameObject* player = GameObject::Create("PlayerPoint");
    player->AddComponent<PlayerPoint>();
    // The link point needs the unit's MapUnit as its linkMap, but that component is added after
    // it, so the pointer starts null and is filled in last.
    auto unitAt = [](float distance) {
        GameObject* unit = GameObject::Create("Unit");
        GameObject* point = GameObject::Create("Link", unit->transform());
        point->transform()->SetPosition({distance, 0.0f, 0.0f});
        point->AddComponent<MapLinkPoint>()->linkMap = nullptr;
        // Attached already: this test is about removal only.
        unit->AddComponent<MapUnit>();
        point->GetComponent<MapLinkPoint>()->linkMap = unit->GetComponent<MapUnit>();
        return unit;
    };
    // The player point stands at the origin, so 601 and 599 are the distances and lie on either
    // side of the 600 limit. A Ref turns false once its object is destroyed, where a raw pointer
    // would dangle.
    Platform::Ref<GameObject> far = unitAt(601.0f);
    Platform::Ref<GameObject> near = unitAt(599.0f);
    Frame(2);
    EXPECT_FALSE(far);
    EXPECT_TRUE(near);
}

// ---- the demo scene through the built game ----

const fs::path kHere = (fs::path(TG_TESTS_DIR) / "e2e");

TEST(BuildingDemoE2E, TheCameraFliesTheStripWhileItsPiecesStream) {
    TestSupport::TempDir scratch("tg-strip-");
    // The trace repeats only under fixed conditions: seed 3 and a save directory inside the
    // scratch folder, so no earlier save plays a part.
    auto run = TestSupport::RunGame({"--scene", "BuildingDemo", "--data-dir", scratch.File("savedata"), "--seed", "3",
                                     "--log", "--script", (kHere / "building_demo.script").string()},
                                    scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    TestSupport::ExpectTrace(kHere, "building_demo", run.out);
}

TEST(BuildingDemoGolden, TheStartSideRoadLooksAsCommitted) {
    TestSupport::TempDir dir("tg-strip-golden-");
    const fs::path out(dir.path());
    const fs::path shot = out / "strip_world.png";
    const fs::path script = out / "shot.script";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before Main opens it.
    std::ofstream(script) << "wait 1\nscreenshot " << shot.string() << "\n";
    std::istringstream in;
    std::ostringstream o, e;
    const int status = TruckGame::Main({"--scene", "BuildingDemo", "--seed", "3", "--size", "640x360", "--data-dir",
                                        (out / "save").string(), "--script", script.string()},
                                       in, o, e);
    // Checked before the status, so that a run that reports itself headless is skipped with its
    // message and not counted as a failure.
    if (e.str().find("running headless") != std::string::npos) GTEST_SKIP() << e.str();
    ASSERT_EQ(status, 0) << e.str();
    std::string why;
    EXPECT_TRUE(TestSupport::MatchesGolden("strip_world", shot, why)) << why;
}

}  // namespace strip_world_test
