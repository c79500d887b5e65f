#include "bus/bus_passenger.h"

#include "platform/core/game_object.h"
#include "platform/core/material.h"
#include "platform/core/time.h"
#include "platform/render/mesh.h"

using namespace Platform;

namespace {

const Color kCoats[] = {{0.8f, 0.25f, 0.2f, 1.0f}, {0.2f, 0.4f, 0.75f, 1.0f}, {0.3f, 0.6f, 0.3f, 1.0f},
                        {0.85f, 0.7f, 0.25f, 1.0f}, {0.5f, 0.3f, 0.6f, 1.0f}, {0.3f, 0.3f, 0.3f, 1.0f}};

void Part(GameObject* parent, const char* name, const Vector3& size, const Vector3& at, const Color& color) {
    GameObject* go = GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition(at);
    go->AddComponent<MeshFilter>()->mesh = Mesh::Box(size);
    go->AddComponent<MeshRenderer>()->sharedMaterial = Material::Plain(std::string("Passenger") + name, color);
}

}  // namespace

PassengerController* PassengerController::Build(Transform* parent, const Vector3& position, int look) {
    GameObject* go = GameObject::Create("Passenger", parent);
    go->transform()->SetPosition(position);
    const Color coat = kCoats[static_cast<unsigned>(look) % std::size(kCoats)];
    Part(go, "Legs", {0.4f, 0.8f, 0.25f}, {0.0f, 0.4f, 0.0f}, {0.15f, 0.15f, 0.2f, 1.0f});
    Part(go, "Body", {0.5f, 0.7f, 0.3f}, {0.0f, 1.15f, 0.0f}, coat);
    Part(go, "Head", {0.25f, 0.25f, 0.25f}, {0.0f, 1.65f, 0.0f}, {0.9f, 0.75f, 0.6f, 1.0f});
    return go->AddComponent<PassengerController>();
}

void PassengerController::WalkTo(const Vector3& target, float delay, std::function<void()> arrive) {
    // A fixed point of the world, kept relative to the parent so that it
    // moves with the world.
    Transform* parent = transform()->parent();
    const Vector3 local = parent ? parent->InverseTransformPoint(target) : target;
    WalkTo([parent = Ref<Transform>(parent), local] { return parent ? parent->TransformPoint(local) : local; }, delay,
           std::move(arrive));
}

void PassengerController::WalkTo(std::function<Vector3()> target, float delay, std::function<void()> arrive) {
    target_ = std::move(target);
    delay_ = delay;
    arrive_ = std::move(arrive);
    isMoveing = true;
}

void PassengerController::Update() {
    if (!isMoveing) return;
    const float dt = Time::deltaTime();
    if (delay_ > 0.0f) {
        delay_ -= dt;
        return;
    }
    const Vector3 goal = target_();
    Vector3 p = transform()->position();
    Vector3 to = goal - p;
    const float step = kWalkSpeed * dt;
    if (to.magnitude() <= step) {
        transform()->SetPosition(goal);
        isMoveing = false;
        if (auto done = std::move(arrive_)) done();
        return;
    }
    transform()->SetPosition(p + to.normalized() * step);
}
