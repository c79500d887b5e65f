/*
 * Turns injected key, touch, mouse and scroll events into input state that stays the same for a
 * whole frame. The Inject functions stamp each event with a later frame and queue it; the first
 * query of a frame runs Sync, which applies what is due and works out the flags that last one
 * frame. A key, a finger or the pointer takes at most one event per frame, so a press and its
 * release queued together are both seen. While touch simulation is on, the first finger also acts
 * as the pointer and as Mouse0. The state is shared by all of Input and is rebuilt by Reset, which
 * the engine's init hook calls.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"

namespace Platform {
namespace {

constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::Count_);
// The longest gap in real seconds between two touch-downs of one finger id that still counts as a
// repeated tap.
constexpr double kMultiTapWindow = 0.5;
// Applied to pointer movement and to the wheel: a movement of 30 reads as 3.0 on the axis.
constexpr float kMouseAxisScale = 0.1f;

const char* const kKeyNames[] = {
#define PLATFORM_KEYCODE_NAME(id, text) text,
    PLATFORM_KEYCODES(PLATFORM_KEYCODE_NAME)
#undef PLATFORM_KEYCODE_NAME
};
// The names are looked up by enum value. This catches a name missing from the list, but not two
// names in the wrong order.
static_assert(sizeof(kKeyNames) / sizeof(kKeyNames[0]) == kKeyCount, "one name per key");

size_t Index(KeyCode k) { return static_cast<size_t>(k); }

// held lasts from event to event, while down and up are cleared when Sync reaches a new frame.
struct KeyState {
    bool held = false;
    bool down = false;  // this frame
    bool up = false;    // this frame
};
struct KeyEvent {
    long frame;
    KeyCode key;
    bool down;
};

// A touch as readers see it. An ended finger stays in the list for the frame of its end, so that
// the Ended phase can be read, and is removed by the next frame's Sync.
struct Finger {
    int id = 0;
    Vector2 position;
    Vector2 delta;
    float deltaTime = 0.0f;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
    long eventFrame = 0;  // the frame of its last event
};
struct TouchEvent {
    long frame;
    int id;
    TouchPhase phase;
    Vector2 position;
};
// Lets InjectTouch judge an event against those still queued, such as an Ended sent right after
// its Began, before a frame has shown the finger at all.
struct FingerSchedule {
    long lastFrame = -1;  // frame of the last event queued
    bool down = false;    // down after everything queued
};
// Kept apart from Finger because the count must outlive the finger's entry, which goes after the
// touch ends. The far-off starting time makes a first touch count as 1.
struct TapHistory {
    double lastBegan = -1e9;
    int count = 0;
};

struct MouseEvent {
    long frame;
    Vector2 position;
};

struct InputState {
    // Starting at -1 makes the first Sync after a reset do its work even on frame 0.
    long frame = -1;  // the frame the state below describes
    std::array<KeyState, kKeyCount> keys{};
    std::vector<KeyEvent> keyEvents;
    std::array<long, kKeyCount> keyLastFrame{};
    // Valid only while keyLastFrame lies beyond the current frame; after that, held in keys is the
    // state to trust.
    std::array<bool, kKeyCount> keyScheduledDown{};

    std::vector<Finger> fingers;
    std::vector<TouchEvent> touchEvents;
    std::map<int, FingerSchedule> fingerSchedule;
    std::map<int, TapHistory> taps;

    Vector2 mouse;
    Vector2 mouseDelta;
    std::vector<MouseEvent> mouseEvents;
    long mouseLastFrame = -1;
    Vector2 scroll;
    // Collects the scrolls injected for scrollFrame; -1 there means none is waiting.
    Vector2 pendingScroll;
    long scrollFrame = -1;

    Vector3 acceleration{0.0f, 0.0f, -1.0f};
    bool multiTouch = true;
    bool touchSupported = true;
    bool mousePresent = false;
    bool simulateMouse = true;

    std::set<std::string> warned;

    // The braces above fill the array with zeros, and 0 is a real frame, so the mark for "nothing
    // queued" is set here.
    InputState() { keyLastFrame.fill(-1); }
};

InputState& Raw() {
    // Never deleted, so code that runs in static destructors at exit can still reach it.
    static InputState* s = new InputState();
    return *s;
}

InputState& S() {
    // Registers the reset once, on the first use of the input state. Reset itself goes through Raw
    // and does not depend on this.
    static const bool hooked = [] {
        Engine::AddInitHook([] { Input::Reset(); });
        return true;
    }();
    (void)hooked;
    return Raw();
}

void WarnOnce(InputState& s, const std::string& message) {
    // insert reports true only for a new message, so a wrong name asked for in every frame is
    // logged once until Reset empties the set.
    if (s.warned.insert(message).second) Debug::LogWarning(message);
}

// Brings the state to the current frame: applies every event stamped up to
// it; the "this frame" flags are those of events stamped with it.
InputState& Sync() {
    auto& s = S();
    long now = Time::frameCount();
    // Further calls in the same frame change nothing. No event is missed by this, because injected
    // events are stamped for the next frame at the earliest.
    if (s.frame == now) return s;
    if (now < s.frame) {
        // The clock went back without an Init: start over.
        s.keyEvents.clear();
        s.touchEvents.clear();
        s.mouseEvents.clear();
        s.fingerSchedule.clear();
        // Old stamps would hold new events back: with 500 left here and the clock at 3, NextSlot
        // would return 501 instead of 4.
        s.keyLastFrame.fill(-1);
        s.mouseLastFrame = -1;
        s.scrollFrame = -1;
    }
    s.frame = now;

    // Keys.
    for (auto& k : s.keys) k.down = k.up = false;
    {
        // Events still to come are moved to the front in their order, and the resize cuts off the
        // applied ones. The touch and mouse queues work the same way.
        size_t kept = 0;
        for (size_t i = 0; i < s.keyEvents.size(); ++i) {
            const KeyEvent e = s.keyEvents[i];
            if (e.frame > now) {
                s.keyEvents[kept++] = e;
                continue;
            }
            KeyState& k = s.keys[Index(e.key)];
            k.held = e.down;
            // An event from a frame in which nothing called Sync still changes held but sets no
            // flag: a press stamped 11 and first read on 12 is held, not down.
            if (e.frame == now) (e.down ? k.down : k.up) = true;
        }
        s.keyEvents.resize(kept);
    }

    // Touches.
    {
        size_t kept = 0;
        double realNow = Time::unscaledTime();
        for (size_t i = 0; i < s.touchEvents.size(); ++i) {
            const TouchEvent e = s.touchEvents[i];
            if (e.frame > now) {
                s.touchEvents[kept++] = e;
                continue;
            }
            // An ended finger does not match, so only a new Began can bring its id back.
            auto it = std::find_if(s.fingers.begin(), s.fingers.end(), [&](const Finger& f) {
                return f.id == e.id && f.phase != TouchPhase::Ended && f.phase != TouchPhase::Canceled;
            });
            if (e.phase == TouchPhase::Began) {
                // A finger that ended on an earlier frame and begins again.
                s.fingers.erase(std::remove_if(s.fingers.begin(), s.fingers.end(),
                                               [&](const Finger& f) { return f.id == e.id; }),
                                s.fingers.end());
                Finger f;
                f.id = e.id;
                f.position = e.position;
                f.phase = TouchPhase::Began;
                f.eventFrame = e.frame;
                TapHistory& tap = s.taps[e.id];
                // Touch-downs at 10.0, 10.3 and 10.9 seconds give counts of 1, 2 and 1, since the
                // last gap is 0.6.
                tap.count = realNow - tap.lastBegan <= kMultiTapWindow ? tap.count + 1 : 1;
                tap.lastBegan = realNow;
                f.tapCount = tap.count;
                // New fingers join at the back, so the front one, which drives the simulated
                // mouse, is the one that has been listed longest.
                s.fingers.push_back(f);
            } else if (it != s.fingers.end()) {
                // The delta needs the old position, so it comes before the position is
                // overwritten.
                it->delta = e.position - it->position;
                it->position = e.position;
                it->phase = e.phase;
                it->deltaTime = Time::unscaledDeltaTime();
                it->eventFrame = e.frame;
            }
        }
        s.touchEvents.resize(kept);
        // Fingers without an event on this frame: gone after their end,
        // resting otherwise.
        s.fingers.erase(std::remove_if(s.fingers.begin(), s.fingers.end(),
                                       [&](const Finger& f) {
                                           // An end stamped with this frame is kept for readers;
                                           // one from a frame that was skipped is removed here
                                           // unseen.
                                           return f.eventFrame < now && (f.phase == TouchPhase::Ended ||
                                                                         f.phase == TouchPhase::Canceled);
                                       }),
                        s.fingers.end());
        for (auto& f : s.fingers)
            if (f.eventFrame < now) {
                // This is also what limits Began to a single frame when no further event follows.
                f.phase = TouchPhase::Stationary;
                f.delta = Vector2::zero;
                f.deltaTime = 0.0f;
            }
    }

    // Mouse.
    {
        size_t kept = 0;
        bool movedNow = false;
        Vector2 beforeNow = s.mouse;
        for (size_t i = 0; i < s.mouseEvents.size(); ++i) {
            const MouseEvent e = s.mouseEvents[i];
            if (e.frame > now) {
                s.mouseEvents[kept++] = e;
                continue;
            }
            if (e.frame == now) {
                // The delta covers this frame's event only. With the pointer at x = 10 and events
                // for x = 20 on frame 5 and x = 50 on frame 6, a first Sync on frame 6 gives 30,
                // not 40.
                beforeNow = s.mouse;
                movedNow = true;
            }
            s.mouse = e.position;
        }
        s.mouseEvents.resize(kept);
        s.mouseDelta = movedNow ? s.mouse - beforeNow : Vector2::zero;
        if (s.scrollFrame == now) {
            s.scroll = s.pendingScroll;
            s.pendingScroll = Vector2::zero;
            s.scrollFrame = -1;
        } else {
            s.scroll = Vector2::zero;
            // A scroll whose frame passed without a Sync is dropped, so it does not turn up late.
            if (s.scrollFrame >= 0 && s.scrollFrame < now) {
                s.pendingScroll = Vector2::zero;
                s.scrollFrame = -1;
            }
        }
        // The pointer follows the first finger and stays where it lifted.
        if (s.simulateMouse && !s.fingers.empty()) s.mouse = s.fingers.front().position;
    }
    return s;
}

// The frame a new event of a channel lands on: the next frame, or the one
// after the channel's last queued event.
long NextSlot(long lastQueued) { return std::max(Time::frameCount() + 1, lastQueued + 1); }

// The finger may be in its last frame, so callers check the phase. The pointer leads into the
// finger list and must not be kept past the next Sync.
const Finger* PrimaryFinger(const InputState& s) {
    return s.simulateMouse && !s.fingers.empty() ? &s.fingers.front() : nullptr;
}

// Keeps the array indexes in range. It also makes None read as not pressed, which the button table
// relies on where a button has just one key.
bool ValidKey(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count_; }

std::string Lower(std::string text) {
    // tolower is undefined for negative values other than EOF, hence the cast to unsigned char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Only the name asked for is lowered, so a name in the key list has to be in lower case to be
// found.
bool LookUpKey(const std::string& name, KeyCode& key) {
    static const std::unordered_map<std::string, KeyCode> byName = [] {
        std::unordered_map<std::string, KeyCode> m;
        // Starts at 1 to leave out None. emplace keeps an existing entry, so a spelling added
        // below cannot take over a listed name.
        for (size_t i = 1; i < kKeyCount; ++i) m.emplace(kKeyNames[i], static_cast<KeyCode>(i));
        // Spellings people use besides the names above.
        m.emplace("esc", KeyCode::Escape);
        m.emplace("left control", KeyCode::LeftControl);
        m.emplace("right control", KeyCode::RightControl);
        m.emplace("up arrow", KeyCode::UpArrow);
        m.emplace("down arrow", KeyCode::DownArrow);
        m.emplace("left arrow", KeyCode::LeftArrow);
        m.emplace("right arrow", KeyCode::RightArrow);
        return m;
    }();
    auto it = byName.find(Lower(name));
    if (it == byName.end()) return false;
    key = it->second;
    return true;
}

bool NamedKey(const std::string& name, KeyCode& key) {
    if (LookUpKey(name, key)) return true;
    // KeyFromName calls LookUpKey directly and so can test a name without this warning.
    WarnOnce(S(), "Input: unknown key name \"" + name + "\"");
    return false;
}

// Two keys for the same side count once and opposite sides cancel: RightArrow with D gives 1,
// RightArrow with A gives 0.
int Direction(KeyCode plusA, KeyCode plusB, KeyCode minusA, KeyCode minusB) {
    int v = 0;
    if (Input::GetKey(plusA) || Input::GetKey(plusB)) ++v;
    if (Input::GetKey(minusA) || Input::GetKey(minusB)) --v;
    return v;
}

struct ButtonKeys {
    KeyCode a;
    KeyCode b;
};
// Button names must match exactly, capitals included, unlike key names.
bool FindButton(const std::string& name, ButtonKeys& out) {
    static const std::map<std::string, ButtonKeys> buttons = {
        {"Fire1", {KeyCode::LeftControl, KeyCode::Mouse0}}, {"Fire2", {KeyCode::LeftAlt, KeyCode::Mouse1}},
        {"Fire3", {KeyCode::LeftShift, KeyCode::Mouse2}},   {"Jump", {KeyCode::Space, KeyCode::None}},
        {"Submit", {KeyCode::Return, KeyCode::KeypadEnter}}, {"Cancel", {KeyCode::Escape, KeyCode::None}},
    };
    auto it = buttons.find(name);
    if (it == buttons.end()) {
        WarnOnce(S(), "Input: unknown button \"" + name + "\"");
        return false;
    }
    out = it->second;
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Keys
// ---------------------------------------------------------------------------
bool Input::GetKey(KeyCode key) {
    if (!ValidKey(key)) return false;
    auto& s = Sync();
    // A touching finger is added to the injected button state and does not replace it: without
    // one, the key's own state decides.
    if (key == KeyCode::Mouse0)
        if (const Finger* f = PrimaryFinger(s); f && f->phase != TouchPhase::Ended && f->phase != TouchPhase::Canceled)
            return true;
    return s.keys[Index(key)].held;
}

bool Input::GetKeyDown(KeyCode key) {
    if (!ValidKey(key)) return false;
    auto& s = Sync();
    if (key == KeyCode::Mouse0)
        if (const Finger* f = PrimaryFinger(s); f && f->phase == TouchPhase::Began) return true;
    return s.keys[Index(key)].down;
}

bool Input::GetKeyUp(KeyCode key) {
    if (!ValidKey(key)) return false;
    auto& s = Sync();
    // Works because Sync leaves the finger in the list for the frame in which it lifts.
    if (key == KeyCode::Mouse0)
        if (const Finger* f = PrimaryFinger(s); f && (f->phase == TouchPhase::Ended || f->phase == TouchPhase::Canceled))
            return true;
    return s.keys[Index(key)].up;
}

bool Input::GetKey(const std::string& name) {
    KeyCode k;
    // The && matters: k has no value when the name is unknown.
    return NamedKey(name, k) && GetKey(k);
}
bool Input::GetKeyDown(const std::string& name) {
    KeyCode k;
    return NamedKey(name, k) && GetKeyDown(k);
}
bool Input::GetKeyUp(const std::string& name) {
    KeyCode k;
    return NamedKey(name, k) && GetKeyUp(k);
}

bool Input::anyKey() {
    auto& s = Sync();
    for (auto& k : s.keys)
        if (k.held) return true;
    // The loop has covered injected mouse buttons already; this call adds a finger acting as
    // Mouse0.
    return GetKey(KeyCode::Mouse0);
}

bool Input::anyKeyDown() {
    auto& s = Sync();
    for (auto& k : s.keys)
        if (k.down) return true;
    return GetKeyDown(KeyCode::Mouse0);
}

bool Input::KeyFromName(const std::string& name, KeyCode& key) { return LookUpKey(name, key); }

std::string Input::KeyName(KeyCode key) {
    size_t i = Index(key);
    // A value outside the enum's range also gives "none" and does not read past the table.
    return i < kKeyCount ? kKeyNames[i] : "none";
}

// ---------------------------------------------------------------------------
// Axes and buttons
// ---------------------------------------------------------------------------
float Input::GetAxisRaw(const std::string& axisName) {
    if (axisName == "Horizontal")
        return static_cast<float>(Direction(KeyCode::RightArrow, KeyCode::D, KeyCode::LeftArrow, KeyCode::A));
    if (axisName == "Vertical")
        return static_cast<float>(Direction(KeyCode::UpArrow, KeyCode::W, KeyCode::DownArrow, KeyCode::S));
    auto& s = Sync();
    if (axisName == "Mouse X" || axisName == "Mouse Y") {
        // mouseDelta comes from injected mouse events alone, so a drag has to be read from the
        // finger. A finger delta of (30, -10) gives 3.0 on "Mouse X" and -1.0 on "Mouse Y".
        Vector2 d = s.mouseDelta;
        if (const Finger* f = PrimaryFinger(s)) d = f->delta;
        return (axisName == "Mouse X" ? d.x : d.y) * kMouseAxisScale;
    }
    if (axisName == "Mouse ScrollWheel") return s.scroll.y * kMouseAxisScale;
    WarnOnce(s, "Input: unknown axis \"" + axisName + "\"");
    return 0.0f;
}

// No smoothing: the value jumps between -1, 0 and 1 for the key axes, as in GetAxisRaw.
float Input::GetAxis(const std::string& axisName) { return GetAxisRaw(axisName); }

bool Input::GetButton(const std::string& buttonName) {
    ButtonKeys b;
    return FindButton(buttonName, b) && (GetKey(b.a) || GetKey(b.b));
}
// Each key is judged alone, so pressing the second key while the first is held reports down again.
// GetButtonUp likewise reports the release of either one.
bool Input::GetButtonDown(const std::string& buttonName) {
    ButtonKeys b;
    return FindButton(buttonName, b) && (GetKeyDown(b.a) || GetKeyDown(b.b));
}
bool Input::GetButtonUp(const std::string& buttonName) {
    ButtonKeys b;
    return FindButton(buttonName, b) && (GetKeyUp(b.a) || GetKeyUp(b.b));
}

// ---------------------------------------------------------------------------
// Touches
// ---------------------------------------------------------------------------
int Input::touchCount() {
    auto& s = Sync();
    int n = static_cast<int>(s.fingers.size());
    // With multi-touch off the other fingers are still tracked, only hidden, and show again once
    // it is switched on.
    return s.multiTouch ? n : std::min(n, 1);
}

Touch Input::GetTouch(int index) {
    auto& s = Sync();
    // Checked against touchCount and not the list's size, so a hidden finger cannot be read by its
    // index.
    if (index < 0 || index >= touchCount()) {
        Debug::LogWarning("Input: GetTouch(" + std::to_string(index) + ") with " + std::to_string(touchCount()) +
                          " touches");
        return Touch{};
    }
    const Finger& f = s.fingers[static_cast<size_t>(index)];
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    t.deltaPosition = f.delta;
    t.deltaTime = f.deltaTime;
    t.phase = f.phase;
    t.tapCount = f.tapCount;
    return t;
}

std::vector<Touch> Input::touches() {
    std::vector<Touch> out;
    int n = touchCount();
    for (int i = 0; i < n; ++i) out.push_back(GetTouch(i));
    return out;
}

bool Input::multiTouchEnabled() { return S().multiTouch; }
// Switches like this one bypass the event queue and apply at once, even in the middle of a frame.
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }
bool Input::touchSupported() { return S().touchSupported; }
void Input::SetTouchSupported(bool supported) { S().touchSupported = supported; }

// ---------------------------------------------------------------------------
// Mouse
// ---------------------------------------------------------------------------
Vector3 Input::mousePosition() {
    Vector2 p = Sync().mouse;
    return Vector3(p.x, p.y, 0.0f);
}

Vector2 Input::mouseScrollDelta() { return Sync().scroll; }

namespace {
bool MouseKey(int button, KeyCode& key) {
    if (button < 0 || button > 6) {
        WarnOnce(S(), "Input: no mouse button " + std::to_string(button));
        return false;
    }
    // Relies on the mouse keys following each other in KeyCode: button 2 is Mouse0 plus 2, which
    // is Mouse2.
    key = static_cast<KeyCode>(Index(KeyCode::Mouse0) + static_cast<size_t>(button));
    return true;
}
}  // namespace

bool Input::GetMouseButton(int button) {
    KeyCode k;
    return MouseKey(button, k) && GetKey(k);
}
bool Input::GetMouseButtonDown(int button) {
    KeyCode k;
    return MouseKey(button, k) && GetKeyDown(k);
}
bool Input::GetMouseButtonUp(int button) {
    KeyCode k;
    return MouseKey(button, k) && GetKeyUp(k);
}

bool Input::mousePresent() { return S().mousePresent; }
void Input::SetMousePresent(bool present) { S().mousePresent = present; }
bool Input::simulateMouseWithTouches() { return S().simulateMouse; }
void Input::SetSimulateMouseWithTouches(bool simulate) { S().simulateMouse = simulate; }

Vector3 Input::acceleration() { return S().acceleration; }

// ---------------------------------------------------------------------------
// Injection
// ---------------------------------------------------------------------------
void Input::InjectKeyDown(KeyCode key) {
    if (!ValidKey(key)) {
        Debug::LogWarning("Input: InjectKeyDown of no key");
        return;
    }
    auto& s = Sync();
    size_t i = Index(key);
    // If an event is still queued, the state after it counts; otherwise what the current frame
    // shows.
    bool downNow = s.keyLastFrame[i] > s.frame ? s.keyScheduledDown[i] : s.keys[i].held;
    if (downNow) return;  // already down: nothing to add
    long frame = NextSlot(s.keyLastFrame[i]);
    s.keyEvents.push_back({frame, key, true});
    s.keyLastFrame[i] = frame;
    s.keyScheduledDown[i] = true;
}

void Input::InjectKeyUp(KeyCode key) {
    if (!ValidKey(key)) {
        Debug::LogWarning("Input: InjectKeyUp of no key");
        return;
    }
    auto& s = Sync();
    size_t i = Index(key);
    // Looking at the queued state lets a release through right after its press, while held is
    // still false. A release of a key that is up is dropped.
    bool downNow = s.keyLastFrame[i] > s.frame ? s.keyScheduledDown[i] : s.keys[i].held;
    if (!downNow) return;  // already up
    long frame = NextSlot(s.keyLastFrame[i]);
    s.keyEvents.push_back({frame, key, false});
    s.keyLastFrame[i] = frame;
    s.keyScheduledDown[i] = false;
}

// Called on frame 10 with the key up and nothing queued, this puts the press on frame 11 and the
// release on 12. If the key is already down, only the release is added.
void Input::InjectKeyPress(KeyCode key) {
    InjectKeyDown(key);
    InjectKeyUp(key);
}

void Input::InjectTouch(int fingerId, TouchPhase phase, const Vector2& position) {
    auto& s = Sync();
    FingerSchedule& sched = s.fingerSchedule[fingerId];
    bool down = sched.down;
    if (sched.lastFrame <= s.frame) {
        // Nothing queued any more: the finger's state is what this frame shows.
        auto it = std::find_if(s.fingers.begin(), s.fingers.end(), [&](const Finger& f) { return f.id == fingerId; });
        down = it != s.fingers.end() && it->phase != TouchPhase::Ended && it->phase != TouchPhase::Canceled;
    }
    // The checks below keep each finger's queue in a valid order, beginning with Began and
    // continuing until Ended or Canceled, so Sync need not repair it.
    bool ends = phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
    if (phase == TouchPhase::Began && down) {
        Debug::LogWarning("Input: touch " + std::to_string(fingerId) + " began while down; read as Moved");
        phase = TouchPhase::Moved;
    } else if (!down && !ends && phase != TouchPhase::Began) {
        Debug::LogWarning("Input: touch " + std::to_string(fingerId) + " moved while up; read as Began");
        phase = TouchPhase::Began;
    } else if (!down && ends) {
        Debug::LogWarning("Input: touch " + std::to_string(fingerId) + " ended while up; ignored");
        return;
    }
    // One event per frame for each finger: Began and two Moved sent together on frame 10 play on
    // 11, 12 and 13.
    long frame = NextSlot(sched.lastFrame);
    s.touchEvents.push_back({frame, fingerId, phase, position});
    sched.lastFrame = frame;
    sched.down = !ends;
}

// Two calls on frame 10 for an idle finger put Began on frames 11 and 13. The second reads
// tapCount 2 if those frames are at most 0.5 real seconds apart.
void Input::InjectTap(int fingerId, const Vector2& position) {
    InjectTouch(fingerId, TouchPhase::Began, position);
    InjectTouch(fingerId, TouchPhase::Ended, position);
}

void Input::InjectMouseButtonDown(int button) {
    KeyCode k;
    if (MouseKey(button, k)) InjectKeyDown(k);
}

void Input::InjectMouseButtonUp(int button) {
    KeyCode k;
    if (MouseKey(button, k)) InjectKeyUp(k);
}

// Several calls in one frame play back as a path, one position per frame. While a finger is
// simulating the mouse, its position overrides these.
void Input::InjectMousePosition(const Vector2& position) {
    auto& s = Sync();
    long frame = NextSlot(s.mouseLastFrame);
    s.mouseEvents.push_back({frame, position});
    s.mouseLastFrame = frame;
}

void Input::InjectMouseScroll(const Vector2& delta) {
    // Sync has to come first: it takes out a scroll due on this frame, which would otherwise be
    // merged into the new one and moved to the next frame.
    auto& s = Sync();
    s.scrollFrame = Time::frameCount() + 1;
    // Unlike the queued events, scrolls from one frame add up: (0, 1) and (0, 2) arrive together
    // as (0, 3).
    s.pendingScroll += delta;
}

void Input::InjectAcceleration(const Vector3& acceleration) { S().acceleration = acceleration; }

void Input::Reset() {
    auto& s = Raw();
    // Replaces everything at once: held keys, fingers, queued events, tap counts, the warnings
    // already given and the switches, which return to their defaults.
    s = InputState{};
}

}  // namespace Platform
