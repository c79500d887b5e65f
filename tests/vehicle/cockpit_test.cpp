/*
 * Tests the cab's moving parts: wipers, the fade of wet glass and the jointed cab body.
 * HelperCockpit runs wipers and glass as tweens, so those tests start an effect, step time and
 * read the angle or the alpha. Cockpit puts the cab on a rigid body of its own, and that test
 * drives a spawned vehicle to see whether the joint holds.
 */
#include <gtest/gtest.h>

#include "vehicle/cockpit.h"
#include "vehicle_drive_fixture.h"

using namespace Platform;
using namespace VehicleTest;

namespace {

class CockpitTest : public DriveFixture {};

TEST_F(CockpitTest, WiperSwingFollowsItsSettingsAndOnlyTwoWipersSwing) {
    auto* h = GameObject::Create("Interior")->AddComponent<HelperCockpit>();
    h->wiperRotationDirection = {0, 0, 1};
    // A maximum of 0 stands for the default of 90 degrees. The opposite setting flips the sign, so
    // 30 without it gives -30 about the z axis.
    struct Row {
        float max;
        bool opposite;
        float z;
    } rows[] = {{0, true, 90}, {0, false, -90}, {30, false, -30}};
    for (auto r : rows) {
        h->wiperMaxRotation = r.max;
        h->wipersOppositeDirection = r.opposite;
        EXPECT_EQ(h->WiperSwing(), Vector3(0, 0, r.z));
    }
    // One wiper more than can swing; the third must stay at rest.
    for (int i = 0; i < 3; ++i) h->wipers.push_back(GameObject::Create("Wiper", h->transform())->transform());
    h->WiperStart();
    EXPECT_EQ(h->tweeners.size(), 2u);
    Seconds(0.3);
    EXPECT_GT(std::fabs(h->wipers[0]->localEulerAngles().z), 1.0f);
    EXPECT_NEAR(h->wipers[2]->localEulerAngles().z, 0.0f, 1e-3f);
    // Starting again while the wipers run must not stack a second pair of tweens on them.
    h->WiperStart();
    EXPECT_EQ(h->tweeners.size(), 2u);
    h->WiperStop();
    EXPECT_TRUE(h->tweeners.empty());
}

TEST_F(CockpitTest, AnOppositeFadeTakesOverFromTheRunningOne) {
    GameObject* go = GameObject::Create("Interior");
    auto glass = std::make_shared<Material>("Glass");
    glass->color = Color(0.2f, 0.3f, 0.4f, 1.0f);
    HelperCockpit* h = nullptr;
    {
        // The glass list and the fade switch have to be set before start-up, which runs as the
        // scope closes and clears the alpha while keeping the colour.
        Engine::BuildScope scope;
        h = go->AddComponent<HelperCockpit>();
        h->glasses = {glass};
        h->fadeEffect = true;
        h->weatherEffect = GameObject::Create("Rain", go->transform());
    }
    EXPECT_FLOAT_EQ(glass->color.a, 0.0f);
    EXPECT_FLOAT_EQ(glass->color.r, 0.2f);
    h->GlassEfect(true);
    EXPECT_TRUE(h->weatherEffect->activeSelf());
    Seconds(0.5);
    // Reverses the fade halfway. If the first tween kept running, it would go on raising the alpha
    // against the second one.
    h->GlassEfect(false);
    Seconds(1.5);
    EXPECT_LE(glass->color.a, 0.0f) << "the fade-in no longer writes";
    h->GlassEfect(true);
    Seconds(1.2);
    EXPECT_GE(glass->color.a, 1.0f);
    // No time is stepped after this call, so the glass must clear and the rain must stop at once,
    // without a fade.
    h->WiperControl();
    EXPECT_FLOAT_EQ(glass->color.a, 0.0f);
    EXPECT_FALSE(h->weatherEffect->activeSelf());
}

TEST_F(CockpitTest, CabHangsOnItsOwnJointedBody) {
    auto* car = Spawn("1");
    Cockpit* cab = car->GetComponentInChildren<Cockpit>(true);
    ASSERT_TRUE(cab);
    GameObject* tpl = GameObject::Create("CabJoint");
    tpl->AddComponent<Rigidbody>()->SetMass(500);
    auto* j = tpl->AddComponent<ConfigurableJoint>();
    // All linear axes are locked and only a tilt of three degrees either way about x is free, so
    // the cab can nod but not drift.
    j->SetXMotion(ConfigurableJointMotion::Locked);
    j->SetYMotion(ConfigurableJointMotion::Locked);
    j->SetZMotion(ConfigurableJointMotion::Locked);
    j->SetAngularXMotion(ConfigurableJointMotion::Limited);
    j->SetLowAngularXLimit({-3});
    j->SetHighAngularXLimit({3});
    j->SetAngularYMotion(ConfigurableJointMotion::Locked);
    j->SetAngularZMotion(ConfigurableJointMotion::Locked);
    // An inactive template does not take part in the simulation itself.
    tpl->SetActive(false);
    cab->cockpitJoint = tpl;
    cab->COM = GameObject::Create("CabCOM", cab->transform())->transform();
    // Reads the template and the centre of mass, so both are assigned first. Afterwards the new
    // body sits between the vehicle and the cab in the hierarchy.
    cab->CockpitJoint();
    ASSERT_TRUE(cab->rigid);
    EXPECT_EQ(cab->transform()->parent(), cab->rigid->transform());
    EXPECT_EQ(cab->rigid->transform()->parent(), car->transform());
    // Full throttle for two seconds would leave a loosely attached cab well behind the vehicle.
    car->gasInput = 1;
    Step(2.0f);
    EXPECT_LT(Vector3::Distance(cab->rigid->transform()->position(), car->transform()->position()), 0.2f)
        << "the cab body stays on the frame";
}

}  // namespace
