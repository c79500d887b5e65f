/*
 * Checks the analytics queue from recording an event to its delivery. Events wait in memory, go
 * out one per send cycle as URL parameters, and leave the queue once the endpoint has answered
 * successfully. A periodic check writes the waiting records to a file, from which a new manager
 * takes them up again. The format tests call the conversions directly, while the queue tests run
 * simulated time against a fake HTTP client with scripted replies.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/http/fake_http_client.h"
#include "platform/http/http_client.h"
#include "publisher/analysis_manager.h"
#include "publisher/game_settings.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

using namespace Platform;
using Brookway::Analysis::AnalysisManager;
using Brookway::Analysis::EventItem;

namespace analysis_manager_test {

EventItem Item(const std::string& event, const std::string& name = "name") {
    EventItem item;
    // The values stand in the order in which they are written out. Parsing relies on that order
    // and on the full number of twelve; the event code is the eleventh and the time the last.
    item.values = {"model", name, "uid", "os", "ChineseSimplified", "Wifi", "carrier", "app", "卡车", "1.0", event,
                   "2026-03-06 10:00:00:00"};
    return item;
}

// A file that cannot be opened reads as an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(AnalyticsQueueFormat, FileAndRequestKeepValuesThatHoldTheSeparators) {
    // The name holds everything that has a meaning in the file: the equals sign, the field
    // separator, the record separator and the percent sign of the escapes themselves.
    std::vector<EventItem> items = {Item("TaskStart", "a=b|*|c^|^d%e"), Item("TaskEnd")};
    std::string file = AnalysisManager::Serialize(items);
    // Searching backwards from position 0 tests for a prefix. Equals, bar, caret and percent are
    // escaped but the star is not, since without its bars it separates nothing. Escaping the
    // percent sign keeps a value that already looks like an escape from being decoded wrongly.
    EXPECT_EQ(file.rfind("device_type=model|*|device_name=a%3Db%7C*%7Cc%5E%7C%5Ed%25e|*|", 0), 0u) << file;
    EXPECT_NE(file.find("|*|access_datetime=2026-03-06 10:00:00:00^|^device_type=model"), std::string::npos);

    std::vector<EventItem> back = AnalysisManager::Deserialize(file);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].values, items[0].values);
    EXPECT_EQ(back[1].values, items[1].values);

    AnalysisManager m;
    m.hostUrl = "https://analytics.example.com/shooter/s.php";
    std::string url = m.GetUrl(items[0]);
    // The URL has its own encoding, apart from the file's: lowercase hex digits, a plus for a
    // space, and escaped colons.
    EXPECT_EQ(url.rfind("https://analytics.example.com/shooter/s.php?debug=1&device_type=model&device_name=a%3db%7c*%7cc%5e%7c%5ed%25e&unique_id=uid&os_platform=os", 0), 0u)
        << url;
    EXPECT_NE(url.find("&access_event_code=TaskStart&access_datetime=2026-03-06+10%3a00%3a00%3a00"), std::string::npos) << url;

    // An empty file is an empty queue; damaged records are dropped.
    EXPECT_TRUE(AnalysisManager::Deserialize("").empty());
    // Only the middle record has all its fields. The short one before it and the plain text after
    // it are dropped without harming it.
    std::string damaged = "device_type=x|*|too few^|^" + items[1].ToString() + "^|^no separators at all";
    ASSERT_EQ(AnalysisManager::Deserialize(damaged).size(), 1u);
    EXPECT_EQ(AnalysisManager::Deserialize(damaged)[0].access_event_code(), "TaskEnd");
}

class AnalyticsQueue : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fake = std::make_shared<FakeHttpClient>();
        Http::SetClient(fake);
        endpoint = GameSettings::Text("publisher.analyticsEndpoint");
    }
    void TearDown() override {
        // The client is held statically, so the fake would otherwise outlive this test.
        Http::SetClient(nullptr);
        EngineTest::TearDown();
    }
    AnalysisManager* Make() { return GameObject::Create("Analysis")->AddComponent<AnalysisManager>(); }
    int Count(const std::string& event) const {
        int n = 0;
        // The closing ampersand makes the event code match as a whole, not as the start of a
        // longer one. It is there because the time parameter follows the code.
        for (auto& r : fake->Requests()) n += r.FullUrl().find("access_event_code=" + event + "&") != std::string::npos;
        return n;
    }
    TestSupport::TempDir dir{"tg-analysis-"};
    std::shared_ptr<FakeHttpClient> fake;
    std::string endpoint;
};

TEST_F(AnalyticsQueue, OneRequestPerCycleForTheFirstRecordAndTheFileSurvivesARestart) {
    fake->Script(endpoint, FakeHttpClient::Ok("ok"));
    AnalysisManager* m = Make();
    m->Event("First");
    m->Event("Second");
    // Just over one send cycle of 4 s: both events are waiting, but only the first goes out.
    Seconds(4.1);
    EXPECT_EQ(fake->Requests().size(), 1u);
    EXPECT_EQ(Count("First"), 1);
    Seconds(4.0);
    EXPECT_EQ(Count("Second"), 1);
    EXPECT_TRUE(m->items().empty());

    // A record the endpoint never took is in the file after the save check.
    fake->SetScript(endpoint, {FakeHttpClient::Fails()});
    m->Event("Kept");
    Seconds(10.5);
    EXPECT_NE(ReadAll(AnalysisManager::filePath()).find("access_event_code=Kept"), std::string::npos);
    Engine::Init();
    // The client is set again after the engine restart and before the new manager exists.
    Http::SetClient(fake);
    AnalysisManager* again = Make();
    // The record is there as soon as the component is added; no frame has run yet.
    ASSERT_EQ(again->items().size(), 1u);
    EXPECT_EQ(again->items()[0].access_event_code(), "Kept");
}

TEST_F(AnalyticsQueue, ASlowReplySendsNoDuplicate) {
    fake->Script(endpoint, FakeHttpClient::Ok("ok", 9.0));
    AnalysisManager* m = Make();
    m->Event("Slow");
    // The request leaves at about 4 s and is answered at about 13 s. The cycles at 8 and 12 s find
    // the record still queued and must not send it again.
    Seconds(13.5);  // three send cycles while the first request is out
    EXPECT_EQ(Count("Slow"), 1);
    EXPECT_TRUE(m->items().empty());

    // A failed request leaves the record for a later cycle.
    fake->SetScript(endpoint, {FakeHttpClient::Fails(), FakeHttpClient::Ok("ok")});
    m->Event("Retry");
    Seconds(8.5);
    // The first cycle fails and the second succeeds, so two requests carry the same record.
    EXPECT_EQ(Count("Retry"), 2);
    EXPECT_TRUE(m->items().empty());
}

TEST_F(AnalyticsQueue, FileErrorsAreCaughtAndASlowedClockPracticallyStopsTheQueue) {
    // A directory in the file's place makes both loading and saving fail.
    std::filesystem::create_directory(AnalysisManager::filePath());  // neither readable nor writable as a file
    AnalysisManager* m = Make();
    EXPECT_TRUE(m->items().empty());
    EXPECT_TRUE(Debug::HistoryContains("cannot"));
    m->Event("Held");
    // The send cycle runs on scaled time: 60 s at this scale are 0.0006 s, far from the first
    // cycle.
    Time::SetTimeScale(1e-5f);
    Seconds(60.0);
    EXPECT_TRUE(fake->Requests().empty());
    Time::SetTimeScale(1.0f);
    Seconds(10.5);
    // The save check has run by now. A failed write leaves the flag set, so a later check tries
    // again.
    EXPECT_TRUE(m->saveFlag()) << "not written: still to be saved";
    EXPECT_EQ(m->items().size(), 1u) << "kept in memory";
}

TEST(AnalyticsStringBuilders, TheQueueReusesItsBuilders) {
    size_t before = Brookway::Utils::StringBuilderPool::Pooled();
    auto b = Brookway::Utils::StringBuilderPool::GetPooled();
    EXPECT_GE(b->capacity(), 1024u);
    *b = "x";
    Brookway::Utils::StringBuilderPool::Discard(std::move(b));
    // Taking a builder out and giving it back leaves the pool's count as it was.
    EXPECT_EQ(Brookway::Utils::StringBuilderPool::Pooled(), before);
    auto again = Brookway::Utils::StringBuilderPool::GetPooled();
    // The text written above must not reach the next user of a pooled builder.
    EXPECT_TRUE(again->empty());
}

}  // namespace analysis_manager_test
