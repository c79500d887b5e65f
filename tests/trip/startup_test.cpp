// The game scene's start-up on the shipped map and the shipped task cities:
// where the vehicle is placed for an order's logistics centres (and the
// fallback when a city has fewer spawn chunks than centres), a stored pose
// resumed, a new job's energy refill, the world moved so that the vehicle
// stands at the origin, and the route started after the first frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/debug.h"
#include "trip/game_scene_fixture.h"
#include "platform/pathfinding/path_finder.h"
#include "trip/game_creater.h"
#include "trip/jobs_data_manager.h"
#include "vehicle/data_manager.h"
#include "vehicle/driver_manager.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/package/vehicle_scene.h"
#include "vehicle/truck_config.h"
#include "world/building_manager.h"
#include "world/chunck.h"
#include "world/config_data_manager.h"
#include "world/navigation_manager.h"
#include "world/world_templates.h"

using namespace Platform;

namespace {

// Hangzhou (city 12) has three centres and three spawn chunks, Changsha
// (city 15) two of each.
constexpr int kHangzhou = 12;
constexpr int kChangsha = 15;

// Within 1 mm across and `drop` up and down: the vehicle's body has begun
// to settle under gravity by the time a frame ends.
::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float drop = 1e-3f) {
    const float across = std::hypot(actual.x - expected.x, actual.z - expected.z);
    if (across <= 1e-3f && std::abs(actual.y - expected.y) <= drop) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Records, at the end of each frame's updates, what the start-up had done.
class StartUpProbe : public Behaviour {
public:
    struct Seen {
        bool vehicle = false;
        bool routeRequested = false;
        bool graphScanned = false;
        GameObject* navStart = nullptr;
        GameObject* navEnd = nullptr;
    };
    std::vector<Seen> frames;
    void LateUpdate() override {
        Seen s;
        s.vehicle = VehiclePhysics::VehicleScene::activePlayerVehicle() != nullptr;
        if (auto* nav = NavigationManager::Instance()) {
            // Made at once or kept by the navigation's one-second gate.
            s.routeRequested = (nav->seeker && nav->seeker->GetCurrentPath()) || nav->requestPending();
            s.graphScanned = !nav->nodeMap.empty();
            s.navStart = nav->startTr.get();
            s.navEnd = nav->endTr.get();
        }
        frames.push_back(s);
    }
};

class StartUpTest : public TestSupport::GameSceneTest {
protected:
    // How far the vehicle's body may have settled in the first frames.
    static constexpr float kSettle = 0.05f;

    // Keeps only the first `count` spawn chunks of a city.
    void CutSpawnChuncks(int cityId, size_t count) { hub->GetCityData(cityId)->spawnChunckIds.resize(count); }

    static Vector3 VehiclePosition() {
        auto* car = VehiclePhysics::VehicleScene::activePlayerVehicle();
        return car ? car->transform()->position() : Vector3(NAN, NAN, NAN);
    }
    Chunck* SpawnChunck(int cityId, size_t index) const { return hub->GetCityData(cityId)->GetSpawnChuncks().at(index); }
    static bool Logged(const std::string& line) { return Debug::HistoryContains(line); }
};

// ---- where the trip starts and ends ----

struct PlaceCase {
    const char* order;
    int cutCity;       // a city whose spawn chunks are cut, or 0
    size_t keep;       // how many of its spawn chunks are kept
    size_t spawnIndex;  // the departure spawn chunk expected
    size_t stopIndex;   // the destination spawn chunk expected
    const char* log;    // the log line of a fallback, or ""
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.order << " cut " << c.cutCity << " to " << c.keep; }

class StartUpPlaces : public StartUpTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(StartUpPlaces, TheOrdersCentresPickTheSpawnAndTheRoutesEnds) {
    const PlaceCase& c = GetParam();
    StartJob(c.order);
    if (c.cutCity) CutSpawnChuncks(c.cutCity, c.keep);
    Run();
    ASSERT_TRUE(creater->started());

    Chunck* from = SpawnChunck(kHangzhou, c.spawnIndex);
    Chunck* to = SpawnChunck(kChangsha, c.stopIndex);
    auto at = [](GameObject* go) { return go->transform()->position(); };
    // The vehicle was spawned 0.1 m above the departure chunk's spawn point
    // and lifted 1 m, and the whole world moved so that it stands at the
    // origin.
    EXPECT_TRUE(Near(VehiclePosition(), Vector3(0, 1, 0), kSettle));
    EXPECT_TRUE(Near(VehiclePosition() - at(from->spawnPoint()), Vector3(0, 1.1f, 0), kSettle));
    EXPECT_TRUE(Near(at(creater->start.get()), at(from->NavStart()) + Vector3(0, 1, 0)));
    EXPECT_TRUE(Near(at(creater->end.get()), at(to->NavStop())));
    for (std::string line : {"12起始物流中心数量信息不匹配", "15结束物流中心数量信息不匹配"})
        EXPECT_EQ(Logged(line), line == c.log) << line;

    // The route runs from the departure chunk's start marker to the
    // destination chunk's stop marker (asked for once the navigation's
    // one-second gate opens; the world may have moved since).
    Seconds(1.2);
    NavigationManager* nav = NavigationManager::Instance();
    EXPECT_EQ(nav->endTr.get(), to->NavStop());
    auto path = nav->seeker ? nav->seeker->GetCurrentPath() : nullptr;
    ASSERT_TRUE(path);
    const Vector3 route = path->endPoint - path->startPoint;
    EXPECT_LT(Vector3::Distance(route, at(to->NavStop()) - at(from->NavStart())), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Centres, StartUpPlaces,
    ::testing::Values(PlaceCase{"7:12_1:15_1:1", 0, 0, 0, 0, ""},
                      // The second destination centre: its city's second stop marker and chunk.
                      PlaceCase{"7:12_3:15_2:1", 0, 0, 2, 1, ""},
                      // A departure city with fewer spawn chunks than centres.
                      PlaceCase{"7:12_3:15_2:1", kHangzhou, 2, 0, 1, "12起始物流中心数量信息不匹配"},
                      // A destination city with fewer spawn chunks than centres.
                      PlaceCase{"7:12_2:15_2:1", kChangsha, 1, 1, 0, "15结束物流中心数量信息不匹配"}));

// ---- a new job or a stored pose ----

TEST_F(StartUpTest, ANewJobRefillsTheDriverAndTakesTheShownVehicle) {
    JobDataObject& job = StartJob("7:12_1:15_1:1");
    drivers->MainDriverData()->SetEngrgy(30.0f);
    job.truckID = "not-a-truck";
    job.playerPosition = Vector3(0, 0, 0);  // exactly the origin: no stored pose
    Run();
    ASSERT_TRUE(creater->started());
    EXPECT_FLOAT_EQ(drivers->MainDriverData()->Engrgy(), 100.0f);
    EXPECT_EQ(job.truckID, TruckConfig::Instance()->CurrentShowTruckData()->id);
    EXPECT_TRUE(Near(VehiclePosition(), Vector3(0, 1, 0), kSettle));
    EXPECT_TRUE(Near(VehiclePosition() - SpawnChunck(kHangzhou, 0)->spawnPoint()->transform()->position(),
                     Vector3(0, 1.1f, 0), kSettle));
    NavigationManager* nav = NavigationManager::Instance();
    EXPECT_EQ(nav->lastNavStartChunckId, -1);
    EXPECT_EQ(nav->lastNavEndChunckId, -1);
}

TEST_F(StartUpTest, AStoredPoseIsResumedAndTheWorldMovesUnderIt) {
    JobDataObject& job = StartJob("7:12_1:15_1:1");
    drivers->MainDriverData()->SetEngrgy(30.0f);
    const auto& trucks = TruckConfig::Instance()->truckList;
    ASSERT_GE(trucks.size(), 2u);
    const std::string ownTruck = trucks[1]->id;
    ASSERT_NE(ownTruck, TruckConfig::Instance()->CurrentShowTruckData()->id);
    job.truckID = ownTruck;
    const Vector3 pose(1234.5f, 3.0f, -678.25f);
    job.playerPosition = pose;
    job.playerAngle = Vector3(0, 90, 0);
    job.lastNavStartChunckID = 586;
    job.lastNavStartLinkIdx = 1;
    job.lastNavEndChunckId = 814;
    job.lastNavEndLinkId = 2;
    Run();
    ASSERT_TRUE(creater->started());

    // The vehicle stands 1 m above the origin, facing the stored way; the
    // world moved by the negated stored position.
    EXPECT_TRUE(Near(VehiclePosition(), Vector3(0, 1, 0), kSettle));
    auto* car = VehiclePhysics::VehicleScene::activePlayerVehicle();
    EXPECT_LT(Quaternion::Angle(car->transform()->rotation(), Quaternion::Euler(Vector3(0, 90, 0))), 0.5f);
    Chunck* chunck = SpawnChunck(kHangzhou, 0);
    const Vector3 authored(chunck->data.position.x * BuildingManager::Scaler, chunck->data.altitude * 25.0f,
                           chunck->data.position.z * BuildingManager::Scaler);
    EXPECT_TRUE(Near(chunck->transform()->position(), authored - pose));

    NavigationManager* nav = NavigationManager::Instance();
    EXPECT_EQ(nav->lastNavStartChunckId, 586);
    EXPECT_EQ(nav->lastNavStartLinkIdx, 1);
    EXPECT_EQ(nav->lastNavEndChunckId, 814);
    EXPECT_EQ(nav->lastNavEndLinkId, 2);
    EXPECT_FLOAT_EQ(drivers->MainDriverData()->Engrgy(), 30.0f);
    EXPECT_EQ(job.truckID, ownTruck);
}

// ---- the frames of the start-up ----

TEST_F(StartUpTest, TheVehicleComesInTheFirstFrameAndTheRouteAfterIt) {
    StartJob("7:12_1:15_1:1");
    auto* probe = GameObject::Create("Probe")->AddComponent<StartUpProbe>();
    Run(2);
    ASSERT_EQ(probe->frames.size(), 2u);
    const StartUpProbe::Seen& first = probe->frames[0];
    EXPECT_TRUE(first.vehicle);
    EXPECT_FALSE(first.graphScanned);
    EXPECT_FALSE(first.routeRequested);
    EXPECT_EQ(first.navStart, creater->start.get());
    EXPECT_EQ(first.navEnd, creater->end.get());
    const StartUpProbe::Seen& second = probe->frames[1];
    EXPECT_TRUE(second.graphScanned);
    EXPECT_TRUE(second.routeRequested);
}

TEST_F(StartUpTest, InFreeModeTheRouteMarkersAreBothTheStart) {
    TCGameConfig::SetGameMode(1);
    StartJob("7:12_1:15_1:1");
    auto* probe = GameObject::Create("Probe")->AddComponent<StartUpProbe>();
    Run(1);
    ASSERT_EQ(probe->frames.size(), 1u);
    EXPECT_EQ(probe->frames[0].navStart, creater->start.get());
    EXPECT_EQ(probe->frames[0].navEnd, creater->start.get());
}

}  // namespace
