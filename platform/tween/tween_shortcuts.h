#pragma once
// Tween shortcuts for engine objects. Each one returns a new tween whose
// target is the object it animates, so Tweens::Kill(object) / DOKill(object)
// find it and destroying the object kills it. A null object gives an inert
// tween (logged) that does nothing.
#include <string>

#include "platform/core/game_object.h"
#include "platform/tween/tween.h"

namespace Platform {

class RectTransform;
class Graphic;
class Text;
class CanvasGroup;

// ---- Transform: position ----
Tweener DOMove(Transform* transform, const Vector3& endValue, float duration);
Tweener DOMoveX(Transform* transform, float endValue, float duration);
Tweener DOMoveY(Transform* transform, float endValue, float duration);
Tweener DOMoveZ(Transform* transform, float endValue, float duration);
Tweener DOLocalMove(Transform* transform, const Vector3& endValue, float duration);
Tweener DOLocalMoveX(Transform* transform, float endValue, float duration);
Tweener DOLocalMoveY(Transform* transform, float endValue, float duration);
Tweener DOLocalMoveZ(Transform* transform, float endValue, float duration);

// ---- Transform: local scale ----
Tweener DOScale(Transform* transform, const Vector3& endValue, float duration);
Tweener DOScale(Transform* transform, float endValue, float duration);
Tweener DOScaleX(Transform* transform, float endValue, float duration);
Tweener DOScaleY(Transform* transform, float endValue, float duration);
Tweener DOScaleZ(Transform* transform, float endValue, float duration);

// ---- Transform: rotation (Euler angles in degrees) ----
// World rotation. SetRelative adds the angles to the start rotation.
Tweener DORotate(Transform* transform, const Vector3& endValue, float duration, RotateMode mode = RotateMode::Fast);
Tweener DOLocalRotate(Transform* transform, const Vector3& endValue, float duration,
                      RotateMode mode = RotateMode::Fast);
Tweener DORotateQuaternion(Transform* transform, const Quaternion& endValue, float duration);
Tweener DOLocalRotateQuaternion(Transform* transform, const Quaternion& endValue, float duration);

// ---- Transform: shakes and punches (local values; back at the start at the end) ----
// vibrato: shakes per second; randomness: how far (0..180 degrees) each
// shake's direction may stray from the reverse of the last; fadeOut: the
// strength fades to zero over the duration. Random draws use Platform::Random
// (when the tween starts). Shakes and punches run linearly unless SetEase.
Tweener DOShakePosition(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true);
Tweener DOShakePosition(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true);
Tweener DOShakeRotation(Transform* transform, float duration, float strength = 90.0f, int vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true);
Tweener DOShakeRotation(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true);
Tweener DOShakeScale(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                     float randomness = 90.0f, bool fadeOut = true);
Tweener DOShakeScale(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                     float randomness = 90.0f, bool fadeOut = true);
// Swings towards start + punch and back, vibrato times per second, each
// swing back reaching elasticity (0..1) times as far the other way.
Tweener DOPunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                        float elasticity = 1.0f);
Tweener DOPunchRotation(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                        float elasticity = 1.0f);
Tweener DOPunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                     float elasticity = 1.0f);

// ---- RectTransform ----
Tweener DOAnchorPos(RectTransform* rect, const Vector2& endValue, float duration);
Tweener DOAnchorPosX(RectTransform* rect, float endValue, float duration);
Tweener DOAnchorPosY(RectTransform* rect, float endValue, float duration);
Tweener DOSizeDelta(RectTransform* rect, const Vector2& endValue, float duration);

// ---- UI graphics (Image, Text, ...) and canvas groups ----
// The colour's alpha only.
Tweener DOFade(Graphic* graphic, float endValue, float duration);
// The whole colour, alpha included.
Tweener DOColor(Graphic* graphic, const Color& endValue, float duration);
Tweener DOFade(CanvasGroup* group, float endValue, float duration);
// Typewriter: reveals endValue over the duration, one character (UTF-8
// code point) at a time, replacing the text's current characters from the
// front. With richTextEnabled a tag such as <color=#ff0000> counts as one
// character and is never shown in part.
Tweener DOText(Text* text, const std::string& endValue, float duration, bool richTextEnabled = true);

// ---- By target ----
int DOKill(const Object* target, bool complete = false);
int DOComplete(const Object* target, bool withCallbacks = true);
int DOPause(const Object* target);
int DOPlay(const Object* target);
int DORestart(const Object* target, bool includeDelay = true);
int DORewind(const Object* target, bool includeDelay = true);

}  // namespace Platform
