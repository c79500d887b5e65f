/*
 * Holds app and device texts, which its callbacks store and log, on an object that survives scene
 * loads.
 */
#include "publisher/ios_system_manager.h"

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "publisher/game_settings.h"

void iOSSystemManager::Awake() {
    // The first living copy keeps the role; a later one still persists, takes the same name and
    // clears its own texts.
    if (!instance) instance = this;
    Object::DontDestroyOnLoad(gameObject());
    gameObject()->SetName("iOSSystemManager");
    appName = appVersion = carrierName = "";
    uiScreenSize = {0.0f, 0.0f};
}

// Read anew on each call; an absent setting gives an empty text.
std::string iOSSystemManager::GetAppID() { return GameSettings::Text("publisher.storeAppId"); }

void iOSSystemManager::_OnAppNameGet(const std::string& name) {
    appName = name;
    Platform::Debug::Log("_OnAppNameGet = " + name);
}
void iOSSystemManager::_OnAppVersionGet(const std::string& version) {
    appVersion = version;
    Platform::Debug::Log("_OnAppVersionGet = " + version);
}
void iOSSystemManager::_OnDeviceIDGet(const std::string& id) {
    deviceID = id;
    Platform::Debug::Log("_OnDeviceIDGet = " + id);
}
