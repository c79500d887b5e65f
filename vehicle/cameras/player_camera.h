/*
 * Declares two singletons and one plain behaviour, each holding a reference to the chase camera on
 * its own object. Two of the classes are called PlayerCamera: the global one chooses among the
 * game's modes, and the one in VehicleSim::Core feeds input to the camera. PlayerCameraController
 * keeps its mode in a static, so it can be read without an instance.
 */
#pragma once
// The player's camera modes over the package's chase camera, the stored
// camera mode with the showcase stage, and the input hook that changes and
// orbits the package camera.
#include "framework/templates/singleton_component.h"
#include "platform/core/camera.h"
#include "platform/core/coroutine.h"
#include "platform/input/input_mapping.h"
#include "vehicle/package/chase_camera.h"

class PlayerCamera : public Tarn::Template::SingletonComponent<PlayerCamera> {
public:
    // The values double as the indices held in cameraIdx and passed as int, so renumbering changes
    // what an index selects. They are separate from the chase camera's own mode numbers.
    enum class CameraMode { TpsOrbit = 0, Fps = 1, FpsCopilot = 2, Tps = 3, Top = 4, Wheel = 5 };

    PlayerCamera() = default;
    // Takes nothing from the source: the copy starts with default values and empty references.
    PlayerCamera(const PlayerCamera&) : SingletonComponent<PlayerCamera>() {}

    Platform::Ref<VehiclePhysics::ChaseCamera> chaseCamera;
    Platform::Ref<Platform::GameObject> rainEffect, snowEffect;
    int cameraIdx = 0;
    float orbitX = 230.0f;
    float orbitY = 0.0f;
    Platform::Vector2 playerIconPos;

    // Alternates TpsOrbit and Fps.
    void ChangeCamera();
    void ChangeCamera(CameraMode mode);
    void ChangeCamera(int mode) { ChangeCamera(static_cast<CameraMode>(mode)); }
    void initCamera(int idx);
    int currentMode() const { return cameraIdx; }
    // Sets the index without touching the view; initCamera does both.
    void SetCurrentMode(int idx) { cameraIdx = idx; }
    int getCurCameraIdx() const { return cameraIdx; }
    void ChangeToLoadPassenger();
    void OnCameraChanged();
    bool getIsOpenMobleNavigh() const { return false; }

    void Start() override;
    void Update() override;

protected:
    void OnWake() override;
};

// Count is the number of stages. Passing it to SetCamera would switch the chase camera off without
// starting a showcase.
enum class PlayerCameraStage { Chase = 0, RoundPlayer = 1, Count = 2 };

class PlayerCameraController : public Tarn::Template::SingletonComponent<PlayerCameraController> {
public:
    PlayerCameraController() = default;
    PlayerCameraController(const PlayerCameraController&) : SingletonComponent<PlayerCameraController>() {}

    // "PlayerCameraMode", read once into a cache.
    static int CameraMode();
    static void SetCameraMode(int mode);
    static inline int cameraModeInt = -1;

    Platform::Ref<VehiclePhysics::ChaseCamera> chaseCamera;
    Platform::Ref<Platform::Camera> cam;
    PlayerCameraStage cameraStage = PlayerCameraStage::Chase;
    Platform::Ref<Platform::Transform> camParent, stageParent;

    void SetCamera(PlayerCameraStage stage);
    void SetChaseEnable(bool on);

    void Start() override;
    void Update() override;
    void LateUpdate() override;

protected:
    void OnWake() override;

private:
    Platform::Coroutine Showcase();
};

namespace VehicleSim::Core {
class PlayerCamera : public Platform::Behaviour {
public:
    PlayerCamera() = default;
    PlayerCamera(const PlayerCamera&) = default;
    Platform::Ref<VehiclePhysics::ChaseCamera> chaseCamera;
    // Fetched by the first Update that finds the input manager ready, then kept; this class does
    // not delete it.
    InputMapping::Player* input = nullptr;
    void Awake() override { chaseCamera = GetComponent<VehiclePhysics::ChaseCamera>(); }
    void Update() override;
};
}  // namespace VehicleSim::Core
