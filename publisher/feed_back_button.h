#pragma once
// FeedBackButton: shows the customer-service address in the one-button popup.
#include <string>

#include "platform/core/behaviour.h"

class FeedBackButton : public Platform::Behaviour {
public:
    // The customer-service e-mail address (a setting).
    static inline const std::string ServiceEmail = "service@example.com";

    // Bound to the button.
    void TouchButton();
};
