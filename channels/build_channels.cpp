// The channel templates of this build: the Vivo channel object with its
// adapter ("VivoSDK"), and the Vivo forum button ("VivoJumpButton").
#include "channels/vivo_jump_button.h"
#include "channels/vivo_sdk_mgr.h"
#include "platform/core/game_object.h"
#include "publisher/bw_id_manager.h"
#include "publisher/channel_adapter.h"

namespace Channels {

void RegisterBuildChannels() {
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
