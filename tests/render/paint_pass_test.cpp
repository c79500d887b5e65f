// The GPU paint pass against the CPU rasteriser: the same decals projected
// into the same texture give the same bytes within one step per channel,
// and the GPU gives the same bytes every time. A decal list replayed through
// the queue in a drawing context is painted on the GPU.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "customisation/customisation_database.h"
#include "customisation/decal_manager.h"
#include "customisation/paint_controller.h"
#include "platform/core/game_object.h"
#include "platform/render/mesh.h"
#include "platform/render/paint_pass.h"
#include "platform/ui/sprite.h"
#include "render/render_fixture.h"

using namespace Platform;

namespace {

// The largest gap between two bytes at the same index, alpha bytes included. Buffers of different
// lengths give 256, one more than two bytes can ever differ, so a size mismatch fails every bound
// used here. The bytes are promoted to int before the subtraction, so 10 against 12 gives -2 and
// then 2, with no wrap. Two empty buffers give 0.
int WorstStep(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size()) return 256;
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(a[i] - b[i]));
    return worst;
}

// Counts bytes, not pixels: a pixel whose red, green and blue all change adds 3. Only the common
// length is compared, so surplus bytes in the longer buffer are not counted.
size_t Changed(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    size_t n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n;
}

class PaintPassTest : public TestSupport::RenderTest {};

TEST_F(PaintPassTest, MatchesTheCpuReferenceWithinOneStepAndRepeatsItsBytes) {
    const Database& db = Database::Shipped();
    // The cases index decals 0 and 1, so a shorter list has to stop the test before either is
    // read.
    ASSERT_GE(db.decalDatas.size(), 2u);
    auto mesh = Mesh::Box({2.5f, 2.6f, 7.0f});
    // Laid out once, before any projection; both painters then take this same mesh, so the layout
    // cannot be the source of a difference.
    PaintRasteriser::LayOutAtlas(*mesh);
    // A model's frame that is not the projector's: the mesh stands turned
    // and lifted under its root.
    const Matrix4x4 meshToRoot = Matrix4x4::TRS({0.0f, 0.4f, 0.3f}, Quaternion::Euler(0, 5, 0), Vector3::one);
    struct Case {
        const char* what;
        PaintProjector p;
        int decal;
    };
    std::vector<Case> cases;
    PaintProjector side;
    side.position = {-1.6f, 0.5f, 0.5f};
    side.rotation = Quaternion::Euler(0, 90, 0);
    side.size = 2.0f;
    cases.push_back({"opaque decal on the side", side, 0});
    // A copy, as is the corner below: side keeps its values for the mirrored case and for the two
    // strokes at the end.
    PaintProjector turned = side;
    turned.angle = 35.0f;
    turned.flip = true;
    turned.color = Color(0.2f, 0.9f, 0.4f, 0.6f);
    cases.push_back({"turned, flipped, tinted half see-through", turned, 1});
    PaintProjector corner = side;
    corner.position = {-1.4f, 0.5f, 3.4f};
    corner.rotation = Quaternion::Euler(0, 135, 0);
    corner.twoSided = true;
    corner.size = 3.0f;
    cases.push_back({"two-sided over a corner", corner, 1});
    cases.push_back({"mirrored copy", PaintController::Mirrored(side), 0});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Texture& decal = *db.decalDatas[c.decal].GetTexture();
        auto cpu = Texture::Solid("cpu", 256, 256, {40, 90, 200, 255});
        // Project writes into the texture in place, so the untouched bytes are copied first.
        const std::vector<uint8_t> blank = cpu->pixels;
        PaintRasteriser::Project(*cpu, *mesh, meshToRoot, decal, c.p);
        // A decal that missed the mesh would leave both textures blank and equal, and the
        // comparison would pass on nothing. More than 100 changed bytes means at least 26 pixels.
        ASSERT_GT(Changed(blank, cpu->pixels), 100u) << "the case paints something";
        std::vector<uint8_t> first;
        for (int run = 0; run < 2; ++run) {
            // A new texture for each run, so that the see-through case blends over the same base
            // colour both times.
            auto gpu = Texture::Solid("gpu", 256, 256, {40, 90, 200, 255});
            auto pass = PaintPass::Begin();
            ASSERT_TRUE(pass);
            EXPECT_TRUE(pass->Paint(*gpu, decal, PaintRasteriser::Prepare(*gpu, *mesh, meshToRoot, c.p)));
            pass->End();
            EXPECT_LE(WorstStep(cpu->pixels, gpu->pixels), 1);
            // Against the CPU one step is allowed, but the second GPU run must equal the first
            // exactly.
            if (run == 0) first = gpu->pixels;
            else EXPECT_EQ(gpu->pixels, first) << "the same bytes twice";
        }
    }

    // Two strokes in one pass: the second sees the first one's paint.
    auto cpu = Texture::Solid("cpu", 128, 128, {10, 10, 10, 255});
    auto gpu = Texture::Solid("gpu", 128, 128, {10, 10, 10, 255});
    const Texture& decal = *db.decalDatas[1].GetTexture();
    // At alpha 0.5 the first stroke shows through the second, so strokes that ignored each other
    // would end in other bytes than the CPU's.
    PaintProjector half = side;
    half.color = Color(1, 1, 1, 0.5f);
    auto pass = PaintPass::Begin();
    for (int i = 0; i < 2; ++i) {
        PaintRasteriser::Project(*cpu, *mesh, meshToRoot, decal, half);
        pass->Paint(*gpu, decal, PaintRasteriser::Prepare(*gpu, *mesh, meshToRoot, half));
    }
    pass->End();
    EXPECT_LE(WorstStep(cpu->pixels, gpu->pixels), 1);
    // A target without pixels is refused, never painted.
    Texture empty;
    empty.width = empty.height = 16;
    EXPECT_FALSE(pass->Paint(empty, decal, PaintStroke{}));
}

// Frames that paint link the paint material once per drawing context; a
// context opened again links it anew and paints as before (a program kept
// from the closed context would paint nothing).
TEST_F(PaintPassTest, LinksItsProgramOncePerContext) {
    const Database& db = Database::Shipped();
    ASSERT_FALSE(db.decalDatas.empty());
    const Texture& decal = *db.decalDatas[0].GetTexture();
    auto mesh = Mesh::Box({2.5f, 2.6f, 7.0f});
    PaintRasteriser::LayOutAtlas(*mesh);
    PaintProjector side;
    side.position = {-1.6f, 0.5f, 0.5f};
    side.rotation = Quaternion::Euler(0, 90, 0);
    side.size = 2.0f;
    auto cpu = Texture::Solid("cpu", 128, 128, {40, 90, 200, 255});
    PaintRasteriser::Project(*cpu, *mesh, Matrix4x4::identity, decal, side);
    // Each call uses its own texture and pass and compares the result with the CPU reference, so a
    // frame that paints nothing fails too. The reference was painted beforehand into plain memory
    // and outlives the restart of the renderer.
    auto paintOnce = [&] {
        auto gpu = Texture::Solid("gpu", 128, 128, {40, 90, 200, 255});
        auto pass = PaintPass::Begin();
        EXPECT_TRUE(pass);
        if (!pass) return;
        pass->Paint(*gpu, decal, PaintRasteriser::Prepare(*gpu, *mesh, Matrix4x4::identity, side));
        pass->End();
        EXPECT_LE(WorstStep(cpu->pixels, gpu->pixels), 1);
    };
    // The count is static and may already have been raised by earlier tests in the process, so
    // only differences are checked.
    const int before = PaintPass::programLinks();
    for (int frame = 0; frame < 3; ++frame) paintOnce();
    EXPECT_LE(PaintPass::programLinks() - before, 1) << "linked once for the three frames";
    RenderSystem::Stop();
    ASSERT_TRUE(RenderSystem::Start({SurfaceKind::Offscreen, width, height}));
    // Read after the restart, so that the difference covers just the two frames that follow.
    const int reopened = PaintPass::programLinks();
    paintOnce();
    paintOnce();
    // Exactly one: 0 would mean the old program was kept, 2 that every frame links again.
    EXPECT_EQ(PaintPass::programLinks() - reopened, 1) << "the new context links its own, once";
}

TEST_F(PaintPassTest, TheQueueInADrawingContextPaintsOnTheGpuAsTheCpuWould) {
    const Database& db = Database::Shipped();
    ASSERT_GE(db.decalDatas.size(), 2u);
    // Index 0 holds the CPU's bytes and index 1 the GPU's; the whole scene is built anew for each.
    std::vector<uint8_t> result[2];
    for (int gpuOn = 0; gpuOn < 2; ++gpuOn) {
        GameObject* car = GameObject::Create("Car");
        GameObject* body = GameObject::Create("Paint", car->transform());
        body->AddComponent<MeshFilter>()->mesh = Mesh::Box({1, 1, 1});
        body->AddComponent<MeshRenderer>()->sharedMaterial = Material::Plain("Body", Color::white);
        auto* paintable = body->AddComponent<PaintableTexture>();
        paintable->textureSize = 128;
        paintable->baseColor = Color(0.2f, 0.3f, 0.4f, 1.0f);
        GameObject* engine = GameObject::Create("PaintController");
        auto* controller = engine->AddComponent<PaintController>();
        controller->gpuPainting = gpuOn == 1;
        engine->AddComponent<PaintCameraHandler>();
        auto* manager = GameObject::Create("Decals")->AddComponent<DecalManager>();
        Frame();
        manager->SetTarget(car);
        manager->currentSize = 1.0f;
        manager->AddDecal(&db.decalDatas[0], {1.5f, 0, 0}, Quaternion::Euler(0, -90, 0));
        manager->Apply();
        // Switched on after the first decal is applied, so only the second is added with the
        // mirror set.
        manager->currentMirror = true;
        manager->AddDecal(&db.decalDatas[1], {1.5f, 0.2f, 0}, Quaternion::Euler(0, -90, 0));
        Frame();
        // A replay is a clear then every decal, in one frame's queue.
        manager->Refresh();
        Frame();
        // Copies the bytes out, as the car that carries the texture is destroyed below.
        result[gpuOn] = paintable->texture()->pixels;
        // Without this check, a queue that fell back to the CPU would be compared with itself and
        // pass.
        EXPECT_EQ(controller->lastRunOnGpu, gpuOn == 1);
        // The next round creates objects with the same names, so this round's car, controller and
        // manager go first.
        Object::DestroyImmediate(car);
        Object::DestroyImmediate(engine);
        Object::DestroyImmediate(manager->gameObject());
        Frame();
    }
    // Also fails when no pixels came back, since two empty buffers would pass the comparison below
    // with a worst step of 0.
    EXPECT_GT(Changed(result[0], std::vector<uint8_t>(result[0].size(), 0)), 0u);
    EXPECT_LE(WorstStep(result[0], result[1]), 1);
}

}  // namespace
