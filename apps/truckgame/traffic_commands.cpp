// print-traffic: what moves around the player, at a fixed moment of a play.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "apps/truckgame/vehicle_commands.h"
#include "platform/core/game_object.h"
#include "world/player_point.h"
#include "platform/render/text_mesh.h"
#include "world/sky_time_controller.h"
#include "world/traffic/bcycle_gyro.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/people_walk_path.h"
#include "world/traffic/npc_car_visuals.h"
#include "world/traffic/npc_trailer.h"
#include "world/traffic/semaphore_simulator.h"
#include "world/traffic/traffic_world.h"
#include "world/traffic/train_road_controller.h"

namespace TruckGame {

namespace {
// The lane words of the print-traffic line; a type without a case of its own reads "unknown".
const char* LaneName(WalkPath::CarPathType t) {
    switch (t) {
        case WalkPath::CarPathType::City: return "city";
        case WalkPath::CarPathType::HighWaySlow: return "slow";
        case WalkPath::CarPathType::HighWayMiddle: return "middle";
        case WalkPath::CarPathType::HighWayFast: return "fast";
        default: return "unknown";
    }
}
}  // namespace

// Measures from the player point to the active NPC cars, sorts them by distance and writes the
// count, the three nearest and the nearest junction's light. Parts with nothing to show are left
// out, so an empty road gives just "0 cars".
std::string DescribeTraffic() {
    PlayerPoint* pp = PlayerPoint::Instance();
    if (!pp) return "none";
    const Platform::Vector3 at = pp->transform()->position();
    struct Near {
        float d;
        const CarAIController* car;
    };
    std::vector<Near> cars;
    for (const CarAIController* c : CarAIController::All())
        if (c->isActiveAndEnabled()) cars.push_back({Platform::Vector3::Distance(c->transform()->position(), at), c});
    // Stable, so cars at equal distances keep the order of All() and the line does not depend on
    // how the sort treats ties.
    std::stable_sort(cars.begin(), cars.end(), [](const Near& a, const Near& b) { return a.d < b.d; });
    char buf[160];
    std::snprintf(buf, sizeof buf, "%zu cars", cars.size());
    std::string out = buf;
    for (size_t i = 0; i < cars.size() && i < 3; ++i) {
        const CarAIController* c = cars[i].car;
        // The factor 3.6 turns metres per second into km/h: 10 m/s prints as 36.0. Either of the
        // two stop conditions is enough for "braking". snprintf cuts a text that is too long
        // instead of writing past the buffer.
        std::snprintf(buf, sizeof buf, "; %.1f m %.1f km/h %s%s", cars[i].d, c->curMoveSpeed * 3.6f,
                      LaneName(c->npcCarBehaviour.currentCarPathType), c->tempStop || c->HinderNeedStop() ? " braking" : "");
        out += buf;
    }
    float d = 0.0f;
    TrafficWorld* world = TrafficWorld::Instance();
    // NearestLight puts the distance into d. Without a traffic world, or with no light found, the
    // light part is dropped.
    if (SemaphoreSimulator* s = world ? world->NearestLight(at, &d) : nullptr) {
        std::snprintf(buf, sizeof buf, "; light %.0f m FWD %c LR %c", d, s->FwdShown(), s->LrShown());
        out += buf;
    }
    return out;
}

// Works like DescribeTraffic, for pedestrians and cyclists: inactive ones are skipped, the rest
// are counted, and the three nearest pedestrians are listed by distance.
std::string DescribePeople() {
    PlayerPoint* pp = PlayerPoint::Instance();
    if (!pp) return "none";
    const Platform::Vector3 at = pp->transform()->position();
    struct Near {
        float d;
        const Passersby* p;
    };
    std::vector<Near> people;
    // Walking, standing and running add up to the number of people, because each person falls in
    // exactly one of them. Crossing is counted apart and overlaps them: a runner on a crossing is
    // in both.
    int walking = 0, standing = 0, running = 0, crossing = 0;
    for (const Passersby* p : Passersby::All()) {
        if (!p->isActiveAndEnabled()) continue;
        people.push_back({Platform::Vector3::Distance(p->transform()->position(), at), p});
        // Running is decided first by the animation, then Standing() is asked; whoever is neither
        // counts as walking.
        if (p->animationState == AnimationState::run) ++running;
        else if (p->Standing()) ++standing;
        else ++walking;
        if (p->insideSemaphore) ++crossing;
    }
    std::stable_sort(people.begin(), people.end(), [](const Near& a, const Near& b) { return a.d < b.d; });
    // Without a manager the two totals print as 0, while the people themselves are still counted.
    const TrafficPeopleManager* m = TrafficPeopleManager::Instance();
    char buf[200];
    std::snprintf(buf, sizeof buf, "%zu people (%d walk, %d stand, %d run), %d on crossings, %d spawned, %d gone",
                  people.size(), walking, standing, running, crossing, m ? m->spawned : 0, m ? m->despawned : 0);
    std::string out = buf;
    for (size_t i = 0; i < people.size() && i < 3; ++i) {
        const Passersby* p = people[i].p;
        std::snprintf(buf, sizeof buf, "; %.1f m %s %.1f m/s", people[i].d, AnimationStateName(p->animationState),
                      p->curMoveSpeed);
        out += buf;
    }
    // The cyclists: how many ride, how many stand, the nearest.
    int riders = 0, stopped = 0;
    // No distance is negative, so -1 means that no cyclist has been found yet; the nearest part is
    // then left out below.
    float nearest = -1.0f, nearestSpeed = 0.0f;
    for (const BcycleGyroController* b : BcycleGyroController::All()) {
        if (!b->isActiveAndEnabled()) continue;
        ++riders;
        // A small speed still counts as standing: 0.1 m/s does, 0.2 does not. Stopped cyclists
        // stay in the riders total, so "5 cyclists (2 stand)" means three are moving.
        if (b->curMoveSpeed < 0.15f) ++stopped;
        const float bd = Platform::Vector3::Distance(b->transform()->position(), at);
        if (nearest < 0.0f || bd < nearest) {
            nearest = bd;
            nearestSpeed = b->curMoveSpeed;
        }
    }
    std::snprintf(buf, sizeof buf, "; %d cyclists (%d stand)", riders, stopped);
    out += buf;
    if (nearest >= 0.0f) {
        std::snprintf(buf, sizeof buf, " nearest %.1f m %.1f m/s", nearest, nearestSpeed);
        out += buf;
    }
    float d = 0.0f;
    TrafficWorld* world = TrafficWorld::Instance();
    if (SemaphoreSimulator* s = world ? world->NearestLight(at, &d) : nullptr) {
        // The first head speaks for its whole list. A dash stands for an empty list or an unset
        // first head, which must be ruled out before Shown() is called.
        auto shown = [](const std::vector<Platform::Ref<TLGraphicsControl>>& heads) {
            return heads.empty() || !heads[0] ? '-' : heads[0]->Shown();
        };
        std::snprintf(buf, sizeof buf, "; walk lights %.0f m FWD %c LR %c", d, shown(s->FWDpeopleLight),
                      shown(s->LRpeopleLight));
        out += buf;
    }
    return out;
}

// Goes through the active NPC cars once, adding up their lit lamps and picking out the ones that
// have a trailer, then describes the nearest of those.
std::string DescribeNpcLooks() {
    PlayerPoint* pp = PlayerPoint::Instance();
    if (!pp) return "none";
    const Platform::Vector3 at = pp->transform()->position();
    int tractors = 0, brake = 0, indicators = 0, driven = 0;
    const CarAIController* nearest = nullptr;
    float nearestD = 0.0f;
    // A lamp counts as lit when its object is active in the hierarchy, so a lamp under a
    // switched-off parent is dark. Unset references count as 0.
    auto lit = [](const std::vector<Platform::Ref<FlareDistanceController>>& l) {
        int n = 0;
        for (const auto& x : l) n += x && x->gameObject()->activeInHierarchy();
        return n;
    };
    for (const CarAIController* c : CarAIController::All()) {
        if (!c->isActiveAndEnabled()) continue;
        // Done before the trailer test below, so the lamp totals also include cars without a
        // trailer.
        if (const NpcCarLightingController* l = c->lightingController.get()) {
            brake += lit(l->breakLights);
            indicators += lit(l->leftIndicatorLights) + lit(l->rightIndicatorLights);
        }
        const auto* creater = c->GetComponent<NPCTrailerCreater>();
        // A car that has the component but no trailer yet is passed over. Whatever becomes nearest
        // has therefore passed this test, and the code after the loop relies on it.
        if (!creater || !creater->created) continue;
        ++tractors;
        driven += c->Dynamic() ? 1 : 0;
        const float d = Platform::Vector3::Distance(c->transform()->position(), at);
        if (!nearest || d < nearestD) nearest = c, nearestD = d;
    }
    char buf[200];
    std::snprintf(buf, sizeof buf, "%d tractor-trailers (%d on their wheels); lamps lit: %d brake, %d indicator",
                  tractors, driven, brake, indicators);
    std::string out = buf;
    if (nearest) {
        // Used without null checks, because only a car with both the component and its trailer can
        // be nearest.
        const auto* t = nearest->GetComponent<NPCTrailerCreater>()->created.get();
        const auto* plate = nearest->GetComponentInChildren<Platform::TextMesh>();
        std::snprintf(buf, sizeof buf, "; nearest %.0f m, trailer %s", nearestD,
                      t->transform()->childCount() > 0 && t->transform()->Find("NpcLoad") ? "loaded" : "bare");
        out += buf;
        // Added to the string directly, so the length of buf does not limit the plate's text.
        if (plate) out += ", plate " + plate->text;
    }
    return out;
}

// Picks the active crossing closest to the player and joins the state of its lamps, gates and
// train into one line. A missing player point and a missing crossing both give "none".
std::string DescribeCrossing() {
    PlayerPoint* pp = PlayerPoint::Instance();
    if (!pp) return "none";
    const Platform::Vector3 at = pp->transform()->position();
    const TrainRoadController* best = nullptr;
    float bestD = 0.0f;
    for (const TrainRoadController* c : TrainRoadController::All()) {
        if (!c->isActiveAndEnabled()) continue;
        const float d = Platform::Vector3::Distance(c->transform()->position(), at);
        if (!best || d < bestD) best = c, bestD = d;
    }
    if (!best) return "none";
    bool red = false;
    // One red lamp is enough to report red.
    for (const auto& l : best->lights)
        if (l && l->isRed) red = true;
    // Gates are "up" only if every one is open, so one open and one closed read "down"; a single
    // animating gate adds "moving". A crossing without gates reads "up".
    bool up = true, moving = false;
    for (const auto& d : best->doors)
        if (d) {
            up = up && d->isOpen();
            moving = moving || d->Animating();
        }
    // The train while it runs (it waits out of sight for its removal after).
    std::string train;
    if (best->currentTrain)
        if (const TrainMover* m = best->currentTrain->GetComponent<TrainMover>(); m && m->travelled < m->runLength) {
            // The position along the crossing's own x axis, so the number does not depend on which
            // way the crossing faces in the world. Its sign tells on which side of the crossing's
            // origin the train is.
            const float x = best->transform()->InverseTransformPoint(best->currentTrain->transform()->position()).x;
            char t[80];
            std::snprintf(t, sizeof t, ", train %s %.0f m along", best->currentTrain->name().c_str(), x);
            train = t;
        }
    char buf[200];
    std::snprintf(buf, sizeof buf, "%.0f m %s, lamps %s, gates %s%s%s", bestD, TrainRoadController::StateName(best->state),
                  red ? "red" : "white", up ? "up" : "down", moving ? " moving" : "", train.c_str());
    return buf;
}

}  // namespace TruckGame
