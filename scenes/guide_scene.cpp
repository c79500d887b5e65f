/*
 * Decides whether a career begins with the picture intro, and builds that intro's scene.
 * LeaveLoadingScreen sends a new career to the guide scene and everyone else to the menu. The
 * scene stacks pictures, caption, black view, talk box and loading pane under one canvas, and
 * hands them to the components that play them.
 */
#include "scenes/guide_scene.h"

#include "career/data/career_menus.h"
#include "career/data/cn_player_data_manager.h"
#include "framework/scene_flow/loading_manager.h"
#include "framework/scene_flow/scene_config.h"
#include "menus/guide/guide_show_canvas.h"
#include "menus/guide/guide_talk_girl.h"
#include "platform/ui/ui.h"
#include "scenes/career_bindings.h"
#include "scenes/framework_bindings.h"
#include "scenes/guide_prefab.h"
#include "scenes/ui_builders.h"
#include "vehicle/data_manager.h"

namespace Scenes {

using Platform::GameObject;
using Platform::RectTransform;

namespace {

// The pictures, named as the caption shows them.
const char* const kPictures[] = {"京津城际高速", "上海外滩夜景", "川藏公路雪山", "珠江新城晨雾"};
// Matched to kPictures by position and read without a length check, so each new picture needs a
// colour here.
const Platform::Color kPictureColors[] = {
    {0.35f, 0.5f, 0.62f, 1.0f}, {0.1f, 0.1f, 0.25f, 1.0f}, {0.75f, 0.8f, 0.86f, 1.0f}, {0.55f, 0.6f, 0.5f, 1.0f}};

}  // namespace

// The cheap signs of a career under way, a guide step past 0 or a company name, are tested first;
// the last call is made only when neither is found.
bool TakeIntroForNewCareer() {
    if (CareerMenu::StoredMenuGuideStep() != 0) return false;
    if (!DataManager::CompanyName().empty()) return false;
    return CNPlayerDataManager::NewVersionEnterGuideScene();
}

void LeaveLoadingScreen() {
    LoadingManager* loading = LoadingManager::Instance();
    // The manager is tested first, so without one the intro is not taken and the menu opens.
    if (loading && TakeIntroForNewCareer()) {
        loading->ChangeScene(GuideSceneName, 0.0f);
        return;
    }
    SceneConfig::EnterMenuScene();
}

void BuildGuideScene(Platform::Scene) {
    BindCareer();
    Scenes::BindFramework();

    GameObject* root = UI::ScaledCanvas("GuideCanvas");
    GameObject* pictures = UI::StretchedNode("Pictures", root->transform());
    auto* controller = pictures->AddComponent<GuideSceneController>();
    int i = 0;
    // The object's name is the place name itself, so renaming a picture changes more than a label.
    for (const char* name : kPictures) {
        GameObject* picture = UI::Backdrop(name, pictures->transform(), kPictureColors[i++], false);
        controller->sceneList.emplace_back(picture);
    }
    auto* canvas = root->AddComponent<GuideShowCanvas>();
    canvas->showText = UI::Label("Caption", root->transform(), {1200.0f, 80.0f}, {0.0f, 440.0f}, "", {.fontSize = 48});

    GameObject* black = UI::Backdrop("BlackView", root->transform(), Platform::Color::black, false);
    auto* group = black->AddComponent<Platform::CanvasGroup>();
    group->SetAlpha(0.0f);
    group->SetBlocksRaycasts(false);
    canvas->blackView = group;

    canvas->talkGirl = BuildGuideTalkGirl(root->transform());

    GameObject* loadingPane = UI::StretchedNode("GuideLoading", root->transform());
    auto* loading = loadingPane->AddComponent<GuideLoading>();
    loading->canvasRect = RectTransform::Of(root);
    GameObject* bar = UI::AnchoredNode("Bar", loadingPane->transform(), {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 24.0f},
                                       {0.0f, -300.0f});
    loading->bar = UI::AddFillBar(bar, UI::kAccent, false);
    // The bar is 24 high around -300, so its top edge is at -288, where the truck's bottom rests.
    // The pivot (1, 0) makes the truck's position that of its lower right corner, which starts at
    // the bar's left end.
    GameObject* truck = UI::AnchoredNode("TruckIcon", loadingPane->transform(), {0.0f, 0.5f}, {0.0f, 0.5f},
                                         {120.0f, 72.0f}, {0.0f, -288.0f}, Platform::Vector2{1.0f, 0.0f});
    UI::AddImage(truck, Platform::Color::white, false)->SetSprite(Platform::Sprite::Load("UI/loading_truck"));
    loading->truckRect = RectTransform::Of(truck);
    loading->progressText =
        UI::Label("ProgressText", loadingPane->transform(), {1600.0f, 80.0f}, {0.0f, -370.0f}, "", {.fontSize = 36});
    // Hidden once its parts are wired; the canvas keeps the reference.
    loadingPane->SetActive(false);
    canvas->guideLoading = loading;
}

}  // namespace Scenes
