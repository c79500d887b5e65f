#pragma once
// VivoExitCallback: the answer of the channel's exit dialog. Confirming quits
// the app; cancelling leaves the game running.
#include "channels/app_side_class.h"

class VivoExitCallback : public Channels::ChannelListenerProxy {
public:
    static inline const char* const Interface = "com.vivo.unionsdk.open.VivoExitCallback";

    VivoExitCallback();

    void onExitConfirm();
    void onExitCancel();
};
