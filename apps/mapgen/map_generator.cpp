#include "apps/mapgen/map_generator.h"
#include "apps/mapgen/traffic_paths.h"
#include "apps/mapgen/bus_stop_places.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <queue>
#include <set>
#include <sstream>
#include <tuple>

#include <nlohmann/json.hpp>

#include "framework/utilities/design_table.h"
#include "platform/core/math.h"
#include "world/road_network_db.h"
#include "world/road_surface.h"
#include "world/street_lamp.h"
#include "world/world_templates.h"

using nlohmann::json;
using Platform::Quaternion;
using Platform::Vector3;

namespace MapGen {

namespace {

// ---------------------------------------------------------------- geography
struct Place {
    const char* name;
    const char* pinyin;
    double lon, lat;
};
// Real positions of the cities the career may hold.
const Place kPlaces[] = {
    {"北京", "Beijing", 116.40, 39.90},     {"天津", "Tianjin", 117.20, 39.13},
    {"保定", "Baoding", 115.46, 38.87},     {"石家庄", "Shijiazhuang", 114.51, 38.04},
    {"济南", "Jinan", 117.00, 36.67},       {"青岛", "Qingdao", 120.38, 36.07},
    {"郑州", "Zhengzhou", 113.62, 34.75},   {"南京", "Nanjing", 118.80, 32.06},
    {"合肥", "Hefei", 117.23, 31.82},       {"苏州", "Suzhou", 120.58, 31.30},
    {"上海", "Shanghai", 121.47, 31.23},    {"杭州", "Hangzhou", 120.16, 30.27},
    {"宁波", "Ningbo", 121.55, 29.87},      {"武汉", "Wuhan", 114.31, 30.59},
    {"长沙", "Changsha", 112.94, 28.23},    {"南昌", "Nanchang", 115.86, 28.68},
    {"广州", "Guangzhou", 113.26, 23.13},   {"东莞", "Dongguan", 113.75, 23.02},
    {"深圳", "Shenzhen", 114.06, 22.54},    {"西安", "Xi'an", 108.94, 34.34},
    {"太原", "Taiyuan", 112.55, 37.87},     {"洛阳", "Luoyang", 112.45, 34.62},
    {"徐州", "Xuzhou", 117.28, 34.20},      {"无锡", "Wuxi", 120.31, 31.49},
    {"常州", "Changzhou", 119.97, 31.81},   {"温州", "Wenzhou", 120.70, 28.00},
    {"福州", "Fuzhou", 119.30, 26.08},      {"厦门", "Xiamen", 118.09, 24.48},
    {"佛山", "Foshan", 113.12, 23.02},      {"珠海", "Zhuhai", 113.58, 22.27},
    {"成都", "Chengdu", 104.07, 30.57},     {"重庆", "Chongqing", 106.55, 29.56},
    {"沈阳", "Shenyang", 123.43, 41.80},    {"大连", "Dalian", 121.61, 38.91},
    {"长春", "Changchun", 125.32, 43.82},   {"哈尔滨", "Harbin", 126.53, 45.80},
    {"南宁", "Nanning", 108.37, 22.82},     {"贵阳", "Guiyang", 106.63, 26.65},
    {"昆明", "Kunming", 102.83, 24.88},     {"兰州", "Lanzhou", 103.83, 36.06},
};
constexpr double kLat0 = 32.0, kLon0 = 116.0;
constexpr double kCellKm = 10.0;  // real kilometres per grid cell

const Place* FindPlace(const std::string& name) {
    for (const auto& p : kPlaces)
        if (name == p.name) return &p;
    return nullptr;
}

// ---------------------------------------------------------------- grid
// Directions: 0 north (+z), 1 east (+x), 2 south, 3 west.
constexpr int kDx[4] = {0, 1, 0, -1};
constexpr int kDz[4] = {1, 0, -1, 0};
int Opp(int d) { return (d + 2) % 4; }
// A slot sits on a side (codes 0-3, the directions above) or on a corner
// (codes 4-7: north-east, south-east, south-west, north-west). A quarter
// turn clockwise moves both one step on.
constexpr int kCorner = 4;
constexpr int kCx[4] = {1, 1, -1, -1};
constexpr int kCz[4] = {1, -1, -1, 1};
int OppSlot(int code) { return code < kCorner ? Opp(code) : kCorner + (code - kCorner + 2) % 4; }
int RotateSlot(int code, int r) { return code < kCorner ? (code + r) % 4 : kCorner + (code - kCorner + r) % 4; }
const char* kDirName[4] = {"北", "东", "南", "西"};

struct Cell {
    int x = 0, z = 0;
    bool operator<(const Cell& o) const { return std::tie(x, z) < std::tie(o.x, o.z); }
    bool operator==(const Cell& o) const { return x == o.x && z == o.z; }
    Cell Step(int d) const { return {x + kDx[d], z + kDz[d]}; }
    // The cell beyond a side or a corner.
    Cell Across(int code) const {
        return code < kCorner ? Step(code) : Cell{x + kCx[code - kCorner], z + kCz[code - kCorner]};
    }
};
// The side or corner through which cell a touches cell b; -1 when apart.
int SlotToward(const Cell& a, const Cell& b) {
    for (int c = 0; c < 2 * kCorner; ++c)
        if (a.Across(c) == b) return c;
    return -1;
}

// ---------------------------------------------------------------- templates
struct SlotDef {
    Vector3 p, f;
};
const float kD = 0.70710677f;
const SlotDef kS{{0, 0, -250}, {0, 0, 1}}, kN{{0, 0, 250}, {0, 0, -1}}, kE{{250, 0, 0}, {-1, 0, 0}},
    kW{{-250, 0, 0}, {1, 0, 0}}, kNE{{250, 0, 250}, {-kD, 0, -kD}}, kNW{{-250, 0, 250}, {kD, 0, -kD}};

struct TemplateDef {
    std::string name;
    ChunckType type;
    std::vector<SlotDef> slots;
    std::vector<int> baseDirs;  // side or corner code of each slot at rotation 0
    bool city = false;
    // A variant of its type's road carrying road objects (theme k x 100 + variant).
    int variant = 0;
};

const std::vector<TemplateDef>& Templates() {
    static const std::vector<TemplateDef> t = {
        {"Road", ChunckType::Road, {kS, kN}, {2, 0}},
        {"Road_135", ChunckType::Road_135, {kS, kNE}, {2, kCorner + 0}},
        {"Road_90", ChunckType::Road_90, {kS, kE}, {2, 1}},
        {"Road_T", ChunckType::Road_T, {kS, kE, kN}, {2, 1, 0}},
        {"Road_X", ChunckType::Road_X, {kS, kE, kN, kW}, {2, 1, 0, 3}},
        {"Road_Adapter", ChunckType::Road_Adapter, {kS, kN}, {2, 0}},
        {"Road_Y", ChunckType::Road_Y, {kS, kNE, kNW}, {2, kCorner + 0, kCorner + 3}},
        {"City_Road_X", ChunckType::Road_X, {kS, kE, kN, kW}, {2, 1, 0, 3}, true},
        // A link's toll booth: a lane each way across the middle.
        {"Road_Toll", ChunckType::Road_Adapter, {kS, kN}, {2, 0}, false, 1},
        // A railway crossing the road at grade across the middle (listed
        // before the service area, whose theme stays the list's last).
        {"Road_Rail", ChunckType::Road, {kS, kN}, {2, 0}, false, 2},
        // A service area: fuel, repair and rest areas each way.
        {"Road_Service", ChunckType::Road, {kS, kN}, {2, 0}, false, 1},
    };
    return t;
}
const TemplateDef& TemplateNamed(const std::string& name) {
    for (const auto& t : Templates())
        if (t.name == name) return t;
    return Templates().front();
}
// Theme ids: the default theme of type k is k x 100; the city street is 401.
// A variant with road objects is k x 100 + its variant.
int ThemeId(const TemplateDef& t) { return t.city ? 401 : static_cast<int>(t.type) * 100 + t.variant; }

json J(const Vector3& v) {
    auto r = [](float f) { return std::round(f * 1000.0f) / 1000.0f; };
    return json::array({r(v.x), r(v.y), r(v.z)});
}

Vector3 Bezier(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, float u) {
    const float v = 1 - u;
    return a * (v * v * v) + b * (3 * v * v * u) + c * (3 * v * u * u) + d * (u * u * u);
}

// The route line of the link from slot i's enter node to slot j's exit node.
json LineOf(const SlotDef& from, const SlotDef& to, bool uturn) {
    const Vector3 a = WorldTemplates::EnterNodePosition(from.p, from.f);
    const Vector3 d = WorldTemplates::ExitNodePosition(to.p, to.f);
    const float c = uturn ? 40.0f : (d - a).magnitude() * 0.39f;
    const Vector3 b = a + from.f * c, cc = d + to.f * c;
    json pts = json::array();
    std::vector<Vector3> ps;
    const int n = 8;
    for (int k = 0; k <= n; ++k) {
        Vector3 p = Bezier(a, b, cc, d, static_cast<float>(k) / n);
        ps.push_back(p);
        pts.push_back(J(p));
    }
    float len = 0;
    for (size_t k = 1; k < ps.size(); ++k) len += (ps[k] - ps[k - 1]).magnitude();
    return json{{"length", std::round(len * 10.0f) / 10.0f}, {"points", pts}};
}

json ChunkTemplate(const TemplateDef& t) {
    json slots = json::array();
    for (const auto& s : t.slots) slots.push_back({{"position", J(s.p)}, {"forward", J(s.f)}});
    json lines = json::array();
    const size_t n = t.slots.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j) {
            if (i == j && n != 4) continue;
            lines.push_back(LineOf(t.slots[i], t.slots[j], i == j));
        }
    json out{{"name", t.name}, {"type", static_cast<int>(t.type)}, {"slots", slots}, {"lines", lines}, {"isTwoSide", false}};
    if (t.city) {
        // Trips start at the south enter node and end at the south exit node.
        out["navStart"] = {{"position", J(WorldTemplates::EnterNodePosition(kS.p, kS.f) + Vector3(0, 0, 5))},
                           {"forward", J(kS.f)}};
        out["navStop"] = {{"position", J(WorldTemplates::ExitNodePosition(kS.p, kS.f) + Vector3(0, 0, 5))},
                          {"forward", J(kS.f * -1.0f)}};
    }
    return out;
}

// ---------------------------------------------------------------- road objects
// The limit of the speed camera on a toll plaza's approach (km/h).
constexpr float kPlazaLimit = 60.0f;
// A toll booth's share of its link's toll: each of a link's two booths
// takes half, so a drive across the link pays kTollPerKm for each km.
constexpr double kTollPerKm = 1.6;
int BoothToll(float km) { return static_cast<int>(std::lround(km * kTollPerKm / 2.0)); }

// A point on the lane entering by the slot, `along` metres in from it.
Vector3 LanePoint(const SlotDef& s, float along) { return WorldTemplates::EnterNodePosition(s.p, s.f) + s.f * along; }

json RoadObject(const char* kind, const Vector3& at, const Vector3& forward, const Vector3& size) {
    return json{{"kind", kind}, {"position", J(at)}, {"forward", J(forward)}, {"size", J(size)}};
}

// What stands on the road of a template, for the traffic entering by each
// of its slots.
json RoadObjects(const TemplateDef& t) {
    json list = json::array();
    const Vector3 lane(14, 8, 40);  // one carriageway: width, height, length
    if (t.name == "Road_Toll")
        for (const SlotDef& s : t.slots) {
            // Warning, camera, then the booth's lane across the middle.
            list.push_back(RoadObject("speedWarning", LanePoint(s, 49), s.f, Vector3(14, 8, 4)));
            json camera = RoadObject("speedCamera", LanePoint(s, 129), s.f, Vector3(14, 8, 4));
            camera["limit"] = kPlazaLimit;
            list.push_back(camera);
            list.push_back(RoadObject("tollLane", LanePoint(s, 249), s.f, Vector3(14, 8, 10)));
        }
    if (t.name == "Road_Service")
        for (const SlotDef& s : t.slots) {
            list.push_back(RoadObject("fuel", LanePoint(s, 129), s.f, lane));
            list.push_back(RoadObject("fix", LanePoint(s, 249), s.f, lane));
            list.push_back(RoadObject("rest", LanePoint(s, 369), s.f, lane));
        }
    if (t.name == "Road_Rail")
        // The stop line at each gate, 12 m short of the track.
        for (const SlotDef& s : t.slots) list.push_back(RoadObject("railStopLine", LanePoint(s, 237), s.f, Vector3(14, 8, 2)));
    if (t.city)
        // A stop line on each approach, 20 m short of the crossing's middle.
        for (const SlotDef& s : t.slots) list.push_back(RoadObject("stopLine", LanePoint(s, 229), s.f, Vector3(14, 8, 2)));
    return list;
}

// ---------------------------------------------------------------- lamps
json Lamp(const char* kind, const Vector3& at, const Vector3& forward) {
    return json{{"kind", kind}, {"position", J(at)}, {"forward", J(forward)}};
}

// Street lamps along the arms of a junction (the city's crossroads and the
// expressway's junctions).
constexpr float kJunctionLampSpacing = 30.0f;  // along an arm (m)
constexpr float kJunctionLampFirst = 30.0f;    // out from the middle: past the crossings and the lights
constexpr float kJunctionLampSide = 14.5f;     // the pole from the arm's middle line (m)
constexpr float kStreetLampArm = StreetLamp::kArmLength;
// A pole stands at least this far from the middle line of any carriageway.
constexpr float kLampClearance = RoadSurface::kWidth / 2.0f + 2.0f;

float DistanceToLine(const Vector3& p, const std::vector<Vector3>& line) {
    float best = 1e9f;
    for (size_t k = 1; k < line.size(); ++k) {
        const Vector3 a(line[k - 1].x, 0, line[k - 1].z), b(line[k].x, 0, line[k].z), q(p.x, 0, p.z);
        const Vector3 ab = b - a;
        const float len2 = Vector3::Dot(ab, ab);
        const float u = len2 > 1e-6f ? std::clamp(Vector3::Dot(q - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        best = std::min(best, (q - (a + ab * u)).magnitude());
    }
    return best;
}

// A lamp every kJunctionLampSpacing on both sides of each arm, from
// kJunctionLampFirst out of the middle to short of the chunk's edge, its arm
// reaching over the outer lane; a place a turning or U-turning carriageway
// passes within kLampClearance of is left out, and so is one whose head
// would hang over no carriageway (where the arm's road bends away).
void JunctionLamps(const TemplateDef& t, json& list) {
    struct Line {
        size_t from;
        std::vector<Vector3> points;
    };
    std::vector<Line> lines;
    const size_t n = t.slots.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j) {
            if (i == j && n != 4) continue;
            Line l{i, {}};
            const json line = LineOf(t.slots[i], t.slots[j], i == j);
            for (const auto& p : line["points"])
                l.points.emplace_back(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
            lines.push_back(std::move(l));
        }
    std::vector<Vector3> placed;
    // Beside the road, within reach of a carriageway and off every one.
    auto tryPlace = [&](const Vector3& at, const Vector3& forward) {
        const Vector3 head = at + forward * kStreetLampArm;
        bool clear = true, reaches = false;
        for (const auto& line : lines) {
            if (DistanceToLine(at, line.points) < kLampClearance) clear = false;
            if (DistanceToLine(head, line.points) <= RoadSurface::kWidth / 2.0f + 0.5f) reaches = true;
        }
        for (const Vector3& p : placed)
            if ((p - at).magnitude() < kJunctionLampSpacing * 0.8f) clear = false;
        if (!clear || !reaches) return false;
        placed.push_back(at);
        list.push_back(Lamp("street", at, forward));
        return true;
    };
    for (size_t k = 0; k < n; ++k) {
        const SlotDef& s = t.slots[k];
        const Vector3 out = s.f * -1.0f, right(s.f.z, 0, -s.f.x);
        const float reach = Vector3(s.p.x, 0, s.p.z).magnitude() - 10.0f;
        int onArm = 0;
        for (float d = kJunctionLampFirst; d <= reach; d += kJunctionLampSpacing)
            for (float side : {1.0f, -1.0f})
                onArm += tryPlace(out * d + right * (kJunctionLampSide * side), right * -side) ? 1 : 0;
        if (onArm >= 4) continue;
        // An arm whose carriageways bend away from the straight line out of
        // the middle: lamps on the outer side of each carriageway leaving by
        // it, walked from the slot inwards.
        for (const Line& line : lines) {
            if (line.from != k || line.points.size() < 2) continue;
            float walked = 0.0f, next = kJunctionLampSpacing / 2.0f;
            for (size_t q = 1; q < line.points.size(); ++q) {
                const Vector3 a = line.points[q - 1], b = line.points[q];
                const float len = (b - a).magnitude();
                const Vector3 dir = len > 1e-4f ? (b - a) * (1.0f / len) : Vector3::forward;
                const Vector3 side(dir.z, 0, -dir.x);  // the right of its traffic
                for (; next <= walked + len; next += kJunctionLampSpacing) {
                    const Vector3 p = a + dir * (next - walked);
                    if (Vector3(p.x, 0, p.z).magnitude() < kJunctionLampFirst) continue;
                    tryPlace(p + side * (kJunctionLampSide - WorldTemplates::kPortalSide), side * -1.0f);
                }
                walked += len;
            }
        }
    }
}

// The lamps lit at night: a row of street lamps outside each guard rail of a
// service area, their arms over the hard shoulder; two lamps hung from the
// front edge of each toll lane's canopy, facing its traffic; and street
// lamps along the arms of every junction.
json Lamps(const TemplateDef& t) {
    json list = json::array();
    if (t.slots.size() > 2) JunctionLamps(t, list);
    if (t.name == "Road_Service")
        for (float side : {1.0f, -1.0f})
            for (int k = -2; k <= 2; ++k)
                list.push_back(Lamp("street", Vector3(16.0f * side, 0, 100.0f * k), Vector3(-side, 0, 0)));
    if (t.name == "Road_Toll")
        for (const SlotDef& s : t.slots) {
            const Vector3 lane = LanePoint(s, 249), right(s.f.z, 0, -s.f.x);
            for (float across : {-4.0f, 4.0f})
                list.push_back(Lamp("canopy", lane + right * across - s.f * 5.4f + Vector3(0, 6.1f, 0), s.f));
        }
    return list;
}

// The side of the square of ground laid across a corner joint (m): the
// carriageways (15 m each side of the road's middle) cross the corner
// diagonally, so no wheel on them is more than 22 m from it along either axis.
constexpr float kJointSide = 60.0f;

json EnvTemplate(const TemplateDef& t) {
    json obstacles = json::array();
    for (const auto& s : t.slots) obstacles.push_back({{"position", J(s.p + s.f * 3.0f)}, {"size", J({24, 2, 1})}});
    json colliders = json::array();
    colliders.push_back({{"kind", "ground"}, {"center", J({0, -0.5f, 0})}, {"size", J({500, 1, 500})}});
    // Where the road leaves through a corner, the next chunk touches this
    // one in that point only, and the chunks beside the corner are not the
    // road's: a joint piece of ground reaching into all four cells around
    // the corner carries the wheels across it (undrawn: the road is drawn
    // over it).
    for (const auto& s : t.slots)
        if (std::abs(s.p.x) > 1.0f && std::abs(s.p.z) > 1.0f)
            colliders.push_back({{"kind", "joint"},
                                 {"center", J(Vector3(s.p.x, -0.5f, s.p.z))},
                                 {"size", J({kJointSide, 1, kJointSide})}});
    if (!t.city && (t.type == ChunckType::Road || t.type == ChunckType::Road_Adapter)) {
        colliders.push_back({{"kind", "guardrail"}, {"center", J({15, 0.5f, 0})}, {"size", J({0.3f, 1, 500})}});
        colliders.push_back({{"kind", "guardrail"}, {"center", J({-15, 0.5f, 0})}, {"size", J({0.3f, 1, 500})}});
    }
    json out{{"name", "env_" + t.name}, {"noGuardrail", t.city}, {"obstacles", obstacles}, {"colliders", colliders}};
    if (t.city) out["spawnPoint"] = {{"position", J({8, 0.5f, -200})}, {"forward", J(kS.f)}};
    // A plain expressway chunk carries an emergency site, its scenes on the
    // outer lane and the hard shoulder 120 m past the middle.
    if (t.name == "Road")
        out["emergencySites"] = json::array({{{"position", J(Vector3(0, 0, 120))}, {"forward", J(kS.f)}}});
    // A crossing opens 40 s between trains: a vehicle coming at expressway
    // speed from where its environment is first loaded meets the gates down.
    if (t.name == "Road_Rail")
        out["railwayCrossings"] = json::array({{{"position", J(Vector3::zero)}, {"forward", J(kS.f)}, {"middleTime", 40}}});
    json objects = RoadObjects(t);
    if (!objects.empty()) out["roadObjects"] = objects;
    json lamps = Lamps(t);
    if (!lamps.empty()) out["lamps"] = lamps;
    return out;
}

// ---------------------------------------------------------------- tables
struct GenCity {
    int id = -1;
    std::string name;
    std::string pinyin;
    double xKm = 0, zKm = 0;
    bool placed = false;
    std::vector<std::pair<std::string, std::string>> centres;  // career id, name
    Cell origin;      // south end of the street
    int streetLen = 0;
    std::vector<int> tollIds;
};
struct GenLink {
    int a = -1, b = -1;  // city indices
    float km = 0;
};
struct GenRailway {
    std::string name;
    std::vector<std::pair<double, double>> km;  // points, in km east and north
    std::vector<int> stops;                      // the city at each point, -1 between cities
};
struct Tables {
    std::vector<GenCity> cities;
    std::vector<GenLink> links;
    std::vector<GenRailway> railways;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

Tables ReadTables(const std::string& dataDir) {
    Tables t;
    auto cityIndex = [&](const std::string& name) {
        for (size_t i = 0; i < t.cities.size(); ++i)
            if (t.cities[i].name == name) return static_cast<int>(i);
        return -1;
    };
    auto addCity = [&](const std::string& idText, const std::string& name) {
        if (name.empty() || cityIndex(name) >= 0) return;
        bool ok = false;
        const int id = DesignTable::Int(idText, ok);
        if (!ok) return;
        GenCity c;
        c.id = id;
        c.name = name;
        t.cities.push_back(c);
    };
    for (const auto& row : DesignTable::Rows(ReadFile(dataDir + "/career/task_cities.txt"), 2, "task_cities"))
        addCity(row[0], row[1]);
    for (const auto& row : DesignTable::Rows(ReadFile(dataDir + "/career/career_cities.txt"), 2, "career_cities"))
        addCity(row[0], row[1]);
    auto addLink = [&](const std::string& from, const std::string& to, const std::string& km) {
        const int a = cityIndex(from), b = cityIndex(to);
        if (a < 0 || b < 0 || a == b) return;
        for (const auto& l : t.links)
            if ((l.a == a && l.b == b) || (l.a == b && l.b == a)) return;
        const float d = DesignTable::Float(km);
        if (d <= 0) return;
        t.links.push_back({a, b, d});
    };
    for (const auto& row : DesignTable::Rows(ReadFile(dataDir + "/career/task_city_links.txt"), 3, "task_city_links"))
        addLink(row[0], row[1], row[2]);
    for (const auto& row : DesignTable::Rows(ReadFile(dataDir + "/career/career_city_links.txt"), 4, "career_city_links"))
        addLink(row[1], row[2], row[3]);
    // Open centres in table order, by the city id before '_'.
    for (const auto& row : DesignTable::Rows(ReadFile(dataDir + "/career/logistics_centers.txt"), 3, "logistics_centers")) {
        if (row[2] != "是") continue;
        const auto us = row[0].find('_');
        if (us == std::string::npos) continue;
        bool ok = false;
        const int cityId = DesignTable::Int(row[0].substr(0, us), ok);
        for (auto& c : t.cities)
            if (ok && c.id == cityId) c.centres.push_back({row[0], row[1]});
    }
    // Real positions; a city not in the gazetteer sits east of its first
    // neighbour at 70 % of the link's km.
    for (auto& c : t.cities)
        if (const Place* p = FindPlace(c.name)) {
            c.pinyin = p->pinyin;
            c.xKm = (p->lon - kLon0) * 111.32 * std::cos(kLat0 * 3.14159265 / 180.0);
            c.zKm = (p->lat - kLat0) * 110.57;
            c.placed = true;
        }
    for (int pass = 0; pass < 4; ++pass)
        for (const auto& l : t.links)
            for (int side = 0; side < 2; ++side) {
                GenCity& c = t.cities[side ? l.b : l.a];
                const GenCity& o = t.cities[side ? l.a : l.b];
                if (c.placed || !o.placed) continue;
                c.xKm = o.xKm + l.km * 0.7;
                c.zKm = o.zKm;
                c.placed = true;
            }
    for (auto& c : t.cities)
        if (!c.placed) {
            std::fprintf(stderr, "mapgen: %s has no position and no placed neighbour\n", c.name.c_str());
        }
    // Railways: their stations by city name or as "longitude:latitude".
    for (const auto& row : DesignTable::Rows(ReadFile(dataDir + "/world/railways/railways.txt"), 2, "railways")) {
        GenRailway r;
        r.name = row[0];
        std::stringstream points(row[1]);
        std::string point;
        while (std::getline(points, point, ',')) {
            const auto colon = point.find(':');
            double lon = 0, lat = 0;
            int stop = -1;
            if (colon != std::string::npos) {
                lon = DesignTable::Float(point.substr(0, colon));
                lat = DesignTable::Float(point.substr(colon + 1));
            } else if (const Place* p = FindPlace(point)) {
                lon = p->lon, lat = p->lat;
                stop = cityIndex(point);
            } else {
                std::fprintf(stderr, "mapgen: railway %s: no place %s\n", r.name.c_str(), point.c_str());
                continue;
            }
            r.km.push_back({(lon - kLon0) * 111.32 * std::cos(kLat0 * 3.14159265 / 180.0), (lat - kLat0) * 110.57});
            r.stops.push_back(stop);
        }
        if (r.km.size() >= 2) t.railways.push_back(std::move(r));
    }
    return t;
}

// ---------------------------------------------------------------- layout
struct CellInfo {
    int mask = 0;  // sides and corners with a road (bit per slot code)
    std::string tpl = "Road";
    int city = -1;  // city index owning the cell
    int scaler = 1;
    int tollBooth = -1, logisticsCenter = -1, serviceArea = -1;
    int road = -1;
    int sideCity[2 * kCorner] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int sideRoad[2 * kCorner] = {-1, -1, -1, -1, -1, -1, -1, -1};
    std::string tooltip;
};

struct Attach {
    Cell cell;
    int dir = -1;
};

class Layout {
public:
    std::map<Cell, CellInfo> cells;
    std::set<Cell> reserved;

    bool Free(const Cell& c) const { return !cells.count(c) && !reserved.count(c); }

    // Street block of a city: a column of city cross streets, centres in
    // the middle with a turning cell at each end.
    bool PlaceCity(GenCity& city, int cityIndex) {
        const int len = static_cast<int>(city.centres.size()) + 2;
        const int gx = static_cast<int>(std::lround(city.xKm / kCellKm));
        const int gz = static_cast<int>(std::lround(city.zKm / kCellKm));
        for (int k = 0; k < 40; ++k) {
            const int dx = (k % 2 ? 1 : -1) * ((k + 1) / 2);
            const Cell origin{gx + dx, gz - 1};
            bool ok = true;
            for (int i = -1; i <= len && ok; ++i)
                for (int x = -1; x <= 1 && ok; ++x)
                    if (!Free({origin.x + x, origin.z + i})) ok = false;
            if (!ok) continue;
            city.origin = origin;
            city.streetLen = len;
            for (int i = 0; i < len; ++i) {
                CellInfo info;
                info.mask = 15;
                info.tpl = "City_Road_X";
                info.city = cityIndex;
                info.scaler = 1;
                cells[{origin.x, origin.z + i}] = info;
            }
            return true;
        }
        return false;
    }

    // The free street sides of a city, best facing the other city first.
    std::vector<Attach> Candidates(const GenCity& city, const GenCity& other, const std::set<std::pair<Cell, int>>& used) {
        double vx = other.origin.x - city.origin.x;
        double vz = (other.origin.z + other.streetLen / 2.0) - (city.origin.z + city.streetLen / 2.0);
        const double m = std::sqrt(vx * vx + vz * vz);
        if (m > 0) vx /= m, vz /= m;
        const double targetZ = other.origin.z + other.streetLen / 2.0;
        std::vector<std::pair<double, Attach>> scored;
        for (int i = 0; i < city.streetLen; ++i) {
            const Cell c{city.origin.x, city.origin.z + i};
            std::vector<int> dirs{1, 3};
            if (i == 0) dirs.push_back(2);
            if (i == city.streetLen - 1) dirs.push_back(0);
            for (int d : dirs) {
                if (used.count({c, d})) continue;
                const Cell toll = c.Step(d), beyond = toll.Step(d);
                if (!Free(toll) || !Free(beyond)) continue;
                scored.push_back({kDx[d] * vx + kDz[d] * vz - 0.001 * std::abs(c.z - targetZ), {c, d}});
            }
        }
        std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<Attach> out;
        for (auto& s : scored) out.push_back(s.second);
        return out;
    }

    // Corner points crossed by a diagonal piece, in half cells.
    std::set<std::pair<int, int>> usedCorners;
    static std::pair<int, int> CornerPoint(const Cell& c, int corner) {
        return {2 * c.x + kCx[corner], 2 * c.z + kCz[corner]};
    }

    // Cells from `first` (entered moving `startDir`) to `last`, from which
    // the road leaves moving `endDir` (never by a U-turn); shortest, then
    // fewest bends. Besides straight cells and quarter turns the road may
    // shift one cell sideways through a corner (two 135-degree pieces, the
    // second diagonal to the first): moving north it may shift east, moving
    // east south, moving south west and moving west north, the turns the
    // 135-degree piece makes by rotation alone. Consecutive cells of the
    // result share a side or, at such a shift, a corner.
    static constexpr int kPostShift = 8;
    std::vector<Cell> Route(const Cell& first, int startDir, const Cell& last, int endDir, const Cell& lo, const Cell& hi) {
        if (!Free(first) || !Free(last)) return {};
        struct State {
            float f, g;
            int x, z, d;
            bool operator>(const State& o) const { return std::tie(f, g, x, z, d) > std::tie(o.f, o.g, o.x, o.z, o.d); }
        };
        auto key = [](int x, int z, int d) { return std::make_tuple(x, z, d); };
        std::map<std::tuple<int, int, int>, float> best;
        std::map<std::tuple<int, int, int>, std::tuple<int, int, int>> parent;
        std::priority_queue<State, std::vector<State>, std::greater<State>> open;
        // A shift covers three cells of distance for the cost of 2.2.
        auto h = [&](int x, int z) { return static_cast<float>(std::abs(x - last.x) + std::abs(z - last.z)) * 0.7f; };
        open.push({h(first.x, first.z), 0, first.x, first.z, startDir});
        best[key(first.x, first.z, startDir)] = 0;
        while (!open.empty()) {
            State s = open.top();
            open.pop();
            if (s.g > best[key(s.x, s.z, s.d)]) continue;
            // A state's direction is the one it was entered moving (0-3),
            // plus kPostShift for the second cell of a shift, which can only
            // go on straight.
            const int dir = s.d % kPostShift;
            const bool straightOnly = s.d >= kPostShift;
            if (s.x == last.x && s.z == last.z && dir != Opp(endDir)) {
                std::vector<Cell> out;
                auto k = key(s.x, s.z, s.d);
                for (;;) {
                    out.push_back({std::get<0>(k), std::get<1>(k)});
                    auto it = parent.find(k);
                    if (it == parent.end()) break;
                    k = it->second;
                }
                std::reverse(out.begin(), out.end());
                return out;
            }
            auto inside = [&](const Cell& n) { return n.x >= lo.x && n.z >= lo.z && n.x <= hi.x && n.z <= hi.z && Free(n); };
            auto push = [&](const Cell& n, int nd, float g, const std::tuple<int, int, int>& from) {
                auto k = key(n.x, n.z, nd);
                auto it = best.find(k);
                if (it != best.end() && it->second <= g) return;
                best[k] = g;
                parent[k] = from;
                open.push({g + h(n.x, n.z), g, n.x, n.z, nd});
            };
            for (int nd = 0; nd < 4; ++nd) {
                if (nd == Opp(dir) || (straightOnly && nd != dir)) continue;
                const Cell n{s.x + kDx[nd], s.z + kDz[nd]};
                if (!inside(n)) continue;
                const float turn = nd != dir ? 0.3f : 0.0f;
                push(n, nd, s.g + 1.0f + turn, key(s.x, s.z, s.d));
                // The sideways shift: n turns through its corner `nd` into
                // the diagonal cell m, which leaves moving nd again.
                const Cell m = n.Across(kCorner + nd);
                if (!inside(m) || usedCorners.count(CornerPoint(n, nd))) continue;
                if (n == last || (m == last && nd != endDir)) continue;
                // The shift's first cell is a key of its own (direction code
                // kCorner + nd) so that the path can be read back.
                const auto mid = key(n.x, n.z, kCorner + nd);
                const float g = s.g + 2.2f + turn;
                auto it = best.find(key(m.x, m.z, kPostShift + nd));
                if (it != best.end() && it->second <= g) continue;
                best[mid] = g;
                parent[mid] = key(s.x, s.z, s.d);
                push(m, kPostShift + nd, g, mid);
            }
        }
        return {};
    }
};

// Rotation (quarter turns clockwise) that puts a template's slots on the
// given sides; -1 when none does.
int RotationFor(const TemplateDef& t, int mask) {
    for (int r = 0; r < 4; ++r) {
        int m = 0;
        for (int d : t.baseDirs) m |= 1 << RotateSlot(d, r);
        if (m == mask && static_cast<int>(t.baseDirs.size()) == __builtin_popcount(mask)) return r;
    }
    return -1;
}

// Splits a link's game length over its chunks as whole map scalers.
void AssignScalers(std::vector<CellInfo*>& chunks, const std::vector<float>& lengths, float km) {
    float remaining = km * 1000.0f;
    float lengthLeft = 0;
    for (float l : lengths) lengthLeft += l;
    for (size_t i = 0; i < chunks.size(); ++i) {
        const int s = std::max(1, static_cast<int>(std::lround(remaining / lengthLeft * 1.0f)));
        chunks[i]->scaler = s;
        remaining -= s * lengths[i];
        lengthLeft -= lengths[i];
        if (lengthLeft <= 0) break;
    }
}

float ThroughLength(const TemplateDef& t, int inSlot, int outSlot) {
    const json line = LineOf(t.slots[inSlot], t.slots[outSlot], inSlot == outSlot);
    return line["length"].get<float>();
}

// ---------------------------------------------------------------- maps
std::shared_ptr<RoadNetworkDB> NewDb() {
    auto db = std::make_shared<RoadNetworkDB>();
    for (const auto& t : Templates()) {
        ChunckThemeData th;
        th.id = ThemeId(t);
        th.type = t.type;
        th.path = "Chunks/" + t.name;
        db->chunckThemeDatas.push_back(th);
    }
    return db;
}

// Chunk records from the laid-out cells (cells in grid order).
void EmitChunks(RoadNetworkDB& db, const std::map<Cell, CellInfo>& cells, const std::vector<int>& cityIds) {
    std::map<Cell, int> idOf;
    int next = 1;
    for (const auto& [c, info] : cells) idOf[c] = next++;
    int slotId = 0;
    std::vector<int32_t> all;
    for (const auto& [c, info] : cells) {
        const TemplateDef& t = TemplateNamed(info.tpl);
        const int r = RotationFor(t, info.mask);
        if (r < 0) std::fprintf(stderr, "mapgen: no rotation of %s fits cell %d,%d\n", t.name.c_str(), c.x, c.z);
        ChunckData d;
        d.id = idOf[c];
        d.type = t.type;
        d.themeId = ThemeId(t);
        d.mapScaler = info.scaler;
        d.cityId = info.city >= 0 ? cityIds[info.city] : -1;
        d.tollBoothId = info.tollBooth;
        d.logisticsCenterId = info.logisticsCenter;
        d.serviceAreaId = info.serviceArea;
        d.position = Vector3(static_cast<float>(c.x), 0, static_cast<float>(c.z));
        d.euler = Vector3(0, 90.0f * std::max(0, r), 0);
        d.scale = Vector3::one;
        d.tooltip = info.tooltip;
        for (int bd : t.baseDirs) {
            const int dir = RotateSlot(bd, std::max(0, r));
            const Cell n = c.Across(dir);
            int nid = -1, nslot = -1;
            auto it = cells.find(n);
            if ((info.mask >> dir & 1) && it != cells.end() && (it->second.mask >> OppSlot(dir) & 1)) {
                nid = idOf[n];
                const TemplateDef& nt = TemplateNamed(it->second.tpl);
                const int nr = std::max(0, RotationFor(nt, it->second.mask));
                for (size_t k = 0; k < nt.baseDirs.size(); ++k)
                    if (RotateSlot(nt.baseDirs[k], nr) == OppSlot(dir)) nslot = static_cast<int>(k);
            }
            d.neighborChuncks.push_back(nid);
            d.neighborSlots.push_back(nslot);
            d.nearestCities.push_back(info.sideCity[dir] >= 0 ? cityIds[info.sideCity[dir]] : d.cityId);
            d.nearestRoads.push_back(info.sideRoad[dir] >= 0 ? info.sideRoad[dir] : info.road);
            d.slotIds.push_back(slotId);
            db.slotDatas.push_back({slotId++});
        }
        all.push_back(static_cast<int32_t>(db.chunckDatas.size()));
        db.chunckDatas.push_back(std::move(d));
    }
    for (size_t i = 0; i < all.size(); i += 300) {
        LayerData l;
        l.name = "layer_" + std::to_string(i / 300);
        l.chuncks.assign(all.begin() + i, all.begin() + std::min(all.size(), i + 300));
        l.isShow = true;
        db.layerDatas.push_back(l);
    }
}

int IdOfCell(const std::map<Cell, CellInfo>& cells, const Cell& c) {
    int i = 1;
    for (const auto& [k, v] : cells) {
        if (k == c) return i;
        ++i;
    }
    return -1;
}

// ---------------------------------------------------------------- railways
// Where a railway crosses an expressway in open country (away from the
// cities, and not along a link whose two cities the railway joins itself),
// the nearest plain straight chunk of the link becomes a level crossing.
constexpr double kStationClearKm = 20.0;
constexpr int kCrossingReach = 3;   // chunks either side of the crossing point
constexpr int kCrossingSpacing = 6; // chunks between two crossings of a link

bool SegmentsCross(double ax, double az, double bx, double bz, double cx, double cz, double dx, double dz, double& t) {
    const double rx = bx - ax, rz = bz - az, sx = dx - cx, sz = dz - cz;
    const double den = rx * sz - rz * sx;
    if (std::abs(den) < 1e-9) return false;
    const double u = ((cx - ax) * sz - (cz - az) * sx) / den;
    const double v = ((cx - ax) * rz - (cz - az) * rx) / den;
    if (u < 0 || u > 1 || v < 0 || v > 1) return false;
    t = u;
    return true;
}

void PlaceRailCrossings(std::map<Cell, CellInfo>& cells, const std::vector<std::pair<size_t, std::vector<Cell>>>& chains,
                        const Tables& tables, const std::vector<GenCity>& cities) {
    for (const GenRailway& rail : tables.railways)
        for (const auto& [linkIndex, chain] : chains) {
            const GenLink& link = tables.links[linkIndex];
            bool along = false;
            for (size_t k = 0; k + 1 < rail.stops.size(); ++k) {
                // The stops of consecutive stations, or of stations with only
                // unnamed places between them.
                if (rail.stops[k] < 0) continue;
                for (size_t m = k + 1; m < rail.stops.size(); ++m) {
                    if (rail.stops[m] < 0) continue;
                    const int a = rail.stops[k], b = rail.stops[m];
                    if ((a == link.a && b == link.b) || (a == link.b && b == link.a)) along = true;
                    break;
                }
            }
            if (along) continue;
            std::vector<int> placed;
            for (size_t k = 0; k + 1 < chain.size(); ++k) {
                const double ax = chain[k].x * kCellKm, az = chain[k].z * kCellKm;
                const double bx = chain[k + 1].x * kCellKm, bz = chain[k + 1].z * kCellKm;
                for (size_t r = 0; r + 1 < rail.km.size(); ++r) {
                    double t = 0;
                    if (!SegmentsCross(ax, az, bx, bz, rail.km[r].first, rail.km[r].second, rail.km[r + 1].first,
                                       rail.km[r + 1].second, t))
                        continue;
                    const double px = ax + (bx - ax) * t, pz = az + (bz - az) * t;
                    bool nearCity = false;
                    for (const GenCity& c : cities)
                        if (std::hypot(c.origin.x * kCellKm - px, (c.origin.z + c.streetLen / 2.0) * kCellKm - pz) <
                            kStationClearKm)
                            nearCity = true;
                    if (nearCity) continue;
                    const int at = static_cast<int>(t < 0.5 ? k : k + 1);
                    bool tooClose = false;
                    for (int p : placed)
                        if (std::abs(p - at) < kCrossingSpacing) tooClose = true;
                    if (tooClose) continue;
                    for (int off = 0; off <= kCrossingReach; ++off) {
                        bool done = false;
                        for (int sign : {1, -1}) {
                            const int c = at + sign * off;
                            if (c <= 0 || c + 1 >= static_cast<int>(chain.size())) continue;
                            CellInfo& info = cells[chain[static_cast<size_t>(c)]];
                            if (info.tpl != "Road") continue;
                            info.tpl = "Road_Rail";
                            info.tooltip += "·" + rail.name + "道口";
                            std::fprintf(stderr, "mapgen: %s crosses %s at %d,%d\n", rail.name.c_str(),
                                         info.tooltip.c_str(), chain[static_cast<size_t>(c)].x,
                                         chain[static_cast<size_t>(c)].z);
                            placed.push_back(c);
                            done = true;
                            break;
                        }
                        if (done) break;
                    }
                }
            }
        }
}

std::shared_ptr<RoadNetworkDB> DefaultMap(const Tables& tables, json& debug) {
    std::vector<GenCity> cities = tables.cities;
    auto db = NewDb();
    Layout layout;
    std::vector<int> cityIds;
    for (const auto& c : cities) cityIds.push_back(c.id);
    // Streets, in table order.
    std::vector<bool> placed(cities.size(), false);
    for (size_t i = 0; i < cities.size(); ++i)
        if (cities[i].placed) placed[i] = layout.PlaceCity(cities[i], static_cast<int>(i));
    // City roads.
    std::vector<int> cityRoad(cities.size(), -1);
    for (size_t i = 0; i < cities.size(); ++i) {
        if (!placed[i]) continue;
        auto r = std::make_shared<RoadData>();
        r->id = static_cast<int>(db->roadDatas.size());
        r->name = cities[i].name + "市区道路";
        r->type = RoadType::City;
        cityRoad[i] = r->id;
        db->roadDatas.push_back(r);
        for (int k = 0; k < cities[i].streetLen; ++k) {
            CellInfo& info = layout.cells[{cities[i].origin.x, cities[i].origin.z + k}];
            info.road = r->id;
            info.tooltip = cities[i].name + "街区" + std::to_string(k);
        }
    }
    // Attachments and toll booths.
    std::set<std::pair<Cell, int>> used;
    struct LinkPlan {
        Attach a, b;
        bool ok = false;
    };
    int nextToll = 1;
    std::vector<std::map<int, int>> dirCount(cities.size());
    auto makeToll = [&](int cityIdx, const Attach& at, int roadId, int otherCity, size_t linkIndex) {
        const Cell tc = at.cell.Step(at.dir);
        auto tb = std::make_shared<TollBoothData>();
        tb->id = nextToll++;
        const int n = ++dirCount[cityIdx][at.dir];
        tb->name = cities[cityIdx].name + kDirName[at.dir] + (n > 1 ? std::to_string(n) : std::string()) + "收费站";
        tb->payMoney = BoothToll(tables.links[linkIndex].km);
        db->tollBoothDatas.push_back(tb);
        cities[cityIdx].tollIds.push_back(tb->id);
        CellInfo info;
        info.mask = (1 << at.dir) | (1 << Opp(at.dir));
        info.tpl = "Road_Toll";
        info.tollBooth = tb->id;
        info.road = roadId;
        info.sideCity[at.dir] = otherCity;
        info.sideCity[Opp(at.dir)] = cityIdx;
        info.tooltip = tb->name;
        layout.cells[tc] = info;
        CellInfo& street = layout.cells[at.cell];
        street.sideCity[at.dir] = otherCity;
        street.sideRoad[at.dir] = roadId;
    };
    std::vector<int> linkRoad(tables.links.size(), -1);
    // Bounds of the routing area.
    Cell lo{1 << 20, 1 << 20}, hi{-(1 << 20), -(1 << 20)};
    for (const auto& [c, info] : layout.cells) {
        lo.x = std::min(lo.x, c.x), lo.z = std::min(lo.z, c.z);
        hi.x = std::max(hi.x, c.x), hi.z = std::max(hi.z, c.z);
    }
    lo.x -= 30, lo.z -= 30, hi.x += 30, hi.z += 30;
    int nextService = 1;
    std::vector<std::pair<size_t, std::vector<Cell>>> chains;
    for (size_t i = 0; i < tables.links.size(); ++i) {
        const GenLink& l = tables.links[i];
        if (!placed[l.a] || !placed[l.b]) continue;
        LinkPlan p;
        std::vector<Cell> path;
        // The best-facing pair of street sides that a road can join.
        const auto ca = layout.Candidates(cities[l.a], cities[l.b], used);
        const auto cb = layout.Candidates(cities[l.b], cities[l.a], used);
        std::vector<std::tuple<size_t, size_t, size_t>> pairs;
        for (size_t x = 0; x < ca.size(); ++x)
            for (size_t y = 0; y < cb.size(); ++y) pairs.push_back({x + y, x, y});
        std::sort(pairs.begin(), pairs.end());
        for (const auto& [rank, x, y] : pairs) {
            const Cell tollA = ca[x].cell.Step(ca[x].dir), tollB = cb[y].cell.Step(cb[y].dir);
            if (tollA == tollB || tollA == tollB.Step(cb[y].dir) || tollB == tollA.Step(ca[x].dir)) continue;
            layout.reserved.insert(tollA);
            layout.reserved.insert(tollB);
            path = layout.Route(tollA.Step(ca[x].dir), ca[x].dir, tollB.Step(cb[y].dir), Opp(cb[y].dir), lo, hi);
            layout.reserved.erase(tollA);
            layout.reserved.erase(tollB);
            if (!path.empty()) {
                p.a = ca[x];
                p.b = cb[y];
                break;
            }
        }
        if (path.empty()) {
            std::fprintf(stderr, "mapgen: no way for %s-%s\n", cities[l.a].name.c_str(), cities[l.b].name.c_str());
            continue;
        }
        used.insert({p.a.cell, p.a.dir});
        used.insert({p.b.cell, p.b.dir});
        auto road = std::make_shared<RoadData>();
        road->id = static_cast<int>(db->roadDatas.size());
        road->name = cities[l.a].name + "—" + cities[l.b].name + "高速";
        road->type = RoadType::Highway;
        road->highwayType = HighwayType::Guojia;
        db->roadDatas.push_back(road);
        linkRoad[i] = road->id;
        makeToll(l.a, p.a, road->id, l.b, i);
        makeToll(l.b, p.b, road->id, l.a, i);
        const Cell tollA = p.a.cell.Step(p.a.dir), tollB = p.b.cell.Step(p.b.dir);
        // Chain: toll A, path cells, toll B.
        std::vector<Cell> chain{tollA};
        chain.insert(chain.end(), path.begin(), path.end());
        chain.push_back(tollB);
        std::vector<CellInfo*> infos;
        std::vector<float> lengths;
        for (size_t k = 0; k < chain.size(); ++k) {
            const Cell& c = chain[k];
            // The side or corner the road comes in by and the one it leaves by.
            const int inSide = k == 0 ? Opp(p.a.dir) : SlotToward(c, chain[k - 1]);
            const int outSide = k + 1 == chain.size() ? Opp(p.b.dir) : SlotToward(c, chain[k + 1]);
            if (k > 0 && k + 1 < chain.size()) {
                CellInfo info;
                info.mask = (1 << inSide) | (1 << outSide);
                info.tpl = inSide >= kCorner || outSide >= kCorner ? "Road_135"
                           : inSide == Opp(outSide)                ? "Road"
                                                                   : "Road_90";
                info.road = linkRoad[i];
                info.sideCity[inSide] = l.a;
                info.sideCity[outSide] = l.b;
                info.tooltip = db->roadDatas[linkRoad[i]]->name;
                layout.cells[c] = info;
                if (outSide >= kCorner) layout.usedCorners.insert(Layout::CornerPoint(c, outSide - kCorner));
            }
            CellInfo& info = layout.cells[c];
            const TemplateDef& t = TemplateNamed(info.tpl);
            const int r = std::max(0, RotationFor(t, info.mask));
            int inSlot = 0, outSlot = 0;
            for (size_t s = 0; s < t.baseDirs.size(); ++s) {
                if (RotateSlot(t.baseDirs[s], r) == inSide) inSlot = static_cast<int>(s);
                if (RotateSlot(t.baseDirs[s], r) == outSide) outSlot = static_cast<int>(s);
            }
            infos.push_back(&info);
            lengths.push_back(ThroughLength(t, inSlot, outSlot));
        }
        AssignScalers(infos, lengths, l.km);
        chains.push_back({i, chain});
        // A service area on the middle straight chunk of a link of 100 km or more.
        if (l.km >= 100.0f) {
            for (size_t off = 0; off < chain.size(); ++off) {
                const size_t k = chain.size() / 2 + (off % 2 ? (off + 1) / 2 : -(off / 2));
                if (k == 0 || k + 1 >= chain.size()) continue;
                CellInfo& info = layout.cells[chain[k]];
                if (info.tpl != "Road") continue;
                auto sa = std::make_shared<ServiceAreaData>();
                sa->id = nextService++;
                sa->name = cities[l.a].name + cities[l.b].name + "服务区";
                db->serviceAreaDatas.push_back(sa);
                info.serviceArea = sa->id;
                info.tpl = "Road_Service";
                break;
            }
        }
    }
    PlaceRailCrossings(layout.cells, chains, tables, cities);
    // Places of the cities.
    for (size_t i = 0; i < cities.size(); ++i) {
        if (!placed[i]) continue;
        auto city = std::make_shared<CityData>();
        city->id = cities[i].id;
        city->name = cities[i].name;
        city->pinyin = cities[i].pinyin;
        const size_t n = cities[i].centres.size();
        city->size = n >= 4 ? CityData::CitySize::Large : n == 3 ? CityData::CitySize::Medium : CityData::CitySize::Small;
        city->tollBoothIds = cities[i].tollIds;
        for (size_t k = 0; k < n; ++k) {
            auto lc = std::make_shared<LogisticsCenterData>();
            lc->id = cities[i].id * 100 + static_cast<int>(k) + 1;
            lc->name = cities[i].centres[k].second;
            db->logisticsCenterDatas.push_back(lc);
            city->logisticsCenterIds.push_back(lc->id);
            const Cell c{cities[i].origin.x, cities[i].origin.z + 1 + static_cast<int>(k)};
            layout.cells[c].logisticsCenter = lc->id;
            layout.cells[c].tooltip = lc->name;
            city->spawnChunckIds.push_back(-1);
        }
        db->cityDatas.push_back(city);
    }
    EmitChunks(*db, layout.cells, cityIds);
    // Spawn chunk ids now that chunks are numbered.
    for (size_t i = 0, ci = 0; i < cities.size(); ++i) {
        if (!placed[i]) continue;
        auto& city = db->cityDatas[ci++];
        for (size_t k = 0; k < city->spawnChunckIds.size(); ++k)
            city->spawnChunckIds[k] = IdOfCell(layout.cells, {cities[i].origin.x, cities[i].origin.z + 1 + static_cast<int>(k)});
    }
    // Debug start and end: the first centres of the first two cities.
    debug = json{{"startChunck", -1}, {"startPortal", 0}, {"endChunck", -1}, {"endPortal", 1}};
    if (db->cityDatas.size() >= 2 && !db->cityDatas[0]->spawnChunckIds.empty() && !db->cityDatas[1]->spawnChunckIds.empty()) {
        debug["startChunck"] = db->cityDatas[0]->spawnChunckIds[0];
        debug["endChunck"] = db->cityDatas[1]->spawnChunckIds[0];
    }
    return db;
}

// A bus-line city map: a small grid of city streets.
std::shared_ptr<RoadNetworkDB> BusMap(int cityId, const std::string& name, const std::string& pinyin) {
    auto db = NewDb();
    std::map<Cell, CellInfo> cells;
    auto road = std::make_shared<RoadData>();
    road->id = 0;
    road->name = name + "公交线路";
    road->type = RoadType::City;
    db->roadDatas.push_back(road);
    for (int x = 0; x < 3; ++x)
        for (int z = 0; z < 3; ++z) {
            CellInfo info;
            info.mask = 15;
            info.tpl = "City_Road_X";
            info.city = 0;
            info.scaler = 1;
            info.road = 0;
            info.tooltip = name + "街区" + std::to_string(x * 3 + z);
            cells[{x, z}] = info;
        }
    EmitChunks(*db, cells, {cityId});
    auto city = std::make_shared<CityData>();
    city->id = cityId;
    city->name = name;
    city->pinyin = pinyin;
    city->size = CityData::CitySize::Large;
    city->spawnChunckIds = {1, 5, 9};
    db->cityDatas.push_back(city);
    return db;
}

}  // namespace

std::map<std::string, std::string> GenerateAll(const std::string& dataDir) {
    std::map<std::string, std::string> files;
    for (const auto& t : Templates()) {
        files["world/Chunks/" + t.name + ".json"] = ChunkTemplate(t).dump(1) + "\n";
        files["world/Envs/env_" + t.name + ".json"] = EnvTemplate(t).dump(1) + "\n";
        std::vector<TrafficSlot> trafficSlots;
        for (const auto& s : t.slots) trafficSlots.push_back({s.p, s.f});
        files["world/Traffic/" + t.name + ".json"] = TrafficTemplate(t.name, trafficSlots, t.city);
    }
    const Tables tables = ReadTables(dataDir);
    json debug;
    files["world/maps/default.json"] = DefaultMap(tables, debug)->Dump();
    files["world/maps/debug_db.json"] = debug.dump(1) + "\n";
    const std::tuple<int, const char*, const char*> busCities[] = {
        {10000, "北京", "Beijing"}, {20000, "上海", "Shanghai"}, {30000, "广州", "Guangzhou"}};
    for (const auto& [id, name, pinyin] : busCities) {
        auto map = BusMap(id, name, pinyin);
        AddBusStopPlaces(*map, id, dataDir);
        files["world/maps/bus_" + std::to_string(id) + ".json"] = map->Dump();
    }
    return files;
}

int WriteAll(const std::string& dataDir) {
    int n = 0;
    for (const auto& [path, text] : GenerateAll(dataDir)) {
        const std::filesystem::path p = std::filesystem::path(dataDir) / path;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream out(p, std::ios::binary);
        out << text;
        if (out) ++n;
    }
    return n;
}

}  // namespace MapGen
