/*
 * Checks when PlayerPoint saves a vehicle's pose, when it puts the vehicle back and how its range
 * tests answer. The fixture places the vehicle, adds the component and lets 2.5 seconds pass, so
 * each test starts with both poses saved at (100, 10, 100). The tests then change the host's
 * readings or the transform and step a frame to let the component react.
 */
#include <gtest/gtest.h>

#include "platform/physics/rigidbody.h"
#include "world/player_point.h"
#include "world_fixture.h"

using namespace Platform;
using namespace WorldTest;

class SafePoint : public WorldFixture {
protected:
    PlayerPoint* pp = nullptr;
    // References into the host's vehicle, so a plain assignment in a test changes the reading
    // itself.
    float& speed = host.vehicle.speedKmh;
    float& vertical = host.vehicle.verticalSpeed;
    int& wheels = host.vehicle.wheels;
    void SetUp() override {
        WorldFixture::SetUp();
        wheels = 4;
        vehicle->transform()->SetPosition({100, 10, 100});
        pp = vehicle->AddComponent<PlayerPoint>();
        Seconds(2.5);  // the start routine has saved both poses
    }
};

TEST_F(SafePoint, SafePoseFollowsSteadyDrivingOnly) {
    EXPECT_EQ(pp->lastReflashLocalPosition, Vector3(100, 10, 100));
    vehicle->transform()->SetPosition({140, 10, 100});
    vertical = 3;
    speed = 40;
    Frame();
    EXPECT_EQ(pp->lastTruckLocalPosition, Vector3(100, 10, 100)) << "airborne";
    vertical = 0;
    Frame();
    EXPECT_EQ(pp->lastTruckLocalPosition, Vector3(140, 10, 100));
    vehicle->transform()->SetPosition({200, 10, 100});
    wheels = 3;
    Frame();
    EXPECT_EQ(pp->lastTruckLocalPosition, Vector3(140, 10, 100)) << "not on all wheels";
}

TEST_F(SafePoint, FallFarBelowTheResetHeightRestoresTheResetPoseAndStopsTheBody) {
    auto* body = vehicle->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    vertical = -50;
    // The saved height is 10: 499 below it leaves the vehicle falling, 501 below brings it back,
    // so the limit lies between the two.
    vehicle->transform()->SetPosition({100, 10 - 499, 100});
    Frame();
    EXPECT_FLOAT_EQ(vehicle->transform()->position().y, 10 - 499.0f);
    vehicle->transform()->SetPosition({100, 10 - 501, 100});
    body->SetVelocity({3, -50, 0});
    body->SetAngularVelocity({0, 1, 0});
    Frame();
    EXPECT_EQ(vehicle->transform()->position(), Vector3(100, 10, 100));
    EXPECT_EQ(body->velocity(), Vector3::zero);
    EXPECT_EQ(body->angularVelocity(), Vector3::zero);
}

TEST_F(SafePoint, RangeTestsNeedThePointAndLookForward) {
    GameObject* ahead = GameObject::Create("ahead");
    ahead->transform()->SetPosition({100, 10, 150});
    GameObject* behind = GameObject::Create("behind");
    behind->transform()->SetPosition({100, 10, 60});
    // The distance is exactly 50 (150 - 100), so the limit itself counts as inside.
    EXPECT_TRUE(PlayerPoint::IsIn(ahead->transform(), 50));
    EXPECT_FALSE(PlayerPoint::IsIn(ahead->transform(), 49));
    EXPECT_TRUE(PlayerPoint::IsInForward(ahead->transform(), 60));
    // This one is 40 away, well within 60, so its direction alone makes the answer false.
    EXPECT_FALSE(PlayerPoint::IsInForward(behind->transform(), 60));
    Object::DestroyImmediate(pp);
    EXPECT_FALSE(PlayerPoint::IsIn(ahead->transform(), 1000));
}
