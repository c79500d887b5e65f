#include <gtest/gtest.h>

#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace camera_projection_test {

using namespace Platform;

class CameraProjectionTest : public TestSupport::EngineTest {
protected:
    Camera* MakeCamera(Vector3 position, Vector3 euler) {
        GameObject* go = GameObject::Create("Camera");
        go->transform()->SetPosition(position);
        go->transform()->SetRotation(Quaternion::Euler(euler));
        return go->AddComponent<Camera>();
    }
};

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// A point ahead lands where the frustum puts it; a point behind reports a
// negative depth; the ray through a projected point passes through it.
TEST_F(CameraProjectionTest, PointsProjectAndRaysReturnThroughThem) {
    Screen::SetResolution(1280, 720);
    Camera* cam = MakeCamera({1.0f, 2.0f, -10.0f}, {0.0f, 0.0f, 0.0f});
    cam->fieldOfView = 90.0f;  // half height 1 at one unit
    ExpectNear(cam->WorldToScreenPoint({1.0f, 2.0f, 0.0f}), {640.0f, 360.0f, 10.0f});
    // At 10 units the top edge is 10 above the axis.
    ExpectNear(cam->WorldToScreenPoint({1.0f, 12.0f, 0.0f}), {640.0f, 720.0f, 10.0f});
    EXPECT_LT(cam->WorldToScreenPoint({1.0f, 2.0f, -20.0f}).z, 0.0f);

    MakeCamera({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    Camera* turned = MakeCamera({3.0f, 4.0f, 5.0f}, {20.0f, -35.0f, 0.0f});
    const Vector3 world{-2.0f, 1.5f, 14.0f};
    const Vector3 screen = turned->WorldToScreenPoint(world);
    ASSERT_GT(screen.z, 0.0f);
    const Ray ray = turned->ScreenPointToRay({screen.x, screen.y});
    const float along = Vector3::Dot(world - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), world, 1e-2f);
    // The canvas conversion uses the camera it is given.
    const Vector2 via = RectTransformUtility::WorldToScreenPoint(turned, world);
    EXPECT_NEAR(via.x, screen.x, 1e-3f);
    EXPECT_NEAR(via.y, screen.y, 1e-3f);
}

TEST_F(CameraProjectionTest, OrthographicCamerasAndViewportRects) {
    Screen::SetResolution(800, 400);
    Camera* cam = MakeCamera({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 0.0f});
    cam->orthographic = true;
    cam->orthographicSize = 2.0f;
    // Aspect 2: half width 4. Distance does not change the point.
    ExpectNear(cam->WorldToScreenPoint({4.0f, -2.0f, 30.0f}), {800.0f, 0.0f, 35.0f});
    const Ray ray = cam->ScreenPointToRay({800.0f, 0.0f});
    ExpectNear(ray.direction, {0.0f, 0.0f, 1.0f});
    EXPECT_NEAR(ray.origin.x, 4.0f, 1e-3f);

    // The right half of the screen: its centre is three quarters across.
    cam->rect = {0.5f, 0.0f, 0.5f, 1.0f};
    cam->orthographic = false;
    ExpectNear(cam->WorldToScreenPoint({0.0f, 0.0f, 5.0f}), {600.0f, 200.0f, 10.0f});
}

}  // namespace camera_projection_test
