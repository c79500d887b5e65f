/*
 * Keeps one Bullet world in step with the game's components and reports its contacts back as
 * hooks. Components register records through World(); Flush then turns changed records into Bullet
 * shapes, bodies and constraints (SyncStructure) and copies moved transforms into them
 * (PushTransforms). Step runs flush, wheels, simulation, write-back of dynamic poses and events,
 * in that order, since each stage reads what the one before it left. Records and game components
 * point at each other, so a record must be unlinked from Bullet, from its owner and from the
 * pending lists before it is reused. Much of the ordering below exists to give the same result on
 * every run: lists are sorted by registration order or by instance id, not by address.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

namespace Platform {

namespace {

// An exact comparison without tolerance, so that the smallest move by game code is still pushed.
// Zero and minus zero count as equal, and a NaN is unequal even to itself, so a pose holding one
// is taken as moved each time it is looked at.
bool SameBits(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool SameBits(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

btTransform MakeBt(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

// Broadphase: cheap static rules only; layers are checked per step in the
// near callback so that a layer change applies at once.
struct Filter : btOverlapFilterCallback {
    // Rejects a pair before it enters Bullet's pair cache. A standalone record has its own
    // ColliderRec; a null c0 or c1 therefore means the object is a rigidbody's compound. Only
    // facts that change by rebuilding or re-adding an object belong here, because Bullet asks when
    // the boxes start to overlap and not on every step.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
        auto* t0 = static_cast<ObjectTag*>(o0->getUserPointer());
        auto* t1 = static_cast<ObjectTag*>(o1->getUserPointer());
        if (!t0 || !t1) return false;
        const ColliderRec* c0 = t0->kind == ObjectTag::Standalone ? static_cast<ColliderRec*>(t0->rec) : nullptr;
        const ColliderRec* c1 = t1->kind == ObjectTag::Standalone ? static_cast<ColliderRec*>(t1->rec) : nullptr;
        // A standalone collider moves only when it has an owner, that is, when it is a trigger
        // riding on a body. Ground against wall gives false and false and is dropped; ground
        // against a kinematic body gives false and true and is kept.
        bool moving0 = !c0 || c0->owner;
        bool moving1 = !c1 || c1->owner;
        if (!moving0 && !moving1) return false;  // static against static
        // A body's own triggers never meet it.
        const BodyRec* b0 = c0 ? c0->owner : static_cast<BodyRec*>(t0->rec);
        const BodyRec* b1 = c1 ? c1->owner : static_cast<BodyRec*>(t1->rec);
        if (b0 && b0 == b1) return false;
        // Covers the body's triggers as well as its solid shapes, since b0 and b1 were resolved
        // through the owner for standalone records.
        for (const BodyRec* b : {b0, b1})
            if (b && b->rb && !b->rb->detectCollisions()) return false;
        return true;
    }
};

// Whether a pair of Bullet objects may touch this step.
bool ObjectsAllowed(const btCollisionObject* o0, const btCollisionObject* o1) {
    auto& w = World();
    auto* t0 = static_cast<ObjectTag*>(o0->getUserPointer());
    auto* t1 = static_cast<ObjectTag*>(o1->getUserPointer());
    if (!t0 || !t1) return false;
    // Layers by the objects' layers (a body uses its rigidbody's object).
    auto layerOf = [](const ObjectTag* t) -> int {
        if (t->kind == ObjectTag::Standalone) return static_cast<ColliderRec*>(t->rec)->collider->gameObject()->layer();
        return static_cast<BodyRec*>(t->rec)->rb->gameObject()->layer();
    };
    // A compound has one layer for all its colliders here, that of the rigidbody's object,
    // whatever layers its child objects are on. A standalone collider uses its own object's layer.
    if (!w.LayersCollide(layerOf(t0), layerOf(t1))) return false;
    // The common case of no ignored pairs ends here, before any walk over the children of the two
    // bodies.
    if (w.ignoredPairs.empty()) return true;
    // Ignored collider pairs: the objects meet while any pair of their colliders may.
    // (Walked in place: this runs for every pair on every step.)
    auto allowedWith = [&w](const ColliderRec* a, const ObjectTag* t) {
        if (t->kind == ObjectTag::Standalone) return w.PairAllowed(a, static_cast<const ColliderRec*>(t->rec));
        for (const ColliderRec* b : static_cast<const BodyRec*>(t->rec)->children)
            if (w.PairAllowed(a, b)) return true;
        return false;
    };
    if (t0->kind == ObjectTag::Standalone) return allowedWith(static_cast<const ColliderRec*>(t0->rec), t1);
    // Tries each collider of the first body against the second object and stops at the first pair
    // that may touch. With 3 and 2 colliders that is at most 6 lookups, and all 6 must be ignored
    // before the bodies pass through each other.
    for (const ColliderRec* a : static_cast<const BodyRec*>(t0->rec)->children)
        if (allowedWith(a, t1)) return true;
    return false;
}

// What a Bullet object brings to a pair's contacts: a dynamic body's are
// solved and reported, a trigger's reported; a static or kinematic
// collider's count only against one of those, and a body without colliders
// has none to report.
enum class Part { None, Plain, Acting };
// The check for an empty body comes before the kinematic check because such a body carries only a
// placeholder sphere, whose contacts belong to no collider, whether it is dynamic or not.
Part PartOf(const btCollisionObject* o) {
    auto* t = static_cast<ObjectTag*>(o->getUserPointer());
    if (t->kind == ObjectTag::Standalone)
        return static_cast<ColliderRec*>(t->rec)->collider->isTrigger() ? Part::Acting : Part::Plain;
    if (static_cast<BodyRec*>(t->rec)->children.empty()) return Part::None;
    return o->isStaticOrKinematicObject() ? Part::Plain : Part::Acting;
}

// Whether anything reads a pair's contacts: kinematic NPC cars against the
// ground and each other are never solved nor reported.
bool ContactsRead(const btCollisionObject* o0, const btCollisionObject* o1) {
    // A trigger against static ground is Acting and Plain, so it is read. A kinematic body against
    // the ground is Plain and Plain, so it is not. A body without colliders makes any pair unread,
    // even against a trigger.
    const Part p0 = PartOf(o0), p1 = PartOf(o1);
    if (p0 == Part::None || p1 == Part::None) return false;
    return p0 == Part::Acting || p1 == Part::Acting;
}

// Set while the pair being dispatched has contacts nobody reads.
bool g_contactsUnread = false;

// Bullet calls this for each overlapping pair while it dispatches collisions. Per-step rules are
// applied here, and a refused pair stays in the pair cache, so it can collide again as soon as its
// layers or its ignore entry change.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!ObjectsAllowed(o0, o1)) {
        // A pair that was never dispatched has no algorithm and so no contacts to drop. One that
        // touched in an earlier step still owns its manifolds, and Events would go on reading them
        // as touching.
        if (pair.m_algorithm) {
            // Drop stale contacts so that nothing is reported for the pair.
            btManifoldArray arr;
            pair.m_algorithm->getAllContactManifolds(arr);
            for (int i = 0; i < arr.size(); ++i) arr[i]->clearManifold();
        }
        return;
    }
    // The flag is a global because Bullet's algorithm interface has no parameter to carry it down
    // to the shape pairs, which for a compound are several calls deeper. This relies on pairs
    // being dispatched one at a time on one thread.
    g_contactsUnread = !ContactsRead(o0, o1);
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    // Lowered again at once, so that shape algorithms run from anywhere else than this dispatch
    // compute their contacts in full.
    g_contactsUnread = false;
}

// A shape pair's narrowphase, skipped while its contacts are unread. The
// compound algorithms above it still run as ever, so every contact
// manifold is made and released at the same moments as when all pairs are
// computed: Bullet keeps its manifolds in one array, removing by swapping
// with the last, and the solver meets the contacts of the bodies that move
// in that array's order, so the same moments give the same array and the
// same solved poses, bit for bit. Only the unread manifolds stay empty.
struct SkippableAlgorithm : btCollisionAlgorithm {
    // Owned by this wrapper. Its memory came from the dispatcher, so the destructor must run the
    // inner destructor by hand and give the block back to the dispatcher; a plain delete would
    // free it by the wrong allocator.
    btCollisionAlgorithm* inner;
    // Whether processCollision has run at least once. It makes the step that creates the manifold
    // of an unread pair happen a single time, on the first call, as it would for a pair that is
    // read.
    bool started = false;
    SkippableAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, btCollisionAlgorithm* in)
        : btCollisionAlgorithm(ci), inner(in) {}
    ~SkippableAlgorithm() override {
        inner->~btCollisionAlgorithm();
        m_dispatcher->freeCollisionAlgorithm(inner);
    }
    void processCollision(const btCollisionObjectWrapper* w0, const btCollisionObjectWrapper* w1,
                          const btDispatcherInfo& info, btManifoldResult* out) override {
        if (!g_contactsUnread) {
            started = true;
            inner->processCollision(w0, w1, info, out);
            return;
        }
        if (started) return;
        started = true;
        // An algorithm that makes its manifold on first use makes it now.
        static btManifoldArray manifolds;
        // The list is static to avoid an allocation per pair. Setting its size to 0 keeps its room
        // and drops the pointers of the previous pair.
        manifolds.resize(0);
        inner->getAllContactManifolds(manifolds);
        // Some algorithms already own their manifold when they are constructed; for those there is
        // nothing left to bring forward.
        if (manifolds.size() > 0) return;
        // Runs the real narrowphase once just for its side effect of creating the manifold, then
        // empties what it found, so that neither the solver nor Events meets contacts of a pair
        // nobody reads.
        inner->processCollision(w0, w1, info, out);
        inner->getAllContactManifolds(manifolds);
        for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
        manifolds.resize(0);
    }
    btScalar calculateTimeOfImpact(btCollisionObject* b0, btCollisionObject* b1, const btDispatcherInfo& info,
                                   btManifoldResult* out) override {
        return inner->calculateTimeOfImpact(b0, b1, info, out);
    }
    // Hands out the inner algorithm's manifolds, which the wrapper has none of itself. The near
    // callback's clearing of refused pairs and Bullet's own collecting of manifolds both reach
    // them through this call.
    void getAllContactManifolds(btManifoldArray& manifolds) override { inner->getAllContactManifolds(manifolds); }
};

// A factory standing before one of Bullet's own. The inner algorithm is made first and the wrapper
// takes it over; when Bullet makes none, null is passed on so that the caller sees the usual
// answer.
struct SkippableCreateFunc : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithmCreateFunc* inner = nullptr;
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* w0,
                                                   const btCollisionObjectWrapper* w1) override {
        btCollisionAlgorithm* algorithm = inner->CreateCollisionAlgorithm(ci, w0, w1);
        if (!algorithm) return nullptr;
        // Must come from the dispatcher, since Bullet returns each algorithm there after calling
        // its destructor.
        void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SkippableAlgorithm));
        return new (mem) SkippableAlgorithm(ci, algorithm);
    }
};

// Bullet's default configuration with every pair of non-compound shapes
// behind a SkippableAlgorithm.
struct CollisionConfiguration : btDefaultCollisionConfiguration {
    // One factory per pair of shape types, because each remembers a single inner factory. The
    // dispatcher keeps pointers into this table, so the configuration has to outlive it; Rebuild
    // resets the dispatcher first for that reason.
    SkippableCreateFunc funcs[MAX_BROADPHASE_COLLISION_TYPES][MAX_BROADPHASE_COLLISION_TYPES];
    btCollisionAlgorithmCreateFunc* getCollisionAlgorithmCreateFunc(int t0, int t1) override {
        btCollisionAlgorithmCreateFunc* base = btDefaultCollisionConfiguration::getCollisionAlgorithmCreateFunc(t0, t1);
        // Compounds stay unwrapped so that they go on creating and releasing the algorithms of
        // their children. The range tests must come before the table is indexed.
        if (t0 == COMPOUND_SHAPE_PROXYTYPE || t1 == COMPOUND_SHAPE_PROXYTYPE || t0 == EMPTY_SHAPE_PROXYTYPE ||
            t1 == EMPTY_SHAPE_PROXYTYPE || t0 < 0 || t1 < 0 || t0 >= MAX_BROADPHASE_COLLISION_TYPES ||
            t1 >= MAX_BROADPHASE_COLLISION_TYPES)
            return base;
        funcs[t0][t1].inner = base;
        return &funcs[t0][t1];
    }
};

// The same key for both orders of a pair: ids 17 and 5 give (5, 17) whichever is passed first. The
// ignore list, the table of touching pairs and the sorting of contacts all depend on this. Neither
// collider may be null.
std::pair<int, int> Key(const Collider* a, const Collider* b) {
    int x = a->GetInstanceID(), y = b->GetInstanceID();
    return x < y ? std::make_pair(x, y) : std::make_pair(y, x);
}

// Contacts of a collider that fails this are left out of Events, which is how a pair whose
// collider was switched off while inside comes to be reported as ended.
bool Usable(const Collider* c) { return c && c->alive() && c->isActiveAndEnabled(); }

}  // namespace

// Creates the world at first use and connects it to the engine exactly once. The registered
// callbacks call World() only when they fire, after both statics are complete; calling it inside
// the initializer of plugged would enter that initializer again.
PhysicsWorld& World() {
    static PhysicsWorld world;
    static const bool plugged = [] {
        Engine::AddSystem(EnginePhase::FixedStep, [] { World().Step(Time::fixedDeltaTime()); });
        Engine::AddInitHook([] { World().Rebuild(); });
        Transform::onWatchedMoved = [](Transform* t) { World().NoteMoved(t); };
        Engine::AddOriginShiftListener([](const Vector3& offset) {
            auto& w = World();
            btVector3 o = ToBt(offset);
            // Every object moves by the same offset, so no two boxes start or stop overlapping.
            // With this flag up, setAabb only rewrites the boxes and skips the tree updates and
            // the pair search, and a single Refit at the end repairs the trees.
            w.broadphase->shifting = true;
            for (auto& b : w.bodies) {
                // The remembered pose moves too, so that the next push does not mistake the shift
                // for a move made by game code, which would wake dynamic bodies.
                b->lastPos = b->lastPos + offset;
                if (!b->body) continue;
                btTransform t = b->body->getWorldTransform();
                t.setOrigin(t.getOrigin() + o);
                b->body->setWorldTransform(t);
                // Bullet derives a kinematic body's speed from the gap between its interpolation
                // pose and its motion state. All copies of the pose must shift together: a 1000 m
                // offset left in just one of them would read as 50000 m/s over a 0.02 s step.
                b->body->setInterpolationWorldTransform(t);
                if (b->motion) b->motion->setWorldTransform(t);
                if (b->inWorld) w.world->updateSingleAabb(b->body.get());
            }
            for (auto& c : w.colliders) {
                c->lastPos = c->lastPos + offset;
                // A solid collider that is part of a body has no Bullet object of its own; it has
                // moved with the body's pose above.
                if (!c->object) continue;
                btTransform t = c->object->getWorldTransform();
                t.setOrigin(t.getOrigin() + o);
                c->object->setWorldTransform(t);
                if (c->inWorld) w.world->updateSingleAabb(c->object.get());
            }
            w.broadphase->shifting = false;
            // Must follow the last setAabb of the shift, since it computes the inner nodes from
            // the leaf boxes written there.
            w.broadphase->Refit();
        });
        return true;
    }();
    (void)plugged;
    return world;
}

// While shifting, the leaf's box is replaced in place without taking the leaf out of its tree. The
// inner nodes above it are then out of date, so no query or step may run between such a call and
// Refit.
void Broadphase::setAabb(btBroadphaseProxy* absproxy, const btVector3& aabbMin, const btVector3& aabbMax,
                         btDispatcher* dispatcher) {
    if (!shifting) {
        btDbvtBroadphase::setAabb(absproxy, aabbMin, aabbMax, dispatcher);
        return;
    }
    auto* proxy = static_cast<btDbvtProxy*>(absproxy);
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    if (proxy->leaf) proxy->leaf->volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
}

void Broadphase::Refit() {
    // Post-order over each tree without recursion: an inner node is merged
    // once both of its children are.
    std::vector<std::pair<btDbvtNode*, bool>> stack;
    // The broadphase keeps its proxies in two trees, one for those that moved lately and one for
    // those at rest. Both hold boxes that were shifted.
    for (btDbvt& tree : m_sets) {
        if (!tree.m_root) continue;
        stack.clear();
        stack.emplace_back(tree.m_root, false);
        while (!stack.empty()) {
            // The entry is copied out before it is popped, because the pushes below may move the
            // stack's storage.
            auto [node, childrenDone] = stack.back();
            stack.pop_back();
            if (node->isleaf()) continue;
            if (childrenDone) {
                Merge(node->childs[0]->volume, node->childs[1]->volume, node->volume);
                continue;
            }
            // The node goes back under its children. For a root with leaves A and B the stack
            // becomes (root, true), B, A: both leaves are popped and skipped, and only then is the
            // root merged from their boxes.
            stack.emplace_back(node, true);
            stack.emplace_back(node->childs[1], false);
            stack.emplace_back(node->childs[0], false);
        }
    }
    // Bounds that only a moving object's margin kept overlapping are let go
    // of over the next steps, as after any move.
    m_needcleanup = true;
}

PhysicsWorld::PhysicsWorld() { Rebuild(); }

PhysicsWorld::~PhysicsWorld() {
    // Bullet objects reference each other: constraints, then bodies, then the world.
    joints.clear();
    if (world) {
        // Walks from the end because removal changes the array: taking out the last entry leaves
        // the indices still to be visited untouched.
        for (int i = world->getNumCollisionObjects() - 1; i >= 0; --i)
            world->removeCollisionObject(world->getCollisionObjectArray()[i]);
    }
    bodies.clear();
    colliders.clear();
    world.reset();
}

namespace {
// A streamed world holds thousands of static colliders, and Bullet's per-step
// passes (bounds, kinematic state, islands) walk every collision object. A
// static object takes no part in them: its bounds change only where it is
// moved (PushTransforms and ShiftOrigin refresh them there) and its island
// fields always come to the same values. So the world keeps the indices of
// its other objects, in Bullet's array order, and the passes walk those only.
bool PureStatic(const btCollisionObject* o) { return o->isStaticObject() && !o->isKinematicObject(); }

class DynamicsWorld;

// Replaces the two island passes that would otherwise walk all collision objects. Bullet's
// union-find is numbered by dynamic object, and both passes must count those objects in the same
// order; they do, because both walk Moving() and the list does not change between them within a
// step.
class IslandManager : public btSimulationIslandManager {
public:
    explicit IslandManager(DynamicsWorld& w) : world_(w) {}
    void updateActivationState(btCollisionWorld* colWorld, btDispatcher* dispatcher) override;
    void storeIslandActivationState(btCollisionWorld* colWorld) override;

private:
    DynamicsWorld& world_;
};

class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(btDispatcher* d, btBroadphaseInterface* b, btConstraintSolver* s, btCollisionConfiguration* c)
        : btDiscreteDynamicsWorld(d, b, s, c) {
        // The base constructor has already made a standard island manager. It is destroyed and
        // freed the way Bullet allocated it, and the replacement is placed in aligned memory with
        // the owning flag set, because the base destructor will release it in that same way.
        if (m_ownsIslandManager) {
            m_islandManager->~btSimulationIslandManager();
            btAlignedFree(m_islandManager);
        }
        void* mem = btAlignedAlloc(sizeof(IslandManager), 16);
        m_islandManager = new (mem) IslandManager(*this);
        m_ownsIslandManager = true;
    }

    // Indices of the objects that are not purely static, in array order.
    const btAlignedObjectArray<int>& Moving() {
        // Rebuilt only after an object was added or removed. For ground, car, wall and a riding
        // trigger in array order, the list is 1 and 3. Collision flags are read at this moment, so
        // an object's static and kinematic flags must be set before it is added to the world.
        if (layoutDirty_) {
            moving_.resize(0);
            for (int i = 0; i < m_collisionObjects.size(); ++i) {
                btCollisionObject* o = m_collisionObjects[i];
                if (!PureStatic(o)) {
                    moving_.push_back(i);
                } else {
                    // What the island passes leave on a static object.
                    o->setIslandTag(-1);
                    o->setCompanionId(-2);
                    o->setHitFraction(btScalar(1.));
                }
            }
            layoutDirty_ = false;
        }
        return moving_;
    }

    // Adding and removing both change which object sits at which index, so the cached indices are
    // worthless afterwards. The same holds for each of the overrides below.
    void addCollisionObject(btCollisionObject* o, int group, int mask) override {
        layoutDirty_ = true;
        btDiscreteDynamicsWorld::addCollisionObject(o, group, mask);
    }
    void removeCollisionObject(btCollisionObject* o) override {
        layoutDirty_ = true;
        btDiscreteDynamicsWorld::removeCollisionObject(o);
    }
    void addRigidBody(btRigidBody* b) override {
        layoutDirty_ = true;
        btDiscreteDynamicsWorld::addRigidBody(b);
    }
    void addRigidBody(btRigidBody* b, int group, int mask) override {
        layoutDirty_ = true;
        btDiscreteDynamicsWorld::addRigidBody(b, group, mask);
    }
    void removeRigidBody(btRigidBody* b) override {
        layoutDirty_ = true;
        btDiscreteDynamicsWorld::removeRigidBody(b);
    }

    // Keeps Bullet's own rule for which objects get new bounds, applied to the moving ones only. A
    // static object that is moved must therefore have its bounds refreshed by whoever moves it.
    void updateAabbs() override {
        const auto& moving = Moving();
        for (int k = 0; k < moving.size(); ++k) {
            btCollisionObject* o = m_collisionObjects[moving[k]];
            if (m_forceUpdateAllAabbs || o->isActive()) updateSingleAabb(o);
        }
    }

    // Here Bullet reads the motion state of each kinematic body and turns the distance from its
    // previous pose into a velocity, which is what pushes dynamic bodies it touches.
    void saveKinematicState(btScalar timeStep) override {
        const auto& moving = Moving();
        for (int k = 0; k < moving.size(); ++k) {
            btRigidBody* body = btRigidBody::upcast(m_collisionObjects[moving[k]]);
            if (body && body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
                body->saveKinematicState(timeStep);
        }
    }

private:
    bool layoutDirty_ = true;
    btAlignedObjectArray<int> moving_;
};

void IslandManager::updateActivationState(btCollisionWorld* colWorld, btDispatcher* dispatcher) {
    const auto& moving = world_.Moving();
    auto& objects = colWorld->getCollisionObjectArray();
    int index = 0;
    for (int k = 0; k < moving.size(); ++k) {
        btCollisionObject* o = objects[moving[k]];
        // Only dynamic objects get a number, without gaps, and the union-find is then made exactly
        // that large. Kinematic objects take no number, so they do not join two stacks resting on
        // them into one island.
        if (!o->isStaticOrKinematicObject()) o->setIslandTag(index++);
        o->setCompanionId(-1);
        o->setHitFraction(btScalar(1.));
    }
    initUnionFind(index);
    findUnions(dispatcher, colWorld);
}

// Gives each dynamic object the root of its union-find group as its island tag, counting in the
// same order as updateActivationState did. Kinematic objects are marked as belonging to no island.
void IslandManager::storeIslandActivationState(btCollisionWorld* colWorld) {
    const auto& moving = world_.Moving();
    auto& objects = colWorld->getCollisionObjectArray();
    int index = 0;
    for (int k = 0; k < moving.size(); ++k) {
        int i = moving[k];
        btCollisionObject* o = objects[i];
        if (!o->isStaticOrKinematicObject()) {
            o->setIslandTag(getUnionFind().find(index));
            // Bullet later uses this field to find the object again, so it must be the position in
            // the world's full object array and not the position in the moving list. For a car at
            // array index 1 that is the first dynamic object, element 0 stores 1.
            getUnionFind().getElement(index).m_sz = i;
            o->setCompanionId(-1);
            index++;
        } else {
            o->setIslandTag(-1);
            o->setCompanionId(-2);
        }
    }
}
}  // namespace

// Throws everything away and starts an empty world with default settings; the constructor and the
// engine's init hook both come through here. On the first call there is no world yet and the lists
// are empty, so only the second half has an effect.
void PhysicsWorld::Rebuild() {
    if (world) {
        // Constraints leave first because they refer to the bodies, then the objects leave the
        // world, and only then may the records that own them be cleared.
        for (auto& j : joints)
            if (j->constraint) world->removeConstraint(j->constraint.get());
        for (int i = world->getNumCollisionObjects() - 1; i >= 0; --i)
            world->removeCollisionObject(world->getCollisionObjectArray()[i]);
    }
    // Records of components still alive are dropped too; they re-register
    // through their impl pointers being cleared.
    for (auto& c : colliders) PhysicsWorldAccess::Impl(c->collider) = nullptr;
    for (auto& b : bodies) PhysicsWorldAccess::Impl(b->rb) = nullptr;
    for (auto& j : joints) PhysicsWorldAccess::Impl(j->joint) = nullptr;
    joints.clear();
    wheels.clear();
    bodies.clear();
    colliders.clear();
    spareBodies.clear();
    spareColliders.clear();
    followersOf.clear();
    movedTransforms.clear();
    pairs.clear();
    ignoredPairs.clear();
    // Taken down in the reverse order of creation: the world uses solver, broadphase and
    // dispatcher, and the dispatcher uses the configuration's factories and pools.
    world.reset();
    solver.reset();
    broadphase.reset();
    dispatcher.reset();
    config.reset();

    config = std::make_unique<CollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
    dispatcher->setNearCallback(NearCallback);
    broadphase = std::make_unique<Broadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<DynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
    filter = std::make_unique<Filter>();
    // Set before the first object is added, so that no pair can enter the cache unfiltered. With a
    // callback in place Bullet asks it in place of comparing group and mask bits, which is why
    // objects are added with the default group and all bits.
    world->getPairCache()->setOverlapFilterCallback(filter.get());
    gravity = Vector3(0.0f, -9.81f, 0.0f);
    world->setGravity(ToBt(gravity));
    world->getSolverInfo().m_numIterations = 10;
    // All 32 bits on for each layer: every layer collides with every other and with itself.
    for (auto& m : layerMask) m = 0xffffffffu;
    queriesHitTriggers = true;
    // These flags make the next sync take the long way round and look at every collider and its
    // parents once.
    structureDirty = true;
    fullSync = true;
    ownerCheckAll = true;
    ownerCheckRoots.clear();
    pendingColliders.clear();
    steps = 0;
}

// The record's address is kept in the component, so a lookup needs no search. The result is null
// for a null argument and for a component that is not registered, such as a disabled one.
ColliderRec* PhysicsWorld::Find(Collider* c) {
    return c ? static_cast<ColliderRec*>(PhysicsWorldAccess::Impl(c)) : nullptr;
}
BodyRec* PhysicsWorld::Find(Rigidbody* rb) {
    return rb ? static_cast<BodyRec*>(PhysicsWorldAccess::Impl(rb)) : nullptr;
}
JointRec* PhysicsWorld::Find(Joint* j) { return j ? static_cast<JointRec*>(PhysicsWorldAccess::Impl(j)) : nullptr; }

// Takes a used record from the spare list if there is one. The vectors are moved out before the
// record is reset and moved back after, since assigning a fresh record would free them; clearing
// them then drops the old contents and keeps the room.
std::unique_ptr<ColliderRec> PhysicsWorld::NewColliderRec() {
    if (spareColliders.empty()) return std::make_unique<ColliderRec>();
    std::unique_ptr<ColliderRec> rec = std::move(spareColliders.back());
    spareColliders.pop_back();
    // A fresh record that keeps its buffers.
    std::vector<int> indices = std::move(rec->meshIndices);
    std::vector<btScalar> vertices = std::move(rec->meshVertices);
    *rec = ColliderRec{};
    rec->meshIndices = std::move(indices);
    rec->meshVertices = std::move(vertices);
    rec->meshIndices.clear();
    rec->meshVertices.clear();
    return rec;
}

std::unique_ptr<BodyRec> PhysicsWorld::NewBodyRec() {
    if (spareBodies.empty()) return std::make_unique<BodyRec>();
    std::unique_ptr<BodyRec> rec = std::move(spareBodies.back());
    spareBodies.pop_back();
    // The same exchange for a body: only the capacity of the two lists survives the reset.
    std::vector<ColliderRec*> children = std::move(rec->children);
    std::vector<ColliderRec*> owned = std::move(rec->owned);
    *rec = BodyRec{};
    rec->children = std::move(children);
    rec->owned = std::move(owned);
    rec->children.clear();
    rec->owned.clear();
    return rec;
}

// Returns the body's record, making it on first call. No Bullet body exists yet after this; the
// record has a null body, which SyncStructure takes as a reason to build it.
BodyRec* PhysicsWorld::Ensure(Rigidbody* rb) {
    if (auto* b = Find(rb)) return b;
    auto rec = NewBodyRec();
    rec->rb = rb;
    // Bullet's user pointer will point at this tag, inside the record. The records are held by
    // unique_ptr, so their addresses stay the same when the list grows.
    rec->tag = {ObjectTag::Body, rec.get()};
    rec->order = nextBodyOrder++;
    PhysicsWorldAccess::Impl(rb) = rec.get();
    // Colliders on this object and below may have belonged to a body further up, or to none, and
    // now belong to this one. The next full sync looks at them.
    CheckOwnersBelow(rb->gameObject());
    bodies.push_back(std::move(rec));
    structureDirty = true;
    fullSync = true;
    return bodies.back().get();
}

// Takes the object out of the world but keeps it and its shape. A second call does nothing, since
// both the world flag and the watch are cleared by the first.
void PhysicsWorld::DetachFromWorld(ColliderRec& rec) {
    if (rec.object && rec.inWorld) world->removeCollisionObject(rec.object.get());
    rec.inWorld = false;
    Unwatch(rec);
}

void PhysicsWorld::Watch(ColliderRec& rec) {
    // Drops an earlier registration first, so that a record is listed under one transform and only
    // once. No move is noted here, because RebuildStandalone has just built the object at the
    // current pose.
    Unwatch(rec);
    Transform* t = rec.collider->transform();
    t->SetMoveWatched(true);
    rec.watched = t;
    followersOf[t].standalone.push_back(&rec);
}

void PhysicsWorld::Watch(BodyRec& rec) {
    Unwatch(rec);
    Transform* t = rec.rb->transform();
    t->SetMoveWatched(true);
    rec.watched = t;
    followersOf[t].bodies.push_back(&rec);
    // A new body is looked at by the next push (a kinematic one takes its
    // pose into its motion state there).
    NoteMoved(t);
}

namespace {
template <class Rec>
void Unfollow(std::pmr::unordered_map<Transform*, PhysicsWorld::Followers>& followersOf, Rec& rec,
              std::pmr::vector<Rec*> PhysicsWorld::Followers::*list) {
    if (!rec.watched) return;
    // The transform may be gone already: it is only a key here.
    auto it = followersOf.find(rec.watched);
    if (it != followersOf.end()) {
        auto& l = it->second.*list;
        l.erase(std::remove(l.begin(), l.end(), &rec), l.end());
        // Dropping the entry also drops its listed mark, while the transform may still stand in
        // movedTransforms. PushTransforms copes with both results: a transform without followers
        // is skipped, and one listed twice has its duplicates removed.
        if (it->second.standalone.empty() && it->second.bodies.empty()) followersOf.erase(it);
    }
    rec.watched = nullptr;
}
}  // namespace

void PhysicsWorld::Unwatch(ColliderRec& rec) { Unfollow(followersOf, rec, &Followers::standalone); }
void PhysicsWorld::Unwatch(BodyRec& rec) { Unfollow(followersOf, rec, &Followers::bodies); }

// Called when a watched transform moves. A transform that moves 100 times between two pushes is
// entered once, and PushTransforms reads its pose only then, so the last position counts.
void PhysicsWorld::NoteMoved(Transform* t) {
    // Listed once until the next push, however often it moves (a paused
    // clock pushes nothing for long).
    auto it = followersOf.find(t);
    if (it == followersOf.end() || it->second.listed) return;
    it->second.listed = true;
    movedTransforms.push_back(t);
}

void PhysicsWorld::DetachFromWorld(BodyRec& body) {
    // Joints on the body go with it; they are rebuilt when it returns.
    for (auto& j : joints)
        if ((j->a == &body || j->b == &body) && j->constraint) {
            // The world holds a plain pointer to the constraint, so it is unregistered before it
            // is destroyed. Marking the record dirty makes SyncStructure try to build the joint
            // anew.
            world->removeConstraint(j->constraint.get());
            j->constraint.reset();
            j->a = j->b = nullptr;
            j->dirty = true;
        }
    if (body.body && body.inWorld) world->removeRigidBody(body.body.get());
    body.inWorld = false;
    Unwatch(body);
}

namespace {
// A record's ownership taken out of its list (null when it is not there).
template <class Rec>
std::unique_ptr<Rec> TakeOut(std::vector<std::unique_ptr<Rec>>& list, const Rec* rec) {
    // Searches by address. Erasing keeps the remaining records in registration order, which the
    // full sync relies on when it fills the children of each body.
    auto it = std::find_if(list.begin(), list.end(), [&](const std::unique_ptr<Rec>& r) { return r.get() == rec; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<Rec> out = std::move(*it);
    list.erase(it);
    return out;
}
}  // namespace

// Unregisters a collider and recycles its record. Calling it twice is harmless, as the first call
// clears the component's pointer and the second then finds no record.
void PhysicsWorld::Remove(Collider* c) {
    ColliderRec* rec = Find(c);
    if (!rec) return;
    DetachFromWorld(*rec);
    if (rec->owner) rec->owner->dirty = true;
    PhysicsWorldAccess::Impl(c) = nullptr;
    wheels.erase(std::remove(wheels.begin(), wheels.end(), rec), wheels.end());
    // A body still pointing at the shape must drop it before the shape dies.
    if (rec->owner) {
        BodyRec* b = rec->owner;
        auto& ch = b->children;
        // The record leaves the list before the rebuild below, or the new compound would take the
        // shape in again. The body is rebuilt right now and not at the next sync, because its
        // compound holds a plain pointer to a shape about to be destroyed.
        ch.erase(std::remove(ch.begin(), ch.end(), rec), ch.end());
        SetOwner(*rec, nullptr);
        RebuildBody(*b);
    }
    // The pending list holds plain pointers. One left in it would later be taken for whichever
    // collider reuses this record.
    pendingColliders.erase(std::remove(pendingColliders.begin(), pendingColliders.end(), rec), pendingColliders.end());
    if (std::unique_ptr<ColliderRec> spare = TakeOut(colliders, rec)) {
        // Bullet's objects go now (the object before the shape it holds).
        spare->object.reset();
        spare->shape.reset();
        spare->meshData.reset();
        spare->collider = nullptr;
        spare->owner = nullptr;
        spareColliders.push_back(std::move(spare));
    }
    structureDirty = true;
}

// Unregisters a body and leaves its colliders without an owner. The next sync gives each one to
// the next active body up its parents, or makes it a standalone object if there is none.
void PhysicsWorld::Remove(Rigidbody* rb) {
    BodyRec* rec = Find(rb);
    if (!rec) return;
    DetachFromWorld(*rec);
    // Its colliders find their body again at the next sync.
    for (ColliderRec* c : rec->owned) {
        c->owner = nullptr;
        c->childIndex = -1;
        // Solid colliders of a body have no object of their own, so the sync has to build them
        // again even if nothing else about them changed.
        c->dirty = true;
        pendingColliders.push_back(c);
    }
    rec->owned.clear();
    PhysicsWorldAccess::Impl(rb) = nullptr;
    if (std::unique_ptr<BodyRec> spare = TakeOut(bodies, rec)) {
        // Bullet's body before its motion state and shapes.
        spare->body.reset();
        spare->motion.reset();
        spare->compound.reset();
        spare->placeholder.reset();
        spare->rb = nullptr;
        spare->children.clear();
        spare->owned.clear();
        spareBodies.push_back(std::move(spare));
    }
    structureDirty = true;
    fullSync = true;
}

// Takes the constraint out of the world before erasing the record that owns it, as the world would
// otherwise keep a pointer to freed memory.
void PhysicsWorld::Remove(Joint* j) {
    JointRec* rec = Find(j);
    if (!rec) return;
    if (rec->constraint) world->removeConstraint(rec->constraint.get());
    PhysicsWorldAccess::Impl(j) = nullptr;
    joints.erase(std::remove_if(joints.begin(), joints.end(),
                                [&](const std::unique_ptr<JointRec>& r) { return r.get() == rec; }),
                 joints.end());
}

bool PhysicsWorld::PairAllowed(const ColliderRec* a, const ColliderRec* b) const {
    if (ignoredPairs.empty()) return true;
    return !ignoredPairs.count(Key(a->collider, b->collider));
}

// Translates a contact's side into a game collider. The index counts the compound's children,
// which RebuildBody adds in the order of the children list: index 2 on a body of three gives the
// third. An index outside the list, such as -1, falls back to the first collider.
Collider* PhysicsWorld::ColliderOf(const btCollisionObject* obj, int childIndex) const {
    auto* t = static_cast<ObjectTag*>(obj->getUserPointer());
    if (!t) return nullptr;
    if (t->kind == ObjectTag::Standalone) return static_cast<ColliderRec*>(t->rec)->collider;
    auto* b = static_cast<BodyRec*>(t->rec);
    if (b->children.empty()) return nullptr;
    if (childIndex < 0 || childIndex >= static_cast<int>(b->children.size())) childIndex = 0;
    return b->children[childIndex]->collider;
}

// ---------------------------------------------------------------------------
// Rays
// ---------------------------------------------------------------------------

void PhysicsWorld::RayTest(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& cb) const {
    BroadphaseRayTest(*broadphase, from, to, cb);
}

// ---------------------------------------------------------------------------
// Building shapes, bodies and joints
// ---------------------------------------------------------------------------

void PhysicsWorld::BuildShape(ColliderRec& rec, bool dynamicOwner) {
    Collider* c = rec.collider;
    Vector3 s = c->transform()->lossyScale();
    // Sizes use the absolute scale, so a mirrored object keeps positive extents. Meshes below use
    // the signed scale instead, because there the vertices themselves have to be mirrored.
    Vector3 as(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z));
    // The triangle shape refers to meshData, so the shape goes first.
    rec.shape.reset();
    rec.meshData.reset();
    if (auto* box = dynamic_cast<BoxCollider*>(c)) {
        // Bullet wants half extents: size 2 under scale -3 gives 2 * 3 * 0.5 = 3. The small floor
        // below keeps a flat or zero-scaled box from having no thickness at all.
        Vector3 he = Vector3::Scale(box->size(), as) * 0.5f;
        rec.shape = std::make_unique<btBoxShape>(btVector3(std::max(he.x, 1e-4f), std::max(he.y, 1e-4f),
                                                           std::max(he.z, 1e-4f)));
    } else if (auto* sph = dynamic_cast<SphereCollider*>(c)) {
        // A sphere cannot be stretched, so the largest axis decides: radius 0.5 under scale (1, 2,
        // 3) becomes 1.5.
        float k = std::max({as.x, as.y, as.z});
        rec.shape = std::make_unique<btSphereShape>(std::max(sph->radius() * k, 1e-4f));
    } else if (auto* cap = dynamic_cast<CapsuleCollider*>(c)) {
        int d = std::clamp(cap->direction(), 0, 2);
        float along = d == 0 ? as.x : (d == 1 ? as.y : as.z);
        float across = d == 0 ? std::max(as.y, as.z) : (d == 1 ? std::max(as.x, as.z) : std::max(as.x, as.y));
        float r = std::max(cap->radius() * across, 1e-4f);
        // Bullet's capsule height is the distance between the centres of the two caps, while the
        // collider's is from end to end. Radius 0.5 and height 2 give 2 - 1 = 1; a height of 1 or
        // less gives 0, which is a sphere.
        float h = std::max(cap->height() * along - 2.0f * r, 0.0f);
        if (d == 0) rec.shape = std::make_unique<btCapsuleShapeX>(r, h);
        else if (d == 1) rec.shape = std::make_unique<btCapsuleShape>(r, h);
        else rec.shape = std::make_unique<btCapsuleShapeZ>(r, h);
    } else if (auto* mesh = dynamic_cast<MeshCollider*>(c)) {
        const auto& v = mesh->vertices();
        const auto& t = mesh->triangles();
        if (v.empty() || t.size() < 3) {
            Debug::LogWarning("MeshCollider on " + c->name() + " has no triangles; it collides as nothing");
            rec.shape = std::make_unique<btEmptyShape>();
        } else if (dynamicOwner || mesh->convex()) {
            // Bullet's triangle mesh shape is meant for objects that do not move dynamically, so a
            // dynamic body gets the convex hull of the vertices and hollows are closed. Bounds are
            // computed once at the end and not after every point.
            auto hull = std::make_unique<btConvexHullShape>();
            for (const auto& p : v) hull->addPoint(ToBt(Vector3::Scale(p, s)), false);
            hull->recalcLocalAabb();
            rec.shape = std::move(hull);
        } else {
            // Bullet does not copy these arrays, it reads them through the pointers given below.
            // They live in the record and must stay unchanged for as long as the shape exists.
            rec.meshVertices.clear();
            for (const auto& p : v) {
                Vector3 q = Vector3::Scale(p, s);
                rec.meshVertices.insert(rec.meshVertices.end(), {q.x, q.y, q.z});
            }
            // Cuts off an incomplete triangle at the end: 8 indices become 6, which is 2
            // triangles.
            rec.meshIndices.assign(t.begin(), t.begin() + (t.size() / 3) * 3);
            // An index outside the vertex list is sent to vertex 0, so that Bullet does not read
            // beyond the array. The list is known to have at least one vertex here.
            for (int& i : rec.meshIndices)
                if (i < 0 || i >= static_cast<int>(v.size())) i = 0;
            rec.meshData = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(rec.meshIndices.size() / 3), rec.meshIndices.data(), 3 * sizeof(int),
                static_cast<int>(v.size()), rec.meshVertices.data(), 3 * sizeof(btScalar));
            rec.shape = std::make_unique<btBvhTriangleMeshShape>(rec.meshData.get(), true);
        }
    } else {
        rec.shape = std::make_unique<btEmptyShape>();
    }
    // Cleared for every kind of shape, so both callers, the standalone one and the body one, leave
    // the record up to date.
    rec.dirty = false;
}

namespace {
// The collider's shape origin in the world (its centre applied).
void ColliderPose(Collider* c, Vector3& pos, Quaternion& rot) {
    // The centre goes through TransformPoint, so it is scaled and turned with the object; the
    // rotation is taken as it is. A mesh collider has no centre, and its origin is the transform's
    // position.
    Transform* t = c->transform();
    Vector3 center = Vector3::zero;
    if (auto* b = dynamic_cast<BoxCollider*>(c)) center = b->center();
    else if (auto* s = dynamic_cast<SphereCollider*>(c)) center = s->center();
    else if (auto* k = dynamic_cast<CapsuleCollider*>(c)) center = k->center();
    pos = t->TransformPoint(center);
    rot = t->rotation();
}

// A rough weight for averaging centres of mass, where only the ratio between a body's colliders
// matters. A mesh counts as 1 whatever its size or scale.
float Volume(Collider* c) {
    Vector3 s = c->transform()->lossyScale();
    float k = std::fabs(s.x * s.y * s.z);
    if (auto* b = dynamic_cast<BoxCollider*>(c)) return std::fabs(b->size().x * b->size().y * b->size().z) * k;
    if (auto* sp = dynamic_cast<SphereCollider*>(c)) return 4.19f * sp->radius() * sp->radius() * sp->radius() * k;
    if (auto* cp = dynamic_cast<CapsuleCollider*>(c)) return 3.14f * cp->radius() * cp->radius() * cp->height() * k;
    return 1.0f;
}
}  // namespace

// Builds the object for a static collider or a trigger. Solid colliders of a body do not come
// here, as SyncCollider puts them into the compound.
void PhysicsWorld::RebuildStandalone(ColliderRec& rec) {
    DetachFromWorld(rec);
    BuildShape(rec, false);
    rec.object = std::make_unique<btCollisionObject>();
    rec.object->setCollisionShape(rec.shape.get());
    rec.object->setUserPointer(&rec.tag);
    Vector3 p;
    Quaternion q;
    ColliderPose(rec.collider, p, q);
    rec.object->setWorldTransform(MakeBt(p, q));
    // This is the transform's pose and not the shape's, which may be off by the centre.
    // PushTransforms compares against the transform, so the two must be of the same kind.
    rec.lastPos = rec.collider->transform()->position();
    rec.lastRot = rec.collider->transform()->rotation();
    // A wall is static; a trigger without a body is static without response; a trigger owned by a
    // body is kinematic without response and not static, which puts it on the list of moving
    // objects whose bounds are refreshed each step.
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (rec.collider->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // A trigger riding on a body follows it each step.
    if (rec.owner) flags = btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rec.object->setCollisionFlags(flags);
    // Bullet skips pairs in which both sides sleep, so an object that must go on reporting
    // overlaps may not fall asleep.
    rec.object->setActivationState(DISABLE_DEACTIVATION);
    auto m = rec.collider->material();
    rec.object->setFriction(m.dynamicFriction);
    rec.object->setRestitution(m.bounciness);
    world->addCollisionObject(rec.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    rec.inWorld = true;
    Watch(rec);
}

// Replaces the Bullet body with one built from the current settings and children. The motion of
// the old body is carried over, so changing a collider or the mass in flight does not stop it. A
// body built for the first time takes the velocities that were set on the component before.
void PhysicsWorld::RebuildBody(BodyRec& b) {
    Rigidbody* rb = b.rb;
    bool hadBody = b.body != nullptr;
    btVector3 linVel(0, 0, 0), angVel(0, 0, 0);
    int activation = ACTIVE_TAG;
    if (hadBody) {
        linVel = b.body->getLinearVelocity();
        angVel = b.body->getAngularVelocity();
        activation = b.body->getActivationState();
    } else {
        linVel = ToBt(PhysicsWorldAccess::PendingVelocity(rb));
        angVel = ToBt(PhysicsWorldAccess::PendingAngular(rb));
    }
    DetachFromWorld(b);

    Transform* t = rb->transform();
    Vector3 pos = t->position();
    Quaternion rot = t->rotation();
    Quaternion inv = Quaternion::Inverse(rot);

    // Local poses of the children relative to the body's transform.
    static std::vector<std::pair<Vector3, Quaternion>> local;
    local.clear();
    Vector3 volumeCentre = Vector3::zero;
    float volume = 0.0f;
    for (ColliderRec* c : b.children) {
        // A dynamic body needs convex shapes, a kinematic one may keep its triangle meshes.
        // Switching between the two therefore changes the shapes and not just a flag.
        BuildShape(*c, !rb->isKinematic());
        Vector3 p;
        Quaternion q;
        ColliderPose(c->collider, p, q);
        // The position within the body's frame, turned back but not unscaled, because the scale is
        // already part of the shapes.
        Vector3 lp = inv * (p - pos);
        local.push_back({lp, inv * q});
        // A mean weighted by volume: a collider of volume 1 at x = 0 and one of volume 3 at x = 4
        // put the centre at 12 / 4 = 3. A centre set by the game replaces this, and a body without
        // colliders uses its own origin.
        float v = Volume(c->collider);
        volumeCentre = volumeCentre + lp * v;
        volume += v;
    }
    b.com = PhysicsWorldAccess::CustomCom(rb) ? PhysicsWorldAccess::Com(rb)
                                              : (volume > 0.0f ? volumeCentre / volume : Vector3::zero);

    b.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.children.size()));
    // Bullet treats a body's origin as its centre of mass, so each child is moved by -com. The
    // child index stored here is what SyncStructure compares to notice a change and what
    // ColliderOf relies on.
    for (size_t i = 0; i < b.children.size(); ++i) {
        b.children[i]->childIndex = static_cast<int>(i);
        b.compound->addChildShape(MakeBt(local[i].first - b.com, local[i].second), b.children[i]->shape.get());
    }
    btCollisionShape* shape = b.compound.get();
    // Bullet's body needs a shape of some kind. This sphere has its contact response switched off
    // below, and PartOf keeps its contacts from being reported.
    if (b.children.empty()) {
        b.placeholder = std::make_unique<btSphereShape>(0.05f);
        shape = b.placeholder.get();
    }

    // To Bullet mass 0 means a body that forces cannot move, which is right for a kinematic one.
    // The floor keeps a dynamic body set to mass 0 from turning into that.
    float mass = rb->isKinematic() ? 0.0f : std::max(rb->mass(), 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) {
        // An empty compound has no extent to compute an inertia from, so a fixed one is used that
        // grows with the mass: mass 10 gives 1 about each axis.
        if (b.children.empty()) inertia = btVector3(1, 1, 1) * (0.4f * mass * 0.25f);
        else b.compound->calculateLocalInertia(mass, inertia);
    }
    // Moves the centre of mass into the world. WriteBack undoes exactly this when it turns
    // Bullet's pose back into the transform's.
    btTransform world0 = MakeBt(pos + rot * b.com, rot);
    b.motion = std::make_unique<btDefaultMotionState>(world0);
    b.motionSet = false;
    btRigidBody::btRigidBodyConstructionInfo info(mass, b.motion.get(), shape, inertia);
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b.tag);
    b.body->setWorldTransform(world0);
    int flags = b.body->getCollisionFlags();
    if (rb->isKinematic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.children.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.body->setCollisionFlags(flags);
    float dt = std::max(Time::fixedDeltaTime(), 1e-4f);
    // The drag d should leave 1 - d * dt of the speed after a step, but Bullet applies (1 - D) to
    // the power dt. Solving for D: with d = 1 and dt = 0.02, f is 0.98 and D is 1 - 0.98^50, about
    // 0.64. From d * dt = 1 upwards the body stops at once.
    auto damp = [dt](float d) {
        float f = std::clamp(1.0f - d * dt, 0.0f, 1.0f);
        return std::clamp(1.0f - std::pow(f, 1.0f / dt), 0.0f, 1.0f);
    };
    b.body->setDamping(damp(rb->drag()), damp(rb->angularDrag()));
    int c = rb->constraints();
    // A factor of 0 cancels all motion along that world axis, from forces as well as from
    // contacts; the turning axes below work the same way.
    b.body->setLinearFactor(btVector3((c & FreezePositionX) ? 0 : 1, (c & FreezePositionY) ? 0 : 1,
                                      (c & FreezePositionZ) ? 0 : 1));
    b.body->setAngularFactor(btVector3((c & FreezeRotationX) ? 0 : 1, (c & FreezeRotationY) ? 0 : 1,
                                       (c & FreezeRotationZ) ? 0 : 1));
    // A Bullet body has one friction and one bounciness, so the first collider in registration
    // order speaks for them all.
    if (!b.children.empty()) {
        auto m = b.children.front()->collider->material();
        b.body->setFriction(m.dynamicFriction);
        b.body->setRestitution(m.bounciness);
    }
    b.body->setSleepingThresholds(0.05f, 0.05f);
    world->addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // After addRigidBody on purpose: adding a dynamic body gives it the world's gravity, which
    // would overwrite a value set earlier.
    b.body->setGravity(rb->useGravity() ? ToBt(gravity) : btVector3(0, 0, 0));
    if (rb->isKinematic()) {
        // Also after adding, because Bullet puts a body of mass 0 to sleep when it enters the
        // world.
        b.body->setActivationState(DISABLE_DEACTIVATION);
    } else {
        b.body->setLinearVelocity(linVel);
        b.body->setAngularVelocity(angVel);
        // Comes last so that a body which slept before the rebuild goes on sleeping, with its
        // velocities already in place for when it wakes.
        if (activation == ISLAND_SLEEPING || b.sleepRequested) b.body->forceActivationState(ISLAND_SLEEPING);
    }
    b.inWorld = true;
    b.lastPos = t->position();
    b.lastRot = t->rotation();
    b.dirty = false;
    Watch(b);
    // Constraints hold references to the old Bullet body. Joints that were still waiting for this
    // body have no constraint yet, so they are found through their components and get another try.
    for (auto& j : joints)
        if (j->joint && (j->joint->GetComponent<Rigidbody>() == rb || j->joint->connectedBody() == rb))
            j->dirty = true;
}

void PhysicsWorld::RebuildJoint(JointRec& rec) {
    if (rec.constraint) {
        world->removeConstraint(rec.constraint.get());
        rec.constraint.reset();
    }
    // Lowered before any early return, so a joint that cannot be built yet is not tried, and
    // warned about, at every sync. RebuildBody raises it again when one of its bodies changes.
    rec.dirty = false;
    Joint* j = rec.joint;
    Rigidbody* own = j->GetComponent<Rigidbody>();
    BodyRec* a = own && own->isActiveAndEnabled() ? Find(own) : nullptr;
    if (!a || !a->body) {
        Debug::LogWarning("Joint on " + j->name() + " needs an enabled rigidbody on its object");
        return;
    }
    Rigidbody* other = j->connectedBody();
    BodyRec* b = other && other->isActiveAndEnabled() ? Find(other) : nullptr;
    if (other && (!b || !b->body)) return;  // waits for the other body

    // Frame on A: at the anchor, X along axis.
    Vector3 ax = j->axis().normalized();
    if (ax.sqrMagnitude() < 1e-8f) ax = Vector3::right;
    Vector3 sec = Vector3::up;
    if (auto* cj = dynamic_cast<ConfigurableJoint*>(j)) sec = cj->secondaryAxis();
    // Takes out of the second axis whatever runs along the first. Axis (1, 0, 0) with second axis
    // (1, 1, 0) leaves (0, 1, 0), and the cross product gives (0, 0, 1). If both are parallel
    // nothing is left, and an axis that is not close to the first one steps in.
    Vector3 ay = (sec - ax * Vector3::Dot(sec, ax));
    if (ay.sqrMagnitude() < 1e-8f) ay = std::fabs(ax.y) < 0.9f ? Vector3::up : Vector3::forward;
    ay = (ay - ax * Vector3::Dot(ay, ax)).normalized();
    Vector3 az = Vector3::Cross(ax, ay);
    // The constructor takes rows, so the three axes stand in the columns.
    btMatrix3x3 basis(ax.x, ay.x, az.x, ax.y, ay.y, az.y, ax.z, ay.z, az.z);
    // Anchors are given from the transform's origin, Bullet frames from the centre of mass, hence
    // the subtraction; the same goes for the connected side.
    btTransform frameA(basis, ToBt(j->anchor() - a->com));

    btRigidBody& bodyA = *a->body;
    // Without a connected body the joint holds on to Bullet's fixed body, and the anchor on that
    // side is a point in the world.
    btRigidBody& bodyB = b ? *b->body : btTypedConstraint::getFixedBody();
    btTransform worldB = b ? b->body->getWorldTransform() : btTransform::getIdentity();
    // Expresses the frame on A in B's space at the present poses, so that both frames coincide and
    // the joint starts with no error to correct. A given anchor replaces only the origin and keeps
    // this rotation.
    btTransform frameB = worldB.inverse() * bodyA.getWorldTransform() * frameA;
    if (!j->autoConfigureConnectedAnchor()) {
        Vector3 ca = j->connectedAnchor() - (b ? b->com : Vector3::zero);
        frameB.setOrigin(ToBt(ca));
    } else {
        Vector3 ca = FromBt(frameB.getOrigin()) + (b ? b->com : Vector3::zero);
        // Remember what the automatic anchor came to.
        j->SetConnectedAnchor(ca);
        // Writing the computed anchor back must not count as a change of settings. The automatic
        // mode is switched on again and the dirty flag lowered, or the joint would be rebuilt at
        // every sync.
        j->SetAutoConfigureConnectedAnchor(true);
        rec.dirty = false;
    }

    if (dynamic_cast<FixedJoint*>(j)) {
        rec.constraint = std::make_unique<btFixedConstraint>(bodyA, bodyB, frameA, frameB);
    } else if (auto* h = dynamic_cast<HingeJoint*>(j)) {
        // Bullet's hinge turns about the Z axis of its frame, while the frames here have the joint
        // axis on X. A quarter turn about Y brings Z onto X, on both sides alike.
        auto hinge = std::make_unique<btHingeConstraint>(bodyA, bodyB, frameA * btTransform(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI)),
                                                         frameB * btTransform(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI)));
        if (h->useLimits())
            hinge->setLimit(h->limits().min * Mathf::Deg2Rad, h->limits().max * Mathf::Deg2Rad);
        rec.constraint = std::move(hinge);
    } else if (auto* cj = dynamic_cast<ConfigurableJoint*>(j)) {
        auto six = std::make_unique<btGeneric6DofSpring2Constraint>(bodyA, bodyB, frameA, frameB, RO_XYZ);
        // Bullet reads the range from the order of the limits: equal means locked, low below high
        // means limited, low above high means free. A limit of 0.5 gives -0.5 to 0.5, and a free
        // axis gets 1 and -1.
        auto lin = [&](ConfigurableJointMotion m, float l, float& lo, float& hi) {
            if (m == ConfigurableJointMotion::Locked) lo = hi = 0.0f;
            else if (m == ConfigurableJointMotion::Limited) { lo = -l; hi = l; }
            else { lo = 1.0f; hi = -1.0f; }
        };
        float lo[3], hi[3];
        float ll = cj->linearLimit().limit;
        lin(cj->xMotion(), ll, lo[0], hi[0]);
        lin(cj->yMotion(), ll, lo[1], hi[1]);
        lin(cj->zMotion(), ll, lo[2], hi[2]);
        six->setLinearLowerLimit(btVector3(lo[0], lo[1], lo[2]));
        six->setLinearUpperLimit(btVector3(hi[0], hi[1], hi[2]));
        float alo[3], ahi[3];
        // The same convention for turning, in radians. X has separate low and high limits; Y and Z
        // are symmetric, so a limit of 30 degrees gives about -0.52 to 0.52.
        auto ang = [&](ConfigurableJointMotion m, float low, float high, float& l, float& h2) {
            if (m == ConfigurableJointMotion::Locked) l = h2 = 0.0f;
            else if (m == ConfigurableJointMotion::Limited) { l = low * Mathf::Deg2Rad; h2 = high * Mathf::Deg2Rad; }
            else { l = 1.0f; h2 = -1.0f; }
        };
        ang(cj->angularXMotion(), cj->lowAngularXLimit().limit, cj->highAngularXLimit().limit, alo[0], ahi[0]);
        ang(cj->angularYMotion(), -cj->angularYLimit().limit, cj->angularYLimit().limit, alo[1], ahi[1]);
        ang(cj->angularZMotion(), -cj->angularZLimit().limit, cj->angularZLimit().limit, alo[2], ahi[2]);
        six->setAngularLowerLimit(btVector3(alo[0], alo[1], alo[2]));
        six->setAngularUpperLimit(btVector3(ahi[0], ahi[1], ahi[2]));
        // Drives: springs towards the built pose with dampers. A locked turn
        // needs none.
        const ConfigurableJointMotion angMotion[3] = {cj->angularXMotion(), cj->angularYMotion(), cj->angularZMotion()};
        const JointDrive drives[3] = {cj->angularXDrive(), cj->angularYZDrive(), cj->angularYZDrive()};
        for (int i = 0; i < 3; ++i) {
            const JointDrive& d = drives[i];
            // Axes 3 to 5 of this constraint are the rotations. An axis whose spring and damper
            // both come to zero or less is left without a motor, and a single negative value
            // counts as 0.
            if (angMotion[i] == ConfigurableJointMotion::Locked) continue;
            float k = std::max(0.0f, d.positionSpring);
            float c = std::max(0.0f, d.positionDamper);
            if (k <= 0.0f && c <= 0.0f) continue;
            six->enableSpring(3 + i, true);
            six->setStiffness(3 + i, k, true);
            six->setDamping(3 + i, c, true);
            // Angle 0 is where the two frames are aligned, which is the pose the bodies had when
            // the joint was built.
            six->setEquilibriumPoint(3 + i, 0.0f);
        }
        rec.constraint = std::move(six);
    }
    if (!rec.constraint) return;
    // Bullet compares an impulse and not a force: 1000 N over a 0.02 s step is 20. The step length
    // is read when the joint is built. An infinite break force leaves Bullet's default threshold
    // alone.
    if (std::isfinite(j->breakForce())) rec.constraint->setBreakingImpulseThreshold(j->breakForce() * Time::fixedDeltaTime());
    rec.constraint->enableFeedback(true);
    // The solver writes the applied forces into the record, where currentForce reads them; the
    // record must not move or die while the constraint is in the world.
    rec.constraint->setJointFeedback(&rec.feedback);
    world->addConstraint(rec.constraint.get(), !j->enableCollision());
    // Noted only on success. DetachFromWorld finds the joints of a body through these two
    // pointers.
    rec.a = a;
    rec.b = b;
    // A sleeping body would hang in its old pose and not answer to the new joint.
    bodyA.activate(true);
    if (b) b->body->activate(true);
}

// Brings Bullet's objects in line with the registered components: first which body each collider
// belongs to, then the bodies, then the joints. Joints come last because they need finished bodies
// and are marked dirty by every body rebuilt just before.
void PhysicsWorld::SyncStructure() {
    if (!structureDirty) {
        // A collider only turns dirty through a call that raises
        // structureDirty, so only bodies and joints (few) are looked at here.
        bool any = false;
        for (auto& b : bodies)
            if (b->dirty) {
                any = true;
                break;
            }
        for (auto& j : joints)
            if (!any && j->dirty) {
                any = true;
                break;
            }
        if (!any) return;
    }
    // Lowered before the work begins, so that a change raised while syncing stays noted for the
    // next sync.
    structureDirty = false;
    // The body each transform's subtree belongs to, found once per transform
    // (a streamed chunk holds thousands of colliders under few parents).
    static std::vector<Transform*> path;
    // Walks up until it meets a known transform or an active body, then stores the answer for
    // every transform passed, including the answer that there is none. With 1000 colliders under
    // one parent, the way above that parent is walked once.
    auto attached = [&](Collider* col) -> Rigidbody* {
        Rigidbody* found = nullptr;
        path.clear();
        for (Transform* t = col->transform(); t; t = t->parent()) {
            auto it = bodyOf.find(t);
            if (it != bodyOf.end()) {
                found = it->second;
                break;
            }
            path.push_back(t);
            Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>();
            if (rb && rb->isActiveAndEnabled()) {
                found = rb;
                break;
            }
        }
        for (Transform* t : path) bodyOf.emplace(t, found);
        return found;
    };
    // A transform that took a new parent since the last full sync may have
    // taken colliders to another body: then every collider is looked at.
    if (fullSync && Transform::parentingVersion() != fullSyncParenting) ownerCheckAll = true;
    if (fullSync && ownerCheckAll) {
        // Membership is rebuilt in registration order.
        fullSync = false;
        ownerCheckAll = false;
        fullSyncParenting = Transform::parentingVersion();
        ownerCheckRoots.clear();
        bodyOf.clear();
        pendingColliders.clear();
        // The lists are filled again by SyncCollider. The compounds stay as they are for now, so
        // the comparison further down can tell which bodies really changed. Wheels take no part,
        // as they have no shape in the world.
        for (auto& b : bodies) b->children.clear();
        for (auto& c : colliders)
            if (!c->wheel) SyncCollider(*c, attached(c->collider));
    } else {
        // Only colliders added or changed since the last sync and, for a
        // full sync, those below the objects whose colliders may belong to
        // another body now, in registration order, each kept at its place
        // in its body's list. (Each walks its own parents: a few colliders
        // need no memo, whose map would allocate a node per transform.)
        auto direct = [](Collider* col) -> Rigidbody* {
            for (Transform* t = col->transform(); t; t = t->parent()) {
                Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>();
                if (rb && rb->isActiveAndEnabled()) return rb;
            }
            return nullptr;
        };
        std::vector<ColliderRec*> due;
        // The list is taken out before it is walked, so a collider that changes during the sync
        // goes into a fresh list and does not disturb this one.
        due.swap(pendingColliders);
        if (fullSync) {
            fullSync = false;
            static std::vector<Transform*> stack;
            for (const Ref<GameObject>& root : ownerCheckRoots) {
                GameObject* go = root.get();
                // The object may have been destroyed between being noted and now.
                if (!go || !go->alive()) continue;
                stack.clear();
                stack.push_back(go->transform());
                while (!stack.empty()) {
                    Transform* t = stack.back();
                    stack.pop_back();
                    for (auto& comp : t->gameObject()->components())
                        if (auto* col = ComponentCast<Collider>(comp.get()))
                            if (ColliderRec* rec = Find(col)) due.push_back(rec);
                    for (Transform* child : t->children()) stack.push_back(child);
                }
            }
            ownerCheckRoots.clear();
            fullSyncParenting = Transform::parentingVersion();
        }
        // A collider changed three times, or listed both as pending and below a root, appears
        // several times here and is synced once. Sorting by registration order makes the outcome
        // independent of the order of the changes.
        std::sort(due.begin(), due.end(), [](const ColliderRec* a, const ColliderRec* b) { return a->order < b->order; });
        due.erase(std::unique(due.begin(), due.end()), due.end());
        for (ColliderRec* c : due) {
            if (c->wheel) continue;
            // SyncCollider inserts without looking for an existing entry, so the old place is
            // given up first.
            if (BodyRec* old = c->owner) {
                auto& ch = old->children;
                ch.erase(std::remove(ch.begin(), ch.end(), c), ch.end());
            }
            SyncCollider(*c, direct(c->collider));
        }
        // The buffer goes back for the next changes.
        if (pendingColliders.empty()) {
            due.clear();
            pendingColliders.swap(due);
        }
    }
    for (auto& b : bodies) {
        // A change of membership shows as a child whose index is stale.
        bool changed = b->dirty || !b->body;
        // Compares count, shape pointers and stored indices with what the compound was built from.
        // A collider inserted in the middle shifts those after it, and their indices then no
        // longer match their places.
        if (!changed && b->compound) {
            if (b->compound->getNumChildShapes() != static_cast<int>(b->children.size())) changed = true;
            else
                for (size_t i = 0; i < b->children.size(); ++i)
                    if (b->compound->getChildShape(static_cast<int>(i)) != b->children[i]->shape.get() ||
                        b->children[i]->childIndex != static_cast<int>(i))
                        changed = true;
        }
        if (changed) RebuildBody(*b);
    }
    for (auto& j : joints)
        if (j->dirty) RebuildJoint(*j);
}

// Puts a collider where it belongs: a solid one with a body becomes a child of that body's
// compound, and all others, statics and triggers, get an object of their own.
void PhysicsWorld::SyncCollider(ColliderRec& c, Rigidbody* rb) {
    BodyRec* owner = rb ? Find(rb) : nullptr;
    bool wasOwned = c.owner != nullptr;
    bool ownerChanged = owner != c.owner;
    // The body it leaves still has the shape in its compound and has to be rebuilt without it.
    if (ownerChanged && c.owner) c.owner->dirty = true;
    SetOwner(c, owner);
    if (owner && !c.collider->isTrigger()) {
        // Children stay in registration order.
        auto& ch = owner->children;
        ch.insert(std::upper_bound(ch.begin(), ch.end(), &c,
                                   [](const ColliderRec* a, const ColliderRec* b) { return a->order < b->order; }),
                  &c);
        // It stood alone until now, and keeping that object would make it collide with the very
        // body it has joined.
        if (c.object) {
            DetachFromWorld(c);
            c.object.reset();
        }
        if (ownerChanged || c.dirty) owner->dirty = true;
    } else if (c.dirty || ownerChanged || !c.object || wasOwned != (owner != nullptr)) {
        RebuildStandalone(c);
    }
}

// Keeps the collider's pointer and the body's owned list in agreement. That list holds triggers as
// well as solid colliders, unlike children, so removing a body can reach every record that points
// at it.
void PhysicsWorld::SetOwner(ColliderRec& c, BodyRec* owner) {
    if (c.owner == owner) return;
    if (c.owner) {
        auto& list = c.owner->owned;
        list.erase(std::remove(list.begin(), list.end(), &c), list.end());
    }
    c.owner = owner;
    if (owner) owner->owned.push_back(&c);
}

// Notes an object whose subtree has to be looked at in the next full sync. Once all colliders are
// due anyway, single roots add nothing and are no longer collected.
void PhysicsWorld::CheckOwnersBelow(GameObject* go) {
    if (ownerCheckAll || !go) return;
    // Past this many the next full sync walks every collider anyway.
    if (ownerCheckRoots.size() >= 4096) {
        ownerCheckAll = true;
        ownerCheckRoots.clear();
        return;
    }
    ownerCheckRoots.emplace_back(go);
}

void PhysicsWorld::PushTransforms() {
    // Only what follows a transform that moved since the last push is looked
    // at: bodies first, then standalone objects, each in registration order.
    if (movedTransforms.empty()) return;
    static std::vector<BodyRec*> bodyScratch;
    static std::vector<ColliderRec*> dueScratch;
    std::vector<BodyRec*> dueBodies;
    std::vector<ColliderRec*> due;
    // The buffers are taken out of the statics by swapping and handed back at the end. Their room
    // is reused from push to push, and a nested call would find empty lists and not the ones being
    // walked.
    dueBodies.swap(bodyScratch);
    due.swap(dueScratch);
    dueBodies.clear();
    due.clear();
    for (Transform* moved : movedTransforms) {
        auto it = followersOf.find(moved);
        if (it == followersOf.end()) continue;
        // Lowered so that the next move of this transform is listed again.
        it->second.listed = false;
        dueBodies.insert(dueBodies.end(), it->second.bodies.begin(), it->second.bodies.end());
        due.insert(due.end(), it->second.standalone.begin(), it->second.standalone.end());
    }
    movedTransforms.clear();
    // Transforms are listed in the order they moved, which depends on game code. Sorting by
    // registration order removes that influence, and the duplicates go with it.
    std::sort(dueBodies.begin(), dueBodies.end(), [](const BodyRec* a, const BodyRec* b) { return a->order < b->order; });
    dueBodies.erase(std::unique(dueBodies.begin(), dueBodies.end()), dueBodies.end());
    for (BodyRec* b : dueBodies) {
        if (!b->body) continue;
        Transform* t = b->rb->transform();
        Vector3 p = t->position();
        Quaternion q = t->rotation();
        if (b->rb->isKinematic()) {
            // An unmoved kinematic body is skipped, except after a rebuild, when motionSet is
            // false and its pose still has to reach the new motion state.
            if (SameBits(p, b->lastPos) && SameBits(q, b->lastRot) && b->motionSet) continue;
            btTransform target = MakeBt(p + q * b->com, q);
            // The interpolation pose is left alone here on purpose: the step measures the
            // kinematic speed from it to this target. A move of 0.1 m before a 0.02 s step counts
            // as 5 m/s.
            b->motion->setWorldTransform(target);
            b->body->setWorldTransform(target);
            b->motionSet = true;
            b->lastPos = p;
            b->lastRot = q;
        } else if (!SameBits(p, b->lastPos) || !SameBits(q, b->lastRot)) {
            // Game code has placed a dynamic body somewhere else. All poses are set, the
            // interpolation one too, so the jump does not read as motion; the velocity stays as it
            // was and the body is woken. Moves made by the simulation do not come here, because
            // WriteBack updates lastPos.
            btTransform target = MakeBt(p + q * b->com, q);
            b->body->setWorldTransform(target);
            b->body->setInterpolationWorldTransform(target);
            b->motion->setWorldTransform(target);
            b->body->activate(true);
            b->lastPos = p;
            b->lastRot = q;
            world->updateSingleAabb(b->body.get());
        }
    }
    std::sort(due.begin(), due.end(), [](const ColliderRec* a, const ColliderRec* b) { return a->order < b->order; });
    due.erase(std::unique(due.begin(), due.end()), due.end());
    for (ColliderRec* c : due) {
        if (!c->object) continue;
        Transform* t = c->collider->transform();
        Vector3 p = t->position();
        Quaternion q = t->rotation();
        // Only position and rotation are compared. A new scale takes effect when the shape is next
        // built, which Changed or Refresh brings about.
        if (SameBits(p, c->lastPos) && SameBits(q, c->lastRot)) continue;
        Vector3 sp;
        Quaternion sq;
        ColliderPose(c->collider, sp, sq);
        c->object->setWorldTransform(MakeBt(sp, sq));
        c->lastPos = p;
        c->lastRot = q;
        // Needed at this place because the step's own pass over the bounds leaves out static
        // objects.
        world->updateSingleAabb(c->object.get());
    }
    dueBodies.clear();
    dueBodies.swap(bodyScratch);
    due.clear();
    due.swap(dueScratch);
}

// Structure first, since it creates the objects and the watches which the pushing of poses then
// works on.
void PhysicsWorld::Flush() {
    SyncStructure();
    PushTransforms();
}

// False also when nothing follows the transform at all, so WriteBack then leaves its watch flag
// alone.
bool PhysicsWorld::OnlyBodiesFollow(Transform* t) const {
    auto it = followersOf.find(t);
    return it != followersOf.end() && it->second.standalone.empty();
}

void PhysicsWorld::WriteBack() {
    for (auto& b : bodies) {
        if (!b->body || b->rb->isKinematic() || !b->inWorld) continue;
        btRigidBody& body = *b->body;
        float maxW = b->rb->maxAngularVelocity();
        btVector3 w = body.getAngularVelocity();
        // Scales the turning speed down to the limit and keeps its axis: 20 rad/s with a limit of
        // 7 is multiplied by 0.35. A limit of 0 or less means none.
        if (maxW > 0 && w.length2() > maxW * maxW) body.setAngularVelocity(w * (maxW / w.length()));
        const btTransform& tr = body.getWorldTransform();
        Quaternion q = FromBt(tr.getRotation());
        // Bullet's origin is the centre of mass, so the turned offset is subtracted to get back to
        // the transform's origin.
        Vector3 p = FromBt(tr.getOrigin()) - q * b->com;
        Transform* t = b->rb->transform();
        // The body's own pose needs no push back; what else follows its
        // transform (a trigger on its object, colliders below) is told.
        const bool alone = b->watched == t && OnlyBodiesFollow(t);
        if (alone) t->SetMoveWatched(false);
        t->SetPositionAndRotation(p, q);
        if (alone) t->SetMoveWatched(true);
        // Read back from the transform and not taken from p and q, which may come out slightly
        // different after passing through the parent's space. The exact comparison in
        // PushTransforms would take that difference for a move.
        b->lastPos = t->position();
        b->lastRot = t->rotation();
    }
}

// One fixed step. Wheels go after the flush so that their rays meet current poses, and before the
// simulation so that their forces count in this step. The hooks run last, when all transforms
// already show the result.
void PhysicsWorld::Step(float dt) {
    if (dt <= 0.0f) return;
    Flush();
    WheelStepper::Step(*this, dt);
    // With 0 sub-steps Bullet advances once by exactly dt and keeps no leftover time of its own,
    // which would make the result depend on earlier calls.
    world->stepSimulation(dt, 0);
    ++steps;
    WriteBack();
    // Joints that broke are destroyed with their component.
    std::vector<Joint*> broken;
    for (auto& j : joints)
        if (j->constraint && !j->constraint->isEnabled()) broken.push_back(j->joint);
    for (Joint* j : broken) Object::Destroy(j);
    Events();
}

// ---------------------------------------------------------------------------
// Trigger and collision hooks
// ---------------------------------------------------------------------------

namespace {

// A hook noted for later. Events finishes its bookkeeping before any game code runs, and the
// references here let Deliver find out whether a collider has died in the meantime.
struct PendingHook {
    enum Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit } kind;
    Ref<Collider> self, other;
    Collision collision;  // for the collision kinds, seen from self
};

// The behaviours of a listener, gathered into a buffer kept from step to
// step (a hook may add or remove components while the list is walked).
std::vector<Behaviour*>& BehaviourScratch() {
    static std::vector<Behaviour*> list;
    return list;
}

// Calls one hook on each behaviour that listens to self. Nothing happens if self was destroyed by
// an earlier hook; other may be gone by then, as in the exit of a destroyed collider.
void Deliver(PendingHook& h) {
    Collider* self = h.self.get();
    if (!self || !self->alive()) return;
    Collider* other = h.other.get();
    // The objects that hear about a collider: its own and its rigidbody's.
    GameObject* listeners[2] = {self->gameObject(), nullptr};
    if (Rigidbody* rb = self->attachedRigidbody())
        if (rb->gameObject() != listeners[0]) listeners[1] = rb->gameObject();
    std::vector<Behaviour*> behaviours;
    // The shared buffer is empty while this runs, so a hook that leads to another Deliver fills a
    // list of its own.
    behaviours.swap(BehaviourScratch());
    for (GameObject* go : listeners) {
        if (!go || !go->alive() || !go->activeInHierarchy()) continue;
        behaviours.clear();
        for (auto& c : go->components())
            if (c->alive())
                if (auto* b = ComponentCast<Behaviour>(c.get())) behaviours.push_back(b);
        for (Behaviour* b : behaviours) {
            // Asked again just before each call, since a hook called a moment ago may have
            // destroyed this one.
            if (!b->alive()) continue;
            switch (h.kind) {
                case PendingHook::TriggerEnter: b->OnTriggerEnter(other); break;
                case PendingHook::TriggerStay: b->OnTriggerStay(other); break;
                case PendingHook::TriggerExit: b->OnTriggerExit(other); break;
                case PendingHook::CollisionEnter: b->OnCollisionEnter(&h.collision); break;
                case PendingHook::CollisionStay: b->OnCollisionStay(&h.collision); break;
                case PendingHook::CollisionExit: b->OnCollisionExit(&h.collision); break;
            }
        }
    }
    behaviours.clear();
    behaviours.swap(BehaviourScratch());
}

// One touching point in one manifold. The manifold pointer and contact index hold only until
// Bullet steps again; order is the place in the list as found and settles ties in the sort.
struct FoundContact {
    Collider* a;
    Collider* b;
    btPersistentManifold* m;
    int contact;
    size_t order;
    std::pair<int, int> key;
};

// The step's buffers, kept from step to step so that a steady step
// allocates nothing: the hooks are slots used again (their contact lists
// keep their room), the found contacts and one pair's contacts a list each.
std::vector<FoundContact>& FoundScratch() {
    static std::vector<FoundContact> list;
    return list;
}
std::vector<PendingHook>& HookScratch() {
    static std::vector<PendingHook> list;
    return list;
}
std::vector<ContactPoint>& ContactScratch() {
    static std::vector<ContactPoint> list;
    return list;
}

}  // namespace

// Compares the pairs touching now with those of the last step. New pairs enter, known ones stay,
// and those not seen any more exit. All hooks are queued first and delivered at the end, because
// game code may destroy colliders or step the world.
void PhysicsWorld::Events() {
    for (auto& [k, p] : pairs) p.seen = false;
    // (Taken out while in use: a hook that steps the world gets its own.)
    std::vector<PendingHook> hooks;
    hooks.swap(HookScratch());
    size_t used = 0;
    auto hook = [&hooks, &used](PendingHook::Kind kind, Collider* self, Collider* other) -> PendingHook& {
        // Slots are used again from step to step, so every field must be reset here. The returned
        // reference holds only until the next call, which may move the vector: fill one side of a
        // pair before asking for the other.
        if (used == hooks.size()) hooks.emplace_back();
        PendingHook& h = hooks[used++];
        h.kind = kind;
        h.self = self;
        h.other = other;
        h.collision.collider = nullptr;
        h.collision.rigidbody = nullptr;
        h.collision.relativeVelocity = Vector3::zero;
        h.collision.impulse = Vector3::zero;
        h.collision.contacts.clear();
        return h;
    };
    std::vector<FoundContact> found;
    found.swap(FoundScratch());
    found.clear();
    std::vector<ContactPoint> cps;
    cps.swap(ContactScratch());
    using Found = FoundContact;
    int n = dispatcher->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        int points = m->getNumContacts();
        for (int k = 0; k < points; ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            // Bullet also keeps points that are still slightly apart, for shapes about to meet.
            // Only a distance of 0 or less counts as touching.
            if (pt.getDistance() > 0.0f) continue;
            Collider* a = ColliderOf(m->getBody0(), pt.m_index0);
            Collider* b = ColliderOf(m->getBody1(), pt.m_index1);
            if (!Usable(a) || !Usable(b) || a == b) continue;
            found.push_back({a, b, m, k, found.size(), Key(a, b)});
        }
    }
    // Deterministic order: by pair key, then as found (a total order, so no
    // stable sort and its temporary buffer are needed).
    std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    });
    // One pass per pair: the run of its contacts in the sorted list.
    for (size_t first = 0; first < found.size();) {
        // Contacts of one pair lie side by side after sorting. Keys (2,5), (2,5), (2,9) make a run
        // of two and a run of one. A pair of compounds can have several manifolds, and this
        // gathers them into one hook.
        const auto key = found[first].key;
        size_t last = first + 1;
        while (last < found.size() && found[last].key == key) ++last;
        const Found* runBegin = found.data() + first;
        const Found* runEnd = found.data() + last;
        // Moved on before the checks below, whose continue would otherwise look at the same run
        // forever.
        first = last;
        Collider* a = runBegin->a;
        Collider* b = runBegin->b;
        bool trigger = a->isTrigger() || b->isTrigger();
        Rigidbody* ra = a->attachedRigidbody();
        Rigidbody* rbB = b->attachedRigidbody();
        // Pairs left out here are not marked as seen either, so one that was touching before and
        // no longer qualifies is reported as ended.
        if (trigger && !ra && !rbB) continue;
        if (!trigger) {
            bool dynA = ra && !ra->isKinematic();
            bool dynB = rbB && !rbB->isKinematic();
            if (!dynA && !dynB) continue;
        }
        auto it = pairs.find(key);
        bool entered = it == pairs.end();
        // Remembers whether this is a trigger pair, since at the exit the colliders may no longer
        // be there to ask.
        if (entered) it = pairs.emplace(key, PairState{a, b, trigger, false}).first;
        it->second.seen = true;
        if (trigger) {
            auto kind = entered ? PendingHook::TriggerEnter : PendingHook::TriggerStay;
            hook(kind, a, b);
            hook(kind, b, a);
        } else {
            auto kind = entered ? PendingHook::CollisionEnter : PendingHook::CollisionStay;
            Vector3 va = ra ? ra->velocity() : Vector3::zero;
            Vector3 vb = rbB ? rbB->velocity() : Vector3::zero;
            Vector3 impulse = Vector3::zero;
            cps.clear();
            for (const Found* f = runBegin; f != runEnd; ++f) {
                const btManifoldPoint& pt = f->m->getContactPoint(f->contact);
                // The run's a and b come from its first contact, but another manifold of the same
                // pair may hold them the other way round. This decides for each point which side
                // is a.
                bool aFirst = ColliderOf(f->m->getBody0(), pt.m_index0) == a;
                ContactPoint cp;
                cp.point = FromBt(aFirst ? pt.getPositionWorldOnA() : pt.getPositionWorldOnB());
                // Bullet's normal points from B to A.
                Vector3 nrm = FromBt(pt.m_normalWorldOnB);
                cp.normal = aFirst ? nrm : -nrm;
                cp.separation = pt.getDistance();
                cp.thisCollider = a;
                cp.otherCollider = b;
                cps.push_back(cp);
                // Sums the normal impulses only, without friction. Two points that each push up
                // with 3 give 6 along the normal.
                impulse = impulse + cp.normal * pt.getAppliedImpulse();
            }
            PendingHook& ha = hook(kind, a, b);
            ha.collision.collider = b;
            ha.collision.rigidbody = rbB;
            // The speed of the other side as seen from self: a falling at (0, -5, 0) onto
            // something at rest gets (0, 5, 0), and b gets the opposite.
            ha.collision.relativeVelocity = vb - va;
            ha.collision.impulse = impulse;
            ha.collision.contacts.assign(cps.begin(), cps.end());
            PendingHook& hb = hook(kind, b, a);
            hb.collision.collider = a;
            hb.collision.rigidbody = ra;
            hb.collision.relativeVelocity = va - vb;
            hb.collision.impulse = -impulse;
            // The other side gets its own copy with the colliders swapped and the normal turned
            // round, so each listener reads the contact from its own point of view.
            for (auto cp : cps) {
                std::swap(cp.thisCollider, cp.otherCollider);
                cp.normal = -cp.normal;
                hb.collision.contacts.push_back(cp);
            }
        }
    }
    // Pairs not seen this step have ended.
    for (auto it = pairs.begin(); it != pairs.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        auto kind = it->second.trigger ? PendingHook::TriggerExit : PendingHook::CollisionExit;
        Collider* a = it->second.a.get();
        Collider* b = it->second.b.get();
        PendingHook& ha = hook(kind, a, b);
        ha.collision.collider = b;
        ha.collision.rigidbody = b && b->alive() ? b->attachedRigidbody() : nullptr;
        PendingHook& hb = hook(kind, b, a);
        hb.collision.collider = a;
        hb.collision.rigidbody = a && a->alive() ? a->attachedRigidbody() : nullptr;
        it = pairs.erase(it);
    }
    // The list is local by now and the pair table is complete, so a hook may add, destroy or even
    // simulate without disturbing this loop.
    for (size_t i = 0; i < used; ++i) Deliver(hooks[i]);
    // The slots keep their room but let go of the colliders.
    for (size_t i = 0; i < used; ++i) {
        hooks[i].self = nullptr;
        hooks[i].other = nullptr;
    }
    hooks.swap(HookScratch());
    found.clear();
    found.swap(FoundScratch());
    cps.clear();
    cps.swap(ContactScratch());
}

// ---------------------------------------------------------------------------
// Components' registration
// ---------------------------------------------------------------------------

void Collider::OnEnable() {
    auto& w = World();
    // Enabling twice keeps the first record. Nothing is built in Bullet here; the record waits in
    // the pending list for the next flush.
    if (w.Find(this)) return;
    auto rec = w.NewColliderRec();
    rec->collider = this;
    rec->tag = {ObjectTag::Standalone, rec.get()};
    // Asked once and kept, since the syncs skip wheels for every collider they walk. A wheel also
    // stands in a list of its own.
    rec->wheel = dynamic_cast<WheelCollider*>(this) != nullptr;
    rec->order = w.nextColliderOrder++;
    PhysicsWorldAccess::Impl(this) = rec.get();
    if (rec->wheel) w.wheels.push_back(rec.get());
    w.colliders.push_back(std::move(rec));
    w.pendingColliders.push_back(w.colliders.back().get());
    w.structureDirty = true;
}
void Collider::OnDisable() { World().Remove(this); }
void Collider::OnDestroy() { World().Remove(this); }
Collider::~Collider() {
    if (impl_) World().Remove(this);
}
// Only leaves a note, so several settings changed in a row cost one rebuild. A collider that is
// not registered needs none, because its shape is built from the current values after it is
// enabled.
void Collider::Changed() {
    if (auto* rec = World().Find(this)) {
        rec->dirty = true;
        World().pendingColliders.push_back(rec);
        World().structureDirty = true;
    }
}
void Collider::Refresh() { Changed(); }
void Collider::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    Changed();
}
void Collider::SetMaterial(const PhysicMaterial& m) {
    material_ = m;
    Changed();
}
// Walking up the parents is repeated only when one of two counters has changed: the one for new
// parents anywhere, and the one for rigidbodies. Both are global, so any such change makes each
// collider search once more.
Rigidbody* Collider::attachedRigidbody() const {
    const uint64_t parenting = Transform::parentingVersion();
    if (attachedParenting_ != parenting || attachedBodies_ != g_rigidbodyEnableClock) {
        attached_ = FindAttachedRigidbody();
        attachedParenting_ = parenting;
        attachedBodies_ = g_rigidbodyEnableClock;
    }
    return attached_;
}
// The nearest active body wins, starting with the collider's own object; a disabled one is passed
// over. SyncStructure follows the same rule, and the two must agree on whose collider this is.
Rigidbody* Collider::FindAttachedRigidbody() const {
    for (Transform* t = transform(); t; t = t->parent()) {
        Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>();
        if (rb && rb->isActiveAndEnabled()) return rb;
    }
    return nullptr;
}

namespace {
// The collider's world AABB (built on demand).
bool ColliderAabb(const Collider* c, btVector3& mn, btVector3& mx) {
    auto& w = World();
    // Pending changes are built first, so bounds asked for right after a move or a resize are
    // already the new ones. This can rebuild bodies, so it is more than a plain read.
    w.Flush();
    ColliderRec* rec = w.Find(const_cast<Collider*>(c));
    if (!rec || !rec->shape) return false;
    btTransform tr;
    if (rec->object) {
        tr = rec->object->getWorldTransform();
    } else if (rec->owner && rec->owner->body && rec->childIndex >= 0 && rec->owner->compound &&
               rec->childIndex < rec->owner->compound->getNumChildShapes()) {
        // A child of a compound has no object. Its pose is the body's pose times the child's place
        // in it, both measured from the centre of mass.
        tr = rec->owner->body->getWorldTransform() * rec->owner->compound->getChildTransform(rec->childIndex);
    } else {
        return false;
    }
    rec->shape->getAabb(tr, mn, mx);
    return true;
}
}  // namespace

Vector3 Collider::boundsCenter() const {
    btVector3 mn, mx;
    // A collider without a shape in the world, such as a disabled one or a wheel, answers with its
    // position here and with size zero below.
    if (!ColliderAabb(this, mn, mx)) return transform()->position();
    return FromBt((mn + mx) * 0.5f);
}
Vector3 Collider::boundsSize() const {
    btVector3 mn, mx;
    if (!ColliderAabb(this, mn, mx)) return Vector3::zero;
    return FromBt(mx - mn);
}
// Exact for boxes and spheres; other colliders answer with the nearest point of their bounding
// box. A point inside is returned unchanged in each case.
Vector3 Collider::ClosestPoint(const Vector3& position) const {
    if (auto* b = dynamic_cast<const BoxCollider*>(this)) {
        // Clamped in the box's own space, where turning and scale are already taken out, so the
        // plain size applies. For a box of size 2 the local point (3, 0.5, 0) becomes (1, 0.5, 0).
        Vector3 l = transform()->InverseTransformPoint(position) - b->center();
        Vector3 h = b->size() * 0.5f;
        l = Vector3(std::clamp(l.x, -h.x, h.x), std::clamp(l.y, -h.y, h.y), std::clamp(l.z, -h.z, h.z));
        return transform()->TransformPoint(l + b->center());
    }
    if (auto* s = dynamic_cast<const SphereCollider*>(this)) {
        Vector3 c = transform()->TransformPoint(s->center());
        Vector3 sc = transform()->lossyScale();
        float r = s->radius() * std::max({std::fabs(sc.x), std::fabs(sc.y), std::fabs(sc.z)});
        Vector3 d = position - c;
        // Past this test the distance is greater than r, so the direction normalized below is not
        // of zero length.
        if (d.magnitude() <= r) return position;
        return c + d.normalized() * r;
    }
    Vector3 mn = boundsMin(), mx = boundsMax();
    return Vector3(std::clamp(position.x, mn.x, mx.x), std::clamp(position.y, mn.y, mx.y),
                   std::clamp(position.z, mn.z, mx.z));
}

// Takes over the arrays given by value. The old shape stays in use until the next flush builds the
// new one.
void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    Changed();
}

GameObject* Collision::gameObject() const { return collider && collider->alive() ? collider->gameObject() : nullptr; }
Transform* Collision::transform() const { return collider && collider->alive() ? collider->transform() : nullptr; }

// ---- joints ----
Joint::Joint(const Joint& other)
    : Behaviour(other),
      connectedBody_(other.connectedBody_),
      anchor_(other.anchor_),
      connectedAnchor_(other.connectedAnchor_),
      autoConfigure_(other.autoConfigure_),
      axis_(other.axis_),
      breakForce_(other.breakForce_),
      enableCollision_(other.enableCollision_) {}
Joint::~Joint() {
    if (impl_) World().Remove(this);
}
// Makes the record only; the constraint is built in SyncStructure, which looks at each joint's own
// dirty flag, so structureDirty need not be raised.
void Joint::OnEnable() {
    auto& w = World();
    if (w.Find(this)) return;
    auto rec = std::make_unique<JointRec>();
    rec->joint = this;
    impl_ = rec.get();
    w.joints.push_back(std::move(rec));
}
void Joint::OnDisable() { World().Remove(this); }
void Joint::OnDestroy() { World().Remove(this); }
void Joint::Changed() {
    if (auto* rec = World().Find(this)) rec->dirty = true;
}
// The force on the joint's own body as the solver last wrote it. Zero while the joint has no
// constraint, for example when it still waits for its other body.
Vector3 Joint::currentForce() const {
    auto* rec = World().Find(const_cast<Joint*>(this));
    if (!rec || !rec->constraint) return Vector3::zero;
    const btJointFeedback* fb = rec->constraint->getJointFeedback();
    if (!fb) return Vector3::zero;
    return FromBt(fb->m_appliedForceBodyA);
}
float HingeJoint::angle() const {
    auto* rec = World().Find(const_cast<HingeJoint*>(this));
    if (!rec || !rec->constraint) return 0.0f;
    // The cast relies on RebuildJoint making a btHingeConstraint for every HingeJoint. Whoever
    // changes the constraint type there has to change this line too.
    auto* h = static_cast<btHingeConstraint*>(rec->constraint.get());
    return h->getHingeAngle() * Mathf::Rad2Deg;
}

}  // namespace Platform
