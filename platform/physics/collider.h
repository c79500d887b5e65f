#pragma once
// Colliders: box, sphere, capsule and triangle mesh. Sizes are in the
// object's local space and scaled by its world scale when the collider is
// built (a later scale change needs Refresh()). A collider without a
// rigidbody above it is static (or a static trigger).
#include <cstdint>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/physics/physics.h"

namespace Platform {

class Rigidbody;

struct PhysicMaterial {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
};

struct ContactPoint {
    Vector3 point;
    Vector3 normal;  // pointing from the other collider towards this one
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What a collision hook receives, seen from the receiving object.
class Collision {
public:
    Collider* collider = nullptr;  // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's rigidbody, if any
    Vector3 relativeVelocity;
    Vector3 impulse;
    std::vector<ContactPoint> contacts;
    GameObject* gameObject() const;
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

class Collider : public Behaviour {
public:
    ~Collider() override;
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    PhysicMaterial material() const { return material_; }
    void SetMaterial(const PhysicMaterial& m);
    // The nearest enabled rigidbody on this object or above it; kept until a
    // transform is re-parented or a rigidbody is enabled or disabled.
    Rigidbody* attachedRigidbody() const;
    // World-space bounding box: centre and size.
    Vector3 boundsCenter() const;
    Vector3 boundsSize() const;
    Vector3 boundsMin() const { return boundsCenter() - boundsSize() * 0.5f; }
    Vector3 boundsMax() const { return boundsCenter() + boundsSize() * 0.5f; }
    // The nearest point of the collider to a world point (the point itself
    // when inside). Box and sphere exact; others by their bounds.
    Vector3 ClosestPoint(const Vector3& position) const;
    // Rebuilds the shape from the current values and scale.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    Collider() = default;
    Collider(const Collider& other)
        : Behaviour(other), isTrigger_(other.isTrigger_), material_(other.material_) {}
    void Changed();

private:
    friend struct PhysicsWorldAccess;
    bool isTrigger_ = false;
    PhysicMaterial material_;
    void* impl_ = nullptr;
    Rigidbody* FindAttachedRigidbody() const;
    mutable Rigidbody* attached_ = nullptr;
    mutable uint64_t attachedParenting_ = 0;  // 0: not looked up yet
    mutable uint64_t attachedBodies_ = 0;
};

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider&) = default;
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& c) { center_ = c; Changed(); }
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& s) { size_ = s; Changed(); }

private:
    Vector3 center_ = Vector3::zero;
    Vector3 size_ = Vector3::one;
};

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider&) = default;
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& c) { center_ = c; Changed(); }
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; Changed(); }

private:
    Vector3 center_ = Vector3::zero;
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider&) = default;
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& c) { center_ = c; Changed(); }
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; Changed(); }
    // Total height, caps included.
    float height() const { return height_; }
    void SetHeight(float h) { height_ = h; Changed(); }
    // 0 = X, 1 = Y, 2 = Z.
    int direction() const { return direction_; }
    void SetDirection(int d) { direction_ = d; Changed(); }

private:
    Vector3 center_ = Vector3::zero;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

// Triangles in the object's local space. On a non-kinematic rigidbody the
// mesh collides as its convex hull (convex is implied).
class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    MeshCollider(const MeshCollider&) = default;
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    bool convex() const { return convex_; }
    void SetConvex(bool c) { convex_ = c; Changed(); }

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    bool convex_ = false;
};

}  // namespace Platform
