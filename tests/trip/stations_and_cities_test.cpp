/*
 * Sets up freight stations, their arrival voice and the city tables through the trip fixture and
 * checks what each shows, plays or derives. A station test creates the job and the player first
 * and then builds stations with Make; a station has its showType by the time Make has stepped one
 * frame, and loading goods later switches its points and arrow chains. The city tests feed small
 * text tables to CityDataManager and read back the branch line jobs built from them.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "trip/city_data_manager.h"
#include "trip/freight_station_controller.h"
#include "trip_fixture.h"

namespace {

TEST(ArrowChain, RunsHoldOneArrowPerWholeSpacing) {
    // The count is the length divided by the spacing, rounded down: 7.9 / 2 = 3.95 gives 3,
    // exactly 8 gives 4, and a run shorter than one spacing gives none.
    for (auto [length, n] : {std::pair{7.9f, 3}, {8.0f, 4}, {1.9f, 0}, {0.0f, 0}}) EXPECT_EQ(ArrowPointGroupController::ArrowCount(length, 2), n);
}

class Station : public TestSupport::TripTest {
protected:
    // The object stays inactive while the fields are filled in, so that the station starts with
    // its ids and points in place. The frame at the end lets it settle on a showType before the
    // test looks.
    FreightStationController* Make(int cityId, const std::string& centre) {
        auto* go = Platform::GameObject::Create("Station");
        go->SetActive(false);
        auto* s = go->AddComponent<FreightStationController>();
        s->cityId = cityId;
        s->logisticsName = centre;
        s->GoodsLoadPoint = Platform::GameObject::Create("Load", go->transform());
        s->GoodsArrivePoint = Platform::GameObject::Create("Arrive", go->transform());
        s->GoodsArrivePoint->transform()->SetLocalPosition(Platform::Vector3(0, 0, 9));
        s->enterPoint = Platform::GameObject::Create("Enter", go->transform())->transform();
        s->exitPoint = Platform::GameObject::Create("Exit", go->transform())->transform();
        // The load point stays at the station's origin, so this is also the length of the
        // load-to-exit run: 7.9 m, just short of a fourth arrow at a spacing of 2.
        s->exitPoint->SetLocalPosition(Platform::Vector3(7.9f, 0, 0));
        s->spawnPoint = Platform::GameObject::Create("Spawn", go->transform())->transform();
        s->spawnPoint->SetLocalPosition(Platform::Vector3(0, 0, -4));
        go->SetActive(true);
        Frame();
        return s;
    }
    using Show = FreightStationController::ShowType;
};

TEST_F(Station, DepartureAndDestinationStationsOfAnOrderBetweenCities) {
    StartJob();  // 甲一站 (city 12) to 乙三站 (city 15)
    Player();
    FreightStationController* from = Make(12, "甲一站");
    FreightStationController* to = Make(15, "乙三站");
    FreightStationController* other = Make(99, "别处");
    EXPECT_EQ(from->showType, Show::Load);
    EXPECT_EQ(to->showType, Show::Unload);
    EXPECT_EQ(other->showType, Show::None);
    EXPECT_TRUE(from->GoodsLoadPoint->activeSelf());
    EXPECT_TRUE(from->spawnToLoad->gameObject()->activeSelf());
    EXPECT_FALSE(to->GoodsArrivePoint->activeSelf());
    EXPECT_EQ(from->loadToExit->unitList.size(), 3u);  // 7.9 m to the exit

    Player()->SetGoodsLoad(true);
    Frame();
    EXPECT_FALSE(from->GoodsLoadPoint->activeSelf());
    EXPECT_TRUE(from->loadToExit->gameObject()->activeSelf());
    EXPECT_TRUE(to->GoodsArrivePoint->activeSelf());
    EXPECT_TRUE(to->enterToArrave->gameObject()->activeSelf());
}

TEST_F(Station, ASameCityOrderShowsTheUnloadPointAtItsDestinationCentre) {
    // Both stations share the city id here, so only the centre name can tell the departure from
    // the destination.
    StartJob("7:12_1:12_2:1");  // 甲一站 to 甲二站, both in city 12
    Player();
    FreightStationController* from = Make(12, "甲一站");
    FreightStationController* to = Make(12, "甲二站");
    EXPECT_EQ(from->showType, Show::Load);
    EXPECT_EQ(to->showType, Show::Unload);
    Player()->SetGoodsLoad(true);
    Frame();
    EXPECT_TRUE(to->GoodsArrivePoint->activeSelf());
    EXPECT_FALSE(from->GoodsArrivePoint->activeSelf());
}

TEST_F(Station, WithoutAJobEveryStationShowsAll) {
    Jobs();
    Player();
    EXPECT_EQ(Make(12, "甲一站")->showType, Show::All);
}

TEST_F(Station, TheArrivalVoiceNamesTheDestinationCityOnceAndOnlyWhenItIsKnown) {
    {
        Platform::Engine::BuildScope scope;
        auto* cities = Platform::GameObject::Create("Cities")->AddComponent<CityDataManager>();
        cities->cityData = TestSupport::TextOf("乙城;0;0;15\n");
    }
    // The made-up city's name voice (the shipped clips name the shipped cities).
    Platform::AudioClip::Register("Sounds/Game/物流中心/乙城", 1.0f);
    StartJob();
    Player();
    FreightStationController* to = Make(15, "乙三站");
    auto* voice = Platform::GameObject::Create("Voice", to->transform())->AddComponent<FreightStationSoundTriggerEvent>();
    voice->station = to;
    voice->PlayerEnter();
    voice->PlayerEnter();
    Seconds(2);
    EXPECT_EQ(Platform::AudioLog::Count("您已到达目的地"), 1);
    EXPECT_EQ(Platform::AudioLog::Count("乙城"), 1);
}

class OlderCities : public TestSupport::TripTest {
protected:
    CityDataManager* Read(const std::string& cities, const std::string& links, const std::string& goods,
                          const std::string& licences = "") {
        // The tables are assigned while the build scope is open, because the tests read cityList
        // as soon as it has closed, without stepping a frame.
        Platform::Engine::BuildScope scope;
        auto* m = Platform::GameObject::Create("Cities")->AddComponent<CityDataManager>();
        m->cityData = TestSupport::TextOf(cities);
        m->cityLinkData = TestSupport::TextOf(links);
        m->cityGoodsData = TestSupport::TextOf(goods);
        if (!licences.empty()) m->cityLicenseData = TestSupport::TextOf(licences);
        return m;
    }
};

TEST_F(OlderCities, BranchLineJobsComeFromEveryLinkAndGoodsRow) {
    CityDataManager* m = Read("北京;0;0;1\n天津;3;0;2\n北京西;5;0;3\nbad;x;0;4\n",
                              "北京;天津;150;2\n",
                              "北京;钢材;贵重货物-大件货物;2;0.8;3;30\n北京;煤炭;普通;1.5;0.8;2;60\n");
    ASSERT_EQ(m->cityList.size(), 3u);  // the unreadable row is skipped
    // "北京" is part of "北京西": the link and the goods attach to both.
    EXPECT_EQ(m->cityList[2]->cityLinkList.size(), 1u);
    // One link times two goods rows gives two jobs, in the order of the goods rows.
    const auto& jobs = m->cityList[0]->branchLineJobList;
    ASSERT_EQ(jobs.size(), 2u);
    const JobsDataUnit& steel = *jobs[0];
    EXPECT_EQ(steel.jobName, "运送钢材");
    EXPECT_EQ(steel.jobDescribe, "运送钢材从北京到天津");
    // The third goods column is split at '-': the left part becomes goodsType and the right part
    // sets goodsNeed.
    EXPECT_EQ(steel.goodsType, "贵重货物");
    EXPECT_EQ(steel.goodsNeed, 2);
    EXPECT_EQ(steel.unlockLevel, 3);
    EXPECT_FLOAT_EQ(steel.reward, 450);
    // 150 * 60 / 75 is 120, so showTime is 120 * 60 = 7200 and jobNeedTime is twice that, 14400.
    EXPECT_FLOAT_EQ(steel.showTime, 150 * 60 / 75.0f * 60);
    EXPECT_FLOAT_EQ(steel.jobNeedTime, 150 * 60 / 75.0f * 2 * 60);
    EXPECT_FLOAT_EQ(steel.loadTime, 1800);
    EXPECT_EQ(jobs[1]->goodsType, "普通");  // no '-': type and need stay as they were
    EXPECT_EQ(jobs[1]->goodsNeed, 0);

    // An unknown city is treated differently at the two ends: the departure falls back to the
    // first city in the list, while the destination yields null, so a caller of ToCityData has to
    // check.
    JobsDataUnit unknown;
    unknown.fromCity = "上海";
    unknown.toCity = "上海";
    EXPECT_EQ(CityDataManager::FromCityData(unknown), m->cityList[0]);
    EXPECT_EQ(CityDataManager::ToCityData(unknown), nullptr);
}

TEST_F(OlderCities, AFinishedJobIsFoundAgainByItsKey) {
    CityDataManager* m = Read("北京;0;0;1\n天津;0;0;2\n", "北京;天津;150;2\n", "北京;钢材;普通;2;0.8;3;30\n");
    JobDataObject& job = *Jobs()->jobDataObject;
    // Only the key is set; FindJobByKey must bring back the very entry the city list holds, not an
    // equal copy.
    job.jobKey = m->cityList[0]->branchLineJobList[0]->Key();
    job.FindJobByKey();
    EXPECT_EQ(job.jobsData, m->cityList[0]->branchLineJobList[0]);
}

}  // namespace

namespace {

TEST_F(OlderCities, TheShippedTablesReadWhole) {
    CityDataManager* m = nullptr;
    {
        Platform::Engine::BuildScope scope;
        m = Platform::GameObject::Create("Cities")->AddComponent<CityDataManager>();
    }
    ASSERT_EQ(m->cityList.size(), 6u);
    // An unreadable row is dropped with a log entry rather than a failure, so the log is searched
    // as well as the cities counted.
    EXPECT_FALSE(Platform::Debug::HistoryContains("row skipped"));
    for (const auto& city : m->cityList) {
        EXPECT_FALSE(city->cityLinkList.empty()) << city->cityName;
        EXPECT_FALSE(city->cityLicenses.empty()) << city->cityName;
        for (const auto& link : city->cityLinkList) EXPECT_NE(m->GetCity(link.linkCityName), nullptr) << link.linkCityName;
    }
    EXPECT_EQ(m->GetCity("天津")->branchLineJobList.size(), 2u * 2u);
}

}  // namespace
