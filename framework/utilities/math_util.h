#pragma once
// Static angle, heading, easing and smoothing helpers, and InterpFloat: a
// float that eases from a start to an end over a time. Angles are degrees
// unless a function says radians.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace Tarn::Utility {

class MathUtil {
public:
    using Vector2 = Platform::Vector2;
    using Vector3 = Platform::Vector3;
    using Quaternion = Platform::Quaternion;
    using Rect = Platform::Rect;
    using Bounds = Platform::Bounds;

    enum class EInterpType : int32_t {
        INTERP_TYPE_LINEAR = 0,
        INTERP_TYPE_EASE_TO = 1,
        INTERP_TYPE_EASE_FROM = 2,
        INTERP_TYPE_EASE_BETWEEN = 3,
    };

    // A float easing from m_start to m_end over m_time seconds, stepped by Update.
    class InterpFloat {
    public:
        InterpFloat() = default;
        explicit InterpFloat(float value) : m_current(value) {}
        InterpFloat(float value, EInterpType interpType) : m_current(value), m_interpType(interpType) {}

        // Starts from the current value; a time of 0 or less jumps at once.
        void InterpTo(float end, float time);
        void InterpTo(float end, float time, EInterpType interpType);
        // Jumps: start = the old current value, end = current = value.
        void Set(float value);
        void Update(float dt);

        float Get() const { return m_current; }
        float GetStart() const { return m_start; }
        float GetEnd() const { return m_end; }
        float GetTimer() const { return m_timer; }
        // True when the current value equals the end value exactly.
        bool IsDone() const { return m_current == m_end; }
        // m_timer / m_time (not a number before any timed interpolation, as 0 / 0).
        float GetRawTime01() const { return m_timer / m_time; }
        float GetSmoothedTime01() const { return EaseAsType(m_interpType, m_timer / m_time); }
        std::string ToString() const;
        operator float() const { return m_current; }

    private:
        float m_start = 0.0f;
        float m_end = 0.0f;
        float m_current = 0.0f;
        float m_time = 0.0f;
        float m_timer = 0.0f;
        EInterpType m_interpType = EInterpType::INTERP_TYPE_LINEAR;
    };

    struct PosRot {
        Vector3 pos = Vector3::zero;
        Quaternion rot = Quaternion::identity;
        PosRot() = default;
        PosRot(const Vector3& pos_, const Quaternion& rot_) : pos(pos_), rot(rot_) {}
    };

    // --- Easing -----------------------------------------------------------
    // Quadratic ease-in-out on 0..1.
    static float EaseBetween(float t);
    // Ease-in: t*t on 0..1.
    static float EaseFrom(float t);
    // Ease-out: 1 - (1-t)^2 on 0..1.
    static float EaseTo(float t);
    // Ease-in-out with a straight middle; howLinear 0 is EaseBetween, 1 is linear.
    static float EaseBetween(float t, float howLinear);
    static float EaseFrom(float t, float howLinear);
    static float EaseTo(float t, float howLinear);
    // Linear (t clamped), ease-to, ease-from, else ease-between.
    static float EaseAsType(EInterpType type, float t);

    // --- Smoothing --------------------------------------------------------
    // Moves a share smoothSpeed*dt of the way plus extraMovementEpsilon*dt, and
    // snaps to dest once the rest is that small.
    static float SmoothTo(float current, float dest, float smoothSpeed, float dt,
                          float extraMovementEpsilon = 0.002f);
    static Vector3 SmoothTo(const Vector3& current, const Vector3& dest, float smoothSpeed, float dt,
                            float extraMovementEpsilon = 0.002f);
    // The float form on the short way round.
    static float SmoothToDegrees(float current, float dest, float smoothSpeed, float dt,
                                 float extraMovementEpsilon = 1.0f);

    // --- Angles and headings ----------------------------------------------
    // Into -180..180: non-negative inputs give [-180, 180), negative ones (-180, 180].
    static float WrapDegrees(float a);
    static float RotationDir(float a, float b) { return WrapDegrees(b - a); }
    static float ClampAngle(float angle, float min, float max);
    static float AngleSigned(const Vector3& first, const Vector3& second, const Vector3& normal);
    // Signed angle in radians, positive when (from x to) points along up.
    static float FindAngle(const Vector3& from, const Vector3& to, const Vector3& up);
    // Angle of the horizontal parts, negative when b lies clockwise of a seen from above.
    static float GetAngleH(const Vector3& a, const Vector3& b);
    static float Angle(const Quaternion& q);
    static float Heading(const Vector2& dir);
    static float Heading(const Vector3& dir);
    static float Heading(const Quaternion& q);
    static Vector2 HeadingToVector2(float h);
    static Vector3 HeadingToVector3(float h);
    static float Pitch(const Vector3& dir);
    static float Roll(const Vector3& vForward, const Vector3& vRolledUp);
    // (2(xz - wy), 2(yz + wx), 1 - 2(x^2 + y^2)): with these signs on w, the z
    // axis turned by the inverse of q.
    static Vector3 forwardAxis(const Quaternion& q);
    static Vector3 TransformVector(const Quaternion& q, const Vector3& v);
    static Quaternion GetRotFromGyroQuat(const Quaternion& qGyro, Vector3& forwardAxis, Vector3& upAxis);

    // --- Other ------------------------------------------------------------
    // f mapped from c1..c2 (clamped, either order) onto s1..s2; s2 when c1 == c2.
    static float ClampScale(float f, float c1, float c2, float s1, float s2);
    static int ClampScaleInt(float f, float c1, float c2, int s1, int s2);
    static int IncWrap(int val, int max, int min = 0) { return val < max ? val + 1 : min; }
    static int DecWrap(int val, int max, int min = 0) { return val - 1 < min ? min : val - 1; }
    static float Distance2d(const Vector3& a, const Vector3& b);
    static Vector3 ClosestPointOnLineSegment(const Vector3& pos, const Vector3& p0, const Vector3& p1);
    // Launch velocity of magnitude speed (raised when too low) reaching end
    // from start under gravity pulling down, on the flatter of the two arcs.
    static Vector3 computeTrajectoryBySpeed(const Vector3& start, const Vector3& end, float speed, float gravity);
    static Vector3 Add(const Vector3& v3, const Vector2& v2) { return v3 + Vector3(v2.x, 0.0f, v2.y); }

    static Vector3 randomPointInBounds(const Bounds& bounds);
    // A random permutation of 0 .. length-1.
    static std::vector<int> GetRandomSequence(int length);
    // Index drawn with probability proportional to its weight; -1 (logged) for an empty list.
    static int RandomChoice(const std::vector<float>& weights);

    // The entries ordered by squared distance of their position from start,
    // nearest first, ties in list order. The input list is emptied. P is a
    // component pointer or handle (anything with ->transform()->position());
    // null entries are dropped with a log line.
    template <class P>
    static std::vector<P> GetMovingLine(std::vector<P>& points, const Vector3& start);

    static bool Overlap(const Rect& r1, const Rect& r2);
    static bool IsInScrollView(const Rect& r, const Rect& scrollView, const Rect& scrollPosition,
                               const Vector2& scroll);

    // "(x, y, z)" with the engine's default number text.
    // A copy of the template at dest's position and rotation; the attach
    // point is not used.
    static Platform::GameObject* InstantiateAtGob(const Platform::GameObject* templateObject,
                                                  const Platform::Transform* dest,
                                                  const Platform::Transform* childAttachPoint = nullptr);

    static std::string ToString(const Vector3& v);
    // "(center:x, y, z extents:x, y, z)", or with asMinMax "(min:... max:...)".
    static std::string ToString(const Bounds& b, bool asMinMax = false);
};

template <class P>
std::vector<P> MathUtil::GetMovingLine(std::vector<P>& points, const Vector3& start) {
    struct Entry {
        float sqrDistance;
        P point;
    };
    std::vector<Entry> entries;
    entries.reserve(points.size());
    for (auto& p : points) {
        if (!p) {
            Platform::Debug::LogWarning("MathUtil.GetMovingLine: skipped a missing point");
            continue;
        }
        entries.push_back({(p->transform()->position() - start).sqrMagnitude(), p});
    }
    points.clear();
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.sqrDistance < b.sqrDistance; });
    std::vector<P> result;
    result.reserve(entries.size());
    for (auto& e : entries) result.push_back(e.point);
    return result;
}

}  // namespace Tarn::Utility
