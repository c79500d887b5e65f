/*
 * Exercises choosing a job in the older pages: the destination chooser, the job list and the city
 * points on the map. The tests share four cities and three links that the fixture loads as text,
 * so the expected names and counts follow from the order of those lines. A test builds just the
 * component it needs, wires its fields by hand and then steps through it as a player would.
 */
#include "trip/mission_map_panel.h"

#include <gtest/gtest.h>

#include "platform/ui/text.h"
#include "trip_fixture.h"

namespace {

class OlderJobFlow : public TestSupport::TripTest {
protected:
    CityDataManager* cities = nullptr;
    void SetUp() override {
        TripTest::SetUp();
        Platform::Engine::BuildScope scope;
        cities = Platform::GameObject::Create("Cities")->AddComponent<CityDataManager>();
        // The second field is the level at which a city opens; the 9 keeps 上海 locked in these
        // tests.
        cities->cityData = TestSupport::TextOf("北京;0;0;1\n天津;0;0;2\n上海;9;0;3\n广州;0;0;4\n");
        // Three links from 北京 give it three destinations and three branch jobs, in this order.
        cities->cityLinkData = TestSupport::TextOf("北京;天津;150;2\n北京;上海;1200;2\n北京;广州;2100;2\n");
        cities->cityGoodsData = TestSupport::TextOf("北京;钢材;普通;2;0.8;3;30\n");
    }
};

TEST_F(OlderJobFlow, TheDestinationChooserWrapsBothWays) {
    auto* chooser = Platform::GameObject::Create("To")->AddComponent<JobListSelectToCityPane>();
    chooser->currentCityData = cities->cityList[0];
    chooser->ReflashNewCity();
    EXPECT_EQ(chooser->CurrentLinkCity(), "天津");
    // 天津 is the first link, so one step back wraps to the last, 广州, and one step forward returns
    // to the first.
    chooser->AddButton(-1);
    EXPECT_EQ(chooser->CurrentLinkCity(), "广州");
    chooser->AddButton(1);
    EXPECT_EQ(chooser->CurrentLinkCity(), "天津");
}

TEST_F(OlderJobFlow, AListOfFinishedJobsSaysThereIsNoNewJob) {
    auto* pane = Platform::GameObject::Create("List")->AddComponent<JobListPane>();
    auto* cellGo = Platform::GameObject::Create("Cell", pane->transform());
    pane->cellTemplate = cellGo->AddComponent<JobListPaneUnit>();
    pane->cellTemplate->nameText = cellGo->AddComponent<Platform::Text>();
    pane->titleText = Platform::GameObject::Create("Title", pane->transform())->AddComponent<Platform::Text>();
    Frame();
    const auto& jobs = cities->cityList[0]->branchLineJobList;
    pane->CreateList(jobs, "");
    ASSERT_EQ(pane->jobsList.size(), 3u);
    EXPECT_EQ(pane->selectUnit, pane->jobsList[0]);
    pane->CreateList(jobs, "上海");
    ASSERT_EQ(pane->jobsList.size(), 1u);
    EXPECT_TRUE(pane->jobsList[0]->isLock);  // 上海 opens at level 9
    // Finishing changes the job objects that the city holds, so the next CreateList leaves out all
    // three.
    for (const auto& job : jobs) job->Finish();
    pane->CreateList(jobs, "");
    EXPECT_TRUE(pane->jobsList.empty());
    EXPECT_EQ(pane->titleText->text(), "没有发现新任务");
}

TEST_F(OlderJobFlow, TheNextMapPointSkipsLockedCities) {
    auto* view = Platform::GameObject::Create("Map")->AddComponent<MapPathView>();
    // SelectNextMapPoint steps through the points by their index, so the order of the names here
    // decides the results below.
    for (const char* name : {"北京", "天津", "上海", "广州"}) {
        auto* p = Platform::GameObject::Create(name, view->transform())->AddComponent<MapPointUnit>();
        p->cityName = name;
        view->mapPointUnits.emplace_back(p);
    }
    view->Awake();
    Frame();
    view->SelectMapPoint(view->mapPointUnits[1].get());
    view->SelectNextMapPoint(1);  // 上海 is locked: 天津 + 1 is skipped, then + 2 more wraps to 北京
    EXPECT_EQ(view->selectPoint->cityName, "北京");
    // From 北京 at index 0 a step back wraps to index 3, which is open, so nothing is skipped.
    view->SelectNextMapPoint(-1);
    EXPECT_EQ(view->selectPoint->cityName, "广州");

    // A copy, so the change of destination below does not touch the city's own job.
    JobsDataUnit job = *cities->cityList[0]->branchLineJobList[0];
    view->pathPane = Platform::GameObject::Create("Path", view->transform());
    view->ShowJobPath(job);
    EXPECT_TRUE(view->pathPane->activeSelf());
    // Showing a path also moves the selection, from 广州 to the city where the job starts.
    EXPECT_EQ(view->selectPoint->cityName, "北京");
    // No map point carries this name, so there is no path to draw and the pane shown before must
    // be hidden.
    job.toCity = "重庆";
    view->ShowJobPath(job);
    EXPECT_FALSE(view->pathPane->activeSelf());
}

}  // namespace
