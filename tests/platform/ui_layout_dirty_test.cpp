// The frame's layout pass runs only when something it reads changed.
#include <gtest/gtest.h>

#include "platform/core/screen.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_system.h"
#include "support/allocation_counter.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace {

// Counts layout passes by reading UISystem::LayoutRuns() before and after frames; the tests never
// reset it, so only differences matter. The first test shows that frames without a relevant change
// leave the count alone, then applies a table of changes that must each raise it by exactly one.
// The second separates labels and rects that a layout depends on from free ones, and checks what
// an origin shift does to screen and world-space canvases.
class UILayoutDirtyTest : public TestSupport::EngineTest {};

// Empty on purpose: adding it changes an object's components without giving a layout anything to
// read.
struct Marker : Behaviour {};

TEST_F(UILayoutDirtyTest, SteadyFramesSkipLayoutAndEachKindOfChangeRunsItOnce) {
    GameObject* canvasGo = GameObject::CreateWith<RectTransform>("Canvas");
    canvasGo->AddComponent<Canvas>();
    GameObject* list = GameObject::CreateWith<RectTransform>("List", canvasGo->transform());
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    Text* label = nullptr;
    for (int i = 0; i < 5; ++i) {
        GameObject* row = GameObject::CreateWith<RectTransform>("Row", list->transform());
        // After the loop this points to the text of the last row, the one the first change in the
        // table edits.
        label = row->AddComponent<Text>();
        label->SetText("行 " + std::to_string(i));
    }
    // A root object with no canvas above it; a later change moves it into the list.
    GameObject::CreateWith<RectTransform>("Outside");
    // A mark that is given its sprite every frame, as the cab's buttons do.
    auto* mark = GameObject::CreateWith<RectTransform>("Mark", canvasGo->transform())->AddComponent<Image>();
    auto markSprite = std::make_shared<Sprite>();
    mark->SetSprite(markSprite);
    // Lets the passes caused by building the scene run before the count is taken.
    Frame(2);
    const int settled = UISystem::LayoutRuns();
    for (int i = 0; i < 10; ++i) {
        // Sets the same pointer again, and below it an override that is already null; only a
        // different value may cause a pass.
        mark->SetSprite(markSprite);
        mark->SetOverrideSprite(nullptr);
        Frame(1);
    }
    EXPECT_EQ(UISystem::LayoutRuns(), settled) << "a steady frame lays nothing out, its sprites set again";
    // A new component and a new child would both cause a pass under a canvas, as the table below
    // shows.
    GameObject::Find("Outside")->AddComponent<Marker>();
    GameObject::Create("Elsewhere", GameObject::Find("Outside")->transform());
    Frame(3);
    EXPECT_EQ(UISystem::LayoutRuns(), settled) << "nor a change outside every canvas";
    TestSupport::AllocationCounter::Start();
    // Called directly instead of through Frame(), so only the check for changes is measured and
    // not the rest of a frame.
    Canvas::UpdateCanvasesIfChanged();
    EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0) << "nor allocates";

    // The order matters, as each entry finds the list as the earlier ones left it. The component
    // removed is the image added just before. By the time an object is destroyed, child 2 is the
    // row that label points to, so no later entry may use label. The spacing is assigned with no
    // setter call, so the change has to be noticed all the same.
    struct Change {
        const char* what;
        std::function<void()> apply;
    } changes[] = {
        {"a text", [&] { label->SetText("新的一行"); }},
        {"a public layout field", [&] { group->spacing = 12; }},
        {"an object shown", [&] { list->transform()->GetChild(0)->gameObject()->SetActive(false); }},
        {"an object added", [&] { GameObject::CreateWith<RectTransform>("Row", list->transform()); }},
        {"a component added", [&] { list->transform()->GetChild(1)->gameObject()->AddComponent<Image>(); }},
        {"a component removed",
         [&] { Object::DestroyImmediate(list->transform()->GetChild(1)->gameObject()->GetComponent<Image>()); }},
        {"objects reordered", [&] { list->transform()->GetChild(1)->SetAsLastSibling(); }},
        {"an object moved out", [&] { list->transform()->GetChild(1)->SetParent(nullptr); }},
        {"an object moved in", [&] { GameObject::Find("Outside")->transform()->SetParent(list->transform()); }},
        {"an object destroyed", [&] { Object::DestroyImmediate(list->transform()->GetChild(2)->gameObject()); }},
        {"a rect", [&] { RectTransform::Of(list)->SetSizeDelta(Vector2(300, 500)); }},
        {"a sprite", [&] { mark->SetSprite(std::make_shared<Sprite>()); }},
        {"an override sprite", [&] { mark->SetOverrideSprite(markSprite); }},
        {"the screen", [] { Screen::SetResolution(1280, 720); }},
    };
    for (auto& change : changes) {
        int before = UISystem::LayoutRuns();
        change.apply();
        // Three frames, so that plus one also proves the pass is not repeated once the change is
        // laid out.
        Frame(3);
        EXPECT_EQ(UISystem::LayoutRuns(), before + 1) << change.what;
    }
}

// A label no layout reads (the driving display's remaining distance) is
// drawn with its new text without a layout pass; a label a size fitter or a
// layout group reads still lays out. The origin shift of the streamed world
// leaves the screen canvases on the screen with no pass to put them back,
// and moves a world-space canvas with the world.
TEST_F(UILayoutDirtyTest, OnlyALaidOutLabelsTextLaysOutAndTheOriginShiftLeavesScreenCanvasesInPlace) {
    GameObject* canvasGo = GameObject::CreateWith<RectTransform>("Canvas");
    canvasGo->AddComponent<Canvas>();
    // Neither it nor its parent has a layout component, so its text and its place affect no other
    // rect.
    auto* free = GameObject::CreateWith<RectTransform>("Free", canvasGo->transform())->AddComponent<Text>();
    RectTransform::Of(free)->SetAnchoredPosition(Vector2(0, 480));
    GameObject* fittedGo = GameObject::CreateWith<RectTransform>("Fitted", canvasGo->transform());
    auto* fitted = fittedGo->AddComponent<Text>();
    // Makes the rect's width depend on the text, so new text needs a pass.
    fittedGo->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    GameObject* row = GameObject::CreateWith<RectTransform>("Row", canvasGo->transform());
    row->AddComponent<HorizontalLayoutGroup>();
    auto* cell = GameObject::CreateWith<RectTransform>("Cell", row->transform())->AddComponent<Text>();
    GameObject* signGo = GameObject::CreateWith<RectTransform>("Sign");
    signGo->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    Frame(2);
    // A running tally: ++runs where a pass is expected, plain runs where none is. From a start of
    // 7 the checks expect 7, 8, 9, 9 and 10.
    int runs = UISystem::LayoutRuns();
    free->SetText("剩余：137公里");
    Frame(2);
    EXPECT_EQ(UISystem::LayoutRuns(), runs) << "a free label";
    EXPECT_FALSE(free->DrawLayout().glyphs().empty()) << "drawn with its text all the same";
    fitted->SetText("剩余：136公里");
    Frame(1);
    EXPECT_EQ(UISystem::LayoutRuns(), ++runs) << "a fitted label";
    EXPECT_GT(RectTransform::Of(fitted)->rect().width, 0.0f);
    cell->SetText("136");
    Frame(1);
    EXPECT_EQ(UISystem::LayoutRuns(), ++runs) << "a label of a layout group";
    RectTransform::Of(free)->SetAnchoredPosition(Vector2(0, 400));  // a tip sliding in
    Frame(1);
    EXPECT_EQ(UISystem::LayoutRuns(), runs) << "a free rect moved";
    // The move took effect although no pass ran.
    EXPECT_EQ(free->transform()->localPosition().y, 400.0f);
    RectTransform::Of(cell)->SetAnchoredPosition(Vector2(50, 50));
    Frame(1);
    EXPECT_EQ(UISystem::LayoutRuns(), ++runs) << "a rect its parent's layout group places";
    // The pass is needed here: without it the cell would stay where it was put, off the place its
    // group gives it.
    EXPECT_NE(RectTransform::Of(cell)->anchoredPosition(), Vector2(50, 50)) << "put back by the group";

    const Vector3 onScreen = free->transform()->position();
    const Vector3 sign = signGo->transform()->position();
    const Vector3 offset(8.0f, -1.0f, -320.0f);
    Engine::ShiftOrigin(offset);
    // Checked before any frame runs, so the shift itself must leave the label alone instead of
    // moving it and having a later pass put it back.
    EXPECT_EQ(free->transform()->position(), onScreen);
    EXPECT_EQ(signGo->transform()->position(), sign + offset);
    // A frame afterwards must not apply the offset late either.
    Frame(1);
    EXPECT_EQ(free->transform()->position(), onScreen);
}

}  // namespace
