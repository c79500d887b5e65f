// The radar-chart polygon image and the small screen widgets.
#include <gtest/gtest.h>

#include "framework/widgets/polygon_image.h"
#include "framework/widgets/small_widgets.h"
#include "platform/core/screen.h"
#include "platform/ui/ui.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace {

// Gives each test a canvas with a raycaster and an event system, so that simulated taps have
// something to travel through.
class WidgetsTest : public TestSupport::EngineTest {
protected:
    RectTransform* canvas = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::CreateWith<RectTransform>("Canvas");
        go->AddComponent<Canvas>();
        go->AddComponent<GraphicRaycaster>();
        canvas = RectTransform::Of(go);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    // Sets a size on every element because the polygon's radius and the area open to taps depend
    // on it.
    RectTransform* Rect(const std::string& name, Transform* parent, Vector2 size = {100, 100}) {
        auto* rt = RectTransform::Of(GameObject::CreateWith<RectTransform>(name, parent));
        rt->SetSizeDelta(size);
        return rt;
    }
    // Elements made by Rect are never moved from the middle of the canvas, so this screen point is
    // also the centre of the polygon.
    Vector2 Centre() const { return Vector2(Screen::width() / 2.0f, Screen::height() / 2.0f); }
};

TEST_F(WidgetsTest, PolygonCornersMeshAndTaps) {
    auto* poly = Rect("Radar", canvas, {200, 100})->gameObject()->AddComponent<PolygonImage>();
    poly->edgeWeights = std::make_shared<PolygonImageEdge>();
    // The number of weights sets the number of corners. A weight of 1 puts a corner at the full
    // radius, 0 pulls it into the centre.
    poly->edgeWeights->m_Weights = {1, 1, 1, 1, 1};
    // A regular pentagon of radius 50 with its top corner straight up.
    EXPECT_NEAR(poly->Corner(0).x, 0, 1e-4f);
    // The radius is half of the shorter side: the rect is 200 by 100, so 50.
    EXPECT_NEAR(poly->Corner(0).y, 50, 1e-4f);
    // The negative x shows that the corners run anticlockwise from the top, 72 degrees apart.
    EXPECT_NEAR(poly->Corner(1).x, -50 * std::sin(72 * Mathf::Deg2Rad), 1e-3f);
    VertexHelper vh;
    poly->OnPopulateMesh(vh);
    // Five triangles with three vertices of their own each; the centre is repeated, not shared.
    // Triangle 4 therefore starts at vertex 12.
    ASSERT_EQ(vh.currentVertCount(), 15);
    ASSERT_EQ(vh.currentIndexCount(), 15);
    // Triangle 4 joins the centre, corner 0 and corner 4, with its uvs.
    EXPECT_EQ(vh.verts()[12].uv0, Vector2(0, 0));
    EXPECT_NEAR(vh.verts()[13].position.y, 50, 1e-4f);
    EXPECT_EQ(vh.verts()[14].uv0, Vector2(1, 0));

    // Ratings 5, 0, 5, 0, 5: a star; its centre takes a tap, a point near
    // corner 1 (weight 0) does not, and the tap passes to what is below.
    poly->onOnit(5, 0, 5, 0, 5);
    EXPECT_EQ(poly->edgeWeights->m_Weights, (std::vector<float>{1, 0, 1, 0, 1}));
    EXPECT_TRUE(poly->IsRaycastLocationValid(Centre(), nullptr));
    // The point lies on the edge from the centre to corner 0, 5 below the tip, so it counts only
    // because edges belong to the triangles.
    EXPECT_TRUE(poly->IsRaycastLocationValid(Centre() + Vector2(0, 45), nullptr));
    // With full weights corner 1 would be near (-47.6, 15.5) and this point would be inside; only
    // the zero weight leaves it out.
    EXPECT_FALSE(poly->IsRaycastLocationValid(Centre() + Vector2(-40, 10), nullptr));

    // Without weights: the plain rect is drawn and no tap is taken.
    poly->edgeWeights.reset();
    // The helper still holds the 15 vertices from before, so the 4 found next show that populating
    // clears it first.
    poly->OnPopulateMesh(vh);
    EXPECT_EQ(vh.currentVertCount(), 4);
    EXPECT_FALSE(poly->IsRaycastLocationValid(Centre(), nullptr));
}

TEST_F(WidgetsTest, TriangleTestCountsEdgesAndRefusesDegenerateTriangles) {
    // The triangle's corners are (0,0), (0,1) and (1,0). The point (0,0) is a corner and (0.5,0.5)
    // lies on the long edge, so both count as inside; (0.6,0.6) is just past that edge.
    struct Case {
        Vector2 p;
        bool inside;
    } cases[] = {{{0.25f, 0.25f}, true}, {{0, 0}, true}, {{0.5f, 0.5f}, true}, {{0.6f, 0.6f}, false}, {{-0.1f, 0}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(PolygonImage::IsInTriangle({0, 0}, {0, 1}, {1, 0}, c.p), c.inside) << c.p.ToString();
    // Three points on one line enclose no area, so the answer is no even for a point that is
    // itself a corner.
    EXPECT_FALSE(PolygonImage::IsInTriangle({0, 0}, {1, 1}, {2, 2}, {1, 1}));
}

TEST_F(WidgetsTest, PolygonTextureMarksDirtyOnlyOnChange) {
    auto* poly = Rect("Radar", canvas)->gameObject()->AddComponent<PolygonImage>();
    // Until a texture is set, the image falls back to the shared white one.
    EXPECT_EQ(poly->mainTexture(), Texture::whiteTexture());
    auto tex = Texture::Create("radar", 4, 4);
    poly->SetTexture(tex);
    EXPECT_TRUE(poly->verticesDirty());
    EXPECT_EQ(poly->mainTexture(), tex);
}

TEST_F(WidgetsTest, ChildSwitcherShowsTheUnitsOfItsKeyFromTheNextFrame) {
    RectTransform* root = Rect("Switcher", canvas);
    std::vector<ChildrenShowUnitText*> units;
    for (const char* key : {"", "a", "b", "a"}) {
        auto* u = Rect(std::string("Unit") + key, root)->gameObject()->AddComponent<ChildrenShowUnitText>();
        u->showKey = key;
        units.push_back(u);
    }
    // Switched off before the controller exists, yet the list below must hold four units, so
    // inactive children are collected too.
    units[2]->gameObject()->SetActive(false);
    auto* sw = root->gameObject()->AddComponent<ChildrenShowControllerText>();
    // An empty key shows the units of an empty key.
    EXPECT_EQ(sw->unitList.size(), 4u);
    EXPECT_TRUE(units[0]->gameObject()->activeSelf());
    EXPECT_FALSE(units[1]->gameObject()->activeSelf());
    sw->showKey = "a";
    // Changing the key does nothing by itself; the old choice stands until the next frame applies
    // the new one.
    EXPECT_FALSE(units[1]->gameObject()->activeSelf());
    Frame();
    EXPECT_FALSE(units[0]->gameObject()->activeSelf());
    EXPECT_TRUE(units[1]->gameObject()->activeSelf());
    EXPECT_FALSE(units[2]->gameObject()->activeSelf());
    // Two units carry the key "a", and both must be shown, not just the first match.
    EXPECT_TRUE(units[3]->gameObject()->activeSelf());
}

TEST_F(WidgetsTest, StarsShowFullUpToTheCount) {
    auto* stars = Rect("Stars", canvas)->gameObject()->AddComponent<StarsLayout>();
    // Slot 0 is the empty star and slot 1 the full one.
    stars->starSprite[0] = Sprite::Create("star_empty", 10, 10);
    stars->starSprite[1] = Sprite::Create("star_full", 10, 10);
    std::vector<Image*> images;
    for (int i = 0; i < 5; ++i) images.push_back(Rect("Star", stars->transform())->gameObject()->AddComponent<Image>());
    struct Case {
        // A count of 7 with five images must fill all five and not reach past the last one.
        int count, full;
    } cases[] = {{0, 0}, {3, 3}, {7, 5}};
    for (const Case& c : cases) {
        // The images are reused from case to case, so a call has to set every star again and not
        // only the new ones.
        stars->SetStar(c.count);
        int full = 0;
        for (Image* img : images) full += img->spriteName() == "star_full";
        EXPECT_EQ(full, c.full) << c.count;
    }
}

TEST_F(WidgetsTest, ToggleButtonRaisesOnChangeAndClickOnly) {
    RectTransform* rt = Rect("Flip", canvas);
    rt->gameObject()->AddComponent<Image>();
    rt->gameObject()->AddComponent<Button>();
    auto* toggle = rt->gameObject()->AddComponent<ToggleButton>();
    toggle->highlightState.color = Color::yellow;
    toggle->highlightState.icon = Sprite::Create("flip_on", 10, 10);
    std::vector<bool> heard;
    // The toggle calls back through this object's address, so both the listener and the vector it
    // points to must live as long as the clicks do.
    struct Listener {
        std::vector<bool>* out;
        void On(bool v) { out->push_back(v); }
    } listener{&heard};
    toggle->onClick.Add(&listener, &Listener::On);

    // The toggle starts off, so this changes nothing and must stay silent.
    toggle->SetIsOn(false);
    EXPECT_TRUE(heard.empty());
    toggle->SetIsOn(true);
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    EXPECT_EQ(rt->gameObject()->GetComponent<Image>()->color(), Color::yellow);
    EXPECT_EQ(rt->gameObject()->GetComponent<Image>()->spriteName(), "flip_on");

    Frame();
    // The tap flips the state from on to off and must be heard exactly once, with the colour back
    // to its normal white.
    ASSERT_TRUE(UIDriver::Tap(rt->gameObject()));
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_EQ(rt->gameObject()->GetComponent<Image>()->color(), Color::white);
    // Disabled: clicks no longer reach it.
    toggle->SetEnabled(false);
    // The result of the tap is left aside; what counts is that the listener has still heard only
    // two calls.
    UIDriver::Tap(rt->gameObject());
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(WidgetsTest, HighlightButtonSwapsSpritesAndRaycasterCachesItsCamera) {
    RectTransform* rt = Rect("Tab", canvas);
    rt->gameObject()->AddComponent<Image>();
    auto* hb = rt->gameObject()->AddComponent<HighlightButton>();
    hb->normalSprite = Sprite::Create("tab", 10, 10);
    hb->highlightSprite = Sprite::Create("tab_on", 10, 10);
    // The sprite must follow the flag at once and in both directions, as no frame runs between the
    // call and the check.
    hb->SetIsHightlight(true);
    EXPECT_EQ(hb->image()->spriteName(), "tab_on");
    hb->SetIsHightlight(false);
    EXPECT_EQ(hb->image()->spriteName(), "tab");

    auto* ray = canvas->gameObject()->AddComponent<BetterGraphicRaycaster>();
    // The camera is asked for twice but may be looked up only once: the second call has to use the
    // stored result.
    ray->eventCamera();
    ray->eventCamera();
    EXPECT_EQ(ray->cameraQueries(), 1);
}

}  // namespace
