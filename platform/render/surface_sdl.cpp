/*
 * Shows frames in an SDL2 window and feeds the window's events to the engine. OpenWindow builds
 * the window and its context and gives both to an SdlSurface, which frees them. PumpEvents drains
 * SDL's queue and passes mouse, touch and key events to Input, and left-button and finger events
 * also to EventSystem as pointer events. Positions are turned into y-up surface pixels on the way.
 * QueueClick pushes its click into the same queue, so it takes effect when PumpEvents next runs.
 */
#include <SDL2/SDL.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include "platform/input/input.h"
#include "platform/render/gl.h"
#include "platform/render/surface.h"
#include "platform/ui/event_system.h"

namespace Platform::RenderInternal {

namespace {
// Returns false for a key that has no name or whose name Input does not know; out is then not to
// be used. Keys outside the switch are looked up by SDL's name in lower case: SDLK_F1 is "F1" and
// becomes "f1".
bool KeyOf(SDL_Keycode k, KeyCode& out) {
    switch (k) {
        case SDLK_ESCAPE: out = KeyCode::Escape; return true;
        case SDLK_AC_BACK: out = KeyCode::Escape; return true;
        case SDLK_MENU: out = KeyCode::Menu; return true;
        case SDLK_HOME: out = KeyCode::Home; return true;
        case SDLK_SPACE: out = KeyCode::Space; return true;
        case SDLK_UP: out = KeyCode::UpArrow; return true;
        case SDLK_DOWN: out = KeyCode::DownArrow; return true;
        case SDLK_LEFT: out = KeyCode::LeftArrow; return true;
        case SDLK_RIGHT: out = KeyCode::RightArrow; return true;
        default: break;
    }
    const char* name = SDL_GetKeyName(k);
    if (!name || !*name) return false;
    std::string lower;
    for (const char* p = name; *p; ++p) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*p))));
    return Input::KeyFromName(lower, out);
}

class SdlSurface : public Surface {
public:
    SdlSurface(SDL_Window* w, SDL_GLContext c) : window_(w), context_(c) {}
    ~SdlSurface() override {
        // The reverse order of OpenWindow: the context goes before its window, and the quit pairs
        // with the SDL_InitSubSystem there.
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SurfaceKind kind() const override { return SurfaceKind::Window; }

    void Present(unsigned framebuffer, int width, int height) override {
        int dw = 0, dh = 0;
        SDL_GL_GetDrawableSize(window_, &dw, &dh);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // The whole frame is stretched over the whole drawable, whose size can differ from the
        // surface's; linear filtering smooths the scaling. Both sides count y from the bottom, so
        // no flip is needed.
        glBlitFramebuffer(0, 0, width, height, 0, 0, dw, dh, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        // Binds the offscreen frame to both targets again, so that drawing and reads after Present
        // do not go to the window.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        SDL_GL_SwapWindow(window_);
    }

    // Window pixels (y down) to surface pixels (y up).
    Vector2 ToScreen(int x, int y, int width, int height) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        float sx = static_cast<float>(width) / (ww > 0 ? ww : 1);
        float sy = static_cast<float>(height) / (wh > 0 ? wh : 1);
        // The half pixel aims at the pixel's centre. With a 1280x720 window and a 1920x1080
        // surface the scale is 1.5, so window pixel (0, 0) becomes (0.75, 1079.25).
        return Vector2((x + 0.5f) * sx, static_cast<float>(height) - (y + 0.5f) * sy);
    }

    bool QueueClick(float x, float y, int width, int height) override {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        // Surface to window pixels, with y down on both sides: x 960 on a 1920 wide surface is 640
        // in a 1280 wide window.
        int wx = static_cast<int>(x * ww / (width > 0 ? width : 1));
        int wy = static_cast<int>(y * wh / (height > 0 ? height : 1));
        SDL_WarpMouseInWindow(window_, wx, wy);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = SDL_GetWindowID(window_);
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = wx;
            e.button.y = wy;
            SDL_PushEvent(&e);
        }
        return true;
    }

    bool PumpEvents(int width, int height) override {
        SDL_Event e;
        bool open = true;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    open = false;
                    break;
                case SDL_MOUSEMOTION: {
                    // A mouse event that SDL made from a touch is dropped, since the finger events
                    // below report the same touch.
                    if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                    Vector2 p = ToScreen(e.motion.x, e.motion.y, width, height);
                    Input::InjectMousePosition(p);
                    if (e.motion.state & SDL_BUTTON_LMASK) EventSystem::PointerMove(-1, p);
                    break;
                }
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP: {
                    if (e.button.which == SDL_TOUCH_MOUSEID) break;
                    Vector2 p = ToScreen(e.button.x, e.button.y, width, height);
                    // 0 is left, 1 right, and 2 stands for the middle and any further button; just
                    // button 0 also drives the pointer events.
                    int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                    Input::InjectMousePosition(p);
                    if (e.type == SDL_MOUSEBUTTONDOWN) {
                        Input::InjectMouseButtonDown(button);
                        if (button == 0) EventSystem::PointerDown(-1, p);
                    } else {
                        Input::InjectMouseButtonUp(button);
                        if (button == 0) EventSystem::PointerUp(-1, p);
                    }
                    break;
                }
                case SDL_MOUSEWHEEL:
                    Input::InjectMouseScroll(Vector2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)));
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: {
                    // Finger positions run from 0 to 1 with y down: y 0.25 on a 720 high surface
                    // gives 540. The finger's id serves as the pointer id, while the mouse uses
                    // -1.
                    Vector2 p(e.tfinger.x * width, (1.0f - e.tfinger.y) * height);
                    int id = static_cast<int>(e.tfinger.fingerId);
                    TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                       : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                : TouchPhase::Moved;
                    Input::InjectTouch(id, phase, p);
                    if (phase == TouchPhase::Began) EventSystem::PointerDown(id, p);
                    else if (phase == TouchPhase::Ended) EventSystem::PointerUp(id, p);
                    else EventSystem::PointerMove(id, p);
                    break;
                }
                case SDL_KEYDOWN:
                case SDL_KEYUP: {
                    // A held key counts as one press, so SDL's repeats are skipped.
                    if (e.key.repeat) break;
                    KeyCode key;
                    if (!KeyOf(e.key.keysym.sym, key)) break;
                    if (e.type == SDL_KEYDOWN) Input::InjectKeyDown(key);
                    else Input::InjectKeyUp(key);
                    break;
                }
                default:
                    break;
            }
        }
        return open;
    }

private:
    SDL_Window* window_;
    SDL_GLContext context_;
};
}  // namespace

Surface* OpenWindow(const RenderOptions& options, int width, int height, std::string& why) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // Checked before SDL is touched; an empty variable counts as unset.
    if ((!display || !*display) && (!wayland || !*wayland)) {
        why = "no display";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    // These are read when the window and the context are created, so they must be set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_Window* window = SDL_CreateWindow(options.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!window) {
        why = std::string("no window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        // SDL_GetError is read before the clean-up, whose calls could replace the message.
        why = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_MakeCurrent(window, context);
    SDL_GL_SetSwapInterval(1);  // the display's rate
    return new SdlSurface(window, context);
}

}  // namespace Platform::RenderInternal
