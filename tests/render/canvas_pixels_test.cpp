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
