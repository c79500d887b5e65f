#pragma once
// A ray through a Bullet broadphase: the objects whose bounds it crosses are
// tested one by one, boxes (alone or as children of a compound) by an exact
// slab test that reports entering hits only (Bullet's convex cast misses
// large boxes), every other shape through Bullet. A compound child's hit
// carries the child's index as its triangle index. The callback's
// needsCollision filters the objects and its closest fraction ends the walk.
// The physics world's ray queries and wheels use it; so can a bare Bullet
// world measured beside them.
#include <btBulletDynamicsCommon.h>

namespace Platform {

void BroadphaseRayTest(btBroadphaseInterface& broadphase, const btVector3& from, const btVector3& to,
                       btCollisionWorld::RayResultCallback& cb);

}  // namespace Platform
