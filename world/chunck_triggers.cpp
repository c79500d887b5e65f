/*
 * Turns a vehicle driving through a portal box into a change of the current chunk. Start puts up
 * the box, the physics step reports entries to OnTriggerEnter, and Pass refuses unwanted ones
 * before it touches the world. A refused entry changes neither the world nor the timestamp.
 */
#include "world/chunck_triggers.h"

#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "world/building_manager.h"
#include "world/chunck.h"
#include "world/env_reference.h"
#include "world/navigation_manager.h"
#include "world/world_host.h"

using namespace Platform;

void ChunckPortalTrigger::Awake() { chunck = GetComponentInParent<Chunck>(true); }

void ChunckPortalTrigger::Start() {
    // The box is sized when the chunk's template has set it up.
    if (GetComponent<BoxCollider>()) return;
    auto* box = gameObject()->AddComponent<BoxCollider>();
    box->SetSize(boxSize);
    box->SetCenter(boxCenter);
    box->SetTrigger(true);
    // A chunk out of reach keeps its portals out of the physics world.
    if (!chunck) chunck = GetComponentInParent<Chunck>(true);
    if (chunck && !chunck->portalsLive()) box->SetEnabled(false);
}

void ChunckPortalTrigger::OnTriggerEnter(Collider* other) { Pass(other); }

namespace {
const Platform::Needs<ChunckPortalTrigger, WorldPlayerVehicle> kNeeds;
}

bool ChunckPortalTrigger::Pass(Component* collider) {
    if (!collider || !collider->gameObject() || !collider->gameObject()->CompareTag("Player")) return false;
    WorldPlayerVehicle* player = Platform::Bindings::Get<WorldPlayerVehicle>();
    const auto bodies = player ? player->BodyColliders() : std::vector<Component*>{};
    // Only the vehicle's first body collider counts, so one with several tagged colliders passes
    // once.
    if (bodies.empty() || bodies.front() != collider) return false;
    const bool enter = isEnter();
    if (enter) Debug::Log("ChunckEnterTrigger 11");
    if (!chunck) chunck = GetComponentInParent<Chunck>(true);  // the template adds it last
    Chunck* ck = chunck.get();
    if (!ck) return false;
    // Without guard rails the box can be reached from the wrong side, so the flattened heading
    // must lie within 90 degrees of the accepted direction. With node forward (0,0,1), an exit
    // accepts (0,0,-1); a heading of (0,0,1) is 180 degrees off and refused.
    if (EnvReference* env = ck->EnvRef(); env && env->noGuardrail) {
        Vector3 heading = collider->transform()->forward();
        heading.y = 0;
        Vector3 dir = transform()->forward() * (enter ? 1.0f : -1.0f);
        if (heading.magnitude() > 0 && Vector3::Angle(dir, heading) > 90.0f) return false;
    }
    BuildingManager* world = BuildingManager::Instance();
    if (!world || world->currentChunck.get() == ck) return false;
    if (enter) Debug::Log("ChunckEnterTrigger 22");
    // The two seconds run per trigger, from its own last accepted pass.
    if (Time::time() - lastTimestamp < 2.0) return false;
    if (enter) Debug::Log("ChunckEnterTrigger 33");
    world->DelayMoveWorld(ck);
    if (NavigationManager* nav = NavigationManager::Instance())
        nav->StartPath(transform()->position(), nav->endPoint());
    world->UpdateChunck(ck);
    // The cast holds because only ChunckEnterTrigger answers true from isEnter.
    if (enter) world->currentEnter = static_cast<ChunckEnterTrigger*>(this);
    lastTimestamp = Time::time();
    return true;
}
