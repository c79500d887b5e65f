/*
 * Builds the start-up loading screen and the managers that go with it. The canvas part makes the
 * bar, the truck and the progress text and hands them to a LoadingMenu, which also gets its way
 * out of the scene. The scene part then adds one object per service, giving the InterfaceManager
 * its record and the benchmark its mesh and material. The AdManager and the LoadingManager outlive
 * the scene, so later scenes work with the ones made here.
 */
#include "scenes/loading_scene.h"

#include <memory>

#include "framework/scene_flow/loading_manager.h"
#include "framework/quality/performance_score_controller.h"
#include "platform/core/material.h"
#include "platform/ui/ui.h"
#include "publisher/bw_analyst.h"
#include "publisher/ad_manager.h"
#include "publisher/interface_manager.h"
#include "publisher/loading_menu.h"
#include "publisher/popup_manager.h"
#include "scenes/career_bindings.h"
#include "scenes/framework_bindings.h"
#include "scenes/guide_scene.h"
#include "scenes/ui_builders.h"

namespace Scenes {

// Defined outside the unnamed namespace because the other loading scene uses it too. A const
// pointer at namespace scope is private to its file by default; the extern declaration in the
// included header is what makes it visible elsewhere. The raw string lets the JSON keep its quotes
// unescaped.
const char* const kDefaultInterfaceRecord = R"({
  "market_reviwed_status": 1,
  "ctrl_admob_banner_switch": 0, "ctrl_fb_banner_switch": 0, "ctrl_tencent_banner_switch": 0,
  "ctrl_banner_switch": 0, "ctrl_bu_banner_switch": 0, "ctrl_left_banner_switch": 0,
  "ctrl_pop_switch": 0, "ctrl_admob_pop_switch": 0, "ctrl_fb_pop_switch": 0, "ctrl_enginead_pop_switch": 0,
  "ctrl_mango_pop_switch": 0, "ctrl_vungle_pop_switch": 0, "ctrl_tencent_pop_switch": 0,
  "ctrl_left_pop_switch": 0, "ctrl_bu_pop_switch": 0, "ctrl_bu_splash_switch": 0, "ctrl_bu_videoad_switch": 0,
  "ctrl_unsafe_admob_pop_switch": 0, "ctrl_unsafe_fb_pop_switch": 0, "ctrl_unsafe_enginead_pop_switch": 0,
  "ctrl_unsafe_mango_pop_switch": 0, "ctrl_unsafe_vungle_pop_switch": 0, "ctrl_unsafe_tencent_pop_switch": 0,
  "ctrl_unsafe_left_pop_switch": 0, "ctrl_unsafe_bu_pop_switch": 0, "ctrl_unsafe_bu_splash_switch": 0,
  "ctrl_unsafe_bu_videoad_switch": 0,
  "admob_pop_level": 0, "tencent_pop_level": 0, "mango_pop_level": 0, "enginead_pop_level": 0,
  "vungle_pop_level": 0, "fb_pop_level": 0, "left_pop_level": 0,
  "bu_pop_level": 0, "bu_splash_level": 0, "bu_videoad_level": 0,
  "ctrl_admob_pop_time": 0, "ctrl_enginead_pop_time": 0, "ctrl_fb_pop_time": 0, "ctrl_mango_pop_time": 0,
  "ctrl_vungle_pop_time": 0, "ctrl_tencent_pop_time": 0,
  "ctrl_bu_pop_time": 0, "ctrl_bu_splash_time": 0, "ctrl_bu_videoad_time": 0,
  "loading_left_pop_switch": 0, "loading_admob_pop_switch": 0, "loading_mango_pop_switch": 0,
  "loading_fb_pop_switch": 0, "loading_tencent_pop_switch": 0, "loading_bu_pop_switch": 0,
  "button_left_pop_switch": 0, "button_enginead_pop_switch": 0, "button_vungle_pop_switch": 0,
  "encouraged_ad_strategy": 0, "encouraged_ad_strategy_enginead_switch": 0,
  "encouraged_ad_strategy_vungle_switch": 0, "encouraged_ad_strategy_buad_switch": 0,
  "comment_ctrl_switch": 0,
  "comment_content": "喜欢这款游戏吗？给我们一个五星好评吧！",
  "comment_btnok": "去评价",
  "comment_btncancel": "以后再说",
  "comment_download_link": "",
  "itunes_update_ctrl_switch": 0,
  "itunes_is_forced": 0,
  "itunes_update_content": "发现新版本，是否前往更新？",
  "itunes_update_btnok": "前往更新",
  "itunes_update_btncancel": "稍后再说",
  "itunes_updated_url": "",
  "ctrl_internal_01": 0, "ctrl_internal_02": 0, "ctrl_internal_03": 0, "ctrl_internal_04": 0,
  "ctrl_internal_05": 0,
  "girl_start": 0, "ctrl_unlock_img_switch": 0,
  "weixin_pay": 0,
  "ctrl_ad_percent": 300,
  "ctrl_bu_nativead_switch": 0,
  "ctrl_areas_strategy": 0,
  "subscription_switcher": 0
})";

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::RectTransform;

void BuildLoadingCanvas() {
    GameObject* root = UI::ScaledCanvas("LoadingCanvas");
    auto* menu = root->AddComponent<LoadingMenu>();
    menu->canvasRect = RectTransform::Of(root);
    // The menu gets a function to call, not a scene name, so the choice between the intro and the
    // main menu is made on leaving and not while the canvas is built.
    menu->leaveAction = LeaveLoadingScreen;

    UI::Backdrop("Background", root->transform(), {0.07f, 0.1f, 0.16f, 1.0f});

    const Platform::Vector2 lineSize{1600.0f, 80.0f};
    UI::Label("Title", root->transform(), lineSize, {0.0f, 160.0f}, "卡车巴士模拟", {.fontSize = 72});

    // Anchors at both side edges with a width of 0 stretch the bar over the full canvas width. The
    // truck below rides on it: its pivot is its lower right corner, and its y of -288 is the bar's
    // centre at -300 plus half the bar's height, 12. At x 0 the truck is still outside the screen,
    // its right edge at the start of the bar.
    GameObject* bar =
        UI::AnchoredNode("Bar", root->transform(), {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 24.0f}, {0.0f, -300.0f});
    menu->bar = UI::AddFillBar(bar, UI::kAccent, false);

    // Anchored to the left edge: its x runs from 0 to the canvas width.
    GameObject* truck = UI::AnchoredNode("TruckIcon", root->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {120.0f, 72.0f},
                                         {0.0f, -288.0f}, Platform::Vector2{1.0f, 0.0f});
    UI::AddImage(truck, Color::white, false)->SetSprite(Platform::Sprite::Load("UI/loading_truck"));
    menu->truckRect = RectTransform::Of(truck);

    menu->progressText = UI::Label("ProgressText", root->transform(), lineSize, {0.0f, -370.0f}, "", {.fontSize = 36});
}

}  // namespace

// The bindings run before any object is created. The InterfaceManager's record is set in the
// statement that adds the component, so it is in place before the AdManager, which takes that
// record, is made.
void BuildLoadingScene(Platform::Scene) {
    BindCareer();
    Scenes::BindFramework();
    BuildLoadingCanvas();

    GameObject::Create("InterfaceManager")->AddComponent<InterfaceManager>()->defaultConfigAndroid =
        kDefaultInterfaceRecord;
    // The legacy advert manager takes the record announced here and keeps
    // it for the run: the review switch (InterfaceManager::IsFakeGame) of
    // the menu and the game scene reads its copy.
    GameObject* ads = GameObject::Create("AdManager");
    ads->AddComponent<AdManager>();
    Platform::Object::DontDestroyOnLoad(ads);
    GameObject::Create("PopupManager")->AddComponent<PopupManager>();
    GameObject::Create("BWAnalyst")->AddComponent<BWAnalyst>();

    // The benchmark draws a small box with the default material.
    auto* benchmark = GameObject::Create("PerformanceScore")->AddComponent<PerformanceScoreController>();
    // Mesh and material are held by shared pointers, so they last as long as the benchmark keeps
    // them. The mesh is a plain Asset that gets no more than a name here.
    benchmark->mesh = std::make_shared<Platform::Asset>();
    benchmark->mesh->name = "BenchmarkCube";
    benchmark->mat = std::make_shared<Platform::Material>("BenchmarkMaterial");

    // Made without looking for an instance, as this is the start-up scene. The level scenes do
    // look first, because this one may still be alive when they are built.
    GameObject::Create("LoadingManager")->AddComponent<LoadingManager>();
}

}  // namespace Scenes
