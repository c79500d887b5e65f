/*
 * Builds the configured vehicle on wake, puts it at the spawner's position and rotation, and
 * registers it with the vehicle scene as the player's.
 */
#include "trip/truck_creater.h"

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/package/vehicle_scene.h"
#include "vehicle/truck_data.h"
#include "vehicle/vehicle_model_builder.h"

void TruckCreater::OnWake() {
    SingletonComponent<TruckCreater>::OnWake();
    CreateTruck();
}

Platform::GameObject* TruckCreater::CreateTruck() {
    if (!truckData) {
        Platform::Debug::LogWarning("TruckCreater: no vehicle to spawn");
        return nullptr;
    }
    vehicle_ = VehicleModelBuilder::Build(*truckData);
    if (!vehicle_) return nullptr;  // the builder names the missing model
    vehicle_->transform()->SetPosition(transform()->position());
    vehicle_->transform()->SetRotation(transform()->rotation());
    // A model without a car controller is still placed and returned, but it is not registered as
    // the player's vehicle.
    if (auto* car = vehicle_->GetComponent<VehiclePhysics::CarController>())
        VehiclePhysics::VehicleScene::RegisterPlayerVehicle(car, true, true);
    return vehicle_;
}
