#pragma once
// The arithmetic of a delivery's settlement, apart from the page that shows
// it: damage charge, paid money, experience, the video multiplier and the
// time texts. Money is kept in whole numbers from the damage charge on, so a
// large reward reaches the balance without passing through a float.
#include <cstdint>
#include <string>

namespace TripSettlement {

// Parking bonus (experience only): 0 skip, 20 normal, 80 reverse; 0 for any
// other choice.
int ParkingBonus(int parkingType);
// "跳过入库", "普通入库", "倒车入库".
std::string ParkingName(int parkingType);
// trunc(reward x (1 - healthPer)), formed in single precision as the goods
// condition is stored.
int64_t DamageCharge(float reward, float healthPer);
// ceil(reward - charge): what the player is paid.
int64_t PaidMoney(float reward, int64_t charge);
// ceil(distance + parking bonus).
int64_t Experience(float xp, int parkingType);
// 5 below 500, 3 below 3000, 2 from 3000.
int VideoMultiplier(int64_t totalMoney);
// The count-up step: max(1, trunc(total / 30)).
int64_t CountUpStep(int64_t totalMoney);
// H + "小时" + M + "分" of the whole minutes of seconds.
std::string DurationText(float seconds);
// The share of the time limit left, floor(100 - used / limit x 100), kept
// within 0..100; 0 without a limit.
int EarlyPercent(float usedSeconds, float limitSeconds);

}  // namespace TripSettlement
