/*
 * Connects the game's channel calls to the Java activity and the advert classes. Awake publishes
 * the adapter and then runs Init and InitAD, which reads the position ids before the first loads.
 * Listeners report failed loads back through the static DelayDo, which keeps one waiting coroutine
 * for banners and one for rewarded videos. Show and hide calls go to the advert classes, and the
 * banner ones also drop the waiting banner retry.
 */
#include "channels/vivo_sdk_mgr.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "channels/banner_ad_class.h"
#include "channels/interstitial_ad_class.h"
#include "channels/reward_ad_class.h"
#include "channels/splash_ad_class.h"
#include "channels/vivo_exit_callback.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "publisher/android_ad_tool.h"
#include "publisher/bw_utils.h"
#include "publisher/sdk_pos_config.h"

namespace {

// A text member of the position record; false (logged) when it is missing
// or not a text.
bool ReadId(const nlohmann::json& record, const char* key, std::string& out) {
    // A record that is not an object counts as lacking the key. On failure out keeps its old
    // value.
    auto it = record.is_object() ? record.find(key) : record.end();
    if (it == record.end() || !it->is_string()) {
        Platform::Debug::LogError(std::string("VivoSdkMgr: the channel's position record has no text \"") + key +
                                  "\"; the channel's start-up stops here");
        return false;
    }
    out = it->get<std::string>();
    return true;
}

}  // namespace

void VivoSdkMgr::Awake() {
    // Set before InitAD, because a load that fails there comes back through DelayDo, which does
    // nothing without a live adapter.
    ins = this;
    RegisterAsCurrent();
    // The start-up manager that creates the channel object is persistent
    // itself; only a channel object standing alone needs keeping.
    if (!transform()->parent()) Object::DontDestroyOnLoad(gameObject());
    Init();
    InitAD();
    gameObject()->SetName("VivoSdkMgr");
}

void VivoSdkMgr::Init() { BWUtils::GetActivity().Call("Init"); }

void VivoSdkMgr::InitAD() {
    nlohmann::json record = SdkPosConfig::GetJsonData();
    std::string appId;
    // Each failed read returns at once, so the order matters: with "Reward" missing, the other ids
    // are stored and the Java "InitAD" call is already made, but nothing is preloaded and no
    // repeat is scheduled.
    if (!ReadId(record, "AppID", appId)) return;
    BWUtils::GetActivity().Call("InitAD", appId);
    if (!ReadId(record, "Splash", splashADPosId)) return;
    if (!ReadId(record, "Banner", bannerADPosId)) return;
    if (!ReadId(record, "Interstitial_Video", interstitialADPosID_Video)) return;
    if (!ReadId(record, "Interstitial_Image", interstitialADPosID_Image)) return;
    if (!ReadId(record, "Reward", rewardADPosID)) return;
    InterstitialAdClass::LoadVideo();
    InterstitialAdClass::LoadImage();
    RewardAdClass::LoadReward();
    Invoke(&VivoSdkMgr::LoadADRepet, 30.0f);
}

void VivoSdkMgr::LoadADRepet() {
    InterstitialAdClass::LoadVideo();
    InterstitialAdClass::LoadImage();
    RewardAdClass::LoadReward();
    Platform::Debug::Log("*************LoadADSecend");
}

void VivoSdkMgr::Login() { BWUtils::GetActivity().Call("loginVivoAccount"); }
void VivoSdkMgr::Conf() { BWUtils::GetActivity().Call("fillRealName"); }
void VivoSdkMgr::Jump() { BWUtils::GetActivity().Call("jumpLunTan"); }
void VivoSdkMgr::ExitGame() { BWUtils::GetActivity().Call("ExitGame", std::make_shared<VivoExitCallback>()); }

void VivoSdkMgr::ShowSplash() { SplashAdClass::Splash(); }

void VivoSdkMgr::ShowBanner() {
    // A fresh load replaces a retry still waiting.
    StopRetry(Retry::Banner);
    BannerAdClass::Banner();
}

void VivoSdkMgr::HideBanner() {
    AndroidADTool::HideBanner();
    // A retry left waiting would load a banner again, and its ready callback would show it after
    // the hide.
    StopRetry(Retry::Banner);
}

void VivoSdkMgr::I_Image() { InterstitialAdClass::Image(); }
void VivoSdkMgr::I_Video() { InterstitialAdClass::Video(); }
void VivoSdkMgr::Reward() { RewardAdClass::Reward(); }
bool VivoSdkMgr::IsRewardADReady() const { return RewardAdClass::isRewardReady; }

// ---------------------------------------------------------------- retries

Platform::CoroutineHandle& VivoSdkMgr::RetrySlot(Retry kind) {
    // Any kind other than Banner maps to the reward slot; a new kind needs its own slot here and
    // in RetryPending.
    return kind == Retry::Banner ? bannerRetry_ : rewardRetry_;
}

void VivoSdkMgr::DelayDo(Retry kind, float seconds, std::function<void()> load) {
    VivoSdkMgr* adapter = ins.get();
    if (!adapter) return;
    // Two failures of one kind leave one retry: with 5 s waits, failures at 10 s and 12 s give a
    // single load at 17 s. The old retry is dropped even when the inactive check below refuses a
    // new one.
    adapter->StopRetry(kind);
    if (!adapter->gameObject()->activeInHierarchy()) {
        Platform::Debug::LogWarning("VivoSdkMgr: the adapter's object is inactive; no retry");
        return;
    }
    adapter->RetrySlot(kind) = adapter->StartCoroutine(adapter->DelayRoutine(kind, seconds, std::move(load)));
}

void VivoSdkMgr::StopRetry(Retry kind) {
    Platform::CoroutineHandle& slot = RetrySlot(kind);
    if (slot.running()) StopCoroutine(slot);
    slot = {};
}

bool VivoSdkMgr::RetryPending(Retry kind) const {
    return (kind == Retry::Banner ? bannerRetry_ : rewardRetry_).running();
}

Platform::Coroutine VivoSdkMgr::DelayRoutine(Retry kind, double seconds, std::function<void()> load) {
    // The slot must be emptied before load runs. If load fails at once, DelayDo would otherwise
    // find this very routine in the slot and stop it, and clearing afterwards would lose the new
    // handle.
    co_await Platform::WaitForSeconds(seconds);
    // Done waiting: the load's own failure may start the next retry.
    RetrySlot(kind) = {};
    if (load) load();
}
