#pragma once
// The publisher's servers as a test double on the HTTP client: the
// certification server ("/CheckIdCard", "/QueryIdCard", "/ReportLogInOut"),
// the holiday lookup ("/jiari/"), the regional record server
// ("/api/Gameuser"), the analytics endpoint and the interface record. It
// answers as the servers do (a verified identity, a working day, every
// upload taken) until a test scripts other replies or failures:
//
//   auto server = std::make_shared<PublisherServer>(bases);
//   server->Script(PublisherServer::kCheck, {PublisherServer::CertReply(1, 1, "pi-1")});
//   Http::SetClient(server);
//
// Requests are recorded as on the FakeHttpClient it is.
#include <string>
#include <vector>

#include "platform/http/fake_http_client.h"

namespace Platform {

class PublisherServer : public FakeHttpClient {
public:
    // The servers' addresses (scheme and host, with the port where there is one).
    struct Bases {
        std::string certification;  // "https://auth.example.com:8080"
        std::string holiday;        // "https://holiday.example.com"
        std::string record;         // "https://record.example.com:8088"
        std::string analytics;      // the whole endpoint address
        std::string interfaceRecord;
    };

    static inline const char* const kCheck = "/CheckIdCard";
    static inline const char* const kQuery = "/QueryIdCard";
    static inline const char* const kReport = "/ReportLogInOut";
    static inline const char* const kHoliday = "/jiari/";
    static inline const char* const kRecord = "/api/Gameuser";

    explicit PublisherServer(Bases bases);
    const Bases& bases() const { return bases_; }

    // Replaces the replies of one endpoint (a path above on its server, or
    // "analytics" / "interface").
    void Script(const std::string& endpoint, std::vector<Reply> replies);
    // The requests sent to one endpoint.
    int Count(const std::string& endpoint) const;
    const HttpRequest* Last(const std::string& endpoint) const;

    // A certification reply: {"errcode":..,"errmsg":..,"data":{"status":..,"pi":..}}.
    static Reply CertReply(int errcode, int status, const std::string& pi, const std::string& errmsg = "");
    // The holiday lookup's body: "0" working day, "1" weekend, "2" holiday.
    static Reply HolidayReply(const std::string& body) { return Ok(body); }

private:
    std::string AddressOf(const std::string& endpoint) const;
    Bases bases_;
};

}  // namespace Platform
