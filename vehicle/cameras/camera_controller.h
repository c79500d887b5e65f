#pragma once
// Binding a camera to a vehicle, and the scene utilities of the vehicle
// layer: which camera follows a vehicle, and ordering and hashing of ray hits.
#include <functional>
#include <map>
#include <set>

#include "platform/core/behaviour.h"
#include "platform/core/camera.h"
#include "platform/physics/physics.h"

class CameraController : public Platform::Behaviour {
public:
    CameraController() = default;
    CameraController(const CameraController&) = default;
    bool initVehicleOnAwake = true;
    bool autoFindVehicle = true;
    Platform::Ref<Platform::GameObject> vehicle;

    Platform::GameObject* Vehicle() const { return vehicle.get(); }
    void SetVehicle(Platform::GameObject* v) { InitVehicle(v); }
    // Tells the old vehicle first ("OnVehicleAttachCamera" with none), then
    // the camera ("OnCameraAttachCharacter") and the new vehicle.
    void InitVehicle(Platform::GameObject* newVehicle);
    void Start() override;
};

namespace Tarn::VehicleSimulationEngine::Utility {

class SceneUtility {
public:
    // The camera bound to a vehicle object (cached; a destroyed cached camera
    // is searched again). A camera bound to another vehicle is never returned.
    static Platform::Camera* FindCamera(Platform::GameObject* character);
    static Platform::Camera* SearchForCamera(Platform::GameObject* character);
    static void ClearCache();

    static bool HasUpdatedObject(const Platform::Object* obj);
    static void AddUpdatedObject(const Platform::Object* obj, bool autoClear = false);
    static void ClearUpdatedObjects();

    // Nearest first; hits without a collider after all others; a strict weak
    // ordering (two hits without a collider are equivalent).
    struct RaycastHitComparer {
        int Compare(const Platform::RaycastHit& a, const Platform::RaycastHit& b) const;
        bool operator()(const Platform::RaycastHit& a, const Platform::RaycastHit& b) const { return Compare(a, b) < 0; }
    };
    struct RaycastHitEqualityComparer {
        bool Equals(const Platform::RaycastHit& a, const Platform::RaycastHit& b) const;
        int GetHashCode(const Platform::RaycastHit& h) const;
    };

private:
    static inline std::map<const Platform::GameObject*, Platform::Ref<Platform::Camera>> cameras;
    static inline std::set<const Platform::Object*> updated;
    static inline bool clearPending = false;
};

}  // namespace Tarn::VehicleSimulationEngine::Utility
