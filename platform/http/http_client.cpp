/*
 * Carries a request from Send to a finished operation without opening a connection. A client gives
 * its operation and prepared result to Answer, which queues them with their start, due and
 * time-out times. RunAnswers, called by the engine in the WebAnswers phase, finishes those whose
 * time has come, and Finish fires the completed event. The queue and the current client sit in one
 * shared state that an init hook empties.
 */
#include "platform/http/http_client.h"

#include <algorithm>
#include <cstring>

#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"

namespace Platform {
namespace {

// Slack for rounding in the clock: an answer due at 0.3 is not held back a frame because the time
// reads 0.29999999.
constexpr double kTimeEpsilon = 1e-6;

struct PendingAnswer {
    std::shared_ptr<HttpOperation> op;
    HttpResult result;
    double start = 0.0;
    double due = 0.0;
    double timeoutAt = -1.0;  // < 0: none
    long sentFrame = 0;
};

struct HttpState {
    std::vector<PendingAnswer> pending;
    std::shared_ptr<HttpClient> client;
};

HttpState& RawState() {
    // Built on first use, so it is ready whichever static initialiser asks for it first.
    static HttpState s;
    return s;
}

void RunAnswers() {
    auto& s = RawState();
    if (s.pending.empty()) return;
    double now = Time::unscaledTime();
    long frame = Time::frameCount();
    // Take the due answers out first: finishing one may send another.
    std::vector<PendingAnswer> ready;
    for (size_t i = 0; i < s.pending.size();) {
        PendingAnswer& p = s.pending[i];
        if (p.op->isDone) {  // aborted
            // The index stays put after an erase, because the next answer slides into this place.
            s.pending.erase(s.pending.begin() + static_cast<long>(i));
            continue;
        }
        // The strict comparison lets the answer win a tie: with a time-out of 5 seconds, an answer
        // due at 5 arrives, while one due at 8 becomes a time-out at 5.
        bool timeout = p.timeoutAt >= 0.0 && p.timeoutAt < p.due;
        double at = timeout ? p.timeoutAt : p.due;
        // Without the frame test, an answer with no delay could finish in the very frame that sent
        // it.
        if (frame > p.sentFrame && now + kTimeEpsilon >= at) {
            if (timeout) {
                // A fresh result discards the prepared status and body, so the time-out reads as a
                // network error with status 0.
                p.result = HttpResult{};
                p.result.error = Http::kTimeoutError;
                p.result.timedOut = true;
            }
            ready.push_back(std::move(p));
            s.pending.erase(s.pending.begin() + static_cast<long>(i));
            continue;
        }
        double span = at - p.start;
        // Two seconds into a wait of eight gives 0.25. The cap of 0.99 leaves 1.0 to Finish, and
        // the max below keeps progress from falling.
        float progress = span > 0.0 ? static_cast<float>(std::min(0.99, (now - p.start) / span)) : 0.0f;
        p.op->progress = std::max(p.op->progress, progress);
        ++i;
    }
    for (auto& p : ready) p.op->Finish(std::move(p.result));
}

// The answer system and the reset, plugged in at program start.
const bool kPlugged = [] {
    Engine::AddSystem(EnginePhase::WebAnswers, [] { RunAnswers(); });
    Engine::AddInitHook([] {
        auto& s = RawState();
        // The waiting operations are dropped without a call to Finish, so this does not fire their
        // completed event.
        s.pending.clear();
        s.client.reset();
    });
    return true;
}();

HttpState& State() {
    (void)kPlugged;
    return RawState();
}

const char* ReasonPhrase(long status) {
    switch (status) {
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 500: return "Internal Server Error";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        default: return "Error";
    }
}

bool Kept(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    // strchr also finds the terminating zero of its string, so a zero byte has to be ruled out
    // separately.
    return std::strchr("-_.~()*", c) != nullptr && c != 0;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// ---------------------------------------------------------------- requests

std::string HttpRequest::FullUrl() const {
    if (query.empty()) return url;
    if (!url.empty() && (url.back() == '?' || url.back() == '&')) return url + Http::BuildQuery(query);
    char join = url.find('?') == std::string::npos ? '?' : '&';
    return url + join + Http::BuildQuery(query);
}

std::string HttpRequest::Body() const { return Http::BuildQuery(form); }

HttpOperation::HttpOperation(HttpRequest request) : request_(std::move(request)) {}

// The queued answer stays behind until RunAnswers finds the operation done and erases it.
void HttpOperation::Abort() {
    if (isDone) return;
    HttpResult r;
    r.error = Http::kAbortedError;
    Finish(std::move(r));
}

void HttpOperation::Finish(HttpResult result) {
    if (isDone) return;
    // An error text set by the client is kept. Otherwise 404 gives "HTTP/1.1 404 Not Found", and a
    // status without a phrase of its own, such as 418, gives "HTTP/1.1 418 Error".
    if (result.statusCode >= 400 && result.error.empty())
        result.error = "HTTP/1.1 " + std::to_string(result.statusCode) + " " + ReasonPhrase(result.statusCode);
    // The result and isDone are set before the event fires, so handlers read the finished state
    // and a Finish or Abort from inside one returns at once.
    result_ = std::move(result);
    progress = 1.0f;
    isDone = true;
    completed.Invoke(this);
}

// ---------------------------------------------------------------- clients

std::shared_ptr<HttpOperation> HttpClient::Get(const std::string& url, HttpFields query, double timeout) {
    HttpRequest r;
    r.method = HttpMethod::Get;
    r.url = url;
    r.query = std::move(query);
    r.timeout = timeout;
    return Send(std::move(r));
}

std::shared_ptr<HttpOperation> HttpClient::PostForm(const std::string& url, HttpFields form, double timeout) {
    HttpRequest r;
    r.method = HttpMethod::Post;
    r.url = url;
    r.form = std::move(form);
    r.timeout = timeout;
    return Send(std::move(r));
}

void HttpClient::Answer(const std::shared_ptr<HttpOperation>& op, HttpResult result, double realSeconds) {
    if (!op) return;
    auto& s = State();
    PendingAnswer p;
    p.op = op;
    p.result = std::move(result);
    p.start = Time::unscaledTime();
    p.due = p.start + std::max(0.0, realSeconds);
    // The time-out runs from the same start as the delay; zero or less leaves timeoutAt at -1,
    // which means no limit.
    if (op->request().timeout > 0.0) p.timeoutAt = p.start + op->request().timeout;
    p.sentFrame = Time::frameCount();
    s.pending.push_back(std::move(p));
}

std::shared_ptr<HttpOperation> RealHttpClient::Send(HttpRequest request) {
    auto op = std::make_shared<HttpOperation>(std::move(request));
    HttpResult r;
    r.error = Http::kConnectionError;
    Answer(op, std::move(r), 0.0);
    return op;
}

// ---------------------------------------------------------------- Http

namespace Http {

HttpClient& Client() {
    auto& s = State();
    // The init hook and SetClient(nullptr) both leave the pointer empty, and the next call here
    // fills it with the real client.
    if (!s.client) s.client = std::make_shared<RealHttpClient>();
    return *s.client;
}

void SetClient(std::shared_ptr<HttpClient> client) { State().client = std::move(client); }

std::string EscapeURL(std::string_view text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    // Three characters per byte is the longest result, so the string does not grow on the way.
    out.reserve(text.size() * 3);
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (c == ' ') {
            out += '+';
        } else if (Kept(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high half of the byte comes first: '/' is 47, or 2 * 16 + 15, and becomes "%2f".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string UnEscapeURL(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            // Decoded bytes are not examined again, so "%2b" gives a plus sign and not a space.
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

std::string BuildQuery(const HttpFields& fields) {
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) out += '&';
        out += EscapeURL(fields[i].first);
        out += '=';
        out += EscapeURL(fields[i].second);
    }
    return out;
}

}  // namespace Http

}  // namespace Platform
