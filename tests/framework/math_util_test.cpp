/*
 * Checks numeric helpers for eased interpolation, smoothing, angles and headings, range mapping,
 * ballistic throws, rectangles, text output, random picks and ordering points by distance. Many
 * tests walk a table whose expected values can be worked out by hand. A tolerance is used where
 * rounding is expected, and exact equality where a helper has to land on its end value. Random
 * tests seed the shared generator first so that they repeat, and the tests that create objects run
 * on the engine fixture.
 */
#include "framework/utilities/math_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "support/engine_fixture.h"

using Tarn::Utility::MathUtil;
using Platform::Bounds;
using Platform::Quaternion;
using Platform::Rect;
using Platform::Vector2;
using Platform::Vector3;
using EInterpType = MathUtil::EInterpType;

namespace {

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tol = 1e-4f) {
    // The tolerance applies to the length of the difference, not to each component on its own.
    if ((actual - expected).magnitude() <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.ToString() << " != " << expected.ToString();
}

}  // namespace

// ---------------------------------------------------------------------------
// InterpFloat
// ---------------------------------------------------------------------------

TEST(MathUtilInterpFloatTest, EasesToTheEndAndStops) {
    MathUtil::InterpFloat f(0.0f, EInterpType::INTERP_TYPE_EASE_BETWEEN);
    f.InterpTo(10.0f, 2.0f);
    EXPECT_FALSE(f.IsDone());
    // Two half-second steps reach 1 of 2 seconds, a raw time of 0.5. The curve is symmetric and
    // also gives 0.5 there, so the value is halfway from 0 to 10.
    f.Update(0.5f);
    f.Update(0.5f);
    EXPECT_FLOAT_EQ(f.Get(), 5.0f);
    EXPECT_FLOAT_EQ(f.GetRawTime01(), 0.5f);
    f.Update(1.0f);
    // Exact equality on purpose: at the end the value must be the target itself, not a rounded
    // blend.
    EXPECT_EQ(f.Get(), 10.0f);
    EXPECT_TRUE(f.IsDone());
    f.Update(5.0f);  // past the end: nothing changes
    EXPECT_EQ(f.Get(), 10.0f);
    EXPECT_EQ(f.GetTimer(), 2.0f);
    EXPECT_EQ(static_cast<float>(f), 10.0f);

    // Overshooting update clamps the timer to the length.
    f.InterpTo(20.0f, 1.0f, EInterpType::INTERP_TYPE_LINEAR);
    // A new InterpTo starts from the current value, so a quarter of the way from 10 to 20 is 12.5.
    EXPECT_EQ(f.GetStart(), 10.0f);
    f.Update(0.25f);
    EXPECT_FLOAT_EQ(f.Get(), 12.5f);
    f.Update(10.0f);
    // The timer was at 0.25, and adding 10 stops at the length of 1.
    EXPECT_EQ(f.GetTimer(), 1.0f);
    EXPECT_EQ(f.Get(), 20.0f);
}

TEST(MathUtilInterpFloatTest, ZeroTimeAndSetJump) {
    MathUtil::InterpFloat f;
    EXPECT_EQ(f.Get(), 0.0f);
    // With a time of zero the value jumps at once, before any Update, and counts as done.
    f.InterpTo(5.0f, 0.0f);
    EXPECT_EQ(f.Get(), 5.0f);
    EXPECT_TRUE(f.IsDone());
    f.Update(1.0f);
    EXPECT_EQ(f.Get(), 5.0f);

    f.Set(8.0f);
    // Set keeps the value it jumped from as the start, so 5 is still readable although Get()
    // returns 8.
    EXPECT_EQ(f.GetStart(), 5.0f);
    EXPECT_EQ(f.GetEnd(), 8.0f);
    EXPECT_EQ(f.Get(), 8.0f);
    EXPECT_TRUE(f.IsDone());
    EXPECT_EQ(f.ToString(), "8");

    MathUtil::InterpFloat g(2.5f);
    EXPECT_EQ(g.ToString(), "2.5");
}

// ---------------------------------------------------------------------------
// Easing
// ---------------------------------------------------------------------------

TEST(MathUtilEaseTest, Table) {
    // The expected values are floats too, so formulas in the table are rounded much like the
    // results.
    struct Case { const char* name; float actual; float expected; };
    // At 0.5, easing from gives 0.5 * 0.5 = 0.25 and easing to gives 1 - 0.25 = 0.75; easing
    // between at 0.25 gives 2 * 0.0625 = 0.125. An unknown type behaves like easing between.
    // EaseFrom and EaseTo with one argument are not limited to 0..1: EaseFrom(3) is 2 and
    // EaseTo(-2) is -1. The second argument blends towards a straight line, and 1 gives the input
    // back.
    const Case cases[] = {
        {"EaseAsType(from, 0.5)", MathUtil::EaseAsType(EInterpType::INTERP_TYPE_EASE_FROM, 0.5f), 0.25f},
        {"EaseAsType(to, 0.5)", MathUtil::EaseAsType(EInterpType::INTERP_TYPE_EASE_TO, 0.5f), 0.75f},
        {"EaseAsType(between, 0.25)", MathUtil::EaseAsType(EInterpType::INTERP_TYPE_EASE_BETWEEN, 0.25f), 0.125f},
        {"EaseAsType(linear, 1.5)", MathUtil::EaseAsType(EInterpType::INTERP_TYPE_LINEAR, 1.5f), 1.0f},
        {"EaseAsType(linear, -1)", MathUtil::EaseAsType(EInterpType::INTERP_TYPE_LINEAR, -1.0f), 0.0f},
        {"EaseAsType(unknown, 0.25)", MathUtil::EaseAsType(static_cast<EInterpType>(9), 0.25f), 0.125f},
        {"EaseBetween(0.25)", MathUtil::EaseBetween(0.25f), 0.125f},
        {"EaseBetween(0.75)", MathUtil::EaseBetween(0.75f), 0.875f},
        {"EaseBetween(-1)", MathUtil::EaseBetween(-1.0f), 0.0f},
        {"EaseFrom(3)", MathUtil::EaseFrom(3.0f), 2.0f},
        {"EaseTo(-2)", MathUtil::EaseTo(-2.0f), -1.0f},
        {"EaseTo(2)", MathUtil::EaseTo(2.0f), 1.0f},
        {"EaseBetween(0.2, 0.5)", MathUtil::EaseBetween(0.2f, 0.5f), 0.2f * 0.2f * 0.5f / 0.1875f},
        {"EaseBetween(0.5, 0.5)", MathUtil::EaseBetween(0.5f, 0.5f), 0.5f},
        {"EaseBetween(0.9, 0.5)", MathUtil::EaseBetween(0.9f, 0.5f), 1.0f - 0.1f * 0.1f * 0.5f / 0.1875f},
        {"EaseBetween(0.3, 0)", MathUtil::EaseBetween(0.3f, 0.0f), MathUtil::EaseBetween(0.3f)},
        {"EaseBetween(0.3, 1)", MathUtil::EaseBetween(0.3f, 1.0f), 0.3f},
        {"EaseFrom(0.5, 0.5)", MathUtil::EaseFrom(0.5f, 0.5f), 2.0f * MathUtil::EaseBetween(0.25f, 0.5f)},
        {"EaseTo(0.5, 0.5)", MathUtil::EaseTo(0.5f, 0.5f), 1.0f - 2.0f * MathUtil::EaseBetween(0.25f, 0.5f)},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-5f) << c.name;
    // A plain literal backs up the formula in the table: 0.04 * 0.5 / 0.1875 is about 0.1067.
    EXPECT_NEAR(MathUtil::EaseBetween(0.2f, 0.5f), 0.1067f, 1e-4f);
}

TEST(MathUtilEaseTest, HowLinearCurveIsContinuousAndMonotonic) {
    for (float howLinear : {0.1f, 0.5f, 0.9f}) {
        // Starting from 0 means that the first step is also checked for a jump away from the
        // origin.
        float prev = 0.0f;
        for (int i = 1; i <= 1000; ++i) {
            float v = MathUtil::EaseBetween(i / 1000.0f, howLinear);
            ASSERT_GE(v, prev) << howLinear << " at " << i;
            // The curve climbs about 1 in 1000 steps, 0.001 on average, so a step of ten times
            // that would betray a gap where its pieces meet.
            ASSERT_LT(v - prev, 0.01f) << howLinear << " jumps at " << i;
            prev = v;
        }
    }
}

// ---------------------------------------------------------------------------
// Smoothing
// ---------------------------------------------------------------------------

TEST(MathUtilSmoothTest, Table) {
    struct Case { float current, dest, speed, dt; float expected; };
    // The first row moves by speed * dt = 0.1 of the gap plus a fixed dt * 0.002: 10 * 0.1 +
    // 0.0002 = 1.0002. The fixed part closes the last bit: with 0.0001 left and a step of 0.0002
    // the value rests on the target. A speed of 20 gives a share of 2, which is held at 1, so the
    // value arrives without overshooting.
    const Case cases[] = {
        {0.0f, 10.0f, 1.0f, 0.1f, 1.0002f},
        {9.99f, 10.0f, 1.0f, 0.1f, 9.9912f},
        {9.9999f, 10.0f, 1.0f, 0.1f, 10.0f},  // rest within dt * 0.002
        {10.0f, 0.0f, 1.0f, 0.1f, 8.9998f},
        {0.0f, 10.0f, 20.0f, 0.1f, 10.0f},    // k reaches 1
    };
    for (const auto& c : cases)
        EXPECT_NEAR(MathUtil::SmoothTo(c.current, c.dest, c.speed, c.dt), c.expected, 1e-4f)
            << c.current << " -> " << c.dest;

    // The vector form gives the same step as the float form, taken along the line to the target.
    EXPECT_TRUE(Near(MathUtil::SmoothTo(Vector3::zero, Vector3(0, 0, 10), 1.0f, 0.1f), Vector3(0, 0, 1.0002f)));
    EXPECT_EQ(MathUtil::SmoothTo(Vector3(0, 0, 9.9999f), Vector3(0, 0, 10), 1.0f, 0.1f), Vector3(0, 0, 10));

    // Degrees turn the short way: 350 -> 10 goes up through 360.
    EXPECT_NEAR(MathUtil::SmoothToDegrees(350.0f, 10.0f, 1.0f, 0.1f), 352.1f, 1e-3f);
    // The fixed part is larger for degrees, 0.1 * 1 = 0.1. It covers the 0.05 left here, and it is
    // also part of the 352.1 above: 350 + 20 * 0.1 + 0.1.
    EXPECT_EQ(MathUtil::SmoothToDegrees(9.95f, 10.0f, 1.0f, 0.1f), 10.0f);  // within dt * 1
}

// ---------------------------------------------------------------------------
// Angles and headings
// ---------------------------------------------------------------------------

TEST(MathUtilAngleTest, WrapDegrees) {
    struct Case { float in, out; };
    // Whole turns are taken off until the angle lies within half a turn: 725 - 720 = 5. Exactly
    // half a turn changes sign, so 180 gives -180 and -180 gives 180; 540 first drops to 180 and
    // ends at -180.
    const Case cases[] = {{190, -170}, {180, -180}, {-180, 180}, {-190, 170}, {0, 0},
                          {360, 0},    {540, -180}, {-360, 0},   {725, 5},    {45, 45}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(MathUtil::WrapDegrees(c.in), c.out) << c.in;
    // The arguments are from and to: 10 - 350 = -340 wraps to 20, the short way round.
    EXPECT_FLOAT_EQ(MathUtil::RotationDir(350, 10), 20);
    EXPECT_FLOAT_EQ(MathUtil::RotationDir(10, 350), -20);
}

TEST(MathUtilAngleTest, ClampAngle) {
    // -370 is beyond a full turn, so 360 is added first and -10 lies within the limits.
    EXPECT_FLOAT_EQ(MathUtil::ClampAngle(-370, -90, 90), -10);
    EXPECT_FLOAT_EQ(MathUtil::ClampAngle(380, -90, 90), 20);
    EXPECT_FLOAT_EQ(MathUtil::ClampAngle(300, -90, 90), 90);  // only beyond +-360 is wrapped
    // The limits are wide so that the clamp cannot hide the wrap: -800 + 360 = -440, with no
    // second turn added.
    EXPECT_FLOAT_EQ(MathUtil::ClampAngle(-800, -1000, 1000), -440);  // once
}

TEST(MathUtilAngleTest, SignedAnglesAndHeadings) {
    // FindAngle answers in radians, AngleSigned below in degrees. The cross product of x and z
    // points down, against the given up axis, hence the minus sign.
    EXPECT_NEAR(MathUtil::FindAngle(Vector3(1, 0, 0), Vector3(0, 0, 1), Vector3(0, 1, 0)), -1.5708f, 1e-4f);
    EXPECT_NEAR(MathUtil::FindAngle(Vector3(0, 0, 1), Vector3(1, 0, 0), Vector3(0, 1, 0)), 1.5708f, 1e-4f);
    // A zero vector has no direction, and the answer is 0 rather than NaN.
    EXPECT_EQ(MathUtil::FindAngle(Vector3(1, 0, 0), Vector3::zero, Vector3::up), 0.0f);
    // Parallel: sign of 0 counts as +1, angle 0.
    EXPECT_EQ(MathUtil::FindAngle(Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3::up), 0.0f);

    EXPECT_NEAR(MathUtil::AngleSigned(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
    EXPECT_NEAR(MathUtil::AngleSigned(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-4f);
    // For opposite vectors the cross product is zero, and again that counts as positive: 180, not
    // -180.
    EXPECT_NEAR(MathUtil::AngleSigned(Vector3::forward, Vector3::back, Vector3::up), 180.0f, 1e-4f);

    // Forward to right is clockwise seen from above: negative; heights are ignored.
    EXPECT_NEAR(MathUtil::GetAngleH(Vector3(0, 5, 1), Vector3(1, -3, 0)), -90.0f, 1e-4f);
    // GetAngleH has the opposite sense to AngleSigned, which gives +90 from forward to right.
    // Mixing the two flips the turn.
    EXPECT_NEAR(MathUtil::GetAngleH(Vector3(1, 0, 0), Vector3(0, 0, 1)), 90.0f, 1e-4f);

    // A vector's heading is measured from +x towards +z, so forward is 90 and the height of 7 is
    // ignored.
    EXPECT_NEAR(MathUtil::Heading(Vector3(0, 7, 1)), 90.0f, 1e-4f);
    // In the Vector2 form, y takes the place of z.
    EXPECT_NEAR(MathUtil::Heading(Vector2(-1, 0)), 180.0f, 1e-4f);
    EXPECT_EQ(MathUtil::Heading(Vector3::zero), 0.0f);
    // The rotation form returns the yaw instead, in the range from 0 up to 360: 250 stays 250 and
    // -30 reads as 330.
    EXPECT_NEAR(MathUtil::Heading(Quaternion::Euler(10, 250, 30)), 250.0f, 1e-3f);
    EXPECT_NEAR(MathUtil::Heading(Quaternion::Euler(0, -30, 0)), 330.0f, 1e-3f);
    // Uses the same convention as the heading of a vector, so the two undo each other: 90 leads
    // back to +z.
    EXPECT_TRUE(Near(MathUtil::HeadingToVector3(90), Vector3(0, 0, 1)));
    EXPECT_EQ(MathUtil::HeadingToVector2(180), Vector2(-1, 0));

    // Equal height and horizontal length give 45 degrees.
    EXPECT_NEAR(MathUtil::Pitch(Vector3(1, 1, 0)), 45.0f, 1e-4f);
    EXPECT_EQ(MathUtil::Pitch(Vector3::zero), 0.0f);
    EXPECT_NEAR(MathUtil::Angle(Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    EXPECT_NEAR(MathUtil::Angle(Quaternion::identity), 0.0f, 1e-3f);
}

TEST(MathUtilAngleTest, RollOfATiltedForward) {
    // The up passed here is a quarter turn away from vertical, yet a level forward gives 0.
    EXPECT_EQ(MathUtil::Roll(Vector3::forward, Vector3::right), 0.0f);  // level forward: no roll
    const Vector3 fwd = Vector3(0, 1, 1).normalized();
    // Builds the up that belongs to this forward without roll. The inner product gives a
    // horizontal side axis, the outer one an up at right angles to the forward; plain Vector3::up
    // would not be perpendicular to it.
    const Vector3 levelUp = Vector3::Cross(Vector3::Cross(fwd, Vector3::up), fwd).normalized();
    EXPECT_NEAR(MathUtil::Roll(fwd, levelUp), 0.0f, 1e-3f);
    const Vector3 rolledA = Quaternion::AngleAxis(30, fwd) * levelUp;
    const Vector3 rolledB = Quaternion::AngleAxis(-30, fwd) * levelUp;
    // Just the size is fixed here. The next check asks that opposite turns give opposite signs,
    // without settling which side is positive.
    EXPECT_NEAR(std::fabs(MathUtil::Roll(fwd, rolledA)), 30.0f, 1e-2f);
    EXPECT_NEAR(MathUtil::Roll(fwd, rolledA), -MathUtil::Roll(fwd, rolledB), 1e-2f);
}

TEST(MathUtilAngleTest, RotationHelpersAgreeWithQuaternion) {
    const Quaternion q = Quaternion::Euler(20, 130, -40);
    // The formula's signs on w make it the forward of the inverse turn.
    EXPECT_TRUE(Near(MathUtil::forwardAxis(q), Quaternion::Inverse(q) * Vector3::forward));
    // The expected y is +sin 30 = 0.5 and z is cos 30. A plain q * forward would have y at -0.5,
    // so code that needs the usual forward must not use forwardAxis.
    EXPECT_TRUE(Near(MathUtil::forwardAxis(Quaternion::Euler(30, 0, 0)), Vector3(0, 0.5f, 0.8660254f)));
    EXPECT_TRUE(Near(MathUtil::TransformVector(q, Vector3(1, 2, 3)), q * Vector3(1, 2, 3)));

    // Both are filled by the call below through reference parameters.
    Vector3 fwd, up;
    const Quaternion r = MathUtil::GetRotFromGyroQuat(Quaternion::identity, fwd, up);
    EXPECT_EQ(fwd, Vector3(0, -1, 0));
    EXPECT_EQ(up, Vector3(-1, 0, 0));
    // The returned rotation must agree with the forward it hands out, not merely with the fixed
    // axes above.
    EXPECT_TRUE(Near(r * Vector3::forward, fwd));
}

// ---------------------------------------------------------------------------
// Other helpers
// ---------------------------------------------------------------------------

TEST(MathUtilOtherTest, ClampScaleAndWraps) {
    EXPECT_EQ(MathUtil::ClampScaleInt(1.0f, 0, 1, 0, 4), 4);
    // A value just short of the next whole number must not be rounded up to the top.
    EXPECT_EQ(MathUtil::ClampScaleInt(0.79f, 0, 1, 0, 4), 3);
    EXPECT_EQ(MathUtil::ClampScaleInt(0.0f, 0, 1, 0, 4), 0);
    EXPECT_EQ(MathUtil::ClampScaleInt(-5.0f, 0, 1, 0, 4), 0);
    EXPECT_FLOAT_EQ(MathUtil::ClampScale(5, 0, 10, 100, 200), 150);
    // The clamp works although the range runs backwards: -5 is held at 0, which is the far end and
    // maps to 200.
    EXPECT_FLOAT_EQ(MathUtil::ClampScale(-5, 10, 0, 100, 200), 200);  // reversed range, clamped to 0
    // An input range of zero width cannot be divided by; the upper output is returned.
    EXPECT_FLOAT_EQ(MathUtil::ClampScale(3, 2, 2, 100, 200), 200);

    // The upper limit is itself a valid value: 5 of 5 is reached before the next step wraps to the
    // lower limit.
    EXPECT_EQ(MathUtil::IncWrap(3, 5), 4);
    EXPECT_EQ(MathUtil::IncWrap(5, 5), 0);
    EXPECT_EQ(MathUtil::IncWrap(5, 5, 2), 2);
    // Unlike IncWrap, DecWrap stops at its lower limit, so stepping down from 0 stays at 0.
    EXPECT_EQ(MathUtil::DecWrap(0, 5, 0), 0);  // no wrap to the top
    EXPECT_EQ(MathUtil::DecWrap(3, 5), 2);
    EXPECT_EQ(MathUtil::DecWrap(2, 5, 2), 2);
}

TEST(MathUtilOtherTest, DistancesAndSegments) {
    // The height is left out: sqrt(9 + 16) = 5.
    EXPECT_FLOAT_EQ(MathUtil::Distance2d(Vector3(0, 100, 0), Vector3(3, -50, 4)), 5.0f);
    const Vector3 p0(0, 0, 0), p1(10, 0, 0);
    struct Case { Vector3 pos, expected; };
    // Points beyond either end snap to that end; the point at x = 4 drops straight onto the
    // segment.
    const Case cases[] = {{{-5, 3, 0}, p0}, {{15, 3, 0}, p1}, {{4, 3, 1}, {4, 0, 0}}, {{0, 9, 0}, p0}};
    for (const auto& c : cases)
        EXPECT_TRUE(Near(MathUtil::ClosestPointOnLineSegment(c.pos, p0, p1), c.expected)) << c.pos.ToString();
    // Both ends are equal, so the squared length is zero; the result must still be that point.
    EXPECT_TRUE(Near(MathUtil::ClosestPointOnLineSegment(Vector3(1, 1, 1), p0, p0), p0));
    // The y of the Vector2 is added to z, so 3 + 20 = 23, and the height stays 2.
    EXPECT_EQ(MathUtil::Add(Vector3(1, 2, 3), Vector2(10, 20)), Vector3(11, 2, 23));
}

namespace {
// Height of the flight at the target's horizontal distance.
float HeightAtTarget(const Vector3& v, const Vector3& delta, float g) {
    // Must not be zero, since the flight time is divided by it. That is why the straight-up case
    // below checks the velocity directly.
    const float horizontalSpeed = std::sqrt(v.x * v.x + v.z * v.z);
    const float t = std::sqrt(delta.x * delta.x + delta.z * delta.z) / horizontalSpeed;
    return v.y * t - 0.5f * g * t * t;
}
}  // namespace

TEST(MathUtilOtherTest, TrajectoryReachesTheTarget) {
    const float g = 9.81f;
    // Kept away from the origin, so that using end in place of end - start would show.
    const Vector3 start(1, 2, 3);
    {
        // Fast enough: the flatter arc, at the given speed.
        const Vector3 end(21, 4, 3);
        // The target is 20 away and 2 higher. At this speed a flat and a steep arc both reach it,
        // and the 45 degree limit below picks out the flat one.
        const Vector3 v = MathUtil::computeTrajectoryBySpeed(start, end, 30.0f, g);
        EXPECT_NEAR(v.magnitude(), 30.0f, 1e-3f);
        EXPECT_NEAR(HeightAtTarget(v, end - start, g), 2.0f, 1e-2f);
        EXPECT_LT(Vector3::Angle(v, Vector3(1, 0, 0)), 45.0f);
        EXPECT_NEAR(v.z, 0.0f, 1e-5f);
    }
    {
        // Too slow: speed raised to the least that reaches.
        const Vector3 end(1, 5, 43);
        // For 40 away and 3 up, the least speed is sqrt(g * (3 + sqrt(3 * 3 + 40 * 40))), about
        // 20.6, so 5 has to be raised.
        const Vector3 v = MathUtil::computeTrajectoryBySpeed(start, end, 5.0f, g);
        EXPECT_GT(v.magnitude(), 5.0f);
        EXPECT_NEAR(HeightAtTarget(v, end - start, g), 3.0f, 1e-2f);
    }
    {
        // Straight above: speed raised to sqrt(2 g h).
        const Vector3 v = MathUtil::computeTrajectoryBySpeed(start, start + Vector3(0, 20, 0), 1.0f, g);
        EXPECT_NEAR(v.x, 0.0f, 1e-6f);
        // sqrt(2 * 9.81 * 20) is about 19.8, the speed that just rises 20.
        EXPECT_NEAR(v.y, std::sqrt(2.0f * g * 20.0f), 1e-3f);
        // A target straight below needs no extra speed: the given 7 is kept, and the throw still
        // goes upwards.
        EXPECT_EQ(MathUtil::computeTrajectoryBySpeed(start, start + Vector3(0, -20, 0), 7.0f, g), Vector3(0, 7, 0));
    }
}

TEST(MathUtilOtherTest, RectOverlapAndScrollView) {
    const Rect a(0, 0, 10, 10);
    // Touching edges count on one side alone, so for rectangles that merely touch, the answer can
    // depend on the order of the arguments.
    EXPECT_TRUE(MathUtil::Overlap(a, Rect(10, 10, 5, 5)));    // a's max edges touching count
    EXPECT_FALSE(MathUtil::Overlap(Rect(10, 0, 5, 5), a));    // r1.x == r2.xMax does not
    EXPECT_FALSE(MathUtil::Overlap(a, Rect(11, 0, 5, 5)));
    EXPECT_TRUE(MathUtil::Overlap(a, Rect(-5, -5, 6, 6)));

    // A row at y 300 in content, scrolled by 250: inside a view window of 0..100 at screen (0, 0).
    const Rect view(0, 0, 100, 100);
    const Rect window(0, 0, 100, 100);
    const Rect row(0, 300, 100, 30);
    EXPECT_FALSE(MathUtil::IsInScrollView(row, view, window, Vector2(0, 0)));
    // The scroll moves the row to 300 - 250 = 50, inside 0..100; unscrolled it stays at 300.
    EXPECT_TRUE(MathUtil::IsInScrollView(row, view, window, Vector2(0, 250)));
    // Offsets of the window and the view shift the row by window - scroll - view.
    EXPECT_TRUE(MathUtil::IsInScrollView(Rect(0, 0, 10, 10), Rect(0, 0, 1, 1), Rect(500, 0, 100, 100), Vector2(0, 0)));
    // The window spans 500 to 600 in x. The row lands at 0 + 500 - 0 - 500 = 0 here, and at 500 -
    // 600 = -100 in the next check, both left of it.
    EXPECT_FALSE(MathUtil::IsInScrollView(Rect(0, 0, 10, 10), Rect(500, 0, 1, 1), Rect(500, 0, 100, 100), Vector2(0, 0)));
    EXPECT_FALSE(MathUtil::IsInScrollView(Rect(0, 0, 10, 10), Rect(0, 0, 1, 1), Rect(500, 0, 100, 100), Vector2(600, 0)));
}

TEST(MathUtilOtherTest, ToStrings) {
    EXPECT_EQ(MathUtil::ToString(Vector3(1, 2.5f, -3)), "(1, 2.5, -3)");
    // Floats use a short form with at most seven digits and switch to exponent form for very large
    // values.
    EXPECT_EQ(MathUtil::ToString(Vector3(0.1f, 1.0f / 3.0f, 1e10f)), "(0.1, 0.3333333, 1E+10)");
    // Bounds takes a centre and a full size, so the extents are half of 2, 4, 6 and the minimum is
    // 0, 0, 0.
    const Bounds b(Vector3(1, 2, 3), Vector3(2, 4, 6));
    EXPECT_EQ(MathUtil::ToString(b), "(center:1, 2, 3 extents:1, 2, 3)");
    EXPECT_EQ(MathUtil::ToString(b, true), "(min:0, 0, 0 max:2, 4, 6)");
}

// ---------------------------------------------------------------------------
// Random helpers
// ---------------------------------------------------------------------------

TEST(MathUtilRandomTest, PointsInBounds) {
    Platform::Random::InitState(7);
    // The height is zero, so y has no freedom and must come out as exactly 0 in every draw.
    const Bounds b(Vector3(10, 0, -5), Vector3(2, 0, 8));
    for (int i = 0; i < 200; ++i) {
        const Vector3 p = MathUtil::randomPointInBounds(b);
        ASSERT_TRUE(b.Contains(p)) << p.ToString();
        ASSERT_EQ(p.y, 0.0f);
    }
}

TEST(MathUtilRandomTest, SequenceIsAPermutationFixedBySeed) {
    Platform::Random::InitState(42);
    const std::vector<int> first = MathUtil::GetRandomSequence(20);
    // The generator is shared state that the first call has moved on, so it needs the same seed
    // again to repeat the sequence.
    Platform::Random::InitState(42);
    EXPECT_EQ(MathUtil::GetRandomSequence(20), first);
    std::vector<int> sorted = first;
    // Sorting a copy and finding 0 to 19 in order proves that each index occurs exactly once.
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(sorted[i], i);
    EXPECT_TRUE(MathUtil::GetRandomSequence(0).empty());
    EXPECT_EQ(MathUtil::GetRandomSequence(1), std::vector<int>{0});
    // A negative length is treated like zero.
    EXPECT_TRUE(MathUtil::GetRandomSequence(-3).empty());
}

TEST(MathUtilRandomTest, ChoiceFollowsWeights) {
    Platform::Random::InitState(3);
    int counts[3] = {0, 0, 0};
    // The weights add up to 4, so the expected shares are 1/4, 0 and 3/4.
    const std::vector<float> weights{1.0f, 0.0f, 3.0f};
    for (int i = 0; i < 4000; ++i) {
        const int idx = MathUtil::RandomChoice(weights);
        // ASSERT rather than EXPECT, because idx is used as an array index right after these
        // checks.
        ASSERT_GE(idx, 0);
        ASSERT_LT(idx, 3);
        ++counts[idx];
    }
    EXPECT_EQ(counts[1], 0);
    // With 4000 draws the share varies by about 0.007 (one standard deviation), so 0.03 leaves
    // ample room while still catching a wrong weighting.
    EXPECT_NEAR(counts[0] / 4000.0, 0.25, 0.03);
    EXPECT_EQ(MathUtil::RandomChoice({2.0f}), 0);

    Platform::Debug::ClearHistory();
    // With nothing to choose from the result is -1, so a caller has to check it before indexing.
    EXPECT_EQ(MathUtil::RandomChoice({}), -1);
    EXPECT_TRUE(Platform::Debug::HistoryContains("RandomChoice"));
}

// ---------------------------------------------------------------------------
// GetMovingLine
// ---------------------------------------------------------------------------

class MathUtilMovingLineTest : public TestSupport::EngineTest {};

TEST_F(MathUtilMovingLineTest, OrdersByDistanceTiesInListOrderAndEmptiesInput) {
    auto make = [](const char* name, const Vector3& pos) {
        Platform::GameObject* go = Platform::GameObject::Create(name);
        go->transform()->SetPosition(pos);
        return go->transform();
    };
    Platform::Transform* far = make("far", Vector3(0, 0, 10));
    Platform::Transform* tieA = make("tieA", Vector3(3, 0, 0));
    Platform::Transform* nearest = make("nearest", Vector3(0, 1, 0));
    Platform::Transform* tieB = make("tieB", Vector3(0, 0, -3));
    // The distances from the origin are 10, 3, 1 and 3, so the expected order differs from the
    // input order and contains a tie.
    std::vector<Platform::Transform*> points{far, tieA, nearest, tieB};

    const auto line = MathUtil::GetMovingLine(points, Vector3::zero);
    // The list is taken by reference and used up; a caller that still needs it must pass a copy.
    EXPECT_TRUE(points.empty());
    ASSERT_EQ(line.size(), 4u);
    EXPECT_EQ(line[0], nearest);
    EXPECT_EQ(line[1], tieA);
    EXPECT_EQ(line[2], tieB);
    EXPECT_EQ(line[3], far);

    // Handles work too; one destroyed on the way is dropped.
    std::vector<Platform::Ref<Platform::Transform>> refs{far, tieA, nearest};
    // The object is destroyed after its handle went into the list, so the call meets a handle
    // whose target is gone.
    Platform::Object::DestroyImmediate(tieA->gameObject());
    // Seen from z = 9, far is 1 away and nearest about 9.06, so their order is the reverse of the
    // first run.
    const auto refLine = MathUtil::GetMovingLine(refs, Vector3(0, 0, 9));
    ASSERT_EQ(refLine.size(), 2u);
    EXPECT_EQ(refLine[0].get(), far);
    EXPECT_EQ(refLine[1].get(), nearest);
}

#include "support/engine_fixture.h"

namespace {

class MathUtilScene : public TestSupport::EngineTest {};

TEST_F(MathUtilScene, InstantiateAtGobPlacesTheCopyAtTheDestination) {
    using namespace Platform;
    GameObject* original = GameObject::Create("crate");
    // The child is there to show that the copy takes the whole hierarchy, checked by the Find at
    // the end.
    GameObject::Create("lid", original->transform());
    GameObject* dest = GameObject::Create("dock");
    dest->transform()->SetPosition(Vector3(5, 0, -2));
    dest->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    // The destination supplies just the pose: position (5, 0, -2) and a yaw of 90 degrees, while
    // the original stays at its own place.
    GameObject* copy = Tarn::Utility::MathUtil::InstantiateAtGob(original, dest->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_TRUE(copy->transform()->position() == Vector3(5, 0, -2));
    EXPECT_TRUE(copy->transform()->rotation() == Quaternion::Euler(0, 90, 0));
    EXPECT_NE(copy->transform()->Find("lid"), nullptr);
}

}  // namespace
