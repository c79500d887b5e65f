#pragma once
// Movable parts of show vehicles and road props: a part has an open state
// and an animation that brings it there, at once or smoothly. A joint moves
// and turns between its wake-time pose and an open pose; a material part
// swaps the materials of its meshes. The paint shop freezes the animations
// on pages where the vehicle must stay still (PartAnimationManager).
#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/mesh.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

namespace Platform {
class Collider;
class Material;
}  // namespace Platform

// Which part of a show vehicle a part animation moves.
enum class FocusPartType { None, Door, Hood, Trunk, Other };

struct PartAnimationManager {
    // While false, SetOpen changes the state without animating.
    static inline bool CanAnimation = true;
    // Written by the paint shop; nothing reads it.
    static inline bool NeedClose = false;
};

class PartAnimationBase : public Platform::Behaviour {
public:
    FocusPartType partType = FocusPartType::None;
    Platform::Ref<Platform::Transform> targetObj;
    std::vector<Platform::Ref<Platform::Collider>> colliderList;
    bool isDown = false;
    bool open = false;

    virtual bool isOpen() const { return open; }
    virtual void SetIsOpen(bool value) { open = value; }
    bool canController() const { return false; }

    void SetOpen(bool isOpen, bool isSoon);
    void TryDoAnimation(bool isSoon);
    // Shut at once, whatever the global switch says.
    void DoCloseSoon();
    // Snaps shut, then opens smoothly, whatever the global switch says.
    void DoOpenAnimation();
    // Toggles the state and animates it (a tap on the part).
    void TouchCollider();
    virtual void DoAnimation(bool /*isSoon*/) {}

    void Awake() override;
};

class PartAnimationJointUnit : public PartAnimationBase {
public:
    float times = 2.0f;
    Platform::Ease::Id ease = Platform::Ease::InOutSine;
    Platform::Vector3 defaultLocalPos, defaultLocalRot;
    Platform::Vector3 openLocalPos, openLocalRot;
    Platform::Tweener moveTweener, rotateTweener;

    // The present local pose becomes the default (angles in (-180, 180]).
    void SetDefaultValue();
    // The present local pose becomes the open pose (an authoring aid).
    void ReadCurrentValue();
    void ToOpenValue();
    void ToDefaultValue();
    void DoAnimation(bool isSoon) override;
    // Whether a smooth move is under way.
    bool Animating() const { return animating_; }

    void Awake() override;

private:
    Platform::Coroutine AnimationRoutine();
    void Attach();
    void Detach();
    Platform::CoroutineHandle routine_;
    bool animating_ = false;
    Platform::Ref<Platform::Transform> formerParent_;
};

// One mesh whose materials follow an open state.
class ChangeMaterialObject : public Platform::Behaviour {
public:
    std::shared_ptr<Platform::Material> closeMaterials, openMaterials;
    bool isOpen = false;
    Platform::Ref<Platform::MeshRenderer> meshRenderer;

    void SetOpen(bool value);
    void Reflash();
    void ChangeOpen();
    // Both states take the renderer's present material (an authoring aid).
    void CopyMaterials();
    void Awake() override;
};

class PartAnimationChangeMaterial : public PartAnimationBase {
public:
    std::vector<Platform::Ref<ChangeMaterialObject>> changeList;
    bool isOpen() const override;
    void SetIsOpen(bool value) override;
};

// Folds an angle in degrees into (-180, 180].
float FoldPartAngle(float degrees);
