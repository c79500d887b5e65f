/*
 * Exercises the cameras around a spawned vehicle, together with two small helpers that need no
 * vehicle. PlayerCamera turns the game's modes and button presses into modes of the package's
 * ChaseCamera, whose mode is stored in the preferences and picked up by the next rig.
 * PlayerCameraController takes the camera off the rig for the showcase and gives it back. The
 * vehicle has to be spawned before Rig, which hands the active vehicle to the chase camera.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/input/input.h"
#include "platform/storage/player_prefs.h"
#include "vehicle/cameras/camera_controller.h"
#include "vehicle/cameras/player_camera.h"
#include "vehicle/player.h"
#include "vehicle/vinyls/rotate.h"
#include "vehicle_drive_fixture.h"

using namespace Platform;
using namespace VehicleTest;

namespace {

class CameraModesTest : public DriveFixture {
protected:
    GameObject* Rig() {
        // Holds start-up back until the function returns, so the components find the camera and
        // the target already set and can use each other.
        Engine::BuildScope scope;
        GameObject* rig = GameObject::Create("CameraRig");
        auto* chase = rig->AddComponent<VehiclePhysics::ChaseCamera>();
        GameObject* cam = GameObject::Create("Main Camera", rig->transform());
        cam->SetTag("MainCamera");
        chase->cam = cam->AddComponent<Camera>();
        chase->SetTarget(VehiclePhysics::VehicleScene::activePlayerVehicle());
        rig->AddComponent<PlayerCamera>();
        rig->AddComponent<PlayerCameraController>();
        return rig;
    }
};

TEST_F(CameraModesTest, GameModesMapOntoThePackageCamera) {
    Spawn("1");
    Rig();
    Frame(1);
    PlayerCamera* pc = PlayerCamera::Instance();
    auto* chase = pc->chaseCamera.get();
    struct Case {
        PlayerCamera::CameraMode mode;
        int packageMode;
    };
    // The cab and co-driver views share package mode 1. Tps comes last so that the checks after
    // the loop begin in the chase view.
    for (Case c : {Case{PlayerCamera::CameraMode::Top, 5}, Case{PlayerCamera::CameraMode::Wheel, 2},
                   Case{PlayerCamera::CameraMode::Fps, 1}, Case{PlayerCamera::CameraMode::FpsCopilot, 1},
                   Case{PlayerCamera::CameraMode::Tps, 0}}) {
        pc->ChangeCamera(c.mode);
        EXPECT_EQ(chase->cameraMode, c.packageMode);
        EXPECT_EQ(pc->cameraIdx, 0) << "other Parts' modes leave the index";
    }
    EXPECT_FALSE(chase->useOrbitInTPSCameraMode);
    pc->ChangeCamera(PlayerCamera::CameraMode::TpsOrbit);
    EXPECT_TRUE(chase->useOrbitInTPSCameraMode);
    // The plain number takes a different overload from the named modes, which is why its range has
    // to be checked.
    pc->ChangeCamera(9);  // out of range: nothing
    EXPECT_EQ(chase->cameraMode, 0);

    // Three presses from a fresh scene: 0 -> 1 -> 0 -> 1.
    for (int i = 0; i < 3; ++i) pc->ChangeCamera();
    EXPECT_EQ(pc->cameraIdx, 1);
    EXPECT_EQ(chase->cameraMode, 1);
    // The hood view sits at the vehicle's cab marker.
    Frame(1);
    EXPECT_LT(Vector3::Distance(chase->transform()->position(), chase->hoodCamera->position()), 1e-3f);

    // The load-passenger view: nothing in the hood view, the orbit in the chase view.
    pc->ChangeToLoadPassenger();
    EXPECT_EQ(chase->cameraMode, 1);
    pc->ChangeCamera(PlayerCamera::CameraMode::Tps);
    pc->ChangeToLoadPassenger();
    EXPECT_FLOAT_EQ(chase->orbitX, 230.0f);
    EXPECT_FLOAT_EQ(chase->orbitY, 0.0f);
}

TEST_F(CameraModesTest, ThePackageModeIsStoredAndRestoredInTheNextScene) {
    Spawn("7");
    GameObject* rig = Rig();
    Frame(2);
    // Changes the mode on the package camera directly, without PlayerCamera, to show that the
    // package does the storing itself.
    rig->GetComponent<VehiclePhysics::ChaseCamera>()->ChangeCamera(2);
    Frame(1);
    // The default of -1 is no camera mode, so a key that was never written fails the check.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerCameraMode", -1), 2);

    // Next scene: the cached value and the store agree; the controller sets it at its start.
    Object::DestroyImmediate(rig);
    GameObject* again = Rig();
    Frame(2);
    EXPECT_EQ(again->GetComponent<VehiclePhysics::ChaseCamera>()->cameraMode, 2);
}

// The cab view kept from the last scene: the game's index follows it, so
// the camera button's next press goes back to the chase view.
TEST_F(CameraModesTest, ARestoredCabViewStartsTheGameIndexInTheCab) {
    Spawn("1");
    GameObject* rig = Rig();
    Frame(2);
    PlayerCamera::Instance()->ChangeCamera();
    Frame(1);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerCameraMode", -1), 1);
    Object::DestroyImmediate(rig);
    Rig();
    Frame(2);
    PlayerCamera* pc = PlayerCamera::Instance();
    EXPECT_EQ(pc->chaseCamera->cameraMode, VehiclePhysics::ChaseCamera::FPS);
    EXPECT_EQ(pc->cameraIdx, 1);
    // With an index restarted at 0, this press would select the cab again and the player would see
    // no change.
    pc->ChangeCamera();
    EXPECT_EQ(pc->chaseCamera->cameraMode, VehiclePhysics::ChaseCamera::TPS);
}

TEST_F(CameraModesTest, ShowcaseCirclesTheVehicleAndReturnsUnderTheRig) {
    Spawn("7");
    GameObject* rig = Rig();
    Frame(1);
    auto* ctl = PlayerCameraController::Instance();
    Transform* cam = ctl->cam->transform();
    ctl->SetCamera(PlayerCameraStage::RoundPlayer);
    // The chase camera is switched off during the showcase, otherwise both would place the camera.
    EXPECT_FALSE(rig->GetComponent<VehiclePhysics::ChaseCamera>()->enabled());
    Frame(30);
    EXPECT_NE(cam->parent(), rig->transform());
    // Leaves a turned orbit behind, so the check for zero below proves that the return resets it.
    rig->GetComponent<VehiclePhysics::ChaseCamera>()->SetOrbit(30, 10);
    ctl->SetCamera(PlayerCameraStage::Chase);
    EXPECT_EQ(cam->parent(), rig->transform());
    EXPECT_FLOAT_EQ(rig->GetComponent<VehiclePhysics::ChaseCamera>()->orbitX, 0.0f);
    // Taken after the camera is back under the rig but before a frame moves it, so it is the full
    // distance to be eased away. Sixty frames have to remove at least nine tenths of it.
    float before = cam->localPosition().magnitude();
    Frame(60);
    EXPECT_LT(cam->localPosition().magnitude(), before * 0.1f + 1e-3f) << "eases back to the rig's origin";
}

TEST_F(CameraModesTest, CameraBindingFindsOnlyTheCameraOfItsVehicle) {
    using Tarn::VehicleSimulationEngine::Utility::SceneUtility;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* camA = GameObject::Create("CamA");
    camA->AddComponent<Camera>();
    auto* ccA = camA->AddComponent<CameraController>();
    // Stops the controller from choosing a vehicle by itself, so the binding to A comes only from
    // InitVehicle.
    ccA->autoFindVehicle = false;
    ccA->InitVehicle(a);
    EXPECT_EQ(SceneUtility::FindCamera(a), camA->GetComponent<Camera>());
    EXPECT_EQ(SceneUtility::FindCamera(b), nullptr) << "bound to A, never B's fallback";
    // The cached camera destroyed: searched again and the new one cached.
    Object::DestroyImmediate(camA);
    GameObject* camA2 = GameObject::Create("CamA2");
    camA2->AddComponent<Camera>();
    camA2->AddComponent<CameraController>()->InitVehicle(a);
    EXPECT_EQ(SceneUtility::FindCamera(a), camA2->GetComponent<Camera>());
    // Unbinding disables the controller.
    camA2->GetComponent<CameraController>()->InitVehicle(nullptr);
    EXPECT_FALSE(camA2->GetComponent<CameraController>()->enabled());
}

TEST(RaycastHitComparerTest, HitsWithoutAColliderSortLastAsAStrictWeakOrdering) {
    using Cmp = Tarn::VehicleSimulationEngine::Utility::SceneUtility::RaycastHitComparer;
    // There is no fixture here, so the engine is started and shut down by hand.
    Engine::Init();
    auto* c = GameObject::Create("C")->AddComponent<BoxCollider>();
    std::vector<RaycastHit> hits(6);
    // Hits 1, 3 and 5 stay without a collider, mixed in between the real ones at distances 3, 1
    // and 2.
    hits[0].distance = 3;
    hits[0].collider = c;
    hits[2].distance = 1;
    hits[2].collider = c;
    hits[4].distance = 2;
    hits[4].collider = c;
    Cmp cmp;
    RaycastHit none;
    // std::sort has undefined behaviour if an element compares less than itself, so two empty hits
    // must count as equal.
    EXPECT_FALSE(cmp(none, none)) << "irreflexive";
    EXPECT_EQ(cmp.Compare(none, none), 0);
    std::sort(hits.begin(), hits.end(), cmp);
    EXPECT_FLOAT_EQ(hits[0].distance, 1);
    EXPECT_FLOAT_EQ(hits[2].distance, 3);
    for (int i = 3; i < 6; ++i) EXPECT_EQ(hits[i].collider, nullptr);
    Engine::Shutdown();
}

}  // namespace

namespace {
TEST(VinylRotateTest, OnlyTheUiListChangesAndTheHelpersFollowTheirRules) {
    using Tarn::VehicleSimulationEngine::Vinyls::Rotate;
    // The angle is first brought back by a full turn and then clamped: -400 becomes -40 and 370
    // becomes 10, both already inside their limits.
    EXPECT_FLOAT_EQ(Rotate::ClampAngle(-400, -90, 90), -40);
    EXPECT_FLOAT_EQ(Rotate::ClampAngle(370, 0, 90), 10);
    // Compares the gap between two touches before and after. The first pair moves but stays 5
    // apart, which is no enlargement; the second grows from 5 to 10.
    EXPECT_FALSE(Rotate::isEnlarge({0, 0}, {3, 4}, {1, 1}, {4, 5}));
    EXPECT_TRUE(Rotate::isEnlarge({0, 0}, {3, 4}, {0, 0}, {6, 8}));
    Engine::Init();
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetEulerAngles({0, 30, 0});
    auto* r = car->AddComponent<Rotate>();
    // A drag of 200 pixels with the button held, which must leave the car at its 30 degrees.
    Input::InjectMouseButtonDown(0);
    Input::InjectMousePosition({100, 100});
    Input::InjectMousePosition({300, 100});
    for (int i = 0; i < 5; ++i) Engine::Step(1.0 / 60);
    EXPECT_NEAR(car->transform()->eulerAngles().y, 30.0f, 1e-3f) << "nothing turns";
    EXPECT_FALSE(r->isPressLeft);
    // The values are only stored here; no frame is stepped afterwards.
    r->SetRotation(5, 40, 20);
    EXPECT_FLOAT_EQ(r->smoothY, 40);
    EXPECT_FLOAT_EQ(r->xEuler, 20);
    Engine::Shutdown();
}
}  // namespace
