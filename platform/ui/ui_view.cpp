/*
 * Runs a panel's fade and scale from one progress value and a four-way state. Show and Hide set
 * the direction, Update moves the progress, and FinishShow or FinishHide settles the end pose and
 * raises the event. OnEnable and OnDisable bring the state back in line when other code switches
 * the object.
 */
#include "platform/ui/ui_view.h"

#include <algorithm>

#include "platform/core/time.h"

namespace Platform {

namespace {
// Progress this close to an end counts as the end (float steps of 1/60 s
// do not add up to 0.3 exactly).
constexpr float kEndEpsilon = 1e-4f;

float OutQuad(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u;
}
}  // namespace

// Tests the object's own flag, not its parents', so a view under an inactive parent keeps its
// state.
UIView::Visibility UIView::visibility() const {
    const GameObject* go = gameObject();
    if (!go || !go->activeSelf()) return Visibility::Hidden;
    return state_;
}

CanvasGroup* UIView::canvasGroup() {
    if (!group_ && gameObject()) {
        CanvasGroup* group = GetComponent<CanvasGroup>();
        if (!group) group = gameObject()->AddComponent<CanvasGroup>();
        group_ = group;
    }
    return group_.get();
}

void UIView::ApplyPose() {
    if (CanvasGroup* group = canvasGroup()) group->SetAlpha(progress_);
    // Alpha follows progress directly while the scale is eased: at progress 0.5 with startScale
    // 0.9, OutQuad gives 0.75 and the scale is 0.975.
    const float s = startScale + (1.0f - startScale) * OutQuad(std::clamp(progress_, 0.0f, 1.0f));
    if (Transform* t = transform()) t->SetLocalScale(Vector3(s, s, 1.0f));
}

void UIView::Show(bool instant) {
    GameObject* go = gameObject();
    if (!go) return;
    const Visibility now = visibility();
    if (now == Visibility::Visible) return;
    if (now == Visibility::Showing) {
        if (instant) FinishShow();
        return;
    }
    // Only a hidden view starts from 0. One caught while hiding keeps its progress, so the turn
    // does not jump.
    if (now == Visibility::Hidden) progress_ = 0.0f;
    state_ = Visibility::Showing;
    if (CanvasGroup* group = canvasGroup()) group->SetBlocksRaycasts(true);
    // Posed before activation, so the object does not come on in an outdated pose.
    ApplyPose();
    if (!go->activeSelf()) {
        activating_ = true;
        go->SetActive(true);
        activating_ = false;
    }
    if (state_ != Visibility::Showing) return;  // a hook on activation changed it
    if (instant || duration <= 0.0f || !go->activeInHierarchy()) FinishShow();
}

void UIView::Hide(bool instant) {
    GameObject* go = gameObject();
    if (!go) return;
    const Visibility now = visibility();
    if (now == Visibility::Hidden) return;
    if (now == Visibility::Hiding) {
        if (instant) FinishHide();
        return;
    }
    state_ = Visibility::Hiding;
    // A panel on its way out takes no more taps.
    if (CanvasGroup* group = canvasGroup()) group->SetBlocksRaycasts(false);
    if (instant || duration <= 0.0f || !go->activeInHierarchy()) {
        FinishHide();
        return;
    }
    ApplyPose();
}

void UIView::FinishShow() {
    progress_ = 1.0f;
    state_ = Visibility::Visible;
    ApplyPose();
    onShowFinished.Invoke();
}

void UIView::FinishHide() {
    progress_ = 0.0f;
    // Must be set before SetActive(false): OnDisable then finds the view already hidden, and
    // onHideFinished is raised once, not twice.
    state_ = Visibility::Hidden;
    ApplyPose();
    if (GameObject* go = gameObject(); go && go->activeSelf()) go->SetActive(false);
    onHideFinished.Invoke();
}

void UIView::Update() {
    if (state_ != Visibility::Showing && state_ != Visibility::Hiding) return;
    // A hide begun at progress 0.4 with duration 0.3 takes 0.12 s. A duration of zero or less
    // finishes in one step.
    const float step = duration > 0.0f ? Time::unscaledDeltaTime() / duration : 1.0f;
    if (state_ == Visibility::Showing) {
        progress_ = std::min(1.0f, progress_ + step);
        if (progress_ >= 1.0f - kEndEpsilon)
            FinishShow();
        else
            ApplyPose();
    } else {
        progress_ = std::max(0.0f, progress_ - step);
        if (progress_ <= kEndEpsilon)
            FinishHide();
        else
            ApplyPose();
    }
}

void UIView::OnEnable() {
    if (activating_) return;
    // Turned on by other code: the panel is simply there.
    if (state_ == Visibility::Hidden) {
        // Raises no onShowFinished, since no show ran. A view that was Showing or Hiding is left
        // alone and carries on in Update.
        state_ = Visibility::Visible;
        progress_ = 1.0f;
        if (CanvasGroup* group = canvasGroup()) group->SetBlocksRaycasts(true);
        ApplyPose();
    }
}

void UIView::OnDisable() {
    const GameObject* go = gameObject();
    // A parent switched off (or the component disabled): the animation
    // waits until the view is active again.
    if (go && go->activeSelf()) return;
    // Read before the state is overwritten. A cut-off hide still reports its end; a cut-off show
    // reports nothing.
    const bool wasHiding = state_ == Visibility::Hiding;
    if (state_ == Visibility::Hidden) return;
    state_ = Visibility::Hidden;
    progress_ = 0.0f;
    if (wasHiding) onHideFinished.Invoke();
}

}  // namespace Platform
