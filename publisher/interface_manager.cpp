/*
 * Builds the interface record, keeps it and announces it to listeners. Start launches a coroutine:
 * with the service flag off it waits briefly and uses the default text, with it on it polls an
 * HTTP request frame by frame and falls back to the stored text on an error or time-out. Both ways
 * pass through SetInterface, which parses and perhaps caches the text, before the event is raised.
 * IsFakeGame stands apart and reads a record lent by another component.
 */
#include "publisher/interface_manager.h"

#include <exception>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/http/http_client.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"
#include "platform/core/time.h"
#include "publisher/online_check_interface.h"
#include "publisher/service_config.h"

namespace {

using Platform::Debug;
using Platform::PlayerPrefs;

// A fresh run of the app starts with the class defaults.
const int kResetHook = Platform::Engine::AddInitHook([] {
    InterfaceManager::isUseBWService = true;
    // Statics outlive a run inside one process, so the loan is dropped here before a new run could
    // read the old holder.
    InterfaceManager::LendAdvertRecord(nullptr, nullptr);
});

// The record of a text: a default record for an empty or unreadable text
// (the reason is logged).
BrookwayInterface Parse(const std::string& text) {
    if (text.empty()) return BrookwayInterface{};
    try {
        return BrookwayInterface::FromJson(text);
    } catch (const std::exception& ex) {
        Debug::Log(std::string("ex = ") + ex.what());
        return BrookwayInterface{};
    }
}

std::string AppQuery() {
    nlohmann::json content = {{"app_bundle_id", ServiceConfig::AppBundleID}, {"app_version", ServiceConfig::AppVersion}};
    return content.dump();
}

}  // namespace

void InterfaceManager::LendAdvertRecord(const Platform::Behaviour* manager,
                                        const std::unique_ptr<BrookwayInterface>* record) {
    advertManager_ = manager;
    // Without a manager the address is dropped too, since nothing would then tell when the
    // record's holder is gone.
    advertRecord_ = manager ? record : nullptr;
}

// The reference to the manager reads null once that object is gone, so this test must come before
// any use of the raw record pointer.
bool InterfaceManager::AdvertRecordLent() { return advertManager_ && advertRecord_; }

bool InterfaceManager::IsFakeGame() {
    if (!AdvertRecordLent()) return true;
    const BrookwayInterface* record = advertRecord_->get();
    return !(record && record->market_reviwed_status == 1);
}

void InterfaceManager::Awake() { instance_ = this; }

void InterfaceManager::Start() {
    Debug::Log("InterfaceManager Start");
    StartInterface();
}

void InterfaceManager::StartInterface() {
    // Set on every start, so a flag switched on earlier does not survive to the coroutine below.
    isUseBWService = false;
    StartCoroutine(IntefaceGet());
}

void InterfaceManager::ReadLast() {
    std::string text = PlayerPrefs::GetString(InterfaceKey, defaultConfig());
    // While the service is off, a text cached by an earlier run must not win over the scene's
    // default.
    if (!isUseBWService) text = defaultConfig();
    SetInterface(text);
    onInterfaceFinish.Invoke(bwInterface_);
}

void InterfaceManager::SetInterface(const std::string& text) {
    // source always names the text that record was parsed from, so the cache receives the text
    // really used. If a reply carries an error and the cached text is good with status 1, the
    // cached text is written back, not the reply.
    std::string source = text;
    BrookwayInterface record = Parse(source);
    bool cacheable = true;
    if (!record.errMsg.empty()) {
        // A server reply carrying an error: the cached text (or the default
        // one) stands in. It is tried once; when it carries an error too, its
        // record is kept with the error cleared and is never cached.
        Debug::Log("InterfaceManager: the record carries an error (" + record.errMsg + "); using the cached text");
        source = PlayerPrefs::GetString(InterfaceKey, defaultConfig());
        record = Parse(source);
        if (!record.errMsg.empty()) {
            record.errMsg.clear();
            cacheable = false;
        }
    }
    bwInterface_ = record;
    // Any status other than 1 leaves the earlier cached text in place, so an unreleased record
    // cannot displace a released one.
    if (cacheable && record.market_reviwed_status == 1) {
        PlayerPrefs::SetString(InterfaceKey, source);
        PlayerPrefs::Save();
    }
}

// The store check's failure paths end here, so that listeners still get an announcement, with
// whatever record stands.
void InterfaceManager::NoInterface() { onInterfaceFinish.Invoke(bwInterface_); }

void InterfaceManager::SetOnlineInterface(const std::string& text) {
    OnlineCheckInterface reply;
    try {
        reply = OnlineCheckInterface::FromJson(text);
    } catch (const std::exception& ex) {
        Debug::Log(std::string("ex = ") + ex.what());
        NoInterface();
        return;
    }
    // front() on an empty list is undefined, so a reply without results must leave before the
    // version comparison.
    if (reply.results.empty()) {
        NoInterface();
        return;
    }
    if (OnlineCheckInterface::CompareVersions(ServiceConfig::AppVersion, reply.results.front().version) > 0) {
        // A build newer than the store's: still in review.
        NoInterface();
        return;
    }
    // Reached only when the comparison gives zero or less; the mark is saved before the record is
    // fetched.
    PlayerPrefs::SetInt(checkOnLineKey, 1);
    PlayerPrefs::Save();
    StartCoroutine(IntefaceGet());
}

Platform::Coroutine InterfaceManager::IntefaceGet() {
    if (!isUseBWService) {
        // The delay gives components that subscribe in their own Start, as LoadingMenu does, time
        // to be listening.
        co_await Platform::WaitForSeconds(0.5);
        ReadLast();
        co_return;
    }
    readTime = 0.0f;
    co_await Platform::NextFrame();
    const std::string json = AppQuery();
    std::shared_ptr<Platform::HttpOperation> request = Platform::Http::Get(hostUrl, {{"content", json}});
    Debug::Log("json = " + json);
    Debug::Log("url = " + request->request().FullUrl());
    while (!request->isDone) {
        // Frame times are summed, so the abort comes on the first frame that takes the total past
        // the limit, not at exactly 15 s.
        readTime += Platform::Time::deltaTime();
        if (readTime > kReadTimeOut) {
            request->Abort();
            // ReadLast makes the announcement itself; going on to the code below would announce
            // twice.
            ReadLast();
            co_return;
        }
        co_await Platform::NextFrame();
    }
    Debug::Log(std::string("is done = ") + (request->isDone ? "True" : "False"));
    std::string text;
    if (!request->error().empty()) {
        Debug::Log("www error = " + request->error());
        // A failed request is not reported to listeners as such: the stored text, or the default
        // one, takes the same path as a reply.
        text = PlayerPrefs::GetString(InterfaceKey, defaultConfig());
    } else {
        text = request->text();
        Debug::Log("www finish = " + text);
    }
    SetInterface(text);
    onInterfaceFinish.Invoke(bwInterface_);
}

Platform::Coroutine InterfaceManager::OnLineGet() {
    onLineReadTime = 0.0f;
    const std::string url = isUseBWService ? storeLookupUrl : publicStoreLookupUrl;
    std::shared_ptr<Platform::HttpOperation> request = Platform::Http::Get(url, {{"id", ServiceConfig::AppStoreID}});
    Debug::Log("url = " + request->request().FullUrl());
    while (!request->isDone) {
        Debug::Log("p = " + Platform::ToString(request->progress));
        onLineReadTime += Platform::Time::deltaTime();
        if (onLineReadTime > kOnLineReadTimeOut) {
            Debug::Log("tolong = " + request->error());
            request->Abort();
            // Giving up announces the current record and fetches nothing.
            NoInterface();
            co_return;
        }
        co_await Platform::NextFrame();
    }
    Debug::Log(std::string("is done = ") + (request->isDone ? "True" : "False"));
    if (!request->error().empty()) {
        Debug::Log("www error = " + request->error());
        NoInterface();
        co_return;
    }
    // From here the reply either starts the record fetch, which announces later, or announces the
    // current record at once.
    SetOnlineInterface(request->text());
    Debug::Log("www Cfinish = " + request->text());
}
