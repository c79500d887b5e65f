// The roadside lamps of the environment templates by day and by night, and
// the older levels' sky themes: the dome's four themes, the sky boxes with
// their fallback, the emissive colour cycle and the LED scroll.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/prefabs.h"
#include "platform/render/mesh.h"
#include "platform/sky/lens_flare.h"
#include "platform/sky/sky_box.h"
#include "platform/sky/sky_manager.h"
#include "support/engine_fixture.h"
#include "world/sky_themes.h"
#include "world/sky_time_controller.h"
#include "world/chunck.h"
#include "world/road_surface.h"
#include "world/street_lamp.h"
#include "world/world_templates.h"

namespace {

using namespace Platform;

class LampsTest : public TestSupport::EngineTest {
protected:
    // The sky box state and the template registry are static. Both are cleared here, since a
    // leftover SkyBox0 would give the fallback test a template where it first expects none.
    void TearDown() override {
        Sky::SkyBox::Reset();
        for (int i = 0; i < 2; ++i) Prefabs::Unregister("Prefabs/SkyBox/SkyBox" + std::to_string(i));
        EngineTest::TearDown();
    }
    Sky::SkyManager* MakeGameSky(double hour) {
        auto* sky = GameObject::Create("Sky")->AddComponent<Sky::SkyManager>();
        sky->gameObject()->AddComponent<SkyTimeController>();
        Frame(1);
        // A fixed date makes a given hour mean the same sky in every run. The hour here is a
        // placeholder that the next call replaces.
        sky->SetDateTime({.year = 2020, .month = 5, .day = 10, .hour = 12});
        sky->SetTimeOfDay(hour);
        return sky;
    }
    // Counts lamps by the own active flag of their first show object. Inactive children are
    // searched too, so a dark lamp is still visited and simply adds nothing.
    static int Lit(GameObject* env) {
        int n = 0;
        for (DayNightShowObject* d : env->GetComponentsInChildren<DayNightShowObject>(true))
            n += d->showObjects[0]->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(LampsTest, ServiceAreaLampsLightUpAtNightAndGoOutByDay) {
    Sky::SkyManager* sky = MakeGameSky(12.0);
    GameObject* env = WorldTemplates::InstantiateEnv("Envs/env_Road_Service");
    ASSERT_NE(env, nullptr);
    const auto lamps = env->GetComponentsInChildren<DayNightShowObject>(true);
    ASSERT_EQ(lamps.size(), 10u);
    Frame(2);
    EXPECT_EQ(Lit(env), 0);
    // Find returns a single StreetLamp, so the material is checked on one head while Lit covers
    // all ten.
    auto* head = env->transform()->Find("StreetLamp")->Find("Head")->GetComponent<MeshRenderer>();
    EXPECT_EQ(head->sharedMaterial->name, "LampHead");
    sky->SetTimeOfDay(23.0);
    // Each lamp within a second of the night flag, at its own moment.
    Frame(2);
    // Each lamp waits its own part of a second, so all ten can be relied on only after slightly
    // more than one second.
    Seconds(1.1);
    EXPECT_EQ(Lit(env), 10);
    EXPECT_EQ(head->sharedMaterial->name, "LampHeadLit");
    sky->SetTimeOfDay(8.0);
    Seconds(1.2);
    EXPECT_EQ(Lit(env), 0);
    EXPECT_EQ(head->sharedMaterial->name, "LampHead");
}

TEST_F(LampsTest, ALampDisabledWhileNightFallsCatchesUpWhenEnabledAgain) {
    Sky::SkyManager* sky = MakeGameSky(12.0);
    GameObject* env = WorldTemplates::InstantiateEnv("Envs/env_Road_Service");
    ASSERT_NE(env, nullptr);
    Frame(2);
    // The lamps wait for the sky's turns instead of looking every frame:
    // each head's material swap and each lamp's light.
    EXPECT_EQ(DayNightChangeBase::ListedCount(), 20u);
    auto* off = env->GetComponentsInChildren<DayNightShowObject>(true)[3];
    off->SetEnabled(false);
    // Disabling the one component takes it off the list, while the same lamp's head swap stays on.
    EXPECT_EQ(DayNightChangeBase::ListedCount(), 19u);
    sky->SetTimeOfDay(23.0);
    Seconds(1.2);
    // Nine, because the disabled lamp was not listed when night fell.
    EXPECT_EQ(Lit(env), 9);
    EXPECT_FALSE(off->showObjects[0]->activeSelf());
    off->SetEnabled(true);
    // No new turn of the sky comes here: on being enabled the lamp has to look at the present
    // state itself, and then lights after its usual delay.
    Seconds(1.1);
    EXPECT_EQ(Lit(env), 10);
    // A copy of a lamp listens for the turns on its own.
    GameObject* copy = Object::Instantiate(off->gameObject());
    Frame(1);
    // Back to 20 with the lamp enabled again, plus two for the copy, whose light and head swap are
    // listed separately from those it was copied from.
    EXPECT_EQ(DayNightChangeBase::ListedCount(), 22u);
    sky->SetTimeOfDay(9.0);
    Seconds(1.2);
    EXPECT_EQ(Lit(env), 0);
    EXPECT_FALSE(copy->GetComponent<DayNightShowObject>()->showObjects[0]->activeSelf());
    Object::DestroyImmediate(copy);
    Object::DestroyImmediate(env);
    // The list is static, so an entry left behind by a destroyed lamp would still show up here.
    EXPECT_EQ(DayNightChangeBase::ListedCount(), 0u);
}

// Street lamps at the city's crossroads and the expressway's junctions:
// on every arm, each pole beside the carriageways (turning ones included)
// and its head hanging at the edge of the road it lights.
TEST_F(LampsTest, JunctionLampsStandBesideTheRoadOnEveryArm) {
    for (const std::string name : {"City_Road_X", "Road_X", "Road_T", "Road_Y"}) {
        GameObject* chunk = WorldTemplates::InstantiateChunk("Chunks/" + name);
        GameObject* env = WorldTemplates::InstantiateEnv("Envs/env_" + name);
        ASSERT_NE(chunk, nullptr) << name;
        ASSERT_NE(env, nullptr) << name;
        // One polyline for each driving line, turning lines included, so a pole cannot pass by
        // being clear of the straight lanes alone.
        std::vector<std::vector<Vector3>> lines;
        for (CurvedLine* line : chunk->GetComponentsInChildren<CurvedLine>(true)) lines.push_back(line->points);
        // Shortest distance from a point to any driving line, measured on the ground plane.
        auto nearest = [&](const Vector3& p) {
            float best = 1e9f;
            for (const auto& line : lines)
                for (size_t k = 1; k < line.size(); ++k) {
                    // Heights are dropped, as a lamp head hangs metres above the road and would
                    // otherwise seem far from it.
                    const Vector3 a(line[k - 1].x, 0, line[k - 1].z), ab = Vector3(line[k].x, 0, line[k].z) - a;
                    // The clamp keeps the foot of the perpendicular on the segment. For a segment
                    // from (0,0) to (10,0) and a point at (12,3), u is 1.2, cut to 1, so the
                    // distance is taken to the end point: about 3.6 and not 3.
                    const float u = std::clamp(Vector3::Dot(Vector3(p.x, 0, p.z) - a, ab) / Vector3::Dot(ab, ab), 0.0f, 1.0f);
                    best = std::min(best, (Vector3(p.x, 0, p.z) - (a + ab * u)).magnitude());
                }
            return best;
        };
        std::vector<Vector3> poles;
        for (int i = 0; i < env->transform()->childCount(); ++i) {
            Transform* lamp = env->transform()->GetChild(i);
            if (lamp->name() != "StreetLamp") continue;
            poles.push_back(lamp->localPosition());
            // The lines run along the middle of a carriageway, so half its width is the road's
            // edge; a pole must stand more than 1.5 m outside it.
            EXPECT_GT(nearest(lamp->localPosition()), RoadSurface::kWidth / 2.0f + 1.5f)
                << name << ": a pole on the road at " << lamp->localPosition().x << "," << lamp->localPosition().z;
            // The head may hang no more than 0.5 m past the edge, so it has to reach back from its
            // pole towards the road.
            EXPECT_LT(nearest(lamp->Find("Head")->position()), RoadSurface::kWidth / 2.0f + 0.5f)
                << name << ": a head away from the road";
        }
        const auto* slots = chunk->GetComponent<Chunck>();
        for (const auto& slot : slots->slots) {
            const Vector3 out = slot->transform()->localPosition().normalized();
            int onArm = 0;
            // Both directions are unit vectors from the junction's middle, so 0.8 admits poles
            // within about 37 degrees of the arm.
            for (const Vector3& p : poles)
                if (Vector3::Dot(p.normalized(), out) > 0.8f) ++onArm;
            EXPECT_GE(onArm, 4) << name << ": lamps along every arm";
        }
        // Destroyed before the next junction is made, so the four do not pile up in one scene.
        Object::DestroyImmediate(chunk);
        Object::DestroyImmediate(env);
    }
}

TEST_F(LampsTest, AnUnknownLampKindIsLoggedAndBuiltAsAStreetLamp) {
    GameObject* root = GameObject::Create("Env");
    // A kind that is not known still gives a complete lamp with a pole, so a wrong name in a
    // template does not leave a gap.
    GameObject* lamp = StreetLamp::Build(root->transform(), {"pylon", Vector3(1, 0, 2), Vector3(0, 0, 0)});
    EXPECT_EQ(lamp->name(), "StreetLamp");
    EXPECT_NE(lamp->transform()->Find("Pole"), nullptr);
    GameObject* canopy = StreetLamp::Build(root->transform(), {"canopy", Vector3(0, 6, 0), Vector3(0, 0, 1)});
    EXPECT_EQ(canopy->transform()->Find("Pole"), nullptr) << "a canopy lamp is its bulb only";
    EXPECT_NE(canopy->GetComponentInChildren<Sky::LensFlare>(true), nullptr);
}

TEST_F(LampsTest, TheDomesThemesAndTestButtonsSetTheirHours) {
    auto* sky = GameObject::Create("Sky")->AddComponent<Sky::SkyManager>();
    auto* creater = sky->gameObject()->AddComponent<SkyBoxCreater>();
    auto* test = sky->gameObject()->AddComponent<TestDayNight>();
    // Lets the components start before their themes are used.
    Frame(1);
    struct Case {
        int index;
        double hours;
        const char* probe;
    } themes[] = {{0, 11.0, "Probes/BakedProbe_2"}, {1, 11.0, "Probes/BakedProbe_2"}, {2, 17.2, "Probes/BakedProbe_3"},
                  {3, 7.5, "Probes/BakedProbe_4"}};
    for (const Case& c : themes) {
        creater->ChangeTheme(c.index);
        EXPECT_NEAR(sky->timeOfDay(), c.hours, 1e-9) << c.index;
        EXPECT_EQ(Sky::SkyBox::reflection(), c.probe) << c.index;
    }
    // The hour stays at 7.5 from theme 3, the last one set by the loop.
    creater->ChangeTheme(4);
    EXPECT_NEAR(sky->timeOfDay(), 7.5, 1e-9) << "other themes do nothing";
    // The buttons have hours of their own: button 1 sets 19.0 where theme 1 sets 11.0.
    const double buttons[] = {11.0, 19.0, 17.2, 7.5};
    for (int i = 0; i < 4; ++i) {
        test->ClickTheme(i);
        EXPECT_NEAR(sky->timeOfDay(), buttons[i], 1e-9) << i;
    }
    test->ClickTheme(-1);
    EXPECT_NEAR(sky->timeOfDay(), 7.5, 1e-9);
}

TEST_F(LampsTest, ASkyBoxWithoutItsTemplateFallsBackToTheFirstAndSetsTheSky) {
    // The dome runs on beside the sky boxes.
    auto* dome = MakeGameSky(12.0);
    auto* creater = GameObject::Create("SkyBoxes")->AddComponent<SkyBoxCreater>();
    Frame(1);
    // Neither template 7 nor the fallback, template 0, is registered yet.
    creater->CreateSkyBox(7);
    EXPECT_FALSE(creater->currentSkybox) << "no template at all: nothing";
    auto sky0 = Material::Plain("Sky0", Color(0.1f, 0.2f, 0.9f, 1.0f));
    // The material is captured by value, so the registered function keeps it alive however late it
    // is called.
    Prefabs::Register("Prefabs/SkyBox/SkyBox0", [sky0](Transform* parent) {
        GameObject* go = GameObject::Create("SkyBox0", parent);
        auto* changer = go->AddComponent<SkyBoxChanger>();
        changer->skyBoxMaterial = sky0;
        changer->ambientLightColor = Color(0.3f, 0.3f, 0.3f, 1.0f);
        return go;
    });
    // This box has no SkyBoxChanger, so it sets neither material nor ambient light, and what
    // SkyBox0 set must stay in force.
    Prefabs::Register("Prefabs/SkyBox/SkyBox1", [](Transform* parent) { return GameObject::Create("SkyBox1", parent); });
    creater->CreateSkyBox(7);
    Frame(1);
    ASSERT_TRUE(creater->currentSkybox);
    EXPECT_EQ(creater->currentSkybox->name(), "SkyBox0");
    EXPECT_EQ(Sky::SkyBox::material(), sky0);
    EXPECT_NEAR(RenderSettings::ambientLight.r, 0.3f, 1e-6f);
    // A handle to the first box; it turns false once that object is destroyed, where a plain
    // pointer would dangle.
    Ref<GameObject> first = creater->currentSkybox;
    creater->CreateSkyBox(1);
    Frame(1);
    EXPECT_FALSE(first) << "the one before is destroyed";
    EXPECT_EQ(creater->currentSkybox->name(), "SkyBox1");
    Frame(3);
    EXPECT_NEAR(RenderSettings::ambientLight.r, 0.3f, 1e-6f) << "the sky box's ambient holds while its material is set";
    // Takes the sky material away, which hands the ambient light back to the dome on the next
    // frame.
    Sky::SkyBox::Reset();
    Frame(1);
    EXPECT_NEAR(RenderSettings::ambientLight.r, dome->look().ambient.r, 1e-6f) << "without one the dome's ambient again";
    // Makes sure the dome's ambient differs from 0.3; if they were equal, the check before it
    // would prove nothing.
    EXPECT_GT(std::abs(dome->look().ambient.r - 0.3f), 1e-3f);
}

TEST_F(LampsTest, OneColourCyclesToItselfAndTheLedScrollsAnEighthAStep) {
    GameObject* sign = GameObject::Create("Sign");
    sign->AddComponent<MeshFilter>()->mesh = Mesh::Box(Vector3::one);
    auto face = Material::Plain("Face", Color::white);
    face->EnableKeyword("_EMISSION");
    // The emission starts black, so any colour read later was put there by the cycle.
    face->SetColor("_EmissionColor", Color(0, 0, 0, 1));
    sign->AddComponent<MeshRenderer>()->sharedMaterial = face;
    auto* cycle = sign->AddComponent<MaterialEmissionColorChange>();
    // A single colour is the edge case: the next index after 0 must wrap to 0 and not run off the
    // end.
    cycle->colors = {Color(0.25f, 0.5f, 0.125f, 1.0f)};
    cycle->changeTime = 1.0f;
    cycle->intensity = 1.0f;
    Frame(1);
    ASSERT_TRUE(cycle->animatedMaterial());
    // The cycle writes into a copy, so other objects that share the face material keep their
    // colour.
    EXPECT_NE(cycle->animatedMaterial(), face) << "its own copy";
    Seconds(1.2);
    EXPECT_EQ(cycle->currentID(), 0);
    // The colour is scaled by 2 to the power of intensity: with intensity 1, green 0.5 becomes
    // 1.0, and red 0.25 becomes the 0.5 checked below.
    EXPECT_NEAR(cycle->currentColor().g, 1.0f, 1e-3f) << "times 2 to the intensity";
    Seconds(1.2);
    EXPECT_EQ(cycle->currentID(), 0) << "the index wraps to the one colour";
    EXPECT_NEAR(cycle->animatedMaterial()->GetColor("_EmissionColor").r, 0.5f, 1e-3f);

    GameObject* board = GameObject::Create("Led");
    board->AddComponent<MeshFilter>()->mesh = Mesh::Box(Vector3::one);
    board->AddComponent<MeshRenderer>()->sharedMaterial = Material::Plain("Led", Color::white);
    auto* led = board->AddComponent<LEDUVMove>();
    Frame(1);
    ASSERT_TRUE(led->material());
    // The start index is read and not assumed, and the later checks are relative to it.
    const int start = led->moveID();
    // Each index is an eighth of the texture's height, so index 3 would stand at 0.375.
    EXPECT_NEAR(led->material()->GetTextureOffset("_MainTex").y, start * 0.125f, 1e-6f);
    // Just over 6 s, enough for the board to leave its first index and begin one step.
    Seconds(6.1);
    EXPECT_EQ(led->moveID(), start + 1);
    // Longer than the 1.25 s the step takes but too short for the next one, so the offset is read
    // at rest.
    Seconds(2.0);
    EXPECT_NEAR(led->material()->GetTextureOffset("_MainTex").y, (start + 1) * 0.125f, 1e-6f)
        << "1.25 s a step, then held";
}

}  // namespace
