/*
 * Runs the open and shut states of movable parts. Callers set the state through SetIsOpen and then
 * DoAnimation brings the part to it, so the state has to be set first. A joint either snaps to its
 * pose or starts a coroutine that drives a move tween and a turn tween, holding its target as a
 * child while it is away from the shut pose. Material parts swap materials inside SetIsOpen and
 * have no animation step.
 */
#include "customisation/parts/part_animation.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween_shortcuts.h"

using namespace Platform;

float FoldPartAngle(float degrees) {
    // fmod keeps the sign and leaves a value between -360 and 360, so one correction is enough:
    // 270 becomes -90, -270 becomes 90, and -180 becomes 180.
    float a = std::fmod(degrees, 360.0f);
    if (a <= -180.0f) a += 360.0f;
    if (a > 180.0f) a -= 360.0f;
    return a;
}

namespace {
Vector3 Folded(const Vector3& e) { return Vector3(FoldPartAngle(e.x), FoldPartAngle(e.y), FoldPartAngle(e.z)); }
}  // namespace

// ---------------------------------------------------------------- base
void PartAnimationBase::Awake() {
    // Cleared first so that a second wake does not list the colliders twice; without a target the
    // list stays empty.
    colliderList.clear();
    if (targetObj)
        for (Collider* c : targetObj->gameObject()->GetComponentsInChildren<Collider>(true)) colliderList.emplace_back(c);
}

void PartAnimationBase::SetOpen(bool isOpenNow, bool isSoon) {
    SetIsOpen(isOpenNow);
    TryDoAnimation(isSoon);
}

void PartAnimationBase::TryDoAnimation(bool isSoon) {
    // With the switch off the state has already changed but the pose has not, and turning the
    // switch on again does not replay the move by itself.
    if (PartAnimationManager::CanAnimation) DoAnimation(isSoon);
}

void PartAnimationBase::DoCloseSoon() {
    SetIsOpen(false);
    DoAnimation(true);
}

void PartAnimationBase::DoOpenAnimation() {
    // The snap to shut gives the smooth move a known start, even if the part was open or halfway.
    SetIsOpen(false);
    DoAnimation(true);
    SetIsOpen(true);
    DoAnimation(false);
}

void PartAnimationBase::TouchCollider() {
    // Asks the virtual isOpen(), not the field, because a material part takes its answer from its
    // first object.
    SetIsOpen(!isOpen());
    TryDoAnimation(false);
}

// ---------------------------------------------------------------- joint
void PartAnimationJointUnit::Awake() {
    PartAnimationBase::Awake();
    // The shut pose is whatever the joint has at this moment, so it must not be moved away from it
    // before waking.
    SetDefaultValue();
}

void PartAnimationJointUnit::SetDefaultValue() {
    defaultLocalPos = transform()->localPosition();
    defaultLocalRot = Folded(transform()->localEulerAngles());
}

void PartAnimationJointUnit::ReadCurrentValue() {
    openLocalPos = transform()->localPosition();
    openLocalRot = Folded(transform()->localEulerAngles());
}

void PartAnimationJointUnit::Attach() {
    // Nothing to do when the joint is its own target or already holds it. An interrupted move
    // leaves the target attached, and the next one carries on from there.
    if (!targetObj || targetObj.get() == transform() || targetObj->parent() == transform()) return;
    targetObj->SetParent(transform(), true);
}

void PartAnimationJointUnit::Detach() {
    if (!targetObj || targetObj.get() == transform()) return;
    // The target becomes a sibling of the joint, whatever parent it had before.
    Transform* back = transform()->parent();
    if (targetObj->parent() != back) targetObj->SetParent(back, true);
}

void PartAnimationJointUnit::ToOpenValue() {
    transform()->SetLocalPosition(openLocalPos);
    transform()->SetLocalEulerAngles(openLocalRot);
}

void PartAnimationJointUnit::ToDefaultValue() {
    transform()->SetLocalPosition(defaultLocalPos);
    transform()->SetLocalEulerAngles(defaultLocalRot);
}

void PartAnimationJointUnit::DoAnimation(bool isSoon) {
    // Whatever move is under way stops first, so two of them cannot pull at the same transform.
    if (moveTweener.IsActive()) moveTweener.Pause();
    if (rotateTweener.IsActive()) rotateTweener.Pause();
    if (routine_.running()) StopCoroutine(routine_);
    // A stopped routine does not reach its own last line, so the flag is cleared here.
    animating_ = false;
    if (!isSoon) {
        if (!gameObject()->activeInHierarchy()) {
            // A joint that cannot run its routine takes its pose at once.
            DoAnimation(true);
            return;
        }
        routine_ = StartCoroutine(AnimationRoutine());
        return;
    }
    // Opening attaches before posing so the target travels with the joint. Closing poses first and
    // detaches after, so the target is brought back before it is let go.
    if (open) {
        Attach();
        ToOpenValue();
    } else {
        ToDefaultValue();
        Detach();
    }
}

Coroutine PartAnimationJointUnit::AnimationRoutine() {
    animating_ = true;
    Attach();
    // Fixed once so that both tweens head for the same pose.
    const bool toOpen = open;
    moveTweener.Kill();
    rotateTweener.Kill();
    moveTweener = DOLocalMove(transform(), toOpen ? openLocalPos : defaultLocalPos, times).SetEase(ease).SetUpdate(true);
    rotateTweener =
        DOLocalRotate(transform(), toOpen ? openLocalRot : defaultLocalRot, times).SetEase(ease).SetUpdate(true);
    while (moveTweener.IsPlaying() || rotateTweener.IsPlaying()) co_await WaitForEndOfFrame();
    // Detaching waits for both tweens to end; done earlier, the target would stay behind while the
    // joint moved on.
    if (!open) Detach();
    animating_ = false;
}

// ---------------------------------------------------------------- materials
void ChangeMaterialObject::Awake() {
    if (!meshRenderer) meshRenderer = GetComponent<MeshRenderer>();
}

void ChangeMaterialObject::SetOpen(bool value) {
    isOpen = value;
    Reflash();
}

void ChangeMaterialObject::Reflash() {
    // Looked up here as well, so a state set before Awake still shows. Without a renderer only the
    // flag changes.
    if (!meshRenderer) meshRenderer = GetComponent<MeshRenderer>();
    if (!meshRenderer) return;
    meshRenderer->sharedMaterial = isOpen ? openMaterials : closeMaterials;
}

void ChangeMaterialObject::ChangeOpen() {
    isOpen = !isOpen;
    Reflash();
}

void ChangeMaterialObject::CopyMaterials() {
    if (!meshRenderer) meshRenderer = GetComponent<MeshRenderer>();
    if (!meshRenderer) return;
    // Both states look alike afterwards until one of the materials is replaced.
    closeMaterials = openMaterials = meshRenderer->sharedMaterial;
}

bool PartAnimationChangeMaterial::isOpen() const {
    // The first object speaks for the whole list; when it is missing or the list is empty the part
    // counts as shut, whatever the open field holds.
    return !changeList.empty() && changeList.front() && changeList.front()->isOpen;
}

void PartAnimationChangeMaterial::SetIsOpen(bool value) {
    open = value;
    // The swap happens here and not in DoAnimation, so it takes effect even while
    // PartAnimationManager::CanAnimation is false.
    for (const auto& m : changeList)
        if (m) m->SetOpen(value);
}
