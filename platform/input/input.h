#pragma once
// Keys, touches, mouse and tilt. Headless: every input is injected by tests
// and the headless runner, and read back by game code, frame by frame.
//
// Timing: an injected key or touch event lands on the next frame. It becomes
// visible when the next Engine::Step starts and its "this frame" flags
// (GetKeyDown, GetKeyUp, TouchPhase::Began, ...) hold for that one frame:
// they clear when the step after it starts. Events injected together for the
// same key or finger take one frame each, in order: InjectKeyDown followed by
// InjectKeyUp is down on the next frame and up on the one after; a touch's
// Began and Ended likewise. Different keys and fingers are independent, so
// keys injected together go down together.
//
// How: each event is stamped with the frame it belongs to (Time::frameCount
// + 1 at injection, or later when the key or finger already has one queued);
// the queries bring the state up to the current frame count when first asked
// in a frame. An init hook clears everything at each Engine::Init, when the
// frame count starts again at 0.
//
// Mouse positions are queued the same way (one frame each); the tilt is a
// reading, not an event, and takes effect at once.
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace Platform {

#define PLATFORM_KEYCODES(X)                                                                              \
    X(None, "none") X(Backspace, "backspace") X(Tab, "tab") X(Clear, "clear") X(Return, "return")         \
    X(Pause, "pause") X(Escape, "escape") X(Space, "space") X(Exclaim, "!") X(Quote, "'")                 \
    X(Comma, ",") X(Minus, "-") X(Period, ".") X(Slash, "/") X(Alpha0, "0") X(Alpha1, "1") X(Alpha2, "2") \
    X(Alpha3, "3") X(Alpha4, "4") X(Alpha5, "5") X(Alpha6, "6") X(Alpha7, "7") X(Alpha8, "8")             \
    X(Alpha9, "9") X(Semicolon, ";") X(Equals, "=") X(LeftBracket, "[") X(Backslash, "\\")                \
    X(RightBracket, "]") X(BackQuote, "`") X(A, "a") X(B, "b") X(C, "c") X(D, "d") X(E, "e") X(F, "f")    \
    X(G, "g") X(H, "h") X(I, "i") X(J, "j") X(K, "k") X(L, "l") X(M, "m") X(N, "n") X(O, "o") X(P, "p")   \
    X(Q, "q") X(R, "r") X(S, "s") X(T, "t") X(U, "u") X(V, "v") X(W, "w") X(X, "x") X(Y, "y") X(Z, "z")   \
    X(Delete, "delete") X(Keypad0, "[0]") X(Keypad1, "[1]") X(Keypad2, "[2]") X(Keypad3, "[3]")           \
    X(Keypad4, "[4]") X(Keypad5, "[5]") X(Keypad6, "[6]") X(Keypad7, "[7]") X(Keypad8, "[8]")             \
    X(Keypad9, "[9]") X(KeypadEnter, "enter") X(UpArrow, "up") X(DownArrow, "down")                      \
    X(RightArrow, "right") X(LeftArrow, "left") X(Insert, "insert") X(Home, "home") X(End, "end")         \
    X(PageUp, "page up") X(PageDown, "page down") X(F1, "f1") X(F2, "f2") X(F3, "f3") X(F4, "f4")         \
    X(F5, "f5") X(F6, "f6") X(F7, "f7") X(F8, "f8") X(F9, "f9") X(F10, "f10") X(F11, "f11")               \
    X(F12, "f12") X(RightShift, "right shift") X(LeftShift, "left shift") X(RightControl, "right ctrl")   \
    X(LeftControl, "left ctrl") X(RightAlt, "right alt") X(LeftAlt, "left alt") X(Menu, "menu")           \
    X(Mouse0, "mouse 0") X(Mouse1, "mouse 1") X(Mouse2, "mouse 2") X(Mouse3, "mouse 3")                   \
    X(Mouse4, "mouse 4") X(Mouse5, "mouse 5") X(Mouse6, "mouse 6")

enum class KeyCode {
#define PLATFORM_KEYCODE_ENUM(id, text) id,
    PLATFORM_KEYCODES(PLATFORM_KEYCODE_ENUM)
#undef PLATFORM_KEYCODE_ENUM
    Count_
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = -1;
    Vector2 position;       // pixels from the bottom-left corner
    Vector2 deltaPosition;  // since the finger's previous frame
    float deltaTime = 0.0f; // real seconds since the finger's previous event
    TouchPhase phase = TouchPhase::Canceled;
    int tapCount = 1;
};

class Input {
public:
    // ---- keys ----
    // Held on this frame.
    static bool GetKey(KeyCode key);
    // Went down / up on this frame.
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // By name ("escape", "menu", "home", "t", "f1", "left ctrl", "up",
    // "mouse 0", ...; case-insensitive). An unknown name is logged once
    // and reads false.
    static bool GetKey(const std::string& name);
    static bool GetKeyDown(const std::string& name);
    static bool GetKeyUp(const std::string& name);
    static bool anyKey();
    static bool anyKeyDown();

    // The key of a name, and the name of a key (lower case). False / "none"
    // for an unknown one.
    static bool KeyFromName(const std::string& name, KeyCode& key);
    static std::string KeyName(KeyCode key);

    // ---- virtual axes and buttons ----
    // "Horizontal": right arrow or D +1, left arrow or A -1; "Vertical": up
    // arrow or W +1, down arrow or S -1 (raw values, no smoothing; both
    // directions held give 0). "Mouse X" / "Mouse Y": this frame's mouse
    // movement x 0.1; "Mouse ScrollWheel": this frame's wheel y x 0.1.
    // An unknown axis is logged once and reads 0.
    static float GetAxis(const std::string& axisName);
    static float GetAxisRaw(const std::string& axisName);
    // "Fire1" (left ctrl, mouse 0), "Fire2" (left alt, mouse 1), "Fire3"
    // (left shift, mouse 2), "Jump" (space), "Submit" (return, keypad enter),
    // "Cancel" (escape). An unknown button is logged once and reads false.
    static bool GetButton(const std::string& buttonName);
    static bool GetButtonDown(const std::string& buttonName);
    static bool GetButtonUp(const std::string& buttonName);

    // ---- touches ----
    // The fingers on the screen this frame, in the order they came down; a
    // finger is reported until the frame of its Ended or Canceled, and as
    // Stationary on frames without an event of its own. Only the first
    // finger counts while multiTouchEnabled is off.
    static int touchCount();
    // Out of range: a log line and a default touch (fingerId -1, Canceled).
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    static bool touchSupported();
    static void SetTouchSupported(bool supported);

    // ---- mouse ----
    // With simulateMouseWithTouches (default on, as on a phone), the first
    // finger also drives mouse button 0, the mouse position (which stays
    // where the finger lifted) and the "Mouse X" / "Mouse Y" axes.
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool mousePresent();
    static void SetMousePresent(bool present);
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool simulate);

    // ---- tilt ----
    // The accelerometer in g, device lying flat face up: (0, 0, -1).
    static Vector3 acceleration();

    // ---- injection ----
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    // Down on the next frame, up on the one after.
    static void InjectKeyPress(KeyCode key);
    // A finger event. Read against the finger's state after what is already
    // queued: a Began for a finger that is down is logged and read as Moved;
    // a Moved or Stationary for a finger that is up is logged and read as
    // Began; an Ended or Canceled for a finger that is up is logged and
    // ignored. Two Began of one finger within 0.5 s of real time count as
    // taps 1 and 2 (tapCount), and so on.
    static void InjectTouch(int fingerId, TouchPhase phase, const Vector2& position);
    // Began on the next frame, Ended on the one after, at the same point.
    static void InjectTap(int fingerId, const Vector2& position);
    static void InjectMouseButtonDown(int button);
    static void InjectMouseButtonUp(int button);
    static void InjectMousePosition(const Vector2& position);
    // One frame of wheel movement, on the next frame.
    static void InjectMouseScroll(const Vector2& delta);
    static void InjectAcceleration(const Vector3& acceleration);

    // Everything back to nothing pressed, no fingers, defaults (also run at
    // every Engine::Init).
    static void Reset();
};

}  // namespace Platform
