#include "apps/mapgen/traffic_paths.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "world/world_templates.h"

namespace MapGen {

using nlohmann::json;
using Platform::Quaternion;
using Platform::Vector3;

namespace {

json J(const Vector3& v) {
    auto r = [](float f) { return std::round(f * 1000.0f) / 1000.0f; };
    return json::array({r(v.x), r(v.y), r(v.z)});
}

Vector3 Bezier(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, float u) {
    const float v = 1 - u;
    return a * (v * v * v) + b * (3 * v * v * u) + c * (3 * v * u * u) + d * (u * u * u);
}

// The pedestrians' crossing: its middle from the junction's middle, the
// pavement line from the road's middle, and the pavement walked to it (m).
constexpr float kCrossingFromMiddle = 16.25f;
constexpr float kPavement = 18.0f;
constexpr float kPavementRun = 54.0f;

// The cyclists' lane from the cars' lane, toward the kerb (m).
constexpr float kBikeLaneFromCars = 3.5f;

Vector3 RightOf(const Vector3& f) { return Quaternion::LookRotation(f) * Vector3::right; }

// The control points of the way from slot `from` to slot `to`: the same
// curve as the chunk's route line of that link, so that the cars drive
// where the auto-drive and the player do.
json WayPoints(const TrafficSlot& from, const TrafficSlot& to) {
    const Vector3 a = WorldTemplates::EnterNodePosition(from.position, from.forward);
    const Vector3 d = WorldTemplates::ExitNodePosition(to.position, to.forward);
    const float c = (d - a).magnitude() * 0.39f;
    const Vector3 b = a + from.forward * c, cc = d + to.forward * c;
    json pts = json::array();
    const int n = 8;
    for (int k = 0; k <= n; ++k) pts.push_back(J(Bezier(a, b, cc, d, static_cast<float>(k) / n)));
    return pts;
}

}  // namespace

std::string TrafficTemplate(const std::string& name, const std::vector<TrafficSlot>& slots, bool city) {
    json paths = json::array();
    const size_t n = slots.size();
    // At a city crossing, one way for the cars entering by each slot:
    // straight on (the light keeps the two flows apart). Elsewhere only the
    // main road carries traffic, both ways: the road from slot 0 straight on
    // (or to slot 1), so that no NPC car crosses an unlit junction.
    auto straightFrom = [&](size_t i) {
        for (size_t j = 0; j < n; ++j)
            if (j != i && Vector3::Dot(slots[j].forward * -1.0f, slots[i].forward) > 0.9f) return j;
        return n;
    };
    std::vector<std::pair<size_t, size_t>> ways;
    if (city) {
        for (size_t i = 0; i < n; ++i)
            if (size_t j = straightFrom(i); j < n) ways.push_back({i, j});
    } else if (n >= 2) {
        size_t j = straightFrom(0);
        if (j == n) j = 1;
        ways.push_back({0, j});
        ways.push_back({j, 0});
    }
    for (const auto& [i, j] : ways) {
        json p{{"name", "Path_" + std::to_string(i) + "_" + std::to_string(j)},
               {"numberOfWays", city ? 1 : 2},
               {"lineSpacing", 3.5},
               {"highway", !city},
               {"points", WayPoints(slots[i], slots[j])}};
        paths.push_back(p);
    }
    json out{{"name", name}, {"carPaths", paths}};
    if (city && n == 4) {
        // One light: the forward flow runs between slots 0 and 2, the
        // crossing flow between slots 1 and 3. Each approach has a zone
        // 7.5 m deep just past its stop line (20 m short of the middle;
        // the cars read a zone by its first 8 m),
        // across its own carriageway, its local x pointing back at the cars
        // that come.
        json zones = json::array();
        for (size_t i = 0; i < n; ++i) {
            const TrafficSlot& s = slots[i];
            const Vector3 lane = WorldTemplates::EnterNodePosition(s.position, s.forward);
            zones.push_back({{"flow", i % 2 == 0 ? "FWD" : "LR"},
                             {"position", J(lane + s.forward * 236.5f)},
                             {"forward", J(RightOf(s.forward))},
                             {"size", J(Vector3(7.5f, 4, 9))}});
        }
        // The pedestrians: on each approach a path along the right-hand
        // pavement to the crossing, over the road and back out along the
        // other pavement, a lane each way; the crossing's zone for them
        // spans the whole road, and shares the permissions of its road's
        // car zone.
        json people = json::array();
        json peopleZones = json::array();
        for (size_t i = 0; i < n; ++i) {
            const TrafficSlot& s = slots[i];
            const Vector3 right = RightOf(s.forward);
            const Vector3 c = s.position + s.forward * (s.position.magnitude() - kCrossingFromMiddle);
            json pts = json::array();
            pts.push_back(J(c + right * kPavement - s.forward * kPavementRun));
            pts.push_back(J(c + right * kPavement));
            pts.push_back(J(c - right * kPavement));
            pts.push_back(J(c - right * kPavement - s.forward * kPavementRun));
            people.push_back({{"name", "PeoplePath_" + std::to_string(i)},
                              {"numberOfWays", 2},
                              {"lineSpacing", 1.0},
                              {"direction", "HugLeft"},
                              {"points", pts}});
            peopleZones.push_back({{"flow", i % 2 == 0 ? "FWD" : "LR"},
                                   {"position", J(c)},
                                   {"forward", J(s.forward)},
                                   {"size", J(Vector3(kPavement * 2 - 4, 3, 3.5f))}});
        }
        out["peoplePaths"] = people;
        // The cyclists: beside each way of the cars, along its kerb, straight
        // through the junction with the cars' light; a rider every 100 m.
        json bikes = json::array();
        for (const auto& [i, j] : ways) {
            json pts = json::array();
            const Vector3 right = RightOf(slots[i].forward);
            for (const json& q : WayPoints(slots[i], slots[j])) {
                const Vector3 at(q[0].get<float>(), q[1].get<float>(), q[2].get<float>());
                pts.push_back(J(at + right * kBikeLaneFromCars));
            }
            bikes.push_back({{"name", "BcyclePath_" + std::to_string(i) + "_" + std::to_string(j)},
                             {"numberOfWays", 1},
                             {"density", 0.01},
                             {"points", pts}});
        }
        out["bcyclePaths"] = bikes;
        // A group standing and talking on one corner, off the pavement lines.
        out["crowds"] = json::array({{{"position", J(Vector3(25, 0, -25))}, {"count", 3}}});
        out["lights"] =
            json::array({{{"position", J(Vector3(0, 0, 0))}, {"zones", zones}, {"peopleZones", peopleZones}}});
    }
    return out.dump(1) + "\n";
}

}  // namespace MapGen
