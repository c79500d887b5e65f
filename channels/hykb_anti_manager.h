#pragma once
// The game box's anti-addiction adapter: configures and starts the SDK on
// the Java side (game id, default password and contact from the settings
// file), releases it when destroyed, and closes the app through the SDK's
// launch activity when the SDK reports that play must end (code 2005) or
// the back key is pressed. The SDK's debug mode is on only in a debug build.
#include <string>

#include "channels/app_side_class.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/java/java_object.h"

class HykbAntiManager : public Platform::Behaviour {
public:
    static inline const char* const TemplatePath = "HYKBManager";
    static inline Platform::Ref<HykbAntiManager> Instance;
#ifdef NDEBUG
    static inline bool debugBuild = false;
#else
    static inline bool debugBuild = true;
#endif

    std::string GameID;
    Platform::JavaObject hykbContext;

    // Instantiates the template under parent.
    static HykbAntiManager* CreateSDK(Platform::Transform* parent);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void onFcm(int code, const std::string& msg);
    // finish on the activity, exit on the launch activity class.
    void ExitThroughLaunchActivity();

private:
    bool released_ = false;
};
