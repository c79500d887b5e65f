#pragma once
// The menu scene's answer to the system back key: it closes the page on top,
// one page a key press, in this order: the settings panel, the free gifts,
// a warning popup, the current-job panel, the company panel, region
// selection (when it may be left), then whatever the top bar's "返回" would
// close. On the hub itself it takes nothing, so the key opens the channel's
// exit dialog there.
#include "publisher/back_key_receiver.h"

class MenuBackKey : public BackKeyReceiver {
public:
    bool HandleBackKey() override;
};
