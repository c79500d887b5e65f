#pragma once
// DeviceInfoManager: whether the device counts as a low-end device. Every
// device does.
#include "platform/core/behaviour.h"

class DeviceInfoManager : public Platform::Behaviour {
public:
    static bool IsLowDevice() { return true; }
};
