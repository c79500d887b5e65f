// UIView: animated and instant show and hide, turning around mid-way, and
// objects switched on or off by other code.
#include "platform/ui/ui_view.h"

#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "platform/ui/ui.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace {

class UIViewTest : public TestSupport::EngineTest {
protected:
    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
    UIView* view = nullptr;
    int shown = 0;
    int hidden = 0;

    void SetUp() override {
        EngineTest::SetUp();
        canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        panel = GameObject::CreateWith<RectTransform>("Panel", canvas->transform());
        view = panel->AddComponent<UIView>();
        view->onShowFinished.Add([this] { ++shown; });
        view->onHideFinished.Add([this] { ++hidden; });
        panel->SetActive(false);
        Frame();
    }
    float alpha() { return view->canvasGroup()->alpha(); }
    float scale() const { return panel->transform()->localScale().x; }
};

TEST_F(UIViewTest, AnimatedShowFadesAndGrowsOnRealTimeThenReportsOnce) {
    Time::SetTimeScale(0.0f);  // a paused game does not hold the UI
    EXPECT_TRUE(view->IsHidden());
    view->Show();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(view->IsShowing());
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_FLOAT_EQ(scale(), 0.9f);

    Seconds(0.15);
    EXPECT_TRUE(view->IsShowing());
    EXPECT_GT(alpha(), 0.3f);
    EXPECT_LT(alpha(), 0.7f);
    EXPECT_GT(scale(), 0.9f);
    EXPECT_LT(scale(), 1.0f);
    EXPECT_EQ(shown, 0);

    Seconds(0.2);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_EQ(shown, 1);

    // Showing a visible view changes nothing and reports nothing.
    view->Show();
    view->Show(true);
    Seconds(0.5);
    EXPECT_EQ(shown, 1);
}

TEST_F(UIViewTest, AnimatedHideTakesNoTapsAndDeactivatesAtTheEnd) {
    view->Show(true);
    ASSERT_TRUE(view->IsVisible());
    view->Hide();
    EXPECT_TRUE(view->IsHiding());
    EXPECT_FALSE(view->canvasGroup()->blocksRaycasts());
    Seconds(0.2);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(hidden, 0);
    Seconds(0.15);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(view->IsHidden());
    EXPECT_EQ(hidden, 1);

    // Hiding a hidden view does nothing.
    view->Hide();
    view->Hide(true);
    EXPECT_EQ(hidden, 1);
    // Shown again, it takes taps again.
    view->Show(true);
    EXPECT_TRUE(view->canvasGroup()->blocksRaycasts());
}

TEST_F(UIViewTest, InstantShowAndHideFinishInTheCall) {
    view->Show(true);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_EQ(shown, 1);
    view->Hide(true);
    EXPECT_TRUE(view->IsHidden());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(hidden, 1);

    // An instant call finishes a running animation at once.
    view->Show();
    Frame(3);
    view->Show(true);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(shown, 2);
}

TEST_F(UIViewTest, HideDuringShowTurnsAroundFromWhereItStands) {
    view->Show();
    Seconds(0.15);
    const float halfway = view->progress();
    ASSERT_GT(halfway, 0.3f);
    view->Hide();
    Frame();
    EXPECT_LT(view->progress(), halfway);
    // Only the way back is left: well under a full 0.3 s.
    Seconds(0.2);
    EXPECT_TRUE(view->IsHidden());
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(hidden, 1);
}

TEST_F(UIViewTest, ObjectsSwitchedByOtherCodeReadAsTheyAre) {
    // Switched on from outside: simply there.
    panel->SetActive(true);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_FLOAT_EQ(alpha(), 1.0f);

    // Switched off mid-hide: the hide counts as finished.
    view->Hide();
    Frame(2);
    panel->SetActive(false);
    EXPECT_TRUE(view->IsHidden());
    EXPECT_EQ(hidden, 1);

    // Under an inactive parent there is no frame to animate in: instant.
    canvas->SetActive(false);
    view->Show();
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(shown, 1);
}

}  // namespace
