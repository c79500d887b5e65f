/*
 * Stands in for a browser launch: Open logs the link, adds it to the run's history and then raises
 * opened, so a handler already finds the link in LastOpened.
 */
#include "publisher/url_opener.h"

#include "platform/core/debug.h"
#include "platform/core/engine.h"

namespace {

std::vector<std::string>& History() {
    static std::vector<std::string> history;
    return history;
}

const int kResetHook = Platform::Engine::AddInitHook([] { History().clear(); });

}  // namespace

void UrlOpener::Open(const std::string& url) {
    Platform::Debug::Log("OpenURL " + url);
    History().push_back(url);
    opened.Invoke(url);
}

const std::vector<std::string>& UrlOpener::Opened() { return History(); }

std::string UrlOpener::LastOpened() { return History().empty() ? std::string() : History().back(); }
