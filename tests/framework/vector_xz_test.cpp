/*
 * Checks the value type VectorXZ: its two kinds of equality, length, projection, arithmetic,
 * conversions, texts and hash. The tests share no state and need no engine fixture, so they can
 * run in any order. Many results go through the Same helpers, which compare component by component
 * without tolerance, because the type's own == forgives small differences and could hide a wrong
 * result. Where rounding is expected, the float macros are used instead.
 */
#include "framework/utilities/vector_xz.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <stdexcept>
#include <unordered_set>

using Platform::Vector2;
using Platform::Vector3;

namespace {
// Plain float comparison: -0 and 0 count as the same, and a NaN matches nothing, not even itself.
bool Same(const VectorXZ& a, const VectorXZ& b) { return a.x == b.x && a.z == b.z; }
bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
}  // namespace

TEST(VectorXZTest, ToleranceEqualityAndExactEquals) {
    struct Case {
        VectorXZ a, b;
        bool tolerant, exact;
    };
    // The tolerance applies to the squared distance: 1e-6 apart gives 1e-12 and passes, 2e-5 apart
    // gives 4e-10 and fails. Equals forgives neither.
    const Case cases[] = {
        {{0, 0}, {0.000001f, 0}, true, false},
        {{0, 0}, {0.00002f, 0}, false, false},
        {{1, 2}, {1, 2}, true, true},
        {{-0.0f, 0}, {0.0f, 0}, true, true},
        {{5, 5}, {5, 5.00001f}, false, false},  // 1e-10 is the squared limit: 1e-5 apart is out
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a == c.b, c.tolerant) << c.a.ToString("R") << " " << c.b.ToString("R");
        EXPECT_EQ(c.a != c.b, !c.tolerant);
        EXPECT_EQ(c.a.Equals(c.b), c.exact) << c.a.ToString("R") << " " << c.b.ToString("R");
    }
    // Against a Vector3, Equals looks at x and z and ignores y, so 99 does no harm while a z of 0
    // does. An unrelated type such as an int is simply unequal.
    EXPECT_TRUE(VectorXZ(1, 2).Equals(Vector3(1, 99, 2)));
    EXPECT_FALSE(VectorXZ(1, 2).Equals(Vector3(1, 2, 0)));
    EXPECT_FALSE(VectorXZ(1, 2).Equals(42));
}

TEST(VectorXZTest, LengthAndNormalize) {
    EXPECT_FLOAT_EQ(VectorXZ(3, 4).magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(VectorXZ(3, 4).sqrMagnitude(), 25.0f);
    // A vector too short to have a direction becomes zero instead of being divided by its tiny
    // length; 1e-6 is below that limit and 2e-5 above it.
    EXPECT_TRUE(Same(VectorXZ(0.000001f, 0).normalized(), VectorXZ::zero));
    EXPECT_TRUE(Same(VectorXZ(0.00002f, 0).normalized(), VectorXZ(1, 0)));
    VectorXZ v(3, 4);
    v.Normalize();
    EXPECT_FLOAT_EQ(v.x, 0.6f);
    EXPECT_FLOAT_EQ(v.z, 0.8f);
}

TEST(VectorXZTest, Indexer) {
    VectorXZ v(1, 2);
    EXPECT_EQ(v[0], 1.0f);
    EXPECT_EQ(v[1], 2.0f);
    // Writing through the indexer must reach the field itself, so it has to return a reference.
    v[1] = 7;
    EXPECT_EQ(v.z, 7.0f);
    for (int bad : {2, -1}) {
        try {
            (void)v[bad];
            ADD_FAILURE() << "index " << bad << " was accepted";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "Invalid VectorXZ index!");
        }
    }
    // A const vector goes through the const indexer, which must check its range as well.
    const VectorXZ c(4, 5);
    EXPECT_THROW((void)c[3], std::out_of_range);
}

TEST(VectorXZTest, DotAndProject) {
    EXPECT_FLOAT_EQ(VectorXZ::Dot({1, 2}, {3, -4}), -5.0f);
    // The dot product 8 over the squared length 16 is 0.5, and half of (4, 0) is (2, 0).
    EXPECT_TRUE(Same(VectorXZ::Project({2, 3}, {4, 0}), VectorXZ(2, 0)));
    EXPECT_TRUE(Same(VectorXZ::Project({2, 3}, {0, 0}), VectorXZ::zero));
    // Squared length 1e-46 is below the smallest positive float: no direction.
    EXPECT_TRUE(Same(VectorXZ::Project({2, 3}, {1e-23f, 0}), VectorXZ::zero));
    // 1e-20 squared is 1e-40, which a float still holds as a denormal, so the division works.
    const VectorXZ p = VectorXZ::Project({1, 1}, {1e-20f, 0});  // tiny but usable
    EXPECT_FLOAT_EQ(p.x, 1.0f);
}

TEST(VectorXZTest, Arithmetic) {
    EXPECT_TRUE(Same(VectorXZ(1, 2) + VectorXZ(3, 4), VectorXZ(4, 6)));
    EXPECT_TRUE(Same(VectorXZ(1, 2) - VectorXZ(3, 4), VectorXZ(-2, -2)));
    // Mixed with a Vector3, only x and z take part; the height of 5 passes through.
    EXPECT_TRUE(Same(Vector3(1, 5, 2) + VectorXZ(1, 1), Vector3(2, 5, 3)));
    EXPECT_TRUE(Same(Vector3(1, 5, 2) - VectorXZ(1, 1), Vector3(0, 5, 1)));
    EXPECT_TRUE(Same(VectorXZ(1, 2) * 2.0f, VectorXZ(2, 4)));
    EXPECT_TRUE(Same(2.0f * VectorXZ(1, 2), VectorXZ(2, 4)));
    EXPECT_TRUE(Same(VectorXZ(1, 2) / 2.0f, VectorXZ(0.5f, 1)));
    EXPECT_TRUE(Same(-VectorXZ(1, -2), VectorXZ(-1, 2)));
    VectorXZ v(1, 1);
    v.Add({2, 3});
    EXPECT_TRUE(Same(v, VectorXZ(3, 4)));
}

TEST(VectorXZTest, Conversions) {
    const VectorXZ fromV3 = Vector3(1, 2, 3);  // implicit: x and z
    EXPECT_TRUE(Same(fromV3, VectorXZ(1, 3)));
    EXPECT_TRUE(Same(VectorXZ(Vector2(4, 5)), VectorXZ(4, 5)));
    const Vector2 v2 = VectorXZ(6, 7).ToVector2();
    EXPECT_TRUE(v2.x == 6 && v2.y == 7);
    EXPECT_TRUE(Same(VectorXZ(6, 7).ToVector3(), Vector3(6, 0, 7)));
    EXPECT_TRUE(Same(VectorXZ(6, 7).ToVector3(9), Vector3(6, 9, 7)));
    EXPECT_TRUE(Same(VectorXZ::MakeVector3({6, 7}, -1), Vector3(6, -1, 7)));
    Vector3 target(10, 20, 30);
    // Without a height argument the target keeps its y of 20; the call with 5 overwrites it.
    VectorXZ(1, 2).SetVector3(target);
    EXPECT_TRUE(Same(target, Vector3(1, 20, 2)));
    VectorXZ(3, 4).SetVector3(target, 5);
    EXPECT_TRUE(Same(target, Vector3(3, 5, 4)));
}

TEST(VectorXZTest, StaticValues) {
    EXPECT_TRUE(Same(VectorXZ::right, {1, 0}) && Same(VectorXZ::left, {-1, 0}));
    EXPECT_TRUE(Same(VectorXZ::forward, {0, 1}) && Same(VectorXZ::back, {0, -1}));
    EXPECT_TRUE(std::isinf(VectorXZ::infinity.x) && VectorXZ::infinity.z > 0);
    EXPECT_EQ(VectorXZ::max.z, std::numeric_limits<float>::max());
}

TEST(VectorXZTest, Texts) {
    // -0.04 rounds to zero at one decimal and must print without a minus sign. The next case,
    // 1.25, is an exact tie and rounds up to 1.3.
    EXPECT_EQ(VectorXZ(1, -0.04f).ToString(), "(1.0, 0.0)");
    EXPECT_EQ(VectorXZ(1.25f, 2).ToString(), "(1.3, 2.0)");
    EXPECT_EQ(VectorXZ(1.25f, 2).ToString("F2"), "(1.25, 2.00)");
    EXPECT_EQ(VectorXZ(0.5f, 1234.5f).ToString("0.#"), "(0.5, 1234.5)");
}

TEST(VectorXZTest, Hash) {
    const int one = std::bit_cast<int>(1.0f), two = std::bit_cast<int>(-2.0f);
    EXPECT_EQ(VectorXZ(1, -2).GetHashCode(), one ^ (two >> 2));  // arithmetic shift keeps the sign
    // The two zeros compare equal but differ in their sign bit, so the hash has to level them, or
    // equal keys could land in different buckets.
    EXPECT_EQ(VectorXZ(-0.0f, 0).GetHashCode(), VectorXZ(0, -0.0f).GetHashCode());
    std::unordered_set<VectorXZ> set{{1, 2}, {1, 2}, {2, 1}};
    EXPECT_EQ(set.size(), 2u);
}
