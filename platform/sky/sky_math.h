#pragma once
// The sun over the game's world: where it stands for a day of the year, an
// hour of local solar time and a latitude, how long the day lasts, and the
// season of a month (northern hemisphere: the game's world lies in China).
//
// Directions use the engine's axes: x east, y up, z north.
#include "platform/core/math.h"

namespace Platform::Sky {

enum class Season { Spring = 0, Summer = 1, Autumn = 2, Winter = 3 };

// March to May spring, June to August summer, September to November
// autumn, December to February winter. Months outside 1..12 count as
// January.
Season SeasonOfMonth(int month);

// The sun's declination in degrees on a day of the year (1..366).
float SolarDeclination(int dayOfYear);

struct SunPosition {
    Vector3 direction;   // unit vector from the ground towards the sun
    float altitude = 0;  // degrees above the horizon (negative below)
};

// hour: 0..24 of local solar time (12 is noon, the sun due south north of
// the tropic); latitude in degrees, north positive.
SunPosition ComputeSun(int dayOfYear, double hour, float latitude);

// Hours from sunrise to sunset (0 in polar night, 24 in midnight sun).
float DayLengthHours(int dayOfYear, float latitude);

}  // namespace Platform::Sky
