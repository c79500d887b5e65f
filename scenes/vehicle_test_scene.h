#pragma once
// "VehicleTestScene": a driving ground for the player's vehicle. A flat
// ground with a straight road, a curve and a slope; the selected catalogue
// vehicle (a tractor with its trailer) spawned as the player's vehicle at
// the origin facing +z; the chase-camera rig with the player's camera modes.
//
// Object tree:
//   TruckConfig           the shipped catalogue
//   Ground, Straight, Curve/Piece0.., Slope   drawn slabs with colliders
//   CentreLine, Sun
//   <vehicle model>       Player, CarController, Truck or Car; its trailer beside
//   CameraRig             ChaseCamera, PlayerCamera, PlayerCameraController,
//                         VehicleSim::Core::PlayerCamera; child "Main Camera";
//                         the chase distance reaches past the trailer
#include <string>

#include "platform/core/scene_manager.h"

namespace Scenes {

inline const std::string VehicleTestSceneName = "VehicleTestScene";

void BuildVehicleTestScene(Platform::Scene scene);

}  // namespace Scenes
