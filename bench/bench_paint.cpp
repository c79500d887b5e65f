// One decal projected into a 1024 x 1024 paint texture by the CPU
// rasteriser (the cargo box of a truck, one side covered by a 1.8 m decal),
// beside the bare baseline of the same work's floor: copying the same
// texture's bytes once. The ratio of the two is the figure to read.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "customisation/paint_controller.h"
#include "platform/render/mesh.h"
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

}  // namespace
