#pragma once
// The trip's interfaces (trip/trip_host.h) as each scene binds them.

namespace Scenes {

// The game scene: the photo mode reads the drawn frame. The bus-line
// runtime, the sky, the shop pages and the showroom have no implementation
// yet and stay unbound.
void BindTrip();

}  // namespace Scenes
