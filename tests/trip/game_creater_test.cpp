/*
 * Runs GameCreater's start-up on the shipped map and checks the markers it gives the job, its
 * choice of point and its stop when a city has no spawn chunks. The fixture builds the managers
 * first; Run then adds the creater and steps the frames in which it works.
 */
#include <gtest/gtest.h>

#include "platform/pathfinding/path_finder.h"
#include "trip/game_creater.h"
#include "trip_fixture.h"
#include "vehicle/package/vehicle_scene.h"
#include "vehicle/truck_config.h"
#include "world/building_manager.h"
#include "world/config_data_manager.h"
#include "world/navigation_manager.h"
#include "scenes/world_bindings.h"
#include "world/world_templates.h"

using namespace Platform;

namespace {

class GameCreaterTest : public TestSupport::TripTest {
protected:
    ConfigDataManager* hub = nullptr;
    std::vector<std::string> failures;

    void SetUp() override {
        TripTest::SetUp();
        Scenes::BindWorld();
        WorldTemplates::ClearCache();
        hub = GameObject::Create("ConfigDataManager")->AddComponent<ConfigDataManager>();
        hub->LoadShippedData();
        GameObject::Create(NavigationManager::kPathFinderObjectName)->AddComponent<Pathfinding::PathFinder>();
        GameObject::Create("BuildingManager")->AddComponent<BuildingManager>()->debug = false;
        GameObject::Create("NavigationManager")->AddComponent<NavigationManager>();
    }
    void TearDown() override {
        TripTest::TearDown();
    }
    GameCreater* Run(int frames = 4) {
        auto* creater = GameObject::Create("GameCreater")->AddComponent<GameCreater>();
        // Set before the first frame, so a failure during the start-up frames is recorded. The
        // lambda holds the fixture's this and must not be called after the test ends.
        creater->onStartFailed = [this](const std::string& text) { failures.push_back(text); };
        for (int i = 0; i < frames; ++i) Frame();
        return creater;
    }
};

// Valid indices run from 0 to count - 1, so 3 of 3 and -1 both become 0. An empty list gives 0
// too, which is then no usable index.
TEST(GameCreaterPointIndex, OutOfRangeCentresFallBackToTheFirstPoint) {
    struct Case {
        int index;
        size_t count;
        int expected;
    } cases[] = {{0, 3, 0}, {2, 3, 2}, {3, 3, 0}, {-1, 2, 0}, {0, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(GameCreater::PointIndex(c.index, c.count, 12, true), c.expected) << c.index << "/" << c.count;
}

TEST_F(GameCreaterTest, MarkersComeFromTheOrdersCentresAndTheJobKeepsThem) {
    JobDataObject& job = StartJob();
    GameCreater* creater = Run();
    ASSERT_TRUE(failures.empty());
    EXPECT_TRUE(creater->started());
    ASSERT_TRUE(job.jobsData->startPoint);
    // The job points at the creater's own marker transforms, not at copies of them.
    EXPECT_EQ(job.jobsData->startPoint.get(), creater->start->transform());
    EXPECT_EQ(job.jobsData->endPoint.get(), creater->end->transform());
    EXPECT_EQ(GameCreater::Instance, creater);
}

TEST_F(GameCreaterTest, ACityWithoutSpawnChunksStopsWithAMessage) {
    StartJob();
    // The map is the shared shipped one: put its spawn list back afterwards.
    auto city = hub->GetCityData(15);
    ASSERT_TRUE(city);
    // The list is put back by a destructor because a failing ASSERT returns early and would skip a
    // plain statement at the end.
    struct Restore {
        std::shared_ptr<CityData> city;
        decltype(CityData::spawnChunckIds) ids;
        ~Restore() { city->spawnChunckIds = ids; }
    } restore{city, city->spawnChunckIds};
    city->spawnChunckIds.clear();
    GameCreater* creater = Run();
    EXPECT_TRUE(creater->failed());
    EXPECT_FALSE(creater->started());
    // One message over all four frames: the creater reports the failure once and does not retry.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], GameCreater::kNoSpawnMessage);
}

}  // namespace
