/*
 * Shows the house advert and holds the bridge components of two advert networks. BWScreenAD::Init
 * comes first: it makes a unit for each configured image, and each unit downloads its own. ShowAD
 * then reaches the living instance, which checks the waiting time, picks a loaded unit at random,
 * hands it to the canvas and stores the next allowed time. A touch on the canvas opens the unit's
 * link, sends an event and closes it.
 */
#include "publisher/bw_screen_ad.h"

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/wall_clock.h"
#include "platform/http/http_client.h"
#include "platform/storage/player_prefs.h"
#include "publisher/bw_analyst.h"
#include "publisher/bw_id_manager.h"
#include "publisher/interface_manager.h"
#include "publisher/url_opener.h"

void BWScreenADUnit::Init(const std::string& imageURL, const std::string& linkURL) {
    // The addresses must be set before the routine starts, because it reads imageUrl from the
    // unit.
    imageUrl = imageURL;
    linkUrl = linkURL;
    StartCoroutine(GetURLImage());
}

Platform::Coroutine BWScreenADUnit::GetURLImage() {
    auto op = Platform::Http::Get(imageUrl, {}, 15.0);
    co_await op;
    // A failed download is not tried again here; loaded stays false and the unit is passed over
    // when an advert is picked.
    if (!op->succeeded()) {
        Platform::Debug::Log(op->error());
        co_return;
    }
    // The image is stored before the flag, so loaded means that texture is filled.
    texture = op->text();
    loaded = true;
}

void BWScreenADCanvas::Show(BWScreenADUnit* unit) {
    gameObject()->SetActive(true);
    currentADUnit = unit;
    shownImage = unit ? unit->texture : "";
}

void BWScreenADCanvas::Close() { gameObject()->SetActive(false); }

void BWScreenADCanvas::TouchAD() {
    // Without a unit a touch only closes the canvas.
    if (BWScreenADUnit* unit = currentADUnit.get()) {
        UrlOpener::Open(unit->linkUrl);
        BWAnalyst::Event("TouchBWAD", "ID" + std::to_string(unit->ID));
    }
    Close();
}

// Run it once, after the parameters are in the store: adList is not cleared, so a second call
// would add the units again. Gaps in the numbering are allowed; images at 0 and 5 alone make two
// units with the IDs 0 and 5.
void BWScreenAD::Init() {
    for (int n = 0; n < 100; ++n) {
        std::string image = BWAnalyst::GetStringValue(imageKey + std::to_string(n), "");
        if (image.empty()) continue;
        std::string link = BWAnalyst::GetStringValue(linkKey + std::to_string(n), "");
        Platform::GameObject* go = Platform::GameObject::Create("BWScreenADUnit" + std::to_string(n), transform());
        auto* unit = go->AddComponent<BWScreenADUnit>();
        unit->ID = n;
        unit->Init(image, link);
        adList.push_back(unit);
    }
}

void BWScreenAD::ShowAD() {
    if (BWScreenAD* ad = Instance.get()) ad->ToShowAD();
}

void BWScreenAD::ToShowAD() {
    if (InterfaceManager::IsFakeGame()) return;
    float waitMinutes = BWAnalyst::GetFloatValue("BWADWaitTime", 0.0f);
    // A waiting time of 0, which is also the default, turns the advert off.
    if (waitMinutes == 0.0f || adList.empty()) return;
    int64_t now = Platform::WallClock::UnixSeconds();
    if (now < NextADTime()) return;
    std::vector<BWScreenADUnit*> ready;
    // Units that are gone or still without an image are left out, so Range below gets only usable
    // entries.
    for (auto& unit : adList)
        if (unit && unit->loaded) ready.push_back(unit.get());
    if (ready.empty()) return;
    BWScreenADUnit* pick = ready[static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(ready.size())))];
    if (canvas) canvas->Show(pick);
    // Minutes become whole seconds, the fraction dropped: 1.5 minutes at time 1000 gives 1090.
    SetNextADTime(now + static_cast<int64_t>(waitMinutes * 60.0f));
}

// INT64_MIN stands for "no waiting time", as no clock value is below it. std::stoll throws on text
// that is not a number or does not fit, and that case also counts as no waiting time.
int64_t BWScreenAD::NextADTime() {
    std::string text = Platform::PlayerPrefs::GetString(NextTimeKey, "");
    try {
        return text.empty() ? INT64_MIN : std::stoll(text);
    } catch (const std::exception&) {
        Platform::Debug::LogWarning("BWScreenAD: the stored next advert time does not read; none");
        return INT64_MIN;
    }
}

void BWScreenAD::SetNextADTime(int64_t seconds) { Platform::PlayerPrefs::SetString(NextTimeKey, std::to_string(seconds)); }

std::string GDTBridgeManager::appid() { return BWIDManager::UnionAppID(); }
std::string GDTBridgeManager::intersititialFullScreenVideoPosId() { return BWIDManager::UnionIntersititialVideoID(); }
std::string GDTBridgeManager::rewardVideoPosId() { return BWIDManager::UnionRewardID(); }

// started turns true on the frame after the three seconds, not when Start is called.
Platform::Coroutine GDTBridgeManager::StartRoutine() {
    co_await Platform::WaitForSeconds(3.0);
    co_await Platform::NextFrame();
    started = true;
}

// Returns at once; the load is counted in fullScreenLoads only after the delay.
void GDTBridgeManager::LoadFullScreenVideoAdDelay(float delayTime) { StartCoroutine(Delayed(delayTime)); }

Platform::Coroutine GDTBridgeManager::Delayed(float delayTime) {
    co_await Platform::WaitForSeconds(delayTime);
    LoadFullScreenVideoAd();
}

// The event is static, so its handlers are called whichever instance reports the close.
void ADBUManagerBridge::InterstitialFinish() {
    onInterstitialClosed.Invoke();
    Platform::Debug::Log("***********************buRewardFinish");
}

void ADBUManagerBridge::InterstitialNotFinish() {
    onInterstitialNotFinishClosed.Invoke();
    Platform::Debug::Log("********************buRewardNotFinish");
}

// Only logs the result; no state of the bridge depends on it.
void ADBUManagerBridge::callbackmethod(bool success, const std::string& message) {
    Platform::Debug::Log(std::string("BU init ") + (success ? "succeeded: " : "failed: ") + message);
}

Platform::Coroutine ADBUManagerBridge::InitRoutine() {
    co_await Platform::WaitForSeconds(0.5);
    co_await Platform::NextFrame();
}
