// The pointer side of the on-screen driving controls on a canvas of their
// own, driven through the event system as fingers are.
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/input/input_mapping.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_driver.h"
#include "scenes/ui_builders.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"
#include "vehicle/input/gas_silder.h"
#include "vehicle/input/touch_controls.h"
#include "vehicle/package/mobile_controls.h"

namespace {

using namespace Platform;
namespace UI = Scenes::UI;

class TouchControlsTest : public TestSupport::EngineTest {
protected:
    TestSupport::TempDir dir{"tg-touch-"};
    GameObject* canvas = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Application::SetPersistentDataPath(dir.path());
        PlayerPrefs::Reload();
        GasSilder::ResetCache();
        canvas = UI::ScaledCanvas("Canvas");
    }
    void TearDown() override {
        PlayerPrefs::Close();
        EngineTest::TearDown();
    }
    InputMapping::TouchButton* Control(const std::string& name, Vector2 position, const std::string& action,
                                       float direction) {
        GameObject* go = UI::Node(name, canvas->transform(), {200, 200}, position);
        UI::AddImage(go, Color::white);
        auto* b = go->AddComponent<InputMapping::TouchButton>();
        b->actionName = action;
        b->axisDirection = direction;
        go->AddComponent<TouchButtonPointer>()->button = b;
        return b;
    }
    static float Axis(const std::string& name) { return InputMapping::InputManager::GetPlayer(0)->GetAxisRaw(name); }
    static Vector2 Centre(Component* c) { return UIDriver::ScreenCenter(c->gameObject()); }
};

// Two fingers hold two controls at once; each lets go on its own, and a
// control hidden under a finger lets go too.
TEST_F(TouchControlsTest, AFingerHoldsItsControlsActionUntilItLiftsOrTheControlHides) {
    InputMapping::TouchButton* gas = Control("Gas", {600, -300}, "Vertical", 1.0f);
    InputMapping::TouchButton* left = Control("Left", {-600, -300}, "Horizontal", -1.0f);
    Frame();
    EventSystem::PointerDown(1, Centre(gas));
    EventSystem::PointerDown(2, Centre(left));
    Frame();
    EXPECT_TRUE(gas->pressed() && left->pressed());
    EXPECT_FLOAT_EQ(Axis("Vertical"), 1.0f);
    EXPECT_FLOAT_EQ(Axis("Horizontal"), -1.0f);
    EventSystem::PointerUp(2, Centre(left));
    Frame();
    EXPECT_FALSE(left->pressed());
    EXPECT_TRUE(gas->pressed());
    gas->gameObject()->SetActive(false);
    EXPECT_FALSE(gas->pressed()) << "a hidden pedal is not held";
}

class WheelTest : public TouchControlsTest {
protected:
    VehiclePhysics::SteeringWheelControl* wheel = nullptr;
    Vector2 centre;
    float radius = 0;
    void SetUp() override {
        TouchControlsTest::SetUp();
        GameObject* go = UI::Node("Wheel", canvas->transform(), {300, 300}, {0, 0});
        UI::AddImage(go, Color::white);
        wheel = go->AddComponent<VehiclePhysics::SteeringWheelControl>();
        wheel->maximumSteeringAngle = 180.0f;
        wheel->resetPosSpeed = 10000.0f;
        go->AddComponent<SteeringWheelDrag>()->wheel = wheel;
        Frame();
        centre = Centre(wheel);
        radius = RectTransformUtility::ScreenRect(RectTransform::Of(go)).width * 0.4f;
    }
    // A point on the rim at degrees clockwise from the top.
    Vector2 Rim(float degrees) const {
        float r = degrees * Mathf::Deg2Rad;
        return centre + Vector2(std::sin(r), std::cos(r)) * radius;
    }
    // The finger travels round the rim in steps of at most 10 degrees.
    void Travel(float from, float to) {
        const int steps = static_cast<int>(std::ceil(std::fabs(to - from) / 10.0f));
        for (int i = 1; i <= steps; ++i) EventSystem::PointerMove(1, Rim(from + (to - from) * i / steps));
    }
};

TEST_F(WheelTest, AFingerTravellingRoundTheRimTurnsTheWheelByTheAngleTravelled) {
    struct Case {
        float from, to, angle;
    };
    // Clockwise steers right; past the bottom the angle goes on (no jump of
    // 360); the wheel stops at its full lock.
    for (Case c : {Case{0, 90, 90}, Case{0, -45, -45}, Case{150, 210, 60}, Case{-30, 300, 180}}) {
        EventSystem::PointerDown(1, Rim(c.from));
        Travel(c.from, c.to);
        Frame();
        EXPECT_NEAR(wheel->angle(), c.angle, 0.5f) << c.from << " to " << c.to;
        EXPECT_NEAR(wheel->input(), c.angle / 180.0f, 0.01f);
        EventSystem::PointerUp(1, Rim(c.to));
        Frame(2);
        EXPECT_FLOAT_EQ(wheel->angle(), 0.0f) << "let go, it springs back at once at 10000 degrees a second";
    }
}

TEST_F(WheelTest, AFingerOnTheHubTurnsNothingUntilItReachesTheRim) {
    EventSystem::PointerDown(1, centre);
    EventSystem::PointerMove(1, centre + Vector2(2, 3));
    Frame();
    EXPECT_FLOAT_EQ(wheel->angle(), 0.0f);
    EventSystem::PointerMove(1, Rim(0));  // the first angle read on the rim is the start
    Travel(0, 30);
    Frame();
    EXPECT_NEAR(wheel->angle(), 30.0f, 0.5f);
    EXPECT_NEAR(wheel->transform()->localEulerAngles().z, 330.0f, 0.5f) << "the picture turns clockwise";
}

// With the slider setting on, the height of the finger on the pedal is the
// throttle; off, any touch is full throttle; lifted, none.
TEST_F(TouchControlsTest, TheGasSliderReadsTheFingersHeightOnThePedal) {
    InputMapping::TouchButton* pedal = Control("Gas", {0, 0}, "Vertical", 1.0f);
    auto* slider = pedal->gameObject()->AddComponent<GasSilder>();
    slider->rect = RectTransform::Of(pedal->gameObject());
    slider->pressPoint = RectTransform::Of(UI::Node("Point", pedal->transform(), {10, 10}, {0, 0}));
    Frame();
    const Rect r = RectTransformUtility::ScreenRect(slider->rect.get());
    const Vector2 quarter(r.center().x, r.y + r.height * 0.25f);
    struct Case {
        bool open;
        float expected;
    };
    for (Case c : {Case{true, 0.25f}, Case{false, 1.0f}}) {
        GasSilder::SetSilderOpen(c.open);
        EventSystem::PointerDown(1, quarter);
        Frame();
        EXPECT_NEAR(GasSilder::GasPer(), c.expected, 0.02f) << "open " << c.open;
        EventSystem::PointerUp(1, quarter);
        Frame();
        EXPECT_FLOAT_EQ(GasSilder::GasPer(), 0.0f);
    }
}

TEST_F(TouchControlsTest, TheDesktopTiltLeansWithQAndEAndLeavesAnotherReadingAlone) {
    GameObject::Create("Tilt")->AddComponent<DesktopTilt>();
    Input::InjectAcceleration({0.3f, 0.0f, -1.0f});  // a sensor's reading
    Frame(5);
    EXPECT_FLOAT_EQ(Input::acceleration().x, 0.3f);
    Input::InjectKeyDown(KeyCode::Q);
    Seconds(0.2);
    EXPECT_LT(Input::acceleration().x, -0.4f);
    EXPECT_GT(Input::acceleration().x, -1.0f) << "it eases over a third of a second";
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Input::acceleration().x, -1.0f);
    Input::InjectKeyUp(KeyCode::Q);
    Frame(2);
    EXPECT_FLOAT_EQ(Input::acceleration().x, 0.0f) << "let go, the screen lies level";
}

}  // namespace
