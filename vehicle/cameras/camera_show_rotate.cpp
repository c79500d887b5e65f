/*
 * Turns touch input into yaw and pitch speeds, adds these to the orbit angles and eases the camera
 * towards the resulting pose. The speeds persist between frames, which gives the spin its inertia
 * after release. The sideways offset camLeft is changed at the end of Update, so a new value
 * shapes the pose from the next frame on.
 */
#include "vehicle/cameras/camera_show_rotate.h"

#include "platform/core/bindings.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "vehicle/vehicle_host.h"

static const Platform::Needs<CameraShowRotate, VehicleMenus, VehicleTrip> kNeeds;

using namespace Platform;

// Takes off one turn at most before limiting: with limits 0 and 90, 370 becomes 10, and -400
// becomes -40 and then 0.
float CameraShowRotate::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return Mathf::Clamp(angle, min, max);
}

void CameraShowRotate::Awake() { mainCamera = GetComponent<Camera>(); }

void CameraShowRotate::Start() { cameraLeftDefault = camLeft; }

void CameraShowRotate::Update() {
    const float dt = Time::deltaTime();
    const int touches = Input::touchCount();
    if (touches == 1 || (isDebug && touches > 0)) {
        if (Input::GetTouch(0).phase == TouchPhase::Moved) {
            // The cap keeps a fast swipe from turning more than 10 degrees in a frame: an axis
            // value of 8 gives 16 and is cut to 10.
            xSpeed = Mathf::Clamp(Input::GetAxis("Mouse X") * RspeedX, -10.0f, 10.0f);
            ySpeed = Mathf::Clamp(Input::GetAxis("Mouse Y") * RspeedX, -10.0f, 10.0f);
        }
    }
    if (touches >= 2 && canScale) {
        const Touch t0 = Input::GetTouch(0), t1 = Input::GetTouch(1);
        if (t0.phase == TouchPhase::Moved && t1.phase == TouchPhase::Moved) {
            const bool grew = Vector2::Distance(t0.position, t1.position) > Vector2::Distance(oldPosition1, oldPosition2);
            if (mainCamera) {
                if (grew) {
                    if (mainCamera->fieldOfView > 30.0f) mainCamera->fieldOfView -= 2.0f;
                } else if (mainCamera->fieldOfView < 60.0f) {
                    mainCamera->fieldOfView += 2.0f;
                }
            }
            oldPosition1 = t0.position;
            oldPosition2 = t1.position;
        }
    }
    if (touches == 0) {
        // Yaw settles at the drift speed rather than at rest, while pitch stops, at twice the
        // rate.
        xSpeed = Mathf::MoveTowards(xSpeed, normalSpeed, resistanceSpeed * dt);
        ySpeed = Mathf::MoveTowards(ySpeed, 0.0f, 2.0f * resistanceSpeed * dt);
    }

    xRotate += xSpeed;
    // Keeps yaw within half a turn of zero: 185 becomes -175, the same heading.
    if (xRotate > 180.0f) xRotate -= 360.0f;
    if (xRotate < -180.0f) xRotate += 360.0f;
    yRotate = ClampAngle(yRotate - ySpeed, minAngle, maxAngle);

    targetRotation = Quaternion::Euler(yRotate, xRotate, 0.0f);
    direction = Vector3(camLeft, camHeight, -camDistance);
    if (target) {
        targetPosition = target->position() + targetRotation * direction;
        // The share of the remaining way covered this frame: 0.02 s at speed 5 gives a tenth.
        const float t = dt * lerpSpeed;
        transform()->SetPositionAndRotation(Vector3::Lerp(transform()->position(), targetPosition, t),
                                            Quaternion::Lerp(transform()->rotation(), targetRotation, t));
    }

    VehicleMenus* menus = Platform::Bindings::Get<VehicleMenus>();
    if (menus && menus->MenuShown()) {
        VehicleTrip* trip = Platform::Bindings::Get<VehicleTrip>();
        const bool job = trip && trip->HasCurrentJob();
        // While the menu shows, the object is centred unless a job is under way, when the offset
        // returns to the one saved in Start.
        camLeft = Mathf::Lerp(camLeft, job ? cameraLeftDefault : 0.0f, dt * 5.0f);
    }
}
