#pragma once
// The trip's side of the road world's links: the player's vehicle, its
// speed and wheels, the driving display's time scale and remaining-distance
// text, and the minimap root. Installed when the player's controller or the
// driving display wakes; each link answers "none" while its object is absent.
struct TripWorldLinks {
    static void Install();
};
