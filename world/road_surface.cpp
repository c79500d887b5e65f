/*
 * Turns a route's sparse points into a dense curve, then lays flat coloured quads along such a
 * curve as road markings. SmoothLine produces a centre line of the kind Markings reads, and
 * Markings works out one sideways direction per point so that neighbouring quads share their
 * edges. Nothing is kept between calls.
 */
#include "world/road_surface.h"

#include <algorithm>
#include <cmath>

using namespace Platform;

namespace RoadSurface {

Color EdgeYellow() { return Color(0.86f, 0.7f, 0.18f, 1.0f); }
Color LineWhite() { return Color(0.9f, 0.9f, 0.88f, 1.0f); }

namespace {

// Drops the height before normalising, so a purely vertical or zero vector gives forward instead
// of a zero direction.
Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    return v.sqrMagnitude() > 0.0f ? v.normalized() : Vector3::forward;
}

Vector3 Hermite(const Vector3& p0, const Vector3& m0, const Vector3& p1, const Vector3& m1, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return p0 * (2 * t3 - 3 * t2 + 1) + m0 * (t3 - 2 * t2 + t) + p1 * (-2 * t3 + 3 * t2) + m1 * (t3 - t2);
}

// Across the line at point i, to the right of the way it runs.
Vector3 SideAt(const std::vector<Vector3>& line, size_t i) {
    // Needs at least two points, since the last one looks back to i - 1. Inside the line the chord
    // between both neighbours replaces this, giving the two segments that meet there one common
    // side.
    Vector3 dir = i + 1 < line.size() ? line[i + 1] - line[i] : line[i] - line[i - 1];
    if (i > 0 && i + 1 < line.size()) dir = line[i + 1] - line[i - 1];
    Vector3 side = Vector3::Cross(Vector3::up, dir);
    side.y = 0.0f;
    return side.sqrMagnitude() > 0.0f ? side.normalized() : Vector3::right;
}

struct Strip {
    Mesh& mesh;
    void Quad(const Vector3& a0, const Vector3& a1, const Vector3& b0, const Vector3& b1, const Color& c) {
        const auto base = static_cast<uint32_t>(mesh.vertices.size());
        for (const Vector3& v : {a0, a1, b0, b1}) {
            mesh.vertices.push_back(v);
            mesh.normals.push_back(Vector3::up);
            mesh.colors.push_back(c);
        }
        // Corners come as near left, near right, far left, far right; this order makes both
        // triangles face up, as their normals do.
        mesh.triangles.insert(mesh.triangles.end(), {base, base + 2, base + 3, base, base + 3, base + 1});
    }
};

}  // namespace

std::vector<Vector3> SmoothLine(const std::vector<Vector3>& points, const Vector3& startDir, const Vector3& endDir,
                                float reach) {
    if (points.size() < 2) return points;
    const size_t n = points.size();
    // Tangents: the given directions at the ends, the neighbours' chord
    // inside (a Catmull-Rom curve through every point).
    std::vector<Vector3> tangent(n);
    for (size_t i = 0; i < n; ++i) {
        const float seg = i + 1 < n ? Vector3::Distance(points[i + 1], points[i]) : Vector3::Distance(points[i], points[i - 1]);
        if (i == 0) tangent[i] = Flat(startDir) * seg;
        else if (i + 1 == n) tangent[i] = Flat(endDir) * seg;
        else tangent[i] = (points[i + 1] - points[i - 1]) * 0.5f;
    }
    std::vector<Vector3> out;
    out.push_back(points[0] - Flat(startDir) * reach);
    out.push_back(points[0]);
    for (size_t i = 0; i + 1 < n; ++i) {
        const float length = Vector3::Distance(points[i + 1], points[i]);
        // A 25 m chord gives ceil(25 / 10) = 3 parts. The minimum of one keeps coincident points
        // from dividing by zero below.
        const int parts = std::max(1, static_cast<int>(std::ceil(length / kStep)));
        for (int k = 1; k <= parts; ++k)
            out.push_back(Hermite(points[i], tangent[i], points[i + 1], tangent[i + 1], static_cast<float>(k) / parts));
    }
    out.push_back(points[n - 1] + Flat(endDir) * reach);
    return out;
}

std::shared_ptr<Mesh> Markings(const std::vector<Vector3>& line, float lift, float skip) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "RoadMarkings";
    if (line.size() < 2) return mesh;
    Strip strip{*mesh};
    const Vector3 up(0, lift, 0);
    std::vector<Vector3> side(line.size());
    for (size_t i = 0; i < line.size(); ++i) side[i] = SideAt(line, i);
    // Distance is taken from the origin, so the line has to be in coordinates centred on the
    // chunk's middle.
    auto kept = [&](const Vector3& p) { return skip <= 0.0f || p.x * p.x + p.z * p.z > skip * skip; };
    // The point `off` across the line at `along` metres of segment i.
    auto across = [&](size_t i, float t, float off) {
        const Vector3 p = Vector3::Lerp(line[i], line[i + 1], t);
        // t runs from 0 to 1 over the segment, so t = 1 here and t = 0 on the next segment give
        // the same point and the strips join without a crack.
        Vector3 s = side[i] * (1 - t) + side[i + 1] * t;
        s = s.sqrMagnitude() > 0.0f ? s.normalized() : Vector3::right;
        return p + s * off + up;
    };
    // 8 / 2 - 0.3 = 3.7 m from the centre; with a 0.2 m line the paint covers 3.6 to 3.8 m.
    const float edge = kWidth / 2.0f - kEdgeInset;
    // The two edge lines, segment by segment.
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        if (!kept(line[i]) || !kept(line[i + 1])) continue;
        const float h = kEdgeLineWidth / 2.0f;
        strip.Quad(across(i, 0, -edge - h), across(i, 0, -edge + h), across(i, 1, -edge - h), across(i, 1, -edge + h),
                   EdgeYellow());
        strip.Quad(across(i, 0, edge - h), across(i, 0, edge + h), across(i, 1, edge - h), across(i, 1, edge + h),
                   LineWhite());
    }
    // The lane line: dashes along the middle, the pattern running on over
    // the segments from the line's start.
    const float h = kLaneLineWidth / 2.0f;
    const float period = kDash + kDashGap;
    float at = 0.0f;  // distance along the line at the segment's start
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const float length = Vector3::Distance(line[i], line[i + 1]);
        if (length <= 0.0f) continue;
        // With a period of 15 m and at = 20, ceil(20 / 15) * 15 - 15 = 15, so the dash from 15 to
        // 21 m is picked up again and its last metre lands in this segment.
        float d = std::ceil(at / period) * period - period;  // a dash that may have started before
        for (; d < at + length; d += period) {
            const float a = std::max(d, at), b = std::min(d + kDash, at + length);
            if (b <= a) continue;
            const float ta = (a - at) / length, tb = (b - at) / length;
            if (!kept(Vector3::Lerp(line[i], line[i + 1], ta)) || !kept(Vector3::Lerp(line[i], line[i + 1], tb))) continue;
            strip.Quad(across(i, ta, -h), across(i, ta, h), across(i, tb, -h), across(i, tb, h), LineWhite());
        }
        // Advances even where skip dropped dashes, so the pattern keeps its phase beyond the gap.
        at += length;
    }
    return mesh;
}

}  // namespace RoadSurface
