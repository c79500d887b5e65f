/*
 * Lays out parallel lanes along a path's points and keeps them filled with traffic. The helper
 * watches the player's distance: coming near starts a short cycle that ends in one bulk fill,
 * going away despawns the cars. Each car carries a MovePath, which holds its lane and target point
 * and steps through the lane points that the path stores locally and hands out in world space.
 * Open paths also get a spawn point per lane, which adds queued cars one at a time and takes over
 * cars that change paths. Lanes must be drawn before anything is spawned, and a MovePath needs its
 * path before its start is set.
 */
#include "world/traffic/walk_path.h"

#include <cmath>
#include <limits>

#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "platform/core/prefabs.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "world/chunck.h"
#include "world/player_point.h"
#include "world/traffic/bcycle_gyro.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/people_walk_path.h"
#include "world/traffic/npc_trailer.h"
#include "world/traffic/semaphore_simulator.h"
#include "world/traffic/traffic_car_manager.h"
#include "world/world_host.h"

using namespace Platform;

// ---------------------------------------------------------------- WalkPath
bool WalkPath::LaneForward(EnumDir dir, int w) {
    // Gives forward for lanes 0, 3, 4, 7, 8 and backward for 1, 2, 5, 6. As lanes alternate around
    // lane 0, neighbours across the road then run in opposite directions.
    auto weaveLeft = [](int w) {
        const bool back = (w - 1 == 0 || w - 1 == 1) || (w >= 1 && (w - 1) % 4 == 0) || ((w + 2) % 4 == 0);
        return !back;
    };
    switch (dir) {
        case EnumDir::Forward: return true;
        case EnumDir::Backward: return false;
        // Even lanes lie on the points' left and odd ones on the right, so these two cases split
        // the road into two one-way halves.
        case EnumDir::HugLeft: return w % 2 == 0;
        case EnumDir::HugRight: return w % 2 == 1;
        case EnumDir::WeaveLeft: return weaveLeft(w);
        case EnumDir::WeaveRight: return !weaveLeft(w);
    }
    return true;
}

void WalkPath::DrawCurved(bool) {
    if (numberOfWays < 1) numberOfWays = 1;
    if (lineSpacing < 0.6f) lineSpacing = 0.6f;
    _forward.assign(static_cast<size_t>(numberOfWays), true);
    for (int w = 0; w < numberOfWays; ++w) _forward[static_cast<size_t>(w)] = LaneForward(direction, w);
    const int n = static_cast<int>(pathPoint.size());
    // With fewer than two points no lanes are laid out and the previous ones stay, which is why
    // callers test points for being empty.
    if (n < 2) return;
    points.assign(static_cast<size_t>(numberOfWays), std::vector<Vector3>(static_cast<size_t>(n + 2)));
    pointLength[0] = n + 2;
    const auto& P = pathPoint;
    for (int i = 0; i < n; ++i) {
        // Both differences point backwards along the path. An open path's end has just one
        // neighbour and uses that segment alone, while a loop joins its last point to its first.
        const Vector3 in = i > 0 ? P[i - 1] - P[i] : (loopPath ? P[n - 1] - P[0] : Vector3::zero);
        const Vector3 out = i < n - 1 ? P[i] - P[i + 1] : (loopPath ? P[n - 1] - P[0] : Vector3::zero);
        const Vector3 sum = in + out;
        // Turned by +90 degrees about the vertical axis.
        const Vector3 d = Vector3(sum.z, 0.0f, -sum.x).normalized();
        // An even lane count has no centre lane, so the base moves half a spacing to the left.
        // Four lanes 3 m apart without a median land at 1.5, -1.5, 4.5 and -4.5 m.
        const Vector3 base = numberOfWays % 2 == 1 ? P[i] : P[i] + d * (lineSpacing / 2.0f);
        for (int w = 0; w < numberOfWays; ++w) {
            const float factor = static_cast<float>((w + 1) / 2) * (w % 2 == 0 ? 1.0f : -1.0f);
            Vector3 p = w == 0 ? base : base + d * (lineSpacing * factor);
            p = p + d * (factor < 0.0f ? -middleSpacing : middleSpacing);
            if (w >= 1) p.y = points[0][static_cast<size_t>(i + 1)].y;
            points[static_cast<size_t>(w)][static_cast<size_t>(i + 1)] = p;
        }
    }
    // The first and last points are doubled, so the real points have indices 1 to n and
    // pointLength is n + 2. The index arithmetic of spawning and of MovePath relies on this.
    for (auto& lane : points) {
        lane[0] = lane[1];
        lane[static_cast<size_t>(n + 1)] = lane[static_cast<size_t>(n)];
    }
}

// Lanes are drawn first because CreateSpawnPoints does nothing while there are none. A chunk
// already assigned is kept; otherwise the parents are searched, and two marks in the chunk's name
// turn the path into a highway.
void WalkPath::PathStartInit() {
    DrawCurved(false);
    if (!loopPath) CreateSpawnPoints();
    if (!chunck) chunck = GetComponentInParent<Chunck>(true);
    if (chunck) {
        const std::string& name = chunck->gameObject()->name();
        if (name.find("_GS") != std::string::npos || name.find("_CJ") != std::string::npos) isHighWay = true;
    }
}

WalkPath::CarPathType WalkPath::GetPathType(int w) const {
    if (!isHighWay) return CarPathType::City;
    // A drawn path has at least four entries (one lane, two points and their doubled ends), so
    // there the lane number alone decides. Numbers grow outwards from the middle: 0 and 1 are
    // fast, 2 and 3 middle, the rest slow.
    const size_t entries = points.empty() ? 0 : points.size() * points[0].size();
    if (entries < 2) return CarPathType::HighWaySlow;
    if (w <= 1 || entries == 2) return CarPathType::HighWayFast;
    if (w <= 3) return CarPathType::HighWayMiddle;
    return CarPathType::HighWaySlow;
}

// A lane or index out of range yields the path's own position instead of failing, so a wrong index
// shows up as a car heading for the path's origin.
Vector3 WalkPath::getNextPoint(int w, int i) const {
    if (w < 0 || w >= static_cast<int>(points.size())) return transform()->position();
    const auto& lane = points[static_cast<size_t>(w)];
    if (i < 0 || i >= static_cast<int>(lane.size())) return transform()->position();
    return transform()->TransformPoint(lane[static_cast<size_t>(i)]);
}

// Returns the first route point at or beyond the distance, wrapped into the route's length. With
// _distances 0, 40, 100 a distance of 250 becomes 50 and gives 2; -10 becomes 90 and also gives 2.
int WalkPath::GetRoutePoint(float distance) const {
    if (_distances.empty()) return 0;
    const float L = _distances.back();
    float d = L > 0.0f ? std::fmod(distance, L) : 0.0f;
    if (d < 0.0f) d += L;
    for (size_t i = 0; i < _distances.size(); ++i)
        if (_distances[i] >= d) return static_cast<int>(i);
    return static_cast<int>(_distances.size()) - 1;
}

// The route must be the one _distances was last measured on, with the same count. For distances 0,
// 40, 100 and d = 50 the result lies between points 1 and 2 at (50 - 40) / 60, a sixth of the way.
Vector3 WalkPath::GetRoutePosition(const std::vector<Vector3>& route, int count, bool, float distance) const {
    if (count <= 0 || route.empty() || _distances.empty()) return Vector3::zero;
    const float L = _distances.back();
    float d = L > 0.0f ? std::fmod(distance, L) : 0.0f;
    if (d < 0.0f) d += L;
    const int i = GetRoutePoint(d);
    const int p = (count + i - 1) % count;
    const float span = _distances[static_cast<size_t>(i)] - _distances[static_cast<size_t>(p)];
    const float f = span > 0.0f ? (d - _distances[static_cast<size_t>(p)]) / span : 0.0f;
    return Vector3::Lerp(route[static_cast<size_t>(p)], route[static_cast<size_t>(i)], f);
}

// ---------------------------------------------------------------- CarWalkPath
bool OverTrafficLightZone(const Vector3& p) {
    // The ray falls from 10 km above the spot and includes trigger colliders, so a light or
    // pedestrian zone is found whatever its height below that start.
    const auto hits = Physics::RaycastAll(p + Vector3(0.0f, 10000.0f, 0.0f), Vector3::down, std::numeric_limits<float>::infinity(),
                                          LayerMask::Everything, QueryTriggerInteraction::Collide);
    for (const RaycastHit& h : hits) {
        if (!h.collider) continue;
        GameObject* go = h.collider->gameObject();
        if (go->GetComponent<SemaphoreSimulator>() || go->GetComponent<SemaphorePeople>()) return true;
    }
    return false;
}

// Callers must have checked that the manager exists and must have created par, as both are used
// here without a test. A null result means no object could be made.
CarAIController* CarWalkPath::TakeCar(int w, const Vector3& position) {
    TrafficCarManager* manager = TrafficCarManager::Instance();
    const std::string& prefab = manager->GetRandomCar(GetPathType(w));
    GameObject* go = nullptr;
    if (ObjectPool* pool = GamePoolManager::CarPool()) {
        go = pool->Spawn(prefab, position, Quaternion::identity);
    } else {
        go = Prefabs::Instantiate(prefab);
        if (go) go->transform()->SetPosition(position);
    }
    if (!go) return nullptr;
    if (manager->onCarTaken) manager->onCarTaken(go);
    auto* car = go->GetComponent<CarAIController>();
    // A prefab without driving components gets them here; one that has them, such as a reused pool
    // car, keeps its own.
    if (!car) {
        if (!go->GetComponent<MovePath>()) go->AddComponent<MovePath>();
        car = go->AddComponent<CarAIController>();
    }
    MovePath* m = go->GetComponent<MovePath>();
    m->currentChuck = chunck.get();
    go->transform()->SetParent(par->transform(), true);
    // Set before the caller runs InitStartPosition, which reads the number of points from this
    // path.
    m->walkPath = this;
    m->_walkPointThreshold = nextPointThreshold;
    car->movePath = m;
    return car;
}

void CarWalkPath::SpawnPeople() {
    TrafficCarManager* manager = TrafficCarManager::Instance();
    if (!manager || !manager->TrafficOn()) return;
    if (points.empty()) DrawCurved(false);
    if (!par) par = GameObject::Create("walkingObjects", transform());
    // Counts the route's points without the doubled ends. Five path points give 5 on an open path
    // and 6 on a loop, where the extra one repeats point 1 to close the ring.
    const int N = pointLength[0] - (loopPath ? 1 : 2);
    if (N < 2 || points.empty()) return;
    RandomStream& rng = TrafficCarManager::Rng();
    std::vector<Vector3> route(static_cast<size_t>(N));
    for (int w = 0; w < numberOfWays; ++w) {
        for (int k = 0; k < N; ++k)
            route[static_cast<size_t>(k)] = getNextPoint(w, (loopPath && k == N - 1) ? 1 : k + 1);
        // The table is shared by the path and overwritten for each lane, so the position and
        // target lookups below must happen within the same pass.
        _distances.assign(static_cast<size_t>(N), 0.0f);
        for (int k = 1; k < N; ++k)
            _distances[static_cast<size_t>(k)] =
                _distances[static_cast<size_t>(k - 1)] +
                Vector3::Distance(route[static_cast<size_t>(k - 1)], route[static_cast<size_t>(k)]);
        const float L = _distances.back();
        const bool fwd = LaneForward(direction, w);
        // A 1000 m lane with density 0.5 and a minimal length of 10 m gets 1000 * 0.5 / 10 * 0.2 =
        // 10 cars, and the spacing below comes to 100 m. A lane too short for one car is skipped.
        const int count = static_cast<int>(std::floor(L * Density / _minimalObjectLength * 0.2f));
        if (count <= 0) continue;
        const float spacing = _minimalObjectLength + (L - _minimalObjectLength * count) / count;
        for (int j = 1; j <= count; ++j) {
            // The shift of a third either way leaves neighbours at least a third of the spacing
            // apart along the route. Distances past the end are wrapped by the lookups.
            const float d = spacing * j + spacing * w + rng.Range(-spacing / 3.0f, spacing / 3.0f);
            const Vector3 p = GetRoutePosition(route, N, loopPath, d);
            // A spot in a light's zone is given up rather than moved, so a lane can hold fewer
            // cars than count.
            if (OverTrafficLightZone(p)) continue;
            CarAIController* car = TakeCar(w, p);
            if (!car) continue;
            // The route index is one below the path index. A forward car between route points 1
            // and 2 passes 2 and is sent to path point 3; a backward car there is sent to path
            // point 2, the other end of the same segment.
            car->movePath->InitStartPosition(w, GetRoutePoint(d), loopPath, fwd);
            car->movePath->SetLookPosition();
            CarInitialize(car);
            if (auto* towing = car->GetComponent<AddTrailer>()) towing->Init();
        }
    }
}

void CarWalkPath::SpawnOnePeople(int w, bool fwd) {
    TrafficCarManager* manager = TrafficCarManager::Instance();
    if (!manager || !manager->TrafficOn() || points.empty()) return;
    if (!par) par = GameObject::Create("walkingObjects", transform());
    // With five points M is 7: a forward car starts on point 1, a backward one on point 5 and
    // heads for point 4.
    const int M = pointLength[0];
    const Vector3 p = fwd ? getNextPoint(w, 1) : getNextPoint(w, M - 2);
    CarAIController* car = TakeCar(w, p);
    if (!car) return;
    // On its lane and facing along it before it looks ahead at its start.
    if (fwd) car->movePath->InitStartPosition(w, 1, loopPath, true);
    else car->movePath->InitStartPosition(w, M - 3, loopPath, false);
    const Vector3 look = getNextPoint(w, fwd ? 2 : M - 3) - p;
    // A nearly zero direction has no heading to look along, so the car then keeps its rotation.
    if (Vector3(look.x, 0.0f, look.z).sqrMagnitude() > 1e-6f)
        car->transform()->SetRotation(Quaternion::LookRotation(Vector3(look.x, 0.0f, look.z)));
    CarInitialize(car);
}

void CarWalkPath::CreateSpawnPoints() {
    // Repeated calls must not add a second set, and loops have no end at which cars could enter.
    if (loopPath || !SpawnPoints.empty() || points.empty()) return;
    const int M = pointLength[0];
    for (int w = 0; w < numberOfWays; ++w) {
        const bool fwd = LaneForward(direction, w);
        const Vector3 at = fwd ? getNextPoint(w, 0) : getNextPoint(w, M - 1);
        // The look point skips a neighbour because the end points are doubled: points 0 and 1
        // coincide and would give no direction.
        const Vector3 look = fwd ? getNextPoint(w, 2) : getNextPoint(w, M - 3);
        SpawnPoint* sp = SpawnPoint::CarCreate("SpawnPoint (Path " + std::to_string(w + 1) + ")", at, look,
                                               lineSpacing, 3.0f, w, fwd, this, 30.0f);
        SpawnPoints.emplace_back(sp);
    }
}

void CarWalkPath::CarInitialize(CarAIController* car) {
    if (TrafficCarManager* m = TrafficCarManager::Instance()) {
        // Dividing by 3.6 turns km/h into m/s, so 36 becomes 10. The settings go through the
        // path's own fields, which keep their earlier values when there is no manager.
        moveSpeed = (isHighWay ? m->highWayMoveSpeed : m->moveSpeed) / 3.6f;
        speadIncrease = m->speadIncrease;
        speadDecrease = m->speadDecrease;
        distanceToCar = m->distanceToCar;
        distanceToSemaphore = m->distanceToSemaphore;
        maxAngleToMoveBreak = m->maxAngleToMoveBreak;
    }
    car->speedIncrease = speadIncrease;
    car->speedDecrease = speadDecrease;
    car->distanceToCar = distanceToCar;
    car->distanceToSemaphore = distanceToSemaphore;
    car->maxAngleToMoveBreak = maxAngleToMoveBreak;
    // Runs last, after the car has received its settings.
    car->Init();
}

void CarWalkPath::DespawnAll() {
    if (!par) return;
    // The cars are gathered into a list first, inactive ones included, so the loop does not depend
    // on them staying under par.
    std::vector<CarAIController*> cars = par->GetComponentsInChildren<CarAIController>(true);
    for (CarAIController* c : cars) c->Despawn();
}

// ---------------------------------------------------------------- MovePath
Vector3 MovePath::finishPos() const { return walkPath ? walkPath->getNextPoint(w, targetPoint) : Vector3::zero; }

// Targets run from 1 to targetPointsTotal. The wrap of a looped path is not counted here;
// StepToNextPoint handles that.
bool MovePath::HasNext() const {
    if (!walkPath) return false;
    return forward ? targetPoint + 1 <= targetPointsTotal : targetPoint - 1 >= 1;
}

Vector3 MovePath::nextFinishPos() const {
    // The zero vector is also a possible position, so callers have to ask HasNext to tell the two
    // apart.
    if (!HasNext()) return Vector3::zero;
    return walkPath->getNextPoint(w, forward ? targetPoint + 1 : targetPoint - 1);
}

// Returns false only at the end of an open path, leaving the target unchanged. loopStart matters
// just for the forward wrap; a backward car wraps to the last point.
bool MovePath::StepToNextPoint(int loopStart) {
    if (forward) {
        if (targetPoint < targetPointsTotal) {
            ++targetPoint;
            return true;
        }
        if (loop) {
            targetPoint = loopStart;
            return true;
        }
    } else {
        if (targetPoint > 1) {
            --targetPoint;
            return true;
        }
        if (loop) {
            targetPoint = targetPointsTotal;
            return true;
        }
    }
    return false;
}

void MovePath::InitStartPosition(int lane, int i, bool lp, bool fwd) {
    // Only the first path is remembered; a later move to another path leaves these two fields
    // alone.
    if (!firstWorkPath) {
        firstWorkPath = walkPath.get();
        firstW = lane;
    }
    forward = fwd;
    w = lane;
    iid = i;
    targetPointsTotal = walkPath ? walkPath->pointLength[0] - 2 : 0;
    loop = lp;
    int index = i;
    // Forward cars aim one past the given index, backward cars at the index itself. On a loop of 5
    // points an index of 0, or of 5 and above, falls on the closing segment: forward cars then aim
    // at 1, backward cars at 5.
    if (lp) {
        if (index <= 0 || index >= targetPointsTotal) index = fwd ? 1 : targetPointsTotal;
        else if (fwd) ++index;
    } else if (fwd) {
        ++index;
    }
    targetPoint = index;
}

void MovePath::SetLookPosition() {
    Vector3 d = finishPos() - transform()->position();
    // Height is dropped so that the car stays level on a slope.
    d.y = 0.0f;
    if (d.sqrMagnitude() > 1e-6f) transform()->SetRotation(Quaternion::LookRotation(d));
}

// Picks the nearest active car entry of another path, less than 100 m away and facing less than 90
// degrees off the car's heading. The car is handed over at once; without a match nothing changes.
bool MovePath::FindNewPath() {
    SpawnPoint* best = nullptr;
    float bestD = 100.0f;
    const Vector3 here = transform()->position();
    const Vector3 fwd = transform()->forward();
    for (SpawnPoint* s : SpawnPoint::All()) {
        if (!s->isCar || !s->isActiveAndEnabled() || s->walkPath() == walkPath.get()) continue;
        if (Vector3::Angle(s->transform()->forward(), fwd) >= 90.0f) continue;
        const float d = Vector3::Distance(s->transform()->position(), here);
        if (d < bestD) {
            bestD = d;
            best = s;
        }
    }
    if (!best) return false;
    best->InitOtherPathCar(this);
    sp = best;
    return true;
}

int MovePath::GetWayID(bool isLeft) const {
    WalkPath* p = walkPath.get();
    if (!p) return -1;
    const int n = p->numberOfWays;
    // Without a second lane, or before DrawCurved has filled the directions, there is no lane to
    // change to.
    if (n < 2 || static_cast<int>(p->_forward.size()) < n || w < 0 || w >= n) return -1;
    // A lane's place across the path in spacings along the points' left
    // (lanes alternate around lane 0; the median parts the two sides).
    auto across = [&](int k) {
        // Must match the layout in DrawCurved. Four lanes without a median give 0.5, -0.5, 1.5 and
        // -1.5, so a forward car in lane 0 looking left finds lane 2 one step away, if that lane
        // also runs forward.
        const float factor = static_cast<float>((k + 1) / 2) * (k % 2 == 0 ? 1.0f : -1.0f);
        const float median = p->lineSpacing > 0.0f ? p->middleSpacing / p->lineSpacing : 0.0f;
        return (n % 2 == 0 ? 0.5f : 0.0f) + factor + (factor < 0.0f ? -median : median);
    };
    // Travelling with the points their left is the driver's left.
    const float side = (forward == isLeft) ? 1.0f : -1.0f;
    int best = -1;
    float bestStep = 0.0f;
    for (int k = 0; k < n; ++k) {
        if (k == w || p->_forward[static_cast<size_t>(k)] != forward) continue;
        const float step = (across(k) - across(w)) * side;
        if (step > 0.0f && (best < 0 || step < bestStep)) {
            best = k;
            bestStep = step;
        }
    }
    return best;
}

void MovePath::FirstPathCreateNew() {
    if (haveCreateNew || !walkPath) return;
    // The flag is set before the search, so a car asks for its replacement once even if its lane
    // has no spawn point, as on a loop.
    haveCreateNew = true;
    for (const auto& s : walkPath->SpawnPoints)
        if (s && s->_pathIndex == w) {
            s->AddToSpawnQuery(MovePathParams{});
            return;
        }
}

// ---------------------------------------------------------------- SpawnPoint
SpawnPoint* SpawnPoint::CarCreate(const std::string& name, const Vector3& position, const Vector3& lookAt, float,
                                  float height, int lane, bool forward, WalkPath* path, float) {
    GameObject* go = GameObject::Create(name, path->transform());
    go->SetLayer(2);  // "Ignore Raycast"
    go->transform()->SetPosition(position);
    Vector3 d = lookAt - position;
    d.y = 0.0f;
    if (d.sqrMagnitude() > 1e-6f) go->transform()->SetRotation(Quaternion::LookRotation(d));
    // Raised only after the heading is set: a height of 3 m puts the point 1.5 m above the lane.
    go->transform()->SetPosition(position + Vector3(0.0f, height / 2.0f, 0.0f));
    auto* sp = go->AddComponent<SpawnPoint>();
    sp->_walkPath = path;
    sp->_isForward = forward;
    sp->_pathIndex = lane;
    sp->isCar = true;
    return sp;
}

SpawnPoint* SpawnPoint::PeopleCreate(const std::string& name, const Vector3& position, const Vector3& lookAt,
                                     float spacing, float height, int lane, bool forward, WalkPath* path, float length) {
    SpawnPoint* sp = CarCreate(name, position, lookAt, spacing, height, lane, forward, path, length);
    sp->isCar = false;
    Transform* t = sp->transform();
    // Moved inwards along the lane by half the length, so a length of 4 m shifts it by 2 m.
    t->SetPosition(t->position() + t->forward() * (length / 2.0f));
    return sp;
}

void SpawnPoint::InitOtherPathCar(MovePath* m) {
    auto* path = dynamic_cast<CarWalkPath*>(_walkPath.get());
    if (!path) return;
    if (!path->par) path->par = GameObject::Create("walkingObjects", path->transform());
    // The new path goes in first, as InitStartPosition takes the point count from it. A car
    // entering forward starts from index 0 and so aims at point 1.
    m->walkPath = path;
    const int total = path->pointLength[0] - 2;
    m->InitStartPosition(_pathIndex, _isForward ? 0 : total - 2, path->loopPath, _isForward);
    m->transform()->SetParent(path->par->transform(), true);
    m->currentChuck = path->chunck.get();
}

void SpawnPoint::FixedUpdate() {
    // The pause runs down even while the queue is empty, so a request after a quiet spell need not
    // wait for it.
    createCD -= Time::deltaTime();
    if (_movePathQueue <= 0 || createCD > 0.0f || !_walkPath) return;
    PlayerPoint* pp = PlayerPoint::Instance();
    if (!pp) return;
    const Transform* t = transform();
    // Keeps new traffic from appearing close to the player, with a longer reach for the forward
    // test. The queue is left as it is and tried again at the next step.
    if (PlayerPoint::IsIn(t, 150.0f) || PlayerPoint::IsInForward(t, 300.0f)) return;
    // The box: no car (or pedestrian) within it.
    _insideObjectsCount = 0;
    const Vector3 here = t->position();
    if (isCar) {
        for (CarAIController* c : CarAIController::All())
            if (c->isActiveAndEnabled() && Vector3::Distance(c->transform()->position(), here) < kFreeRadius)
                ++_insideObjectsCount;
    } else if (dynamic_cast<BcycleGyroPath*>(_walkPath.get())) {
        // Takes off the 1.5 m by which a 3 m high point is raised, so the distance is measured at
        // ground level.
        const Vector3 ground(here.x, here.y - 1.5f, here.z);
        for (BcycleGyroController* b : BcycleGyroController::All())
            if (b->isActiveAndEnabled() && Vector3::Distance(b->transform()->position(), ground) < 2.0f)
                ++_insideObjectsCount;
    } else {
        const Vector3 ground(here.x, here.y - 1.5f, here.z);
        for (Passersby* p : Passersby::All())
            if (p->isActiveAndEnabled() && Vector3::Distance(p->transform()->position(), ground) < kPeopleFreeRadius)
                ++_insideObjectsCount;
    }
    if (!IsSpawnPointFree()) return;
    --_movePathQueue;
    _walkPath->SpawnOnePeople(_pathIndex, _isForward);
    // Cars, bicycles and pedestrians each draw the pause from their own random stream, so one kind
    // does not shift the sequence of another.
    RandomStream& rng = isCar ? TrafficCarManager::Rng()
                              : (dynamic_cast<BcycleGyroPath*>(_walkPath.get()) ? BcycleGyroPath::Rng()
                                                                                : TrafficPeopleManager::Rng());
    createCD = rng.Range(1.0f, 5.0f);
}

// ---------------------------------------------------------------- helper
bool PathFillCycle::Step() {
    // Reports true for a single call per round: it waits for the player to have a vehicle, pauses
    // one second, then fires and goes idle.
    switch (phase_) {
        case Phase::Idle: break;
        case Phase::WaitPlayer: {
            WorldPlayerVehicle* v = Bindings::Find<WorldPlayerVehicle>();
            if (v && v->Vehicle()) {
                phase_ = Phase::Pause;
                timer_ = 1.0f;
            }
            break;
        }
        case Phase::Pause:
            timer_ -= Time::deltaTime();
            if (timer_ <= 0.0f) phase_ = Phase::Fill;
            break;
        case Phase::Fill:
            phase_ = Phase::Idle;
            return true;
    }
    return false;
}

// A negative result means there is nothing to measure (no player, no parent or a disabled chunk),
// and the helper then unloads. A path without a chunk counts as enabled.
float PathFillCycle::Reach(Transform* helper, const WalkPath* path) {
    Transform* parent = helper->parent();
    PlayerPoint* pp = PlayerPoint::Instance();
    const bool chunkOn = !path || !path->chunck || path->chunck->IsEnable();
    if (!pp || !parent || !chunkOn) return -1.0f;
    return Vector3::Distance(parent->position(), pp->transform()->position());
}

CarWalkPath* CarWalkPathHelper::WalkPath() {
    if (!walkPath_) walkPath_ = GetComponent<CarWalkPath>();
    return walkPath_.get();
}

void CarWalkPathHelper::Start() {
    if (CarWalkPath* p = WalkPath()) p->PathStartInit();
}

void CarWalkPathHelper::CreateCar() {
    // Set at once although the cars come later, so that Update does not restart the cycle on each
    // frame of the wait.
    isCreate = true;
    cycle_.Begin();
}

void CarWalkPathHelper::DestoryCar() {
    // Update calls this on every frame without a valid distance, so it must cost nothing once the
    // path is empty. Ending the cycle also drops a fill that is still pending.
    if (!isCreate) return;
    if (CarWalkPath* p = WalkPath()) p->DespawnAll();
    isCreate = false;
    cycle_.End();
}

void CarWalkPathHelper::Update() {
    CarWalkPath* path = WalkPath();
    const float d = PathFillCycle::Reach(transform(), path);
    if (d < 0.0f) {
        DestoryCar();
        return;
    }
    // Filling and clearing have separate limits, so a player moving about near one of them does
    // not make the traffic come and go.
    if (!isCreate && d <= kCreateDistance) CreateCar();
    else if (isCreate && d > kDestroyDistance) {
        DestoryCar();
        return;
    }
    if (!cycle_.Step() || !path) return;
    // Lanes and density are refreshed right before the fill, because SpawnPeople reads both and
    // redraws lanes only when there are none.
    path->DrawCurved(false);
    if (TrafficCarManager* m = TrafficCarManager::Instance()) path->Density = m->GetDensity(path->isHighWay);
    path->SpawnPeople();
}
