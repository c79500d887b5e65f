/*
 * Supplies the game's numeric helpers: timed interpolation, easing curves, smoothing, angles,
 * ballistic arcs, random picks, rectangle tests and text output. InterpFloat is the part with
 * state: InterpTo or Set prepares a run, and repeated Update calls advance it through EaseAsType.
 * The one-sided easing curves are all built from EaseBetween, and the smoothing functions are
 * stateless, so the caller feeds the result back in as the next current value. Units differ
 * between the angle functions, so check each one before combining them.
 */
#include "framework/utilities/math_util.h"

#include "platform/text/text_format.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/core/random.h"

namespace Tarn::Utility {

using Platform::Mathf;

namespace {

// The default text of a float, as every saved text writes it.
std::string FloatText(float f) { return Platform::ToString(f); }

int TruncateToInt(float f) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it. As a
    // float, 2147483647 rounds up to 2147483648, so the next test catches the first value that
    // does not fit an int.
    if (std::isnan(f)) return 0;
    if (f >= 2147483647.0f) return 2147483647;
    if (f <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(f);
}

}  // namespace

// ---------------------------------------------------------------------------
// InterpFloat
// ---------------------------------------------------------------------------

void MathUtil::InterpFloat::InterpTo(float end, float time) {
    m_start = m_current;
    m_end = end;
    m_time = time;
    m_timer = 0.0f;
    // Update does nothing for a run without duration, so the jump to the end has to happen here.
    // Otherwise a new run starts at the present value, and changing the target midway causes no
    // jump.
    if (time <= 0.0f) m_current = end;
}

void MathUtil::InterpFloat::InterpTo(float end, float time, EInterpType interpType) {
    // The type is stored, so later calls of the two-argument InterpTo keep using it.
    m_interpType = interpType;
    InterpTo(end, time);
}

void MathUtil::InterpFloat::Set(float value) {
    m_start = m_current;
    m_end = value;
    m_current = value;
    // With both times at 0, Update returns at once and a run in progress is cancelled.
    m_time = 0.0f;
    m_timer = 0.0f;
}

void MathUtil::InterpFloat::Update(float dt) {
    // Also keeps the division below away from a zero m_time.
    if (!(m_time > m_timer)) return;
    // The cap makes the last step use a ratio of exactly 1, where every easing type gives 1. A
    // linear run from 0 to 10 over 2 seconds stands at 2.5 after 0.5 seconds.
    m_timer = std::min(m_time, m_timer + dt);
    m_current = m_start + EaseAsType(m_interpType, m_timer / m_time) * (m_end - m_start);
}

std::string MathUtil::InterpFloat::ToString() const { return FloatText(m_current); }

// ---------------------------------------------------------------------------
// Easing
// ---------------------------------------------------------------------------

float MathUtil::EaseBetween(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // Two parabolas that meet at (0.5, 0.5) with equal slope: 0.25 gives 0.125 and 0.75 gives
    // 0.875.
    if (t <= 0.5f) return 2.0f * t * t;
    const float u = 1.0f - t;
    return 1.0f - 2.0f * u * u;
}

// Stretches the slow first half of EaseBetween to the full range, which is t * t: 0.5 gives 0.25.
// The result passes 1 for t above 1, so callers keep t in 0..1.
float MathUtil::EaseFrom(float t) { return 2.0f * EaseBetween(t / 2.0f); }

// The mirror image of EaseFrom, fast at first and slow at the end: 0.5 gives 0.75.
float MathUtil::EaseTo(float t) { return 1.0f - 2.0f * EaseBetween((1.0f - t) / 2.0f); }

float MathUtil::EaseBetween(float t, float howLinear) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (howLinear <= 0.0001f) return EaseBetween(t);
    // Near 1 the curved ends shrink to nothing and h - h * h, a divisor below, goes to 0.
    if (howLinear >= 0.9999f) return t;
    // h is the width of each curved end, and b makes the parabolas meet the straight middle with
    // the same value and slope. For howLinear 0.5, h is 0.25 and b about 2.667; at t = 0.25 both
    // the parabola and the line give about 0.167.
    const float h = (1.0f - howLinear) / 2.0f;
    const float b = 0.5f / (h - h * h);
    if (t <= h) return b * t * t;
    if (t >= 1.0f - h) {
        const float u = 1.0f - t;
        return 1.0f - b * u * u;
    }
    return 2.0f * b * h * t + (0.5f - b * h);
}

float MathUtil::EaseFrom(float t, float howLinear) { return 2.0f * EaseBetween(t / 2.0f, howLinear); }

float MathUtil::EaseTo(float t, float howLinear) {
    return 1.0f - 2.0f * EaseBetween((1.0f - t) / 2.0f, howLinear);
}

float MathUtil::EaseAsType(EInterpType type, float t) {
    switch (type) {
        case EInterpType::INTERP_TYPE_LINEAR: return Mathf::Clamp01(t);
        case EInterpType::INTERP_TYPE_EASE_TO: return EaseTo(t);
        case EInterpType::INTERP_TYPE_EASE_FROM: return EaseFrom(t);
        // Any type without a case of its own eases at both ends.
        default: return EaseBetween(t);
    }
}

// ---------------------------------------------------------------------------
// Smoothing
// ---------------------------------------------------------------------------

float MathUtil::SmoothTo(float current, float dest, float smoothSpeed, float dt, float extraMovementEpsilon) {
    const float k = std::min(smoothSpeed * dt, 1.0f);
    // The exact comparison works because min returns the literal 1.0f once the step would cover
    // the whole gap.
    if (k == 1.0f) return dest;
    const float d = dest - current;
    if (std::fabs(d) <= dt * extraMovementEpsilon) return dest;
    // The first term shrinks with the gap and alone would only creep closer; the second adds a
    // constant speed so that dest is reached. From 0 to 10 with speed 2, dt 0.1 and epsilon 1, the
    // step is 2 + 0.1.
    const float step = d * k + Mathf::Sign(d) * extraMovementEpsilon * dt;
    // A step as long as the gap ends on dest instead of overshooting.
    if (std::fabs(d) <= std::fabs(step)) return dest;
    return current + step;
}

MathUtil::Vector3 MathUtil::SmoothTo(const Vector3& current, const Vector3& dest, float smoothSpeed, float dt,
                                     float extraMovementEpsilon) {
    const float k = std::min(smoothSpeed * dt, 1.0f);
    if (k == 1.0f) return dest;
    const Vector3 d = dest - current;
    const float len = d.magnitude();
    if (len <= dt * extraMovementEpsilon) return dest;
    const Vector3 dir = len > 0.0f ? d / len : Vector3::zero;
    const Vector3 step = d * k + dir * (extraMovementEpsilon * dt);
    // Comparing squares gives the same answer as comparing lengths, without two roots.
    if (d.sqrMagnitude() <= step.sqrMagnitude()) return dest;
    return current + step;
}

float MathUtil::SmoothToDegrees(float current, float dest, float smoothSpeed, float dt, float extraMovementEpsilon) {
    const float k = std::min(smoothSpeed * dt, 1.0f);
    if (k == 1.0f) return dest;
    // Wrapping takes the shorter way round: from 350 to 10 the difference is 20, not -340. The sum
    // returned at the end is not wrapped, so it can pass 360 on the way.
    const float d = WrapDegrees(dest - current);
    if (std::fabs(d) <= dt * extraMovementEpsilon) return dest;
    const float step = d * k + Mathf::Sign(d) * extraMovementEpsilon * dt;
    if (std::fabs(d) <= std::fabs(step)) return dest;
    return current + step;
}

// ---------------------------------------------------------------------------
// Angles and headings
// ---------------------------------------------------------------------------

float MathUtil::WrapDegrees(float a) {
    const bool nonNegative = a >= 0.0f;
    // fmod keeps the sign of its first argument, so negative angles use mirrored offsets. 270
    // gives 90 - 180 = -90. The half turn changes sign: 180 gives -180, and -180 gives 180.
    return std::fmod(a + (nonNegative ? 180.0f : -180.0f), 360.0f) + (nonNegative ? -180.0f : 180.0f);
}

float MathUtil::ClampAngle(float angle, float min, float max) {
    // Takes off at most one turn, so 400 becomes 40 but 800 becomes 440 before the clamp. Angles
    // within -360..360 are clamped as they are.
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return Mathf::Clamp(angle, min, max);
}

float MathUtil::AngleSigned(const Vector3& first, const Vector3& second, const Vector3& normal) {
    // For a unit normal at right angles to both vectors, the arguments are the sine and cosine
    // scaled by the same lengths, so first and second need not be normalised. The result is in
    // degrees.
    return std::atan2(Vector3::Dot(normal, Vector3::Cross(first, second)), Vector3::Dot(first, second)) *
           Mathf::Rad2Deg;
}

float MathUtil::FindAngle(const Vector3& from, const Vector3& to, const Vector3& up) {
    if (to == Vector3::zero) return 0.0f;
    const float sign = Mathf::Sign(Vector3::Dot(Vector3::Cross(from, to), up));
    // In radians, unlike AngleSigned and GetAngleH.
    return Vector3::Angle(from, to) * sign * Mathf::Deg2Rad;
}

float MathUtil::GetAngleH(const Vector3& a, const Vector3& b) {
    const Vector3 ha(a.x, 0.0f, a.z), hb(b.x, 0.0f, b.z);
    const float angle = Vector3::Angle(ha, hb);
    // The sign is opposite to that of the cross product's y: from +z to +x gives -90.
    return Vector3::Cross(ha, hb).y > 0.0f ? -angle : angle;
}

float MathUtil::Angle(const Quaternion& q) {
    // Rounding can push w just past 1, where acos would return NaN. The quaternion must be of unit
    // length; a negative w gives an angle above 180.
    return 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float MathUtil::Heading(const Vector2& dir) {
    if (dir == Vector2::zero) return 0.0f;
    return std::atan2(dir.y, dir.x) * Mathf::Rad2Deg;
}

float MathUtil::Heading(const Vector3& dir) {
    if (dir == Vector3::zero) return 0.0f;
    // Measured from +x towards +z, so (0, 0, 1) gives 90; HeadingToVector3 is the inverse for
    // horizontal unit vectors. The quaternion overload returns the Euler y angle instead.
    return std::atan2(dir.z, dir.x) * Mathf::Rad2Deg;
}

float MathUtil::Heading(const Quaternion& q) { return q.eulerAngles().y; }

MathUtil::Vector2 MathUtil::HeadingToVector2(float h) {
    const float r = h * Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r)};
}

MathUtil::Vector3 MathUtil::HeadingToVector3(float h) {
    const float r = h * Mathf::Deg2Rad;
    return {std::cos(r), 0.0f, std::sin(r)};
}

float MathUtil::Pitch(const Vector3& dir) {
    if (dir == Vector3::zero) return 0.0f;
    return std::asin(Mathf::Clamp(dir.y / dir.magnitude(), -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float MathUtil::Roll(const Vector3& vForward, const Vector3& vRolledUp) {
    if (std::fabs(vForward.y) < 0.0001f) return 0.0f;
    // The double cross product is world up with its part along vForward removed, which is the up
    // direction of an unrolled object.
    const Vector3 to = Vector3::Cross(Vector3::Cross(vForward, Vector3::up), vForward);
    const float angle = Vector3::Angle(vRolledUp, to);
    return Vector3::Dot(Vector3::Cross(vRolledUp, to), vForward) < 0.0f ? -angle : angle;
}

MathUtil::Vector3 MathUtil::forwardAxis(const Quaternion& q) {
    return {2.0f * (q.x * q.z - q.w * q.y), 2.0f * (q.y * q.z + q.w * q.x), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)};
}

MathUtil::Vector3 MathUtil::TransformVector(const Quaternion& q, const Vector3& v) {
    return Platform::Matrix4x4::TRS(Vector3::zero, q, Vector3::one).MultiplyPoint(v);
}

MathUtil::Quaternion MathUtil::GetRotFromGyroQuat(const Quaternion& qGyro, Vector3& forward, Vector3& upAxis) {
    const Platform::Matrix4x4 m = Platform::Matrix4x4::Rotate(qGyro);
    const Platform::Vector4 c0 = m.GetColumn(0);
    const Platform::Vector4 c2 = m.GetColumn(2);
    // Both outputs use the same axis change, y from -z and z from y, with upAxis negated as a
    // whole. They therefore stay perpendicular, as LookRotation needs.
    forward = Vector3(c2.x, -c2.z, c2.y);
    upAxis = Vector3(-c0.x, c0.z, -c0.y);
    return Quaternion::LookRotation(forward, upAxis);
}

// ---------------------------------------------------------------------------
// Other
// ---------------------------------------------------------------------------

float MathUtil::ClampScale(float f, float c1, float c2, float s1, float s2) {
    // An empty input range would divide by zero below.
    if (c1 == c2) return s2;
    // Ordering the bounds lets c1 be the larger: 15 in 20..10 still maps to the middle of s1..s2.
    const float clamped = Mathf::Clamp(f, std::min(c1, c2), std::max(c1, c2));
    return s1 + (s2 - s1) * (clamped - c1) / (c2 - c1);
}

int MathUtil::ClampScaleInt(float f, float c1, float c2, int s1, int s2) {
    // The extra 1 gives s2 a share of the input instead of only its end point. Mapping 0..1 to
    // 1..3, 0.9 becomes 3.7 and then 3; an input of 1 becomes 4 and is clamped to 3. s1 must not
    // exceed s2.
    const int v = TruncateToInt(ClampScale(f, c1, c2, float(s1), float(s2) + 1.0f));
    return Mathf::Clamp(v, s1, s2);
}

float MathUtil::Distance2d(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

MathUtil::Vector3 MathUtil::ClosestPointOnLineSegment(const Vector3& pos, const Vector3& p0, const Vector3& p1) {
    const Vector3 seg = p1 - p0;
    const float len2 = seg.sqrMagnitude();
    if (len2 == 0.0f) return p0;  // a point, not a segment
    // t is the position of the projection along the segment: for (3, 4, 0) on (0, 0, 0)..(10, 0,
    // 0) it is 30 / 100, giving (3, 0, 0).
    const float t = Vector3::Dot(pos - p0, seg) / len2;
    if (t <= 0.0f) return p0;
    if (t >= 1.0f) return p1;
    return p0 + seg * t;
}

MathUtil::Vector3 MathUtil::computeTrajectoryBySpeed(const Vector3& start, const Vector3& end, float v, float g) {
    const Vector3 delta = end - start;
    const float a = delta.y;
    const Vector3 h(delta.x, 0.0f, delta.z);
    // With almost no horizontal distance the slope used below would grow without bound. A speed
    // too low for the height is raised: g = 10 and a height of 5 need 10.
    if (h.sqrMagnitude() < 0.00001f) {
        // Straight above or below.
        if (v * v - 2.0f * g * a < 0.0f) v = std::sqrt(2.0f * g * a);
        return {0.0f, v, 0.0f};
    }
    const float d = std::max(h.magnitude(), 0.001f);
    float c = -g * d * d / (2.0f * v * v);
    float slope;
    if (c == 0.0f) {
        // No gravity: the straight line.
        slope = a / d;
    } else {
        // Putting the flight time d / (v * cos) into the height equation gives c * slope² + d *
        // slope + (c - a) = 0. This is its discriminant, negative when speed v cannot reach the
        // target.
        const float disc = d * d - 4.0f * c * (c - a);
        if (disc < 0.0f) {
            // Too slow to get there: the least speed that does.
            v = d * std::sqrt(g / (delta.magnitude() - a));
            // c depends on v and must be recomputed. At the least speed both roots coincide, hence
            // the single slope: with g = 10, d = 10 and no height difference, v is 10, c is -5 and
            // the slope is 1, a 45 degree throw.
            c = -g * d * d / (2.0f * v * v);
            slope = -d / (2.0f * c);
        } else {
            const float root = std::sqrt(disc);
            const float s1 = (root - d) / (2.0f * c);
            const float s2 = (-d - root) / (2.0f * c);
            // Of the two arcs that hit the target, the flatter one is taken.
            slope = std::fabs(s1) <= std::fabs(s2) ? s1 : s2;
        }
    }
    const float theta = std::atan(slope);
    const float horizontal = v * std::cos(theta);
    const Vector3 velocity(delta.x / d * horizontal, v * std::sin(theta), delta.z / d * horizontal);
    // Catches inputs without a solution, such as zero speed with zero gravity, where c is 0 / 0.
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y) || !std::isfinite(velocity.z)) {
        Platform::Debug::LogWarning("MathUtil.computeTrajectoryBySpeed: no arc for speed " + FloatText(v) +
                                    " and gravity " + FloatText(g));
        return Vector3::zero;
    }
    return velocity;
}

MathUtil::Vector3 MathUtil::randomPointInBounds(const Bounds& bounds) {
    // Extents are half sizes, so the range runs to both sides of the centre.
    const Vector3& e = bounds.extents;
    const float x = Platform::Random::Range(-e.x, e.x);
    const float y = Platform::Random::Range(-e.y, e.y);
    const float z = Platform::Random::Range(-e.z, e.z);
    return bounds.center + Vector3(x, y, z);
}

std::vector<int> MathUtil::GetRandomSequence(int length) {
    // A negative length would turn into a huge size in the vector constructor.
    if (length < 0) {
        Platform::Debug::LogWarning("MathUtil.GetRandomSequence: negative length " + std::to_string(length));
        return {};
    }
    std::vector<int> left(length);
    for (int i = 0; i < length; ++i) left[i] = i;
    std::vector<int> result;
    result.reserve(length);
    // Draw among the numbers left; the last one left fills the hole.
    for (int end = length - 1; end >= 0; --end) {
        // Integer Range leaves out its upper bound, so pick is at most end. For length 3, picking
        // 0 first outputs 0 and moves 2 into its place; the next draw is among 2 and 1, so no
        // number repeats.
        const int pick = Platform::Random::Range(0, end + 1);
        result.push_back(left[pick]);
        left[pick] = left[end];
    }
    return result;
}

int MathUtil::RandomChoice(const std::vector<float>& weights) {
    if (weights.empty()) {
        Platform::Debug::LogError("MathUtil.RandomChoice: empty weight list");
        return -1;
    }
    float sum = 0.0f;
    for (float w : weights) sum += w;
    const float r = Platform::Random::Range(0.0f, sum);
    float running = 0.0f;
    for (size_t i = 0; i < weights.size(); ++i) {
        // Each index owns a stretch as long as its weight: with weights 1 and 3, a draw of 2.5
        // passes the running total 1 and stops at 4, giving index 1. Weights must not be negative.
        running += weights[i];
        if (running >= r) return static_cast<int>(i);
    }
    // Reached when no comparison succeeds, as with a NaN weight.
    return static_cast<int>(weights.size()) - 1;
}

bool MathUtil::Overlap(const Rect& r1, const Rect& r2) {
    // Touching edges count on one side only: x ranges 0..10 and 10..20 overlap in this order but
    // not with the arguments swapped.
    return r1.xMax() >= r2.x && r1.x < r2.xMax() && r1.yMax() >= r2.y && r1.y < r2.yMax();
}

bool MathUtil::IsInScrollView(const Rect& r, const Rect& scrollView, const Rect& scrollPosition,
                              const Vector2& scroll) {
    // Brings r from content coordinates to those of scrollPosition. With both origins at 0 and a
    // scroll of 100 in y, an item at 120 lands at 20.
    const Vector2 offset = scrollPosition.position() - scroll - scrollView.position();
    const Rect moved(r.x + offset.x, r.y + offset.y, r.width, r.height);
    return Overlap(moved, scrollPosition);
}

std::string MathUtil::ToString(const Vector3& v) {
    return "(" + FloatText(v.x) + ", " + FloatText(v.y) + ", " + FloatText(v.z) + ")";
}

std::string MathUtil::ToString(const Bounds& b, bool asMinMax) {
    const Vector3 first = asMinMax ? b.min() : b.center;
    const Vector3 second = asMinMax ? b.max() : b.extents;
    const char* firstName = asMinMax ? "min:" : "center:";
    const char* secondName = asMinMax ? " max:" : " extents:";
    return std::string("(") + firstName + FloatText(first.x) + ", " + FloatText(first.y) + ", " +
           FloatText(first.z) + secondName + FloatText(second.x) + ", " + FloatText(second.y) + ", " +
           FloatText(second.z) + ")";
}

Platform::GameObject* MathUtil::InstantiateAtGob(const Platform::GameObject* templateObject,
                                                 const Platform::Transform* dest, const Platform::Transform*) {
    Platform::GameObject* copy = Platform::Object::Instantiate(templateObject);
    // Without a dest the copy keeps the pose Instantiate gave it.
    if (copy && dest) copy->transform()->SetPositionAndRotation(dest->position(), dest->rotation());
    return copy;
}

}  // namespace Tarn::Utility
