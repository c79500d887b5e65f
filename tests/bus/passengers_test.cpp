// The bus's passengers: the demand table and the rules that pick and judge
// a row, the bubbles and the complaint popup; the cleanliness table, the
// offer and the pickups of the cleaning game, the walking viewpoint; the
// passenger trip's pay.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "bus/bs_bus_manager.h"
#include "bus/bs_data_manager.h"
#include "bus/bus_controller.h"
#include "bus/bus_result_panel.h"
#include "bus/cleanliness.h"
#include "bus/passenger_demand.h"
#include "career/data/cn_player_data_manager.h"
#include "framework/popups/pop_up_mark_panel.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/text/text_format.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/storage/save_store.h"
#include "platform/ui/text.h"
#include "support/engine_fixture.h"
#include "trip/player_controller.h"
#include "trip/trip_fixture.h"

namespace {

using Platform::GameObject;

// Every group the rules pick; the air conditioner's second row is praise,
// the door has its two wishes and a complaint.
constexpr const char* kDemands =
    "饮水机;水;要水;要求;10;0\r\n"
    "卫生间;厕所;要厕所;要求;10;0\n"
    "空调;热;开空调;要求;10;0\n"
    "空调;凉快;真凉快;夸奖;0;5\n"
    "车载电视;电视;开电视;要求;10;0\n"
    "WiFi;网;开网;要求;10;0\n"
    "座椅;硬;座椅硬;requare;10;0\n"
    "车辆碰撞;撞;撞人了;投诉;0;-20\n"
    "违反交规;违规;违规了;投诉;0;-10\n"
    "未开门;开门;空车开门;要求;10;0\n"
    "未开门;开门;满车开门;要求;10;0\n"
    "未开门;不开门;投诉不开门;投诉;0;-10\n"
    "满足;谢谢;谢谢师傅;夸奖;0;10\n"
    "别的;失望;太失望;投诉;0;-10\n"
    "短;行\n";

// Scene parts for the passenger tests. Table, Bus and Bubbles each build one part, and a test
// calls just those it needs, because the absence of a bus or of a load is itself a case. The parts
// find one another through static access such as Instance(), not through arguments.
class Passengers : public TestSupport::TripTest {
protected:
    // Bus() hands out the address of this member, so each controller of a test shares the same
    // data and a value set here is seen through the controller.
    BSBusData bus;

    void SetUp() override {
        TripTest::SetUp();
        // The id becomes the tail of the save key: the cleanliness of this bus is stored under
        // BusCleanlinesst1.
        bus.busID = "t1";
    }

    PassengerDemandDataManager* Table() {
        // The scope stays open until the function returns, so the table text is set inside it.
        // Tests read demandList with no frame in between, which means the rows have to be parsed
        // by the time the scope has closed.
        Platform::Engine::BuildScope scope;
        auto* t = GameObject::Create("Demands")->AddComponent<PassengerDemandDataManager>();
        t->demandDataFile = kDemands;
        return t;
    }
    BusController* Bus() {
        auto* b = GameObject::Create("Bus")->AddComponent<BusController>();
        b->busData = &bus;
        return b;
    }
    // The bubble list with a bubble template and the complaint popup.
    DemandPaneController* Bubbles() {
        Platform::Engine::BuildScope scope;
        GameObject* root = GameObject::Create("DemandPane");
        auto* pane = root->AddComponent<DemandPaneController>();
        pane->layout = GameObject::Create("Layout", root->transform());
        // The template hangs beside the layout, not in it, and is not entered in unitList, so the
        // tests count real bubbles only.
        GameObject* clone = GameObject::Create("Unit", root->transform());
        auto* unit = clone->AddComponent<DemandPaneUnit>();
        unit->tipText = GameObject::Create("Tip", clone->transform())->AddComponent<Platform::Text>();
        pane->unitClone = unit;
        GameObject* ui = GameObject::Create("UI");
        auto* complaints = ui->AddComponent<BusPassengerUIController>();
        complaints->passengerComplaintPopUp = GameObject::Create("PopUp", ui->transform());
        complaints->passengerComplaintText =
            GameObject::Create("Text", complaints->passengerComplaintPopUp->transform())->AddComponent<Platform::Text>();
        return pane;
    }
    // Gives the talk of the bubble at this index. A missing bubble or one without a demand yields
    // "(none)", so a failed expectation prints a readable text instead of reading past the list.
    std::string Tip(size_t i) {
        auto* pane = DemandPaneController::Instance();
        return i < pane->unitList.size() && pane->unitList[i]->demandUnit ? pane->unitList[i]->demandUnit->demandTalk
                                                                           : "(none)";
    }
};

TEST_F(Passengers, TheTableGroupsItsRowsByKeyInOrderAndSkipsShortRows) {
    PassengerDemandDataManager* t = Table();
    // The table has 15 lines; the last has only two fields and is dropped. The 14 others fall
    // under 11 different keys, as the air conditioner has two rows and the door three.
    EXPECT_EQ(t->demandList.size(), 14u);
    ASSERT_EQ(t->groupList.size(), 11u);
    auto talks = [t](PassengerDemandType type) {
        std::vector<std::string> out;
        for (auto* u : t->GetDemandGroup(type)->unitList) out.push_back(u->demandTalk);
        return out;
    };
    // The order within a group carries meaning: for the door, the first row is the wish of an
    // empty bus and the second that of a loaded one.
    EXPECT_EQ(talks(PassengerDemandType::Door), (std::vector<std::string>{"空车开门", "满车开门", "投诉不开门"}));
    // Any other key is the not-met group; any other kind a wish.
    EXPECT_EQ(talks(PassengerDemandType::Unmet), std::vector<std::string>{"太失望"});
    // The chair row's kind is spelled "requare", which matches no known kind and so falls back to
    // a wish.
    EXPECT_EQ(t->GetDemandGroup(PassengerDemandType::Chair)->unitList[0]->appraiseType(), AppraiseType::Require);
    EXPECT_EQ(t->GetDemandGroup(PassengerDemandType::AirConditioner)->unitList[1]->appraiseType(), AppraiseType::Praise);
}

TEST_F(Passengers, RowsAreChosenAndJudgedByTheSwitchesTheDoorAndTheLoad) {
    PassengerDemandDataManager* t = Table();
    auto group = [t](PassengerDemandType type) { return t->GetDemandGroup(type); };
    // Without a bus nothing is ever met.
    EXPECT_FALSE(PassengerDemandDataManager::GetDemandIsOpen(PassengerDemandType::Door));
    BusController* b = Bus();
    PlayerController* player = Player();

    struct Case {
        const char* what;
        PassengerDemandType type;
        bool switchOn, doorOpen, loaded;
        const char* shown;
        bool met;
        const char* complaint;
    };
    // The water and chair rows have the switches on, the door open and a load, yet stay unmet:
    // neither wish is tied to any of these. The door rows differ in the load, which picks the row,
    // and in the door, which decides whether it is met.
    const Case cases[] = {
        {"air conditioner off", PassengerDemandType::AirConditioner, false, false, true, "开空调", false, "太失望"},
        {"air conditioner on", PassengerDemandType::AirConditioner, true, false, true, "开空调", true, "太失望"},
        {"television on", PassengerDemandType::TV, true, false, true, "开电视", true, "太失望"},
        {"door, empty bus", PassengerDemandType::Door, false, false, false, "空车开门", false, "投诉不开门"},
        {"door, loaded, open", PassengerDemandType::Door, false, true, true, "满车开门", true, "投诉不开门"},
        {"water on the road", PassengerDemandType::Drink, true, true, true, "要水", false, "太失望"},
        {"a chair never", PassengerDemandType::Chair, true, true, true, "座椅硬", false, "太失望"},
    };
    for (const Case& c : cases) {
        // The three switches move together, so the demand type alone decides which of them
        // matters.
        b->airConditionerOpen = b->tvOpen = b->wifiOpen = c.switchOn;
        b->doorOpen = c.doorOpen;
        player->isLoadGoods = c.loaded;
        PassengerDemandGroup* g = group(c.type);
        PassengerDemandUnit* row = g->CurrentDemand();
        ASSERT_NE(row, nullptr) << c.what;
        EXPECT_EQ(row->demandTalk, c.shown) << c.what;
        EXPECT_EQ(g->IsMetRequire(row), c.met) << c.what;
        // Only the door has a complaint row of its own here; the other groups borrow the one of
        // the not-met group.
        EXPECT_EQ(g->ComplaintDemand()->demandTalk, c.complaint) << c.what;
        // Praise comes from the satisfied group even for the air conditioner, which has a praise
        // row of its own.
        EXPECT_EQ(g->PraiseDemand()->demandTalk, "谢谢师傅") << c.what;
    }
    // A switched equipment is met only by its first row.
    b->airConditionerOpen = true;
    EXPECT_FALSE(group(PassengerDemandType::AirConditioner)->IsMetRequire(group(PassengerDemandType::AirConditioner)->unitList[1]));
}

TEST_F(Passengers, RandomWishesComeFromTheSixPassengerGroupsAndRepeatForASeed) {
    PassengerDemandDataManager* t = Table();
    auto draw = [t] {
        std::vector<int> out;
        for (int i = 0; i < 120; ++i) out.push_back(static_cast<int>(t->GetPassengerRandomGroup()->demandType));
        return out;
    };
    Platform::Random::InitState(7);
    const std::vector<int> first = draw();
    // The first draw has moved the generator on, so it must be seeded again before the second can
    // repeat it.
    Platform::Random::InitState(7);
    EXPECT_EQ(draw(), first);
    const std::set<int> seen(first.begin(), first.end());
    // Equality checks both directions: each of the six groups turns up within 120 draws, and none
    // of the crash, breach, door, praise or not-met groups does.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(Passengers, AWishMetAtOnceIsPraisedAnUnmetOneTurnsToAComplaintAndBubblesGo) {
    Table();
    BusController* b = Bus();
    Player()->isLoadGoods = true;
    DemandPaneController* pane = Bubbles();
    JobDataObject& job = StartJob();
    job.passengerHappyValue = 50.0f;
    Frame();

    // Switched on before the bubble is created, so the wish is met on the spot: the praise row
    // shows at once and its 10 points take the mood from 50 to 60.
    b->airConditionerOpen = true;
    DemandPaneController::Create(PassengerDemandType::AirConditioner);
    EXPECT_EQ(Tip(0), "谢谢师傅");
    EXPECT_FLOAT_EQ(job.passengerHappyValue, 60.0f);

    DemandPaneController::Create(PassengerDemandType::Chair);
    ASSERT_EQ(pane->unitList.size(), 2u);
    // Held by reference, because the bubble moves from index 1 to 0 once the praise before it has
    // left.
    Platform::Ref<DemandPaneUnit> chair = pane->unitList[1];
    EXPECT_EQ(chair->demandUnit->demandTalk, "座椅硬");
    Seconds(9.0);
    // The praise has gone by now; the wish still waits.
    EXPECT_EQ(pane->unitList.size(), 1u);
    EXPECT_EQ(chair->demandUnit->demandTalk, "座椅硬");
    // 11 seconds in all. The chair row allows 10, so the wish has now turned into the not-met
    // complaint, whose -10 takes the mood from 60 back to 50.
    Seconds(2.0);
    EXPECT_EQ(chair->demandUnit->demandTalk, "太失望");
    EXPECT_FLOAT_EQ(job.passengerHappyValue, 50.0f);
    // Each bubble leaves 7.5 s after it was judged.
    Seconds(8.0);
    EXPECT_EQ(pane->unitList.size(), 0u);
}

TEST_F(Passengers, ADoorOpenedInTimeIsPraisedWithoutAMoodChange) {
    Table();
    BusController* b = Bus();
    Player()->isLoadGoods = true;
    Bubbles();
    JobDataObject& job = StartJob();
    Frame();
    // The stop cycle is held: the bus waits at the stop with the door shut.
    b->SetEnabled(false);
    b->currentStage = BusController::Stage::WaitOpenDoor;
    // No test code creates this bubble: it comes from the waiting stage itself. 8 seconds is long
    // enough for it to appear, yet the wish has not turned into a complaint.
    Seconds(8.0);
    ASSERT_EQ(DemandPaneController::Instance()->unitList.size(), 1u);
    // The loaded bus selects the second door row.
    EXPECT_EQ(Tip(0), "满车开门");
    b->doorOpen = true;
    // The open door is noticed while frames run, not at the moment the flag is set.
    Frame(2);
    EXPECT_EQ(Tip(0), "谢谢师傅");
    EXPECT_FLOAT_EQ(job.passengerHappyValue, 100.0f);
    EXPECT_EQ(DemandPaneController::Instance()->unitList.size(), 1u) << "one door bubble per wait";
}

TEST_F(Passengers, ComplaintsAreShownAndCountedOnlyWithPassengersAndStayFiveSeconds) {
    Bubbles();
    BusPassengerUIController* ui = BusPassengerUIController::Instance();
    PlayerController* player = Player();
    Frame();
    BusPassengerUIController::ShowComplaint("空车投诉");
    // With no passengers aboard the complaint is dropped, not kept for later: nothing shows until
    // a new one is raised.
    EXPECT_FALSE(ui->passengerComplaintPopUp->activeSelf());
    player->isLoadGoods = true;
    // Raised through the driving event this time, which must reach the same popup as a direct
    // call.
    PlayerController::complaint.Invoke("这司机没有学过科目一吧，太危险了！");
    EXPECT_TRUE(ui->passengerComplaintPopUp->activeSelf());
    Seconds(3.0);
    BusPassengerUIController::ShowComplaint("第二次");
    // 7.5 seconds after the first complaint but 4.5 after the second. The popup is still up, so
    // the second one restarted the five seconds besides replacing the text.
    Seconds(4.5);
    EXPECT_TRUE(ui->passengerComplaintPopUp->activeSelf());
    EXPECT_EQ(ui->passengerComplaintText->text(), "第二次");
    Seconds(1.0);
    EXPECT_FALSE(ui->passengerComplaintPopUp->activeSelf());
}

// Outside a bus line (an order's passengers) a driving complaint is not
// counted anywhere: the breach bubble turns the mood down, once.
TEST_F(Passengers, ADrivingComplaintOfAnOrdersPassengersTurnsTheirMoodOnce) {
    Table();
    Bubbles();
    PlayerController* player = Player();
    JobDataObject& job = StartJob();
    Frame();
    player->isLoadGoods = true;
    PlayerController::complaint.Invoke("这司机没有学过科目一吧，太危险了！");
    ASSERT_EQ(DemandPaneController::Instance()->unitList.size(), 1u);
    EXPECT_EQ(Tip(0), "违规了");
    // The mood starts at 100 and the breach row takes off 10.
    EXPECT_FLOAT_EQ(job.passengerHappyValue, 90.0f);
    // A further second shows that the points are taken once and not again on each frame the bubble
    // is up.
    Seconds(1.0);
    EXPECT_FLOAT_EQ(job.passengerHappyValue, 90.0f);
}

// ---- cleanliness ----

TEST(CleanlinessTable, RowsCoverFromTheNextRowUpAndAnEmptyRowAddsNothing) {
    CleanlinessDataManager m;
    // Four rows survive: the percent sign is optional and a carriage return is tolerated, while a
    // count that is no number or a missing field drops the row.
    m.dataFile = "100%;0;0\r\n80%;3;1\n50;6;2\nbroken;x;1\n0%;10;3\nshort;1\n";
    m.ReadData();
    ASSERT_EQ(m.dataList.size(), 4u);
    struct Case {
        float cleanliness;
        int objects;
    };
    // A row applies from the threshold of the row after it, inclusive, up to its own. So 80 still
    // belongs to the 100 row with no objects, 79.9 and 60 to the 80 row with 3 + 1 = 4, and 30 and
    // 0 to the 50 row with 6 + 2 = 8. A value below the whole table, such as -1, gets a row with
    // no objects.
    for (const Case& c : {Case{85.0f, 0}, Case{80.0f, 0}, Case{60.0f, 4}, Case{79.9f, 4}, Case{30.0f, 8},
                          Case{100.0f, 0}, Case{0.0f, 8}, Case{-1.0f, 0}}) {
        const CleanlinessData* row = CleanlinessDataManager::RowFor(m.dataList, c.cleanliness);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->TotalCount(), c.objects) << c.cleanliness;
    }
    CleanlinessData four{80, 3, 1};
    // The 30 missing points over four objects make 7.5, and 0.1 more gives 7.6. Four pickups then
    // add 30.4, enough to reach 100 in spite of rounding.
    EXPECT_FLOAT_EQ(CleanlinessDataManager::UnitAddValue(70.0f, &four), 7.6f);
    CleanlinessData none{100, 0, 0};
    // A row without objects adds nothing, so the zero count is never divided by.
    EXPECT_FLOAT_EQ(CleanlinessDataManager::UnitAddValue(85.0f, &none), 0.0f);
    // An empty table has no row to give, so callers must be ready for null.
    EXPECT_EQ(CleanlinessDataManager::RowFor({}, 50.0f), nullptr);
}

TEST_F(Passengers, CleanlinessIsTheDrivenBussAndReads100WithoutOne) {
    EXPECT_FLOAT_EQ(CleanlinessDataManager::CurrentCleanlinessValue(), 100.0f);
    CleanlinessDataManager::SetCurrentCleanlinessValue(10.0f);  // dropped
    Bus();
    Player();
    // Values above the top are cut to 100 when set.
    CleanlinessDataManager::SetCurrentCleanlinessValue(130.0f);
    EXPECT_FLOAT_EQ(CleanlinessDataManager::CurrentCleanlinessValue(), 100.0f);
    CleanlinessDataManager::SetCurrentCleanlinessValue(42.5f);
    // The value is written to the save store as it is set. The default of 0 makes a missing key
    // fail the check.
    EXPECT_FLOAT_EQ(Platform::SaveStore::Load<float>("BusCleanlinesst1", 0.0f), 42.5f);
}

TEST_F(Passengers, TheCleaningGameIsOfferedToAnEmptyBusAtMost90Clean) {
    struct Case {
        float cleanliness;
        bool loaded, offered;
    };
    // 90 itself is still offered and 90.5 is not; at 50 the bus is dirty enough, but its
    // passengers rule the game out.
    for (const Case& c : {Case{90.0f, false, true}, Case{90.5f, false, false}, Case{50.0f, true, false}}) {
        bus.SetCleanliness(c.cleanliness);
        GameObject* root = GameObject::Create("Controls");
        auto* controls = root->AddComponent<RubbishControllerPanel>();
        GameObject* popup = GameObject::Create("Need", root->transform());
        auto* need = popup->AddComponent<BusNeedCleanPopUp>();
        need->cleanlinessText = GameObject::Create("Text", popup->transform())->AddComponent<Platform::Text>();
        // Starts hidden, so the popup can only be found active if the panel has offered the game.
        popup->SetActive(false);
        controls->busNeedCleanPopUp = need;
        BusController* b = Bus();
        Player()->isLoadGoods = c.loaded;
        Seconds(1.0);
        EXPECT_EQ(popup->activeSelf(), c.offered) << c.cleanliness;
        // The text is fixed because 90 is the only cleanliness in the list that leads to an offer.
        if (c.offered) EXPECT_EQ(need->cleanlinessText->text(), "当前车辆清洁度：90%");
        // Removed at once, so that the next round meets neither this panel nor the bus below.
        Platform::Object::DestroyImmediate(root);
        Platform::Object::DestroyImmediate(b->gameObject());
    }
}

TEST_F(Passengers, PickupsRaiseTheCleanlinessAndAClosedGoodsPopupGrantsNothing) {
    bus.SetCleanliness(70.0f);
    Bus();
    Player();
    CNPlayerDataManager::SetMoney(1000);
    GameObject* root = GameObject::Create("Screen");
    RubbishPanel* panel = root->AddComponent<RubbishPanel>();
    const CleanlinessData four{80, 3, 1};
    // Set by hand to 7.6 per pickup, the share for four objects at 70.
    panel->unitAddValue = CleanlinessDataManager::UnitAddValue(70.0f, &four);
    GameObject* controlsGo = GameObject::Create("Controls");
    auto* controls = controlsGo->AddComponent<RubbishControllerPanel>();
    GameObject* popupGo = GameObject::Create("Goods", controlsGo->transform());
    auto* popup = popupGo->AddComponent<BusGetGoodsPopUp>();
    popup->priceText = GameObject::Create("Price", popupGo->transform())->AddComponent<Platform::Text>();
    popupGo->SetActive(false);
    controls->getGoodsPopUp = popup;
    auto object = [](RubbishType type) {
        auto* u = GameObject::Create("Object")->AddComponent<RubbishUnit>();
        u->rubbishType = type;
        // Called after the type is set, since the reward it draws depends on the type.
        u->Init();
        return u;
    };
    Frame();
    RubbishUnit* bag = object(RubbishType::MoneyBag);
    EXPECT_GE(bag->rewardCount, 2000);
    EXPECT_LE(bag->rewardCount, 4000);
    panel->CleanOneRubbish(bag);
    EXPECT_TRUE(popupGo->activeSelf());
    EXPECT_EQ(popup->priceText->text(), Platform::Format("价值{0:N0}钞票", bag->rewardCount));
    // Closing the popup forgoes the money, so the balance stays at 1000, but the pickup still
    // counts towards the cleanliness: 70 + 7.6 = 77.6.
    popup->Close();
    Frame();
    EXPECT_NEAR(CleanlinessDataManager::CurrentCleanlinessValue(), 77.6f, 1e-4f);
    EXPECT_EQ(CNPlayerDataManager::Money(), 1000);
    // Three more pickups would come to 77.6 + 22.8 = 100.4, which is cut to 100.
    for (int i = 0; i < 3; ++i) panel->CleanOneRubbish(object(RubbishType::Rubbish));
    EXPECT_FLOAT_EQ(CleanlinessDataManager::CurrentCleanlinessValue(), 100.0f);
}

TEST_F(Passengers, TheViewpointWalksWithTheJoystickAndTiltsWithinItsLimits) {
    GameObject* walker = GameObject::Create("Viewpoint");
    auto* driver = walker->AddComponent<RubbishDriverController>();
    GameObject* eye = GameObject::Create("Eye", walker->transform());
    driver->m_Camera = eye->AddComponent<Platform::Camera>();
    Frame();
    driver->Move({0.0f, 1.0f});
    // A full push moves the walker at 5 units a second, so one frame of a sixtieth covers about
    // 0.083.
    EXPECT_NEAR(walker->transform()->position().z, 5.0f / 60.0f, 1e-4f);
    // Dragging up tilts the view up until the pitch passes -45, then stops.
    for (int i = 0; i < 200; ++i) {
        driver->Turn({0.0f, 1.0f});
        Frame();
    }
    float pitch = eye->transform()->localEulerAngles().x;
    // Euler angles read from 0 to 360, so an upward tilt of -46 comes back as 314 and is brought
    // below zero before comparing.
    if (pitch > 180.0f) pitch -= 360.0f;
    EXPECT_LE(pitch, -45.0f);
    // The limit stops further turning once it is passed but does not pull the angle back, so the
    // pitch may overshoot by up to one step. Hence a small band and not an exact -45.
    EXPECT_GT(pitch, -47.0f);
    // More steps than on the way up, since the view now crosses the whole range from about -45 to
    // 60.
    for (int i = 0; i < 400; ++i) {
        driver->Turn({0.0f, -1.0f});
        Frame();
    }
    pitch = eye->transform()->localEulerAngles().x;
    if (pitch > 180.0f) pitch -= 360.0f;
    EXPECT_GE(pitch, 60.0f);
    EXPECT_LT(pitch, 62.0f);
}

// ---- the passenger trip's pay ----

TEST(PassengerTripPay, TheFareIsScaledByTheMoodPlusOneWithCoinsByTheMood) {
    struct Case {
        int fare;
        float mood;
        int moodFare, diamonds;
        float total;
        int step;
    };
    // A fare of 300 at mood 95 pays 300 * 0.95 = 285, and the total adds 1 to make 286. Mood 0
    // leaves just that 1. Two diamonds are given at 95 and 100, one at 90 and 0. The count step
    // fits a thirtieth of the total rounded down, 286 / 30 giving 9, but is at least 1, so that a
    // small total such as 20 still counts up.
    for (const Case& c : {Case{300, 95.0f, 285, 2, 286.0f, 9}, Case{300, 90.0f, 270, 1, 271.0f, 9},
                          Case{19, 100.0f, 19, 2, 20.0f, 1}, Case{184, 0.0f, 0, 1, 1.0f, 1}}) {
        const PassengerTripPay p = PassengerTripPay::For(c.fare, c.mood);
        EXPECT_EQ(p.moodFare, c.moodFare) << c.fare << " " << c.mood;
        EXPECT_EQ(p.diamonds, c.diamonds) << c.fare << " " << c.mood;
        EXPECT_FLOAT_EQ(p.total, c.total) << c.fare << " " << c.mood;
        EXPECT_EQ(p.countStep, c.step) << c.fare << " " << c.mood;
    }
}

}  // namespace
