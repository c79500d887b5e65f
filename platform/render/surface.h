#pragma once
// Where frames go (internal to the renderer): an OpenGL 3.3 core context
// either on EGL's surfaceless platform (offscreen, Mesa's software
// rasteriser) or in an SDL2 window. Drawing always targets an offscreen
// framebuffer of the surface size; a window gets it blitted on Present.
#include <string>

#include "platform/render/render_system.h"

namespace Platform::RenderInternal {

class Surface {
public:
    virtual ~Surface() = default;
    virtual SurfaceKind kind() const = 0;
    virtual void Present(unsigned framebuffer, int width, int height) = 0;
    // Window events into the engine's input; false when the window was closed.
    virtual bool PumpEvents(int width, int height) { return true; }
    // Queues a left click at surface pixels (x from the left, y from the
    // top) as the window system would deliver it; false offscreen.
    virtual bool QueueClick(float x, float y, int width, int height) { return false; }
};

// Null with one log line saying why (the run goes on headless).
Surface* OpenOffscreen(std::string& why);
Surface* OpenWindow(const RenderOptions& options, int width, int height, std::string& why);

}  // namespace Platform::RenderInternal
