// The truck's trailer in the game scene: the start-up gives a tractor its
// trailer, hidden and uncoupled until goods are loaded; loading shows it on
// the fifth wheel, coupled, with the chase camera farther back and the job's
// goods flag stored at once; unloading uncouples and hides it; a resumed job
// with goods on board has it coupled behind the truck at the stored pose.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/input_mapping.h"
#include "platform/pathfinding/path_finder.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/storage/player_prefs.h"
#include "trip/game_creater.h"
#include "trip/game_scene_fixture.h"
#include "trip/jobs_data_manager.h"
#include "trip/player_controller.h"
#include "trip/truck_trailer_controller.h"
#include "vehicle/cameras/chase_fit.h"
#include "vehicle/cameras/player_camera.h"
#include "vehicle/driver_manager.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/package/chase_camera.h"
#include "vehicle/package/truck_trailer.h"
#include "vehicle/package/vehicle_scene.h"
#include "vehicle/player.h"
#include "vehicle/truck_config.h"
#include "vehicle/vehicle_body_spec.h"
#include "vehicle/data_manager.h"
#include "vehicle/vehicle_model_builder.h"
#include "world/building_manager.h"
#include "world/config_data_manager.h"
#include "world/navigation_manager.h"
#include "world/world_templates.h"

using namespace Platform;

namespace {

class TrailerInTrip : public TestSupport::GameSceneTest {
protected:
    VehiclePhysics::ChaseCamera* chase = nullptr;

    void SetUp() override {
        GameSceneTest::SetUp();
        Engine::BuildScope scope;
        GameObject* rig = GameObject::Create("CameraRig");
        chase = rig->AddComponent<VehiclePhysics::ChaseCamera>();
        rig->AddComponent<PlayerCamera>();
    }

    JobDataObject& StartJob() { return GameSceneTest::StartJob("7:12_1:15_1:1"); }
    static VehiclePhysics::CarController* Car() { return VehiclePhysics::VehicleScene::activePlayerVehicle(); }
    static TruckTrailerController* Controller() {
        return Car() ? Car()->GetComponent<TruckTrailerController>() : nullptr;
    }
    static VehiclePhysics::TruckTrailer* Trailer() {
        TruckTrailerController* c = Controller();
        return c && c->trailer ? c->trailer->GetComponent<VehiclePhysics::TruckTrailer>() : nullptr;
    }
    // The hitch's distance from the tractor's fifth wheel, metres.
    static float HitchGap() {
        const Vector3 fifth = Car()->transform()->TransformPoint(VehicleModelBuilder::FifthWheel(Car()->gameObject()));
        return Vector3::Distance(Trailer()->transform()->TransformPoint(Trailer()->hitch), fifth);
    }
    static bool StoredGoodsFlag() {
        return PlayerPrefs::GetString("MissionJobData").find(";True;") != std::string::npos;
    }
    static const TruckData& Shown() { return *TruckConfig::Instance()->CurrentShowTruckData(); }
};

TEST_F(TrailerInTrip, LoadingShowsAndCouplesTheTrailerAndUnloadingTakesItAway) {
    StartJob();
    Run();
    ASSERT_TRUE(Controller() && Trailer()) << "the shown truck is a tractor";
    EXPECT_EQ(Trailer()->transform()->parent(), Car()->transform());
    EXPECT_EQ(Car()->GetComponent<Player>()->trailer.get(), Trailer()->gameObject());
    EXPECT_FALSE(Trailer()->gameObject()->activeSelf());
    EXPECT_FALSE(Trailer()->attached());
    const ChaseFit alone = ChaseFitFor(Shown(), false), towing = ChaseFitFor(Shown(), true);
    EXPECT_FLOAT_EQ(chase->TPSDistance, alone.distance);
    EXPECT_FLOAT_EQ(chase->TPSHeight, alone.height);

    PlayerController::Instance()->SetGoodsLoad(true);
    EXPECT_TRUE(StoredGoodsFlag()) << "stored when loaded";
    Frame();
    EXPECT_TRUE(Trailer()->gameObject()->activeSelf());
    ASSERT_TRUE(Trailer()->attached());
    EXPECT_EQ(Car()->attachedTrailer.get(), Trailer());
    EXPECT_LT(HitchGap(), 0.01f);
    EXPECT_LT(Quaternion::Angle(Trailer()->transform()->rotation(), Car()->transform()->rotation()), 0.5f);
    EXPECT_FLOAT_EQ(chase->TPSDistance, towing.distance);
    EXPECT_FLOAT_EQ(chase->TPSHeight, towing.height);
    Seconds(2.0);  // standing coupled, the two settle together
    EXPECT_LT(HitchGap(), 0.05f);

    PlayerController::Instance()->SetGoodsLoad(false);
    EXPECT_FALSE(StoredGoodsFlag()) << "stored when unloaded";
    Frame();
    EXPECT_FALSE(Trailer()->gameObject()->activeSelf());
    EXPECT_FALSE(Trailer()->attached());
    EXPECT_EQ(Car()->attachedTrailer.get(), nullptr);
    EXPECT_FLOAT_EQ(chase->TPSDistance, alone.distance);
}

TEST_F(TrailerInTrip, ARefreshedTrailerIsCoupledInTheOldOnesPlace) {
    StartJob();
    Run();
    PlayerController::Instance()->SetGoodsLoad(true);
    Frame();
    Ref<VehiclePhysics::TruckTrailer> old = Trailer();
    Ref<GameObject> oldObject = Trailer()->gameObject();
    ASSERT_TRUE(old && old->attached());
    VehiclePhysics::TruckTrailer* fresh =
        VehicleModelBuilder::BuildCarriedTrailer(Car(), TruckConfig::Instance()->truckBodyList.back().get(), 0.0f);
    Controller()->onRefreshTrailer(fresh->gameObject(), 0);
    Frame();
    EXPECT_FALSE(old);
    EXPECT_FALSE(oldObject);
    ASSERT_EQ(Trailer(), fresh);
    EXPECT_TRUE(fresh->gameObject()->activeSelf());
    EXPECT_TRUE(fresh->attached());
    EXPECT_EQ(Car()->attachedTrailer.get(), fresh);
    EXPECT_LT(HitchGap(), 0.05f);
}

TEST_F(TrailerInTrip, AResumedJobWithGoodsHasItsTrailerCoupledBehindTheStoredPose) {
    JobDataObject& job = StartJob();
    job.truckID = Shown().id;
    job.isGoodsLoad = true;
    job.playerPosition = Vector3(1234.5f, 3.0f, -678.25f);
    job.playerAngle = Vector3(0, 90, 0);
    job.SaveData();
    Run();
    ASSERT_TRUE(Trailer());
    ASSERT_TRUE(Trailer()->attached());
    EXPECT_TRUE(Trailer()->gameObject()->activeSelf());
    // The truck stands at the origin, facing the stored way; the trailer
    // straight behind it on the fifth wheel.
    EXPECT_LT(std::hypot(Car()->transform()->position().x, Car()->transform()->position().z), 1e-2f);
    EXPECT_LT(Quaternion::Angle(Car()->transform()->rotation(), Quaternion::Euler(Vector3(0, 90, 0))), 0.5f);
    EXPECT_LT(HitchGap(), 0.05f);
    EXPECT_LT(Quaternion::Angle(Trailer()->transform()->rotation(), Car()->transform()->rotation()), 1.0f);
    EXPECT_LT(Vector3::Dot(Trailer()->transform()->position() - Car()->transform()->position(), Car()->transform()->forward()),
              -5.0f);
}

// The goods weigh what the order says while they are on board: on the
// coupled trailer, under the real joint, with the tractor's springs
// carrying the kingpin load; the truck pulls them away on the player's
// throttle; unloading takes the mass off again.
TEST_F(TrailerInTrip, LoadedGoodsWeighOnTheCoupledTrailerAndTheTractorPullsThemByHand) {
    JobDataObject& job = StartJob();
    Run();
    ASSERT_TRUE(Trailer());
    const float goods = job.jobsData->JobGoodsWeight() * 1000.0f;
    ASSERT_GT(goods, 10000.0f) << "a tractor's order";
    auto* body = Trailer()->GetComponent<Rigidbody>();
    const float empty = body->mass();
    EXPECT_FLOAT_EQ(Trailer()->payload, 0.0f) << "nothing on board before loading";

    // Loaded at once, while the rig still drops onto its springs from its
    // spawn height: the loaded trailer lands on its wheels, not through them.
    PlayerController::Instance()->SetGoodsLoad(true);
    Frame();
    ASSERT_TRUE(Trailer()->attached());
    ASSERT_TRUE(Trailer()->joint()) << "coupled by the joint, not carried along";
    EXPECT_FLOAT_EQ(Trailer()->payload, goods);
    EXPECT_FLOAT_EQ(body->mass(), empty + goods);
    EXPECT_GT(Trailer()->KingpinLoad(), 0.25f * body->mass() * 9.81f) << "the goods press on the fifth wheel";
    Seconds(2.0);
    // Neither the tractor's springs nor the trailer's sit on their stops.
    for (Platform::WheelCollider* w : Car()->AllWheels()) EXPECT_LT(w->compression(), 0.8f) << w->name();
    for (auto& w : Trailer()->wheels) EXPECT_LT(w->compression(), 0.8f) << w->name();

    // The player's throttle, through the input bridge.
    ASSERT_FALSE(Car()->externalController);
    InputMapping::InputManager::Hold("Vertical", 1.0f, 6.0f);
    Seconds(6.0);
    EXPECT_GT(Car()->speed, 15.0f) << "a full trailer pulls away";
    EXPECT_LT(HitchGap(), 0.2f);
    EXPECT_FLOAT_EQ(body->mass(), empty + goods);
    InputMapping::InputManager::ClearHolds();

    PlayerController::Instance()->SetGoodsLoad(false);
    Frame();
    EXPECT_FALSE(Trailer()->attached());
    EXPECT_FLOAT_EQ(Trailer()->payload, 0.0f);
    EXPECT_FLOAT_EQ(body->mass(), empty);
}

// A rigid truck carries the goods on its own body.
TEST_F(TrailerInTrip, ARigidTruckCarriesTheGoodsOnItsOwnBody) {
    DataManager::SetSelectShowTruckID("4");  // a heavy rigid truck
    JobDataObject& job = StartJob();
    Run();
    ASSERT_TRUE(Car());
    EXPECT_EQ(Controller(), nullptr);
    const float empty = Car()->rigid()->mass();
    PlayerController::Instance()->SetGoodsLoad(true);
    Frame();
    const float goods = job.jobsData->JobGoodsWeight() * 1000.0f;
    EXPECT_FLOAT_EQ(Car()->payload, goods);
    EXPECT_FLOAT_EQ(Car()->rigid()->mass(), empty + goods);
    Seconds(2.0);
    for (Platform::WheelCollider* w : Car()->AllWheels()) EXPECT_LT(w->compression(), 0.8f) << w->name();
    PlayerController::Instance()->SetGoodsLoad(false);
    Frame();
    EXPECT_FLOAT_EQ(Car()->rigid()->mass(), empty);
}

TEST_F(TrailerInTrip, AVehicleWithoutFifthWheelGetsNoTrailer) {
    DataManager::SetSelectShowTruckID("2");  // a light truck
    StartJob();
    Run();
    ASSERT_TRUE(Car());
    EXPECT_EQ(Controller(), nullptr);
    EXPECT_EQ(Car()->GetComponent<Player>()->trailer.get(), nullptr);
}

// The chase view frames the whole vehicle: farther back and higher with the
// trailer, and far enough behind to see the trailer's rear.
TEST_F(TrailerInTrip, TheTrailerMovesTheChaseCameraBackAndUpToFrameItsRear) {
    const ChaseFit alone = ChaseFitFor(Shown(), false), towing = ChaseFitFor(Shown(), true);
    EXPECT_GT(towing.distance, alone.distance);
    EXPECT_GT(towing.height, alone.height);
    const float rear = VehicleBodySpec::Get(VehicleBodySpec::KeyOf(Shown())).length * 0.5f +
                       VehicleBodySpec::Get("trailer").length;
    EXPECT_GT(towing.distance, rear);
    // The set-up of the camera never brings it nearer.
    chase->TPSDistance = 100.0f;
    FitChaseToVehicle(*chase, Shown(), true);
    EXPECT_FLOAT_EQ(chase->TPSDistance, 100.0f);
    EXPECT_FLOAT_EQ(chase->TPSHeight, towing.height);
}

}  // namespace
