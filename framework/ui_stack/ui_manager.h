#pragma once
// A navigation-controller stack of full-size pages under one canvas: push
// slides the new page in from the right, pop slides the top page out to the
// right, overlays are shown and hidden without motion, and a page can
// present one modal page that rises from below (BaseController).
//
// Work marked deferred runs at the tween library's next update (a delayed
// call with a negative delay), never inside the calling operation. Slides
// move a page's anchored position over 0.3 s with an out-cubic ease. While
// a push or pop runs (isTransition), further pushes and pops are dropped.
#include <functional>
#include <typeinfo>
#include <vector>

#include "framework/ui_stack/base_controller.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"

namespace Platform {
class RectTransform;
}

class UIManager : public Platform::Behaviour {
public:
    static constexpr float kSlideDuration = 0.3f;

    // The manager that woke last.
    static inline Platform::Ref<UIManager> defaultManager;

    // Every controller under the manager, inactive ones included (scene data).
    std::vector<Platform::Ref<BaseController>> controllers;
    // The bottom of the stack (scene data).
    Platform::Ref<BaseController> rootController;
    // The navigation stack, top last. Holds the root from start on.
    std::vector<Platform::Ref<BaseController>> list;
    // The overlays shown, in the order shown; one may appear twice.
    std::vector<Platform::Ref<BaseController>> showedList;
    // The manager's own rect size, read at start: the slide distances.
    Platform::Vector2 screenSize;
    // A push or pop is running.
    bool isTransition = false;

    // Fills controllers from every descendant, inactive ones included.
    void GetAllControllers();
    // The first controller whose run-time type is exactly type; none: an
    // error line and null.
    BaseController* GetController(const std::type_info& type) const;
    template <class T>
    T* GetController() const {
        return static_cast<T*>(GetController(typeid(T)));
    }

    // The top of the stack (null before start).
    BaseController* currentContrller() const;
    bool isShowingController() const { return !showedList.empty(); }

    template <class T>
    void Push(bool animated) {
        Push(typeid(T), animated);
    }
    void Push(const std::type_info& type, bool animated);
    // Pops the top page; with only the root on the stack nothing happens.
    void Pop(bool animated);
    // Pops until the root is on top. Animated, each pop starts when the one
    // before has ended.
    void PopToRootController(bool animated);
    // A routine: pops without animation, then at the end of each frame again
    // until the root is on top.
    Platform::Coroutine PopToRoot();

    template <class T>
    void Show() {
        Show(typeid(T));
    }
    void Show(const std::type_info& type);
    template <class T>
    void Hide() {
        Hide(typeid(T));
    }
    void Hide(const std::type_info& type);
    void HideAll();

    // Runs fn at the tween library's next update (the stack's deferred work).
    static void Deferred(std::function<void()> fn);
    // Slides a page's anchored position to end; onEnd runs once the slide is
    // over (also when the tween dies early, so a stack never stays locked).
    static void Slide(Platform::RectTransform* page, const Platform::Vector2& end, std::function<void()> onEnd);

    void Awake() override;
    void Start() override;

private:
    void EndPush(Platform::Ref<BaseController> last, Platform::Ref<BaseController> next);
    void EndPop(Platform::Ref<BaseController> last, Platform::Ref<BaseController> next);
    void HideOverlay(Platform::Ref<BaseController> controller);

    // An animated pop-to-root in progress: each finished pop starts the next.
    bool poppingToRoot_ = false;
};
