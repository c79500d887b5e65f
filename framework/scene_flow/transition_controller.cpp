/*
 * Update moves currentPer a share of the remaining gap toward targetPer, then Reflash copies it to
 * whichever widgets are set.
 */
#include "framework/scene_flow/transition_controller.h"

#include "platform/core/math.h"
#include "platform/text/text_format.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

void TransitionController::Update() {
    currentPer = Platform::Mathf::Lerp(currentPer, targetPer, Platform::Time::deltaTime() * 5.0f);
    Reflash();
}

void TransitionController::Reflash() {
    if (progressText) progressText->SetText(Platform::Format("加载中 {0:0.0}%（不消耗流量）", currentPer * 100.0f));
    if (bar) bar->SetFillAmount(currentPer);
    if (truckRect) {
        // Without canvasRect the run is 0 and the truck stays at x 0; with a width of 1920 and
        // currentPer 0.5 it sits at 960.
        float run = canvasRect ? canvasRect->rect().width : 0.0f;
        truckRect->SetAnchoredPosition({run * currentPer, truckRect->anchoredPosition().y});
    }
}
