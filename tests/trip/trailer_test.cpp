/*
 * Checks that TruckTrailerController keeps the trailer object, the coupling and the chase camera's
 * distance in step with whether goods are loaded, using simple doubles for the coupling and the
 * wheels. Goods are switched on the player, and the controller follows within the next frames.
 * Restoring wheel suspension and choosing the model a flatbed carries are covered as well.
 */
#include "trip/truck_trailer_controller.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/prefabs.h"
#include "vehicle/cameras/player_camera.h"
#include "vehicle/package/chase_camera.h"
#include "trip_fixture.h"

namespace {

class Coupling : public TripTrailerCoupling {
public:
    int attaches = 0, detaches = 0;
    void AttachTrailer() override { ++attaches; }
    void DetachTrailer() override { ++detaches; }
};

class Wheel : public TripTrailerWheel {
public:
    float distance;
    explicit Wheel(float d) : distance(d) {}
    float suspensionDistance() const override { return distance; }
    void SetSuspensionDistance(float d) override { distance = d; }
};

class Trailer : public TestSupport::TripTest {
protected:
    Coupling coupling;
    TruckTrailerController* truck = nullptr;
    VehiclePhysics::ChaseCamera* chase = nullptr;
    void SetUp() override {
        TripTest::SetUp();
        Platform::GameObject* rig = Platform::GameObject::Create("CameraRig");
        chase = rig->AddComponent<VehiclePhysics::ChaseCamera>();
        rig->AddComponent<PlayerCamera>();
        truck = Player()->gameObject()->AddComponent<TruckTrailerController>();
        truck->trailer = Platform::GameObject::Create("Trailer", truck->transform());
        truck->coupling = &coupling;
        truck->unTrailerDistence = 12;
    }
};

TEST_F(Trailer, CouplingFollowsGoodsLoadedDuringTheTrip) {
    StartJob();
    Frame(2);
    EXPECT_FALSE(truck->trailer->activeSelf());
    EXPECT_EQ(coupling.attaches, 0);
    // 12 is the distance set up for driving without a trailer; the 20 checked further down is the
    // one used with it.
    EXPECT_FLOAT_EQ(chase->TPSDistance, 12);
    Player()->SetGoodsLoad(true);
    Frame(2);
    EXPECT_TRUE(truck->trailer->activeSelf());
    EXPECT_EQ(coupling.attaches, 1);
    EXPECT_FLOAT_EQ(chase->TPSDistance, 20);
    truck->SetAttached(true);  // the same value: nothing happens
    EXPECT_EQ(coupling.attaches, 1);
    Player()->SetGoodsLoad(false);
    Frame();
    EXPECT_EQ(coupling.detaches, 1);
    EXPECT_FALSE(truck->trailer->activeSelf());
}

TEST_F(Trailer, WithoutAJobManagerTheTrailerIsAlwaysCoupled) {
    // No job is started here, so nothing says whether goods are loaded, and the trailer counts as
    // attached.
    Frame(2);
    EXPECT_TRUE(truck->Attached());
    EXPECT_EQ(coupling.attaches, 1);
}

TEST_F(Trailer, EachWheelGetsBackItsOwnSuspension) {
    // The two values differ so that a wheel given its neighbour's distance would show. The first
    // must be back after one frame and stay untouched by the next step.
    Wheel a(0.3f), b(0.5f);
    truck->wheelColliders = {&a, &b};
    truck->StartCoroutine(truck->SetWheelCollider());
    Frame();
    EXPECT_FLOAT_EQ(a.distance, 0.3f);
    Frame();
    EXPECT_FLOAT_EQ(a.distance, 0.3f);
    EXPECT_FLOAT_EQ(b.distance, 0.5f);
}

TEST_F(Trailer, AFlatbedWhoseGoodsHaveNoModelCarriesTheEmptyCrate) {
    JobDataObject& job = StartJob();
    job.jobsData->trailerTypeName = TruckTrailerGood::kFlatbed;
    // No model is registered under this name, so the flatbed falls back to the crate registered
    // below.
    job.jobsData->goodsName = "无此货物";
    Platform::Prefabs::Register("model/trail/空木箱", [](Platform::Transform* parent) {
        return Platform::GameObject::Create("空木箱", parent);
    });
    auto* part = Platform::GameObject::Create("TrailerPart", truck->trailer->transform());
    part->AddComponent<TruckTrailerGood>();
    Player()->SetGoodsLoad(true);  // the trailer shows with the goods
    Frame(2);
    ASSERT_EQ(part->transform()->childCount(), 1);
    EXPECT_EQ(part->transform()->GetChild(0)->name(), "空木箱");
    // The registration is not tied to the scene objects, so it is removed to keep later tests from
    // finding it.
    Platform::Prefabs::Unregister("model/trail/空木箱");
}

}  // namespace
