#pragma once
// What the trip asks of the player's camera: its present index (1 is the
// cab view) and its switch. The vehicle's camera sets these when it exists.
#include <functional>

struct TripCamera {
    static inline std::function<int()> index;
    static inline std::function<void(int)> init;
    static int Index() { return index ? index() : 0; }
};
