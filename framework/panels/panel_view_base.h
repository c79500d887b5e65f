#pragma once
// The two bases of the panels that show and hide through a UIView on their
// own object: PanelViewBase (animated show and hide) and MenuBaseView
// (instant and animated show and hide, with an action once the animated
// show has finished).
#include <functional>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "platform/ui/ui_view.h"

class PanelViewBase : public Platform::Behaviour {
public:
    // The view on the panel's own object, found on first use and kept.
    Platform::UIView* uiView();

    virtual void Show();
    virtual void Hide();

private:
    Platform::Ref<Platform::UIView> _uiView;
};

class MenuBaseView : public Platform::Behaviour {
public:
    Platform::UIView* uiView();

    // At once, without animation.
    virtual void ShowSoon();
    // Animated; finishAction (may be empty) runs once the show has finished,
    // before Show returns when the view does not animate.
    virtual void Show(std::function<void()> finishAction = nullptr);
    // Only while the panel's object is active.
    virtual void HideSoon();
    virtual void Hide();

private:
    Platform::Coroutine WaitShown(std::function<void()> finishAction);
    Platform::Coroutine WaitHidden();
    Platform::Ref<Platform::UIView> _uiView;
};
