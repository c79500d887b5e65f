/*
 * Builds the forum button in code and forwards its press to the live adapter's Jump. Build wires
 * the press to the component on the same object, and Start later decides whether that object stays
 * visible.
 */
#include "channels/vivo_jump_button.h"

#include "channels/vivo_sdk_mgr.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui.h"

void VivoJumpButton::Start() {
    if (!VivoSdkMgr::ins) gameObject()->SetActive(false);
}

void VivoJumpButton::JumpButton() {
    // Looked up again at each press, because the adapter can be gone after Start found it.
    if (VivoSdkMgr* adapter = VivoSdkMgr::ins.get()) adapter->Jump();
}

Platform::GameObject* VivoJumpButton::Build(Platform::Transform* parent) {
    using Platform::RectTransform;
    Platform::GameObject* go = Platform::GameObject::CreateWith<RectTransform>("VivoJumpButton", parent);
    RectTransform::Of(go)->SetSizeDelta({200.0f, 80.0f});
    auto* image = go->AddComponent<Platform::Image>();
    image->SetColor({0.25f, 0.5f, 0.95f, 1.0f});
    auto* jump = go->AddComponent<VivoJumpButton>();
    go->AddComponent<Platform::Button>()->onClick.Add(jump, &VivoJumpButton::JumpButton);

    Platform::GameObject* label = Platform::GameObject::CreateWith<RectTransform>("Text", go->transform());
    RectTransform::Of(label)->Stretch();
    auto* text = label->AddComponent<Platform::Text>();
    text->SetText("论坛");
    text->SetFontSize(32);
    text->SetAlignment(Platform::TextAnchor::MiddleCenter);
    // Raycasts skip the caption, which covers the whole button, and reach the image beneath it.
    text->SetRaycastTarget(false);
    return go;
}
