#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "vehicle_drive_fixture.h"

using namespace Platform;
using namespace VehicleTest;
using VehiclePhysics::CarController;

namespace {

class DrivingAidsTest : public DriveFixture {
protected:
    // The angle between the body's heading and its travel on the ground, degrees.
    static float SideSlip(CarController* c) {
        Vector3 v = c->rigid()->velocity();
        v.y = 0;
        if (v.magnitude() < 1.0f) return 0.0f;
        Vector3 f = c->transform()->forward();
        f.y = 0;
        return Vector3::Angle(f, v);
    }
    // A shipped car on worn rear tyres driven by its inputs alone: up to
    // 70 km/h, then off the gas into a sharp turn. The peak side slip.
    float LooseRearTurn(bool esp, float steer) {
        CarController* car = Spawn("7");
        car->externalController = true;
        car->ESP = esp;
        for (auto* w : {car->RearLeftWheelCollider.get(), car->RearRightWheelCollider.get()}) {
            WheelFrictionCurve c = w->sidewaysFriction();
            c.extremumValue *= 0.6f;
            c.asymptoteValue *= 0.6f;
            w->SetSidewaysFriction(c);
        }
        car->gasInput = 1.0f;
        for (int i = 0; i < 3000 && car->speed < 70.0f; ++i) Step(0.02f);
        EXPECT_GE(car->speed, 70.0f);
        car->gasInput = 0.0f;
        car->steerInput = steer;
        float slip = 0.0f;
        for (int i = 0; i < 150; ++i) {
            Step(0.02f);
            slip = std::max(slip, SideSlip(car));
        }
        Object::DestroyImmediate(car->gameObject());
        return slip;
    }
};

TEST_F(DrivingAidsTest, StabilityControlCatchesALooseRear) {
    for (float steer : {0.6f, -0.6f}) {  // right and left
        const float plain = LooseRearTurn(false, steer);
        const float held = LooseRearTurn(true, steer);
        std::printf("steer %+.1f, peak side slip: without stability control %.1f deg, with %.1f deg\n", steer, plain,
                    held);
        EXPECT_GT(plain, 60.0f) << "without it the car spins; steer " << steer;
        EXPECT_LT(held, 20.0f) << "stability control holds it near its heading; steer " << steer;
    }
}

}  // namespace
