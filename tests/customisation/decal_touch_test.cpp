// Decals edited by touch: a screen point's ray through the camera finds the
// car's painted surface, the picked decal moves there facing it, turns and
// scales within its limits, and a touch off the car changes nothing.
#include <gtest/gtest.h>

#include "customisation/customisation_database.h"
#include "customisation/decal_manager.h"
#include "customisation/paint_controller.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/render/mesh.h"
#include "platform/ui/sprite.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace {

class DecalTouch : public TestSupport::EngineTest {
protected:
    DecalManager* manager = nullptr;
    Camera* camera = nullptr;
    GameObject* car = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        // A 2 x 2 x 4 m box standing lifted at x = 3, seen from +x.
        car = GameObject::Create("Car");
        car->transform()->SetPosition({3.0f, 0.0f, 0.0f});
        GameObject* body = GameObject::Create("Paint", car->transform());
        body->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
        body->AddComponent<MeshFilter>()->mesh = Mesh::Box({2, 2, 4});
        body->AddComponent<MeshRenderer>()->sharedMaterial = Material::Plain("Body", Color::white);
        body->AddComponent<PaintableTexture>()->textureSize = 64;
        GameObject* engine = GameObject::Create("PaintController");
        engine->AddComponent<PaintController>();
        engine->AddComponent<PaintCameraHandler>();
        GameObject* cam = GameObject::Create("Cam");
        cam->transform()->SetPosition({10.0f, 1.0f, 0.0f});
        cam->transform()->SetRotation(Quaternion::Euler(0, -90, 0));  // looking along -x
        camera = cam->AddComponent<Camera>();
        manager = GameObject::Create("Decals")->AddComponent<DecalManager>();
        manager->cameraVinylsComp = camera;
        Frame();
        manager->SetTarget(car);
        manager->AddDecal(&Database::Shipped().decalDatas[0], {1.0f, 1.0f, 1.5f}, Quaternion::Euler(0, 90, 0));
        Frame();
    }
    Vector2 ScreenOf(const Vector3& world) {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
};

TEST_F(DecalTouch, DragMovesThePickedDecalOntoTheTouchedSurfaceFacingIt) {
    // The touched point: the +x face at world (4, 1.5, -1), the car's frame
    // (1, 1.5, -1).
    ASSERT_TRUE(manager->Drag(ScreenOf({4.0f, 1.5f, -1.0f})));
    const DecalCommand& c = manager->commandManager.commands[0];
    EXPECT_NEAR(c.cameraTargetPosition.x, 1.0f, 1e-3f);
    EXPECT_NEAR(c.cameraTargetPosition.y, 1.5f, 1e-3f);
    EXPECT_NEAR(c.cameraTargetPosition.z, -1.0f, 1e-3f);
    // A metre off the face, looking into it.
    EXPECT_NEAR(c.position.x, 2.0f, 1e-3f);
    EXPECT_NEAR((c.rotation * Vector3::forward).x, -1.0f, 1e-4f);
    Frame();
    // The replay painted it: the texture is no longer the plain colour.
    PaintableTexture* p = car->GetComponentInChildren<PaintableTexture>();
    const Color32 base(p->baseColor);
    int painted = 0;
    for (size_t i = 0; i + 3 < p->texture()->pixels.size(); i += 4) painted += p->texture()->pixels[i] != base.r;
    EXPECT_GT(painted, 0);

    // A touch beside the car leaves the decal where it was.
    const Vector3 before = c.position;
    EXPECT_FALSE(manager->Drag(ScreenOf({4.0f, 1.5f, -6.0f})));
    EXPECT_FALSE(manager->EndDrag(ScreenOf({4.0f, 4.0f, 0.0f})));
    EXPECT_EQ(manager->commandManager.commands[0].position, before);

    // The pick: the touched decal, or none when the touch lies off every one.
    EXPECT_EQ(manager->NearestAt(ScreenOf({4.0f, 1.4f, -1.2f})), 0);
    EXPECT_EQ(manager->NearestAt(ScreenOf({4.0f, 1.0f, 1.8f})), -1);
    EXPECT_EQ(manager->NearestAt(ScreenOf({4.0f, 1.5f, -6.0f})), -1);
}

TEST_F(DecalTouch, TurnsWrapAndSizesStayWithinTheirLimits) {
    DecalCommand& c = manager->commandManager.commands[0];
    c.degree = 170.0f;
    manager->TurnSelected(30.0f);
    EXPECT_FLOAT_EQ(c.degree, -160.0f);
    EXPECT_FLOAT_EQ(manager->currentDegree, -160.0f);
    c.decalSize = 1.0f;
    manager->ResizeSelected(1.25f);
    EXPECT_FLOAT_EQ(c.decalSize, 1.25f);
    for (int i = 0; i < 20; ++i) manager->ResizeSelected(1.25f);
    EXPECT_FLOAT_EQ(c.decalSize, DecalManager::kMaxSize);
    for (int i = 0; i < 40; ++i) manager->ResizeSelected(0.8f);
    EXPECT_FLOAT_EQ(c.decalSize, DecalManager::kMinSize);
    manager->ResizeSelected(0.0f);  // refused
    EXPECT_FLOAT_EQ(c.decalSize, DecalManager::kMinSize);
    // With nothing picked nothing turns.
    manager->Apply();
    manager->TurnSelected(10.0f);
    EXPECT_FLOAT_EQ(c.degree, -160.0f);
}

}  // namespace
