/*
 * Does the arithmetic behind the engine's scalar helpers, vectors, quaternions, 4x4 matrices,
 * colours, rectangles and boxes. The types lean on each other: Vector3::Slerp turns a direction
 * with a quaternion, LookRotation builds a basis from cross products, and Matrix4x4::rotation
 * feeds two of its columns back through LookRotation. Angles are passed in and handed out in
 * degrees, quaternions hold half-angle sines and cosines, and matrices are stored column by
 * column. Degenerate input gets a fixed answer such as zero, identity or the unchanged value, and
 * a bad index is logged. The state that outlives a call is the delta-time source, which the
 * SmoothDamp overloads without a deltaTime argument read through DefaultDeltaTime.
 */
#include "platform/core/math.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/debug.h"

namespace Platform {

namespace {

constexpr float kNormalizeEpsilon = 1e-5f;        // below this length a vector has no direction
constexpr float kAngleEpsilonSqr = 1e-15f;        // squared-length product below which Angle is 0
constexpr float kQuaternionEqualDot = 0.999999f;  // dot above which two rotations are the same

float DefaultDeltaTimeFallback() { return 1.0f / 60.0f; }
// Not null at any time: it starts on the 1/60 second fallback and SetDeltaTimeSource swaps a null
// for that same fallback, so DefaultDeltaTime can call it unchecked.
Mathf::DeltaTimeSource g_deltaTimeSource = &DefaultDeltaTimeFallback;

// Logs and returns, so each caller still has to pick a value to hand back or leave its data
// untouched.
void LogBadIndex(const char* type, int index) {
    Debug::LogError(std::string(type) + ": index " + std::to_string(index) + " out of range");
}

// The format must use exactly as many floating-point fields as the overload takes numbers.
// snprintf bounds the write, so text longer than the buffer is cut short rather than overrun.
std::string Format(const char* fmt, double a, double b) {
    char buf[128];
    std::snprintf(buf, sizeof buf, fmt, a, b);
    return buf;
}
std::string Format(const char* fmt, double a, double b, double c) {
    char buf[160];
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    return buf;
}
std::string Format(const char* fmt, double a, double b, double c, double d) {
    char buf[192];
    std::snprintf(buf, sizeof buf, fmt, a, b, c, d);
    return buf;
}

// Rotations are composed in double so that Euler round trips keep float precision.
struct DQuat {
    double x, y, z, w;
};
// Hamilton product: the result applies b first and then a. Swapping the arguments gives a
// different rotation, which is why the order of the calls in Quaternion::Euler matters.
DQuat Mul(const DQuat& a, const DQuat& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Brings an angle into 0 up to but not including 360, so -30 becomes 330.
float WrapDegrees360(double deg) {
    deg = std::fmod(deg, 360.0);
    if (deg < 0.0) deg += 360.0;
    float f = static_cast<float>(deg);
    // A tiny negative angle such as -1e-20 becomes exactly 360 when 360 is added, because the
    // difference is lost in rounding. This brings it back to 0 and keeps the upper end exclusive.
    if (f >= 360.0f) f -= 360.0f;
    if (f < 0.0f) f = 0.0f;
    return f;
}

// Unit quaternion from an orthonormal basis given as columns (right, up, forward).
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    // The columns are the images of the X, Y and Z axes, so mRC is row R, column C. They must be
    // perpendicular, of unit length and right = up x forward; a skewed or mirrored basis is no
    // rotation and gives a wrong quaternion.
    const double m00 = r.x, m01 = u.x, m02 = f.x;
    const double m10 = r.y, m11 = u.y, m12 = f.y;
    const double m20 = r.z, m21 = u.z, m22 = f.z;
    const double trace = m00 + m11 + m22;
    double x, y, z, w;
    // Each branch takes its root from a component that is large enough: s is four times that
    // component, and the other three are divided by it. Choosing by the trace and then by the
    // largest diagonal entry keeps s well away from zero. For the identity the trace is 3, s is 4
    // and w is 1; for a half turn about X the trace is -1, the second branch runs, s is again 4
    // and x is 1.
    if (trace > 0.0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        w = 0.25 * s;
        x = (m21 - m12) / s;
        y = (m02 - m20) / s;
        z = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        w = (m21 - m12) / s;
        x = 0.25 * s;
        y = (m01 + m10) / s;
        z = (m02 + m20) / s;
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        w = (m02 - m20) / s;
        x = (m01 + m10) / s;
        y = 0.25 * s;
        z = (m12 + m21) / s;
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        w = (m10 - m01) / s;
        x = (m02 + m20) / s;
        y = (m12 + m21) / s;
        z = 0.25 * s;
    }
    // The final normalising removes the rounding left by the basis and by the narrowing to float.
    return Quaternion::Normalize(Quaternion(float(x), float(y), float(z), float(w)));
}

}  // namespace

// ---------------------------------------------------------------------------
// Mathf
// ---------------------------------------------------------------------------

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself lets repeated calls settle on it exactly instead of stepping
    // back and forth around it. A negative maxDelta can't pass this test and moves away: from 5
    // towards 10 by -1 gives 4.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    // Goes the short way round, and the result isn't wrapped. From 350 towards 10 by 15 the delta
    // is 20, so the step runs towards 370 and returns 365; once within maxDelta the target is
    // returned as it was given, here 10.
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    // No time has passed, so position and velocity stay as they are. This also guards the division
    // by deltaTime further down.
    if (deltaTime <= 0.0f) return current;
    // A critically damped spring: omega is its stiffness, and decay approximates exp(-k) without
    // calling exp. With smoothTime 0.2 and deltaTime 0.02, omega is 10, k is 0.2 and the divisor
    // is about 1.2211, against 1.2214 for exp(0.2).
    const float omega = 2.0f / smoothTime;
    const float k = omega * deltaTime;
    const float decay = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);
    const float originalTarget = target;
    // The speed limit is applied as a limit on the distance the spring sees. The target is then
    // moved to match that shortened distance, so the true one has to be kept in originalTarget for
    // the overshoot test.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    // Must be computed before the next line overwrites currentVelocity, since the new position
    // depends on the old velocity as well.
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the real target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        // Landing on the target makes the difference below zero, so the velocity is cleared and
        // the next call starts from rest. The caller has to keep currentVelocity between calls for
        // the motion to stay smooth.
        output = originalTarget;
        currentVelocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, DefaultDeltaTime());
}

void Mathf::SetDeltaTimeSource(DeltaTimeSource source) {
    // Passing null restores the fixed 1/60 second step.
    g_deltaTimeSource = source ? source : &DefaultDeltaTimeFallback;
}

float Mathf::DefaultDeltaTime() { return g_deltaTimeSource(); }

bool Mathf::Approximately(float a, float b) {
    // The tolerance grows with the larger operand, and the fixed term takes over near zero where a
    // relative one would vanish. At 1000 it is 0.001, so 1000 and 1000.0005 count as equal.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::Repeat(float t, float length) {
    // Written as a negated test so that a NaN length is caught along with zero and negative ones.
    if (!(length > 0.0f)) return 0.0f;
    // Using floor rather than a remainder makes negative input wrap upwards: Repeat(-30, 360) is
    // -30 + 360 = 330. The clamp absorbs rounding at both ends, so the result can be length
    // itself; HSVToRGB allows for that.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    // Folds a sawtooth of twice the length into a triangle wave. With length 3, t = 4 stays 4
    // after Repeat and returns 3 - |4 - 3| = 2, already on the way back down.
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    // The result lies above -180 and up to 180, so an exact half turn is positive. From 350 to 10
    // gives 20; from 10 to 350 Repeat gives 340, which becomes -20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    // Starts from a and isn't wrapped: halfway from 350 to 10 is 360, not 0.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic 3t^2 - 2t^3 has zero slope at both ends, so the blend eases in and out. At t =
    // 0.25 it is 0.15625, which between 0 and 10 gives 1.5625. Without the clamp above, the curve
    // would turn back outside 0 to 1.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::Min(std::initializer_list<float> values) {
    // An empty list gives 0; std::min needs at least one element. The other list overloads do the
    // same.
    return values.size() == 0 ? 0.0f : std::min(values);
}
int Mathf::Min(std::initializer_list<int> values) { return values.size() == 0 ? 0 : std::min(values); }
float Mathf::Max(std::initializer_list<float> values) {
    return values.size() == 0 ? 0.0f : std::max(values);
}
int Mathf::Max(std::initializer_list<int> values) { return values.size() == 0 ? 0 : std::max(values); }

float Mathf::Round(float f) {
    // Infinity and NaN go straight back, as they have no fraction to examine.
    if (!std::isfinite(f)) return f;
    float r = std::round(f);  // halves away from zero
    // Exact halves go to the even neighbour: 2.5 is halved to 1.25, rounded to 1 and doubled to 2,
    // while 3.5 gives 1.75, 2 and then 4. ToByte depends on this rule.
    if (std::fabs(f - std::trunc(f)) == 0.5f) r = 2.0f * std::round(f * 0.5f);
    return r;
}

// ---------------------------------------------------------------------------
// Vector2
// ---------------------------------------------------------------------------

Vector2 Vector2::normalized() const {
    // A vector too short to have a direction yields zero rather than a huge or NaN result, so
    // callers test for zero, as LookRotation does.
    float mag = magnitude();
    return mag > kNormalizeEpsilon ? *this / mag : Vector2::zero;
}

float& Vector2::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        // A reference has to be returned, so a bad index falls back to x; writing through it
        // changes x.
        default: LogBadIndex("Vector2", index); return x;
    }
}
// Shares the switch of the non-const version. The cast is harmless because that version doesn't
// write to the vector itself and the reference is read at once.
float Vector2::operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    // Clamping t keeps the result between a and b; the Unclamped form extrapolates for t outside 0
    // to 1.
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    Vector2 d = target - current;
    float sqr = d.sqrMagnitude();
    // The zero test avoids dividing by a zero length. The sign test is needed because squaring
    // hides it: -5 would otherwise count as a reach of 5 and snap to the target, where a negative
    // step is meant to move away from it.
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + d / std::sqrt(sqr) * maxDistanceDelta;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    // The product of the two lengths. A zero vector has no angle and reads 0 instead of dividing
    // by zero.
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < kAngleEpsilonSqr) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN, hence
    // the clamp. The result is unsigned, from 0 to 180.
    float dot = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // The sign comes from the 2D cross product and is positive for a counter-clockwise turn with y
    // up: from (1, 0) to (0, 1) is +90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    // The normal must have unit length, as nothing here divides by it. (1, -1) against (0, 1) has
    // dot -1 and becomes (1, 1).
    return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector2 Vector2::Min(const Vector2& a, const Vector2& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}
Vector2 Vector2::Max(const Vector2& a, const Vector2& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    float sqr = v.sqrMagnitude();
    // Comparing squares saves the root for short vectors and means a zero vector is never divided.
    // An infinite maxLength leaves the vector unchanged, which SmoothDampVector relies on when the
    // speed is unlimited.
    if (sqr > maxLength * maxLength) return v / std::sqrt(sqr) * maxLength;
    return v;
}

namespace {
// Shared body of the vector SmoothDamps; V is Vector2 or Vector3.
template <typename V>
V SmoothDampVector(const V& current, V target, V& currentVelocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    // The same spring as Mathf::SmoothDamp, including the floor on smoothTime and the early return
    // when no time has passed.
    smoothTime = std::max(0.0001f, smoothTime);
    if (deltaTime <= 0.0f) return current;
    const float omega = 2.0f / smoothTime;
    const float k = omega * deltaTime;
    const float decay = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);
    const V originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limits the length of the offset as a whole, so the speed cap doesn't bend the direction as a
    // clamp on each axis would.
    V change = V::ClampMagnitude(current - target, maxChange);
    target = current - change;
    // Uses the old velocity, so it has to come before the line that replaces it.
    const V temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    V output = target + (change + temp) * decay;
    // A positive dot means the output lies beyond the target as seen from the start. It then snaps
    // to the target and the velocity becomes zero.
    if (V::Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = (output - originalTarget) / deltaTime;
    }
    return output;
}
}  // namespace

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    return SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

std::string Vector2::ToString() const { return Format("(%.2f, %.2f)", x, y); }

// ---------------------------------------------------------------------------
// Vector3
// ---------------------------------------------------------------------------

Vector3 Vector3::normalized() const {
    float mag = magnitude();
    return mag > kNormalizeEpsilon ? *this / mag : Vector3::zero;
}

float& Vector3::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: LogBadIndex("Vector3", index); return x;
    }
}
float Vector3::operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 d = target - current;
    float sqr = d.sqrMagnitude();
    // The same rules as in Vector2: an exact stop within reach, and a negative step moves away.
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + d / std::sqrt(sqr) * maxDistanceDelta;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < kAngleEpsilonSqr) return 0.0f;
    float dot = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // The sign tells which side of the axis the turn goes: forward (0, 0, 1) to right (1, 0, 0)
    // has the cross product (0, 1, 0), so it is +90 about up and -90 about down.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    float sqr = onNormal.sqrMagnitude();
    // A normal with practically no length has no direction to project on, so the result is zero.
    if (sqr < 1.17549435e-38f) return Vector3::zero;
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) on (2, 0, 0) is 6 /
    // 4 = 1.5 times the normal, or (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    float sqr = planeNormal.sqrMagnitude();
    // Without a usable normal there is no plane, so v is returned whole, the counterpart of the
    // zero from Project.
    if (sqr < 1.17549435e-38f) return v;
    return v - planeNormal * (Dot(v, planeNormal) / sqr);
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    float sqr = v.sqrMagnitude();
    if (sqr > maxLength * maxLength) return v / std::sqrt(sqr) * maxLength;
    return v;
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    // Turns the direction at an even rate and blends the length separately. From (1, 0, 0) to (0,
    // 3, 0) at t = 0.5 the direction has turned 45 degrees and the length is 2.
    t = Mathf::Clamp01(t);
    float lenA = a.magnitude(), lenB = b.magnitude();
    // A vector with no direction can't be turned, so a straight blend is used.
    if (lenA <= kNormalizeEpsilon || lenB <= kNormalizeEpsilon) return LerpUnclamped(a, b, t);
    Vector3 da = a / lenA, db = b / lenB;
    float angle = Angle(da, db);
    Vector3 axis = Cross(da, db);
    // The cross product of parallel directions gives no axis. If they point the same way the
    // straight blend is already right; the other case picks an axis of its own below.
    if (axis.sqrMagnitude() < 1e-12f) {
        if (Dot(da, db) > 0.0f) return LerpUnclamped(a, b, t);
        // Opposite directions: turn through any perpendicular.
        axis = Cross(da, std::fabs(da.x) < 0.9f ? Vector3::right : Vector3::up);
    }
    // AngleAxis normalises the axis, so the raw cross product can be passed in.
    Vector3 dir = Quaternion::AngleAxis(angle * t, axis) * da;
    return dir * (lenA + (lenB - lenA) * t);
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    return SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}
Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed) {
    return SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed,
                            Mathf::DefaultDeltaTime());
}

std::string Vector3::ToString() const { return Format("(%.2f, %.2f, %.2f)", x, y, z); }

// ---------------------------------------------------------------------------
// Vector4
// ---------------------------------------------------------------------------

Vector4 Vector4::normalized() const {
    float mag = magnitude();
    // The same length limit as for the shorter vectors, here counting w as well.
    return mag > kNormalizeEpsilon ? *this / mag : Vector4::zero;
}

float& Vector4::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        // Falls back to x after logging, like the other vectors.
        default: LogBadIndex("Vector4", index); return x;
    }
}
float Vector4::operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }
Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
Vector4 Vector4::LerpUnclamped(const Vector4& a, const Vector4& b, float t) { return a + (b - a) * t; }
Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    Vector4 d = target - current;
    float sqr = d.sqrMagnitude();
    // Distance is measured over all four components, with the same handling of zero and negative
    // steps as in Vector2.
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + d / std::sqrt(sqr) * maxDistanceDelta;
}
Vector4 Vector4::Min(const Vector4& a, const Vector4& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}
Vector4 Vector4::Max(const Vector4& a, const Vector4& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}
Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
    float sqr = b.sqrMagnitude();
    // Projecting on a vector of practically no length gives zero instead of a division by zero.
    if (sqr < 1.17549435e-38f) return Vector4::zero;
    return b * (Dot(a, b) / sqr);
}

std::string Vector4::ToString() const { return Format("(%.2f, %.2f, %.2f, %.2f)", x, y, z, w); }

// ---------------------------------------------------------------------------
// Quaternion
// ---------------------------------------------------------------------------

Quaternion Quaternion::Euler(float x, float y, float z) {
    // Degrees to half the angle in radians, since a quaternion stores the half angle: 90 becomes
    // pi / 4, so Euler(0, 90, 0) is about (0, 0.7071, 0, 0.7071).
    const double hx = double(x) * (3.14159265358979323846 / 360.0);
    const double hy = double(y) * (3.14159265358979323846 / 360.0);
    const double hz = double(z) * (3.14159265358979323846 / 360.0);
    // A turn of zero about an axis costs no sine (sin(+-0) is +-0 and cos(0)
    // is 1 exactly): the figures' joints turn about one or two axes.
    auto half = [](double h, double& sn, double& cs) {
        if (h == 0.0) {
            sn = h;
            cs = 1.0;
        } else {
            sn = std::sin(h);
            cs = std::cos(h);
        }
    };
    double sx, cx, sy, cy, sz, cz;
    half(hx, sx, cx);
    half(hy, sy, cy);
    half(hz, sz, cz);
    const DQuat qx{sx, 0.0, 0.0, cx};
    const DQuat qy{0.0, sy, 0.0, cy};
    const DQuat qz{0.0, 0.0, sz, cz};
    // Read from right to left: the turn about Z is applied first, then X, then Y. eulerAngles
    // undoes exactly this order, so the two must change together.
    const DQuat q = Mul(Mul(qy, qx), qz);
    return {float(q.x), float(q.y), float(q.z), float(q.w)};
}

Vector3 Quaternion::eulerAngles() const {
    double qx = x, qy = y, qz = z, qw = w;
    const double n = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    // A quaternion with no length describes no rotation and reads as zero angles; others are
    // scaled to unit length, so the matrix entries below hold for any input length.
    if (n < 1e-12) return Vector3::zero;
    qx /= n; qy /= n; qz /= n; qw /= n;
    // Rotation matrix entries (row, column) of rotY * rotX * rotZ:
    //   m12 = -sin x, m10 = cos x sin z, m11 = cos x cos z, m02 = sin y cos x, m22 = cos y cos x.
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    // Taking the positive root limits X to between -90 and 90, so a set of angles may read back as
    // an equivalent one: Euler(120, 0, 0) returns 60, 180, 180.
    const double cosX = std::sqrt(m10 * m10 + m11 * m11);
    const double ex = std::atan2(-m12, cosX);
    double ey, ez;
    // Near 90 degrees of X both arguments of each atan2 shrink towards zero and their ratio is
    // mostly rounding noise, hence the separate case.
    if (cosX > 1e-5) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: Y and Z turn about the same axis; give it all to Y.
        ez = 0.0;
        // With Z taken as zero, m00 is cos y and m20 is -sin y, and neither vanishes with cos x.
        ey = std::atan2(-m20, m00);
    }
    constexpr double toDeg = 180.0 / 3.14159265358979323846;
    // Negative angles come out wrapped, so an X of -30 is reported as 330.
    return {WrapDegrees360(ex * toDeg), WrapDegrees360(ey * toDeg), WrapDegrees360(ez * toDeg)};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    const double len = std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
    if (len < 1e-12) return identity;
    const double half = double(angle) * (3.14159265358979323846 / 360.0);
    // Dividing by the length here normalises the axis, so callers may pass one of any usable
    // length. An axis of zero length gives identity above.
    const double s = std::sin(half) / len;
    return {float(axis.x * s), float(axis.y * s), float(axis.z * s), float(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = normalized();
    // Keeps rounding from making 1 - w * w negative or sending acos out of its domain.
    const double w = std::clamp(double(q.w), -1.0, 1.0);
    const double s = std::sqrt(1.0 - w * w);
    // Without a turn the axis is undefined and dividing by s would blow up, so the X axis is
    // reported with an angle of 0.
    if (s < 1e-6) {
        angle = 0.0f;
        axis = Vector3::right;
        return;
    }
    // A negative w gives more than 180: w = -0.5 is 240 degrees about the axis found below.
    angle = float(2.0 * std::acos(w) * (180.0 / 3.14159265358979323846));
    axis = Vector3(float(q.x / s), float(q.y / s), float(q.z / s));
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    Vector3 f = forward.normalized();
    if (f == Vector3::zero) return identity;
    // Right is up x forward; both inputs may have any usable length. A tiny result means that
    // upwards is parallel to forward or has no length.
    Vector3 r = Vector3::Cross(upwards, f);
    if (r.sqrMagnitude() < 1e-12f) {
        // Up along the view direction: take the shortest turn from forward.
        return FromToRotation(Vector3::forward, f);
    }
    r = r.normalized();
    // Recomputed from the other two axes, because the upwards passed in needn't be perpendicular
    // to forward. It serves as a hint for the roll.
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
    Vector3 a = fromDirection.normalized();
    Vector3 b = toDirection.normalized();
    if (a == Vector3::zero || b == Vector3::zero) return identity;
    float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-7f) return identity;
    // Near a half turn the cross product and 1 + d both approach zero, so the general formula
    // below has nothing left to normalise.
    if (d <= -1.0f + 1e-6f) {
        // Half a turn about the perpendicular closest to up (or to right).
        Vector3 axis = Vector3::ProjectOnPlane(Vector3::up, a);
        // The projection of up vanishes when a is itself vertical; right is then perpendicular
        // enough to use.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::ProjectOnPlane(Vector3::right, a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin(angle) and 1 + d is 1 + cos(angle), which normalise to the
    // sine and cosine of half the angle without calling acos. For 90 degrees both are 1 and become
    // 0.7071.
    return Normalize(Quaternion(c.x, c.y, c.z, 1.0f + d));
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    // Dividing the conjugate by the squared length gives a true inverse for quaternions that
    // aren't of unit length too.
    float n = Dot(q, q);
    if (n < 1e-30f) return identity;
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the sign of the dot is dropped and the result stays
    // within 0 to 180. The dot is the cosine of half the angle, hence the doubling. Rotations
    // closer than about 0.16 degrees read as 0.
    float dot = std::min(std::fabs(Dot(a, b)), 1.0f);
    return dot > kQuaternionEqualDot ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    double ax = a.x, ay = a.y, az = a.z, aw = a.w;
    double bx = b.x, by = b.y, bz = b.z, bw = b.w;
    double d = ax * bx + ay * by + az * bz + aw * bw;
    // Negating b leaves its rotation the same but makes the blend take the shorter way round.
    if (d < 0.0) {
        d = -d;
        bx = -bx; by = -by; bz = -bz; bw = -bw;
    }
    double wa, wb;
    // For nearly equal rotations sin(theta) is close to zero and the division loses its meaning;
    // plain linear weights are indistinguishable there.
    if (d > 0.9999) {
        wa = 1.0 - t;
        wb = t;
    } else {
        const double theta = std::acos(std::min(d, 1.0));
        const double s = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Normalize(Quaternion(float(wa * ax + wb * bx), float(wa * ay + wb * by),
                                float(wa * az + wb * bz), float(wa * aw + wb * bw)));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // The sign takes the shorter way, as in SlerpUnclamped. This blend costs no trigonometry, but
    // its turning speed isn't even over t.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float u = 1.0f - t;
    return Normalize(Quaternion(a.x * u + sign * b.x * t, a.y * u + sign * b.y * t,
                                a.z * u + sign * b.z * t, a.w * u + sign * b.w * t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Returns the target exactly and avoids dividing by zero below. Because Angle reads 0 for very
    // close rotations, the last small step snaps.
    if (angle == 0.0f) return to;
    // With 90 degrees left and 30 allowed, t is 1/3. The upper cap prevents overshoot, while a
    // negative maxDegreesDelta passes through and turns away from the target.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    float mag = std::sqrt(Dot(q, q));
    // A quaternion without length becomes identity, so the result is usable as a rotation in that
    // case too.
    if (mag < 1.17549435e-38f) return identity;
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

std::string Quaternion::ToString() const {
    return Format("(%.5f, %.5f, %.5f, %.5f)", x, y, z, w);
}

// Needs a unit quaternion, since nothing is normalised here. For 90 degrees about Y and v = (0, 0,
// 1), t is (1.414, 0, 0), w t is (1, 0, 0) and u x t is (0, 0, -1), so the sum is (1, 0, 0):
// forward turns to right.
Vector3 operator*(const Quaternion& q, const Vector3& v) {
    // v' = v + w t + u x t, with u the vector part and t = 2 (u x v).
    const Vector3 u(q.x, q.y, q.z);
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

// ---------------------------------------------------------------------------
// Matrix4x4
// ---------------------------------------------------------------------------

Matrix4x4::Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3) {
    SetColumn(0, c0);
    SetColumn(1, c1);
    SetColumn(2, c2);
    SetColumn(3, c3);
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& qIn) {
    // Normalised first, so a quaternion that has drifted from unit length still gives a matrix
    // without scale.
    const Quaternion q = qIn.normalized();
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    // Starting from identity supplies the fourth row and column, which the lines below don't
    // write.
    Matrix4x4 r = identity;
    r(0, 0) = 1.0f - 2.0f * (y * y + z * z);
    r(0, 1) = 2.0f * (x * y - w * z);
    r(0, 2) = 2.0f * (x * z + w * y);
    r(1, 0) = 2.0f * (x * y + w * z);
    r(1, 1) = 1.0f - 2.0f * (x * x + z * z);
    r(1, 2) = 2.0f * (y * z - w * x);
    r(2, 0) = 2.0f * (x * z - w * y);
    r(2, 1) = 2.0f * (y * z + w * x);
    r(2, 2) = 1.0f - 2.0f * (x * x + y * y);
    return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
    Matrix4x4 r = identity;
    r(0, 3) = v.x;
    r(1, 3) = v.y;
    r(2, 3) = v.z;
    return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& v) {
    Matrix4x4 r = identity;
    r(0, 0) = v.x;
    r(1, 1) = v.y;
    r(2, 2) = v.z;
    return r;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& q, const Vector3& s) {
    // Equal to Translate * Rotate * Scale without the two products: a point is scaled, then
    // turned, then moved. Multiplying whole columns puts the scale on the local axes; multiplying
    // rows would scale after the turn.
    Matrix4x4 r = Rotate(q);
    for (int row = 0; row < 3; ++row) {
        r(row, 0) *= s.x;
        r(row, 1) *= s.y;
        r(row, 2) *= s.z;
    }
    r(0, 3) = pos.x;
    r(1, 3) = pos.y;
    r(2, 3) = pos.z;
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
    return r;
}

namespace {
// Cofactor expansion in double; fills inv with the adjugate and returns the determinant.
double Adjugate(const Matrix4x4& mat, double inv[16]) {
    double a[16];
    for (int i = 0; i < 16; ++i) a[i] = mat.m[i];
    // Entries sit column by column, so (row, col) is at col * 4 + row, and inv is written in the
    // same layout.
    auto e = [&](int row, int col) { return a[col * 4 + row]; };
    // 2x2 minors of the top two rows and the bottom two rows.
    const double s0 = e(0, 0) * e(1, 1) - e(1, 0) * e(0, 1);
    const double s1 = e(0, 0) * e(1, 2) - e(1, 0) * e(0, 2);
    const double s2 = e(0, 0) * e(1, 3) - e(1, 0) * e(0, 3);
    const double s3 = e(0, 1) * e(1, 2) - e(1, 1) * e(0, 2);
    const double s4 = e(0, 1) * e(1, 3) - e(1, 1) * e(0, 3);
    const double s5 = e(0, 2) * e(1, 3) - e(1, 2) * e(0, 3);
    const double c5 = e(2, 2) * e(3, 3) - e(3, 2) * e(2, 3);
    const double c4 = e(2, 1) * e(3, 3) - e(3, 1) * e(2, 3);
    const double c3 = e(2, 1) * e(3, 2) - e(3, 1) * e(2, 2);
    const double c2 = e(2, 0) * e(3, 3) - e(3, 0) * e(2, 3);
    const double c1 = e(2, 0) * e(3, 2) - e(3, 0) * e(2, 2);
    const double c0 = e(2, 0) * e(3, 1) - e(3, 0) * e(2, 1);
    // Each minor of the top rows is paired with the minor of the bottom rows that uses the other
    // two columns, which is why s0 meets c5 and s5 meets c0. A scale of 2, 3, 4 has s0 = 6 and c5
    // = 4 with the other products zero, giving 24.
    const double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // determinant() passes null and skips the adjugate. The cofactors reuse the twelve minors
    // above.
    if (inv) {
        auto o = [&](int row, int col) -> double& { return inv[col * 4 + row]; };
        o(0, 0) = e(1, 1) * c5 - e(1, 2) * c4 + e(1, 3) * c3;
        o(0, 1) = -e(0, 1) * c5 + e(0, 2) * c4 - e(0, 3) * c3;
        o(0, 2) = e(3, 1) * s5 - e(3, 2) * s4 + e(3, 3) * s3;
        o(0, 3) = -e(2, 1) * s5 + e(2, 2) * s4 - e(2, 3) * s3;
        o(1, 0) = -e(1, 0) * c5 + e(1, 2) * c2 - e(1, 3) * c1;
        o(1, 1) = e(0, 0) * c5 - e(0, 2) * c2 + e(0, 3) * c1;
        o(1, 2) = -e(3, 0) * s5 + e(3, 2) * s2 - e(3, 3) * s1;
        o(1, 3) = e(2, 0) * s5 - e(2, 2) * s2 + e(2, 3) * s1;
        o(2, 0) = e(1, 0) * c4 - e(1, 1) * c2 + e(1, 3) * c0;
        o(2, 1) = -e(0, 0) * c4 + e(0, 1) * c2 - e(0, 3) * c0;
        o(2, 2) = e(3, 0) * s4 - e(3, 1) * s2 + e(3, 3) * s0;
        o(2, 3) = -e(2, 0) * s4 + e(2, 1) * s2 - e(2, 3) * s0;
        o(3, 0) = -e(1, 0) * c3 + e(1, 1) * c1 - e(1, 2) * c0;
        o(3, 1) = e(0, 0) * c3 - e(0, 1) * c1 + e(0, 2) * c0;
        o(3, 2) = -e(3, 0) * s3 + e(3, 1) * s1 - e(3, 2) * s0;
        o(3, 3) = e(2, 0) * s3 - e(2, 1) * s1 + e(2, 2) * s0;
    }
    return det;
}
}  // namespace

float Matrix4x4::determinant() const { return float(Adjugate(*this, nullptr)); }

Matrix4x4 Matrix4x4::inverse() const {
    double adj[16];
    const double det = Adjugate(*this, adj);
    // A singular matrix, or one whose determinant overflows or is NaN, has no usable inverse and
    // yields the zero matrix. Callers can test for that, as no real inverse is zero.
    if (det == 0.0 || !std::isfinite(det)) return zero;
    Matrix4x4 r;
    for (int i = 0; i < 16; ++i) r.m[i] = float(adj[i] / det);
    return r;
}

bool Matrix4x4::isIdentity() const {
    // Exact comparison without tolerance, so a product that is identity except for rounding
    // returns false.
    for (int i = 0; i < 16; ++i)
        if (m[i] != identity.m[i]) return false;
    return true;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const Matrix4x4& a = *this;
    float x = a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3);
    float y = a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3);
    float z = a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3);
    float w = a(3, 0) * p.x + a(3, 1) * p.y + a(3, 2) * p.z + a(3, 3);
    // Dividing by w applies the perspective of a projection matrix. A w of zero has no finite
    // point, so the undivided coordinates are returned.
    if (w == 0.0f) return {x, y, z};
    return {x / w, y / w, z / w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    const Matrix4x4& a = *this;
    // Ignores the bottom row and skips the divide, which is right for matrices whose last row is
    // 0, 0, 0, 1, such as those from TRS.
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    const Matrix4x4& a = *this;
    // Leaves the translation column out, because a direction or offset has no position. Scale
    // still applies, so the length may change.
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

Vector4 Matrix4x4::GetColumn(int index) const {
    // Checked because a bad index would read outside the 16 stored floats. Reads answer zero, and
    // SetColumn and SetRow leave the matrix unchanged.
    if (index < 0 || index > 3) {
        LogBadIndex("Matrix4x4 column", index);
        return Vector4::zero;
    }
    return {m[index * 4], m[index * 4 + 1], m[index * 4 + 2], m[index * 4 + 3]};
}

void Matrix4x4::SetColumn(int index, const Vector4& c) {
    if (index < 0 || index > 3) {
        LogBadIndex("Matrix4x4 column", index);
        return;
    }
    m[index * 4] = c.x;
    m[index * 4 + 1] = c.y;
    m[index * 4 + 2] = c.z;
    m[index * 4 + 3] = c.w;
}

Vector4 Matrix4x4::GetRow(int index) const {
    if (index < 0 || index > 3) {
        LogBadIndex("Matrix4x4 row", index);
        return Vector4::zero;
    }
    return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
}

void Matrix4x4::SetRow(int index, const Vector4& r) {
    if (index < 0 || index > 3) {
        LogBadIndex("Matrix4x4 row", index);
        return;
    }
    (*this)(index, 0) = r.x;
    (*this)(index, 1) = r.y;
    (*this)(index, 2) = r.z;
    (*this)(index, 3) = r.w;
}

Vector3 Matrix4x4::lossyScale() const {
    // Column lengths, so the signs of the scale are lost: a TRS with scale (-2, 1, 1) reads (2, 1,
    // 1).
    return {GetColumn(0).xyz().magnitude(), GetColumn(1).xyz().magnitude(), GetColumn(2).xyz().magnitude()};
}

Quaternion Matrix4x4::rotation() const {
    const Vector3 f = GetColumn(2).xyz();
    const Vector3 u = GetColumn(1).xyz();
    // LookRotation normalises both columns, which removes positive scale, and rebuilds the X axis
    // itself. Column 0 isn't consulted, so mirroring along X doesn't show, and a zero third column
    // gives identity.
    return Quaternion::LookRotation(f, u);
}

std::string Matrix4x4::ToString() const {
    std::string s;
    for (int row = 0; row < 4; ++row) {
        char buf[128];
        std::snprintf(buf, sizeof buf, "%.5f\t%.5f\t%.5f\t%.5f\n", (*this)(row, 0), (*this)(row, 1),
                      (*this)(row, 2), (*this)(row, 3));
        s += buf;
    }
    return s;
}

// The product applies b first and then a to a vector. The result is built in a local, so assigning
// it to either operand is fine.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // Each entry is 0 + a(row,0) b(0,col) + ... + a(row,3) b(3,col), summed
    // in that order; the rows of a column go side by side.
    Matrix4x4 r;
    for (int col = 0; col < 4; ++col) {
        const float* bc = &b.m[col * 4];
        float* rc = &r.m[col * 4];
        for (int row = 0; row < 4; ++row)
            rc[row] = 0.0f + a.m[row] * bc[0] + a.m[4 + row] * bc[1] + a.m[8 + row] * bc[2] + a.m[12 + row] * bc[3];
    }
    return r;
}

Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
            a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    // Equality is whatever Vector4's comparison accepts, whereas isIdentity compares the raw
    // floats.
    for (int i = 0; i < 4; ++i)
        if (a.GetColumn(i) != b.GetColumn(i)) return false;
    return true;
}

// ---------------------------------------------------------------------------
// Color
// ---------------------------------------------------------------------------

Color Color::Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Color Color::LerpUnclamped(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float& Color::operator[](int index) {
    switch (index) {
        case 0: return r;
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: LogBadIndex("Color", index); return r;
    }
}
float Color::operator[](int index) const { return const_cast<Color&>(*this)[index]; }

Color Color::HSVToRGB(float h, float s, float v) {
    // Without saturation the hue has no effect and the result is a grey of value v.
    if (s <= 0.0f) return {v, v, v, 1.0f};
    // Any hue is accepted and wrapped into one turn, then scaled so that each of the six sectors
    // is one unit wide.
    h = Mathf::Repeat(h, 1.0f) * 6.0f;
    // Repeat may return 1 itself, making h exactly 6; the cap puts that in the last sector with f
    // = 1, which is the same red as hue 0.
    const int sector = std::min(5, static_cast<int>(std::floor(h)));
    // f is the position within the sector; p is the lowest channel, q falls and t rises across it.
    // For h = 0.25, s = v = 1, the scaled hue is 1.5, so sector 1 with f = 0.5 gives (0.5, 1, 0).
    const float f = h - float(sector);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0: return {v, t, p, 1.0f};
        case 1: return {q, v, p, 1.0f};
        case 2: return {p, v, t, 1.0f};
        case 3: return {p, q, v, 1.0f};
        case 4: return {t, p, v, 1.0f};
        default: return {v, p, q, 1.0f};
    }
}

void Color::RGBToHSV(const Color& c, float& h, float& s, float& v) {
    const float maxC = std::max({c.r, c.g, c.b});
    const float minC = std::min({c.r, c.g, c.b});
    const float delta = maxC - minC;
    v = maxC;
    s = maxC > 0.0f ? delta / maxC : 0.0f;
    // A grey has no hue, so 0 is reported and the divisions by delta are avoided. v and s have
    // already been set at this point.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float hue;
    // The largest channel picks the third of the colour wheel and the difference of the other two
    // gives the offset within it. (0.5, 1, 0) gives 2 - 0.5 = 1.5, and 1.5 / 6 = 0.25, the reverse
    // of HSVToRGB.
    if (maxC == c.r) hue = (c.g - c.b) / delta;
    else if (maxC == c.g) hue = 2.0f + (c.b - c.r) / delta;
    else hue = 4.0f + (c.r - c.g) / delta;
    hue /= 6.0f;
    // Reds leaning towards blue come out negative: (1, 0, 0.5) gives -0.083, which wraps to 0.917.
    if (hue < 0.0f) hue += 1.0f;
    h = hue;
}

std::string Color::ToString() const { return Format("RGBA(%.3f, %.3f, %.3f, %.3f)", r, g, b, a); }

namespace {
uint8_t ToByte(float channel) {
    // Clamped before scaling so that the cast stays within a byte; 0.5 scales to 127.5, which
    // rounds to the even 128.
    return static_cast<uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
}
}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(const Color32& x, const Color32& y, float t) {
    // With t clamped, each channel stays between its two ends and the cast can't leave the byte
    // range. The cast drops the fraction, so halfway from 0 to 255 is 127, unlike the rounding in
    // ToByte.
    t = Mathf::Clamp01(t);
    auto ch = [t](uint8_t p, uint8_t q) {
        return static_cast<uint8_t>(float(p) + (float(q) - float(p)) * t);
    };
    return {ch(x.r, y.r), ch(x.g, y.g), ch(x.b, y.b), ch(x.a, y.a)};
}

std::string Color32::ToString() const {
    // to_string sees the channels as ints, so they print as numbers and not as characters.
    return "RGBA(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ", " +
           std::to_string(a) + ")";
}

// ---------------------------------------------------------------------------
// Rect
// ---------------------------------------------------------------------------

namespace {
Rect OrderMinMax(Rect r) {
    // Turns a negative size into the same area with a positive one: x = 10, width = -4 becomes x =
    // 6, width = 4. x has to move before the width changes sign.
    if (r.width < 0.0f) { r.x += r.width; r.width = -r.width; }
    if (r.height < 0.0f) { r.y += r.height; r.height = -r.height; }
    return r;
}
}  // namespace

bool Rect::Contains(const Vector2& p, bool allowInverse) const {
    // The lower edge belongs to the rectangle and the upper one doesn't, so rectangles set side by
    // side never both claim a point on their shared edge.
    if (!allowInverse)
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    // With a negative width xMin is the larger edge, so the comparisons are mirrored and the xMin
    // edge remains the one included.
    const bool inX = (width < 0.0f && p.x <= xMin() && p.x > xMax()) ||
                     (width >= 0.0f && p.x >= xMin() && p.x < xMax());
    const bool inY = (height < 0.0f && p.y <= yMin() && p.y > yMax()) ||
                     (height >= 0.0f && p.y >= yMin() && p.y < yMax());
    return inX && inY;
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    // Works on copies, so reordering the edges doesn't touch either rectangle.
    Rect a = *this, b = other;
    if (allowInverse) {
        a = OrderMinMax(a);
        b = OrderMinMax(b);
    }
    // Strict comparisons: rectangles that share just an edge or a corner don't overlap.
    return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() && b.yMin() < a.yMax();
}

std::string Rect::ToString() const {
    return Format("(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", x, y, width, height);
}

// ---------------------------------------------------------------------------
// Bounds
// ---------------------------------------------------------------------------

void Bounds::SetMinMax(const Vector3& mn, const Vector3& mx) {
    // Extents are half the size and must be set first, because the centre is derived from them:
    // corners 0 and 4 give extents 2 and centre 2.
    extents = (mx - mn) * 0.5f;
    center = mn + extents;
}

bool Bounds::Contains(const Vector3& p) const {
    const Vector3 mn = min(), mx = max();
    // Both faces count as inside, unlike the upper edge of Rect::Contains.
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
}

void Bounds::Encapsulate(const Vector3& point) {
    // Both new corners are computed from the old box before SetMinMax changes it. A point already
    // inside leaves the corners where they were, apart from rounding.
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& b) {
    // Two opposite corners are enough, since they carry the lowest and highest value on each axis.
    Encapsulate(b.center - b.extents);
    Encapsulate(b.center + b.extents);
}

// The amount is added to the full size, half of it on each side: 2 grows the extents by 1. A
// negative amount shrinks the box.
void Bounds::Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
void Bounds::Expand(const Vector3& amount) { extents += amount * 0.5f; }

bool Bounds::Intersects(const Bounds& o) const {
    const Vector3 amn = min(), amx = max(), bmn = o.min(), bmx = o.max();
    // The boxes meet when their ranges overlap on all three axes. Touching faces count, in
    // contrast to Rect::Overlaps.
    return amn.x <= bmx.x && amx.x >= bmn.x && amn.y <= bmx.y && amx.y >= bmn.y && amn.z <= bmx.z &&
           amx.z >= bmn.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& p) const {
    const Vector3 mn = min(), mx = max();
    // Clamping each axis on its own gives the nearest point of an axis-aligned box; a point inside
    // comes back unchanged.
    return {Mathf::Clamp(p.x, mn.x, mx.x), Mathf::Clamp(p.y, mn.y, mx.y), Mathf::Clamp(p.z, mn.z, mx.z)};
}

// Zero for a point inside or on the surface. For a box from 0 to 2 on each axis and the point (5,
// 1, 1), the closest point is (2, 1, 1) and the result is 9. It stays squared to save a root when
// distances are just compared.
float Bounds::SqrDistance(const Vector3& p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

std::string Bounds::ToString() const {
    return "Center: " + center.ToString() + ", Extents: " + extents.ToString();
}

}  // namespace Platform
