/*
 * Walks a ray through a Bullet broadphase and hands the hits to the caller's callback, testing
 * boxes here and leaving other shapes to Bullet. BroadphaseRayTest builds a BroadRay, whose
 * process runs for objects the broadphase finds along the ray; it asks the callback's filter,
 * splits a compound into children and tries Shape on each part. Shape settles boxes with RayBox
 * and declines the rest, which go to Bullet's single-object ray test. The callback's closest
 * fraction is shared throughout: it bounds later hits and ends the work at zero.
 */
#include "platform/physics/broadphase_ray.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

// Slab test of a ray (local space) against a box; entering hits only.
bool RayBox(const btVector3& o, const btVector3& d, const btVector3& h, float& t, btVector3& n) {
    // The ray is o + t * d with t from 0 to 1, so t is already the hit fraction. With h.x = 1, o.x
    // = -3 and d.x = 4 the x slab spans 0.5 to 1; if the other slabs hold the ray throughout, t is
    // 0.5 and the normal is -x.
    float tmin = 0.0f, tmax = 1.0f;
    int axis = -1;
    float sign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this slab would divide by nearly zero; it lies between the two faces
        // for its whole length or misses the box.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -h[i] || o[i] > h[i]) return false;
            continue;
        }
        float inv = 1.0f / d[i];
        float t1 = (-h[i] - o[i]) * inv, t2 = (h[i] - o[i]) * inv;
        float s = -1.0f;
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1.0f;
        }
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = s;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (axis < 0) return false;  // starts inside
    t = tmin;
    n = btVector3(0, 0, 0);
    n[axis] = sign;
    return true;
}

struct BroadRay : btBroadphaseRayCallback {
    btVector3 from, to;
    btCollisionWorld::RayResultCallback& cb;
    BroadRay(const btVector3& f, const btVector3& t, btCollisionWorld::RayResultCallback& c)
        : from(f), to(t), cb(c) {
        btVector3 dir = (to - from);
        if (dir.length2() > 0) dir.normalize();
        // Bullet's bounds test multiplies by the inverse direction, so a zero component gets a
        // huge finite value instead.
        btVector3 inv(dir[0] == 0 ? BT_LARGE_FLOAT : 1 / dir[0], dir[1] == 0 ? BT_LARGE_FLOAT : 1 / dir[1],
                      dir[2] == 0 ? BT_LARGE_FLOAT : 1 / dir[2]);
        m_rayDirectionInverse = inv;
        m_signs[0] = inv[0] < 0;
        m_signs[1] = inv[1] < 0;
        m_signs[2] = inv[2] < 0;
        m_lambda_max = dir.dot(to - from);
    }
    void Report(const btCollisionObject* obj, int child, float frac, const btVector3& normal) {
        btCollisionWorld::LocalShapeInfo info;
        info.m_shapePart = -1;
        info.m_triangleIndex = child;
        btCollisionWorld::LocalRayResult r(obj, child >= 0 ? &info : nullptr, normal, frac);
        cb.addSingleResult(r, true);
    }
    // True means the shape was a box and is dealt with, hit or miss; false asks the caller to use
    // Bullet.
    bool Shape(const btCollisionObject* obj, const btCollisionShape* shape, const btTransform& tr, int child) {
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            auto* box = static_cast<const btBoxShape*>(shape);
            btTransform inv = tr.inverse();
            // A rigid transform keeps fractions along the ray, so t found in box space also holds
            // in world space; only the normal must be turned back.
            btVector3 lo = inv * from, ld = inv.getBasis() * (to - from);
            float t;
            btVector3 n;
            if (RayBox(lo, ld, box->getHalfExtentsWithMargin(), t, n) && t <= cb.m_closestHitFraction)
                Report(obj, child, t, tr.getBasis() * n);
            return true;
        }
        return false;
    }
    bool process(const btBroadphaseProxy* proxy) override {
        if (cb.m_closestHitFraction == 0.0f) return false;
        auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!cb.needsCollision(obj->getBroadphaseHandle())) return true;
        const btCollisionShape* shape = obj->getCollisionShape();
        const btTransform& tr = obj->getWorldTransform();
        if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
            auto* comp = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < comp->getNumChildShapes(); ++i) {
                btTransform ct = tr * comp->getChildTransform(i);
                if (Shape(obj, comp->getChildShape(i), ct, i)) continue;
                // Other children through Bullet, one at a time, keeping the child index.
                btCollisionObjectWrapper wrap(nullptr, comp->getChildShape(i), obj, ct, -1, i);
                // Bullet sees the child as a lone shape, so this wrapper writes the child index
                // into each hit and copies the outer fraction back, keeping both callbacks pruning
                // at the same distance.
                struct Child : btCollisionWorld::RayResultCallback {
                    btCollisionWorld::RayResultCallback& outer;
                    int index;
                    Child(btCollisionWorld::RayResultCallback& o, int idx) : outer(o), index(idx) {
                        m_closestHitFraction = o.m_closestHitFraction;
                    }
                    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool inWorld) override {
                        btCollisionWorld::LocalShapeInfo info;
                        info.m_shapePart = -1;
                        info.m_triangleIndex = index;
                        btCollisionWorld::LocalRayResult rr(r.m_collisionObject, &info, r.m_hitNormalLocal, r.m_hitFraction);
                        btScalar f = outer.addSingleResult(rr, inWorld);
                        m_closestHitFraction = outer.m_closestHitFraction;
                        return f;
                    }
                } childCb(cb, i);
                btCollisionWorld::rayTestSingleInternal(btTransform(btQuaternion::getIdentity(), from),
                                                        btTransform(btQuaternion::getIdentity(), to), &wrap, childCb);
            }
            return true;
        }
        if (Shape(obj, shape, tr, -1)) return true;
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to), obj, shape, tr, cb);
        return true;
    }
};

}  // namespace

void BroadphaseRayTest(btBroadphaseInterface& broadphase, const btVector3& from, const btVector3& to,
                       btCollisionWorld::RayResultCallback& cb) {
    BroadRay ray(from, to, cb);
    // The zero extents make this a ray without thickness.
    broadphase.rayTest(from, to, ray, btVector3(0, 0, 0), btVector3(0, 0, 0));
}

}  // namespace Platform
