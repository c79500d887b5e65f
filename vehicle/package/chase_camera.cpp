/*
 * Poses the camera rig relative to a vehicle according to cameraMode. SetTarget looks up the
 * vehicle's view markers once, the two ChangeCamera methods choose the mode, and all of them end
 * in Place, which alone writes the rig's pose. LateUpdate calls Place again every frame, after
 * first adopting the active player vehicle if there is no target.
 */
#include "vehicle/package/chase_camera.h"

#include <algorithm>

#include "vehicle/package/vehicle_scene.h"

namespace VehiclePhysics {

using namespace Platform;

namespace {
// Depth first: a child's whole subtree is searched before its next sibling, and the root itself is
// not tested.
Transform* FindDeep(Transform* root, const std::string& name) {
    if (!root) return nullptr;
    for (Transform* c : root->children()) {
        if (c->gameObject()->name() == name) return c;
        if (Transform* f = FindDeep(c, name)) return f;
    }
    return nullptr;
}
}  // namespace

void ChaseCamera::Awake() {
    if (!cam) cam = GetComponentInChildren<Camera>(true);
}

Transform* ChaseCamera::cameraTransform() const { return cam ? cam->transform() : transform(); }

void ChaseCamera::SetTarget(CarController* vehicle) {
    playerCar = vehicle;
    // Cleared before the null test, so that no marker of the previous vehicle outlives the change
    // of target.
    hoodCamera = nullptr;
    wheelCamera = nullptr;
    if (!vehicle) return;
    hoodCamera = FindDeep(vehicle->transform(), "HoodCamera");
    wheelCamera = FindDeep(vehicle->transform(), "WheelCamera");
    Place();
}

void ChaseCamera::ChangeCamera(int mode) {
    // Other numbers leave the mode as it is. A view whose marker is missing is accepted here, and
    // Place then shows the third person view instead.
    if (mode != TPS && mode != FPS && mode != WHEEL && mode != TOP) return;
    cameraMode = mode;
    Place();
}

void ChaseCamera::ChangeCamera() {
    const int order[] = {TPS, FPS, WHEEL, TOP};
    int i = 0;
    while (i < 4 && order[i] != cameraMode) ++i;
    // Third person and top are not skipped, so a step is always found. From TPS with neither
    // marker, k = 1 and 2 are passed over and k = 3 gives TOP; from TOP, (3 + 1) % 4 leads back to
    // TPS.
    for (int k = 1; k <= 4; ++k) {
        int m = order[(i + k) % 4];
        if (m == FPS && !hoodCamera) continue;
        if (m == WHEEL && !wheelCamera) continue;
        cameraMode = m;
        break;
    }
    Place();
}

void ChaseCamera::LateUpdate() {
    if (!playerCar) {
        if (CarController* p = VehicleScene::activePlayerVehicle()) SetTarget(p);
    }
    Place();
}

void ChaseCamera::Place() {
    CarController* car = playerCar.get();
    if (!car) return;
    Transform* t = transform();
    Transform* target = car->transform();
    // SetOrbit stores its angles unchecked; the limit is applied here and written back.
    orbitY = std::clamp(orbitY, minOrbitY, maxOrbitY);
    float fov = TPSFieldOfView;
    switch (cameraMode) {
        case FPS:
            if (hoodCamera) {
                Quaternion q = hoodCamera->rotation();
                if (useOrbitInHoodCameraMode) q = q * Quaternion::Euler(orbitY, orbitX, 0.0f);
                t->SetPositionAndRotation(hoodCamera->position(), q);
                fov = hoodCameraFOV;
                break;
            }
            [[fallthrough]];
        case WHEEL:
            // The mode is tested again because FPS without a hood marker falls through to here; it
            // must go on to third person, not to the wheel view.
            if (cameraMode == WHEEL && wheelCamera) {
                t->SetPositionAndRotation(wheelCamera->position(), wheelCamera->rotation());
                break;
            }
            [[fallthrough]];
        case TPS: {
            // Only the vehicle's yaw is taken, so the view does not pitch or roll with the body.
            float yaw = target->eulerAngles().y + (useOrbitInTPSCameraMode ? orbitX : 0.0f);
            float pitch = useOrbitInTPSCameraMode ? orbitY : 0.0f;
            Quaternion q = Quaternion::Euler(pitch + 10.0f, yaw, 0.0f);
            Vector3 focus = target->position() + Vector3::up * (TPSHeight * 0.5f);
            // With the defaults and no orbit the focus is 1 m above the target's origin, and the
            // camera about 5.9 m behind and 3 m above that origin (1 + 6 * sin 10° + 1).
            Vector3 pos = focus - q * Vector3::forward * TPSDistance + Vector3::up * (TPSHeight * 0.5f);
            t->SetPositionAndRotation(pos, Quaternion::LookRotation(focus - pos));
            break;
        }
        case TOP: {
            Vector3 pos = target->position() + Vector3::up * topCameraDistance;
            t->SetPositionAndRotation(pos, Quaternion::Euler(90.0f, target->eulerAngles().y, 0.0f));
            break;
        }
        default:
            break;
    }
    if (cam) {
        if (cam->transform() != t && cam->transform()->parent() == t) {
            // The child camera sits at the rig (its own local pose is the rig's business).
        }
        cam->fieldOfView = fov;
    }
}

}  // namespace VehiclePhysics
