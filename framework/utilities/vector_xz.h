#pragma once
// A vector on the horizontal plane (x, z), used by the quad tree and the
// chunk slots of the road world.
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "platform/core/math.h"

struct VectorXZ {
    using Vector2 = Platform::Vector2;
    using Vector3 = Platform::Vector3;

    float x = 0.0f;
    float z = 0.0f;

    constexpr VectorXZ() = default;
    constexpr VectorXZ(float x_, float z_) : x(x_), z(z_) {}
    // Takes x and z; the implicit conversion from a 3D vector.
    constexpr VectorXZ(const Vector3& v) : x(v.x), z(v.z) {}
    // x = v.x, z = v.y.
    constexpr explicit VectorXZ(const Vector2& v) : x(v.x), z(v.y) {}

    static const VectorXZ right;
    static const VectorXZ left;
    static const VectorXZ forward;
    static const VectorXZ back;
    static const VectorXZ zero;
    static const VectorXZ infinity;
    static const VectorXZ max;

    float magnitude() const;
    constexpr float sqrMagnitude() const { return x * x + z * z; }
    // Divided by the length when the length is above 0.00001, else zero.
    VectorXZ normalized() const;
    void Normalize() { *this = normalized(); }

    // 0 -> x, 1 -> z; any other index throws std::out_of_range.
    float& operator[](int index);
    float operator[](int index) const;

    static constexpr float Dot(const VectorXZ& lhs, const VectorXZ& rhs) { return lhs.x * rhs.x + lhs.z * rhs.z; }
    // zero when onNormal is shorter than the smallest positive float.
    static VectorXZ Project(const VectorXZ& vector, const VectorXZ& onNormal);

    // Adds other to this value in place.
    void Add(const VectorXZ& other) {
        x += other.x;
        z += other.z;
    }

    // Exact comparison, unlike ==. A 3D vector compares by its x and z; any
    // other type is never equal.
    bool Equals(const VectorXZ& other) const { return x == other.x && z == other.z; }
    bool Equals(const Vector3& other) const { return x == other.x && z == other.z; }
    template <class T>
    bool Equals(const T&) const {
        return false;
    }
    // hash(x) XOR (hash(z) >> 2), with the runtime's float hash (the bits;
    // 0 for both zeros).
    int GetHashCode() const;

    constexpr Vector2 ToVector2() const { return {x, z}; }
    constexpr Vector3 ToVector3() const { return {x, 0.0f, z}; }
    constexpr Vector3 ToVector3(float y) const { return {x, y, z}; }
    static constexpr Vector3 MakeVector3(const VectorXZ& vec, float y) { return {vec.x, y, vec.z}; }
    // Writes x, y and z into target.
    void SetVector3(Vector3& target, float y) const {
        target.x = x;
        target.y = y;
        target.z = z;
    }
    // Writes only x and z into target.
    void SetVector3(Vector3& target) const {
        target.x = x;
        target.z = z;
    }

    // "(x, z)" with one decimal each.
    std::string ToString() const;
    // "(x, z)" with each component under the number format.
    std::string ToString(std::string_view format) const;
};

inline const VectorXZ VectorXZ::right{1.0f, 0.0f};
inline const VectorXZ VectorXZ::left{-1.0f, 0.0f};
inline const VectorXZ VectorXZ::forward{0.0f, 1.0f};
inline const VectorXZ VectorXZ::back{0.0f, -1.0f};
inline const VectorXZ VectorXZ::zero{0.0f, 0.0f};
inline const VectorXZ VectorXZ::infinity{Platform::Mathf::Infinity, Platform::Mathf::Infinity};
inline const VectorXZ VectorXZ::max{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};

constexpr VectorXZ operator+(const VectorXZ& a, const VectorXZ& b) { return {a.x + b.x, a.z + b.z}; }
constexpr VectorXZ operator-(const VectorXZ& a, const VectorXZ& b) { return {a.x - b.x, a.z - b.z}; }
// A 3D vector moved on the plane: its y stays.
constexpr Platform::Vector3 operator+(const Platform::Vector3& a, const VectorXZ& b) { return {a.x + b.x, a.y, a.z + b.z}; }
constexpr Platform::Vector3 operator-(const Platform::Vector3& a, const VectorXZ& b) { return {a.x - b.x, a.y, a.z - b.z}; }
constexpr VectorXZ operator*(const VectorXZ& a, float d) { return {a.x * d, a.z * d}; }
constexpr VectorXZ operator*(float d, const VectorXZ& a) { return {a.x * d, a.z * d}; }
constexpr VectorXZ operator/(const VectorXZ& a, float d) { return {a.x / d, a.z / d}; }
constexpr VectorXZ operator-(const VectorXZ& a) { return {-a.x, -a.z}; }
// True when the two are closer than about 1e-5.
constexpr bool operator==(const VectorXZ& a, const VectorXZ& b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
constexpr bool operator!=(const VectorXZ& a, const VectorXZ& b) { return !(a == b); }

template <>
struct std::hash<VectorXZ> {
    size_t operator()(const VectorXZ& v) const noexcept { return static_cast<size_t>(v.GetHashCode()); }
};
