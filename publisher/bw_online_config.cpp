/*
 * Keeps the online parameters in a static map that ParseInto fills from JSON text. The fetch
 * routine feeds it either the server's reply or, on an error, the cached text.
 */
#include "publisher/bw_online_config.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/http/http_client.h"
#include "platform/storage/player_prefs.h"
#include "publisher/service_config.h"

namespace {

// The map and the flag are static and would otherwise carry over from one engine run to the next.
const int kResetHook = Platform::Engine::AddInitHook([] {
    BWOnlineConfig::dict.clear();
    BWOnlineConfig::logEnabled = true;
});

}  // namespace

std::string BWOnlineConfig::GetConfigParam(const std::string& key) {
    auto it = dict.find(key);
    return it == dict.end() ? std::string() : it->second;
}

void BWOnlineConfig::ParseInto(const std::string& text) {
    // Cleared before parsing, so a text that cannot be used also drops the earlier parameters.
    dict.clear();
    if (text.empty()) return;
    // With the last argument false, bad JSON gives a discarded value instead of throwing.
    nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        Platform::Debug::Log("BWOnlineConfig: the parameter text is not a JSON object");
        return;
    }
    // Values that are not texts are kept as their JSON text: {"UMClose": 1} stores "1", which
    // GetIntValue reads as 1.
    for (auto it = object.begin(); it != object.end(); ++it)
        dict[it.key()] = it->is_string() ? it->get<std::string>() : it->dump();
}

Platform::Coroutine BWOnlineConfig::requestData() {
    nlohmann::json content = {{"app_bundle_id", ServiceConfig::AppBundleID},
                              {"app_version", ServiceConfig::AppVersion},
                              {"app_os", "1"}};
    std::shared_ptr<Platform::HttpOperation> request = Platform::Http::Get(hostUrl, {{"content", content.dump()}});
    co_await request;
    if (!request->error().empty()) {
        if (logEnabled) Platform::Debug::Log("BWOnlineConfig: www error = " + request->error());
        // With nothing cached this passes "", which leaves the store empty.
        ParseInto(Platform::PlayerPrefs::GetString(CacheKey, ""));
    } else {
        ParseInto(request->text());
        Platform::PlayerPrefs::SetString(CacheKey, request->text());
        Platform::PlayerPrefs::Save();
    }
    // The house full-screen advert would be initialised here once it exists.
}
