#include <gtest/gtest.h>

#include <cmath>

#include "world/building_config.h"
#include "world/road_surface.h"
#include "world_fixture.h"

using namespace Platform;
using namespace WorldTest;

namespace {

// The drawn surface of line k of a chunk, in world space.
std::vector<Vector3> SurfaceOf(Chunck* c, size_t k) {
    Transform* t = c->transform()->Find(std::string(BuildingConfig::PivotNodeName) + "/road/ribbon_" + std::to_string(k));
    if (!t) return {};
    auto* f = t->GetComponent<MeshFilter>();
    if (!f || !f->mesh) return {};
    std::vector<Vector3> out;
    for (const Vector3& v : f->mesh->vertices) out.push_back(t->TransformPoint(v));
    return out;
}

// Line index of every line between two different slots: (k, from, to).
std::vector<std::tuple<size_t, size_t, size_t>> DrawnLines(size_t slots) {
    std::vector<std::tuple<size_t, size_t, size_t>> out;
    size_t k = 0;
    for (size_t i = 0; i < slots; ++i)
        for (size_t j = 0; j < slots; ++j) {
            if (i == j && slots != 4) continue;
            if (i != j) out.push_back({k, i, j});
            ++k;
        }
    return out;
}

}  // namespace

// Every carriageway of the shipped map leaving a chunk goes on in the next
// chunk from the very edge it ends on: both corners of its end meet the
// corners of a carriageway of the neighbour entering by the facing slot.
TEST_F(WorldFixture, EveryCarriagewayMeetsTheNextChunksEdgeToEdge) {
    Build();
    int joints = 0;
    for (auto& c : world->chuncks) {
        for (auto [k, i, j] : DrawnLines(c->slots.size())) {
            if (j >= c->data.neighborChuncks.size()) continue;
            Chunck* next = world->GetChunck(c->data.neighborChuncks[j]);
            const int slot = c->data.neighborSlots[j];
            if (!next || slot < 0) continue;
            const std::vector<Vector3> end = SurfaceOf(c.get(), k);
            ASSERT_GE(end.size(), 4u);
            const Vector3 a = end[end.size() - 2], b = end[end.size() - 1];
            float best = 1e9f;
            for (auto [nk, ni, nj] : DrawnLines(next->slots.size())) {
                if (ni != static_cast<size_t>(slot)) continue;
                const std::vector<Vector3> start = SurfaceOf(next, nk);
                ASSERT_GE(start.size(), 4u);
                best = std::min(best, std::max(Vector3::Distance(a, start[0]), Vector3::Distance(b, start[1])));
            }
            EXPECT_LT(best, 0.02f) << "chunk " << c->data.id << " line " << k << " into chunk " << next->data.id;
            ++joints;
        }
    }
    EXPECT_GT(joints, 1000);
}

// A straight 100 m carriageway running north: the yellow line along the
// median on its left, the white edge line on its right, and a 6 m dash of
// the lane line every 15 m down its middle.
TEST(RoadMarkings, YellowOnTheMedianSideWhiteOutsideAndDashesEveryFifteenMetres) {
    std::vector<Vector3> line;
    for (int z = 0; z <= 100; z += 10) line.push_back({0, 0, static_cast<float>(z)});
    auto mesh = RoadSurface::Markings(line, 0.05f);
    ASSERT_EQ(mesh->colors.size(), mesh->vertices.size());
    int dashVertices = 0;
    float dashLength = 0;
    for (size_t v = 0; v < mesh->vertices.size(); ++v) {
        const Vector3& p = mesh->vertices[v];
        EXPECT_FLOAT_EQ(p.y, 0.05f);
        const bool yellow = mesh->colors[v].b < 0.5f;
        if (std::fabs(p.x) < 0.1f) {
            EXPECT_FALSE(yellow);
            EXPECT_LE(std::fmod(p.z, 15.0f), 6.0f + 1e-3f) << "a dash in a gap at " << p.z;
            ++dashVertices;
        } else {
            EXPECT_EQ(yellow, p.x < 0) << "at x " << p.x;
            EXPECT_NEAR(std::fabs(p.x), 3.7f, 0.11f);
        }
    }
    for (size_t q = 0; q < mesh->vertices.size(); q += 4)
        if (std::fabs(mesh->vertices[q].x) < 0.1f) dashLength += mesh->vertices[q + 2].z - mesh->vertices[q].z;
    EXPECT_GT(dashVertices, 0);
    EXPECT_NEAR(dashLength, 7 * 6, 0.01f);  // at 0, 15, ... 90 m
}

// The smoothed centre line keeps every route point, runs square to its ends
// and reaches on past them.
TEST(RoadMarkings, TheSmoothedLineKeepsItsPointsAndItsEndDirections) {
    const std::vector<Vector3> pts{{0, 0, 0}, {0, 0, 40}, {30, 0, 70}, {70, 0, 70}};
    auto line = RoadSurface::SmoothLine(pts, Vector3::forward, Vector3::right, 1.0f);
    ASSERT_GT(line.size(), pts.size() + 2);
    EXPECT_LT(Vector3::Distance(line.front(), {0, 0, -1}), 1e-4f);
    EXPECT_LT(Vector3::Distance(line.back(), {71, 0, 70}), 1e-4f);
    for (const Vector3& p : pts) {
        float best = 1e9f;
        for (const Vector3& q : line) best = std::min(best, Vector3::Distance(p, q));
        EXPECT_LT(best, 1e-4f);
    }
    // A segment of the curve is about kStep long (a chord of at most kStep of the route line).
    for (size_t i = 1; i < line.size(); ++i) EXPECT_LE(Vector3::Distance(line[i], line[i - 1]), 1.5f * RoadSurface::kStep);
}
