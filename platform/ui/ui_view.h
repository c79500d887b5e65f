#pragma once
// A panel that shows and hides itself: animated (its canvas group fades in
// while its scale grows from startScale to 1, on unscaled time, so a slowed
// game does not slow the UI) or instantly.
//
// States: Hidden (object inactive), Showing, Visible, Hiding. Show activates
// the object; Hide deactivates it once the hide has finished. A show asked
// during a hide (or a hide during a show) turns the running animation
// around from where it stands. An object activated by other code reads as
// Visible at once; one deactivated by other code reads as Hidden (a running
// hide then counts as finished). While a parent is inactive the animation
// cannot advance, so a view whose parents are inactive shows and hides
// instantly.
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/ui/canvas_group.h"

namespace Platform {

class UIView : public Behaviour {
public:
    enum class Visibility { Hidden, Showing, Visible, Hiding };

    // Length of a full show or hide, real seconds.
    float duration = 0.3f;
    // The scale a shown view grows from (and a hidden one shrinks to).
    float startScale = 0.9f;

    // Raised once the view is fully shown / once it is hidden (after its
    // object was deactivated).
    Event<> onShowFinished;
    Event<> onHideFinished;

    void Show(bool instant = false);
    void Hide(bool instant = false);

    Visibility visibility() const;
    bool IsShowing() const { return visibility() == Visibility::Showing; }
    bool IsHiding() const { return visibility() == Visibility::Hiding; }
    // Fully shown (not animating).
    bool IsVisible() const { return visibility() == Visibility::Visible; }
    bool IsHidden() const { return visibility() == Visibility::Hidden; }

    // 0 hidden .. 1 shown: where the animation stands.
    float progress() const { return progress_; }
    // The canvas group faded by the view (added on first use when missing).
    CanvasGroup* canvasGroup();

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyPose();
    void FinishShow();
    void FinishHide();

    Visibility state_ = Visibility::Visible;
    float progress_ = 1.0f;
    bool activating_ = false;  // inside Show's own activation
    Ref<CanvasGroup> group_;
};

}  // namespace Platform
