/*
 * Answers scene queries (rays, sphere sweeps, overlaps) and holds the global collision settings,
 * all against the one physics world returned by World(). A query flushes the world, runs a Bullet
 * callback and turns what it gathers into RaycastHits or colliders. Filtering has two stages:
 * Admit drops whole objects before the exact test, and AdmitCollider judges the single collider
 * once a hit tells which child was struck. Results are keyed by collider instance id, so a
 * collider appears once however many contacts it gives, and the order does not depend on how
 * Bullet visits objects.
 */
#include "platform/physics/physics.h"

#include <algorithm>
#include <map>
#include <cstdio>

#include "platform/core/debug.h"
#include "platform/physics/physics_world.h"

namespace Platform {

// A hit can be kept after its collider is destroyed; the alive check then gives null instead of
// asking a dead collider for its body.
Rigidbody* RaycastHit::rigidbody() const {
    return collider && collider->alive() ? collider->attachedRigidbody() : nullptr;
}
Transform* RaycastHit::transform() const {
    return collider && collider->alive() ? collider->transform() : nullptr;
}

namespace {

// The global setting is read when the query runs, so a change affects the next query. Any value
// other than UseGlobal and Collide leaves triggers out.
bool HitsTriggers(QueryTriggerInteraction q) {
    if (q == QueryTriggerInteraction::UseGlobal) return World().queriesHitTriggers;
    return q == QueryTriggerInteraction::Collide;
}

// Whether a query sees an object at all (the mask and triggers are checked
// per collider after the hit, as a compound mixes children).
bool Admit(const btCollisionObject* obj, int layerMask, bool triggers) {
    auto* tag = static_cast<ObjectTag*>(obj->getUserPointer());
    if (!tag) return false;
    // A standalone object stands for one collider, so its trigger flag and layer can be settled
    // here, before any exact test.
    if (tag->kind == ObjectTag::Standalone) {
        auto* rec = static_cast<ColliderRec*>(tag->rec);
        Collider* c = rec->collider;
        if (!c->alive()) return false;
        if (c->isTrigger() && !triggers) return false;
        // The layer's bit is shifted down to bit 0: a mask of 4 admits layer 2 and nothing else.
        // The & 31 keeps the shift within the width of an int.
        return (layerMask >> (c->gameObject()->layer() & 31)) & 1;
    }
    // A body may mix layers and triggers among its children, so it passes as long as it has any;
    // the callbacks ask AdmitCollider afterwards.
    auto* b = static_cast<BodyRec*>(tag->rec);
    if (b->children.empty()) return false;
    return true;
}

// Null is accepted as input because the callbacks pass on the result of ColliderOf unchecked.
bool AdmitCollider(const Collider* c, int layerMask, bool triggers) {
    if (!c || !c->alive()) return false;
    if (c->isTrigger() && !triggers) return false;
    return (layerMask >> (c->gameObject()->layer() & 31)) & 1;
}

// For a body the triangle index field carries the child index, as BroadRay fills it in; a body hit
// without shape info counts as child 0. Other objects give -1.
int ChildOf(const btCollisionWorld::LocalShapeInfo* info, const btCollisionObject* obj) {
    auto* tag = static_cast<ObjectTag*>(obj->getUserPointer());
    if (!tag || tag->kind != ObjectTag::Body) return -1;
    return info ? info->m_triangleIndex : 0;
}

// The hit of a ray from `from` to `to` on collider c, as a query reports it.
RaycastHit HitOf(const btCollisionWorld::LocalRayResult& r, bool normalInWorld, Collider* c, const btVector3& from,
                 const btVector3& to) {
    RaycastHit h;
    h.collider = c;
    // The fraction runs along from..to, so on a 20 m ray a fraction of 0.25 gives a point and a
    // distance 5 m from the origin.
    h.point = FromBt(from.lerp(to, r.m_hitFraction));
    const btCollisionObject* obj = r.m_collisionObject;
    // Bullet hands over some normals in the object's local space; those need the object's
    // rotation, while world normals must not be turned twice.
    btVector3 n = normalInWorld ? r.m_hitNormalLocal : obj->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    h.normal = FromBt(n.normalized());
    h.distance = (to - from).length() * r.m_hitFraction;
    if (dynamic_cast<MeshCollider*>(c) && r.m_localShapeInfo) h.triangleIndex = r.m_localShapeInfo->m_triangleIndex;
    return h;
}

// Collects the nearest hit on each collider along the whole ray. The closest fraction is returned
// unchanged, since lowering it would make Bullet skip the colliders behind the first hit.
struct AllRays : btCollisionWorld::RayResultCallback {
    int mask;
    bool triggers;
    btVector3 from, to;
    std::map<int, RaycastHit> best;  // by collider id: nearest hit on each
    AllRays(int m, bool t, const btVector3& f, const btVector3& e) : mask(m), triggers(t), from(f), to(e) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Admit(static_cast<btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        const btCollisionObject* obj = r.m_collisionObject;
        int child = ChildOf(r.m_localShapeInfo, obj);
        Collider* c = World().ColliderOf(obj, child);
        if (!AdmitCollider(c, mask, triggers)) return m_closestHitFraction;
        RaycastHit h = HitOf(r, normalInWorld, c, from, to);
        auto it = best.find(c->GetInstanceID());
        // One collider can report several hits, for example on different triangles of a mesh; the
        // nearest one stays.
        if (it == best.end() || h.distance < it->second.distance) best[c->GetInstanceID()] = h;
        // Bullet's hasHit() looks at this pointer, so it is set although the results live in best.
        m_collisionObject = obj;
        return m_closestHitFraction;
    }
};

// The nearest admitted hit only (ties to the lower collider id, as the
// sorted list of all hits has it first): a single ray allocates nothing.
struct NearestRay : btCollisionWorld::RayResultCallback {
    int mask;
    bool triggers;
    btVector3 from, to;
    bool found = false;
    RaycastHit best;
    NearestRay(int m, bool t, const btVector3& f, const btVector3& e) : mask(m), triggers(t), from(f), to(e) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Admit(static_cast<btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        const btCollisionObject* obj = r.m_collisionObject;
        int child = ChildOf(r.m_localShapeInfo, obj);
        Collider* c = World().ColliderOf(obj, child);
        if (!AdmitCollider(c, mask, triggers)) return m_closestHitFraction;
        // The distance is worked out before HitOf, so a hit that loses skips the rest of the
        // conversion.
        const float distance = (to - from).length() * r.m_hitFraction;
        // With two hits at distance 5 on colliders 12 and 9, collider 9 wins whichever comes
        // first. For this the closest fraction has to stay as it is, or an equal hit could be
        // pruned before it is compared.
        if (found && (distance > best.distance ||
                      (distance == best.distance && c->GetInstanceID() >= best.collider->GetInstanceID())))
            return m_closestHitFraction;
        found = true;
        best = HitOf(r, normalInWorld, c, from, to);
        m_collisionObject = obj;
        return m_closestHitFraction;
    }
};

std::vector<RaycastHit> Sorted(std::map<int, RaycastHit>& best) {
    std::vector<RaycastHit> out;
    for (auto& [id, h] : best) out.push_back(h);
    // Ids are unique in the map, so the id settles every tie in distance and the order is fully
    // determined.
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    return out;
}

std::vector<RaycastHit> RayAll(const Vector3& origin, const Vector3& direction, float maxDistance, int mask,
                               QueryTriggerInteraction q) {
    auto& w = World();
    w.Flush();
    Vector3 d = direction.normalized();
    // Without a direction there is no ray. The negated comparison also turns away a NaN distance,
    // which a plain <= 0 test would let through.
    if (d.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return {};
    // An infinite distance would give an endpoint Bullet cannot work with, so the reach is capped
    // at 1e6 units.
    float len = std::min(maxDistance, 1e6f);
    btVector3 from = ToBt(origin), to = ToBt(origin + d * len);
    AllRays cb(mask, HitsTriggers(q), from, to);
    w.RayTest(from, to, cb);
    return Sorted(cb.best);
}

// The sweep counterpart of AllRays: nearest hit per collider, with the closest fraction left alone
// so that farther colliders are still reported.
struct AllSweeps : btCollisionWorld::ConvexResultCallback {
    int mask;
    bool triggers;
    btVector3 from, to;
    std::map<int, RaycastHit> best;
    AllSweeps(int m, bool t, const btVector3& f, const btVector3& e) : mask(m), triggers(t), from(f), to(e) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Admit(static_cast<btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        const btCollisionObject* obj = r.m_hitCollisionObject;
        auto* tag = static_cast<ObjectTag*>(obj->getUserPointer());
        int child = tag && tag->kind == ObjectTag::Body && r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
        Collider* c = World().ColliderOf(obj, child);
        if (!AdmitCollider(c, mask, triggers)) return m_closestHitFraction;
        // CharacterController::Move depends on this, as its sphere starts inside its own capsule.
        // OverlapSphere is the query for colliders already touched.
        if (r.m_hitFraction <= 0.0f) return m_closestHitFraction;  // overlapping at the start
        RaycastHit h;
        h.collider = c;
        // Despite its name, Bullet gives this point in world space for a convex sweep, so no
        // transform is applied.
        h.point = FromBt(r.m_hitPointLocal);
        btVector3 n = normalInWorld ? r.m_hitNormalLocal : obj->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        h.normal = FromBt(n.normalized());
        // This is how far the sphere's centre travels, not the distance to the contact point: a
        // sphere of radius 0.5 starting 10 m from a wall and moving straight at it reports about
        // 9.5.
        h.distance = (to - from).length() * r.m_hitFraction;
        auto it = best.find(c->GetInstanceID());
        if (it == best.end() || h.distance < it->second.distance) best[c->GetInstanceID()] = h;
        return m_closestHitFraction;
    }
};

std::vector<RaycastHit> SweepAll(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                                 int mask, QueryTriggerInteraction q) {
    auto& w = World();
    w.Flush();
    Vector3 d = direction.normalized();
    // A sweep needs a radius above zero; zero, negative and NaN radii give an empty result.
    if (d.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f) || !(radius > 0.0f)) return {};
    float len = std::min(maxDistance, 1e6f);
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + d * len));
    AllSweeps cb(mask, HitsTriggers(q), from.getOrigin(), to.getOrigin());
    w.world->convexSweepTest(&sphere, from, to, cb);
    return Sorted(cb.best);
}

// Gathers the colliders touching a probe sphere, keyed by id so that several contacts with one
// collider count once.
struct Overlaps : btCollisionWorld::ContactResultCallback {
    int mask;
    bool triggers;
    std::map<int, Collider*> found;
    Overlaps(int m, bool t) : mask(m), triggers(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Admit(static_cast<btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // w0 is the query sphere.
        const btCollisionObject* obj = w1->getCollisionObject();
        int child = index1;
        // The probe has no user pointer, whereas objects that pass Admit do. An untagged w1
        // therefore means Bullet handed the pair over the other way round, and the object and its
        // child index come from w0.
        auto* tag = static_cast<ObjectTag*>(obj->getUserPointer());
        if (!tag) {
            obj = w0->getCollisionObject();
            child = index0;
        }
        Collider* c = World().ColliderOf(obj, child);
        // Bullet can also report contacts with a small gap between the shapes; a distance above
        // zero is not an overlap.
        if (cp.getDistance() <= 0.0f && AdmitCollider(c, mask, triggers)) found[c->GetInstanceID()] = c;
        return 0;
    }
};

}  // namespace

Vector3 Physics::gravity() { return World().gravity; }
void Physics::SetGravity(const Vector3& g) {
    auto& w = World();
    w.gravity = g;
    w.world->setGravity(ToBt(g));
    // Bullet's world setter passes over sleeping bodies, so the new value is given to each body
    // that uses gravity, and activation wakes it to start moving under it.
    for (auto& b : w.bodies)
        if (b->body && b->rb->useGravity()) {
            b->body->setGravity(ToBt(g));
            b->body->activate(true);
        }
}
bool Physics::queriesHitTriggers() { return World().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { World().queriesHitTriggers = hit; }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Debug::LogError("IgnoreLayerCollision: layers must be 0..31");
        return;
    }
    auto& w = World();
    // Each layer has a row of 32 bits and the table is kept symmetric: for layers 2 and 5, bit 5
    // changes in row 2 and bit 2 in row 5. Writing one row alone would make the answer depend on
    // the order of the pair.
    unsigned b1 = 1u << layer2, b2 = 1u << layer1;
    if (ignore) {
        w.layerMask[layer1] &= ~b1;
        w.layerMask[layer2] &= ~b2;
    } else {
        w.layerMask[layer1] |= b1;
        w.layerMask[layer2] |= b2;
    }
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // A layer out of range counts as not ignored, without the error that IgnoreLayerCollision
    // logs.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return !World().LayersCollide(layer1, layer2);
}
// The layer wraps here instead of being refused, so 33 reads the row of layer 1.
int Physics::GetLayerCollisionMask(int layer) { return static_cast<int>(World().layerMask[layer & 31]); }

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!IsAlive(a) || !IsAlive(b)) return;
    int x = a->GetInstanceID(), y = b->GetInstanceID();
    // The smaller id goes first, so (7, 3) and (3, 7) both become the key (3, 7).
    // GetIgnoreCollision must build its key the same way.
    auto key = x < y ? std::make_pair(x, y) : std::make_pair(y, x);
    if (ignore) World().ignoredPairs.insert(key);
    else World().ignoredPairs.erase(key);
}
bool Physics::GetIgnoreCollision(Collider* a, Collider* b) {
    if (!IsAlive(a) || !IsAlive(b)) return false;
    int x = a->GetInstanceID(), y = b->GetInstanceID();
    return World().ignoredPairs.count(x < y ? std::make_pair(x, y) : std::make_pair(y, x)) > 0;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    RaycastHit h;
    return Raycast(origin, direction, h, maxDistance, layerMask, q);
}
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction q) {
    auto& w = World();
    w.Flush();
    Vector3 d = direction.normalized();
    if (d.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return false;
    float len = std::min(maxDistance, 1e6f);
    btVector3 from = ToBt(origin), to = ToBt(origin + d * len);
    NearestRay cb(layerMask, HitsTriggers(q), from, to);
    w.RayTest(from, to, cb);
    // On a miss, hit keeps whatever the caller had in it.
    if (!cb.found) return false;
    hit = cb.best;
    return true;
}
std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction q) {
    return RayAll(origin, direction, maxDistance, layerMask, q);
}
bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction q) {
    Vector3 d = end - start;
    // The length of d is the reach, so nothing beyond end is reported. Equal start and end give a
    // zero direction, which Raycast answers with false.
    return Raycast(start, d, hit, d.magnitude(), layerMask, q);
}
bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction q) {
    auto all = SweepAll(origin, radius, direction, maxDistance, layerMask, q);
    if (all.empty()) return false;
    // The list is sorted by distance, so its front is the nearest hit; the whole sweep is gathered
    // even though one hit is returned.
    hit = all.front();
    return true;
}
std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask, QueryTriggerInteraction q) {
    return SweepAll(origin, radius, direction, maxDistance, layerMask, q);
}
std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction q) {
    auto& w = World();
    w.Flush();
    if (!(radius >= 0.0f)) return {};
    // A zero radius is allowed and acts as a point test with a tiny sphere; negative and NaN radii
    // were turned away above.
    btSphereShape sphere(std::max(radius, 1e-4f));
    // The probe is not added to the world and gets no user pointer, which is how Overlaps tells it
    // from real objects.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
    Overlaps cb(layerMask, HitsTriggers(q));
    w.world->contactTest(&probe, cb);
    std::vector<Collider*> out;
    // The map yields ascending instance ids, so the result is not ordered by distance.
    for (auto& [id, c] : cb.found) out.push_back(c);
    return out;
}
bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask, QueryTriggerInteraction q) {
    return !OverlapSphere(position, radius, layerMask, q).empty();
}

// The queries above flush for themselves, so they need no call to this first.
void Physics::SyncTransforms() { World().Flush(); }
void Physics::Simulate(float dt) { World().Step(dt); }
long Physics::stepCount() { return World().steps; }

}  // namespace Platform
