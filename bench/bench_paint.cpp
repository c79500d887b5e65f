// One decal projected into a 1024 x 1024 paint texture (the cargo box of a
// truck, one side covered by a 1.8 m decal): by the GPU paint pass, beside
// the bare GL baseline of copying the same texture once on the GPU (a
// framebuffer blit); and by the CPU rasteriser, beside a bare copy of the
// same bytes in memory. The ratios GPU paint / GL copy and CPU paint /
// memory copy are the figures to read. The GPU's round trip with the read
// back into the texture's pixels (what the game does once a frame that
// paints) is printed as well.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "customisation/paint_controller.h"
#include "platform/core/engine.h"
#include "platform/render/gl.h"
#include "platform/render/mesh.h"
#include "platform/render/paint_pass.h"
#include "platform/render/render_system.h"
#include "platform/ui/sprite.h"

namespace {

using namespace Platform;

constexpr int kSize = 1024;

struct Fixture {
    std::shared_ptr<Mesh> mesh = Mesh::Box({2.5f, 2.6f, 7.0f});
    std::shared_ptr<Texture> target = Texture::Solid("cargo", kSize, kSize, {200, 200, 200, 255});
    std::shared_ptr<Texture> decal = Texture::Solid("decal", 64, 64, {220, 40, 20, 255});
    PaintProjector projector;
    Fixture() {
        PaintRasteriser::LayOutAtlas(*mesh);
        projector.position = {-2.25f, 0.0f, 0.0f};
        projector.rotation = Quaternion::Euler(0, 90, 0);
        projector.size = 3.0f;
    }
};

void BM_ProjectOneDecal1024(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        PaintRasteriser::Project(*f.target, *f.mesh, Matrix4x4::identity, *f.decal, f.projector);
        benchmark::DoNotOptimize(f.target->pixels.data());
    }
}
BENCHMARK(BM_ProjectOneDecal1024)->Unit(benchmark::kMicrosecond);

// Baseline: a bare copy of the same 1024 x 1024 RGBA texture.
void BM_BareCopy1024(benchmark::State& state) {
    Fixture f;
    std::vector<uint8_t> copy(f.target->pixels.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), f.target->pixels.data(), copy.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BareCopy1024)->Unit(benchmark::kMicrosecond);

bool StartOffscreen(benchmark::State& state) {
    Engine::Init();
    if (RenderSystem::Start({SurfaceKind::Offscreen, 64, 64})) return true;
    state.SkipWithError("no offscreen OpenGL");
    Engine::Shutdown();
    return false;
}

void Stop() {
    RenderSystem::Stop();
    Engine::Shutdown();
}

// The decal drawn on the GPU into the texture kept there (the old texels
// copied into the render target, the decal drawn over them), waited for.
void BM_GpuProjectOneDecal1024(benchmark::State& state) {
    if (!StartOffscreen(state)) return;
    {
        Fixture f;
        const PaintStroke stroke = PaintRasteriser::Prepare(*f.target, *f.mesh, Matrix4x4::identity, f.projector);
        auto pass = PaintPass::Begin();
        pass->Paint(*f.target, *f.decal, stroke);  // the texture's first upload
        pass->Finish();
        for (auto _ : state) {
            pass->Paint(*f.target, *f.decal, stroke);
            pass->Finish();
        }
    }
    Stop();
}
BENCHMARK(BM_GpuProjectOneDecal1024)->Unit(benchmark::kMicrosecond);

// The same with the texture sent up and read back each time.
void BM_GpuProjectOneDecal1024RoundTrip(benchmark::State& state) {
    if (!StartOffscreen(state)) return;
    {
        Fixture f;
        const PaintStroke stroke = PaintRasteriser::Prepare(*f.target, *f.mesh, Matrix4x4::identity, f.projector);
        auto pass = PaintPass::Begin();
        for (auto _ : state) {
            pass->Paint(*f.target, *f.decal, stroke);
            pass->End();
            benchmark::DoNotOptimize(f.target->pixels.data());
        }
    }
    Stop();
}
BENCHMARK(BM_GpuProjectOneDecal1024RoundTrip)->Unit(benchmark::kMicrosecond);

// Baseline: a bare GL copy of the same 1024 x 1024 texture into another,
// waited for.
void BM_GlBareCopy1024(benchmark::State& state) {
    if (!StartOffscreen(state)) return;
    {
        Fixture f;
        GLint drawWas = 0, readWas = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawWas);
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readWas);
        GLuint tex[2] = {0, 0}, fbo[2] = {0, 0};
        glGenTextures(2, tex);
        glGenFramebuffers(2, fbo);
        for (int i = 0; i < 2; ++i) {
            glBindTexture(GL_TEXTURE_2D, tex[i]);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         i == 0 ? f.target->pixels.data() : nullptr);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glBindFramebuffer(GL_FRAMEBUFFER, fbo[i]);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex[i], 0);
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo[0]);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo[1]);
        glFinish();
        for (auto _ : state) {
            glBlitFramebuffer(0, 0, kSize, kSize, 0, 0, kSize, kSize, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            glFinish();
        }
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawWas);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, readWas);
        glDeleteFramebuffers(2, fbo);
        glDeleteTextures(2, tex);
    }
    Stop();
}
BENCHMARK(BM_GlBareCopy1024)->Unit(benchmark::kMicrosecond);

}  // namespace
