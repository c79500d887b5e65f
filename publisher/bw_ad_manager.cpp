/*
 * Passes advert requests to the current channel adapter, holding back the banner and the
 * alternating interstitial by static counters and cool-downs. Enabled banner screens keep
 * themselves in one list: they join on enable, leave on disable or destroy, and a check of the
 * list then asks for a show or a hide. The banner-like components at the end take no part in this
 * and change their images on their own timers.
 */
#include "publisher/bw_ad_manager.h"

#include <algorithm>
#include <string>

#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "publisher/channel_adapter.h"
#include "publisher/interface_manager.h"
#include "publisher/url_opener.h"

namespace {

// May hold null refs until showList() or Leave() prunes them, so the checks read it through
// showList().
std::vector<Platform::Ref<BWADBannerShow>>& ShowList() {
    static std::vector<Platform::Ref<BWADBannerShow>> list;
    return list;
}

// Every run starts with the facade's values at their start.
const int kResetHook = Platform::Engine::AddInitHook([] { BWADManager::ResetForRun(); });

}  // namespace

// ---------------------------------------------------------------- BWADManager

BWADManager* BWADManager::Instance() { return instance_.get(); }

// Subscribers and the cool-down maxima are cleared too, so both must be set up again after each
// engine start.
void BWADManager::ResetForRun() {
    instance_.reset();
    onRewardComplete.Clear();
    onRewardUnFinish.Clear();
    bannerCloseTimes = 0;
    firstShowSpashAD = true;
    bannerIsShow = false;
    bannerCloseCD = 0.0f;
    InterstitialCD = 0.0f;
    InterstitialShowCD = 0;
    interstitialType = 0;
    bannerCloseMaxCD = 0.0f;
    InterstitialMaxCD = 0.0f;
    InterstitialMaxShowCD = 0;
    ShowList().clear();
}

// The last component to wake becomes the instance. Keep to one: every live component's Update
// lowers the same static cool-downs, so two would spend them twice as fast.
void BWADManager::Awake() { instance_ = this; }

void BWADManager::Update() {
    // No lower bound: a cool-down only has to be spent.
    InterstitialCD -= Platform::Time::deltaTime();
    bannerCloseCD -= Platform::Time::deltaTime();
}

void BWADManager::ShowBanner() {
    // After the fifth close by the player the banner stays away for the run.
    if (bannerCloseTimes > 4) return;
    if (bannerCloseCD > 0.0f) {
        // The cast drops the fraction, so a banner held for another 0.4 s logs 0.
        Platform::Debug::Log("$$$$$$$$$$$$Banner CD未到，剩余：" + std::to_string(static_cast<int>(bannerCloseCD)));
        return;
    }
    if (bannerIsShow) return;
    if (ChannelAdapter* adapter = ChannelAdapter::Current()) adapter->ShowBanner();
    // Records the request, not its result: it is set even with no adapter, and later calls return
    // above until HideBanner clears it.
    bannerIsShow = true;
    Platform::Debug::Log("***************ShowBanner");
}

void BWADManager::HideBanner() {
    // Not guarded by bannerIsShow, so an adapter can be asked to hide a banner that is not shown.
    if (ChannelAdapter* adapter = ChannelAdapter::Current()) adapter->HideBanner();
    bannerIsShow = false;
    Platform::Debug::Log("***************HideBanner");
}

void BWADManager::ShowSpashAD() {
    if (ChannelAdapter* adapter = ChannelAdapter::Current()) adapter->ShowSplash();
}

void BWADManager::ShowSpashADOneTime() {
    if (!firstShowSpashAD) return;
    firstShowSpashAD = false;
    ShowSpashAD();
}

void BWADManager::ShowInterstitialAD() {
    // Counts calls, not adverts shown. With a maximum of 2, the two calls after an advert bring
    // the counter to 1 and 0 and are refused, logging 2 and 1 left; the third brings it to -1 and
    // goes on to the time test.
    --InterstitialShowCD;
    if (InterstitialShowCD >= 0) {
        Platform::Debug::Log("$$$$$$$$$$$$插屏展示次数CD未到，剩余：" + std::to_string(InterstitialShowCD + 1));
        return;
    }
    // A call refused here leaves the counter negative, so the following calls pass the count test
    // and wait on time alone.
    if (InterstitialCD > 0.0f) {
        Platform::Debug::Log("$$$$$$$$$$$$插屏时间CD未到，剩余：" + std::to_string(static_cast<int>(InterstitialCD)));
        return;
    }
    if (interstitialType == 0)
        ShowInterstitialImageAD();
    else
        ShowInterstitialVideoAD();
    ++interstitialType;
    if (interstitialType > 1) interstitialType = 0;
    // Both cool-downs restart on the request, whether or not an adapter took it.
    InterstitialShowCD = InterstitialMaxShowCD;
    InterstitialCD = InterstitialMaxCD;
}

// Called directly, this skips both cool-downs and does not advance the alternation.
void BWADManager::ShowInterstitialImageAD() {
    if (ChannelAdapter* adapter = ChannelAdapter::Current()) adapter->ShowInterstitialImage();
}

void BWADManager::ShowInterstitialVideoAD() {
    if (ChannelAdapter* adapter = ChannelAdapter::Current()) adapter->ShowInterstitialVideo();
}

bool BWADManager::IsRewardReady() {
    ChannelAdapter* adapter = ChannelAdapter::Current();
    return adapter && adapter->IsRewardReady();
}

void BWADManager::ShowRewardAD() {
    if (ChannelAdapter* adapter = ChannelAdapter::Current()) adapter->ShowReward();
}

void BWADManager::RewardComplete() {
    Platform::Debug::Log("$$$$$$$$$$$$RewardComplete");
    onRewardComplete.Invoke();
}

void BWADManager::RewardUnFinishClose() {
    Platform::Debug::Log("$$$$$$$$$$$$RewardUnFinishClose");
    onRewardUnFinish.Invoke();
}

void BWADManager::BannerClose() {
    ++bannerCloseTimes;
    bannerCloseCD = bannerCloseMaxCD;
    // bannerIsShow stays set: the banner comes back only after a hide and a
    // new show.
}

// ---------------------------------------------------------------- BWADBannerShow

const std::vector<Platform::Ref<BWADBannerShow>>& BWADBannerShow::showList() {
    auto& list = ShowList();
    // Screens whose objects went without a destroy hook (a run's end) drop out.
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& r) { return !r; }), list.end());
    // This is the live list, so a screen enabled or disabled during a loop over it can invalidate
    // the iterators.
    return list;
}

void BWADBannerShow::CheckShowBanner() {
    if (!showList().empty()) BWADManager::ShowBanner();
}

void BWADBannerShow::CheckHideBanner() {
    if (showList().empty()) BWADManager::HideBanner();
}

void BWADBannerShow::OnEnable() {
    auto& list = ShowList();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.emplace_back(this);
    Invoke(&BWADBannerShow::DelayShowCheck, 0.1f);
}

void BWADBannerShow::OnDisable() {
    Leave();
    // The delay lets a change of screens finish: if one screen is disabled at 1.00 s and another
    // enabled at 1.05 s, the check at about 1.10 s finds the second in the list and the banner
    // stays.
    Invoke(&BWADBannerShow::DelayHideCheck, 0.1f);
}

void BWADBannerShow::OnDestroy() {
    // Must come before the check, or this screen could still count as enabled and keep the banner
    // up.
    Leave();
    CheckHideBanner();
}

void BWADBannerShow::DelayShowCheck() { CheckShowBanner(); }
void BWADBannerShow::DelayHideCheck() { CheckHideBanner(); }

void BWADBannerShow::Leave() {
    auto& list = ShowList();
    list.erase(std::remove_if(list.begin(), list.end(), [this](const auto& r) { return !r || r.get() == this; }),
               list.end());
}

// ---------------------------------------------------------------- FakeBanner

void FakeBanner::Start() {
    image = GetComponent<Platform::Image>();
    // Only the image is switched off outside review mode; the object stays active and the sprite
    // cycle below still starts.
    if (image) image->SetEnabled(InterfaceManager::IsFakeGame());
    ChangeSprite();
}

void FakeBanner::ChangeSprite() {
    if (!spriteList.empty()) {
        // Advanced before use: from spriteID 0 with two sprites, slot 1 is shown first, then slot
        // 0.
        ++spriteID;
        if (spriteID >= static_cast<int>(spriteList.size())) spriteID = 0;
        if (image) image->SetSprite(spriteList[static_cast<size_t>(spriteID)]);
    } else {
        Platform::Debug::LogWarning("FakeBanner " + name() + ": no sprites to show");
    }
    // Rearmed with an empty list too, so sprites added later are picked up. Each outside call to
    // this method starts a further chain of changes.
    Invoke(&FakeBanner::ChangeSprite, 20.0f);
}

void FakeBanner::TouchBanner() { UrlOpener::Open(storePageUrl); }

// ---------------------------------------------------------------- FakeHide

void FakeHide::Start() {
    if (InterfaceManager::IsFakeGame()) gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- DummyBanner

void DummyBanner::Start() {
    if (!image) image = GetComponent<Platform::Image>();
    // With no sprites idx also becomes 0, which is no valid index; ShowCurrent tests for the empty
    // list before using it.
    if (idx < 0 || idx >= static_cast<int>(sprites.size())) idx = 0;
    ShowCurrent();
}

void DummyBanner::Update() {
    timer += Platform::Time::deltaTime();
    if (timer > interval) {
        ++idx;
        if (idx >= static_cast<int>(sprites.size())) idx = 0;
        ShowCurrent();
        // Set to zero rather than reduced by interval, so the overshoot is dropped: a change at
        // 5.3 s with interval 5 puts the next one after 10.3 s, not 10 s.
        timer = 0.0f;
    }
}

void DummyBanner::ShowCurrent() {
    if (!image || sprites.empty()) return;
    image->SetSprite(sprites[static_cast<size_t>(idx)]);
}

void DummyBanner::OnClick() { UrlOpener::Open(pageUrl); }
