/*
 * Plays the game from a script: it parses options and lines, steps the engine frame by frame and
 * prints what happens as stamped lines. Main checks the input first and returns kExitBadInput if
 * it is wrong; Run then opens the stores and hands over to Run_::Go. Go sets up the engine, works
 * through the lines and takes it all down again. Lines that need time go through RunWhile and
 * StepFrame, and the TimelineWatcher polls after each frame for popups, tips and the quit. Inside
 * Run_ a status below zero means go on, and another value ends the run with that exit status.
 */
#include "apps/truckgame/runner.h"
#include "apps/truckgame/touch_commands.h"
#include "apps/truckgame/sky_commands.h"
#include "apps/truckgame/vehicle_commands.h"

#include "apps/truckgame/option_checks.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "apps/truckgame/channel_option.h"
#include "channels/simulated_channel.h"
#include "framework/popups/pop_up_mark_panel.h"
#include "framework/popups/pop_up_panel.h"
#include "framework/popups/pop_up_two_button_panel.h"
#include "framework/popups/tips_unit.h"
#include "platform/core/asset_errors.h"
#include "platform/core/engine.h"
#include "platform/core/screen.h"
#include "platform/core/wall_clock.h"
#include "platform/input/input.h"
#include "platform/java/simulated_activity.h"
#include "platform/render/render_system.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/save_store.h"
#include "platform/storage/store_notices.h"
#include "platform/ui/ui.h"
#include "publisher/bw_analyst.h"
#include "publisher/privacy_pop_up.h"
#include "scenes/build_list.h"
#include "scenes/traffic_bindings.h"
#include "trip/player_controller.h"
#include "customisation/car_painting_data.h"
#include "vehicle/cameras/truck_show_creater.h"

namespace TruckGame {

namespace {
// The driven truck's painted parts, else the hub's shown one.
std::string DescribePlayerPaint() {
    if (PlayerController* player = PlayerController::Instance()) return PaintedCar::Describe(player->gameObject());
    if (TruckShowCreater* show = TruckShowCreater::Instance()) return PaintedCar::Describe(show->currentShowTruck.get());
    return "none";
}
}  // namespace


using namespace Platform;

namespace {

// Each step without a real window lasts exactly this long, so the timeline does not depend on the
// speed of the machine.
constexpr double kFrame = 1.0 / 60.0;
// Has to stay the inverse of kFrame, or waits counted in frames would last longer or shorter than
// the script says.
constexpr int kFramesPerSecond = 60;

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// A key or a chord of keys joined by '+' ("k+e"); a lone "+" is one key.
std::vector<std::string> SplitKeyChord(const std::string& text) {
    std::vector<std::string> names;
    size_t from = 0;
    // The search starts at index 1 and then one past the start of each name, so a '+' in the first
    // place of a name is the key itself. "k+e" gives "k" and "e", "k++" gives "k" and "+", and a
    // '+' that ends the text does not split it.
    for (size_t plus = text.find('+', 1); plus != std::string::npos && plus + 1 < text.size();
         plus = text.find('+', from + 1)) {
        names.push_back(Trim(text.substr(from, plus - from)));
        from = plus + 1;
    }
    names.push_back(Trim(text.substr(from)));
    return names;
}

// One line of a text: line breaks become spaces.
std::string OneLine(std::string s) {
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return Trim(s);
}

// A stored value on one line: line breaks (and the backslash) escaped.
std::string EscapeBreaks(const std::string& s) {
    std::string out;
    for (char c : s) {
        // The backslash is escaped too, so that a stored backslash followed by an n stays
        // different from a real line break.
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\\') out += "\\\\";
        else out += c;
    }
    return out;
}

bool ReadNumber(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // The whole text has to be a number: "5s" stops at the s and fails, and so do "inf", "nan" and
    // "-1". By then value has been overwritten, so a caller must not use it after a false.
    return end && *end == '\0' && std::isfinite(value) && value >= 0.0;
}

// Active, and every canvas above it enabled (a disabled canvas draws nothing).
bool Shown(GameObject* go) {
    if (!go->activeInHierarchy()) return false;
    for (Transform* t = go->transform(); t; t = t->parent())
        for (Canvas* canvas : t->gameObject()->GetComponents<Canvas>())
            if (!canvas->enabled()) return false;
    return true;
}

// "TEXT | BUTTON / BUTTON": the visible texts outside buttons, then the
// captions of the buttons.
std::string DescribePopup(GameObject* root) {
    std::vector<std::string> texts, buttons;
    for (Text* t : root->GetComponentsInChildren<Text>(false)) {
        if (!t->isActiveAndEnabled()) continue;
        std::string shown = OneLine(t->visibleText());
        if (shown.empty()) continue;
        Button* button = t->GetComponentInParent<Button>();
        // Only a button inside this popup makes a text a caption; a button further up the
        // hierarchy does not count.
        if (button && button->transform()->IsChildOf(root->transform()))
            buttons.push_back(shown);
        else
            texts.push_back(shown);
    }
    std::string line;
    for (size_t i = 0; i < texts.size(); ++i) line += (i ? " " : "") + texts[i];
    // The bar is written even when there are no buttons. Texts "Leave?" and "Sure" with buttons
    // "Yes" and "No" give "Leave? Sure | Yes / No".
    line += " |";
    for (size_t i = 0; i < buttons.size(); ++i) line += (i ? " / " : " ") + buttons[i];
    return line;
}

// What the channel's SDK is asked to show.
std::string AdvertKind(const JavaCall& call) {
    auto* channel = Channels::SimulatedChannel::Current();
    // An empty kind makes the watcher print no advert line.
    return channel ? channel->AdvertKind(call) : "";
}

// One run of the game, used for a single call of Go. It keeps references to the options and the
// error stream, so both have to outlive it.
class Run_ {
public:
    Run_(const Options& options, std::ostream& out, std::ostream& err)
        : options_(options), watcher_(out, options.log), err_(err) {}

    int Go(const std::vector<ScriptLine>& script);

private:
    // One frame; false once the game quit.
    bool StepFrame() {
        // Real time counts only when a window surface is really in use; with --window but another
        // surface the frame stays fixed.
        Engine::Step(options_.window && RenderSystem::surface() == SurfaceKind::Window ? RealFrameTime() : kFrame);
        // Polling after the step prints what this frame opened with this frame's time, and makes
        // the quit flag current for the return value.
        watcher_.Poll();
        return !watcher_.quit();
    }
    // The tolerance absorbs the rounding of many added sixtieths, so a frame that ends right at
    // the limit still counts as in time.
    bool TimeLeft() const { return Time::unscaledTime() <= options_.maxTime + 1e-9; }
    std::string ActiveScene() const { return SceneManager::GetActiveScene().name(); }
    int Fail(const ScriptLine* line, const std::string& why) {
        err_ << "truckgame: ";
        if (line) err_ << "line " << line->number << " (" << line->command << (line->text.empty() ? "" : " ")
                       << line->text << "): ";
        err_ << why << '\n';
        return kExitFailed;
    }
    int OutOfTime(const ScriptLine* line) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "time ran out at %.3f s (--max-time %g)", Time::unscaledTime(),
                      options_.maxTime);
        return Fail(line, buf);
    }
    bool VisibleContains(const std::string& text) const {
        // Pending canvas changes are applied first, so the search sees the texts as they stand
        // now.
        Canvas::ForceUpdateCanvases();
        for (const std::string& shown : UIDriver::VisibleTexts())
            if (shown.find(text) != std::string::npos) return true;
        return false;
    }
    // Runs frames while keepGoing() holds; the status when the run must end
    // (time out or quit), -1 to go on.
    int RunWhile(const std::function<bool()>& keepGoing, const ScriptLine* line, double limit,
                 const std::string& what);
    // Tries the tap now and then once a frame until it succeeds or the
    // line's time-out has passed; the status when the run must end.
    int TapWhenReady(const ScriptLine& line, const std::function<bool()>& tap);
    // The run's seed and clock, before the first scene loads.
    void StartClocks();

    // ---- drawing ----
    // Opens the window or the offscreen surface when the run asks for one
    // (--window, --size or a screenshot line).
    void StartDrawing(const std::vector<ScriptLine>& script);
    int TakeScreenshot(const ScriptLine& line);
    int AutoDrive(const ScriptLine& line);
    int Click(const ScriptLine& line);
    int Touch(const ScriptLine& line);
    // Seconds since the last frame on the real clock (a window's frames).
    double RealFrameTime();

    const Options& options_;
    TimelineWatcher watcher_;
    std::ostream& err_;
    // Stays at zero until RealFrameTime is first called, which is how that method knows it has no
    // earlier frame to measure from.
    std::chrono::steady_clock::time_point lastFrame_{};
};

void Run_::StartDrawing(const std::vector<ScriptLine>& script) {
    if (options_.width > 0) Screen::SetResolution(options_.width, options_.height);
    // The whole script is searched in advance because the surface is started before the first
    // scene loads. With no window, no size and no screenshot line, RenderSystem::Start is not
    // called at all.
    bool wantsPixels = std::any_of(script.begin(), script.end(),
                                   [](const ScriptLine& l) { return l.command == "screenshot"; });
    if (!options_.window && !wantsPixels && options_.width <= 0) return;
    RenderOptions ro;
    ro.surface = options_.window ? SurfaceKind::Window : SurfaceKind::Offscreen;
    // Offscreen, nobody sees a frame but the screenshots, which draw their own.
    ro.drawEachFrame = options_.window;
    // ParseSize sets both sides together and to at least 16, so a width above zero vouches for the
    // height as well. Without --size a window gets 1280 by 720 and an offscreen surface is given 0
    // by 0.
    ro.width = options_.width > 0 ? options_.width : options_.window ? 1280 : 0;
    ro.height = options_.width > 0 ? options_.height : options_.window ? 720 : 0;
    RenderSystem::Start(ro);
    if (!RenderSystem::startMessage().empty()) err_ << "truckgame: " << RenderSystem::startMessage() << '\n';
}

int Run_::TakeScreenshot(const ScriptLine& line) {
    if (!RenderSystem::active()) return -1;  // headless: said once at the start
    // Steps offscreen do not draw, as drawEachFrame is false there, so the picture needs a frame
    // of its own.
    RenderSystem::RenderFrame();
    if (!RenderSystem::Screenshot(line.text)) return Fail(&line, "cannot write the screenshot");
    return -1;
}

int Run_::Click(const ScriptLine& line) {
    std::istringstream words(line.text);
    float x = 0, y = 0;
    // ParseScript has already made sure that there are two numbers, neither of them negative.
    words >> x >> y;
    RenderSystem::Click(x, y);
    // The window delivers it at the next frame's input.
    long frames = 2;
    return RunWhile([&frames] { return frames-- > 0; }, &line, -1, "");
}

int Run_::Touch(const ScriptLine& line) {
    // A tilt names no control and runs no frame of its own.
    if (line.command == "tilt") {
        Tilt(line);
        return -1;
    }
    const std::string path = TouchPath(line);
    std::string why;
    // n is a fresh copy in each call, so each use counts down from its own number. The limit of -1
    // leaves only --max-time to stop the count.
    auto frames = [this, &line](long n) { return RunWhile([&n] { return n-- > 0; }, &line, -1, ""); };
    if (line.command == "touch-down") return TouchDown(path, why) ? frames(1) : Fail(&line, why);
    if (line.command == "touch-up") return TouchUp(path, why) ? frames(1) : Fail(&line, why);
    if (line.command == "touch-hold") {
        if (!TouchDown(path, why)) return Fail(&line, why);
        // At least one frame lies between down and up, even for a hold of 0 s; 0.5 s makes 30
        // frames.
        int status = frames(std::max(1L, std::lround(line.seconds * kFramesPerSecond)));
        // When the run has to end here the finger is still down; Go lifts all fingers before it
        // shuts the engine down.
        if (status >= 0) return status;
        return TouchUp(path, why) ? frames(1) : Fail(&line, why);
    }
    // A movement is cut into equal parts with a frame after each, so the game meets a drag and not
    // one jump. A dx of 120 becomes six moves of 20, and a spread of 60 six steps of 10.
    constexpr int kSteps = 6;
    if (line.command == "touch-pinch") {
        std::istringstream words(line.text);
        std::string p;
        float spread = 0;
        words >> p >> spread;
        if (!PinchDown(path, why)) return Fail(&line, why);
        if (int status = frames(1); status >= 0) return status;
        for (int i = 0; i < kSteps; ++i) {
            if (!PinchMoveBy(path, spread / kSteps, why)) return Fail(&line, why);
            if (int status = frames(1); status >= 0) return status;
        }
        return PinchUp(path, why) ? frames(1) : Fail(&line, why);
    }
    float dx = 0, dy = 0;
    TouchMoveDelta(line, dx, dy);
    // This part only moves a finger: touch-down has to come before it in the script and touch-up
    // after it.
    for (int i = 0; i < kSteps; ++i) {
        if (!TouchMoveBy(path, dx / kSteps, dy / kSteps, why)) return Fail(&line, why);
        if (int status = frames(1); status >= 0) return status;
    }
    return -1;
}

double Run_::RealFrameTime() {
    auto now = std::chrono::steady_clock::now();
    double dt = lastFrame_.time_since_epoch().count() == 0 ? kFrame
                                                           : std::chrono::duration<double>(now - lastFrame_).count();
    lastFrame_ = now;
    // A stall of 3 s moves the game on by 0.1 s only, and a frame that took almost no time still
    // moves it on by 1/240 s, so waits measured in time come to an end.
    return std::clamp(dt, 1.0 / 240.0, 0.1);
}

}  // namespace

// ---- the watcher ----

TimelineWatcher::TimelineWatcher(std::ostream& out, bool log) : out_(out), log_(log) {}

// Callbacks registered by Subscribe hold this object. After Go has already unsubscribed, this call
// returns at once.
TimelineWatcher::~TimelineWatcher() { Unsubscribe(); }

void TimelineWatcher::Print(const std::string& kind, const std::string& detail) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%.3f] ", Time::unscaledTime());
    out_ << stamp << kind;
    // Details are masked here, so callers can pass on channel calls and log lines as they are.
    if (!detail.empty()) out_ << ' ' << MaskSecrets(detail);
    out_ << '\n';
    // Flushed line by line, so that a reader sees events as they happen and lines already printed
    // survive a run that is cut off.
    out_.flush();
}

void TimelineWatcher::OnPopupEnabled(Behaviour* popup, bool enabled) {
    // The popup is only noted here. Poll describes it after the frame, so texts that are set just
    // after enabling are still caught.
    GameObject* go = popup->gameObject();
    if (enabled)
        enabledPopups_[go->GetInstanceID()] = go;
    else
        enabledPopups_.erase(go->GetInstanceID());
}

void TimelineWatcher::Subscribe() {
    Unsubscribe();
    // The popups the game opens (the shared top canvas's message popups and
    // the privacy popup of the SDK canvas) and the floating tips.
    auto popup = [this](Behaviour* b, bool on) { OnPopupEnabled(b, on); };
    watches_.push_back(Engine::WatchEnabled<PopUpPanel>(popup));
    watches_.push_back(Engine::WatchEnabled<PopUpTwoButtonPanel>(popup));
    watches_.push_back(Engine::WatchEnabled<PopUpMarkPanel>(popup));
    watches_.push_back(Engine::WatchEnabled<PrivacyPopUp>(popup));
    watches_.push_back(Engine::WatchEnabled<TipsUnit>([this](TipsUnit* tip, bool on) {
        if (on) newTips_.push_back(tip);
    }));
    SceneManager::activeSceneChanged().Add([this](Scene, Scene next) { Print("scene", next.name()); });
    // Kept in a member, like the handlers below, because Unsubscribe has to hand the same object
    // to Remove.
    onCall_ = Handler<const JavaCall&>([this](const JavaCall& call) {
        // One call can make two lines: the call itself, then its advert kind if the channel knows
        // one.
        Print("channel", call.ToString());
        std::string advert = AdvertKind(call);
        if (!advert.empty()) Print("advert", advert);
    });
    SimulatedActivity::OnCall().Add(onCall_);
    onAnalytics_ = Handler<const std::string&>([this](const std::string& id) { Print("analytics", id); });
    BWAnalyst::onEvent.Add(onAnalytics_);
    onSound_ = Handler<const AudioPlayRecord&>([this](const AudioPlayRecord& r) {
        // A muted sound leaves no line.
        if (!r.muted) Print("sound", r.clip + " " + r.source);
    });
    AudioLog::started().Add(onSound_);
    if (log_)
        logSink_ = Debug::AddSink([this](LogLevel level, const std::string& line) {
            const char* tag = level == LogLevel::Warning ? "[warning] " : level == LogLevel::Error ? "[error] " : "";
            Print("log", tag + OneLine(line));
        });
    storeNotices_ = StoreNotices::Subscribe([this](const StoreNotice& notice) { Print("store", notice.line); });
    subscribed_ = true;
}

void TimelineWatcher::Unsubscribe() {
    if (!subscribed_) return;
    SimulatedActivity::OnCall().Remove(onCall_);
    BWAnalyst::onEvent.Remove(onAnalytics_);
    AudioLog::started().Remove(onSound_);
    // A negative id means that no log sink was added, as in a run without --log.
    if (logSink_ >= 0) Debug::RemoveSink(logSink_);
    logSink_ = -1;
    StoreNotices::Unsubscribe(storeNotices_);
    storeNotices_ = -1;
    for (int id : watches_) Engine::UnwatchEnabled(id);
    watches_.clear();
    enabledPopups_.clear();
    newTips_.clear();
    subscribed_ = false;
}

void TimelineWatcher::Poll() {
    PollSkyTimeline(*this);
    // Enabled popups, in creation order: one that shows is printed when it
    // opens and whenever what it shows changes.
    for (auto it = openPopups_.begin(); it != openPopups_.end();)
        it = enabledPopups_.count(it->first) ? std::next(it) : openPopups_.erase(it);
    for (auto& [id, ref] : enabledPopups_) {
        GameObject* popup = ref.get();
        // An entry can stay while its object is gone or hidden under a disabled canvas. Forgetting
        // its text makes the next showing count as an opening. The erase touches openPopups_, not
        // the map this loop walks.
        if (!popup || !Shown(popup)) {
            openPopups_.erase(id);
            continue;
        }
        std::string shown = DescribePopup(popup);
        auto was = openPopups_.find(id);
        if (was == openPopups_.end() || was->second != shown) Print("popup", shown);
        // The text is moved away here, so this has to come after the comparison and the print.
        openPopups_[id] = std::move(shown);
    }

    // Tips enabled since the last look, once each, with the text they show.
    std::vector<Ref<Behaviour>> tips;
    // Taken out in one step, so a tip that is enabled during the loop waits for the next poll
    // instead of changing the vector being walked.
    tips.swap(newTips_);
    for (const Ref<Behaviour>& ref : tips) {
        // The cast holds because newTips_ is filled only by the watch on TipsUnit.
        auto* tip = static_cast<TipsUnit*>(ref.get());
        // The insert fails for a tip that was printed before, so enabling it again makes no second
        // line. It stands last in the chain, so a tip that is not active is not marked as seen and
        // can still be printed when it is enabled again.
        if (!tip || !tip->isActiveAndEnabled() || !seenTips_.insert(tip->GetInstanceID()).second) continue;
        Print("tip", tip->showText ? OneLine(tip->showText->visibleText()) : "");
    }

    // Application::isQuitting() may hold for many polls; quit_ makes the line appear once.
    if (!quit_ && Application::isQuitting()) {
        quit_ = true;
        Print("quit", "");
    }
}

namespace {

int Run_::RunWhile(const std::function<bool()>& keepGoing, const ScriptLine* line, double limit,
                   const std::string& what) {
    // Unused when limit is negative, which stands for no time-out of the line's own.
    double until = Time::unscaledTime() + limit;
    // The condition is asked before each frame, so one that is already met costs no frame. A
    // counter of 2 tested with frames-- > 0 is asked at 2, 1 and 0 and so runs exactly two frames.
    while (keepGoing()) {
        if (watcher_.quit()) return -1;  // the script loop tells what the quit means
        // Tested before the run's own limit, so when both have passed the message gives the line's
        // reason.
        if (limit >= 0 && Time::unscaledTime() + 1e-9 >= until) return Fail(line, what);
        if (!TimeLeft()) return OutOfTime(line);
        // The result can be ignored, as the quit is tested at the top of the loop.
        StepFrame();
    }
    // The frame that met the condition may also have passed --max-time, and then the run still
    // fails.
    if (!TimeLeft()) return OutOfTime(line);
    return -1;
}

int Run_::TapWhenReady(const ScriptLine& line, const std::function<bool()>& tap) {
    // The first try runs no frame, so a control that is already there is tapped without moving the
    // clock.
    if (tap()) return -1;
    bool tapped = false;
    // RunWhile returns only its own status, so tapped keeps what the latest try gave.
    int status = RunWhile([&] { return !(tapped = tap()); }, &line, line.seconds, "");
    if (status >= 0 && !tapped) {
        char waited[64];
        std::snprintf(waited, sizeof waited, " (waited %g s)", line.seconds);
        return Fail(&line, UIDriver::lastError() + waited);
    }
    return status;
}

int Run_::AutoDrive(const ScriptLine& line) {
    bool started = false;
    char why[96];
    std::snprintf(why, sizeof why, "the auto-drive found no route in the current chunk within %g s", line.seconds);
    // The word "heedless" anywhere in the text turns this off.
    const bool heed = line.text.find("heedless") == std::string::npos;
    int status = RunWhile([&] { return !(started = StartAutoDrive(heed)); }, &line, line.seconds, why);
    // A quit during the wait also gives -1, so the line depends on started and not on the status.
    if (started) watcher_.Print("vehicle", "autodrive");
    return status;
}

void Run_::StartClocks() {
    // With --date the wall clock starts at the given moment and runs on simulated time, so a
    // scripted run sees the same dates each time.
    if (options_.hasDate)
        WallClock::FollowSimulatedTime(options_.date);
    else
        WallClock::UseSystem();
}

int Run_::Go(const std::vector<ScriptLine>& script) {
    // The channel, the seed and the traffic switch are all set before Engine::Init, which makes
    // them hold from the engine's start.
    UseChannel(options_.channelType);
    Random::InitState(options_.seed);  // every engine start reseeds from it
    Scenes::SetTrafficAllowed(options_.window || options_.traffic);
    Engine::Init();
    StartClocks();
    StartDrawing(script);
    Scenes::RegisterBuildList();
    // Both subscriptions stand before the first LoadScene, so the first scene and the popups it
    // opens reach the timeline.
    watcher_.Subscribe();
    SubscribeChannelTimeline(watcher_);
    // A collision hard enough for the trip controller to vibrate the phone
    // (a light shake does nothing on a phone either).
    Handler<bool> onHit([this](bool strong) {
        if (strong) watcher_.Print("vehicle", "hit");
    });
    PlayerController::vibrate.Add(onHit);
    // --scene takes the place of the build list's first scene. Main has already checked the name.
    if (!options_.scene.empty()) SceneManager::LoadScene(options_.scene);
    else if (SceneManager::sceneCountInBuildSettings() > 0) SceneManager::LoadScene(0);
    // Prints what loading has opened before the first script line acts on it.
    watcher_.Poll();

    int status = -1;
    for (size_t i = 0; i < script.size() && status < 0; ++i) {
        const ScriptLine& line = script[i];
        if (watcher_.quit()) {
            // The run ends with the game; only lines that ask nothing of it may remain.
            for (size_t j = i; j < script.size() && status < 0; ++j) {
                // The check begins at the line that was about to run. If "wait 1" and "tap OK" are
                // left, the wait is passed over and the tap fails under its own line number.
                const std::string& rest = script[j].command;
                if (rest != "wait" && rest != "quit" && rest != "print-ui" && rest != "screenshot")
                    status = Fail(&script[j], "the game quit before this line");
            }
            break;
        }
        const std::string& cmd = line.command;
        // A window's frames vary in length, so this wait is measured on the clock. The one below
        // counts fixed frames, 0.5 s being 30, and so does not depend on how added times round.
        if (cmd == "wait" && options_.window) {
            double until = Time::unscaledTime() + line.seconds;
            status = RunWhile([until] { return Time::unscaledTime() < until; }, &line, -1, "");
        } else if (cmd == "wait") {
            long frames = std::lround(line.seconds * kFramesPerSecond);
            status = RunWhile([&frames] { return frames-- > 0; }, &line, -1, "");
        } else if (cmd == "wait-scene") {
            char why[96];
            std::snprintf(why, sizeof why, "the scene did not become active within %g s", line.seconds);
            // A line without a time-out carries -1 seconds, so only --max-time ends its wait.
            status = RunWhile([&] { return ActiveScene() != line.text; }, &line, line.seconds, why);
        } else if (cmd == "tap") {
            status = TapWhenReady(line, [&] { return UIDriver::TapText(line.text); });
        } else if (cmd == "tap-if") {
            // Only a control that is there: a later start shows no consent popup.
            if (UIDriver::ControlForText(line.text) && !UIDriver::TapText(line.text))
                status = Fail(&line, UIDriver::lastError());
        } else if (cmd == "tap-path") {
            status = TapWhenReady(line, [&] { return UIDriver::TapPath(line.text); });
        } else if (cmd == "type") {
            // "type PATH TEXT": the field at PATH takes the text as typed, then the done key.
            const size_t space = line.text.find(' ');
            // The path ends at the first space and the rest is typed as it stands, further spaces
            // included: "type A/B my name" types "my name" into A/B. ParseScript has refused a
            // line with no space.
            const std::string path = line.text.substr(0, space), text = line.text.substr(space + 1);
            // A copy carries the time-out, since type takes no wait in the script and line is
            // const.
            ScriptLine wait = line;
            wait.seconds = 5.0;
            status = TapWhenReady(wait, [&] { return UIDriver::TypeInto(path, text, true); });
        } else if (cmd == "key") {
            // "k+e": the keys before the last are held while the last is
            // pressed.
            std::vector<KeyCode> keys;
            for (const std::string& name : SplitKeyChord(line.text)) {
                KeyCode key;
                // The result needs no test, as ParseScript has refused unknown names.
                // SplitKeyChord returns at least one name, so keys.back() below has something to
                // return.
                Input::KeyFromName(name, key);
                keys.push_back(key);
            }
            // The calls are made in this order before a frame runs: "k+e" gives k down, e pressed,
            // k up.
            for (size_t i = 0; i + 1 < keys.size(); ++i) Input::InjectKeyDown(keys[i]);
            Input::InjectKeyPress(keys.back());
            for (size_t i = 0; i + 1 < keys.size(); ++i) Input::InjectKeyUp(keys[i]);
            // Down on the next frame, up on the one after.
            long frames = 2;
            status = RunWhile([&frames] { return frames-- > 0; }, &line, -1, "");
        } else if (cmd == "expect-text") {
            // Looks once and does not wait, so a text that needs time to appear needs a wait line
            // before it.
            if (!VisibleContains(line.text)) status = Fail(&line, "no visible text contains \"" + line.text + "\"");
        } else if (cmd == "expect-no-text") {
            if (VisibleContains(line.text)) status = Fail(&line, "a visible text contains \"" + line.text + "\"");
        } else if (cmd == "print-ui") {
            watcher_.Print("ui", "");
            std::istringstream ui(UIDriver::PrintVisibleUI());
            // The rows go to the stream without a stamp, under the one stamped "ui" line. They do
            // not pass through Print, so they are flushed here.
            for (std::string row; std::getline(ui, row);) watcher_.out() << "  " << row << '\n';
            watcher_.out().flush();
        } else if (cmd == "screenshot") {
            status = TakeScreenshot(line);
        } else if (cmd == "click") {
            status = Click(line);

        } else if (cmd == "channel") {
            std::string why;
            if (!RunChannelCommand(line.text, watcher_, why)) status = Fail(&line, why);
        } else if (cmd == "quit") {
            // Ends the loop at once and also skips the --until-scene wait and the free play below,
            // as both ask for a status below zero.
            status = kExitOk;
        } else if (cmd == "print-camera") {
            watcher_.Print("camera", DescribeCamera());
        } else if (cmd == "print-vehicle") {
            watcher_.Print("vehicle", DescribePlayerVehicle());
        } else if (cmd == "print-traffic") {
            watcher_.Print("traffic", DescribeTraffic());
        } else if (cmd == "print-npc-looks") {
            watcher_.Print("npc", DescribeNpcLooks());
        } else if (cmd == "print-crossing") {
            watcher_.Print("crossing", DescribeCrossing());
        } else if (cmd == "print-people") {
            watcher_.Print("people", DescribePeople());
        } else if (cmd == "print-paint") {
            watcher_.Print("paint", DescribePlayerPaint());
        } else if (cmd == "print-minimap") {
            watcher_.Print("minimap", DescribeMinimap());
        } else if (cmd == "print-lamps") {
            watcher_.Print("lamps", DescribeLamps());
        } else if (IsSkyCommand(cmd)) {
            std::string printed, why;
            if (!RunSkyCommand(line, printed, why))
                status = Fail(&line, why);
            else if (!printed.empty())
                watcher_.Print("sky", printed);
        } else if (cmd == "autodrive") {
            status = AutoDrive(line);
        } else if (IsTouchCommand(cmd)) {
            status = Touch(line);
        } else if (cmd == "hold") {
            StartVehicleHold(line);
            long frames = std::lround(line.seconds * kFramesPerSecond);
            // The next line runs only after the hold's seconds have passed, 0.25 s being 15
            // frames.
            status = RunWhile([&frames] { return frames-- > 0; }, &line, -1, "");
        }
        if (status < 0) watcher_.Poll();  // what a tap or key opened
    }

    if (status < 0 && !options_.untilScene.empty() && !watcher_.quit()) {
        ScriptLine until{0, "--until-scene", options_.untilScene, -1.0};
        status = RunWhile([&] { return ActiveScene() != options_.untilScene; }, &until, -1, "");
    }
    if (status < 0 && script.empty() && options_.untilScene.empty()) {
        // Nothing to complete: play until the time is up.
        while (!watcher_.quit() && Time::unscaledTime() + kFrame <= options_.maxTime + 1e-9) StepFrame();
    }
    if (status < 0) status = kExitOk;

    // Failures above only set the status, so each way out of the loop passes through here. Fingers
    // and handlers are taken off while the engine still stands, and the renderer stops last.
    LiftAllFingers();
    // onHit lives in this call and captures this, so it has to be removed before Go returns.
    PlayerController::vibrate.Remove(onHit);
    UnsubscribeChannelTimeline();
    watcher_.Unsubscribe();
    Engine::Shutdown();
    RenderSystem::Stop();
    return status;
}

}  // namespace

// ---- options and script ----

std::string Usage() {
    return "usage: truckgame [--data-dir DIR] [--script FILE|-] [--scene NAME] [--until-scene NAME] [--max-time SECONDS]\n"
           "                 [--seed N] [--date \"YYYY-MM-DD HH:MM\"] [--log] [--dump-store] [--window] [--traffic]\n"
           "                 [--size WxH] [--channel NAME]\n";
}

bool ParseDate(const std::string& text, int64_t& unixSeconds) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    const int n = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second,
                              &tail);
    // The number of fields read has to match the exact length, which enforces leading zeros:
    // "2024-05-01" has three fields and 10 characters, while "2024-5-1" has only 8 and fails. An
    // hour without minutes gives four fields and fits no shape; a character after the seconds
    // gives seven.
    const bool shape = n == 3 ? text.size() == 10 : n == 5 ? text.size() == 16 : n == 6 && text.size() == 19;
    // Only the lower bound of the day is tested here; the round trip below finds days the month
    // does not have.
    if (!shape || year < 1970 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59)
        return false;
    const LocalDateTime at = WallClock::ToLocal(WallClock::FromLocal(year, month, day, hour, minute, second));
    if (at.month != month || at.day != day) return false;  // 31 April and the like
    unixSeconds = WallClock::FromLocal(year, month, day, hour, minute, second);
    return true;
}

namespace {
bool ParseSize(const std::string& v, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    // The fourth field is there to catch leftovers: "640x480" reads three items, "640x480p" reads
    // four and fails.
    if (std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) return false;
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    // Written only after all the tests, so a refused size leaves the options as they were.
    width = w;
    height = h;
    return true;
}
}  // namespace

bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as it stands, even one that begins with "--", and moves i past
        // it. When an option is repeated, the last value stands.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--data-dir") {
            if (!value(options.dataDir)) return false;
        } else if (a == "--script") {
            if (!value(options.script)) return false;
        } else if (a == "--until-scene") {
            if (!value(options.untilScene)) return false;
        } else if (a == "--max-time") {
            if (!value(v)) return false;
            if (!ReadNumber(v, options.maxTime)) {
                error = "--max-time needs a number of seconds, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--seed") {
            if (!value(v)) return false;
            if (!ParseSeed(v, options.seed)) {
                error = "--seed needs a whole number of plain digits, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--scene") {
            if (!value(options.scene)) return false;
        } else if (a == "--channel") {
            if (!value(v)) return false;
            if (!ParseChannel(v, options.channelType, error)) return false;
        } else if (a == "--date") {
            if (!value(v)) return false;
            if (!ParseDate(v, options.date)) {
                error = "--date needs \"YYYY-MM-DD HH:MM\" (or with :SS, or a date alone), not \"" + v + "\"";
                return false;
            }
            options.hasDate = true;
        } else if (a == "--log") {
            options.log = true;
        } else if (a == "--dump-store") {
            options.dumpStore = true;
        } else if (a == "--window") {
            options.window = true;
        } else if (a == "--traffic") {
            options.traffic = true;
        } else if (a == "--size") {
            if (!value(v)) return false;
            if (!ParseSize(v, options.width, options.height)) {
                error = "--size needs WIDTHxHEIGHT in pixels (16 to 8192), not \"" + v + "\"";
                return false;
            }
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

namespace {
// "TEXT [SECONDS]": a last word that is a number is the wait, unless it is
// the only word.
void SplitTapWait(ScriptLine& line, double defaultSeconds) {
    line.seconds = defaultSeconds;
    // "OK 2" becomes the text "OK" with a wait of 2 s, while "7" alone stays a text. A caption
    // that ends in a number needs its wait written out: "Level 3 5" taps "Level 3" for up to 5 s.
    size_t space = line.text.find_last_of(" \t");
    if (space == std::string::npos) return;
    double seconds = 0.0;
    if (!ReadNumber(line.text.substr(space + 1), seconds)) return;
    line.seconds = seconds;
    line.text = Trim(line.text.substr(0, space));
}
}  // namespace

bool ParseScript(std::istream& in, std::vector<ScriptLine>& lines, std::string& error) {
    static const std::set<std::string> kWithText = {"tap",         "tap-if",         "tap-path",   "key",
                                                    "expect-text", "expect-no-text", "screenshot", "type"};
    constexpr double kTapWait = 5.0;
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counted before blank lines and comments are skipped, so messages give the line's real
        // place in the script.
        ++number;
        // A '#' anywhere starts a comment, so no caption, path or file name in a script can
        // contain one.
        size_t hash = raw.find('#');
        if (hash != std::string::npos) raw.erase(hash);
        std::string text = Trim(raw);
        if (text.empty()) continue;
        ScriptLine line;
        line.number = number;
        size_t space = text.find_first_of(" \t");
        line.command = text.substr(0, space);
        line.text = space == std::string::npos ? "" : Trim(text.substr(space));
        // Returns false in each case, so "return bad(...)" both sets the message and leaves the
        // parser.
        auto bad = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        };
        if (line.command == "wait") {
            if (!ReadNumber(line.text, line.seconds)) return bad("wait needs a number of seconds");
        } else if (line.command == "wait-scene") {
            std::istringstream words(line.text);
            std::string name, timeout, extra;
            // A third word lands in extra and is refused, so a scene name cannot contain a space
            // here.
            words >> name >> timeout >> extra;
            if (name.empty() || !extra.empty()) return bad("wait-scene needs a scene name and an optional time-out");
            line.text = name;
            // Stands for no time-out, which RunWhile reads from a negative limit.
            line.seconds = -1.0;
            if (!timeout.empty() && !ReadNumber(timeout, line.seconds))
                return bad("wait-scene's time-out must be a number of seconds");
        } else if (kWithText.count(line.command)) {
            if (line.text.empty()) return bad(line.command + " needs a text");
            // Only these two read a wait at the end; in the other texts a last number stays part
            // of the text.
            if (line.command == "tap" || line.command == "tap-path") SplitTapWait(line, kTapWait);
            if (line.command == "type" && line.text.find(' ') == std::string::npos)
                return bad("type needs a path and the text to type");
            if (line.command == "key") {
                // Every name of a chord is checked now, because Go looks the names up again
                // without testing the result.
                for (const std::string& name : SplitKeyChord(line.text)) {
                    KeyCode key;
                    if (!Input::KeyFromName(name, key) || key == KeyCode::None)
                        return bad("unknown key \"" + name + "\"");
                }
            }
        } else if (IsVehicleCommand(line.command)) {
            std::string why;
            if (!ParseVehicleCommand(line, why)) return bad(why);
        } else if (IsSkyCommand(line.command)) {
            std::string why;
            if (!ParseSkyCommand(line, why)) return bad(why);
        } else if (IsTouchCommand(line.command)) {
            std::string why;
            if (!ParseTouchCommand(line, why)) return bad(why);
        } else if (line.command == "click") {
            std::istringstream words(line.text);
            double x = -1, y = -1;
            std::string extra;
            // Reading extra succeeds only if a third word is there, and that makes the line bad.
            if (!(words >> x >> y) || (words >> extra) || x < 0 || y < 0)
                return bad("click needs two pixel coordinates, X from the left and Y from the top");

        } else if (line.command == "channel") {
            std::string why;
            if (!ParseChannelCommand(line.text, why)) return bad(why);
        } else if (line.command == "print-ui" || line.command == "quit" || line.command == "print-camera" ||
                   line.command == "print-paint" || line.command == "print-minimap" ||
                   line.command == "print-lamps" || line.command == "print-npc-looks") {
            if (!line.text.empty()) return bad(line.command + " takes nothing after it");
        } else {
            return bad("unknown command \"" + line.command + "\"");
        }
        // On a bad line the ones before it are already in lines, so a caller has to go by the
        // return value.
        lines.push_back(line);
    }
    return true;
}

int Run(const Options& options, const std::vector<ScriptLine>& script, std::ostream& out, std::ostream& err) {
    // The stores are closed before the data path changes and reloaded after it, so a second run in
    // the same process does not go on with the former folder's values.
    PlayerPrefs::Close();
    SaveStore::Close();
    StoreNotices::Clear();
    // Subscribed before the reloads below, so that notices about reading the stores reach err too.
    const int toStandardError =
        StoreNotices::Subscribe([&err](const StoreNotice& notice) { err << "truckgame: " << notice.line << '\n'; });
    Application::SetPersistentDataPath(options.dataDir);
    PlayerPrefs::Reload();
    SaveStore::Reload();

    // The list decides the exit status at the end, so errors of an earlier run must not be left in
    // it.
    AssetErrors::Clear();
    const int assetsToStandardError =
        AssetErrors::Subscribe([&err](const std::string& line) { err << "truckgame: asset " << line << '\n'; });

    int status = kExitOk;
    if (options.dumpStore) {
        std::vector<std::pair<std::string, std::string>> all = PlayerPrefs::Dump();
        for (auto& entry : SaveStore::Dump()) all.push_back(entry);
        // The sort is stable, so when both stores hold the same key the PlayerPrefs entry comes
        // first.
        std::stable_sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.first < b.first; });
        for (auto& [key, value] : all) out << key << " = " << EscapeBreaks(value) << '\n';
    } else {
        status = Run_(options, out, err).Go(script);
    }
    AssetErrors::Unsubscribe(assetsToStandardError);
    // A run that met a missing or broken asset did not do all it was asked.
    if (status == kExitOk && !AssetErrors::All().empty()) {
        err << "truckgame: the run met a missing or broken asset (above)\n";
        status = kExitFailed;
    }
    // The stores close before the notices are unsubscribed, so trouble met while closing is still
    // reported.
    PlayerPrefs::Close();
    SaveStore::Close();
    StoreNotices::Unsubscribe(toStandardError);
    return status;
}

int Main(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    Options options;
    std::string error;
    if (!ParseOptions(args, options, error)) {
        err << "truckgame: " << error << '\n' << Usage();
        return kExitBadInput;
    }
    if (!CheckOptions(options, error)) {
        err << "truckgame: " << error << '\n';
        return kExitBadInput;
    }
    if (!options.scene.empty()) {
        // Go registers the list again later; it is needed here already, because BuildIndexOf looks
        // the name up in it before any engine starts.
        Scenes::RegisterBuildList();
        if (SceneManager::BuildIndexOf(options.scene) < 0) {
            std::string names;
            for (int i = 0; i < SceneManager::sceneCountInBuildSettings(); ++i)
                names += (i ? ", " : "") + SceneManager::BuildSceneName(i);
            err << "truckgame: --scene " << options.scene << " is not a scene of the game; the scenes are " << names
                << '\n';
            return kExitBadInput;
        }
    }
    std::vector<ScriptLine> script;
    if (!options.script.empty() && !options.dumpStore) {
        // Declared outside the branch that opens it, because source may point at it until
        // ParseScript is done.
        std::ifstream file;
        std::istream* source = &in;
        if (options.script != "-") {
            file.open(options.script);
            if (!file) {
                err << "truckgame: cannot read the script " << options.script << '\n';
                return kExitBadInput;
            }
            source = &file;
        }
        if (!ParseScript(*source, script, error)) {
            err << "truckgame: " << options.script << ": " << error << '\n';
            return kExitBadInput;
        }
        // Has to come before Go, which turns seconds into frame counts with lround; a huge number
        // would not fit the result.
        BoundScriptTimes(options, script);
        // Folders are checked before the game starts, so a wrong path does not first show at the
        // end of a long run.
        for (const ScriptLine& line : script) {
            if (line.command != "screenshot") continue;
            if (!CheckScreenshotPath(line.text, error)) {
                err << "truckgame: " << options.script << ": line " << line.number << ": " << error << '\n';
                return kExitBadInput;
            }
        }
    }
    return Run(options, script, out, err);
}

}  // namespace TruckGame
