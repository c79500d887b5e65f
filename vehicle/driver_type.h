#pragma once
// The seat a driver holds.
#include <cstdint>

enum class DriverType : int32_t {
    MainDriver = 0,
    Copilot = 1,
    None = 2,
};
