/*
 * Seats the driver's figure and moves the two hand targets that its solver follows. Awake creates
 * the targets, Start rigs the grips to the wheel, and CreateDriver connects a new figure to them.
 * Update turns gear changes, the horn and the camera mode into a driverState and a figure pose;
 * LateUpdate then places the hands for that state. The right hand snaps to its grip only in
 * Driving, and BackToDriving eases it there from the lever or the horn.
 */
#include "vehicle/figures/car_driver_controller.h"

#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "platform/core/time.h"
#include "vehicle/cab/cab_buttons.h"
#include "vehicle/cameras/player_camera.h"
#include "vehicle/hud_controller.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/vehicle_host.h"

using namespace Platform;

static const Needs<CarDriverController, VehicleTrip> kNeeds;

namespace {

// While the trip runs, the physics controller of the vehicle the seat is in
// (a seat is only ever in the cab of the vehicle it belongs to).
VehiclePhysics::CarController* TripCar(const Component* seat) {
    // Null while no trip is running, in which case Start leaves the wheel's hierarchy and the
    // car's multiplier alone.
    VehicleTrip* trip = Bindings::Get<VehicleTrip>();
    if (!trip || !trip->Driving()) return nullptr;
    return seat->GetComponentInParent<VehiclePhysics::CarController>(true);
}

// An empty object under parent at parent's origin.
Transform* InsertAtOrigin(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(Vector3::zero);
    go->transform()->SetLocalRotation(Quaternion::identity);
    go->transform()->SetLocalScale(Vector3::one);
    return go->transform();
}

// Null without a player camera or a chase camera, so callers test the result before using it.
Transform* HoodCamera(PlayerCamera* camera) {
    return camera && camera->chaseCamera ? camera->chaseCamera->hoodCamera.get() : nullptr;
}

}  // namespace

// The hand targets must exist before CreateDriver passes them to the solver, and LateUpdate writes
// to them without a null check.
void CarDriverController::Awake() {
    driverState = DriverState::Driving;
    leftHandPoint = GameObject::Create("leftHandPoint", transform())->transform();
    rightHandPoint = GameObject::Create("rightHandPoint", transform())->transform();
}

void CarDriverController::Start() {
    VehiclePhysics::CarController* car = TripCar(this);
    // The grips turn with the wheel model: the wheel gets a parent of its own
    // pose, and the grips become its children.
    if (car && car->SteeringWheel) {
        steeringWheel = car->SteeringWheel;
        Transform* wheel = steeringWheel.get();
        Transform* formerParent = wheel->parent();
        // Created under the wheel to take over its pose, then moved out to the former parent with
        // that world pose kept. Once the wheel hangs below it, the wheel's own local rotation
        // starts from zero and carries only the steering turn.
        Transform* wheelParent = InsertAtOrigin("WheelParent", wheel);
        wheelParent->SetParent(formerParent, true);
        wheel->SetParent(wheelParent, true);
        if (steeringWheelLeftPoint) steeringWheelLeftPoint->SetParent(wheel, true);
        if (steeringWheelRightPoint) steeringWheelRightPoint->SetParent(wheel, true);
    }
    // A rotator above each grip.
    auto insertRotator = [](const char* name, Transform* grip) -> Transform* {
        if (!grip) return nullptr;
        // The rotator sits at the origin of the grip's parent, not at the grip. With the wheel
        // rigged above, that origin is the hub, so turning the rotator swings the grip around the
        // hub.
        Transform* rotator = InsertAtOrigin(name, grip->parent());
        grip->SetParent(rotator, true);
        return rotator;
    };
    steeringWheelLeftParentPoint = insertRotator("LeftHandRotate", steeringWheelLeftPoint.get());
    steeringWheelRightParentPoint = insertRotator("RightHandRotate", steeringWheelRightPoint.get());
    // Only the sign of the existing multiplier survives: -1.5 becomes -3, while 0 or 2 becomes 3.
    if (car) car->steeringWheelAngleMultiplier = car->steeringWheelAngleMultiplier < 0.0f ? -3.0f : 3.0f;
    // Here the eye point takes the hood camera's pose; Update later copies it the other way, so
    // entering first person brings the camera back to this starting pose relative to the seat.
    if (Transform* hood = HoodCamera(PlayerCamera::Instance()); hood && hoodPoint)
        hoodPoint->SetPositionAndRotation(hood->position(), hood->rotation());
}

void CarDriverController::Update() {
    if (HudController* hud = HudController::Instance(); hud && hud->gear) {
        const int32_t gear = hud->gear->gearDirection();
        // lastGear starts at 0, so a selector already at another direction counts as a change on
        // the first frame.
        if (gear != lastGear) {
            lastGear = gear;
            ChangeGear();
        }
    }

    if (TruckHornPane* horn = TruckHornPane::Instance(); horn && driver) {
        // The state test makes this run once per press. It also restores Horning if GearAction
        // ends while the horn is still held and has just set BackToDriving.
        if (horn->isOpen && driverState != DriverState::Horning) {
            driverState = DriverState::Horning;
            if (driver->animator) driver->animator->SetBool("Horning", true);
            // Only the rotation weight drops: the hand still travels to the horn point, while the
            // animation is left to turn it.
            driver->targetRightHandRotationWeight = 0.0f;
        } else if (!horn->isOpen && driverState == DriverState::Horning) {
            driverState = DriverState::BackToDriving;
            if (driver->animator) driver->animator->SetBool("Horning", false);
            driver->targetRightHandRotationWeight = 1.0f;
        }
    }

    PlayerCamera* camera = PlayerCamera::Instance();
    const bool firstPerson = camera && camera->cameraIdx == static_cast<int>(PlayerCamera::CameraMode::Fps);
    if (camera) {
        if (firstPerson) {
            if (driver && driver->neck) driver->neck->SetLocalScale({0.0f, 0.0f, 1.0f});
            // The hood camera is placed once per entry into the view, not every frame; leaving the
            // view clears the flag so that the next entry places it again.
            if (!haveSetPosition) {
                if (Transform* hood = HoodCamera(camera); hood && hoodPoint)
                    hood->SetPositionAndRotation(hoodPoint->position(), hoodPoint->rotation());
                haveSetPosition = true;
            }
        } else {
            if (driver && driver->neck) driver->neck->SetLocalScale(Vector3::one);
            haveSetPosition = false;
        }
    }
    if (driver) driver->transform()->SetLocalPosition(firstPerson ? driverFirstPos : driverThirdPos);
}

void CarDriverController::LateUpdate() {
    // The left hand stays on its grip in every state, without easing.
    if (steeringWheelLeftPoint)
        leftHandPoint->SetPositionAndRotation(steeringWheelLeftPoint->position(), steeringWheelLeftPoint->rotation());
    if (driverState == DriverState::Driving) {
        if (steeringWheelRightPoint)
            rightHandPoint->SetPositionAndRotation(steeringWheelRightPoint->position(),
                                                   steeringWheelRightPoint->rotation());
        return;
    }
    // BackToDriving falls through to the right grip. A missing goal leaves the hand where it is.
    Transform* goal = driverState == DriverState::Horning   ? steeringWheelHornPoint.get()
                      : driverState == DriverState::Gearing ? gearPoint.get()
                                                            : steeringWheelRightPoint.get();
    if (!goal) return;
    // The hand covers a share of the remaining gap each frame: at 0.02 s per frame t is 0.1, so a
    // gap of 0.12 shrinks to 0.108 and then to 0.0972.
    const float t = 5.0f * Time::deltaTime();
    Transform* hand = rightHandPoint.get();
    hand->SetPositionAndRotation(Vector3::Lerp(hand->position(), goal->position(), t),
                                 Quaternion::Lerp(hand->rotation(), goal->rotation(), t));
    // Easing alone would never quite reach the grip. Once the hand is close enough the state
    // changes, and from the next frame it is locked to the grip and follows the wheel without lag.
    if (driverState == DriverState::BackToDriving &&
        Vector3::Distance(hand->position(), goal->position()) < 0.1f &&
        Vector3::Angle(hand->eulerAngles(), goal->eulerAngles()) < 2.0f)
        driverState = DriverState::Driving;
}

void CarDriverController::ChangeGear() {
    // A wait left over from an earlier change would pull the hand back too soon. With changes at 0
    // s and 0.4 s, the hand leaves the lever at 1.4 s, not at 1 s.
    if (gearAction.running()) StopCoroutine(gearAction);
    gearAction = StartCoroutine(GearAction());
}

Coroutine CarDriverController::GearAction() {
    driverState = DriverState::Gearing;
    // Counted in real time, so the game's time scale does not stretch the second.
    co_await WaitForSecondsRealtime(1.0);
    driverState = DriverState::BackToDriving;
}

void CarDriverController::CreateDriver(GameObject* figureTemplate) {
    if (driver) Object::Destroy(driver->gameObject());
    driver = nullptr;
    if (!figureTemplate) return;
    driver = DriverController::SeatCopy(transform(), figureTemplate, "CarDriverController");
    if (!driver) return;
    // Both hand targets belong to the seat, not to the figure, so they outlive a swap and each new
    // figure is simply pointed at them.
    driver->SetHandIK(leftHandPoint, rightHandPoint);
    driver->SetFootIK(leftFootPoint, rightFootPoint);
    driver->SetIsDriver(true);
}
