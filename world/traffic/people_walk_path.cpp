/*
 * Fills walk paths with pedestrians, steers each along its lane with stops for people, crossings,
 * cars and the player, and places standing crowds that play idle or talking clips.
 * PeoplePathHelper decides by distance when a path has people; SpawnPeople then takes each from
 * the pool or a prefab, sets the start of its MovePath and copies in the path's settings, with
 * Begin as the last step. From there Update decides and looks around, while FixedUpdate moves the
 * body. Pedestrians share one snapshot of the traffic, one random stream and the head counts kept
 * in the crossing zones.
 */
#include "world/traffic/people_walk_path.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "framework/utilities/layer_enum.h"
#include "platform/animation/figure_animator.h"
#include "platform/animation/human_figure.h"
#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/object_pool.h"
#include "platform/core/prefabs.h"
#include "platform/core/time.h"
#include "platform/core/transform_moves.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "world/chunck.h"
#include "world/player_point.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/semaphore_simulator.h"
#include "world/traffic/traffic_car_manager.h"
#include "world/world_host.h"

using namespace Platform;

namespace {

constexpr int kPeopleLayer = static_cast<int>(LayerEnum::ELayer::people);

// One look of a pedestrian under the prefab name it is registered by. The name is a bare pointer,
// so it has to point at text that outlives the table, as the string literals in Kinds do.
struct PersonKind {
    const char* prefab;
    HumanFigureLook look;
};

// Built once on first use. RegisterPrefabs keeps references to the elements inside its factories,
// so the vector must not grow, shrink or be reordered afterwards.
std::vector<PersonKind>& Kinds() {
    static std::vector<PersonKind> kinds = [] {
        // The size drives the loop below, which indexes all four arrays with it; a seventh kind
        // needs a seventh entry in each of them.
        std::vector<PersonKind> k(6);
        const Color shirts[] = {Color(0.8f, 0.2f, 0.2f, 1), Color(0.2f, 0.45f, 0.8f, 1), Color(0.95f, 0.85f, 0.3f, 1),
                                Color(0.9f, 0.9f, 0.9f, 1), Color(0.3f, 0.65f, 0.35f, 1), Color(0.55f, 0.3f, 0.6f, 1)};
        const Color trousers[] = {Color(0.15f, 0.18f, 0.3f, 1), Color(0.25f, 0.25f, 0.25f, 1), Color(0.35f, 0.3f, 0.2f, 1),
                                  Color(0.1f, 0.1f, 0.12f, 1), Color(0.3f, 0.35f, 0.5f, 1), Color(0.2f, 0.2f, 0.2f, 1)};
        const float heights[] = {1.75f, 1.62f, 1.68f, 1.8f, 1.58f, 1.7f};
        static const char* names[] = {"Traffic/People0", "Traffic/People1", "Traffic/People2",
                                      "Traffic/People3", "Traffic/People4", "Traffic/People5"};
        for (size_t i = 0; i < k.size(); ++i) {
            k[i].prefab = names[i];
            k[i].look.shirt = shirts[i];
            k[i].look.trousers = trousers[i];
            k[i].look.height = heights[i];
        }
        return k;
    }();
    return kinds;
}

// Passersby goes on last because its OnWake looks up the body, animator, MovePath and box on the
// same object and keeps what it finds.
GameObject* BuildPerson(const PersonKind& k, Transform* parent) {
    GameObject* go = GameObject::Create("Passersby", parent);
    go->SetLayer(kPeopleLayer);
    go->SetTag("People");
    auto* body = go->AddComponent<Rigidbody>();
    body->SetKinematic(true);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(Vector3(0.5f, k.look.height, 0.4f));
    // The origin is at the feet: raised by half its height, a box 1.75 m tall spans 0 to 1.75
    // instead of sinking halfway into the ground.
    box->SetCenter(Vector3(0.0f, k.look.height / 2.0f, 0.0f));
    HumanFigure::Build(go, k.look, k.prefab);
    go->AddComponent<MovePath>();
    go->AddComponent<Passersby>();
    return go;
}

// The nearest point of a box collider to a point.
Vector3 ClosestOnBox(const BoxCollider* box, const Vector3& world) {
    const Transform* t = box->transform();
    const Vector3 c = box->center(), s = box->size();
    // Worked in the box's own space, where its sides line up with the axes: with a size of 2 along
    // x, a local x of 3 is clamped to 1. A point inside the box comes back as itself, so its
    // distance is 0.
    const Vector3 p = t->InverseTransformPoint(world) - c;
    const Vector3 q(std::clamp(p.x, -s.x / 2.0f, s.x / 2.0f), std::clamp(p.y, -s.y / 2.0f, s.y / 2.0f),
                    std::clamp(p.z, -s.z / 2.0f, s.z / 2.0f));
    return t->TransformPoint(q + c);
}

// Whether a target at `to` from the eye is in view: in front, within the
// radius, and within half the view angle of the forward direction.
bool InView(const Vector3& eye, const Vector3& forward, const Vector3& to, float radius, float viewAngle, float& dist) {
    // Height is dropped, so someone on a slope or kerb is judged by ground distance alone. The
    // caller passes a forward that is already flat. dist is written before each return, also when
    // the answer is false.
    Vector3 d = to - eye;
    d.y = 0.0f;
    dist = d.magnitude();
    if (dist > radius) return false;
    if (dist < 1e-4f) return true;  // touching
    // Whatever is level with the shoulders or behind is refused here, so a view angle above 180
    // degrees widens nothing.
    if (Vector3::Dot(d, forward) <= 0.0f) return false;
    // viewAngle is the whole cone: 90 lets in 45 degrees to either side.
    return Vector3::Angle(forward, d) <= viewAngle / 2.0f;
}

// The main body box of the player's vehicle, looked up again only when the
// vehicle changes (the list of its colliders is built anew on every ask).
BoxCollider* PlayerBody(WorldPlayerVehicle* v) {
    static Ref<GameObject> vehicle;
    static Ref<BoxCollider> body;
    GameObject* now = v->Vehicle();
    if (vehicle.get() != now) {
        vehicle = now;
        body.reset();
        // The body stays empty when there are no colliders or the first is not a box. That result
        // is kept too until the vehicle changes, and Look then falls back on the vehicle's own
        // position.
        const std::vector<Component*> bodies = v->BodyColliders();
        if (!bodies.empty()) body = dynamic_cast<BoxCollider*>(bodies.front());
    }
    return body.get();
}

// Where everyone a pedestrian may look at stands: worked out once and kept
// while no transform has moved or taken a new parent and no pedestrian, car
// or crossing zone has woken or gone, so that a frame's pedestrians share one
// pass over the traffic instead of each making its own (they look, and
// nothing moves, between the physics steps). The pedestrians are kept by
// holder and the cars by x, each with its place in its list, so that a look
// walks only its holder's people and the cars in its reach across x, and the
// nearest of equals is still the first of its list.
struct SightSnapshot {
    struct Person {
        const Transform* parent;
        size_t order;
        Passersby* p;
        Vector3 at;
    };
    struct Car {
        float x;
        size_t order;
        CarAIController* c;
        Vector3 at;
    };
    struct Zone {
        SemaphorePeople* z;
        Vector3 at;
    };
    std::vector<Person> people;  // by holder, then list order
    std::vector<Car> cars;       // by x
    std::vector<Zone> zones;     // list order
    // Clock and version values as they stood when the lists were filled. Sight reuses the lists
    // while all five still match; one that differs rebuilds everything.
    uint64_t moves = 0, parenting = 0;
    unsigned long peopleList = 0, carList = 0, zoneList = 0;
    bool built = false;
};

// Returns a reference to one static snapshot, whose lists a later call may refill, so it is meant
// to be used at once and not kept. Whether an entry is active is not stored: Look asks each object
// itself.
const SightSnapshot& Sight() {
    static SightSnapshot s;
    const uint64_t moves = TransformMoveClock(), parenting = Transform::parentingVersion();
    if (s.built && s.moves == moves && s.parenting == parenting && s.peopleList == Passersby::Version() &&
        s.carList == CarAIController::Version() && s.zoneList == SemaphorePeople::Version())
        return s;
    s.people.clear();
    s.cars.clear();
    s.zones.clear();
    // Room to grow, so that a few more of them build nothing.
    auto room = [](auto& v, size_t n) {
        // Asks for double the need, so with 10 pedestrians there is room for 20 before the next
        // allocation. Clearing the vectors above keeps their capacity.
        if (v.capacity() < n) v.reserve(n * 2);
    };
    room(s.people, Passersby::All().size());
    room(s.cars, CarAIController::All().size());
    room(s.zones, SemaphorePeople::All().size());
    const auto& people = Passersby::All();
    for (size_t i = 0; i < people.size(); ++i)
        s.people.push_back({people[i]->transform()->parent(), i, people[i], people[i]->transform()->position()});
    std::sort(s.people.begin(), s.people.end(), [](const SightSnapshot::Person& a, const SightSnapshot::Person& b) {
        // std::less orders unrelated pointers reliably, which a plain < does not promise. Look
        // searches this list with the same comparison; the two must stay alike or the binary
        // search misses people.
        return a.parent != b.parent ? std::less<const Transform*>()(a.parent, b.parent) : a.order < b.order;
    });
    const auto& cars = CarAIController::All();
    for (size_t i = 0; i < cars.size(); ++i) {
        const Vector3 at = cars[i]->transform()->position();
        // A car nowhere (a broken position) is never in view; it would
        // break the order.
        if (std::isnan(at.x)) continue;
        s.cars.push_back({at.x, i, cars[i], at});
    }
    std::sort(s.cars.begin(), s.cars.end(), [](const SightSnapshot::Car& a, const SightSnapshot::Car& b) {
        // The list order breaks ties, so cars at equal x keep a fixed sequence from one rebuild to
        // the next.
        return a.x != b.x ? a.x < b.x : a.order < b.order;
    });
    for (SemaphorePeople* z : SemaphorePeople::All()) s.zones.push_back({z, z->transform()->position()});
    // Reading positions brings transforms up to date and moves nothing.
    s.moves = TransformMoveClock();
    s.parenting = Transform::parentingVersion();
    s.peopleList = Passersby::Version();
    s.carList = CarAIController::Version();
    s.zoneList = SemaphorePeople::Version();
    s.built = true;
    return s;
}

}  // namespace

// The names are the clip names handed to the animator. A value outside the enum falls through the
// switch and stands idle.
const char* AnimationStateName(AnimationState s) {
    switch (s) {
        case AnimationState::idle1: return "idle1";
        case AnimationState::walk: return "walk";
        case AnimationState::run: return "run";
    }
    return "idle1";
}

// ---------------------------------------------------------------- manager
void TrafficPeopleManager::RegisterPrefabs() {
    // Names already registered are left alone, so calling this again changes nothing. Each factory
    // holds a reference into the static table, not a copy.
    for (const PersonKind& k : Kinds())
        if (!Prefabs::Has(k.prefab))
            Prefabs::Register(k.prefab, [&k](Transform* parent) { return BuildPerson(k, parent); });
}

// The built-in names in table order, used by the crowds when their own prefab list is empty.
const std::vector<std::string>& TrafficPeopleManager::DefaultPrefabs() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const PersonKind& k : Kinds()) n.push_back(k.prefab);
        return n;
    }();
    return names;
}

// Spawning, crowds and clip changes all draw from this one stream, so an added draw or a changed
// order of draws shifts the values that come after it.
RandomStream& TrafficPeopleManager::Rng() { return Random::Stream("people"); }

// Spreads count figures evenly on a ring of 0.8 m around the spot, all facing its middle. With
// four, the angles are 0, 90, 180 and 270 degrees. Looks repeat after the last kind, and a count
// of zero gives an empty group.
GameObject* TrafficPeopleManager::BuildTalkingGroup(Transform* parent, const Vector3& at, int count) {
    GameObject* group = GameObject::Create("Talking people", parent);
    group->transform()->SetLocalPosition(at);
    const std::vector<PersonKind>& kinds = Kinds();
    // Read in world space after the group has been put in place, since SetTarget compares it with
    // a world position.
    const Vector3 middle = group->transform()->position();
    for (int i = 0; i < count; ++i) {
        const PersonKind& k = kinds[static_cast<size_t>(i) % kinds.size()];
        GameObject* go = GameObject::Create("StandingPeople", group->transform());
        go->SetLayer(kPeopleLayer);
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        // Has to come before SetTarget, which works out the facing from where the figure stands at
        // that moment.
        go->transform()->SetLocalPosition(Vector3(std::sin(a) * 0.8f, 0.0f, std::cos(a) * 0.8f));
        HumanFigure::Build(go, k.look, k.prefab);
        auto* pc = go->AddComponent<PeopleController>();
        pc->animNames = {"talk1", "talk2", "listen"};
        pc->SetTarget(middle);
    }
    return group;
}

void TrafficPeopleManager::OnWake() {
    SingletonComponent::OnWake();
    // Runs from the back, so erasing an entry moves only those already checked. With the empty
    // names gone, a random pick cannot land on a blank prefab.
    for (size_t i = peoplePrefabs.size(); i-- > 0;)
        if (peoplePrefabs[i].empty()) peoplePrefabs.erase(peoplePrefabs.begin() + static_cast<long>(i));
    // A mask of 0 counts as not set and gets the default layers; any other value is kept.
    if (targetMask == 0) {
        using L = LayerEnum::ELayer;
        targetMask = LayerEnum::Bits({L::people, L::semaphore, L::TrafficCar, L::VehiclePhysics, L::player});
    }
}

// Deals prefabs out as evenly as the numbers allow: 8 people from 3 prefabs get 0,1,2,0,1,2,0,1,
// then shuffled. The caller's list is itself reordered and the indexes refer to the new order, so
// look them up in that same list. Without prefabs the result is empty, whatever number was asked
// for.
std::vector<int> CommonUtils::GetRandomPrefabIndexes(int numRequired, std::vector<std::string>& prefabs,
                                                     RandomStream& rng) {
    std::vector<int> out;
    if (numRequired <= 0 || prefabs.empty()) return out;
    auto shuffle = [&rng](auto& v) {
        // A Fisher-Yates shuffle. The upper bound of the whole-number Range is exclusive, so the
        // partner is one of 0 to i - 1 and may be the element itself.
        for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[static_cast<size_t>(rng.Range(0, static_cast<int>(i)))]);
    };
    // Mixing the prefabs first makes it random which of them get the extra person when the number
    // does not divide evenly.
    shuffle(prefabs);
    out.reserve(static_cast<size_t>(numRequired));
    for (int i = 0; i < numRequired; ++i) out.push_back(i % static_cast<int>(prefabs.size()));
    shuffle(out);
    return out;
}

// ---------------------------------------------------------------- the path
int PeopleWalkPath::LaneCount(float length, float density, float minimalObjectLength) {
    // Written as negated comparisons so that NaN gives no people as well, along with zero and
    // negative values. Otherwise the count is length times density over the minimal length: 100 m
    // at 0.6 with 2 m gives 30.
    if (!(minimalObjectLength > 0.0f) || !(length > 0.0f)) return 0;
    // (A hair of slack: 50 m at 0.2 a metre is 10, not 9.999.)
    return static_cast<int>(std::floor(length * density / minimalObjectLength + 1e-4f));
}

// Without a manager the path keeps its own values. The copy is taken once per call, so later
// changes on the manager reach the path, and the people it spawns, only after another call.
void PeopleWalkPath::CopyManager() {
    TrafficPeopleManager* m = TrafficPeopleManager::Instance();
    if (!m) return;
    Density = m->density;
    _minimalObjectLength = m->minimalObjectLength;
    animationState = m->animationState;
    randXPos = m->randXPos;
    randZPos = m->randZPos;
    _ignorePeople = m->ignorePeople;
    _overrideDefaultAnimationMultiplier = m->overrideDefaultAnimationMultiplier;
    _customWalkAnimationMultiplier = m->customWalkAnimationMultiplier;
    _customRunAnimationMultiplier = m->customRunAnimationMultiplier;
    walkSpeed = m->walkSpeed;
    runSpeed = m->runSpeed;
    viewAngle = m->viewAngle;
    viewRadius = m->viewRadius;
    distToPeople = m->distToPeople;
    targetMask = m->targetMask;
    // Applies to the people layer as a whole, so one path that ignores people does it for the
    // pedestrians of the others too.
    if (_ignorePeople) Physics::IgnoreLayerCollision(kPeopleLayer, kPeopleLayer, true);
}

// Gets a person from the pool, or from the prefab when there is no pool, and ties it to this path
// and lane. The holder par must exist already; both callers create it first. Returns null when no
// object could be made.
Passersby* PeopleWalkPath::TakePerson(const std::string& prefab, int w, const Vector3& position) {
    GameObject* go = nullptr;
    if (ObjectPool* pool = GamePoolManager::PeoplePool()) {
        go = pool->Spawn(prefab, position, Quaternion::identity);
    } else {
        go = Prefabs::Instantiate(prefab);
        if (go) go->transform()->SetPosition(position);
    }
    if (!go) return nullptr;
    auto* p = go->GetComponent<Passersby>();
    if (!p) {
        // MovePath has to be there before Passersby is added, whose OnWake looks for it.
        if (!go->GetComponent<MovePath>()) go->AddComponent<MovePath>();
        p = go->AddComponent<Passersby>();
    }
    MovePath* m = go->GetComponent<MovePath>();
    m->currentChuck = chunck.get();
    // The parent carries meaning: Look takes people under the same holder as being on the same
    // path, and Despawn takes a person under the pool as already returned.
    go->transform()->SetParent(par->transform(), true);
    m->walkPath = this;
    m->w = w;
    m->_walkPointThreshold = nextPointThreshold;
    // A person from the pool may still carry the flag from its last walk.
    m->haveCreateNew = false;
    p->movePath = m;
    if (TrafficPeopleManager* manager = TrafficPeopleManager::Instance()) ++manager->spawned;
    return p;
}

// Begin must stay last: it takes the speeds and the animation state just copied as the values to
// return to after each stop.
void PeopleWalkPath::InitializePassersby(Passersby* p) {
    p->animationState = animationState;
    p->walkSpeed = walkSpeed;
    p->runSpeed = runSpeed;
    p->speedRotation = speedRotation;
    p->viewAngle = viewAngle;
    p->viewRadius = viewRadius;
    p->targetMask = targetMask;
    p->distToPeople = distToPeople;
    p->_overrideDefaultAnimationMultiplier = _overrideDefaultAnimationMultiplier;
    p->_customWalkAnimationMultiplier = _customWalkAnimationMultiplier;
    p->_customRunAnimationMultiplier = _customRunAnimationMultiplier;
    p->Begin();
}

// For each lane, lists its points, adds up the distances between them, works out how many people
// fit and sets them at roughly even distances. Does nothing while the car traffic is switched off.
void PeopleWalkPath::SpawnPeople() {
    TrafficPeopleManager* manager = TrafficPeopleManager::Instance();
    TrafficCarManager* cars = TrafficCarManager::Instance();
    if (!manager || (cars && !cars->TrafficOn())) return;
    if (points.empty()) DrawCurved(false);
    if (!par) par = GameObject::Create("walkingObjects", transform());
    // An open path leaves out its first and last point, a loop comes back to its first. With 7
    // points, an open path uses 1 to 5 and a loop uses 1 to 5 and then 1 again.
    const int N = pointLength[0] - (loopPath ? 1 : 2);
    if (N < 2 || points.empty() || manager->peoplePrefabs.empty()) return;
    RandomStream& rng = TrafficPeopleManager::Rng();
    std::vector<Vector3> route(static_cast<size_t>(N));
    for (int w = 0; w < numberOfWays; ++w) {
        for (int k = 0; k < N; ++k)
            route[static_cast<size_t>(k)] = getNextPoint(w, (loopPath && k == N - 1) ? 1 : k + 1);
        // Running totals from the lane's first point: legs of 10 and 15 m give 0, 10, 25, and the
        // last entry is the lane's length. Refilled for each lane, since lanes differ in length.
        _distances.assign(static_cast<size_t>(N), 0.0f);
        for (int k = 1; k < N; ++k)
            _distances[static_cast<size_t>(k)] =
                _distances[static_cast<size_t>(k - 1)] +
                Vector3::Distance(route[static_cast<size_t>(k - 1)], route[static_cast<size_t>(k)]);
        const float L = _distances.back();
        const bool fwd = LaneForward(direction, w);
        const int count = LaneCount(L, Density, _minimalObjectLength);
        if (count <= 0) continue;
        const std::vector<int> kinds = CommonUtils::GetRandomPrefabIndexes(count, manager->peoplePrefabs, rng);
        // Comes down to L / count: 50 m for 10 people with a minimal length of 1 gives 1 + 40 / 10
        // = 5 m each.
        const float spacing = _minimalObjectLength + (L - _minimalObjectLength * count) / count;
        for (int j = 1; j <= count; ++j) {
            // The shift of up to a third either way keeps neighbours at least a third of the
            // spacing apart along the route: with 5 m, at least 1.67 m. Each further lane starts
            // one spacing later, so d can exceed L; person 10 of lane 1 is near 55 on a 50 m lane.
            const float d = spacing * j + spacing * w + rng.Range(-spacing / 3.0f, spacing / 3.0f);
            Vector3 p = GetRoutePosition(route, N, loopPath, d);
            p.x += rng.Range(-randXPos, randXPos);
            p.z += rng.Range(-randZPos, randZPos);
            // The place is given up and not drawn again, so a lane may end up with fewer people
            // than count.
            if (OverTrafficLightZone(p)) continue;
            // People are numbered from 1, the dealt indexes from 0.
            const std::string& prefab = manager->peoplePrefabs[static_cast<size_t>(kinds[static_cast<size_t>(j - 1)])];
            Passersby* person = TakePerson(prefab, w, p);
            if (!person) continue;
            person->movePath->InitStartPosition(w, GetRoutePoint(d), loopPath, fwd);
            person->movePath->SetLookPosition();
            InitializePassersby(person);
        }
    }
}

// Puts one person at the start of lane w: the second point going forward, the second from the end
// going back. With 7 points those are points 1 and 5, with start indexes 1 and 4. Unlike
// SpawnPeople it does not draw a missing path but returns.
void PeopleWalkPath::SpawnOnePeople(int w, bool fwd) {
    TrafficPeopleManager* manager = TrafficPeopleManager::Instance();
    TrafficCarManager* cars = TrafficCarManager::Instance();
    if (!manager || (cars && !cars->TrafficOn()) || points.empty() || manager->peoplePrefabs.empty()) return;
    if (!par) par = GameObject::Create("walkingObjects", transform());
    const int M = pointLength[0];
    const Vector3 p = fwd ? getNextPoint(w, 1) : getNextPoint(w, M - 2);
    RandomStream& rng = TrafficPeopleManager::Rng();
    const std::string& prefab =
        manager->peoplePrefabs[static_cast<size_t>(rng.Range(0, static_cast<int>(manager->peoplePrefabs.size())))];
    Passersby* person = TakePerson(prefab, w, p);
    if (!person) return;
    if (fwd) person->movePath->InitStartPosition(w, 1, loopPath, true);
    else person->movePath->InitStartPosition(w, M - 3, loopPath, false);
    person->movePath->SetLookPosition();
    InitializePassersby(person);
}

void PeopleWalkPath::CreateSpawnPoints() {
    // A loop has no ends to enter by, and a path that already has its spawn points must not get a
    // second set.
    if (loopPath || !SpawnPoints.empty() || points.empty()) return;
    const int M = pointLength[0];
    for (int w = 0; w < numberOfWays; ++w) {
        const bool fwd = LaneForward(direction, w);
        // People enter at the outermost point of their direction and look two points further in:
        // with 7 points, from 0 towards 2 or from 6 towards 4.
        const Vector3 at = fwd ? getNextPoint(w, 0) : getNextPoint(w, M - 1);
        const Vector3 look = fwd ? getNextPoint(w, 2) : getNextPoint(w, M - 3);
        // The label counts lanes from 1, while the w handed over counts from 0.
        SpawnPoint* sp = SpawnPoint::PeopleCreate("SpawnPoint (Path " + std::to_string(w + 1) + ")", at, look,
                                                  lineSpacing, 3.0f, w, fwd, this, 1.0f);
        SpawnPoints.emplace_back(sp);
    }
}

void PeopleWalkPath::DespawnAll() {
    if (!par) return;
    // Gathered into a list of its own first, because Despawn takes people out from under the
    // holder while the loop runs.
    std::vector<Passersby*> people = par->GetComponentsInChildren<Passersby>(true);
    for (Passersby* p : people)
        if (p->gameObject()->activeSelf()) p->Despawn();
}

// ---------------------------------------------------------------- helper
PeopleWalkPath* PeoplePathHelper::WalkPath() {
    // Looked up again on each call until a path is found, then kept.
    if (!walkPath_) walkPath_ = GetComponent<PeopleWalkPath>();
    return walkPath_.get();
}

void PeoplePathHelper::Start() {
    if (PeopleWalkPath* p = WalkPath()) {
        // Settings go in before the path starts, so that whatever the start does sees the
        // manager's values.
        p->CopyManager();
        p->PathStartInit();
    }
}

// Spawns no one itself: it starts the fill cycle, and Update spawns when that cycle's Step says
// so.
void PeoplePathHelper::CreatePeople() {
    isCreate = true;
    cycle_.Begin();
}

// Does nothing unless people were created, so Update can call it each frame while the path is out
// of reach.
void PeoplePathHelper::DestoryPeople() {
    if (!isCreate) return;
    if (PeopleWalkPath* p = WalkPath()) p->DespawnAll();
    isCreate = false;
    cycle_.End();
}

// A negative reach clears the path at once. Otherwise an empty path fills at kCreateDistance or
// nearer and a filled one is cleared beyond kDestroyDistance; between those, it stays as it is.
void PeoplePathHelper::Update() {
    PeopleWalkPath* path = WalkPath();
    const float d = PathFillCycle::Reach(transform(), path);
    if (d < 0.0f) {
        DestoryPeople();
        return;
    }
    if (!isCreate && d <= kCreateDistance) CreatePeople();
    else if (isCreate && d > kDestroyDistance) {
        DestoryPeople();
        return;
    }
    if (!cycle_.Step() || !path) return;
    // Points are worked out anew before spawning, because SpawnPeople reads them and draws only
    // when there are none.
    path->DrawCurved(false);
    path->SpawnPeople();
}

// ---------------------------------------------------------------- passer-by
void Passersby::OnWake() {
    ListedComponent::OnWake();
    // Looked up once and kept. Some may be missing, so the methods below test the animator, path
    // and collider before using them.
    rigBody = GetComponent<Rigidbody>();
    animator = GetComponent<FigureAnimator>();
    movePath = GetComponent<MovePath>();
    coll = GetComponent<BoxCollider>();
    gameObject()->SetTag("People");
}

void Passersby::OnDestroyed() {
    // Gives back the place in the zone's head count, which would otherwise stay one too high for
    // good.
    Count(nullptr);
    ListedComponent::OnDestroyed();
}

// Puts every piece of walking state back to its start, since a pooled person comes with the values
// of its last walk. Needs the speeds and animationState set beforehand.
void Passersby::Begin() {
    // lastState is the gait to return to after a stop; lastS is the clip last asked for. They
    // start equal and part as soon as the person halts.
    lastState = animationState;
    lastS = animationState;
    startWalkSpeed = walkSpeed;
    startRunSpeed = runSpeed;
    curMoveSpeed = animationState == AnimationState::idle1 ? 0.0f : walkSpeed;
    moveSpeed = curMoveSpeed;
    redSemaphore = insideSemaphore = tempStop = false;
    timeToWalk = true;
    changeCD = 0.0f;
    // Below zero means a timer is off; zero or more means it is running.
    resumeTimer_ = leaveTimer_ = -1.0f;
    nearPassersby.reset();
    nearSemaphore.reset();
    nearCar.reset();
    nearPlayer.reset();
    peopleZone_.reset();
    Count(nullptr);
    if (animator) animator->CrossFade(AnimationStateName(animationState), 0.1f, TrafficPeopleManager::Rng().value());
}

void Passersby::Despawn() {
    ObjectPool* pool = GamePoolManager::PeoplePool();
    // Already lying in the pool: a second call must not count or return the person again.
    if (pool && transform()->parent() == pool->transform()) return;
    Count(nullptr);
    if (movePath) movePath->haveCreateNew = false;
    if (TrafficPeopleManager* m = TrafficPeopleManager::Instance()) ++m->despawned;
    // Without a pool, or when the pool does not take the object, it is destroyed, so it never
    // stays behind on the path.
    if (!pool || !pool->Despawn(gameObject())) Object::Destroy(gameObject());
}

// Keeps a person counted in at most one zone. Moving from a zone of 3 to an empty one leaves 2 and
// 1; null only takes the person out, and the same zone again changes nothing. The test against
// zero keeps the count from going negative.
void Passersby::Count(SemaphorePeople* zone) {
    if (countedZone_.get() == zone) return;
    if (countedZone_ && countedZone_->howManyInMe > 0) --countedZone_->howManyInMe;
    countedZone_ = zone;
    if (zone) ++zone->howManyInMe;
}

void Passersby::PlayState(AnimationState s) {
    if (animator) animator->CrossFade(AnimationStateName(s), 0.1f);
    // Noted even without an animator, so Think does not take the change as still pending on each
    // frame.
    lastS = s;
}

// Turns what the last Look found into a gait and a speed. The steps run in order and write the
// same animationState, so a later one overrules an earlier one.
void Passersby::Think(float dt) {
    // 1. The pedestrian ahead on the lane.
    if (!nearPassersby) {
        walkSpeed = startWalkSpeed;
        runSpeed = startRunSpeed;
    } else if (Vector3::Distance(nearPassersby->transform()->position(), transform()->position()) < distToPeople) {
        if (nearPassersby->Standing()) {
            animationState = AnimationState::idle1;
            timeToWalk = false;
        } else {
            // Takes over the speed of the person ahead so as not to walk into them. The own speed
            // returns once no one is ahead.
            walkSpeed = nearPassersby->walkSpeed;
            runSpeed = nearPassersby->runSpeed;
        }
    }
    // The person ahead has set off again: follow 1.2 s later instead of in the same instant.
    // timeToWalk also acts as a latch, so the timer is set once per stop and not on each frame.
    if (nearPassersby && Standing() && !nearPassersby->Standing() && !timeToWalk) {
        resumeTimer_ = 1.2f;
        timeToWalk = true;
    }
    if (resumeTimer_ >= 0.0f) {
        resumeTimer_ -= dt;
        // Happens once per start of the timer, since it is then below zero and the outer test
        // fails.
        if (resumeTimer_ < 0.0f) {
            tempStop = false;
            animationState = lastState;
        }
    }
    // 2. The crossing ahead.
    if (nearSemaphore &&
        Vector3::Distance(nearSemaphore->ClosestPoint(transform()->position()), transform()->position()) <
            kCrossingRange) {
        // A closed crossing holds back only those not yet on it; anyone inside goes on and is
        // dealt with in step 6.
        if (nearSemaphore->peopleCan) animationState = lastState;
        else if (!insideSemaphore) animationState = AnimationState::idle1;
    }
    // 3, 4. A car, the player.
    auto keepOff = [this](bool near) { animationState = near ? AnimationState::idle1 : lastState; };
    if (nearCar) {
        float d = Vector3::Distance(nearCar->transform()->position(), transform()->position());
        // Measured to the nearest side of the car, because the middle of a long car can be metres
        // away while its bumper is close.
        if (nearCar->bc) d = Vector3::Distance(ClosestOnBox(nearCar->bc.get(), transform()->position()), transform()->position());
        keepOff(d < kCarStop);
    }
    if (nearPlayer) {
        float d = Vector3::Distance(nearPlayer->position(), transform()->position());
        if (auto* box = nearPlayer->gameObject()->GetComponent<BoxCollider>())
            d = Vector3::Distance(ClosestOnBox(box, transform()->position()), transform()->position());
        keepOff(d < kPlayerStop);
    }
    // 5. Movement.
    switch (animationState) {
        case AnimationState::idle1:
            moveSpeed = 0.0f;
            // The smoothing in step 8 comes ever closer to zero without getting there, so the last
            // crawl is cut off.
            if (curMoveSpeed < 0.15f) curMoveSpeed = 0.0f;
            break;
        case AnimationState::walk:
            moveSpeed = walkSpeed;
            // Ties the pace of the legs to the actual speed, so they speed up with the person: at
            // 1.5 m/s and the default factor the clip plays at 1.8.
            if (animator)
                animator->speed = curMoveSpeed * (_overrideDefaultAnimationMultiplier ? _customWalkAnimationMultiplier : 1.2f);
            break;
        case AnimationState::run:
            moveSpeed = runSpeed;
            if (animator) animator->speed = 1.0f;
            break;
    }
    tempStop = Standing();
    // 6. Caught on a crossing that closed: run.
    if (insideSemaphore && redSemaphore) animationState = AnimationState::run;
    // 7. Animation.
    if (tempStop && curMoveSpeed < 0.3f) {
        // The standing clip waits until the person is nearly still, so the legs do not freeze
        // while the body glides on.
        if (lastS != AnimationState::idle1) PlayState(AnimationState::idle1);
    } else if (animationState != lastS) {
        // The wait runs only while a change is pending. The first change plays at once, and a
        // further one needs half a second of pending time, so a state that flickers does not
        // restart clips on each frame.
        changeCD -= dt;
        if (changeCD <= 0.0f) {
            PlayState(animationState);
            changeCD = 0.5f;
        }
    }
    // 8. Speed.
    curMoveSpeed = curMoveSpeed + (moveSpeed - curMoveSpeed) * std::min(1.0f, dt * 4.5f);
    // Running skips the easing above and takes full speed at once. For the others, a frame of 0.02
    // s closes 9% of the gap to moveSpeed, and the cap at 1 keeps a long frame from overshooting.
    if (animationState == AnimationState::run) curMoveSpeed = kRunAcross;
}

// Finds the nearest person ahead, crossing, car and the player's vehicle for the next Think, and
// keeps track of the zone the person stands in. All four finds are cleared first, so nothing stale
// outlives a look.
void Passersby::Look() {
    nearPassersby.reset();
    nearSemaphore.reset();
    nearCar.reset();
    nearPlayer.reset();
    const Vector3 eye = transform()->position();
    Vector3 fwd = transform()->forward();
    fwd.y = 0.0f;
    // Someone facing straight up or down has no flat direction left, so a fixed one stands in.
    fwd = fwd.sqrMagnitude() > 1e-8f ? fwd.normalized() : Vector3::forward;
    // Starts beyond the view radius, so the first one in view wins over it.
    float best = viewRadius + 1.0f, d = 0.0f;
    const SightSnapshot& seen = Sight();
    // Pedestrians of the same path holder and lane.
    const Transform* holder = transform()->parent();
    auto byHolder = [](const SightSnapshot::Person& e, const Transform* h) { return std::less<const Transform*>()(e.parent, h); };
    // The list is sorted by holder, so the search jumps to the first person of this path and stops
    // at the first of another.
    for (auto it = std::lower_bound(seen.people.begin(), seen.people.end(), holder, byHolder);
         it != seen.people.end() && it->parent == holder; ++it) {
        const SightSnapshot::Person& e = *it;
        Passersby* p = e.p;
        if (p == this || !p->isActiveAndEnabled() || !p->movePath || !movePath) continue;
        if (p->movePath->w != movePath->w) continue;
        // InView calls someone on the very same spot seen whichever way they face; without the
        // lower limit two such people would each count as ahead of the other.
        if (InView(eye, fwd, e.at, viewRadius, viewAngle, d) && d > 1e-4f && d < best) {
            best = d;
            nearPassersby = p;
        }
    }
    // Crossing zones: the one ahead, the one it stands in, and the car
    // zone it is counted in.
    best = viewRadius + 1.0f;
    SemaphorePeople* inPeople = nullptr;
    SemaphorePeople* inCars = nullptr;
    for (const SightSnapshot::Zone& e : seen.zones) {
        // Far from the zone's middle: neither in it nor in view (a zone is
        // at most 40 m across).
        if ((e.at - eye).sqrMagnitude() > (viewRadius + 25.0f) * (viewRadius + 25.0f)) continue;
        SemaphorePeople* z = e.z;
        if (!z->isActiveAndEnabled()) continue;
        // Tested half a metre above the feet, so a zone whose floor lies right at ground level
        // still takes the person in.
        if (z->Contains(eye + Vector3(0.0f, 0.5f, 0.0f))) {
            if (z->peopleOnly) inPeople = z;
            else inCars = z;
        }
        // Zones for cars matter only for the head count; they are never the crossing to wait at.
        if (!z->peopleOnly) continue;
        if (InView(eye, fwd, z->ClosestPoint(eye), viewRadius, viewAngle, d) && d < best) {
            best = d;
            nearSemaphore = z;
        }
    }
    // Runs on each look, also with null, which takes the person out of the count as soon as they
    // leave the car zone.
    Count(inCars);
    if (inPeople) {
        peopleZone_ = inPeople;
        insideSemaphore = true;
        // Read again on each look inside, so a light that changes midway starts or ends the run.
        redSemaphore = !inPeople->peopleCan;
        leaveTimer_ = -1.0f;
    } else if (insideSemaphore && leaveTimer_ < 0.0f) {
        // Leaving takes effect a second late. Until then the red flag keeps its last value, so a
        // runner does not slow down right at the edge, and stepping back in cancels the wait.
        leaveTimer_ = 1.0f;
    }
    if (leaveTimer_ >= 0.0f) {
        leaveTimer_ -= Time::deltaTime();
        if (leaveTimer_ < 0.0f) {
            insideSemaphore = false;
            redSemaphore = false;
            peopleZone_.reset();
            // Ends a run across the crossing; the person returns to the gait it was spawned with.
            animationState = lastState;
        }
    }
    // Cars by their boxes.
    best = viewRadius + 1.0f;
    size_t bestOrder = 0;
    // A car's box reaches at most 8 m from its origin (a metre more across
    // x, so that the walk never leaves out one the distance takes in).
    const float reach = viewRadius + 8.0f;
    auto byX = [](const SightSnapshot::Car& e, float x) { return e.x < x; };
    // Only the stretch of cars within reach along x is walked: at x = 100 with a view radius of
    // 10, from 81 to 119. The real distance is tested inside.
    for (auto it = std::lower_bound(seen.cars.begin(), seen.cars.end(), eye.x - reach - 1.0f, byX);
         it != seen.cars.end() && it->x <= eye.x + reach + 1.0f; ++it) {
        const SightSnapshot::Car& e = *it;
        if ((e.at - eye).sqrMagnitude() > reach * reach) continue;
        CarAIController* c = e.c;
        if (!c->isActiveAndEnabled()) continue;
        const Vector3 at = c->bc ? ClosestOnBox(c->bc.get(), eye) : e.at;
        // The nearest; of equals the first in the cars' list.
        if (InView(eye, fwd, at, viewRadius, viewAngle, d) && (d < best || (d == best && nearCar && e.order < bestOrder))) {
            best = d;
            bestOrder = e.order;
            nearCar = c;
        }
    }
    // The player's vehicle by its main body.
    if (WorldPlayerVehicle* v = Bindings::Find<WorldPlayerVehicle>(); v && v->Vehicle()) {
        Transform* t = v->Vehicle()->transform();
        BoxCollider* box = PlayerBody(v);
        const Vector3 at = box ? ClosestOnBox(box, eye) : t->position();
        // Keeps the transform that owns the box, because Think looks for a box on that very object
        // to measure from.
        if (InView(eye, fwd, at, viewRadius, viewAngle, d)) nearPlayer = box ? box->transform() : t;
    }
    // Nothing is left to wait for, so a halted person sets off again even if the reason for the
    // stop has simply gone out of sight.
    if (!nearPassersby && !nearSemaphore && !nearCar && !nearPlayer && !insideSemaphore && !redSemaphore)
        animationState = lastState;
}

// One step along the lane: turn towards the point, walk the way the body faces, and move on to the
// next point once close enough.
void Passersby::FollowLane(float dt) {
    MovePath* m = movePath.get();
    if (!m || !m->walkPath) return;
    Transform* t = transform();
    const Vector3 pos = t->position();
    Vector3 aim = m->finishPos();
    // Brought to the person's own height, so the body turns without tilting up or down a slope.
    aim.y = pos.y;
    const float reachAim = animationState == AnimationState::run ? 0.5f : 0.2f;
    // Just before a point the body already turns towards the following one. A runner starts that
    // earlier, covering more ground per step.
    if (Vector3::Distance(aim, pos) < reachAim && m->HasNext()) {
        aim = m->nextFinishPos();
        aim.y = pos.y;
    }
    Vector3 to = aim - pos;
    // A direction of no length gives no rotation to turn to, so the current one stays.
    if (to.sqrMagnitude() > 1e-8f) {
        to.y = 0.0f;
        if (to.sqrMagnitude() > 1e-8f)
            t->SetRotation(Quaternion::RotateTowards(t->rotation(), Quaternion::LookRotation(to),
                                                     speedRotation * dt * 57.29578f));
    }
    Vector3 target = m->finishPos();
    // Flat distance, so a point above or below the ground the person walks on can still be
    // reached.
    const float dist = Vector3::Distance(Vector3(pos.x, 0.0f, pos.z), Vector3(target.x, 0.0f, target.z));
    if (dist > m->_walkPointThreshold) {
        if (dt > 0.0f) {
            // Walks along its own facing and not straight at the point, so turns come out as
            // curves. Height is left as it was.
            Vector3 f = t->forward();
            f.y = 0.0f;
            t->SetPosition(pos + f * (curMoveSpeed * dt));
        }
        return;
    }
    // Reached: on to the next point; the end of a lane sends a
    // replacement to its start and the pedestrian away.
    if (m->StepToNextPoint(1)) return;
    // The replacement is asked for while the person still holds its path and lane; Despawn then
    // clears haveCreateNew and gives the object away.
    m->FirstPathCreateNew();
    Despawn();
}

void Passersby::Update() {
    const float dt = Time::deltaTime();
    // Think runs first, so it acts on what Look found a frame earlier.
    Think(dt);
    Look();
}

void Passersby::FixedUpdate() {
    FollowLane(Time::deltaTime());
    // The physics level: a collider only near the player, where cars and
    // the player's vehicle meet it (without a player it stays as it is).
    // The body stays kinematic: the lane moves it.
    if (coll && PlayerPoint::Instance()) {
        const bool near = PlayerPoint::IsIn(transform(), kPhysicsRange);
        if (coll->enabled() != near) coll->SetEnabled(near);
    }
}

// ---------------------------------------------------------------- crowds
void PeopleController::SetTarget(const Vector3& point) {
    // Turns about the vertical axis only. A target on the figure's own spot leaves the rotation
    // unchanged.
    Vector3 d = point - transform()->position();
    d.y = 0.0f;
    if (d.sqrMagnitude() > 1e-8f) transform()->SetRotation(Quaternion::LookRotation(d));
}

// Starts a random clip from the list and sets the next change 3 to 5 seconds ahead. With an empty
// list only the timer is set.
void PeopleController::Pick() {
    RandomStream& rng = TrafficPeopleManager::Rng();
    if (!animNames.empty()) {
        const std::string& name = animNames[static_cast<size_t>(rng.Range(0, static_cast<int>(animNames.size())))];
        if (auto* a = GetComponent<FigureAnimator>()) a->CrossFade(name, 0.1f, rng.value());
    }
    timer = rng.Range(3.0f, 5.0f);
}

void PeopleController::Start() { Pick(); }

void PeopleController::Update() {
    if (timer < 0.0f) Pick();
    else timer -= Time::deltaTime();
}

// ---------------------------------------------------------------- crowd authoring
Transform* StandingPeopleBase::Holder() {
    // Made on first need, so RemoveButton can drop it and the next Place gets a fresh one.
    if (!par) par = GameObject::Create("People", transform());
    return par->transform();
}

void StandingPeopleBase::RemoveButton() {
    // Destroyed at once, because PopulateButton fills the crowd again in the same call. The taken
    // spots go as well, or the new people would keep clear of ones no longer there.
    if (par) Object::DestroyImmediate(par.get());
    par.reset();
    spawnPoints.clear();
}

void StandingPeopleBase::PopulateButton() {
    RemoveButton();
    SpawnPeople();
}

namespace {
// Replaces the crowd's surface object. An empty prefab name, or one that yields nothing, gives a
// plain object of the given name, so crowd.surface is set in either case.
void MakeSurface(StandingPeopleBase& crowd, const std::string& prefab, const Vector3& size, const char* name) {
    if (crowd.surface) Object::DestroyImmediate(crowd.surface.get());
    GameObject* go = prefab.empty() ? nullptr : Prefabs::Instantiate(prefab);
    if (!go) go = GameObject::Create(name);
    go->transform()->SetParent(crowd.transform(), false);
    go->transform()->SetLocalPosition(Vector3::zero);
    go->transform()->SetLocalScale(size);
    go->SetActive(crowd.showSurface);
    crowd.surface = go;
}
}  // namespace

void StandingPeopleBase::SpawnRectangleSurface() {
    surfaceType = SurfaceType::Rectangle;
    // FreeSpot goes by isCircle, so it has to change together with surfaceType.
    isCircle = false;
    MakeSurface(*this, planePrefab, Vector3(planeSize[0], 1.0f, planeSize[1]), "Plane");
}

void StandingPeopleBase::SpawnCircleSurface() {
    surfaceType = SurfaceType::Circle;
    isCircle = true;
    MakeSurface(*this, circlePrefab, Vector3(circleDiametr, 1.0f, circleDiametr), "Circle");
}

// Draws up to 30 random places within the area and takes the first at least clearance away from
// all taken ones, then records it. Works in the crowd's local space. On false nothing is recorded
// and spot holds the last failed try.
bool StandingPeopleBase::FreeSpot(Vector3& spot, float clearance) {
    RandomStream& rng = TrafficPeopleManager::Rng();
    for (int attempt = 0; attempt < 30; ++attempt) {
        if (isCircle) {
            const float a = rng.Range(0.0f, 6.2831853f);
            // The square root spreads people evenly by area: a draw of 0.25 lands at half the
            // radius, which encloses a quarter of the circle. Without it they would bunch up in
            // the middle.
            const float r = std::sqrt(rng.value()) * circleDiametr / 2.0f;
            spot = Vector3(std::cos(a) * r, 0.0f, std::sin(a) * r);
        } else {
            spot = Vector3(rng.Range(-planeSize[0] / 2.0f, planeSize[0] / 2.0f), 0.0f,
                           rng.Range(-planeSize[1] / 2.0f, planeSize[1] / 2.0f));
        }
        bool free = true;
        for (const Vector3& used : spawnPoints) free = free && Vector3::Distance(used, spot) >= clearance;
        if (free) {
            spawnPoints.push_back(spot);
            return true;
        }
    }
    return false;
}

// Builds a standing figure directly, without the walking parts of the prefab. An unknown prefab
// name gets the first kind.
PeopleController* StandingPeopleBase::Place(const std::string& prefab, const Vector3& spot,
                                            std::vector<std::string> animNames) {
    const std::vector<PersonKind>& kinds = Kinds();
    const PersonKind* kind = &kinds[0];
    for (const PersonKind& k : kinds)
        if (prefab == k.prefab) kind = &k;
    GameObject* go = GameObject::Create("StandingPeople", Holder());
    go->SetLayer(kPeopleLayer);
    // On the ground below the spot (the surface's height without any).
    Vector3 at = transform()->TransformPoint(spot);
    RaycastHit hit;
    // Starts 5 m above the spot and is 20 m long, so it finds ground down to 15 m below. Triggers
    // are ignored, or a zone's box could pass for the ground.
    if (Physics::Raycast(at + Vector3(0.0f, 5.0f, 0.0f), Vector3::down, hit, 20.0f, LayerMask::DefaultRaycastLayers,
                         QueryTriggerInteraction::Ignore))
        at.y = hit.point.y;
    go->transform()->SetPosition(at);
    HumanFigure::Build(go, kind->look, kind->prefab);
    auto* pc = go->AddComponent<PeopleController>();
    pc->animNames = std::move(animNames);
    return pc;
}

void StandingPeopleConcert::SpawnPeople() {
    // A copy on purpose: dealing out the indexes reorders the list it is given, and the crowd's
    // own list should stay as set.
    std::vector<std::string> prefabs = peoplePrefabs.empty() ? TrafficPeopleManager::DefaultPrefabs() : peoplePrefabs;
    const std::vector<int> kinds = CommonUtils::GetRandomPrefabIndexes(peopleCount, prefabs, TrafficPeopleManager::Rng());
    for (int i = 0; i < peopleCount; ++i) {
        Vector3 spot;
        // No room was found for one more, so the crowd stays smaller than peopleCount.
        if (!FreeSpot(spot, 0.8f)) break;
        PeopleController* pc = Place(prefabs[static_cast<size_t>(kinds[static_cast<size_t>(i)])], spot,
                                     {"idle1", "idle2", "cheer", "claphands"});
        if (target) pc->SetTarget(target->position());
    }
}

void StandingPeopleStreet::SpawnPeople() {
    std::vector<std::string> prefabs = peoplePrefabs.empty() ? TrafficPeopleManager::DefaultPrefabs() : peoplePrefabs;
    const std::vector<int> kinds = CommonUtils::GetRandomPrefabIndexes(peopleCount, prefabs, TrafficPeopleManager::Rng());
    RandomStream& rng = TrafficPeopleManager::Rng();
    // Groups of two to four in a ring, each facing the group's middle.
    int placed = 0;
    while (placed < peopleCount) {
        Vector3 middle;
        // Only the middles are kept apart. With rings of 0.8 m radius, 2.5 m between middles
        // leaves at least 0.9 m between people of different groups.
        if (!FreeSpot(middle, 2.5f)) break;
        // Range gives 2 to 4; the last group takes what is left, so 7 people in groups of 3 end
        // with a single one.
        const int size = std::min(peopleCount - placed, rng.Range(2, 5));
        for (int i = 0; i < size; ++i, ++placed) {
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(size);
            const Vector3 spot = middle + Vector3(std::sin(a) * 0.8f, 0.0f, std::cos(a) * 0.8f);
            // Indexed by the running total and not by the place in the group, so each dealt prefab
            // is used once across all groups.
            PeopleController* pc = Place(prefabs[static_cast<size_t>(kinds[static_cast<size_t>(placed)])], spot,
                                         {"talk1", "talk2", "listen"});
            // middle is local to the crowd, while SetTarget expects a world position.
            pc->SetTarget(transform()->TransformPoint(middle));
        }
    }
}
