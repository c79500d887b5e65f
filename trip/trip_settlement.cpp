/*
 * Pure functions that turn a delivery's reward, goods condition, parking choice and times into
 * whole amounts and text. The damage charge is truncated and the pay rounded up, so fractions fall
 * in the player's favour. Non-finite amounts become 0 before the cast to an integer, which would
 * be undefined for them.
 */
#include "trip/trip_settlement.h"

#include <algorithm>
#include <cmath>

namespace TripSettlement {

int ParkingBonus(int parkingType) {
    switch (parkingType) {
        case 1: return 20;
        case 2: return 80;
        default: return 0;
    }
}

std::string ParkingName(int parkingType) {
    switch (parkingType) {
        case 1: return "普通入库";
        case 2: return "倒车入库";
        default: return "跳过入库";
    }
}

int64_t DamageCharge(float reward, float healthPer) {
    // volatile keeps the product in single precision on every compiler.
    volatile float share = reward * (1.0f - healthPer);
    const float s = share;
    if (!std::isfinite(s)) return 0;
    return static_cast<int64_t>(std::trunc(static_cast<double>(s)));
}

int64_t PaidMoney(float reward, int64_t charge) {
    if (!std::isfinite(reward)) return 0;
    return static_cast<int64_t>(std::ceil(static_cast<double>(reward) - static_cast<double>(charge)));
}

int64_t Experience(float xp, int parkingType) {
    const float e = xp + static_cast<float>(ParkingBonus(parkingType));
    if (!std::isfinite(e)) return 0;
    return static_cast<int64_t>(std::ceil(static_cast<double>(e)));
}

int VideoMultiplier(int64_t totalMoney) {
    if (totalMoney < 500) return 5;
    if (totalMoney >= 3000) return 2;
    return 3;
}

// A total of 3000 gives steps of 100; totals below 30 divide to 0, and the minimum of 1 keeps the
// count moving.
int64_t CountUpStep(int64_t totalMoney) { return std::max<int64_t>(1, totalMoney / 30); }

std::string DurationText(float seconds) {
    const int64_t minutes = std::isfinite(seconds) ? static_cast<int64_t>(std::trunc(seconds / 60.0f)) : 0;
    return std::to_string(minutes / 60) + "小时" + std::to_string(minutes % 60) + "分";
}

int EarlyPercent(float usedSeconds, float limitSeconds) {
    // The negated comparison also catches a NaN limit.
    if (!(limitSeconds > 0.0f) || !std::isfinite(usedSeconds)) return 0;
    // Using 45 s of 60 s gives floor(100 - 75) = 25; an overrun goes negative and clamps to 0.
    const double p = std::floor(100.0 - static_cast<double>(usedSeconds) / limitSeconds * 100.0);
    return static_cast<int>(std::clamp(p, 0.0, 100.0));
}

}  // namespace TripSettlement
