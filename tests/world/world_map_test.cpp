/*
 * Checks the shipped road data at three levels: the generated files against those on disk, the
 * built chunk world against its own neighbour links, and route lengths against the distances the
 * career uses. The map tests build the world through the fixture's Build(), which loads the
 * shipped maps when given no database. The route test also needs ScanGraph() after that, since
 * routes are computed on the scanned graph. Several minimum counts stop a loop from passing
 * because it had nothing to look at.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "apps/mapgen/map_generator.h"
#include "career/data/tc_city_data_manager.h"
#include "career/data/tc_logistics_center_data_manager.h"
#include "world/env_reference.h"
#include "world_fixture.h"

using namespace Platform;
using namespace WorldTest;

namespace {
// Binary mode keeps line endings as they are on disk, which a byte comparison needs. A file that
// cannot be opened reads as an empty string, so the caller checks that it exists first.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

TEST(MapGenerator, RegeneratingGivesTheCommittedBytes) {
    const auto files = MapGen::GenerateAll(TG_SOURCE_DATA_DIR);
    ASSERT_GE(files.size(), 21u);
    for (const auto& [path, text] : files) {
        const auto disk = std::filesystem::path(TG_SOURCE_DATA_DIR) / path;
        ASSERT_TRUE(std::filesystem::exists(disk)) << path << " is not committed; run build/mapgen";
        // Comparing inside EXPECT_TRUE keeps a failure to the short message; EXPECT_EQ would print
        // both whole files.
        EXPECT_TRUE(ReadFile(disk) == text) << path << " differs from a fresh generation; run build/mapgen";
    }
}

class DefaultMap : public WorldFixture {};

TEST_F(DefaultMap, WholeMapBuildsWithSpawnsBarriersAndMatchingPortals) {
    Build();
    RoadNetworkDB* db = hub->roadNetworkDb();
    ASSERT_NE(db, nullptr);
    ASSERT_GT(db->chunckDatas.size(), 500u);
    EXPECT_EQ(world->chuncks.size(), db->chunckDatas.size());
    EXPECT_EQ(world->chunckMap.size(), db->chunckDatas.size()) << "no duplicate chunk";
    EXPECT_TRUE(world->debugChuncks.empty());
    for (const auto& c : db->chunckDatas) {
        EXPECT_NE(c.scale, Vector3::zero) << c.id;
        EXPECT_GT(c.mapScaler, 0) << c.id;
        EXPECT_NE(hub->GetChunckThemeData(c.themeId), nullptr) << c.id;
    }

    // Every centre of every city has its spawn point.
    for (const auto& city : db->cityDatas) {
        EXPECT_EQ(city->spawnChunckIds.size(), city->logisticsCenterIds.size()) << city->name;
        bool found = false;
        const auto points = hub->GetSpawnPoints(city->id, &found);
        EXPECT_TRUE(found) << city->name;
        for (auto* p : points) EXPECT_NE(p, nullptr) << city->name;
        for (size_t i = 0; i < city->logisticsCenterIds.size(); ++i) {
            // The second argument is the centre's index within the city, not its id; the next
            // checks hold that index to the same place in logisticsCenterIds.
            Chunck* ck = hub->GetChunck(city->id, static_cast<int>(i));
            ASSERT_NE(ck, nullptr);
            EXPECT_EQ(ck->data.logisticsCenterId, city->logisticsCenterIds[i]);
            EXPECT_NE(ck->NavStart(), nullptr);
            EXPECT_NE(ck->NavStop(), nullptr);
        }
    }

    // Every slot either meets its neighbour's slot at the same place or
    // is closed by a shown barrier.
    // The check below covers the corner slots of the diagonal pieces too.
    world->checkDistance = 1 << 30;
    // The loop below asks every chunk for its EnvRef and its barriers, so this update has to come
    // first, with a check distance large enough to take in the whole map.
    world->UpdateChunck(world->chuncks.front().get());
    int open = 0, diagonal = 0;
    for (const auto& ref : world->chuncks) {
        Chunck* ck = ref.get();
        ASSERT_EQ(ck->slots.size(), ck->data.neighborChuncks.size()) << ck->data.id;
        ASSERT_NE(ck->EnvRef(), nullptr) << ck->data.id;
        if (ck->data.type == ChunckType::Road_135) ++diagonal;
        for (size_t i = 0; i < ck->slots.size(); ++i) {
            // slots, neighborChuncks, neighborSlots and obstacles share one index, the slot
            // number; -1 marks a slot with no neighbour.
            const int nid = ck->data.neighborChuncks[i];
            if (nid == -1) {
                ++open;
                ASSERT_LT(i, ck->EnvRef()->obstacles.size());
                EXPECT_TRUE(ck->EnvRef()->obstacles[i]->activeSelf()) << ck->data.id << " slot " << i;
                continue;
            }
            Chunck* other = world->GetChunck(nid);
            ASSERT_NE(other, nullptr);
            // Links must hold both ways. If slot 1 of chunk 7 names chunk 9 and slot 0, the two
            // slots must lie within 0.01 of each other and entry 0 of chunk 9's neighbours must be
            // 7.
            const int ns = ck->data.neighborSlots[i];
            ASSERT_GE(ns, 0);
            EXPECT_LT(Vector3::Distance(ck->slots[i]->transform()->position(), other->slots[ns]->transform()->position()), 0.01f)
                << ck->data.id << " slot " << i << " vs " << nid;
            EXPECT_EQ(other->data.neighborChuncks[ns], ck->data.id);
        }
    }
    // Without an open end or a Road_135 piece on the map, the loop would pass with those cases
    // untested.
    EXPECT_GT(open, 0);
    EXPECT_GT(diagonal, 0);
}

TEST_F(DefaultMap, RoutesBetweenAllCentresMatchTheCareerKilometres) {
    // The career's own cities and routes.
    GameObject* careerHost = GameObject::Create("career");
    auto* centres = careerHost->AddComponent<TCLogisticsCenterDataManager>();
    auto* cities = careerHost->AddComponent<TCCityDataManager>();
    cities->logisticsCenterDataManager = centres;
    cities->ReadData();
    ASSERT_FALSE(cities->cityList.empty());

    Build();
    ScanGraph();
    int routes = 0;
    for (const auto& from : cities->cityList) {
        auto mapFrom = hub->GetCityData(from->cityIDToInt());
        ASSERT_NE(mapFrom, nullptr) << from->cityName;
        const auto starts = hub->GetNavStartPoints(mapFrom->id);
        for (const auto& path : from->cityPathList) {
            auto to = path->ToCityData();
            ASSERT_NE(to, nullptr);
            const auto stops = hub->GetNavStopPoints(to->cityIDToInt());
            ASSERT_FALSE(stops.empty()) << to->cityName;
            // One distance serves the whole city pair, so each starting centre is held to it,
            // measured to the destination's first stop.
            const float km = path->TotalDistance();
            for (size_t i = 0; i < starts.size(); ++i) {
                auto route = RouteNow(starts[i]->transform()->position(), stops[0]->transform()->position());
                ASSERT_FALSE(route->error) << from->cityName << " " << i << " -> " << to->cityName;
                const float scaledKm = NavigationManager::ScaledRouteLength(*route) / 1000.0f;
                // The tolerance is a tenth of the career's figure: for 200 km, anything from 180
                // to 220 passes.
                EXPECT_NEAR(scaledKm, km, km * 0.1f) << from->cityName << " " << i << " -> " << to->cityName;
                ++routes;
            }
        }
    }
    EXPECT_GT(routes, 500);
}
