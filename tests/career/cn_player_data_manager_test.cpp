/*
 * Covers the player's stored balances, items, gift cooldown and daily counters, and the step that
 * wipes or keeps a save when the app version changes. The values go through static calls to
 * PlayerPrefs, so most tests need no hub, and some reload the store to show that a value was
 * really written. Tests that depend on the date set the clock first. The migration reads the
 * version left by the last run and then overwrites it, so a test must put the old save in place
 * before calling it.
 */
#include "career/data/cn_player_data_manager.h"

#include <gtest/gtest.h>

#include "career/data/user_upgrade_data_manager.h"
#include "career_hub_fixture.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"
#include "scenes/public_canvas_prefab.h"

using namespace TestSupport;
using Platform::PlayerPrefs;
using Platform::WallClock;

namespace {

class CNPlayerDataManagerTest : public CareerTest {};

// With nothing stored, each getter answers its own default, and the defaults are not all zero: an
// award state starts at 1.
TEST_F(CNPlayerDataManagerTest, FreshStoreDefaults) {
    EXPECT_EQ(CNPlayerDataManager::Money(), 5000);
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 20);
    EXPECT_EQ(CNPlayerDataManager::CompanyLevel(), 0);
    EXPECT_EQ(CNPlayerDataManager::DriveDistance(), 0);
    EXPECT_FLOAT_EQ(CNPlayerDataManager::WheelSensitivity(), 1.0f);
    EXPECT_EQ(CNPlayerDataManager::GetReceiveAwardState(3), 1);
    EXPECT_EQ(CNPlayerDataManager::GetReceiveAwardCd(), 0);
    EXPECT_EQ(CNPlayerDataManager::Instance(), nullptr);  // no hub in the scene
}

// A price equal to the balance is accepted, so 5000 of 5000 leaves 0, while 1 of 0 and 21 of 20
// are refused without taking a part.
TEST_F(CNPlayerDataManagerTest, PayingTheWholeBalanceLeavesZeroAndAShortageChangesNothing) {
    EXPECT_TRUE(CNPlayerDataManager::CheckAndPayMoney(5000));
    EXPECT_EQ(CNPlayerDataManager::Money(), 0);
    EXPECT_FALSE(CNPlayerDataManager::CheckAndPayMoney(1));
    EXPECT_EQ(CNPlayerDataManager::Money(), 0);

    EXPECT_FALSE(CNPlayerDataManager::CheckAndPayDiamond(21));
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 20);
    EXPECT_TRUE(CNPlayerDataManager::CheckAndPayDiamond(20));
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 0);
}

TEST_F(CNPlayerDataManagerTest, AShortageOpensTheTwoButtonPopupThatLeadsToTheShop) {
    // The popup is shown on the public canvas, so that has to exist before the failing payment.
    Scenes::BuildPublicCanvas();
    const int before = CNPlayerDataManager::Money();
    EXPECT_FALSE(CNPlayerDataManager::CheckAndPayMoney(999999));
    Frame(40);  // the popup scales in
    // A snapshot taken once the popup stands; the lambda below searches this copy, so it has to be
    // filled before the tap closes anything.
    auto texts = Platform::UIDriver::VisibleTexts();
    auto shows = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
    EXPECT_TRUE(shows("对不起，您的钞票不足，是否前往商城获得"));
    EXPECT_TRUE(shows("前往"));
    EXPECT_TRUE(shows("取消"));
    ASSERT_TRUE(Platform::UIDriver::TapText("前往")) << Platform::UIDriver::lastError();
    EXPECT_EQ(neighbours.moneyShopOpened, 1);
    EXPECT_EQ(CNPlayerDataManager::Money(), before);
}

// 5000 - 1200 leaves 3800 and 20 - 5 leaves 15. Paying diamonds does not raise the money event, so
// one event is expected for the two payments.
TEST_F(CNPlayerDataManagerTest, APaymentIsStoredBeforeTheSetterReturns) {
    int moneyEvents = 0;
    // The event outlives the test: its handler (on this stack) goes with it.
    Platform::Handler<> counter([&] { ++moneyEvents; });
    CNPlayerDataManager::onMoneyChanged += counter;
    // The result is kept and asserted only after the handler is removed: a failing ASSERT leaves
    // the function at once and would leave the event pointing at a dead stack object.
    bool paid = CNPlayerDataManager::CheckAndPayMoney(1200) && CNPlayerDataManager::CheckAndPayDiamond(5);
    CNPlayerDataManager::onMoneyChanged -= counter;
    ASSERT_TRUE(paid);
    EXPECT_EQ(moneyEvents, 1);
    // Read back from the database, not from the caches.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney", -1), 3800);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerCoin", -1), 15);
}

TEST_F(CNPlayerDataManagerTest, AddingHasNoLowerBound) {
    CNPlayerDataManager::SetMoney(50);
    CNPlayerDataManager::AddMoney(-100);
    EXPECT_EQ(CNPlayerDataManager::Money(), -50);
}

// A negative stored count reads as 0, so adding 2 gives 2 and not -1.
TEST_F(CNPlayerDataManagerTest, ItemCounts) {
    PlayerPrefs::SetInt("GoodIdNum4", -3);
    EXPECT_EQ(CNPlayerDataManager::GetItemNum(4), 0);
    CNPlayerDataManager::addItemNum(4, 2);  // from the read count, not the stored -3
    EXPECT_EQ(PlayerPrefs::GetInt("GoodIdNum4"), 2);
}

// A new time is stored only when the current one reads as 0. 2000 is therefore ignored while 1000
// is held, but 0 is accepted and clears it, after which 2000 goes in.
TEST_F(CNPlayerDataManagerTest, ARunningGiftCooldownIsNeverReplaced) {
    CNPlayerDataManager::SetReceiveAwardCd(1000);
    CNPlayerDataManager::SetReceiveAwardCd(2000);
    EXPECT_EQ(CNPlayerDataManager::GetReceiveAwardCd(), 1000);
    CNPlayerDataManager::SetReceiveAwardCd(0);
    EXPECT_EQ(PlayerPrefs::GetString("awardCdTime"), "0");
    CNPlayerDataManager::SetReceiveAwardCd(2000);  // nothing running: stored
    EXPECT_EQ(CNPlayerDataManager::GetReceiveAwardCd(), 2000);
    PlayerPrefs::SetString("awardCdTime", "soon");  // corrupt: read as 0, logged
    EXPECT_EQ(CNPlayerDataManager::GetReceiveAwardCd(), 0);
    EXPECT_TRUE(Platform::Debug::HistoryContains("awardCdTime"));
}

// The record holds the full date and the count, as in 20211230;1. The count rises by one at the
// first call on another date, so repeated calls within a day change nothing and the turn of the
// year counts like any other midnight.
TEST_F(CNPlayerDataManagerTest, LoginDaysCountRealDaysAcrossTheYearEnd) {
    WallClock::SetFixed(WallClock::FromLocal(2021, 12, 30, 23, 0, 0));
    EXPECT_EQ(CNPlayerDataManager::PlayerLoginDay(), 1);
    // 23:00 becomes 23:30, still the same date; the next half hour reaches midnight.
    WallClock::Advance(1800);
    EXPECT_EQ(CNPlayerDataManager::PlayerLoginDay(), 1);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerLoginDay"), "20211230;1");
    WallClock::Advance(1800);  // midnight: 31 December
    EXPECT_EQ(CNPlayerDataManager::PlayerLoginDay(), 2);
    EXPECT_EQ(CNPlayerDataManager::PlayerLoginDay(), 2);
    WallClock::Advance(86400);  // 1 January
    EXPECT_EQ(CNPlayerDataManager::PlayerLoginDay(), 3);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerLoginDay"), "20220101;3");
}

// The date is part of the key, so a new day starts at 0 without anything being cleared.
TEST_F(CNPlayerDataManagerTest, LuckDrawsAreCountedPerRealDay) {
    WallClock::SetFixed(WallClock::FromLocal(2021, 3, 5, 10, 0, 0));
    CNPlayerDataManager::SetLuckAwardCount(2);
    EXPECT_EQ(PlayerPrefs::GetInt("LuckAwardCount20210305"), 2);
    WallClock::Advance(86400);
    EXPECT_EQ(CNPlayerDataManager::LuckAwardCount(), 0);
    // 11 January and 1 November no longer share a key; an older save's
    // unpadded key is still read.
    WallClock::SetFixed(WallClock::FromLocal(2024, 1, 11, 10, 0, 0));
    CNPlayerDataManager::SetLuckAwardCount(3);
    WallClock::SetFixed(WallClock::FromLocal(2024, 11, 1, 10, 0, 0));
    EXPECT_EQ(CNPlayerDataManager::LuckAwardCount(), 0);
    // Without padding, 11 January and 1 November 2024 both give 2024111. This older form is read
    // here because the padded key for the day holds nothing.
    PlayerPrefs::SetInt("LuckAwardCount2024111", 4);
    EXPECT_EQ(CNPlayerDataManager::LuckAwardCount(), 4);
    // Kept as a flag: 7 reads back as 1.
    CNPlayerDataManager::SetLuckFirst(7);
    EXPECT_EQ(CNPlayerDataManager::LuckFirst(), 1);
}

// The version is part of the key, so the first call for each version answers true and stores the
// mark, and later calls find it.
TEST_F(CNPlayerDataManagerTest, GuideSceneOncePerAppVersion) {
    CNPlayerDataManager::platformInfoVersion = "2.3.0";
    EXPECT_TRUE(CNPlayerDataManager::NewVersionEnterGuideScene());
    EXPECT_FALSE(CNPlayerDataManager::NewVersionEnterGuideScene());
    EXPECT_EQ(PlayerPrefs::GetInt("EnterGuide2.3.0"), 1);
    CNPlayerDataManager::platformInfoVersion = "2.4.0";
    EXPECT_TRUE(CNPlayerDataManager::NewVersionEnterGuideScene());
    CNPlayerDataManager::platformInfoVersion.clear();  // the fixture clears it too
    EXPECT_TRUE(CNPlayerDataManager::NewVersionEnterGuideScene());  // no platform information: the bare key
    EXPECT_EQ(PlayerPrefs::GetInt("EnterGuide"), 1);
}

// ---- version migration ----

struct MigrationCase {
    // Becomes the test's name, so it must be unique and hold only letters, digits or underscores.
    const char* name;
    const char* lastVersion;  // nullptr: nothing stored
    // Guide progress tells two players without a stored version apart: 0 is new, anything reached
    // means the game was played before versions were stored.
    int guideStep;
    // What the test expects: whether the company level and guide step are gone after the
    // migration.
    bool wiped;
};
// GoogleTest finds this overload by the argument's type and prints the name in failures; without
// it the struct would appear as raw bytes.
void PrintTo(const MigrationCase& c, std::ostream* os) { *os << c.name; }

class UserUpgradeTest : public CareerTest, public ::testing::WithParamInterface<MigrationCase> {};

// A wipe removes the company level and guide step, but experience, both currencies and the consent
// flag must survive in every case. The current version is stored whether or not anything was
// wiped.
TEST_P(UserUpgradeTest, WipesOnlyPlayersOfVersionsBeforeTwoAndKeepsConsent) {
    const MigrationCase c = GetParam();
    UserUpgradeDataManager::applicationVersion = "2.5.0";
    // A null version leaves the key absent, which is not the same as storing an empty text.
    if (c.lastVersion) PlayerPrefs::SetString("UserLastVersion", c.lastVersion);
    PlayerPrefs::SetInt("MenuGuideStep", c.guideStep);
    PlayerPrefs::SetFloat("PlayerXP", 1234.5f);
    PlayerPrefs::SetInt("PlayerMoney", 777);
    PlayerPrefs::SetInt("PlayerCoin", 33);
    PlayerPrefs::SetInt("CompanyLevel", 4);
    PlayerPrefs::SetInt("HavePrivacty", 1);

    UserUpgradeDataManager::CheckUpgrade();

    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("UserLastVersion"), "2.5.0");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("PlayerXP"), 1234.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney"), 777);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerCoin"), 33);
    EXPECT_EQ(PlayerPrefs::GetInt("HavePrivacty"), 1);
    EXPECT_EQ(PlayerPrefs::HasKey("CompanyLevel"), !c.wiped);
    EXPECT_EQ(PlayerPrefs::HasKey("MenuGuideStep"), !c.wiped);
    EXPECT_TRUE(Platform::Debug::HistoryContains("当前版本：2.5.0"));
}

// 1.5 is below 2 and is wiped, while 2.3 and 2.3.0 count as the same version and are kept. With no
// version stored, guide step 2 is wiped and step 0 is left alone.
INSTANTIATE_TEST_SUITE_P(Versions, UserUpgradeTest,
                         ::testing::Values(MigrationCase{"OldPlayer", "1.5", 3, true},
                                           MigrationCase{"RecentPlayer", "2.3", 3, false},
                                           MigrationCase{"ThreePartVersionReadAsTwoPointThree", "2.3.0", 3, false},
                                           MigrationCase{"NewPlayer", nullptr, 0, false},
                                           MigrationCase{"PlayedBeforeVersionsWereKept", nullptr, 2, true},
                                           MigrationCase{"SameVersion", "2.5.0", 3, false}),
                         [](const ::testing::TestParamInfo<MigrationCase>& info) { return info.param.name; });

// IsOldPlayer also passes the version it read to the compensation, but only when the player is not
// old.
TEST_F(CNPlayerDataManagerTest, MigrationRemembersTheLastVersionForTheCompensation) {
    float& remembered = neighbours.compensationVersion;
    PlayerPrefs::SetString("UserLastVersion", "2.09");
    EXPECT_FALSE(UserUpgradeDataManager::IsOldPlayer());
    EXPECT_FLOAT_EQ(remembered, 2.09f);
    PlayerPrefs::SetString("UserLastVersion", "1.9");
    // A value no version can have, so any write during the next call would show.
    remembered = -1.0f;
    EXPECT_TRUE(UserUpgradeDataManager::IsOldPlayer());
    EXPECT_FLOAT_EQ(remembered, -1.0f);  // unchanged for an old player
    // Text that is no number does not make the player old, so such a save is not wiped.
    PlayerPrefs::SetString("UserLastVersion", "beta");
    EXPECT_FALSE(UserUpgradeDataManager::IsOldPlayer());
}

// One press, seen in the next frame, adds 100000 money to 5000 and 100 diamonds to 20.
TEST_F(CNPlayerDataManagerTest, BKeyAddsMoneyAndPremiumCurrency) {
    CareerHub h = BuildCareerHub();
    Platform::Input::InjectKeyDown(Platform::KeyCode::B);
    Frame();
    EXPECT_EQ(CNPlayerDataManager::Money(), 105000);
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 120);
    EXPECT_EQ(CNPlayerDataManager::Instance(), h.player);
}

}  // namespace
