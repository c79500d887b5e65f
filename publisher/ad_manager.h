/*
 * Declares a common adapter shape for the networks and the manager that drives it. An adapter
 * inherits a banner and an interstitial flag, a readiness query and its own close events; several
 * replace the setters with empty bodies, so a show request there changes nothing. AdManager owns a
 * slot for each concrete adapter and refers to the ones in use through plain AdInterface pointers,
 * so code working on a target need not know the network behind it. Its static events belong to the
 * class, not to one manager, and its static entry points need no object to call them.
 */
#pragma once
// AdManager: the older advert mediation. It picks an advert network for the
// banner, the interstitial and the rewarded video from the switches,
// priorities and intervals of the remote interface record, over one
// AdInterface per network. In this build only the over-game interstitial
// (ShowOverAD, which ends in the advert facade), the record copy that review
// mode reads, and the interstitial-closed event are reached; the network
// implementations are shells that only store flags or log.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "publisher/brookway_interface.h"

class AdInterface {
public:
    virtual ~AdInterface() = default;
    // One name serves as getter and setter. A derived class that overrides one overload hides the
    // other from name lookup, which is why the adapters below carry using declarations; without
    // its own, showBanner() on an AdDummyImplemention would not compile.
    virtual bool showBanner() const { return banner_; }
    virtual void showBanner(bool value) { banner_ = value; }
    virtual bool showInterstitial() const { return interstitial_; }
    virtual void showInterstitial(bool value) { interstitial_ = value; }
    // Not ready is the default: an adapter without its own override, such as the AdMob or Vungle
    // one, answers false whatever was requested before.
    virtual bool isInterstitialLoaded() const { return false; }
    virtual std::string Name() const = 0;

    Platform::Event<> onClosed;
    Platform::Event<> onNotFinishClosed;

protected:
    bool banner_ = false;
    bool interstitial_ = false;
};

// Only the banner setter is replaced. Interstitial calls fall through to the base, where they
// store the flag and do nothing else.
class AdDummyImplemention : public AdInterface {
public:
    AdDummyImplemention();
    void showBanner(bool value) override;
    using AdInterface::showBanner;
    std::string Name() const override { return "AdDummyImplemention"; }
    Platform::Ref<Platform::GameObject> bannerObject;
};

class AdGDTImplemention : public AdInterface {
public:
    std::string appKey, bannerID, interstitialID;
    void Init(const std::string& key, const std::string& banner, const std::string& interstitial);
    void showBanner(bool value) override;
    void showInterstitial(bool value) override;
    using AdInterface::showBanner;
    using AdInterface::showInterstitial;
    bool isInterstitialLoaded() const override;
    void RequestBanner();
    void HandleadMoGoDeleteAdEvent();
    std::string Name() const override { return "AdGDTImplemention"; }
};

class AdMobImplemention : public AdInterface {
public:
    void Init() {}
    // The argument is dropped, not stored, so after showBanner(true) the inherited getter still
    // gives its earlier answer. The base setter would have changed it.
    void showBanner(bool) override {}
    void showInterstitial(bool) override {}
    using AdInterface::showBanner;
    using AdInterface::showInterstitial;
    void HandleAdOpened();
    void HandleAdClosed();
    void HandleBannerClosed();
    std::string Name() const override { return "AdMobImplemention"; }
};

class AdEngineAdsImplemention : public AdInterface {
public:
    void Init() {}
    void showInterstitial(bool) override {}
    using AdInterface::showInterstitial;
    std::string Name() const override { return "AdEngineAdsImplemention"; }
};

class AdVungleImplemention : public AdInterface {
public:
    std::string appID;
    void Init(const std::string& id);
    void showInterstitial(bool value) override;
    using AdInterface::showInterstitial;
    std::string Name() const override { return "AdVungleImplemention"; }
};

class FaceBookImplemention : public AdInterface {
public:
    // Nothing in this class sets it, so the readiness answer stays false until outside code writes
    // the field. Both getters below return false even then.
    bool loaded = false;
    void Init(const std::string&, const std::string&) {}
    bool showBanner() const override { return false; }
    void showBanner(bool) override {}
    bool showInterstitial() const override { return false; }
    void showInterstitial(bool) override {}
    bool isInterstitialLoaded() const override { return loaded; }
    std::string Name() const override { return "FaceBookImplemention"; }
};

// The house network (the publisher's own SDK, BrookwayAdsNative).
class AdBrookwayImplemention : public AdInterface {
public:
    std::string interstitialID, fixedPopID;
    void Init(const std::string& bannerID, const std::string& initerialID, const std::string& ctrl_fixed_pop_id);
    void showBanner(bool value) override;
    void showInterstitial(bool value) override;
    using AdInterface::showBanner;
    using AdInterface::showInterstitial;
    bool isInterstitialLoaded() const override;
    bool isButtonInterstitialLoaded() const;
    void ShowInterstitialButton(const std::string& positionTag);
    void ShowInterstitialSplash(bool value);
    std::string Name() const override { return "AdBrookwayImplemention"; }
    ~AdBrookwayImplemention() override;

private:
    Platform::Handler<> dismiss_[3];
};

class AdBUImplemention : public AdInterface {
public:
    void Init(const std::string& appID, const std::string& bannerID, const std::string& initerialID);
    void showBanner(bool) override {}
    void showInterstitial(bool) override {}
    using AdInterface::showBanner;
    using AdInterface::showInterstitial;
    // A constant, not the outcome of a request. As the setters above are empty, true here does not
    // mean that showInterstitial(true) puts anything on screen.
    bool isInterstitialLoaded() const override { return true; }
    std::string Name() const override { return "AdBUImplemention"; }
};
class AdBURewardImplemention : public AdInterface {
public:
    void showBanner(bool) override {}
    void showInterstitial(bool) override {}
    using AdInterface::showBanner;
    using AdInterface::showInterstitial;
    std::string Name() const override { return "AdBURewardImplemention"; }
};
// Keeps the empty setters of its base and turns the readiness answer from false to true. It
// declares no show overload itself, so nothing is hidden and no using lines are needed.
class AdBUSpashImplemention : public AdBURewardImplemention {
public:
    bool isInterstitialLoaded() const override { return true; }
    std::string Name() const override { return "AdBUSpashImplemention"; }
};
class AdBUVideoImplemention : public AdBURewardImplemention {
public:
    bool isInterstitialLoaded() const override { return true; }
    std::string Name() const override { return "AdBUVideoImplemention"; }
};

class AdManager : public Platform::Behaviour {
public:
    // The numbers are not interchangeable with ChineseADType: 2 is Vungle here but EngineAds
    // there, and Left is 4 here but 5 there. Convert a number only to the enum of the list it is
    // meant for.
    enum class ADType { Admob = 0, EngineAds = 1, Vungle = 2, FaceBook = 3, Left = 4 };
    enum class ChineseADType { Admob = 0, GDT = 1, EngineAds = 2, Vungle = 3, Mogo = 4, Left = 5, BuImp = 6, BuSpash = 7, BuVideo = 8 };
    enum class ShowADType { Normal = 0, GDT = 1 };
    // Timer names of the networks.
    enum Timer { AdMobT, EngineAdsT, MangoT, FaceBookT, VungleT, GDTT, BuImpT, BuSplashT, BuVideoT, kTimers };

    // The manager that woke last, while it lives.
    static AdManager* Instance() { return instance_.get(); }
    // An overseas build (Facebook, no GDT); this build is domestic.
    static inline bool overseas = false;

    // Static, so subscriptions are not tied to the life of one manager: a listener that goes away
    // has to remove its own handler.
    static inline Platform::Event<> onInterstitialClosed;
    static inline Platform::Event<> onInterstitialNotFinishClosed;

    std::unique_ptr<AdMobImplemention> admob;
    std::unique_ptr<AdEngineAdsImplemention> engineAds;
    std::unique_ptr<AdVungleImplemention> vungle;
    std::unique_ptr<FaceBookImplemention> facebook;
    std::unique_ptr<AdGDTImplemention> gdt;
    std::unique_ptr<AdBrookwayImplemention> house;
    std::unique_ptr<AdDummyImplemention> dummy;
    // The BU slots: never filled in this build.
    std::unique_ptr<AdBUImplemention> buImp;
    std::unique_ptr<AdBUSpashImplemention> buSplash;
    std::unique_ptr<AdBUVideoImplemention> buVideo;
    std::unique_ptr<AdBURewardImplemention> buReward;

    // These pointers own nothing. Whatever they point to must outlive them, so when an adapter
    // slot is reset or refilled, a target that refers to it has to be changed too.
    AdInterface* targetBanner = nullptr;
    AdInterface* targetInterstitial = nullptr;
    AdInterface* targetEncouraged = nullptr;

    // Indexed by Timer, whose order matches neither advert enum: Vungle is 2 in ADType, 3 in
    // ChineseADType and 4 as VungleT. Never index with an advert type. The array has no default
    // values here, so each entry must be written before it is read.
    std::array<float, kTimers> timers;
    float overFullScreenTime = 0.0f;
    // An owned record, separate from the reference passed to HandleInterfaceFinish, which need not
    // outlive that call. The pointer starts out null.
    std::unique_ptr<BrookwayInterface> m_bwInterface;
    std::vector<ADType> adList;
    std::vector<ChineseADType> chineseAdList;
    int rewardTypeID = 0;
    ShowADType rewardADType = ShowADType::Normal, fullScreenADType = ShowADType::Normal;
    bool rewardFirstCheck = true, fullscreenFirstCheck = true;

    AdManager();

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;

    void HandleInterfaceFinish(const BrookwayInterface& record);

    static void ShowOverAD();
    void ShowOverFullScreen();
    static void CleanADCD();
    // Empty in this edition: only counted (on the live manager).
    static void ShowSplashInterstitial() {
        // Without a live manager the request is dropped uncounted, since the counter belongs to
        // the object; a new manager starts again from 0.
        if (AdManager* m = Instance()) ++m->splashRequests;
    }
    int splashRequests = 0;
    static void ShowUnsafeInterstitial() {}

    void InterstitialSafe(bool value);
    void showInterstitial(bool value);
    void showBanner(bool value);
    bool isInterstitialLoaded() const;
    static bool IsRewardReady();
    ShowADType CheckRewardADType();
    ShowADType CheckFullScreenADType();
    bool isSplashInterstitialLoaded() const;
    void showEncouragedInterstitial(bool) {}
    void ShowButtonInterstitial(const std::string& positionTag);
    static bool UseGDT() { return false; }

private:
    void HandleClosed();
    void HandleNotFinished();
    void Subscribe(AdInterface* impl, bool notFinished);
    // Declared after the adapters and therefore destroyed before them, as members go in reverse
    // order. The events inside the adapters still exist at that moment.
    std::vector<Platform::Handler<>> handlers_;
    bool subscribed_ = false;
    static inline Platform::Ref<AdManager> instance_;
};
