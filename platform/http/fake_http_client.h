#pragma once
// A client with scripted answers, for tests and scripted runs:
//
//   auto fake = std::make_shared<FakeHttpClient>();
//   fake->Script("http://holiday.example/jiari/", FakeHttpClient::Ok("1"));
//   Http::SetClient(fake);
//
// A request is answered by the script of the longest URL prefix that its full
// URL (with the query) starts with. A script's replies are used in order and
// its last reply repeats, so {fail, ok} fails once and then answers. A request
// no script matches fails to connect, as on the real client.
#include <map>
#include <string>
#include <vector>

#include "platform/http/http_client.h"

namespace Platform {

class FakeHttpClient : public HttpClient {
public:
    struct Reply {
        long statusCode = 200;
        std::string body;
        // Set: no reply comes, the request fails with this error.
        std::string error;
        // Real seconds until the answer (a shorter time-out wins).
        double delay = 0.0;
    };
    static Reply Ok(std::string body, double delay = 0.0) { return Reply{200, std::move(body), {}, delay}; }
    static Reply Status(long statusCode, std::string body = {}) { return Reply{statusCode, std::move(body), {}, 0.0}; }
    static Reply Fails(std::string error = Http::kConnectionError, double delay = 0.0) {
        return Reply{0, {}, std::move(error), delay};
    }

    // Adds a reply to the script of a prefix.
    void Script(const std::string& urlPrefix, Reply reply);
    // Replaces the script of a prefix.
    void SetScript(const std::string& urlPrefix, std::vector<Reply> replies);
    // Drops the scripts and the record of requests.
    void Clear();

    std::shared_ptr<HttpOperation> Send(HttpRequest request) override;

    // Every request sent, in order.
    const std::vector<HttpRequest>& Requests() const { return requests_; }
    // Requests whose full URL starts with the prefix.
    int RequestCount(const std::string& urlPrefix = {}) const;
    const HttpRequest* LastRequest() const { return requests_.empty() ? nullptr : &requests_.back(); }

private:
    struct Entry {
        std::vector<Reply> replies;
        size_t next = 0;
    };
    std::map<std::string, Entry> scripts_;
    std::vector<HttpRequest> requests_;
};

}  // namespace Platform
