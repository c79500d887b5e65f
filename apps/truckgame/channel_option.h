#pragma once
// The runner's channel: `--channel NAME` starts the game as that store
// channel's build (its adapter, its identifier file, its simulated Java
// side), and the script's `channel ...` lines stand for what the player or
// the game does on the channel's side:
//
//   channel banner          the game asks for the banner (BWADManager::ShowBanner)
//   channel hide-banner     the game hides it
//   channel close-banner    the player closes the banner on the Java side
//   channel interstitial    the game asks for the alternating interstitial
//   channel splash          the game asks for the splash advert
//   channel reward          a rewarded-video button is pressed (a loaded video
//                           plays; otherwise the loading popup)
//   channel close-video     the player closes the playing video before its end
//   channel exit            the game opens the channel's exit dialog
//   channel exit-confirm    the player confirms the open exit dialog (on a
//                           channel with its own panel: a tap on "退出")
//   channel exit-cancel     the player cancels it
//   channel refuse-login    the channel's next logins are refused
//   channel allow-login     the channel's next logins succeed
//
// Timeline lines of the channel: "reward granted" when the pressed button's
// video completed, "reward none" when it ended without completing.
#include <ostream>
#include <string>
#include <vector>

namespace TruckGame {

struct ScriptLine;
class TimelineWatcher;

// The channel names and their channel types ("vivo", "oppo", "xiaomi",
// "huawei", "4399", "jiuyou", "momoyu", "gamebox").
const std::vector<std::string>& ChannelNames();
// False (with the reason) for an unknown name.
bool ParseChannel(const std::string& name, int& channelType, std::string& error);
// Makes the app that channel's build; before the engine starts.
void UseChannel(int channelType);

// A script line "channel WHAT": false (with the reason) for an unknown one.
bool ParseChannelCommand(const std::string& what, std::string& error);
// Runs it; false with the reason when it cannot (no video plays, no dialog
// is open).
bool RunChannelCommand(const std::string& what, TimelineWatcher& watcher, std::string& error);
// The line with the build's secrets (the settings file's, the channel's
// app secret) shown as "***"; the timeline never shows a secret.
std::string MaskSecrets(const std::string& line);

// Prints the channel's own timeline lines from now on (after Engine::Init);
// Unsubscribe before the engine shuts down.
void SubscribeChannelTimeline(TimelineWatcher& watcher);
void UnsubscribeChannelTimeline();

}  // namespace TruckGame
