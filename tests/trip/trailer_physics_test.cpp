// The trip's trailer on the road: carried by its tractor, coupled through
// the trip's coupling, it follows the truck through a curve without
// flipping, whether the truck is driven (a dynamic tractor pulling on the
// joint) or carried along its lane by the auto-drive (a kinematic tractor:
// the trailer trails its hitch and tracks inside the curve).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "framework/templates/event_handler.h"
#include "platform/core/event.h"
#include "trip/truck_trailer_controller.h"
#include "vehicle/vehicle_drive_fixture.h"

using namespace Platform;
using VehiclePhysics::CarController;
using VehiclePhysics::TruckTrailer;

namespace {

class TrailerOnTheRoad : public VehicleTest::DriveFixture {
protected:
    CarController* car = nullptr;
    TruckTrailer* trailer = nullptr;
    std::unique_ptr<PackageTrailerCoupling> coupling;

    // Tractor "1" with its carried trailer shown and coupled.
    void SetUpTractor() {
        car = Spawn("1");
        trailer = VehicleModelBuilder::BuildCarriedTrailer(car, config->truckBodyList.front().get(), 0.0f);
        ASSERT_TRUE(trailer);
        trailer->gameObject()->SetActive(true);
        coupling = std::make_unique<PackageTrailerCoupling>(trailer, car);
        coupling->AttachTrailer();
        ASSERT_TRUE(trailer->attached());
        Step(1.0f);
    }
    float HitchGap() const {
        const Vector3 fifth = car->transform()->TransformPoint(VehicleModelBuilder::FifthWheel(car->gameObject()));
        return Vector3::Distance(trailer->transform()->TransformPoint(trailer->hitch), fifth);
    }
    static float Heading(const Transform* t) { return std::atan2(t->forward().x, t->forward().z) * Mathf::Rad2Deg; }
    // The trailer's heading against the tractor's, degrees (positive: the
    // trailer points to the right of the tractor).
    float Articulation() const {
        float d = Heading(trailer->transform()) - Heading(car->transform());
        while (d > 180.0f) d -= 360.0f;
        while (d < -180.0f) d += 360.0f;
        return d;
    }
    struct Worst {
        float gap = 0.0f, tilt = 0.0f;
    };
    void Watch(Worst& w) const {
        w.gap = std::max(w.gap, HitchGap());
        w.tilt = std::max(w.tilt, Vector3::Angle(trailer->transform()->up(), Vector3::up));
    }
};

TEST_F(TrailerOnTheRoad, CouplingRaisesTheTractorsTrailerEventsAndTheWheelAdapterReadsThrough) {
    car = Spawn("1");
    trailer = VehicleModelBuilder::BuildCarriedTrailer(car, config->truckBodyList.front().get(), 0.0f);
    ASSERT_TRUE(trailer);
    EXPECT_FALSE(trailer->gameObject()->activeSelf()) << "carried hidden";
    int attached = 0, detached = 0;
    struct Listener {
        int* a;
        int* d;
        void A(TruckTrailer*) { ++*a; }
        void D(TruckTrailer*) { ++*d; }
    } l{&attached, &detached};
    Tarn::Utility::EventHandler::RegisterEvent(car->gameObject(), "OnAttachedTrailer", Bind(&l, &Listener::A));
    Tarn::Utility::EventHandler::RegisterEvent(car->gameObject(), "OnDetachTrailer", Bind(&l, &Listener::D));
    trailer->gameObject()->SetActive(true);
    PackageTrailerCoupling c(trailer, car);
    c.AttachTrailer();
    EXPECT_EQ(attached, 1);
    EXPECT_EQ(car->attachedTrailer.get(), trailer);
    c.DetachTrailer();
    EXPECT_EQ(detached, 1);
    EXPECT_EQ(car->attachedTrailer.get(), nullptr);

    PackageTrailerWheel wheel(trailer->wheels.front().get());
    const float authored = trailer->wheels.front()->suspensionDistance();
    EXPECT_FLOAT_EQ(wheel.suspensionDistance(), authored);
    wheel.SetSuspensionDistance(0.1f);
    EXPECT_FLOAT_EQ(trailer->wheels.front()->suspensionDistance(), 0.1f);
    Tarn::Utility::EventHandler::UnregisterEvent(car->gameObject(), "OnAttachedTrailer", Bind(&l, &Listener::A));
    Tarn::Utility::EventHandler::UnregisterEvent(car->gameObject(), "OnDetachTrailer", Bind(&l, &Listener::D));
}

TEST_F(TrailerOnTheRoad, ADrivenTractorPullsItThroughACurveUpright) {
    SetUpTractor();
    car->externalController = true;
    car->gasInput = 0.7f;
    Worst w;
    for (int i = 0; i < 2000 && car->speed < 45.0f; ++i) {
        Step(0.02f);
        Watch(w);
    }
    ASSERT_GE(car->speed, 45.0f);
    const float headingBefore = Heading(trailer->transform());
    car->gasInput = 0.3f;
    car->steerInput = 0.5f;
    float articulation = 0.0f;
    for (int i = 0; i < 300; ++i) {
        Step(0.02f);
        Watch(w);
        articulation = std::max(articulation, std::abs(Articulation()));
    }
    float turned = std::abs(Heading(trailer->transform()) - headingBefore);
    if (turned > 180.0f) turned = 360.0f - turned;
    EXPECT_GT(turned, 45.0f) << "the trailer went round with the truck";
    EXPECT_GT(articulation, 1.0f) << "it swings about the hitch";
    EXPECT_LT(articulation, 45.0f);
    EXPECT_LT(w.tilt, 10.0f) << "upright";
    EXPECT_LT(w.gap, 0.2f) << "the hitch stays on the fifth wheel";
}

// The auto-drive carries the tractor: kinematic, moved every frame along a
// lane, here a circle of 80 m at 22 m/s, with a jump to another place half
// way (a teleport onto a lane) and a turn on the spot.
TEST_F(TrailerOnTheRoad, AKinematicTractorTowsItAlongItsLaneTrackingInside) {
    SetUpTractor();
    car->rigid()->SetKinematic(true);
    const float radius = 80.0f, speed = 22.0f, dt = 1.0f / 60.0f;
    const Vector3 centre = car->transform()->position() + Vector3(radius, 0, 0);
    const float y = car->transform()->position().y;
    auto place = [&](float angle, const Vector3& at) {
        // Clockwise seen from above: heading = angle, turning right.
        const Vector3 p = at + Vector3(-std::cos(angle), 0, std::sin(angle)) * radius;
        car->transform()->SetPositionAndRotation(Vector3(p.x, y, p.z), Quaternion::Euler(0, angle * Mathf::Rad2Deg, 0));
    };
    Worst w;
    float angle = 0.0f;
    int frames = static_cast<int>(radius * Mathf::PI / speed / dt);  // half way round
    for (int i = 0; i < frames; ++i) {
        angle += speed * dt / radius;
        place(angle, centre);
        Engine::Step(dt);
        Watch(w);
    }
    EXPECT_TRUE(trailer->following());
    EXPECT_LT(w.gap, 0.01f);
    EXPECT_LT(w.tilt, 5.0f) << "upright";
    // A towed trailer points inside the curve, and its axles run inside the
    // tractor's circle.
    EXPECT_LT(Articulation(), -3.0f) << "it lags behind the right turn";
    EXPECT_GT(Articulation(), -20.0f);
    const Vector3 rear = trailer->transform()->TransformPoint(Vector3(0, 0, -4.0f));
    EXPECT_LT(Vector3::Distance(Vector3(rear.x, 0, rear.z), Vector3(centre.x, 0, centre.z)), radius - 0.2f);

    // Put elsewhere at once: straight behind the tractor again.
    place(angle, centre + Vector3(500, 0, 0));
    Engine::Step(dt);
    EXPECT_LT(std::abs(Articulation()), 1.0f);
    EXPECT_LT(HitchGap(), 0.01f);
    // Turned on the spot by 60 degrees in one frame (a lane joined at once): the same.
    car->transform()->Rotate(Vector3(0, 60, 0));
    Engine::Step(dt);
    EXPECT_LT(std::abs(Articulation()), 1.0f);
    EXPECT_LT(HitchGap(), 0.01f);

    // On its wheels again, at rest as the auto-drive leaves it: dynamic,
    // coupled by the joint, standing.
    car->rigid()->SetKinematic(false);
    car->rigid()->SetVelocity(Vector3::zero);
    car->rigid()->SetAngularVelocity(Vector3::zero);
    Step(2.0f);
    EXPECT_FALSE(trailer->following());
    EXPECT_LT(HitchGap(), 0.1f);
    EXPECT_LT(Vector3::Angle(trailer->transform()->up(), Vector3::up), 3.0f);
}

}  // namespace
