/*
 * Turns anchor points into a smooth cubic path and then into a polyline that can be walked by
 * distance. BezierPath fixes its handles once, on construction; VertexPath steps finely along each
 * segment and keeps a point where the direction has turned enough. It then sums the distances
 * between the kept vertices, and GetPointAtDistance searches those sums and interpolates linearly.
 * After construction a VertexPath no longer needs the BezierPath.
 */
#include "platform/spline/vertex_path.h"

#include <algorithm>

namespace Platform::Splines {

BezierPath::BezierPath(const std::vector<Vector3>& anchors) : anchors_(anchors) {
    const size_t n = anchors_.size();
    handleIn_.assign(n, Vector3::zero);
    handleOut_.assign(n, Vector3::zero);
    for (size_t i = 0; i < n; ++i) {
        const Vector3 a = anchors_[i];
        const Vector3 prev = i > 0 ? anchors_[i - 1] : a;
        const Vector3 next = i + 1 < n ? anchors_[i + 1] : a;
        Vector3 dir = (next - prev).normalized();
        if (i == 0 || i + 1 == n) dir = Vector3::zero;  // open ends: the handle points at the neighbour's
        handleIn_[i] = a - dir * (Vector3::Distance(a, prev) * 0.5f);
        handleOut_[i] = a + dir * (Vector3::Distance(a, next) * 0.5f);
    }
    // End handles halfway to the neighbouring handle.
    if (n >= 2) {
        // Uses the inner handles, so it must follow the loop. Anchors at 0, 4 and 8 on a line give
        // the middle one handles at 2 and 6, and the ends then get 1 and 7.
        handleOut_[0] = (anchors_[0] + handleIn_[1]) * 0.5f;
        handleIn_[n - 1] = (anchors_[n - 1] + handleOut_[n - 2]) * 0.5f;
    }
}

Vector3 BezierPath::Evaluate(int segment, float t) const {
    const Vector3 p0 = anchors_[segment], p1 = handleOut_[segment], p2 = handleIn_[segment + 1],
                  p3 = anchors_[segment + 1];
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

VertexPath::VertexPath(const BezierPath& path, float maxAngleError, float minVertexDst) {
    if (path.anchors().empty()) return;
    vertices_.push_back(path.anchors().front());
    // Zero means that no direction is known yet; the first step supplies one, and after that it is
    // the direction of the last finished chord.
    Vector3 lastDir = Vector3::zero;
    float sinceLast = 0.0f;
    constexpr int kSteps = 200;  // evaluation steps per segment
    for (int s = 0; s < path.segmentCount(); ++s) {
        // This is the anchor where the previous segment ended, so sinceLast runs on across the
        // joint without a gap.
        Vector3 prev = path.Evaluate(s, 0.0f);
        for (int i = 1; i <= kSteps; ++i) {
            const Vector3 p = path.Evaluate(s, static_cast<float>(i) / kSteps);
            sinceLast += Vector3::Distance(prev, p);
            const Vector3 dir = (p - vertices_.back()).normalized();
            // The path's very last sample is always kept, whatever the angle or spacing, so the
            // polyline ends on the last anchor.
            const bool last = s + 1 == path.segmentCount() && i == kSteps;
            // The angle is measured from the last kept vertex to p, not between neighbouring
            // samples, so a slow bend adds up until it passes the limit.
            const bool turned = lastDir != Vector3::zero && Vector3::Angle(lastDir, dir) > maxAngleError;
            if (last || (turned && sinceLast >= minVertexDst)) {
                lastDir = (p - vertices_.back()).normalized();
                vertices_.push_back(p);
                sinceLast = 0.0f;
            } else if (lastDir == Vector3::zero) {
                lastDir = dir;
            }
            prev = p;
        }
    }
    cumulative_.assign(vertices_.size(), 0.0f);
    for (size_t i = 1; i < vertices_.size(); ++i)
        cumulative_[i] = cumulative_[i - 1] + Vector3::Distance(vertices_[i - 1], vertices_[i]);
}

Vector3 VertexPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
    if (vertices_.empty()) return Vector3::zero;
    const float len = length();
    // A single anchor, or anchors all in one place, has no length to wrap or clamp against.
    if (len <= 0.0f) return vertices_.front();
    switch (end) {
        case EndOfPathInstruction::Stop: distance = Mathf::Clamp(distance, 0.0f, len); break;
        case EndOfPathInstruction::Loop: distance = Mathf::Repeat(distance, len); break;
        case EndOfPathInstruction::Reverse: distance = Mathf::PingPong(distance, len); break;
    }
    // Finds the first vertex beyond distance. With sums 0, 3, 5 and a distance of 4, i is 2 and t
    // is 0.5, halfway along the second edge. A distance clamped to the full length finds none and
    // returns the last vertex.
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
    if (it == cumulative_.end()) return vertices_.back();
    const size_t i = static_cast<size_t>(it - cumulative_.begin());
    if (i == 0) return vertices_.front();
    const float seg = cumulative_[i] - cumulative_[i - 1];
    const float t = seg > 0.0f ? (distance - cumulative_[i - 1]) / seg : 0.0f;
    return Vector3::Lerp(vertices_[i - 1], vertices_[i], t);
}

}  // namespace Platform::Splines
