#pragma once
// The headless game's runner: options, the script, and one run of the real
// build list from the consent scene on a fast-forward clock (60 frames per
// simulated second), printing the timeline, one event a line:
//
//   [SECONDS] KIND DETAIL
//
// SECONDS: simulated seconds since the start, three decimals. KIND:
//   scene NAME              a scene became active
//   popup TEXT | BUTTONS    a popup opened (or was filled anew while open);
//                           its texts, then its buttons' captions joined by " / "
//   tip TEXT                a floating tip appeared
//   analytics NAME          an analytics event was sent
//   advert KIND             the channel's SDK was asked to show an advert
//                           (splash, banner, interstitial-image,
//                           interstitial-video, reward)
//   channel CALL            a call of the game into the app's Java side
//   reward granted|none     a rewarded video asked for by the script ended
//                           with / without its reward
//   ui                      print-ui: the visible UI follows, two spaces in
//   log LINE                a debug log line (--log)
//   store LINE              a store could not use its file as usual (moved
//                           a corrupt save aside, can only read it, cannot
//                           read it); also on standard error
//   vehicle DETAIL          print-vehicle: speed, gear and position; "hit" when
//                           a collision of the player's vehicle above 10 m/s
//                           makes the phone vibrate
//   camera DETAIL           print-camera: the view (touch_commands.h)
//   crossing DETAIL         print-crossing: the nearest railway crossing
//                           (distance, state, lamps, gates, train)
//   minimap DETAIL          print-minimap: the minimap's size, zoom, camera
//                           placement and shown city names (sky_commands.h)
//   sound CLIP OBJECT       a sound started: the clip's name and the name of
//                           its source's object (a muted source prints nothing)
//   quit                    the game quit (the player declined consent or
//                           confirmed the exit dialog); the run ends with it,
//                           and a script line left that asks something of the
//                           game (not wait, print-ui or quit) fails
//
// Script lines (one command a line; '#' starts a comment):
//   wait SECONDS            run the game that long
//   wait-scene NAME [T]     run until NAME is the active scene (at most T s)
//   tap TEXT [T]            tap the one visible, interactable control showing TEXT,
//                           waiting up to T simulated seconds (default 5) for it
//                           to be shown and interactable; a last word that is a
//                           number is the wait ("tap 同意 10"), unless it is the
//                           only word
//   tap-if TEXT             the same when such a control is shown now; nothing otherwise
//   tap-path PATH [T]       tap the object at PATH ("Canvas/Panel/Button"), waiting
//                           like tap
//   type PATH TEXT          type TEXT into the input field at PATH and press done,
//                           waiting up to 5 s for the field like tap-path
//   key NAME                press a key for one frame ("escape", "menu", "home")
//   key A+B                 hold A while B is pressed ("k+e")
//   expect-text TEXT        some visible text contains TEXT
//   expect-no-text TEXT     no visible text contains TEXT
//   channel WHAT            the channel's side: see channel_option.h
//   print-ui                print the visible UI
//   screenshot FILE         write the current frame as a PNG (drawn offscreen
//                           in a headless run)
//   click X Y               a left click at surface pixels (X from the left,
//                           Y from the top, as on a screenshot); in a window it
//                           goes through the window's own events
//   hold gas|brake|handbrake S, hold steer V S, print-vehicle, print-traffic,
//   print-crossing, autodrive [T] [heedless]: the player's
//                           vehicle (vehicle_commands.h); a heedless auto-drive
//                           keeps its speed through turns and road rules
//   touch-down PATH, touch-move PATH DX DY, touch-up PATH, touch-hold PATH S,
//   touch-pinch PATH DX:    fingers held on controls, a two-finger pinch;
//                           tilt X: the phone leans (touch_commands.h)
//   quit                    end the run here
//
// Options: --seed N seeds every random stream of the run (default 0);
// --date "YYYY-MM-DD HH:MM[:SS]" starts the wall clock there, in local time,
// and moves it with simulated time (without it, the wall clock is the
// system's). The same seed, date and script give the same run, timeline and
// store byte for byte.
//
// --traffic lets a headless run spawn traffic (the profile's switch still
// decides); a window run always may. Without it a headless run is empty.
//
// --window opens a desktop window (1280 x 720 unless --size says otherwise)
// played with the mouse and keyboard on the real clock; --size WxH sets the
// surface (and screen) size. Without a display, a GPU or EGL the run goes on
// headless with one line on standard error.
//
// Exit status: 0 when the script (or the run until --until-scene) completes,
// 1 when an expectation or a tap fails or the time runs out (reason on
// standard error), 2 for options or a script it cannot read.
#include <cstdint>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/java/java_object.h"

namespace TruckGame {

enum ExitStatus { kExitOk = 0, kExitFailed = 1, kExitBadInput = 2 };

struct Options {
    std::string dataDir = "./savedata";
    std::string script;  // a file, "-" for standard input, "" for none
    std::string untilScene;
    std::string scene;  // --scene: start in this scene instead of the consent scene
    double maxTime = 300.0;
    uint32_t seed = 0;
    bool hasDate = false;
    int64_t date = 0;  // Unix seconds of --date
    bool log = false;
    bool dumpStore = false;
    bool window = false;
    bool traffic = false;  // --traffic: the headless run plays with traffic
    int width = 0;  // --size; 0: the default
    int height = 0;
    int channelType = 8;  // the build's channel (--channel; Vivo by default)
};

// "YYYY-MM-DD", "YYYY-MM-DD HH:MM" or "YYYY-MM-DD HH:MM:SS" in local time;
// false for anything else or a part out of its range.
bool ParseDate(const std::string& text, int64_t& unixSeconds);

// False with the reason for an unknown option or a missing value.
bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error);
std::string Usage();

struct ScriptLine {
    int number = 0;       // line in the script, from 1
    std::string command;  // "wait", "tap", ...
    std::string text;     // the rest of the line, trimmed
    double seconds = 0.0; // wait; wait-scene's, tap's and tap-path's time-out (< 0: none)
};

// Reads a whole script; false with the reason (line number included) for a
// line it does not understand.
bool ParseScript(std::istream& in, std::vector<ScriptLine>& lines, std::string& error);

// Prints the timeline of a running engine: scene changes, channel calls,
// adverts and analytics events as they happen (after Subscribe, which must
// follow Engine::Init); popups, tips and the game's quit when Poll looks
// (once a frame, and after every tap) at what the subscriptions reported:
// the popups enabled now and the tips enabled since the last look. Nothing
// searches the scene.
class TimelineWatcher {
public:
    TimelineWatcher(std::ostream& out, bool log);
    ~TimelineWatcher();
    TimelineWatcher(const TimelineWatcher&) = delete;
    TimelineWatcher& operator=(const TimelineWatcher&) = delete;

    void Subscribe();
    void Unsubscribe();
    void Poll();
    // "[SECONDS] KIND DETAIL" at the current real time.
    void Print(const std::string& kind, const std::string& detail);
    bool quit() const { return quit_; }
    std::ostream& out() { return out_; }

private:
    std::ostream& out_;
    bool log_;
    bool quit_ = false;
    bool subscribed_ = false;
    void OnPopupEnabled(Platform::Behaviour* popup, bool enabled);
    std::map<int, Platform::Ref<Platform::GameObject>> enabledPopups_;  // by instance id
    std::map<int, std::string> openPopups_;  // instance id -> what it showed
    std::vector<Platform::Ref<Platform::Behaviour>> newTips_;
    std::set<int> seenTips_;
    std::vector<int> watches_;
    Platform::Handler<const Platform::JavaCall&> onCall_;
    Platform::Handler<const std::string&> onAnalytics_;
    Platform::Handler<const Platform::AudioPlayRecord&> onSound_;
    int logSink_ = -1;
    int storeNotices_ = -1;
};

// One run of the game. The engine is started and shut down here; the data
// folder becomes the app's for the run.
int Run(const Options& options, const std::vector<ScriptLine>& script, std::ostream& out, std::ostream& err);

// The whole program: options, the script from a file or `in`, the run.
int Main(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace TruckGame
