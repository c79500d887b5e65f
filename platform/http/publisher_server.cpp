/*
 * Sets up the fake client with one script per publisher endpoint, each with a default reply.
 * AddressOf turns an endpoint name into the URL prefix that scripting, counting and looking up
 * requests all share. The inherited Clear removes these defaults too, after which requests fail to
 * connect until scripted again.
 */
#include "platform/http/publisher_server.h"

#include <nlohmann/json.hpp>

namespace Platform {

PublisherServer::PublisherServer(Bases bases) : bases_(std::move(bases)) {
    Script(kCheck, {CertReply(0, 0, "pi-0000000000000000")});
    Script(kQuery, {CertReply(0, 0, "pi-0000000000000000")});
    Script(kReport, {Ok("{\"errcode\":0}")});
    Script(kHoliday, {HolidayReply("0")});
    Script(kRecord, {Ok("{\"result\":\"ok\"}")});
    Script("analytics", {Ok("1")});
    Script("interface", {Ok("{}")});
}

std::string PublisherServer::AddressOf(const std::string& endpoint) const {
    if (endpoint == "analytics") return bases_.analytics;
    if (endpoint == "interface") return bases_.interfaceRecord;
    if (endpoint == kHoliday) return bases_.holiday + endpoint;
    if (endpoint == kRecord) return bases_.record + endpoint;
    // A name not listed above is taken as a path on the certification server.
    return bases_.certification + endpoint;
}

void PublisherServer::Script(const std::string& endpoint, std::vector<Reply> replies) {
    // SetScript replaces, so a test's replies are not queued behind the default one.
    SetScript(AddressOf(endpoint), std::move(replies));
}

int PublisherServer::Count(const std::string& endpoint) const { return RequestCount(AddressOf(endpoint)); }

const HttpRequest* PublisherServer::Last(const std::string& endpoint) const {
    const std::string prefix = AddressOf(endpoint);
    const HttpRequest* last = nullptr;
    // The scan runs to the end, so the latest match wins. The pointer goes into the request record
    // and holds only until the next Send or Clear.
    for (const HttpRequest& r : Requests())
        if (r.FullUrl().compare(0, prefix.size(), prefix) == 0) last = &r;
    return last;
}

PublisherServer::Reply PublisherServer::CertReply(int errcode, int status, const std::string& pi,
                                                  const std::string& errmsg) {
    nlohmann::json body = {{"errcode", errcode}, {"errmsg", errmsg}, {"data", {{"status", status}, {"pi", pi}}}};
    // The HTTP status is 200 even for a non-zero errcode, so succeeded() is true and the caller
    // must read the refusal from the body.
    return Ok(body.dump());
}

}  // namespace Platform
