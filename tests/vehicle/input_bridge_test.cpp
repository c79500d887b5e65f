/*
 * Feeds held axes, tilt and HUD clicks into spawned vehicles and checks which controller fields
 * they reach. Held values go through InputManager and the vehicle's bridge into CarController,
 * while the HUD writes wheel and tilt steering onto the vehicle component for the bridge to add. A
 * bridge copies values during a frame, so those tests set the input, step Frame and then read the
 * result. The slider, HUD and player are found through a static Instance, so creating or
 * destroying one changes what later steps see.
 */
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/storage/player_prefs.h"
#include "vehicle/hud_controller.h"
#include "vehicle/input/gas_silder.h"
#include "vehicle/player.h"
#include "vehicle_drive_fixture.h"

using namespace Platform;
using namespace VehicleTest;
using VehiclePhysics::CarController;

namespace {

class InputBridgeTest : public DriveFixture {
protected:
    // A second Hold on the same axis replaces the first, which lets a test go from full throttle
    // to full brake. The 10 outlasts the few frames stepped afterwards.
    void Hold(const std::string& axis, float v) { InputMapping::InputManager::Hold(axis, v, 10.0f); }
};

TEST_F(InputBridgeTest, InputsReachTheVehicleOnlyWhileControllableAndNotDrivenExternally) {
    struct Case {
        bool controllable, external, reaches;
    };
    for (Case c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        for (const char* id : {"7", "1"}) {  // the car bridge and the truck bridge
            // Six passes run in one test body (three cases, two ids), so the engine and fixture
            // are set up again before each spawn.
            Engine::Init();
            SetUp();
            CarController* car = Spawn(id);
            car->canControl = c.controllable;
            car->externalController = c.external;
            // Marker value that the held axis would not produce: it turns into -0.6 if the bridge
            // writes and stays 0.25 if the bridge is gated off.
            car->gasInput = 0.25f;
            Hold("Vertical", -0.6f);
            Hold("Horizontal", 0.3f);
            InputMapping::InputManager::Hold("Handbrake", 1.0f, 10.0f);
            Frame(2);
            if (c.reaches) {
                // The gas keeps the sign of the axis and the negative part also becomes the brake,
                // so -0.6 gives gas -0.6 and brake 0.6.
                EXPECT_FLOAT_EQ(car->gasInput, -0.6f) << id;
                EXPECT_FLOAT_EQ(car->brakeInput, 0.6f) << id;
                EXPECT_FLOAT_EQ(car->steerInput, 0.3f) << id;
                EXPECT_FLOAT_EQ(car->handbrakeInput, 1.0f) << id;
            } else {
                EXPECT_FLOAT_EQ(car->gasInput, 0.25f) << id << " controllable " << c.controllable;
                EXPECT_FLOAT_EQ(car->brakeInput, 0.0f) << id;
            }
        }
    }
}

TEST_F(InputBridgeTest, BridgesDifferInThrottleSourceAndAddWheelAndTilt) {
    CarController* car = Spawn("7");
    auto* vb = car->GetComponent<Tarn::VehicleSimulationEngine::Vehicle::VehicleBase>();
    ASSERT_TRUE(vb);
    Hold("Vertical", 1.0f);
    Hold("Horizontal", 0.5f);
    vb->steeringWheelInput = 0.4f;
    vb->gyroInput = 0.3f;
    Frame(1);
    EXPECT_FLOAT_EQ(car->gasInput, 1.0f) << "no slider: GasPer is 1";
    // Axis 0.5, wheel 0.4 and tilt 0.3 add up to 1.2, so readers of steerInput cannot count on a
    // range of -1 to 1.
    EXPECT_FLOAT_EQ(car->steerInput, 1.2f) << "summed, not clamped";

    // A slider on screen scales the car's throttle; off, any touch is full throttle.
    GameObject* sliderGo = GameObject::Create("GasSilder");
    auto* slider = sliderGo->AddComponent<GasSilder>();
    // The axis is still held at 1, so the drop comes from the slider alone: 1.0 x 0 = 0.
    Frame(1);
    EXPECT_FLOAT_EQ(car->gasInput, 0.0f) << "an untouched slider gives no throttle";
    slider->OnPointerDown({0, -100});
    Frame(2);
    EXPECT_FLOAT_EQ(GasSilder::GasPer(), 1.0f);
    sliderGo->SetActive(false);
    EXPECT_FLOAT_EQ(GasSilder::GasPer(), 1.0f);
    Object::DestroyImmediate(sliderGo);
    EXPECT_EQ(GasSilder::Instance(), nullptr) << "a destroyed slider is not the instance";

    // Held throttle wins over the pedal.
    Hold("Vertical", -1.0f);
    // The axis by itself would give gas -1 and brake 1. The flag overrides the gas only, so
    // throttle and brake are both full at once.
    car->permanentGas = true;
    Frame(1);
    EXPECT_FLOAT_EQ(car->gasInput, 1.0f);
    EXPECT_FLOAT_EQ(car->brakeInput, 1.0f);
}

TEST_F(InputBridgeTest, NeutralPressTogglesTheNeutralFlag) {
    CarController* car = Spawn("1");
    // The button flips the flag instead of mirroring it: two identical presses leave it true, then
    // false.
    InputMapping::InputManager::Hold("NGear", 1.0f, 0.02f);
    Frame(2);
    EXPECT_TRUE(car->NGear);
    InputMapping::InputManager::Hold("NGear", 1.0f, 0.02f);
    Frame(2);
    EXPECT_FALSE(car->NGear);
}

TEST_F(InputBridgeTest, HudWritesSteeringByControllerType) {
    CarController* car = Spawn("1");
    ::Truck* truck = car->GetComponent<::Truck>();
    GameObject* hudGo = GameObject::Create("HUD");
    auto* hud = hudGo->AddComponent<HudController>();
    hud->leftButton = GameObject::Create("Left");
    hud->rightButton = GameObject::Create("Right");
    auto* wheelGo = GameObject::Create("Wheel");
    hud->steeringWheel = wheelGo->AddComponent<VehiclePhysics::SteeringWheelControl>();
    // The wheel input is a fraction of the maximum angle: 90 of 180 is the 0.5 expected below.
    hud->steeringWheel->Turn(90.0f);
    Input::InjectAcceleration({0.5f, 0, -1});

    struct Case {
        int type;
        bool buttons, wheel;
        float wheelInput, gyro;
    };
    // The wheel case has to come first. Only it writes steeringWheelInput, and the next two rows
    // expect its 0.5 to be still there. The tilt value, by contrast, falls back to 0 once tilt is
    // no longer selected.
    for (Case c : {Case{2, false, true, 0.5f, 0.0f}, Case{1, false, false, 0.5f, 1.0f}, Case{0, true, false, 0.5f, 0.0f}}) {
        DataManager::SetMobileControllerType(c.type);
        // The cast relies on the enum having the same numbers as the stored setting, 0 to 2.
        VehiclePhysics::VehicleScene::SetMobileController(static_cast<VehiclePhysics::MobileController>(c.type));
        Frame(1);
        EXPECT_EQ(hud->leftButton->activeSelf(), c.buttons) << c.type;
        EXPECT_EQ(wheelGo->activeSelf(), c.wheel) << c.type;
        EXPECT_FLOAT_EQ(truck->steeringWheelInput, c.wheelInput) << "left at its last value: " << c.type;
        EXPECT_FLOAT_EQ(truck->gyroInput, c.gyro) << "tilt x gravity sensitivity 2: " << c.type;
    }
    // Let go of the wheel: it springs back at the settings' reset speed.
    hud->steeringWheel->Release();
    // Fast enough to bring the wheel from 90 to 0 within the single frame below.
    hud->steeringWheel->resetPosSpeed = 10000.0f;
    // The last case left the button mode on, in which the HUD hides the wheel. With the HUD still
    // enabled, the next frame would switch the wheel off again.
    hud->enabled() ? hud->SetEnabled(false) : void();
    wheelGo->SetActive(true);
    Frame(1);
    EXPECT_FLOAT_EQ(hud->steeringWheel->angle(), 0.0f);
    Object::DestroyImmediate(hudGo);
    EXPECT_EQ(HudController::Instance(), nullptr);
}

TEST_F(InputBridgeTest, IndicatorButtonsFollowTheirTable) {
    Spawn("7");
    auto* hud = GameObject::Create("HUD")->AddComponent<HudController>();
    Player* p = Player::Instance();
    using VehiclePhysics::IndicatorsOn;
    // Looks up the active vehicle on each call, so every check reads the vehicle's state and not
    // the HUD's own flags.
    auto state = [] { return VehiclePhysics::VehicleScene::activePlayerVehicle()->indicatorsOn; };
    hud->OnHazardClick();
    EXPECT_EQ(state(), IndicatorsOn::All);
    EXPECT_TRUE(p->signalLeft->activeSelf() && p->signalRight->activeSelf());
    hud->OnLeftIndicatorClick();  // both on: left stays, right off
    EXPECT_TRUE(hud->isLeftOn);
    EXPECT_FALSE(hud->isRightOn);
    EXPECT_EQ(state(), IndicatorsOn::Left);
    EXPECT_FALSE(p->signalRight->activeSelf());
    hud->OnHazardClick();  // only left on: both on
    EXPECT_EQ(state(), IndicatorsOn::All);
    hud->OnHazardClick();
    EXPECT_EQ(state(), IndicatorsOn::Off);
    hud->OnRightIndicatorClick();
    EXPECT_EQ(state(), IndicatorsOn::Right);
    // Pressing one side while the other is on swaps them and does not add up to hazards: right,
    // then left, then right again.
    hud->OnLeftIndicatorClick();
    hud->OnRightIndicatorClick();  // left was on: right on, left off
    EXPECT_EQ(state(), IndicatorsOn::Right);
}

TEST_F(InputBridgeTest, ControlSettingsStoreUnclampedAndApplyToTheControls) {
    auto* s = GameObject::Create("Settings")->AddComponent<ControlSettingTruck>();
    EXPECT_FLOAT_EQ(s->TouchSensitivity(), 3.0f);
    EXPECT_FLOAT_EQ(s->GravitySensitivity(), 2.0f);
    EXPECT_FLOAT_EQ(s->SteeringWheelMaxAngle(), 180.0f);
    EXPECT_EQ(s->driveMode(), DriveMode::Racing);
    // Written past the setter on purpose: the getter has to read the store each time and return 12
    // without limiting it.
    PlayerPrefs::SetFloat("TouchSensitivity", 12.0f);
    EXPECT_FLOAT_EQ(s->TouchSensitivity(), 12.0f);
    s->SetSteeringWheelMaxAngle(270.0f);
    s->leftButton = GameObject::Create("L")->AddComponent<InputMapping::TouchButton>();
    s->steeringWheelController = GameObject::Create("W")->AddComponent<VehiclePhysics::SteeringWheelControl>();
    s->ApplyControlChange();
    // One touch sensitivity sets both rates of the button, how fast it builds up and how fast it
    // falls back.
    EXPECT_FLOAT_EQ(s->leftButton->digitalAxisSensitivity(), 12.0f);
    EXPECT_FLOAT_EQ(s->leftButton->digitalAxisGravity(), 12.0f);
    EXPECT_FLOAT_EQ(s->steeringWheelController->maximumSteeringAngle, 270.0f);
    EXPECT_FLOAT_EQ(s->steeringWheelController->resetPosSpeed, 10000.0f);
    // Kept across a restart of the store.
    PlayerPrefs::Reload();
    // The setter must have written to the store, since a value kept only in memory would be back
    // at the default 180.
    EXPECT_FLOAT_EQ(s->SteeringWheelMaxAngle(), 270.0f);
}

}  // namespace
