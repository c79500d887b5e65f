// Canvas drawing read back from the offscreen surface: images with their
// fills and edges, sorting orders, canvas-group alpha, texts. llvmpipe
// rasterises exactly the same on every run, so edges are checked to the
// pixel; colours within 1 of 255 for blending rounding.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/text/font_metrics.h"
#include "render/render_fixture.h"

using namespace Platform;

namespace {

class CanvasPixels : public TestSupport::RenderTest {};

bool Near(const Color32& a, const Color32& b, int tol = 1) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

TEST_F(CanvasPixels, FilledImageCoversItsRectToThePixel) {
    RectTransform* canvas = MakeCanvas();
    // 40 x 20 centred: columns 60..99, rows 35..54 from the top.
    auto* img = MakeRect("Bar", canvas, 0, 0, 40, 20)->gameObject()->AddComponent<Image>();
    img->SetColor(Color::red);
    auto px = Draw();
    ASSERT_EQ(px.w, 160);
    EXPECT_TRUE(Near(px.At(60, 35), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(Near(px.At(99, 54), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(Near(px.At(59, 45), Color32(0, 0, 0, 255)));
    EXPECT_TRUE(Near(px.At(100, 45), Color32(0, 0, 0, 255)));
    EXPECT_TRUE(Near(px.At(80, 34), Color32(0, 0, 0, 255)));
    EXPECT_TRUE(Near(px.At(80, 55), Color32(0, 0, 0, 255)));

    // A horizontal fill from the left at a quarter covers 10 columns.
    img->SetType(Image::Type::Filled);
    img->SetFillMethod(Image::FillMethod::Horizontal);
    img->SetFillOrigin(0);
    img->SetFillAmount(0.25f);
    px = Draw();
    EXPECT_TRUE(Near(px.At(69, 45), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(Near(px.At(70, 45), Color32(0, 0, 0, 255)));

    // A radial fill of a half from the bottom, clockwise: the left half.
    img->SetFillMethod(Image::FillMethod::Radial360);
    img->SetFillAmount(0.5f);
    px = Draw();
    EXPECT_TRUE(Near(px.At(62, 45), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(Near(px.At(97, 45), Color32(0, 0, 0, 255)));
}

}  // namespace

namespace {

// Covered pixels (any channel above the background) of a rect of rows and
// columns, given from the top-left.
struct Coverage {
    int count = 0;
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
};
Coverage Covered(const TestSupport::RenderTest::Pixels& px, int threshold = 40) {
    Coverage c;
    for (int y = 0; y < px.h; ++y)
        for (int x = 0; x < px.w; ++x) {
            Color32 p = px.At(x, y);
            if (p.r > threshold || p.g > threshold || p.b > threshold) {
                ++c.count;
                c.minX = std::min(c.minX, x);
                c.maxX = std::max(c.maxX, x);
                c.minY = std::min(c.minY, y);
                c.maxY = std::max(c.maxY, y);
            }
        }
    return c;
}

TEST_F(CanvasPixels, TextInkStaysInsideItsLaidOutRect) {
    RectTransform* canvas = MakeCanvas();
    struct Case {
        const char* text;
        int fontSize;
    } cases[] = {{"同意", 32}, {"Vivo 账号 OK", 20}};
    for (const Case& c : cases) {
        RectTransform* rt = MakeRect("Label", canvas, 0, 0, 10, 10);
        auto* text = rt->gameObject()->AddComponent<Text>();
        text->SetFontSize(c.fontSize);
        text->SetText(c.text);
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
        // The rect takes the text's own preferred size.
        rt->SetSizeDelta(Vector2(text->preferredWidth(), text->preferredHeight()));
        auto px = Draw();
        Coverage ink = Covered(px);
        const float w = text->preferredWidth(), h = text->preferredHeight();
        const float left = 80 - w / 2, top = 45 - h / 2;
        SCOPED_TRACE(c.text);
        ASSERT_GT(ink.count, 30);
        // Ink inside the rect (one pixel of antialiasing), and filling most
        // of its width: what was measured is what is drawn.
        EXPECT_GE(ink.minX, left - 1);
        EXPECT_LE(ink.maxX, left + w + 1);
        EXPECT_GE(ink.minY, top - 1);
        EXPECT_LE(ink.maxY, top + h + 1);
        EXPECT_GT(ink.maxX - ink.minX, w * 0.8f);
        Object::DestroyImmediate(rt->gameObject());
    }
}

TEST_F(CanvasPixels, RichTextColourTagsColourTheirGlyphs) {
    RectTransform* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("Label", canvas, 0, 0, 160, 90);
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetText("<color=#00FF00>绿</color>白");
    auto px = Draw();
    int green = 0, white = 0;
    for (int y = 0; y < px.h; ++y)
        for (int x = 0; x < px.w; ++x) {
            Color32 p = px.At(x, y);
            if (p.g > 200 && p.r < 60) {
                ++green;
                EXPECT_LT(x, 80);
            }
            if (p.g > 200 && p.r > 200) {
                ++white;
                EXPECT_GE(x, 80);
            }
        }
    EXPECT_GT(green, 20);
    EXPECT_GT(white, 20);
}

TEST_F(CanvasPixels, SortingOrderAndGroupAlphaOnOverlappingPanels) {
    // The later sibling draws over the earlier one; a canvas of a higher
    // sorting order draws over both, whatever its place in the tree.
    RectTransform* top = MakeCanvas("Top", 5);
    RectTransform* base = MakeCanvas("Base", 0);
    MakeRect("Red", base, -20, 0, 60, 40)->gameObject()->AddComponent<Image>()->SetColor(Color::red);
    MakeRect("Green", base, 0, 0, 60, 40)->gameObject()->AddComponent<Image>()->SetColor(Color::green);
    RectTransform* blue = MakeRect("Blue", top, 20, 0, 60, 40);
    blue->gameObject()->AddComponent<Image>()->SetColor(Color::blue);
    auto px = Draw();
    EXPECT_TRUE(Near(px.At(35, 45), Color32(255, 0, 0, 255)));   // red alone
    EXPECT_TRUE(Near(px.At(60, 45), Color32(0, 255, 0, 255)));   // green over red
    EXPECT_TRUE(Near(px.At(85, 45), Color32(0, 0, 255, 255)));   // blue over green

    // A group at half alpha over blue: half blue over green.
    blue->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    px = Draw();
    EXPECT_TRUE(Near(px.At(85, 45), Color32(0, 128, 128, 255), 2));
    EXPECT_TRUE(Near(px.At(120, 45), Color32(0, 0, 128, 255), 2));  // half blue over black

    // Batches: the overlapping panels of one canvas share one draw call.
    EXPECT_EQ(RenderSystem::lastFrame().drawCalls, 2);
}

}  // namespace

#include "framework/widgets/polygon_image.h"

namespace {

TEST_F(CanvasPixels, PolygonImageDrawsItsStar) {
    RectTransform* canvas = MakeCanvas();
    auto* poly = MakeRect("Radar", canvas, 0, 0, 80, 80)->gameObject()->AddComponent<PolygonImage>();
    poly->SetColor(Color::white);
    poly->edgeWeights = std::make_shared<PolygonImageEdge>();
    poly->edgeWeights->m_Weights = {1, 0, 1, 0, 1};
    auto px = Draw();
    // Up from the centre to corner 0 (40 px): drawn; towards corner 1
    // (weight 0, up-left) nothing.
    EXPECT_EQ(px.At(80, 45 - 30).r, 255);
    EXPECT_EQ(px.At(80 - 25, 45 - 12).r, 0);
    EXPECT_EQ(px.At(80, 45 - 43).r, 0);
}

}  // namespace

namespace {

TEST_F(CanvasPixels, DrawCallsFollowTextureChangesNotElementCount) {
    RectTransform* canvas = MakeCanvas();
    // Ten buttons side by side, each an image with a caption over it: the
    // images share a batch and the captions another.
    for (int i = 0; i < 10; ++i) {
        RectTransform* b = MakeRect("Button", canvas, -72.0f + 16 * i, 0, 14, 14);
        b->gameObject()->AddComponent<Image>()->SetColor(Color::blue);
        auto* t = MakeRect("Text", b, 0, 0, 14, 14)->gameObject()->AddComponent<Text>();
        t->SetFontSize(10);
        t->SetText("中");
    }
    Draw();
    EXPECT_EQ(RenderSystem::lastFrame().drawCalls, 2);
    EXPECT_EQ(RenderSystem::lastFrame().quads, 20);

    // A panel over all of them must draw after every caption, and a caption
    // over that panel after it: one more batch each.
    RectTransform* cover = MakeRect("Cover", canvas, 0, 0, 160, 20);
    cover->gameObject()->AddComponent<Image>()->SetColor(Color(1, 1, 1, 0.5f));
    MakeRect("CoverText", cover, 0, 0, 40, 20)->gameObject()->AddComponent<Text>()->SetText("盖");
    auto px = Draw();
    EXPECT_EQ(RenderSystem::lastFrame().drawCalls, 4);
    // Half white over blue, as the order says.
    EXPECT_TRUE(Near(px.At(10, 45), Color32(128, 128, 255, 255), 2));
}

}  // namespace

namespace {
class FramesInFlight : public TestSupport::RenderTest {};

// Frames drawn back to back never queue more than two ahead of the GPU, and
// what is read back is the last frame drawn.
TEST_F(FramesInFlight, AtMostTwoFramesAreQueuedAheadOfTheGpu) {
    auto* canvas = MakeCanvas();
    auto* image = MakeRect("Fill", canvas, 0, 0, 160, 90)->gameObject()->AddComponent<Platform::Image>();
    for (int i = 0; i < 40; ++i) {
        image->SetColor(i % 2 ? Platform::Color(1, 0, 0, 1) : Platform::Color(0, 0, 1, 1));
        Frame();
        EXPECT_LE(Platform::RenderSystem::framesInFlight(), Platform::RenderSystem::kFramesInFlight);
    }
    EXPECT_GE(Platform::RenderSystem::framesInFlight(), 1);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(Platform::RenderSystem::ReadPixels(rgba, w, h));
    EXPECT_EQ(rgba[(45 * w + 80) * 4 + 0], 255);  // the last frame: red
    EXPECT_EQ(rgba[(45 * w + 80) * 4 + 2], 0);
}
}  // namespace
