// print-traffic: what moves around the player, at a fixed moment of a play.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "apps/truckgame/vehicle_commands.h"
#include "platform/core/game_object.h"
#include "world/player_point.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/semaphore_simulator.h"
#include "world/traffic/traffic_world.h"

namespace TruckGame {

namespace {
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
    std::stable_sort(cars.begin(), cars.end(), [](const Near& a, const Near& b) { return a.d < b.d; });
    char buf[160];
    std::snprintf(buf, sizeof buf, "%zu cars", cars.size());
    std::string out = buf;
    for (size_t i = 0; i < cars.size() && i < 3; ++i) {
        const CarAIController* c = cars[i].car;
        std::snprintf(buf, sizeof buf, "; %.1f m %.1f km/h %s%s", cars[i].d, c->curMoveSpeed * 3.6f,
                      LaneName(c->npcCarBehaviour.currentCarPathType), c->tempStop || c->HinderNeedStop() ? " braking" : "");
        out += buf;
    }
    float d = 0.0f;
    TrafficWorld* world = TrafficWorld::Instance();
    if (SemaphoreSimulator* s = world ? world->NearestLight(at, &d) : nullptr) {
        std::snprintf(buf, sizeof buf, "; light %.0f m FWD %c LR %c", d, s->FwdShown(), s->LrShown());
        out += buf;
    }
    return out;
}

}  // namespace TruckGame
