// Decals burnt into a car's texture by the CPU rasteriser, and the queued
// replay of a decal list giving the same bytes as painting it by hand.
#include <gtest/gtest.h>

#include <vector>

#include "customisation/customisation_database.h"
#include "customisation/decal_manager.h"
#include "customisation/paint_controller.h"
#include "platform/core/game_object.h"
#include "platform/render/mesh.h"
#include "platform/ui/sprite.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace {

std::shared_ptr<Texture> Solid(int size, Color32 c) { return Texture::Solid("t", size, size, c); }

// Counts exact matches of red, green and blue and ignores alpha, so a texel blended even one level
// away from the colour is not counted.
int CountColour(const Texture& t, Color32 c) {
    int n = 0;
    for (size_t i = 0; i + 3 < t.pixels.size(); i += 4)
        if (t.pixels[i] == c.r && t.pixels[i + 1] == c.g && t.pixels[i + 2] == c.b) ++n;
    return n;
}

// A unit box laid out for painting, and a projector a metre off its +x face.
struct Fixture {
    std::shared_ptr<Mesh> mesh = Mesh::Box({1, 1, 1});
    PaintProjector fromRight;
    Fixture() {
        PaintRasteriser::LayOutAtlas(*mesh);
        // The unit box reaches 0.5 from its centre, so x = 1.5 stands one metre off the face.
        fromRight.position = {1.5f, 0.0f, 0.0f};
        fromRight.rotation = Quaternion::Euler(0, -90, 0);  // looking along -x
        fromRight.size = 1.0f;
    }
};

TEST(PaintRasteriser, PaintsOnlyTheFacingSideWithinTheProjectionAndRepeatsExactly) {
    Fixture f;
    auto red = Solid(8, {255, 0, 0, 255});
    auto target = Solid(64, {100, 100, 100, 255});
    PaintRasteriser::Project(*target, *f.mesh, Matrix4x4::identity, *red, f.fromRight);
    const int painted = CountColour(*target, {255, 0, 0, 255});
    // The 0.6 m decal on a 1 m face: about a third of the face's cell.
    EXPECT_GT(painted, 10);
    // The same call on a second fresh target must give identical bytes, so the result depends on
    // nothing but the arguments.
    auto again = Solid(64, {100, 100, 100, 255});
    PaintRasteriser::Project(*again, *f.mesh, Matrix4x4::identity, *red, f.fromRight);
    EXPECT_EQ(again->pixels, target->pixels);

    // From behind the box (looking along +x from the -x side, one-sided)
    // the same spot paints the -x face instead, never both.
    PaintProjector fromLeft = f.fromRight;
    fromLeft.position = {-1.5f, 0, 0};
    fromLeft.rotation = Quaternion::Euler(0, 90, 0);
    auto both = Solid(64, {100, 100, 100, 255});
    PaintRasteriser::Project(*both, *f.mesh, Matrix4x4::identity, *red, f.fromRight);
    PaintRasteriser::Project(*both, *f.mesh, Matrix4x4::identity, *red, fromLeft);
    // Both projections go into one texture. If they shared texels the count would fall well below
    // twice the first one; a fifth of one side's count is allowed for differences at the edges.
    EXPECT_NEAR(CountColour(*both, {255, 0, 0, 255}), 2 * painted, painted / 5);

    // Looking away from the box paints nothing.
    PaintProjector away = f.fromRight;
    // The position stays and the direction turns, so the box lies behind the projector.
    away.rotation = Quaternion::Euler(0, 90, 0);
    auto none = Solid(64, {100, 100, 100, 255});
    PaintRasteriser::Project(*none, *f.mesh, Matrix4x4::identity, *red, away);
    EXPECT_EQ(CountColour(*none, {255, 0, 0, 255}), 0);
}

TEST(PaintRasteriser, TintAlphaAndTransparentTexelsBlend) {
    Fixture f;
    auto white = Solid(8, {255, 255, 255, 255});
    auto target = Solid(64, {0, 0, 0, 255});
    // The tint multiplies the white texel and its alpha sets the blend: half of 255 over black is
    // 127.5, which is stored as 128.
    f.fromRight.color = Color(0.0f, 1.0f, 0.0f, 0.5f);
    PaintRasteriser::Project(*target, *f.mesh, Matrix4x4::identity, *white, f.fromRight);
    EXPECT_GT(CountColour(*target, {0, 128, 0, 255}), 10);
    // Texels with zero alpha must leave the target as it was, so whole buffers are compared
    // instead of one colour's count.
    auto clear = Solid(8, {255, 255, 255, 0});
    auto untouched = Solid(64, {0, 0, 0, 255});
    const auto before = untouched->pixels;
    PaintRasteriser::Project(*untouched, *f.mesh, Matrix4x4::identity, *clear, f.fromRight);
    EXPECT_EQ(untouched->pixels, before);
}

TEST(PaintController, MirroredSpotIsReflectedWithAngleNegatedAndFlipInverted) {
    PaintProjector p;
    p.position = {1.5f, 0.7f, 2.0f};
    p.rotation = Quaternion::Euler(0, -90, 0);
    // An angle beyond 180 shows that wrapping comes before the sign change: 190 wraps to -170,
    // which negated is 170.
    p.angle = 190.0f;
    const PaintProjector m = PaintController::Mirrored(p);
    EXPECT_FLOAT_EQ(m.position.x, -1.5f);
    EXPECT_FLOAT_EQ(m.position.z, 2.0f);
    EXPECT_NEAR((m.rotation * Vector3::forward).x, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(m.angle, 170.0f);  // -WrapDegrees(190) = -(-170)
    EXPECT_TRUE(m.flip);
    // One full turn is added below the range: -190 + 360 = 170.
    EXPECT_FLOAT_EQ(PaintController::WrapDegrees(-190.0f), 170.0f);
}

class PaintReplay : public TestSupport::EngineTest {};

TEST_F(PaintReplay, ReplayedListGivesTheReferenceBytesTwiceAndAnEmptyListOnlyClears) {
    GameObject* car = GameObject::Create("Car");
    GameObject* body = GameObject::Create("Paint", car->transform());
    body->AddComponent<MeshFilter>()->mesh = Mesh::Box({1, 1, 1});
    body->AddComponent<MeshRenderer>()->sharedMaterial = Material::Plain("Body", Color::white);
    auto* paintable = body->AddComponent<PaintableTexture>();
    paintable->textureSize = 64;
    paintable->baseColor = Color(0.2f, 0.3f, 0.4f, 1.0f);
    GameObject* engine = GameObject::Create("PaintController");
    engine->AddComponent<PaintController>();
    engine->AddComponent<PaintCameraHandler>();
    auto* manager = GameObject::Create("Decals")->AddComponent<DecalManager>();
    Frame();
    manager->SetTarget(car);
    const Database& db = Database::Shipped();
    // Two different decals are indexed below, so the test stops here if there are fewer.
    ASSERT_FALSE(db.decalDatas.size() < 2) << "the shipped database has its decals";
    manager->currentSize = 1.0f;
    manager->AddDecal(&db.decalDatas[0], {1.5f, 0, 0}, Quaternion::Euler(0, -90, 0));
    manager->Apply();
    // AddDecal takes the mirror setting from the manager at the time of the call. Apply has
    // already let go of the first decal, so this reaches the second one alone, as the reference
    // below expects.
    manager->currentMirror = true;
    manager->AddDecal(&db.decalDatas[1], {1.5f, 0.2f, 0}, Quaternion::Euler(0, -90, 0));
    Frame();
    manager->Refresh();
    Frame();
    // A copy of the bytes, since the next replay writes into the live texture.
    const std::vector<uint8_t> replayed = paintable->texture()->pixels;
    // A second replay must start from the cleared texture. Painting over the first result would
    // blend partly transparent texels twice and change the bytes.
    manager->Refresh();
    Frame();
    EXPECT_EQ(paintable->texture()->pixels, replayed);

    // The reference: the cleared texture painted by hand in list order.
    Texture reference = *paintable->texture();
    // Clearing the live texture gives the reference its starting bytes. It also leaves the live
    // texture bare, which is what the last comparison of this part sets against the replayed
    // bytes.
    paintable->ClearPaint();
    reference.pixels = paintable->texture()->pixels;
    const Mesh& mesh = *body->GetComponent<MeshFilter>()->mesh;
    PaintProjector first;
    first.position = {1.5f, 0, 0};
    first.rotation = Quaternion::Euler(0, -90, 0);
    // The identity matrix fits because car and body both stand unturned at the origin.
    PaintRasteriser::Project(reference, mesh, Matrix4x4::identity, *db.decalDatas[0].GetTexture(), first);
    PaintProjector second = first;
    second.position = {1.5f, 0.2f, 0};
    PaintRasteriser::Project(reference, mesh, Matrix4x4::identity, *db.decalDatas[1].GetTexture(), second);
    // The mirrored copy is painted straight after its original; where decals overlap, the order
    // decides the result.
    PaintRasteriser::Project(reference, mesh, Matrix4x4::identity, *db.decalDatas[1].GetTexture(),
                             PaintController::Mirrored(second));
    ASSERT_EQ(reference.pixels.size(), replayed.size());
    int worst = 0;
    // The bytes are widened to int before subtracting, so a negative difference is kept for abs.
    // One level per channel is allowed below.
    for (size_t i = 0; i < replayed.size(); ++i) worst = std::max(worst, std::abs(reference.pixels[i] - replayed[i]));
    EXPECT_LE(worst, 1);
    EXPECT_NE(replayed, paintable->texture()->pixels) << "the decals changed the texture";

    // Removal goes from the end, as taking out index 0 first would move the other decal to 0 and
    // leave nothing at 1.
    manager->RemoveCommandDecal(1);
    manager->RemoveCommandDecal(0);
    Frame();
    EXPECT_TRUE(manager->commandManager.commands.empty());
    // All 64 * 64 = 4096 texels must be the base colour again.
    EXPECT_EQ(CountColour(*paintable->texture(), Color32(paintable->baseColor)), 64 * 64);
}

TEST_F(PaintReplay, ReleasingOnePaintedCarLeavesTheOthersTexturesWhole) {
    auto shared = Mesh::Box({1, 1, 1});
    std::vector<PaintableTexture*> parts;
    std::vector<GameObject*> cars;
    for (int i = 0; i < 2; ++i) {
        GameObject* car = GameObject::Create("Car" + std::to_string(i));
        car->AddComponent<MeshFilter>()->mesh = shared;
        car->AddComponent<MeshRenderer>()->sharedMaterial = Material::Plain("Shared", Color::white);
        auto* p = car->AddComponent<PaintableTexture>();
        // The size is set before Prepare, which is called by hand here and makes the part's
        // texture.
        p->textureSize = 32;
        p->Prepare();
        parts.push_back(p);
        cars.push_back(car);
    }
    // Each has its own mesh copy and texture; the shared mesh is untouched.
    EXPECT_EQ(shared->vertices.size(), 24u);
    EXPECT_NE(parts[0]->texture(), parts[1]->texture());
    auto kept = parts[1]->texture();
    const auto bytes = kept->pixels;
    Object::DestroyImmediate(cars[0]);
    // A frame runs after the destruction, so that any release put off until then has happened
    // before the other car is checked.
    Frame();
    EXPECT_EQ(kept->pixels, bytes);
    // The surviving car's material must still point at its own texture, not merely have its bytes
    // intact.
    EXPECT_EQ(cars[1]->GetComponent<MeshRenderer>()->sharedMaterial->mainTexture(), kept);
}

}  // namespace
