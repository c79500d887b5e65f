#include "scenes/bs_menu_scene.h"

#include "platform/ui/ui.h"
#include "publisher/bw_ad_manager.h"
#include "publisher/sdk_jump_button_manager.h"
#include "scenes/public_canvas_prefab.h"

namespace Scenes {

void BuildBSMenuScene(Platform::Scene) {
    using Platform::GameObject;
    using Platform::RectTransform;

    GameObject* root = GameObject::CreateWith<RectTransform>("MenuRoot");
    root->AddComponent<Platform::Canvas>();
    auto* scaler = root->AddComponent<Platform::CanvasScaler>();
    scaler->uiScaleMode = Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920.0f, 1080.0f};
    scaler->matchWidthOrHeight = 0.5f;
    root->AddComponent<Platform::GraphicRaycaster>();

    GameObject* background = GameObject::CreateWith<RectTransform>("Background", root->transform());
    RectTransform::Of(background)->Stretch();
    background->AddComponent<Platform::Image>()->SetColor({0.12f, 0.2f, 0.3f, 1.0f});

    // Top right; the placeholder graphic hides itself at start.
    GameObject* jump = GameObject::CreateWith<RectTransform>("JumpButton", root->transform());
    RectTransform* jumpRect = RectTransform::Of(jump);
    jumpRect->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    jumpRect->SetSizeDelta({200.0f, 100.0f});
    jumpRect->SetAnchoredPosition({-140.0f, -90.0f});
    jump->AddComponent<Platform::Image>();
    jump->AddComponent<SDKJumpButtonManager>();

    BuildPublicCanvas();

    GameObject::Create("BWADManager")->AddComponent<BWADManager>();
}

}  // namespace Scenes
