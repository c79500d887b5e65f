// The world through a camera: where the projection puts a quad, lighting,
// generated meshes and what a missing texture or font file gives.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/camera.h"
#include "platform/core/debug.h"
#include "platform/render/mesh.h"
#include "platform/render/render_texture.h"
#include "platform/render/text_mesh.h"
#include "platform/sky/lens_flare.h"
#include "platform/text/font_metrics.h"
#include "render/render_fixture.h"

using namespace Platform;

namespace {

class WorldPixels : public TestSupport::RenderTest {
protected:
    Camera* MakeCamera() {
        auto* go = GameObject::Create("Camera");
        auto* cam = go->AddComponent<Camera>();
        cam->backgroundColor = Color::black;
        go->SetTag("MainCamera");
        return cam;
    }
    MeshRenderer* MakeMesh(const char* name, std::shared_ptr<Mesh> mesh, const Vector3& at, const Color& color,
                           const char* shader = "Unlit/Color") {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<MeshFilter>()->mesh = std::move(mesh);
        auto* r = go->AddComponent<MeshRenderer>();
        r->sharedMaterial = std::make_shared<Material>(name);
        r->sharedMaterial->shader = shader;
        r->sharedMaterial->color = color;
        return r;
    }
    static bool White(const Color32& c) { return c.r > 250 && c.g > 250 && c.b > 250; }
    static bool Black(const Color32& c) { return c.r < 5 && c.g < 5 && c.b < 5; }
};

TEST_F(WorldPixels, PerspectiveAndOrthographicPutAQuadWhereTheProjectionSays) {
    Camera* cam = MakeCamera();
    cam->fieldOfView = 60.0f;
    MakeMesh("Quad", Mesh::Quad(2, 2), Vector3(2, 0, 10), Color::white);
    // Half the quad covers 1 / (10 tan 30°) of half the height: 45 x 0.1732 = 7.8 px;
    // x = 2 shifts its centre right by twice that.
    const float half = 45.0f / (10.0f * std::tan(30.0f * 3.14159265f / 180.0f));
    const int cx = static_cast<int>(std::lround(80 + 2 * half));
    auto px = Draw();
    EXPECT_TRUE(White(px.At(cx, 45)));
    EXPECT_TRUE(White(px.At(cx - 6, 45 - 6)));
    EXPECT_TRUE(White(px.At(cx + 6, 45 + 6)));
    EXPECT_TRUE(Black(px.At(cx - 9, 45)));
    EXPECT_TRUE(Black(px.At(cx + 9, 45)));
    EXPECT_TRUE(Black(px.At(cx, 45 - 9)));
    EXPECT_TRUE(Black(px.At(80, 45)));

    // Orthographic of size 5: 10 units over 90 px, so the quad is 18 px.
    cam->orthographic = true;
    cam->orthographicSize = 5.0f;
    px = Draw();
    const int ox = 80 + 18;
    EXPECT_TRUE(White(px.At(ox, 45)));
    EXPECT_TRUE(White(px.At(ox - 8, 37)));
    EXPECT_TRUE(Black(px.At(ox - 10, 45)));
    EXPECT_TRUE(Black(px.At(ox, 35)));

    // Beyond the far clip plane nothing is drawn.
    cam->orthographic = false;
    cam->farClipPlane = 5.0f;
    px = Draw();
    EXPECT_TRUE(Black(px.At(cx, 45)));
}

TEST_F(WorldPixels, DirectionalLightAndAmbientShadeALitBox) {
    Camera* cam = MakeCamera();
    cam->transform()->SetPosition(Vector3(0, 0, -5));
    MakeMesh("Box", Mesh::Box(Vector3(2, 2, 2)), Vector3::zero, Color::white, "Standard");
    RenderSettings::ambientLight = Color(0.2f, 0.2f, 0.2f);
    auto* light = GameObject::Create("Sun")->AddComponent<Light>();
    // Shining along +z, away from the camera: the face towards the camera
    // takes all of it (clamped white).
    light->transform()->SetRotation(Quaternion::Euler(0, 0, 0));
    auto px = Draw();
    EXPECT_NEAR(px.At(80, 45).r, 255, 2);
    // Shining back at the camera: that face is in shadow, ambient only.
    light->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    px = Draw();
    EXPECT_NEAR(px.At(80, 45).r, 51, 2);
    // Sideways at 60° from the face: cos 60 = half the light.
    light->transform()->SetRotation(Quaternion::Euler(0, 60, 0));
    px = Draw();
    EXPECT_NEAR(px.At(80, 45).r, std::lround(255 * (0.2f + 0.5f)), 2);
}

TEST_F(WorldPixels, RendererVisibilityFollowsTheCameras) {
    struct Watcher : Behaviour, IVisibilityListener {
        int shown = 0, hidden = 0;
        void OnBecameVisible() override { ++shown; }
        void OnBecameInvisible() override { ++hidden; }
    };
    MakeCamera();
    MeshRenderer* r = MakeMesh("Quad", Mesh::Quad(1, 1), Vector3(0, 0, 5), Color::white);
    auto* w = r->gameObject()->AddComponent<Watcher>();
    Draw();
    EXPECT_TRUE(r->isVisible());
    r->transform()->SetPosition(Vector3(0, 0, -5));  // behind the camera
    Draw();
    Draw();
    EXPECT_FALSE(r->isVisible());
    EXPECT_EQ(w->shown, 1);
    EXPECT_EQ(w->hidden, 1);
}

TEST(GeneratedMeshes, ShapesHaveTheirSizesAndTriangles) {
    auto box = Mesh::Box(Vector3(2, 4, 6));
    EXPECT_EQ(box->vertices.size(), 24u);
    EXPECT_EQ(box->triangles.size(), 36u);
    EXPECT_EQ(box->bounds().size(), Vector3(2, 4, 6));
    auto plane = Mesh::Plane(10, 20, 2, 4);
    EXPECT_EQ(plane->vertices.size(), 15u);
    EXPECT_EQ(plane->triangles.size(), 2u * 3 * 8);
    EXPECT_EQ(plane->bounds().size(), Vector3(10, 0, 20));
    // A ribbon of width 4 along an L: 3 points, 6 vertices, 4 triangles,
    // v counting the distance in widths.
    auto ribbon = Mesh::Ribbon({Vector3(0, 0, 0), Vector3(0, 0, 8), Vector3(8, 0, 8)}, 4.0f);
    ASSERT_EQ(ribbon->vertices.size(), 6u);
    EXPECT_EQ(ribbon->triangles.size(), 12u);
    EXPECT_EQ(ribbon->vertices[0], Vector3(-2, 0, 0));
    EXPECT_EQ(ribbon->vertices[1], Vector3(2, 0, 0));
    EXPECT_FLOAT_EQ(ribbon->uv[5].y, 4.0f);
    EXPECT_TRUE(Mesh::Ribbon({Vector3::zero}, 4.0f)->triangles.empty());
    // A cylinder of 8 sides: side pairs with a closing seam, two capped fans,
    // every normal pointing away from the axis or along it at the caps.
    auto cyl = Mesh::Cylinder(0.5f, 2.0f, 8);
    EXPECT_EQ(cyl->vertices.size(), 2u * 9 + 2u * 9);
    EXPECT_EQ(cyl->triangles.size(), 3u * (2 * 8 + 2 * 8));
    EXPECT_NEAR(cyl->bounds().size().y, 2.0f, 1e-5f);
    EXPECT_NEAR(cyl->bounds().size().x, 1.0f, 1e-5f);
    for (size_t i = 0; i < cyl->vertices.size(); ++i) {
        Vector3 v = cyl->vertices[i], n = cyl->normals[i];
        Vector3 away = std::abs(n.y) > 0.5f ? Vector3(0, v.y, 0) : Vector3(v.x, 0, v.z);
        EXPECT_GT(Vector3::Dot(away, n), 0.0f) << i;
    }
    // The triangles wind so that their face normals agree with those.
    Mesh copy = *cyl;
    copy.RecalculateNormals();
    for (size_t i = 0; i < cyl->vertices.size(); ++i) EXPECT_GT(Vector3::Dot(copy.normals[i], cyl->normals[i]), 0.5f) << i;
}

TEST_F(WorldPixels, ASpriteWithoutAFileDrawsItsColourAndLogsOnce) {
    RectTransform* canvas = MakeCanvas();
    for (int i = 0; i < 2; ++i) {
        auto* img = MakeRect("Icon", canvas, 0, 0, 20, 20)->gameObject()->AddComponent<Image>();
        img->SetSprite(Sprite::Create("UI/no_such_icon", 64, 64));
        img->SetColor(Color::green);
    }
    Debug::ClearHistory();
    auto px = Draw();
    Draw();
    EXPECT_EQ(px.At(80, 45).g, 255);
    int lines = 0;
    for (const std::string& line : Debug::History())
        if (line.find("UI/no_such_icon") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

TEST(FontFallback, AMissingFontFileEstimatesWithOneLogLine) {
    Debug::ClearHistory();
    FontMetrics::SetFontPath("/nonexistent/font.ttc");
    FontMetrics& f = FontMetrics::Default();
    EXPECT_FALSE(f.loaded());
    EXPECT_FLOAT_EQ(f.LineWidth("ab同意", 20), 10 + 10 + 20 + 20);
    EXPECT_FLOAT_EQ(f.LineHeight(20), 20);
    f.Advance('x', 10);
    int lines = 0;
    for (const std::string& line : Debug::History())
        if (line.find("/nonexistent/font.ttc") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
    FontMetrics::SetFontPath(FontMetrics::DefaultFontPath());
    EXPECT_TRUE(f.loaded());
    EXPECT_LT(f.Advance('i', 20), f.Advance('W', 20));
}

}  // namespace

namespace {

// A line of text in the world: drawn for a camera that sees its layer, as
// wide as the font measures it, reading left to right (its first glyph on
// the left for a camera looking along its forward), and not drawn for a
// camera without its layer.
TEST_F(WorldPixels, TextInTheWorldIsDrawnOnItsLayerReadingLeftToRight) {
    if (!FontMetrics::Default().loaded()) GTEST_SKIP() << "no font file here";
    Camera* cam = MakeCamera();
    cam->orthographic = true;
    cam->orthographicSize = 5.0f;  // 9 px a unit
    auto* go = GameObject::Create("Label");
    go->SetLayer(11);
    go->transform()->SetPosition({0, 0, 10});
    auto* text = go->AddComponent<TextMesh>();
    text->text = "I     一";
    text->fontSize = 2.0f;
    auto lit = [](const Pixels& p, int x0, int x1) {
        int n = 0;
        for (int y = 0; y < p.h; ++y)
            for (int x = x0; x < x1; ++x) n += p.At(x, y).r > 128 ? 1 : 0;
        return n;
    };
    const int half = static_cast<int>(text->Width() * 4.5f);  // half the width in pixels
    ASSERT_GT(half, 10);
    auto px = Draw();
    // Only within the measured width; the thin "I" on the left, the long
    // stroke of "一" on the right.
    EXPECT_EQ(lit(px, 0, 80 - half - 2) + lit(px, 80 + half + 2, 160), 0);
    const int left = lit(px, 80 - half, 80 - half / 2), right = lit(px, 80 + half / 2, 80 + half);
    EXPECT_GT(left, 0);
    EXPECT_GT(right, left);
    cam->cullingMask = ~(1 << 11);
    px = Draw();
    EXPECT_EQ(lit(px, 0, 160), 0);
}

TEST_F(WorldPixels, EachSubMeshDrawsWithItsOwnMaterialSlotAndEmissionGlowsInTheDark) {
    Camera* cam = MakeCamera();
    cam->transform()->SetPosition(Vector3(0, 0, -5));
    // Two quads in one mesh: the left one sub-mesh 0, the right one sub-mesh 1.
    MeshBuilder b;
    b.Append(*Mesh::Quad(1.5f, 1.5f), Vector3(-1, 0, 0), Quaternion::identity, Color::white);
    b.SetSubMesh(1);
    b.Append(*Mesh::Quad(1.5f, 1.5f), Vector3(1, 0, 0), Quaternion::identity, Color::white);
    std::shared_ptr<Mesh> mesh = b.Take("Pair");
    ASSERT_EQ(mesh->subMeshCount(), 2);
    MeshRenderer* r = MakeMesh("Pair", mesh, Vector3::zero, Color(1, 0, 0), "Unlit/Color");
    // No light and no ambient: a lit material is black unless it glows.
    RenderSettings::ambientLight = Color(0, 0, 0);
    auto lamp = Material::Plain("Lamp", Color(0.3f, 0.3f, 0.3f));
    EXPECT_EQ(r->materialCount(), 1);
    auto px = Draw();
    const int left = 80 - 13, right = 80 + 13;
    EXPECT_GT(px.At(left, 45).r, 250);
    EXPECT_TRUE(Black(px.At(right, 45))) << "a sub-mesh without a material slot is not drawn";
    r->SetSharedMaterial(1, lamp);
    EXPECT_EQ(r->materialCount(), 2);
    px = Draw();
    EXPECT_GT(px.At(left, 45).r, 250);
    EXPECT_TRUE(Black(px.At(right, 45))) << "a lit material without light or glow";
    lamp->EnableKeyword("_EMISSION");
    lamp->SetColor("_EmissionColor", Color(0, 1, 0));
    px = Draw();
    EXPECT_GT(px.At(right, 45).g, 250);
    EXPECT_LT(px.At(right, 45).r, 5);
    EXPECT_GT(px.At(left, 45).r, 250) << "slot 0 is untouched";
    // A renderer's own copy of a slot leaves the shared material alone.
    r->material(1)->SetColor("_EmissionColor", Color(0, 0, 1));
    EXPECT_EQ(lamp->GetColor("_EmissionColor").g, 1.0f);
    px = Draw();
    EXPECT_GT(px.At(right, 45).b, 250);
}

}  // namespace

namespace {

// A lens flare brightens the picture around its point, the more the
// brighter it is; nearer geometry covers it, and a dark one draws nothing.
TEST_F(WorldPixels, ALensFlareGlowsAroundItsPointUnlessSomethingNearerCoversIt) {
    Camera* cam = MakeCamera();
    auto* go = GameObject::Create("Flare");
    go->transform()->SetPosition({0, 0, 20});
    auto* flare = go->AddComponent<Sky::LensFlare>();
    flare->color = Color::white;
    flare->brightness = 0.0f;
    auto px = Draw();
    EXPECT_TRUE(Black(px.At(80, 45)));
    flare->brightness = 0.7f;
    px = Draw();
    const int centre = px.At(80, 45).r, edge = px.At(80 + 9, 45).r;
    EXPECT_GT(centre, 200);
    EXPECT_GT(edge, 5);
    EXPECT_LT(edge, centre);
    EXPECT_TRUE(Black(px.At(80 + 20, 45))) << "outside a radius of a fifth of the height × brightness";
    flare->brightness = 0.26f;
    px = Draw();
    EXPECT_LT(px.At(80 + 5, 45).r, edge + 1) << "a dimmer flare is smaller";
    // A wall between the camera and the flare hides it.
    MakeMesh("Wall", Mesh::Quad(4, 4), Vector3(0, 0, 10), Color(0.2f, 0.2f, 0.2f, 1.0f));
    flare->brightness = 0.7f;
    px = Draw();
    EXPECT_NEAR(px.At(80, 45).r, 51, 2);
}

}  // namespace

namespace {

// A camera drawing into a texture: what it drew is read back at the
// texture's size, and after a resize at the new size.
TEST_F(WorldPixels, ARenderTextureIsDrawnAtItsSizeAndAfterAResizeAtTheNewOne) {
    Camera* cam = MakeCamera();
    cam->backgroundColor = Color(0.0f, 1.0f, 0.0f, 1.0f);
    auto target = RenderTexture::Create("Target", 8, 8);
    cam->targetTexture = target;
    Draw();
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(target->ReadPixels(rgba));
    ASSERT_EQ(rgba.size(), 8u * 8u * 4u);
    EXPECT_EQ(rgba[1], 255);
    target->Resize(16, 4);
    cam->backgroundColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
    Draw();
    ASSERT_TRUE(target->ReadPixels(rgba));
    ASSERT_EQ(rgba.size(), 16u * 4u * 4u);
    EXPECT_EQ(rgba[0], 255);
    EXPECT_EQ(rgba[(16 * 4 - 1) * 4], 255) << "the last texel is drawn too";
}

}  // namespace
