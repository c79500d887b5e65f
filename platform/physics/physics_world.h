#pragma once
// The physics world's internals, shared by the physics sources only.
#include <map>
#include <memory>
#include <memory_resource>
#include <set>
#include <utility>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/broadphase_ray.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace Platform {

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }

struct BodyRec;

// What a Bullet object's user pointer names.
struct ObjectTag {
    enum Kind { Standalone, Body } kind = Standalone;
    void* rec = nullptr;
};

struct ColliderRec {
    Collider* collider = nullptr;
    ObjectTag tag;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshData;
    std::vector<int> meshIndices;
    std::vector<btScalar> meshVertices;
    std::unique_ptr<btCollisionObject> object;  // standalone objects only
    BodyRec* owner = nullptr;                   // the compound holding the shape
    int childIndex = -1;
    bool dirty = true;
    bool inWorld = false;
    bool wheel = false;
    Vector3 lastPos;
    Quaternion lastRot;
    long order = 0;                   // registration sequence
    Transform* watched = nullptr;     // while a standalone object exists
};

struct BodyRec {
    Rigidbody* rb = nullptr;
    ObjectTag tag;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btSphereShape> placeholder;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRec*> children;  // compound children in order
    std::vector<ColliderRec*> owned;     // every collider whose owner this is
    Vector3 com;                         // effective local centre of mass
    bool dirty = true;
    bool inWorld = false;
    bool sleepRequested = false;
    // A kinematic body's motion state was set from lastPos and lastRot.
    bool motionSet = false;
    Vector3 lastPos;
    Quaternion lastRot;
    long order = 0;                // registration sequence
    Transform* watched = nullptr;  // while a Bullet body exists
};

struct JointRec {
    Joint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    BodyRec* a = nullptr;
    BodyRec* b = nullptr;
    btJointFeedback feedback;
    bool dirty = true;
};

struct PairState {
    Ref<Collider> a, b;
    bool trigger = false;
    bool seen = false;
};

// Bullet's tree broadphase, able to move everything by one offset at once.
// A moved proxy normally leaves the tree of resting objects, is inserted
// into the tree of moving ones and searched against both for new pairs; for
// thousands of static objects at every origin shift that is most of a
// drive's cost. When the whole world moves by one offset nothing changes
// relative to anything else, so while `shifting` a new box only replaces the
// proxy's bounds and its leaf's volume in place, and Refit then makes every
// inner volume of both trees the union of its children. The pairs stay as
// they were (every pair that overlaps after the shift overlapped before).
struct Broadphase : btDbvtBroadphase {
    bool shifting = false;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void Refit();
};

struct PhysicsWorld {
    // The world's own lists take their nodes from here and give them back,
    // so that bodies and colliders coming and going (traffic spawning, a
    // pedestrian's collider switched by distance) allocate nothing once the
    // pool has grown to the traffic's size. Declared first: it outlives them.
    std::pmr::unsynchronized_pool_resource pool{std::pmr::pool_options{0, 1u << 20}};

    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<Broadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<btOverlapFilterCallback> filter;

    std::vector<std::unique_ptr<ColliderRec>> colliders;  // registration order
    std::vector<std::unique_ptr<BodyRec>> bodies;
    // Records of removed components, kept for the next ones.
    std::vector<std::unique_ptr<ColliderRec>> spareColliders;
    std::vector<std::unique_ptr<BodyRec>> spareBodies;
    std::unique_ptr<ColliderRec> NewColliderRec();
    std::unique_ptr<BodyRec> NewBodyRec();
    std::vector<std::unique_ptr<JointRec>> joints;
    std::vector<ColliderRec*> wheels;
    bool structureDirty = true;
    // A change beyond colliders added or changed (a body or joint came or
    // went, a world reset): the next sync walks every collider. Otherwise
    // only the colliders pending since the last sync are looked at.
    bool fullSync = true;
    std::vector<ColliderRec*> pendingColliders;
    void SyncCollider(ColliderRec& c, Rigidbody* rb);
    void SetOwner(ColliderRec& c, BodyRec* owner);
    // A full sync finds each collider's body afresh. While no transform took
    // a new parent since the last one, only colliders below a rigidbody that
    // came can find another body (those of one that went are pending): the
    // objects of these bodies are kept here, and the sync looks at the
    // colliders below them only. Otherwise, when too many gather, or after
    // a reset, it walks every collider.
    std::vector<Ref<GameObject>> ownerCheckRoots;
    bool ownerCheckAll = true;
    uint64_t fullSyncParenting = 0;  // the parenting version it last ran at
    void CheckOwnersBelow(GameObject* go);
    long nextColliderOrder = 0;
    // Standalone objects and bodies by the transform they follow, and the
    // watched transforms that moved since the last push (pointers used as
    // keys only): a push looks only at what moved.
    struct Followers {
        using allocator_type = std::pmr::polymorphic_allocator<std::byte>;
        std::pmr::vector<ColliderRec*> standalone;
        std::pmr::vector<BodyRec*> bodies;
        bool listed = false;  // in movedTransforms
        explicit Followers(const allocator_type& a) : standalone(a), bodies(a) {}
        Followers(Followers&& o, const allocator_type& a)
            : standalone(std::move(o.standalone), a), bodies(std::move(o.bodies), a), listed(o.listed) {}
    };
    std::pmr::unordered_map<Transform*, Followers> followersOf{&pool};
    std::vector<Transform*> movedTransforms;
    long nextBodyOrder = 0;
    void Watch(ColliderRec& rec);
    void Unwatch(ColliderRec& rec);
    void Watch(BodyRec& rec);
    void Unwatch(BodyRec& rec);
    void NoteMoved(Transform* t);
    bool OnlyBodiesFollow(Transform* t) const;

    unsigned layerMask[32];
    std::set<std::pair<int, int>> ignoredPairs;
    std::pmr::map<std::pair<int, int>, PairState> pairs{&pool};
    // What a full sync found above each transform, kept between syncs for
    // its nodes.
    std::pmr::unordered_map<Transform*, Rigidbody*> bodyOf{&pool};
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    long steps = 0;

    PhysicsWorld();
    ~PhysicsWorld();
    void Rebuild();       // a fresh Bullet world, every record dropped
    void Flush();         // structure and moved transforms into Bullet
    void Step(float dt);  // one step: flush, wheels, Bullet, write back, hooks

    ColliderRec* Find(Collider* c);
    BodyRec* Find(Rigidbody* rb);
    JointRec* Find(Joint* j);
    void Remove(Collider* c);
    void Remove(Rigidbody* rb);
    void Remove(Joint* j);
    BodyRec* Ensure(Rigidbody* rb);

    // A ray through the world: boxes are met exactly (Bullet's convex cast
    // misses large boxes), everything else through Bullet.
    void RayTest(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& cb) const;

    bool LayersCollide(int a, int b) const { return (layerMask[a & 31] >> (b & 31)) & 1u; }
    bool PairAllowed(const ColliderRec* a, const ColliderRec* b) const;
    Collider* ColliderOf(const btCollisionObject* obj, int childIndex) const;

private:
    void BuildShape(ColliderRec& rec, bool dynamicOwner);
    void RebuildBody(BodyRec& body);
    void RebuildStandalone(ColliderRec& rec);
    void RebuildJoint(JointRec& rec);
    void DetachFromWorld(ColliderRec& rec);
    void DetachFromWorld(BodyRec& body);
    void SyncStructure();
    void PushTransforms();
    void WriteBack();
    void Events();
};

// Counts rigidbodies enabled and disabled, so that colliders know when the
// rigidbody they found above them may have changed.
inline uint64_t g_rigidbodyEnableClock = 1;

// The one world of the process; rebuilt at every Engine::Init.
PhysicsWorld& World();

// Friend access to the components' private state.
struct PhysicsWorldAccess {
    static void*& Impl(Collider* c) { return c->impl_; }
    static void*& Impl(Rigidbody* rb) { return rb->impl_; }
    static void*& Impl(Joint* j) { return j->impl_; }
    static bool CustomCom(const Rigidbody* rb) { return rb->customCom_; }
    static Vector3 Com(const Rigidbody* rb) { return rb->com_; }
    static Vector3& PendingVelocity(Rigidbody* rb) { return rb->pendingVelocity_; }
    static Vector3& PendingAngular(Rigidbody* rb) { return rb->pendingAngular_; }
};

// The wheels' step (wheel_collider.cpp).
struct WheelStepper {
    static void Step(PhysicsWorld& w, float dt);
};

}  // namespace Platform
