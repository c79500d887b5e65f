#pragma once
// AndroidADTool: the bridge to the app-side banner class
// "com.tarn.game.AndroidADTool", which adds the channel's banner view to the
// activity's layout and shows or hides it. Every call runs on Android's UI
// thread, on a new instance of the class (it keeps its state in static
// members on the Java side).
#include "platform/core/behaviour.h"
#include "platform/java/java_object.h"

class AndroidADTool : public Platform::Behaviour {
public:
    static inline const char* const ClassName = "com.tarn.game.AndroidADTool";

    // A new instance of the app-side class.
    static Platform::JavaObject Tool();

    static void AddBannerView(const Platform::JavaObject& bannerView);
    static void ShowBanner();
    static void HideBanner();
};
