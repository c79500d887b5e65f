/*
 * Opens an OpenGL 3.3 core context with no window and no EGL surface, so frames can be drawn
 * without a display. OpenOffscreen finds and initialises the display, or takes the one g_display
 * holds from an earlier call; OpenContext then makes a context current on it and returns an
 * EglSurface that destroys that context at its end. A failed step puts its reason in why and
 * returns null.
 */
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdlib>

#include "platform/render/surface.h"

namespace Platform::RenderInternal {

namespace {
// The display stays initialised for the process once opened: terminating
// it unloads the driver, and starting it again costs a driver load.
EGLDisplay g_display = EGL_NO_DISPLAY;

class EglSurface : public Surface {
public:
    EglSurface(EGLDisplay d, EGLContext c) : display_(d), context_(c) {}
    ~EglSurface() override {
        // A context that is still current is only marked for deletion, so it is released first.
        // The display stays open for the next OpenOffscreen.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }
    SurfaceKind kind() const override { return SurfaceKind::Offscreen; }
    void Present(unsigned, int, int) override {}

private:
    EGLDisplay display_;
    EGLContext context_;
};
}  // namespace

Surface* OpenContext(EGLDisplay display, std::string& why);

Surface* OpenOffscreen(std::string& why) {
    EGLDisplay display = g_display;
    if (display != EGL_NO_DISPLAY) return OpenContext(display, why);
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay) display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) {
        setenv("EGL_PLATFORM", "surfaceless", 0);
        display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    }
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        why = "no EGL display (surfaceless platform unavailable)";
        return nullptr;
    }
    // Stored only once eglInitialize has succeeded, so after a failed try the next call looks the
    // display up again.
    g_display = display;
    return OpenContext(display, why);
}

Surface* OpenContext(EGLDisplay display, std::string& why) {
    // EGL creates OpenGL ES contexts unless told otherwise, so the API is bound before
    // eglCreateContext.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        why = "EGL has no desktop OpenGL";
        return nullptr;
    }
    const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // No matching config is not a failure: the context is then asked for without one, as drawing
    // goes to framebuffer objects.
    if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count == 0) config = EGL_NO_CONFIG_KHR;
    const EGLint contextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                     EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
    if (context == EGL_NO_CONTEXT) {
        why = "no OpenGL 3.3 core context on EGL";
        return nullptr;
    }
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        eglDestroyContext(display, context);
        why = "EGL cannot make a surfaceless context current";
        return nullptr;
    }
    return new EglSurface(display, context);
}

}  // namespace Platform::RenderInternal

#if defined(__SANITIZE_ADDRESS__)
// The software rasteriser keeps a few allocations for the life of the
// process; they are Mesa's, not ours.
extern "C" const char* __lsan_default_suppressions() {
    // Matching goes by library name, so a leak in code that one of these libraries calls back into
    // is hidden as well.
    return "leak:libgallium\nleak:swrast_dri\nleak:libLLVM\nleak:libEGL_mesa\nleak:libglapi\nleak:libGLX_mesa\n"
           "leak:libdrm\nleak:libX11\nleak:libSDL2\n";
}
#endif
