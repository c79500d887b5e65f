/*
 * Walks passengers from a stop's waiting area to their places in the bus and back out again. ToBus
 * and LeaveBus only arm a walk; Update waits out the delay, lets BeginBoard or BeginLeave claim a
 * place and lay out the points, then moves the figure along them frame by frame. Passing the door
 * point hands the figure over to the bus or away from it, and the end of the list leads to Finish.
 * Places and standing points refer to their passenger while the passenger keeps their index, so
 * both sides must be changed together.
 */
#include "bus/bus_passenger.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "bus/bus_controller.h"
#include "bus/bus_station_controller.h"
#include "platform/animation/figure_animator.h"
#include "platform/animation/human_figure.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

using namespace Platform;

// ---- walkways ----

BusPassengerPath* BusPassengerPath::Build(Transform* parent, const std::string& name, bool isEnter,
                                          const std::vector<Vector3>& points, int door) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(parent ? parent->gameObject()->layer() : 0);
    for (size_t i = 0; i < points.size(); ++i) {
        GameObject* p = GameObject::Create("Point" + std::to_string(i), go->transform());
        p->transform()->SetLocalPosition(points[i]);
    }
    auto* path = go->AddComponent<BusPassengerPath>();
    path->isEnter = isEnter;
    // The door is looked up in pointList, so the list must be filled first. A door index out of
    // range leaves busEnterPoint unset.
    path->Rebuild();
    if (door >= 0 && door < static_cast<int>(path->pointList.size())) path->busEnterPoint = path->pointList[door];
    return path;
}

// The walkway's order is the order of its child objects; moving a child changes the route.
void BusPassengerPath::Rebuild() {
    pointList.clear();
    for (Transform* child : transform()->children()) pointList.emplace_back(child);
}

// Gives -1 when no door is set or it is not among the points.
int BusPassengerPath::DoorIndex() const {
    for (size_t i = 0; i < pointList.size(); ++i)
        if (busEnterPoint && pointList[i].get() == busEnterPoint.get()) return static_cast<int>(i);
    return -1;
}

// ---- waiting areas ----

void PassengerArea::CreatePoints(RandomStream& random) {
    for (int i = 0; i < createCount; ++i) {
        GameObject* p = GameObject::Create("StandPoint" + std::to_string(i), transform());
        // Points are scattered over a unit square in local space, so the area's own scale decides
        // how much ground they cover.
        p->transform()->SetLocalPosition({random.Range(-0.5f, 0.5f), 0.0f, random.Range(-0.5f, 0.5f)});
        pointList.push_back({Ref<Transform>(p->transform()), Ref<PassengerController>()});
    }
}

int PassengerArea::UnUseCount() const {
    int n = 0;
    for (const Point& p : pointList) n += p.passenger ? 0 : 1;
    return n;
}

// Picks among the points that are free and still exist, which can be fewer than UnUseCount
// reports. Gives -1 when there is none, and callers must check for that.
int PassengerArea::GetRandomUnUsePoint(RandomStream& random) const {
    std::vector<int> free;
    for (size_t i = 0; i < pointList.size(); ++i)
        if (!pointList[i].passenger && pointList[i].at) free.push_back(static_cast<int>(i));
    if (free.empty()) return -1;
    return free[static_cast<size_t>(random.Range(0, static_cast<int>(free.size())))];
}

// Links both ways: the point knows its passenger, and the passenger knows its area and index,
// which UnloadPassenger needs later. A bad index changes neither side.
void PassengerArea::SetPassenger(int point, PassengerController* passenger) {
    if (point < 0 || point >= static_cast<int>(pointList.size())) return;
    pointList[point].passenger = passenger;
    passenger->area = this;
    passenger->areaPoint = point;
}

void PassengerArea::UnloadPassenger(int point) {
    if (point < 0 || point >= static_cast<int>(pointList.size())) return;
    PassengerController* p = pointList[point].passenger.get();
    pointList[point].passenger = Ref<PassengerController>();
    if (!p) return;
    p->area = Ref<PassengerArea>();
    p->areaPoint = -1;
    // The passenger also leaves its stop's list, and entries whose passenger no longer exists are
    // swept out on the way.
    if (BusStationController* stop = p->station.get())
        std::erase_if(stop->unitList, [p](const Ref<PassengerController>& r) { return !r || r.get() == p; });
}

// ---- passengers ----

namespace {

struct Look {
    const char* name;
    HumanFigureLook look;
};

HumanFigureLook Dress(Color shirt, Color trousers, Color hair, float height) {
    HumanFigureLook l;
    l.shirt = shirt;
    l.trousers = trousers;
    l.hair = hair;
    l.height = height;
    return l;
}

const Look kLooks[] = {
    {"Passenger0", Dress({0.78f, 0.24f, 0.2f, 1}, {0.18f, 0.2f, 0.28f, 1}, {0.1f, 0.08f, 0.06f, 1}, 1.74f)},
    {"Passenger1", Dress({0.22f, 0.42f, 0.76f, 1}, {0.3f, 0.3f, 0.32f, 1}, {0.12f, 0.1f, 0.08f, 1}, 1.66f)},
    {"Passenger2", Dress({0.3f, 0.6f, 0.32f, 1}, {0.45f, 0.36f, 0.25f, 1}, {0.35f, 0.35f, 0.36f, 1}, 1.62f)},
    {"Passenger3", Dress({0.86f, 0.7f, 0.24f, 1}, {0.15f, 0.15f, 0.18f, 1}, {0.1f, 0.08f, 0.06f, 1}, 1.78f)},
    {"Passenger4", Dress({0.52f, 0.3f, 0.62f, 1}, {0.22f, 0.24f, 0.36f, 1}, {0.25f, 0.15f, 0.1f, 1}, 1.6f)},
    {"Passenger5", Dress({0.92f, 0.92f, 0.9f, 1}, {0.12f, 0.12f, 0.14f, 1}, {0.08f, 0.07f, 0.06f, 1}, 1.7f)},
};

RandomStream& PeopleRandom() { return Random::Stream("busPeople"); }

}  // namespace

int PassengerController::LookCount() { return static_cast<int>(std::size(kLooks)); }

PassengerController* PassengerController::Build(Transform* parent, const Vector3& position, float yaw, int look) {
    GameObject* go = GameObject::Create("Passenger", parent);
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(Quaternion::Euler(0.0f, yaw, 0.0f));
    // The unsigned cast keeps a negative look inside the table: look 8 gives entry 2, and -1 gives
    // entry 3. The idle offset below repeats every 7 instead of every 6, so looks 0 and 6 dress
    // alike but start apart.
    const Look& l = kLooks[static_cast<unsigned>(look) % std::size(kLooks)];
    FigureAnimator* anim = HumanFigure::Build(go, l.look, l.name);
    // Each figure starts its idle at its own point, so that a waiting crowd
    // does not sway as one.
    anim->Play("idle1", static_cast<float>(static_cast<unsigned>(look) % 7u) / 7.0f);
    auto* p = go->AddComponent<PassengerController>();
    p->animator = anim;
    return p;
}

// In fast time a figure covers more ground per frame, so a point counts as reached from twice as
// far.
float PassengerController::ReachDistance() { return Time::timeScale() > 1.5f ? 0.6f : 0.3f; }

void PassengerController::SetStage(Stage stage) {
    currentStage = stage;
    if (!animator) return;
    const char* state = stage == Stage::Walk ? "walk" : stage == Stage::Sit ? "sit" : "idle1";
    // The clip is faded in only on a real change, so setting the same stage again does not restart
    // it.
    if (animator->currentState() != state) animator->CrossFade(state, 0.2f);
}

// A seated passenger ignores the call. Without a bus the walk is disarmed again at once.
void PassengerController::ToBus(float delayTime) {
    if (currentStage == Stage::Sit) return;
    walk_ = Walk::Board;
    started_ = false;
    delay_ = delayTime;
    isMoveing = true;
    if (!BusController::Instance()) {
        walk_ = Walk::None;
        isMoveing = false;
    }
}

void PassengerController::LeaveBus(float delayTime) {
    walk_ = Walk::Leave;
    started_ = false;
    delay_ = delayTime;
    isMoveing = true;
}

void PassengerController::ToSit() {
    BusController* bus = BusController::Instance();
    // Needs the seat index that BeginBoard stored; without a valid one the figure stays as it is.
    if (!bus || seat < 0 || seat >= static_cast<int>(bus->seatController.busSeatUnits.size())) return;
    BusSeatUnit& unit = bus->seatController.busSeatUnits[static_cast<size_t>(seat)];
    SetStage(unit.isStand ? Stage::Idle : Stage::Sit);
    if (unit.place) transform()->SetParent(unit.place.get(), false);
    // A seated figure's pelvis rests on the cushion, a window seat's figure
    // a little toward the aisle so that its shoulder stays inside the glass;
    // it is seen through the windows. The standing ones, packed in the
    // aisle, are not drawn while the bus drives.
    Vector3 at = Vector3::zero;
    if (!unit.isStand) {
        // A place more than 0.7 off the centre in x counts as a window seat. At x 0.9 the inset is
        // negative and at -0.9 positive, so both shift toward the middle.
        const float x = unit.place ? unit.place->localPosition().x : 0.0f;
        at = Vector3(std::abs(x) > 0.7f ? (x > 0.0f ? -kWindowSeatInset : kWindowSeatInset) : 0.0f, -kSeatDrop, 0.0f);
    }
    transform()->SetLocalPosition(at);
    transform()->SetLocalRotation(Quaternion::identity);
    SetFigureShown(!unit.isStand);
}

// Only the Figure child is switched off, not the passenger's own object, so the passenger can
// still be told to leave and walk.
void PassengerController::SetFigureShown(bool shown) {
    if (Transform* figure = transform()->Find("Figure")) figure->gameObject()->SetActive(shown);
    if (animator) animator->SetEnabled(shown);
}

bool PassengerController::FigureShown() const {
    Transform* figure = transform()->Find("Figure");
    return gameObject()->activeInHierarchy() && figure && figure->gameObject()->activeSelf();
}

bool PassengerController::BeginBoard() {
    BusController* bus = BusController::Instance();
    if (!bus) return false;
    // Giving up the standing point also takes the passenger off the stop's list.
    if (area) area->UnloadPassenger(areaPoint);
    const int place = bus->seatController.GetRandomUnUseSeat(PeopleRandom());
    if (place < 0) return false;
    BusSeatUnit& unit = bus->seatController.busSeatUnits[static_cast<size_t>(place)];
    // The place is claimed before the walk starts, and on both sides, so it is already taken while
    // the figure is still on its way.
    unit.passenger = this;
    seat = place;
    SetStage(Stage::Walk);
    pointList.clear();
    BusStationController* stop = station ? station.get() : BusStationController::CurrentBusStation();
    if (stop && stop->passengerPath)
        for (const auto& p : stop->passengerPath->pointList) pointList.push_back(p);
    door_ = -1;
    if (BusPassengerPath* path = unit.enterPassengerPath.get()) {
        // Into the walkway at its point nearest to where the figure comes
        // from, among the points up to the door.
        const Vector3 from = pointList.empty() ? transform()->position() : pointList.back()->position();
        const int doorAt = path->DoorIndex();
        int entry = 0;
        float best = 1e30f;
        for (int i = 0; i <= doorAt && i < static_cast<int>(path->pointList.size()); ++i) {
            const float d = Vector3::Distance(from, path->pointList[i]->position());
            // On equal distance the later point wins, the one closer to the door along the
            // walkway.
            if (d <= best) {
                best = d;
                entry = i;
            }
        }
        // door_ is an index into the joined route, not into the walkway. With two points from the
        // stop, entry 1 and door 3, it becomes 2 + 3 - 1 = 4. A walkway without a door leaves it
        // at -1 and is taken from its first point.
        if (doorAt >= entry) door_ = static_cast<int>(pointList.size()) + doorAt - entry;
        for (size_t i = static_cast<size_t>(entry); i < path->pointList.size(); ++i) pointList.push_back(path->pointList[i]);
    }
    if (unit.roadPoint) pointList.push_back(unit.roadPoint);
    return true;
}

bool PassengerController::BeginLeave() {
    BusController* bus = BusController::Instance();
    BusStationController* stop = BusStationController::CurrentBusStation();
    // All the checks, down to the free standing point, come before the first change, so a refused
    // passenger keeps its seat and must be told to leave again.
    if (!bus || !stop || !stop->passengerArea) return false;
    if (seat < 0 || seat >= static_cast<int>(bus->seatController.busSeatUnits.size())) return false;
    const int point = stop->passengerArea->GetRandomUnUsePoint(PeopleRandom());
    if (point < 0) return false;
    BusSeatUnit& unit = bus->seatController.busSeatUnits[static_cast<size_t>(seat)];
    stop->passengerArea->SetPassenger(point, this);
    station = stop;
    stop->unitList.emplace_back(this);
    alighted = true;
    unit.passenger = Ref<PassengerController>();
    seat = -1;
    // Up out of the seat into the aisle.
    SetFigureShown(true);
    // The figure moves from its seat to the bus itself, so it still rides along until the door but
    // no longer depends on the seat's transform.
    transform()->SetParent(bus->transform(), true);
    if (unit.roadPoint) transform()->SetPosition(unit.roadPoint->position());
    SetStage(Stage::Walk);
    pointList.clear();
    door_ = -1;
    if (unit.roadPoint) pointList.push_back(unit.roadPoint);
    if (BusPassengerPath* path = unit.exitPassengerPath.get()) {
        const int doorAt = path->DoorIndex();
        // The walkway is walked backwards, from the inside to the door. With a road point first
        // and four walkway points with the door at 1, points 3 and 2 take slots 1 and 2, and door_
        // becomes 3.
        for (int i = static_cast<int>(path->pointList.size()) - 1; i >= 0; --i) {
            if (i == doorAt) door_ = static_cast<int>(pointList.size());
            pointList.push_back(path->pointList[static_cast<size_t>(i)]);
        }
    }
    if (stop->passengerPath)
        for (auto it = stop->passengerPath->pointList.rbegin(); it != stop->passengerPath->pointList.rend(); ++it)
            pointList.push_back(*it);
    // The claimed standing point closes the route, so Finish finds the passenger at its own place
    // in the area.
    pointList.push_back(stop->passengerArea->pointList[static_cast<size_t>(point)].at);
    return true;
}

void PassengerController::Reached(int index) {
    // Route indices start at 0, so a door_ of -1 never matches and the passenger is not handed
    // over.
    if (index != door_) return;
    if (walk_ == Walk::Board) {
        // In at the door: the figure rides with the bus from here on.
        if (BusController* bus = BusController::Instance()) {
            const bool inPlace = seat >= 0 && seat < static_cast<int>(bus->seatController.busSeatUnits.size());
            Transform* place = inPlace ? bus->seatController.busSeatUnits[static_cast<size_t>(seat)].place.get() : nullptr;
            // Parented to its place, or to the bus when the index is no longer valid, so the rest
            // of the walk follows the bus.
            transform()->SetParent(place ? place : bus->transform(), true);
        }
        isInBus = true;
    } else {
        // Cut loose from the bus, so that its driving off cannot drag the figure along.
        transform()->SetParent(nullptr, true);
        isInBus = false;
    }
    // Cleared at the door already, though the walk goes on to the end of the list; walk_ is what
    // tells whether the figure is still under way.
    isMoveing = false;
}

void PassengerController::Finish() {
    const Walk was = walk_;
    walk_ = Walk::None;
    isMoveing = false;
    if (was == Walk::Board) {
        // Sits down only if the door point was passed on the way; otherwise the figure just stands
        // idle where the route ended.
        if (isInBus && BusController::IsBus()) ToSit();
        else SetStage(Stage::Idle);
    } else if (was == Walk::Leave) {
        SetStage(Stage::Idle);
        Transform* top = transform()->parent();
        // After alighting the figure joins the topmost object above its standing point, so it
        // belongs to the same tree as the stop's area. Without a valid point it keeps its present
        // parent.
        if (area && areaPoint >= 0 && areaPoint < static_cast<int>(area->pointList.size()) && area->pointList[areaPoint].at)
            top = area->pointList[areaPoint].at->root();
        transform()->SetParent(top, true);
    }
}

void PassengerController::Update() {
    if (walk_ == Walk::None) return;
    const float dt = Time::deltaTime();
    if (!started_) {
        // The delay runs in scaled time, so fast-forward shortens it too.
        if (delay_ > 0.0f) {
            delay_ -= dt;
            return;
        }
        started_ = true;
        target_ = 0;
        // The route is laid out only after the delay, so the place and the points are chosen from
        // what is free at that moment. The first step follows in the next frame; a refusal ends
        // the walk.
        const bool go = walk_ == Walk::Board ? BeginBoard() : BeginLeave();
        if (!go) {
            walk_ = Walk::None;
            isMoveing = false;
            return;
        }
        return;
    }
    // Dropped points (a stop that went with its chunk) are skipped.
    while (target_ < static_cast<int>(pointList.size()) && !pointList[static_cast<size_t>(target_)]) ++target_;
    if (target_ >= static_cast<int>(pointList.size())) return Finish();
    // Read anew each frame, because points that belong to the bus can move with it.
    const Vector3 goal = pointList[static_cast<size_t>(target_)]->position();
    Transform* t = transform();
    const Vector3 here = t->position();
    Vector3 flat = goal - here;
    // Only the heading ignores height, which keeps the figure upright on steps while its position
    // still climbs to the goal. A goal straight above or below gives no direction, so the turn is
    // skipped.
    flat.y = 0.0f;
    if (flat.magnitude() > 1e-3f)
        t->SetRotation(Quaternion::Slerp(t->rotation(), Quaternion::LookRotation(flat.normalized()), 5.0f * dt));
    const Vector3 next = Vector3::MoveTowards(here, goal, moveSpeed * dt);
    t->SetPosition(next);
    // At most one point is passed per frame, and the figure turns for the next one from within the
    // reach distance without landing exactly on this one.
    if (Vector3::Distance(next, goal) < ReachDistance()) {
        Reached(target_);
        ++target_;
    }
}
