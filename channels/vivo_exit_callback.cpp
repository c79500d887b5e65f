/*
 * Receives the player's answer to the exit dialog that VivoSdkMgr::ExitGame opens. Cancelling has
 * a handler too, and it deliberately changes nothing.
 */
#include "channels/vivo_exit_callback.h"

#include "platform/core/application.h"

VivoExitCallback::VivoExitCallback() : Channels::ChannelListenerProxy(Interface, {}) {
    Handle("onExitConfirm", [this](const Platform::JavaArgs&) { onExitConfirm(); });
    Handle("onExitCancel", [this](const Platform::JavaArgs&) { onExitCancel(); });
}

void VivoExitCallback::onExitConfirm() { Platform::Application::Quit(); }

void VivoExitCallback::onExitCancel() {}
