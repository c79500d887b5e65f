/*
 * Runs a page change in two halves. Push and Pop change the stack and take the isTransition lock
 * at once; EndPush and EndPop, called when the slide is over or directly when there is none,
 * deactivate the page that was left and release the lock. Push defers its hooks and motion, while
 * Pop runs its first hooks inside the call. Overlays are kept apart in showedList and neither take
 * nor test the lock. Callbacks hold Refs and test them again, since a page or the manager may be
 * destroyed in the meantime.
 */
#include "framework/ui_stack/ui_manager.h"

#include <algorithm>
#include <memory>

#include "platform/core/debug.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/rect_transform.h"

using Platform::Ref;
using Platform::RectTransform;
using Platform::Vector2;

namespace {

void Activate(BaseController* c) {
    if (c && c->gameObject()) c->gameObject()->SetActive(true);
}

}  // namespace

void UIManager::Deferred(std::function<void()> fn) { Platform::Tweens::DelayedCall(-1.0f, std::move(fn)); }

void UIManager::Slide(RectTransform* page, const Vector2& end, std::function<void()> onEnd) {
    // The flag is shared because each tween callback holds its own copy of finish; a tween that
    // completes and is then killed still runs onEnd once.
    auto done = std::make_shared<bool>(false);
    auto finish = [done, onEnd = std::move(onEnd)] {
        if (*done) return;
        *done = true;
        if (onEnd) onEnd();
    };
    // With no page to move, onEnd runs inside this call, so the cleanup that depends on it is not
    // skipped.
    if (!page) {
        finish();
        return;
    }
    Platform::DOAnchorPos(page, end, kSlideDuration)
        .SetEase(Platform::Ease::OutCubic)
        .OnComplete(finish)
        .OnKill(finish);
}

void UIManager::Awake() { defaultManager = this; }

void UIManager::Start() {
    if (RectTransform* rect = RectTransform::Of(this))
        screenSize = rect->rect().size();
    else
        Platform::Debug::LogWarning("UIManager: " + name() + " has no RectTransform; pages slide by zero");
    if (!rootController) {
        Platform::Debug::LogError("UIManager: " + name() + " has no root controller");
        return;
    }
    list.push_back(rootController);
    rootController->ViewWillAppear(false);
    // Tested again because the hook before may have destroyed the page.
    if (rootController) rootController->ViewDidAppear(false);
}

void UIManager::GetAllControllers() {
    controllers.clear();
    for (BaseController* c : GetComponentsInChildren<BaseController>(true)) controllers.emplace_back(c);
}

BaseController* UIManager::GetController(const std::type_info& type) const {
    for (const auto& c : controllers) {
        BaseController* controller = c.get();
        if (controller && typeid(*controller) == type) return controller;
    }
    Platform::Debug::LogError("UIManager: no controller of type " + Platform::DemangledName(type) + " under " +
                              name());
    return nullptr;
}

BaseController* UIManager::currentContrller() const {
    // A destroyed page can leave an empty Ref in the list, so the top is the last entry still
    // alive.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it) return it->get();
    return nullptr;
}

void UIManager::Push(const std::type_info& type, bool animated) {
    if (isTransition) return;
    BaseController* found = GetController(type);
    if (!found) return;
    isTransition = true;
    Ref<BaseController> last = currentContrller();
    Ref<BaseController> next = found;
    if (next.get() == last.get()) {
        // No EndPush follows on this path, so the lock has to be released here.
        isTransition = false;
        return;
    }
    // Listed before the deferred part runs, so currentContrller already returns the new page while
    // the old one is still on screen.
    list.push_back(next);
    Ref<UIManager> self = this;
    Deferred([self, last, next, animated] {
        UIManager* m = self.get();
        if (!m) return;
        if (last) last->ViewWillDisappear(true);
        if (next) {
            Activate(next.get());
            next->ViewWillAppear(true);
        }
        RectTransform* page = next ? RectTransform::Of(next.get()) : nullptr;
        if (animated && page) {
            // Placed one screen width to the right before the slide: with a width of 640 it moves
            // from x 640 to 0.
            page->SetAnchoredPosition(Vector2(m->screenSize.x, 0.0f));
            Slide(page, Vector2::zero, [self, last, next] {
                if (UIManager* mm = self.get()) mm->EndPush(last, next);
            });
        } else {
            m->EndPush(last, next);
        }
    });
}

void UIManager::EndPush(Ref<BaseController> last, Ref<BaseController> next) {
    // The root stays active under the pages pushed over it.
    if (last && last.get() != rootController.get() && last->gameObject()) last->gameObject()->SetActive(false);
    if (last) last->ViewDidDisappear(true);
    if (next) next->ViewDidAppear(true);
    // Released after the hooks, so a push or pop made from ViewDidDisappear or ViewDidAppear is
    // dropped.
    isTransition = false;
}

void UIManager::Pop(bool animated) {
    if (isTransition) return;
    // The root stays: popping it would leave an empty stack.
    if (list.size() < 2) return;
    isTransition = true;
    Ref<BaseController> last = list.back();
    list.pop_back();
    // Asked after the removal, so this is the page underneath; it is activated before the slide
    // and shows while the top page moves away.
    Ref<BaseController> next = currentContrller();
    if (last) last->ViewWillDisappear(true);
    if (next) {
        Activate(next.get());
        next->ViewWillAppear(true);
    }
    RectTransform* page = last ? RectTransform::Of(last.get()) : nullptr;
    if (animated && page) {
        Ref<UIManager> self = this;
        Slide(page, Vector2(screenSize.x, 0.0f), [self, last, next] {
            if (UIManager* m = self.get()) m->EndPop(last, next);
        });
    } else {
        EndPop(last, next);
    }
}

void UIManager::EndPop(Ref<BaseController> last, Ref<BaseController> next) {
    if (last && last.get() != rootController.get() && last->gameObject()) last->gameObject()->SetActive(false);
    if (last) last->ViewDidDisappear(true);
    if (next) next->ViewDidAppear(true);
    isTransition = false;
    // The lock is already off, so the nested Pop is accepted. With root, A, B and C listed, the
    // end of C pops B, the end of B pops A, and the end of A clears the flag.
    if (poppingToRoot_) {
        if (list.size() >= 2 && currentContrller() != rootController.get())
            Pop(true);
        else
            poppingToRoot_ = false;
    }
}

void UIManager::PopToRootController(bool animated) {
    if (isTransition) return;
    if (!animated) {
        // Each pop without animation ends at once; stop when one is refused.
        while (list.size() >= 2 && currentContrller() != rootController.get()) {
            const size_t before = list.size();
            Pop(false);
            if (list.size() == before) break;
        }
        return;
    }
    if (list.size() < 2 || currentContrller() == rootController.get()) return;
    // Set before Pop, because a top page without a RectTransform reaches EndPop inside that call
    // and the flag is read there.
    poppingToRoot_ = true;
    Pop(true);
}

Platform::Coroutine UIManager::PopToRoot() {
    Ref<UIManager> self = this;
    Pop(false);
    while (true) {
        co_await Platform::WaitForEndOfFrame();
        // Fetched anew after each wait, since the manager may be destroyed between frames. A pop
        // dropped during a transition is simply tried again on the next frame.
        UIManager* m = self.get();
        if (!m || m->list.size() < 2 || m->currentContrller() == m->rootController.get()) co_return;
        m->Pop(false);
    }
}

void UIManager::Show(const std::type_info& type) {
    Ref<BaseController> c = GetController(type);
    if (!c) return;
    // Listed at once, so isShowingController is true before the page is activated.
    showedList.push_back(c);
    Deferred([c] {
        if (!c) return;
        Activate(c.get());
        c->ViewWillAppear(true);
        if (c) c->ViewDidAppear(true);
    });
}

void UIManager::HideOverlay(Ref<BaseController> c) {
    Deferred([c] {
        if (!c) return;
        c->ViewWillDisappear(true);
        if (c && c->gameObject()) c->gameObject()->SetActive(false);
        if (c) c->ViewDidDisappear(true);
    });
}

void UIManager::Hide(const std::type_info& type) {
    BaseController* c = GetController(type);
    if (!c) return;
    auto it = std::find_if(showedList.begin(), showedList.end(), [c](const Ref<BaseController>& r) { return r.get() == c; });
    if (it == showedList.end()) return;
    // Removes one entry per call: an overlay shown twice stays listed until a second Hide.
    showedList.erase(it);
    HideOverlay(c);
}

void UIManager::HideAll() {
    std::vector<Ref<BaseController>> shown;
    // Emptied before the deferred hiding runs, so isShowingController is already false when this
    // returns.
    shown.swap(showedList);
    for (auto& c : shown) HideOverlay(c);
}
