// Golden screenshot of a railway crossing at 1280 x 720 (tests/golden/,
// TG_UPDATE_GOLDEN=1 writes it anew): the crossing of the expressway
// template on its road, seen from the verge short of the gates while they
// are down, the red lamps lit and the goods train passing.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/material.h"
#include "platform/render/mesh.h"
#include "platform/render/render_system.h"
#include "render/golden_compare.h"
#include "render/render_fixture.h"
#include "support/temp_dir.h"
#include "world/traffic/railway_crossing_builder.h"
#include "world/traffic/train_road_controller.h"

using namespace Platform;

namespace {

class RailwayCrossingGolden : public TestSupport::RenderTest {
public:
    RailwayCrossingGolden() {
        width = 1280;
        height = 720;
    }
};

TEST_F(RailwayCrossingGolden, TheGatesAreDownAndTheLampsRedWhileTheTrainPasses) {
    auto plain = [](const char* name, const Color& c) { return Material::Plain(name, c); };
    TrainRoadController* crossing = nullptr;
    {
        Engine::BuildScope scope;
        GameObject* ground = GameObject::Create("Ground");
        ground->AddComponent<MeshFilter>()->mesh = Mesh::Plane(600, 600);
        ground->AddComponent<MeshRenderer>()->sharedMaterial = plain("Ground", Color(0.36f, 0.47f, 0.29f, 1));
        GameObject* road = GameObject::Create("Road");
        road->transform()->SetPosition(Vector3(0, 0.02f, 0));
        road->AddComponent<MeshFilter>()->mesh = Mesh::Plane(30, 600);
        road->AddComponent<MeshRenderer>()->sharedMaterial = plain("Road", Color(0.22f, 0.22f, 0.24f, 1));
        RailwayCrossingPlace place;
        place.middleTime = 0.5f;
        crossing = RailwayCrossingBuilder::Build(GameObject::Create("env_Road_Rail")->transform(), place);
        GameObject* cam = GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        auto* c = cam->AddComponent<Camera>();
        c->backgroundColor = Color(0.55f, 0.7f, 0.9f, 1);
        c->fieldOfView = 60.0f;
        cam->transform()->SetPosition(Vector3(9, 3.2f, -34));
        cam->transform()->SetRotation(Quaternion::LookRotation(Vector3(-6, -1.0f, 34)));
        GameObject* sun = GameObject::Create("Sun");
        sun->AddComponent<Light>();
        sun->transform()->SetRotation(Quaternion::Euler(50, 30, 0));
        RenderSettings::ambientLight = Color(0.35f, 0.35f, 0.35f);
    }
    // Coarse frames: the cycle's waits and the train's run do not mind.
    for (int i = 0; i < 175; ++i) Engine::Step(0.1);
    ASSERT_EQ(crossing->state, TrainRoadController::State::Closed);
    ASSERT_TRUE(crossing->currentTrain);
    TestSupport::TempDir dir("tg-golden-");
    const std::filesystem::path shot = std::filesystem::path(dir.path()) / "railway_crossing.png";
    Frame();
    ASSERT_TRUE(RenderSystem::Screenshot(shot.string()));
    std::string why;
    EXPECT_TRUE(TestSupport::MatchesGolden("railway_crossing_1280x720", shot, why)) << why;
}

}  // namespace
