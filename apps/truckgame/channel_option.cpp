/*
 * Turns channel names and the script's channel lines into calls on the advert manager, the channel
 * manager and the simulated channel, and reports how a rewarded video ended. UseChannel comes
 * first: it sets the channel type, installs the simulated side and gathers the secrets that
 * MaskSecrets later hides. ParseChannelCommand only checks the word, and RunChannelCommand relies
 * on that check. One static RewardWatch links a "reward" line to the two handlers that
 * SubscribeChannelTimeline adds and UnsubscribeChannelTimeline removes.
 */
#include "apps/truckgame/channel_option.h"

#include <map>
#include <memory>

#include "apps/truckgame/runner.h"
#include "channels/simulated_channel.h"
#include "framework/popups/pop_up_panel.h"
#include "framework/popups/video_round_popup.h"
#include "platform/core/event.h"
#include "platform/ui/ui.h"
#include "publisher/bw_ad_manager.h"
#include "publisher/bw_channel_manager.h"
#include "publisher/bw_id_manager.h"
#include "publisher/game_settings.h"
#include "publisher/sdk_pos_config.h"

namespace TruckGame {
namespace {

using Type = BWIDManager::ChannelType;

// Built on the first call, whatever the order in which the statics of other files are set up. The
// map iterates by key, so ChannelNames begins with "4399" and ends with "xiaomi".
const std::map<std::string, Type>& Channels_() {
    static const std::map<std::string, Type> m = {
        {"vivo", Type::Vivo},     {"oppo", Type::Oppo},     {"xiaomi", Type::Xiaomi},
        {"huawei", Type::Huawei}, {"4399", Type::_4399},    {"jiuyou", Type::JiuYou},
        {"momoyu", Type::MuoMuoYu}, {"gamebox", Type::HaoYouKuaiBao},
    };
    return m;
}

// A word added here also needs a branch in RunChannelCommand, which returns true for a word that
// no branch matches.
const std::vector<std::string> kCommands = {"banner",      "hide-banner", "close-banner", "interstitial",
                                            "splash",      "reward",      "close-video",  "exit",
                                            "exit-confirm", "exit-cancel", "refuse-login", "allow-login"};

// The rewarded-video request of the script, as a button would make it.
struct RewardWatch {
    // True from a "reward" line that started a video until one of the two handlers runs. While it
    // is false the handlers print nothing and leave the popup alone, so a video the script did not
    // ask for makes no line.
    bool waiting = false;
    TimelineWatcher* watcher = nullptr;
    // Kept here because Remove has to be given the same handlers that Add received.
    Platform::Handler<> complete;
    Platform::Handler<> unfinished;
};
RewardWatch& Watch() {
    static RewardWatch w;
    return w;
}

// UseChannel assigns a new list before it appends the app secret, so a second call does not pile
// up the former channel's values.
std::vector<std::string>& Secrets() {
    static std::vector<std::string> secrets;
    return secrets;
}

Channels::SimulatedChannel* Sim() { return Channels::SimulatedChannel::Current(); }

// The exit panel of a channel that brings its own.
bool TapExitPanel(const std::string& caption, std::string& error) {
    if (!Platform::UIDriver::TapText(caption)) {
        error = Platform::UIDriver::lastError();
        return false;
    }
    return true;
}

}  // namespace

const std::vector<std::string>& ChannelNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (auto& [name, type] : Channels_()) n.push_back(name);
        return n;
    }();
    return names;
}

bool ParseChannel(const std::string& name, int& channelType, std::string& error) {
    auto it = Channels_().find(name);
    if (it == Channels_().end()) {
        error = "--channel needs one of vivo, oppo, xiaomi, huawei, 4399, jiuyou, momoyu, gamebox, not \"" + name + "\"";
        return false;
    }
    channelType = static_cast<int>(it->second);
    return true;
}

void UseChannel(int channelType) {
    BWIDManager::channelType = channelType;
    Channels::SimulatedChannel::Install(channelType);
    Secrets() = GameSettings::SecretValues();
    nlohmann::json ids = SdkPosConfig::GetJsonData();
    // Only a string is taken, since get<std::string>() throws on a JSON value of another type.
    if (ids.contains("AppSecret") && ids["AppSecret"].is_string()) Secrets().push_back(ids["AppSecret"].get<std::string>());
}

std::string MaskSecrets(const std::string& line) { return GameSettings::Mask(line, Secrets()); }

bool ParseChannelCommand(const std::string& what, std::string& error) {
    for (auto& c : kCommands)
        if (c == what) return true;
    error = "unknown channel command \"" + what + "\"";
    return false;
}

void SubscribeChannelTimeline(TimelineWatcher& watcher) {
    RewardWatch& w = Watch();
    w.watcher = &watcher;
    w.waiting = false;
    w.complete = Platform::Handler<>([] {
        RewardWatch& rw = Watch();
        if (rw.waiting && rw.watcher) rw.watcher->Print("reward", "granted");
        if (rw.waiting) VideoRoundPopup::Hide();
        // Clearing the flag keeps a further callback for the same request silent.
        rw.waiting = false;
    });
    w.unfinished = Platform::Handler<>([] {
        RewardWatch& rw = Watch();
        if (rw.waiting && rw.watcher) rw.watcher->Print("reward", "none");
        if (rw.waiting) VideoRoundPopup::Hide();
        rw.waiting = false;
    });
    BWADManager::onRewardComplete.Add(w.complete);
    BWADManager::onRewardUnFinish.Add(w.unfinished);
}

void UnsubscribeChannelTimeline() {
    RewardWatch& w = Watch();
    BWADManager::onRewardComplete.Remove(w.complete);
    BWADManager::onRewardUnFinish.Remove(w.unfinished);
    w.watcher = nullptr;
    w.waiting = false;
}

bool RunChannelCommand(const std::string& what, TimelineWatcher& watcher, std::string& error) {
    (void)watcher;
    Channels::SimulatedChannel* sim = Sim();
    if (what == "banner") {
        BWADManager::ShowBanner();
    } else if (what == "hide-banner") {
        BWADManager::HideBanner();
    } else if (what == "close-banner") {
        // Having no simulated channel fails in the same way as having no open banner.
        if (!sim || !sim->CloseBanner()) {
            error = "no banner to close";
            return false;
        }
    } else if (what == "interstitial") {
        BWADManager::ShowInterstitialAD();
    } else if (what == "splash") {
        BWADManager::ShowSpashAD();
    } else if (what == "reward") {
        // What GameVideoButton::VideoButton does, with the script watching.
        if (!BWADManager::IsRewardReady()) {
            // This is a normal outcome of the press and not a failed line; waiting is left as it
            // was.
            PopUpPanel::Show("视频正在加载中，请稍后再试", nullptr, "确定");
            return true;
        }
        // Raised before the advert starts, as a handler that ran inside ShowRewardAD would
        // otherwise print nothing.
        Watch().waiting = true;
        BWADManager::ShowRewardAD();
        VideoRoundPopup::Show();
    } else if (what == "close-video") {
        if (!sim || !sim->CloseVideoEarly()) {
            error = "no rewarded video is playing";
            return false;
        }
    } else if (what == "exit") {
        BWChannelManager::Exit();
    } else if (what == "exit-confirm" || what == "exit-cancel") {
        bool confirm = what == "exit-confirm";
        // An open dialog of the simulated channel takes the answer; without one the answer is a
        // tap on the caption in the channel's own panel.
        if (sim && sim->exitDialogOpen()) return sim->AnswerExit(confirm);
        return TapExitPanel(confirm ? "退出" : "取消", error);
    } else if (what == "refuse-login" || what == "allow-login") {
        if (sim) sim->settings().loginSucceeds = what == "allow-login";
    }
    return true;
}

}  // namespace TruckGame
