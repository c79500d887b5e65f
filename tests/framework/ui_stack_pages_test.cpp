// The stack's ready-made pages (alert dialog, busy page) and the camera fit
// of UIAdapter.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/popups/alert_controller.h"
#include "framework/ui_stack/base_controller.h"
#include "framework/ui_stack/ui_adapter.h"
#include "framework/ui_stack/ui_manager.h"
#include "framework/scene_flow/waiting_controller.h"
#include "platform/core/screen.h"
#include "platform/ui/ui.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace ui_stack_pages_test {

// An empty page is enough for the root slot, since the tests look only at the alert and the busy
// page that share the manager with it.
class RootPage : public BaseController {};

// Builds by hand the small scene that the pages need. Googletest makes a new fixture object for
// each test, so the pointers start as null and SetUp fills them again.
class UIStackPagesTest : public TestSupport::EngineTest {
protected:
    UIManager* manager = nullptr;
    AlertController* alert = nullptr;
    WaitingController* waiting = nullptr;
    GameObject* vectorCanvas = nullptr;

    static RectTransform* Rect(const std::string& name, Transform* parent) {
        return RectTransform::Of(GameObject::CreateWith<RectTransform>(name, parent));
    }

    // The base SetUp runs first because everything after it creates engine objects. The pages are
    // then wired field by field, and the closing Frame lets the new components run once before a
    // test body starts.
    void SetUp() override {
        EngineTest::SetUp();
        vectorCanvas = GameObject::Create("VectorCanvas");
        GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        manager = canvas->AddComponent<UIManager>();
        manager->rootController = Rect("Root", canvas->transform())->gameObject()->AddComponent<RootPage>();

        RectTransform* page = Rect("Alert", canvas->transform());
        // The page is switched off before its controller is added, and the fields are filled in
        // after that, so a half-wired alert is not on screen in the meantime.
        page->gameObject()->SetActive(false);
        alert = page->gameObject()->AddComponent<AlertController>();
        alert->window = Rect("Window", page);
        alert->title = Rect("Title", page)->gameObject()->AddComponent<Text>();
        alert->content = Rect("Content", page)->gameObject()->AddComponent<Text>();
        alert->cancelBt = Rect("Cancel", page)->gameObject()->AddComponent<Button>();
        alert->hlg = Rect("Buttons", page);
        // The template itself stays inactive, yet the row test expects active buttons, so what
        // SetButtons hangs in the row has to be switched on.
        RectTransform* templ = Rect("ButtonTemplate", page);
        templ->gameObject()->SetActive(false);
        Rect("Face", templ)->gameObject()->AddComponent<Button>();
        Rect("Label", templ)->gameObject()->AddComponent<Text>();
        alert->buttonPrefab = templ;

        RectTransform* busy = Rect("Busy", canvas->transform());
        busy->gameObject()->SetActive(false);
        waiting = busy->gameObject()->AddComponent<WaitingController>();
        waiting->indicator = Rect("Spinner", busy);

        // The static Show calls name neither a manager nor a page; the tests expect them to reach
        // these registered controllers.
        manager->controllers = {manager->rootController, alert, waiting};
        Frame();
    }
    // The index is the caption's place in the list given to Show; the button must exist, as
    // nothing here checks the range.
    std::string Caption(int i) const { return alert->titles[static_cast<size_t>(i)]->text(); }
};

TEST_F(UIStackPagesTest, ButtonRowAndFrameFollowTheCaptionCount) {
    struct Case {
        std::vector<std::string> captions;
        float rowWidth;
        Vector2 frame;
    };
    // The row is 320 wide for none or one, 650 for two and 900 from three on, so a fourth button
    // does not widen it. The frame has its smaller size only when there are no captions.
    const Case cases[] = {
        {{}, 320, Vector2(800, 470)},
        {{"OK"}, 320, Vector2(1000, 570)},
        {{"OK", "Cancel"}, 650, Vector2(1000, 570)},
        {{"A", "B", "C"}, 900, Vector2(1000, 570)},
        {{"A", "B", "C", "D"}, 900, Vector2(1000, 570)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.captions.size());
        // The same alert is reused without cleaning up, so each pass also proves that the previous
        // buttons are gone: going from one caption to two must leave two children, not three.
        alert->SetButtons(c.captions);
        EXPECT_EQ(alert->hlg->sizeDelta(), Vector2(c.rowWidth, 100));
        EXPECT_EQ(alert->window->sizeDelta(), c.frame);
        // These sizes are asserted, not just expected, because the loop below indexes by caption
        // count.
        ASSERT_EQ(alert->buttons.size(), c.captions.size());
        ASSERT_EQ(alert->titles.size(), c.captions.size());
        // Only this call's buttons hang in the row, active, in caption order.
        ASSERT_EQ(alert->hlg->childCount(), static_cast<int>(c.captions.size()));
        for (size_t i = 0; i < c.captions.size(); ++i) {
            EXPECT_EQ(alert->titles[i]->text(), c.captions[i]);
            EXPECT_TRUE(alert->hlg->GetChild(static_cast<int>(i))->gameObject()->activeSelf());
        }
    }
}

TEST_F(UIStackPagesTest, ShowFillsTheAlertAndAButtonClosesItWithItsIndex) {
    // The callback writes here by reference, so the vector has to outlive every click on the
    // alert.
    std::vector<int> clicks;
    AlertController* shown =
        AlertController::Show("标题", "内容", [&](int i) { clicks.push_back(i); }, false, {"确定", "取消"});
    ASSERT_EQ(shown, alert);
    EXPECT_EQ(alert->title->text(), "标题");
    EXPECT_EQ(alert->content->text(), "内容");
    EXPECT_FALSE(alert->cancelBt->interactable());
    // No frame has run since Show, so the page must be listed as soon as the call returns; the
    // active flags are read only after a frame.
    EXPECT_EQ(manager->showedList.size(), 1u);
    Frame();
    EXPECT_TRUE(alert->gameObject()->activeSelf());
    // VectorCanvas stands outside the page canvas and is off while the alert is up; closing the
    // alert must bring it back.
    EXPECT_FALSE(vectorCanvas->activeSelf());

    // Index 1 is the second caption, so the callback must hear 1. The list is again empty at once,
    // and the objects follow a frame later.
    alert->buttons[1]->onClick.Invoke();
    EXPECT_EQ(clicks, std::vector<int>({1}));
    EXPECT_TRUE(manager->showedList.empty());
    Frame();
    EXPECT_FALSE(alert->gameObject()->activeSelf());
    EXPECT_TRUE(vectorCanvas->activeSelf());
}

TEST_F(UIStackPagesTest, ForcedWaitCountsDownWholeSecondsThenRestoresTheButtons) {
    AlertController* shown = AlertController::Show("t", "c", nullptr, true, {"OK", "No"});
    ASSERT_NE(shown, nullptr);
    shown->forceWaiting = true;  // takes effect when the alert comes on screen

    std::vector<std::string> seen;
    bool lockedWhileCounting = true;
    // At 60 frames a second, 6 * 60 frames cover the six captions 5 to 0 for one second each; five
    // spare frames let the real caption return.
    for (int frame = 0; frame < 6 * 60 + 5; ++frame) {
        Frame();
        const std::string now = Caption(0);
        // Only changes are recorded, so the 365 samples shrink to seven entries, and a number that
        // came back or was skipped would break the comparison.
        if (seen.empty() || seen.back() != now) seen.push_back(now);
        if (now != "OK" && alert->buttons[0]->interactable()) lockedWhileCounting = false;
    }
    EXPECT_EQ(seen, std::vector<std::string>({"5", "4", "3", "2", "1", "0", "OK"}));
    EXPECT_TRUE(lockedWhileCounting);
    // The countdown borrows only the first button's caption; the second keeps its own.
    EXPECT_EQ(Caption(1), "No");
    EXPECT_TRUE(alert->buttons[0]->interactable());
    EXPECT_TRUE(alert->buttons[1]->interactable());

    // A later Show clears the wait again.
    AlertController::Show("t", "c", nullptr, true, {"OK"});
    // No frame runs in between, so Show itself has to clear the flag.
    EXPECT_FALSE(alert->forceWaiting);
}

TEST_F(UIStackPagesTest, BusyPageSpinsAndClosesThirtySecondsAfterItWasLastShown) {
    WaitingController::Show();
    Frame();
    ASSERT_TRUE(waiting->gameObject()->activeSelf());
    Seconds(0.375);  // half a turn every 0.375 s
    // Half a turn in 0.375 s is 480 degrees a second, or 8 a frame. Between 22 and 24 frames give
    // 176 to 192 degrees, which the limits below allow.
    const float turned = waiting->indicator->eulerAngles().z;
    EXPECT_GT(turned, 150.0f);
    EXPECT_LT(turned, 200.0f);

    Seconds(20);
    WaitingController::Hide();  // cancels the pending close
    Frame();
    EXPECT_FALSE(waiting->gameObject()->activeSelf());
    WaitingController::Show();
    Seconds(20);
    // This is 40 s after the first Show but only 20 s after the second, so a close left over from
    // the first would already have struck. The next 11 s make it 31, past the limit of 30.
    EXPECT_TRUE(waiting->gameObject()->activeSelf());
    Seconds(11);
    EXPECT_FALSE(waiting->gameObject()->activeSelf());
    EXPECT_TRUE(manager->showedList.empty());
}

using UIAdapterTest = TestSupport::EngineTest;

TEST_F(UIAdapterTest, NarrowScreensKeepTheDesignWidth) {
    GameObject* go = GameObject::Create("Adapter");
    UIAdapter* wide = go->AddComponent<UIAdapter>();  // 1920 x 1080: wider than the design
    EXPECT_FALSE(wide->fittedOrthographicSize.has_value());
    // The design's own ratio is the boundary and still needs no fitting.
    EXPECT_FALSE(wide->OrthographicSizeFor(640.0f / 1136.0f).has_value());

    Screen::SetResolution(1080, 2340);
    UIAdapter* narrow = GameObject::Create("Narrow")->AddComponent<UIAdapter>();
    ASSERT_TRUE(narrow->fittedOrthographicSize.has_value());
    // Size times aspect stays constant, which keeps the visible width: 0.5634 * 6.4 / 0.4615 is
    // about 7.81, taller than the design's 6.4.
    EXPECT_FLOAT_EQ(*narrow->fittedOrthographicSize, (640.0f / 1136.0f) * 6.4f / (1080.0f / 2340.0f));

    // Wired as scene data wires it: the cameras take the size on wake.
    Platform::Camera* camera = nullptr;
    {
        // The camera is added to the list after AddComponent returns, so the adapter must not have
        // woken by then; the scope holds that off until it closes.
        Platform::Engine::BuildScope scope;
        camera = GameObject::Create("UI Camera")->AddComponent<Platform::Camera>();
        camera->orthographic = true;
        GameObject::Create("Wired")->AddComponent<UIAdapter>()->cameras.push_back(camera);
    }
    EXPECT_FLOAT_EQ(camera->orthographicSize, *narrow->fittedOrthographicSize);
}

}  // namespace ui_stack_pages_test
