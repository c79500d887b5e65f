// Tween effect components on the stepped clock.
#include <gtest/gtest.h>

#include "framework/effects/tween_effects.h"
#include "platform/core/time.h"
#include "platform/ui/ui.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace {

class TweenEffectsTest : public TestSupport::EngineTest {
protected:
    GameObject* UiObject(const char* name) { return GameObject::CreateWith<RectTransform>(name); }
};

TEST_F(TweenEffectsTest, FadeWithTwoLoopsFadesOutAndInThenHides) {
    GameObject* go = UiObject("Arrow");
    auto* image = go->AddComponent<Image>();
    auto* fade = go->AddComponent<TweenFade>();
    // Two loops are one fade out and one fade back in, about half a second each.
    fade->loopTimes = 2;
    fade->endHide = true;
    fade->ease = Ease::Linear;
    fade->OnEnable();  // settings written after wake, as scene data does
    // If the extra sixtieth of a second already belongs to the way back, the linear alpha is
    // (1/60) / 0.5 = 0.033, within the tolerance.
    Seconds(0.5 + 1.0 / 60);
    EXPECT_NEAR(image->color().a, 0.0f, 0.05f);
    EXPECT_TRUE(go->activeSelf());
    Seconds(0.5);
    EXPECT_FALSE(go->activeSelf());
    // The second loop has brought the alpha back to full, so it is the inactive object that hides
    // the image, not its transparency.
    EXPECT_NEAR(image->color().a, 1.0f, 1e-4f);
}

TEST_F(TweenEffectsTest, ColourPulseDisabledShowsItsWakeColour) {
    GameObject* go = UiObject("Fuel");
    auto* text = go->AddComponent<Text>();
    text->SetColor(Color::red);
    auto* pulse = go->AddComponent<TweenColor>();
    pulse->color = Color::white;
    Seconds(0.3);
    EXPECT_NE(text->color(), Color::red);
    // Disabling restores the colour at once, with no frame in between; the wait afterwards shows
    // that no running tween writes over it.
    pulse->SetEnabled(false);
    EXPECT_EQ(text->color(), Color::red);
    Seconds(0.3);
    EXPECT_EQ(text->color(), Color::red);
}

TEST_F(TweenEffectsTest, RotateShakeWigglesThenRestsAlsoWhilePaused) {
    // With game time almost stopped, the shake can keep its timing only by following real time.
    Time::SetTimeScale(1e-5f);
    GameObject* go = GameObject::Create("Bell");
    go->AddComponent<TweenRotateBetweenShake>();
    // Euler angles are read as 0 to 360, so a small swing the other way comes back as, say, 355
    // and is turned into -5.
    auto z = [&] {
        float a = go->transform()->localEulerAngles().z;
        return a > 180 ? a - 360 : a;
    };
    Frame(2);
    EXPECT_NE(z(), 0.0f);  // wiggling from its first frame
    Seconds(0.55);
    EXPECT_EQ(z(), 0.0f);  // five loops of 0.1 s done: at rest
    Seconds(1.8);
    EXPECT_EQ(z(), 0.0f);
    // The shake ends at about 0.5 s and rests for 2 s, so the next one starts near 2.5 s; this
    // sample falls at about 2.7 s, inside it.
    Seconds(0.33);
    EXPECT_NE(z(), 0.0f);  // 2 s later: again
}

TEST_F(TweenEffectsTest, TypewriterShowsTypesHoldsBlinksAndStartsOver) {
    GameObject* go = UiObject("Hint");
    auto* text = go->AddComponent<Text>();
    text->SetText("abc");
    auto* show = go->AddComponent<TweenTextShow>();
    // Three letters at 0.2 s take 0.6 s to type, after about a second of blank text.
    show->perWordTime = 0.2f;
    show->showShakeTime = 3;
    show->OnEnable();
    Seconds(0.95);
    EXPECT_EQ(text->text(), "");
    Seconds(0.35);  // 1.3 s: two of three letters
    EXPECT_EQ(text->text(), "ab");
    Seconds(0.4);   // 1.7 s: typed, holding
    EXPECT_EQ(text->text(), "abc");
    EXPECT_TRUE(text->enabled());
    Seconds(1.0);   // 2.7 s: first blink
    EXPECT_FALSE(text->enabled());
    Seconds(0.3);
    EXPECT_TRUE(text->enabled());
    Seconds(0.3);
    EXPECT_FALSE(text->enabled());
    Seconds(0.45);  // 3.75 s: 0.1 s after the blinks it starts over
    EXPECT_EQ(text->text(), "");
    // The last blink sample was off, so the new round has to switch the text on again, or it would
    // type unseen.
    EXPECT_TRUE(text->enabled());
}

TEST_F(TweenEffectsTest, PanelSlidOffScreenIsHiddenAndTimeRuns) {
    auto* manager = GameObject::Create("TweenEffectManager")->AddComponent<TweenEffectManager>();
    GameObject* panel = UiObject("ShopPanel");
    GameObject* list = GameObject::CreateWith<RectTransform>("List", panel->transform());
    Time::SetTimeScale(1e-5f);
    // A slide to the on-screen position leaves the panel active and the time scale as it was; the
    // later slide to y = 1500 changes both.
    manager->onLeftToRight(list->transform(), Vector2(0, 0), 0.6f);
    Seconds(0.7);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1e-5f);
    // The list is what moves, but its parent panel is what gets hidden. The slide finishes
    // although game time is nearly stopped, so it runs on real time, and its end sets the time
    // scale back to 1.
    manager->onLeftToRight(list->transform(), Vector2(0, 1500), 0.5f);
    Seconds(0.6);
    EXPECT_EQ(list->transform()->localPosition(), Vector3(0, 1500, 0));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(TweenEffectsTest, ScalePulseRestartsFromItsWakeScale) {
    GameObject* go = GameObject::Create("Door");
    // Set before the component is added, since the pulse takes its base scale on waking. A base
    // other than 1 exposes a reset to the default scale.
    go->transform()->SetLocalScale(Vector3(2, 2, 2));
    auto* pulse = go->AddComponent<TweenScaleUnit>();
    Seconds(0.25);
    EXPECT_LT(go->transform()->localScale().x, 2.0f);
    // Switched off in the middle of a pulse. If the shrunken scale were taken as the new base, the
    // object would get smaller with every such restart.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2));
    pulse->Stop();
    Seconds(0.3);
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2));
}

}  // namespace
