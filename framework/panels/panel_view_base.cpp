/*
 * Drives a panel's UIView and, for MenuBaseView, follows its animation with coroutines. Each call
 * goes through uiView, which finds and caches the view; without one, showing and hiding do nothing
 * beyond a warning and the finish action.
 */
#include "framework/panels/panel_view_base.h"

#include "platform/core/debug.h"

namespace {

Platform::UIView* FindView(Platform::Behaviour* self, Platform::Ref<Platform::UIView>& cache) {
    if (!cache) cache = self->GetComponent<Platform::UIView>();
    if (!cache) Platform::Debug::LogWarning(self->name() + ": no UIView on the panel");
    return cache.get();
}

}  // namespace

Platform::UIView* PanelViewBase::uiView() { return FindView(this, _uiView); }

void PanelViewBase::Show() {
    if (auto* view = uiView()) view->Show();
}

void PanelViewBase::Hide() {
    if (auto* view = uiView()) view->Hide();
}

Platform::UIView* MenuBaseView::uiView() { return FindView(this, _uiView); }

void MenuBaseView::ShowSoon() {
    if (auto* view = uiView()) view->Show(true);
}

void MenuBaseView::Show(std::function<void()> finishAction) {
    auto* view = uiView();
    if (!view) {
        // The action still runs without a view, so a caller that continues from it is not left
        // waiting.
        if (finishAction) finishAction();
        return;
    }
    view->Show();
    StartCoroutine(WaitShown(std::move(finishAction)));
}

void MenuBaseView::HideSoon() {
    if (!gameObject()->activeInHierarchy()) return;
    if (auto* view = uiView()) view->Hide(true);
}

void MenuBaseView::Hide() {
    if (!gameObject()->activeInHierarchy()) return;
    auto* view = uiView();
    if (!view) return;
    view->Hide();
    // Checked again because the view's Hide may already have deactivated the object, and a
    // coroutine needs an active one.
    if (gameObject()->activeInHierarchy()) StartCoroutine(WaitHidden());
}

// Asks for the view anew each frame, so the wait also ends if the view disappears.
Platform::Coroutine MenuBaseView::WaitShown(std::function<void()> finishAction) {
    while (uiView() && uiView()->IsShowing()) co_await Platform::WaitForEndOfFrame();
    if (finishAction) finishAction();
}

Platform::Coroutine MenuBaseView::WaitHidden() {
    while (uiView() && uiView()->IsHiding()) co_await Platform::WaitForEndOfFrame();
}
