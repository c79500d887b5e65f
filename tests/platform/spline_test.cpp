/*
 * Checks spline geometry against shapes whose answers can be worked out by hand: straight lines
 * along z and a quarter circle. Splines sit on game objects, so points and nearest-point queries
 * are in world space and follow the object's position. The last test runs game time to check a
 * mover's speed, its stop at the end and its end event.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/spline/spline.h"
#include "support/engine_fixture.h"

using namespace Platform;
using namespace Platform::Splines;

class SplineTest : public TestSupport::EngineTest {
protected:
    Spline* Make(const std::vector<Vector3>& pts) {
        auto* s = GameObject::Create("spline")->AddComponent<Spline>();
        s->SetPoints(pts);
        return s;
    }
};

TEST_F(SplineTest, StraightLineHasExactLengthPointsDistancesAndNearest) {
    Spline* s = Make({{0, 0, 0}, {0, 0, 100}, {0, 0, 300}});
    EXPECT_NEAR(s->Length(), 300.0f, 0.05f);
    // The parameter is shared evenly between segments, not by distance: with segments of 100 and
    // 200, 0.5 is the joint at z = 100, not the midpoint at 150.
    EXPECT_NEAR(s->GetPoint(0.5f).z, 100.0f, 1e-3f);
    EXPECT_NEAR(s->GetTangent(0.3f).z, 1.0f, 1e-4f);
    EXPECT_NEAR(s->GetTangent(0.0f).z, 1.0f, 1e-4f) << "zero end handle still gives a direction";
    const float t = s->GetNearestParameter({7, 0, 250});
    EXPECT_NEAR(s->GetPoint(t).z, 250.0f, 0.05f);
    EXPECT_NEAR(s->GetDistance(t), 250.0f, 0.5f);
    EXPECT_NEAR(s->GetDistance(2.0f), s->Length(), 1e-4f) << "clamped";
    EXPECT_NEAR(s->GetNearestParameter({0, 0, -50}), 0.0f, 1e-6f);
    EXPECT_NEAR(s->GetNearestParameter({0, 0, 900}), 1.0f, 1e-6f);
}

TEST_F(SplineTest, HandlesBendTheCurveAndTheCurveFollowsItsObject) {
    // A quarter circle of radius 100 from (100,0,0) to (0,0,100).
    const float k = 0.5523f * 100.0f;
    auto* s = GameObject::Create("arc")->AddComponent<Spline>();
    // The two handles are offsets from their point, incoming first, so the inner control points
    // are (100, 0, 55.23) and (55.23, 0, 100).
    s->SetLocalPoints({{{100, 0, 0}, {0, 0, 0}, {0, 0, k}}, {{0, 0, 100}, {k, 0, 0}, {0, 0, 0}}});
    EXPECT_NEAR(s->Length(), 3.14159265f * 50.0f, 0.2f);
    EXPECT_NEAR(s->GetPoint(0.5f).magnitude(), 100.0f, 0.1f);
    s->transform()->SetPosition({-500, 25, 1000});
    const Vector3 mid = s->GetPoint(0.5f);
    EXPECT_NEAR((mid - Vector3(-500, 25, 1000)).magnitude(), 100.0f, 0.1f);
    EXPECT_NEAR(s->Length(), 3.14159265f * 50.0f, 0.2f);
    // The query lies outside the arc on its diagonal, so symmetry puts the nearest point at 0.5.
    const float t = s->GetNearestParameter(Vector3(-500, 25, 1000) + Vector3(1, 0, 1) * 200.0f);
    EXPECT_NEAR(t, 0.5f, 1e-3f);
}

// The nearest-point search keeps its samples between calls: they follow a
// move of the object, new points and a new sample density.
TEST_F(SplineTest, NearestPointFollowsTheObjectsMovesAndNewPoints) {
    Spline* s = Make({{0, 0, 0}, {0, 0, 100}, {0, 0, 200}});
    const float first = s->GetNearestParameter({0, 0, 50});
    EXPECT_NEAR(s->GetPoint(first).z, 50.0f, 0.05f);
    EXPECT_EQ(s->GetNearestParameter({0, 0, 50}), first) << "asked again, the same answer";
    s->transform()->SetPosition({0, 0, 100});
    EXPECT_NEAR(s->GetPoint(s->GetNearestParameter({0, 0, 150})).z, 150.0f, 0.05f);
    EXPECT_NEAR(s->GetNearestParameter({0, 0, 50}), 0.0f, 1e-6f) << "now before the start";
    s->SetPoints({{0, 0, 1000}, {0, 0, 1200}});
    EXPECT_NEAR(s->GetPoint(s->GetNearestParameter({5, 0, 1150})).z, 1150.0f, 0.05f);
    // Only a public field changes here, with no setter call, yet the next search must still be
    // accurate between its few samples.
    s->samplesPerSegment = 3;
    EXPECT_NEAR(s->GetPoint(s->GetNearestParameter({5, 0, 1190})).z, 1190.0f, 0.05f);
}

TEST_F(SplineTest, MoverRunsAtItsSpeedAndRaisesTheEndOnce) {
    Spline* s = Make({{0, 0, 0}, {0, 0, 100}});
    auto* mover = GameObject::Create("car")->AddComponent<SplineMover>();
    mover->spline = s;
    mover->speed = 30.0f;
    int ends = 0;
    mover->OnEnd.Add([&] { ++ends; });
    Seconds(1.0);
    EXPECT_NEAR(mover->transform()->position().z, 30.0f, 1.0f);
    // The 100 units take about 3.3 seconds; six seconds at full speed would reach 180, so this
    // covers the clamp and the frames after the end.
    Seconds(5.0);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(mover->finished());
    EXPECT_NEAR(mover->transform()->position().z, 100.0f, 1e-3f);
}
