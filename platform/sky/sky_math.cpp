/*
 * Derives both the sun's direction and the day length from one cosine curve of declination,
 * working in double radians inside while angles enter and leave in degrees.
 */
#include "platform/sky/sky_math.h"

#include <algorithm>
#include <cmath>

namespace Platform::Sky {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180.0;
}  // namespace

Season SeasonOfMonth(int month) {
    if (month >= 3 && month <= 5) return Season::Spring;
    if (month >= 6 && month <= 8) return Season::Summer;
    if (month >= 9 && month <= 11) return Season::Autumn;
    return Season::Winter;
}

float SolarDeclination(int dayOfYear) {
    // Lowest near the winter solstice: day 355 gives cos(2π) = 1, so -23.44; day 172 gives about
    // +23.44.
    return static_cast<float>(-23.44 * std::cos(2.0 * kPi / 365.0 * (dayOfYear + 10)));
}

SunPosition ComputeSun(int dayOfYear, double hour, float latitude) {
    const double d = SolarDeclination(dayOfYear) * kRad;
    const double phi = latitude * kRad;
    const double h = (hour - 12.0) * 15.0 * kRad;  // hour angle, positive after noon
    const double east = -std::cos(d) * std::sin(h);
    const double north = std::sin(d) * std::cos(phi) - std::cos(d) * std::cos(h) * std::sin(phi);
    const double up = std::sin(d) * std::sin(phi) + std::cos(d) * std::cos(h) * std::cos(phi);
    SunPosition s;
    s.direction = Vector3(static_cast<float>(east), static_cast<float>(up), static_cast<float>(north)).normalized();
    // Rounding can push up just past 1, where asin would give NaN.
    s.altitude = static_cast<float>(std::asin(std::clamp(up, -1.0, 1.0)) / kRad);
    return s;
}

float DayLengthHours(int dayOfYear, float latitude) {
    const double d = SolarDeclination(dayOfYear) * kRad;
    // Cosine of the hour angle at sunset; at 1 or beyond the sun never rises, at -1 or below it
    // never sets. Latitude 39.9 on day 172: c is about -0.36, the angle 111 degrees, the day 14.8
    // hours.
    const double c = -std::tan(latitude * kRad) * std::tan(d);
    if (c >= 1.0) return 0.0f;
    if (c <= -1.0) return 24.0f;
    return static_cast<float>(2.0 * std::acos(c) / kRad / 15.0);
}

}  // namespace Platform::Sky
