/*
 * Evaluates a chain of cubic segments stored in local space and moves objects along it at an even
 * speed. Every edit of the points drops two lazily built caches: a table of arc lengths, which
 * converts between distance and parameter, and a list of world points, which starts the
 * nearest-point search. Both also depend on the object's matrix, so they are checked against it on
 * use. The mover advances a distance in metres, turns it into a parameter through the table, then
 * reads position and tangent there.
 */
#include "platform/spline/spline.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/time.h"

namespace Platform::Splines {

namespace {
Matrix4x4 WorldMatrix(const Spline& s) {
    return s.transform() ? s.transform()->localToWorldMatrix() : Matrix4x4::identity;
}
// Compares rotation and scale but not translation: moving the object leaves lengths unchanged, so
// the arc length table survives it. The comparison is exact, so the slightest turn rebuilds the
// table.
bool SameLinearPart(const Matrix4x4& a, const Matrix4x4& b) {
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            if (a(r, c) != b(r, c)) return false;
    return true;
}
}  // namespace

void Spline::SetPoints(const std::vector<Vector3>& worldPoints) {
    const Matrix4x4 inv = WorldMatrix(*this).inverse();
    points_.clear();
    for (const auto& p : worldPoints) points_.push_back({inv.MultiplyPoint3x4(p), Vector3::zero, Vector3::zero});
    if (autoHandles) MakeAutoHandles();
    Invalidate();
}

void Spline::SetLocalPoints(const std::vector<SplinePoint>& localPoints) {
    // Handles stay as given even with autoHandles set, but a later AddPoint with autoHandles on
    // derives them anew for every point.
    points_ = localPoints;
    Invalidate();
}

void Spline::AddPoint(const Vector3& worldPoint) {
    const Matrix4x4 inv = WorldMatrix(*this).inverse();
    points_.push_back({inv.MultiplyPoint3x4(worldPoint), Vector3::zero, Vector3::zero});
    if (autoHandles) MakeAutoHandles();
    Invalidate();
}

void Spline::Clear() {
    points_.clear();
    Invalidate();
}

// Points at x = 0, 3 and 9 give the middle one the direction +x, a handleIn of -1 and a handleOut
// of +2. At an end the missing neighbour is replaced by the point itself, so the direction runs
// along the only chord and the outer handle is zero.
void Spline::MakeAutoHandles() {
    const int n = pointCount();
    for (int i = 0; i < n; ++i) {
        const Vector3 prev = points_[i > 0 ? i - 1 : i].position;
        const Vector3 next = points_[i + 1 < n ? i + 1 : i].position;
        Vector3 dir = next - prev;
        // A lone point, or neighbours in the same place, leave no direction to normalize.
        if (dir.magnitude() < 1e-6f) {
            points_[i].handleIn = points_[i].handleOut = Vector3::zero;
            continue;
        }
        dir = dir.normalized();
        const float inLen = i > 0 ? (points_[i].position - points_[i - 1].position).magnitude() / 3.0f : 0.0f;
        const float outLen = i + 1 < n ? (points_[i + 1].position - points_[i].position).magnitude() / 3.0f : 0.0f;
        points_[i].handleIn = dir * -inLen;
        points_[i].handleOut = dir * outLen;
    }
}

Vector3 Spline::LocalPoint(int seg, float u) const {
    const SplinePoint& a = points_[seg];
    const SplinePoint& b = points_[seg + 1];
    const Vector3 p0 = a.position, p1 = a.position + a.handleOut, p2 = b.position + b.handleIn, p3 = b.position;
    const float v = 1.0f - u;
    return p0 * (v * v * v) + p1 * (3.0f * v * v * u) + p2 * (3.0f * v * u * u) + p3 * (u * u * u);
}

// The derivative is by u within the segment, not by t over the whole curve; GetTangent uses only
// its direction, which is the same for both.
Vector3 Spline::LocalDerivative(int seg, float u) const {
    const SplinePoint& a = points_[seg];
    const SplinePoint& b = points_[seg + 1];
    const Vector3 p0 = a.position, p1 = a.position + a.handleOut, p2 = b.position + b.handleIn, p3 = b.position;
    const float v = 1.0f - u;
    return (p1 - p0) * (3.0f * v * v) + (p2 - p1) * (6.0f * v * u) + (p3 - p2) * (3.0f * u * u);
}

Vector3 Spline::PointUnder(const Matrix4x4& m, float t) const {
    const int n = pointCount();
    t = std::clamp(t, 0.0f, 1.0f);
    const float s = t * (n - 1);
    // With 4 points, t = 0.5 gives s = 1.5: segment 1, u = 0.5. At t = 1, s is 3, and the min
    // keeps it in segment 2 with u = 1 instead of reading past the last point.
    const int seg = std::min(static_cast<int>(s), n - 2);
    return m.MultiplyPoint3x4(LocalPoint(seg, s - seg));
}

Vector3 Spline::GetPoint(float t) const {
    const int n = pointCount();
    if (n == 0) return transform() ? transform()->position() : Vector3::zero;
    const Matrix4x4 m = WorldMatrix(*this);
    if (n == 1) return m.MultiplyPoint3x4(points_[0].position);
    return PointUnder(m, t);
}

Vector3 Spline::GetTangent(float t) const {
    const int n = pointCount();
    if (n < 2) return Vector3::zero;
    t = std::clamp(t, 0.0f, 1.0f);
    const float s = t * (n - 1);
    const int seg = std::min(static_cast<int>(s), n - 2);
    Vector3 d = WorldMatrix(*this).MultiplyVector(LocalDerivative(seg, s - seg));
    if (d.magnitude() < 1e-6f) {
        // Zero handles at an end: the chord gives the direction.
        d = GetPoint(std::min(1.0f, t + 1e-3f)) - GetPoint(std::max(0.0f, t - 1e-3f));
    }
    return d.magnitude() < 1e-9f ? Vector3::zero : d.normalized();
}

void Spline::BuildTable() const {
    const Matrix4x4 m = WorldMatrix(*this);
    if (tableValid_ && SameLinearPart(m, tableMatrix_)) return;
    table_.clear();
    const int n = pointCount();
    if (n >= 2) {
        // Entry i is the length up to t = i / samples, summed over straight chords. Three points
        // at 24 samples per segment make 48 steps and 49 entries; fewer than two points leave the
        // table empty.
        const int samples = std::max(1, samplesPerSegment) * (n - 1);
        table_.reserve(samples + 1);
        table_.push_back(0.0f);
        Vector3 prev = GetPoint(0.0f);
        for (int i = 1; i <= samples; ++i) {
            const Vector3 p = GetPoint(static_cast<float>(i) / samples);
            table_.push_back(table_.back() + (p - prev).magnitude());
            prev = p;
        }
    }
    tableMatrix_ = m;
    tableValid_ = true;
}

float Spline::Length() const {
    BuildTable();
    return table_.empty() ? 0.0f : table_.back();
}

float Spline::GetDistance(float t) const {
    BuildTable();
    if (table_.size() < 2) return 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const int samples = static_cast<int>(table_.size()) - 1;
    const float s = t * samples;
    // At t = 1 the min picks the last interval with f = 1, so i + 1 stays inside the table.
    const int i = std::min(static_cast<int>(s), samples - 1);
    const float f = s - i;
    return table_[i] + (table_[i + 1] - table_[i]) * f;
}

float Spline::GetParameterAtDistance(float distance) const {
    BuildTable();
    if (table_.size() < 2) return 0.0f;
    const float total = table_.back();
    if (distance <= 0.0f) return 0.0f;
    if (distance >= total) return 1.0f;
    // The first entry beyond distance ends the interval, and the early returns above guarantee
    // that one exists. For a table of 0, 2, 6 and a distance of 3, i is 1 and f is 0.25, so the
    // result is 1.25 / 2 = 0.625.
    const auto it = std::upper_bound(table_.begin(), table_.end(), distance);
    const int i = static_cast<int>(it - table_.begin()) - 1;
    const float span = table_[i + 1] - table_[i];
    const float f = span > 0.0f ? (distance - table_[i]) / span : 0.0f;
    return (i + f) / static_cast<float>(table_.size() - 1);
}

float Spline::GetNearestParameter(const Vector3& worldPoint) const {
    const int n = pointCount();
    if (n < 2) return 0.0f;
    const int samples = std::max(1, samplesPerSegment) * (n - 1);
    // A route is searched every frame while it stands still: its sample
    // points are made once per shape and placement.
    const Matrix4x4 m = WorldMatrix(*this);
    // The samples are world points, so translation counts here too and the whole matrix is
    // compared. The size check catches a changed samplesPerSegment.
    if (!samplesValid_ || static_cast<int>(samples_.size()) != samples + 1 ||
        std::memcmp(m.m, samplesMatrix_.m, sizeof(m.m)) != 0) {
        samples_.resize(samples + 1);
        for (int i = 0; i <= samples; ++i) samples_[i] = PointUnder(m, static_cast<float>(i) / samples);
        samplesMatrix_ = m;
        samplesValid_ = true;
    }
    float bestT = 0.0f, bestD = std::numeric_limits<float>::infinity();
    for (int i = 0; i <= samples; ++i) {
        const float d = (samples_[i] - worldPoint).sqrMagnitude();
        if (d < bestD) {
            bestD = d;
            bestT = static_cast<float>(i) / samples;
        }
    }
    // Refine by halving the step around the best sample.
    float step = 1.0f / samples;
    // The halved steps add up to less than one sample spacing, so the search stays between the
    // neighbours of the best sample. Both candidates of a round are taken from the bestT it began
    // with, even if the first one improves it.
    for (int k = 0; k < 20; ++k) {
        step *= 0.5f;
        for (float t : {bestT - step, bestT + step}) {
            if (t < 0.0f || t > 1.0f) continue;
            const float d = (PointUnder(m, t) - worldPoint).sqrMagnitude();
            if (d < bestD) {
                bestD = d;
                bestT = t;
            }
        }
    }
    return bestT;
}

void SplineMover::Step(float dt) {
    Spline* s = spline.get();
    if (!s || finished_) return;
    const float length = s->Length();
    distance += speed * dt;
    // A zero length gives no path to place the object on, and fmod by it would give NaN.
    if (length <= 0.0f) return;
    if (distance >= length) {
        if (loop) {
            // The overshoot carries into the next lap: 103 on a length of 100 becomes 3, so the
            // speed stays even across the seam.
            distance = std::fmod(distance, length);
        } else {
            distance = length;
            finished_ = true;
        }
    }
    // Equal steps of t are not equal distances, so going through the table is what keeps the speed
    // in metres per second.
    const float t = s->GetParameterAtDistance(distance);
    transform()->SetPosition(s->GetPoint(t));
    if (orientToPath) {
        const Vector3 tangent = s->GetTangent(t);
        // Without a direction the object keeps its last rotation.
        if (tangent.magnitude() > 0.0f) transform()->SetRotation(Quaternion::LookRotation(tangent));
    }
    // Raised last, so handlers find the object already at the end, and a Restart called from one
    // is not overwritten.
    if (finished_) OnEnd.Invoke();
}

void SplineMover::Update() { Step(Time::deltaTime()); }

}  // namespace Platform::Splines
