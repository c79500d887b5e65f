/*
 * Checks HTTP requests from sending to completion, first with the real client, which here refuses
 * every request without opening a socket, then with a fake that answers from scripted URLs. An
 * operation is never done in the frame that sent it; Frame and Seconds move it on until it
 * succeeds, fails, times out or is aborted. The last test covers URL escaping and how a query is
 * joined to its URL.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/http/fake_http_client.h"
#include "platform/http/http_client.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace {

// Sockets this process holds open.
int OpenSockets() {
    int n = 0;
    std::error_code ec;
    // On Linux each entry here is a link for an open descriptor, and a socket's link reads
    // "socket:" and a number. If the directory cannot be opened the loop is empty and the count is
    // 0.
    for (auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        // A descriptor may be gone by the time its link is read; such an entry is skipped rather
        // than throwing.
        std::error_code linkError;
        auto target = std::filesystem::read_symlink(entry.path(), linkError);
        if (!linkError && target.string().rfind("socket:", 0) == 0) ++n;
    }
    return n;
}

// A routine waiting on one request, as game code does.
class Fetcher : public Behaviour {
public:
    // Kept as a member so a test can look at the request while the routine is still waiting on it.
    std::shared_ptr<HttpOperation> op;
    // Stays -1 until the routine resumes, then holds the number of that frame.
    long resumedIn = -1;
    void Fetch(std::string url) { StartCoroutine(Run(std::move(url))); }

private:
    Coroutine Run(std::string url) {
        op = Http::Get(url, {{"d", "20240501"}}, 5.0);
        co_await op;
        resumedIn = Time::frameCount();
    }
};

using HttpTest = TestSupport::EngineTest;

TEST_F(HttpTest, TheRealClientFailsToConnectAndTouchesNoNetwork) {
    int socketsBefore = OpenSockets();
    auto op = Http::Client().Get("http://api.example.com/q3/interface.php", {{"content", "{\"a\":1}"}}, 15.0);
    auto post = Http::PostForm("http://api.example.com:8080/CheckIdCard", {{"name", "x"}});
    EXPECT_FALSE(op->isDone);  // never in the sending frame
    Frame();
    // GET and POST must fail alike: a network error with status 0 and no text, as no server ever
    // answered.
    for (auto* o : {op.get(), post.get()}) {
        ASSERT_TRUE(o->isDone);
        EXPECT_EQ(o->error(), Http::kConnectionError);
        EXPECT_EQ(o->statusCode(), 0);
        EXPECT_TRUE(o->isNetworkError());
        EXPECT_FALSE(o->succeeded());
        EXPECT_TRUE(o->text().empty());
    }
    EXPECT_EQ(OpenSockets(), socketsBefore);
}

TEST_F(HttpTest, TheFakeClientAnswersFromItsScript) {
    auto fake = std::make_shared<FakeHttpClient>();
    fake->Script("http://holiday.example/jiari/", FakeHttpClient::Ok("1", 0.5));
    // The script's URL is a prefix. The request for "2023 x" matches this and the shorter one
    // above and gets the 404; the fetcher's query differs in its fourth digit and falls to the
    // shorter one.
    fake->Script("http://holiday.example/jiari/?d=2023", FakeHttpClient::Status(404));
    // Two replies for one prefix are handed out in turn, so the first request fails and later ones
    // succeed.
    fake->Script("http://auth.example/", FakeHttpClient::Fails());
    fake->Script("http://auth.example/", FakeHttpClient::Ok("{\"errcode\":0}"));
    fake->Script("http://slow.example/", FakeHttpClient::Ok("late", 10.0));
    Http::SetClient(fake);
    Time::SetTimeScale(1e-5f);  // real seconds: not stretched

    auto* fetcher = GameObject::Create("fetcher")->AddComponent<Fetcher>();
    fetcher->Fetch("http://holiday.example/jiari/");
    auto notFound = Http::Get("http://holiday.example/jiari/", {{"d", "2023 x"}});
    auto first = Http::PostForm("http://auth.example/CheckIdCard", {{"name", "张三"}, {"idNum", "1&2"}});
    auto slow = Http::Get("http://slow.example/", {}, 2.0);
    auto unscripted = Http::Get("http://nowhere.example/");

    Frame();
    EXPECT_EQ(notFound->statusCode(), 404);
    EXPECT_EQ(notFound->error(), "HTTP/1.1 404 Not Found");
    EXPECT_TRUE(notFound->isHttpError());
    EXPECT_TRUE(first->isNetworkError());
    EXPECT_EQ(unscripted->error(), Http::kConnectionError);
    EXPECT_FALSE(fetcher->op->isDone);

    Seconds(0.5);
    ASSERT_TRUE(fetcher->op->succeeded());
    EXPECT_EQ(fetcher->op->text(), "1");
    EXPECT_EQ(fetcher->op->statusCode(), 200);
    // The operation is done, but the waiting routine needs a frame to resume.
    Frame();
    EXPECT_GT(fetcher->resumedIn, 0);

    // The last reply of a script repeats.
    for (int i = 0; i < 2; ++i) {
        auto again = Http::PostForm("http://auth.example/CheckIdCard", {});
        Frame();
        EXPECT_TRUE(again->succeeded());
        EXPECT_EQ(again->text(), "{\"errcode\":0}");
    }

    // A time-out shorter than the answer wins, on real time.
    EXPECT_FALSE(slow->isDone);
    EXPECT_GT(slow->progress, 0.0f);
    // Four frames and 0.5 s have passed, about 0.57 s; 1.6 s more goes beyond the 2 s limit, well
    // before the answer due at 10 s.
    Seconds(1.6);
    ASSERT_TRUE(slow->isDone);
    EXPECT_TRUE(slow->timedOut());
    EXPECT_EQ(slow->error(), Http::kTimeoutError);

    // What went out.
    EXPECT_EQ(fake->RequestCount("http://holiday.example/"), 2);
    EXPECT_EQ(notFound->request().FullUrl(), "http://holiday.example/jiari/?d=2023+x");
    EXPECT_EQ(first->request().method, HttpMethod::Post);
    // Non-ASCII text is escaped byte by byte from its UTF-8 form, and the & inside a value becomes
    // %26 so that it does not start a new field.
    EXPECT_EQ(first->request().Body(), "name=%e5%bc%a0%e4%b8%89&idNum=1%262");

    // A new run puts the real client back.
    Engine::Init();
    EXPECT_NE(dynamic_cast<RealHttpClient*>(&Http::Client()), nullptr);
}

// Two seconds pass, beyond the answer due at 1 s. The operation must keep its aborted error and
// empty text, and report completion once, not again when the answer comes due.
TEST_F(HttpTest, AbortedRequestsIgnoreTheirLateAnswer) {
    auto fake = std::make_shared<FakeHttpClient>();
    fake->Script("http://x.example/", FakeHttpClient::Ok("body", 1.0));
    Http::SetClient(fake);
    auto op = Http::Get("http://x.example/a");
    int completions = 0;
    op->completed.Add([&](AsyncOperation*) { ++completions; });
    op->Abort();
    Seconds(2.0);
    EXPECT_EQ(op->error(), Http::kAbortedError);
    EXPECT_TRUE(op->text().empty());
    EXPECT_EQ(completions, 1);
}

TEST(HttpEscape, EscapesAsTheEngineDoes) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    const Case cases[] = {
        {"abcXYZ019", "abcXYZ019"},
        {"a b", "a+b"},
        {"-_.~()*", "-_.~()*"},
        {"a&b=c/d?e", "a%26b%3dc%2fd%3fe"},
        {"{\"k\":\"v\"}", "%7b%22k%22%3a%22v%22%7d"},
        {"+%#@!,;$'", "%2b%25%23%40%21%2c%3b%24%27"},
        {"中", "%e4%b8%ad"},
        {"\n\t", "%0a%09"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Http::EscapeURL(c.text), c.escaped) << c.text;
        // Each row is also read backwards, so the two functions must be exact inverses on these
        // texts.
        EXPECT_EQ(Http::UnEscapeURL(c.escaped), c.text) << c.escaped;
    }
    // A percent sign without two hex digits after it is kept as it stands, while valid escapes are
    // read in either letter case.
    EXPECT_EQ(Http::UnEscapeURL("100%"), "100%");
    EXPECT_EQ(Http::UnEscapeURL("%zz%4"), "%zz%4");
    EXPECT_EQ(Http::UnEscapeURL("%E4%B8%AD"), "中");

    HttpRequest r;
    r.url = "http://h.example/p?debug=1";
    r.query = {{"device name", "a/b"}};
    // The query is joined with & when the URL already has a question mark, and with ? when it has
    // none; names are escaped as well as values.
    EXPECT_EQ(r.FullUrl(), "http://h.example/p?debug=1&device+name=a%2fb");
    r.url = "http://h.example/p";
    EXPECT_EQ(r.FullUrl(), "http://h.example/p?device+name=a%2fb");
}

}  // namespace
