#pragma once
// Web requests: one client for the whole app, swapped by tests.
//
//   auto op = Http::Client().Get(url, {{"content", json}}, 15.0);
//   co_await op;                 // an AsyncOperation: resumes once it is done
//   if (op->succeeded()) Use(op->text()); else Debug::Log("www error = " + op->error());
//
// A request never finishes in the frame that sends it; the answer arrives in
// a later frame (at the earliest the next one), in the frame phase after the
// updates, so a routine waiting on it resumes in the frame after that. Times
// (time-outs, scripted delays) are real seconds: the time scale does not
// stretch them.
//
// The client of this build (RealHttpClient) answers every request with a
// connection error: it opens no socket and contacts no address. Tests put a
// FakeHttpClient (platform/http/fake_http_client.h) in its place. Each
// Engine::Init puts the real client back and drops unanswered requests.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/coroutine.h"

namespace Platform {

// Name and value pairs, in order (query parameters, form fields).
using HttpFields = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    // The address; it may carry a query of its own ("...?debug=1").
    std::string url;
    // Appended to the address, each name and value URL-escaped.
    HttpFields query;
    // The body of a form POST (application/x-www-form-urlencoded).
    HttpFields form;
    // Real seconds until the request gives up; 0 waits without limit.
    double timeout = 0.0;

    // url with the escaped query appended ('?' or '&' as the url needs).
    std::string FullUrl() const;
    // The escaped form body: "name=value&name=value".
    std::string Body() const;
};

struct HttpResult {
    long statusCode = 0;  // 0 when no reply came
    std::string error;    // empty for a reply with a status below 400
    std::string body;
    bool timedOut = false;
};

// One request in flight; done once its answer or its error is in.
class HttpOperation : public AsyncOperation {
public:
    explicit HttpOperation(HttpRequest request);

    const HttpRequest& request() const { return request_; }
    const HttpResult& result() const { return result_; }
    long statusCode() const { return result_.statusCode; }
    const std::string& error() const { return result_.error; }
    const std::string& text() const { return result_.body; }

    // Done, with a reply and no error.
    bool succeeded() const { return isDone && result_.error.empty(); }
    // Done without a reply (connection failure, time-out, abort).
    bool isNetworkError() const { return isDone && !result_.error.empty() && result_.statusCode == 0; }
    // Done with a reply whose status is 400 or above.
    bool isHttpError() const { return isDone && result_.statusCode >= 400; }
    bool timedOut() const { return result_.timedOut; }

    // Gives up: done with the error "Request aborted"; a later answer is
    // dropped.
    void Abort();
    // For clients: finishes the operation with its result (only the first
    // call counts). A status of 400 or above without an error text gets one
    // ("HTTP/1.1 404 Not Found").
    void Finish(HttpResult result);

private:
    HttpRequest request_;
    HttpResult result_;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;

    // Starts a request; the operation finishes in a later frame.
    virtual std::shared_ptr<HttpOperation> Send(HttpRequest request) = 0;

    std::shared_ptr<HttpOperation> Get(const std::string& url, HttpFields query = {}, double timeout = 0.0);
    std::shared_ptr<HttpOperation> PostForm(const std::string& url, HttpFields form, double timeout = 0.0);

protected:
    // Finishes op with result realSeconds from now, at the earliest in the
    // next frame; when the request's time-out comes first it finishes with
    // a time-out error at that time instead. Progress rises meanwhile.
    static void Answer(const std::shared_ptr<HttpOperation>& op, HttpResult result, double realSeconds);
};

// The client of this build: no network, every request fails to connect.
class RealHttpClient : public HttpClient {
public:
    std::shared_ptr<HttpOperation> Send(HttpRequest request) override;
};

namespace Http {

inline constexpr const char* kConnectionError = "Cannot connect to destination host";
inline constexpr const char* kTimeoutError = "Request timeout";
inline constexpr const char* kAbortedError = "Request aborted";

// The current client.
HttpClient& Client();
// Swaps the client; null puts the real one back.
void SetClient(std::shared_ptr<HttpClient> client);

inline std::shared_ptr<HttpOperation> Get(const std::string& url, HttpFields query = {}, double timeout = 0.0) {
    return Client().Get(url, std::move(query), timeout);
}
inline std::shared_ptr<HttpOperation> PostForm(const std::string& url, HttpFields form, double timeout = 0.0) {
    return Client().PostForm(url, std::move(form), timeout);
}

// URL escaping of UTF-8 text: letters, digits and "-_.~()*" stay, a space
// becomes '+', every other byte "%xx" with lower-case hex digits.
std::string EscapeURL(std::string_view text);
// The reverse: '+' is a space, "%xx" a byte; a '%' without two hex digits
// stays as it is.
std::string UnEscapeURL(std::string_view text);
// "a=1&b=x+y": each name and value escaped.
std::string BuildQuery(const HttpFields& fields);

}  // namespace Http

}  // namespace Platform
