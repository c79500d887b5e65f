/*
 * Chooses which ad network serves banners and interstitials, and passes show requests and close
 * events between the game and that network. A configuration record arrives through
 * HandleInterfaceFinish, which builds the network objects and picks the first targets;
 * InterstitialSafe later picks the interstitial again by level, switch and elapsed time. The
 * targets are plain pointers into objects the manager owns, so replacing an object means choosing
 * its target again. The network classes at the top wrap native calls or only log and record what
 * was asked.
 */
#include "publisher/ad_manager.h"

#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/prefabs.h"
#include "platform/core/time.h"
#include "publisher/brookway_ads_native.h"
#include "publisher/bw_ad_manager.h"
#include "publisher/bw_analyst.h"
#include "publisher/interface_manager.h"

namespace {
using Platform::Debug;
using Platform::Handler;
}  // namespace

// ---------------------------------------------------------------- implementations

AdDummyImplemention::AdDummyImplemention() {
    // The prefab may be missing; the banner object then stays unset, and showBanner checks for
    // that.
    Platform::GameObject* go = Platform::Prefabs::Instantiate("DummyBanner");
    if (go) {
        go->SetActive(false);
        bannerObject = go;
    }
}

void AdDummyImplemention::showBanner(bool value) {
    banner_ = value;
    if (bannerObject) bannerObject->SetActive(false);
}

void AdGDTImplemention::Init(const std::string& key, const std::string& banner, const std::string& interstitial) {
    appKey = key;
    bannerID = banner;
    interstitialID = interstitial;
    RequestBanner();
    banner_ = false;
}
void AdGDTImplemention::showBanner(bool value) {
    banner_ = value;
    if (value) RequestBanner();
}
void AdGDTImplemention::showInterstitial(bool value) {
    interstitial_ = value;
    if (value) Debug::Log("_showInterstitial");
}
// No network here: the internet is never reachable.
bool AdGDTImplemention::isInterstitialLoaded() const { return false; }
void AdGDTImplemention::RequestBanner() { Debug::Log("RequestGDTBanner"); }
void AdGDTImplemention::HandleadMoGoDeleteAdEvent() {
    Debug::Log("HandleadMoGoDeleteAdEvent");
    RequestBanner();
}

// Restarts the AdMob wait when the ad really opens, on top of the restart InterstitialSafe makes
// when it selects AdMob, so time spent between selection and opening does not count towards the
// next interval.
void AdMobImplemention::HandleAdOpened() {
    if (AdManager* m = AdManager::Instance()) m->timers[AdManager::AdMobT] = 0.0f;
}
void AdMobImplemention::HandleAdClosed() {
    onClosed.Invoke();
    Debug::Log("admob AdClosed");
}
void AdMobImplemention::HandleBannerClosed() { Debug::Log("admob banner AdClosed"); }

void AdVungleImplemention::Init(const std::string& id) {
    appID = id;
    Debug::Log("AdVungleImplemention init:\nappID = " + id);
}
void AdVungleImplemention::showInterstitial(bool value) {
    interstitial_ = value;
    if (value) Debug::Log("_showInterstitial");
}

void AdBrookwayImplemention::Init(const std::string& bannerID, const std::string& initerialID,
                                  const std::string& ctrl_fixed_pop_id) {
    interstitialID = initerialID;
    fixedPopID = ctrl_fixed_pop_id;
    BrookwayAdsNative::initBanner(bannerID, BrookwayAdsNative::BWADAdSize::BWADAdSizeSmartBannerPortrait);
    Debug::Log(bannerID);
    // Each dismissal requests the next ad of the same kind, so one can be ready for the following
    // show. Only the plain interstitial also raises onClosed, and it does so after the new
    // request; closing a splash or button ad does not reach the manager's reward handling. Splash
    // and button ads share fixedPopID.
    dismiss_[0] = Handler<>([this] {
        BrookwayAdsNative::initInterstitial(interstitialID);
        onClosed.Invoke();
    });
    dismiss_[1] = Handler<>([this] { BrookwayAdsNative::initInterstitialSplash(fixedPopID); });
    dismiss_[2] = Handler<>([this] { BrookwayAdsNative::initInterstitialButton(fixedPopID); });
    BrookwayAdsManager::interstitialDidDismissScreen.Add(dismiss_[0]);
    BrookwayAdsManager::interstitialSplashDidDismissScreen.Add(dismiss_[1]);
    BrookwayAdsManager::interstitialButtonDidDismissScreen.Add(dismiss_[2]);
    banner_ = false;
    BrookwayAdsNative::setBannerHidden(true);
    BrookwayAdsNative::initInterstitial(initerialID);
    BrookwayAdsNative::initInterstitialButton(ctrl_fixed_pop_id);
    BrookwayAdsNative::initInterstitialSplash(ctrl_fixed_pop_id);
}

// The dismiss events are static and outlive this object, while the handlers capture this. Without
// the removal, a later dismissal would call into a destroyed object. The handlers are kept in
// dismiss_ so that the same ones can be taken off again.
AdBrookwayImplemention::~AdBrookwayImplemention() {
    BrookwayAdsManager::interstitialDidDismissScreen.Remove(dismiss_[0]);
    BrookwayAdsManager::interstitialSplashDidDismissScreen.Remove(dismiss_[1]);
    BrookwayAdsManager::interstitialButtonDidDismissScreen.Remove(dismiss_[2]);
}

void AdBrookwayImplemention::showBanner(bool value) {
    banner_ = value;
    BrookwayAdsNative::setBannerHidden(!value);
}
void AdBrookwayImplemention::showInterstitial(bool value) {
    interstitial_ = value;
    if (!value) return;
    // When nothing is ready, this call only starts a load and shows nothing; a later call can
    // present the ad. The button and splash versions below work the same way.
    if (BrookwayAdsNative::isInterstitialReady())
        BrookwayAdsNative::presentInterstitial();
    else
        BrookwayAdsNative::initInterstitial(interstitialID);
}
bool AdBrookwayImplemention::isInterstitialLoaded() const { return BrookwayAdsNative::isInterstitialReady(); }
bool AdBrookwayImplemention::isButtonInterstitialLoaded() const { return BrookwayAdsNative::isInterstitialButtonReady(); }
void AdBrookwayImplemention::ShowInterstitialButton(const std::string& positionTag) {
    if (BrookwayAdsNative::isInterstitialButtonReady())
        BrookwayAdsNative::presentInterstitialButton(positionTag);
    else
        BrookwayAdsNative::initInterstitialButton(fixedPopID);
}
void AdBrookwayImplemention::ShowInterstitialSplash(bool value) {
    if (!value) return;
    if (BrookwayAdsNative::isInterstitialSplashReady())
        BrookwayAdsNative::presentInterstitialSplash();
    else
        BrookwayAdsNative::initInterstitialSplash(fixedPopID);
}

void AdBUImplemention::Init(const std::string& appID, const std::string&, const std::string& initerialID) {
    Debug::Log("++++ADBUInit: appID" + appID + "intersititialID" + initerialID);
}

// ---------------------------------------------------------------- manager

AdManager::AdManager() {
    // Starts the timers high so that the first ad need not wait: with an interval of 60, the test
    // 10000 > 60 passes at once. An interval of 10000 or more would still hold the first ad back.
    timers.fill(10000.0f);
    adList = {ADType::Admob, ADType::EngineAds, ADType::Vungle, ADType::FaceBook, ADType::Left};
    chineseAdList = {ChineseADType::Admob, ChineseADType::EngineAds, ChineseADType::BuImp,
                     ChineseADType::BuSpash, ChineseADType::BuVideo, ChineseADType::Left};
}

void AdManager::Awake() {
    instance_ = this;
    // Hands over the address of the member pointer, not of a record, so the same address still
    // leads to the current record after HandleInterfaceFinish replaces it.
    InterfaceManager::LendAdvertRecord(this, &m_bwInterface);
}

void AdManager::Start() {
    Debug::Log("AdManager start");
    if (InterfaceManager* im = InterfaceManager::Instance()) {
        im->onInterfaceFinish.Add(this, &AdManager::HandleInterfaceFinish);
        subscribed_ = true;
    }
}

// subscribed_ is set only if Start found an InterfaceManager, so nothing is removed that was not
// added. The instance is looked up again here because it may be gone by now.
void AdManager::OnDisable() {
    if (subscribed_)
        if (InterfaceManager* im = InterfaceManager::Instance()) im->onInterfaceFinish.Remove(this, &AdManager::HandleInterfaceFinish);
    subscribed_ = false;
}

void AdManager::Update() {
    // The network timers run on scaled time and stand still while the game is paused by a zero
    // time scale; the full-screen wait below uses unscaled time and goes on counting.
    float dt = Platform::Time::deltaTime();
    for (float& t : timers) t += dt;
    overFullScreenTime += Platform::Time::unscaledDeltaTime();
}

// Routes a network's close events to the manager. The second handler, for ads closed before their
// end, is attached only when asked, which HandleInterfaceFinish does for engineAds alone.
void AdManager::Subscribe(AdInterface* impl, bool notFinished) {
    handlers_.emplace_back([this] { HandleClosed(); });
    impl->onClosed.Add(handlers_.back());
    if (notFinished) {
        handlers_.emplace_back([this] { HandleNotFinished(); });
        impl->onNotFinishClosed.Add(handlers_.back());
    }
}

void AdManager::HandleInterfaceFinish(const BrookwayInterface& record) {
    m_bwInterface = std::make_unique<BrookwayInterface>(record);
    dummy = std::make_unique<AdDummyImplemention>();
    // With this status at 0 no network is built by this call, and all three targets point at the
    // dummy, so show requests still have an object to go to.
    if (record.market_reviwed_status == 0) {
        targetBanner = targetInterstitial = targetEncouraged = dummy.get();
        return;
    }
    Debug::Log("AdManager init ad");
    if (!overseas) {
        gdt = std::make_unique<AdGDTImplemention>();
        gdt->Init(record.tencent_app_key, record.ctrl_tencent_banner_id, record.ctrl_tencent_pop_id);
        gdt->showBanner(false);
    }
    admob = std::make_unique<AdMobImplemention>();
    if (overseas) {
        facebook = std::make_unique<FaceBookImplemention>();
        facebook->Init(record.ctrl_fb_banner_id, record.ctrl_fb_pop_id);
    }
    engineAds = std::make_unique<AdEngineAdsImplemention>();
    vungle = std::make_unique<AdVungleImplemention>();
    vungle->Init(record.vungle_code);
    // The new object is built and the old one destroyed before Init runs, so the old dismiss
    // handlers are gone from the static events when the new ones are added.
    house = std::make_unique<AdBrookwayImplemention>();
    house->Init(record.ctrl_left_banner_id, record.ctrl_left_pop_id, record.ctrl_fixed_pop_id);
    handlers_.clear();
    for (AdInterface* impl : std::initializer_list<AdInterface*>{gdt.get(), admob.get(), facebook.get(), engineAds.get(),
                                                                 vungle.get(), house.get()})
        if (impl) Subscribe(impl, impl == engineAds.get());

    // Banner target.
    targetBanner = nullptr;
    // The first matching switch wins, so the order is the priority: with the AdMob switch at 0 and
    // both the overseas Facebook switch and the general switch at 1, Facebook is taken. If nothing
    // matches, the target stays null and showBanner does nothing.
    if (record.ctrl_admob_banner_switch == 1)
        targetBanner = admob.get();
    else if (record.ctrl_bu_banner_switch == 1 && buImp)
        targetBanner = buImp.get();
    else if (overseas && record.ctrl_fb_banner_switch == 1)
        targetBanner = facebook.get();
    else if (record.ctrl_banner_switch == 1)
        targetBanner = dummy.get();
    // Interstitial target.
    if (record.ctrl_pop_switch == 1) {
        // This first choice follows a fixed order and ignores levels and timers, which only
        // InterstitialSafe reads. Vungle and the house network are not candidates here. The bu
        // objects are not created in this method, hence the null tests beside their switches.
        if (record.ctrl_admob_pop_switch == 1)
            targetInterstitial = admob.get();
        else if (record.ctrl_enginead_pop_switch == 1)
            targetInterstitial = engineAds.get();
        else if (record.ctrl_bu_pop_switch == 1 && buImp)
            targetInterstitial = buImp.get();
        else if (record.ctrl_bu_splash_switch == 1 && buSplash)
            targetInterstitial = buSplash.get();
        else if (record.ctrl_bu_videoad_switch == 1 && buVideo)
            targetInterstitial = buVideo.get();
        else if (overseas && record.ctrl_fb_pop_switch == 1)
            targetInterstitial = facebook.get();
        else
            targetInterstitial = dummy.get();
    } else {
        targetInterstitial = targetEncouraged = dummy.get();
    }
    Debug::Log("_targetAdBanner = " + std::string(targetBanner ? targetBanner->Name() : "null"));
    Debug::Log("_targetAdInterstitial = " + std::string(targetInterstitial ? targetInterstitial->Name() : "null"));
}

// Without a manager there is no clock to consult, so the ad is requested directly, with no minimum
// wait.
void AdManager::ShowOverAD() {
    if (AdManager* m = Instance())
        m->ShowOverFullScreen();
    else
        BWADManager::ShowInterstitialAD();
}

void AdManager::ShowOverFullScreen() {
    // The comparison is strict: with a limit of 60, a wait of exactly 60 shows nothing and 60.1
    // does. The clock restarts after the request whether or not an ad appeared, because no result
    // is read.
    if (overFullScreenTime > BWAnalyst::GetFloatValue("OverFullScreenTimes", 60.0f)) {
        BWADManager::ShowInterstitialAD();
        overFullScreenTime = 0.0f;
    }
}

void AdManager::CleanADCD() {
    if (AdManager* m = Instance()) m->overFullScreenTime = 0.0f;
}

// Every subscribed network's onClosed ends here, so closing any of their ads counts as a completed
// reward. RewardComplete runs before the listeners. The count test only decides whether a line is
// logged.
void AdManager::HandleClosed() {
    BWADManager::RewardComplete();
    if (onInterstitialClosed.count() > 0) Debug::Log("&&&&&&&&&RewardFinish");
    onInterstitialClosed.Invoke();
}

void AdManager::HandleNotFinished() {
    BWADManager::RewardUnFinishClose();
    if (onInterstitialNotFinishClosed.count() > 0) Debug::Log("&&&&&&&&&RewardUnFinish");
    onInterstitialNotFinishClosed.Invoke();
}

// Only selects the target; showInterstitial must follow to show it. The argument picks the switch
// column: true reads the ordinary switches, false the unsafe ones. Without a record the previous
// target stays.
void AdManager::InterstitialSafe(bool value) {
    if (!m_bwInterface) return;
    const BrookwayInterface& r = *m_bwInterface;
    struct Candidate {
        AdInterface* impl;
        int level, on, unsafeOn, interval;
        Timer timer;
        bool needsTimer;
    };
    std::vector<Candidate> order;
    if (overseas) {
        // With the general switch off, the method leaves without touching the target, so the last
        // choice remains in force.
        if (r.ctrl_pop_switch != 1) return;
        order = {{admob.get(), r.admob_pop_level, r.ctrl_admob_pop_switch, r.ctrl_unsafe_admob_pop_switch, r.ctrl_admob_pop_time, AdMobT, true},
                 {engineAds.get(), r.enginead_pop_level, r.ctrl_enginead_pop_switch, r.ctrl_unsafe_enginead_pop_switch, r.ctrl_enginead_pop_time, EngineAdsT, true},
                 {vungle.get(), r.vungle_pop_level, r.ctrl_vungle_pop_switch, r.ctrl_unsafe_vungle_pop_switch, r.ctrl_vungle_pop_time, VungleT, true},
                 {facebook.get(), r.fb_pop_level, r.ctrl_fb_pop_switch, r.ctrl_unsafe_fb_pop_switch, r.ctrl_fb_pop_time, FaceBookT, true},
                 {house.get(), r.left_pop_level, r.ctrl_left_pop_switch, r.ctrl_unsafe_left_pop_switch, 0, AdMobT, false}};
    } else {
        order = {{admob.get(), r.admob_pop_level, r.ctrl_admob_pop_switch, r.ctrl_unsafe_admob_pop_switch, r.ctrl_admob_pop_time, AdMobT, true},
                 {engineAds.get(), r.enginead_pop_level, r.ctrl_enginead_pop_switch, r.ctrl_unsafe_enginead_pop_switch, r.ctrl_enginead_pop_time, EngineAdsT, true},
                 {buImp.get(), r.bu_pop_level, r.ctrl_bu_pop_switch, r.ctrl_unsafe_bu_pop_switch, r.ctrl_bu_pop_time, BuImpT, true},
                 {buSplash.get(), r.bu_splash_level, r.ctrl_bu_splash_switch, r.ctrl_unsafe_bu_splash_switch, r.ctrl_bu_splash_time, BuSplashT, true},
                 {buVideo.get(), r.bu_videoad_level, r.ctrl_bu_videoad_switch, r.ctrl_unsafe_bu_videoad_switch, r.ctrl_bu_videoad_time, BuVideoT, true}};
    }
    // Sort by rank: rank j = 0, 1, 2 ... takes the networks of that level in the default order.
    std::vector<Candidate> ranked;
    // Takes levels in rising order and keeps the default order within a level. Levels 2, 0, 1, 0,
    // 5 for admob, engineAds, vungle, facebook and house give engineAds, facebook, vungle, admob,
    // house. The loop ends early once all are placed; the limit of 1000 stops it when a level is
    // negative or too large.
    for (int j = 0; j < 1000 && ranked.size() < order.size(); ++j)
        for (const Candidate& c : order)
            if (c.level == j) ranked.push_back(c);
    for (const Candidate& c : order) {
        bool placed = false;
        // Empty slots with the same level look alike in this comparison, so one may be dropped as
        // already placed. That changes nothing, because the selection loop skips null entries.
        for (const Candidate& p : ranked) placed |= p.impl == c.impl && p.level == c.level;
        if (!placed) ranked.push_back(c);  // levels outside the ranks keep the default order
    }
    for (const Candidate& c : ranked) {
        if (!c.impl) continue;  // an empty slot is skipped
        if ((value ? c.on : c.unsafeOn) != 1) continue;
        // The elapsed time must exceed the interval: 30 seconds against an interval of 30 is still
        // too early. The house entry has needsTimer false, so its interval of 0 and its AdMobT are
        // placeholders, and choosing it leaves the AdMob timer alone.
        if (c.needsTimer && !(timers[c.timer] > static_cast<float>(c.interval))) continue;
        targetInterstitial = c.impl;
        // The wait restarts on selection, before anything is shown. Whether the network has an ad
        // loaded is not asked, so a selection that shows nothing still uses up its interval.
        if (c.needsTimer) timers[c.timer] = 0.0f;
        return;
    }
    targetInterstitial = dummy.get();
}

void AdManager::showInterstitial(bool value) {
    if (!targetInterstitial) return;
    Debug::Log(targetInterstitial->Name());
    targetInterstitial->showInterstitial(value);
    // Counts requests, not ads seen: it is reached even when the network had nothing ready or
    // value is false.
    BWAnalyst::EventAddTime("ShowInterstitialAD");
}

void AdManager::showBanner(bool value) {
    if (targetBanner) targetBanner->showBanner(value);
}

bool AdManager::isInterstitialLoaded() const { return targetInterstitial && targetInterstitial->isInterstitialLoaded(); }

bool AdManager::IsRewardReady() {
    AdManager* m = Instance();
    if (!m) {
        BWAnalyst::Event("TouchVideoButton", "InstanceNull");
        return false;
    }
    // Each call drops the rewarded target and reports no ad ready. The two event labels tell a
    // missing manager from an empty list.
    m->targetEncouraged = nullptr;  // the ready list is always empty
    BWAnalyst::Event("TouchVideoButton", "Null");
    return false;
}

// Not a pure query: it clears the first-check flag and stores Normal as well as returning it.
// CheckFullScreenADType does the same with its own fields.
AdManager::ShowADType AdManager::CheckRewardADType() {
    rewardFirstCheck = false;
    rewardADType = ShowADType::Normal;
    return rewardADType;
}

AdManager::ShowADType AdManager::CheckFullScreenADType() {
    fullscreenFirstCheck = false;
    fullScreenADType = ShowADType::Normal;
    return fullScreenADType;
}

bool AdManager::isSplashInterstitialLoaded() const {
    // facebook is created only for overseas builds of the target list, so its pointer is tested
    // before the loaded state is asked.
    return overseas && m_bwInterface && m_bwInterface->loading_fb_pop_switch == 1 && facebook && facebook->isInterstitialLoaded();
}

// Prefers the house button ad if its switch is on and one is loaded. Otherwise InterstitialSafe
// must run before showInterstitial, which shows whatever the target is at that moment. The
// position tag reaches only the house ad.
void AdManager::ShowButtonInterstitial(const std::string& positionTag) {
    if (m_bwInterface && m_bwInterface->button_left_pop_switch == 1 && house && house->isButtonInterstitialLoaded()) {
        house->ShowInterstitialButton(positionTag);
        return;
    }
    InterstitialSafe(false);
    showInterstitial(true);
}
