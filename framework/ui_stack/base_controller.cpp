/*
 * Passes a page's push and pop requests to the manager found on wake, and moves modal pages itself
 * with the manager's Deferred and Slide. Present links the two pages at once, before any motion,
 * and Dismiss unlinks them only when the slide down has ended, so the links also keep a second
 * presentation from starting in between.
 */
#include "framework/ui_stack/base_controller.h"

#include "framework/ui_stack/ui_manager.h"
#include "platform/core/debug.h"
#include "platform/ui/rect_transform.h"

using Platform::Ref;
using Platform::RectTransform;
using Platform::Vector2;

void BaseController::OnWake() { manager = GetComponentInParent<UIManager>(true); }

void BaseController::Push(const std::type_info& type) {
    if (!manager) {
        Platform::Debug::LogError("BaseController: " + name() + " has no UIManager to push on");
        return;
    }
    manager->Push(type, true);
}

void BaseController::Pop() {
    if (!manager) {
        Platform::Debug::LogError("BaseController: " + name() + " has no UIManager to pop");
        return;
    }
    manager->Pop(true);
}

void BaseController::Present(const std::type_info& type) {
    if (!manager) {
        Platform::Debug::LogError("BaseController: " + name() + " has no UIManager to present from");
        return;
    }
    Ref<BaseController> target = manager->GetController(type);
    if (!target || target.get() == this) return;
    // A link on either page, in either role, refuses the call, so a page belongs to one
    // presentation at a time.
    if (target->presentedController || target->presentingController || presentedController || presentingController)
        return;
    presentingController = target;
    target->presentedController = this;
    const float height = manager->screenSize.y;
    UIManager::Deferred([target, height] {
        if (!target) return;
        if (target->gameObject()) target->gameObject()->SetActive(true);
        target->ViewWillAppear(true);
        RectTransform* page = target ? RectTransform::Of(target.get()) : nullptr;
        // Starts a full screen height below its place: with a height of 1136 the page rises from y
        // -1136 to 0.
        if (page) page->SetAnchoredPosition(Vector2(0.0f, -height));
        UIManager::Slide(page, Vector2::zero, [target] {
            if (target) target->ViewDidAppear(true);
        });
    });
}

void BaseController::Dismiss() {
    // Only the presenting page has presentingController set, so a call on the presented page does
    // nothing.
    if (!presentingController || presentedController) return;
    Ref<BaseController> self = this;
    Ref<BaseController> target = presentingController;
    const float height = manager ? manager->screenSize.y : 0.0f;
    UIManager::Deferred([self, target, height] {
        if (!target) return;
        target->ViewWillDisappear(true);
        RectTransform* page = target ? RectTransform::Of(target.get()) : nullptr;
        UIManager::Slide(page, Vector2(0.0f, -height), [self, target] {
            if (target) {
                if (target->gameObject()) target->gameObject()->SetActive(false);
                target->ViewDidDisappear(true);
            }
            // Each side is unlinked on its own, so a destroyed partner does not leave the survivor
            // unable to present again.
            for (BaseController* c : {self.get(), target.get()}) {
                if (!c) continue;
                c->presentingController.reset();
                c->presentedController.reset();
            }
        });
    });
}
