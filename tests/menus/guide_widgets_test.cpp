// The tutorial's talk box, pointer bubble and line breaking, and the menu
// guide panel's choice of guide by the stored step.
#include <gtest/gtest.h>

#include <string>

#include "menus/guide/guide_help_pane.h"
#include "menus/guide/guide_talk_girl.h"
#include "menus/guide/guide_text.h"
#include "menus/guide/menu_guide_panel.h"
#include "menus/guide/story_panel.h"
#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_driver.h"
#include "scenes/guide_prefab.h"
#include "scenes/ui_builders.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace {

using Platform::GameObject;

// Checks the small pieces of the tutorial one by one: the line breaking as a plain function, the
// rest as real widgets made by the scene builders under one root canvas. Taps go in through the UI
// driver, the menu guide's step through the stored preferences, and the story runs against the
// clock. Animations are waited out in frames or seconds before a settled state is read.
TEST(GuideText, BreaksEveryFifteenCharactersWithoutATrailingBreak) {
    // The break due after the thirtieth character is dropped when nothing follows, so thirty give
    // one break and thirty-one give two. The Chinese line has fifteen characters before its full
    // stop, which therefore stands alone on the second line.
    struct Case {
        std::string in, out;
    } cases[] = {
        {std::string(30, 'a'), std::string(15, 'a') + "\r\n" + std::string(15, 'a')},
        {std::string(31, 'a'), std::string(15, 'a') + "\r\n" + std::string(15, 'a') + "\r\n" + "a"},
        // A space starts the count again.
        {std::string(10, 'a') + " " + std::string(10, 'a'), std::string(10, 'a') + " " + std::string(10, 'a')},
        // Chinese characters count one each and are never split.
        {"首先，请选择您公司的总部所在地。", "首先，请选择您公司的总部所在地\r\n。"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(GuideText::Wrap(c.in), c.out) << c.in;
}

class GuideWidgetsTest : public TestSupport::EngineTest {
protected:
    TestSupport::TempDir dir{"tg-guide-"};
    GameObject* root = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        Platform::PlayerPrefs::Reload();
        root = Scenes::UI::ScaledCanvas("Root");
    }
    void Press() { Platform::UIDriver::TapAt({5.0f, 5.0f}); }
};

TEST_F(GuideWidgetsTest, TheTalkBoxTakesTapsOnlyOnceUpAndCallsItsHideActionAfterTheLastLine) {
    GuideTalkGirl* girl = Scenes::BuildGuideTalkGirl(root->transform());
    Frame();
    int hidden = 0;
    girl->Show({"第一句", "第二句"}, [&hidden] { ++hidden; });
    Press();  // still sliding up: ignored
    Frame();
    EXPECT_EQ(girl->talkText->text(), "第一句");
    Frame(90);
    Press();
    Frame();
    EXPECT_EQ(girl->talkText->text(), "第二句");
    Press();
    Frame();
    // The action runs on the tap that passes the last line, without waiting for the box to
    // disappear; the content object is checked only after 120 more frames.
    EXPECT_FALSE(girl->IsShow());
    EXPECT_EQ(hidden, 1);
    Frame(120);
    EXPECT_FALSE(girl->content->activeSelf()) << "the box rests hidden";
}

TEST_F(GuideWidgetsTest, ClosingABubbleRestoresTheLiftedControl) {
    GameObject* clone = Scenes::BuildGuideHelpPaneClone(root->transform());
    GameObject* plain = Scenes::UI::Node("Plain", root->transform(), {100.0f, 100.0f});
    GameObject* own = Scenes::UI::Node("Own", root->transform(), {100.0f, 100.0f});
    auto* ownCanvas = own->AddComponent<Platform::Canvas>();
    ownCanvas->SetSortingOrder(3);
    Frame();
    GuideHelpPane* bubbles[2];
    // One target has no canvas of its own and the other has one at order 3. Both bubbles are open
    // together, so each must keep what it found on its own target.
    GameObject* targets[2] = {plain, own};
    for (int i = 0; i < 2; ++i) {
        bubbles[i] = Platform::Object::Instantiate(clone, root->transform())->GetComponent<GuideHelpPane>();
        bubbles[i]->Show("点这里", Platform::RectTransform::Of(targets[i]), GuideHelpPane::PointType::Down, {0.0f, 50.0f});
        EXPECT_EQ(targets[i]->GetComponent<Platform::Canvas>()->sortingOrder(), 10);
        EXPECT_TRUE(targets[i]->GetComponent<Platform::Canvas>()->overrideSorting());
        EXPECT_TRUE(bubbles[i]->points[1]->activeSelf());
        EXPECT_FALSE(bubbles[i]->points[0]->activeSelf());
    }
    for (GuideHelpPane* b : bubbles) b->ToDestroy();
    Frame();
    // A canvas and raycaster that the bubble had to add are removed again, while a canvas that was
    // there before survives with its old order and override flag.
    EXPECT_EQ(plain->GetComponent<Platform::Canvas>(), nullptr);
    EXPECT_EQ(plain->GetComponent<Platform::GraphicRaycaster>(), nullptr);
    ASSERT_NE(own->GetComponent<Platform::Canvas>(), nullptr);
    EXPECT_EQ(own->GetComponent<Platform::Canvas>()->sortingOrder(), 3);
    EXPECT_FALSE(own->GetComponent<Platform::Canvas>()->overrideSorting());
}

TEST_F(GuideWidgetsTest, TheStoredStepChoosesTheGuide) {
    // Steps 0, 5 and 6 start no guide, and of these 5 alone also switches the panel off.
    struct Case {
        int step;
        bool guides;
        bool panelActive;
    } cases[] = {{0, false, true}, {2, true, true}, {3, true, true}, {4, true, true},
                 {5, false, false}, {6, false, true}, {7, true, true}};
    for (const Case& c : cases) {
        // Stored before the panel is built, because the panel picks its guide from this value as
        // it starts.
        Platform::PlayerPrefs::SetInt("MenuGuideStep", c.step);
        MenuGuidePanel* panel = Scenes::BuildMenuGuidePanel(root->transform());
        Frame(2);
        EXPECT_EQ(panel->guideShow, c.guides) << c.step;
        EXPECT_EQ(panel->gameObject()->activeSelf(), c.panelActive) << c.step;
        Platform::Object::DestroyImmediate(panel->gameObject());
        Frame();
    }
    Platform::PlayerPrefs::DeleteKey("MenuGuideStep");
}

TEST_F(GuideWidgetsTest, AStoryPageTypesTenCharactersASecondAndSkipShowsItWhole) {
    StoryPanel* story = Scenes::BuildStoryPanel(root->transform(), nullptr);
    story->storyTexts = {std::string(25, 'a'), "第二页的文字"};
    story->storySprites.resize(2);
    story->Show();
    Seconds(0.2 + 0.5 + 0.1);  // the page comes up from black
    Seconds(1.0);
    const size_t typed = story->wordText->text().size();
    // About ten of the 25 letters are out after one second; the wide bounds allow for where the
    // frames fall.
    EXPECT_GT(typed, 5u);
    EXPECT_LT(typed, 25u);
    EXPECT_FALSE(story->nextButton->activeSelf());
    Seconds(1.6);
    EXPECT_EQ(story->wordText->text(), std::string(25, 'a')) << "2.5 s for 25 characters";
    EXPECT_TRUE(story->nextButton->activeSelf());

    story->NextButton();
    Seconds(0.5 + 0.2 + 0.5 + 0.1);
    // The six characters need 0.6 s and typing has run for about 0.1 s, so the whole text two
    // frames later can come from the skip alone.
    story->JumpButton();
    Frame(2);
    EXPECT_EQ(story->wordText->text(), "第二页的文字");
    EXPECT_TRUE(story->nextButton->activeSelf());
}

}  // namespace
