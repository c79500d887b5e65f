// The older mission map's opening and closing: the fade, the two panes'
// slides, the follow-ups, the back button's way to the hub, the map centred
// on a point.
#include <gtest/gtest.h>

#include "platform/core/bindings.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "trip/mission_map_host.h"
#include "trip/mission_map_panel.h"
#include "trip_fixture.h"

namespace {

using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;

// Takes the menu's place behind the MissionMapMenu binding. The counters record calls, while
// jobPanel keeps the state those calls leave behind, so CurrentJobPanelShown agrees with the last
// show or hide. A test may set jobPanel itself to have the panel open without raising jobShown.
struct FakeMenu : MissionMapMenu {
    int pageSet = 0, hubShown = 0, jobShown = 0, jobHidden = 0;
    bool jobPanel = false;
    void SetMissionMapPage() override { ++pageSet; }
    void ShowCurrentJobPanel() override { ++jobShown, jobPanel = true; }
    bool CurrentJobPanelShown() override { return jobPanel; }
    void HideCurrentJobPanel() override { ++jobHidden, jobPanel = false; }
    void ShowHub() override { ++hubShown; }
    // Half of this size, 960 by 540, is the canvas middle used in the sums of the SetMapCenter
    // test.
    Vector2 CanvasSize() override { return {1920.0f, 1080.0f}; }
};

// Holds a closed panel with two panes at their resting places. The fake menu is a member, so each
// test starts with counters at zero.
class MissionMapMotion : public TestSupport::TripTest {
protected:
    FakeMenu menu;
    MissionMapPanel* panel = nullptr;
    RectTransform *bottom = nullptr, *right = nullptr;

    void SetUp() override {
        TripTest::SetUp();
        Platform::Bindings::Bind<MissionMapMenu>(&menu);
        GameObject* root = GameObject::CreateWith<RectTransform>("MissionMapPanel");
        panel = root->AddComponent<MissionMapPanel>();
        bottom = Pane("BottomPane", 800.0f, 100.0f);
        right = Pane("RightPane", 400.0f, 600.0f);
        panel->bottomPane = bottom;
        panel->rightPane = right;
        // Switched off only after the panes are wired, so a test starts from a closed panel and
        // Show has to activate it.
        root->SetActive(false);
    }
    void TearDown() override {
        // The binding was given the address of a fixture member, so it must go before the fixture
        // does.
        Platform::Bindings::Unbind<MissionMapMenu>();
        TripTest::TearDown();
    }
    // The x given here is the pane's resting place and the width is the distance it slides: 100
    // and 800 for the bottom pane, 600 and 400 for the right one.
    RectTransform* Pane(const char* name, float width, float x) {
        auto* rect = static_cast<RectTransform*>(
            GameObject::CreateWith<RectTransform>(name, panel->transform())->transform());
        rect->SetSizeDelta({width, 200.0f});
        rect->SetAnchoredPosition({x, 0.0f});
        return rect;
    }
    // The fixture adds no CanvasGroup, so the panel must have one by the time this is called.
    float Alpha() { return panel->GetComponent<Platform::CanvasGroup>()->alpha(); }
};

TEST_F(MissionMapMotion, ShowFadesInThenSlidesBothPanesHomeAndCallsTheActionWhenTheRightPaneArrives) {
    int called = 0;
    panel->Show([&] { ++called; });
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(menu.pageSet, 1);
    EXPECT_EQ(menu.jobShown, 0) << "no current job: no current-job panel";
    // One frame is enough to put the panes at their starting places, x = -700 and x = 1000, while
    // the fade has barely begun.
    Frame();
    EXPECT_NEAR(bottom->anchoredPosition().x, 100.0f - 800.0f, 1e-3f) << "one width to the left";
    EXPECT_NEAR(right->anchoredPosition().x, 600.0f + 400.0f, 1e-3f) << "one width to the right";
    EXPECT_LT(Alpha(), 0.2f);
    Seconds(0.25);
    EXPECT_GT(Alpha(), 0.2f);
    EXPECT_NEAR(bottom->anchoredPosition().x, 100.0f - 800.0f, 1e-3f) << "the slides wait 0.3 s";
    EXPECT_NEAR(right->anchoredPosition().x, 600.0f + 400.0f, 1e-3f);
    // About 0.35 s in all: the fade is over and the slides have only just left, so the action must
    // still be waiting.
    Seconds(0.1);
    EXPECT_NEAR(Alpha(), 1.0f, 1e-3f) << "faded in over 0.3 s";
    EXPECT_EQ(called, 0);
    // About 0.65 s in all, past the 0.3 s wait and the slide that follows it.
    Seconds(0.3);
    EXPECT_NEAR(bottom->anchoredPosition().x, 100.0f, 1e-3f);
    EXPECT_NEAR(right->anchoredPosition().x, 600.0f, 1e-3f);
    EXPECT_EQ(called, 1);
}

TEST_F(MissionMapMotion, HideSlidesOutThenFadesAndDeactivatesBeforeItsAction) {
    panel->Show(nullptr);
    Seconds(1.0);
    // Starts as true, so the check below passes only if the action runs and finds the panel
    // already inactive.
    bool activeAtAction = true;
    int called = 0;
    panel->Hide([&] {
        ++called;
        activeAtAction = panel->gameObject()->activeSelf();
    });
    // Closing runs the other way round: the panes leave first and the panel stays opaque
    // meanwhile.
    Seconds(0.25);
    EXPECT_NEAR(Alpha(), 1.0f, 1e-3f) << "the fade waits 0.3 s";
    Seconds(0.1);
    EXPECT_NEAR(bottom->anchoredPosition().x, 100.0f - 800.0f, 1e-3f) << "slid out over 0.3 s";
    EXPECT_NEAR(right->anchoredPosition().x, 600.0f + 400.0f, 1e-3f);
    EXPECT_EQ(called, 0);
    // About 0.65 s after Hide, which covers the slide and then the fade. The action belongs to the
    // end of the fade, not to the end of the slide.
    Seconds(0.3);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(activeAtAction);
    EXPECT_FALSE(panel->gameObject()->activeSelf());

    // Opened again, the panes slide back to the same resting places.
    panel->Show(nullptr);
    // The panes were left at -700 and 1000. If Show took their current places as home, the second
    // opening would end there and not at 100 and 600.
    Seconds(1.0);
    EXPECT_NEAR(bottom->anchoredPosition().x, 100.0f, 1e-3f);
    EXPECT_NEAR(right->anchoredPosition().x, 600.0f, 1e-3f);
}

TEST_F(MissionMapMotion, BackShowsTheHubAndHidesAShownCurrentJobPanelOnceClosed) {
    panel->Show(nullptr);
    Seconds(1.0);
    // Show opened no job panel because there is no current job, so the flag is set by hand to give
    // BackButton something to hide.
    menu.jobPanel = true;
    panel->BackButton();
    Seconds(0.3);
    EXPECT_EQ(menu.hubShown, 0) << "only once the panel is closed";
    // 0.7 s after the press, when both the slide and the fade are over.
    Seconds(0.4);
    EXPECT_EQ(menu.hubShown, 1);
    EXPECT_EQ(menu.jobHidden, 1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());

    // The start button only closes the panel.
    panel->Show(nullptr);
    Seconds(1.0);
    panel->StartButton();
    Seconds(1.0);
    // The count is still the 1 left by the back button; a hub opened by the start button would
    // make it 2.
    EXPECT_EQ(menu.hubShown, 1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(MissionMapMotion, SetMapCenterPutsThePointAtTheCanvasMiddleAtTheMapsScale) {
    auto* map = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("Map", panel->transform())->transform());
    map->SetLocalScale({2.0f, 2.0f, 1.0f});
    panel->map = map;
    // The point is scaled, negated and moved by half the canvas, with y going down: x is -(100 *
    // 2) + 960 = 760, and y is -(-50 * 2) - 540 = -440. Leaving out the scale would give 860 and
    // -490.
    panel->SetMapCenter(Vector2(100.0f, -50.0f));
    EXPECT_NEAR(map->anchoredPosition().x, -200.0f + 960.0f, 1e-3f);
    EXPECT_NEAR(map->anchoredPosition().y, 100.0f - 540.0f, 1e-3f);

    // The point is a child of the map, so its anchored position is in unscaled map units, like the
    // vector passed above.
    GameObject* pointObject = GameObject::CreateWith<RectTransform>("PointUnit北京", map);
    static_cast<RectTransform*>(pointObject->transform())->SetAnchoredPosition({30.0f, 40.0f});
    // This overload takes the place from the point's own transform: 30 and 40 at scale 2 put the
    // map at 900 and -620.
    panel->SetMapCenter(pointObject->AddComponent<MapPointUnit>());
    EXPECT_NEAR(map->anchoredPosition().x, -60.0f + 960.0f, 1e-3f);
    EXPECT_NEAR(map->anchoredPosition().y, -80.0f - 540.0f, 1e-3f);
}

}  // namespace
