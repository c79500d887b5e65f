// Panel bases, the state machine, the recycling list, the route curve pane
// and the drag-to-reorder layout.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "framework/panels/bezier_path_pane.h"
#include "framework/panels/drag_layout_children_order.h"
#include "framework/panels/dynamic_infinity_list.h"
#include "framework/panels/panel_view_base.h"
#include "framework/panels/safe_area_layout.h"
#include "framework/panels/state_machine.h"
#include "platform/core/debug.h"
#include "platform/core/screen.h"
#include "platform/ui/ui.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace panels_test {

class PanelsTest : public TestSupport::EngineTest {
protected:
    GameObject* canvas = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        Debug::ClearHistory();
        canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        Frame();
    }
    RectTransform* Rect(const std::string& name, Transform* parent, Vector2 size, Vector2 pos = {}) {
        RectTransform* rt = RectTransform::Of(GameObject::CreateWith<RectTransform>(name, parent));
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }
    static int Logged(const std::string& text) {
        int n = 0;
        for (const auto& l : Debug::History())
            if (l.find(text) != std::string::npos) ++n;
        return n;
    }
};

// ---- panel bases ----

TEST_F(PanelsTest, MenuViewRunsItsFinishActionOnceShownAndHidesOnlyWhenActive) {
    RectTransform* rt = Rect("Panel", canvas->transform(), {100, 100});
    auto* view = rt->gameObject()->AddComponent<UIView>();
    auto* panel = rt->gameObject()->AddComponent<MenuBaseView>();
    rt->gameObject()->SetActive(false);

    // An animated show: the action waits for its end.
    int done = 0;
    panel->Show([&] { ++done; });
    EXPECT_TRUE(view->IsShowing());
    EXPECT_EQ(done, 0);
    Seconds(0.5);
    EXPECT_EQ(done, 1);

    // A view that is already shown finishes inside Show.
    panel->Show([&] { ++done; });
    EXPECT_EQ(done, 2);

    panel->Hide();
    Seconds(0.5);
    EXPECT_FALSE(rt->gameObject()->activeSelf());
    panel->Hide();  // inactive: nothing
    panel->HideSoon();
    EXPECT_FALSE(rt->gameObject()->activeSelf());
}

TEST_F(PanelsTest, SafeAreaInsetsOnlyTheTallPhoneShape) {
    struct Case {
        int w, h;
        bool inset;
    } cases[] = {{1125, 2436, true}, {1080, 2340, false}};
    for (const Case& c : cases) {
        Screen::SetResolution(c.w, c.h);
        RectTransform* rt = Rect("Safe", canvas->transform(), {100, 100});
        rt->Stretch();
        rt->gameObject()->AddComponent<SafeAreaLayout>();
        Frame();
        EXPECT_EQ(rt->offsetMin() == Vector2(0, 200), c.inset) << c.w << "x" << c.h;
        EXPECT_EQ(rt->offsetMax() == Vector2(0, -200), c.inset) << c.w << "x" << c.h;
    }
    Screen::SetResolution(1920, 1080);
}

// ---- state machine ----

struct Trace {
    std::vector<std::string> log;
};

class Walk : public StateMachine<Trace*>::State {
public:
    void Begin(int previous) override { Owner()->log.push_back("walk.begin " + std::to_string(previous)); }
    void Update() override {
        SetState(2);
        Owner()->log.push_back("walk.update " + std::to_string(ID()));
        if (twice) SetState(1);
    }
    void End(int next) override { Owner()->log.push_back("walk.end " + std::to_string(next)); }
    bool twice = false;
};

class Sprint : public StateMachine<Trace*>::State {
public:
    void Begin(int previous) override { Owner()->log.push_back("run.begin " + std::to_string(previous)); }
    void Begin(int previous, const StateMachine<Trace*>::Params& list) override {
        Owner()->log.push_back("run.begin " + std::to_string(previous) + " with " +
                               std::to_string(std::any_cast<int>(list.at(0))));
    }
    void End(int next) override { Owner()->log.push_back("run.end " + std::to_string(next)); }
};

TEST(StateMachineTest, AChangeAskedDuringAnUpdateWaitsForItsEnd) {
    Trace trace;
    StateMachine<Trace*> fsm(&trace, 3);
    fsm.RegisterState<Walk>(0);
    fsm.RegisterState<Walk>(1);
    fsm.RegisterState<Sprint>(2);
    fsm.SetState(0);
    fsm.Update();
    EXPECT_EQ(trace.log, (std::vector<std::string>{"walk.begin -1", "walk.update 0", "walk.end 2", "run.begin 0"}));
    EXPECT_EQ(fsm.CurrentStateID(), 2);

    trace.log.clear();
    fsm.SetState(0, {42});
    fsm.Stop();
    EXPECT_EQ(trace.log, (std::vector<std::string>{"run.end 0", "walk.end -1"}));
    EXPECT_EQ(fsm.CurrentStateID(), -1);
    EXPECT_EQ(fsm.CurrentState(), nullptr);

    fsm.SetState(2, {7});
    EXPECT_EQ(trace.log.back(), "run.begin -1 with 7");
}

TEST(StateMachineTest, OnlyTheLastOfTwoRequestsInOneUpdateCounts) {
    Trace trace;
    StateMachine<Trace*> fsm(&trace, 3);
    fsm.RegisterState<Walk>(0);
    fsm.RegisterState<Walk>(1);
    fsm.RegisterState<Sprint>(2);
    fsm.SetState(0);
    static_cast<Walk*>(fsm.CurrentState())->twice = true;
    fsm.Update();
    EXPECT_EQ(fsm.CurrentStateID(), 1);
    EXPECT_EQ(trace.log.back(), "walk.begin 0");
}

// ---- virtual list ----

class TextCell : public DynamicInfinityItem {
public:
    int renders = 0;
    void OnRenderer() override { ++renders; }
    int Value() const { return std::any_cast<int>(mData); }
};

class VirtualListTest : public PanelsTest {
protected:
    DynamicInfinityListRenderer1* list = nullptr;
    RectTransform* content = nullptr;
    void SetUp() override {
        PanelsTest::SetUp();
        RectTransform* view = Rect("View", canvas->transform(), {200, 300});
        view->gameObject()->AddComponent<ScrollRect>();
        content = Rect("Content", view, {200, 300});
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({0, 0});
        RectTransform* cell = Rect("Cell", canvas->transform(), {100, 50});
        cell->gameObject()->AddComponent<TextCell>();
        cell->gameObject()->SetActive(false);
        list = content->gameObject()->AddComponent<DynamicInfinityListRenderer1>();
        list->CellSize = {100, 50};
        list->ColumnCount = 2;
        list->RenderGO = cell->gameObject();
        list->InitRendererList(nullptr, nullptr);
    }
    std::vector<std::any> Numbers(int n) {
        std::vector<std::any> v;
        for (int i = 0; i < n; ++i) v.emplace_back(i);
        return v;
    }
    int ActiveCells() const {
        int n = 0;
        for (auto& c : list->mList_items)
            if (c->gameObject()->activeSelf()) ++n;
        return n;
    }
};

TEST_F(VirtualListTest, MakesOnlyTheCellsAViewportCanShowAndSizesTheContent) {
    EXPECT_EQ(list->mRendererCount, 14);  // 2 x (300 / 50 + 1)
    EXPECT_EQ(list->mList_items.size(), 14u);
    list->SetDataProvider(Numbers(30));
    EXPECT_FLOAT_EQ(content->sizeDelta().y, 750.0f);
    Frame();
    // Rows 0..5 lie in the 300-high viewport: 12 cells bound to 0..11.
    EXPECT_EQ(ActiveCells(), 12);

    list->SetDataProvider({});
    EXPECT_FLOAT_EQ(content->sizeDelta().y, 0.0f);
    Frame();
    EXPECT_EQ(ActiveCells(), 0);
}

TEST_F(VirtualListTest, ACellIsBoundAgainOnlyWhenItArrives) {
    list->SetDataProvider(Numbers(30));
    Frame();
    TextCell* first = static_cast<TextCell*>(list->mList_items[0].get());
    const int rendersBefore = first->renders;
    Frame(3);
    EXPECT_EQ(first->renders, rendersBefore) << "a cell that stays visible keeps its binding";

    content->SetAnchoredPosition({0, 400});  // rows 8..13 visible
    Frame();
    std::vector<int> bound;
    for (auto& c : list->mList_items)
        if (c->gameObject()->activeSelf()) bound.push_back(static_cast<TextCell*>(c.get())->Value());
    std::sort(bound.begin(), bound.end());
    EXPECT_EQ(bound.front(), 16);
    EXPECT_EQ(bound.back(), 27);
}

TEST_F(VirtualListTest, LocatingClampsToTheEndAndRefusesIndicesOutOfRange) {
    list->SetDataProvider(Numbers(30));
    list->LocateRenderItemAtIndex(29, 0.5f);  // clamped to 18: row 9
    Seconds(1.0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 450.0f);
    list->LocateRenderItemAtIndex(0, 0.5f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);

    list->LocateRenderItemAtTarget([](const std::any& a) { return std::any_cast<int>(a) == 99; }, 0.5f);
    EXPECT_EQ(Logged("Locate Index Error -1"), 1);
}

TEST_F(PanelsTest, TheReelSlidesToItsEntryInFourSecondsOfRealTime) {
    RectTransform* view = Rect("Reel", canvas->transform(), {760, 200});
    RectTransform* content = Rect("Content", view, {760, 200});
    RectTransform* cell = Rect("Cell", canvas->transform(), {180, 200});
    cell->gameObject()->AddComponent<TextCell>();
    auto* reel = content->gameObject()->AddComponent<DynamicInfinityListRenderer>();
    reel->CellSize = {180, 200};
    reel->SpacingSize = {10, 0};
    reel->RenderGO = cell->gameObject();
    reel->InitRendererList(nullptr, nullptr);
    std::vector<std::any> entries(100, std::any(1));
    reel->SetDataProvider(entries);
    reel->TweenMoveToPosInit();
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -1535.0f);
    Time::SetTimeScale(1e-5f);
    reel->LocateRenderItemAtIndex(12, 0.0f);
    Seconds(4.1);
    Time::SetTimeScale(1.0f);
    EXPECT_NEAR(content->localPosition().x, -2375.0f, 0.01f);
}

// ---- route curve pane ----

class BezierTest : public PanelsTest {
protected:
    BezierPathPane* pane = nullptr;
    RectTransform* start = nullptr;
    RectTransform* end = nullptr;
    void Build(Vector2 from, Vector2 to) {
        RectTransform* root = Rect("Map", canvas->transform(), {1000, 1000});
        start = Rect("Start", root, {10, 10}, from);
        end = Rect("End", root, {10, 10}, to);
        RectTransform* middle = Rect("Middle", root, {10, 10});
        RectTransform* mark = Rect("Mark", root, {4, 4});
        mark->gameObject()->AddComponent<Image>();
        mark->gameObject()->SetActive(false);
        RectTransform* last = Rect("Last", root, {6, 6});
        last->gameObject()->AddComponent<Image>();
        last->gameObject()->SetActive(false);
        RectTransform* player = Rect("Player", root, {8, 8});
        pane = root->gameObject()->AddComponent<BezierPathPane>();
        pane->startPoint = start;
        pane->endPoint = end;
        pane->middlePoint = middle;
        pane->lineUnitClone = mark->gameObject();
        pane->finalUnitClone = last->gameObject();
        pane->player = player;
        Frame();
    }
};

TEST_F(BezierTest, TheCurveBowsToTheLeftAndItsMarksFadeIn) {
    Build({0, 0}, {200, 0});
    EXPECT_EQ(pane->middlePoint->anchoredPosition(), Vector2(100, 200));
    ASSERT_EQ(pane->lineUnitList.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(pane->lineUnitList[i]->GetComponent<Image>()->color().a, 0.3f + 0.07f * i, 1e-5f) << i;
    EXPECT_EQ(pane->lineUnitList.back()->name(), "Last");
}

TEST_F(BezierTest, TheMarkerRunsToTheLastMarkAndStartsOver) {
    Build({0, 0}, {200, 0});
    pane->moveSpeed = 3000.0f;
    bool wrapped = false;
    for (int i = 0; i < 120 && !wrapped; ++i) {
        Frame();
        wrapped = pane->lineItem == 1 && i > 5;
    }
    EXPECT_TRUE(wrapped);
}

TEST_F(BezierTest, ShortAndEmptyRoutes) {
    Build({0, 0}, {30, 0});
    ASSERT_EQ(pane->lineUnitList.size(), 1u);
    EXPECT_EQ(pane->lineUnitList[0]->name(), "Last");

    end->SetAnchoredPosition({0, 0});
    pane->Reflash();
    EXPECT_TRUE(pane->lineUnitList.empty());
    EXPECT_FALSE(pane->player->gameObject()->activeSelf());
    EXPECT_FALSE(start->gameObject()->activeSelf());
}

// ---- drag-to-reorder layout ----

class DragLayoutTest : public PanelsTest {
protected:
    DragLayoutChildrenOrderController* controller = nullptr;
    RectTransform* content = nullptr;
    std::vector<RectTransform*> entries;
    int reorders = 0;
    void SetUp() override {
        PanelsTest::SetUp();
        RectTransform* view = Rect("View", canvas->transform(), {300, 600});
        view->gameObject()->AddComponent<ScrollRect>()->movementType = ScrollRect::MovementType::Unrestricted;
        content = Rect("Content", view, {300, 100});
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
        layout->spacing = 10;
        layout->padding = RectOffset(0, 0, 5, 5);
        layout->childForceExpandHeight = false;
        layout->childControlHeight = false;
        for (int i = 0; i < 4; ++i) {
            RectTransform* e = Rect("Entry" + std::to_string(i), content, {300, 100});
            e->gameObject()->AddComponent<Image>();
            entries.push_back(e);
        }
        entries[3]->gameObject()->SetActive(false);
        controller = content->gameObject()->AddComponent<DragLayoutChildrenOrderController>();
        controller->layoutGroup = layout;
        controller->ReOrderEvent.Add([this] { ++reorders; });
        controller->Reflash();
        Frame(2);
    }
    DragLayoutChildrenOrderUnit* Unit(int i) { return entries[i]->GetComponent<DragLayoutChildrenOrderUnit>(); }
};

TEST_F(DragLayoutTest, TheContentHoldsTheActiveEntriesOnly) {
    EXPECT_EQ(controller->unitList.size(), 3u);
    EXPECT_FLOAT_EQ(content->height(), 330.0f);  // 3 x 100 + 2 x 10 + 5 + 5
}

TEST_F(DragLayoutTest, ALongPressLiftsAndAShortOneDoesNot) {
    PointerEventData e;
    Unit(0)->OnPointerDown(e);
    Seconds(0.5);
    EXPECT_FALSE(Unit(0)->isEditor);
    Unit(0)->OnPointerUp(e);
    Frame();
    EXPECT_FLOAT_EQ(Unit(0)->touchTime, 0.0f);

    Unit(0)->OnPointerDown(e);
    Seconds(0.8);
    EXPECT_TRUE(Unit(0)->isEditor);
    EXPECT_EQ(controller->editorUnit.get(), Unit(0));
}

TEST_F(DragLayoutTest, DraggingTheThirdEntryAboveTheSecondReordersThem) {
    PointerEventData e;
    Unit(2)->OnPointerDown(e);
    Seconds(0.8);
    ASSERT_TRUE(Unit(2)->isEditor);
    const float secondY = entries[1]->anchoredPosition().y;
    e.delta = {0, 130};
    Unit(2)->OnDrag(e);
    Frame();
    EXPECT_FLOAT_EQ(entries[1]->anchoredPosition().y, secondY - 110.0f);

    Unit(2)->OnPointerUp(e);
    Frame(3);
    EXPECT_EQ(Unit(2)->orderID, 1);
    EXPECT_EQ(Unit(1)->orderID, 2);
    EXPECT_EQ(entries[2]->GetSiblingIndex(), 1);
    EXPECT_EQ(reorders, 2);  // one from the set-up, one from the drop
}

TEST_F(DragLayoutTest, AHandleLiftsItsEntryOnTheNextFrame) {
    RectTransform* handle = Rect("Handle", entries[1], {20, 20});
    auto* force = handle->gameObject()->AddComponent<DragLayoutChildrenOrderUnitForcePoint>();
    PointerEventData e;
    force->OnPointerDown(e);
    Frame();
    EXPECT_TRUE(Unit(1)->isEditor);
}

}  // namespace panels_test
