// Rect maths: anchors, pivots, size deltas and offsets; parents resizing
// their anchored children; the canvas scaler and screen conversions.
#include <gtest/gtest.h>

#include "platform/core/screen.h"
#include "platform/ui/ui.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace {

// The fixture builds a canvas without a scaler, so one canvas unit is one screen pixel. Expected
// world corners can then be written as pixels on the 1920x1080 screen, measured from its
// bottom-left corner.
class UIRectTest : public TestSupport::EngineTest {
protected:
    RectTransform* canvasRect = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::CreateWith<RectTransform>("Canvas");
        canvas = go->AddComponent<Canvas>();
        canvasRect = RectTransform::Of(go);
    }
    // The tests count on the defaults of a new rect, with anchors and pivot in the middle. A rect
    // that is only given a size therefore sits centred on its parent, at (960, 540) directly under
    // the canvas.
    RectTransform* Make(const std::string& name, Transform* parent) {
        return RectTransform::Of(GameObject::CreateWith<RectTransform>(name, parent));
    }
    Canvas* canvas = nullptr;
};

// Compares x and y only and ignores z. The tolerance absorbs float rounding from the transform
// maths, and the label tells which case failed.
void ExpectVec(const Vector3& v, float x, float y, const std::string& what) {
    EXPECT_NEAR(v.x, x, 1e-3f) << what;
    EXPECT_NEAR(v.y, y, 1e-3f) << what;
}

TEST_F(UIRectTest, AnchorsPivotAndSizeDeltaPlaceTheRect) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        // Measured from the pivot, not from the parent: x is -pivot.x times the width and y is
        // -pivot.y times the height. The top bar, 1920x80 with pivot (0.5, 1), gives (-960, -80).
        Rect expectedLocal;
        Vector2 worldMin, worldMax;  // bottom-left, top-right on the 1920x1080 screen
    };
    // The size is the anchor span plus sizeDelta: the stretched case has 1920 - 20 = 1900 by 1080
    // - 40 = 1040. anchoredPosition then moves the pivot away from the anchor: in the top-left
    // case the anchor is at (0, 1080), the pivot lands on (30, 1040), and the rect hangs 100 below
    // it, from y 940 to 1040.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20},
         Rect(-50, -25, 100, 50), {920, 535}, {1020, 585}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0},
         Rect(-950, -520, 1900, 1040), {10, 20}, {1910, 1060}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {200, 100}, {30, -40},
         Rect(0, -100, 200, 100), {30, 940}, {230, 1040}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {0, 0},
         Rect(-960, -80, 1920, 80), {0, 1000}, {1920, 1080}},
        {"pivot bottom-right", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {100, 100}, {0, 0},
         Rect(-100, 0, 100, 100), {860, 540}, {960, 640}},
    };
    for (const Case& c : cases) {
        RectTransform* rt = Make(c.name, canvasRect);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(rt->rect(), c.expectedLocal) << c.name << ": " << rt->rect().ToString();
        // Corner 0 is the bottom-left and corner 2 the top-right, so these two fix the whole
        // unrotated rect.
        auto corners = rt->GetWorldCorners();
        ExpectVec(corners[0], c.worldMin.x, c.worldMin.y, std::string(c.name) + " min");
        ExpectVec(corners[2], c.worldMax.x, c.worldMax.y, std::string(c.name) + " max");
    }
}

TEST_F(UIRectTest, OffsetsAndSizeWithCurrentAnchors) {
    RectTransform* rt = Make("Panel", canvasRect);
    rt->SetAnchors(Vector2::zero, Vector2::one);
    // offsetMin runs from the lower-left anchor to the rect's lower-left corner and offsetMax from
    // the upper-right anchor to the upper-right corner. A positive minimum and a negative maximum
    // therefore both pull the edges inwards.
    rt->SetOffsetMin(Vector2(10, 20));
    rt->SetOffsetMax(Vector2(-30, -40));
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->offsetMax(), Vector2(-30, -40));
    EXPECT_EQ(rt->rect().size(), Vector2(1920 - 40, 1080 - 60));
    // sizeDelta is offsetMax minus offsetMin: (-30 - 10, -40 - 20).
    EXPECT_EQ(rt->sizeDelta(), Vector2(-40, -60));

    // The anchors stay stretched over the full 1920, so a width of 1000 has to come out as a
    // sizeDelta of -920.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 1000);
    EXPECT_FLOAT_EQ(rt->width(), 1000);
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, 1000 - 1920);

    RectTransform* edge = Make("Edge", canvasRect);
    edge->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 15, 120);
    auto corners = edge->GetWorldCorners();
    // The inset is measured inwards from the right edge: the right side is at 1920 - 15 = 1905,
    // and the left side another 120 further in, at 1785.
    EXPECT_NEAR(corners[2].x, 1920 - 15, 1e-3f);
    EXPECT_NEAR(corners[0].x, 1920 - 135, 1e-3f);
}

TEST_F(UIRectTest, ResizingAParentMovesAnchoredChildrenAndKeepsTheirAnchoredPosition) {
    RectTransform* panel = Make("Panel", canvasRect);
    panel->SetSizeDelta(Vector2(400, 300));
    RectTransform* badge = Make("Badge", panel);
    // Anchor and pivot both sit in the top-right corner, so the badge's own top-right corner is
    // the panel's corner plus the anchored position. With a 400x300 panel that is (960 + 200 - 5,
    // 540 + 150 - 5).
    badge->SetAnchors(Vector2::one, Vector2::one);
    badge->SetPivot(Vector2::one);
    badge->SetSizeDelta(Vector2(40, 40));
    badge->SetAnchoredPosition(Vector2(-5, -5));
    ExpectVec(badge->GetWorldCorners()[2], 960 + 200 - 5, 540 + 150 - 5, "before");

    // Widening by 200 around a centred pivot moves the right edge by only 100, and the badge has
    // to move by the same 100.
    panel->SetSizeDelta(Vector2(600, 300));
    EXPECT_EQ(badge->anchoredPosition(), Vector2(-5, -5));
    ExpectVec(badge->GetWorldCorners()[2], 960 + 300 - 5, 540 + 150 - 5, "after");
    // The transform's own position follows too, not only the rect queries.
    EXPECT_NEAR(badge->position().x, 960 + 300 - 5, 1e-3f);

    // A local position written directly reads back as the anchored position.
    badge->SetLocalPosition(Vector3(250, 100, 0));
    // Local positions count from the panel's centre pivot, while the badge's anchor is at (300,
    // 150) from there. A local (250, 100) is therefore (-50, -50) from the anchor.
    EXPECT_EQ(badge->anchoredPosition(), Vector2(250 - 300, 100 - 150));

    // Re-parenting without keeping the world position keeps the anchored one.
    RectTransform* other = Make("Other", canvasRect);
    other->SetSizeDelta(Vector2(100, 100));
    badge->SetAnchoredPosition(Vector2(-5, -5));
    // The kept offset is now applied to the corner of a 100x100 parent, so the badge moves on the
    // screen to (960 + 50 - 5, 540 + 50 - 5).
    badge->SetParent(other, false);
    EXPECT_EQ(badge->anchoredPosition(), Vector2(-5, -5));
    ExpectVec(badge->GetWorldCorners()[2], 960 + 50 - 5, 540 + 50 - 5, "re-parented");
}

TEST_F(UIRectTest, CanvasScalerAndScreenConversions) {
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(1280, 720);
    // At 0 only the width ratio counts: 1920 / 1280 = 1.5. The canvas rect is then the screen
    // divided by that factor, 1280x720.
    scaler->matchWidthOrHeight = 0.0f;
    Frame();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
    EXPECT_EQ(canvasRect->rect().size(), Vector2(1280, 720));

    RectTransform* box = Make("Box", canvasRect);
    box->SetSizeDelta(Vector2(100, 100));
    box->SetAnchoredPosition(Vector2(100, 0));
    // Canvas units are scaled by 1.5 on the screen.
    Rect screen = RectTransformUtility::ScreenRect(box);
    // The box's centre is 100 x 1.5 = 150 pixels right of the middle and its half width is 50 x
    // 1.5 = 75 pixels.
    EXPECT_NEAR(screen.x, 960 + 150 - 75, 1e-3f);
    EXPECT_NEAR(screen.width, 150, 1e-3f);
    Vector2 local;
    // The point lies 60 and 30 pixels from the box's centre pivot. The result is in the box's own
    // units, so both are divided by 1.5, giving 40 and 20.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, Vector2(960 + 150 + 60, 540 + 30), nullptr, local));
    EXPECT_NEAR(local.x, 40, 1e-3f);
    EXPECT_NEAR(local.y, 20, 1e-3f);
    // The half width is 75 pixels, so 70 from the centre is inside and 80 is outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, Vector2(960 + 150 + 70, 540)));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, Vector2(960 + 150 + 80, 540)));
    Vector2 sp = RectTransformUtility::WorldToScreenPoint(nullptr, box->worldCenter());
    EXPECT_NEAR(sp.x, 1110, 1e-3f);

    // Portrait with a half match: the geometric mean of both ratios.
    Screen::SetResolution(1080, 1920);
    scaler->matchWidthOrHeight = 0.5f;
    Frame();
    // The ratios are 1080 / 1280 = 0.84375 and 1920 / 720 = 2.667. Their product is 2.25 and its
    // root 1.5, which leaves a canvas 1080 / 1.5 = 720 wide.
    EXPECT_NEAR(canvas->scaleFactor(), 1.5f, 1e-4f);
    EXPECT_NEAR(canvasRect->rect().width, 720, 1e-2f);
    // Expand takes the smaller ratio, so the whole reference area fits on the screen. The half
    // match set above no longer has a say, or the factor would still be 1.5.
    scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
    Frame();
    EXPECT_NEAR(canvas->scaleFactor(), 1080.0f / 1280.0f, 1e-4f);
}

}  // namespace
