/*
 * Merges keyboard keys, touch buttons and timed scripted holds into named axes and buttons per
 * player. All of it sits in one static state reached through S(), whose first call fills the
 * default key map and hooks StepAxes into the engine's Input phase. StepAxes eases the axis values
 * and drops expired holds; the Player queries then look for a hold first, read the keyboard for
 * player 0 only, and finally go through the touch buttons bound to that player. GetButtonUp is the
 * exception and takes no account of holds.
 */
#include "platform/input/input_mapping.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/input/input.h"

namespace InputMapping {

using Platform::Input;
using Platform::KeyCode;

namespace {

struct KeyAxis {
    std::vector<KeyCode> plus, minus;
    float value = 0.0f;
};

struct HoldRec {
    float value = 0.0f;
    double until = 0.0;
    // Frame count when the hold was placed; GetButtonDown reports the press on the frame after it.
    long startFrame = 0;
};

// Holds by player and name, looked up without building a key string.
struct HoldKeyLess {
    using is_transparent = void;
    using Key = std::pair<int, std::string>;
    using View = std::pair<int, std::string_view>;
    static View Of(const Key& k) { return {k.first, k.second}; }
    static View Of(const View& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        // Both sides are compared as views, so a lookup by string_view sorts exactly like the
        // stored string keys.
        return Of(a) < Of(b);
    }
};

struct State {
    std::map<int, std::unique_ptr<Player>> players;
    std::map<std::string, KeyAxis> axes;
    std::map<std::string, std::vector<KeyCode>> buttons;
    // Not owned: a button enters in OnEnable and must leave in OnDisable, or StepAxes would follow
    // a dangling pointer.
    std::vector<TouchButton*> touch;
    std::map<std::pair<int, std::string>, HoldRec, HoldKeyLess> holds;
    float sensitivity = 3.0f, gravity = 3.0f;
    long frame = -1;
};

State& Raw() {
    static State s;
    return s;
}

void Defaults(State& s) {
    s.axes.clear();
    s.buttons.clear();
    s.axes["Vertical"] = {{KeyCode::UpArrow, KeyCode::W}, {KeyCode::DownArrow, KeyCode::S}};
    s.axes["Horizontal"] = {{KeyCode::RightArrow, KeyCode::D}, {KeyCode::LeftArrow, KeyCode::A}};
    s.buttons["Handbrake"] = {KeyCode::Space};
    s.buttons["Boost"] = {KeyCode::LeftShift};
    s.buttons["TrailerAttachDetach"] = {KeyCode::T};
    s.buttons["NGear"] = {KeyCode::N};
    s.buttons["ChangeCamera"] = {KeyCode::C};
    s.buttons["Horn"] = {KeyCode::B};
}

// Moves v towards target by at most rate * dt. Growing or reversing uses up, falling back uses
// down: from 1 to -1 the magnitudes are equal, but the negative product still picks up. With up 3
// and dt 0.1, 0 goes to 0.3; a gap within one step lands exactly on target, so it can't overshoot.
float Toward(float v, float target, float up, float down, float dt) {
    float rate = std::fabs(target) > std::fabs(v) || (target * v < 0) ? up : down;
    float step = rate * dt;
    if (std::fabs(target - v) <= step) return target;
    return v + std::copysign(step, target - v);
}

void StepAxes() {
    auto& s = Raw();
    float dt = Platform::Time::unscaledDeltaTime();
    for (auto& [name, a] : s.axes) {
        float target = 0.0f;
        for (KeyCode k : a.plus)
            if (Input::GetKey(k)) target += 1.0f;
        for (KeyCode k : a.minus)
            if (Input::GetKey(k)) target -= 1.0f;
        // Two keys for the same direction, such as up and W, sum to 2 and count as 1; opposite
        // keys cancel to 0.
        target = std::clamp(target, -1.0f, 1.0f);
        a.value = Toward(a.value, target, s.sensitivity, s.gravity, dt);
    }
    for (TouchButton* b : s.touch) {
        if (!b->isAxis) continue;
        float target = b->pressed_ ? b->axisDirection : 0.0f;
        b->value_ = Toward(b->value_, target, b->sensitivity_, b->gravity_, dt);
    }
    double now = Platform::Time::unscaledTime();
    for (auto it = s.holds.begin(); it != s.holds.end();)
        it = it->second.until <= now + 1e-9 ? s.holds.erase(it) : std::next(it);
}

// Access point for everything outside the engine callbacks. The callbacks and the initializer use
// Raw() instead, since calling S() again while its static is being initialized is undefined
// behaviour.
State& S() {
    static const bool plugged = [] {
        Defaults(Raw());
        Platform::Engine::AddSystem(Platform::EnginePhase::Input, [] { StepAxes(); });
        // Key maps, players and registered touch buttons survive an engine restart; holds,
        // keyboard axis values and rates don't.
        Platform::Engine::AddInitHook([] {
            auto& s = Raw();
            s.holds.clear();
            for (auto& [n, a] : s.axes) a.value = 0.0f;
            s.sensitivity = s.gravity = 3.0f;
        });
        return true;
    }();
    (void)plugged;
    return Raw();
}

const HoldRec* HoldOf(int player, const std::string& name) {
    auto& s = S();
    auto it = s.holds.find(HoldKeyLess::View{player, name});
    if (it == s.holds.end()) return nullptr;
    // An expired hold can stay in the map until the next StepAxes, so the time is checked here
    // too, with the same tolerance.
    if (it->second.until <= Platform::Time::unscaledTime() + 1e-9) return nullptr;
    return &it->second;
}

}  // namespace

bool InputManager::isReady() { return Platform::Engine::running(); }

Player* InputManager::GetPlayer(int id) {
    auto& s = S();
    // The map holds pointers, so a returned Player keeps its address as more ids are added.
    auto& p = s.players[id];
    if (!p) {
        p = std::make_unique<Player>();
        p->id_ = id;
    }
    return p.get();
}

void InputManager::Hold(const std::string& name, float value, float seconds, int player) {
    auto& s = S();
    if (seconds <= 0.0f) {
        s.holds.erase({player, name});
        return;
    }
    // Replaces any earlier hold of the same player and name, which also gives a new GetButtonDown
    // on the next frame. Time is unscaled, so a changed time scale doesn't stretch the hold.
    s.holds[{player, name}] = {value, Platform::Time::unscaledTime() + seconds, Platform::Time::frameCount()};
}
void InputManager::ClearHolds() { S().holds.clear(); }
void InputManager::SetKeyboardAxisRates(float sensitivity, float gravity) {
    S().sensitivity = sensitivity;
    S().gravity = gravity;
}
void InputManager::Register(TouchButton* b) {
    auto& t = S().touch;
    // A button listed twice would be stepped twice per frame and counted twice in the axis sum.
    if (std::find(t.begin(), t.end(), b) == t.end()) t.push_back(b);
}
void InputManager::Unregister(TouchButton* b) {
    auto& t = S().touch;
    t.erase(std::remove(t.begin(), t.end(), b), t.end());
}

bool Player::GetButton(const std::string& name) const {
    auto& s = S();
    // A hold decides alone: value 0 forces the button up even while its key is pressed.
    if (const HoldRec* h = HoldOf(id_, name)) return h->value != 0.0f;
    if (id_ == 0) {
        auto it = s.buttons.find(name);
        if (it != s.buttons.end())
            for (KeyCode k : it->second)
                if (Input::GetKey(k)) return true;
    }
    for (TouchButton* b : s.touch)
        if (!b->isAxis && b->playerId == id_ && b->actionName == name && b->pressed_) return true;
    return false;
}
bool Player::GetButtonDown(const std::string& name) const {
    auto& s = S();
    long f = Platform::Time::frameCount();
    if (const HoldRec* h = HoldOf(id_, name)) return h->value != 0.0f && h->startFrame + 1 == f;
    if (id_ == 0) {
        auto it = s.buttons.find(name);
        if (it != s.buttons.end())
            for (KeyCode k : it->second)
                if (Input::GetKeyDown(k)) return true;
    }
    for (TouchButton* b : s.touch)
        if (!b->isAxis && b->playerId == id_ && b->actionName == name && b->downFrame_ == f) return true;
    return false;
}
bool Player::GetButtonUp(const std::string& name) const {
    auto& s = S();
    long f = Platform::Time::frameCount();
    if (id_ == 0) {
        auto it = s.buttons.find(name);
        if (it != s.buttons.end())
            for (KeyCode k : it->second)
                if (Input::GetKeyUp(k)) return true;
    }
    for (TouchButton* b : s.touch)
        if (!b->isAxis && b->playerId == id_ && b->actionName == name && b->upFrame_ == f) return true;
    return false;
}
float Player::GetAxis(const std::string& name) const {
    auto& s = S();
    if (const HoldRec* h = HoldOf(id_, name)) return h->value;
    float v = 0.0f;
    if (id_ == 0) {
        auto it = s.axes.find(name);
        if (it != s.axes.end()) v += it->second.value;
        else if (name == "Mouse X" || name == "Mouse Y") v += Input::GetAxis(name);
    }
    for (TouchButton* b : s.touch)
        if (b->isAxis && b->playerId == id_ && b->actionName == name) v += b->value_;
    // Keyboard and touch add up before the clamp, so 0.6 and 0.7 read as 1. Names starting with
    // "Mouse" carry movement amounts and stay unclamped, as do hold values, returned earlier.
    return name.rfind("Mouse", 0) == 0 ? v : std::clamp(v, -1.0f, 1.0f);
}
float Player::GetAxisRaw(const std::string& name) const {
    auto& s = S();
    if (const HoldRec* h = HoldOf(id_, name)) return h->value;
    float v = 0.0f;
    if (id_ == 0) {
        auto it = s.axes.find(name);
        if (it != s.axes.end()) {
            for (KeyCode k : it->second.plus)
                if (Input::GetKey(k)) v += 1.0f;
            for (KeyCode k : it->second.minus)
                if (Input::GetKey(k)) v -= 1.0f;
        } else if (name == "Mouse X" || name == "Mouse Y") {
            v += Input::GetAxisRaw(name);
        }
    }
    // Uses the full direction while pressed, where GetAxis adds the eased value_.
    for (TouchButton* b : s.touch)
        if (b->isAxis && b->playerId == id_ && b->actionName == name && b->pressed_) v += b->axisDirection;
    return name.rfind("Mouse", 0) == 0 ? v : std::clamp(v, -1.0f, 1.0f);
}

void TouchButton::Press() {
    if (pressed_) return;
    pressed_ = true;
    // The edge is stamped for the next frame, so a press during frame 10 is seen by every
    // GetButtonDown in frame 11, whatever the call order. pressed_ itself changes at once.
    downFrame_ = Platform::Time::frameCount() + 1;
}
void TouchButton::Release() {
    if (!pressed_) return;
    pressed_ = false;
    upFrame_ = Platform::Time::frameCount() + 1;
}
void TouchButton::OnEnable() { InputManager::Register(this); }
void TouchButton::OnDisable() {
    InputManager::Unregister(this);
    // Cleared directly rather than through Release, so disabling a held button reports no
    // GetButtonUp.
    pressed_ = false;
    value_ = 0.0f;
}

}  // namespace InputMapping
