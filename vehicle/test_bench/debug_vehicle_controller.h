#pragma once
// The vehicle test bench: measuring panels (acceleration to 60 km/h,
// braking from 100 km/h, a steering track, a drop test of the cab, a live
// wheel table) shown as label and value cells, and the sprung-mass logger.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/ui/text.h"
#include "vehicle/package/car_controller.h"

struct VehicleTrackData {
    std::vector<Platform::Vector3> positions;
};

class DebugVehicleController : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Transform> root;
    // The cell template: an object with two texts, the label and the value.
    Platform::Ref<Platform::GameObject> cellTemplate;
    std::vector<Platform::Ref<Platform::GameObject>> cells;
    std::vector<Platform::Ref<Platform::Text>> texts;

    virtual void CreateTexts(int num);
    virtual void CreateTexts() {}
    virtual void OnUpdate();
    virtual void UpdateDebugContext() {}
    void Update() override { OnUpdate(); }

    // The player vehicle the panels measure: active, controllable and not
    // driven externally; otherwise none.
    static VehiclePhysics::CarController* Vehicle();
    void SetCell(int i, const std::string& label, const std::string& value);
    // Tracks keep at most this many points (the oldest go first).
    static constexpr size_t kMaxTrackPoints = 20000;

protected:
    DebugVehicleController() = default;
    DebugVehicleController(const DebugVehicleController&) = default;
};

// The shared run display and step of the three run panels.
class DebugVehicleRunPanel : public DebugVehicleController {
public:
    enum class State { None = 0, Ready = 1, Running = 2 };
    State state = State::None;
    float t = 0.0f;
    Platform::Vector3 lastPosition;
    float distance = 0.0f;

    virtual void Debug();
    void CreateTexts() override { DebugVehicleController::CreateTexts(4); }
    void UpdateDebugContext() override;

protected:
    DebugVehicleRunPanel() = default;
    DebugVehicleRunPanel(const DebugVehicleRunPanel&) = default;
    void RunStep(VehiclePhysics::CarController* c);
    virtual void Transition(VehiclePhysics::CarController* c) = 0;
    static const char* StateName(State s);
};

class DebugVehicleControllerAcc : public DebugVehicleRunPanel {
public:
    DebugVehicleControllerAcc() = default;
    DebugVehicleControllerAcc(const DebugVehicleControllerAcc&) = default;
    float targetSpeed = 60.0f;

protected:
    void Transition(VehiclePhysics::CarController* c) override;
};

class DebugVehicleControllerDec : public DebugVehicleRunPanel {
public:
    DebugVehicleControllerDec() = default;
    DebugVehicleControllerDec(const DebugVehicleControllerDec&) = default;
    float startSpeed = 100.0f;

protected:
    void Transition(VehiclePhysics::CarController* c) override;
};

class DebugVehicleControllerSteer : public DebugVehicleRunPanel {
public:
    DebugVehicleControllerSteer() = default;
    DebugVehicleControllerSteer(const DebugVehicleControllerSteer&) = default;
    VehicleTrackData data;
    void Debug() override;

protected:
    void Transition(VehiclePhysics::CarController* c) override;
};

class DebugVehicleControllerSuspension : public DebugVehicleController {
public:
    enum class State { None = 0, Running = 1 };
    DebugVehicleControllerSuspension() = default;
    DebugVehicleControllerSuspension(const DebugVehicleControllerSuspension&) = default;
    VehicleTrackData data;
    float t = 0.0f;
    Platform::Vector3 lastPosition;
    float distance = 0.0f;
    State state = State::None;
    Platform::Ref<Platform::Transform> debugSuspensionPoint, fpsCamera;
    void DebugStart();
    void DebugStop() {}
    void CreateTexts() override { DebugVehicleController::CreateTexts(4); }
    void UpdateDebugContext() override;
};

class DebugVehicleControllerTire : public DebugVehicleController {
public:
    DebugVehicleControllerTire() = default;
    DebugVehicleControllerTire(const DebugVehicleControllerTire&) = default;
    static int CellCount(const VehiclePhysics::CarController* c);
    void CreateTexts() override;
    void UpdateDebugContext() override;
};

class DebugVehicle : public Platform::Behaviour {
public:
    DebugVehicle() = default;
    DebugVehicle(const DebugVehicle&) = default;
    Platform::Ref<VehiclePhysics::CarController> carController;
    void Start() override { carController = GetComponent<VehiclePhysics::CarController>(); }
    void PrintSprungMass();
};
