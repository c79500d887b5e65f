/*
 * Drives AuthMgr against a scripted publisher server and a pinned clock, and first checks the ID
 * number helpers it builds on. Start creates the manager, Submit fills in its identity form, and
 * Play lets time pass. Results are read from the panels, the requests the server recorded and the
 * stored "PlayerBir" birth date. That key links the two halves: an accepted identity writes it,
 * while the play-window cases store it beforehand to skip the form. Replies, clock and stored
 * values have to be in place before Start, which already runs six frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channels/auth_mgr.h"
#include "channels/auth_utils.h"
#include "channels/real_name_fixture.h"
#include "platform/core/application.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/ui.h"

using namespace Platform;
using Reply = FakeHttpClient::Reply;

namespace auth_mgr_test {

// Valid numbers (check characters computed by the national standard).
const char* const kAdult = "440306198001014563";       // born 1980-01-01
const char* const kMinor = "440306200903151233";       // born 2009-03-15
// Turns eighteen on 6 March 2026, the Friday pinned by the play-window cases, so this number sits
// exactly on the age boundary.
const char* const kEighteenToday = "440306200803061230";  // born 2008-03-06
// The check character is right (weighted sum 179, remainder 3 modulo 11, character 9), so a
// refusal can come from the age alone.
const char* const kTooOld = "440306185001011239";      // born 1850-01-01

// birth is compared only where valid is true, so the date in a refused row has no effect.
struct IdCase {
    const char* id;
    bool valid;
    const char* birth;
};

TEST(AuthUtilsIdNumbers, ChecksAndBirthDates) {
    // The check character comes from the weighted sum of the first 17 digits modulo 11. For kAdult
    // the sum is 240 and the remainder 9, which maps to 3, so the same digits ending in X are
    // refused. A 15-digit number has no check character and a two-digit year: 800101 is read as
    // 1980-01-01.
    const IdCase cases[] = {
        {kAdult, true, "1980-01-01"},
        {"44030619800101456X", false, "1980-01-01"},  // wrong check character
        {"11010519491231002x", true, "1949-12-31"},
        {"11010519491231002X", true, "1949-12-31"},    // upper-case check character
        {"910306200903151236", true, "2009-03-15"},    // region 91
        {"100105200903151238", false, ""},             // region 10
        {"390105200903151231", false, ""},             // region 39
        {"440306201302301231", false, ""},             // 30 February
        {"440306800101123", true, "1980-01-01"},       // 15 digits: 19xx
        {"390306800101123", false, ""},                // 15 digits, region 39
        {"440306801301123", false, ""},                // 15 digits, month 13
        {"44030680010112", false, ""},                 // 14 characters
        {"44030619800101456", false, ""},              // 17 characters
        {"4403061980010145a3", false, ""},             // a letter inside
    };
    for (const IdCase& c : cases) {
        EXPECT_EQ(AuthUtils::CheckIDCard(c.id), c.valid) << c.id;
        if (c.valid) {
            EXPECT_EQ(AuthUtils::BirthDate(c.id), c.birth) << c.id;
        }
    }
    // The birthday itself counts as completed: born 2008-03-06 gives 18 on this date, born one day
    // later still gives 17. Text that is no date yields an empty result, not an age of zero.
    LocalDateTime march6{2026, 3, 6};
    EXPECT_EQ(*AuthUtils::AgeFrom("2008-03-06", march6), 18);
    EXPECT_EQ(*AuthUtils::AgeFrom("2008-03-07", march6), 17);
    EXPECT_FALSE(AuthUtils::AgeFrom("not a date", march6));
    EXPECT_FALSE(AuthUtils::PlausibleAge(kTooOld, march6)) << "176 years";
    EXPECT_TRUE(AuthUtils::PlausibleAge(kAdult, march6));
    EXPECT_EQ(AuthUtils::ConvertToCharacter(0), "");
    // Base 26 with the digits 0-9 and then a-p: 701 is 1 x 676 + 0 x 26 + 25, and 25 is written p.
    // Zero has no digits at all and gives the empty text.
    EXPECT_EQ(AuthUtils::ConvertToCharacter(26 * 26 + 25), "10p");
}

class AuthManager : public TestSupport::RealNameTest {
protected:
    // The online flag is set before the first frame runs, so the work done in those frames already
    // follows it.
    AuthMgr* Start(bool online = true) {
        auto* mgr = GameObject::Create("AuthMgr")->AddComponent<AuthMgr>();
        mgr->isOnline = online;
        Frame(6);  // the holiday lookup answers
        return mgr;
    }
    static GameObject* Panel(const char* name) { return GameObject::Find(name); }
    // Uses the state in the hierarchy, so an active object below an inactive parent counts as not
    // shown, and so does a missing path.
    static bool Shown(const char* path) {
        GameObject* go = GameObject::Find(path);
        return go && go->activeInHierarchy();
    }
    // Types name and number into the identity form and submits it.
    void Submit(const std::string& id) {
        // A failed ASSERT leaves Submit but not the calling test, which goes on to its own checks.
        // The tap only sends the form off; callers must run frames before they look at the result.
        GameObject* form = Panel("Tour_ForceAuthPanel");
        ASSERT_NE(form, nullptr);
        form->transform()->Find("AuthGroup/Auth_InputName")->gameObject()->GetComponent<InputField>()->SetText("张三");
        form->transform()->Find("AuthGroup/Auth_InputId")->gameObject()->GetComponent<InputField>()->SetText(id);
        ASSERT_TRUE(UIDriver::TapPath("Tour_ForceAuthPanel/AuthGroup/Auth_SubBtn")) << UIDriver::lastError();
    }
};

// An empty query list leaves the follow-up request unscripted; it is meant for rows that are
// settled by the check reply.
struct ReplyCase {
    const char* name;
    std::vector<Reply> check;
    std::vector<Reply> query;
    bool verified;
};

TEST_F(AuthManager, CertificationRepliesVerifyOrRefuseAndNeverLeaveTheFormWaiting) {
    const ReplyCase cases[] = {
        {"verified", {PublisherServer::CertReply(0, 0, "pi-1")}, {}, true},
        {"pending then verified", {PublisherServer::CertReply(0, 1, "pi-1")}, {PublisherServer::CertReply(0, 1, "pi-1")}, true},
        {"pending then refused", {PublisherServer::CertReply(0, 1, "pi-1")}, {PublisherServer::CertReply(0, 2, "")}, false},
        {"error code", {PublisherServer::CertReply(1002, 0, "", "bad key")}, {}, false},
        {"refused status", {PublisherServer::CertReply(0, 2, "")}, {}, false},
        {"unreadable body", {FakeHttpClient::Ok("<html>502</html>")}, {}, false},
        {"empty body", {FakeHttpClient::Ok("")}, {}, false},
        {"no data", {FakeHttpClient::Ok("{\"errcode\":0}")}, {}, false},
        {"server error", {FakeHttpClient::Status(500, "")}, {}, false},
        {"no connection", {FakeHttpClient::Fails()}, {}, false},
        {"no answer in time", {FakeHttpClient::Ok("{}", 60.0)}, {}, false},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A birth date kept from a verified row would break the next refused row, which expects
        // "PlayerBir" to be empty, so the run and the stored values are both reset for each row.
        Restart();
        PlayerPrefs::DeleteAll();
        server->Script(PublisherServer::kCheck, c.check);
        if (!c.query.empty()) server->Script(PublisherServer::kQuery, c.query);
        At(2026, 3, 4, 10, 0);
        Start();
        Submit(kAdult);
        // Twelve seconds are far less than the 60 s delay of the last row's reply, so that row
        // passes only if the manager gives up waiting by itself.
        Play(12);
        EXPECT_EQ(PlayerPrefs::GetString("PlayerBir", ""), c.verified ? "1980-01-01" : "");
        // Checked in both directions: the form must be gone after a success and must still exist
        // after a refusal, so that the player can try again.
        EXPECT_EQ(Panel("Tour_ForceAuthPanel") == nullptr, c.verified);
        if (!c.verified) {
            EXPECT_TRUE(Shown("Tour_ForceAuthPanel/ErrorGroup")) << "the player is told and re-enters";
        }
    }
}

TEST_F(AuthManager, TheFormSendsTheNumberOverHttpsAndNeverLogsTheGameKey) {
    At(2026, 3, 4, 10, 0);
    Start();
    Submit(kAdult);
    Play(2);
    const HttpRequest* check = server->Last(PublisherServer::kCheck);
    ASSERT_NE(check, nullptr);
    // A search from the back limited to position 0 can match at the start alone, which makes this
    // a prefix test. The two checks below also fix the field order: the game key comes first and
    // the ID number last.
    EXPECT_EQ(check->url.rfind("https://", 0), 0u);
    EXPECT_EQ(check->form.front(), (std::pair<std::string, std::string>{"gameKey", AuthUtils::GameKey()}));
    EXPECT_EQ(check->form.back(), (std::pair<std::string, std::string>{"idNum", kAdult}));
    EXPECT_FALSE(Debug::HistoryContains(AuthUtils::GameKey()));

    // A locally invalid number never reaches the server.
    PlayerPrefs::DeleteAll();
    Restart();
    Start();
    // Counted just before the submit and compared afterwards, so requests from the first half of
    // the test do not matter.
    int before = server->Count(PublisherServer::kCheck);
    Submit("44030619800101456X");
    Play(1);
    EXPECT_EQ(server->Count(PublisherServer::kCheck), before);
    EXPECT_TRUE(Shown("Tour_ForceAuthPanel/ErrorGroup"));
}

struct WindowCase {
    const char* name;
    int day;            // of March 2026: 4 Wednesday, 6 Friday, 7 Saturday
    int hour, minute;
    Reply holiday;
    const char* id;
    int noticeAfter;    // seconds of play until the notice; -1: none within two hours
};

TEST_F(AuthManager, MinorsPlayOnlyFromEightOnFridaysWeekendsAndHolidays) {
    // The window closes at 21:00: from 20:59 that is 60 s, from 20:00 it is 3600 s and from 20:30
    // it is 1800 s. Friday is open even when the service answers "0". Saturday depends on the
    // answer, so a failed, unreadable or empty reply keeps a minor out at once.
    const WindowCase cases[] = {
        {"minor, Friday 20:59", 6, 20, 59, PublisherServer::HolidayReply("0"), kMinor, 60},
        {"minor, Friday 19:00", 6, 19, 0, PublisherServer::HolidayReply("0"), kMinor, 0},
        {"minor, Saturday 20:00, weekend", 7, 20, 0, PublisherServer::HolidayReply("1"), kMinor, 3600},
        {"minor, Saturday, lookup fails", 7, 20, 10, FakeHttpClient::Fails(), kMinor, 0},
        {"minor, Saturday, unreadable reply", 7, 20, 10, FakeHttpClient::Ok("<html>"), kMinor, 0},
        {"minor, Saturday, empty reply", 7, 20, 10, FakeHttpClient::Ok(""), kMinor, 0},
        {"minor, Wednesday holiday", 4, 20, 30, PublisherServer::HolidayReply("2"), kMinor, 1800},
        {"minor, Wednesday working day", 4, 20, 30, PublisherServer::HolidayReply("0"), kMinor, 0},
        {"adult, Wednesday", 4, 10, 0, PublisherServer::HolidayReply("0"), kAdult, -1},
        {"eighteen today", 6, 10, 0, PublisherServer::HolidayReply("0"), kEighteenToday, -1},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        PlayerPrefs::DeleteAll();
        // Stands for an identity given in an earlier run, so these cases need no form.
        PlayerPrefs::SetString("PlayerBir", AuthUtils::BirthDate(c.id));
        server->Script(PublisherServer::kHoliday, {c.holiday});
        At(2026, 3, c.day, c.hour, c.minute);
        Start();
        Play(1);
        // The 62 s of slack cover one 60-second check interval and a little more; a 60 s case
        // stops trying after 122 s. Rows without a notice are watched for two hours.
        int limit = c.noticeAfter < 0 ? 7200 : c.noticeAfter + 62;
        // One second has already been played here, so the real elapsed time is played + 1. The
        // lower bound below allows for that.
        int played = 0;
        while (!Panel("PopuPanel") && played < limit) {
            Play(1);
            ++played;
        }
        if (c.noticeAfter < 0) {
            EXPECT_EQ(Panel("PopuPanel"), nullptr);
            continue;
        }
        ASSERT_NE(Panel("PopuPanel"), nullptr);
        // Kicked at the first 60-second check at or after the window's end.
        EXPECT_GE(played + 1, c.noticeAfter);
        EXPECT_LE(played, c.noticeAfter + 61);
        // The ASSERT sits in the test body, so a failed tap also ends the remaining rows.
        ASSERT_TRUE(UIDriver::TapPath("PopuPanel/Pane/CloseBtn")) << UIDriver::lastError();
        EXPECT_TRUE(Application::isQuitting()) << "the notice's only button quits";
    }
}

TEST_F(AuthManager, AModalPageThatSlowsTheGameClockDoesNotStretchTheMinorsHour) {
    PlayerPrefs::SetString("PlayerBir", AuthUtils::BirthDate(kMinor));
    At(2026, 3, 6, 20, 58);
    Start(false);
    // At this scale 181 s of play add up to about 0.002 s of game time, so a check timed by the
    // game clock would not come round. The window closes 120 s after the start, and 181 s reach
    // the check at 180 s as well.
    Time::SetTimeScale(1e-5f);
    Play(181);
    EXPECT_NE(Panel("PopuPanel"), nullptr) << "checked every 60 s of real time";
}

TEST_F(AuthManager, OfflineAcceptsALocallyValidNumberAtOnceAndReportsNothingOnQuit) {
    At(2026, 3, 4, 10, 0);
    AuthMgr* mgr = Start(false);
    Submit(kAdult);
    // A single frame is enough because no server answer is awaited when offline.
    Frame();
    EXPECT_EQ(PlayerPrefs::GetString("PlayerBir", ""), "1980-01-01");
    ASSERT_NE(mgr->auth, nullptr);
    EXPECT_EQ(mgr->auth->age, 46);
    mgr->BehaviorReport();
    Play(1);
    EXPECT_EQ(server->Count(PublisherServer::kReport), 0);

    // Online, a run with an identity reports its start and end on quit.
    mgr->isOnline = true;
    // The same manager now reports. A count of exactly one also shows that the offline report was
    // not kept back and sent later.
    mgr->BehaviorReport();
    Play(1);
    ASSERT_EQ(server->Count(PublisherServer::kReport), 1);
    const HttpRequest* report = server->Last(PublisherServer::kReport);
    std::string collections = report->form.back().second;
    EXPECT_NE(collections.find("\"bt\":1"), std::string::npos);
    EXPECT_NE(collections.find("\"bt\":0"), std::string::npos);
}

TEST_F(AuthManager, ASecondManagerDestroysItselfAndAStartWithoutBirthDateRenewsThePlayerId) {
    At(2026, 3, 4, 10, 0);
    Start(false);
    std::string first = PlayerPrefs::GetString("PlayerPi", "");
    EXPECT_EQ(first.size(), 32u);
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<AuthMgr>();
    // Frames must pass before the lookup by name, so that the duplicate's removal can take effect.
    Frame(2);
    EXPECT_TRUE(second == nullptr || !GameObject::Find("Second"));
}

}  // namespace auth_mgr_test
