// The channel templates of this build: the Vivo channel object with its
// adapter ("VivoSDK"), and the Vivo forum button ("VivoJumpButton").
#include "channels/simulated_channel.h"
#include "channels/vivo_jump_button.h"
#include "channels/vivo_sdk_mgr.h"
#include "platform/core/game_object.h"
#include "publisher/bw_id_manager.h"
#include "publisher/channel_adapter.h"

namespace Channels {

void RegisterBuildChannels() {
    // The Java side of this build is simulated: the build's channel answers
    // unless a run installed another.
    if (SimulatedChannel::InstalledType() < 0) SimulatedChannel::Install(BWIDManager::channelType);
    ChannelAdapter::Templates vivo;
    vivo.adapter.name = "VivoSDK";
    vivo.adapter.build = [](Platform::Transform* parent) {
        Platform::GameObject* go = Platform::GameObject::Create("VivoSDK", parent);
        go->AddComponent<VivoSdkMgr>();
        return go;
    };
    vivo.jumpButton.name = "VivoJumpButton";
    vivo.jumpButton.build = [](Platform::Transform* parent) { return VivoJumpButton::Build(parent); };
    ChannelAdapter::RegisterChannel(static_cast<int>(BWIDManager::ChannelType::Vivo), std::move(vivo));
}

}  // namespace Channels
