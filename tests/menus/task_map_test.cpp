// The career task map in the menu scene: city markers and road lines, the
// city panes, the order list and the job start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "career/data/tc_city_data.h"
#include "career/data/tc_city_path.h"
#include "career/data/tc_task_data.h"
#include "career/data/tc_task_data_manager.h"
#include "menus/truck_factory_panel.h"
#include "framework/quality/device_info_manager.h"
#include "framework/scroll_views/navigation_map_scroll_view.h"
#include "career/data/cn_city_data_manager.h"
#include "career/data/cn_deparment_building_data_manager.h"
#include "menus/current_job_panes.h"
#include "menus/in_use_city_task_list_pane.h"
#include "menus/neighbours/neighbour_panels.h"
#include "menus/task_map_info_pane.h"
#include "menus/title_value_group_unit.h"
#include "menus/warning_pop_up_panel.h"
#include "platform/ui/raw_image.h"
#include "support/career_fakes.h"
#include "support/menu_scene_fixture.h"
#include "trip/jobs_data_manager.h"

using namespace Platform;

namespace task_map_test {

// Beijing's orders in the hour of 2021-03-05 10:00 with the random source
// seeded with 7 before the menu loads.
std::vector<std::string> SeededRows();
// The time limit shown once the first of those orders is selected. Both functions are defined
// further down, beside the orders they describe.
std::string SeededFirstTime();

// Starts each test with the menu loaded and the task map open. The helpers look their objects up
// through Map() on every call and don't check for null, so they need the map that SetUp opened.
class TaskMapTest : public TestSupport::MenuSceneTest {
protected:
    // The order matters: the base set-up comes first, and the map can be opened only once the menu
    // that holds it is loaded.
    void SetUp() override {
        MenuSceneTest::SetUp();
        LoadMenu();
        OpenMap();
    }
    TaskCityPointView& Points() { return *Map().cityPointView; }
    TaskCityPointUnit* Point(const std::string& name) { return Points().GetCityPointUnit(name); }
    InUseCityTaskListPane& List() { return *Map().infoPane->cityInUsePane()->taskListPane; }
    // Taps the city's name on the map as a player would, then lets half a second pass for the pane
    // to open. A failed ASSERT returns from this helper alone; the calling test runs on and fails
    // at its later checks.
    void TapCity(const std::string& name) {
        ASSERT_TRUE(UIDriver::TapText(name)) << UIDriver::lastError();
        Seconds(0.5);
    }
    // Entries are kept when they have no order and are merely switched off, so the active ones are
    // counted and not the length of the list.
    int FilledEntries() {
        int n = 0;
        for (auto& e : List().unitList)
            if (e->gameObject()->activeSelf()) ++n;
        return n;
    }
    // The extra frame lets whatever follows the selection by per-frame updates catch up before a
    // test reads it.
    void SelectFirst() {
        List().SelectTaskUnit(0);
        Frame();
    }
};

// The price is 10 up to the first hour, plus 1 for each full half hour beyond it. At 5399 s, 1799
// s are past the hour and add nothing; at 5400 s it is 1800 s and the price is 11; 7200 s gives
// 12. A negative time costs the same 10.
TEST(TaskMapConfigTest, SpeedUpPriceGrowsPerHalfHourPastTheFirstHour) {
    const std::pair<int, int> cases[] = {{0, 10}, {3600, 10}, {5399, 10}, {5400, 11}, {7200, 12}, {-50, 10}};
    for (auto [seconds, diamonds] : cases) EXPECT_EQ(TaskMapConfig::TaskFinishDiamond(seconds), diamonds) << seconds;
}

TEST_F(TaskMapTest, OneMarkerPerCityAtItsPlaceWithStagesToldApart) {
    EXPECT_EQ(Points().taskCityPointUnits.size(), 19u);
    TaskCityPointUnit* beijing = Point("北京");
    ASSERT_TRUE(beijing && beijing->cityData);
    // The position is also written into the city data, and the two must stay equal.
    EXPECT_EQ(beijing->cityData->uiPointPos, beijing->MapPosition());
    // Beijing is north of Shanghai, Shanghai east of Wuhan.
    EXPECT_GT(beijing->MapPosition().y, Point("上海")->MapPosition().y);
    EXPECT_GT(Point("上海")->MapPosition().x, Point("武汉")->MapPosition().x);

    TaskMapConfig& config = *TaskMapConfig::Instance();
    // The stage arrays share one index: 2 is an active city, 1 an unlocked one and 0 a locked one.
    // Beijing, Baoding and Shanghai stand for the three stages at the start of a test.
    EXPECT_EQ(beijing->cityShow->cityPoint->color(), config.stageColors[2]);
    EXPECT_EQ(Point("保定")->cityShow->cityPoint->color(), config.stageColors[1]);
    EXPECT_EQ(Point("上海")->cityShow->cityPoint->color(), config.stageColors[0]);
    EXPECT_EQ(beijing->cityShow->cityNameText->text(), "北京");
    // Told apart by shape as well: each stage has its own marker, and a
    // locked city's name is dimmed.
    EXPECT_EQ(beijing->cityShow->cityPoint->sprite(), config.stageSprites[2]);
    EXPECT_EQ(Point("上海")->cityShow->cityPoint->sprite(), config.stageSprites[0]);
    EXPECT_NE(config.stageSprites[0], config.stageSprites[1]);
    EXPECT_NE(config.stageSprites[1], config.stageSprites[2]);
    // Comparing the red channel is enough to tell a dimmed name from a bright one here.
    EXPECT_LT(Point("上海")->cityShow->cityNameText->color().r, beijing->cityShow->cityNameText->color().r);

    // The map fits the active cities at its largest scale.
    EXPECT_FLOAT_EQ(Map().mapScrollView->content->localScale().x, Map().mapScrollView->maxScale);
}

// The screen box of a rect; of a text, the part its line covers.
Rect ScreenBox(RectTransform* rect, const Text* text = nullptr) {
    // Corners 0 and 2 lie diagonally opposite, so these two give all four sides of the box.
    const auto c = rect->GetWorldCorners();
    float x0 = c[0].x, x1 = c[2].x;
    // A text whose rect has no width would divide by zero below; it keeps its plain rect box.
    if (text && rect->rect().width > 0.0f) {
        // The preferred width is in the rect's own units and is scaled to world size by the ratio
        // of the two widths. A text 80 wide in a rect 200 wide that spans 100 in the world covers
        // 40.
        const float drawn = text->preferredWidth() * (x1 - x0) / rect->rect().width;
        // The alignment decides which side stays put. With a box from 0 to 100 and 40 drawn, left
        // gives 0 to 40, right 60 to 100 and centre 30 to 70. In the centre case x0 must be set
        // first, because it reads the old x1 and the new x1 is built on it. A text wider than its
        // rect sticks out of the box, which is what the overlap test needs to see.
        const TextAnchor a = text->alignment();
        if (a == TextAnchor::MiddleLeft || a == TextAnchor::UpperLeft || a == TextAnchor::LowerLeft)
            x1 = x0 + drawn;
        else if (a == TextAnchor::MiddleRight || a == TextAnchor::UpperRight || a == TextAnchor::LowerRight)
            x0 = x1 - drawn;
        else
            x0 = (x0 + x1 - drawn) * 0.5f, x1 = x0 + drawn;
    }
    // Only the width is narrowed to the text; the height remains that of the whole rect.
    return Rect(x0, c[0].y, x1 - x0, c[2].y - c[0].y);
}

TEST_F(TaskMapTest, NamesStandClearOfEveryMarkerAndName) {
    Seconds(0.5);
    struct Shown {
        std::string name;
        Rect marker, label;
    };
    // The boxes are gathered before anything is compared, with no frame run in between, so they
    // belong to the same state of the map.
    std::vector<Shown> shown;
    for (auto& point : Points().taskCityPointUnits) {
        TaskCityPointShow* show = point->cityShow.get();
        ASSERT_TRUE(show && show->cityNameText);
        // The marker counts with its full rect, the name only with the part its text covers; a
        // wide, mostly empty name rect would otherwise report overlaps nobody can see.
        shown.push_back({point->cityName, ScreenBox(show->cityPoint->rectTransform()),
                         ScreenBox(show->cityNameText->rectTransform(), show->cityNameText.get())});
    }
    for (const Shown& a : shown) {
        EXPECT_FALSE(a.label.Overlaps(a.marker)) << a.name << " covers its own marker";
        // Ordered pairs are needed because name against marker is not symmetric: a's name may lie
        // on b's marker while b's name is clear of a's. For 19 cities that makes 19 x 18 = 342
        // pairs.
        for (const Shown& b : shown) {
            if (&a == &b) continue;
            EXPECT_FALSE(a.label.Overlaps(b.marker)) << a.name << "'s name lies on " << b.name;
            EXPECT_FALSE(a.label.Overlaps(b.label)) << a.name << "'s name runs into " << b.name << "'s";
        }
    }
}

TEST_F(TaskMapTest, TheStageSpriteFollowsTheCityWithinASecond) {
    TaskCityPointUnit* baoding = Point("保定");
    // Only the city data is changed here; the test makes no call on the marker, which has to pick
    // up the new stage without being told.
    baoding->cityData->SetHaveActive(true);
    // Slightly more than one second, so a refresh that runs once a second has had its turn.
    Seconds(1.05);
    EXPECT_EQ(baoding->cityShow->cityPoint->color(), TaskMapConfig::Instance()->stageColors[2]);
}

TEST_F(TaskMapTest, ARoadLineSpansItsTwoCitiesThreeUnitsWide) {
    TaskCityLinkView& links = *Map().cityLinkView;
    // Roads have a direction in the data, and this looks for the one stored from Beijing to
    // Tianjin. The reverse pair would not match.
    TaskCityLinkLineUnit* line = nullptr;
    for (auto& l : links.lineList)
        if (l->linkData->fromCityName == "北京" && l->linkData->toCityName == "天津") line = l.get();
    ASSERT_NE(line, nullptr);
    const float distance = Vector2::Distance(Point("北京")->MapPosition(), Point("天津")->MapPosition());
    RectTransform* rect = line->rect.get();
    // The size is in the line's own units and has to be multiplied by its scale to compare with
    // map positions. The y axis runs along the road and x across it.
    EXPECT_NEAR(rect->sizeDelta().y * rect->localScale().y, distance, 1e-3f);
    EXPECT_NEAR(rect->sizeDelta().x * rect->localScale().x, 3.0f, 1e-5f);
    // The texture repeats once per 3 units of length, the same as the line's width, so its tiles
    // stay square. A road 60 units long repeats it 20 times.
    EXPECT_NEAR(line->image->uvRect().height, distance / 3.0f, 0.05f);
    // Turned from straight down towards Tianjin, which lies south-east.
    const Vector2 dir = Point("天津")->MapPosition() - Point("北京")->MapPosition();
    // The angle is measured from the road's direction to straight down, which is how the line lies
    // before it is turned.
    EXPECT_NEAR(line->GetAngle(), Vector2::SignedAngle(dir, Vector2(0.0f, -1.0f)), 1e-4f);
    // The rotation is the negated angle brought into 0 to 360, the range Euler angles are read
    // back in: -45 gives fmod(405, 360) = 45, and 45 gives 315.
    EXPECT_NEAR(rect->localEulerAngles().z, std::fmod(360.0f - line->GetAngle(), 360.0f), 1e-3f);
}

TEST_F(TaskMapTest, NamesFadeWhenZoomedFarOutAndReturn) {
    Text* name = Point("北京")->cityShow->cityNameText.get();
    // The lower limit has to go down first, so that 0.5 lies within the range the scroll view
    // allows.
    Map().mapScrollView->minScale = 0.5f;
    Map().mapScrollView->SetContentScale(0.5f);  // 5 / 0.5 = 10 > 3 + 0.5
    Seconds(2.0);
    EXPECT_LT(name->color().a, 0.01f);
    // By the same sum 5 / 3 is about 1.67, under 3.5, so the names come back. The fade takes time,
    // hence the waits and the loose bounds on alpha.
    Map().mapScrollView->SetContentScale(3.0f);
    Seconds(2.0);
    EXPECT_GT(name->color().a, 0.99f);
}

TEST_F(TaskMapTest, StepsWalkToTheUnlockedCities) {
    Points().SelectCity(Point("北京"));
    Points().SelectNextUnlockCity(1);
    EXPECT_EQ(Points().currentSelectPoint.get(), Point("保定"));
    // The first step moved the selection to Baoding. Without going back to Beijing, the step of -1
    // would be counted from there.
    Points().SelectCity(Point("北京"));
    Points().SelectNextUnlockCity(-1);
    EXPECT_EQ(Points().currentSelectPoint.get(), Point("天津"));
}

// A tap on a city marker opens its pane and its order list.
TEST_F(TaskMapTest, TappingBeijingListsItsOrders) {
    TapCity("北京");
    TaskMapInfoPane& pane = *Map().infoPane;
    EXPECT_EQ(pane.currentInfoType, TaskMapInfoPane::InfoType::City);
    EXPECT_EQ(pane.titlePane->titleText->text(), "北京");
    EXPECT_TRUE(pane.isShow());
    EXPECT_TRUE(Shown(&List()));
    const auto orders = Point("北京")->cityData->TaskDataList();
    // The city's list may hold null orders, which get no visible entry, so they are left out of
    // the expected count.
    const int live = static_cast<int>(std::count_if(orders.begin(), orders.end(), [](auto& o) { return !o->IsNull(); }));
    EXPECT_EQ(List().unitList.size(), 15u);
    EXPECT_EQ(FilledEntries(), live);
    // Guards the test itself: with 15 live orders no entry would be switched off, and the count
    // above would not show that spare ones are hidden.
    EXPECT_LT(live, 15);
    EXPECT_EQ(List().unitList[0]->distanceText->text(),
              std::to_string(static_cast<int>(orders[0]->TotalDistance())) + "公里");

    // Filling again makes no new entries and leaves none selected.
    List().SelectTaskUnit(0);
    // Entry 0 was selected just before, so this shows that a refill drops the selection and reuses
    // the 15 entries.
    List().ReflashUI();
    EXPECT_EQ(List().unitList.size(), 15u);
    EXPECT_FALSE(List().currentSelectUnit);
    // Beyond the last entry: the last entry.
    List().SelectTaskUnit(40);
    EXPECT_EQ(List().currentSelectUnit.get(), List().unitList.back().get());
}

// The pane sits under the menu's top-right button (its step buttons take
// taps), and every place name of the entries fits its box on one line.
TEST_F(TaskMapTest, TheCityPaneLiesClearOfTheTopRightButtonAndNamesFit) {
    TapCity("北京");
    // Gives the pane time to finish sliding in; boxes taken on the way would not show where it
    // comes to rest.
    Seconds(1.0);
    // Where a channel puts its forum button.
    Transform* forum = Menu().transform()->Find("JumpButton");
    ASSERT_NE(forum, nullptr);
    const Rect corner = ScreenBox(RectTransform::Of(forum->gameObject()));
    TaskMapInfoPane& pane = *Map().infoPane;
    for (GameObject* button : {pane.leftButton.get(), pane.rightButton.get()})
        EXPECT_FALSE(ScreenBox(RectTransform::Of(button)).Overlaps(corner)) << button->name();
    EXPECT_FALSE(ScreenBox(pane.rect.get()).Overlaps(corner));
    for (auto& entry : List().unitList) {
        // Entries without an order are switched off, and their texts are nothing a player sees.
        if (!entry->gameObject()->activeSelf()) continue;
        for (Text* t : {entry->fromCityText.get(), entry->toCityText.get()})
            EXPECT_LE(Text::MeasureWidth(t->text(), t->fontSize()), t->rectTransform()->rect().width) << t->text();
    }
    // Boxes that stay apart do not prove that the button can be reached, so it is also tapped
    // through the driver.
    EXPECT_TRUE(UIDriver::Tap(pane.rightButton.get())) << UIDriver::lastError();
}

TEST_F(TaskMapTest, WholeCountryListsTheBestPaidOrdersOfAllActiveCities) {
    Map().ShowAllCountry();
    Seconds(0.5);
    EXPECT_EQ(Map().infoPane->titlePane->titleText->text(), "全部");
    // The expected orders come from the manager's own list, and entry 0 must show its first one.
    // The 15 entries cap the count: 40 orders would fill 15, 6 orders would fill 6.
    const auto all = TCTaskDataManager::allTaskDataList();
    EXPECT_EQ(FilledEntries(), static_cast<int>(std::min<size_t>(all.size(), 15)));
    EXPECT_EQ(List().unitList[0]->currentTaskData, all[0]);
}

TEST_F(TaskMapTest, ASelectedOrderShowsDistanceTimeAndRoute) {
    TapCity("北京");
    SelectFirst();
    auto order = List().unitList[0]->currentTaskData;
    ASSERT_TRUE(order);
    EXPECT_TRUE(Shown(List().distanceUnit.get()));
    EXPECT_EQ(List().distanceUnit->valueText->text(),
              std::to_string(static_cast<int>(order->TotalDistance())) + "公里");
    // The seconds are split by whole division: 9120 s is 9120 / 3600 = 2 h, 152 % 60 = 32 min and
    // 0 s, shown as 02时32分00秒.
    const int t = order->TaskTime();
    char hms[32];
    std::snprintf(hms, sizeof hms, "%02d时%02d分%02d秒", t / 3600, t / 60 % 60, t % 60);
    EXPECT_EQ(List().timeUnit->valueText->text(), hms);

    int shown = 0;
    for (auto& line : Map().cityLinkView->lineList) shown += line->gameObject()->activeSelf();
    const auto path = order->CityPath();
    // Despite its name, cityList holds the links of the route and not its cities, so one line is
    // expected per element. An order without a path lights no line.
    EXPECT_EQ(shown, path ? static_cast<int>(path->cityList.size()) : 0);
    // The right number of lines could still be the wrong roads, so the lit ones are looked up in
    // the route one by one.
    for (auto& line : Map().cityLinkView->lineList) {
        if (line->gameObject()->activeSelf()) {
            EXPECT_NE(std::find(path->cityList.begin(), path->cityList.end(), line->linkData), path->cityList.end());
        }
    }

    List().CleanSelect();
    // The counter is reused and must restart at 0. No frame runs after CleanSelect, so the lines
    // have to be hidden within that call.
    shown = 0;
    for (auto& line : Map().cityLinkView->lineList) shown += line->gameObject()->activeSelf();
    EXPECT_EQ(shown, 0);
}

TEST_F(TaskMapTest, StartingAnOrderStoresTheJobThenAsksForTheGameScene) {
    TapCity("北京");
    SelectFirst();
    auto order = List().unitList[0]->currentTaskData;
    // Holds the stored job as it stood when the scene changed. Reading the preference at the end
    // of the test could not tell whether it was written before or after the change.
    std::string jobAtSceneRequest;
    SceneManager::activeSceneChanged().Add([&](Scene, Scene) {
        // Keeps the first non-empty value, so a later scene change cannot overwrite it.
        if (jobAtSceneRequest.empty()) jobAtSceneRequest = PlayerPrefs::GetString("PlayerTaskDataString", "");
    });
    ASSERT_TRUE(UIDriver::TapText("开始任务")) << UIDriver::lastError();
    EXPECT_FALSE(PopUpPanel::IsShow()) << "no low-memory warning on a device that reports none";
    Seconds(2.0);
    EXPECT_EQ(jobAtSceneRequest, order->DataToString());
    EXPECT_EQ(Count("TaskStart"), 1);
    EXPECT_FALSE(PlayerPrefs::GetString("MissionJobData", "").empty());
    Seconds(2.0);
    EXPECT_EQ(ActiveScene(), SceneConfig::GameScene);
}

TEST_F(TaskMapTest, ALowMemoryDeviceIsWarnedAndItsButtonStartsTheOrder) {
    // 1536 MB counts as low memory. The value is static and outlives the test, which is why the
    // last line puts it back to 0.
    DeviceInfoManager::systemMemoryMB = 1536;
    TapCity("北京");
    SelectFirst();
    List().StartTask();
    ASSERT_TRUE(PopUpPanel::IsShow());
    EXPECT_EQ(OneButton()->showText->text(), InUseCityTaskListPane::kLowMemoryWarning);
    // Nothing may start while the warning is open; closing it is what starts the order.
    EXPECT_EQ(Count("TaskStart"), 0);
    OneButton()->CloseButton();
    Seconds(1.0);
    EXPECT_EQ(Count("TaskStart"), 1);
    DeviceInfoManager::systemMemoryMB = 0;
}

TEST_F(TaskMapTest, ALockedOrderAndARunningJobStopTheStart) {
    TapCity("北京");
    SelectFirst();
    // The second order becomes the running job while the first stays selected, which sets up both
    // obstacles at once.
    JobsDataManager::Instance()->jobDataObject->SetJob(List().unitList[1]->currentTaskData);
    Frame();
    // Locked: only the lock popup, even with a job running.
    List().currentSelectUnit->lockImage->gameObject()->SetActive(true);
    // StartTask looks at the lock before the running job. In the other order the two-button popup
    // would appear here.
    List().StartTask();
    EXPECT_TRUE(PopUpPanel::IsShow());
    EXPECT_EQ(OneButton()->showText->text(), "抱歉,任务尚未开启");
    EXPECT_FALSE(Shown(TwoButton()));
    OneButton()->CloseButton();
    // The first popup must be gone before the next attempt, so that what is shown afterwards comes
    // from that attempt.
    Seconds(1.0);

    List().currentSelectUnit->lockImage->gameObject()->SetActive(false);
    List().StartTask();
    ASSERT_TRUE(Shown(TwoButton()));
    EXPECT_EQ(TwoButton()->showText->text(), "有一个尚未完成的任务");
    TwoButton()->OKButton();  // "去查看"
    Seconds(1.0);
    EXPECT_TRUE(Shown(Menu().currentJobPanel.get()));
    EXPECT_EQ(Count("TaskStart"), 0);
}

TEST_F(TaskMapTest, TheContinueGroupShowsWithAJobAndNoSelection) {
    // The job is set before the city is opened, so the list first appears with a job running and
    // nothing selected.
    JobsDataManager::Instance()->jobDataObject->SetJob(Point("北京")->cityData->TaskDataList()[0]);
    TapCity("北京");
    Frame();
    EXPECT_TRUE(List().continuePane->activeInHierarchy());
    EXPECT_FALSE(List().buttonLayout->activeInHierarchy());
    // The job is still running here; the selection alone swaps the continue group for the order
    // buttons.
    SelectFirst();
    EXPECT_FALSE(List().continuePane->activeInHierarchy());
    EXPECT_TRUE(List().buttonLayout->activeInHierarchy());
}

TEST_F(TaskMapTest, ADriverIsRefusedASameCityOrderAndGivenAnyOther) {
    TapCity("北京");
    TaskShowPaneUnit* sameCity = nullptr;
    TaskShowPaneUnit* between = nullptr;
    // Sorts the entries into the two kinds, and the last of each kind wins, since one example of
    // either will do. Entries without a real order are passed over before their kind is asked.
    for (auto& e : List().unitList) {
        if (!e->currentTaskData || e->currentTaskData->IsNull()) continue;
        (e->currentTaskData->IsSameCityTask() ? sameCity : between) = e.get();
    }
    ASSERT_TRUE(sameCity && between);
    List().SelectTaskUnit(sameCity);
    List().SelectStaffButton();
    EXPECT_EQ(Menu().warningPopUpPanel->normalText->text(), "同城任务无法使用司机运输");
    EXPECT_FALSE(Shown(Map().selectListPane.get()));

    List().SelectTaskUnit(between);
    List().SelectStaffButton();
    Frame();
    EXPECT_TRUE(Shown(Map().selectListPane.get()));
    // The driver list must carry the very order that was selected, because the driver chosen there
    // is assigned to it.
    EXPECT_EQ(Map().selectListPane->staffListShowPane->distributionTask, between->currentTaskData);
}

TEST_F(TaskMapTest, TheRefreshVideoRenewsTheListedOrders) {
    TapCity("北京");
    const std::string before = Point("北京")->cityData->TaskDataString();
    // Calls the video's success handler directly, so no video has to play. The text taken before
    // is a copy and does not change with the orders.
    List().ReflashSuccess();
    EXPECT_EQ(Count("VideoReflashTask"), 1);
    EXPECT_NE(Point("北京")->cityData->TaskDataString(), before);
    // Compares the order objects themselves: a list that was not refilled would still hold the old
    // ones.
    EXPECT_EQ(List().unitList[0]->currentTaskData, Point("北京")->cityData->TaskDataList()[0]);
}

TEST_F(TaskMapTest, PaneStepButtonsAndThePaneSlide) {
    TapCity("北京");
    Frame();
    EXPECT_TRUE(Map().infoPane->leftButton->activeSelf());
    Points().SelectCity(Point("上海"));  // locked
    Seconds(0.5);
    EXPECT_FALSE(Map().infoPane->leftButton->activeSelf());
    EXPECT_TRUE(Shown(Map().infoPane->infoCityPanes[0].get()));

    Map().infoPane->Hide();
    bool sawLeave = false;
    // The pane counts as shown until it is 10 units or more from its resting place: at 9.9 it
    // still is, at 10 it is not. The loop checks this frame by frame and stops at the first frame
    // beyond the limit.
    for (int i = 0; i < 30; ++i) {
        Frame();
        const float away = Vector2::Distance(Map().infoPane->rect->anchoredPosition(), Map().infoPane->showPos);
        if (away >= 10.0f) {
            EXPECT_FALSE(Map().infoPane->isShow());
            sawLeave = true;
            break;
        }
        EXPECT_TRUE(Map().infoPane->isShow());
    }
    // If the pane never moved, every check in the loop would pass; this makes sure the limit was
    // really crossed within 30 frames.
    EXPECT_TRUE(sawLeave);
}

TEST_F(TaskMapTest, UnlockedCityPageOpensTheSearchAtLevelFive) {
    Points().SelectCity(Point("保定"));
    Seconds(0.5);
    // The cast is unchecked and relies on index 1 being the unlocked-city page; index 0 is the
    // locked one. Reordering the panes would break this line without a compile error.
    auto* page = static_cast<TaskInfoPaneUnitCityUnlock*>(Map().infoPane->infoCityPanes[1].get());
    ASSERT_TRUE(Shown(page));
    EXPECT_EQ(page->autoLockText->text(), "5级后开启");
    EXPECT_FALSE(page->autoButton->activeSelf());
    EXPECT_TRUE(page->autoLockButton->activeSelf());
}

TEST_F(TaskMapTest, BackOnTheTopBarClosesTheMapAndShowsTheHub) {
    Menu().topPanel->BackButton();
    Seconds(1.0);
    EXPECT_FALSE(Shown(&Map()));
    EXPECT_TRUE(Shown(Menu().truckFactoryPanel.get()));
}

}  // namespace task_map_test

namespace task_map_test {

// The orders of one seeded hour as the list shows them: route, "{0}公里",
// pay, and the selected order's time limit.
TEST_F(TaskMapTest, TheSeededHoursOrdersReadAsListed) {
    TapCity("北京");
    std::vector<std::string> rows;
    for (auto& e : List().unitList)
        if (e->gameObject()->activeSelf())
            rows.push_back(e->fromCityText->text() + " → " + e->toCityText->text() + " " + e->distanceText->text() + " " +
                           e->rewardText->text());
    // These looser checks come first and tell a row of the wrong kind from one that merely differs
    // from the expected text.
    for (const std::string& row : rows) {
        EXPECT_NE(row.find("北京"), std::string::npos) << row;
        EXPECT_NE(row.find("公里"), std::string::npos) << row;
    }
    const std::vector<std::string> expected = SeededRows();
    EXPECT_EQ(rows, expected);
    // The time limit is shown for a selected order only, so it is read after the rows.
    SelectFirst();
    EXPECT_EQ(List().timeUnit->valueText->text(), SeededFirstTime());
}

// A garage site refuses a garage over the building department's cap, and
// its video brings the garage 15 minutes sooner.
TEST_F(TaskMapTest, GarageSiteCapAndSpeedUp) {
    GameObject* go = GameObject::Create("FoundPage", Map().infoPane->transform());
    auto* page = go->AddComponent<TaskInfoPaneUnitCityFound>();
    // The page works on the city it is given, so this must come before any of its buttons is used.
    page->SetCityPoint(Point("北京"));
    CNCityDataManager& cities = *CNCityDataManager::Instance();
    auto beijing = cities.GetCityByID("1");
    ASSERT_TRUE(beijing);
    const int cap = CNDeparmentBuildingDataManager::Instance()->MaxGarageCount();
    // The city's own limit is raised above the department's cap, leaving the cap as the one thing
    // that can refuse the purchase.
    beijing->garageMaxCount = cap + 1;
    beijing->SetGarageCount(cap - 1);
    page->BuyButton();
    EXPECT_FALSE(WarningPopUpPanel::isShow());
    beijing->SetGarageCount(cap);
    page->BuyButton();
    EXPECT_TRUE(Menu().warningPopUpPanel->paneList[6]->activeSelf());

    beijing->ToUpGrade();
    // No frame runs between the two readings, so the difference is exactly the 15 x 60 = 900 s the
    // video takes off.
    const int64_t before = beijing->UpGradeRemainingTime();
    page->VideoSuccess();
    EXPECT_EQ(beijing->UpGradeRemainingTime(), before - 900);
}

}  // namespace task_map_test

namespace task_map_test {
// The first row stays within Beijing and its names carry no city; the others run between cities
// and add it in brackets. The texts depend on the seed, the fixed hour and the career data, so a
// change to places, distances or pay changes them too.
std::vector<std::string> SeededRows() {
    return {
        "北京云岭仓储中心 → 北京鸿川物流园 38公里 2,100",
        "北京铁驼货运站(北京) → 天津海鹭港口物流园(天津) 137公里 7,050",
        "北京云岭仓储中心(北京) → 天津泰衡配送中心(天津) 137公里 7,050",
        "北京鸿川物流园(北京) → 天津海鹭港口物流园(天津) 137公里 7,050",
        "北京云岭仓储中心(北京) → 天津海鹭港口物流园(天津) 137公里 7,050",
    };
}
// 38 km x 240 s.
std::string SeededFirstTime() { return "02时32分00秒"; }
}  // namespace task_map_test

namespace task_map_test {

TEST_F(TaskMapTest, TheStaffStageKeepsItsListOpen) {
    Map().ShowStaffManager();
    Seconds(1.0);
    TaskMapSelectListPane& list = *Map().selectListPane;
    ASSERT_TRUE(Shown(&list));
    EXPECT_EQ(list.staffListShowPane->mode, StaffListShowPane::Mode::Manager);
    EXPECT_FALSE(list.closeButton->activeSelf());
    // The hidden button is not the only guard: even a direct call to Close must leave the list
    // open in this stage.
    list.Close();
    Seconds(1.0);
    EXPECT_TRUE(Shown(&list));
    EXPECT_TRUE(Shown(list.staffListShowPane.get()));

    Map().Show();  // back to the map stage: the list slides out
    Seconds(1.0);
    EXPECT_FALSE(Shown(&list));
}

TEST_F(TaskMapTest, DriverStepsNeedTwoDriversAndNoOpenList) {
    TestSupport::FakeCareerNeighbours roster;
    // The binding holds a pointer to a local object, so it has to be undone before the test
    // returns.
    Platform::Bindings::Bind<CareerStaffRoster>(&roster);
    // With one driver there is nobody to step to, and the buttons stay hidden; with two they
    // appear.
    for (int drivers : {1, 2}) {
        roster.staff = drivers;
        Map().infoPane->ShowTaskStaffPane();
        Frame();
        EXPECT_EQ(Map().infoPane->leftButton->activeSelf(), drivers == 2) << drivers;
        EXPECT_FALSE(Shown(Map().infoPane->infoCityPanes[2].get())) << "the driver page replaces the city page";
    }
    // Two drivers are still set from the loop, so the open list is the only reason left for hiding
    // the buttons.
    Map().selectListPane->Show();
    Frame();
    EXPECT_FALSE(Map().infoPane->leftButton->activeSelf());
    Platform::Bindings::Unbind<CareerStaffRoster>();
}

}  // namespace task_map_test
