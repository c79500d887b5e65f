#pragma once
// The simulated Java side of one store channel: the channel's SDK and the
// app-side classes shipped for it, answering the adapter's calls as the
// device would and calling back its listeners on the engine's main thread
// (platform/java/simulated_activity.h delivers them, on real time).
//
// One simulated channel is installed at a time, made anew at every
// Engine::Init:
//
//   Channels::SimulatedChannel::Install(BWIDManager::ChannelType::Oppo);
//   Channels::SimulatedChannel::Current()->settings().failRewardLoads = 1;
//
// Every channel shares the same settings (timings and scripted failures) and
// the same "player's hand" (close the video early, answer the exit dialog,
// close the banner); what each answers and which listener methods it calls
// is its own (channels/simulated_*.cpp). Every channel also answers the
// app-side banner tool "AndroidADTool" ("AddBannerView", "ShowBannerView",
// "HideBannerView").
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/java/simulated_activity.h"

namespace Channels {

class SimulatedChannel : public Platform::SimulatedJavaSdk {
public:
    // How the channel's SDK answers. Times are real seconds.
    struct Settings {
        double advertLoadDelay = 1.0;       // load request to ready / failed
        double rewardedPlayTime = 15.0;     // show to completion and close
        double interstitialShowTime = 5.0;  // show to close
        double bannerReadyDelay = 0.5;      // load request to ready (with its view)
        double splashTime = 3.0;            // present to dismissed
        // The next N loads of each kind fail (counted down as they fail).
        int failRewardLoads = 0;
        int failInterstitialLoads = 0;
        int failBannerLoads = 0;
        // The SDK's own start (initialisation) fails.
        bool initFails = false;

        bool loginSucceeds = true;  // false: the login is refused
        double loginDelay = 0.5;
        bool realNameSucceeds = true;
        double realNameDelay = 0.5;

        // Set: the exit dialog answers by itself after exitDelay
        // (true = confirmed). Unset: it waits for AnswerExit.
        std::optional<bool> exitAnswer;
        double exitDelay = 0.0;

        // The game box's anti-addiction SDK: the code it reports after its
        // start (100: a user is known), and, when set, the code it reports
        // playEndAfter real seconds later (2005: play must end).
        int fcmStartCode = 100;
        std::optional<int> fcmLaterCode;
        double fcmLaterDelay = 60.0;
    };

    enum class Result { None, Pending, Succeeded, Failed };

    // Installs the simulated side of a channel (a BWIDManager::ChannelType
    // value) for this run and every later one. False (nothing changed) for a
    // channel without one.
    static bool Install(int channelType);
    template <class E>
    static bool Install(E channelType) {
        return Install(static_cast<int>(channelType));
    }
    // The installed channel of the current run (the build's channel's when
    // none was installed yet); null when none.
    static SimulatedChannel* Current();
    // The channel type installed (-1 for none).
    static int InstalledType();

    // One way the game asks for an advert: a call of a method of a class
    // (by its short name). An empty class or method matches any; a call kind
    // given matches only calls of that kind.
    struct AdvertCall {
        std::string className;
        std::string method;
        std::string kind;
        std::optional<Platform::JavaCallKind> callKind;
    };

    // adverts: the channel's advert calls, first match wins.
    explicit SimulatedChannel(std::string name, std::vector<AdvertCall> adverts = {})
        : name_(std::move(name)), adverts_(std::move(adverts)) {}

    const std::string& name() const { return name_; }
    Settings& settings() { return settings_; }

    // What the game asked that shows an advert: "splash", "banner",
    // "interstitial-image", "interstitial-video", "reward"; "" otherwise.
    // By the channel's table of advert calls unless the channel says more.
    virtual std::string AdvertKind(const Platform::JavaCall& call) const;

    // ---- the player's hand on the Java side ----
    // Closes the playing rewarded video before its end: the channel's close
    // callback in the next frame, no completion. False (and a log line) when
    // none plays.
    bool CloseVideoEarly();
    // Answers the open exit dialog in the next frame. False when none is open.
    bool AnswerExit(bool confirm);
    // The player closes the banner. False when no banner was loaded.
    bool CloseBanner();

    // ---- SDK state ----
    Result login() const { return login_; }
    Result realName() const { return realName_; }
    bool exitDialogOpen() const { return exitOpen_; }
    bool rewardLoaded() const { return rewardLoaded_; }
    bool rewardPlaying() const { return rewardPlay_.active; }
    bool bannerVisible() const { return bannerVisible_; }

    std::optional<Platform::JavaValue> Answer(const Platform::JavaCall& call,
                                              const Platform::JavaObject& target) final;

protected:
    // The channel's own answers; nullopt leaves the call to the generic side.
    virtual std::optional<Platform::JavaValue> AnswerChannel(const Platform::JavaCall& call,
                                                             const Platform::JavaObject& target) = 0;

    // ---- building blocks ----
    static Platform::JavaValue Arg(const Platform::JavaCall& call, size_t i);
    static Platform::JavaObject ArgObject(const Platform::JavaCall& call, size_t i) { return Arg(call, i).AsObject(); }
    // The (code, message) arguments of an SDK's failure callback.
    static Platform::JavaArgs CodeAndMessage(int code, const std::string& message) {
        Platform::JavaArgs a;
        a.emplace_back(code);
        a.emplace_back(message);
        return a;
    }
    static bool TakeFailure(int& counter);
    // An SDK error object with getCode / getMsg / toString.
    static Platform::JavaObject MakeError(const std::string& className, int code, const std::string& message);

    // Takes the advert loaded in slot for its show, leaving the slot empty
    // (a flag, a listener, an optional record); taken gets what it held.
    // False, with a log line naming what, when nothing was loaded.
    template <class Slot>
    static bool TakeLoaded(Slot& slot, const std::string& what, Slot* taken = nullptr) {
        if (!slot) {
            LogNotLoaded(what);
            return false;
        }
        if (taken) *taken = slot;
        slot = Slot{};
        return true;
    }
    static void LogNotLoaded(const std::string& what);

    // A load: after delay, failed() when the counter says so, else ready().
    void Load(double delay, int& failures, std::function<void()> ready, std::function<void()> failed);
    // A rewarded video is loaded and waits (set by the channel's load).
    void SetRewardLoaded(bool loaded) { rewardLoaded_ = loaded; }
    // Plays the loaded rewarded video: start() now, complete() after the
    // play time unless the player closes it first, in which case
    // closedEarly() runs instead. False (logged) when one plays already or
    // none is loaded.
    bool PlayReward(std::function<void()> start, std::function<void()> complete, std::function<void()> closedEarly);
    // Plays an interstitial: start() now, end() after the show time.
    void PlayInterstitial(std::function<void()> start, std::function<void()> end);
    // A banner was loaded; close() runs when the player closes it.
    void BannerLoaded(std::function<void()> close);
    void SetBannerVisible(bool visible) { bannerVisible_ = visible; }
    // Opens the exit dialog with its two answers.
    void OpenExitDialog(std::function<void()> confirm, std::function<void()> cancel);
    // A login (or real-name form): Pending now, answered after its delay.
    void StartLogin(std::function<void(bool)> answered);
    void StartRealName(std::function<void(bool)> answered);

    // Fires method with one error argument (MakeError).
    static void FireError(const Platform::JavaObject& listener, const std::string& method,
                          const std::string& errorClass, int code, const std::string& message);
    // Fire / Deliver / After of the Java side.
    static void Fire(const Platform::JavaObject& listener, const std::string& method, Platform::JavaArgs args = {}) {
        Platform::SimulatedActivity::Fire(listener, method, std::move(args));
    }
    static void Deliver(const Platform::JavaObject& listener, const std::string& method, double seconds,
                        Platform::JavaArgs args = {}) {
        Platform::SimulatedActivity::Deliver(listener, method, seconds, std::move(args));
    }
    static void After(double seconds, std::function<void()> work) {
        Platform::SimulatedActivity::After(seconds, std::move(work));
    }

private:
    struct Play {
        bool active = false;
        uint64_t token = 0;
        std::function<void()> closedEarly;
    };
    std::string name_;
    std::vector<AdvertCall> adverts_;
    Settings settings_;
    Result login_ = Result::None;
    Result realName_ = Result::None;
    bool rewardLoaded_ = false;
    Play rewardPlay_;
    uint64_t nextToken_ = 0;
    bool bannerLoaded_ = false;
    bool bannerVisible_ = false;
    std::function<void()> bannerClose_;
    Platform::JavaObject bannerView_;
    bool exitOpen_ = false;
    uint64_t exitToken_ = 0;
    std::function<void()> exitConfirm_, exitCancel_;
};

// The simulated sides of the channels (one per file).
std::unique_ptr<SimulatedChannel> MakeSimulatedVivo();
std::unique_ptr<SimulatedChannel> MakeSimulatedOppo();
std::unique_ptr<SimulatedChannel> MakeSimulatedXiaomi();
std::unique_ptr<SimulatedChannel> MakeSimulatedHuawei();
std::unique_ptr<SimulatedChannel> MakeSimulated4399();
std::unique_ptr<SimulatedChannel> MakeSimulatedJiuYou();
std::unique_ptr<SimulatedChannel> MakeSimulatedMomoyu();
std::unique_ptr<SimulatedChannel> MakeSimulatedGameBox();

}  // namespace Channels
