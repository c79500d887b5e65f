#pragma once
// The renderer: draws the world through its cameras and the canvases above
// it with OpenGL 3.3 core, into a desktop window (SDL2) or an offscreen
// surface (EGL on Mesa's software rasteriser, no display needed). The same
// drawing code serves both; without a display, a GPU or EGL the game runs
// headless and says so in one log line.
//
//   RenderSystem::Start({.surface = SurfaceKind::Offscreen});
//   Engine::Step(1.0 / 60);          // the frame is drawn in its render phase
//   RenderSystem::Screenshot("menu.png");
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace Platform {

class Camera;

enum class SurfaceKind { None, Offscreen, Window };

struct RenderOptions {
    SurfaceKind surface = SurfaceKind::Offscreen;
    // The surface size; 0 takes the screen setting. The screen setting
    // follows the surface.
    int width = 0;
    int height = 0;
    std::string windowTitle = "卡车巴士模拟";
    // False: the engine's render phase draws nothing, and a frame is drawn
    // only when asked for (RenderFrame, a screenshot, a read-back). An
    // offscreen run that only wants its screenshots skips the frames nobody
    // sees.
    bool drawEachFrame = true;
};

struct FrameStats {
    int drawCalls = 0;
    int quads = 0;       // UI quads (images and glyphs)
    int meshes = 0;      // world meshes drawn
    int canvases = 0;
    int frames = 0;      // frames drawn since Start
};

class RenderSystem {
public:
    // Opens the surface and plugs the renderer into the frame. False (one
    // log line, headless run) when the surface cannot be made.
    static bool Start(const RenderOptions& options);
    static void Stop();
    static bool active();
    static SurfaceKind surface();
    static int width();
    static int height();

    // Draws the current frame now (the frame's render phase does this).
    static void RenderFrame();
    // Shows the drawn frame in the window (nothing to show offscreen), then waits until at most kFramesInFlight presented
    // frames are ahead of the GPU (a fence a frame), offscreen and in a window.
    static void Present();
    static constexpr int kFramesInFlight = 2;
    // The presented frames the GPU may not have finished yet.
    static int framesInFlight();

    // The last drawn frame as RGBA bytes, top row first.
    static bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height);
    // The last drawn frame as a PNG file (folders made as needed).
    static bool Screenshot(const std::string& path);

    static const FrameStats& lastFrame();
    // Why the last Start did not open what it was asked for ("" when it
    // did): one line for the player.
    static const std::string& startMessage();

    // A left click at surface pixels (x from the left, y from the top, as on
    // a screenshot): through the window's own event queue in a window,
    // straight to the pointer events otherwise.
    static void Click(float x, float y);

    // The matrices a camera draws the world with (OpenGL clip space).
    static Matrix4x4 ViewMatrix(const Camera& camera);
    static Matrix4x4 ProjectionMatrix(const Camera& camera, float aspect);
};

}  // namespace Platform
