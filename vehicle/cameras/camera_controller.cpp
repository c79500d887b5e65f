/*
 * Binds a camera to one vehicle at a time and answers which camera belongs to a vehicle. Start
 * picks the vehicle and InitVehicle makes the switch, raising events on both sides so that each
 * can react. SceneUtility reads the binding back through Vehicle() and remembers the result per
 * vehicle. Its camera map and its set of updated objects are static, shared by all callers.
 */
#include "vehicle/cameras/camera_controller.h"

#include <climits>
#include <cmath>

#include "framework/templates/event_handler.h"
#include "platform/core/engine.h"
#include "platform/tween/tween.h"
#include "vehicle/vehicle_base.h"

using namespace Platform;
using Tarn::Utility::EventHandler;
namespace SU = Tarn::VehicleSimulationEngine::Utility;

namespace {
// Static caches outlive the objects they point to, so they are emptied when the engine runs its
// init hooks.
const int kResetCaches = Engine::AddInitHook([] { SU::SceneUtility::ClearCache(); });
}

void CameraController::Start() {
    if (autoFindVehicle) {
        if (auto* vb = FindObjectOfType<Tarn::VehicleSimulationEngine::Vehicle::VehicleBase>()) vehicle = vb->gameObject();
    }
    if (!vehicle) {
        SetEnabled(false);
        return;
    }
    if (initVehicleOnAwake) {
        // InitVehicle ignores the vehicle it already holds, so a preset one would raise no events.
        // The pointer is kept in v, the binding dropped, then made again.
        GameObject* v = vehicle.get();
        InitVehicle(nullptr);
        InitVehicle(v);
    }
}

void CameraController::InitVehicle(GameObject* newVehicle) {
    if (newVehicle == vehicle.get()) return;
    if (GameObject* old = vehicle.get())
        EventHandler::ExecuteEvent(old, "OnVehicleAttachCamera", static_cast<CameraController*>(nullptr));
    // A camera without a vehicle is disabled, so its per-frame work stops until the next binding.
    SetEnabled(newVehicle != nullptr);
    vehicle = newVehicle;
    EventHandler::ExecuteEvent(gameObject(), "OnCameraAttachCharacter", newVehicle);
    if (newVehicle) EventHandler::ExecuteEvent(newVehicle, "OnVehicleAttachCamera", this);
}

namespace Tarn::VehicleSimulationEngine::Utility {

Camera* SceneUtility::SearchForCamera(GameObject* character) {
    // A null character matches any camera that carries a CameraController, bound or not.
    auto matches = [&](Camera* cam) {
        if (!cam) return false;
        auto* cc = cam->GetComponent<CameraController>();
        return cc && (!character || cc->Vehicle() == character);
    };
    if (Camera* main = Camera::main(); matches(main)) return main;
    for (CameraController* cc : FindObjectsOfType<CameraController>(false))
        if (Camera* cam = cc->GetComponent<Camera>(); matches(cam)) return cam;
    return nullptr;
}

Camera* SceneUtility::FindCamera(GameObject* character) {
    if (character) {
        auto it = cameras.find(character);
        if (it != cameras.end()) {
            // An entry whose camera is gone tests false; it is erased and the search below runs
            // afresh.
            if (it->second) return it->second.get();
            cameras.erase(it);
        }
    }
    Camera* cam = SearchForCamera(character);
    if (!cam) {
        cam = SearchForCamera(nullptr);
        if (cam) {
            auto* cc = cam->GetComponent<CameraController>();
            // The second search accepts any bound camera, so one that serves another vehicle is
            // dropped here; one with no vehicle yet is kept.
            if (cc && cc->Vehicle() && cc->Vehicle() != character) cam = nullptr;
        }
    }
    if (character && cam) cameras[character] = cam;
    return cam;
}

void SceneUtility::ClearCache() {
    cameras.clear();
    updated.clear();
    clearPending = false;
}

bool SceneUtility::HasUpdatedObject(const Object* obj) { return updated.count(obj) > 0; }
void SceneUtility::AddUpdatedObject(const Object* obj, bool autoClear) {
    updated.insert(obj);
    // One delayed call serves all additions made before it fires: three in a row schedule a single
    // clearing.
    if (autoClear && !clearPending) {
        clearPending = true;
        Tweens::DelayedCall(0.0001f, [] { ClearUpdatedObjects(); });
    }
}
void SceneUtility::ClearUpdatedObjects() {
    updated.clear();
    clearPending = false;
}

int SceneUtility::RaycastHitComparer::Compare(const RaycastHit& a, const RaycastHit& b) const {
    // Two hits without a collider must compare equal, or sorting would see each as less than the
    // other.
    bool na = a.collider == nullptr, nb = b.collider == nullptr;
    if (na && nb) return 0;
    if (na) return 1;
    if (nb) return -1;
    return a.distance < b.distance ? -1 : (a.distance > b.distance ? 1 : 0);
}

bool SceneUtility::RaycastHitEqualityComparer::Equals(const RaycastHit& a, const RaycastHit& b) const {
    return a.distance == b.distance && a.point == b.point && a.normal == b.normal && a.collider == b.collider;
}

int SceneUtility::RaycastHitEqualityComparer::GetHashCode(const RaycastHit& h) const {
    // Keeps four decimals by truncation: 1.23456 becomes 12345. Equal hits hash alike, but
    // different hits may share a hash, so Equals still decides.
    auto i = [](float f) { return static_cast<int>(f * 10000.0f); };
    return i(h.distance) ^ i(h.point.x) ^ i(h.point.y) ^ i(h.point.z) ^ i(h.normal.x) ^ i(h.normal.y) ^ i(h.normal.z);
}

}  // namespace Tarn::VehicleSimulationEngine::Utility
