#pragma once
// The special goods a vehicle can carry. The older city goods table keeps the
// same values for its goods rows ("需冷藏" 1, "大件货物" 2).
#include <cstdint>

enum class CityGoodsNeed : int32_t {
    None = 0,
    Cold = 1,
    Large = 2,
};
