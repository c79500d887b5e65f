#pragma once
// Fades and gates a part of the UI: alpha multiplies into every graphic
// below, interactable false makes the controls below non-interactable, and
// blocksRaycasts false lets taps pass through. Groups multiply down the
// parents until one ignores its parent groups.
#include "platform/core/behaviour.h"
#include "platform/ui/event_system.h"

namespace Platform {

class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
public:
    float alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float a);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) override {
        return blocksRaycasts_;
    }

    // The product of the enabled groups' alphas over an object.
    static float EffectiveAlpha(const GameObject* go);
    // False when an enabled group over the object is not interactable.
    static bool AllowsInteraction(const GameObject* go);
    // False when an enabled group over the object does not block raycasts.
    static bool AllowsRaycasts(const GameObject* go);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Platform
