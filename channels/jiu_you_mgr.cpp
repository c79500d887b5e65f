/*
 * Runs the JiuYou adverts by pairing static load and show calls with listeners that receive the
 * SDK's answers. Start publishes the adapter, reads its ids and only then makes the first
 * requests, because the static helpers fetch ids through the adapter. The rewarded video is loaded
 * ahead and its controller kept in shared static state until it closes. Banners and interstitials
 * are instead shown from their own ready callbacks.
 */
#include "channels/jiu_you_mgr.h"

#include "channels/channel_ids.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "publisher/bw_ad_manager.h"

namespace {

using Channels::AppSideClass;
using Platform::JavaArgs;

// The reward state is static and so outlives any single adapter; this hook clears it, dropping the
// held Java controller as well.
const int kResetHook = Platform::Engine::AddInitHook([] {
    JiuYouReward::ctr = Platform::JavaObject();
    JiuYouReward::isRewardReady = false;
    JiuYouReward::isRewardComp = false;
});

// Takes a pointer to member, so one helper serves each id field. With no adapter alive it yields
// an empty text.
std::string Id(std::string JiuYouMgr::*field) {
    JiuYouMgr* m = JiuYouMgr::ins.get();
    return m ? m->*field : std::string();
}

}  // namespace

void JiuYouMgr::Start() {
    ins = this;
    // Only an object without a parent is marked to survive scene changes.
    if (!transform()->parent()) Object::DontDestroyOnLoad(gameObject());
    Channels::ChannelIds ids("JiuYouMgr");
    appId = ids.Get("AppId");
    bannerPosId = ids.Get("BannerPosId");
    rewardPosId = ids.Get("RewardPosId");
    inter_VideoPosId = ids.Get("Inter_VideoPosId");
    splashPosId = ids.Get("SplashPosId");
    JiuYouReward::Load();
    JiuYouBanner::ShowBanner();
    JiuYouBanner::HideBanner();
}

void JiuYouMgr::ShowBanner() {
    // A retry left from an earlier failure is dropped, so it cannot repeat the request made now.
    // In HideBanner the same step keeps a waiting retry from bringing the banner back.
    retries_.Stop("banner");
    JiuYouBanner::ShowBanner();
}
void JiuYouMgr::HideBanner() {
    retries_.Stop("banner");
    JiuYouBanner::HideBanner();
}
void JiuYouMgr::ShowInstitial_Video() { JiuYouInsert::ShowVideo(); }
void JiuYouMgr::ShowSplash() { JiuYouSplash::Show(); }

void JiuYouMgr::ShowRewardVideo() {
    // The controller arrives with onReadyAd and is cleared on close, so it is null while a load is
    // still running or has failed.
    if (!JiuYouReward::ctr) {
        Platform::Debug::Log("广告未加载");
        return;
    }
    JiuYouReward::Show();
}

bool JiuYouMgr::IsRewardReady() const { return JiuYouReward::isRewardReady; }

void JiuYouMgr::DelayDo(const std::string& kind, float seconds, std::function<void()> step) {
    if (JiuYouMgr* m = ins.get()) m->retries_.DelayDo(kind, seconds, std::move(step));
}

void JiuYouReward::Load() {
    AppSideClass("Reward").CallStatic("LoadAd", Id(&JiuYouMgr::appId), Id(&JiuYouMgr::rewardPosId),
                                      std::make_shared<JiuYouRewardProxy>());
}
void JiuYouReward::Show() { AppSideClass("Reward").CallStatic("ShowAd", ctr); }
void JiuYouBanner::ShowBanner() {
    AppSideClass("Banner").CallStatic("LoadBanner", Id(&JiuYouMgr::appId), Id(&JiuYouMgr::bannerPosId),
                                      std::make_shared<JiuYouBannerProxy>());
}
void JiuYouBanner::HideBanner() { AppSideClass("Banner").CallStatic("HideBanner"); }
void JiuYouInsert::ShowVideo() {
    AppSideClass("Insert").CallStatic("LoadVideo", Id(&JiuYouMgr::appId), Id(&JiuYouMgr::inter_VideoPosId),
                                      std::make_shared<JiuYouInterVideoProxy>());
}
void JiuYouSplash::Show() { AppSideClass("Splash").CallStatic("Show", Id(&JiuYouMgr::appId), Id(&JiuYouMgr::splashPosId)); }

JiuYouBannerProxy::JiuYouBannerProxy() : Channels::ChannelListenerProxy("cn.sirius.nga.properties.NGABannerListener", {}) {
    Handle("onReadyAd", [](const JavaArgs& args) {
        Platform::Debug::Log("banner完成加载");
        // LoadBanner only requests the advert; its controller, the first argument here, is what
        // ShowBanner needs.
        AppSideClass("Banner").CallStatic("ShowBanner", args.empty() ? Platform::JavaValue() : args[0]);
    });
    Handle("onErrorAd", [](const JavaArgs& args) {
        LogCall("onErrorAd", args);
        JiuYouMgr::DelayDo("banner", 5.0f, &JiuYouBanner::ShowBanner);
    });
    Handle("onCloseAd", [](const JavaArgs&) { BWADManager::BannerClose(); });
}

JiuYouInterVideoProxy::JiuYouInterVideoProxy()
    : Channels::ChannelListenerProxy("cn.sirius.nga.properties.NGAInsertListener", {"onErrorAd"}) {
    Handle("onReadyAd", [](const JavaArgs& args) {
        AppSideClass("Insert").CallStatic("ShowVideo", args.empty() ? Platform::JavaValue() : args[0]);
    });
}

JiuYouRewardProxy::JiuYouRewardProxy() : Channels::ChannelListenerProxy("cn.sirius.nga.properties.NGAVideoListener", {}) {
    Handle("onReadyAd", [](const JavaArgs& args) {
        JiuYouReward::ctr = args.empty() ? Platform::JavaObject() : args[0].AsObject();
        JiuYouReward::isRewardReady = true;
    });
    Handle("onCompletedAd", [](const JavaArgs&) { JiuYouReward::isRewardComp = true; });
    Handle("onCloseAd", [](const JavaArgs&) {
        // The old controller and ready flag are cleared before Load, so an answer to the new
        // request cannot be overwritten by this cleanup.
        JiuYouReward::ctr = Platform::JavaObject();
        JiuYouReward::isRewardReady = false;
        JiuYouReward::Load();
        if (JiuYouReward::isRewardComp)
            BWADManager::RewardComplete();
        else
            BWADManager::RewardUnFinishClose();
        // Cleared after the choice above, so a completed video counts for one close: onCompletedAd
        // then onCloseAd reports a reward, and a later onCloseAd alone reports an unfinished one.
        JiuYouReward::isRewardComp = false;
    });
    Handle("onErrorAd", [](const JavaArgs& args) {
        LogCall("onErrorAd", args);
        JiuYouMgr::DelayDo("reward", 5.0f, &JiuYouReward::Load);
    });
}
