#pragma once
// The trip's side of the road world's links and of the trip's own seams:
// the player's vehicle (its object, body colliders, teleport, route splines
// for the auto-drive, trailer, speed and wheels) from the vehicle's Player,
// the driving display's time scale and remaining-distance text, the minimap
// root, and the player camera's index and switch. Installed when the
// player's controller wakes; each link answers "none" while its object is
// absent.
struct TripWorldLinks {
    static void Install();
};
