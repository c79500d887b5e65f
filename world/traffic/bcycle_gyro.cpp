/*
 * Builds cyclists from simple meshes, fills a path's lanes with them and rides each one along its
 * lane. Riders are spawned by name, so RegisterPrefabs must have run first. The helper's Update
 * decides by distance when a path is filled or cleared, and SpawnPeople takes riders from the
 * people pool or instantiates them. A rider then works in two loops: FixedUpdate moves it, while
 * Update eases its speed and casts a ray whose result sets moveSpeed and tempStop for the next
 * frame. At the end of its route it despawns.
 */
#include "world/traffic/bcycle_gyro.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>

#include "framework/utilities/layer_enum.h"
#include "platform/animation/figure_animator.h"
#include "platform/animation/human_figure.h"
#include "platform/core/bindings.h"
#include "platform/core/material.h"
#include "platform/core/prefabs.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh.h"
#include "world/chunck.h"
#include "world/player_point.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/semaphore_simulator.h"
#include "world/traffic/traffic_car_manager.h"
#include "world/world_host.h"

using namespace Platform;

namespace {

constexpr int kRiderLayer = static_cast<int>(LayerEnum::ELayer::people);

// One variant of rider. The prefab name is also the base of its frame material's name, so it must
// differ between kinds for their colours to differ.
struct RiderKind {
    const char* prefab;
    HumanFigureLook look;
    Color frame;
};

// Built once and never resized afterwards: RegisterPrefabs keeps references to the elements in its
// factories.
const std::vector<RiderKind>& Kinds() {
    static const std::vector<RiderKind> kinds = [] {
        std::vector<RiderKind> k(3);
        const char* names[] = {"Traffic/Bcycle0", "Traffic/Bcycle1", "Traffic/Bcycle2"};
        const Color shirts[] = {Color(0.9f, 0.5f, 0.1f, 1), Color(0.2f, 0.6f, 0.7f, 1), Color(0.85f, 0.85f, 0.85f, 1)};
        const Color frames[] = {Color(0.1f, 0.3f, 0.7f, 1), Color(0.7f, 0.1f, 0.1f, 1), Color(0.15f, 0.15f, 0.15f, 1)};
        for (size_t i = 0; i < k.size(); ++i) {
            k[i].prefab = names[i];
            k[i].look.shirt = shirts[i];
            k[i].look.height = 1.7f;
            k[i].frame = frames[i];
        }
        return k;
    }();
    return kinds;
}

// Materials are shared by name and the first colour wins: a later call with the same name and
// another colour gets the earlier material.
std::shared_ptr<Material> Paint(const std::string& name, const Color& c) {
    static std::map<std::string, std::shared_ptr<Material>> made;
    auto& m = made[name];
    if (!m) m = Material::Plain(name, c);
    return m;
}

// Adds a visible piece only, without a collider; the position and turn are relative to the parent.
void Part(const char* name, Transform* parent, const Vector3& at, const std::shared_ptr<Mesh>& mesh,
          const std::shared_ptr<Material>& look, const Quaternion& turn = Quaternion::identity) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(kRiderLayer);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalRotation(turn);
    go->AddComponent<MeshFilter>()->mesh = mesh;
    go->AddComponent<MeshRenderer>()->sharedMaterial = look;
}

// A bicycle (two wheels, a frame, bars) with its rider seated on it,
// pedalling ("ride").
GameObject* BuildRider(const RiderKind& k, Transform* parent) {
    GameObject* go = GameObject::Create("BcycleGyro", parent);
    go->SetLayer(kRiderLayer);
    go->SetTag("Bcycle");
    // Kinematic, because FollowLane sets the position itself and forces must not push the rider.
    go->AddComponent<Rigidbody>()->SetKinematic(true);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(Vector3(0.6f, 1.7f, 1.8f));
    // Half the height of 1.7, so the box's bottom lies at the root's own height. Lengthwise it
    // reaches 0.9 ahead, which Look's ray start depends on.
    box->SetCenter(Vector3(0.0f, 0.85f, 0.0f));
    GameObject* bike = GameObject::Create("Bicycle", go->transform());
    bike->SetLayer(kRiderLayer);
    // The meshes are static, so all riders share one wheel, one tube and one bar.
    static const std::shared_ptr<Mesh> wheel = Mesh::Cylinder(0.34f, 0.05f, 16);
    static const std::shared_ptr<Mesh> tube = Mesh::Box(Vector3(0.06f, 0.06f, 1.0f));
    static const std::shared_ptr<Mesh> bar = Mesh::Box(Vector3(0.5f, 0.04f, 0.04f));
    // A quarter turn about z lays the local y axis along x, across the riding direction.
    const Quaternion axle = Quaternion::Euler(0.0f, 0.0f, 90.0f);
    const auto tyre = Paint("BcycleTyre", Color(0.05f, 0.05f, 0.05f, 1.0f));
    const auto frame = Paint(std::string(k.prefab) + "Frame", k.frame);
    Part("FrontWheel", bike->transform(), Vector3(0.0f, 0.34f, 0.52f), wheel, tyre, axle);
    Part("RearWheel", bike->transform(), Vector3(0.0f, 0.34f, -0.52f), wheel, tyre, axle);
    Part("Frame", bike->transform(), Vector3(0.0f, 0.62f, 0.0f), tube, frame);
    Part("Bars", bike->transform(), Vector3(0.0f, 1.0f, 0.45f), bar, frame);
    // The rider sits on the saddle: the figure's hips at its height.
    GameObject* rider = GameObject::Create("Rider", go->transform());
    rider->SetLayer(kRiderLayer);
    rider->transform()->SetLocalPosition(Vector3(0.0f, 0.95f - HumanFigure::kHipHeight, -0.1f));
    HumanFigure::Build(rider, k.look, k.prefab);
    // The controller goes on last, since its OnWake looks up the Rigidbody, the MovePath and the
    // animator among the children.
    go->AddComponent<MovePath>();
    go->AddComponent<BcycleGyroController>();
    return go;
}

}  // namespace

// ---------------------------------------------------------------- path
void BcycleGyroPath::RegisterPrefabs() {
    // Names already registered are skipped, so calling this again does no harm.
    for (const RiderKind& k : Kinds())
        if (!Prefabs::Has(k.prefab)) Prefabs::Register(k.prefab, [&k](Transform* parent) { return BuildRider(k, parent); });
}

const std::vector<std::string>& BcycleGyroPath::DefaultPrefabs() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const RiderKind& k : Kinds()) n.emplace_back(k.prefab);
        return n;
    }();
    return names;
}

// Placement, choice of kind and the start of the animation all draw from this one named stream, so
// an added or reordered draw changes the results that follow.
RandomStream& BcycleGyroPath::Rng() { return Random::Stream("bcycles"); }

// Rounds down: length 100, density 0.5 and object length 10 give 5 riders, while length 19 gives
// 0. An object length of zero or less gives 0 instead of a division by zero.
int BcycleGyroPath::LaneCount(float length, float density, float minimalObjectLength) {
    if (minimalObjectLength <= 0.0f) return 0;
    return static_cast<int>(std::floor(length * density / minimalObjectLength));
}

void BcycleGyroPath::Start() {
    // This switches off collisions within the whole layer, not just between the riders of this
    // path.
    if (_ignorePeople) Physics::IgnoreLayerCollision(kRiderLayer, kRiderLayer, true);
}

// Yields a rider set up for lane w, or null when no object could be had. The object may have been
// used before, so its path fields are written anew each time. The caller must have created par
// beforehand, and still has to call InitStartPosition and InitializeBcycleGyro.
BcycleGyroController* BcycleGyroPath::TakeRider(const std::string& prefab, int w, const Vector3& position) {
    GameObject* go = nullptr;
    if (ObjectPool* pool = GamePoolManager::PeoplePool()) {
        go = pool->Spawn(prefab, position, Quaternion::identity);
    } else {
        go = Prefabs::Instantiate(prefab);
        if (go) go->transform()->SetPosition(position);
    }
    if (!go) return nullptr;
    auto* b = go->GetComponent<BcycleGyroController>();
    // An object without a controller gets its MovePath first, because the lines below use it
    // unchecked.
    if (!b) {
        if (!go->GetComponent<MovePath>()) go->AddComponent<MovePath>();
        b = go->AddComponent<BcycleGyroController>();
    }
    MovePath* m = go->GetComponent<MovePath>();
    m->currentChuck = chunck.get();
    // DespawnAll searches under par, so a rider parented elsewhere would be missed when the path
    // is cleared.
    go->transform()->SetParent(par->transform(), true);
    m->walkPath = this;
    m->w = w;
    m->_walkPointThreshold = nextPointThreshold;
    m->haveCreateNew = false;
    b->movePath = m;
    return b;
}

// startSpeed has to be copied before Begin, which takes both the current and the wanted speed from
// it.
void BcycleGyroPath::InitializeBcycleGyro(BcycleGyroController* b) {
    b->startSpeed = moveSpeed;
    b->moveSpeed = moveSpeed;
    b->increaseSpeed = increaseSpeed;
    b->decreaseSpeed = decreaseSpeed;
    b->speedRotation = speedRotation;
    b->_overrideDefaultAnimationMultiplier = _overrideDefaultAnimationMultiplier;
    b->_customAnimationMultiplier = _customAnimationMultiplier;
    b->Begin();
}

// Fills every lane in one go: measures its route, works out how many riders fit, and spreads them
// evenly with some random shift. Existing riders are not counted, so a second call adds more.
void BcycleGyroPath::SpawnPeople() {
    TrafficCarManager* cars = TrafficCarManager::Instance();
    if (cars && !cars->TrafficOn()) return;
    if (points.empty()) DrawCurved(false);
    if (!par) par = GameObject::Create("walkingObjects", transform());
    // Number of route points per lane. With 10 points an open path uses points 1 to 8, leaving out
    // both ends; a loop has 9 entries, points 1 to 8 and then point 1 again to close the round.
    const int N = pointLength[0] - (loopPath ? 1 : 2);
    const std::vector<std::string>& prefabs = DefaultPrefabs();
    if (N < 2 || points.empty() || prefabs.empty()) return;
    RandomStream& rng = Rng();
    std::vector<Vector3> route(static_cast<size_t>(N));
    std::vector<std::string> kinds = prefabs;
    for (int w = 0; w < numberOfWays; ++w) {
        for (int k = 0; k < N; ++k)
            route[static_cast<size_t>(k)] = getNextPoint(w, (loopPath && k == N - 1) ? 1 : k + 1);
        // Running length along the lane: legs of 10 and 15 give 0, 10, 25, and the last entry is
        // the lane's length.
        _distances.assign(static_cast<size_t>(N), 0.0f);
        for (int k = 1; k < N; ++k)
            _distances[static_cast<size_t>(k)] =
                _distances[static_cast<size_t>(k - 1)] +
                Vector3::Distance(route[static_cast<size_t>(k - 1)], route[static_cast<size_t>(k)]);
        const float L = _distances.back();
        const bool fwd = LaneForward(direction, w);
        const int count = LaneCount(L, Density, _minimalObjectLength);
        if (count <= 0) continue;
        // Comes out as L / count: with L 100, object length 10 and 5 riders it is 10 + 50 / 5 =
        // 20.
        const float spacing = _minimalObjectLength + (L - _minimalObjectLength * count) / count;
        for (int j = 1; j <= count; ++j) {
            // The shift of at most a third of the spacing keeps neighbours at least a third apart
            // along the lane. Each further lane starts one spacing later: at spacing 20, the first
            // rider of lane 1 is near 40. The last one is then near 120 on a lane of 100, so both
            // route lookups must accept distances beyond L.
            const float d = spacing * j + spacing * w + rng.Range(-spacing / 3.0f, spacing / 3.0f);
            Vector3 p = GetRoutePosition(route, N, loopPath, d);
            p.x += rng.Range(-randXPos, randXPos);
            p.z += rng.Range(-randZPos, randZPos);
            // A place over a traffic light zone is given up, not moved, so a lane can end up with
            // fewer riders than count.
            if (OverTrafficLightZone(p)) continue;
            const std::string& prefab = kinds[static_cast<size_t>(rng.Range(0, static_cast<int>(kinds.size())))];
            BcycleGyroController* b = TakeRider(prefab, w, p);
            if (!b) continue;
            b->movePath->InitStartPosition(w, GetRoutePoint(d), loopPath, fwd);
            b->movePath->SetLookPosition();
            InitializeBcycleGyro(b);
        }
    }
}

// Adds a single rider at the lane's starting end. With 10 points a forward rider is placed at
// point 1 and starts its path with index 1; a backward one is placed at point 8 and starts with
// index 7.
void BcycleGyroPath::SpawnOnePeople(int w, bool fwd) {
    TrafficCarManager* cars = TrafficCarManager::Instance();
    if ((cars && !cars->TrafficOn()) || points.empty()) return;
    if (!par) par = GameObject::Create("walkingObjects", transform());
    const int M = pointLength[0];
    const Vector3 p = fwd ? getNextPoint(w, 1) : getNextPoint(w, M - 2);
    const std::vector<std::string>& prefabs = DefaultPrefabs();
    const std::string& prefab = prefabs[static_cast<size_t>(Rng().Range(0, static_cast<int>(prefabs.size())))];
    BcycleGyroController* b = TakeRider(prefab, w, p);
    if (!b) return;
    if (fwd) b->movePath->InitStartPosition(w, 1, loopPath, true);
    else b->movePath->InitStartPosition(w, M - 3, loopPath, false);
    b->movePath->SetLookPosition();
    InitializeBcycleGyro(b);
}

// Runs once, and only for an open path, as a loop has no ends to enter by. With 10 points a
// backward lane's spawn point lies at point 9 and looks towards point 7.
void BcycleGyroPath::CreateSpawnPoints() {
    if (loopPath || !SpawnPoints.empty() || points.empty()) return;
    const int M = pointLength[0];
    for (int w = 0; w < numberOfWays; ++w) {
        const bool fwd = LaneForward(direction, w);
        const Vector3 at = fwd ? getNextPoint(w, 0) : getNextPoint(w, M - 1);
        const Vector3 look = fwd ? getNextPoint(w, 2) : getNextPoint(w, M - 3);
        SpawnPoint* sp = SpawnPoint::PeopleCreate("SpawnPoint (Path " + std::to_string(w + 1) + ")", at, look,
                                                  lineSpacing, 3.0f, w, fwd, this, 2.0f);
        SpawnPoints.emplace_back(sp);
    }
}

void BcycleGyroPath::DespawnAll() {
    if (!par) return;
    // The list is taken before anything is despawned, since Despawn can move a rider out of par or
    // destroy it.
    std::vector<BcycleGyroController*> riders = par->GetComponentsInChildren<BcycleGyroController>(true);
    for (BcycleGyroController* b : riders)
        if (b->gameObject()->activeSelf()) b->Despawn();
}

// ---------------------------------------------------------------- helper
BcycleGyroPath* BcycleGyroPathHelper::WalkPath() {
    if (!walkPath_) walkPath_ = GetComponent<BcycleGyroPath>();
    return walkPath_.get();
}

void BcycleGyroPathHelper::Start() {
    if (BcycleGyroPath* p = WalkPath()) p->PathStartInit();
}

// Only starts the fill cycle; the riders appear in a later step of Update, when the cycle's Step
// returns true.
void BcycleGyroPathHelper::CreatePeople() {
    isCreate = true;
    cycle_.Begin();
}

void BcycleGyroPathHelper::DestoryPeople() {
    // Update calls this each frame while the path is out of reach, so without this check the
    // riders would be searched for every time.
    if (!isCreate) return;
    if (BcycleGyroPath* p = WalkPath()) p->DespawnAll();
    isCreate = false;
    cycle_.End();
}

void BcycleGyroPathHelper::Update() {
    BcycleGyroPath* path = WalkPath();
    const float d = PathFillCycle::Reach(transform(), path);
    // A negative reach counts as having nothing to serve: the path is cleared at once, whatever
    // the distance limits.
    if (d < 0.0f) {
        DestoryPeople();
        return;
    }
    // With kDestroyDistance the larger limit, a distance between the two keeps the present state,
    // so hovering around one limit does not fill and clear the path again and again.
    if (!isCreate && d <= kCreateDistance) CreatePeople();
    else if (isCreate && d > kDestroyDistance) {
        DestoryPeople();
        return;
    }
    if (!cycle_.Step() || !path) return;
    // SpawnPeople draws the points only when there are none, so points left from an earlier fill
    // have to be redrawn here.
    path->DrawCurved(false);
    path->SpawnPeople();
}

// ---------------------------------------------------------------- rider
void BcycleGyroController::OnWake() {
    ListedComponent::OnWake();
    rigBody = GetComponent<Rigidbody>();
    movePath = GetComponent<MovePath>();
    anim = GetComponentInChildren<FigureAnimator>();
    gameObject()->SetTag("Bcycle");
}

// Resets what a reused rider may carry over from its last ride. It sets off at full startSpeed
// instead of speeding up from rest.
void BcycleGyroController::Begin() {
    curMoveSpeed = startSpeed;
    moveSpeed = startSpeed;
    insideSemaphore = tempStop = false;
    if (FigureAnimator* a = anim.get()) a->CrossFade("ride", 0.1f, BcycleGyroPath::Rng().value());
}

void BcycleGyroController::Despawn() {
    ObjectPool* pool = GamePoolManager::PeoplePool();
    // A rider already under the pool has been returned, so a repeated call ends here instead of
    // handing it back twice.
    if (pool && transform()->parent() == pool->transform()) return;
    if (movePath) movePath->haveCreateNew = false;
    // Without a pool, or when the pool does not take the object, the rider is destroyed.
    if (!pool || !pool->Despawn(gameObject())) Object::Destroy(gameObject());
}

// Turns the rider gradually but moves it straight at the next point, so its facing can lag behind
// its motion in a bend. Height is left out of the direction, hence y never changes here.
void BcycleGyroController::FollowLane(float dt) {
    MovePath* m = movePath.get();
    if (!m || !m->walkPath) return;
    Transform* t = transform();
    const Vector3 pos = t->position();
    Vector3 aim = m->finishPos();
    aim.y = pos.y;
    Vector3 to = aim - pos;
    to.y = 0.0f;
    // Too close to the point there is no direction to turn to. speedRotation is in radians per
    // second: 2 with dt 0.02 gives 0.04 radians, about 2.3 degrees.
    if (to.sqrMagnitude() > 1e-8f)
        t->SetRotation(Quaternion::RotateTowards(t->rotation(), Quaternion::LookRotation(to), speedRotation * dt * 57.29578f));
    const Vector3 target = m->finishPos();
    const float dist = Vector3::Distance(Vector3(pos.x, 0.0f, pos.z), Vector3(target.x, 0.0f, target.z));
    if (dist > m->_walkPointThreshold) {
        // The step is capped at the remaining distance, so a fast rider cannot shoot past the
        // point and turn back.
        if (dt > 0.0f && to.sqrMagnitude() > 1e-8f) t->SetPosition(pos + to.normalized() * std::min(dist, curMoveSpeed * dt));
        return;
    }
    if (m->StepToNextPoint(1)) return;
    // The route has ended. This must come before Despawn, which clears haveCreateNew and gives the
    // object away.
    m->FirstPathCreateNew();
    Despawn();
}

// Brings curMoveSpeed towards moveSpeed without passing it, or towards zero while tempStop holds,
// whatever moveSpeed says.
void BcycleGyroController::EaseSpeed(float dt) {
    if (tempStop) {
        curMoveSpeed = std::max(0.0f, curMoveSpeed - dt * decreaseSpeed);
        // Below 0.15 the rider stops outright instead of creeping on.
        if (curMoveSpeed < 0.15f) curMoveSpeed = 0.0f;
    } else if (curMoveSpeed < moveSpeed) {
        curMoveSpeed = std::min(moveSpeed, curMoveSpeed + dt * increaseSpeed);
    } else {
        curMoveSpeed = std::max(moveSpeed, curMoveSpeed - dt * decreaseSpeed);
    }
    // Pedalling follows the speed: by default 1.2 at startSpeed, 0.6 at half of it and still when
    // stopped.
    if (FigureAnimator* a = anim.get())
        a->speed = curMoveSpeed * (_overrideDefaultAnimationMultiplier ? _customAnimationMultiplier : 1.2f) / startSpeed;
}

void BcycleGyroController::Look() {
    const Vector3 fwd = transform()->forward();
    // The ray starts 1 ahead of the root, just beyond the rider's own box, which ends at 0.9;
    // nearer in, it could meet that box.
    const Vector3 origin = transform()->position() + Vector3(0.0f, 1.0f, 0.0f) + fwd * 1.0f;
    const int mask = TrafficCarManager::Instance() ? TrafficCarManager::Instance()->targetMask : LayerMask::DefaultRaycastLayers;
    RaycastHit hit;
    if (!Physics::Raycast(origin, fwd, hit, kRayDistance, mask, QueryTriggerInteraction::Ignore) || !hit.collider) {
        tempStop = false;
        moveSpeed = startSpeed;
        return;
    }
    GameObject* go = hit.collider->gameObject();
    const std::string& tag = go->tag();
    // These start from the present values, so a check that leaves them alone keeps the last
    // decision.
    float speed = moveSpeed;
    bool stop = tempStop;
    if (tag == "Car") {
        // A trailer stands for the truck that tows it.
        ReasonsStoppingCars::CarInView(go->GetComponentInParent<CarAIController>(), curMoveSpeed, true, hit.distance,
                                       startSpeed, speed, stop, kCarGap);
    } else if (tag == "Bcycle") {
        ReasonsStoppingCars::BcycleGyroInView(go->GetComponentInParent<BcycleGyroController>(), curMoveSpeed,
                                              hit.distance, startSpeed, speed, stop);
    } else if (tag == "PeopleSemaphore") {
        ReasonsStoppingCars::SemaphoreInView(go->GetComponent<SemaphorePeople>(), hit.distance, startSpeed,
                                             insideSemaphore, speed, stop, kCrossingGap);
    } else if (tag == "Player") {
        ReasonsStoppingCars::PlayerInView(hit.distance, startSpeed, speed, stop);
    } else {
        // Anything with another tag is no reason to slow down, even when it is close ahead.
        stop = false;
        speed = startSpeed;
    }
    moveSpeed = speed;
    tempStop = stop;
}

void BcycleGyroController::Update() {
    // Speed is eased before looking, so what the ray finds now takes effect in the next frame.
    EaseSpeed(Time::deltaTime());
    Look();
}

// Moved in the physics step, so that the riders' rays of a frame come
// after every move (a query after a move brings the physics up to date).
void BcycleGyroController::FixedUpdate() { FollowLane(Time::deltaTime()); }
