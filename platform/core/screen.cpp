/*
 * Keeps one process-wide set of screen settings, which layout code reads and the runner or a test
 * writes. Setters check their input first, store it, and then raise one shared event, so listeners
 * read the new values. Access goes through a function that also registers a reset with the engine
 * on first use, and that reset puts the whole set back to its defaults.
 */
#include "platform/core/screen.h"

#include <cmath>
#include <string>

#include "platform/core/debug.h"
#include "platform/core/engine.h"

namespace Platform {
namespace {

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    bool fullScreen = true;
    float dpi = Screen::kDefaultDpi;
    Rect safeArea{0.0f, 0.0f, static_cast<float>(Screen::kDefaultWidth), static_cast<float>(Screen::kDefaultHeight)};
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    int sleepTimeout = SleepTimeout::SystemSetting;
    Event<> changed;
};

// Access without registering the hook. Reset uses it, so a reset doesn't itself register one.
ScreenState& RawState() {
    static ScreenState s;
    return s;
}

// The state, with the reset hook registered on first use: the state of the
// first run is the default one anyway, every later Init resets it.
ScreenState& S() {
    static const bool hooked = [] {
        Engine::AddInitHook([] { Screen::Reset(); });
        return true;
    }();
    (void)hooked;
    return RawState();
}

Rect FullScreenRect(const ScreenState& s) {
    return Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height));
}

}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
bool Screen::fullScreen() { return S().fullScreen; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
    auto& s = S();
    if (width <= 0 || height <= 0) {
        Debug::LogWarning("Screen: resolution " + std::to_string(width) + "x" + std::to_string(height) +
                          " refused; keeping " + std::to_string(s.width) + "x" + std::to_string(s.height));
        return;
    }
    // Stored ahead of the early return, so a change of mode alone takes effect but raises no
    // event.
    s.fullScreen = fullScreen;
    Rect full(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
    // The safe area is compared too: setting the same size again while the area is narrowed
    // restores the full area and raises the event.
    if (s.width == width && s.height == height && s.safeArea == full) return;
    s.width = width;
    s.height = height;
    s.safeArea = full;
    s.changed.Invoke();
}

Resolution Screen::currentResolution() {
    auto& s = S();
    return Resolution{s.width, s.height, 60};
}

float Screen::aspect() {
    auto& s = S();
    // The height can't be zero, because SetResolution refuses sizes that aren't positive.
    return static_cast<float>(s.width) / static_cast<float>(s.height);
}

float Screen::dpi() { return S().dpi; }

void Screen::SetDpi(float dpi) {
    auto& s = S();
    // The negated comparison also catches NaN, and isfinite catches infinity.
    if (!(dpi > 0.0f) || !std::isfinite(dpi)) {
        Debug::LogWarning("Screen: dpi " + std::to_string(dpi) + " refused; keeping " + std::to_string(s.dpi));
        return;
    }
    if (s.dpi == dpi) return;
    s.dpi = dpi;
    s.changed.Invoke();
}

Rect Screen::safeArea() { return S().safeArea; }

void Screen::SetSafeArea(const Rect& area) {
    auto& s = S();
    Rect full = FullScreenRect(s);
    // On a 1920x1080 screen, an area at -50, 0 sized 1000x1200 runs from 0 to 950 across and from
    // 0 to 1080 up, so 950x1080 is kept.
    float xmin = Mathf::Max(area.x, 0.0f);
    float ymin = Mathf::Max(area.y, 0.0f);
    float xmax = Mathf::Min(area.x + area.width, full.width);
    float ymax = Mathf::Min(area.y + area.height, full.height);
    if (!(xmax > xmin) || !(ymax > ymin)) {
        Debug::LogWarning("Screen: safe area outside the screen refused");
        return;
    }
    Rect clipped = Rect::MinMaxRect(xmin, ymin, xmax, ymax);
    if (clipped == s.safeArea) return;
    s.safeArea = clipped;
    s.changed.Invoke();
}

ScreenOrientation Screen::orientation() { return S().orientation; }

void Screen::SetOrientation(ScreenOrientation orientation) {
    auto& s = S();
    if (s.orientation == orientation) return;
    s.orientation = orientation;
    s.changed.Invoke();
}

int Screen::sleepTimeout() { return S().sleepTimeout; }
// Raises no event, as the timeout doesn't affect layout.
void Screen::SetSleepTimeout(int value) { S().sleepTimeout = value; }

Event<>& Screen::changed() { return S().changed; }

void Screen::Reset() {
    // Raises no event either, so sizes kept from before must be read again.
    auto& s = RawState();
    s.changed.Clear();
    s = ScreenState{};
}

}  // namespace Platform
