#pragma once
// The drawn look of a generated vehicle: boxes and cylinders in a few
// meshes per model, one per material, so a vehicle costs a handful of draw
// calls. VehicleModelBuilder dresses every model it builds.
//
// Where the drawn parts hang (all on the model's layer):
//   Body/Paint, Body/Cargo, Body/Trim   the shell in the head colour, the
//                                       cargo box or bus stripe in the body
//                                       colour, fixed-colour details
//   Cockpit_TPS/Glass                   tinted glass seen from outside
//   Cockpit_TPS/CabPaint                the cab's pillars and roof outside
//   Cockpit_FPS/Glass, Cockpit_FPS/Interior
//                                       the cab seen from the driver's seat
//   <the controller's SteeringWheel>/Rim
//                                       turns with the steering; a model
//                                       without a steering wheel gets
//                                       Cockpit_FPS/SteeringWheelMount/
//                                       SteeringWheel
//   WheelModel_*/Tyre                   one shared mesh per wheel size; the
//                                       controllers pose the wheel models
//   FrontLight, BackLight, BrakeLight, ReverseLight, SignalLeft,
//     SignalRight                       lit lamps, shown with their object
//   Mirrors (arms; MirrorL, MirrorR the glasses), Exhaust, Wipers (Wiper0,
//     Wiper1), for buses Doors/Door*/Leaf, LedScreenTop, LedScreenBottom,
//     Wifi, Multimedia                  the named parts
// The paint uses the record's head material when it has one (so a repaint
// of that material shows at once), set to the saved head colour.
#include <memory>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/render/mesh.h"

class TruckData;
struct VehicleBodySpec;

class VehicleMesh {
public:
    // Dresses a model built from the record with the body spec.
    static void Dress(Platform::GameObject* model, const VehicleBodySpec& spec, const TruckData& record);
    // Dresses a trailer built with the trailer body spec.
    static void DressTrailer(Platform::GameObject* trailer, const VehicleBodySpec& spec);
    // The drawn wheel: tyre, rim and spokes about the local x axis, centred.
    // One mesh per size, shared by every wheel of that size.
    static std::shared_ptr<Platform::Mesh> WheelMesh(float radius, float width);
};
