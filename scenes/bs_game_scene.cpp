#include "scenes/bs_game_scene.h"

#include "platform/ui/ui.h"
#include "scenes/career_data_prefab.h"
#include "scenes/public_canvas_prefab.h"
#include "scenes/ui_builders.h"

namespace Scenes {

void BuildBSGameScene(Platform::Scene) {
    using Platform::GameObject;
    BuildCareerData();

    GameObject* root = UI::ScaledCanvas("GameRoot");
    UI::Backdrop("Background", root->transform(), {0.1f, 0.12f, 0.14f, 1.0f});
    UI::Label("Title", root->transform(), {1600.0f, 80.0f}, {0.0f, 0.0f}, "行程准备中", {.fontSize = 48});

    BuildPublicCanvas();
}

}  // namespace Scenes
