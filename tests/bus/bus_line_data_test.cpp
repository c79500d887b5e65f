// The bus-line mode's data: stop tables and their shortest chains, the
// values of a line, the current task, the bus catalogue, the result's pay
// and the announcements' clips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bus/bs_bus_manager.h"
#include "bus/bs_data_manager.h"
#include "bus/bus_line_trip.h"
#include "bus/bus_sounds.h"
#include "bus/tc_over_panel.h"
#include "career/data/cn_player_data_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/save_store.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace {

using Platform::GameObject;

// The third field, 2, is the city's share of the fare that the line prices below are built on.
constexpr const char* kCities = "1;测试城;2;0;测;说明\r\nbad;row\n";
// A ring A-B-C-D-E of 1 km links, a direct A-E link and a lonely stop.
constexpr const char* kStations =
    "测试城;101;A;总站;0;0\n测试城;102;B;中途站;0;0\n测试城;103;C;中途站;0;0\n"
    "测试城;104;D;中途站;0;3\n测试城;105;E;总站;0;0\n测试城;106;F;中途站;0;0\n";

// Nothing is built in SetUp: each test calls Build with the links it needs, and data and buses are
// null until then.
class BusLineData : public TestSupport::EngineTest {
protected:
    TestSupport::TempDir dir{"tg-busdata-"};
    BSDataManager* data = nullptr;
    BSBusManager* buses = nullptr;

    // The tables are assigned within the scope, before anything asks for a stop or a city. The bus
    // table is read by an explicit call.
    void Build(const std::string& links) {
        Platform::Engine::BuildScope scope;
        GameObject* go = GameObject::Create("BSDataManager");
        data = go->AddComponent<BSDataManager>();
        data->cityDataManager.cityDataFile = kCities;
        data->cityDataManager.stationDataManager.stationDataFile = kStations;
        data->cityDataManager.stationDataManager.stationLinkFile = links;
        buses = go->AddComponent<BSBusManager>();
        // b1 costs nothing and therefore counts as owned; it is also the first row, which makes it
        // the selected bus. Its 1.9 enters the line's fare.
        buses->ReadTable("b1;公交;0;220;12;100;1.9;0.5;30;2;15\nb2;大巴;100;220;12;100;3;0;40;2;16\n");
    }
    BSStationDataManager& stations() { return data->cityDataManager.stationDataManager; }
    BSCityData* city() { return data->cityDataManager.GetCityByID("1"); }
    // InitValue works out legs and distance from the stop ids, so it comes after all ids are set,
    // and Build must have run before. Every line is named "7" unless the test renames it.
    std::shared_ptr<BSLineUnit> Line(const std::string& from, std::vector<std::string> middles, const std::string& to) {
        auto line = std::make_shared<BSLineUnit>();
        line->lineName = "7";
        line->startStationID = from;
        line->endStationID = to;
        line->middleStationIDList = std::move(middles);
        line->InitValue();
        return line;
    }
};

TEST_F(BusLineData, ShortestChainsPreferTheShorterAndOnEqualDistanceTheEarlierChain) {
    struct Case {
        const char* direct;
        float expected;
        // The ring from A to E is 4 km in four links. A direct link of 5 km loses to it, one of
        // 3.5 km wins, and at 4 km the tie goes to the direct link, so one link is expected.
        int links;
    } cases[] = {{"A;E;5", 4.0f, 4}, {"A;E;4", 4.0f, 1}, {"A;E;3.5", 3.5f, 1}};
    for (const Case& c : cases) {
        // The second A-B row would make that link 9 km if it replaced the first, and X is no stop
        // in the table; neither may change the result.
        Build(std::string("A;B;1\nB;C;1\nC;D;1\nD;E;1\n") + c.direct + "\nA;B;9\nX;A;1\n");
        BSStationData* a = stations().GetStationByID("101");
        BSStationPath* toE = a->GetPathByStationName("E");
        ASSERT_NE(toE, nullptr) << c.direct;
        EXPECT_FLOAT_EQ(toE->TotalDistance(), c.expected) << c.direct;
        EXPECT_EQ(static_cast<int>(toE->stationLinkList.size()), c.links) << c.direct;
        // The repeated A-B row is ignored both ways; no path leads back to A.
        EXPECT_FLOAT_EQ(a->GetPathByStationName("B")->TotalDistance(), 1.0f);
        // Only A;B is listed, so a path from B to A shows that a link row counts in both
        // directions.
        EXPECT_FLOAT_EQ(stations().GetStationByID("102")->GetPathByStationName("A")->TotalDistance(), 1.0f);
        EXPECT_EQ(a->GetPathByStationName("A"), nullptr);
        // Comparing neighbours is enough to show that the whole list runs from the nearest stop to
        // the farthest.
        for (size_t i = 1; i < a->pathList.size(); ++i)
            EXPECT_LE(a->pathList[i - 1].distance(), a->pathList[i].distance());
        // A stop without links has no paths; the city row with too few fields is skipped.
        EXPECT_TRUE(stations().GetStationByID("106")->pathList.empty());
        EXPECT_EQ(data->cityDataManager.cityList.size(), 1u);
        // Each case builds a manager of its own; the old one has to be gone at once, or the next
        // case would run beside it.
        Platform::Object::DestroyImmediate(data->gameObject());
    }
}

TEST_F(BusLineData, LineValuesFollowTheLegsTheCityFareAndTheSelectedBus) {
    Build("A;B;1\nB;C;1\nC;D;1\nD;E;1\n");
    // Start and end are the same stop with none between, so there is no leg. The fare still has
    // its fixed part, while the experience, which depends on distance alone, is 0.
    auto loop = Line("101", {}, "101");
    EXPECT_TRUE(loop->pathList.empty());
    EXPECT_FLOAT_EQ(loop->totalDistance, 0.0f);
    EXPECT_EQ(loop->unitPrice(), 2 + 1);  // city price + the bus's 1.9 cut to 1
    EXPECT_EQ(loop->xpReward(), 0);

    // The legs are 101 to 103 and 103 to 105, 2 km each. The time is 500 s a kilometre: 4 x 500 =
    // 2000.
    auto line = Line("101", {"103"}, "105");
    ASSERT_EQ(line->pathList.size(), 2u);
    EXPECT_FLOAT_EQ(line->totalDistance, 4.0f);
    EXPECT_EQ(line->unitPrice(), 4);  // ceil(4 x 0.2 + 2 + 1)
    EXPECT_EQ(line->xpReward(), 6);   // ceil(4 x 1.5)
    EXPECT_FLOAT_EQ(line->totalTime(), 2000.0f);
    EXPECT_EQ(line->middleStationName(), "C");

    // An index past the end appends the stop instead of leaving a gap: 104 lands at place 1, not
    // 5.
    line->SetStationMiddle(5, "104");
    EXPECT_EQ(line->middleStationIDList, (std::vector<std::string>{"103", "104"}));
    // An empty id stands for removal. Past the end there is nothing to remove, so the list stays
    // as it is; at index 0 below it takes out 103 and 104 moves up.
    line->SetStationMiddle(5, "");
    EXPECT_EQ(line->middleStationIDList.size(), 2u);
    line->SetStationMiddle(0, "");
    EXPECT_EQ(line->middleStationIDList, (std::vector<std::string>{"104"}));

    // The limits are inclusive. The stars of the last run choose the stage, and the stage the
    // passenger counts: 1 and 2 stars are Free, 3 Normal, 4 and 5 Busy.
    struct Band {
        int stars;
        BSLineStage stage;
        int loadLo, loadHi, midLo, midHi, offLo, offHi;
    } bands[] = {{1, BSLineStage::Free, 6, 8, 1, 3, 1, 3},   {2, BSLineStage::Free, 6, 8, 1, 3, 1, 3},
                 {3, BSLineStage::Normal, 10, 12, 4, 6, 4, 6}, {4, BSLineStage::Busy, 16, 20, 6, 8, 3, 5},
                 {5, BSLineStage::Busy, 16, 20, 6, 8, 3, 5}};
    for (const Band& b : bands) {
        line->lastStarCount = b.stars;
        EXPECT_EQ(line->LineStage(), b.stage);
        // The counts are random, so repeated draws check the limits only, not how often a value
        // comes up.
        for (int i = 0; i < 50; ++i) {
            const int load = line->RandomLoadPassengerCount(), mid = line->RandomMiddleLoadPassengerCount(),
                      off = line->RandomMiddleUnLoadPassengerCount();
            EXPECT_TRUE(load >= b.loadLo && load <= b.loadHi) << b.stars << " " << load;
            EXPECT_TRUE(mid >= b.midLo && mid <= b.midHi) << b.stars << " " << mid;
            EXPECT_TRUE(off >= b.offLo && off <= b.offHi) << b.stars << " " << off;
        }
    }
}

TEST_F(BusLineData, StopsAreBoughtAndLinesAreStoredWithTheirLegs) {
    Build("A;B;1\nB;C;1\nC;D;1\nD;E;1\n");
    BSStationData* d = stations().GetStationByID("104");
    // Stop 104 has a price of 3 and must be bought; 101 has a price of 0 and counts as owned with
    // nothing stored.
    EXPECT_FALSE(d->HaveBuy());
    EXPECT_TRUE(stations().GetStationByID("101")->HaveBuy());  // free
    d->SetHaveBuy(true);
    // The key is the fixed word followed by the stop's id. A changed key would make stops already
    // bought read as unbought.
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("StationHaveBuy104"), 1);

    city()->AddLine(Line("101", {"103"}, "105"));
    city()->AddLine(Line("102", {}, "104"));
    city()->lineGroup.lineList[1]->lineName = "8";
    city()->SaveLineData();
    // Loading over a filled list must replace it: two lines are expected, not four, and the first
    // has its 4 km again.
    city()->LoadLineData();
    ASSERT_EQ(city()->lineGroup.lineList.size(), 2u);
    EXPECT_FLOAT_EQ(city()->lineGroup.lineList[0]->totalDistance, 4.0f);
    EXPECT_EQ(data->cityDataManager.TotalLineCount(), 2);
}

TEST_F(BusLineData, TheTaskKeepsItsLineWhenAnotherLineIsDeletedAndSurvivesARestart) {
    Build("A;B;1\nB;C;1\nC;D;1\nD;E;1\n");
    city()->AddLine(Line("101", {}, "103"));
    auto second = Line("101", {"102"}, "105");
    second->lineName = "8";
    city()->AddLine(second);
    BSTaskDataManager& tasks = data->taskDataManager;
    // The city's id and the line's index in its list; index 1 is the second line.
    tasks.SetTaskData("1", 1);
    ASSERT_EQ(BSTaskDataManager::CurrentTaskData()->LineUnit(), second.get());
    // The second line moves from index 1 to 0. A task that kept only its old index would now point
    // past the end of the list.
    city()->DeleteLine(city()->lineGroup.lineList[0].get());
    EXPECT_EQ(BSTaskDataManager::CurrentTaskData()->LineUnit(), second.get());

    BSTaskDataUnit* t = BSTaskDataManager::CurrentTaskData();
    // From 101 over 102 to 105 is 1 + 3 = 4 km, hence 2000 s.
    EXPECT_FLOAT_EQ(t->TimeLeave(), 2000.0f);
    t->AddPassengerCount(10);
    // A negative count is people getting off. It lowers the number on board, 10 - 4 = 6, but not
    // the total carried, which the pay is based on.
    t->AddPassengerCount(-4);
    EXPECT_EQ(t->currentPassengerCount, 6);
    EXPECT_EQ(t->totalPassengerCount, 10);
    t->taskTime = 2500.0f;
    EXPECT_FLOAT_EQ(t->TimeLeave(), 0.0f);
    t->playerPosition = {1.0f, 0.0f, 2.0f};
    tasks.SaveData();
    // The task is fetched anew after loading; the pointer t from before is not used any more.
    tasks.LoadData();
    EXPECT_FALSE(BSTaskDataManager::CurrentTaskData()->IsNewTask());
    EXPECT_EQ(BSTaskDataManager::CurrentTaskData()->busID, "b1");

    tasks.CleanData();
    EXPECT_EQ(BSTaskDataManager::CurrentTaskData(), nullptr);
    // The stored copy has to go too, or the finished task would return with the next LoadData.
    EXPECT_TRUE(Platform::SaveStore::Load<BSTaskDataUnit>("BSTaskData").cityID.empty());
}

TEST(BusTaskStars, ComplaintsGiveTheStarBands) {
    // The index is the number of complaints: up to 1 gives five stars, 2 and 3 four, 4 and 5
    // three, 6 to 9 two, and from 10 on one.
    const int expected[] = {5, 5, 4, 4, 3, 3, 2, 2, 2, 2, 1, 1};
    for (int c = 0; c < 12; ++c) EXPECT_EQ(BSTaskDataUnit::StarsForComplaints(c), expected[c]) << c;
}

// The driving display reads the stars every frame: only the result keeps them.
TEST_F(BusLineData, ReadingTheTaskStarsLeavesTheLinesStarsAlone) {
    Build("A;B;1\nB;C;1\nC;D;1\nD;E;1\n");
    city()->AddLine(Line("101", {"103"}, "105"));
    data->taskDataManager.SetTaskData("1", 0);
    BSTaskDataUnit* t = BSTaskDataManager::CurrentTaskData();
    t->passengerComplaintTimes = 12;
    EXPECT_EQ(t->TaskStars(), 1);
    // 3 is what a new line starts with. TaskStars only computes; RecordStars returns the same
    // number and also writes it to the line, where it decides the stage of the next run.
    EXPECT_EQ(city()->lineGroup.lineList[0]->lastStarCount, 3);
    EXPECT_EQ(t->RecordStars(), 1);
    EXPECT_EQ(city()->lineGroup.lineList[0]->lastStarCount, 1);
}

TEST_F(BusLineData, TheCatalogueSelectsTheFirstBusAndClampsCleanliness) {
    Build("");
    EXPECT_EQ(BSBusManager::SelectBusID(), "b1");
    // An unknown id yields the first bus and not null, so a caller has to compare ids to notice
    // the miss.
    EXPECT_EQ(buses->GetBusDataFromID("nope")->busID, "b1");
    BSBusData* big = buses->GetBusDataFromID("b2");
    EXPECT_TRUE(buses->GetBusDataFromID("b1")->HaveBuy());
    EXPECT_FALSE(big->HaveBuy());
    // The value is clamped to 0 to 100 before it is stored, so 130 is saved as 100 and -5 as 0.
    // The key ends in the bus's id, which keeps the buses apart.
    big->SetCleanliness(130.0f);
    EXPECT_FLOAT_EQ(Platform::SaveStore::Load<float>("BusCleanlinessb2", 0.0f), 100.0f);
    big->SetCleanliness(-5.0f);
    EXPECT_FLOAT_EQ(big->Cleanliness(), 0.0f);
    // The semicolons that separate the parts are left out of the shown number; the dot belongs to
    // the text and stays.
    big->SetLicenseNumber("京;B;·12345");
    EXPECT_EQ(big->LicenseNumberShow(), "京B·12345");
}

TEST_F(BusLineData, AWinPaysOnceAndClearsTheTaskALossOnlyClears) {
    Build("A;B;1\nB;C;1\nC;D;1\nD;E;1\n");
    city()->AddLine(Line("101", {"103"}, "105"));
    GameObject* go = GameObject::Create("TCOverPanel");
    auto* panel = go->AddComponent<TCOverPanel>();
    // A new object starts active. The page is hidden first, so that the Show below counts as its
    // opening.
    go->SetActive(false);

    data->taskDataManager.SetTaskData("1", 0);
    BSTaskDataUnit* t = BSTaskDataManager::CurrentTaskData();
    t->totalPassengerCount = 23;
    t->passengerComplaintTimes = 3;
    // Compared as a difference, so the test does not depend on the balance a player starts with.
    const int money = CNPlayerDataManager::Money();
    panel->Show(true);
    // 23 passengers at the line's fare of 4 make 92. The 3 complaints fall in the four-star band,
    // which the result records on the line.
    EXPECT_EQ(panel->moneyGet, 23 * 4);
    EXPECT_EQ(CNPlayerDataManager::Money(), money + 92);
    EXPECT_EQ(city()->lineGroup.lineList[0]->lastStarCount, 4);
    EXPECT_EQ(BSTaskDataManager::CurrentTaskData(), nullptr);
    panel->Show(true);  // already shown
    EXPECT_EQ(CNPlayerDataManager::Money(), money + 92);
    // The video adds four times the pay on top of what was already given: 92 + 368 = 460, five
    // times in all.
    panel->VideoSuccess();
    EXPECT_EQ(CNPlayerDataManager::Money(), money + 92 * 5);

    go->SetActive(false);
    // The win cleared the task, so a new one is set; otherwise the loss would have nothing to
    // clear.
    data->taskDataManager.SetTaskData("1", 0);
    auto* lost = GameObject::Create("Lost")->AddComponent<TCOverPanel>();
    lost->gameObject()->SetActive(false);
    lost->Show(false);
    EXPECT_EQ(CNPlayerDataManager::Money(), money + 92 * 5);
    EXPECT_EQ(BSTaskDataManager::CurrentTaskData(), nullptr);
}

TEST(BusAnnouncements, LineNumbersAreSpokenDigitByDigitAndAnythingElseIsRefused) {
    // Reduces each clip path to the part after its last slash, so the cases below list only the
    // spoken pieces.
    auto names = [](const std::string& n) {
        std::vector<std::string> out;
        for (const auto& u : BusSoundManager::GetNumberSoundList(n)) out.push_back(u.clipPath.substr(u.clipPath.rfind('/') + 1));
        return out;
    };
    using V = std::vector<std::string>;
    // Two digits are read as a number with the clip "10" between tens and units, and a final 0 is
    // not spoken. A leading 0 or a third digit switches to single digits.
    EXPECT_EQ(names("25"), (V{"2", "10", "5"}));
    EXPECT_EQ(names("20"), (V{"2", "10"}));
    EXPECT_EQ(names("10"), (V{"1", "10"}));
    EXPECT_EQ(names("03"), (V{"0", "3"}));
    EXPECT_EQ(names("101"), (V{"1", "0", "1"}));
    // One character that is not a digit refuses the whole name, as in "1路"; the digits beside it
    // are not spoken on their own.
    for (const char* bad : {"../1", "1/2", "a", "1路", "", "..", "5\\"}) EXPECT_TRUE(names(bad).empty()) << bad;
    EXPECT_EQ(BusSoundManager::StationClip("10001"), "Sounds/Game/站名/10001");
    // 99999 consists of digits only and is refused as well, so the form of an id is not enough to
    // get a clip.
    for (const char* bad : {"../10001", "10001/..", "99999", ""}) EXPECT_EQ(BusSoundManager::StationClip(bad), "") << bad;
}

}  // namespace

namespace {

// The clock of a run: the allowance is 500 game seconds a kilometre, the
// time left never goes below 0, and the time-up page's extension takes
// 7200 off the time used, not below 0. Without a task the display is shown
// 60 s and a quick win opens no result.
TEST_F(BusLineData, TheClockRunsAgainstTheAllowanceAndTheExtensionTakes7200Off) {
    Build("A;B;1\nB;C;1\nC;D;1\nD;E;1\n");
    city()->AddLine(Line("101", {"103"}, "105"));
    BusLineTrip bus;
    TripBusLine& trip = bus;  // as the driving display asks it
    GameObject* go = GameObject::Create("TCOverPanel");
    bus.resultPanel = go->AddComponent<TCOverPanel>();
    go->SetActive(false);
    EXPECT_FLOAT_EQ(trip.TimeLeft(), 60.0f);
    trip.ShowResult(true);
    EXPECT_FALSE(trip.ResultPageOpen()) << "a quick win without a task does nothing";

    data->taskDataManager.SetTaskData("1", 0);
    struct Case {
        // Seconds already used, seconds then driven, seconds the extension takes off, and the time
        // expected to be left.
        float used, added, extended, left;
    };
    const Case cases[] = {
        {0, 0, 0, 2000},        // 4 km: 2000 s
        {0, 1500.5f, 0, 499.5f},
        {1999, 1, 0, 0},         // exactly used up
        {1999, 500, 0, 0},       // over: never below 0
        {9000, 0, 7200, 200},    // the extension
        {3000, 0, 7200, 2000},   // not below 0 used
    };
    for (const Case& c : cases) {
        // Set outright for each case, so nothing carries over from the one before. With 9000 used,
        // the extension leaves 1800, and 2000 - 1800 = 200; with 3000 used it stops at 0 and the
        // full 2000 are back.
        BSTaskDataManager::CurrentTaskData()->taskTime = c.used;
        trip.AddTaskTime(c.added);
        if (c.extended > 0) trip.ReduceTaskTime(c.extended);
        EXPECT_FLOAT_EQ(trip.TimeLeft(), c.left) << c.used << " used, " << c.added << " added";
    }
}

}  // namespace
