// A menu frame drawn offscreen at 1280 x 720: 200 UI elements (100 panels
// and 100 labels of 20 glyphs, so 2,000 glyphs) through the renderer,
// against a bare GL loop that draws the same 2,200 textured quads from one
// streamed buffer with one draw call. Both finish on the GPU (glFinish) each frame.
// The renderer's figure also reports its draw calls per frame and the
// allocations of the layout pass in a steady frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/screen.h"
#include "platform/render/gl.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui.h"

namespace {
// Constant-initialised, so allocations made by static constructors before main already read a
// valid false. Atomic because operator new can run on any thread.
std::atomic<bool> g_count{false};
std::atomic<long> g_allocations{0};
}  // namespace

// The replaceable allocation functions on malloc and free, counting while
// asked. GCC takes the inlined pair in this file for a mismatch; it is not.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
// Replaces the allocator for the whole program, and the standard array and nothrow forms end up
// here too. A request for zero bytes becomes one byte, since malloc(0) may return null and that
// would be taken for running out of memory.
void* operator new(std::size_t size) {
    if (g_count) ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
// The sized form, which the compiler may call when it knows the size. Both forms must end in free
// because the memory came from malloc.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace Platform;

// A label is a child of the panel with the same index, so kLabels above kPanels would build no
// more labels here, while the bare loop would still draw their glyphs.
constexpr int kPanels = 100;
constexpr int kLabels = 100;
constexpr int kGlyphsPerLabel = 20;

bool StartOffscreen() { return RenderSystem::Start({SurfaceKind::Offscreen, 1280, 720}); }

void BuildMenu() {
    GameObject* root = GameObject::CreateWith<RectTransform>("MenuRoot");
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // The surface is two thirds of this on both axes (1280/1920 = 720/1080), so width and height
    // ask for the same scale.
    scaler->referenceResolution = Vector2(1920, 1080);
    scaler->matchWidthOrHeight = 0.5f;
    for (int i = 0; i < kPanels; ++i) {
        GameObject* panel = GameObject::CreateWith<RectTransform>("Panel", root->transform());
        auto* rt = RectTransform::Of(panel);
        rt->SetSizeDelta(Vector2(160, 90));
        // Ten columns and ten rows, from (-880, 450) for i = 0 to (830, -450) for i = 99. The
        // steps of 190 and 100 exceed the panel's 160 by 90, so panels do not overlap.
        rt->SetAnchoredPosition(Vector2(-880.0f + (i % 10) * 190.0f, 450.0f - (i / 10) * 100.0f));
        panel->AddComponent<Image>()->SetColor(Color(0.2f + 0.006f * i, 0.4f, 0.7f, 1.0f));
        if (i < kLabels) {
            GameObject* label = GameObject::CreateWith<RectTransform>("Label", panel->transform());
            RectTransform::Of(label)->SetSizeDelta(Vector2(160, 90));
            auto* text = label->AddComponent<Text>();
            text->SetFontSize(14);
            text->SetAlignment(TextAnchor::MiddleCenter);
            // Six, eight and four characters, one digit and a final character make the 20 of
            // kGlyphsPerLabel. The remainder keeps the number to one digit; a second digit would
            // break the match with the bare loop's quad count.
            text->SetText("卡车巴士模拟ABCDEFGH货运订单" + std::to_string(i % 10) + "号");
        }
    }
}

void BM_MenuFrame(benchmark::State& state) {
    Engine::Init();
    if (!StartOffscreen()) {
        state.SkipWithError("no offscreen OpenGL");
        Engine::Shutdown();
        return;
    }
    BuildMenu();
    // Three untimed frames, so that the work of the first frames stays out of the measurement.
    for (int i = 0; i < 3; ++i) Engine::Step(1.0 / 60.0);
    for (auto _ : state) {
        Engine::Step(1.0 / 60.0);  // its render phase draws the frame
        glFinish();
    }
    // One steady frame's layout pass, counted.
    g_allocations = 0;
    // Raised only after the counter is cleared and lowered right after the one call. An allocation
    // by another thread in between would be counted as well.
    g_count = true;
    Canvas::UpdateCanvasesIfChanged();
    g_count = false;
    state.counters["draw_calls"] = RenderSystem::lastFrame().drawCalls;
    state.counters["quads"] = RenderSystem::lastFrame().quads;
    state.counters["layout_allocations"] = static_cast<double>(g_allocations.load());
    RenderSystem::Stop();
    Engine::Shutdown();
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond);

// The bare baseline: the same quads, one buffer, one call.
void BM_BareGLQuads(benchmark::State& state) {
    // The engine and renderer are started here only to get an OpenGL context; no scene is built
    // and no engine frame is stepped.
    Engine::Init();
    if (!StartOffscreen()) {
        state.SkipWithError("no offscreen OpenGL");
        Engine::Shutdown();
        return;
    }
    // Textured like the renderer's quads (images and glyphs sample a texture).
    const char* vs = "#version 330 core\nlayout(location=0) in vec2 p; layout(location=1) in vec4 c;"
                     "layout(location=2) in vec2 t; out vec4 v; out vec2 uv;"
                     "void main(){ v=c; uv=t; gl_Position=vec4(p/vec2(640.0,360.0)-1.0,0.0,1.0);}";
    const char* fs = "#version 330 core\nin vec4 v; in vec2 uv; uniform sampler2D tex; out vec4 o;"
                     "void main(){ o=v*texture(tex,uv); }";
    GLuint prog = glCreateProgram();
    for (auto [type, src] : {std::pair{GL_VERTEX_SHADER, vs}, std::pair{GL_FRAGMENT_SHADER, fs}}) {
        GLuint sh = glCreateShader(type);
        glShaderSource(sh, 1, &src, nullptr);
        glCompileShader(sh);
        glAttachShader(prog, sh);
    }
    glLinkProgram(prog);
    GLuint fbo, rb, vao, vbo;
    glGenFramebuffers(1, &fbo);
    // Stays bound through the loop, so clears and draws go to this colour buffer, the same size as
    // the renderer's surface.
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glGenRenderbuffers(1, &rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 1280, 720);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rb);
    // Packed into 20 bytes: position at 0, colour at 8, texture coordinates at 12. The attribute
    // pointers below spell out these offsets, so reordering the fields means changing them too.
    struct V {
        float x, y;
        unsigned char r, g, b, a;
        float u, v;
    };
    std::vector<V> verts;
    // Positions are pixels from the bottom left: the vertex shader maps x = 0 to -1, 640 to 0 and
    // 1280 to 1. Each quad adds two triangles, a b c and c d a, hence six vertices.
    auto quad = [&](float x, float y, float w, float h) {
        V a{x, y, 200, 100, 50, 255, 0, 0}, b{x, y + h, 200, 100, 50, 255, 0, 1},
            c{x + w, y + h, 200, 100, 50, 255, 1, 1}, d{x + w, y, 200, 100, 50, 255, 1, 0};
        verts.insert(verts.end(), {a, b, c, c, d, a});
    };
    GLuint tex;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    // All white, so sampling leaves the vertex colour as it is but its cost is still paid.
    std::vector<unsigned char> texels(64 * 64 * 4, 255);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    // The default minifying filter expects mipmaps; with only level 0 uploaded the texture would
    // be incomplete and would not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (int i = 0; i < kPanels; ++i) quad(20.0f + (i % 10) * 127.0f, 660.0f - (i / 10) * 67.0f, 107, 60);
    // Appended after the panels because a single draw call blends in vertex order, which puts the
    // glyphs on top. Ten rows of 200 make 2,000.
    for (int i = 0; i < kLabels * kGlyphsPerLabel; ++i)
        quad(25.0f + (i % 200) * 6.3f, 20.0f + (i / 200) * 67.0f, 9, 11);
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    // Must be bound before the pointer calls, which record the current array buffer in the vertex
    // array.
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(V), nullptr);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V), reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(12));
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, 1280, 720);
    glUseProgram(prog);
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        // Uploads all 13,200 vertices (264,000 bytes) each frame, as a streamed buffer would be.
        // The attribute pointers stay valid because they refer to the buffer object, not to its
        // storage.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(V)), verts.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts.size()));
        glFinish();
    }
    state.counters["draw_calls"] = 1;
    state.counters["quads"] = static_cast<double>(verts.size() / 6);
    // The objects are deleted while the context still exists, so this comes before the renderer
    // stops.
    glDeleteTextures(1, &tex);
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
    glDeleteRenderbuffers(1, &rb);
    glDeleteFramebuffers(1, &fbo);
    glDeleteProgram(prog);
    RenderSystem::Stop();
    Engine::Shutdown();
}
BENCHMARK(BM_BareGLQuads)->Unit(benchmark::kMillisecond);

}  // namespace
