#pragma once
// EnglishHide: at start deactivates its object unless the localization
// table's language is "Chinese" (an empty language name hides it too).
#include "platform/core/behaviour.h"

class EnglishHide : public Platform::Behaviour {
public:
    void Start() override;
};
