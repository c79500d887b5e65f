/*
 * Moves the loading bar and leaves for the next scene once. Start listens for the interface record
 * and schedules a fallback exit; the record schedules another exit with a delay chosen by its
 * status. Both lead to GotoMainScene, where isGo lets only the first through. The bar runs on
 * frame time alone and does not measure loading.
 */
#include "publisher/loading_menu.h"

#include <algorithm>

#include "framework/quality/performance_score_controller.h"
#include "framework/scene_flow/scene_config.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "publisher/brookway_interface.h"
#include "publisher/interface_manager.h"
#include "publisher/popup_manager.h"

void LoadingMenu::Start() {
    isGo = false;
    // Without a manager only the fallback exit remains.
    if (InterfaceManager* manager = InterfaceManager::Instance())
        manager->onInterfaceFinish.Add(this, &LoadingMenu::HandleonInterfaceFinish);
    // The way on when no record is ever announced.
    Invoke(&LoadingMenu::GotoMainScene, kFallbackDelay);
}

void LoadingMenu::Update() {
    if (!isFinish) holdPer = Platform::Random::Range(0.4f, 0.7f);
    DisplayStep();
}

void LoadingMenu::HandleonInterfaceFinish(const BrookwayInterface& record) {
    if (record.market_reviwed_status == 0) {
        Invoke(&LoadingMenu::GotoMainScene, kReviewDelay);
    } else {
        Invoke(&LoadingMenu::GotoMainScene, kReleasedDelay);
        isFinish = true;
    }
    // The 30 s call stays scheduled; the guard of GotoMainScene stops it.
}

void LoadingMenu::StopListening() {
    if (InterfaceManager* manager = InterfaceManager::Instance())
        manager->onInterfaceFinish.Remove(this, &LoadingMenu::HandleonInterfaceFinish);
}

void LoadingMenu::GotoMainScene() {
    if (isGo) return;
    // Unsubscribing keeps a later announcement from scheduling another exit.
    StopListening();
    if (PopupManager* prompts = PopupManager::Instance()) prompts->ShowUpdate();
    isGo = true;
    currentPer = 1.0f;
    DisplayStep();
    // The callback holds its own copy instead of this, so it does not depend on the menu still
    // existing when it runs.
    std::function<void()> leave = leaveAction;
    PerformanceScoreController::Performance([leave] {
        if (leave)
            leave();
        else
            SceneConfig::EnterMenuScene();
    });
}

void LoadingMenu::DisplayStep() {
    // A frame of 0.015 s adds 0.005; frames of 0.03 s or longer add 0.01 at most, so a hitch
    // cannot make the bar jump.
    currentPer = std::min(1.0f, currentPer + std::min(0.01f, Platform::Time::deltaTime() / 3.0f));
    if (progressText) progressText->SetText(kProgressText);
    if (bar) bar->SetFillAmount(currentPer);
    if (truckRect) {
        // With a canvas 1000 wide and progress 0.25 the truck stands at x 250; its height is kept.
        float run = canvasRect ? canvasRect->rect().width : 0.0f;
        truckRect->SetAnchoredPosition({run * currentPer, truckRect->anchoredPosition().y});
    }
}
