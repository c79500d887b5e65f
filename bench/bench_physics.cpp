// One physics step of the player's vehicle with its trailer and 60 other
// four-wheeled vehicles on a flat ground, through the engine's physics world
// (transform sync, wheel rays and forces, Bullet, write-back, hooks), beside
// bare Bullet worlds stepping the same bodies with the same wheels.
//
// Every body stays awake in every world (each is woken once a simulated
// second, before Bullet would put it to sleep), as when the vehicles drive,
// and the player's truck stands with its engine off and every wheel of it
// and its trailer braked: the bare worlds have no drivetrain, and a rig left
// free would roll off into the cars.
//
// - BM_BareBulletStep: each wheel casts the engine's ray (BroadphaseRayTest:
//   Bullet's broadphase, the engine's box test) and steps the engine's own
//   suspension and tyre model (WheelModel) with the engine's wheel set-ups.
//   This is the baseline: the engine's figure over it is the cost of the
//   engine's layer (scene objects, transforms, look-ups, write-back, hooks).
// - BM_BareBulletStep_Springs: the same rays with a plain spring for each
//   wheel, no tyre: what Bullet itself costs under these bodies.
// - BM_BareBulletStep_BulletRayTest: the tyre model with the rays cast
//   through Bullet's own rayTest (its convex ray test for each box). That
//   test misses the 4 km ground box for many rays, so bodies come to rest on
//   the ground and their contacts are solved too.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/broadphase_ray.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/package/vehicle_scene.h"
#include "vehicle/truck_config.h"
#include "vehicle/vehicle_model_builder.h"

namespace {

constexpr int kOthers = 60;
constexpr float kDt = 0.02f;
constexpr int kWakeEvery = 50;  // steps: one simulated second

// The scene both kinds of world are made from: the player's tractor with a
// trailer at the origin, and a grid of cars ahead of it. Returns every
// rigidbody, the tractor's first and its trailer's second.
std::vector<Platform::Rigidbody*> BuildScene() {
    TruckConfig* config = nullptr;
    {
        Platform::Engine::BuildScope scope;
        config = Platform::GameObject::Create("TruckConfig")->AddComponent<TruckConfig>();
        config->UseShippedCatalogue();
    }
    auto* ground = Platform::GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<Platform::BoxCollider>()->SetSize({4000, 1, 4000});
    auto* player = VehicleModelBuilder::Build(*config->GetTruckDataFromID("1"))
                       ->GetComponent<VehiclePhysics::CarController>();
    VehiclePhysics::VehicleScene::RegisterPlayerVehicle(player);
    player->SetEngine(false);
    auto* trailer = VehicleModelBuilder::AttachNewTrailer(player, config->truckBodyList.front().get(), 0.5f);
    std::vector<Platform::Rigidbody*> bodies{player->GetComponent<Platform::Rigidbody>(),
                                             trailer->GetComponent<Platform::Rigidbody>()};
    // Parked: every wheel of the tractor and the trailer braked (the physics
    // step alone runs no controller to set the brakes), so that the rig does
    // not roll off into the cars.
    for (int i = 0; i < 2; ++i)
        for (auto* w : bodies[i]->GetComponentsInChildren<Platform::WheelCollider>()) w->SetBrakeTorque(40000.0f);
    for (int i = 0; i < kOthers; ++i) {
        auto* car = VehicleModelBuilder::Build(*config->GetTruckDataFromID("7"));
        car->transform()->SetPosition({-60.0f + (i % 10) * 12.0f, 0, 30.0f + (i / 10) * 12.0f});
        bodies.push_back(car->GetComponent<Platform::Rigidbody>());
    }
    return bodies;
}

void BM_VehicleWorldStep(benchmark::State& state) {
    Platform::Engine::Init();
    std::vector<Platform::Rigidbody*> bodies = BuildScene();
    for (int i = 0; i < kWakeEvery; ++i) Platform::Physics::Simulate(kDt);
    int n = 0;
    for (auto _ : state) {
        if (++n % kWakeEvery == 0)
            for (auto* rb : bodies) rb->WakeUp();
        Platform::Physics::Simulate(kDt);
    }
    Platform::Engine::Shutdown();
}
BENCHMARK(BM_VehicleWorldStep)->Unit(benchmark::kMicrosecond);

// What a bare world copies of the engine's scene once it has settled: each
// body's mass, inertia and centre of mass, its place (the root's, for its
// boxes), and each wheel's set-up, torques and place from the centre of mass.
struct BodySpec {
    btVector3 com, root, inertia;
    float mass = 0;
    std::vector<std::pair<btVector3, Platform::WheelModel>> wheels;
};

btVector3 Bt(const Platform::Vector3& v) { return btVector3(v.x, v.y, v.z); }

std::vector<BodySpec> SpecsOfTheScene() {
    Platform::Engine::Init();
    std::vector<BodySpec> specs;
    std::vector<Platform::Rigidbody*> bodies = BuildScene();
    for (int i = 0; i < kWakeEvery; ++i) Platform::Physics::Simulate(kDt);
    for (Platform::Rigidbody* rb : bodies) {
        BodySpec spec;
        const Platform::Vector3 com = rb->worldCenterOfMass();
        spec.com = Bt(com);
        spec.root = Bt(rb->transform()->position());
        spec.inertia = Bt(rb->inertiaTensor());
        spec.mass = rb->mass();
        for (auto* w : rb->GetComponentsInChildren<Platform::WheelCollider>()) {
            Platform::WheelModel m;
            m.radius = w->radius();
            m.mass = w->mass();
            m.suspensionDistance = w->suspensionDistance();
            m.spring = w->suspensionSpring();
            m.forceAppPointDistance = w->forceAppPointDistance();
            m.dampingRate = w->wheelDampingRate();
            m.forward = w->forwardFriction();
            m.sideways = w->sidewaysFriction();
            m.motorTorque = w->motorTorque();
            m.brakeTorque = w->brakeTorque();
            spec.wheels.emplace_back(Bt(w->transform()->TransformPoint(w->center()) - com), m);
        }
        specs.push_back(std::move(spec));
    }
    Platform::Engine::Shutdown();
    return specs;
}

// The wheel's ray: its own body left out, as the engine's wheels do.
struct BareWheelRay : btCollisionWorld::ClosestRayResultCallback {
    const btCollisionObject* self;
    BareWheelRay(const btVector3& f, const btVector3& t, const btCollisionObject* s)
        : ClosestRayResultCallback(f, t), self(s) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != self && ClosestRayResultCallback::needsCollision(proxy);
    }
};

enum class RayKind { Engine, Bullet };
enum class WheelKind { Tyre, Spring };

// The same bodies in bare Bullet: compound boxes with the engine's masses,
// inertias and centres of mass, the trailer on a 6-dof joint, and the
// engine's wheels.
template <RayKind kRays, WheelKind kWheels>
void BareBulletStep(benchmark::State& state) {
    std::vector<BodySpec> specs = SpecsOfTheScene();
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    const float g = 9.81f;
    world.setGravity(btVector3(0, -g, 0));
    btBoxShape groundShape(btVector3(2000, 0.5f, 2000));
    btCollisionObject groundObj;
    groundObj.setCollisionShape(&groundShape);
    groundObj.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    world.addCollisionObject(&groundObj);

    struct Body {
        std::unique_ptr<btBoxShape> box;
        std::unique_ptr<btCompoundShape> shape;
        std::unique_ptr<btDefaultMotionState> motion;
        std::unique_ptr<btRigidBody> body;
        std::vector<std::pair<btVector3, Platform::WheelModel>> wheels;
        float mass = 0;
    };
    std::vector<Body> bodies;
    // Boxes about the sizes of the tractor, the trailer and a car.
    const btVector3 halves[] = {{1.25f, 1.5f, 3.3f}, {1.25f, 1.0f, 6.5f}, {0.9f, 0.6f, 2.25f}};
    for (size_t i = 0; i < specs.size(); ++i) {
        const btVector3& half = halves[std::min<size_t>(i, 2)];
        Body b;
        b.box = std::make_unique<btBoxShape>(half);
        b.shape = std::make_unique<btCompoundShape>();
        const btVector3 boxAt = specs[i].root + btVector3(0, half.y() + 0.3f, 0) - specs[i].com;
        b.shape->addChildShape(btTransform(btQuaternion::getIdentity(), boxAt), b.box.get());
        b.motion = std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), specs[i].com));
        b.body = std::make_unique<btRigidBody>(specs[i].mass, b.motion.get(), b.shape.get(), specs[i].inertia);
        b.body->setSleepingThresholds(0.05f, 0.05f);  // the engine's
        world.addRigidBody(b.body.get());
        b.wheels = specs[i].wheels;
        b.mass = specs[i].mass;
        bodies.push_back(std::move(b));
    }
    const btTransform fa(btQuaternion::getIdentity(), btVector3(0, 1.25f, -1.6f));
    const btTransform fb(btQuaternion::getIdentity(), specs[0].com + fa.getOrigin() - specs[1].com);
    btGeneric6DofSpring2Constraint hitch(*bodies[0].body, *bodies[1].body, fa, fb);
    hitch.setAngularLowerLimit(btVector3(-0.26f, 1, -0.09f));
    hitch.setAngularUpperLimit(btVector3(0.26f, -1, 0.09f));
    world.addConstraint(&hitch, true);

    auto step = [&] {
        for (auto& b : bodies) {
            const btTransform& tr = b.body->getWorldTransform();
            const btQuaternion q = tr.getRotation();
            const Platform::Quaternion rotation(q.x(), q.y(), q.z(), q.w());
            const btVector3 upBt = tr.getBasis().getColumn(1);
            const Platform::Vector3 up(upBt.x(), upBt.y(), upBt.z());
            for (auto& [at, m] : b.wheels) {
                const btVector3 topBt = tr * at;
                btVector3 from, to;
                m.Ray(Platform::Vector3(topBt.x(), topBt.y(), topBt.z()), up, from, to);
                BareWheelRay ray(from, to, b.body.get());
                if constexpr (kRays == RayKind::Engine)
                    Platform::BroadphaseRayTest(broadphase, from, to, ray);
                else
                    world.rayTest(from, to, ray);
                if (!ray.hasHit()) continue;
                if constexpr (kWheels == WheelKind::Tyre) {
                    Platform::Vector3 force, app;
                    m.StepGrounded(*b.body, up, rotation, from, ray.m_hitPointWorld, ray.m_hitNormalWorld, nullptr, kDt,
                                   g, force, app);
                    b.body->applyForce(btVector3(force.x, force.y, force.z),
                                       btVector3(app.x, app.y, app.z) - b.body->getCenterOfMassPosition());
                } else {
                    const float r = m.radius, d = m.suspensionDistance;
                    const float springLength = std::clamp((ray.m_hitPointWorld - from).length() - 2 * r, 0.0f, d);
                    const btVector3 rel = ray.m_hitPointWorld - b.body->getCenterOfMassPosition();
                    const btVector3 v = b.body->getVelocityInLocalPoint(rel);
                    const btVector3 f = upBt * (m.spring.spring * (d - springLength)) - v * (b.mass * 0.5f / b.wheels.size());
                    b.body->applyForce(f, rel);
                }
            }
        }
        world.stepSimulation(kDt, 0);
    };
    for (int i = 0; i < kWakeEvery; ++i) step();
    int n = 0;
    for (auto _ : state) {
        if (++n % kWakeEvery == 0)
            for (auto& b : bodies) b.body->activate(true);
        step();
    }
    world.removeConstraint(&hitch);
    for (auto& b : bodies) world.removeRigidBody(b.body.get());
    world.removeCollisionObject(&groundObj);
}
// The engine's ray test and tyre model on bare Bullet: the baseline.
void BM_BareBulletStep(benchmark::State& state) { BareBulletStep<RayKind::Engine, WheelKind::Tyre>(state); }
BENCHMARK(BM_BareBulletStep)->Unit(benchmark::kMicrosecond);
// The engine's ray test with plain springs: Bullet's own share.
void BM_BareBulletStep_Springs(benchmark::State& state) { BareBulletStep<RayKind::Engine, WheelKind::Spring>(state); }
BENCHMARK(BM_BareBulletStep_Springs)->Unit(benchmark::kMicrosecond);
// Bullet's own rayTest with the tyre model.
void BM_BareBulletStep_BulletRayTest(benchmark::State& state) {
    BareBulletStep<RayKind::Bullet, WheelKind::Tyre>(state);
}
BENCHMARK(BM_BareBulletStep_BulletRayTest)->Unit(benchmark::kMicrosecond);

}  // namespace
