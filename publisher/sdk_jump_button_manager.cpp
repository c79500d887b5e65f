/*
 * Puts the channel's forum button under this placeholder. The constructor fills the slots from
 * registered templates, Awake creates the Vivo one, and Start hides the placeholder's own image.
 */
#include "publisher/sdk_jump_button_manager.h"

#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "publisher/bw_id_manager.h"

SDKJumpButtonManager::SDKJumpButtonManager()
    : Oppo(ChannelAdapter::TemplatesFor(static_cast<int>(BWIDManager::ChannelType::Oppo)).jumpButton),
      Vivo(ChannelAdapter::TemplatesFor(static_cast<int>(BWIDManager::ChannelType::Vivo)).jumpButton) {}

void SDKJumpButtonManager::Awake() { CreateButton(Vivo); }

void SDKJumpButtonManager::CreateButton(const ChannelTemplate& button) {
    // A build without a registered template has an empty slot and gets no button.
    if (!button) return;
    Platform::GameObject* copy = button.Instantiate(transform());
    if (!copy) return;
    copy->SetName(button.name);
    // Scale and position are local, so the copy sits exactly on the placeholder.
    copy->transform()->SetLocalScale(Platform::Vector3::one);
    copy->transform()->SetLocalPosition(Platform::Vector3::zero);
}

void SDKJumpButtonManager::Start() {
    if (auto* image = GetComponent<Platform::Image>()) image->SetEnabled(false);
}
