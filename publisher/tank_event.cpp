/*
 * Turns the game's start, level starts and level results into events for one of two receivers,
 * picked by ServiceConfig::IsOverSea. While it is false, StartEvent returns at once and
 * AnalyticsService gets the events. When it is set, StartEvent starts Report, which sends one GET
 * request with the event as JSON in its query.
 */
#include "publisher/tank_event.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/http/http_client.h"
#include "platform/text/text_format.h"
#include "publisher/analytics_service.h"
#include "publisher/service_config.h"

namespace {

// The flag is static and outlives the component, so the hook sets it again for a new engine run in
// the same process.
const int kResetHook = Platform::Engine::AddInitHook([] { TankEvent::firstGame = true; });

}  // namespace

void TankEvent::Awake() { instance_ = this; }

void TankEvent::Start() {
    // A TankEvent started later in the same run, for example after a scene change, stops here.
    if (!firstGame) return;
    StartEvent("index", "0", "1");
    firstGame = false;
    if (!ServiceConfig::IsOverSea) AnalyticsService::Event("StartGame");
}

void TankEvent::StartEvent(const std::string& pos_type, const std::string& pos_num, const std::string& status) {
    if (!ServiceConfig::IsOverSea) return;
    StartCoroutine(Report(pos_type, pos_num, status));
}

void TankEvent::EventStartLevel(int level) {
    const std::string number = std::to_string(level);
    StartEvent("round", number, "-1");
    if (ServiceConfig::IsOverSea) return;
    AnalyticsService::Event("StartLevel", "Level:" + number);
    AnalyticsService::StartLevel(number);
}

void TankEvent::EventLevelEnd(int level, bool isWin) {
    const std::string number = std::to_string(level);
    // A round's status is "-1" at its start, then "1" for a win or "0" for a loss.
    StartEvent("round", number, isWin ? "1" : "0");
    if (ServiceConfig::IsOverSea) return;
    AnalyticsService::Event("LevelResult", "Level:" + number + (isWin ? ",Win" : ",Lost"));
    if (isWin)
        AnalyticsService::FinishLevel(number);
    else
        AnalyticsService::FailLevel(number);
}

// The texts are taken by value because the coroutine goes on after the caller's strings are gone.
Platform::Coroutine TankEvent::Report(std::string pos_type, std::string pos_num, std::string status) {
    co_await Platform::NextFrame();
    nlohmann::json content = {{"app_bundle_id", ServiceConfig::AppBundleID},
                              {"app_version", ServiceConfig::AppVersion},
                              {"app_os", "2"},
                              {"uid", ""},
                              {"pos_type", pos_type},
                              {"pos_num", pos_num},
                              {"status", status}};
    const std::string url = hostUrl + "?content=" + Platform::Http::EscapeURL(content.dump());
    Platform::Debug::Log("url = " + url);
    std::shared_ptr<Platform::HttpOperation> request = Platform::Http::Get(url);
    while (!request->isDone) {
        Platform::Debug::Log("p = " + Platform::ToString(request->progress));
        co_await Platform::NextFrame();
    }
    Platform::Debug::Log(std::string("is done = ") + (request->isDone ? "True" : "False"));
    if (!request->error().empty())
        Platform::Debug::Log("www error = " + request->error());
    else
        Platform::Debug::Log("www finish = " + request->text());
}
