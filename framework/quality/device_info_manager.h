#pragma once
#include "platform/core/behaviour.h"

// What the game knows of the device it runs on.
class DeviceInfoManager : public Platform::Behaviour {
public:
    // Counts every device as a low one (the graphics benchmark's fallback).
    static bool IsLowDevice() { return true; }

    // The memory the device reports, in megabytes; set by the app's side
    // at start (a desktop or test run reports none, 0).
    static inline int systemMemoryMB = 0;
    // Devices with 2 GB or less fall below the game's minimum. A device that
    // reports nothing is not counted as one.
    static constexpr int kMinimumMemoryMB = 2048;
    static bool IsLowMemoryDevice() { return systemMemoryMB > 0 && systemMemoryMB <= kMinimumMemoryMB; }
};
