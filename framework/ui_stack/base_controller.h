#pragma once
// The base of the pages of a UIManager stack. A page gets view hooks when it
// comes on screen and when it leaves; it can push and pop pages of its
// manager and present one modal page that rises from below.
#include <typeinfo>

#include "platform/core/behaviour.h"

class UIManager;

class BaseController : public Platform::Behaviour {
public:
    // The manager found on wake (own object or the nearest parent).
    Platform::Ref<UIManager> manager;
    // On a presenting page: the page it presents.
    Platform::Ref<BaseController> presentingController;
    // On a presented page: the page that presented it.
    Platform::Ref<BaseController> presentedController;

    void Awake() final { OnWake(); }

    // Presents the manager's page of type T as a modal page.
    template <class T>
    void Present() {
        Present(typeid(T));
    }
    virtual void Present(const std::type_info& type);
    // Dismisses the page this controller presents.
    virtual void Dismiss();
    // Pushes the manager's page of type T, animated.
    template <class T>
    void Push() {
        Push(typeid(T));
    }
    virtual void Push(const std::type_info& type);
    // Pops the top page of the manager, animated.
    virtual void Pop();

    // View hooks: animated is true for every push, pop, show, hide, present
    // and dismiss; false only for the root page at the manager's start.
    virtual void ViewWillAppear(bool animated) {}
    virtual void ViewDidAppear(bool animated) {}
    virtual void ViewWillDisappear(bool animated) {}
    virtual void ViewDidDisappear(bool animated) {}

protected:
    // Subclasses with wake work of their own call this first.
    virtual void OnWake();
};
