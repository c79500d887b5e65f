#pragma once
// BackKeyReceiver: a scene's page stack that takes the system back key
// (Escape) before the channel's exit dialog. The SDK start-up manager asks
// every live, enabled receiver in wake order; the first that closes
// something ends the key, and when none does the exit dialog opens. A scene
// whose pages close one at a time places one; the menu and home keys always
// open the dialog.
#include "framework/templates/listed_component.h"

class BackKeyReceiver : public Tarn::Template::ListedComponent<BackKeyReceiver> {
public:
    // True when the key closed a page (or is held by one that must stay).
    virtual bool HandleBackKey() = 0;

    // Offers the key to the receivers; false when none took it.
    static bool Offer();
};
