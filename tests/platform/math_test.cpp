/*
 * Checks the math types against values worked out by hand: scalar helpers, vectors, quaternions,
 * matrices, colours, rectangles and bounds. The expected directions rest on one convention: x is
 * right, y is up, z is forward, and Euler angles turn about Z, then X, then Y. Results that carry
 * rounding go through Near, which compares points, or SameRotation, which treats a quaternion and
 * its negative as equal. Degenerate input, such as zero vectors, empty ranges and NaN, has a
 * defined answer here that callers can build on. The tests do not depend on each other; the one
 * that reads the debug history clears it first.
 */
#include "platform/core/math.h"

#include <gtest/gtest.h>

#include "platform/core/debug.h"

using namespace Platform;

namespace {

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tol = 1e-4f) {
    // The tolerance applies to the length of the difference, so errors on several axes add up. A
    // NaN compares false and ends as a failure.
    if ((actual - expected).magnitude() <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.ToString() << " != " << expected.ToString();
}

// Same rotation, either sign of the quaternion.
::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b, float tolDeg = 0.01f) {
    // Chord length in 4D stays precise for tiny angles, unlike acos of the dot.
    auto chord = [&](float s) {
        double dx = a.x - s * b.x, dy = a.y - s * b.y, dz = a.z - s * b.z, dw = a.w - s * b.w;
        return std::sqrt(dx * dx + dy * dy + dz * dz + dw * dw);
    };
    // q and -q describe the same turn, so the nearer of the two signs is measured.
    const double d = std::min(chord(1.0f), chord(-1.0f));
    // Turns that differ by an angle A lie A/2 apart on the 4D unit sphere, which makes the chord 2
    // sin(A/4) and A = 4 asin(d/2). For 90 degrees the chord is 0.765, asin(0.383) is 22.5
    // degrees, and four times that is 90. The min keeps asin defined when a quaternion is not of
    // unit length.
    const double angle = 4.0 * std::asin(std::min(d / 2.0, 1.0)) * 180.0 / 3.14159265358979;
    if (angle <= tolDeg) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.ToString() << " vs " << b.ToString() << " differ by " << angle;
}

}  // namespace

// ---------------------------------------------------------------------------
// Mathf
// ---------------------------------------------------------------------------

TEST(MathfTest, RoundHalvesToEven) {
    struct Case { float in; float out; };
    // 1.5 goes up to 2 while 2.5 goes down to 2, so halves do not drift one way. EXPECT_EQ takes 0
    // and -0 as equal, so the sign of a zero result is not checked.
    const Case cases[] = {{0.5f, 0.0f}, {1.5f, 2.0f}, {2.5f, 2.0f}, {3.5f, 4.0f}, {-0.5f, -0.0f},
                          {-1.5f, -2.0f}, {-2.5f, -2.0f}, {2.4f, 2.0f}, {2.6f, 3.0f}, {-2.6f, -3.0f}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    // Casting a float that int cannot hold is undefined in C++, so the helper has its own answers:
    // the largest int for 1e20 and 0 for NaN.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
}

TEST(MathfTest, ScalarHelpers) {
    // Zero counts as positive, so Sign gives 1 here and not 0.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    // Lerp holds t to 1 and stops at 10, while the unclamped form runs on to 15.
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
    // An empty range would mean dividing by zero; the answer is 0.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.3f), 0.3f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 5.0f), 1.0f);
    // With t = 0.5 the curve t * t * (3 - 2t) gives 0.25 * 2 = 0.5, so the middle stays the
    // middle.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // The first pair is one float step apart; the second differs by about a thousand times as
    // much.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, 7, 2}), 7);
}

TEST(MathfTest, WrappingAndAngles) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(370.0f, 360.0f), 10.0f);
    // Negative input wraps upward into the range, where std::fmod would give -10.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-10.0f, 360.0f), 350.0f);
    // With length 2 the value climbs to 2 and comes back: 3 is one step into the way back, and 5
    // is one step into the next climb.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
    EXPECT_EQ(Mathf::Repeat(5.0f, 0.0f), 0.0f);
    // The short way round, with a sign: 350 - 10 = 340 becomes -20. Exactly half a turn stays
    // +180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    // The result is not wrapped: 350 plus half of the 20 degree gap is 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // The step of 50 exceeds the gap of 20, so the target comes back as it was given, 10 and not
    // 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
}

TEST(MathfTest, SmoothDampReachesTargetWithoutOvershoot) {
    // v is the speed that SmoothDamp carries from one call to the next; it has to live outside the
    // loop, or each step would start from rest.
    float v = 0.0f, x = 0.0f;
    // 600 steps of 1/60 s are 10 s, over thirty times the smooth time of 0.3 s.
    for (int i = 0; i < 600; ++i) {
        x = Mathf::SmoothDamp(x, 10.0f, v, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(x, 10.0f);
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);
    // Speed limit.
    v = 0.0f;
    // From rest again, one step of 1 s at a top speed of 1 may cover at most 1, although the
    // target is 100 away.
    x = Mathf::SmoothDamp(0.0f, 100.0f, v, 0.1f, 1.0f, 1.0f);
    EXPECT_LE(x, 1.0f + 1e-4f);
}

// ---------------------------------------------------------------------------
// Vectors
// ---------------------------------------------------------------------------

TEST(VectorTest, EqualityTolerance) {
    struct Case { float offset; bool equal; };
    // Equal while the squared distance stays below 9.99999944e-11 (about 1e-5 apart).
    const Case cases[] = {{0.0f, true}, {1e-6f, true}, {9e-6f, true}, {1.1e-5f, false}, {1e-4f, false}};
    for (const auto& c : cases) {
        Vector3 a(1.0f, 2.0f, 3.0f);
        // Moving along one axis makes the squared distance the square of the offset: 9e-6 gives
        // 8.1e-11, under the limit, and 1.1e-5 gives 1.21e-10, over it.
        Vector3 b = a + Vector3(c.offset, 0.0f, 0.0f);
        EXPECT_EQ(a == b, c.equal) << c.offset;
        EXPECT_EQ(a != b, !c.equal) << c.offset;
        EXPECT_EQ(Vector2(1.0f, 2.0f) == Vector2(1.0f, 2.0f + c.offset), c.equal) << c.offset;
    }
}

TEST(VectorTest, NormalizeAndMagnitude) {
    EXPECT_FLOAT_EQ(Vector3(3.0f, 4.0f, 0.0f).magnitude(), 5.0f);
    EXPECT_TRUE(Near(Vector3(0.0f, 0.0f, 5.0f).normalized(), Vector3::forward));
    // Too short to give a reliable direction: the result is the zero vector, not a unit vector, so
    // callers have to expect length 0.
    EXPECT_EQ(Vector3(1e-6f, 0.0f, 0.0f).normalized().sqrMagnitude(), 0.0f);
    Vector2 v(0.0f, -3.0f);
    v.Normalize();
    EXPECT_EQ(v, Vector2::down);
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(10.0f, 0.0f, 0.0f), 2.0f), Vector3(2.0f, 0.0f, 0.0f)));
}

TEST(VectorTest, CrossIsLeftHanded) {
    // The order of the operands matters: swapped, the result points the opposite way.
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
}

TEST(VectorTest, Angles) {
    struct Case { Vector3 from, to; float angle; };
    // Length plays no part in the angle. A zero vector, or one only 1e-16 long, has no usable
    // direction and gives 0.
    const Case cases[] = {
        {Vector3::right, Vector3::up, 90.0f},
        {Vector3::right, Vector3::left, 180.0f},
        {Vector3::right, Vector3::right * 5.0f, 0.0f},
        {Vector3::right, Vector3(1.0f, 1.0f, 0.0f), 45.0f},
        {Vector3::zero, Vector3::up, 0.0f},
        {Vector3(1e-16f, 0.0f, 0.0f), Vector3::up, 0.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f) << c.to.ToString();
    // Turning forward to right is clockwise seen from above: positive about up.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-3f);
    // In 2D a positive angle is counter-clockwise, from right to up, while about the up axis seen
    // from above it is clockwise.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::Angle(Vector2::right, Vector2(-1.0f, -1.0f)), 135.0f, 1e-3f);
}

TEST(VectorTest, ProjectionsAndMoves) {
    Vector3 v(2.0f, 3.0f, 4.0f);
    // The length of the axis must not matter: projecting on (0, 10, 0) still gives the plain y
    // part, 3. A zero axis, further down, gives zero.
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3::up * 10.0f), Vector3(0.0f, 3.0f, 0.0f)));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3::up), Vector3(2.0f, 0.0f, 4.0f)));
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3::zero), Vector3::zero));
    // v - 2 (v . n) n: the dot product is -1, so 2 is added to y and -1 becomes 1.
    EXPECT_TRUE(Near(Vector3::Reflect(Vector3(1.0f, -1.0f, 0.0f), Vector3::up), Vector3(1.0f, 1.0f, 0.0f)));
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero, Vector3(10.0f, 0.0f, 0.0f), 3.0f), Vector3(3.0f, 0.0f, 0.0f)));
    // A step longer than the way left stops at the target.
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero, Vector3(1.0f, 0.0f, 0.0f), 3.0f), Vector3(1.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(Near(Vector3::Lerp(Vector3::zero, Vector3::one, 2.0f), Vector3::one));
    // Direction and length are blended separately: halfway from right to forward is 45 degrees,
    // and halfway from 2 to 4 is 3.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right * 2.0f, Vector3::forward * 4.0f, 0.5f),
                     Vector3(1.0f, 0.0f, 1.0f).normalized() * 3.0f));
    EXPECT_EQ(Vector2(Vector3(1.0f, 2.0f, 3.0f)), Vector2(1.0f, 2.0f));
    EXPECT_EQ(Vector3(Vector2(1.0f, 2.0f)), Vector3(1.0f, 2.0f, 0.0f));
}

TEST(VectorTest, BadIndexIsLoggedNotFatal) {
    // The history is shared by the whole process, so an older entry could satisfy the check at the
    // end.
    Debug::ClearHistory();
    Vector3 v(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(v[2], 3.0f);
    // An index out of range reads as x, here 1, and leaves a message, so the caller carries on
    // with a real number.
    EXPECT_EQ(v[7], 1.0f);
    EXPECT_TRUE(Debug::HistoryContains("index 7"));
}

// ---------------------------------------------------------------------------
// Quaternion
// ---------------------------------------------------------------------------

TEST(QuaternionTest, EulerOrderIsZThenXThenY) {
    // These three quarter turns fix the sense of each axis: Y takes forward to right, X takes
    // forward to down, Z takes right to up.
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right));
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up));
    // X before Y: forward goes down, and turning about Y leaves down alone.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 0) * Vector3::forward, Vector3::down));
    // Z before Y: up goes left about Z, then forward about Y.
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 90) * Vector3::up, Vector3::forward));
    // Z before X: right goes up about Z, then X turns up to forward.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 90) * Vector3::right, Vector3::forward));
    // In a product the right-hand turn acts first: 60 about Z, then 30 about X, then 45 about Y.
    const Quaternion composed = Quaternion::AngleAxis(45, Vector3::up) * Quaternion::AngleAxis(30, Vector3::right) *
                                Quaternion::AngleAxis(60, Vector3::forward);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(30, 45, 60), composed));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(Vector3(30, 45, 60)), composed));
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    struct Case { Vector3 in; Vector3 expected; };
    // Angles come back in 0 to 360, so -30 reads 330 and 370 reads 10. For x = 120 the same turn
    // is written with x = 180 - 120 = 60 and with y and z turned by 180.
    const Case cases[] = {
        {{30, 45, 60}, {30, 45, 60}},
        {{0, 0, 0}, {0, 0, 0}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{10, 370, 0}, {10, 10, 0}},
        {{80, 200, 100}, {80, 200, 100}},
        {{-89, 10, 20}, {271, 10, 20}},
        {{120, 0, 0}, {60, 180, 180}},  // x beyond 90 comes back as the equivalent turn
        {{90, 30, 0}, {90, 30, 0}},     // pole: z folded into y
        {{-90, 45, 0}, {270, 45, 0}},
    };
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::Euler(c.in);
        const Vector3 e = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
            // Measured round the circle, so that 359.999 passes for an expected 0.
            float d = std::fabs(Mathf::DeltaAngle(e[i], c.expected[i]));
            EXPECT_LT(d, 0.01f) << c.in.ToString() << " -> " << e.ToString() << " axis " << i;
        }
        // Whichever triple is returned, it must rebuild the same rotation.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q)) << c.in.ToString();
    }
}

TEST(QuaternionTest, EulerAnglesAtThePolesFoldZIntoY) {
    // With x at 90 or -90 the Y and Z turns share one axis, so only their combination is fixed.
    // For x = 90 it is 30 - 40 = -10, read as 350; for x = -90 it is 30 + 40 = 70. Z is then
    // exactly 0.
    for (float x : {90.0f, -90.0f}) {
        const Quaternion q = Quaternion::Euler(x, 30, 40);
        const Vector3 e = q.eulerAngles();
        EXPECT_EQ(e.z, 0.0f);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 0.05f)) << e.ToString();
    }
}

TEST(QuaternionTest, LookRotation) {
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward), Quaternion::identity));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::back), Quaternion::Euler(0, 180, 0)));
    // A zero direction says nothing about where to look and gives the identity.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero), Quaternion::identity));
    // Straight up: up is parallel to the view, still a valid rotation.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up));

    // Neither vector has unit length and they are not at right angles, so the view must be
    // normalized and the up hint tilted to fit it.
    const Vector3 f(1.0f, 2.0f, -3.0f), u(0.2f, 1.0f, 0.1f);
    const Quaternion q = Quaternion::LookRotation(f, u);
    EXPECT_TRUE(Near(q * Vector3::forward, f.normalized()));
    const Vector3 up = q * Vector3::up;
    EXPECT_NEAR(Vector3::Dot(up, f.normalized()), 0.0f, 1e-5f);
    // Being at right angles to the view leaves two opposite choices for up; this rules out the one
    // upside down.
    EXPECT_GT(Vector3::Dot(up, u), 0.0f);
    EXPECT_NEAR(Vector3::Dot(q * Vector3::right, u), 0.0f, 1e-5f);  // right stays level to the hint
}

TEST(QuaternionTest, FromToAndAngles) {
    struct Case { Vector3 from, to; };
    // Opposite vectors have no single turning axis, as many half turns lead from one to the other.
    // The check therefore looks at where the vector lands, not at the quaternion. The last pair is
    // parallel and differs in length alone.
    const Case cases[] = {{Vector3::forward, Vector3::right}, {Vector3(1, 2, 3), Vector3(-2, 0.5f, 1)},
                          {Vector3::forward, Vector3::back}, {Vector3::up, Vector3::down},
                          {Vector3::right, Vector3::right * 3.0f}};
    for (const auto& c : cases)
        EXPECT_TRUE(Near(Quaternion::FromToRotation(c.from, c.to) * c.from.normalized(), c.to.normalized()))
            << c.from.ToString() << " -> " << c.to.ToString();

    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0)), 20.0f, 1e-3f);
    // The axis is three units long; if it were not normalized, the turn would not come out as 90
    // degrees.
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::up * 3.0f) * Vector3::forward, Vector3::right));

    const Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity));
    EXPECT_TRUE(q == Quaternion::Euler(10, 20, 30));
    EXPECT_TRUE(q != Quaternion::Euler(10, 21, 30));
}

TEST(QuaternionTest, InterpolationTakesShortWay) {
    // From 350 to 30 the short way is 40 degrees through 0, so the middle is 10; the long way
    // would pass through 190.
    const Quaternion a = Quaternion::Euler(0, 350, 0), b = Quaternion::Euler(0, 30, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 10, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 10, 0)));
    // 15 degrees on from 350 is 365, which is 5. A limit of 90 exceeds the 40 degrees to go and
    // ends at b.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 15.0f), Quaternion::Euler(0, 5, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 90.0f), b));
}

// ---------------------------------------------------------------------------
// Matrix4x4
// ---------------------------------------------------------------------------

TEST(Matrix4x4Test, TrsMatchesScaleThenRotateThenTranslate) {
    // The scale differs on each axis, so scaling after the rotation instead of before it would
    // give another result.
    const Vector3 pos(1, 2, 3), scale(2, 3, 4);
    const Quaternion rot = Quaternion::Euler(30, 45, 60);
    const Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
    const Vector3 p(0.5f, -1.0f, 2.0f);
    const Vector3 expected = pos + rot * Vector3::Scale(scale, p);
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected));
    EXPECT_TRUE(Near(m.MultiplyPoint(p), expected));
    // A direction is scaled and rotated but not moved: pos is left out.
    EXPECT_TRUE(Near(m.MultiplyVector(p), rot * Vector3::Scale(scale, p)));
    EXPECT_TRUE(m == Matrix4x4::Translate(pos) * Matrix4x4::Rotate(rot) * Matrix4x4::Scale(scale));
    EXPECT_TRUE(Near(m.GetPosition(), pos));
    EXPECT_TRUE(Near(m.lossyScale(), scale));
    EXPECT_TRUE(SameRotation(m.rotation(), rot));
    // The translation sits in the last column, and the last row stays 0, 0, 0, 1. With that row
    // MultiplyPoint divides by 1 and so agrees with MultiplyPoint3x4.
    EXPECT_EQ(m.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(m.GetRow(3), Vector4(0, 0, 0, 1));
    EXPECT_TRUE(m.transpose().transpose() == m);
    EXPECT_EQ(m.transpose().GetRow(3), m.GetColumn(3));
}

TEST(Matrix4x4Test, Inverse) {
    const Matrix4x4 m = Matrix4x4::TRS(Vector3(1, -2, 3), Quaternion::Euler(10, 200, 35), Vector3(2, 0.5f, 3));
    const Matrix4x4 inv = m.inverse();
    EXPECT_TRUE(m * inv == Matrix4x4::identity);
    EXPECT_TRUE(inv * m == Matrix4x4::identity);
    const Vector3 p(4, 5, 6);
    EXPECT_TRUE(Near(inv.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p));
    // The product of the scales, 2 * 0.5 * 3 = 3; rotation and translation do not change a
    // determinant.
    EXPECT_NEAR(m.determinant(), 3.0f, 1e-4f);
    // Singular: zero matrix.
    EXPECT_TRUE(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse() == Matrix4x4::zero);
    EXPECT_TRUE(Matrix4x4::identity.isIdentity());
}

// ---------------------------------------------------------------------------
// Color
// ---------------------------------------------------------------------------

TEST(ColorTest, Color32Conversions) {
    // Channels are held to 0..1, multiplied by 255 and rounded: 0.5 gives 127.5 and then 128, and
    // 1.2 gives 255.
    EXPECT_EQ(Color32(Color(1.0f, 0.0f, 0.5f, 1.2f)), Color32(255, 0, 128, 255));
    // 0.998 * 255 is 254.49 and rounds to 254; the negative channel becomes 0.
    EXPECT_EQ(Color32(Color(-0.3f, 0.2f, 0.998f, 0.0f)), Color32(0, 51, 254, 0));
    const Color back = Color32(255, 0, 51, 255);
    EXPECT_EQ(back, Color(1.0f, 0.0f, 0.2f, 1.0f));
    EXPECT_EQ(Color().a, 1.0f);
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    // Scaling a colour scales its alpha too, so half of an opaque red is half transparent.
    EXPECT_EQ(Color::red * 0.5f, Color(0.5f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ(Color::clear.a, 0.0f);
}

// ---------------------------------------------------------------------------
// Rect and Bounds
// ---------------------------------------------------------------------------

TEST(RectTest, EdgesContainsAndOverlaps) {
    Rect r(10, 20, 100, 50);
    EXPECT_EQ(r.xMax(), 110.0f);
    EXPECT_EQ(r.yMax(), 70.0f);
    EXPECT_EQ(r.center(), Vector2(60, 45));
    EXPECT_TRUE(r.Contains(Vector2(10, 20)));    // min edge included
    EXPECT_FALSE(r.Contains(Vector2(110, 30)));  // max edge excluded
    EXPECT_FALSE(r.Contains(Vector2(50, 70)));
    // r reaches to (110, 70) and the other starts at (100, 60), so they share a corner of 10 by
    // 10.
    EXPECT_TRUE(r.Overlaps(Rect(100, 60, 20, 20)));
    EXPECT_FALSE(r.Overlaps(Rect(110, 20, 10, 10)));  // touching only
    // Takes edges, not a size: the width is 4 - 1 = 3 and the height 8 - 2 = 6.
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), Rect(1, 2, 3, 6));

    // The left edge moves from 10 to 0 while the right one stays at 110, so the width grows from
    // 100 to 110.
    r.SetXMin(0);  // keeps xMax
    EXPECT_EQ(r, Rect(0, 20, 110, 50));
    r.SetCenter(Vector2(0, 0));  // keeps size
    EXPECT_EQ(r, Rect(-55, -25, 110, 50));

    // With a negative size xMin is 10 and xMax is 0, and no point lies at or above the one and
    // below the other. Passing true lets the edges be taken in either order, covering 0 to 10.
    const Rect flipped(10, 10, -10, -10);
    EXPECT_FALSE(flipped.Contains(Vector2(5, 5)));
    EXPECT_TRUE(flipped.Contains(Vector2(5, 5), true));
    EXPECT_TRUE(flipped.Overlaps(Rect(4, 4, 2, 2), true));
}

TEST(BoundsTest, Basics) {
    // The second argument is the full size; extents holds half of it.
    Bounds b(Vector3(0, 0, 0), Vector3(2, 4, 6));
    EXPECT_EQ(b.extents, Vector3(1, 2, 3));
    EXPECT_EQ(b.min(), Vector3(-1, -2, -3));
    EXPECT_TRUE(b.Contains(Vector3(1, 2, 3)));  // faces included
    EXPECT_FALSE(b.Contains(Vector3(1.01f, 0, 0)));
    // Each axis is held to its own range: 5 becomes 1, 0 stays, -10 becomes -3.
    EXPECT_EQ(b.ClosestPoint(Vector3(5, 0, -10)), Vector3(1, 0, -3));
    // The point lies 3 past the box in x and 4 in y: 9 + 16 = 25. Inside the box the distance is
    // 0.
    EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(4, 6, 0)), 25.0f);
    EXPECT_EQ(b.SqrDistance(Vector3(0.5f, 0, 0)), 0.0f);

    // Grows just the side the point lies beyond: x now runs from -1 to 5, and the centre moves
    // with it.
    b.Encapsulate(Vector3(5, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -2, -3));
    EXPECT_EQ(b.max(), Vector3(5, 2, 3));
    b.Encapsulate(Bounds(Vector3(0, 10, 0), Vector3(2, 2, 2)));
    EXPECT_EQ(b.max(), Vector3(5, 11, 3));
    // The amount is added to the whole size, so each face moves out by 1.
    b.Expand(2.0f);
    EXPECT_EQ(b.max(), Vector3(6, 12, 4));

    b.SetMinMax(Vector3(0, 0, 0), Vector3(1, 1, 1));
    // This box starts at x = 1, where b ends. Touching counts as meeting here, unlike in
    // Rect::Overlaps.
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(1.5f, 0.5f, 0.5f), Vector3(1, 1, 1))));  // touching
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(3, 0.5f, 0.5f), Vector3(1, 1, 1))));
}
