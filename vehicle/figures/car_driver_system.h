#pragma once
// The figures in a cab: the main driver and the co-driver of the roster,
// seated in the driver's and the co-driver's seat, or swapped. The trip's
// change-driver button and the G key swap them; the truck factory's driver
// page rebuilds them after every seat change.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "vehicle/figures/car_copilot_controller.h"
#include "vehicle/figures/car_driver_controller.h"

class CarDriverSystem : public Platform::Behaviour {
public:
    CarDriverSystem() = default;
    CarDriverSystem(const CarDriverSystem&) = default;

    // The cab that woke last; cleared when that cab is destroyed.
    static CarDriverSystem* Instance() { return instance.get(); }

    Platform::Ref<Platform::GameObject> driverPrefab;   // the main driver's seated figure
    Platform::Ref<Platform::GameObject> copilotPrefab;  // the co-driver's
    Platform::Ref<CarDriverController> driverController;
    Platform::Ref<CarCopilotController> copilotController;
    // True while the main driver sits in the driver's seat.
    bool driverIsFirst = true;

    // The two figures of the roster's selections (kept without a roster).
    void ReadData();
    // Seats both figures in the current order.
    void CreateDriver();
    void ReflashCreate() {
        ReadData();
        CreateDriver();
    }
    void ChangeDriver() {
        driverIsFirst = !driverIsFirst;
        CreateDriver();
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline Platform::Ref<CarDriverSystem> instance;
};
