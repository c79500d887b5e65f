#pragma once
// iOSSystemManager: the system information bridge. On this platform it only
// holds empty texts and a few constants; the analytics queue reads them.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

class iOSSystemManager : public Platform::Behaviour {
public:
    static inline Platform::Ref<iOSSystemManager> instance;

    std::string appiTunesID;
    std::string appName, appVersion, carrierName, deviceID;
    Platform::Vector2 uiScreenSize;

    void Awake() override;

    // The game's store app id (a setting).
    static std::string GetAppID();
    static void ShakeLight() {}
    static void GetAppInfo() {}
    static void GetCarrier() {}
    static void checkATT() {}
    float GetScreenX() const { return 0.0f; }
    float GetScreenY() const { return 0.0f; }

    void _OnCarrierGet(const std::string& name) { carrierName = name; }
    void _OnAppNameGet(const std::string& name);
    void _OnAppVersionGet(const std::string& version);
    void _OnDeviceIDGet(const std::string& id);
};
