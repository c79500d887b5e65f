/*
 * Drives the player's vehicle along route splines by making it kinematic and letting a spline
 * mover carry it. SetPaths hands in the route's splines, TryMoveToNextPath builds a short entry
 * curve from the vehicle to a point on the current spline, and OnBeginMove moves the mover over
 * when that curve ends. Each Update runs PushRay, which turns obstacles, the route's end and road
 * rules into moveSpeed, roadSpeed and tempStop, before Drive turns those into the mover's speed
 * and CheckGround sets the height. OnDisable undoes what TryStartAutoDrive did to wheels, bodies
 * and layer collisions, so the two must be changed together.
 */
#include "world/player_ai_controller_v2.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/utilities/layer_enum.h"
#include "framework/utilities/math_util.h"
#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/mesh.h"
#include "platform/ui/canvas.h"
#include "vehicle/player.h"
#include "world/auto_drive_road_rule.h"
#include "world/building_manager.h"
#include "world/chunck.h"
#include "world/navigation_manager.h"
#include "world/world_host.h"

using namespace Platform;
using Platform::Splines::Spline;

namespace {

const Needs<PlayerAIControllerV2, WorldDrivingDisplay> kNeeds;

constexpr int kGroundMask = LayerEnum::Bit(LayerEnum::ELayer::Default);
constexpr float kRayLength = 20.0f;
constexpr float kJoinAhead = 30.0f;
// Where the point 30 m ahead has turned away (a spline that begins with a
// tight turn, as a U-turn at a chunk's entry), the join is made this far
// along instead.
constexpr float kShortJoinAhead = 3.0f;
// In degrees, either way from the vehicle's heading. The message in JoinRefusal spells out 50, so
// a change here needs one there.
constexpr float kJoinMaxAngle = 50.0f;
constexpr float kHandleLength = 3.0f;
// How long the vehicle may stand at the end of its spline, with no route
// request open, before the auto-drive hands it back.
constexpr float kStandGrace = 1.5f;
// ... and at most, while requests keep coming.
constexpr float kStandLimit = 5.0f;
// Room left between the vehicle's front and the end of the route.
constexpr float kEndMargin = 1.0f;

// A vector with next to no horizontal part, such as one pointing straight up, gives world forward
// instead of zero, so callers get a unit direction to measure angles with.
Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    return v.magnitude() > 1e-6f ? v.normalized() : Vector3::forward;
}

// A spline's control points made of two world points with their outgoing
// handles (the incoming ones mirror them), in the spline's local space.
void ShapeCurve(Spline* curve, const Vector3& from, const Vector3& fromHandle, const Vector3& to,
                const Vector3& toHandle) {
    Transform* t = curve->transform();
    auto local = [t](const Vector3& p) { return t->InverseTransformPoint(p); };
    const Vector3 a = local(from), b = local(to);
    const Vector3 ah = local(fromHandle) - a, bh = local(toHandle) - b;
    curve->autoHandles = false;
    curve->SetLocalPoints({{a, -ah, ah}, {b, -bh, bh}});
}

// Climbs from the hit transform towards the root and returns the first match, because the collider
// may sit on a child of the object that carries T. The dynamic_cast over plain components lets T
// be an interface that is not itself a component type.
template <class T>
const T* AheadIn(Transform* hit) {
    for (Transform* t = hit; t; t = t->parent())
        for (Component* c : t->gameObject()->GetComponents<Component>())
            if (auto* found = dynamic_cast<const T*>(c)) return found;
    return nullptr;
}

}  // namespace

// ---- mover ----

bool AutoDriveSplineMover::SplineReady() const {
    // Fewer than two points or a zero length leaves nothing to move along, so Update and Moving
    // treat such a spline as absent.
    const Spline* s = spline.get();
    return s && s->pointCount() >= 2 && s->Length() > 0.0f;
}

float AutoDriveSplineMover::Position() const {
    const Spline* s = spline.get();
    return s ? s->GetParameterAtDistance(distance) : 0.0f;
}

void AutoDriveSplineMover::SetPosition(float t) {
    const Spline* s = spline.get();
    Restart(s ? s->GetDistance(std::clamp(t, 0.0f, 1.0f)) : 0.0f);
}

// Keeps the curve parameter, not the distance in metres. It has to be read before the swap,
// because Position() measures on whichever spline is set.
void AutoDriveSplineMover::SetSpline(Spline* s) {
    const float t = Position();
    spline = s;
    SetPosition(t);
}

// The lift comes after Step, on top of the position it left, so the spline itself can stay at road
// level while CheckGround adapts offsetRadius to the ground.
void AutoDriveSplineMover::Update() {
    if (!playing || !SplineReady() || finished()) return;
    Step(Time::deltaTime());
    transform()->SetPosition(transform()->position() + Vector3::up * offsetRadius);
}

// ---- stop reasons ----

void AutoDriveRules::CarInView(const AutoDriveCarAhead* other, float ownSpeed, bool ownKinematic, float distance,
                               float start, float& speed, bool& stop, float distanceToCar) {
    // With a start speed of 10, a car at distanceToCar or beyond gives 10, or 5 if it is in a
    // temporary stop. Nearer than that, a kinematic own body stops whatever the other's speed, and
    // auto-drive makes the body kinematic. When the other car is at least as fast but in a
    // temporary stop, the stop flag keeps its former value.
    if (!other) return;
    if (distance >= distanceToCar) {
        speed = other->TempStop() ? start / 2.0f : start;
        stop = false;
    } else if (ownKinematic || other->Speed() < ownSpeed) {
        stop = true;
    } else if (!other->TempStop()) {
        stop = false;
    }
}

void AutoDriveRules::BcycleInView(const AutoDriveCarAhead* bike, float ownSpeed, float distance, float start,
                                  float& speed, bool& stop) {
    // Works like CarInView, but with a fixed limit of 9 m and no regard to whether the own body is
    // kinematic.
    if (!bike) return;
    if (distance >= 9.0f) {
        speed = bike->TempStop() ? start / 2.0f : start;
        stop = false;
    } else if (bike->Speed() < ownSpeed) {
        Debug::Log("1");
        stop = true;
    } else if (!bike->TempStop()) {
        stop = false;
    }
}

void AutoDriveRules::SemaphoreInView(const AutoDriveCrossing* crossing, float distance, float start, bool inside,
                                     float& speed, bool& stop, float distanceToSemaphore) {
    // Within distanceToSemaphore the result is stop or go; farther out it is go or half speed. A
    // vehicle already inside a closed crossing keeps going so that it clears it, unless it is near
    // and people are on it. The half-speed cases leave the stop flag as it was; only go() clears
    // it.
    if (!crossing) return;
    const bool people = crossing->HowMany() >= 1;
    auto go = [&] {
        speed = start;
        stop = false;
    };
    if (distance < distanceToSemaphore) {
        if (!crossing->CarCan()) {
            if (inside && !people) go();
            else stop = true;
        } else if (people) {
            stop = true;
        } else {
            go();
        }
    } else if (!crossing->CarCan()) {
        if (inside) go();
        else speed = start / 2.0f;
    } else if (people || (crossing->Flicker() && !inside)) {
        speed = start / 2.0f;
    } else {
        go();
    }
}

// Beyond 10 m the speed is halved but a stop set earlier stays, since nothing here clears the
// flag.
void AutoDriveRules::PlayerInView(float distance, float start, float& speed, bool& stop) {
    if (distance < 10.0f) stop = true;
    else speed = start / 2.0f;
}

// ---- the auto-drive ----

Spline* PlayerAIControllerV2::path() const {
    if (pathIndex < 0 || pathIndex >= static_cast<int>(paths.size())) return nullptr;
    return paths[pathIndex].get();
}

// Made on first use and then kept. The world's own curve is preferred, so TryMoveToNextPath may be
// reshaping a shared object. A curve with fewer than two points gets a placeholder shape.
Spline* PlayerAIControllerV2::MovePath() {
    if (!movePath_) {
        BuildingManager* world = BuildingManager::Instance();
        if (world && world->movePath) {
            movePath_ = world->movePath;
        } else {
            GameObject* go = GameObject::Create("MovePath", world ? world->transform() : nullptr);
            movePath_ = go->AddComponent<Spline>();
        }
        if (movePath_->pointCount() < 2) ShapeCurve(movePath_.get(), Vector3::zero, Vector3::forward, Vector3::forward,
                                                    Vector3::forward * 2.0f);
    }
    return movePath_.get();
}

Rigidbody* PlayerAIControllerV2::RbChassis() { return carController ? carController->rigid() : nullptr; }

GameObject* PlayerAIControllerV2::Ground() {
    if (!ground_) ground_ = GameObject::Create("ground");
    return ground_.get();
}

GameObject* PlayerAIControllerV2::Go2() {
    if (!go2_) go2_ = GameObject::Create("Go2");
    return go2_.get();
}

std::vector<Collider*> PlayerAIControllerV2::BodyColliders() {
    Transform* root = transform()->Find("Colliders");
    return root ? root->gameObject()->GetComponentsInChildren<Collider>(true) : std::vector<Collider*>{};
}

// Compares the spline's nearest chunk ancestor, inactive ones included, with the current chunk. A
// missing spline, world or current chunk counts as no.
bool PlayerAIControllerV2::InCurrentChunck(const Spline* spline) {
    BuildingManager* world = BuildingManager::Instance();
    if (!spline || !world || !world->currentChunck) return false;
    return spline->GetComponentInParent<Chunck>(true) == world->currentChunck.get();
}

// While disabled, the list replaces the old one even when it is empty. While enabled, a list
// without any usable spline is ignored as long as there is a present one to follow. A new list
// also lifts endStop_, because the old route's end no longer applies.
void PlayerAIControllerV2::SetPaths(const std::vector<Spline*>& splines) {
    const bool any = std::any_of(splines.begin(), splines.end(), [](Spline* s) { return s != nullptr; });
    if (enabled() && !any && path()) {
        // A route without a link of its own (one that starts on an exit
        // node): the vehicle keeps to the spline it follows.
        Debug::Log("PlayerAIControllerV2: the new route has no drive spline; keeping the present one");
        return;
    }
    paths.clear();
    for (Spline* s : splines) paths.emplace_back(s);
    pathIndex = 0;
    endStop_ = false;
    if (enabled()) TryMoveToNextPath();
}

// Besides answering, this moves the Go2 marker to the nearest point of the spline, even when the
// answer turns out to be no because of the chunk.
bool PlayerAIControllerV2::CanStartAutoDrive() {
    Spline* s = path();
    if (!s) return false;
    const float t = s->GetNearestParameter(transform()->position());
    Go2()->transform()->SetPosition(s->GetPoint(t));
    return InCurrentChunck(s);
}

// Both handlers hang on the same OnEnd event of the mover. The flags make repeated calls harmless:
// a second "on" does not add the handler twice, and an "off" without an "on" removes nothing.
void PlayerAIControllerV2::ListenEnd(bool beginMove, bool on) {
    if (!mover) return;
    bool& flag = beginMove ? beginMoveListening_ : finishListening_;
    if (flag == on) return;
    flag = on;
    auto method = beginMove ? &PlayerAIControllerV2::OnBeginMove : &PlayerAIControllerV2::OnSplineMoveFinish;
    if (on) mover->OnEnd.Add(this, method);
    else mover->OnEnd.Remove(this, method);
}

bool PlayerAIControllerV2::TryStartAutoDrive() {
    // Checked before anything is changed, so a refusal leaves wheels, bodies and collisions as
    // they were.
    if (!CanStartAutoDrive()) return false;
    Physics::IgnoreLayerCollision(kVehicleLayer, kDefaultLayer, true);
    if (carController) {
        for (WheelCollider* w : carController->AllWheels()) w->SetEnabled(false);
        carController->externalController = true;
    }
    if (rb) rb->SetKinematic(true);
    if (Rigidbody* chassis = RbChassis()) chassis->SetKinematic(true);
    if (mover) mover->speed = 0.0f;
    curMoveSpeed = 0.0f;
    TeleportToNearstLane();
    // The vehicle blinks twice at its new place: hidden at 0 s and 1 s, shown at 0.5 s and 1.5 s.
    // The last step is a Show, so it is visible before BeginMoveDelayed runs at 2 s.
    Invoke(&PlayerAIControllerV2::Hide, 0.0f);
    Invoke(&PlayerAIControllerV2::Show, 0.5f);
    Invoke(&PlayerAIControllerV2::Hide, 1.0f);
    Invoke(&PlayerAIControllerV2::Show, 1.5f);
    Invoke(&PlayerAIControllerV2::BeginMoveDelayed, 2.0f);
    return true;
}

// Sets the mover on the nearest point of the current spline without calling Play. The transform is
// placed by hand as well, with the same lift that the mover's Update adds. A zero tangent gives no
// direction, so the old rotation is then kept.
bool PlayerAIControllerV2::TeleportToNearstLane() {
    Spline* s = path();
    if (!s || !mover) return false;
    const float t = s->GetNearestParameter(transform()->position());
    if (!InCurrentChunck(s)) return false;
    Ground()->transform()->SetPosition(s->GetPoint(t));
    targetTF = t;
    mover->SetEnabled(true);
    mover->spline = s;
    mover->SetPosition(targetTF);
    // The vehicle now stands on the lane, facing along it.
    transform()->SetPosition(s->GetPoint(t) + Vector3::up * mover->offsetRadius);
    const Vector3 tangent = s->GetTangent(t);
    if (tangent.magnitude() > 0.0f) transform()->SetRotation(Quaternion::LookRotation(tangent));
    return true;
}

// Runs when the entry curve ends and takes itself off the event first; otherwise the end of the
// route spline would call it again and throw the vehicle back to targetTF. Setting started_ is
// what lets Update hand the vehicle back.
void PlayerAIControllerV2::OnBeginMove() {
    ListenEnd(true, false);
    Spline* s = path();
    if (!mover || !s) return;
    mover->SetEnabled(true);
    mover->spline = s;
    mover->SetPosition(targetTF);
    mover->Play();
    started_ = true;
}

void PlayerAIControllerV2::OnMoveFinish() {
    if (!mover) return;
    mover->SetPosition(targetTF);
    mover->SetEnabled(true);
    mover->Play();
}

// Casts a ball of 1 m radius from above, so narrow gaps in the ground are bridged. Where nothing
// is hit within 1000 m, the position comes back unchanged.
Vector3 PlayerAIControllerV2::GetGroundPosition(const Vector3& position) const {
    RaycastHit hit;
    if (Physics::SphereCast(position + Vector3::up * GroundDetectionOffset, 1.0f, Vector3::down, hit, 1000.0f,
                            kGroundMask, QueryTriggerInteraction::Ignore))
        return hit.point;
    return position;
}

bool PlayerAIControllerV2::TryMoveToNextPath() {
    // Set first so that the early returns below report a missing spline; later refusals overwrite
    // it with their own reason.
    lastJoin_ = Join::NoSpline;
    Spline* s = path();
    if (!s || !mover) return false;
    const float length = s->Length();
    if (length <= 0.0f) return false;
    const Vector3 here = transform()->position();
    const Vector3 forward = Flat(transform()->forward());
    const float nearest = s->GetNearestParameter(here);
    // Valid parameters run from 0 to 1, so a negative value means that no join point was found.
    float target = -1.0f;
    for (float ahead : {kJoinAhead, kShortJoinAhead}) {
        // On a 120 m spline with the vehicle nearest to 0.25, 30 m ahead gives 0.25 + 30/120 =
        // 0.5, and the short try gives 0.275. Near the end the sum is clamped to 1, the spline's
        // last point.
        const float t = std::clamp(nearest + ahead / length, 0.0f, 1.0f);
        if (std::abs(Tarn::Utility::MathUtil::AngleSigned(forward, s->GetTangent(t), Vector3::up)) <= kJoinMaxAngle) {
            target = t;
            break;
        }
    }
    if (target < 0.0f) {
        lastJoin_ = Join::TurnsAway;
        return false;
    }
    const Vector3 targetPoint = s->GetPoint(target);
    const Vector3 tangent = s->GetTangent(target);

    // Raised by 1 m so that the ball of 0.5 m radius cast below passes above the ground, which is
    // on the same layer as the obstacles, instead of hitting it at once.
    const Vector3 from = GetGroundPosition(here) + Vector3::up;
    const Vector3 to = GetGroundPosition(targetPoint) + Vector3::up;
    const Vector3 gap = to - from;
    RaycastHit hit;
    if (gap.magnitude() > 0.0f && Physics::SphereCast(from, 0.5f, gap.normalized(), hit, gap.magnitude(), kGroundMask,
                                                      QueryTriggerInteraction::Ignore)) {
        Debug::Log("bb");
        lastJoin_ = Join::Blocked;
        return false;
    }

    // From here on the join is certain. Up to this point the mover and targetTF are untouched, so
    // a refusal leaves the vehicle on the spline it was following.
    targetTF = target;
    // Taken down from the vehicle's centre to road level, because CheckGround adds centerOffset
    // back through the mover's lift.
    const Vector3 start = here - Vector3::up * centerOffset;
    // Handles of a third of the way at most, so that a short curve does not
    // loop back on itself.
    const float handle = std::min(kHandleLength, Vector3::Distance(start, targetPoint) / 3.0f);
    Spline* curve = MovePath();
    ShapeCurve(curve, start, start + forward * handle, targetPoint, targetPoint + tangent * handle);
    speedTween_.Kill();
    // The ramp lasts startSpeed / speedIncrease seconds, for example 12 / 4 = 3 s, hence the guard
    // against zero. The lambdas hold a plain pointer to the mover, so the tween must not outlive
    // it.
    if (speedIncrease > 0.0f) {
        AutoDriveSplineMover* m = mover.get();
        speedTween_ = Tweens::To([m] { return m->speed; }, [m](float v) { m->speed = v; }, startSpeed,
                                 startSpeed / speedIncrease);
    }
    mover->spline = curve;
    mover->SetPosition(0.0f);
    mover->SetEnabled(true);
    mover->Play();
    // Without this the vehicle would stop at the end of the entry curve, as OnBeginMove is what
    // puts the mover on the route spline.
    ListenEnd(true, true);
    lastJoin_ = Join::Joined;
    return true;
}

const char* PlayerAIControllerV2::JoinRefusal() const {
    switch (lastJoin_) {
        case Join::NoSpline: return "the route has no drive spline here";
        case Join::TurnsAway: return "the next route spline turns more than 50 degrees away from the heading";
        case Join::Blocked: return "the way onto the next route spline is blocked";
        case Join::Joined: break;
    }
    return "";
}

// INFINITY stands for "no end in sight", which keeps the comparison in PushRay false. On an entry
// curve of 32 m with 10 m done, joining a 100 m spline at its 30 m mark, the rest is 32 - 10 + 100
// - 30 = 92 m.
float PlayerAIControllerV2::RouteEndDistance() const {
    Spline* s = path();
    NavigationManager* nav = NavigationManager::Instance();
    if (!s || !mover || !mover->spline || !nav || !nav->IsRouteEnd(s)) return INFINITY;
    const float length = s->Length();
    if (mover->spline.get() == s) return length - mover->distance;
    // On the entry curve: its rest, then the route spline from where it joins.
    if (mover->spline.get() == movePath_.get())
        return mover->spline->Length() - mover->distance + length - s->GetDistance(targetTF);
    return INFINITY;
}

// Takes the middle of the box's front face through world space into the vehicle's own space, as
// the box may sit on a child with its own offset or rotation. The result is not negative, and 0
// without a box.
float PlayerAIControllerV2::FrontReach() const {
    if (!bc) return 0.0f;
    const Vector3 front = bc->center() + Vector3(0.0f, 0.0f, bc->size().z / 2.0f);
    return std::max(0.0f, transform()->InverseTransformPoint(bc->transform()->TransformPoint(front)).z);
}

void PlayerAIControllerV2::HandBack(const std::string& tip, const std::string& why) {
    Debug::Log("PlayerAIControllerV2: " + why + "; the vehicle is handed back to its driver");
    if (auto* display = Bindings::Get<WorldDrivingDisplay>()) display->ShowTip(tip);
    if (Player* player = GetComponent<Player>()) player->StopAI();
    else SetEnabled(false);
}

bool PlayerAIControllerV2::StickToGround(const Vector3& position) {
    RaycastHit hit;
    if (!Physics::SphereCast(position + Vector3::up * GroundDetectionOffset, 1.0f, Vector3::down, hit, 1000.0f,
                             kGroundMask, QueryTriggerInteraction::Ignore))
        return false;
    const Vector3 at = hit.point + Vector3::up * (centerOffset + 0.75f);
    if (Player* player = GetComponent<Player>()) player->Teleport(at);
    else transform()->SetPosition(at);
    return true;
}

// Existing children of these names are reused, so calling it again only realigns them. With the
// fallback size of 2 x 2 x 4 the points lie 2.1 m ahead at -1, 0 and 1 m across, just outside the
// body.
void PlayerAIControllerV2::CreateRayPoint() {
    const Vector3 size = bc ? bc->size() : Vector3(2.0f, 2.0f, 4.0f);
    auto make = [this](const char* name, const Vector3& at) {
        Transform* t = transform()->Find(name);
        if (!t) t = GameObject::Create(name, transform())->transform();
        t->SetLocalPosition(at);
        t->SetLocalRotation(Quaternion::identity);
        t->SetLocalScale(Vector3::one);
        return Ref<Transform>(t);
    };
    const float front = size.z / 2.0f + 0.1f;
    fwdVector = make("f_agent", {0.0f, 1.0f, front});
    LVector = make("l_agent", {-size.x / 2.0f, 1.0f, front});
    RVector = make("r_agent", {size.x / 2.0f, 1.0f, front});
}

void PlayerAIControllerV2::PushRay() {
    RaycastHit hit;
    bool found = false;
    // The centre ray goes first, then left and right. The first hit on something foreign ends the
    // search, even if a later ray would have found something nearer.
    for (Transform* origin : {fwdVector.get(), LVector.get(), RVector.get()}) {
        if (!origin) continue;
        if (Physics::Raycast(origin->position(), origin->forward(), hit, kRayLength, LayerMask::DefaultRaycastLayers,
                             QueryTriggerInteraction::Ignore) &&
            !(hit.collider && hit.collider->transform()->IsChildOf(transform()))) {
            // (A part of the vehicle itself, its trailer included, is no one ahead.)
            found = true;
            break;
        }
    }
    const std::string tag = found && hit.collider ? hit.collider->gameObject()->tag() : std::string();
    // Measured from the centre point even when a side ray made the hit, so the limits in
    // AutoDriveRules share one reference.
    const float distance =
        found && fwdVector ? Vector3::Distance(fwdVector->position(), hit.point) : (found ? hit.distance : 0.0f);
    const float ownSpeed = rb ? rb->velocity().magnitude() : curMoveSpeed;
    const bool kinematic = rb && rb->isKinematic();
    if (tag == "Car") {
        GameObject* hitObject = hit.collider->gameObject();
        // The search up the parents is done only when the hit object changes; while the same car
        // stays ahead, the stored MP is used.
        if (hitObject != lastHitCar.get()) {
            lastHitCar = hitObject;
            car = hitObject;
            MP = AheadIn<AutoDriveCarAhead>(hitObject->transform());
        }
        if (car && MP)
            AutoDriveRules::CarInView(MP, ownSpeed, kinematic, distance, startSpeed, moveSpeed, tempStop, distanceToCar);
    } else if (tag == "Bcycle") {
        AutoDriveRules::BcycleInView(AheadIn<AutoDriveCarAhead>(hit.collider->transform()), ownSpeed, distance,
                                     startSpeed, moveSpeed, tempStop);
    } else if (tag == "PeopleSemaphore") {
        Transform* crossing = hit.collider->transform();
        // Only a hit on the crossing's positive local x side obeys it; a hit from the other side
        // just clears the stop.
        if (crossing->InverseTransformPoint(hit.point).x > 0.0f)
            AutoDriveRules::SemaphoreInView(AheadIn<AutoDriveCrossing>(crossing), distance, startSpeed,
                                            insideSemaphore, moveSpeed, tempStop, distanceToSemaphore);
        else
            tempStop = false;
    } else if (tag == "Player" || tag == "People") {
        AutoDriveRules::PlayerInView(distance, startSpeed, moveSpeed, tempStop);
    } else {
        if (!moveBrake) moveSpeed = startSpeed;
        tempStop = false;
    }
    // This and the stops below come after the tag cases, because those may clear tempStop and
    // would otherwise cancel them.
    if (mustStop) tempStop = true;
    // The end of the route is a stop too: braking starts where the way left
    // to its end is what the vehicle needs to stop, with its front short of
    // the end (the next chunk's portal lies just beyond).
    if (!endStop_) {
        // Drive takes the share fixedDeltaTime * speedDecrease off the speed each frame, so the
        // metres still to roll add up to speed * deltaTime / share. At 10 m/s, with both time
        // steps 0.02 s and speedDecrease 2, that is 0.2 / 0.04 = 5 m. With a front reach of 2 m,
        // the stop begins 8 m before the end. It then stays set until SetPaths or OnDisable clears
        // it.
        const float rest = RouteEndDistance();
        const float perFrame = Time::fixedDeltaTime() * speedDecrease;
        const float stopping = perFrame > 0.0f ? curMoveSpeed * Time::deltaTime() / perFrame : 0.0f;
        if (rest <= stopping + FrontReach() + kEndMargin) endStop_ = true;
    }
    if (endStop_) tempStop = true;
    // The road itself: its turns, cameras, toll lanes and red lights.
    bool redAhead = false;
    roadSpeed = heedRoad ? RoadSpeedAhead(redAhead) : INFINITY;
    if (redAhead) tempStop = true;
}

float PlayerAIControllerV2::TurnSpeedAhead() const {
    if (!mover || !mover->SplineReady()) return INFINITY;
    Spline* s = mover->spline.get();
    const float length = s->Length();
    constexpr float kStep = 5.0f;
    float allowed = INFINITY;
    // Capped at the length, as the mover may already stand at the very end.
    Vector3 last = Flat(s->GetTangent(s->GetParameterAtDistance(std::min(mover->distance, length))));
    for (float ahead = kStep; ahead <= kTurnLookAhead; ahead += kStep) {
        const float at = mover->distance + ahead;
        // Looks no farther than the present spline, so a bend on the next one counts only once the
        // mover is on it.
        if (at > length) break;
        const Vector3 tangent = Flat(s->GetTangent(s->GetParameterAtDistance(at)));
        const float turn = Vector3::Angle(last, tangent) * Mathf::Deg2Rad;  // over kStep metres
        last = tangent;
        // Practically straight; this also keeps the division below away from zero.
        if (turn < 1e-3f) continue;
        // The step divided by the turn is the bend's radius, and the speed follows from v² = a *
        // r. A turn of 0.1 rad over 5 m is a radius of 50 m, which at a kSideAccel of 2 would
        // allow 10 m/s.
        const float bend = std::sqrt(kSideAccel * kStep / turn);
        // Braking for it from here, starting at the bend's beginning.
        allowed = std::min(allowed, std::sqrt(bend * bend + 2.0f * kRoadBrake * std::max(0.0f, ahead - kStep)));
    }
    return allowed;
}

float PlayerAIControllerV2::RoadSpeedAhead(bool& stop) const {
    stop = false;
    float allowed = TurnSpeedAhead();
    const Vector3 here = transform()->position();
    const Vector3 forward = Flat(transform()->forward());
    const float front = FrontReach();
    const float speed = curMoveSpeed;
    for (AutoDriveRoadRule* rule : AutoDriveRoadRule::All()) {
        if (!rule || !rule->isActiveAndEnabled()) continue;
        const float pass = rule->PassSpeed();
        // A rule that allows startSpeed or more would not slow the vehicle, so it is skipped.
        if (!(pass < startSpeed)) continue;
        Vector3 to = rule->transform()->position() - here;
        to.y = 0.0f;
        // Splits the way to the rule into a part along the heading, negative behind the vehicle,
        // and a part across it.
        const float along = Vector3::Dot(to, forward);
        const float side = (to - forward * along).magnitude();
        // From the vehicle's front to the near edge of the rule.
        const float gap = along - front - rule->depth / 2.0f;
        // A rule holds until the vehicle's front has left its far edge. With a depth of 4 and a
        // front reach of 2, a rule 10 m ahead has a gap of 6 m and is dropped once along falls
        // below 0.
        if (side > rule->halfWidth || gap > kRuleLookAhead || along - front < -rule->depth / 2.0f) continue;
        // Rules facing another way, such as those of the opposite lane, do not apply.
        if (Vector3::Angle(Flat(rule->transform()->forward()), forward) > 45.0f) continue;
        if (pass <= 0.0f) {
            // A red light: stopped a metre short of the line, unless it came
            // too late to stop without braking hard.
            const float room = gap - 1.0f;
            // Stopping from v within d takes v² / 2d: 10 m/s with 5 m of room would need 10 m/s².
            // Above kHardBrake the vehicle drives on, and the next line does the same once the
            // line is reached at more than 1 m/s.
            if (room > 0.0f && speed * speed / (2.0f * room) > kHardBrake) continue;
            if (room <= 0.0f && speed > 1.0f) continue;
            const float at = std::sqrt(2.0f * kRoadBrake * std::max(0.0f, room));
            if (room < 0.5f || at < 0.5f) stop = true;
            allowed = std::min(allowed, at);
        } else {
            // The highest speed from which kRoadBrake still gets down to pass at the near edge.
            // Inside the rule the gap is negative and counts as 0, which leaves pass itself.
            allowed = std::min(allowed, std::sqrt(pass * pass + 2.0f * kRoadBrake * std::max(0.0f, gap)));
        }
    }
    return allowed;
}

void PlayerAIControllerV2::Drive() {
    if (!mover) return;
    const float step = Time::fixedDeltaTime();
    float given;
    if (tempStop) {
        // Each frame takes off a fixed share, 10 to 9.6 to 9.216 for a share of 0.04, and so never
        // quite reaches zero. The cut to 0 below 0.15 ends that, and Update relies on it to notice
        // the arrival.
        curMoveSpeed = Mathf::Lerp(curMoveSpeed, 0.0f, step * speedDecrease);
        given = curMoveSpeed < 0.15f ? 0.0f : curMoveSpeed;
    } else {
        given = Mathf::Lerp(curMoveSpeed, moveSpeed, step * speedIncrease);
        // The road's turns and rules hold it down to what they allow.
        if (given > roadSpeed) given = std::max(roadSpeed, 0.0f);
    }
    curMoveSpeed = given;
    mover->speed = given;
    // The package does not measure a kinematic body: its speed reads how
    // fast the mover carries the vehicle, 0 while it stands.
    if (carController) carController->speed = Moving() ? given * 3.6f : 0.0f;
}

bool PlayerAIControllerV2::Moving() const {
    return mover && mover->playing && mover->SplineReady() && !mover->finished();
}

// Sets the lift so that spline height plus lift equals ground height plus centerOffset. With the
// spline at 5.0, the ground at 4.8 and an offset of 0.5, the lift is 0.3. Without ground below,
// the last lift stays.
void PlayerAIControllerV2::CheckGround() {
    if (!mover || !mover->SplineReady()) return;
    const Vector3 point = mover->spline->GetPoint(mover->Position());
    RaycastHit hit;
    if (Physics::SphereCast(point + Vector3::up * GroundDetectionOffset, 1.0f, Vector3::down, hit, 1000.0f,
                            kGroundMask, QueryTriggerInteraction::Ignore))
        mover->offsetRadius = hit.point.y + centerOffset - point.y;
}

void PlayerAIControllerV2::Awake() {
    // Keeps the configured speed, since PushRay overwrites moveSpeed and needs a value to return
    // to.
    startSpeed = moveSpeed;
    if (!mover) mover = GetComponent<AutoDriveSplineMover>();
    if (!mover) mover = gameObject()->AddComponent<AutoDriveSplineMover>();
    mover->orientToPath = true;
    mover->SetEnabled(false);
    if (!carController) carController = GetComponent<VehiclePhysics::CarController>();
    if (!rb) rb = GetComponent<Rigidbody>();
    // Triggers are passed over because their size says nothing about the body, and this box gives
    // the front reach and the ray points.
    if (!bc)
        for (BoxCollider* box : GetComponentsInChildren<BoxCollider>(true))
            if (!box->isTrigger()) {
                bc = box;
                break;
            }
    renderers.clear();
    for (MeshRenderer* r : GetComponentsInChildren<MeshRenderer>(true)) renderers.emplace_back(r);
}

void PlayerAIControllerV2::Start() {
    canvas.clear();
    for (Canvas* c : GetComponentsInChildren<Canvas>(true)) canvas.emplace_back(c);
}

void PlayerAIControllerV2::SetShown(bool shown) {
    for (auto* list : {&renderers, &skinnedMeshRenderers, &canvas})
        for (auto& r : *list)
            if (r) r->SetEnabled(shown);
}

// The finish listener goes on before the start is tried; when the start is refused, the component
// switches itself off again.
void PlayerAIControllerV2::OnEnable() {
    ListenEnd(false, true);
    if (!TryStartAutoDrive()) SetEnabled(false);
}

void PlayerAIControllerV2::OnDisable() {
    started_ = false;
    endStop_ = false;
    standing_ = 0.0f;
    ListenEnd(true, false);
    ListenEnd(false, false);
    speedTween_.Kill();
    if (mover) {
        mover->Stop();
        mover->SetEnabled(false);
    }
    if (carController) carController->externalController = false;
    for (Rigidbody* body : {rb.get(), RbChassis()}) {
        if (!body) continue;
        // Kinematic goes off before the velocities are cleared, as a kinematic body does not take
        // a velocity. The vehicle is then handed over at rest.
        body->SetKinematic(false);
        body->SetVelocity(Vector3::zero);
        body->SetAngularVelocity(Vector3::zero);
    }
    Physics::IgnoreLayerCollision(kVehicleLayer, kDefaultLayer, false);
    if (carController)
        for (WheelCollider* w : carController->AllWheels()) w->SetEnabled(true);
    StickToGround(transform()->position());
    // Drops the blink steps and the delayed start still waiting from TryStartAutoDrive, so that
    // they cannot act on a vehicle already given back.
    CancelInvoke();
}

void PlayerAIControllerV2::Update() {
    // The order matters: Drive uses the moveSpeed, roadSpeed and tempStop that PushRay has just
    // set for this frame.
    PushRay();
    Drive();
    CheckGround();
    if (!started_) return;
    if (endStop_ && curMoveSpeed <= 0.0f) {
        HandBack("已到达终点，自动驾驶结束", "arrived at the end of the route");
        return;
    }
    // Standing at the end of its spline with no way on: the vehicle goes
    // back to its driver rather than standing there for good.
    if (Moving() || tempStop) {
        standing_ = 0.0f;
        return;
    }
    standing_ += Time::deltaTime();
    NavigationManager* nav = NavigationManager::Instance();
    const bool waiting = nav && nav->RouteRequestOpen();
    if ((standing_ >= kStandGrace && !waiting) || standing_ >= kStandLimit) {
        const char* why = JoinRefusal();
        HandBack("自动驾驶无法继续，请手动驾驶",
                 std::string("the route spline ended and ") + (*why ? why : "no next route arrived"));
    }
}
