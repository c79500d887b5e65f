/*
 * Runs the event pages of a trip on a hub and pages that the fixture builds and wires by hand. An
 * event type on the player brings up the button, its press opens the ask page or the arrival
 * choice, and a confirmed ask page leads to the timed page, whose end carries out the event. Tests
 * join this chain at the button or, by setting the hub's current type and calling Show, at a later
 * page. The ask and replenish pages slow the global time scale, so several checks make sure it is
 * back at 1 afterwards.
 */
#include "trip/truck_trigger_event_pane.h"

#include <gtest/gtest.h>

#include "vehicle/driver_manager.h"
#include "platform/storage/player_prefs.h"

#include <stdexcept>

#include "career/data/cn_player_data_manager.h"
#include "framework/popups/pop_up_panel.h"
#include "framework/popups/public_canvas.h"
#include "framework/popups/video_round_popup.h"
#include "platform/audio/audio_source.h"
#include "platform/core/debug.h"
#include "platform/core/time.h"
#include "platform/storage/player_prefs.h"
#include "publisher/game_video_button.h"
#include "scenes/public_canvas_prefab.h"
#include "trip_fixture.h"
#include "vehicle/data_manager.h"
#include "world/navigation_manager.h"

namespace {

using Type = TruckEventTrigger::TriggerType;

class TripEventPages : public TestSupport::TripTest {
protected:
    TruckTriggerEventPane* hub = nullptr;

    void SetUp() override {
        TripTest::SetUp();
        ::Scenes::BuildPublicCanvas();
        GameCanvas* canvas = Display();
        auto* go = Platform::GameObject::Create("TruckTriggerEventPane", canvas->transform());
        hub = go->AddComponent<TruckTriggerEventPane>();
        hub->viodBtn = Platform::GameObject::Create("SkipParking", go->transform());
        hub->replenishTipsBtn = Platform::GameObject::Create("ReplenishTips", go->transform());
        hub->buttonPane = Page<TruckTriggerEventButtonPane>("EventButton");
        hub->buttonPane->buttonText = AddText(hub->buttonPane->gameObject(), "Text");
        hub->infoPane = Page<TruckTriggerEventInfoPane>("InfoPane");
        hub->infoPane->titleText = AddText(hub->infoPane->gameObject(), "Title");
        hub->infoPane->videoButton = Platform::GameObject::Create("Video", hub->infoPane->transform())->AddComponent<GameVideoButton>();
        hub->progressPane = Page<TruckTriggerEventProgressPane>("ProgressPane");
        hub->progressPane->videoButton =
            Platform::GameObject::Create("Video", hub->progressPane->transform())->AddComponent<GameVideoButton>();
        auto* arrive = Page<TruckTriggerGoodsArrivePane>("ArrivePane");
        // Three choices but two locks: choice 0, which skips parking, has none, so the lock at
        // index 0 belongs to choice 1 and the one at index 1 to choice 2.
        for (int i = 0; i < 3; ++i) arrive->selectImgs.emplace_back(Platform::GameObject::Create("Select", arrive->transform()));
        for (int i = 0; i < 2; ++i) {
            arrive->lockPanes.emplace_back(Platform::GameObject::Create("Lock", arrive->transform()));
            arrive->lockTexts.emplace_back(AddText(arrive->gameObject(), "LockText"));
        }
        hub->goodsArrivePane = arrive;
        hub->replenishPane = Page<TruckReplenishPane>("ReplenishPane");
        // The navigation, in a scene with no roads: each first leg asked for
        // is refused with a log line.
        Platform::Debug::ClearHistory();
        Platform::GameObject::Create("NavigationManager")->AddComponent<NavigationManager>();
        Player();
        Frame();
    }
    // Counts the log lines with this message since SetUp cleared the history. A refusal is the
    // trace of a request here, so 1 means that a route was asked for once.
    static int Navigations() {
        int n = 0;
        for (const std::string& line : Platform::Debug::History()) n += line.find("第一个导航点未设置") != std::string::npos;
        return n;
    }
    // Makes a page under the hub, which must therefore exist first. The object is switched off
    // before its component is added, so the page does not start out open.
    template <class T>
    T* Page(const std::string& name) {
        auto* go = Platform::GameObject::Create(name, hub->transform());
        go->SetActive(false);
        return go->AddComponent<T>();
    }
    // Stands in the area until its event button shows, then presses it.
    void Enter(Type type) {
        Player()->currentEvent = type;
        Frame();
        // A failed assertion leaves this helper only; the calling test goes on with its next line.
        ASSERT_TRUE(hub->buttonPane->gameObject()->activeSelf());
        hub->buttonPane->EventButton();
    }
    // Confirms the ask page by its countdown.
    void Confirm() {
        ASSERT_TRUE(hub->infoPane->gameObject()->activeSelf());
        // The countdown runs out although the page holds the time scale near zero, so it does not
        // depend on scaled time; the extra tenth carries it past the end.
        Seconds(hub->infoPane->needTime + 0.1);
    }
    bool Open(const Platform::Component* page) const { return page->gameObject()->activeSelf(); }
};

TEST_F(TripEventPages, LoadingRunsFromTheButtonThroughTheAskPageToTheTimedPage) {
    JobDataObject& job = StartJob();
    // A bay chosen earlier, set so that the reset to 0 at the end of loading can be seen.
    Player()->parkingType = 1;
    Enter(Type::Load);
    EXPECT_EQ(Shown(hub->buttonPane->buttonText), "装货");
    EXPECT_EQ(Shown(hub->infoPane->titleText), "是否进行装货？");
    EXPECT_FLOAT_EQ(Platform::Time::timeScale(), 1e-5f);
    Frame(2);
    EXPECT_TRUE(vehicle.kinematic);  // held while a page is open
    EXPECT_FALSE(hub->buttonPane->gameObject()->activeSelf());

    Confirm();
    ASSERT_TRUE(Open(hub->progressPane));
    EXPECT_FLOAT_EQ(Platform::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(hub->progressPane->needTime, TruckTriggerEventProgressPane::WaitFor(Type::Load));
    EXPECT_FALSE(Player()->isLoadGoods);

    Seconds(hub->progressPane->needTime + 0.1);
    EXPECT_FALSE(Open(hub->progressPane));
    EXPECT_TRUE(Player()->isLoadGoods);
    EXPECT_TRUE(job.isGoodsLoad);
    EXPECT_EQ(Player()->parkingType, 0);
    EXPECT_EQ(Navigations(), 1);
    Frame(2);
    EXPECT_FALSE(vehicle.kinematic);
}

// The loading ask page's video: the page waits behind the playing video
// (its countdown would close it and lose the reward), the reward confirms
// it, and the game runs at full speed again once the page and its video
// cover are gone, in whichever way the page closes under the cover.
TEST_F(TripEventPages, TheAskPagesVideoConfirmsItAndLeavesTheGameRunning) {
    // The reward and the touched-away video both lead on to the timed page; a cancel closes the
    // ask page and lets the truck go.
    enum class End { Reward, Cancel, TouchedAway };
    for (End end : {End::Reward, End::Cancel, End::TouchedAway}) {
        SCOPED_TRACE(static_cast<int>(end));
        StartJob();
        Enter(Type::Load);
        GameVideoButton* video = hub->infoPane->videoButton.get();
        video->videoWait = true;  // what its press does, with the cover shown
        VideoRoundPopup::Show();
        // The cover's 1e-4 has replaced the page's 1e-5, so two owners have slowed the time and
        // neither value may be left behind at the end.
        EXPECT_FLOAT_EQ(Platform::Time::timeScale(), 0.0001f);
        // A second longer than the countdown: a page that kept counting behind the cover would be
        // closed by now.
        Seconds(hub->infoPane->needTime + 1.0);
        ASSERT_TRUE(Open(hub->infoPane)) << "waits behind the video";
        if (end == End::Reward) {
            video->OnRewardComplete();
            EXPECT_TRUE(Open(hub->progressPane));
        } else if (end == End::TouchedAway) {
            // A video that never reports back: the page counts on once the
            // player has touched its cover away.
            Seconds(3.5);
            PublicCanvas::Instance()->videoRoundPopup->TouchScreen();
            Seconds(hub->infoPane->needTime + 0.1);
            EXPECT_TRUE(Open(hub->progressPane));
        } else {
            hub->infoPane->CancleButton();
        }
        EXPECT_FALSE(Open(hub->infoPane));
        EXPECT_FLOAT_EQ(Platform::Time::timeScale(), 1.0f);
        video->videoWait = false;
        // Only the cancel ends with no page open; after the other two the timed page is up, and an
        // open page holds the truck.
        if (end == End::Cancel) {
            Frame(2);
            EXPECT_FALSE(vehicle.kinematic);
        }
        // The next round needs a closed timed page and a player outside the area; the frames let
        // the hub take the change in.
        hub->progressPane->gameObject()->SetActive(false);
        Player()->currentEvent = Type::None;
        Frame(2);
    }
}

TEST_F(TripEventPages, AFailingFirstNavigationStillLoads) {
    StartJob();
    Enter(Type::Load);
    hub->infoPane->Finish();
    hub->progressPane->CoinButton();  // 5 premium units of the 20 the profile starts with
    // The one request for a route was refused for want of roads, and the goods are loaded all the
    // same.
    EXPECT_EQ(Navigations(), 1);
    EXPECT_TRUE(Player()->isLoadGoods);
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 15);
}

TEST_F(TripEventPages, SpeedUpsOfTheTimedPage) {
    // A video takes 100 seconds off loading and unloading, so 160 leaves 60 and 50 is finished,
    // while for fuel and rest it ends the whole wait. An item takes off 200: 300 leaves 100 and 30
    // is finished. Pressed with no item in stock it changes nothing, and 300 stays 300.
    struct Case {
        Type type;
        float left;
        bool useItem;
        int items;
        bool finishedNextFrame;
        float remaining;
    } cases[] = {
        {Type::Load, 50, false, 0, true, 0},     {Type::Load, 160, false, 0, false, 60},
        {Type::Unload, 160, false, 0, false, 60}, {Type::Fuel, 160, false, 0, true, 0},
        {Type::Rest, 160, false, 0, true, 0},     {Type::Load, 30, true, 1, true, 0},
        {Type::Load, 300, true, 1, false, 100},   {Type::Load, 300, true, 0, false, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 1000 + static_cast<int>(c.left));
        Platform::PlayerPrefs::DeleteKey("TripEventSpedUp");  // a fresh wait: no item's time kept from the case before
        CNPlayerDataManager::saveItemNum(3, c.items);
        hub->currentType = c.type;
        hub->progressPane->Show();
        // Set after Show, because opening the page sets its own wait.
        hub->progressPane->needTime = c.left;
        if (c.useItem)
            hub->progressPane->onShiYong();
        else
            hub->progressPane->videoButton->VideoSuccess();
        if (c.finishedNextFrame) {
            // A millisecond is too short to run off a remaining wait; it only gives the page the
            // update in which it finds its time is up.
            Platform::Engine::Step(0.001);
            EXPECT_FALSE(Open(hub->progressPane));
        } else {
            EXPECT_NEAR(hub->progressPane->needTime - hub->progressPane->currentTime, c.remaining, 0.01);
            if (c.useItem && c.items == 0) {
                EXPECT_EQ(CNPlayerDataManager::GetItemNum(3), 0);
            }
            hub->progressPane->gameObject()->SetActive(false);
        }
    }
}

TEST_F(TripEventPages, TheTimeAnItemTookOffIsStoredWithTheItemAndEndsWithThePage) {
    StartJob();
    CNPlayerDataManager::saveItemNum(3, 2);
    hub->currentType = Type::Load;
    hub->progressPane->Show();
    hub->progressPane->needTime = 300;
    // The time taken off is added to currentTime, 0 to 200, while needTime stays at 300.
    hub->progressPane->onShiYong();
    EXPECT_EQ(CNPlayerDataManager::GetItemNum(3), 1);
    // The trip stops with the page open; the page shown again keeps the time.
    Platform::PlayerPrefs::Reload();
    hub->progressPane->gameObject()->SetActive(false);
    hub->progressPane->Show();
    hub->progressPane->needTime = 300;
    // The 200 comes back from the stored key and not from another item: the stock is still 1.
    EXPECT_FLOAT_EQ(hub->progressPane->currentTime, 200);
    EXPECT_EQ(CNPlayerDataManager::GetItemNum(3), 1);
    hub->progressPane->onShiYong();
    EXPECT_FLOAT_EQ(hub->progressPane->currentTime, 400);
    // The text after the last colon is the total taken off, 200 + 200, not the last item's share.
    // It has to be read before the next frame: 400 is past 300, so that frame ends the page and
    // deletes the key.
    const std::string stored = Platform::PlayerPrefs::GetString("TripEventSpedUp");
    EXPECT_EQ(stored.substr(stored.rfind(':')), ":400") << stored;
    Frame();
    EXPECT_FALSE(Open(hub->progressPane));
    EXPECT_TRUE(Player()->isLoadGoods);
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey("TripEventSpedUp")) << "the page's end takes the stored time with it";

    // Another kind's page, or another job's, starts its whole wait.
    Platform::PlayerPrefs::SetString("TripEventSpedUp", "another job:5:200");
    hub->currentType = Type::Unload;
    hub->progressPane->Show();
    EXPECT_FLOAT_EQ(hub->progressPane->currentTime, 0);
    hub->progressPane->gameObject()->SetActive(false);
}

TEST_F(TripEventPages, OnlyARepairSetsTheRepairFlag) {
    // Fix has to come last: nothing here clears the repair flag between rounds, so a type after it
    // would find the flag already set.
    for (Type type : {Type::Fuel, Type::Rest, Type::Load, Type::Fix}) {
        hub->currentType = type;
        hub->infoPane->Show();
        hub->infoPane->PayButton();
        EXPECT_EQ(vehicle.repair, type == Type::Fix) << static_cast<int>(type);
        EXPECT_TRUE(Open(hub->progressPane));
        hub->progressPane->gameObject()->SetActive(false);
    }
}

TEST_F(TripEventPages, ArrivalChoices) {
    StartJob();
    auto* arrive = hub->goodsArrivePane.get();
    Enter(Type::GoodsArrave);
    ASSERT_TRUE(Open(arrive));
    // ParkingButton refuses a choice whose lock pane is active, so switching the panes off by hand
    // stands in for the level.
    for (const auto& lock : arrive->lockPanes) lock->SetActive(false);  // a player of level 10 or more
    arrive->ParkingButton(1);
    EXPECT_FALSE(arrive->selectImgs[0]->activeSelf());
    EXPECT_TRUE(arrive->selectImgs[1]->activeSelf());
    arrive->CloseButton();
    EXPECT_EQ(Player()->parkingType, 1);
    EXPECT_EQ(Platform::AudioLog::Count("卸货区"), 1);
    Frame();
    EXPECT_TRUE(hub->viodBtn->activeSelf());  // the skip button stays while a bay is chosen

    hub->onTiaoGuo();
    EXPECT_TRUE(Open(hub->infoPane));
    hub->infoPane->CancleButton();

    arrive->Show();
    arrive->ParkingButton(0);
    arrive->CloseButton();
    // Choice 0 turns the arrival into an unloading on the spot: the type goes from GoodsArrave to
    // Unload with no second area entered.
    EXPECT_EQ(hub->currentType, Type::Unload);
    EXPECT_TRUE(Open(hub->infoPane));
    EXPECT_EQ(Shown(hub->infoPane->titleText), "是否进行卸货？");
}

TEST_F(TripEventPages, ParkingLocksFollowThePlayersLevel) {
    std::string table;
    for (int i = 0; i < 12; ++i) table += std::to_string(i) + ";10;1\n";  // 10 experience a level
    {
        Platform::Engine::BuildScope scope;
        Platform::GameObject::Create("XP")->AddComponent<PlayerXPManager>()->xpDataAsset = TestSupport::TextOf(table);
    }
    // 45 points fill four levels, 55 five and 105 ten, and the locks open at 5 and 10: both are
    // shut, then only the second, then neither.
    struct Case {
        float xp;
        bool lock1, lock2;
    } cases[] = {{45, true, true}, {55, false, true}, {105, false, false}};
    for (const auto& c : cases) {
        PlayerXPManager::SetPlayerXP(c.xp);
        auto* arrive = Page<TruckTriggerGoodsArrivePane>("Arrive");
        for (int i = 0; i < 3; ++i) arrive->selectImgs.emplace_back(Platform::GameObject::Create("S", arrive->transform()));
        for (int i = 0; i < 2; ++i) {
            arrive->lockPanes.emplace_back(Platform::GameObject::Create("L", arrive->transform()));
            arrive->lockTexts.emplace_back(AddText(arrive->gameObject(), "T"));
        }
        arrive->Show();
        EXPECT_EQ(arrive->lockPanes[0]->activeSelf(), c.lock1) << c.xp;
        EXPECT_EQ(arrive->lockPanes[1]->activeSelf(), c.lock2) << c.xp;
        if (c.lock1) {
            EXPECT_EQ(Shown(arrive->lockTexts[0]), "5级解锁");
        }
        if (c.lock2) {
            EXPECT_EQ(Shown(arrive->lockTexts[1]), "10级解锁");
        }
        // A locked choice cannot be chosen.
        for (int choice : {1, 2}) {
            // Back to 0 first, so that a refused choice shows as 0. With 55 points, choice 1 gives
            // 1 and choice 2 leaves 0.
            arrive->ParkingButton(0);
            arrive->ParkingButton(choice);
            EXPECT_EQ(arrive->parkingType, (choice == 1 ? c.lock1 : c.lock2) ? 0 : choice) << c.xp << " " << choice;
        }
    }
}

TEST_F(TripEventPages, UnloadingWinsTheTripOnce) {
    JobDataObject& job = StartJob();
    job.isGoodsLoad = true;
    Player()->isLoadGoods = true;
    CNPlayerDataManager::SetMoney(0);
    Enter(Type::Unload);
    Confirm();
    Seconds(hub->progressPane->needTime + 0.1);
    EXPECT_FALSE(Player()->isLoadGoods);
    EXPECT_TRUE(Open(Display()->goodsOverPanel));
    EXPECT_EQ(CNPlayerDataManager::Money(), 1570);
    // A second win after the trip has been paid adds nothing.
    Display()->gamePanel->GameWin();
    EXPECT_EQ(CNPlayerDataManager::Money(), 1570);
}

TEST_F(TripEventPages, ReplenishChargesOnlyForWhatItGives) {
    CNPlayerDataManager::SetDiamonds(2);
    auto* page = hub->replenishPane.get();
    page->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(Platform::Time::timeScale(), 1e-5f);
    // The fuel press leaves the 2 coins untouched here; the repair takes one, 2 to 1, and sets the
    // flag.
    page->tp = Type::Fuel;
    page->onShiYong();
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 2);
    page->tp = Type::Fix;
    page->onShiYong();
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 1);
    EXPECT_TRUE(vehicle.repair);
    CNPlayerDataManager::SetDiamonds(0);
    page->onShiYong();
    EXPECT_TRUE(PopUpPanel::IsShow());
    page->onClose();
    EXPECT_FLOAT_EQ(Platform::Time::timeScale(), 1.0f);
}

// A rest is bought with a coin in the key-value store and fills energy kept in
// the save store: the coin goes with a mark, so a stop between the two fills
// the rest at the next trip instead of keeping the coin and losing the rest.
TEST_F(TripEventPages, APaidRestIsStoredWithItsCoinAndFilledAfterAStopBetweenTheTwo) {
    auto* drivers = Platform::GameObject::Create("Drivers")->AddComponent<DriverManager>();
    drivers->CreateRoster("01;0;a;b\n02;0;c;d");
    ASSERT_NE(drivers->MainDriverData(), nullptr);
    CNPlayerDataManager::SetDiamonds(2);
    drivers->MainDriverData()->SetEngrgy(20.0f);
    auto* page = hub->replenishPane.get();
    page->gameObject()->SetActive(true);
    page->tp = Type::Rest;
    page->onShiYong();
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 1);
    EXPECT_FLOAT_EQ(drivers->MainDriverData()->Engrgy(), DriverData::kMaxEngrgy);
    // The mark must go once the energy is filled; left behind, it would fill another rest for the
    // same coin at the next trip.
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey(TruckReplenishPane::kRestPaidKey));

    // As a stop right after the payment leaves it: paid, marked, not filled.
    drivers->MainDriverData()->SetEngrgy(20.0f);
    Platform::PlayerPrefs::SetInt(TruckReplenishPane::kRestPaidKey, 1);
    // The mark alone brings the fill about: the energy goes from 20 to the maximum, the mark is
    // removed and the coin count stays at 1.
    TruckReplenishPane::FinishPaidRest();
    EXPECT_FLOAT_EQ(drivers->MainDriverData()->Engrgy(), DriverData::kMaxEngrgy);
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey(TruckReplenishPane::kRestPaidKey));
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 1) << "the rest filled after the stop costs nothing more";
    page->onClose();
}

}  // namespace
