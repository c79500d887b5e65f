/*
 * Checks how the regional loading screen decides between the identity form, the policy panel, the
 * menu and the play-time notices. Build wires the scene objects by hand, and Enter then runs the
 * frames in which the loading screen starts the check. Stored values, server replies and the clock
 * are therefore set before Enter, while the calls on the form come after it. An accepted identity
 * ends up as "Player_Birth", and the stored consent "yinsi" decides whether the menu may load.
 */
#include <gtest/gtest.h>

#include <string>

#include "channels/auth_utils.h"
#include "channels/authentication_manager.h"
#include "channels/real_name_fixture.h"
#include "menus/select_area_panel.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/ui.h"

using namespace Platform;

namespace authentication_manager_test {

const char* const kMinor17 = "440306200803071236";  // 17 on 2026-03-06 (born 2008-03-07)
// Eighteen on exactly the date these tests pin, one day older than kMinor17, so the two numbers
// enclose the age limit.
const char* const kEighteenToday = "440306200803061230";
const char* const kAdult = "440306198001014563";
const char* const kTooOld = "440306185001011239";

// The regional loading scene's objects as the scene wires them.
class RegionalForm : public TestSupport::RealNameTest {
protected:
    // Both pointers are replaced by each Build, so a panel or manager pointer taken before Enter
    // belongs to the previous scene.
    AuthenticationManager* mgr = nullptr;
    LoadingYRD* loading = nullptr;

    void Build() {
        GameObject* canvas = GameObject::Create("Canvas");
        mgr = GameObject::Create("Auth")->AddComponent<AuthenticationManager>();
        loading = GameObject::Create("Loading", canvas->transform())->AddComponent<LoadingYRD>();
        loading->sceneName = "NoSuchScene";  // the test stays in its scene
        // The panels start inactive, so one that is found active later was opened by the code
        // under test or by the test itself.
        auto panel = [](const char* name) {
            GameObject* go = GameObject::Create(name);
            go->SetActive(false);
            return go;
        };
        mgr->popPanel = panel("PopupPanel")->AddComponent<PopupPanel>();
        mgr->popPanel->desc = GameObject::Create("Desc", mgr->popPanel->transform())->AddComponent<Text>();
        mgr->touristP = panel("TouristPanel")->AddComponent<TouristPanel>();
        mgr->touristP->desc = GameObject::Create("Desc", mgr->touristP->transform())->AddComponent<Text>();
        mgr->policyPanel = panel("PolicyPanel")->AddComponent<PolicyPanel>();
        Login* lg = panel("Login")->AddComponent<Login>();
        lg->loginGroup = GameObject::Create("LoginGroup", lg->transform());
        lg->youkeGroup = GameObject::Create("YoukeGroup", lg->transform());
        lg->errorTipsGroup = GameObject::Create("ErrorTips", lg->transform());
        // Hidden at first, so that its being visible can be read as a refusal.
        lg->errorTipsGroup->SetActive(false);
        mgr->lg = lg;
    }
    // The loading screen's start runs the check.
    void Enter() {
        Build();
        Frame(6);
    }
    // Looks at the object's own switch and ignores its parents, so a child such as the error tips
    // can count as shown while its panel is hidden. A null component counts as hidden.
    bool Shown(const Component* c) const { return c && c->gameObject()->activeSelf(); }
};

TEST_F(RegionalForm, SavedIdentityKeepsOnlyTheBirthDateAndTheVerifiedFlag) {
    At(2026, 3, 6, 10, 0);
    Enter();
    ASSERT_TRUE(Shown(mgr->lg.get())) << "no identity: the form with its tourist group";
    mgr->lg->Verification("李四", kAdult, "13512345678");
    Play(2);
    EXPECT_FALSE(Shown(mgr->lg.get()));
    EXPECT_EQ(PlayerPrefs::GetString("Player_Birth", ""), "1980-01-01");
    EXPECT_EQ(mgr->PlayerAge(), 46);
    // Searches the whole store by value, so personal data is found under whatever key it was
    // saved. The six digits are the start of the ID number, so even a shortened copy would be
    // noticed.
    for (auto& [key, value] : PlayerPrefs::Dump()) {
        EXPECT_EQ(value.find("440306"), std::string::npos) << key << " holds the ID number";
        EXPECT_EQ(value.find("李四"), std::string::npos) << key << " holds the name";
        EXPECT_EQ(value.find("13512345678"), std::string::npos) << key << " holds the mobile number";
    }
    // The record still goes to the record server, over https.
    ASSERT_EQ(server->Count(PublisherServer::kRecord), 1);
    const HttpRequest* upload = server->Last(PublisherServer::kRecord);
    EXPECT_EQ(upload->url.rfind("https://", 0), 0u);
    // The position is part of the check: the ID number is the third field of the upload.
    EXPECT_EQ(upload->form[2], (std::pair<std::string, std::string>{"idNumber", kAdult}));
    // Consent not stored yet: the policy panel gates the menu.
    EXPECT_TRUE(Shown(mgr->policyPanel.get()));
    EXPECT_FALSE(loading->isStart);
}

// A minute at the form (typing) is not a time-out of the loading screen;
// the upload that follows is a request out, and its failure does not stop
// the player either.
TEST_F(RegionalForm, TheFormWaitsForThePlayerAndARefusedUploadStillLetsHimIn) {
    At(2026, 3, 6, 10, 0);
    PlayerPrefs::SetInt("yinsi", 1);
    // The refusal arrives after two seconds, which leaves time to observe the upload while it is
    // still out.
    server->Script(PublisherServer::kRecord, {Platform::FakeHttpClient::Reply{500, "refused", "", 2.0}});
    Enter();
    Play(60);
    EXPECT_TRUE(Shown(mgr->lg.get()));
    EXPECT_FALSE(loading->timedOut);
    EXPECT_FALSE(mgr->RequestOut());
    mgr->lg->Verification("李四", kAdult, "13512345678");
    // No frame runs after Verification, so both the request flag and the start of the menu must be
    // set within that call.
    EXPECT_TRUE(mgr->RequestOut()) << "the record upload is out";
    EXPECT_TRUE(loading->isStart) << "consent stored: the menu loads at once";
    // Three seconds go past the delayed refusal. The count staying at one shows that the refused
    // upload is not repeated in that time.
    Play(3);
    EXPECT_FALSE(mgr->RequestOut());
    EXPECT_EQ(server->Count(PublisherServer::kRecord), 1);
    EXPECT_FALSE(loading->timedOut);
}

// No identity data leaves for an address that is not https with a host.
TEST_F(RegionalForm, OnlyACheckedHttpsHostGetsTheRecord) {
    // A numeric port or a trailing slash is accepted. Refused are another scheme or none, an empty
    // host, a user part before the host, a port with a letter in it, a host starting with a dot,
    // and a query directly after the host.
    struct Case {
        const char* address;
        bool secure;
    } cases[] = {{"https://record.example.com:8088", true}, {"https://record.example.com/", true},
                 {"http://record.example.com", false},     {"https://", false},
                 {"https:///api", false},                   {"https://user@record.example.com", false},
                 {"https://record.example.com:80a", false}, {"https://.example.com", false},
                 {"record.example.com", false},             {"https://record.example.com?x=1", false}};
    for (const Case& c : cases) EXPECT_EQ(AuthUtils::IsSecureAddress(c.address), c.secure) << c.address;
}

TEST_F(RegionalForm, FifteenDigitYearsAreOfThe1900sAndImplausibleAgesAreRefused) {
    At(2026, 3, 6, 10, 0);
    Enter();
    mgr->lg->Verification("王五", kTooOld, "13512345678");
    // Shown takes a component, and the group is a plain object, so its Transform stands in for it.
    EXPECT_TRUE(Shown(mgr->lg->errorTipsGroup->GetComponent<Transform>())) << "176 years: refused";
    EXPECT_EQ(PlayerPrefs::GetString("Player_Birth", ""), "");
    // The same form accepts a good number after a refusal. The two-digit year 80 becomes 1980,
    // which gives 46 on the pinned date.
    mgr->lg->Verification("王五", "440306800101123", "13512345678");
    EXPECT_EQ(PlayerPrefs::GetString("Player_Birth", ""), "1980-01-01");
    EXPECT_EQ(mgr->PlayerAge(), 46);
}

TEST(RegionalMobileNumbers, OnlyElevenDigitNumbersOfTheListedRangesPass) {
    // The refused rows each break one rule: a prefix outside the list (120), ten digits, twelve
    // digits, and eleven characters with a letter at the end.
    struct Case {
        const char* number;
        bool ok;
    } cases[] = {{"13512345678", true}, {"18912345678", true}, {"13412345678", true},
                 {"12012345678", false}, {"1351234567", false}, {"135123456789", false}, {"1351234567a", false}};
    for (auto& c : cases) EXPECT_EQ(AuthenticationManager::checkNumber(c.number), c.ok) << c.number;
}

// An empty id selects the tourist path, where nothing is stored beforehand and the tourist login
// is called instead.
struct CapCase {
    const char* name;
    const char* id;        // "" for a tourist
    const char* holiday;   // the holiday service's answer
    int noticeAfterAbout;  // seconds of play; -1: none within 4 hours
    bool tourist;          // the tourist panel, not the anti-addiction notice
};

TEST_F(RegionalForm, PlayTimeCapsByAgeAndHoliday) {
    // The caps are one hour for a tourist, an hour and a half for a minor and three hours on a
    // holiday. An unreadable holiday reply falls back to the shorter cap of an ordinary day. At
    // eighteen no cap applies.
    const CapCase cases[] = {
        {"tourist", "", "0", 3600, true},
        {"seventeen, ordinary day", kMinor17, "0", 5400, false},
        {"seventeen, holiday", kMinor17, "2", 10800, false},
        {"seventeen, holiday lookup unreadable", kMinor17, "<html>", 5400, false},
        {"eighteen today", kEighteenToday, "0", -1, false},
        {"adult", kAdult, "1", -1, false},
    };
    for (const CapCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("yinsi", 1);
        if (*c.id) {
            PlayerPrefs::SetString("Player_Birth", AuthUtils::BirthDate(c.id));
            PlayerPrefs::SetInt("Player_Verified", 1);
        }
        server->Script(PublisherServer::kHoliday, {PublisherServer::HolidayReply(c.holiday)});
        // Starting at 08:00 keeps even the four-hour rows within one date, so the daily count is
        // not restarted by midnight.
        At(2026, 3, 6, 8, 0);
        Enter();
        if (!*c.id) mgr->lg->onYouKeLogin();
        // Must be read after Enter, which builds new panels. The cast gives both branches the
        // common type Component.
        const Component* notice = c.tourist ? static_cast<Component*>(mgr->touristP.get()) : mgr->popPanel.get();
        int limit = c.noticeAfterAbout < 0 ? 4 * 3600 : c.noticeAfterAbout + 130;
        int played = 0;
        while (!Shown(notice) && played < limit) {
            // Time moves in steps of 10 s, so a notice may be seen up to 10 s late on top of the
            // 60 s between checks. That is where the 70 s bound comes from: a tourist's notice is
            // expected between 3610 and 3670 s.
            Play(10);
            played += 10;
        }
        if (c.noticeAfterAbout < 0) {
            // Neither panel may appear, so an adult handled as a tourist would fail here too.
            EXPECT_FALSE(Shown(mgr->popPanel.get()));
            EXPECT_FALSE(Shown(mgr->touristP.get()));
            continue;
        }
        ASSERT_TRUE(Shown(notice));
        EXPECT_GT(played, c.noticeAfterAbout) << "not before the cap";
        EXPECT_LE(played, c.noticeAfterAbout + 70) << "at the next 60-second check";
    }
}

TEST_F(RegionalForm, NoticesCloseAsThePlayerExpects) {
    At(2026, 3, 6, 8, 0);
    // 3700 s is already above the tourist's 3600 s, and the stored date equals the pinned day, so
    // the time carries over and the panel opens at login without further play.
    PlayerPrefs::SetInt("Player_Today_Online_Duration", 3700);
    PlayerPrefs::SetString("Player_Last_Online_Date", "2026-03-06");
    Enter();
    mgr->lg->onYouKeLogin();
    ASSERT_TRUE(Shown(mgr->touristP.get()));
    EXPECT_EQ(mgr->touristP->desc->text(), AuthenticationManager::TouristOverText);

    // The anti-addiction notice: the first close goes on with the final text, the next quits.
    mgr->popPanel->gameObject()->SetActive(true);
    mgr->popPanel->desc->SetText("今日游戏时间已用完");
    mgr->popPanel->OnClose();
    EXPECT_FALSE(Application::isQuitting());
    EXPECT_EQ(mgr->popPanel->desc->text(), PopupPanel::FinalText);
    mgr->popPanel->OnClose();
    EXPECT_TRUE(Application::isQuitting());
}

TEST_F(RegionalForm, ANewDayStartsTheDailyCountAfreshAndConsentSkipsThePolicyPanel) {
    // Time from the day before the pinned date, which must be dropped and not added to today's.
    PlayerPrefs::SetInt("Player_Today_Online_Duration", 5000);
    PlayerPrefs::SetString("Player_Last_Online_Date", "2026-03-05");
    PlayerPrefs::SetString("Player_Birth", "1980-01-01");
    PlayerPrefs::SetInt("Player_Verified", 1);
    PlayerPrefs::SetInt("yinsi", 1);
    At(2026, 3, 6, 8, 0);
    Enter();
    // The default of -1 tells a stored zero apart from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("Player_Today_Online_Duration", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetString("Player_Last_Online_Date", ""), "2026-03-06");
    EXPECT_FALSE(Shown(mgr->policyPanel.get()));
    EXPECT_TRUE(loading->isStart);
}

}  // namespace authentication_manager_test
