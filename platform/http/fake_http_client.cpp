/*
 * Answers each request from a table of scripts keyed by URL prefix instead of a network. Send
 * records the request, picks the matching script, takes its next reply and passes the result to
 * the base class's Answer, which finishes the operation in a later frame. The record of requests
 * is what RequestCount searches.
 */
#include "platform/http/fake_http_client.h"

#include <algorithm>

#include "platform/core/debug.h"

namespace Platform {

void FakeHttpClient::Script(const std::string& urlPrefix, Reply reply) {
    scripts_[urlPrefix].replies.push_back(std::move(reply));
}

void FakeHttpClient::SetScript(const std::string& urlPrefix, std::vector<Reply> replies) {
    // The new entry starts again at its first reply, however far the old script had got.
    scripts_[urlPrefix] = Entry{std::move(replies), 0};
}

void FakeHttpClient::Clear() {
    // Requests already sent are still answered, since their results were copied out of the script
    // when they were sent.
    scripts_.clear();
    requests_.clear();
}

std::shared_ptr<HttpOperation> FakeHttpClient::Send(HttpRequest request) {
    requests_.push_back(request);
    // Both strings are taken now because the request is moved into the operation below.
    std::string full = request.FullUrl();
    std::string address = request.url;
    auto op = std::make_shared<HttpOperation>(std::move(request));

    Entry* best = nullptr;
    size_t bestLength = 0;
    for (auto& [prefix, script] : scripts_) {
        // A script without replies is passed over, so a shorter matching prefix can answer and
        // size() - 1 below cannot wrap.
        if (script.replies.empty() || full.compare(0, prefix.size(), prefix) != 0) continue;
        if (!best || prefix.size() >= bestLength) {
            best = &script;
            bestLength = prefix.size();
        }
    }

    HttpResult result;
    double delay = 0.0;
    if (!best) {
        // The address only: a query may carry a key.
        Debug::Log("no scripted answer for " + address + "; connection error");
        result.error = Http::kConnectionError;
    } else {
        const Reply& reply = best->replies[std::min(best->next, best->replies.size() - 1)];
        // With {fail, ok} next goes from 0 to 1 and stays there, so ok repeats.
        if (best->next + 1 < best->replies.size()) ++best->next;
        delay = reply.delay;
        if (!reply.error.empty()) {
            result.error = reply.error;
        } else {
            result.statusCode = reply.statusCode;
            result.body = reply.body;
        }
    }
    Answer(op, std::move(result), delay);
    return op;
}

int FakeHttpClient::RequestCount(const std::string& urlPrefix) const {
    int n = 0;
    for (auto& r : requests_)
        if (r.FullUrl().compare(0, urlPrefix.size(), urlPrefix) == 0) ++n;
    return n;
}

}  // namespace Platform
