/*
 * Drives a four-wheeled sled through suspension, motor, brake and steering, and checks the
 * friction curve and the input axes on their own. The sled is sized so that its rest state is
 * known beforehand, and the tests let it settle or run for some seconds before they read wheels
 * and body. Torques and steer angles stay set until changed, so later stages of a test build on
 * earlier ones.
 */
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/input/input_mapping.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace {

class WheelColliderTest : public TestSupport::EngineTest {
protected:
    // A 400 kg sled on four wheels, springs sized for half travel.
    Rigidbody* Sled(std::vector<WheelCollider*>& wheels, float y = 0.0f) {
        GameObject* g = GameObject::Create("Ground");
        g->transform()->SetPosition({0, -0.5f, 0});
        g->AddComponent<BoxCollider>()->SetSize({500, 1, 500});
        // Lives until the function returns, so the sled, its box and its wheels are built inside
        // the scope, and the ground before it.
        Engine::BuildScope scope;
        GameObject* body = GameObject::Create("Sled");
        body->transform()->SetPosition({0, y, 0});
        auto* rb = body->AddComponent<Rigidbody>();
        rb->SetMass(400);
        GameObject* box = GameObject::Create("Box", body->transform());
        box->transform()->SetLocalPosition({0, 0.8f, 0});
        box->AddComponent<BoxCollider>()->SetSize({1.6f, 0.4f, 3});
        // Gives the order front left, rear left, front right, rear right, so indices 0 and 2 are
        // the front pair that gets steered.
        for (float x : {-0.7f, 0.7f})
            for (float z : {1.2f, -1.2f}) {
                GameObject* w = GameObject::Create("W", body->transform());
                w->transform()->SetLocalPosition({x, 0.3f + 0.1f, z});
                auto* wc = w->AddComponent<WheelCollider>();
                wc->SetRadius(0.3f);
                wc->SetSuspensionDistance(0.2f);
                // Each wheel carries a quarter of the weight, 981 N, over 0.1, half the travel of
                // 0.2, which gives 9810. The wheel is mounted 0.1 above its radius to match, so
                // the body rests near y = 0.
                wc->SetSuspensionSpring({400 * 9.81f / 4 / 0.1f, 1500, 0.5f});
                wheels.push_back(wc);
            }
        return rb;
    }
};

TEST(WheelFrictionCurveTest, RisesToTheExtremumFallsToTheAsymptoteAndStaysFlat) {
    // The expected values include the last factor of 2: slip 0.6 lies midway between 1.0 and 0.5,
    // so 0.75 becomes 1.5. The row with -0.4 shows that the sign of the slip is ignored.
    WheelFrictionCurve c{0.4f, 1.0f, 0.8f, 0.5f, 2.0f};
    struct Row {
        float slip, value;
    } rows[] = {{0, 0}, {0.2f, 1.0f}, {-0.4f, 2.0f}, {0.6f, 1.5f}, {0.8f, 1.0f}, {5.0f, 1.0f}};
    for (auto r : rows) EXPECT_NEAR(c.Evaluate(r.slip), r.value, 1e-5f) << r.slip;
}

TEST_F(WheelColliderTest, SuspensionCarriesTheBodyAtItsRestPoint) {
    std::vector<WheelCollider*> wheels;
    Rigidbody* rb = Sled(wheels);
    Seconds(3.0);
    float sprung = 0;
    for (auto* w : wheels) {
        EXPECT_TRUE(w->isGrounded());
        EXPECT_NEAR(w->compression(), 0.5f, 0.05f);
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_EQ(hit.collider->name(), "Ground");
        sprung += w->sprungMass();
    }
    EXPECT_NEAR(sprung, 400.0f, 10.0f);
    EXPECT_NEAR(rb->velocity().magnitude(), 0.0f, 0.01f);
    Vector3 p;
    Quaternion q;
    wheels[0]->GetWorldPose(p, q);
    EXPECT_NEAR(p.y, 0.3f, 0.02f) << "the wheel centre one radius above the ground";
}

TEST_F(WheelColliderTest, MotorDrivesBrakeStopsSteeringTurnsAndAirborneWheelsSpinFree) {
    std::vector<WheelCollider*> wheels;
    Rigidbody* rb = Sled(wheels);
    Seconds(1.0);
    for (auto* w : wheels) w->SetMotorTorque(150);
    Seconds(3.0);
    float v = Vector3::Dot(rb->velocity(), rb->transform()->forward());
    EXPECT_GT(v, 3.0f);
    // Converts rpm to rim speed with the radius of 0.3: 3 units a second would be about 95 rpm.
    EXPECT_NEAR(wheels[0]->rpm() * 2 * Mathf::PI / 60 * 0.3f, v, v * 0.1f) << "rolling, hardly spinning";
    for (auto* w : wheels) {
        w->SetMotorTorque(0);
        w->SetBrakeTorque(3000);
    }
    Seconds(3.0);
    EXPECT_NEAR(rb->velocity().magnitude(), 0.0f, 0.1f) << "stopped, but for the springs' last rocking";
    for (auto* w : wheels) w->SetBrakeTorque(0);
    wheels[0]->SetSteerAngle(30);
    wheels[2]->SetSteerAngle(30);
    for (auto* w : wheels) w->SetMotorTorque(100);
    Seconds(3.0);
    EXPECT_GT(rb->transform()->eulerAngles().y, 5.0f) << "positive steer turns right";

    // Lifted: no contact, the motor spins the wheel up.
    rb->SetKinematic(true);
    rb->transform()->SetPosition({0, 5, 0});
    Seconds(0.1);
    rb->SetKinematic(false);
    // Without gravity the sled floats at height 5, out of the suspension's reach, while the motor
    // torque of 100 set above still acts on the wheels.
    rb->SetUseGravity(false);
    rb->SetVelocity(Vector3::zero);
    Seconds(0.5);
    EXPECT_FALSE(wheels[0]->isGrounded());
    EXPECT_GT(wheels[0]->rpm(), 100.0f);
    EXPECT_EQ(wheels[0]->sprungMass(), 0.0f);
}

TEST_F(WheelColliderTest, InputMappingAxesRampAndHoldsOverrideThem) {
    auto* player = InputMapping::InputManager::GetPlayer(0);
    Input::InjectKeyDown(KeyCode::UpArrow);
    Frame(1);
    EXPECT_FLOAT_EQ(player->GetAxisRaw("Vertical"), 1.0f);
    EXPECT_NEAR(player->GetAxis("Vertical"), 3.0f / 60.0f, 1e-4f) << "sensitivity 3 per second";
    Frame(30);
    // 31 frames at 0.05 each would make 1.55, so the axis must stop at 1.
    EXPECT_FLOAT_EQ(player->GetAxis("Vertical"), 1.0f);
    InputMapping::InputManager::Hold("Vertical", -0.5f, 0.5f);
    EXPECT_FLOAT_EQ(player->GetAxis("Vertical"), -0.5f);
    Seconds(0.6);
    // The arrow key is still down, so the axis is back at 1 once the 0.5 second hold has run out.
    EXPECT_FLOAT_EQ(player->GetAxis("Vertical"), 1.0f) << "the hold ended";

    auto* left = GameObject::Create("Left")->AddComponent<InputMapping::TouchButton>();
    left->actionName = "Horizontal";
    left->axisDirection = -1;
    left->SetDigitalAxisSensitivity(6);
    left->Press();
    Frame(5);
    // Sensitivity 6 gives 0.1 a frame, so five frames make 0.5, negative through axisDirection.
    EXPECT_NEAR(player->GetAxis("Horizontal"), -0.5f, 1e-4f);
    auto* hb = GameObject::Create("HB")->AddComponent<InputMapping::TouchButton>();
    hb->actionName = "Handbrake";
    hb->isAxis = false;
    hb->Press();
    Frame(1);
    EXPECT_TRUE(player->GetButtonDown("Handbrake"));
    Frame(1);
    EXPECT_TRUE(player->GetButton("Handbrake"));
    EXPECT_FALSE(player->GetButtonDown("Handbrake"));
}

}  // namespace
