/*
 * Tests the figures that sit in a vehicle's cab: who sits where, how the driver's hands move
 * between wheel, gear lever and horn, and how the co-driver's mood changes. Most tests set the
 * selected drivers, create the roster, build a cab, and run a frame so that the seats fill
 * themselves from the roster. After that, input arrives through the gear bar, the horn button, the
 * camera mode or the driver's energy, and the tests read the seat's state, hand points and solver
 * weights. Timing matters throughout, because holds and easing run over many frames.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/animation/full_body_biped_ik.h"
#include "platform/core/camera.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "trip/game_hud.h"
#include "vehicle/cab/cab_buttons.h"
#include "trip/player_controller.h"
#include "vehicle/vehicle_model_builder.h"
#include "vehicle/cameras/player_camera.h"
#include "vehicle/driver_manager.h"
#include "vehicle/figures/car_driver_system.h"
#include "vehicle/figures/driver_figure.h"
#include "vehicle/hud_controller.h"
#include "vehicle/package/mobile_controls.h"
#include "vehicle_fixture.h"

using namespace Platform;
using CopilotState = CarCopilotController::CopilotState;
using DriverState = CarDriverController::DriverState;

namespace {

class DriverFiguresTest : public VehicleTest::VehicleFixture {
protected:
    // A roster of three drivers whose seated figures are "d1", "d2", "d3".
    DriverManager* Roster(int main, int copilot) {
        // Selections count from 0 in roster order, and -1 means that nobody is seated. They are
        // made before the roster is created, and the roster before the cab that reads it.
        DriverManager::SetMainDriverSelectID(main);
        DriverManager::SetCopilotSelectID(copilot);
        GameObject* templates = GameObject::Create("FigureTemplates");
        DriverManager* roster = GameObject::Create("Drivers")->AddComponent<DriverManager>();
        roster->CreateRoster("01;0;d1;s1\n02;0;d2;s2\n03;30;d3;s3", [&](const std::string& name) -> GameObject* {
            // Only the names beginning with "d" get a figure. For the "s" names the factory
            // returns null, which roster creation has to accept.
            return name[0] == 'd' ? DriverFigure::Build(name, templates->transform()) : nullptr;
        });
        return roster;
    }

    CarDriverSystem* Cab(const std::string& name = "Cab") {
        return DriverFigure::BuildCab(GameObject::Create(name)->transform());
    }

    // Returns a reference into the figure's own solver, valid only as long as that figure exists.
    // A rebuild of the seats replaces the figures.
    static IK::IKSolverFullBodyBiped& Solver(DriverController* figure) { return figure->fullBodySolver->solver; }
};

TEST_F(DriverFiguresTest, BothSeatsGetTheirFiguresAndASwapExchangesThem) {
    Roster(0, 1);
    CarDriverSystem* cab = Cab();
    Frame();
    EXPECT_EQ(CarDriverSystem::Instance(), cab);
    CarDriverController* seat = cab->driverController.get();
    CarCopilotController* other = cab->copilotController.get();

    // The whole set of seat rules is checked again after each swap, because the figures are
    // exchanged and everything tied to a role has to follow: parent, animator set and solver
    // targets.
    auto checkSeats = [&](const std::string& driverModel, const std::string& copilotModel) {
        DriverController* d = seat->driver.get();
        DriverController* c = other->driver.get();
        // Leaves only the lambda on failure, which keeps the null figures below from being read;
        // the test itself goes on.
        ASSERT_TRUE(d && c);
        EXPECT_EQ(d->name(), driverModel);
        EXPECT_EQ(c->name(), copilotModel);
        EXPECT_EQ(d->transform()->parent(), seat->transform());
        EXPECT_EQ(c->transform()->parent(), other->transform());
        // The driver: driver's set, IK on the moving hand points and the foot points.
        EXPECT_TRUE(d->isDriver);
        EXPECT_EQ(d->animator->runtimeAnimatorController(), DriverFigure::MainDriverAnimator());
        EXPECT_TRUE(d->fullBodySolver->enabled());
        EXPECT_EQ(Solver(d).leftHandEffector().target.get(), seat->leftHandPoint.get());
        EXPECT_EQ(Solver(d).rightHandEffector().target.get(), seat->rightHandPoint.get());
        EXPECT_EQ(Solver(d).leftFootEffector().target.get(), seat->leftFootPoint.get());
        EXPECT_FLOAT_EQ(Solver(d).rightFootEffector().positionWeight, 1.0f);
        EXPECT_FLOAT_EQ(Solver(d).rightFootEffector().rotationWeight, 1.0f);
        // The co-driver: co-driver's set, solver off, no hand weights to reach.
        EXPECT_FALSE(c->isDriver);
        EXPECT_EQ(c->animator->runtimeAnimatorController(), DriverFigure::CopilotAnimator());
        // With the solver off, the co-driver's pose comes from its animation alone.
        EXPECT_FALSE(c->fullBodySolver->enabled());
        EXPECT_FLOAT_EQ(c->targetLeftHandPositionWeight, 0.0f);
        EXPECT_FLOAT_EQ(c->targetRightHandRotationWeight, 0.0f);
        // Exactly one figure per seat once the old ones are gone.
        EXPECT_EQ(seat->GetComponentsInChildren<DriverController>().size(), 1u);
        EXPECT_EQ(other->GetComponentsInChildren<DriverController>().size(), 1u);
    };
    checkSeats("d1", "d2");

    Input::InjectKeyPress(KeyCode::G);  // the cab's own swap key
    Frame(2);
    // The swap is kept in this flag and not in the roster, whose selection has not been touched. A
    // second swap therefore restores the original seating.
    EXPECT_FALSE(cab->driverIsFirst);
    checkSeats("d2", "d1");

    // The trip's change-driver button goes through the instance.
    GameObject::Create("ChangeDriver")->AddComponent<ChangeDriverButton>()->ChangeDriver();
    Frame();
    EXPECT_TRUE(cab->driverIsFirst);
    checkSeats("d1", "d2");
}

TEST_F(DriverFiguresTest, SeatChangesInTheRosterRebuildOnReflash) {
    Roster(0, -1);
    CarDriverSystem* cab = Cab();
    Frame();
    EXPECT_EQ(cab->driverController->driver->name(), "d1");
    EXPECT_FALSE(cab->copilotController->driver) << "nobody selected as co-driver";

    // The factory's driver page seats others and asks for a rebuild.
    DriverManager::SetMainDriverSelectID(2);
    DriverManager::SetCopilotSelectID(0);
    // Changing the selection alone moves nobody; the seats read it again only on this call.
    cab->ReflashCreate();
    Frame();
    EXPECT_EQ(cab->driverController->driver->name(), "d3");
    EXPECT_EQ(cab->copilotController->driver->name(), "d1");

    // Unseating the main driver empties the driver's seat.
    DriverManager::SetMainDriverSelectID(-1);
    cab->ReflashCreate();
    // The frame lets the old figure go, so that the search through the children finds none.
    Frame();
    EXPECT_FALSE(cab->driverController->driver);
    EXPECT_TRUE(cab->driverController->GetComponentsInChildren<DriverController>().empty());

    // Without a roster the figures stay as they were read.
    Object::DestroyImmediate(DriverManager::Instance()->gameObject());
    cab->ReflashCreate();
    // The seat was emptied earlier and the co-driver was d1; a rebuild without a roster keeps both
    // as they are.
    EXPECT_FALSE(cab->driverController->driver);
    EXPECT_EQ(cab->copilotController->driver->name(), "d1");
}

TEST_F(DriverFiguresTest, TheInstanceNeverOutlivesItsCab) {
    CarDriverSystem* first = Cab("CabA");
    CarDriverSystem* second = Cab("CabB");
    EXPECT_EQ(CarDriverSystem::Instance(), second) << "the last cab that woke";
    Object::Destroy(second->gameObject());
    Frame();
    // The instance does not fall back to the first cab, although that one still exists. Callers
    // have to expect null.
    EXPECT_EQ(CarDriverSystem::Instance(), nullptr);
    (void)first;
}

TEST_F(DriverFiguresTest, GearChangesHoldTheHandAtTheLeverForOneSecondAfterTheLast) {
    Roster(0, 1);
    CarDriverSystem* cab = Cab();
    GameObject* hudGo = GameObject::Create("HUD");
    auto* gear = hudGo->AddComponent<VehiclePhysics::GearButton>();
    hudGo->AddComponent<HudController>()->gear = gear;
    Frame(2);  // the HUD centres its gear bar: neutral
    CarDriverController* seat = cab->driverController.get();
    // Centring the bar counts as a gear change, so the hand starts out at the lever.
    EXPECT_EQ(seat->driverState, DriverState::Gearing);
    // Covers the one-second hold and the way back to the wheel, after which the state has to be
    // Driving.
    Seconds(4.0);
    ASSERT_EQ(seat->driverState, DriverState::Driving) << "the hand came back to the wheel";
    EXPECT_LT(Vector3::Distance(seat->rightHandPoint->position(), seat->steeringWheelRightPoint->position()), 1e-4f);

    gear->SetScrollbarValue(1.0f);  // reverse
    Frame();
    EXPECT_EQ(seat->driverState, DriverState::Gearing);
    Seconds(0.5);
    gear->SetScrollbarValue(0.0f);  // drive, half a second later
    Seconds(0.9);
    // The second change came 0.5 s after the first and restarted the hold, which now runs until
    // 1.5 s. If the first timer were still running, it would have released the hand at 1.0 s.
    EXPECT_EQ(seat->driverState, DriverState::Gearing) << "1.4 s after the first change";
    Seconds(1.0);
    Seconds(0.2);
    // By now 2.1 s have passed since the last change. The hand may be on its way back or already
    // at the wheel, so the test only rules out Gearing.
    EXPECT_NE(seat->driverState, DriverState::Gearing);
    // On its way back the hand left the lever: it eases towards the wheel grip.
    const float toLever = Vector3::Distance(seat->rightHandPoint->position(), seat->gearPoint->position());
    EXPECT_GT(toLever, 0.01f);

    // Under a modal page's time scale the second still runs in real time.
    Time::SetTimeScale(1e-5f);
    // At this time scale, 1.1 real seconds amount to 0.000011 scaled ones. A hold measured in
    // scaled time would not end within the test.
    gear->SetScrollbarValue(1.0f);
    Frame();
    EXPECT_EQ(seat->driverState, DriverState::Gearing);
    Seconds(1.1);
    EXPECT_NE(seat->driverState, DriverState::Gearing) << "the routine waits real seconds";
    Time::SetTimeScale(1.0f);
}

TEST_F(DriverFiguresTest, TheHornTakesTheRightHandAndGivesItBack) {
    Roster(0, 1);
    CarDriverSystem* cab = Cab();
    // Nothing connects this button to the cab, so the seat has to find out about the horn by
    // itself.
    auto* horn = GameObject::Create("HornButton")->AddComponent<TruckHornPane>();
    Frame();
    CarDriverController* seat = cab->driverController.get();
    DriverController* figure = seat->driver.get();
    IK::IKEffector& right = Solver(figure).rightHandEffector();
    // One frame eases the weight from 0 to 5/60, about 0.083, which is why the tolerance is 0.1.
    EXPECT_NEAR(right.rotationWeight, 0.0f, 0.1f) << "the weights start at 0 and ease in";
    Seconds(2.0);
    EXPECT_GT(right.rotationWeight, 0.99f);

    horn->SoundOpen();
    Frame();
    EXPECT_EQ(seat->driverState, DriverState::Horning);
    EXPECT_TRUE(figure->animator->GetBool("Horning"));
    EXPECT_FLOAT_EQ(figure->targetRightHandRotationWeight, 0.0f);
    // Read after the horn has already been taken into account, so the next frame is a single step
    // towards 0. Each step removes a twelfth of what is left: 0.96 would become 0.88.
    const float before = right.rotationWeight;
    Frame();
    EXPECT_NEAR(right.rotationWeight, before + (0.0f - before) * 5.0f / 60.0f, 1e-5f) << "Lerp by 5 x frame time";
    Seconds(2.0);
    // Only the rotation weight drops to 0; the hand point itself still travels to the horn.
    EXPECT_LT(Vector3::Distance(seat->rightHandPoint->position(), seat->steeringWheelHornPoint->position()), 0.01f);

    horn->SoundClose();
    Frame();
    EXPECT_EQ(seat->driverState, DriverState::BackToDriving);
    EXPECT_FALSE(figure->animator->GetBool("Horning"));
    EXPECT_FLOAT_EQ(figure->targetRightHandRotationWeight, 1.0f);
    // The way back is eased too, so BackToDriving lasts for a while before the seat reports
    // Driving.
    Seconds(3.0);
    EXPECT_EQ(seat->driverState, DriverState::Driving);

    // Without a figure the horn changes nothing.
    DriverManager::SetMainDriverSelectID(-1);
    // Empties the driver's seat. The variables figure and right refer to the figure that goes away
    // here, so they must not be read below this line.
    cab->ReflashCreate();
    horn->SoundOpen();
    Frame(2);
    EXPECT_EQ(seat->driverState, DriverState::Driving);
}

TEST_F(DriverFiguresTest, FirstPersonViewsCollapseTheSeatedHeadAndPlaceTheHoodCamera) {
    Roster(0, 1);
    CarDriverSystem* cab = Cab();
    // Away from the origin, world and local positions differ, and a mix-up of the two would show
    // in the hood camera checks.
    cab->transform()->SetPosition({10, 1, 5});
    GameObject* rig = GameObject::Create("CameraRig");
    auto* chase = rig->AddComponent<VehiclePhysics::ChaseCamera>();
    chase->hoodCamera = GameObject::Create("HoodCamera")->transform();
    chase->hoodCamera->SetPosition({3, 2, 1});  // the seat's eye point starts here
    auto* camera = rig->AddComponent<PlayerCamera>();
    camera->chaseCamera = chase;
    Frame();
    CarDriverController* seat = cab->driverController.get();
    CarCopilotController* other = cab->copilotController.get();
    Transform* hood = chase->hoodCamera.get();
    DriverController* d = seat->driver.get();
    DriverController* c = other->driver.get();
    // Offsets of the seated figure, one for the driver's own view and one for the other views.
    // They differ in every part that is not 0 in both, so a wrong choice shows.
    seat->driverFirstPos = {0, 0.05f, -0.1f};
    seat->driverThirdPos = {0, 0, 0.02f};

    struct Case {
        int cameraIdx;
        // A scale of (0, 0, 1) flattens the neck, and the head with it, so that it does not block
        // the view from that seat. Vector3::one is the normal size.
        Vector3 driverNeck, copilotNeck;
        Transform* hoodAt;  // where the hood camera is put, none: left alone
        Vector3 driverLocal;
    };
    // Mode 1 looks out from the driver's seat and mode 2 from the co-driver's; only the head in
    // that seat is collapsed. Modes 0 and 3 leave both heads whole and the hood camera alone.
    const Case cases[] = {
        {1, {0, 0, 1}, Vector3::one, seat->hoodPoint.get(), seat->driverFirstPos},
        {0, Vector3::one, Vector3::one, nullptr, seat->driverThirdPos},
        {2, Vector3::one, {0, 0, 1}, other->hoodPoint.get(), seat->driverThirdPos},
        {3, Vector3::one, Vector3::one, nullptr, seat->driverThirdPos},
        {1, {0, 0, 1}, Vector3::one, seat->hoodPoint.get(), seat->driverFirstPos},  // placed again on re-entry
    };
    for (const Case& k : cases) {
        // A marker far from both seats: if it is still there after the frame, the camera was not
        // placed.
        hood->SetPosition({99, 99, 99});
        camera->cameraIdx = k.cameraIdx;
        Frame();
        EXPECT_EQ(d->neck->localScale(), k.driverNeck) << "mode " << k.cameraIdx;
        EXPECT_EQ(c->neck->localScale(), k.copilotNeck) << "mode " << k.cameraIdx;
        EXPECT_EQ(hood->position(), k.hoodAt ? k.hoodAt->position() : Vector3(99, 99, 99)) << "mode " << k.cameraIdx;
        EXPECT_EQ(d->transform()->localPosition(), k.driverLocal) << "mode " << k.cameraIdx;
    }
    // Staying in the driver's view places the hood camera only once per entry.
    hood->SetPosition({99, 99, 99});
    // The last row left the camera in mode 1. This frame is therefore no new entry, and the marker
    // has to stay. A different last row would change what is tested here.
    Frame();
    EXPECT_EQ(hood->position(), Vector3(99, 99, 99));
}

TEST_F(DriverFiguresTest, TheCoDriverSleepsBelowHalfEnergyAndChangesMoodWhenRested) {
    DriverManager* roster = Roster(0, 1);
    CarDriverSystem* cab = Cab();
    Frame();
    CarCopilotController* other = cab->copilotController.get();
    Animator* anim = other->driver->animator.get();

    // The limit is exclusive: 49.9 puts the co-driver to sleep, while exactly 50 does not.
    for (auto [energy, sleeps] : {std::pair{49.9f, true}, std::pair{50.0f, false}, std::pair{100.0f, false}}) {
        other->ChangeState(CopilotState::Idle);
        // Starts the 30 s mood timer afresh, so that a change of mood cannot fall into the checked
        // frame.
        other->changeTime = 0.0f;
        roster->CopilotData()->SetEngrgy(energy);
        Frame();
        EXPECT_EQ(other->copilotState == CopilotState::Sleep, sleeps) << energy;
        // The animator receives the state as its enum number, so reordering the enum changes which
        // animation plays.
        EXPECT_EQ(anim->GetInteger("State"), static_cast<int>(other->copilotState)) << energy;
    }

    // Rested: a new mood among the three awake ones every 30 s.
    roster->CopilotData()->SetEngrgy(80.0f);
    std::map<CopilotState, int> seen;
    for (int i = 0; i < 12; ++i) {
        other->ChangeState(CopilotState::Sleep);  // a marker the mood change must replace
        // Just over the 30 s interval, so one change falls into each round. Afterwards changeTime
        // has to be below 30 again, which shows that the timer restarted.
        Seconds(30.1);
        ++seen[other->copilotState];
        EXPECT_LT(other->changeTime, 30.0f);
    }
    EXPECT_EQ(seen.count(CopilotState::Sleep), 0u);
    // No particular mood is expected from any round; twelve rounds just have to produce at least
    // two different ones.
    EXPECT_GE(seen.size(), 2u);
}

TEST_F(DriverFiguresTest, WithoutACoDriverTheMoodStaysIdle) {
    Roster(0, -1);
    CarDriverSystem* cab = Cab();
    // Longer than the 30 s interval. A timer that ran with the seat empty would have changed the
    // mood by now, and changeTime would no longer be 0.
    Seconds(40.0);
    EXPECT_EQ(cab->copilotController->copilotState, CopilotState::Idle);
    EXPECT_FLOAT_EQ(cab->copilotController->changeTime, 0.0f);
}

TEST_F(DriverFiguresTest, OnTheTripsVehicleTheGripsTurnWithTheSteeringWheel) {
    Roster(0, 1);
    GameObject* truck = GameObject::Create("Truck");
    // Without this the truck would fall for the whole test, as there is no ground below it.
    truck->AddComponent<Rigidbody>()->SetUseGravity(false);
    auto* car = truck->AddComponent<VehiclePhysics::CarController>();
    truck->AddComponent<PlayerController>();
    GameObject* cabGo = GameObject::Create("Cab", truck->transform());
    Transform* wheel = GameObject::Create("SteeringWheel", cabGo->transform())->transform();
    wheel->SetLocalPosition({-0.45f, 0.55f, 0.45f});
    car->SteeringWheel = wheel;
    car->steeringWheelAngleMultiplier = -1.5f;
    // The wheel is handed over here, so the cab puts its own parent above it and hangs the grips
    // below it.
    CarDriverSystem* cab = DriverFigure::BuildCab(cabGo->transform(), wheel);
    Frame();
    CarDriverController* seat = cab->driverController.get();
    EXPECT_EQ(seat->steeringWheel.get(), wheel);
    EXPECT_FLOAT_EQ(car->steeringWheelAngleMultiplier, -3.0f) << "three times the steering, sign kept";
    // cab / WheelParent / wheel / HandRotate / grip, the wheel where it was.
    ASSERT_TRUE(wheel->parent());
    EXPECT_EQ(wheel->parent()->name(), "WheelParent");
    EXPECT_EQ(wheel->parent()->parent(), cabGo->transform());
    // Putting WheelParent in between must not move the wheel: it still stands at the local offset
    // given above, measured from the cab.
    EXPECT_EQ(wheel->position(), cabGo->transform()->TransformPoint({-0.45f, 0.55f, 0.45f}));
    EXPECT_EQ(seat->steeringWheelLeftPoint->parent(), seat->steeringWheelLeftParentPoint.get());
    EXPECT_EQ(seat->steeringWheelLeftParentPoint->name(), "LeftHandRotate");
    EXPECT_EQ(seat->steeringWheelRightParentPoint->parent(), wheel);

    // Turning the wheel carries the grips and, after the frame's updates, the hands.
    const Vector3 gripBefore = seat->steeringWheelLeftPoint->position();
    car->steerInput = 1.0f;  // the package turns the wheel model
    Seconds(0.5);
    EXPECT_GT(Vector3::Distance(seat->steeringWheelLeftPoint->position(), gripBefore), 0.05f);
    // The match is exact because a hand that is driving takes over the grip's position directly.
    // It has to do so after the wheel has turned, or it would trail the grip while the wheel
    // moves.
    EXPECT_EQ(seat->leftHandPoint->position(), seat->steeringWheelLeftPoint->position());
    EXPECT_LT(Quaternion::Angle(seat->leftHandPoint->rotation(), seat->steeringWheelLeftPoint->rotation()), 0.01f);
    EXPECT_EQ(seat->rightHandPoint->position(), seat->steeringWheelRightPoint->position());
    // The solver puts the figure's hand bones on the hand points.
    Transform* handBone = Solver(seat->driver.get()).leftHandEffector().bone.get();
    // The solver weights ease in from 0, and the bone meets the hand point only once they are
    // practically 1.
    Seconds(2.0);
    EXPECT_LT(Vector3::Distance(handBone->position(), seat->leftHandPoint->position()), 1e-3f);
}

TEST_F(DriverFiguresTest, ACatalogueVehiclesCabSeatsTheRoster) {
    // The order is reversed against the roster, so d2 drives. Seats filled simply in list order
    // would fail.
    Roster(1, 0);
    auto record = Truck("1");
    GameObject* model = VehicleModelBuilder::Build(*record);
    Frame();
    auto* cab = model->GetComponentInChildren<CarDriverSystem>();
    ASSERT_TRUE(cab);
    EXPECT_EQ(cab->transform()->name(), "Cab");
    EXPECT_EQ(cab->driverController->driver->name(), "d2");
    EXPECT_EQ(cab->copilotController->driver->name(), "d1");
    auto* car = model->GetComponent<VehiclePhysics::CarController>();
    ASSERT_TRUE(car->SteeringWheel);
    // The grips hold the drawn steering wheel either side of its hub.
    CarDriverController* seat = cab->driverController.get();
    // The left grip lies 0.18 from the centre of the wheel, and the horn point lies at the centre
    // itself.
    EXPECT_NEAR(Vector3::Distance(seat->steeringWheelLeftPoint->position(), car->SteeringWheel->position()), 0.18f, 1e-4f);
    EXPECT_EQ(seat->steeringWheelHornPoint->position(), car->SteeringWheel->position());
    // The driver's eye point is level with the vehicle's hood camera.
    EXPECT_NEAR(cab->driverController->hoodPoint->position().y, model->transform()->Find("HoodCamera")->position().y,
                1e-4f);
}

}  // namespace
