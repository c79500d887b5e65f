// Layout groups, layout elements and content size fitters, in the frame's
// layout pass and on a forced rebuild.
#include <gtest/gtest.h>

#include "platform/text/font_metrics.h"
#include "platform/ui/ui.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace {

class UILayoutTest : public TestSupport::EngineTest {
protected:
    RectTransform* root = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::CreateWith<RectTransform>("Canvas");
        go->AddComponent<Canvas>();
        root = RectTransform::Of(go);
    }
    RectTransform* Make(const std::string& name, Transform* parent, Vector2 size = Vector2(100, 100)) {
        RectTransform* rt = RectTransform::Of(GameObject::CreateWith<RectTransform>(name, parent));
        rt->SetSizeDelta(size);
        return rt;
    }
    RectTransform* Row(const std::string& name, Transform* parent, float preferredHeight) {
        RectTransform* rt = Make(name, parent);
        rt->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(preferredHeight);
        return rt;
    }
    // Top-left corner of a child in its parent's rect, y measured downwards
    // from the parent's top edge (as layouts think of it).
    static Vector2 TopLeft(RectTransform* child) {
        RectTransform* parent = child->parentRect();
        Rect pr = parent->rect();
        Vector3 c = parent->InverseTransformPoint(child->GetWorldCorners()[1]);
        return Vector2(c.x - pr.xMin(), pr.yMax() - c.y);
    }
};

TEST_F(UILayoutTest, VerticalGroupStacksWithPaddingAndSpacingAndSkipsIgnoredChildren) {
    RectTransform* list = Make("List", root, Vector2(300, 400));
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->padding = RectOffset(10, 10, 20, 5);
    group->spacing = 5;
    group->childForceExpandHeight = false;
    RectTransform* a = Row("A", list, 50);
    RectTransform* hidden = Row("Hidden", list, 70);
    hidden->gameObject()->SetActive(false);
    RectTransform* b = Row("B", list, 30);
    RectTransform* floating = Row("Floating", list, 10);
    floating->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    floating->SetAnchoredPosition(Vector2(7, 7));
    RectTransform* c = Row("C", list, 40);
    Frame();

    EXPECT_EQ(TopLeft(a), Vector2(10, 20));
    EXPECT_EQ(TopLeft(b), Vector2(10, 20 + 50 + 5));
    EXPECT_EQ(TopLeft(c), Vector2(10, 20 + 50 + 5 + 30 + 5));
    EXPECT_EQ(a->rect().size(), Vector2(280, 50));
    EXPECT_EQ(b->rect().size(), Vector2(280, 30));
    EXPECT_EQ(floating->anchoredPosition(), Vector2(7, 7));
    EXPECT_FLOAT_EQ(group->preferredHeight(), 20 + 5 + 50 + 30 + 40 + 2 * 5);

    // A fitter sizes the list to its rows; a new row counts at once on a
    // forced rebuild, without waiting for the frame.
    auto* fitter = list->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Row("D", list, 25);
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    EXPECT_FLOAT_EQ(list->rect().height, 155 + 25 + 5);
}

TEST_F(UILayoutTest, HorizontalGroupAlignsFixedSizeChildren) {
    RectTransform* bar = Make("Bar", root, Vector2(300, 100));
    auto* group = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->childAlignment = TextAnchor::MiddleCenter;
    group->spacing = 10;
    std::vector<RectTransform*> icons;
    for (int i = 0; i < 3; ++i) icons.push_back(Make("Icon" + std::to_string(i), bar, Vector2(40, 40)));
    Frame();
    // 3 x 40 + 2 x 10 = 140 wide, centred in 300; 40 high, centred in 100.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(TopLeft(icons[i]), Vector2(80 + 50.0f * i, 30)) << i;
        EXPECT_EQ(icons[i]->rect().size(), Vector2(40, 40));
    }

    // Expanding with flexible children shares out the free width.
    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    group->padding = RectOffset(5, 5, 0, 0);
    Frame();
    // (300 - 10 - 20) / 3 = 90 each: preferred 0 plus the flexible share.
    EXPECT_NEAR(icons[0]->rect().width, 90, 1e-3f);
    EXPECT_NEAR(TopLeft(icons[2]).x, 5 + 2 * (90 + 10), 1e-3f);
}

TEST_F(UILayoutTest, GridWithFixedColumnsAndAFittedHeight) {
    RectTransform* grid = Make("Grid", root, Vector2(400, 100));
    grid->SetPivot(Vector2(0.5f, 1.0f));
    auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
    layout->cellSize = Vector2(100, 50);
    layout->spacing = Vector2(10, 5);
    layout->padding = RectOffset(5, 0, 5, 0);
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 3;
    auto* fitter = grid->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(Make("Cell" + std::to_string(i), grid, Vector2(10, 10)));
    Frame();

    // Three rows: 5 + 3 x 50 + 2 x 5.
    EXPECT_FLOAT_EQ(grid->rect().height, 165);
    for (int i = 0; i < 7; ++i) {
        int col = i % 3, row = i / 3;
        EXPECT_EQ(TopLeft(cells[i]), Vector2(5 + 110.0f * col, 5 + 55.0f * row)) << i;
        EXPECT_EQ(cells[i]->rect().size(), Vector2(100, 50)) << i;
    }

    // Starting at the lower-right corner and filling columns first.
    layout->startCorner = GridLayoutGroup::Corner::LowerRight;
    layout->startAxis = GridLayoutGroup::Axis::Vertical;
    layout->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    layout->constraintCount = 2;
    Frame();
    // 4 columns x 2 rows; cell 0 bottom-right, cell 1 above it.
    EXPECT_EQ(TopLeft(cells[0]), Vector2(5 + 110.0f * 3, 5 + 55.0f));
    EXPECT_EQ(TopLeft(cells[1]), Vector2(5 + 110.0f * 3, 5));
    EXPECT_EQ(TopLeft(cells[2]), Vector2(5 + 110.0f * 2, 5 + 55.0f));
}

TEST_F(UILayoutTest, TextPreferredSizeDrivesAFitter) {
    RectTransform* label = Make("Label", root);
    auto* text = label->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("<b>Hello</b>\n<color=#FF0000>你好</color>");
    auto* fitter = label->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Frame();
    // The font's own advances and line height: tags take no room.
    FontMetrics& font = FontMetrics::Default();
    EXPECT_FLOAT_EQ(label->rect().width, std::max(font.LineWidth("Hello", 20), font.LineWidth("你好", 20)));
    EXPECT_FLOAT_EQ(label->rect().height, 2 * font.LineHeight(20));

    // Wrapped at a fixed width: a word longer than the width breaks where
    // the next character would not fit.
    fitter->horizontalFit = ContentSizeFitter::FitMode::Unconstrained;
    label->SetSizeDelta(Vector2(100, 0));
    text->SetText(std::string(30, 'x'));
    Frame();
    const int perLine = static_cast<int>(100 / font.Advance('x', 20));
    const int lines = (30 + perLine - 1) / perLine;
    EXPECT_GT(lines, 2);
    EXPECT_FLOAT_EQ(label->rect().height, lines * font.LineHeight(20));
}

}  // namespace
