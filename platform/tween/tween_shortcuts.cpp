/*
 * Turns a one-line request on a transform, rect transform, graphic, canvas group or text into a
 * running tween with that object as its target. Plain properties go through Drive, which wraps a
 * get and a set function into a value tween. Euler rotations, shakes, punches and typed text build
 * their own Tween records with NewTween, because they need more than two values of one type to
 * blend. Those records read the object in a startup step and write it in each later step, so the
 * startup data must exist before anything is rendered. Objects are held by Ref and looked up again
 * on each access, so a destroyed object turns reads into defaults and writes into nothing.
 */
#include "platform/tween/tween_shortcuts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/debug.h"
#include "platform/core/random.h"
#include "platform/tween/tween_internal.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Platform {

namespace {

// Callers return this result as their own, so a chain such as .SetDelay(1).OnComplete(f) on a null
// object runs through without effect, and f is not called.
Tweener Missing(const char* what) {
    Debug::LogWarning(std::string(what) + ": no object to tween");
    return Tweener();
}

// A value tween reading and writing one property of an engine object held
// by a weak handle, with the object as its target.
template <class T, class Obj, class Get, class Set>
Tweener Drive(Obj* obj, const char* what, Get get, Set set, const T& end, float duration) {
    // Tested before MakeTween is called, so a null object leaves no tween behind.
    if (!obj) return Missing(what);
    Ref<Obj> ref(obj);
    // get and set are run only with a live pointer and need no null check of their own. The T{}
    // result just satisfies the return type: once the object is gone the setter has nothing to
    // write to either.
    std::function<T()> getter = [ref, get]() -> T {
        Obj* o = ref.get();
        return o ? get(o) : T{};
    };
    std::function<void(T)> setter = [ref, set](T v) {
        if (Obj* o = ref.get()) set(o, v);
    };
    return detail::MakeTween(std::move(getter), std::move(setter), end, duration).SetTarget(obj);
}

// These three replace one axis and keep the other two. The single-axis shortcuts apply them to the
// value read at the moment of writing, so an X tween and a Y tween can run on one object together.
Vector3 WithX(Vector3 v, float x) { return {x, v.y, v.z}; }
Vector3 WithY(Vector3 v, float y) { return {v.x, y, v.z}; }
Vector3 WithZ(Vector3 v, float z) { return {v.x, v.y, z}; }

// ---- rotations from Euler angles ----

class RotationTween : public Tween, public FromCapable {
public:
    // Cleared by ReleaseFunctions; from then on Read gives identity and Write does nothing.
    Ref<Transform> transform;
    bool local = false;
    RotateMode mode = RotateMode::Fast;
    // Euler angles in degrees, whose meaning depends on mode: an end rotation (or an offset with
    // relative set) for the two Fast modes, a turn to add for the axis-add modes.
    Vector3 given;

    // Swaps the ends: the current rotation becomes the end and the given one the start. A false
    // result means the tween has already started or its transform is gone.
    bool ApplyFrom(bool isRelative) override {
        if (startupDone || !transform) return false;
        if (mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd) {
            Debug::LogWarning("tween: From is not supported by an axis-add rotation");
            return true;  // said why already
        }
        Quaternion current = Read();
        if (mode == RotateMode::Fast) {
            // The relative turn is multiplied on the right, so it is about the object's own axes.
            // Facing 30 degrees about y with 90 given, the tween starts at 120 and ends at 30.
            qStart_ = isRelative ? current * Quaternion::Euler(given) : Quaternion::Euler(given);
        } else {
            // This mode blends angles, not quaternions, so the Euler ends are kept as well.
            // qStart_ has to match eStart_, because Render writes qStart_ itself at progress 0.
            Vector3 e = current.eulerAngles();
            eStart_ = isRelative ? e + given : given;
            eEnd_ = e;
            qStart_ = Quaternion::Euler(eStart_);
        }
        qEnd_ = current;
        // Marks the start values as taken. A Startup after this point would read the rotation
        // written on the next line and overwrite both ends.
        startupDone = true;
        Write(qStart_);
        return true;
    }

protected:
    bool Startup() override {
        Transform* t = transform.get();
        if (!t) return false;
        qStart_ = Read();
        eStart_ = qStart_.eulerAngles();
        // Taken once at the start, so a parent that turns during the tween does not change the
        // axes of a world-axis turn. Stays identity for a world-space tween or a transform without
        // a parent.
        parentRotation_ = local && t->parent() ? t->parent()->rotation() : Quaternion::identity;
        switch (mode) {
            case RotateMode::Fast:
                qEnd_ = relative ? qStart_ * Quaternion::Euler(given) : Quaternion::Euler(given);
                break;
            case RotateMode::FastBeyond360:
                eEnd_ = relative ? eStart_ + given : given;
                qEnd_ = Quaternion::Euler(eEnd_);
                break;
            default:
                // AxisAdd builds on qStart_ and parentRotation_, so both must be set before this
                // call.
                qEnd_ = AxisAdd(1.0);
                break;
        }
        return true;
    }

    void Render(int cycle, double eased, bool) override {
        // Counts the whole loops to add on top of the current one. Restart and Yoyo loops cover
        // the same range each time, so it stays 0 for them.
        const int inc = loopType == LoopType::Incremental ? cycle : 0;
        // At the exact ends the stored rotations are written as they are, which keeps rounding
        // from the blend out of the final pose.
        if (inc == 0 && eased == 1.0) return Write(qEnd_);
        if (inc == 0 && eased == 0.0) return Write(qStart_);
        // Progress in loops since the start: the third incremental loop at half way has inc 2 and
        // k 2.5. For angles from 0 to 90 that gives 225.
        const float k = static_cast<float>(inc + eased);
        switch (mode) {
            case RotateMode::Fast: {
                // Unclamped, so an ease that runs past 1 or below 0 carries the rotation beyond
                // its ends.
                Quaternion q = Quaternion::SlerpUnclamped(qStart_, qEnd_, static_cast<float>(eased));
                if (inc > 0) {
                    // A slerp covers one loop only, so the turn of the finished loops is put in
                    // front of it. From 0 to 90 about y with inc 2 and eased 0.5, the slerp gives
                    // 45 and the two full loops add 180, making 225.
                    float angle = 0.0f;
                    Vector3 axis;
                    (qEnd_ * Quaternion::Inverse(qStart_)).ToAngleAxis(angle, axis);
                    // Brings the angle to the short way round, to agree with the slerp: 270 about
                    // an axis becomes -90 about the same axis. Without it the finished loops would
                    // add turns in the opposite direction.
                    if (angle > 180.0f) angle -= 360.0f;
                    q = Quaternion::AngleAxis(angle * inc, axis) * q;
                }
                return Write(q);
            }
            case RotateMode::FastBeyond360:
                // Angles are blended as plain numbers, so going from 0 to 720 on one axis really
                // makes two turns, where a slerp between the same two poses would not move.
                return Write(Quaternion::Euler(eStart_ + (eEnd_ - eStart_) * k));
            default:
                return Write(AxisAdd(k));
        }
    }

    void ReleaseFunctions() override { transform.reset(); }

private:
    Quaternion Read() const {
        Transform* t = transform.get();
        if (!t) return Quaternion::identity;
        return local ? t->localRotation() : t->rotation();
    }
    void Write(const Quaternion& q) {
        Transform* t = transform.get();
        if (!t) return;
        if (local)
            t->SetLocalRotation(q);
        else
            t->SetRotation(q);
    }
    // The start rotation turned by k times the given Euler turn.
    Quaternion AxisAdd(double k) const {
        // The angles are scaled before they become a quaternion. A given turn of 360 at k 0.5 is
        // therefore half a turn, although the full turn as a quaternion equals no rotation.
        Quaternion add = Quaternion::Euler(given * static_cast<float>(k));
        // The side of the product picks the axes: on the right the turn is about the object's own
        // axes, on the left about the outer ones.
        if (mode == RotateMode::LocalAxisAdd) return qStart_ * add;
        // A local rotation is relative to the parent, so the world turn is carried into the
        // parent's space first. Multiplied by the parent's rotation the result is add * parent *
        // start, the start pose turned about the world axes.
        if (local) return Quaternion::Inverse(parentRotation_) * add * parentRotation_ * qStart_;
        return add * qStart_;
    }

    Quaternion qStart_, qEnd_, parentRotation_;
    Vector3 eStart_, eEnd_;
};

Tweener Rotate(Transform* transform, const Vector3& endValue, float duration, RotateMode mode, bool local,
               const char* what) {
    if (!transform) return Missing(what);
    auto t = NewTween<RotationTween>();
    t->kind = "rotation tween";
    t->transform = transform;
    t->local = local;
    t->mode = mode;
    t->given = endValue;
    // NaN is tested by name because NaN < 0 is false and would let it through. Both bad cases
    // become a duration of 0.
    t->duration = std::isnan(duration) || duration < 0.0f ? 0.0 : duration;
    return Tweener(t).SetTarget(transform);
}

// ---- shakes and punches: a path of offsets from the start, back to zero ----

struct OffsetPath {
    std::vector<Vector3> points;  // first and last are zero
    // Treats progress as a position along evenly spaced points and blends between two neighbours.
    // With 5 points, eased 0.6 gives x = 2.4, which is 0.4 of the way from point 2 to point 3.
    Vector3 Sample(double eased) const {
        if (points.size() < 2) return Vector3::zero;
        double x = std::clamp(eased, 0.0, 1.0) * static_cast<double>(points.size() - 1);
        // At eased 1 the position falls on the last point, which has no successor. The limit of
        // size - 2 selects the last segment with a fraction of 1 instead.
        size_t i = std::min(static_cast<size_t>(x), points.size() - 2);
        return Vector3::LerpUnclamped(points[i], points[i + 1], static_cast<float>(x - i));
    }
};

Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// Builds the peaks of a shake: each one points roughly opposite to the one before it, and strength
// scales it per axis, so a zero component keeps that axis still.
OffsetPath ShakePath(float duration, const Vector3& strength, int vibrato, float randomness, bool fadeOut) {
    OffsetPath path;
    // vibrato is peaks per second: 10 over 0.5 seconds gives 5 peaks, and 7 points with the zero
    // at each end. At least two peaks are made, even for a zero or negative vibrato.
    const int count = std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * duration)));
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    // The tweens' own random stream; draws one by one, in a fixed order.
    RandomStream& random = Random::Stream("tween");
    // First direction: uniform on the sphere.
    float z = random.Range(-1.0f, 1.0f);
    float phi = random.Range(0.0f, 2.0f * Mathf::PI);
    // A uniform height z with a uniform angle phi is evenly spread over the sphere, and r is the
    // circle's radius at that height. The max keeps a rounding error near the poles from reaching
    // the square root as a negative number.
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    Vector3 dir(r * std::cos(phi), r * std::sin(phi), z);
    path.points.push_back(Vector3::zero);
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            // Drawn into separate variables because C++ leaves the evaluation order of function
            // arguments open; draws inside the Euler call could land on different axes from one
            // compiler to another.
            const float x = random.Range(-randomness, randomness) * 0.5f;
            const float y = random.Range(-randomness, randomness) * 0.5f;
            const float zAngle = random.Range(-randomness, randomness) * 0.5f;
            Quaternion stray = Quaternion::Euler(x, y, zAngle);
            // Flips the direction, then bends it by up to half of randomness about each axis. With
            // 90 that is up to 45 degrees per axis; with 0 the shake stays on one line.
            // Normalizing stops rounding from changing the length over many peaks.
            dir = (stray * (dir * -1.0f)).normalized();
        }
        // Falls in equal steps: for 5 peaks the factors are 1, 0.8, 0.6, 0.4 and 0.2. Without
        // fading, the peaks stay at full strength until the closing zero point.
        float fade = fadeOut ? static_cast<float>(count - i) / count : 1.0f;
        path.points.push_back(Scale(dir * fade, strength));
    }
    path.points.push_back(Vector3::zero);
    return path;
}

// Builds a swing along one line that shrinks with each peak. With vibrato 4, one second and
// elasticity 0.5 the peaks are 1, -0.375, 0.5 and -0.125 times the punch.
OffsetPath PunchPath(const Vector3& punch, float duration, int vibrato, float elasticity) {
    OffsetPath path;
    const int count = std::max(1, static_cast<int>(std::lround(std::max(0, vibrato) * duration)));
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    path.points.push_back(Vector3::zero);
    for (int i = 0; i < count; ++i) {
        float fade = static_cast<float>(count - i) / count;
        // Odd peaks swing to the far side, scaled by elasticity. At 0 they land on the start pose,
        // so the object only bounces back to it and does not cross it.
        float side = (i % 2 == 0) ? 1.0f : -elasticity;
        path.points.push_back(punch * (fade * side));
    }
    path.points.push_back(Vector3::zero);
    return path;
}

enum class Channel { Position, Rotation, Scale };

Tweener PathTween(Transform* transform, float duration, Channel channel, const char* what,
                  std::function<OffsetPath()> makePath) {
    if (!transform) return Missing(what);
    // Shared by the startup and apply functions through one shared_ptr; separate copies would
    // leave apply with an empty path and no start pose.
    struct State {
        Ref<Transform> transform;
        OffsetPath path;
        Vector3 startVector;
        Quaternion startRotation;
    };
    auto state = std::make_shared<State>();
    state->transform = transform;
    auto t = NewTween<FuncTween>();
    // Only the pointer is kept, so what must outlive the tween. The callers here pass string
    // literals.
    t->kind = what;
    t->duration = std::isnan(duration) || duration < 0.0f ? 0.0 : duration;
    // The path already holds the shape of the motion, so time runs along it evenly unless the
    // caller sets another ease.
    t->ease = Ease::Linear;
    t->startup = [state, channel, makePath = std::move(makePath)] {
        Transform* tr = state->transform.get();
        if (!tr) return false;
        // The path is made at startup and not at creation, so a delayed shake takes its random
        // numbers when it begins.
        state->path = makePath();
        state->startVector = channel == Channel::Position ? tr->localPosition() : tr->localScale();
        state->startRotation = tr->localRotation();
        return true;
    };
    // Each step is worked out from the stored start pose, not from the current one, so other
    // writes to the same property during the tween are overwritten. The loop number is ignored, so
    // Incremental loops do not add up.
    t->apply = [state, channel](int, double eased) {
        Transform* tr = state->transform.get();
        if (!tr) return;
        // At both ends the start value is written unchanged, so the object comes back to exactly
        // where it was, with no rounding left over.
        const bool atRest = eased <= 0.0 || eased >= 1.0;
        Vector3 offset = atRest ? Vector3::zero : state->path.Sample(eased);
        switch (channel) {
            case Channel::Position:
                tr->SetLocalPosition(atRest ? state->startVector : state->startVector + offset);
                break;
            case Channel::Scale:
                // The offset is added, not multiplied: a scale of 2 with a punch of 0.5 peaks at
                // 2.5.
                tr->SetLocalScale(atRest ? state->startVector : state->startVector + offset);
                break;
            case Channel::Rotation:
                // The offset is read as Euler degrees and turns the object about its own axes.
                tr->SetLocalRotation(atRest ? state->startRotation
                                            : state->startRotation * Quaternion::Euler(offset));
                break;
        }
    };
    return Tweener(t).SetTarget(transform);
}

Tweener Shake(Transform* transform, float duration, const Vector3& strength, int vibrato, float randomness,
              bool fadeOut, Channel channel, const char* what) {
    // Captured by value because the function runs on a later frame, when the strength reference
    // may no longer be valid.
    return PathTween(transform, duration, channel, what, [=] {
        return ShakePath(duration, strength, vibrato, randomness, fadeOut);
    });
}

Tweener Punch(Transform* transform, const Vector3& punch, float duration, int vibrato, float elasticity,
              Channel channel, const char* what) {
    return PathTween(transform, duration, channel, what, [=] { return PunchPath(punch, duration, vibrato, elasticity); });
}

// ---- typewriter ----

bool IsRichTag(const std::string& s, size_t at, size_t& end) {
    static const char* const kTags[] = {"b", "i", "size", "color", "material", "quad"};
    // Without a closing bracket the '<' is ordinary text.
    size_t close = s.find('>', at);
    if (close == std::string::npos) return false;
    size_t nameStart = at + 1;
    if (nameStart < s.size() && s[nameStart] == '/') ++nameStart;
    // The name is the run of letters after the bracket and optional slash. The cast to unsigned
    // char matters, since isalpha is undefined for the negative values that UTF-8 bytes can have
    // as char.
    size_t nameEnd = nameStart;
    while (nameEnd < close && std::isalpha(static_cast<unsigned char>(s[nameEnd]))) ++nameEnd;
    std::string name = s.substr(nameStart, nameEnd - nameStart);
    // The name must be followed by the closing bracket, '=' or a space: <color=red> and </b> pass,
    // while <b2> is text. The match is case-sensitive, and end is set only on success.
    if (nameEnd != close && s[nameEnd] != '=' && s[nameEnd] != ' ') return false;
    for (const char* tag : kTags)
        if (name == tag) {
            end = close + 1;
            return true;
        }
    return false;
}

// The text cut into characters: UTF-8 code points (a broken byte counts as
// one character), rich-text tags as one character each when asked.
std::vector<std::string> SplitCharacters(const std::string& s, bool richText) {
    // Joined in order, the units give back the input byte for byte, whether or not it is valid
    // UTF-8.
    std::vector<std::string> units;
    size_t i = 0;
    while (i < s.size()) {
        size_t end = 0;
        if (richText && s[i] == '<' && IsRichTag(s, i, end)) {
            units.push_back(s.substr(i, end - i));
            i = end;
            continue;
        }
        const auto c = static_cast<unsigned char>(s[i]);
        // The high bits of the first byte give the length: 0xC3 starts with 110, so it takes 2
        // bytes. A stray continuation byte matches no pattern and counts as 1.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off by the end of the string is taken byte by byte, which also keeps the
        // loop below inside the string.
        if (i + len > s.size()) len = 1;
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                len = 1;
                break;
            }
        units.push_back(s.substr(i, len));
        i += len;
    }
    return units;
}

}  // namespace

// ---- Transform ----

Tweener DOMove(Transform* t, const Vector3& end, float duration) {
    return Drive<Vector3>(
        t, "DOMove", [](Transform* o) { return o->position(); }, [](Transform* o, Vector3 v) { o->SetPosition(v); },
        end, duration);
}
Tweener DOMoveX(Transform* t, float end, float duration) {
    return Drive<float>(
        t, "DOMoveX", [](Transform* o) { return o->position().x; },
        [](Transform* o, float v) { o->SetPosition(WithX(o->position(), v)); }, end, duration);
}
Tweener DOMoveY(Transform* t, float end, float duration) {
    return Drive<float>(
        t, "DOMoveY", [](Transform* o) { return o->position().y; },
        [](Transform* o, float v) { o->SetPosition(WithY(o->position(), v)); }, end, duration);
}
Tweener DOMoveZ(Transform* t, float end, float duration) {
    return Drive<float>(
        t, "DOMoveZ", [](Transform* o) { return o->position().z; },
        [](Transform* o, float v) { o->SetPosition(WithZ(o->position(), v)); }, end, duration);
}
Tweener DOLocalMove(Transform* t, const Vector3& end, float duration) {
    return Drive<Vector3>(
        t, "DOLocalMove", [](Transform* o) { return o->localPosition(); },
        [](Transform* o, Vector3 v) { o->SetLocalPosition(v); }, end, duration);
}
Tweener DOLocalMoveX(Transform* t, float end, float duration) {
    return Drive<float>(
        t, "DOLocalMoveX", [](Transform* o) { return o->localPosition().x; },
        [](Transform* o, float v) { o->SetLocalPosition(WithX(o->localPosition(), v)); }, end, duration);
}
Tweener DOLocalMoveY(Transform* t, float end, float duration) {
    return Drive<float>(
        t, "DOLocalMoveY", [](Transform* o) { return o->localPosition().y; },
        [](Transform* o, float v) { o->SetLocalPosition(WithY(o->localPosition(), v)); }, end, duration);
}
Tweener DOLocalMoveZ(Transform* t, float end, float duration) {
    return Drive<float>(
        t, "DOLocalMoveZ", [](Transform* o) { return o->localPosition().z; },
        [](Transform* o, float v) { o->SetLocalPosition(WithZ(o->localPosition(), v)); }, end, duration);
}

Tweener DOScale(Transform* t, const Vector3& end, float duration) {
    return Drive<Vector3>(
        t, "DOScale", [](Transform* o) { return o->localScale(); },
        [](Transform* o, Vector3 v) { o->SetLocalScale(v); }, end, duration);
}
// The end is an absolute scale for all three axes, so an object scaled (1, 2, 1) loses its
// proportions on the way.
Tweener DOScale(Transform* t, float end, float duration) { return DOScale(t, Vector3(end, end, end), duration); }
Tweener DOScaleX(Transform* t, float end, float duration) {
    return Drive<float>(
        t, "DOScaleX", [](Transform* o) { return o->localScale().x; },
        [](Transform* o, float v) { o->SetLocalScale(WithX(o->localScale(), v)); }, end, duration);
}
Tweener DOScaleY(Transform* t, float end, float duration) {
    return Drive<float>(
        t, "DOScaleY", [](Transform* o) { return o->localScale().y; },
        [](Transform* o, float v) { o->SetLocalScale(WithY(o->localScale(), v)); }, end, duration);
}
Tweener DOScaleZ(Transform* t, float end, float duration) {
    return Drive<float>(
        t, "DOScaleZ", [](Transform* o) { return o->localScale().z; },
        [](Transform* o, float v) { o->SetLocalScale(WithZ(o->localScale(), v)); }, end, duration);
}

Tweener DORotate(Transform* t, const Vector3& end, float duration, RotateMode mode) {
    return Rotate(t, end, duration, mode, false, "DORotate");
}
Tweener DOLocalRotate(Transform* t, const Vector3& end, float duration, RotateMode mode) {
    return Rotate(t, end, duration, mode, true, "DOLocalRotate");
}
// Blends quaternions directly, without Euler angles or a RotateMode, so whole turns cannot be
// expressed here.
Tweener DORotateQuaternion(Transform* t, const Quaternion& end, float duration) {
    return Drive<Quaternion>(
        t, "DORotateQuaternion", [](Transform* o) { return o->rotation(); },
        [](Transform* o, Quaternion q) { o->SetRotation(q); }, end, duration);
}
Tweener DOLocalRotateQuaternion(Transform* t, const Quaternion& end, float duration) {
    return Drive<Quaternion>(
        t, "DOLocalRotateQuaternion", [](Transform* o) { return o->localRotation(); },
        [](Transform* o, Quaternion q) { o->SetLocalRotation(q); }, end, duration);
}

Tweener DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return DOShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
Tweener DOShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                        bool fadeOut) {
    return Shake(t, duration, strength, vibrato, randomness, fadeOut, Channel::Position, "DOShakePosition");
}
// The strength is in degrees here, as the path's offsets are applied as Euler angles.
Tweener DOShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return DOShakeRotation(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
Tweener DOShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                        bool fadeOut) {
    return Shake(t, duration, strength, vibrato, randomness, fadeOut, Channel::Rotation, "DOShakeRotation");
}
Tweener DOShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return DOShakeScale(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
Tweener DOShakeScale(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                     bool fadeOut) {
    return Shake(t, duration, strength, vibrato, randomness, fadeOut, Channel::Scale, "DOShakeScale");
}
Tweener DOPunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Punch(t, punch, duration, vibrato, elasticity, Channel::Position, "DOPunchPosition");
}
Tweener DOPunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Punch(t, punch, duration, vibrato, elasticity, Channel::Rotation, "DOPunchRotation");
}
Tweener DOPunchScale(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Punch(t, punch, duration, vibrato, elasticity, Channel::Scale, "DOPunchScale");
}

// ---- RectTransform ----

Tweener DOAnchorPos(RectTransform* r, const Vector2& end, float duration) {
    return Drive<Vector2>(
        r, "DOAnchorPos", [](RectTransform* o) { return o->anchoredPosition(); },
        [](RectTransform* o, Vector2 v) { o->SetAnchoredPosition(v); }, end, duration);
}
// The y is read again at each write, so this can run beside DOAnchorPosY.
Tweener DOAnchorPosX(RectTransform* r, float end, float duration) {
    return Drive<float>(
        r, "DOAnchorPosX", [](RectTransform* o) { return o->anchoredPosition().x; },
        [](RectTransform* o, float v) { o->SetAnchoredPosition(Vector2(v, o->anchoredPosition().y)); }, end,
        duration);
}
Tweener DOAnchorPosY(RectTransform* r, float end, float duration) {
    return Drive<float>(
        r, "DOAnchorPosY", [](RectTransform* o) { return o->anchoredPosition().y; },
        [](RectTransform* o, float v) { o->SetAnchoredPosition(Vector2(o->anchoredPosition().x, v)); }, end,
        duration);
}
Tweener DOSizeDelta(RectTransform* r, const Vector2& end, float duration) {
    return Drive<Vector2>(
        r, "DOSizeDelta", [](RectTransform* o) { return o->sizeDelta(); },
        [](RectTransform* o, Vector2 v) { o->SetSizeDelta(v); }, end, duration);
}

// ---- UI graphics ----

Tweener DOFade(Graphic* g, float end, float duration) {
    return Drive<float>(
        g, "DOFade", [](Graphic* o) { return o->color().a; },
        [](Graphic* o, float a) {
            // The colour is read at each step and only its alpha replaced, so changes made to red,
            // green and blue meanwhile are kept.
            Color c = o->color();
            c.a = a;
            o->SetColor(c);
        },
        end, duration);
}
// Writes alpha too, so running it beside DOFade on the same graphic makes the two overwrite each
// other's alpha.
Tweener DOColor(Graphic* g, const Color& end, float duration) {
    return Drive<Color>(
        g, "DOColor", [](Graphic* o) { return o->color(); }, [](Graphic* o, Color c) { o->SetColor(c); }, end,
        duration);
}
Tweener DOFade(CanvasGroup* group, float end, float duration) {
    return Drive<float>(
        group, "DOFade", [](CanvasGroup* o) { return o->alpha(); }, [](CanvasGroup* o, float a) { o->SetAlpha(a); },
        end, duration);
}

Tweener DOText(Text* text, const std::string& endValue, float duration, bool richTextEnabled) {
    if (!text) return Missing("DOText");
    struct State {
        Ref<Text> text;
        std::vector<std::string> from, to;
        std::string endValue;
    };
    auto state = std::make_shared<State>();
    state->text = text;
    // Copied because the text is split at startup, after the caller's string may be gone.
    state->endValue = endValue;
    auto t = NewTween<FuncTween>();
    t->kind = "text tween";
    t->duration = std::isnan(duration) || duration < 0.0f ? 0.0 : duration;
    t->startup = [state, richTextEnabled] {
        Text* tx = state->text.get();
        if (!tx) return false;
        state->from = SplitCharacters(tx->text(), richTextEnabled);
        state->to = SplitCharacters(state->endValue, richTextEnabled);
        return true;
    };
    t->apply = [state](int, double eased) {
        Text* tx = state->text.get();
        if (!tx) return;
        // The last step sets the end text whole, which also drops what is left of a longer old
        // text.
        if (eased >= 1.0) return tx->SetText(state->endValue);
        const size_t total = state->to.size();
        // Clamped before use as a count, since an ease can dip below 0 and a negative number does
        // not fit size_t.
        size_t shown = static_cast<size_t>(std::clamp<double>(std::round(eased * total), 0.0, total));
        std::string out;
        for (size_t i = 0; i < shown; ++i) out += state->to[i];
        // The new text overwrites the old from the left. Going from "abcd" to "XY" at eased 0.5,
        // one character is shown and the result is "Xbcd"; the old tail stays until the last step.
        for (size_t i = shown; i < state->from.size(); ++i) out += state->from[i];
        tx->SetText(out);
    };
    return Tweener(t).SetTarget(text);
}

// ---- by target ----

int DOKill(const Object* target, bool complete) { return Tweens::Kill(target, complete); }
// Pass the same object that was given to the shortcut: a fade on a graphic is registered under
// that graphic.
int DOComplete(const Object* target, bool withCallbacks) { return Tweens::Complete(target, withCallbacks); }
int DOPause(const Object* target) { return Tweens::Pause(target); }
int DOPlay(const Object* target) { return Tweens::Play(target); }
int DORestart(const Object* target, bool includeDelay) { return Tweens::Restart(target, includeDelay); }
int DORewind(const Object* target, bool includeDelay) { return Tweens::Rewind(target, includeDelay); }

}  // namespace Platform
