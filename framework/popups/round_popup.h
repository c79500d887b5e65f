#pragma once
// RoundPopup: the waiting cover. Showing it activates it and hides it again
// 30 s of game time later.
#include "platform/core/behaviour.h"

class RoundPopup : public Platform::Behaviour {
public:
    static void Show();
    static void Hide();

    void ToShow();
    void ToHide();
};
