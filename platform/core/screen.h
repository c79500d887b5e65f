#pragma once
// The screen: a setting, not a device. Its size, density and safe area are
// set by the runner or a test; layout code reads them and listens to
// Screen::changed() to lay itself out again.
#include "platform/core/event.h"
#include "platform/core/math.h"

namespace Platform {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// Values for Screen::SetSleepTimeout besides a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
};

class Screen {
public:
    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;
    static constexpr float kDefaultDpi = 320.0f;

    // Pixels.
    static int width();
    static int height();
    // A non-positive size is refused with a log line and changes nothing.
    // The safe area goes back to the whole screen.
    static void SetResolution(int width, int height, bool fullScreen = true);
    static bool fullScreen();
    static Resolution currentResolution();

    // width / height.
    static float aspect();

    static float dpi();
    // A non-positive or non-finite density is refused with a log line.
    static void SetDpi(float dpi);

    // The part of the screen free of notches and rounded corners, in
    // pixels from the bottom-left corner; the whole screen by default.
    static Rect safeArea();
    // Clipped to the screen; an empty result is refused with a log line.
    static void SetSafeArea(const Rect& area);

    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);

    // Seconds of inactivity before the device dims, or a SleepTimeout value.
    static int sleepTimeout();
    static void SetSleepTimeout(int value);

    // Raised after the size, density, safe area or orientation changed
    // (not when a setter leaves the value as it was).
    static Event<>& changed();

    // Back to the defaults, listeners dropped. Runs at every Engine::Init, so
    // a run starts on the default screen: set the size after Init.
    static void Reset();
};

}  // namespace Platform
