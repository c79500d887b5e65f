/*
 * Passes each channel call to the current adapter, asked for afresh every time, so one that
 * registers later is used from the next call on.
 */
#include "publisher/bw_channel_manager.h"

#include "platform/core/engine.h"
#include "publisher/channel_adapter.h"

namespace {

// Every engine run is a fresh start of the app.
const int kResetHook = Platform::Engine::AddInitHook([] { BWChannelManager::haveCertification = false; });

}  // namespace

void BWChannelManager::Login() {
    if (ChannelAdapter* adapter = ChannelAdapter::Current()) adapter->Login();
}

void BWChannelManager::Certification() {
    if (ChannelAdapter* adapter = ChannelAdapter::Current()) adapter->Certification();
}

// Only this method reads and sets the flag; a direct call to Certification does not use up the
// offer.
void BWChannelManager::CertificationOneTime() {
    if (haveCertification) return;
    Certification();
    haveCertification = true;
}

void BWChannelManager::Jump() {
    if (ChannelAdapter* adapter = ChannelAdapter::Current()) adapter->Jump();
}

void BWChannelManager::Exit() {
    if (ChannelAdapter* adapter = ChannelAdapter::Current()) adapter->ExitGame();
}
