#pragma once
// Builds a catalogue vehicle's model when no authored model exists: the
// body, wheels, markers, lights, cab and seats from its record (class, kind,
// weight, load) and its body class row (size, wheelbase, drivetrain). The
// models are registered as the prefabs "Cars/" + prefabName.
//
// Model layout: the root stands on the ground (local y 0 at the tyres'
// contact) and faces +z; layer 9 throughout. Children: "Body" (colliders),
// "Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR", "Wheel_R2L", ... (wheel
// colliders) with their drawn "WheelModel_*", "COM" (and for trucks
// "COMLoad"), "HoodCamera", "WheelCamera", the six lights, "All Audio
// Sources", "Cockpit_FPS", "Cockpit_TPS", "Cab" (the cab body with its
// "SuspensionPoint"), for trucks "FifthWheel", for buses "Seats" and "Doors".
#include <memory>
#include <string>

#include "platform/core/game_object.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/package/truck_trailer.h"

class TruckData;
class TruckBodyConfig;

class VehicleModelBuilder {
public:
    // loadFactor: share of the load capacity on board (0 empty .. 1 full).
    static Platform::GameObject* Build(const TruckData& record, float loadFactor = 0.0f,
                                       Platform::Transform* parent = nullptr);
    static Platform::GameObject* BuildTrailer(const TruckBodyConfig* body, float loadFactor = 0.0f,
                                              Platform::Transform* parent = nullptr);
    // Registers "Cars/" + prefabName for every catalogue record (unless the
    // path has a builder already).
    static void RegisterCatalogueModels();
    // The fifth wheel of a tractor, in its local space.
    static Platform::Vector3 FifthWheel(const Platform::GameObject* tractor);
    // Puts the trailer straight behind the tractor with its hitch on the
    // fifth wheel.
    static void PlaceOnFifthWheel(VehiclePhysics::TruckTrailer* trailer, const VehiclePhysics::CarController* tractor);
    // A trailer placed behind the tractor with its hitch on the fifth wheel,
    // and coupled.
    static VehiclePhysics::TruckTrailer* AttachNewTrailer(VehiclePhysics::CarController* tractor,
                                                          const TruckBodyConfig* body, float loadFactor);
    // The trailer a tractor carries as its child object: placed on the fifth
    // wheel, uncoupled and hidden until someone shows and couples it. None
    // for a vehicle without a fifth wheel.
    static VehiclePhysics::TruckTrailer* BuildCarriedTrailer(VehiclePhysics::CarController* tractor,
                                                             const TruckBodyConfig* body, float loadFactor);
};
