/*
 * Drives the shared popup canvas with simulated frames and taps, then checks what is on screen and
 * what state is left behind. The fixture builds a canvas before each of its tests; the popups are
 * opened by static calls and inspected either through on-screen text or through the canvas's own
 * panel fields. The time scale, the audio pause, the stored preferences and the pending store
 * notices are state outside the canvas, so several tests check that they are put back or left
 * alone. The two plain tests at the end start and shut down the engine themselves, because they do
 * not use the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/popups/pop_up_mark_panel.h"
#include "framework/popups/pop_up_panel.h"
#include "framework/popups/public_canvas.h"
#include "framework/popups/tips_unit.h"
#include "framework/utilities/random_image_list.h"
#include "framework/popups/video_round_popup.h"
#include "platform/audio/audio_listener.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/store_notices.h"
#include "platform/core/screen.h"
#include "platform/ui/ui.h"
#include "scenes/public_canvas_prefab.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

using namespace Platform;

namespace public_canvas_test {

class PublicCanvasPopups : public TestSupport::EngineTest {
protected:
    // The frame at the end lets the new canvas go through one engine step before a test touches
    // it.
    void SetUp() override {
        EngineTest::SetUp();
        canvas = ::Scenes::BuildPublicCanvas();
        Frame();
    }
    // Compares the whole text, not a part of it: a visible "确定购买吗？" does not count as showing
    // "确定".
    static bool Shows(const std::string& text) {
        auto texts = UIDriver::VisibleTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Reads x alone, so the animation checks below say nothing about y or z.
    float PaneScale(Ref<Transform> pane) const { return pane->localScale().x; }

    // Not owned by the fixture. A test that destroys the canvas object must not use this pointer
    // afterwards.
    PublicCanvas* canvas = nullptr;
};

TEST_F(PublicCanvasPopups, OneButtonPopupShowsDefaultCaptionAndATapRunsItsAction) {
    int runs = 0;
    PopUpPanel::Show("金币不足");
    EXPECT_TRUE(PopUpPanel::IsShow());
    // Half a second is the full length of the opening animation, so the pane has its final size
    // when it is tapped.
    Seconds(0.5);
    EXPECT_TRUE(Shows("金币不足"));
    ASSERT_TRUE(UIDriver::TapText("确定")) << UIDriver::lastError();
    EXPECT_FALSE(PopUpPanel::IsShow()) << "closes without any action";

    PopUpPanel::Show("购买成功", [&] { ++runs; });
    Seconds(0.5);
    ASSERT_TRUE(UIDriver::TapText("确定")) << UIDriver::lastError();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(PopUpPanel::IsShow());
    // Starts the count afresh, so the total below comes from the two replaced actions alone.
    runs = 0;

    // Re-shown while open: text, caption and action are replaced; the earlier action is lost.
    PopUpPanel::Show("第一条", [&] { runs += 1; });
    // The steps of 1 and 10 tell the outcomes apart: 10 means the second action alone ran, 1 the
    // first alone, 11 both.
    PopUpPanel::Show("第二条", [&] { runs += 10; }, "好的");
    Seconds(0.5);
    EXPECT_FALSE(Shows("第一条"));
    EXPECT_FALSE(Shows("确定"));
    ASSERT_TRUE(UIDriver::TapText("好的")) << UIDriver::lastError();
    EXPECT_EQ(runs, 10);
    EXPECT_FALSE(PopUpPanel::IsShow());
}

TEST_F(PublicCanvasPopups, TwoButtonPopupRunsItsActionOnlyOnContinue) {
    int runs = 0;
    PopUpTwoButtonPanel::Show("确定购买吗？", [&] { ++runs; });
    Seconds(0.5);
    ASSERT_TRUE(UIDriver::TapText("放弃")) << UIDriver::lastError();
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(canvas->popUpTwoButtonPanel->gameObject()->activeSelf());

    // Opened again after a refusal: the panel must be reusable, and the refused action must be
    // gone. Had it been kept and run as well, the count below would be 2 instead of 1.
    PopUpTwoButtonPanel::Show("确定购买吗？", [&] { ++runs; });
    Seconds(0.5);
    ASSERT_TRUE(UIDriver::TapText("继续")) << UIDriver::lastError();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(canvas->popUpTwoButtonPanel->gameObject()->activeSelf());
}

TEST_F(PublicCanvasPopups, MarkedPopupShowsItsMarkAndRunsItsAction) {
    int runs = 0;
    auto mark = Sprite::Create("clean_good", 64, 64);
    PopUpMarkPanel::Show("打扫完成", mark, [&] { ++runs; });
    EXPECT_TRUE(PopUpMarkPanel::IsShow());
    // Both sides are handles to a sprite, so this checks that the very sprite passed in is
    // displayed, not one that looks like it.
    EXPECT_EQ(canvas->popUpMarkPanel->markImage->sprite(), mark);
    Seconds(0.5);
    ASSERT_TRUE(UIDriver::TapText("确定")) << UIDriver::lastError();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(PopUpMarkPanel::IsShow());
}

TEST_F(PublicCanvasPopups, OpenAnimationRunsAtFullSpeedOverASlowedGame) {
    // At this scale half a real second is 0.000005 s of game time. An animation on scaled time
    // would leave the pane at practically zero size, and a popup opened over a paused page would
    // stay invisible.
    Time::SetTimeScale(1e-5f);
    PopUpPanel::Show("暂停中");
    Ref<Transform> pane = canvas->popUpPanel->pane;
    // No frame has run since the call, so Show itself must set the starting size; otherwise the
    // pane could flash at full size first.
    EXPECT_FLOAT_EQ(PaneScale(pane), 0.0f);
    Seconds(0.25);
    EXPECT_GT(PaneScale(pane), 0.9f) << "out-back is past its start half-way through";
    Seconds(0.15);
    EXPECT_GT(PaneScale(pane), 1.0f) << "out-back overshoots before settling";
    Seconds(0.1);
    EXPECT_FLOAT_EQ(PaneScale(pane), 1.0f);
}

// The cover's touch rule and what its hide puts back, from a normal game and
// from a modal page that had slowed time before the video.
class VideoCover : public PublicCanvasPopups, public ::testing::WithParamInterface<float> {};

// Runs once per starting time scale. The touches fall at 2.9 s and 3.1 s, either side of the
// three-second limit. These waits pass while the game is almost stopped, so the limit has to be
// counted in real time.
TEST_P(VideoCover, TouchAfterThreeSecondsHidesAndRestoresTheEarlierTimeScale) {
    const float before = GetParam();
    Time::SetTimeScale(before);
    VideoRoundPopup::Show();
    VideoRoundPopup* cover = canvas->videoRoundPopup;
    // The cover sets a fixed value rather than scaling the current one: from the modal page's
    // 0.00001 the time scale even rises to 0.0001.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0001f);
    EXPECT_TRUE(AudioListener::pause());

    Seconds(1.0);
    // Guards two things. Restarting the timer here would make the later touch arrive after 2.1 s
    // and be ignored, and saving the time scale again would store the cover's own 0.0001, so the
    // hide could not bring back the earlier value.
    VideoRoundPopup::Show();  // a second show keeps the first showing
    Seconds(1.9);
    ASSERT_TRUE(UIDriver::TapPath("PublicCanvas/VideoRoundPopup")) << UIDriver::lastError();
    EXPECT_TRUE(cover->gameObject()->activeSelf()) << "2.9 s: too early";
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0001f);

    Seconds(0.2);
    ASSERT_TRUE(UIDriver::TapPath("PublicCanvas/VideoRoundPopup")) << UIDriver::lastError();
    EXPECT_FALSE(cover->gameObject()->activeSelf()) << "3.1 s: the touch hides it";
    EXPECT_FLOAT_EQ(Time::timeScale(), before);
    // The time scale returns with the hide, but the sound stays paused for a moment longer.
    EXPECT_TRUE(AudioListener::pause());
    // Five frames are 0.083 s and seven are 0.117 s, which bracket the 0.1 s delay without relying
    // on the exact frame at which it ends.
    Seconds(1.0 / 60.0 * 5);
    EXPECT_TRUE(AudioListener::pause()) << "still paused 0.083 s later";
    Seconds(1.0 / 60.0 * 2);
    EXPECT_FALSE(AudioListener::pause()) << "resumed 0.1 s of real time after the hide";
}

INSTANTIATE_TEST_SUITE_P(TimeScaleBeforeShow, VideoCover, ::testing::Values(1.0f, 1e-5f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             // The suffix becomes part of the test name, where a raw number such
                             // as 1e-05 would not be allowed.
                             return info.param == 1.0f ? std::string("NormalGame") : std::string("ModalPage");
                         });

TEST_F(PublicCanvasPopups, VideoCoverHiddenWhileNotShownLeavesTheTimeScale) {
    // 0.5 differs from both the normal 1 and the cover's 0.0001, so a hide that wrote either of
    // them would be noticed.
    Time::SetTimeScale(0.5f);
    VideoRoundPopup::Hide();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    // Longer than the 0.1 s resume delay, so a delayed effect of the stray hide would have
    // happened by now.
    Seconds(0.2);
    EXPECT_FALSE(AudioListener::pause());

    // And a hide after a real showing restores only once.
    VideoRoundPopup::Show();
    VideoRoundPopup::Hide();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    Time::SetTimeScale(1e-5f);  // a modal page opens afterwards
    // The value saved at Show was 0.5. Restoring it a second time would speed the game up again
    // behind the modal page.
    VideoRoundPopup::Hide();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1e-5f);
}

TEST_F(PublicCanvasPopups, IsPadByAspectRatio) {
    struct Case {
        int width, height;
        bool pad;
    };
    // The ratios are 1.333, 1.778, 1.333 and 1.6. The limit must therefore lie between 4:3 and
    // 16:10; a 16:10 tablet does not count as a pad.
    for (Case c : {Case{1024, 768, true}, Case{1280, 720, false}, Case{2048, 1536, true}, Case{2560, 1600, false}}) {
        Screen::SetResolution(c.width, c.height);
        EXPECT_EQ(PublicCanvas::IsPad(), c.pad) << c.width << " x " << c.height;
    }
}

TEST_F(PublicCanvasPopups, WithoutACanvasThePopupsDoNothing) {
    // Destroyed immediately, so that the instance is already null for the calls that follow in
    // this same frame.
    Object::DestroyImmediate(canvas->gameObject());
    ASSERT_EQ(PublicCanvas::Instance(), nullptr);
    PopUpPanel::Show("看不见");
    PopUpTwoButtonPanel::Show("看不见");
    VideoRoundPopup::Show();
    PublicCanvas::CreateTip("看不见");
    Frame();
    EXPECT_FALSE(PopUpPanel::IsShow());
    EXPECT_FALSE(PopUpMarkPanel::IsShow());
    // With no cover to touch, nothing could bring the time scale back if Show had lowered it.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(UIDriver::VisibleTexts().empty());
}

TEST(RandomImageListTest, ShowsTheLastSelectedCityClampedToTheList) {
    TestSupport::TempDir dir;
    Engine::Init();
    PlayerPrefs::Reload();
    std::vector<std::shared_ptr<Sprite>> cities{Sprite::Create("北京", 8, 8), Sprite::Create("上海", 8, 8),
                                                Sprite::Create("广州", 8, 8)};
    // Pairs of stored index and expected index for a list of three: 5 is cut to the last index 2,
    // 1 is used as it is, and -3 is raised to 0.
    for (auto [stored, shown] : {std::pair{5, 2}, std::pair{1, 1}, std::pair{-3, 0}}) {
        PlayerPrefs::SetInt("LastSelectCityID", stored);
        GameObject* go = GameObject::CreateWith<RectTransform>("City");
        go->SetActive(false);  // wakes with its list set, as a scene object does
        auto* image = go->AddComponent<Image>();
        go->AddComponent<RandomImageList>()->randomList = cities;
        go->SetActive(true);
        EXPECT_EQ(image->sprite(), cities[static_cast<size_t>(shown)]) << "stored " << stored;
    }
    Engine::Shutdown();
}

}  // namespace public_canvas_test

namespace public_canvas_test {

// A run whose progress cannot be saved tells the player once, as a tip of
// the first shared canvas that starts; a later canvas says nothing more.
TEST(PublicCanvasStoreNotice, AnUnsavedRunIsToldOnceAsATip) {
    TestSupport::TempDir dir;
    Engine::Init();
    // Notices outlive a single canvas, so any left from earlier would change the text compared
    // below.
    StoreNotices::Clear();
    // Raised before a canvas exists: the notice has to wait until one starts.
    StoreNotices::Raise({StoreCondition::ReadOnly, "PlayerPrefs", "PlayerPrefs: prefs.db can only be read"});
    const std::string told = StoreNotices::PlayerText();
    ASSERT_FALSE(told.empty());
    for (int canvasNumber = 1; canvasNumber <= 2; ++canvasNumber) {
        // The previous canvas must be gone before the next is built, so the second pass really
        // tests a new one. On the first pass there may be none to destroy.
        Object::DestroyImmediate(PublicCanvas::Instance() ? PublicCanvas::Instance()->gameObject() : nullptr);
        ::Scenes::BuildPublicCanvas();
        Engine::Step(1.0 / 60);
        int shown = 0;
        for (TipsUnit* tip : FindObjectsOfType<TipsUnit>())
            if (tip->showText && tip->showText->text() == told) ++shown;
        // One matching tip on the first pass, none on the second. The zero also requires that the
        // first canvas's tip has disappeared along with it.
        EXPECT_EQ(shown, canvasNumber == 1 ? 1 : 0) << canvasNumber;
    }
    StoreNotices::Clear();
    Engine::Shutdown();
}

}  // namespace public_canvas_test
