/*
 * Builds the loading scene's canvas and hands its parts to a TransitionController, which moves the
 * bar, the truck and the label. The interfaces are bound before the controller is created.
 */
#include "scenes/transition_scene.h"

#include "framework/scene_flow/transition_controller.h"
#include "platform/ui/ui.h"
#include "scenes/career_bindings.h"
#include "scenes/framework_bindings.h"
#include "scenes/ui_builders.h"

namespace Scenes {

void BuildTransitionScene(Platform::Scene) {
    BindCareer();
    Scenes::BindFramework();
    using Platform::Color;
    using Platform::GameObject;
    using Platform::RectTransform;

    GameObject* root = UI::ScaledCanvas("Canvas", nullptr, {.raycaster = false});
    auto* controller = root->AddComponent<TransitionController>();
    controller->canvasRect = RectTransform::Of(root);

    UI::Backdrop("Background", root->transform(), {0.09f, 0.12f, 0.18f, 1.0f});

    const Platform::Vector2 lineSize{1600.0f, 80.0f};
    controller->title = UI::Label("Title", root->transform(), lineSize, {0.0f, 120.0f}, "请稍候",
                                  {.fontSize = 56, .takesTaps = true});

    // The anchors span the whole width with no extra width, so the bar is as long as the canvas at
    // any aspect ratio, as is the truck's run.
    GameObject* bar =
        UI::AnchoredNode("Bar", root->transform(), {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 24.0f}, {0.0f, -300.0f});
    controller->bar = UI::AddFillBar(bar, UI::kAccent);

    // Anchored to the left edge: its x runs from 0 to the canvas width.
    GameObject* truck = UI::AnchoredNode("TruckIcon", root->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {120.0f, 72.0f},
                                         {0.0f, -288.0f}, Platform::Vector2{1.0f, 0.0f});
    // The pivot is the bottom right corner: the truck's front marks the progress, and its wheels
    // stand at -288, the top edge of the 24 high bar centred at -300.
    UI::AddImage(truck, Color::white);
    controller->truckRect = RectTransform::Of(truck);

    controller->progressText = UI::Label("ProgressText", root->transform(), lineSize, {0.0f, -370.0f}, "",
                                         {.fontSize = 36, .takesTaps = true});
}

}  // namespace Scenes
