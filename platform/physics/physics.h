#pragma once
// Scene queries and world settings of the physics engine (on Bullet).
//
// The world steps once per fixed step of the frame pipeline (0.02 s of scaled
// time), after the fixed updates: transforms moved by game code are pushed
// into the world, wheels cast their rays and apply their forces, the world
// steps, body poses are written back to their transforms, and the trigger and
// collision hooks run (enter, stay, exit). Same inputs, same poses, bit for
// bit: the world is rebuilt at every Engine::Init and nothing is threaded.
//
// Layers: a collider is on its object's layer (read live). Two colliders
// touch only when the collision matrix lets their layers collide and the pair
// is not ignored. Queries filter by a layer mask (bit n = layer n) and by
// QueryTriggerInteraction.
//
// Triggers: a pair with a trigger collider reports OnTriggerEnter / Stay /
// Exit when at least one of the two has a rigidbody (kinematic counts).
// Hooks go to the behaviours on each collider's object, and on the
// rigidbody's object when that is another one. A pair whose collider is
// disabled, deactivated or destroyed while inside reports its exit in the
// next step (once, to the side that is still alive).
#include <vector>

#include "platform/core/math.h"

namespace Platform {

class Collider;
class Rigidbody;
class Transform;

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;  // valid until the collider is destroyed
    int triangleIndex = -1;        // mesh colliders; -1 otherwise
    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

// Masks by layer number.
struct LayerMask {
    static constexpr int Everything = -1;
    static constexpr int Bit(int layer) { return static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u)); }
    static constexpr int DefaultRaycastLayers = ~(1 << 2);  // all but "Ignore Raycast"
};

class Physics {
public:
    static constexpr float kInfinity = Mathf::Infinity;

    static Vector3 gravity();  // (0, -9.81, 0) at every engine start
    static void SetGravity(const Vector3& g);
    // Triggers answer queries with UseGlobal while this is on (default on).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // ---- the 32-layer collision matrix (all pairs collide at every engine start) ----
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // The layers a layer collides with, as a mask.
    static int GetLayerCollisionMask(int layer);
    // One pair of colliders; cleared when either is destroyed.
    static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    static bool GetIgnoreCollision(Collider* a, Collider* b);

    // ---- queries; direction need not be unit length ----
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        int layerMask = LayerMask::DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = LayerMask::DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = kInfinity,
                                              int layerMask = LayerMask::DefaultRaycastLayers,
                                              QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                         int layerMask = LayerMask::DefaultRaycastLayers,
                         QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // A sphere swept from origin; distance is how far the centre travelled,
    // point where it first touches. A collider the sphere already overlaps
    // at the origin is not reported.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = LayerMask::DefaultRaycastLayers,
                           QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                                 float maxDistance = kInfinity,
                                                 int layerMask = LayerMask::DefaultRaycastLayers,
                                                 QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the sphere, in creation order.
    static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius,
                                                int layerMask = LayerMask::Everything,
                                                QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const Vector3& position, float radius, int layerMask = LayerMask::DefaultRaycastLayers,
                            QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

    // Pushes moved transforms and changed colliders into the world now (the
    // queries and the step do this themselves).
    static void SyncTransforms();
    // Steps the world by dt outside the frame pipeline (bare tools and tests).
    static void Simulate(float dt);
    // Number of fixed physics steps taken since the engine started.
    static long stepCount();
};

}  // namespace Platform
