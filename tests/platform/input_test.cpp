/*
 * Feeds made-up key, mouse, touch and tilt events into the input layer and checks what the polling
 * calls answer after each simulated frame. Keys, touches and mouse events are queued when injected
 * and show from the next Frame() on, so the tests inject, step a frame and then read; a tilt
 * reading shows at once. Events of one key or finger are spread over successive frames, while
 * those of different ones share a frame. Input and Screen hold static state, which Engine::Init
 * puts back to its defaults, dropping queued events and listeners too. The last test checks the
 * same kind of reset for the screen size and its change event.
 */
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/core/screen.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace {

class InputTest : public TestSupport::EngineTest {};

// The three answers for one key in one frame, compared as a whole, so that a wrong mix such as
// held together with up fails as well.
struct KeyFlags {
    bool down, held, up;
    bool operator==(const KeyFlags&) const = default;
};
KeyFlags Flags(KeyCode k) { return {Input::GetKeyDown(k), Input::GetKey(k), Input::GetKeyUp(k)}; }

TEST_F(InputTest, KeyDownHeldAndUpAcrossFrames) {
    Frame();
    Input::InjectKeyDown(KeyCode::T);
    EXPECT_EQ(Flags(KeyCode::T), (KeyFlags{false, false, false}));  // not before the next step
    Frame();
    EXPECT_EQ(Flags(KeyCode::T), (KeyFlags{true, true, false}));
    EXPECT_TRUE(Input::GetKeyDown("t"));
    EXPECT_TRUE(Input::GetKeyDown("T"));
    Frame();
    EXPECT_EQ(Flags(KeyCode::T), (KeyFlags{false, true, false}));
    // In the frame of the release the key is up and already no longer held; in the frame after,
    // all three flags are false.
    Input::InjectKeyUp(KeyCode::T);
    Frame();
    EXPECT_EQ(Flags(KeyCode::T), (KeyFlags{false, false, true}));
    Frame();
    EXPECT_EQ(Flags(KeyCode::T), (KeyFlags{false, false, false}));
}

TEST_F(InputTest, EventsOfOneKeyTakeAFrameEachOtherKeysGoTogether) {
    // A press queues a down and an up of R. The up has to wait a frame, or a poll would never find
    // the key down; the downs of the other two keys join R's down in the first frame.
    Input::InjectKeyPress(KeyCode::R);
    Input::InjectKeyDown(KeyCode::LeftControl);
    Input::InjectKeyDown(KeyCode::T);
    Frame();
    EXPECT_EQ(Flags(KeyCode::R), (KeyFlags{true, true, false}));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftControl) && Input::GetKeyDown(KeyCode::T));
    Frame();
    EXPECT_EQ(Flags(KeyCode::R), (KeyFlags{false, false, true}));
    Frame(3);  // nobody looked in between: the state still follows the frames
    EXPECT_EQ(Flags(KeyCode::R), (KeyFlags{false, false, false}));
    EXPECT_TRUE(Input::GetKey("left ctrl"));
}

// Injected from inside a frame (a script's Update), a key shows on the next
// frame, never on the rest of the current one.
class KeyWatcher : public Behaviour {
public:
    // One entry for each hook that found the key going down, tagged with its frame, so the test
    // sees both the frame and the order of the hooks.
    std::vector<std::string> seen;
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape)) seen.push_back("down@" + std::to_string(Time::frameCount()));
        if (Time::frameCount() == 2) Input::InjectKeyPress(KeyCode::Escape);
    }
    void LateUpdate() override {
        // LateUpdate follows Update in the same frame, so a key leaking into the frame it was
        // injected in would be logged here as "late@2".
        if (Input::GetKeyDown(KeyCode::Escape)) seen.push_back("late@" + std::to_string(Time::frameCount()));
    }
};

TEST_F(InputTest, KeyInjectedInsideAFrameShowsOnTheNextFrame) {
    // The press is injected in frame 2 and both hooks see it in frame 3. Frame 4 must add nothing,
    // since by then the key has gone up.
    auto* w = GameObject::Create("Watcher")->AddComponent<KeyWatcher>();
    Frame(4);
    EXPECT_EQ(w->seen, (std::vector<std::string>{"down@3", "late@3"}));
}

TEST_F(InputTest, NamesAndUnknownNames) {
    struct Case {
        const char* name;
        KeyCode key;
    } cases[] = {{"escape", KeyCode::Escape}, {"menu", KeyCode::Menu}, {"home", KeyCode::Home},
                 {"f1", KeyCode::F1},         {"1", KeyCode::Alpha1},  {"up", KeyCode::UpArrow},
                 {"mouse 0", KeyCode::Mouse0}, {"space", KeyCode::Space}};
    // Each name is looked up both ways, so the table has to hold the very spelling that KeyName
    // gives back.
    for (const Case& c : cases) {
        KeyCode k = KeyCode::None;
        EXPECT_TRUE(Input::KeyFromName(c.name, k)) << c.name;
        EXPECT_EQ(k, c.key) << c.name;
        EXPECT_EQ(Input::KeyName(c.key), c.name);
    }
    // An unknown key name reads as not pressed and leaves a message in the history; an unknown
    // axis reads 0.
    EXPECT_FALSE(Input::GetKeyDown("hyperspace"));
    EXPECT_TRUE(Debug::HistoryContains("unknown key name \"hyperspace\""));
    EXPECT_FLOAT_EQ(Input::GetAxis("Warp"), 0.0f);
}

TEST_F(InputTest, KeyboardAxes) {
    // Letters and arrows feed the same axes, and opposite keys cancel: A gives -1 and RightArrow
    // +1, together 0.
    struct Case {
        std::vector<KeyCode> keys;
        float horizontal, vertical;
    } cases[] = {
        {{KeyCode::D}, 1, 0},
        {{KeyCode::LeftArrow}, -1, 0},
        {{KeyCode::A, KeyCode::RightArrow}, 0, 0},
        {{KeyCode::W, KeyCode::RightArrow}, 1, 1},
        {{KeyCode::DownArrow}, 0, -1},
    };
    for (const Case& c : cases) {
        for (KeyCode k : c.keys) Input::InjectKeyDown(k);
        Frame();
        EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), c.horizontal);
        EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), c.vertical);
        // Letting go returns the axis to 0 within one frame, which also gives the next case a
        // neutral start.
        for (KeyCode k : c.keys) Input::InjectKeyUp(k);
        Frame();
        EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    }
}

TEST_F(InputTest, TouchesGoThroughTheirPhases) {
    // Finger 0's three events take three frames, one phase each; finger 1's Began shares the first
    // of them.
    Input::InjectTouch(0, TouchPhase::Began, Vector2(100, 200));
    Input::InjectTouch(0, TouchPhase::Moved, Vector2(130, 190));
    Input::InjectTouch(0, TouchPhase::Ended, Vector2(130, 190));
    Input::InjectTouch(1, TouchPhase::Began, Vector2(500, 500));
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));  // the first finger drives the mouse
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));
    Frame();
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    // The move since the frame before: (130, 190) - (100, 200) = (30, -10). Finger 1 has no event
    // in this frame and so reads Stationary.
    EXPECT_EQ(t.deltaPosition, Vector2(30, -10));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    // An ended touch stays listed for its Ended frame and is gone in the next. Finger 1 then moves
    // to index 0, so an index must not be taken for a finger id.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    // With multi-touch off, a new finger is not let in while finger 1 is still down.
    Input::SetMultiTouchEnabled(false);
    Input::InjectTouch(2, TouchPhase::Began, Vector2(1, 1));
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);

    EXPECT_EQ(Input::GetTouch(5).fingerId, -1);
    EXPECT_TRUE(Debug::HistoryContains("GetTouch(5)"));
}

TEST_F(InputTest, BadTouchSequencesAreRepairedAndTapsCounted) {
    Input::InjectTouch(3, TouchPhase::Ended, Vector2(0, 0));  // never began: ignored
    Input::InjectTouch(4, TouchPhase::Moved, Vector2(5, 5));  // read as Began
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::InjectTouch(4, TouchPhase::Ended, Vector2(5, 5));
    // The first frame shows the Ended phase and the second drops the touch.
    Frame(2);
    EXPECT_EQ(Input::touchCount(), 0);

    Input::InjectTap(4, Vector2(5, 5));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);  // within 0.5 s of the first
    // Sixty frames are one second, past the 0.5 s window, so the next tap counts from 1 again.
    Frame(60);
    Input::InjectTap(4, Vector2(5, 5));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
}

TEST_F(InputTest, MouseTiltAndResetAtInit) {
    // Switched off so that touches do not drive the mouse; Init has to switch it on again, which
    // the end of the test checks.
    Input::SetSimulateMouseWithTouches(false);
    Input::InjectMousePosition(Vector2(10, 10));
    Input::InjectMousePosition(Vector2(30, 0));
    Input::InjectMouseButtonDown(1);
    Input::InjectAcceleration(Vector3(0.3f, -0.9f, -0.1f));
    EXPECT_EQ(Input::acceleration(), Vector3(0.3f, -0.9f, -0.1f));  // a reading: at once
    Frame();
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 10, 0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    Frame();
    // The axes give the pointer's move in this frame, scaled by 0.1: from (10, 10) to (30, 0) is
    // (20, -10), hence 2 and -1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
    EXPECT_TRUE(Input::GetMouseButton(1));

    // Q is still queued when Init runs, so Init must empty the queue as well as the held state, or
    // the next frame would deliver the key.
    Input::InjectKeyDown(KeyCode::Q);
    Engine::Init();
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::Q));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::acceleration(), Vector3(0, 0, -1));
    EXPECT_TRUE(Input::simulateMouseWithTouches());
}

TEST_F(InputTest, ScreenSizeAspectAndChanges) {
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_FLOAT_EQ(Screen::dpi(), 320.0f);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1920, 1080));
    int changes = 0;
    // The listener writes to a local variable, so it must not outlive the test; the Init further
    // down drops it.
    Screen::changed().Add([&] { ++changes; });
    Screen::SetResolution(2048, 1536);
    EXPECT_FLOAT_EQ(Screen::aspect(), 2048.0f / 1536.0f);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 2048, 1536));
    Screen::SetResolution(2048, 1536);  // unchanged: no event
    Screen::SetResolution(0, 600);      // refused
    EXPECT_EQ(Screen::width(), 2048);
    EXPECT_EQ(changes, 1);
    Screen::SetSafeArea(Rect(-10, 0, 2000, 2000));
    // The area is cut to the screen: x from -10..1990 to 0..1990, y from 0..2000 to 0..1536. The
    // change raises the event too.
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1990, 1536));
    EXPECT_EQ(changes, 2);
    Engine::Init();
    EXPECT_EQ(Screen::width(), 1920);
    Screen::SetResolution(800, 600);
    EXPECT_EQ(changes, 2);  // listeners went with the run
}

}  // namespace
