/*
 * Moves the traffic's cars along their lanes and decides how fast they go, when they stop and when
 * they change lane. In Update a car casts its rays every 0.2 s into hinderManager, may start a
 * lane change and, while its body is dynamic, turns the speed command into pedals. FixedUpdate
 * picks kinematic or dynamic motion by the player's distance, moves the lane target on in GetPath,
 * then lets Drive set curMoveSpeed from the target speed and what the rays saw. Init must run
 * after the path is set, since speeds follow from the lane's type. A lane change is a switch of
 * movePath->w plus the flag isLaneChange, which AimPoint, GetPath and the indicator read until the
 * car has reached the new lane.
 */
#include "world/traffic/car_ai_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/bindings.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "framework/utilities/layer_enum.h"
#include "world/player_point.h"
#include "world/traffic/car_move.h"
#include "world/traffic/npc_car_visuals.h"
#include "world/traffic/npc_trailer.h"
#include "world/traffic/semaphore_simulator.h"
#include "world/traffic/traffic_car_manager.h"
#include "world/world_host.h"

using namespace Platform;

namespace {

// Signed angle in degrees about the up axis from a to b.
float SignedAngleY(const Vector3& a, const Vector3& b) {
    // Height is dropped, so slopes do not count. Positive is clockwise seen from above: from +z to
    // +x gives 90. Callers pass the next point first and the heading second, so a positive result
    // there means the point lies to the left.
    const Vector3 fa(a.x, 0.0f, a.z), fb(b.x, 0.0f, b.z);
    // A vector with no horizontal part has no heading; it counts as straight on.
    if (fa.sqrMagnitude() < 1e-8f || fb.sqrMagnitude() < 1e-8f) return 0.0f;
    const float angle = Vector3::Angle(fa, fb);
    return Vector3::Cross(fa, fb).y < 0.0f ? -angle : angle;
}

// Folds an angle into -90..90, so that a line and its reverse read alike: 170 becomes -10 and -120
// becomes 60, while exactly 90 stays.
float Fold90(float a) {
    while (a > 90.0f) a -= 180.0f;
    while (a < -90.0f) a += 180.0f;
    return a;
}

}  // namespace

// ---------------------------------------------------------------- profile
float NPCCarBehaviour::GetCarHighWayRandomSpeed(WalkPath::CarPathType type) {
    // Ranges are in km/h and the result in m/s, so 108 comes back as 30. A new value is drawn on
    // every call, and the default also serves the lane types not named here.
    RandomStream& rng = TrafficCarManager::Rng();
    switch (type) {
        case WalkPath::CarPathType::HighWayMiddle: return rng.Range(100.0f, 110.0f) / 3.6f;
        case WalkPath::CarPathType::HighWayFast: return rng.Range(110.0f, 120.0f) / 3.6f;
        default: return rng.Range(90.0f, 100.0f) / 3.6f;
    }
}

// Draws the car's own speeds once. The town speed is the expressway speed less 30 km/h, capped at
// 70 km/h: a draw of 80 gives 50, and one of 105 gives 70. It must be set before ReflashSpeed,
// which reads it for a town lane.
void NPCCarBehaviour::Init(WalkPath::CarPathType type, float& currentMaxSpeed) {
    if (carType == NPCCarType::Car) highWaySpeed = GetCarHighWayRandomSpeed(type);
    else highWaySpeed = TrafficCarManager::Rng().Range(75.0f, 90.0f) / 3.6f;
    citySpeed = std::min(highWaySpeed - 8.333334f, 19.444445f);
    ReflashSpeed(type, currentMaxSpeed);
}

// Sets the speed limit for the lane type just entered. An unknown type leaves currentMaxSpeed as
// it was; on the expressway a car draws afresh, while the other types keep the speed drawn in
// Init.
void NPCCarBehaviour::ReflashSpeed(WalkPath::CarPathType type, float& currentMaxSpeed) {
    switch (type) {
        case WalkPath::CarPathType::Unknow: break;
        case WalkPath::CarPathType::City: currentMaxSpeed = citySpeed; break;
        default:
            currentMaxSpeed = carType == NPCCarType::Car ? GetCarHighWayRandomSpeed(type) : highWaySpeed;
            break;
    }
    // A negative highWayCheckIn switches the keep-right timer off, because Update counts it down
    // only from zero or above.
    currentCarPathType = type;
    // The keep-right check acts on the expressway's lanes only (town lanes
    // draw nothing for it).
    highWayCheckIn = type == WalkPath::CarPathType::City || type == WalkPath::CarPathType::Unknow
                         ? -1.0f
                         : TrafficCarManager::Rng().Range(10.0f, 15.0f);
}

// isLeft is just a preference: it matters when ChangeSide allows both sides. TryLaneChange is
// called directly, since LaneChange would count the request a second time.
void NPCCarBehaviour::LaneChangeTwoWay(bool isLeft) {
    CarAIController* car = carAIController;
    ++laneChangeRequests;
    if (!car) return;
    switch (ChangeSide()) {
        case NpcLaneChangeSide::Left: car->TryLaneChange(true); return;
        case NpcLaneChangeSide::Right: car->TryLaneChange(false); return;
        case NpcLaneChangeSide::All: break;
    }
    // isLaneChange still being false after the first try means that side was refused, so the other
    // is tried.
    car->TryLaneChange(isLeft);
    if (!car->isLaneChange) car->TryLaneChange(!isLeft);
}

// Moves right out of the fast lane. Types other than Car go without a random draw; a Car goes with
// the chance changeLanePer.
void NPCCarBehaviour::HighWayLaneChangeCheck() {
    CarAIController* car = carAIController;
    if (!car || !car->isActiveAndEnabled() || car->isLaneChange || hinderManager.nearSempahore ||
        currentCarPathType != WalkPath::CarPathType::HighWayFast)
        return;
    if (carType != NPCCarType::Car || TrafficCarManager::Rng().value() < changeLanePer) car->LaneChange(false);
}

// Sorts the nearest hit by its tag. A tag not listed here leaves the type None, so the car does
// not slow for it. With no hit, lastHitTransform keeps the last thing seen.
void NPCHinderManager::Init(Transform* hit, const Vector3& point, float distance) {
    hitTransform = hit;
    hitPoint = point;
    hitDistance = distance;
    hinderSpeed = 0.0f;
    hinderType = HinderType::None;
    if (!hit) return;
    const std::string& tag = hit->gameObject()->tag();
    if (tag == "Car") {
        hinderType = HinderType::Car;
        // A hit tagged Car without a controller above it keeps speed 0 and is treated as standing.
        if (auto* other = hit->gameObject()->GetComponentInParent<CarAIController>()) hinderSpeed = other->curMoveSpeed;
    } else if (tag == "PeopleSemaphore") {
        auto* zone = hit->gameObject()->GetComponent<SemaphorePeople>();
        // The hit is measured in the crossing's own space: x = 3 counts, x = -2 or x = 8 does not.
        // Even then the crossing matters only while carCan is false.
        const float x = hit->InverseTransformPoint(point).x;
        if (zone && x >= 0.0f && x < 8.0f && !zone->carCan) hinderType = HinderType::PeopleSemaphore;
    } else if (tag == "Player") {
        // The player counts as an obstacle only while there is a vehicle to read the speed from.
        if (WorldPlayerVehicle* v = Bindings::Find<WorldPlayerVehicle>(); v && v->Vehicle()) {
            hinderType = HinderType::Player;
            hinderSpeed = v->SpeedKmh() / 3.6f;
        }
    } else if (tag == "People") {
        hinderType = HinderType::People;
    }
    lastHitTransform = hit;
}

// ---------------------------------------------------------------- the car
void CarAIController::OnWake() {
    ListedComponent::OnWake();
    rigbody = GetComponent<Rigidbody>();
    movePath = GetComponent<MovePath>();
    gameObject()->SetTag("Car");
    // Of several solid colliders the last one found is kept; its size places the rays and the lane
    // checks.
    for (BoxCollider* b : GetComponentsInChildren<BoxCollider>(true))
        if (!b->isTrigger()) bc = b;
    if (auto* info = GetComponent<NPCCarInfo>()) npcCarBehaviour.carType = info->npcCarType;
    carMove = GetComponent<CarMove>();
    carWheels = GetComponent<CarWheels>();
    npcCarBehaviour.carAIController = this;
}

void CarAIController::Start() { hasTrailer = GetComponent<AddTrailer>() != nullptr; }

void CarAIController::ByHit() {
    if (NpcCarLightingController* l = lightingController.get()) l->SetEmergency();
}

// Two distances switch the car: the wheels come on first, and the body turns dynamic only with the
// wheels on. Without wheels or a player point the car stays as it is.
void CarAIController::PhysicsLod() {
    CarWheels* w = carWheels.get();
    if (!w || !PlayerPoint::Instance()) return;
    const float d = Vector3::Distance(transform()->position(), PlayerPoint::Instance()->transform()->position());
    const bool wheels = d < kWheelsDistance;
    if (w->enabled() != wheels) w->SetWheelsOn(wheels);
    Rigidbody* body = rigbody.get();
    const bool dynamic = d < kDynamicDistance && wheels;
    // Returning when nothing changes means the velocity below is set at the switch alone, not on
    // every step.
    if (!body || Dynamic() == dynamic) return;
    if (dynamic) {
        // A kinematic car standing inside this one would be thrown out.
        static std::vector<CarAIController*> inside;
        // The cars are gathered first and despawned after the loop, so All() is not walked while
        // its members go. The buffer is shared by all cars and must be cleared here.
        inside.clear();
        for (CarAIController* other : All())
            if (other != this && other->isActiveAndEnabled() && !other->Dynamic() &&
                Vector3::Distance(other->transform()->position(), transform()->position()) < 3.0f)
                inside.push_back(other);
        for (CarAIController* other : inside) other->Despawn();
        body->SetKinematic(false);
        // The body starts with the speed the car had as a transform, pointed at its lane target;
        // otherwise it would begin from rest in moving traffic.
        const Vector3 to = movePath ? movePath->finishPos() - transform()->position() : transform()->forward();
        body->SetVelocity(to.sqrMagnitude() > 1e-6f ? to.normalized() * curMoveSpeed : Vector3::zero);
    } else {
        body->SetKinematic(true);
    }
}

// Clears what an earlier use of a pooled car left behind, then sets its speeds for the present
// lane. The call may end with the car despawned again, when it stands too near the player.
void CarAIController::Init() {
    RandomStream& rng = TrafficCarManager::Rng();
    npcCarBehaviour.safetyDistanceAdd = rng.Range(0.5f, 3.0f);
    npcCarBehaviour.hinderManager = NPCHinderManager{};
    npcCarBehaviour.emergencyCollider.reset();
    npcCarBehaviour.controllerArea.reset();
    npcCarBehaviour.laneChangeRequests = 0;
    npcCarBehaviour.laneChanges = 0;
    npcCarBehaviour.changeLaneCD = 0.0f;
    isLaneChange = false;
    const WalkPath::CarPathType type =
        movePath && movePath->walkPath ? movePath->walkPath->GetPathType(movePath->w) : WalkPath::CarPathType::Unknow;
    npcCarBehaviour.Init(type, currentMaxSpeed);
    // Must be set before the rays are judged: HinderNeedStop compares curMoveSpeed with the speed
    // of what is ahead.
    curMoveSpeed = currentMaxSpeed;
    moveSpeed = currentMaxSpeed;
    tempStop = mustStop = false;
    // A random start within the cycle spreads the ray casts of cars created together over
    // different frames.
    checkCD = rng.Range(0.0f, kRayCycle);
    farTimes = 0;
    // The largest float makes the first distance measured count as coming nearer, not as receding.
    lastPlayerDistance = std::numeric_limits<float>::max();
    stopTime = 0.0f;
    upTurnTimer = 0.0f;
    // A car with wheels starts as a transform; the distance switches it.
    if (carWheels && rigbody) rigbody->SetKinematic(true);
    // What lies ahead from the start: a car born behind something standing
    // (the player's truck in its lane) comes at a speed it can stop from.
    PushRay();
    // The start speed is capped at what the gentlest brake can shed within the gap, v = sqrt(2 * a
    // * s) above the speed ahead. With a breakMin of 2 and a gap of 25 m that is 10 m/s.
    if (HinderNeedStop()) {
        const NPCHinderManager& h = npcCarBehaviour.hinderManager;
        const float gap = std::max(0.0f, h.hitDistance - npcCarBehaviour.CurrentSafetyDistance());
        curMoveSpeed = std::min(curMoveSpeed, std::max(0.0f, h.hinderSpeed) +
                                                  std::sqrt(2.0f * npcCarBehaviour.breakMin * gap));
    }
    // Too close at birth: the player would see it appear. A truck that tows
    // is as close as its trailer's tail, too.
    if (PlayerPoint::IsIn(transform(), 15.0f) || TailNearPlayer(15.0f)) Despawn();
}

// Applies to cars that create a trailer; others return false. The test assumes the trailer lies
// straight behind the car.
bool CarAIController::TailNearPlayer(float distance) const {
    PlayerPoint* pp = PlayerPoint::Instance();
    if (!pp || !GetComponent<NPCTrailerCreater>()) return false;
    // Along the rig, a point every few metres back to the trailer's tail.
    const Vector3 at = pp->transform()->position();
    // Starts at 4 m, as the caller tests the car's own position itself.
    for (float back = 4.0f; back <= kTowedLength; back += 4.0f)
        if (Vector3::Distance(transform()->position() - transform()->forward() * back, at) <= distance) return true;
    return false;
}

// haveCreateNew is cleared so that the car can queue a replacement again in its next use. With no
// pool, or one that does not take the object, it is destroyed.
void CarAIController::Despawn() {
    if (movePath) movePath->haveCreateNew = false;
    ObjectPool* pool = GamePoolManager::CarPool();
    if (!pool) {
        Object::Destroy(gameObject());
        return;
    }
    if (!pool->Despawn(gameObject())) Object::Destroy(gameObject());
}

// Ray starts on the front: 0 in the middle, 1 left, 2 right. They lie 0.1 m ahead of the box,
// clear of the car's own collider. The fallback size gives (-0.9, 1, 2.35) for the left one.
Vector3 CarAIController::RayOrigin(int k) const {
    const Vector3 size = bc ? bc->size() : Vector3(1.8f, 1.5f, 4.5f);
    const float x = k == 0 ? 0.0f : (k == 1 ? -size.x * 0.5f : size.x * 0.5f);
    return transform()->TransformPoint(Vector3(x, 1.0f, size.z * 0.5f + 0.1f));
}

// Refreshes hinderManager from the closest hit of three parallel rays; the outer two catch what
// overlaps only one side of the car.
void CarAIController::PushRay() {
    tempStop = false;
    const Vector3 fwd = transform()->forward();
    const int mask = TrafficCarManager::Instance() ? TrafficCarManager::Instance()->targetMask : LayerMask::DefaultRaycastLayers;
    RaycastHit best;
    bool found = false;
    Vector3 bestOrigin;
    for (int k = 0; k < 3; ++k) {
        RaycastHit hit;
        const Vector3 o = RayOrigin(k);
        if (Physics::Raycast(o, fwd, hit, npcCarBehaviour.rayDistance, mask, QueryTriggerInteraction::Ignore) &&
            (!found || hit.distance < best.distance)) {
            best = hit;
            bestOrigin = o;
            found = true;
        }
    }
    // With nothing hit the distance becomes the largest float, which Drive takes as no gap to
    // count down.
    if (found && best.collider)
        npcCarBehaviour.hinderManager.Init(best.collider->transform(), best.point, best.distance);
    else
        npcCarBehaviour.hinderManager.Init(nullptr, Vector3::zero, std::numeric_limits<float>::max());
    // A car crossing the way (more than 60 degrees off this car's heading)
    // is passing through a junction: waiting for it would lock the
    // junction, since it waits for this one too.
    NPCHinderManager& h = npcCarBehaviour.hinderManager;
    if (h.hinderType == HinderType::Car && h.hitTransform &&
        Vector3::Angle(h.hitTransform->forward(), fwd) > kCrossingAngle) {
        h.hinderType = HinderType::None;
        h.hinderSpeed = 0.0f;
    }
    // Whether a light lies ahead holds back lane changes: the long ray is
    // cast only where there is a lane to change to.
    h.nearSempahore = false;
    // Triggers count for this ray, unlike for the three above. Where there is no neighbouring lane
    // the flag stays false, and Update tries no change there either.
    if (movePath && (movePath->GetWayID(true) >= 0 || movePath->GetWayID(false) >= 0))
        h.nearSempahore = Physics::Raycast(RayOrigin(0), fwd, 300.0f, LayerEnum::Bits({LayerEnum::ELayer::semaphore}),
                                           QueryTriggerInteraction::Collide);
    if (mustStop) tempStop = true;
}

// A car or the player calls for braking when it is slower than this car, or else when it is nearer
// than twice safetyDistance. With safetyDistance 5, a car doing 8 m/s behind one doing 10 brakes
// below 10 m. People and closed crossings call for it regardless of speed.
bool CarAIController::HinderNeedStop() const {
    const NPCHinderManager& h = npcCarBehaviour.hinderManager;
    switch (h.hinderType) {
        case HinderType::None: return false;
        case HinderType::Player:
        case HinderType::Car:
            if (curMoveSpeed > h.hinderSpeed) return true;
            return Vector3::Distance(RayOrigin(0), h.hitPoint) < 2.0f * npcCarBehaviour.safetyDistance;
        default: return true;
    }
}

// Moves the lane target on when the car is close enough and measures the bend after it. At the end
// of the lane the car may be despawned, so a caller has to check that it is still active.
void CarAIController::GetPath() {
    MovePath* m = movePath.get();
    if (!m || !m->walkPath) return;
    // The reach grows with speed, so a fast car does not run over its point between two steps: 10
    // m/s gives 1.8 m, and 5 m is the most.
    m->_walkPointThreshold = std::clamp(curMoveSpeed * 5.0f * 3.6f / 100.0f, 0.3f, 5.0f);
    const Vector3 pos = transform()->position();
    const Vector3 target = m->finishPos();
    const float a = Vector3::Distance(Vector3(pos.x, 0.0f, pos.z), Vector3(target.x, 0.0f, target.z));
    moveBrake = false;
    angleBetweenPoint = 0.0f;
    // The angle is taken to the point after the target, so that TargetSpeed slows the car before
    // the bend. Near the lane's last point it is zeroed and does not slow it, while moveBrake
    // keeps its result.
    if (m->HasNext()) {
        const Vector3 next = m->nextFinishPos();
        if (Vector3::Distance(next, target) > 1e-4f) angleBetweenPoint = SignedAngleY(next - pos, transform()->forward());
        moveBrake = std::fabs(angleBetweenPoint) > maxAngleToMoveBreak;
        if ((m->forward && m->targetPoint >= m->targetPointsTotal - 1) || (!m->forward && m->targetPoint < 2))
            angleBetweenPoint = 0.0f;
    }
    if (isLaneChange) {
        // On the new lane (beside it, or at its target): its speed.
        Vector3 onLane, along;
        // The change ends at the target or once the car is within 0.25 m of the new lane's line;
        // then the limit is taken from the new lane's type.
        if (a <= m->_walkPointThreshold ||
            (LaneBeside(onLane, along) && Vector3::Distance(Vector3(pos.x, 0.0f, pos.z), Vector3(onLane.x, 0.0f, onLane.z)) < 0.25f)) {
            isLaneChange = false;
            ReflashSpeed();
        }
    }
    if (a > m->_walkPointThreshold) return;
    if (m->StepToNextPoint(0)) return;
    // The end of a non-looping lane: on to a lane that starts near, unless
    // the player is far; a replacement is queued at this lane's start.
    WalkPath* was = m->walkPath.get();
    // FindNewPath may replace both path and lane, so the old pair is kept for the replacement.
    const int wasLane = m->w;
    const bool far = !PlayerPoint::IsIn(transform(), 300.0f);
    Ref<WalkPath> keep = was;
    bool goesOn = false;
    if (!far) goesOn = m->FindNewPath();
    // The replacement belongs to the lane left.
    {
        // FirstPathCreateNew works on the path in movePath, so the old lane is put back for that
        // call and the new one restored after it. A car that goes on clears haveCreateNew, to be
        // able to queue again at its next end.
        Ref<WalkPath> now = m->walkPath;
        const int nowLane = m->w;
        m->walkPath = keep;
        m->w = wasLane;
        m->FirstPathCreateNew();
        m->walkPath = now;
        m->w = nowLane;
        if (goesOn) m->haveCreateNew = false;
    }
    if (!goesOn) Despawn();
}

// Returns a deceleration between breakMin and breakMax. gap must be above zero, as it divides;
// Drive passes at least 0.001.
float CarAIController::BrakeFor(float gap) const {
    const NPCCarBehaviour& b = npcCarBehaviour;
    float brake = std::clamp(curMoveSpeed * b.breakCoefficient / gap, b.breakMin, b.breakMax);
    // At speed the gentle brake above runs out of road: at least what comes
    // down to the speed of what is ahead within the gap.
    const float ahead = std::max(0.0f, b.hinderManager.hinderSpeed);
    // From 20 m/s to 10 m/s within 30 m takes (400 - 100) / 60 = 5 m/s2. The stronger of this and
    // the gentle brake wins, up to breakMax.
    if (curMoveSpeed > ahead)
        brake = std::max(brake, std::min(b.breakMax, (curMoveSpeed * curMoveSpeed - ahead * ahead) / (2.0f * gap)));
    return brake;
}

// Falls in a straight line with the bend: with a maxAngle of 90 and a limit of 18 m/s, 30 degrees
// gives 12. minSpeed is the floor, but an area's own speed may go below it.
float CarAIController::TargetSpeed(float angle) const {
    const NPCCarBehaviour& b = npcCarBehaviour;
    // Past an emergency site cars crawl.
    if (b.emergencyCollider) return b.minSpeed;
    float target = std::max(currentMaxSpeed * (b.maxAngle - std::fabs(angle)) / b.maxAngle, b.minSpeed);
    if (const NPCCarControllerArea* area = b.controllerArea.get()) target = std::min(target, area->moveSpeed());
    return target;
}

// Sets the speed first, then moves the car by it. A toll stop outranks an obstacle, and an
// obstacle outranks the target speed.
void CarAIController::Drive() {
    MovePath* m = movePath.get();
    if (!m || !m->walkPath) return;
    const float dt = Time::deltaTime();
    const float angle = Fold90(angleBetweenPoint);
    NPCCarBehaviour& b = npcCarBehaviour;
    const float target = TargetSpeed(angle);
    moveSpeed = target;
    NPCHinderManager& h = b.hinderManager;
    if (mustStop) {
        // Held at a toll lane: it stops where it is until released.
        curMoveSpeed -= std::max(2.0f * b.breakMin, curMoveSpeed * b.breakCoefficient) * dt;
        if (curMoveSpeed < 0.15f) curMoveSpeed = 0.0f;
    } else if (HinderNeedStop()) {
        // The floor keeps BrakeFor from dividing by zero once the car is inside its safety
        // distance.
        const float gap = std::max(0.001f, h.hitDistance - b.CurrentSafetyDistance());
        if (curMoveSpeed > 0.0f) curMoveSpeed -= BrakeFor(gap) * dt;
        if (curMoveSpeed < 0.15f) curMoveSpeed = 0.0f;
        // The car creeps at minSpeed until the gap is down to safetyDistanceAdd, so it closes up
        // instead of stopping far back. With 2 m drawn, a gap of 6 keeps it rolling and one of 1.5
        // lets it stop.
        if (gap > b.safetyDistanceAdd) curMoveSpeed = std::max(curMoveSpeed, b.minSpeed);
        // Half into the next lane a car does not stop while what it sees
        // is still beyond its safety distance.
        else if (isLaneChange && h.hitDistance > b.CurrentSafetyDistance()) curMoveSpeed = std::max(curMoveSpeed, 3.0f);
    } else if (curMoveSpeed < target) {
        curMoveSpeed += speedIncrease * dt;
    } else {
        // Eases down by the excess over time: 10 m/s too fast at a step of 0.02 s loses 0.2 m/s.
        curMoveSpeed -= (curMoveSpeed - target) * dt;
    }
    // The rays look every 0.2 s; in between the gap closes by what the car
    // gains on what it saw.
    if (h.hinderType != HinderType::None && h.hitDistance < std::numeric_limits<float>::max())
        h.hitDistance -= (curMoveSpeed - h.hinderSpeed) * dt;
    if (Dynamic()) {
        // Under the drive model: the front wheels steer toward the target,
        // the body's speed never exceeds the command.
        Transform* t = transform();
        const Vector3 to = AimPoint() - t->position();
        // Wheels whose centre lies ahead of the car's origin steer, by 50 degrees at most to
        // either side.
        const float steer = std::clamp(CarWheelsRotation::AngleSigned(t->forward(), to, t->up()), -50.0f, 50.0f);
        if (CarWheels* w = carWheels.get())
            for (auto& c : w->WheelColliders)
                if (c && t->InverseTransformPoint(c->transform()->TransformPoint(c->center())).z > 0.0f)
                    c->SetSteerAngle(steer);
        const Vector3 v = rigbody->velocity();
        // Scales the velocity and keeps its direction, so the body can be slower than the command
        // but not faster.
        if (v.magnitude() > curMoveSpeed && v.sqrMagnitude() > 1e-8f) rigbody->SetVelocity(v.normalized() * curMoveSpeed);
        return;
    }
    // Kinematic motion along the lane.
    Transform* t = transform();
    const Vector3 pos = t->position();
    const Vector3 toTarget = AimPoint() - pos;
    if (toTarget.sqrMagnitude() > 1e-6f) {
        const Vector3 v = toTarget.normalized() * curMoveSpeed;
        t->SetPosition(pos + v * dt);
        const Vector3 f = t->forward();
        const Vector3 diff = toTarget.normalized() - f;
        // Turns by a share of the remaining difference, 12 % at a step of 0.02 s, so corners are
        // rounded. The height is dropped afterwards, leaving the car level.
        Vector3 nf = diff.magnitude() > 1e-3f ? f + diff * std::min(1.0f, dt * 2.0f * 3.0f) : f;
        nf.y = 0.0f;
        if (nf.sqrMagnitude() > 1e-6f) t->SetRotation(Quaternion::LookRotation(nf));
    }
}

// The rays come before the lane decisions, so that these use the newest view.
void CarAIController::Update() {
    checkCD += Time::deltaTime();
    if (checkCD > kRayCycle) {
        checkCD = 0.0f;
        PushRay();
    }
    // Lane changes: behind a slow car or the player, and the expressway's
    // keep-right check; none while one is under way or a light is ahead,
    // and none asked where there is no lane to change to.
    NPCCarBehaviour& b = npcCarBehaviour;
    const NPCHinderManager& h = b.hinderManager;
    if (!isLaneChange && !h.nearSempahore && movePath &&
        (movePath->GetWayID(true) >= 0 || movePath->GetWayID(false) >= 0)) {
        const float dt = Time::deltaTime();
        b.changeLaneCD -= dt;
        // The wait starts anew with each attempt, whether or not it leads to a change, so a
        // blocked car does not ask every frame.
        if ((h.hinderType == HinderType::Car || h.hinderType == HinderType::Player) && b.changeLaneCD <= 0.0f) {
            b.changeLaneCD = b.changeLaneWaitTime;
            // At 10 km/h or less ahead it tries without a draw. Otherwise the chance grows with
            // the speed lost: wanting 20 m/s behind 15 adds 18 km/h / 100 = 0.18 to changeLanePer.
            if (h.hinderSpeed * 3.6f <= 10.0f ||
                TrafficCarManager::Rng().value() < b.changeLanePer + (moveSpeed - h.hinderSpeed) * 3.6f / 100.0f)
                b.LaneChangeTwoWay(true);
        }
        // Fires once as the timer passes zero, then stays negative until ReflashSpeed draws a new
        // wait.
        if (b.highWayCheckIn >= 0.0f) {
            b.highWayCheckIn -= dt;
            if (b.highWayCheckIn < 0.0f) b.HighWayLaneChangeCheck();
        }
    }
    // The drive model takes the speed command as its pedals and the lane's
    // heading as its steering.
    if (CarMove* cm = carMove.get(); cm && carWheels && carWheels->WheelColliders.size() > 2 && Dynamic()) {
        float accel = 0.0f, brake = 0.0f, hand = 0.0f;
        CarMove::Pedals(curMoveSpeed, rigbody->velocity().magnitude(), accel, brake, hand);
        float steer = 0.0f;
        // Steering is given as a share of the maximum angle: 15 degrees of 30 is 0.5. The check on
        // the maximum prevents a division by zero.
        if (movePath && cm->m_MaximumSteerAngle > 0.0f) {
            Transform* t = transform();
            steer = CarWheelsRotation::AngleSigned(t->forward(), AimPoint() - t->position(), t->up()) /
                    cm->m_MaximumSteerAngle;
        }
        cm->Move(steer, accel, brake, hand);
    }
}

void CarAIController::FixedUpdate() {
    PhysicsLod();
    GetPath();
    // GetPath may have sent the car back to its pool; the rest must not drive it then.
    if (!gameObject()->activeSelf()) return;
    Drive();
    // On its wheels and with none on the ground for 3 s: overturned.
    if (CarWheels* w = carWheels.get(); w && w->enabled() && Dynamic()) {
        // One wheel touching the ground starts the count again, so a short jump does not remove
        // the car.
        upTurnTimer = w->AnyGrounded() ? 0.0f : upTurnTimer + Time::deltaTime();
        if (upTurnTimer > kUpTurnSeconds) {
            upTurnTimer = 0.0f;
            Despawn();
            return;
        }
    }
    // Receding from the player for more than 30 steps and far: gone.
    if (WorldPlayerVehicle* v = Bindings::Find<WorldPlayerVehicle>(); v && v->Vehicle()) {
        const float d = Vector3::Distance(transform()->position(), v->Vehicle()->transform()->position());
        // The steps must follow one another: a single one that brings the player no farther away
        // resets the count. The 300 m are required as well.
        farTimes = d > lastPlayerDistance ? farTimes + 1 : 0;
        lastPlayerDistance = d;
        if (farTimes > 30 && !PlayerPoint::IsIn(transform(), 300.0f)) {
            Despawn();
            return;
        }
    }
    // Brake light.
    const float dt = Time::deltaTime();
    breakShowCD -= dt;
    // Once lit, the light holds for 1 s without being judged again. It comes on for a slowing of
    // more than 3 m/s2 (0.06 m/s in a step of 0.02 s) or when held up by something nearly
    // standing.
    if (!(isAIBreak && breakShowCD > 0.0f)) {
        isAIBreak = (lastMoveSpeed >= 0.0f && lastMoveSpeed - curMoveSpeed > 3.0f * dt) ||
                    (HinderNeedStop() && npcCarBehaviour.hinderManager.hinderSpeed < 1.0f);
        lastMoveSpeed = curMoveSpeed;
        if (isBreak()) breakShowCD = 1.0f;
    }
    // Indicator (toward the new lane while changing).
    nextDirection = NextDirection::Middle;
    if (isLaneChange) nextDirection = laneChangeLeft ? NextDirection::Left : NextDirection::Right;
    else if (movePath && movePath->HasNext()) {
        // The first angle is measured from the next point to the heading, which makes left
        // positive. Within 2 degrees no side is shown.
        const float a = Fold90(SignedAngleY(movePath->nextFinishPos() - transform()->position(), transform()->forward()));
        if (a > 2.0f) nextDirection = NextDirection::Left;
        else if (a < -2.0f) nextDirection = NextDirection::Right;
    }
}

// ---------------------------------------------------------------- lanes
void CarAIController::ReflashSpeed() {
    if (!movePath || !movePath->walkPath) return;
    npcCarBehaviour.ReflashSpeed(movePath->walkPath->GetPathType(movePath->w), currentMaxSpeed);
}

// Returns true when the lane is free to enter and false when something blocks it, or when there is
// no path.
bool CarAIController::CheckLaneHaveCollider(int lane) const {
    MovePath* m = movePath.get();
    if (!m || !m->walkPath) return false;
    // The lanes run side by side: the step across at the target point.
    const Vector3 across = m->walkPath->getNextPoint(lane, m->targetPoint) - m->finishPos();
    const Vector3 fwd = transform()->forward();
    const int mask = TrafficCarManager::Instance() ? TrafficCarManager::Instance()->targetMask : LayerMask::DefaultRaycastLayers;
    const Vector3 size = bc ? bc->size() : Vector3(1.8f, 1.5f, 4.5f);
    // Looks two seconds of travel ahead, at least 20 m: at 15 m/s that is 30 m. Behind, the length
    // of a trailer is added.
    const float ahead = std::max(20.0f, curMoveSpeed * 2.0f);
    const float behind = 30.0f + (hasTrailer ? kTowedLength : 0.0f);
    // Only the nearest hit of a ray is judged, and one with another tag does not block.
    auto blocks = [](const RaycastHit& hit) {
        if (!hit.collider) return false;
        const std::string& tag = hit.collider->gameObject()->tag();
        return tag == "Car" || tag == "Player" || tag == "PeopleSemaphore";
    };
    RaycastHit hit;
    // The height comes from the car, not the lane: 1 m above its origin, as for the rays ahead.
    const Vector3 beside = transform()->position() + Vector3(across.x, 1.0f, across.z);
    const Vector3 front = beside + fwd * (size.z * 0.5f + 0.1f);
    const Vector3 rear = beside - fwd * (size.z * 0.5f + 0.1f);
    if (Physics::Raycast(front, fwd, hit, ahead, mask, QueryTriggerInteraction::Ignore) && blocks(hit)) return false;
    if (Physics::Raycast(rear, fwd * -1.0f, hit, behind, mask, QueryTriggerInteraction::Ignore) && blocks(hit))
        return false;
    // Something right beside: rays across from the car's front and back.
    const float width = across.magnitude() + 1.5f;
    const Vector3 side = across.sqrMagnitude() > 1e-6f ? Vector3(across.x, 0.0f, across.z).normalized() : Vector3::zero;
    // Lanes that coincide seen from above give no side to look toward, and the change is refused.
    if (side.sqrMagnitude() < 0.5f) return false;
    for (float along : {size.z * 0.5f, -size.z * 0.5f - (hasTrailer ? kTowedLength : 0.0f)}) {
        const Vector3 o = transform()->position() + Vector3(0.0f, 1.0f, 0.0f) + fwd * along + side * (size.x * 0.5f + 0.05f);
        if (Physics::Raycast(o, side, hit, width, mask, QueryTriggerInteraction::Ignore) && blocks(hit)) return false;
    }
    return true;
}

// Projects the car onto the line from the previous point to the target of lane m->w, which during
// a change is already the new lane. For a lane along z at x = 0, a car at (3, 20) gets (0, 20).
// onLane keeps the car's height.
bool CarAIController::LaneBeside(Vector3& onLane, Vector3& along) const {
    MovePath* m = movePath.get();
    if (!m || !m->walkPath) return false;
    const Vector3 b = m->finishPos();
    // The point just passed, which has the higher index on a lane driven backward.
    const int back = m->forward ? m->targetPoint - 1 : m->targetPoint + 1;
    Vector3 a = m->walkPath->getNextPoint(m->w, back);
    Vector3 seg = b - a;
    seg.y = 0.0f;
    // Two points at the same place give no direction, so the car's heading stands in and a is
    // moved back along it.
    if (seg.sqrMagnitude() < 1e-4f) {
        seg = transform()->forward();
        seg.y = 0.0f;
        a = b - seg;
    }
    along = seg.normalized();
    const Vector3 pos = transform()->position();
    const float t = Vector3::Dot(Vector3(pos.x - a.x, 0.0f, pos.z - a.z), along);
    onLane = a + along * t;
    onLane.y = pos.y;
    return true;
}

// The point both kinds of motion steer for: the lane target, or during a change a spot on the new
// lane ahead of the car.
Vector3 CarAIController::AimPoint() const {
    MovePath* m = movePath.get();
    if (!m) return transform()->position() + transform()->forward();
    Vector3 onLane, along;
    if (!isLaneChange || !LaneBeside(onLane, along)) return m->finishPos();
    // Across to the new lane over a short run ahead of the car.
    const Vector3 aim = onLane + along * std::max(kLaneChangeLead, curMoveSpeed * 0.6f);
    const Vector3 target = m->finishPos();
    // Never past the target itself.
    return Vector3::Dot(target - aim, along) > 0.0f ? aim : target;
}

void CarAIController::LaneChange(bool isLeft) {
    ++npcCarBehaviour.laneChangeRequests;
    TryLaneChange(isLeft);
}

// Leaves everything as it was when a change is under way, the area forbids it, there is no lane on
// that side or it is not free. Callers see the outcome in isLaneChange.
void CarAIController::TryLaneChange(bool isLeft) {
    MovePath* m = movePath.get();
    if (isLaneChange || !m || !m->walkPath) return;
    if (const NPCCarControllerArea* area = npcCarBehaviour.controllerArea.get(); area && !area->canLaneChange) return;
    const int lane = m->GetWayID(isLeft);
    if (lane < 0 || !CheckLaneHaveCollider(lane)) return;
    // The lanes run side by side: the same target, on the new lane.
    m->w = lane;
    isLaneChange = true;
    laneChangeLeft = isLeft;
    ++npcCarBehaviour.laneChanges;
}

// Set again as long as the car stays inside, so where areas overlap the last one to report holds.
void NPCCarControllerArea::OnTriggerStay(Collider* other) {
    if (!other || other->gameObject()->tag() != "Car") return;
    if (auto* car = other->gameObject()->GetComponentInParent<CarAIController>()) car->npcCarBehaviour.controllerArea = this;
}

void NPCCarControllerArea::OnTriggerExit(Collider* other) {
    if (!other || other->gameObject()->tag() != "Car") return;
    // Only the area the car holds may clear it; leaving one area must not drop another that the
    // car has since entered.
    if (auto* car = other->gameObject()->GetComponentInParent<CarAIController>();
        car && car->npcCarBehaviour.controllerArea.get() == this)
        car->npcCarBehaviour.controllerArea.reset();
}
