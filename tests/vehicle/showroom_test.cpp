/*
 * Drives the orbit camera, the vehicle showroom, its number plates and the fly-in camera with
 * injected touches and stepped frames, then checks what they leave behind. The orbit tests place
 * one car and a camera that turns round it; a one-finger drag feeds two speeds, and the speeds
 * feed the angles. The showroom tests register three small prefabs and a matching catalogue, so
 * that a stored or requested id can be followed to the model that appears. Components do their
 * work as frames run, so inputs are set before a Frame() or Seconds() call and results are read
 * after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/camera.h"
#include "platform/core/prefabs.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/text.h"
#include "trip/player_controller.h"
#include "vehicle/cameras/camera_path_from_objects.h"
#include "vehicle/cameras/camera_show_rotate.h"
#include "vehicle/cameras/car_show_controller.h"
#include "vehicle/cameras/player_camera.h"
#include "vehicle/cameras/trailer_license_plate.h"
#include "vehicle/cameras/truck_show_creater.h"
#include "vehicle/package/vehicle_scene.h"
#include "vehicle/tuning/modification_controller.h"
#include "vehicle_fixture.h"

using namespace Platform;

namespace {

// ---- the orbit camera ----

class ShowRotateTest : public VehicleTest::VehicleFixture {
protected:
    // The car stands at (2, 0, 3), off the origin, so an orbit that ignored its target's position
    // would miss the expected pose. The target is set before any frame runs.
    CameraShowRotate* Orbit() {
        GameObject* car = GameObject::Create("ShownCar");
        car->transform()->SetPosition({2, 0, 3});
        GameObject* go = GameObject::Create("ShowCamera");
        camera = go->AddComponent<Camera>();
        auto* orbit = go->AddComponent<CameraShowRotate>();
        orbit->target = car->transform();
        return orbit;
    }
    // One finger down, then moved by delta on each of the next frames.
    void Drag(const Vector2& delta, int frames) {
        Vector2 at{500, 500};
        Input::InjectTouch(0, TouchPhase::Began, at);
        Frame();
        // The frame before this loop delivers Began without movement. After it the finger is at
        // 500 plus one delta per frame, so three frames of {300, 0} end at x = 1400.
        for (int i = 0; i < frames; ++i) {
            at += delta;
            Input::InjectTouch(0, TouchPhase::Moved, at);
            Frame();
        }
    }
    // A later drag begins again with finger 0, so this one has to end first.
    void Lift() {
        Input::InjectTouch(0, TouchPhase::Ended, {500, 500});
        Frame(2);
    }
    Camera* camera = nullptr;
};

TEST_F(ShowRotateTest, AnglesAreBroughtBackOneTurnThenLimited) {
    struct Case {
        float angle, min, max, expected;
    };
    // At most one turn is taken off or added before the limits apply: 725 becomes 365, which fits
    // 0 to 720, and -370 becomes -10. Exactly -360 is left alone, and 95 needs no turn, so only
    // the limit of 90 acts on it.
    for (Case c : {Case{45, 0, 90, 45}, Case{-5, 0, 90, 0}, Case{95, 0, 90, 90}, Case{-370, -90, 90, -10},
                   Case{370, -90, 90, 10}, Case{-360, -400, 400, -360}, Case{725, 0, 720, 365}})
        EXPECT_FLOAT_EQ(CameraShowRotate::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
}

TEST_F(ShowRotateTest, ASwipeKeepsTurningAndSettlesAtTheDrift) {
    CameraShowRotate* orbit = Orbit();
    Frame();
    Drag({300, 0}, 3);  // 300 px a frame: "Mouse X" 30, x 2, clamped
    EXPECT_FLOAT_EQ(orbit->xSpeed, 10.0f);
    EXPECT_FLOAT_EQ(orbit->ySpeed, 0.0f);

    // A finger held still keeps the speed.
    Input::InjectTouch(0, TouchPhase::Stationary, {1400, 500});
    // x = 1400 is where the three moves left the finger (500 + 3 * 300), so this frame brings no
    // travel.
    Frame();
    EXPECT_FLOAT_EQ(orbit->xSpeed, 10.0f);

    Lift();
    const float afterLift = orbit->xRotate;
    Seconds(1.0);
    EXPECT_LT(orbit->xSpeed, 10.0f);
    EXPECT_GT(orbit->xSpeed, -0.2f) << "4 per second down from 10";
    EXPECT_NE(orbit->xRotate, afterLift) << "still turning";
    // Going from 10 to -0.2 at 4 per second takes 10.2 / 4 = 2.55 s, so after four seconds in all
    // the speed must sit on the drift itself.
    Seconds(3.0);
    EXPECT_FLOAT_EQ(orbit->xSpeed, -0.2f) << "settles at the drift, no overshoot";
    const float before = orbit->xRotate;
    Frame();
    // xRotate wraps at 180, so a step from -179.9 to 179.9 would read as +359.8 in a plain
    // subtraction. DeltaAngle gives the -0.2 that was really turned.
    EXPECT_NEAR(Mathf::DeltaAngle(before, orbit->xRotate), -0.2f, 1e-4f) << "-0.2 degrees a frame";
    EXPECT_GE(orbit->xRotate, -180.0f);
    EXPECT_LE(orbit->xRotate, 180.0f);
}

TEST_F(ShowRotateTest, TheVerticalAngleStopsAtItsLimits) {
    CameraShowRotate* orbit = Orbit();
    Frame();
    struct Case {
        float dy;
        float limit;
    };
    // The cases run on from each other: up to 90, all the way back to 0, then up again. This shows
    // that resting at a limit does not block the way back.
    for (Case c : {Case{-100, 90}, Case{100, 0}, Case{-100, 90}}) {
        Drag({0, c.dy}, 20);  // dragging down raises the camera
        EXPECT_FLOAT_EQ(orbit->yRotate, c.limit) << c.dy;
        Lift();
        Seconds(2.0);
        // The vertical speed dies out to zero, where the horizontal one settles at a drift, so the
        // angle must still be on its limit after the wait.
        EXPECT_FLOAT_EQ(orbit->ySpeed, 0.0f);
        EXPECT_FLOAT_EQ(orbit->yRotate, c.limit);
    }
}

TEST_F(ShowRotateTest, TheCameraEasesOntoItsOrbitPose) {
    CameraShowRotate* orbit = Orbit();
    orbit->normalSpeed = 0.0f;  // no drift
    orbit->xRotate = 30.0f;
    orbit->yRotate = 20.0f;
    orbit->camLeft = 0.5f;
    Seconds(5.0);
    // The names are crossed against the axes: yRotate is the pitch about X and xRotate the turn
    // about Y.
    const Quaternion rot = Quaternion::Euler(20, 30, 0);
    // The offset is turned with the orbit before the car's position is added. Its x is camLeft;
    // 1.5 up and 7 back come from settings this test leaves at their defaults.
    const Vector3 expected = Vector3(2, 0, 3) + rot * Vector3(0.5f, 1.5f, -7.0f);
    EXPECT_LT(Vector3::Distance(orbit->transform()->position(), expected), 1e-3f);
    EXPECT_LT(Quaternion::Angle(orbit->transform()->rotation(), rot), 0.05f);
    // targetPosition is the goal without any easing, so it is compared directly. The transform
    // closes in on it gradually and is given a tolerance instead.
    EXPECT_EQ(orbit->targetPosition, expected);
    EXPECT_FLOAT_EQ(orbit->cameraLeftDefault, 0.5f);
}

TEST_F(ShowRotateTest, APinchKeepsTheFieldOfViewWithin30To60) {
    CameraShowRotate* orbit = Orbit();
    Input::SetMultiTouchEnabled(true);
    camera->fieldOfView = 40.0f;
    Frame();
    // Without canScale two fingers change nothing.
    auto pinch = [&](float step, int frames) {
        float spread = 200.0f;
        Input::InjectTouch(0, TouchPhase::Began, {500 - spread, 500});
        Input::InjectTouch(1, TouchPhase::Began, {500 + spread, 500});
        Frame();
        for (int i = 0; i < frames; ++i) {
            // spread is half the gap between the fingers. Over 30 frames a step of 20 takes it
            // from 200 to 800 and a step of -5 takes it to 50; the floor of 10 keeps the fingers
            // from crossing.
            spread = std::max(10.0f, spread + step);
            Input::InjectTouch(0, TouchPhase::Moved, {500 - spread, 500});
            Input::InjectTouch(1, TouchPhase::Moved, {500 + spread, 500});
            Frame();
        }
        Input::InjectTouch(0, TouchPhase::Ended, {0, 0});
        Input::InjectTouch(1, TouchPhase::Ended, {0, 0});
        Frame(2);
    };
    pinch(20, 5);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);

    orbit->canScale = true;
    struct Case {
        float step;
        float fov;
    };
    // Each case starts from the field of view the last one left. Fingers moving apart narrow it
    // towards 30 and fingers closing widen it towards 60; the checks leave two degrees of play
    // beyond either end.
    for (Case c : {Case{20, 30}, Case{-5, 60}, Case{30, 30}}) {
        pinch(c.step, 30);
        EXPECT_NEAR(camera->fieldOfView, c.fov, 2.0f) << c.step;
        EXPECT_GE(camera->fieldOfView, 28.0f);
        EXPECT_LE(camera->fieldOfView, 62.0f);
    }
}

// ---- the showroom ----

class ShowroomTest : public VehicleTest::VehicleFixture {
protected:
    void SetUp() override {
        VehicleFixture::SetUp();
        // The builder captures the pointer by value and the names are string literals, so it can
        // still run after this loop and this function have ended.
        for (const char* model : {"m1", "m2", "m3"})
            Prefabs::Register(std::string("Cars/") + model, [model](Transform* parent) {
                GameObject* root = GameObject::Create(model, parent);
                root->AddComponent<Rigidbody>();
                if (std::string(model) == "m3")  // the one with tuning
                    root->AddComponent<Tarn::VehicleSimulationEngine::ModificationSystem::ModificationController>();
                return root;
            });
        auto a = Truck("1"), b = Truck("2"), c = Truck("3");
        a->prefabName = "m1";
        b->prefabName = "m2";
        c->prefabName = "m3";
        Catalogue({a, b, c});
    }
    // The prefab registry is reached through static calls and is not owned by the fixture, so the
    // three entries are taken out by hand.
    void TearDown() override {
        for (const char* model : {"m1", "m2", "m3"}) Prefabs::Unregister(std::string("Cars/") + model);
        VehicleFixture::TearDown();
    }
    // Nothing is shown when this returns. The show point is handed over after the component is
    // added, and the model appears once the caller runs a frame.
    TruckShowCreater* Showroom() {
        GameObject* go = GameObject::Create("TruckShowCreater");
        GameObject* point = GameObject::Create("ShowPoint", go->transform());
        point->transform()->SetLocalPosition({0, 0.5f, 4});
        auto* show = go->AddComponent<TruckShowCreater>();
        show->showPoint = point->transform();
        return show;
    }
    // An empty name stands for no model, so a missing one fails the comparison instead of being
    // dereferenced.
    static std::string Shown(TruckShowCreater* show) {
        return show->currentShowTruck ? show->currentShowTruck->name() : "";
    }
};

TEST_F(ShowroomTest, StartShowsTheStoredVehicleOnItsPointHeldStill) {
    // The choice is stored before the showroom is created, because the showroom reads it when it
    // starts.
    DataManager::SetSelectShowTruckID("2");
    TruckShowCreater* show = Showroom();
    Frame();
    EXPECT_EQ(Shown(show), "m2");
    GameObject* model = show->currentShowTruck.get();
    // The model hangs beside the show point under the showroom, not under the point, and takes
    // over the point's local position.
    EXPECT_EQ(model->transform()->parent(), show->transform());
    EXPECT_EQ(model->transform()->localPosition(), Vector3(0, 0.5f, 4));
    EXPECT_TRUE(model->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_EQ(show->CurrentTruckData()->id, "2");
    EXPECT_EQ(show->CurrentShowTruckData()->id, "2");
    EXPECT_EQ(VehiclePhysics::VehicleScene::activePlayerVehicle(), nullptr);

    // The shown id again: the model is not rebuilt.
    show->CreateTruck("2");
    Frame();
    // Comparing the pointers matters here: a rebuilt model would carry the same name.
    EXPECT_EQ(show->currentShowTruck.get(), model);
}

TEST_F(ShowroomTest, OnlyTheLastRequestIsShownAndUnknownIdsShowTheFirstVehicle) {
    TruckShowCreater* show = Showroom();
    Frame();
    Ref<GameObject> first = show->currentShowTruck;
    show->CreateTruck("2");
    show->CreateTruck("3");
    Frame();
    EXPECT_EQ(Shown(show), "m3");
    EXPECT_EQ(show->getCurModifController(),
              show->currentShowTruck->GetComponent<Tarn::VehicleSimulationEngine::ModificationSystem::ModificationController>());
    EXPECT_TRUE(show->getCurModifController());
    // A Ref reads as empty once its object is destroyed, which shows that the first model is gone
    // and not merely hidden.
    EXPECT_FALSE(first);
    EXPECT_EQ(show->transform()->childCount(), 2) << "the show point and one model";

    // A model replacing another is built the frame after the old one is
    // destroyed.
    show->CreateTruck("99");
    Frame(2);
    EXPECT_EQ(Shown(show), "m1");
    EXPECT_FALSE(show->getCurModifController()) << "this model has no tuning";
    // The requested id is kept as it was given, while the data falls back to the first catalogue
    // entry. The two therefore differ after an unknown id.
    EXPECT_EQ(show->currentShowID, "99");
    EXPECT_EQ(show->CurrentTruckData()->id, "1");
}

TEST_F(ShowroomTest, TrailerPlatesFollowThePlayersShownVehicle) {
    auto plate = [](Transform* parent, bool withText, const std::string& authored) {
        GameObject* go = GameObject::Create("Plate", parent);
        if (withText) GameObject::Create("Text", go->transform())->AddComponent<Text>()->SetText(authored);
        return go->AddComponent<TrailerLicensePlate>();
    };
    GameObject* player = GameObject::Create("Player");
    player->AddComponent<PlayerController>();
    GameObject* stray = GameObject::Create("Prop");

    // In the game scene there is no showroom: the authored text stays.
    TrailerLicensePlate* noShow = plate(player->transform(), true, "沪A·12345");
    // Three plates cover the outcomes without a showroom: one under the player keeps its text, one
    // without a Text child hides itself, and one outside the player's hierarchy hides itself even
    // though it has text.
    TrailerLicensePlate* noText = plate(player->transform(), false, "");
    TrailerLicensePlate* loose = plate(stray->transform(), true, "沪A·12345");
    Frame();
    EXPECT_EQ(noShow->text->text(), "沪A·12345");
    EXPECT_TRUE(noShow->gameObject()->activeSelf());
    EXPECT_TRUE(noShow->underTripVehicle);
    EXPECT_FALSE(loose->underTripVehicle);
    EXPECT_FALSE(noText->gameObject()->activeSelf());
    EXPECT_FALSE(loose->gameObject()->activeSelf());

    DataManager::SetSelectShowTruckID("3");
    Showroom();
    Frame();
    // The stored number separates its parts with semicolons, and the plate drops them:
    // "粤;B;·88888" is shown as "粤B·88888".
    TruckConfig::Instance()->GetTruckDataFromID("3")->SetLicenseNumber("粤;B;·88888");
    // A new plate is needed, since the earlier ones were already set up while no showroom existed.
    // It is made after the number is stored so that it finds it.
    TrailerLicensePlate* shown = plate(player->transform(), true, "沪A·12345");
    Frame();
    EXPECT_EQ(shown->text->text(), "粤B·88888");
}

TEST_F(ShowroomTest, ModelVisualsFollowTheCabView) {
    GameObject* rig = GameObject::Create("CameraRig");
    auto* chase = rig->AddComponent<VehiclePhysics::ChaseCamera>();
    rig->AddComponent<PlayerCamera>();
    GameObject* tps = GameObject::Create("Body");
    GameObject* fps = GameObject::Create("Dashboard");
    auto* visuals = GameObject::Create("Car")->AddComponent<CarShowController>();
    visuals->tpsShow = {tps};
    visuals->fpsShow = {fps};
    Frame();
    EXPECT_TRUE(tps->activeSelf());
    EXPECT_FALSE(fps->activeSelf());
    // Mode 1 alone counts as the cab view. 0 and 5 both show the outside body, and the second 1
    // proves that the switch works again after leaving.
    for (int mode : {1, 0, 5, 1}) {
        chase->cameraMode = mode;
        Frame();
        EXPECT_EQ(visuals->isFps, mode == 1);
        EXPECT_EQ(fps->activeSelf(), mode == 1) << mode;
        EXPECT_EQ(tps->activeSelf(), mode != 1) << mode;
    }
}

TEST_F(ShowroomTest, TheFlightEndsAtTheDrivingCamera) {
    GameObject* rig = GameObject::Create("CameraRig");
    rig->AddComponent<PlayerCamera>();
    rig->transform()->SetPosition({0, 3, 40});
    GameObject* look = GameObject::Create("LookAt");
    look->transform()->SetPosition({0, 0, 20});
    GameObject* cam = GameObject::Create("FlightCamera");
    auto* flight = cam->AddComponent<CameraPathFromObjects>();
    for (Vector3 p : {Vector3(0, 10, 0), Vector3(10, 8, 10), Vector3(0, 6, 20), Vector3(-5, 5, 30)}) {
        GameObject* w = GameObject::Create("Waypoint", nullptr);
        w->transform()->SetPosition(p);
        flight->waypoints.push_back(w->transform());
    }
    flight->lookAtTarget = look->transform();
    flight->speed = 40.0f;
    Frame();
    ASSERT_TRUE(flight->path.has_value());
    // The waypoint objects are switched off once the path is built, but they keep their
    // transforms, which is why the last one can still be moved and read further down.
    EXPECT_FALSE(flight->waypoints[0]->gameObject()->activeSelf());
    EXPECT_EQ(flight->path->vertices().front(), Vector3(0, 10, 0));
    EXPECT_EQ(flight->path->vertices().back(), Vector3(-5, 5, 30));
    // Seen from the flight, the target is straight ahead.
    Frame();
    EXPECT_LT(Vector3::Angle(cam->transform()->forward(), look->transform()->position() - cam->transform()->position()),
              0.1f);

    Seconds(3.1);  // the end point moves to the driving camera
    EXPECT_EQ(flight->waypoints.back()->position(), Vector3(0, 3, 40));
    // The long wait shows that the camera stays on the moved end point instead of running past it
    // or starting over.
    Seconds(10.0);
    EXPECT_LT(Vector3::Distance(cam->transform()->position(), Vector3(0, 3, 40)), 1e-3f) << "stops at the end";

    // Without waypoints the optional path stays empty and a message is logged, so path has to be
    // tested before it is used.
    auto* empty = GameObject::Create("NoPath")->AddComponent<CameraPathFromObjects>();
    Frame();
    EXPECT_FALSE(empty->path.has_value());
    EXPECT_TRUE(Debug::HistoryContains("No waypoints assigned"));
}

}  // namespace
