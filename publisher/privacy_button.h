#pragma once
// PrivacyButton: a link of the privacy popup. Type 0 opens the privacy page,
// 1 the user agreement, in the system browser; other types do nothing.
#include "platform/core/behaviour.h"

class PrivacyButton : public Platform::Behaviour {
public:
    int privacyType = 0;

    // Bound to the button.
    void TouchButton();
};
