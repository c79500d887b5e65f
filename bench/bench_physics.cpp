// One physics step of the player's vehicle with its trailer and 60 other
// four-wheeled vehicles on a flat ground, through the engine's physics world
// (transform sync, wheel rays and forces, Bullet, write-back, hooks), beside
// a bare Bullet world stepping the same bodies with the same wheel rays and
// spring forces. The bare step casts its rays exactly as the engine does
// (BroadphaseRayTest: Bullet's broadphase, the engine's box test); a second
// bare step casts them through Bullet's own rayTest. Read the ratios off the
// three times.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/broadphase_ray.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "vehicle/package/vehicle_scene.h"
#include "vehicle/truck_config.h"
#include "vehicle/vehicle_model_builder.h"

namespace {

constexpr int kOthers = 60;

void BM_VehicleWorldStep(benchmark::State& state) {
    Platform::Engine::Init();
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
    VehicleModelBuilder::AttachNewTrailer(player, config->truckBodyList.front().get(), 0.5f);
    for (int i = 0; i < kOthers; ++i) {
        auto* car = VehicleModelBuilder::Build(*config->GetTruckDataFromID("7"));
        car->transform()->SetPosition({-60.0f + (i % 10) * 12.0f, 0, 30.0f + (i / 10) * 12.0f});
    }
    for (int i = 0; i < 50; ++i) Platform::Physics::Simulate(0.02f);
    for (auto _ : state) Platform::Physics::Simulate(0.02f);
    Platform::Engine::Shutdown();
}
BENCHMARK(BM_VehicleWorldStep)->Unit(benchmark::kMicrosecond);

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

// The same bodies in bare Bullet: 62 compound boxes, the trailer on a 6-dof
// joint, four (trailer: six) rays a body and their spring forces per step.
template <RayKind kRays>
void BareBulletStep(benchmark::State& state) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity(btVector3(0, -9.81f, 0));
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
        std::vector<btVector3> wheels;  // local ray origins
        float k = 0, mass = 0;
    };
    std::vector<Body> bodies;
    auto add = [&](const btVector3& at, const btVector3& half, float mass, std::vector<btVector3> wheels) {
        Body b;
        b.box = std::make_unique<btBoxShape>(half);
        b.shape = std::make_unique<btCompoundShape>();
        b.shape->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, half.y() + 0.3f, 0)), b.box.get());
        btVector3 inertia;
        b.shape->calculateLocalInertia(mass, inertia);
        b.motion = std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), at));
        b.body = std::make_unique<btRigidBody>(mass, b.motion.get(), b.shape.get(), inertia);
        world.addRigidBody(b.body.get());
        b.wheels = std::move(wheels);
        b.mass = mass;
        b.k = mass * 9.81f / b.wheels.size() / 0.15f;
        bodies.push_back(std::move(b));
    };
    auto four = [](float x, float z) {
        return std::vector<btVector3>{{-x, 0.45f, z}, {x, 0.45f, z}, {-x, 0.45f, -z}, {x, 0.45f, -z}};
    };
    add(btVector3(0, 0, 0), btVector3(1.25f, 1.5f, 3.3f), 8500, {{-1, 0.67f, 1.9f}, {1, 0.67f, 1.9f}, {-1, 0.67f, -1.9f},
                                                               {1, 0.67f, -1.9f}, {-1, 0.67f, -3.3f}, {1, 0.67f, -3.3f}});
    add(btVector3(0, 0, -8), btVector3(1.25f, 1.0f, 6.5f), 21000,
        {{-1, 0.67f, -4.5f}, {1, 0.67f, -4.5f}, {-1, 0.67f, -5.8f}, {1, 0.67f, -5.8f}, {-1, 0.67f, -3.2f}, {1, 0.67f, -3.2f}});
    for (int i = 0; i < kOthers; ++i)
        add(btVector3(-60.0f + (i % 10) * 12.0f, 0, 30.0f + (i / 10) * 12.0f), btVector3(0.9f, 0.6f, 2.25f), 1100,
            four(0.78f, 1.35f));
    btTransform fa(btQuaternion::getIdentity(), btVector3(0, 1.25f, -1.6f));
    btTransform fb(btQuaternion::getIdentity(), btVector3(0, 1.25f, 5.2f));
    btGeneric6DofSpring2Constraint hitch(*bodies[0].body, *bodies[1].body, fa, fb);
    hitch.setAngularLowerLimit(btVector3(-0.26f, 1, -0.09f));
    hitch.setAngularUpperLimit(btVector3(0.26f, -1, 0.09f));
    world.addConstraint(&hitch, true);

    auto step = [&] {
        for (auto& b : bodies) {
            const btTransform& tr = b.body->getWorldTransform();
            btVector3 down = -tr.getBasis().getColumn(1);
            for (const auto& w : b.wheels) {
                btVector3 from = tr * w, to = from + down * 0.6f;
                BareWheelRay ray(from, to, b.body.get());
                if constexpr (kRays == RayKind::Engine)
                    Platform::BroadphaseRayTest(broadphase, from, to, ray);
                else
                    world.rayTest(from, to, ray);
                if (!ray.hasHit()) continue;
                float compression = 0.6f - (ray.m_hitPointWorld - from).length();
                btVector3 rel = ray.m_hitPointWorld - b.body->getCenterOfMassPosition();
                btVector3 v = b.body->getVelocityInLocalPoint(rel);
                btVector3 f = -down * (b.k * compression) - v * (b.mass * 0.5f / b.wheels.size());
                b.body->applyForce(f, rel);
            }
        }
        world.stepSimulation(0.02f, 0);
    };
    for (int i = 0; i < 50; ++i) step();
    for (auto _ : state) step();
    world.removeConstraint(&hitch);
    for (auto& b : bodies) world.removeRigidBody(b.body.get());
    world.removeCollisionObject(&groundObj);
}
// The engine's ray test through Bullet's broadphase: the baseline.
void BM_BareBulletStep(benchmark::State& state) { BareBulletStep<RayKind::Engine>(state); }
BENCHMARK(BM_BareBulletStep)->Unit(benchmark::kMicrosecond);
// Bullet's own rayTest (its convex ray test for each box).
void BM_BareBulletStep_BulletRayTest(benchmark::State& state) { BareBulletStep<RayKind::Bullet>(state); }
BENCHMARK(BM_BareBulletStep_BulletRayTest)->Unit(benchmark::kMicrosecond);

}  // namespace
