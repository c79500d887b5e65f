#pragma once
// The package's scene-wide state: the active player vehicle, spawning a
// vehicle model as the player's, the indicator state of the player's
// vehicle and the mobile controller setting.
#include "platform/core/math.h"
#include "vehicle/package/car_controller.h"

namespace VehiclePhysics {

// The steering input kinds of the package.
enum class MobileController { TouchScreen = 0, Gyro = 1, SteeringWheel = 2, Joystick = 3 };

class VehicleScene {
public:
    // The active player vehicle, or null (also once it was destroyed).
    static CarController* activePlayerVehicle();
    // Instantiates the model of a controller at a pose and makes it the
    // player's vehicle; returns the new controller.
    static CarController* SpawnPlayerVehicle(const CarController* model, const Platform::Vector3& position,
                                             const Platform::Quaternion& rotation, bool controllable = true,
                                             bool engineRunning = true);
    // An existing vehicle becomes the player's (null clears).
    static void RegisterPlayerVehicle(CarController* vehicle, bool controllable = true, bool engineRunning = true);
    static void DeRegisterPlayerVehicle();
    static void SetControl(CarController* vehicle, bool controllable);
    static void SetIndicators(IndicatorsOn state);

    static MobileController mobileController();
    static void SetMobileController(MobileController type);
};

}  // namespace VehiclePhysics
