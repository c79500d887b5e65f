#pragma once
// The vehicle class of a catalogue vehicle and of a passenger order: fares,
// seats and ranges are looked up per class.
#include <cstdint>

enum class TCCarType : int32_t {
    Economic = 0,
    Comfortable = 1,
    Business = 2,
    OffRoad = 3,
    Luxury = 4,
    SuperCar = 5,
    Bus = 6,
    Truck = 7,
    Count = 8,
};
