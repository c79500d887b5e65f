#include <gtest/gtest.h>

#include "platform/core/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/render_system.h"
#include "platform/physics/rigidbody.h"
#include "render/golden_compare.h"
#include "vehicle/package/chase_camera.h"
#include "vehicle/truck_config.h"
#include "vehicle/vehicle_model_builder.h"
#include "world_fixture.h"

using namespace Platform;
using namespace WorldTest;

// The drawn world: ground tiles, road ribbons and barriers, offscreen at
// 320 x 180, checked by the colours where the roads must be and against the
// committed goldens (render/golden_compare.h: a channel may differ by 24, 1 %
// of the pixels beyond that, for another Mesa's rounding of ribbon edges).
class WorldRender : public WorldFixture {
protected:
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    void SetUp() override {
        WorldFixture::SetUp();
        if (!RenderSystem::Start({.surface = SurfaceKind::Offscreen, .width = 320, .height = 180}))
            GTEST_SKIP() << "no offscreen surface: " << RenderSystem::startMessage();
        GameObject* sun = GameObject::Create("sun");
        sun->AddComponent<Light>();
        sun->transform()->SetEulerAngles({50, 30, 0});
    }
    void TearDown() override {
        RenderSystem::Stop();
        WorldFixture::TearDown();
    }
    Camera* CameraAt(const Vector3& p, const Vector3& lookAt) {
        GameObject* go = GameObject::Create("camera");
        go->SetTag("MainCamera");
        auto* cam = go->AddComponent<Camera>();
        cam->farClipPlane = 3000;
        go->transform()->SetPosition(p);
        go->transform()->LookAt(lookAt, Vector3::forward);
        return cam;
    }
    // Colour at a pixel (x from the left, y from the top).
    Color At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * w + x) * 4;
        return Color(rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, 1);
    }
    static bool IsRoad(const Color& c) { return c.r < 0.35f && c.g < 0.35f && std::abs(c.r - c.g) < 0.08f; }
    static bool IsGround(const Color& c) { return c.g > c.r && c.g > c.b; }
    // The first chunk of the type; outside every city (on an expressway) when asked.
    Chunck* FirstChunk(ChunckType type, bool outsideCities = false) const {
        for (auto& ck : world->chuncks)
            if (ck->data.type == type && (!outsideCities || ck->data.cityId == -1)) return ck.get();
        return nullptr;
    }
    void ExpectGolden(const std::string& name, const std::string& shot) {
        std::string why;
        EXPECT_TRUE(TestSupport::MatchesGolden(name, shot, why, 0.01)) << name << ": " << why;
    }
};

TEST_F(WorldRender, FromAboveAJunctionTheRoadsCrossOnTheGround) {
    hub->LoadShippedData();
    hub->busTaskCityId = "10000";
    Build(nullptr);
    Chunck* junction = world->GetChunck(5);
    world->UpdateChunck(junction);
    const Vector3 c = junction->transform()->position();
    CameraAt(c + Vector3(0, 700, 0), c);
    Frame();
    ASSERT_TRUE(RenderSystem::ReadPixels(rgba, w, h));
    EXPECT_TRUE(RenderSystem::Screenshot(dir->File("junction.png")));
    int road = 0, ground = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            road += IsRoad(At(x, y));
            ground += IsGround(At(x, y));
        }
    EXPECT_GT(road, w * h / 100) << "the crossing roads show";
    EXPECT_GT(ground, w * h / 2) << "mostly ground around them";
}

TEST_F(WorldRender, ChaseViewOnAnExpresswayShowsTheRoadAhead) {
    Build();
    Chunck* road = FirstChunk(ChunckType::Road, true);
    ASSERT_NE(road, nullptr);
    world->UpdateChunck(road);
    GameObject* enter = road->portals[0].get();
    const Vector3 p = enter->transform()->position();
    const Vector3 f = enter->transform()->forward();
    CameraAt(p - f * 12.0f + Vector3(0, 5, 0), p + f * 60.0f);
    Frame();
    ASSERT_TRUE(RenderSystem::ReadPixels(rgba, w, h));
    EXPECT_TRUE(RenderSystem::Screenshot(dir->File("expressway.png")));
    // The camera is over the lane line between the carriageway's two lanes.
    EXPECT_FALSE(IsRoad(At(w / 2, h - 10))) << "the dashed lane line under the camera";
    EXPECT_TRUE(IsRoad(At(w / 2 - 30, h - 10))) << "the left lane";
    EXPECT_TRUE(IsRoad(At(w / 2 + 30, h - 10))) << "the right lane";
    EXPECT_FALSE(IsRoad(At(w / 2, 5))) << "sky above the horizon";
}

// The default map as the player sees it: from above its first crossing of
// four roads (or of three, on a map without one), and from the chase camera
// behind the player's truck standing on an expressway.
TEST_F(WorldRender, TheDefaultMapFromAboveAJunctionAndBehindATruckLookAsCommitted) {
    Build();
    Chunck* junction = FirstChunk(ChunckType::Road_X);
    if (!junction) junction = FirstChunk(ChunckType::Road_T);
    ASSERT_NE(junction, nullptr);
    world->UpdateChunck(junction);
    const Vector3 c = junction->transform()->position();
    Camera* above = CameraAt(c + Vector3(0, 300, 0), c);
    Frame();
    ASSERT_TRUE(RenderSystem::Screenshot(dir->File("default_junction.png")));
    ExpectGolden("world_default_junction", dir->File("default_junction.png"));
    Object::DestroyImmediate(above->gameObject());

    Chunck* road = FirstChunk(ChunckType::Road, true);
    ASSERT_NE(road, nullptr);
    world->UpdateChunck(road);
    Transform* enter = road->portals[0]->transform();
    {
        Engine::BuildScope scope;
        auto* catalogue = GameObject::Create("TruckConfig")->AddComponent<TruckConfig>();
        catalogue->UseShippedCatalogue();
        GameObject* truck = VehicleModelBuilder::Build(*catalogue->GetTruckDataFromID("3"));
        // Held where it stands: the picture is of the place, not of a drive.
        truck->GetComponent<Rigidbody>()->SetKinematic(true);
        truck->transform()->SetPositionAndRotation(enter->position() + enter->forward() * 30.0f, enter->rotation());
        GameObject* rig = GameObject::Create("CameraRig");
        auto* chase = rig->AddComponent<VehiclePhysics::ChaseCamera>();
        GameObject* camGo = GameObject::Create("Main Camera", rig->transform());
        camGo->SetTag("MainCamera");
        chase->cam = camGo->AddComponent<Camera>();
        chase->cam->farClipPlane = 3000;
        chase->TPSDistance = 14.0f;
        chase->TPSHeight = 5.0f;
        chase->SetOrbit(-25.0f, 0.0f);  // a little to the driver's side
        chase->SetTarget(truck->GetComponent<VehiclePhysics::CarController>());
    }
    Frame(3);
    ASSERT_TRUE(RenderSystem::Screenshot(dir->File("expressway_chase.png")));
    ExpectGolden("world_expressway_chase", dir->File("expressway_chase.png"));
}
