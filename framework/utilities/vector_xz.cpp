/*
 * Implements the plane vector's length, indexing, projection, hash and text; normalizing and
 * projecting test the length before dividing, so a zero vector gives zero.
 */
#include "framework/utilities/vector_xz.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "platform/text/text_format.h"

namespace {
constexpr float kNormalizeEpsilon = 1e-5f;

int FloatHash(float f) {
    if (f == 0.0f) return 0;  // both zeros hash alike
    return std::bit_cast<int32_t>(f);
}
}  // namespace

float VectorXZ::magnitude() const { return std::sqrt(x * x + z * z); }

VectorXZ VectorXZ::normalized() const {
    const float length = magnitude();
    return length > kNormalizeEpsilon ? *this / length : zero;
}

float& VectorXZ::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return z;
        default: throw std::out_of_range("Invalid VectorXZ index!");
    }
}

// The cast lets both forms share one index check; the element is only read and returned as a copy.
float VectorXZ::operator[](int index) const { return const_cast<VectorXZ&>(*this)[index]; }

VectorXZ VectorXZ::Project(const VectorXZ& vector, const VectorXZ& onNormal) {
    const float sqrLength = Dot(onNormal, onNormal);
    if (sqrLength < Platform::Mathf::Epsilon) return zero;
    // Projecting (3, 4) onto (2, 0): the dot product is 6, and (12, 0) / 4 gives (3, 0), so
    // onNormal need not have unit length.
    return onNormal * Dot(vector, onNormal) / sqrLength;
}

// Without the shift, every vector with equal x and z would hash to 0.
int VectorXZ::GetHashCode() const { return FloatHash(x) ^ (FloatHash(z) >> 2); }

std::string VectorXZ::ToString() const { return Platform::Format("({0:F1}, {1:F1})", x, z); }

std::string VectorXZ::ToString(std::string_view format) const {
    return "(" + Platform::ToString(x, format) + ", " + Platform::ToString(z, format) + ")";
}
