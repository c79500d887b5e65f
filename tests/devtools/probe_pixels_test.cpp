// The channel filter of the screen-effect probe, drawn: the channels left
// out of the keywords are black in the camera's image, and the image is
// whole again once the effect is off.
#include <gtest/gtest.h>

#include "devtools/dev_probes.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/material.h"
#include "platform/render/image_effect.h"
#include "render/render_fixture.h"

namespace probe_pixels_test {

using namespace Platform;

class ProbePixels : public TestSupport::RenderTest {
protected:
    void SetUp() override {
        TestSupport::RenderTest::SetUp();
        Resources::Register("ChromaScreen", Material::Plain("ChromaScreen", Color::white, ImageEffects::kChromaShader));
    }
    void TearDown() override {
        Resources::Unregister("ChromaScreen");
        TestSupport::RenderTest::TearDown();
    }
};

TEST_F(ProbePixels, KeywordsKeepTheirChannelsAndDropTheOthers) {
    GameObject* go = GameObject::Create("Camera");
    auto* cam = go->AddComponent<Camera>();
    cam->backgroundColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    auto* effect = go->AddComponent<ShaderControl::Effect>();
    effect->keywords = {"ENABLE_RED_CHANNEL", "ENABLE_BLUE_CHANNEL"};
    Frame();  // Start loads the material
    Pixels p = Draw();
    Color32 c = p.At(p.w / 2, p.h / 2);
    EXPECT_GT(c.r, 250);
    EXPECT_LT(c.g, 5);
    EXPECT_GT(c.b, 250);

    effect->keywords.clear();
    c = Draw().At(p.w / 2, p.h / 2);
    EXPECT_LT(c.r, 5);
    EXPECT_LT(c.b, 5);

    effect->SetEnabled(false);
    c = Draw().At(p.w / 2, p.h / 2);
    EXPECT_GT(c.r, 250);
    EXPECT_GT(c.g, 250);
}

}  // namespace probe_pixels_test
