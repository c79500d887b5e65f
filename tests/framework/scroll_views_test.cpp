// The scroll views of the career maps and the paint shop: pinch zoom,
// centring lists, the row/grid switch and the strip that slides back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/scroll_views/hv_change_scroll_view.h"
#include "framework/scroll_views/navigation_map_scroll_view.h"
#include "framework/scroll_views/navigation_map_scroll_view_setter.h"
#include "framework/scroll_views/scroll_rect_center.h"
#include "framework/scroll_views/scroll_view_rc.h"
#include "platform/core/debug.h"
#include "platform/input/input.h"
#include "platform/core/time.h"
#include "platform/ui/ui.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace scroll_views_test {

// Gives each test a fresh canvas that has already been through one frame. Pointer events are built
// by hand and passed straight to the drag handlers, while touches go through Input, so a test can
// set the two apart.
class ScrollViewsTest : public TestSupport::EngineTest {
protected:
    GameObject* canvas = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        Frame();
    }
    // The size is stored as the size delta, which equals the real size only while both anchors sit
    // at the same point.
    RectTransform* Rect(const std::string& name, Transform* parent, Vector2 size) {
        RectTransform* rt = RectTransform::Of(GameObject::CreateWith<RectTransform>(name, parent));
        rt->SetSizeDelta(size);
        return rt;
    }
    static PointerEventData At(float x, float y) {
        PointerEventData e;
        e.position = Vector2(x, y);
        return e;
    }
};

// ---------------------------------------------------------------------------
// NavigationMapScrollView
// ---------------------------------------------------------------------------

class MapScrollTest : public ScrollViewsTest {
protected:
    NavigationMapScrollView* map = nullptr;
    RectTransform* content = nullptr;
    void SetUp() override {
        ScrollViewsTest::SetUp();
        RectTransform* view = Rect("Map", canvas->transform(), Vector2(800, 600));
        content = Rect("Content", view, Vector2(1000, 1000));
        map = view->gameObject()->AddComponent<NavigationMapScrollView>();
        map->content = content;
        // Without limits on movement the view never pulls the 1000 x 1000 content back towards its
        // 800 x 600 window, so any shift of a corner comes from the pinch or drag under test.
        map->movementType = ScrollRect::MovementType::Unrestricted;
        Frame();
    }
    // The bottom-left corner in world space. Position, pivot and scale all feed into it, so a
    // change of pivot that is not balanced by a change of position shows up here.
    Vector3 Corner() const { return content->GetWorldCorners()[0]; }
    // Both fingers are injected before the frame runs, so the map sees them land, move or lift
    // together. They share one y, which makes their distance simply x1 - x0.
    void Touches(TouchPhase phase, float x0, float x1, float y = 500) {
        Input::InjectTouch(0, phase, Vector2(x0, y));
        Input::InjectTouch(1, phase, Vector2(x1, y));
        Frame();
    }
    static void ExpectSamePlace(const Vector3& a, const Vector3& b) {
        EXPECT_NEAR(a.x, b.x, 0.01f);
        EXPECT_NEAR(a.y, b.y, 0.01f);
    }
};

// With the default limits 5 is cut to 3, 0.2 is raised to 0.7 and 1.5 passes unchanged, on all
// three axes. The second half checks that the setter component hands its own limits to the map
// beside it.
TEST_F(MapScrollTest, ContentScaleIsClampedToTheLimitsAndTheSetterSetsThem) {
    const struct {
        float asked, expected;
    } cases[] = {{5.0f, 3.0f}, {0.2f, 0.7f}, {1.5f, 1.5f}};
    for (const auto& c : cases) {
        map->SetContentScale(c.asked);
        EXPECT_EQ(content->localScale(), Vector3(c.expected, c.expected, c.expected)) << c.asked;
    }

    GameObject* go = GameObject::CreateWith<RectTransform>("Other", canvas->transform());
    // The object stays inactive while it is put together, so the setter wakes only after its
    // limits have been written. Woken earlier, it would see its default values.
    go->SetActive(false);
    auto* other = go->AddComponent<NavigationMapScrollView>();
    auto* setter = go->AddComponent<NavigationMapScrollViewSetter>();
    setter->maxScale = 2.0f;
    setter->minScale = 0.5f;
    go->SetActive(true);
    // Nobody assigned the map to the setter; it finds the one on its own object.
    EXPECT_EQ(setter->mapScrollView.get(), other);
    EXPECT_FLOAT_EQ(other->maxScale, 2.0f);
    EXPECT_FLOAT_EQ(other->minScale, 0.5f);
}

TEST_F(MapScrollTest, PinchZoomsAboutItsMidpointWithinStrictLimits) {
    const Vector3 before = Corner();
    // The second finger lands: the pivot moves to the pinch midpoint
    // (950, 500), 10 left of and 40 below the content's centre (960, 540),
    // and the content stays where it is.
    Touches(TouchPhase::Began, 900, 1000);
    // The unscaled content spans 460 to 1460 across and 40 to 1040 up, so the pivot is (950 - 460)
    // / 1000 = 0.49 and (500 - 40) / 1000 = 0.46.
    EXPECT_NEAR(content->pivot().x, 0.49f, 1e-4f);
    EXPECT_NEAR(content->pivot().y, 0.46f, 1e-4f);
    // A new pivot alone would shift the rectangle by the pivot change times the size, here 10
    // units across and 40 up. The position has to be offset by the same amount.
    ExpectSamePlace(Corner(), before);
    EXPECT_TRUE(Debug::HistoryContains("NavigationMapScrollView pivot"));

    // Spreading by 300 px would reach exactly 3 (1 + 6 * 300 / 900): refused.
    Touches(TouchPhase::Moved, 750, 1150);
    // A pinch step that would land on the limit is dropped whole, not clamped as SetContentScale()
    // does, so the scale stays at 1.
    EXPECT_FLOAT_EQ(content->localScale().x, 1.0f);
    // A further 100 px: 1 + 6 * 100 / 900.
    Touches(TouchPhase::Moved, 700, 1200);
    // The refused step still moved the reference distance: the fingers went from 400 to 500 px
    // apart, so only 100 px count. Measured from the first 100 px the step would be 400 px, give
    // about 3.67 and be refused too.
    EXPECT_FLOAT_EQ(content->localScale().x, 1.0f + 600.0f / 900.0f);
    // Pinching leaves z alone, unlike SetContentScale(), which sets all three axes.
    EXPECT_FLOAT_EQ(content->localScale().z, 1.0f);

    // Fingers up: the pivot goes back to the centre without a jump.
    Touches(TouchPhase::Ended, 700, 1200);
    // At scale 1.667 a pivot going from (0.49, 0.46) to the centre would shift the corner by about
    // 16.7 and 66.7 units if the position were not corrected, far beyond the 0.01 tolerance.
    const Vector3 zoomed = Corner();
    Frame();
    EXPECT_EQ(content->pivot(), Vector2(0.5f, 0.5f));
    ExpectSamePlace(Corner(), zoomed);
}

// Finger 0 stays down throughout while finger 1 comes and goes. The drag positions are handed in
// separately, so they can run on during the pinch and reveal whether the map restarts its drag
// from the right point.
TEST_F(MapScrollTest, OneFingerLeftAfterAPinchScrollsOnWithoutAJump) {
    Input::InjectTouch(0, TouchPhase::Began, Vector2(500, 500));
    Frame();
    PointerEventData begin = At(500, 500);
    map->OnBeginDrag(begin);
    PointerEventData move = At(600, 500);
    map->OnDrag(move);
    const float start = Corner().x;

    Input::InjectTouch(1, TouchPhase::Began, Vector2(900, 500));
    Frame();
    PointerEventData pinching = At(800, 500);
    map->OnDrag(pinching);
    EXPECT_EQ(map->touchNum, 2);
    EXPECT_NEAR(Corner().x, start, 0.01f);  // no scrolling while two fingers are down

    Input::InjectTouch(1, TouchPhase::Ended, Vector2(900, 500));
    // One frame carries the Ended phase and the next runs with the finger gone, so the map counts
    // one touch again.
    Frame(2);
    PointerEventData back = At(900, 500);
    map->OnDrag(back);
    EXPECT_EQ(map->touchNum, 1);
    // The last scrolling position was 600, so carrying on from there would add 900 - 600 = 300.
    // The first one-finger drag after a pinch only sets a new starting point, and the next one
    // moves by 950 - 900 = 50.
    EXPECT_NEAR(Corner().x, start, 0.01f);  // restarted here, not jumped by 300
    PointerEventData on = At(950, 500);
    map->OnDrag(on);
    EXPECT_NEAR(Corner().x, start + 50.0f, 0.01f);

    // A drag does not begin with two fingers down.
    PointerEventData end = At(950, 500);
    // The first drag has to end here, otherwise dragging() could still be true from it and the
    // last check would prove nothing.
    map->OnEndDrag(end);
    Input::InjectTouch(1, TouchPhase::Began, Vector2(900, 500));
    Frame();
    map->OnBeginDrag(begin);
    EXPECT_FALSE(map->dragging());
}

// ---------------------------------------------------------------------------
// ScrollRectCenter
// ---------------------------------------------------------------------------

enum class Group { Horizontal, Vertical, Grid };

// Builds a list view around ScrollRectCenter and records each index that its select event reports,
// so a test can check what is reported, how often and when.
class CenterTest : public ScrollViewsTest {
protected:
    RectTransform* content = nullptr;
    ScrollRectCenter* center = nullptr;
    std::vector<int> reported;

    // A view of the given size whose content holds one child per size.
    void Build(ScrollDir dir, Group group, Vector2 viewSize, const std::vector<Vector2>& sizes, float spacing,
               Vector2 cell = Vector2(100, 100)) {
        RectTransform* view = Rect("List", canvas->transform(), viewSize);
        content = Rect("Content", view, viewSize);
        if (group == Group::Grid) {
            auto* g = content->gameObject()->AddComponent<GridLayoutGroup>();
            g->cellSize = cell;
            g->spacing = Vector2(spacing, spacing);
        } else {
            HorizontalOrVerticalLayoutGroup* g = nullptr;
            if (group == Group::Horizontal)
                g = content->gameObject()->AddComponent<HorizontalLayoutGroup>();
            else
                g = content->gameObject()->AddComponent<VerticalLayoutGroup>();
            g->spacing = spacing;
            // The group must not resize the entries, because the expected positions are worked out
            // from the sizes passed in.
            g->childControlWidth = g->childControlHeight = false;
        }
        // Each entry carries a button, since a tap on an entry is one of the ways to centre it.
        for (size_t i = 0; i < sizes.size(); ++i)
            Rect("Item" + std::to_string(i), content, sizes[i])->gameObject()->AddComponent<Button>();
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        center = view->gameObject()->AddComponent<ScrollRectCenter>();
        center->Dir = dir;
        // Content, layout, entries and direction are all in place before Init(), which works out
        // the centring positions from them. The listener joins afterwards, so it records only what
        // follows.
        center->Init();
        center->SelectItemEvent.Add([this](int i) { reported.push_back(i); });
    }
    float X() const { return content->localPosition().x; }
    void SettleFrames(int n = 120) { Frame(n); }
};

// A position is the content offset that brings an entry to the middle of the view. In the first
// row that is 300/2 - 100/2 = 100, then 50 + 10 + 50 = 110 less for each neighbour. Unequal
// entries step by their half sizes plus the spacing: 100 - (50 + 10 + 25) = 15.
TEST_F(CenterTest, CentringPositionsFollowTheLayout) {
    struct Case {
        const char* name;
        ScrollDir dir;
        Group group;
        Vector2 view;
        std::vector<Vector2> sizes;
        float spacing;
        Vector2 cell;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {"row of equal entries", ScrollDir::Horizontal, Group::Horizontal, {300, 100},
         {{100, 50}, {100, 50}, {100, 50}}, 10, {}, {100, -10, -120}},
        {"row of unequal entries", ScrollDir::Horizontal, Group::Horizontal, {300, 100}, {{100, 50}, {50, 50}}, 10,
         {}, {100, 15}},
        {"horizontal grid", ScrollDir::Horizontal, Group::Grid, {300, 100}, {{1, 1}, {1, 1}, {1, 1}}, 20, {80, 80},
         {110, 10, -90}},
        {"column", ScrollDir::Vertical, Group::Vertical, {100, 200}, {{50, 50}, {50, 100}}, 10, {}, {-75, 10}},
        {"vertical grid", ScrollDir::Vertical, Group::Grid, {100, 200}, {{1, 1}, {1, 1}}, 5, {60, 60}, {-70, -5}},
    };
    // Grids go by the cell, not by the 1 x 1 entries: 150 - 40 = 110, then steps of 80 + 20.
    // Vertical lists run with the opposite sign: the column starts at -(100 - 25) = -75 and adds
    // 25 + 10 + 50 = 85 to reach 10.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.dir, c.group, c.view, c.sizes, c.spacing, c.cell);
        const auto& got = center->childrenPositions();
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_FLOAT_EQ(got[i], c.expected[i]) << i;
        // Centring the first or last entry leaves a gap at the edge of the view, and a restricted
        // scroll view would pull the content back out of that position.
        EXPECT_EQ(center->GetComponent<ScrollRect>()->movementType, ScrollRect::MovementType::Unrestricted);
    }

    // The history is cleared so that the message can only come from this mismatched list. A
    // vertical view over a horizontal group yields no positions at all.
    Debug::ClearHistory();
    Build(ScrollDir::Vertical, Group::Horizontal, {100, 200}, {{50, 50}}, 0);
    EXPECT_TRUE(center->childrenPositions().empty());
    EXPECT_TRUE(Debug::HistoryContains("Vertical ScrollView is using HorizontalLayoutGroup"));
}

TEST_F(CenterTest, DragEndCentresTheNearestEntryExactlyAndReportsIt) {
    Build(ScrollDir::Horizontal, Group::Horizontal, {300, 100}, {{100, 50}, {100, 50}, {100, 50}}, 10);
    // From -40 the positions 100, -10 and -120 are 140, 30 and 80 away, so entry 1 is nearest. The
    // z of 5 is there to show that centring brings it back to 0.
    content->SetLocalPosition(Vector3(-40, 0, 5));
    PointerEventData e;
    center->OnEndDrag(e);
    EXPECT_EQ(center->CurrentIndex(), 1);
    EXPECT_TRUE(reported.empty());  // reported once it is centred
    SettleFrames();
    EXPECT_FALSE(center->isCentering());
    // Compared exactly: the movement must end by landing on the target, not merely close to it.
    EXPECT_EQ(X(), -10.0f);
    EXPECT_EQ(content->localPosition().z, 0.0f);
    EXPECT_EQ(reported, std::vector<int>({1}));
    EXPECT_EQ(center->CurCenterChildItem(), content->GetChild(1));

    // A new drag stops the centring and forgets the entry.
    center->SelectItem(0);
    Frame();
    // After one frame the move to entry 0 is still under way. The drag cancels it and resets the
    // index to -1, so no entry counts as centred.
    center->OnBeginDrag(e);
    EXPECT_FALSE(center->isCentering());
    EXPECT_EQ(center->CurrentIndex(), -1);
    EXPECT_EQ(center->CurCenterChildItem(), nullptr);
}

TEST_F(CenterTest, TappingAnEntryCentresItOnceTheButtonsAreHooked) {
    Build(ScrollDir::Horizontal, Group::Horizontal, {300, 100}, {{100, 50}, {100, 50}, {100, 50}}, 10);
    center->Init();  // the owner refreshing: still one hook per button
    Frame(2);        // the hooks go in after 0.01 s
    Button* third = content->GetChild(2)->gameObject()->GetComponent<Button>();
    // Build() already ran Init() once, so without protection against double hooking there would be
    // two listeners and a tap would select twice.
    EXPECT_EQ(third->onClick.count(), 1u);
    third->onClick.Invoke();
    SettleFrames();
    EXPECT_EQ(X(), -120.0f);
    EXPECT_EQ(reported, std::vector<int>({2}));

    // SelectItem() reports the current entry on demand.
    center->SelectItem();
    // No frame runs in between: with no index given, the report comes at once and nothing has to
    // move.
    EXPECT_EQ(reported, std::vector<int>({2, 2}));
}

TEST_F(CenterTest, AnEmptyListCentresAtZeroAndReportsMinusOne) {
    Build(ScrollDir::Horizontal, Group::Horizontal, {300, 100}, {}, 10);
    content->SetLocalPosition(Vector3(50, 0, 0));
    PointerEventData e;
    // With no entries there is no nearest one, so the content returns from 50 to 0 and the event
    // carries -1. Listeners must not use the index unchecked.
    center->OnEndDrag(e);
    SettleFrames();
    EXPECT_EQ(X(), 0.0f);
    EXPECT_EQ(reported, std::vector<int>({-1}));
}

// ---------------------------------------------------------------------------
// HVChangeScrollView
// ---------------------------------------------------------------------------

class GridSwitchTest : public ScrollViewsTest {
protected:
    HVChangeScrollView* hv = nullptr;
    GridLayoutGroup* grid = nullptr;
    RectTransform* self = nullptr;
    ScrollRect* scroll = nullptr;
    // Sets up the grid, its size fitter and the scroll view first and adds the switch component
    // last. It is given no references, so it has to find the others itself.
    void Build(float width, float cell) {
        self = Rect("Items", canvas->transform(), Vector2(width, 200));
        RectTransform* g = Rect("Grid", self, Vector2(width, 200));
        grid = g->gameObject()->AddComponent<GridLayoutGroup>();
        grid->cellSize = Vector2(cell, cell);
        g->gameObject()->AddComponent<ContentSizeFitter>();
        scroll = self->gameObject()->AddComponent<ScrollRect>();
        scroll->content = g;
        hv = self->gameObject()->AddComponent<HVChangeScrollView>();
    }
};

TEST_F(GridSwitchTest, ColumnsAreSpacedEvenlyEveryFrame) {
    // The width left over by whole columns is shared between the gaps and both margins: 500 holds
    // 4 cells of 120, and 20 / 5 = 4. With cells of 130 it holds 3, and 110 / 4 = 27.5; padding is
    // whole pixels, so the margin drops to 27. At 600 five cells fit exactly and nothing is left.
    const struct {
        float width, cell;
        int margin;
        float gap;
    } cases[] = {{500, 120, 4, 4.0f}, {500, 130, 27, 27.5f}, {600, 120, 0, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        Build(c.width, c.cell);
        Frame();
        EXPECT_EQ(grid->padding.left, c.margin);
        EXPECT_EQ(grid->padding.right, c.margin);
        EXPECT_EQ(grid->spacing, Vector2(c.gap, c.gap));
    }
}

TEST_F(GridSwitchTest, SwitchingResizesOnRealTimeAndRelaysTheGrid) {
    Build(500, 120);
    Frame();
    // With game time stopped, the resize can only finish if it runs on unscaled time, as it must
    // in a paused game.
    Time::SetTimeScale(0.0f);

    hv->ChangeButton();  // to the vertical grid: the grid first, then the height
    EXPECT_FALSE(hv->isHorizontal);
    EXPECT_TRUE(scroll->vertical);
    EXPECT_FALSE(scroll->horizontal);
    EXPECT_EQ(grid->constraint, GridLayoutGroup::Constraint::Flexible);
    RectTransform* g = grid->rectTransform();
    // Both anchors lie on the top edge, from left to right, so the grid takes its width from the
    // parent. The fitter must then leave the width alone, or the two would fight over it.
    EXPECT_EQ(g->anchorMin(), Vector2(0, 1));
    EXPECT_EQ(g->anchorMax(), Vector2(1, 1));
    EXPECT_EQ(g->anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(hv->GetComponentInChildren<ContentSizeFitter>()->horizontalFit,
              ContentSizeFitter::FitMode::Unconstrained);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(self->sizeDelta().y, 600.0f);

    hv->ChangeButton();  // back to the row: the height first, then the grid
    // The grid is still flexible right after the press; it turns into a single row only once the
    // height has shrunk back to 200.
    EXPECT_EQ(grid->constraint, GridLayoutGroup::Constraint::Flexible);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(self->sizeDelta().y, 200.0f);
    EXPECT_EQ(grid->constraint, GridLayoutGroup::Constraint::FixedRowCount);
    EXPECT_EQ(grid->constraintCount, 1);
    // Anchored along the left edge at full height, the row can grow to the right, so the fitter
    // now sets the width to the preferred size.
    EXPECT_EQ(g->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(g->anchorMax(), Vector2(0, 1));
    EXPECT_TRUE(scroll->horizontal);
    EXPECT_EQ(hv->GetComponentInChildren<ContentSizeFitter>()->horizontalFit,
              ContentSizeFitter::FitMode::PreferredSize);
}

// ---------------------------------------------------------------------------
// ScrollViewRC
// ---------------------------------------------------------------------------

TEST_F(ScrollViewsTest, DraggedStripSlidesBackInsideTheScreen) {
    // The canvas is 1920 wide.
    const struct {
        float width, x, expected;
    } cases[] = {
        {3000, 100, 0},       // right of 0
        {3000, -1500, -1080}, // its right end would leave the screen
        {3000, -500, -500},   // inside: stays
        {1000, -300, 0},      // narrower than the screen
    };
    // A wide strip may rest between 1920 - width and 0. For 3000 that is -1080 to 0, so -1500 goes
    // back to -1080 and -500 stays. For 1000 the lower bound would be 920, above 0, and the strip
    // goes to 0 instead.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        RectTransform* strip = Rect("Strip", canvas->transform(), Vector2(c.width, 100));
        auto* rc = strip->gameObject()->AddComponent<ScrollViewRC>();
        rc->conton = strip;
        strip->SetLocalPosition(Vector3(c.x, 0, 0));
        PointerEventData e;
        rc->OnEndDrag(e);
        // Both widths are checked before any frame runs, so the end of the drag itself must have
        // measured them.
        EXPECT_FLOAT_EQ(rc->screenWidth, 1920.0f);
        EXPECT_FLOAT_EQ(rc->_contonWidth, c.width);
        Seconds(0.2);
        EXPECT_FLOAT_EQ(strip->localPosition().x, c.expected);
    }
}

}  // namespace scroll_views_test
