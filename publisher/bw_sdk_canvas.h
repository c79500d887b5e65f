#pragma once
// BWSDKCanvas: the canvas of the publisher's SDK popups: the privacy popup,
// and the login popups of the channel adapters that have one.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

class PrivacyPopUp;

class BWSDKCanvas : public Platform::Behaviour {
public:
    // The canvas that woke last, while it lives.
    static BWSDKCanvas* Instance() { return instance_.get(); }

    // The privacy popup under this canvas (scene data).
    Platform::Ref<PrivacyPopUp> privacyPopUp;

    void Awake() override { instance_ = this; }

private:
    static inline Platform::Ref<BWSDKCanvas> instance_;
};
