#include "scenes/bs_menu_scene.h"

#include "platform/ui/ui.h"
#include "publisher/bw_ad_manager.h"
#include "publisher/sdk_jump_button_manager.h"
#include "scenes/public_canvas_prefab.h"
#include "scenes/ui_builders.h"

namespace Scenes {

void BuildBSMenuScene(Platform::Scene) {
    using Platform::GameObject;

    GameObject* root = UI::ScaledCanvas("MenuRoot");
    UI::Backdrop("Background", root->transform(), {0.12f, 0.2f, 0.3f, 1.0f});

    // Top right; the placeholder graphic hides itself at start.
    GameObject* jump = UI::AnchoredNode("JumpButton", root->transform(), {1.0f, 1.0f}, {1.0f, 1.0f}, {200.0f, 100.0f},
                                        {-140.0f, -90.0f});
    jump->AddComponent<Platform::Image>();
    jump->AddComponent<SDKJumpButtonManager>();

    BuildPublicCanvas();

    GameObject::Create("BWADManager")->AddComponent<BWADManager>();
}

}  // namespace Scenes
