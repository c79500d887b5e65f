/*
 * Reads the strip's description from one JSON text into tables and cities, and registers a builder
 * for each piece and map it describes. RM::Load fills the single StripData behind Data(), and the
 * RM getters hand out references into it. The two GetRoads methods turn a city's road into an
 * ordered list of template paths, which RoadManager instantiates, and that runs BuildPiece or
 * BuildMap. Load therefore has to come before GetRoads and before a template is asked for, and
 * Reset takes both the data and the templates away.
 */
#include "world/strip/strip_assets.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/material.h"
#include "platform/core/prefabs.h"
#include "platform/core/resources.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "world/strip/road_pieces.h"

using Platform::Color;
using Platform::GameObject;
using Platform::Transform;
using Platform::Vector3;
using json = nlohmann::json;

// ---- the tables ----

void DBRoad::Sort() {
    // Being stable, the sort keeps rows of equal value in their order, so Find, which takes the
    // first match, gives the same row before and after. AssetRoad::GetRoads uses the front row for
    // the stretch after the exit, so sorting can change that stretch.
    std::stable_sort(db.begin(), db.end(), [](const RoadDB& a, const RoadDB& b) { return a.value < b.value; });
}
// A plain scan that needs no sorted table. The pointer is into db, so it must not be kept across a
// Sort, an added row or RM::Reset.
const DBRoad::RoadDB* DBRoad::Find(Road value) const {
    for (const RoadDB& e : db)
        if (e.value == value) return &e;
    return nullptr;
}
void DBRoadX::Sort() {
    std::stable_sort(db.begin(), db.end(), [](const RoadXDB& a, const RoadXDB& b) { return a.value < b.value; });
}
const DBRoadX::RoadXDB* DBRoadX::Find(RoadX value) const {
    for (const RoadXDB& e : db)
        if (e.value == value) return &e;
    return nullptr;
}
// An empty result means there is no such row; GetRoads then adds the connection's entry without a
// piece.
std::string DBHighwayConnection::Find(HighwayConnection value) const {
    for (const auto& e : db)
        if (e.value == value) return e.resourceName;
    return "";
}
std::string DBConnectionPoint::Find(ConnectionPoint value) const {
    for (const auto& e : db)
        if (e.value == value) return e.resourceName;
    return "";
}

// ---- the piece lists ----

std::vector<RoadPrefab> AssetRoad::GetRoads(bool reverse) const {
    // The finished list is the enter connection, the city's roads, the exit connection and one
    // stretch beyond it. The connection entries are added even when they hold no piece, so the
    // list has at least three entries and index 0 belongs to the entry side.
    const DBHighwayConnection& connections = RM::GetHighwayConnectionDB();
    const std::string enter = connections.Find(highwayEnter), exit = connections.Find(highwayExit);
    Platform::Debug::Log("highwayEnter = " + enter);
    Platform::Debug::Log("highwayConnectionDB = " + std::to_string(connections.db.size()));
    const DBRoad& table = RM::GetRoadDB();
    std::vector<RoadPrefab> list;
    for (const RoadPrefab& r : roads) {
        RoadPrefab entry;
        entry.road = r.road;
        entry.reverse = r.reverse;
        entry.curvedTrigger = r.curvedTrigger;
        // A value without a row gives an entry with no pieces, which still counts towards
        // RoadManager's roadCount.
        if (const DBRoad::RoadDB* row = table.Find(r.road))
            for (const std::string& name : row->resourceNames) {
                Platform::Debug::Log("roadPrefab = " + name);
                entry.roadPrefabs.push_back(RM::GetRoadPrefab(name));
            }
        // The pieces of a reversed entry change their order here; the half turn of each piece
        // comes later, from entry.reverse in RoadInitZ.
        if (entry.reverse) std::reverse(entry.roadPrefabs.begin(), entry.roadPrefabs.end());
        list.push_back(std::move(entry));
    }
    // Both the entries and the pieces within them are turned round. From A with a1, a2 and a
    // reversed B, held as b2, b1, this makes B with b1, b2 and then A with a2, a1.
    if (reverse) {
        std::reverse(list.begin(), list.end());
        for (RoadPrefab& e : list) std::reverse(e.roadPrefabs.begin(), e.roadPrefabs.end());
    }
    // The connections go in after the reversal, so the enter connection comes first and the exit
    // connection last in both directions.
    RoadPrefab in;
    in.reverse = highwayEnterReverse;
    if (!enter.empty()) in.roadPrefabs.push_back(RM::GetHighwayConnectionPrefab(enter));
    list.insert(list.begin(), std::move(in));
    RoadPrefab out;
    out.reverse = highwayExitReverse;
    if (!exit.empty()) out.roadPrefabs.push_back(RM::GetHighwayConnectionPrefab(exit));
    list.push_back(std::move(out));
    RoadPrefab after;
    // The first table row continues the road past the exit connection, so it does not stop at the
    // junction. StartEndRoads collects these pieces in RoadsAfterExit.
    if (!table.db.empty()) {
        after.road = table.db.front().value;
        for (const std::string& name : table.db.front().resourceNames)
            after.roadPrefabs.push_back(RM::GetRoadPrefab(name));
        if (reverse) std::reverse(after.roadPrefabs.begin(), after.roadPrefabs.end());
    }
    list.push_back(std::move(after));
    return list;
}

std::vector<RoadPrefabX> AssetRoadX::GetRoads() const {
    // The order is outwards from the attachment, as RoadInitX lays entry 0 there. The two
    // connection entries are added even when empty, so 5 roads give 7 entries, the number
    // RoadInitX compares with roadCountX.
    const DBConnectionPoint& points = RM::GetConnectionPointDB();
    const DBRoadX& table = RM::GetRoadXDB();
    std::vector<RoadPrefabX> list;
    RoadPrefabX in;
    in.reverse = connectionEnterReverse;
    if (std::string name = points.Find(connectionEnter); !name.empty())
        in.roadPrefabs.push_back(RM::GetConnectionPointPrefab(name));
    list.push_back(std::move(in));
    for (const RoadPrefabX& r : roads) {
        RoadPrefabX entry;
        entry.road = r.road;
        entry.reverse = r.reverse;
        if (const DBRoadX::RoadXDB* row = table.Find(r.road))
            for (const std::string& name : row->resourceNames) entry.roadPrefabs.push_back(RM::GetRoadXPrefab(name));
        if (entry.reverse) std::reverse(entry.roadPrefabs.begin(), entry.roadPrefabs.end());
        list.push_back(std::move(entry));
    }
    RoadPrefabX out;
    out.reverse = connectionExitReverse;
    if (std::string name = points.Find(connectionExit); !name.empty())
        out.roadPrefabs.push_back(RM::GetConnectionPointPrefab(name));
    list.push_back(std::move(out));
    return list;
}

// ---- the data and the templates ----

namespace {

// loaded turns true only after a complete parse. registered lists the template paths, without
// which Reset could not take them back out of Prefabs.
struct StripData {
    bool loaded = false;
    DBRoad road;
    DBRoadX roadX;
    DBHighwayConnection highway;
    DBConnectionPoint points;
    std::vector<std::shared_ptr<AssetCity>> cities;
    TestMode testMode;
    std::vector<std::string> registered;
};

// Built at the first call and kept for the whole run, so references to its members stay valid
// across Reset, though their contents do not.
StripData& Data() {
    static StripData data;
    return data;
}

// Anything but an array of at least three values gives the fallback. A fourth value is ignored and
// the alpha is 1.
Color ColorOf(const json& j, Color fallback) {
    if (!j.is_array() || j.size() < 3) return fallback;
    return Color(j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), 1.0f);
}

// The size goes into the mesh and the collider, not into the transform's scale, so children of a
// slab would not be stretched. The material is made new for each slab, so colouring one leaves the
// others alone.
GameObject* Slab(const std::string& name, Transform* parent, const Vector3& at, const Vector3& size, Color color,
                 bool collider) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    if (collider) go->AddComponent<Platform::BoxCollider>()->SetSize(size);
    go->AddComponent<Platform::MeshFilter>()->mesh = Platform::Mesh::Box(size);
    auto* r = go->AddComponent<Platform::MeshRenderer>();
    r->sharedMaterial = std::make_shared<Platform::Material>(name);
    r->sharedMaterial->color = color;
    return go;
}

// Raised to 0.08 so that it lies above the surface, whose top is at 0, and made without a collider
// so that nothing runs into it.
GameObject* Line(const std::string& name, Transform* parent, float length) {
    GameObject* line = Slab(name, parent, {0.0f, 0.08f, 0.0f}, {0.3f, 0.02f, length}, Color(0.95f, 0.85f, 0.2f), false);
    return line;
}

// A piece: the root carries Road (and RoadEnterExit for a connection); its
// first child "Body" is centred on the piece, so turning it reverses the
// piece in place. A side piece is laid rolled onto its side (its parent's
// angles are (0, 90, 90)): its body is rolled back flat.
GameObject* BuildPiece(const std::string& name, const json& spec, bool sidePiece, Transform* parent) {
    const float length = spec.value("length", 100.0f);
    const float width = spec.value("width", sidePiece ? 12.0f : 24.0f);
    const std::string kind = spec.value("kind", "road");
    GameObject* root = GameObject::Create(name, parent);
    // The body has to be the first child created, since Road::ReverseTransform turns child 0.
    GameObject* body = GameObject::Create("Body", root->transform());
    // The root stays at the near end: with length 100 the body's centre is at z 50 and the piece
    // covers 0 to 100. RoadInitZ and RoadInitX count on this when they add up lengths.
    body->transform()->SetLocalPosition({0.0f, 0.0f, length * 0.5f});
    if (sidePiece) body->transform()->SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    Transform* b = body->transform();
    // The ground reaches 30 beyond the carriageway on both sides, 84 for a width of 24. Its top is
    // at -0.1, where the surface begins, and the surface ends at 0. Of the two only the ground has
    // a collider.
    GameObject* ground =
        Slab("Ground", b, {0.0f, -0.6f, 0.0f}, {width + 60.0f, 1.0f, length}, ColorOf(spec.value("ground", json()), Color(0.36f, 0.5f, 0.28f)), true);
    Slab("Surface", b, {0.0f, -0.05f, 0.0f}, {width, 0.1f, length}, ColorOf(spec.value("surface", json()), Color(0.27f, 0.27f, 0.29f)),
         false);
    int i = 0;
    // Positions are relative to the body's centre, so on a piece of 100 z runs from -50 to 50, and
    // the decor turns with a reversed piece. Unlike the colour, at and size are required; the JSON
    // library throws without them.
    for (const json& d : spec.value("decor", json::array())) {
        const Vector3 at(d.at("at")[0].get<float>(), d.at("at")[1].get<float>(), d.at("at")[2].get<float>());
        const Vector3 size(d.at("size")[0].get<float>(), d.at("size")[1].get<float>(), d.at("size")[2].get<float>());
        Slab("Decor" + std::to_string(i++), b, at, size, ColorOf(d.value("color", json()), Color(0.7f, 0.7f, 0.7f)), false);
    }
    auto* road = root->AddComponent<Road>();
    road->lenght = length;
    road->isSpawnable = spec.value("spawnable", true);
    road->groundCollider = ground->GetComponent<Platform::BoxCollider>();
    road->miniMapWaypoints = {Line("MiniMapWaypoint", b, length), Line("MiniMapWaypointReverse", b, length)};
    // StartEndRoads recognises a connection by its RoadEnterExit, so a highway junction of another
    // kind would be laid as plain road.
    if (kind == "connection") {
        auto* c = root->AddComponent<RoadEnterExit>();
        c->isEnterHighway = spec.value("isEnterHighway", true);
        // The side road leaves from the right edge at the middle of the piece
        // (the left edge when the highway is not entered).
        c->connectionPoint = GameObject::Create("ConnectionPoint", root->transform());
        // With width 24 and length 100 the two points are at x 12 and -12, z 50. They hang on the
        // root, not the body, so ReverseTransform leaves them in place.
        c->connectionPoint->transform()->SetLocalPosition({width * 0.5f, 0.0f, length * 0.5f});
        c->connectionPoint2 = GameObject::Create("ConnectionPoint2", root->transform());
        c->connectionPoint2->transform()->SetLocalPosition({-width * 0.5f, 0.0f, length * 0.5f});
        for (const char* which : {"TrafficWaypointEnter", "TrafficWaypointExit"}) {
            GameObject* w = GameObject::Create(which, root->transform());
            (std::string(which) == "TrafficWaypointEnter" ? c->trafficWaypointEnter : c->trafficWaypointExit) = w;
        }
        c->miniMapWaypointEnter = Line("MiniMapWaypointEnter", b, length);
        c->miniMapWaypointEnterReverse = Line("MiniMapWaypointEnterReverse", b, length);
        c->miniMapWaypointExit = Line("MiniMapWaypointExit", b, length);
        c->miniMapWaypointExitReverse = Line("MiniMapWaypointExitReverse", b, length);
        c->miniMapWaypointXRoad = Line("MiniMapWaypointXRoad", b, length);
        // The two highway areas, across the carriageway at the piece's far end.
        GameObject* enter = GameObject::Create("HighwayEnterTriger", root->transform());
        // On a piece of 100 this area covers z 95 to 97 and y 0 to 4. StartEndRoads keeps it on
        // the start connection, where the player crosses it on the way to the next piece.
        enter->transform()->SetLocalPosition({0.0f, 2.0f, length - 4.0f});
        auto* enterBox = enter->AddComponent<Platform::BoxCollider>();
        enterBox->SetSize({width, 4.0f, 2.0f});
        enterBox->SetTrigger(true);
        c->highwayEnterTriger = enter->AddComponent<HighwayEnterTriger>();
        GameObject* exit = GameObject::Create("HighwayExitTriger", root->transform());
        // This area is near the piece's origin, z 3 to 5. It is the one kept on the end
        // connection, so it is met on arriving there from the highway.
        exit->transform()->SetLocalPosition({0.0f, 2.0f, 4.0f});
        auto* exitBox = exit->AddComponent<Platform::BoxCollider>();
        exitBox->SetSize({width, 4.0f, 2.0f});
        exitBox->SetTrigger(true);
        c->highwayExitTriger = exit->AddComponent<HighwayExitTriger>();
    }
    return root;
}

GameObject* BuildMap(int id, const json& spec, Transform* parent) {
    GameObject* root = GameObject::Create("Map" + std::to_string(id), parent);
    auto* map = root->AddComponent<Map>();
    // The map begins at its root and reaches away from it: a size of 240 covers z 0 to 240 and x
    // -120 to 120. Building positions are therefore counted from the near edge, not from the
    // centre as a piece's decor is.
    const float size = spec.value("size", 240.0f);
    // A map ends a side road and takes its angles: its body is rolled back
    // flat as a side piece's is.
    GameObject* body = GameObject::Create("Body", root->transform());
    body->transform()->SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    Transform* b = body->transform();
    Slab("Ground", b, {0.0f, -0.6f, size * 0.5f}, {size, 1.0f, size},
         ColorOf(spec.value("ground", json()), Color(0.45f, 0.45f, 0.42f)), true);
    int i = 0;
    MapPoint point;
    // The map has one point, with id 1, and GetMapPoint returns null for other ids.
    point.id = 1;
    for (const json& d : spec.value("buildings", json::array())) {
        const Vector3 at(d.at("at")[0].get<float>(), d.at("at")[1].get<float>(), d.at("at")[2].get<float>());
        const Vector3 s(d.at("size")[0].get<float>(), d.at("size")[1].get<float>(), d.at("size")[2].get<float>());
        GameObject* building = Slab("Building" + std::to_string(i++), b, at, s,
                                    ColorOf(d.value("color", json()), Color(0.75f, 0.72f, 0.66f)), true);
        // Map::Start hides these while disableDynamicObjectOnStart is set, until
        // EnableDynamicObjects shows them again.
        if (d.value("dynamic", false)) point.dynamicObjects.push_back(building);
    }
    point.destination = GameObject::Create("Destination", b);
    point.startPoint = GameObject::Create("StartPoint", b);
    // The point is moved from here, so it has to be filled before this line.
    map->mapPoints.push_back(std::move(point));
    return root;
}

template <class E>
E EnumOf(const json& j, const char* key, E fallback) {
    return j.contains(key) ? static_cast<E>(j.at(key).get<int>()) : fallback;
}

// An absent key keeps the default the struct gives itself, as the freshly made object supplies the
// fallback. An absent roads list gives a road of connections alone.
AssetRoad ReadRoad(const json& j) {
    AssetRoad r;
    r.highwayEnterReverse = j.value("highwayEnterReverse", false);
    r.highwayEnter = EnumOf(j, "highwayEnter", r.highwayEnter);
    r.highwayExitReverse = j.value("highwayExitReverse", false);
    r.highwayExit = EnumOf(j, "highwayExit", r.highwayExit);
    for (const json& e : j.value("roads", json::array())) {
        RoadPrefab p;
        p.reverse = e.value("reverse", false);
        p.road = EnumOf(e, "road", p.road);
        p.curvedTrigger = EnumOf(e, "curvedTrigger", p.curvedTrigger);
        r.roads.push_back(p);
    }
    return r;
}

AssetRoadX ReadRoadX(const json& j) {
    AssetRoadX r;
    r.connectionEnterReverse = j.value("connectionEnterReverse", false);
    r.connectionEnter = EnumOf(j, "connectionEnter", r.connectionEnter);
    r.connectionExitReverse = j.value("connectionExitReverse", false);
    r.connectionExit = EnumOf(j, "connectionExit", r.connectionExit);
    for (const json& e : j.value("roads", json::array())) {
        RoadPrefabX p;
        p.reverse = e.value("reverse", false);
        p.road = EnumOf(e, "road", p.road);
        r.roads.push_back(p);
    }
    return r;
}

// Templates have to be registered through here, as Reset unregisters just the paths noted in
// registered.
void Register(StripData& d, const std::string& path, Platform::Prefabs::Builder builder) {
    Platform::Prefabs::Register(path, std::move(builder));
    d.registered.push_back(path);
}

// Failure is reported by exception, not by the result: at() throws on an absent key, while value()
// falls back to a default. What was filled in before a throw stays in d until Load calls Reset.
bool Parse(StripData& d, const json& j) {
    for (const json& e : j.at("RoadDB")) {
        DBRoad::RoadDB row;
        row.value = static_cast<DBRoad::Road>(e.at("value").get<int>());
        row.resourceNames = e.at("resourceNames").get<std::vector<std::string>>();
        d.road.db.push_back(std::move(row));
    }
    for (const json& e : j.at("RoadXDB")) {
        DBRoadX::RoadXDB row;
        row.value = static_cast<DBRoadX::RoadX>(e.at("value").get<int>());
        row.resourceNames = e.at("resourceNames").get<std::vector<std::string>>();
        d.roadX.db.push_back(std::move(row));
    }
    for (const json& e : j.at("HighwayConnectionDB"))
        d.highway.db.push_back({static_cast<DBHighwayConnection::HighwayConnection>(e.at("value").get<int>()),
                                e.at("resourceName").get<std::string>()});
    for (const json& e : j.at("ConnectionPointDB"))
        d.points.db.push_back({static_cast<DBConnectionPoint::ConnectionPoint>(e.at("value").get<int>()),
                               e.at("resourceName").get<std::string>()});
    for (const json& c : j.at("Cities")) {
        auto city = std::make_shared<AssetCity>();
        // The id is cut to eight bits, so 256 would become 0.
        city->id = static_cast<uint8_t>(c.value("id", 0));
        city->assetName = c.at("assetName").get<std::string>();
        city->price = c.value("price", 0);
        city->latitude = c.value("latitude", 0.0);
        city->longtitude = c.value("longtitude", 0.0);
        city->parkCapacity = c.value("parkCapacity", 0);
        city->passengerCapacity = c.value("passengerCapacity", 0);
        city->mapId = c.value("mapId", 1);
        city->mapAreaId = c.value("mapAreaId", 1);
        city->overrideDestinationRoad = c.value("overrideDestinationRoad", false);
        city->road = ReadRoad(c.value("road", json::object()));
        city->sideRoad = ReadRoadX(c.value("sideRoad", json::object()));
        d.cities.push_back(std::move(city));
    }
    const json& test = j.at("TestMode");
    // The test cities are found by name among those just read, so this has to follow the loop
    // above. When several share the name the last one is taken.
    for (const auto& city : d.cities) {
        if (city->assetName == test.value("cityStart", "")) d.testMode.cityStart = city;
        if (city->assetName == test.value("cityEnd", "")) d.testMode.cityEnd = city;
    }
    // The templates the tables name, built from their descriptions.
    for (const auto& item : j.at("Pieces").items()) {
        const std::string name = item.key();
        const json spec = item.value();
        const std::string folder = spec.value("folder", "_Roads");
        // Pieces of these two folders are laid along x by RoadInitX, which rolls them on to their
        // side, so they are built with the body rolled back and the narrower default width.
        const bool side = folder == "_xRoads" || folder == "_ConnectionPoints";
        // This path must be the one the GetRoads lists carry, since Instantiate looks a template
        // up by it. The builder holds copies of name and spec, because the loop's own are gone
        // when it runs.
        Register(d, "Roads/RoadPrefabs/" + folder + "/" + name,
                 [name, spec, side](Transform* parent) { return BuildPiece(name, spec, side, parent); });
    }
    for (const auto& item : j.at("Maps").items()) {
        const std::string id = item.key();
        const json spec = item.value();
        // A key that does not begin with a number makes stoi throw, and Load then rejects the
        // whole text.
        const int n = std::stoi(id);
        Register(d, "Maps/Map" + id, [n, spec](Transform* parent) { return BuildMap(n, spec, parent); });
    }
    return true;
}

}  // namespace

// Calling it again after a success costs nothing and returns true. After a failure loaded is still
// false, so the next call reads the text again.
bool RM::Load() {
    StripData& d = Data();
    if (d.loaded) return true;
    auto text = Platform::Resources::LoadText("world/strip/strip_world");
    if (!text) {
        Platform::Debug::LogError("RM: world/strip/strip_world is missing");
        return false;
    }
    try {
        Parse(d, json::parse(text->text));
    } catch (const std::exception& e) {
        Platform::Debug::LogError(std::string("RM: world/strip/strip_world is broken: ") + e.what());
        // An error can come after some templates are registered; Reset takes those out and empties
        // the half-filled tables, so a later Load does not add its rows to them.
        Reset();
        return false;
    }
    d.loaded = true;
    return true;
}

// The paths are unregistered first, because replacing the data also clears the list of them.
// Pointers to table rows taken earlier are invalid afterwards.
void RM::Reset() {
    StripData& d = Data();
    for (const std::string& path : d.registered) Platform::Prefabs::Unregister(path);
    d = StripData{};
}

// Before Load, and after Reset, these getters return empty tables and do not load anything
// themselves.
const DBRoad& RM::GetRoadDB() { return Data().road; }
const DBRoadX& RM::GetRoadXDB() { return Data().roadX; }
const DBHighwayConnection& RM::GetHighwayConnectionDB() { return Data().highway; }
const DBConnectionPoint& RM::GetConnectionPointDB() { return Data().points; }
const std::vector<std::shared_ptr<AssetCity>>& RM::GetCities() { return Data().cities; }
const TestMode& RM::GetTestMode() { return Data().testMode; }
