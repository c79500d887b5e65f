/*
 * Checks how the player's energy shows on screen through the eye overlay and the blinking badge,
 * and how the black cover lifts once a vehicle exists. The fixture wires the components by hand; a
 * test then sets the energy in DataManager and lets frames run, since the components pick the
 * value up there. Animated results are checked by range, because they depend on how far the time
 * has run.
 */
#include "trip/eye_effect_pane.h"

#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "trip_fixture.h"
#include "vehicle/data_manager.h"
#include "vehicle/driver_manager.h"

namespace {

class Fatigue : public TestSupport::TripTest {
protected:
    EyeEffectPane* eye = nullptr;
    EngrgyButton* badge = nullptr;
    void SetUp() override {
        TripTest::SetUp();
        Platform::GameObject::Create("Drivers")->AddComponent<DriverManager>()->CreateRoster("01;0;a;b\n02;0;c;d");
        Player();
        auto* root = Platform::GameObject::Create("Effects");
        eye = root->AddComponent<EyeEffectPane>();
        eye->eyeEffect = Platform::GameObject::Create("Eye", root->transform());
        // Overlay and badge group start hidden, so a test that finds them active knows that low
        // energy switched them on.
        eye->eyeEffect->SetActive(false);
        auto* badgeGo = Platform::GameObject::Create("Energy", root->transform());
        badge = badgeGo->AddComponent<EngrgyButton>();
        badge->group = Platform::GameObject::Create("Group", badgeGo->transform());
        badge->group->SetActive(false);
        badge->lab1 = Platform::GameObject::Create("Lab1", badgeGo->transform());
        badge->lab2 = Platform::GameObject::Create("Lab2", badgeGo->transform());
        badge->lab1Text = badge->lab1->AddComponent<Platform::Text>();
        badge->lab2Text = badge->lab2->AddComponent<Platform::Text>();
        badge->valuePro = badgeGo->AddComponent<Platform::Image>();
        // Full energy and one frame give each test the same rested start.
        DataManager::SetPlayerEngrgy(100);
        Frame();
    }
    // The overlay's vertical scale is the measure of its movement: it heads for 1.5 when tired and
    // for 1 when exhausted.
    float EyeY() const { return eye->eyeEffect->transform()->localScale().y; }
};

TEST(FatiguePercent, RoundsTheEnergyUpToAWholePercent) {
    // Rounding up means 0 percent appears only at zero energy or below: 0.001 still gives 1, and
    // -3 is held at 0.
    for (auto [energy, p] : {std::pair{20.0f, 20}, {20.01f, 21}, {0.001f, 1}, {0.0f, 0}, {-3.0f, 0}, {100.0f, 100}})
        EXPECT_EQ(EyeEffectPane::Percent(energy), p) << energy;
}

TEST_F(Fatigue, LowEnergyClosesTheEyesAndRestingOpensThem) {
    EXPECT_FALSE(eye->eyeEffect->activeSelf());
    DataManager::SetPlayerEngrgy(15);
    Frame();
    EXPECT_TRUE(eye->eyeEffect->activeSelf());
    Seconds(1.5);
    EXPECT_GT(EyeY(), 1.1f);  // on its way to 1.5 over 3 s

    DataManager::SetPlayerEngrgy(0);
    Frame();
    EXPECT_EQ(eye->tp, 0);
    Seconds(3.5);
    EXPECT_LT(EyeY(), 1.05f);  // the exhausted cycle runs to 1 and shakes below it
    // A cycle restarted on each frame at zero energy would change tp here.
    const int tpBefore = eye->tp;
    Frame(10);
    EXPECT_EQ(eye->tp, tpBefore);  // started once per fall to 0

    DataManager::SetPlayerEngrgy(50);
    Seconds(0.5);
    EXPECT_FALSE(eye->eyeEffect->activeSelf());
}

TEST_F(Fatigue, OverlayStandsStillWhileAPageHoldsTheTime) {
    DataManager::SetPlayerEngrgy(15);
    Frame();
    // At this scale two seconds amount to 0.00002 s of scaled time, so an overlay that follows
    // scaled time barely moves.
    Platform::Time::SetTimeScale(1e-5f);
    const float y = EyeY();
    Seconds(2);
    EXPECT_NEAR(EyeY(), y, 1e-3);
    // The time scale is global, so it is put back for whatever runs next.
    Platform::Time::SetTimeScale(1);
}

TEST_F(Fatigue, BadgeBlinksBelowTwentyPercent) {
    DataManager::SetPlayerEngrgy(15);
    Seconds(1.1);
    EXPECT_TRUE(badge->group->activeSelf());
    // The label shows a step, not the exact value: 15 reads "20%" while the bar is filled to 0.15,
    // and 10 reads "10%".
    EXPECT_EQ(badge->lab1Text->text(), "20%");
    EXPECT_FLOAT_EQ(badge->valuePro->fillAmount(), 0.15f);
    // Which label is lit at this moment is left open; the test only asks that it has changed a
    // second later.
    const bool lab2 = badge->lab2->activeSelf();
    Seconds(1);
    EXPECT_NE(badge->lab2->activeSelf(), lab2);  // the labels take turns
    DataManager::SetPlayerEngrgy(10);
    Seconds(1);
    EXPECT_EQ(badge->lab1Text->text(), "10%");
    DataManager::SetPlayerEngrgy(80);
    Seconds(1.1);
    EXPECT_FALSE(badge->group->activeSelf());
}

TEST_F(Fatigue, TheBlackCoverWaitsForTheVehicle) {
    // The fixture already made a player, so it is destroyed at once and the cover starts with no
    // vehicle to find.
    Platform::Object::DestroyImmediate(Player()->gameObject());
    auto* coverGo = Platform::GameObject::Create("Cover");
    auto* group = coverGo->AddComponent<Platform::CanvasGroup>();
    coverGo->AddComponent<GameBlackCover>();
    Seconds(2);
    EXPECT_TRUE(coverGo->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    Player();
    Seconds(1.2);
    EXPECT_FALSE(coverGo->activeSelf());
}

}  // namespace
