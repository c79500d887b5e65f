/*
 * Runs the intro scene as two independent strands. GuideShowCanvas::Update counts time and starts
 * a fade that swaps the picture, while the StartGuide coroutine waits for the talk box to be
 * dismissed, then switches the loading bar on and waits for it before entering the menu scene. The
 * strands share blackTween, and the active loading object is what tells Update to stop changing
 * pictures.
 */
#include "menus/guide/guide_show_canvas.h"

#include "framework/scene_flow/scene_config.h"
#include "menus/guide/guide_talk_girl.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "publisher/popup_manager.h"

// ---- pictures ----

void GuideSceneController::ReflashScene() {
    for (size_t i = 0; i < sceneList.size(); ++i)
        if (sceneList[i]) sceneList[i]->SetActive(static_cast<int>(i) == currentID);
}

void GuideSceneController::ShowNextScene() {
    // With three pictures the index goes 0, 1, 2, 0. An empty list brings it back to 0, and
    // CurrentSceneName then answers with an empty string.
    ++currentID;
    if (currentID >= static_cast<int>(sceneList.size())) currentID = 0;
    ReflashScene();
}

std::string GuideSceneController::CurrentSceneName() const {
    if (currentID < 0 || currentID >= static_cast<int>(sceneList.size()) || !sceneList[currentID]) return "";
    return sceneList[currentID]->name();
}

// ---- loading bar ----

void GuideLoading::Update() {
    // The bar is a timer, with elapsed seconds used directly as the filled fraction, so it
    // finishes after about 0.9 s.
    currentPer += Platform::Time::deltaTime();
    if (progressText) progressText->SetText("场景加载中（不消耗流量）");
    if (bar) bar->SetFillAmount(currentPer);
    if (truckRect && canvasRect) {
        const Platform::Vector2 at = truckRect->anchoredPosition();
        // The truck follows the end of the bar: on a canvas 1000 wide, 0.5 puts it at x = 500. Its
        // height is kept.
        truckRect->SetAnchoredPosition({canvasRect->width() * currentPer, at.y});
    }
    if (currentPer > 0.9f) {
        // Clamped after drawing, so later frames keep showing 0.9 plus one frame's time.
        currentPer = 0.9f;
        isFinish = true;
    }
}

// ---- the intro ----

void GuideShowCanvas::Start() {
    StartCoroutine(StartGuide());
    if (PopupManager* popups = PopupManager::Instance()) popups->ShowPrivacy();
    if (GuideSceneController* pictures = GuideSceneController::Instance())
        if (showText) showText->SetText(pictures->CurrentSceneName());
}

Platform::Coroutine GuideShowCanvas::StartGuide() {
    if (talkGirl) talkGirl->Show(kWelcome);
    co_await Platform::WaitForEndOfFrame();
    while (talkGirl && talkGirl->IsShow()) co_await Platform::WaitForEndOfFrame();
    if (blackTween.IsActive()) blackTween.Pause();
    // GuideLoading advances in its own Update, which runs only once its object is active.
    if (guideLoading) guideLoading->gameObject()->SetActive(true);
    while (guideLoading && !guideLoading->isFinish) co_await Platform::WaitForEndOfFrame();
    SceneConfig::EnterMenuScene();
}

void GuideShowCanvas::Update() {
    changeTime += Platform::Time::deltaTime();
    if (changeTime <= 5.0f) return;
    changeTime = 0.0f;
    if (!guideLoading || !guideLoading->gameObject()->activeSelf()) ChangeNextScene();
}

void GuideShowCanvas::ChangeNextScene() { StartCoroutine(ChangeScene()); }

Platform::Coroutine GuideShowCanvas::ChangeScene() {
    // Both fades and StartGuide use the one blackTween, so a running fade is stopped before
    // another replaces it.
    if (blackTween.IsActive()) blackTween.Pause();
    if (blackView) {
        blackTween = Platform::DOFade(blackView.get(), 1.0f, 0.3f).SetEase(Platform::Ease::OutSine);
        while (blackTween.IsActive() && blackTween.IsPlaying()) co_await Platform::NextFrame();
    }
    if (GuideSceneController* pictures = GuideSceneController::Instance()) {
        // The picture and its caption change together at full black; without a blackView they
        // change at once.
        pictures->ShowNextScene();
        if (showText) showText->SetText(pictures->CurrentSceneName());
    }
    // Not waited for: the coroutine ends here and the tween finishes by itself.
    if (blackView) blackTween = Platform::DOFade(blackView.get(), 0.0f, 0.3f).SetEase(Platform::Ease::InSine);
}
