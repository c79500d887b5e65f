#pragma once
// PrivacyPopUp: the privacy consent popup under the SDK canvas. Its "同意"
// button stores consent ("HavePrivacty" = 1, durable at once) and closes the
// popup; "不同意" quits the app. Whether the popup is open when a scene
// starts is scene data; otherwise Show opens it.
#include "platform/core/behaviour.h"

class PrivacyPopUp : public Platform::Behaviour {
public:
    static inline const char* const ConsentKey = "HavePrivacty";

    // Consent given in this run (set, never read).
    static inline bool isAgree = false;
    // The stored consent: any non-zero value is consent.
    static int HaveAgree();
    static void SetHaveAgree(int value);

    // Opens the popup of the SDK canvas: nothing without a canvas; with
    // consent already stored only ToAgree.
    static void Show();
    static void ToAgree();

    // Activates the popup's object.
    void ToShow();
    // Bound to "同意".
    void OKButton();
    // Bound to "不同意".
    void CancleButton();
};
