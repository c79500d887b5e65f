#pragma once
// The driving controls of the game scene's display and its photo mode.
//
// BuildDriveHud adds, under the game panel, the HUD controller with the
// control settings and every on-screen control of the three control types
// (paths from the root "GameCanvas"):
//   GamePanel/DriveHud/{Gas, Brake, Handbrake}              pedals, every type
//   GamePanel/DriveHud/{SteerLeft, SteerRight}              touch buttons (type 0)
//   GamePanel/DriveHud/SteeringWheel                        the wheel (type 2)
//   GamePanel/DriveHud/{LeftIndicator, Hazard, RightIndicator, Horn, Lights, Wipers}
//   GamePanel/CameraButton                                  the camera switch
// With tilt (type 1) neither steering buttons nor wheel show: the device's
// tilt steers, on a desktop Q / E or the right mouse button.
//
// BuildPhotoMode adds the photo canvas "PhotoCanvas" with its controls
// ({Controls/{Shutter, Leave, Distance}, Logo, Preview, Share/{Save, Close}})
// and the photo camera under the rig's main camera.
#include "platform/core/game_object.h"

class HudController;
class CaptureBtn;
namespace VehiclePhysics {
class ChaseCamera;
}

namespace Scenes {

HudController* BuildDriveHud(Platform::Transform* gamePanel);
CaptureBtn* BuildPhotoMode(VehiclePhysics::ChaseCamera* chase, Platform::Transform* mainCamera);

}  // namespace Scenes
