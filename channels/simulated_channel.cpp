/*
 * Keeps one simulated store channel behind the Java bridge and gives the channel classes their
 * shared timing, failure and player-action machinery. Install picks a maker by channel type and
 * hands it to SimulatedActivity, and calls from the game then arrive in Answer, which handles the
 * banner tool and passes the rest to AnswerChannel. Channel code replies through helpers such as
 * Load, PlayReward and StartLogin, which queue callbacks with After. State is changed before a
 * callback is queued or run, so a listener that calls back in sees the new state. Tokens let a
 * late timer recognise that its video or dialog is gone.
 */
#include "channels/simulated_channel.h"

#include <map>

#include "platform/core/debug.h"
#include "publisher/bw_id_manager.h"

namespace Channels {
namespace {

using Platform::JavaObject;
using Platform::JavaValue;
using Type = BWIDManager::ChannelType;

// Holds the installed type as a function-local static, so it is ready on first use whatever the
// order of static initialisation. It returns a reference because Install writes through it; -1
// means nothing has been installed.
int& InstalledTypeSlot() {
    static int type = -1;
    return type;
}

using Maker = std::unique_ptr<SimulatedChannel> (*)();

// Keyed by int because Install takes a plain int. A type without an entry here is refused by
// Install.
const std::map<int, Maker>& Makers() {
    static const std::map<int, Maker> makers = {
        {static_cast<int>(Type::Vivo), &MakeSimulatedVivo},
        {static_cast<int>(Type::Oppo), &MakeSimulatedOppo},
        {static_cast<int>(Type::Xiaomi), &MakeSimulatedXiaomi},
        {static_cast<int>(Type::Huawei), &MakeSimulatedHuawei},
        {static_cast<int>(Type::_4399), &MakeSimulated4399},
        {static_cast<int>(Type::JiuYou), &MakeSimulatedJiuYou},
        {static_cast<int>(Type::MuoMuoYu), &MakeSimulatedMomoyu},
        {static_cast<int>(Type::HaoYouKuaiBao), &MakeSimulatedGameBox},
    };
    return makers;
}

}  // namespace

bool SimulatedChannel::Install(int channelType) {
    auto it = Makers().find(channelType);
    if (it == Makers().end()) {
        Platform::Debug::LogWarning("no simulated Java side for channel " + BWIDManager::NameOf(channelType));
        return false;
    }
    Maker make = it->second;
    // Reached only after the lookup succeeded, so a refused type leaves the earlier channel and
    // its SDK in place.
    InstalledTypeSlot() = channelType;
    // The lambda holds the maker, not a channel, so each call of it builds a fresh object with
    // default settings and no leftover state.
    Platform::SimulatedActivity::InstallSdk([make] { return std::shared_ptr<Platform::SimulatedJavaSdk>(make()); });
    return true;
}

SimulatedChannel* SimulatedChannel::Current() {
    // Falls back to the build's own channel type. If that has no simulated side the slot stays at
    // -1, and the next call tries again.
    if (InstalledTypeSlot() < 0) Install(BWIDManager::channelType);
    // The cast yields null when no SDK exists or when the one present is not a SimulatedChannel.
    return dynamic_cast<SimulatedChannel*>(Platform::SimulatedActivity::Sdk());
}

int SimulatedChannel::InstalledType() { return InstalledTypeSlot(); }

// Final in this class, so a channel can't bypass the banner tool; it adds its answers in
// AnswerChannel. An empty JavaValue means the call was handled and returned nothing, while nullopt
// means it was not handled.
std::optional<JavaValue> SimulatedChannel::Answer(const Platform::JavaCall& call, const JavaObject& target) {
    // The app-side banner tool, the same for every channel.
    if (Platform::Java::ShortName(call.className) == "AndroidADTool" &&
        call.kind == Platform::JavaCallKind::Method) {
        if (call.method == "AddBannerView") {
            JavaObject view = ArgObject(call, 0);
            if (!view) {
                Platform::Debug::LogWarning("Java side: AddBannerView without a view");
                return JavaValue();
            }
            bannerView_ = view;
            Platform::SimulatedActivity::AddToGroup(Platform::SimulatedActivity::ContentLayout(), view);
            return JavaValue();
        }
        if (call.method == "ShowBannerView") {
            // Showing depends on the view being in a group: before a successful AddBannerView
            // there is no view to find, and the flag follows that result.
            bannerVisible_ = Platform::SimulatedActivity::InGroup(bannerView_);
            return JavaValue();
        }
        if (call.method == "HideBannerView") {
            bannerVisible_ = false;
            return JavaValue();
        }
    }
    return AnswerChannel(call, target);
}

// Walks the table in order and returns at the first entry whose given fields all match. With
// Huawei's table, ShowInter_pic on InterstitialClass passes over the banner entry by class and
// gives "interstitial-image". An entry with every field empty would match all calls, so it belongs
// last.
std::string SimulatedChannel::AdvertKind(const Platform::JavaCall& call) const {
    const std::string cls = Platform::Java::ShortName(call.className);
    for (const AdvertCall& a : adverts_) {
        if (a.callKind && *a.callKind != call.kind) continue;
        if (!a.className.empty() && a.className != cls) continue;
        if (!a.method.empty() && a.method != call.method) continue;
        return a.kind;
    }
    return "";
}

void SimulatedChannel::LogNotLoaded(const std::string& what) {
    Platform::Debug::LogWarning("Java side: " + what + " not loaded; nothing shown");
}

// An index past the end gives an empty value, so channels can read optional arguments without
// checking the count.
JavaValue SimulatedChannel::Arg(const Platform::JavaCall& call, size_t i) {
    return i < call.args.size() ? call.args[i] : JavaValue();
}

// Uses up one scripted failure. A counter of 2 gives true, true, then false from there on, and
// zero or a negative value is left untouched.
bool SimulatedChannel::TakeFailure(int& counter) {
    if (counter <= 0) return false;
    --counter;
    return true;
}

// Builds the object by scripting its getters. For a class with the short name AdError, code 3 and
// message "no ad", toString answers "AdError{code=3, msg=no ad}".
JavaObject SimulatedChannel::MakeError(const std::string& className, int code, const std::string& message) {
    JavaObject e = Platform::SimulatedActivity::NewObject(className);
    Platform::SimulatedActivity::SetAnswer(e, "getCode", code);
    Platform::SimulatedActivity::SetAnswer(e, "getMsg", message);
    Platform::SimulatedActivity::SetAnswer(
        e, "toString", Platform::Java::ShortName(className) + "{code=" + std::to_string(code) + ", msg=" + message + "}");
    return e;
}

void SimulatedChannel::FireError(const JavaObject& listener, const std::string& method, const std::string& errorClass,
                                 int code, const std::string& message) {
    Platform::JavaArgs args;
    args.emplace_back(MakeError(errorClass, code, message));
    Fire(listener, method, std::move(args));
}

void SimulatedChannel::Load(double delay, int& failures, std::function<void()> ready, std::function<void()> failed) {
    // Decided at the request, not when the delay ends, so overlapping loads fail in the order they
    // were asked for. The lambda keeps just the result, not the reference to the counter.
    bool fail = TakeFailure(failures);
    After(delay, [fail, ready = std::move(ready), failed = std::move(failed)] {
        if (fail) {
            if (failed) failed();
        } else if (ready) {
            ready();
        }
    });
}

bool SimulatedChannel::PlayReward(std::function<void()> start, std::function<void()> complete,
                                  std::function<void()> closedEarly) {
    if (rewardPlay_.active) {
        Platform::Debug::LogWarning("Java side: a rewarded video is already playing");
        return false;
    }
    if (!rewardLoaded_) {
        Platform::Debug::LogWarning("Java side: no rewarded video loaded; nothing shown");
        return false;
    }
    // The loaded video is spent when its show starts, so another show needs another load even if
    // this one is closed early.
    rewardLoaded_ = false;
    uint64_t token = ++nextToken_;
    rewardPlay_ = Play{true, token, std::move(closedEarly)};
    After(0.0, std::move(start));
    After(settings_.rewardedPlayTime, [this, token, complete = std::move(complete)] {
        // The token covers a close followed by a new show. If play 1 is closed at 5 s and play 2
        // starts at 6 s, the first timer at 15 s finds play 2 active but token 2 instead of 1, and
        // leaves it alone.
        if (!rewardPlay_.active || rewardPlay_.token != token) return;  // closed early
        // Cleared before complete() so that code run from it sees no video playing and can show
        // the next one.
        rewardPlay_.active = false;
        if (complete) complete();
    });
    return true;
}

// Keeps no state and has no early close, so both callbacks are queued at once. The caller checks
// beforehand that something was loaded.
void SimulatedChannel::PlayInterstitial(std::function<void()> start, std::function<void()> end) {
    After(0.0, std::move(start));
    After(settings_.interstitialShowTime, std::move(end));
}

void SimulatedChannel::BannerLoaded(std::function<void()> close) {
    bannerLoaded_ = true;
    bannerClose_ = std::move(close);
}

void SimulatedChannel::OpenExitDialog(std::function<void()> confirm, std::function<void()> cancel) {
    exitOpen_ = true;
    exitConfirm_ = std::move(confirm);
    exitCancel_ = std::move(cancel);
    // A new number per opening makes a timer left from an earlier dialog ignore this one.
    uint64_t token = ++exitToken_;
    if (settings_.exitAnswer) {
        bool yes = *settings_.exitAnswer;
        After(settings_.exitDelay, [this, token, yes] {
            // Does nothing when AnswerExit was called first, so one dialog is not answered twice.
            if (!exitOpen_ || exitToken_ != token) return;
            AnswerExit(yes);
        });
    }
}

void SimulatedChannel::StartLogin(std::function<void(bool)> answered) {
    login_ = Result::Pending;
    After(settings_.loginDelay, [this, answered = std::move(answered)] {
        // Read when the delay ends, unlike the failure in Load, so a change of loginSucceeds while
        // the login is pending still counts.
        bool ok = settings_.loginSucceeds;
        login_ = ok ? Result::Succeeded : Result::Failed;
        Platform::Debug::Log("Java side: channel login " + std::string(ok ? "succeeded" : "refused"));
        if (answered) answered(ok);
    });
}

void SimulatedChannel::StartRealName(std::function<void(bool)> answered) {
    realName_ = Result::Pending;
    After(settings_.realNameDelay, [this, answered = std::move(answered)] {
        bool ok = settings_.realNameSucceeds;
        realName_ = ok ? Result::Succeeded : Result::Failed;
        Platform::Debug::Log("Java side: real-name form " + std::string(ok ? "certified" : "refused"));
        if (answered) answered(ok);
    });
}

bool SimulatedChannel::CloseVideoEarly() {
    if (!rewardPlay_.active) {
        Platform::Debug::LogWarning("Java side: no rewarded video is playing to close");
        return false;
    }
    // Clearing the flag is what stops the completion timer queued by PlayReward; the early-close
    // callback then takes its place.
    rewardPlay_.active = false;
    After(0.0, rewardPlay_.closedEarly);
    return true;
}

bool SimulatedChannel::AnswerExit(bool confirm) {
    if (!exitOpen_) {
        Platform::Debug::LogWarning("Java side: no exit dialog is open to answer");
        return false;
    }
    // Closed before the callback is queued, so a second answer in the same frame is refused.
    exitOpen_ = false;
    After(0.0, confirm ? exitConfirm_ : exitCancel_);
    return true;
}

bool SimulatedChannel::CloseBanner() {
    if (!bannerLoaded_) {
        Platform::Debug::LogWarning("Java side: no banner to close");
        return false;
    }
    // Both flags drop together, and a second close returns false until BannerLoaded is called
    // again.
    bannerLoaded_ = false;
    bannerVisible_ = false;
    After(0.0, bannerClose_);
    return true;
}

}  // namespace Channels
