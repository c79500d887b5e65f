/*
 * Builds a freight station under a world chunk from an authored JSON layout: the loading and
 * arrival areas first, then buildings, parking bays, walls, route markers and an entrance barrier.
 * Build is the way in. It gets the layout through TheLayout, which parses it once for all
 * stations, and measures the pieces from two ground frames, the spawn place and the stop place.
 * The created objects are handed to the FreightStationController, whose BuildArrowChains runs
 * last, once the point lists are filled. Without a usable layout the areas are still made and the
 * dressing is skipped.
 */
#include "trip/trip_stations.h"

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/prefabs.h"
#include "platform/core/resources.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "trip/freight_station_controller.h"
#include "trip/road_objects.h"
#include "trip/truck_event_trigger.h"
#include "world/chunck.h"
#include "world/road_network_db.h"

using namespace Platform;
using nlohmann::json;

namespace {

// ---- the authored layout ----

struct PlacedPoint {
    bool atSpawn = false;  // else at the stop place
    Vector3 local;         // right, up from the ground, forward
    // Relative to the place's heading; Frame::Turn flattens it, so only x and z count.
    Vector3 forward = Vector3::forward;
};

// One box of the station. at holds its centre, mesh names the group it is merged into for drawing,
// and solid asks for a collider of the same size.
struct Part {
    std::string name, mesh;
    PlacedPoint at;
    Vector3 size;
    Color color = Color::white;
    bool solid = false;
};

// A set of bays sharing one colour and size. size is width by length, the length lying along each
// bay's forward.
struct BayRow {
    Color color = Color::white;
    Vector2 size{3.8f, 14.0f};
    std::vector<PlacedPoint> bays;
};

// The initial values are the defaults for keys the JSON leaves out. RegisterArrowTemplate also
// falls back on a default-built Layout when none could be loaded.
struct Layout {
    Vector2 paintSize{6.5f, 24.0f};
    float paintLine = 0.35f;
    Color paintColor{0.96f, 0.76f, 0.1f, 1.0f}, paintEnterColor{0.2f, 0.85f, 0.35f, 1.0f};
    std::vector<Part> parts;
    float bayLine = 0.18f;
    BayRow easy, hard;
    // An optional piece stays empty when the JSON omits it, and DressStation then leaves it out.
    std::optional<Part> enterWall, exitWall;
    std::map<std::string, PlacedPoint> markers;
    std::map<std::string, std::vector<PlacedPoint>> chains;
    std::optional<PlacedPoint> barrier;
    float armLength = 10.0f, armHeight = 1.0f;
    Vector3 barrierTriggerCenter, barrierTriggerSize;
    std::optional<Part> arrivalVoice;
    float arrowLength = 1.4f, arrowWidth = 1.1f;
    Color arrowColor{0.2f, 0.95f, 0.4f, 1.0f};
};

// A missing or short array gives the fallback, but an element of the wrong type, such as a string,
// makes get throw and so rejects the whole layout.
Vector3 V3(const json& j, const Vector3& fallback = Vector3::zero) {
    if (!j.is_array() || j.size() < 3) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}
Vector2 V2(const json& j, const Vector2& fallback) {
    if (!j.is_array() || j.size() < 2) return fallback;
    return {j[0].get<float>(), j[1].get<float>()};
}
// Alpha may be left out: [1, 0, 0] reads as red with alpha 1.
Color C(const json& j, const Color& fallback) {
    if (!j.is_array() || j.size() < 3) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1.0f};
}
// Any place other than "spawn" counts as the stop place. key exists because parts keep their
// position under "center". An entry that is not a JSON object makes value throw, which fails the
// parse.
PlacedPoint P(const json& j, const char* key = "position") {
    PlacedPoint p;
    p.atSpawn = j.value("place", std::string("stop")) == "spawn";
    p.local = V3(j.value(key, json()));
    p.forward = V3(j.value("forward", json()), Vector3::forward);
    return p;
}
Part ReadPart(const json& j) {
    Part part;
    part.name = j.value("name", std::string("Part"));
    // Parts without a mesh name share "Building", so they are merged together, one mesh for each
    // place.
    part.mesh = j.value("mesh", std::string("Building"));
    part.at = P(j, "center");
    part.size = V3(j.value("size", json()), Vector3::one);
    part.color = C(j.value("color", json()), Color::white);
    part.solid = j.value("solid", false);
    return part;
}
BayRow ReadBays(const json& j) {
    BayRow row;
    // An absent row arrives as null and is legal: it keeps the default colour and size and has no
    // bays, so nothing is built for it.
    if (!j.is_object()) return row;
    row.color = C(j.value("color", json()), row.color);
    row.size = V2(j.value("size", json()), row.size);
    for (const auto& b : j.value("bays", json::array())) row.bays.push_back(P(b));
    return row;
}

// Throws on malformed text or wrongly typed values; CheckLayout and TheLayout both catch that.
// Values are read over the Layout defaults, so the text needs to hold only what differs from them.
std::shared_ptr<Layout> ParseLayout(const std::string& text) {
    auto layout = std::make_shared<Layout>();
    const json j = json::parse(text);
    // A bare array or number is valid JSON and passes the parser, so it is turned away here with a
    // readable message.
    if (!j.is_object()) throw std::runtime_error("not an object");
    Layout& l = *layout;
    if (j.contains("areaPaint")) {
        const json& a = j["areaPaint"];
        l.paintSize = V2(a.value("size", json()), l.paintSize);
        l.paintLine = a.value("line", l.paintLine);
        l.paintColor = C(a.value("color", json()), l.paintColor);
        l.paintEnterColor = C(a.value("enterColor", json()), l.paintEnterColor);
    }
    for (const auto& p : j.value("parts", json::array())) l.parts.push_back(ReadPart(p));
    l.bayLine = j.value("bayLine", l.bayLine);
    l.easy = ReadBays(j.value("easyBays", json()));
    l.hard = ReadBays(j.value("hardBays", json()));
    if (const json w = j.value("walls", json()); w.is_object()) {
        if (w.contains("enter")) l.enterWall = ReadPart(w["enter"]);
        if (w.contains("exit")) l.exitWall = ReadPart(w["exit"]);
    }
    // Kept in named locals because items() only refers to the object it walks; called straight on
    // the temporary that value returns, it would be left dangling inside the loops.
    const json markers = j.value("markers", json::object()), chains = j.value("chains", json::object());
    for (const auto& [name, m] : markers.items()) l.markers[name] = P(m);
    for (const auto& [name, list] : chains.items())
        for (const auto& m : list) l.chains[name].push_back(P(m));
    if (const json b = j.value("barrier", json()); b.is_object()) {
        l.barrier = P(b);
        l.armLength = b.value("armLength", l.armLength);
        l.armHeight = b.value("armHeight", l.armHeight);
        const json t = b.value("trigger", json());
        l.barrierTriggerCenter = V3(t.value("center", json()), Vector3(0, 3, 0));
        l.barrierTriggerSize = V3(t.value("size", json()), Vector3(16, 6, 30));
    }
    if (j.contains("arrivalVoice")) l.arrivalVoice = ReadPart(j["arrivalVoice"]);
    if (const json a = j.value("arrow", json()); a.is_object()) {
        l.arrowLength = a.value("length", l.arrowLength);
        l.arrowWidth = a.value("width", l.arrowWidth);
        l.arrowColor = C(a.value("color", json()), l.arrowColor);
    }
    return layout;
}

// loaded with a null layout means that the load was tried and failed.
struct LayoutCache {
    bool loaded = false;
    std::shared_ptr<Layout> layout;
};
}  // namespace

// Runs the same parser as the game and drops the result. The cache is left alone, and error is
// written only on failure.
bool TripStations::CheckLayout(const std::string& text, std::string& error) {
    try {
        (void)ParseLayout(text);
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

namespace {

LayoutCache& Cache() {
    static LayoutCache cache;
    return cache;
}

// The layout, parsed once; none (logged once) when it is missing or broken.
const Layout* TheLayout() {
    LayoutCache& cache = Cache();
    if (cache.loaded) return cache.layout.get();
    // Set before the attempt, so neither the return on a missing file nor a throwing parse leads
    // to another try for the next station.
    cache.loaded = true;
    auto text = Resources::LoadText(TripStations::kLayoutPath);
    if (!text) {
        Debug::LogWarning(std::string("no station layout at ") + TripStations::kLayoutPath + ": stations get their areas only");
        return nullptr;
    }
    try {
        cache.layout = ParseLayout(text->text);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("station layout ") + TripStations::kLayoutPath + ": " + e.what() +
                        ": stations get their areas only");
    }
    return cache.layout.get();
}

// ---- drawing ----

// Boxes gathered into one mesh, each coloured through its vertices.
class Boxes : public MeshBuilder {
public:
    // The outline of a width x length rectangle lying on the ground, drawn
    // as four strips of the line width.
    void Outline(const Vector3& center, const Vector2& size, float line, const Color& color) {
        // The side strips run the full length and the end strips fit between them, so no corner is
        // drawn twice. A 6.5 x 24 frame with a 0.35 line gets end strips 5.8 long, centred 11.825
        // from the middle.
        const float w = size.x, l = size.y, h = 0.02f;
        Box(center + Vector3(-(w - line) / 2, 0, 0), Vector3(line, h, l), color);
        Box(center + Vector3((w - line) / 2, 0, 0), Vector3(line, h, l), color);
        Box(center + Vector3(0, 0, -(l - line) / 2), Vector3(w - 2 * line, h, line), color);
        Box(center + Vector3(0, 0, (l - line) / 2), Vector3(w - 2 * line, h, line), color);
    }
    // Draws the gathered boxes on the object (and starts a new mesh).
    void DrawOn(GameObject* go, const std::string& name, const std::shared_ptr<Material>& look) {
        go->AddComponent<MeshFilter>()->mesh = Take(name);
        go->AddComponent<MeshRenderer>()->sharedMaterial = look;
    }
};

const std::shared_ptr<Material>& StationLook() {
    // One material shared by the buildings and barrier posts of all stations, white because the
    // colours sit in the mesh vertices.
    static auto look = Material::Plain("FreightStation", Color::white);
    return look;
}
const std::shared_ptr<Material>& PaintLook() {
    static auto look = Material::Plain("FreightStationPaint", Color::white, "Unlit/Color");
    return look;
}

// A flat arrow pointing along +z, lying just above the ground.
std::shared_ptr<Mesh> ArrowMesh(float length, float width) {
    auto m = std::make_shared<Mesh>();
    m->name = "Arrow";
    // With length 1.4 and width 1.1 the shaft is 0.396 wide and runs from z -0.7 to 0.14, where
    // the head starts and narrows to its tip at 0.7.
    const float shaft = width * 0.36f, headStart = length * 0.1f;
    const float z0 = -length / 2, z1 = length / 2;
    m->vertices = {{-shaft / 2, 0, z0}, {shaft / 2, 0, z0}, {shaft / 2, 0, headStart}, {-shaft / 2, 0, headStart},
                   {-width / 2, 0, headStart}, {width / 2, 0, headStart}, {0, 0, z1}};
    m->normals.assign(m->vertices.size(), Vector3::up);
    // Vertices 0 to 3 form the shaft and 4 to 6 the head. All three triangles wind the same way,
    // their cross products pointing up like the normals; reversing one would turn its face to the
    // ground.
    m->triangles = {0, 3, 2, 0, 2, 1, 4, 6, 5};
    return m;
}

// ---- placing ----

// A place's frame on the ground: its position and heading, the chunk's
// ground height.
struct Frame {
    // False when there is no such place. Callers test it before using the frame, which carries no
    // real position then.
    bool ok = false;
    Vector3 origin;
    Quaternion heading = Quaternion::identity;
    float ground = 0.0f;

    static Frame Of(GameObject* place, float ground) {
        Frame f;
        if (!place) return f;
        f.ok = true;
        f.origin = place->transform()->position();
        // Only the yaw is taken, so a place that is pitched or rolled does not tilt the station or
        // lift its far points off the ground.
        f.heading = Quaternion::Euler(0.0f, place->transform()->eulerAngles().y, 0.0f);
        f.ground = ground;
        return f;
    }
    // Local x and z turn with the place, while y is a height above the chunk's ground, whatever
    // height the place itself has: with the place at y 12, ground 5 and local y 2, the point lies
    // at y 7.
    Vector3 Point(const Vector3& local) const {
        Vector3 p = origin + heading * Vector3(local.x, 0.0f, local.z);
        p.y = ground + local.y;
        return p;
    }
    Quaternion Turn(const Vector3& forward) const {
        Vector3 f(forward.x, 0.0f, forward.z);
        // A forward with no horizontal part, such as straight up, gives no direction to look
        // along, so the place's own heading is kept.
        return heading * (f.sqrMagnitude() > 1e-6f ? Quaternion::LookRotation(f) : Quaternion::identity);
    }
};

struct Frames {
    Frame spawn, stop;
    const Frame& Of(const PlacedPoint& p) const { return p.atSpawn ? spawn : stop; }
};

GameObject* Child(const std::string& name, Transform* parent) { return GameObject::Create(name, parent); }

GameObject* PlaceObject(const std::string& name, Transform* parent, const Frame& frame, const PlacedPoint& at) {
    GameObject* go = Child(name, parent);
    go->transform()->SetPosition(frame.Point(at.local));
    go->transform()->SetRotation(frame.Turn(at.forward));
    return go;
}

// A box collider standing where a part stands.
GameObject* SolidBox(const std::string& name, Transform* parent, const Frame& frame, const Part& part, bool trigger,
                     int layer = 0) {
    GameObject* go = Child(name, parent);
    go->SetLayer(layer);
    go->transform()->SetPosition(frame.Point(part.at.local));
    // The part's own forward is ignored: the collider takes the place's heading, as the merged
    // mesh in DressStation does, so the two line up.
    go->transform()->SetRotation(frame.heading);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(part.size);
    box->SetTrigger(trigger);
    return go;
}

// The painted frame of an area, in the place colour while the vehicle is
// away and in the enter colour while it stands inside.
void PaintArea(TruckEventTrigger* area, const Layout& l) {
    if (!area) return;
    // Raised a little so that the paint does not share a plane with the ground and flicker.
    const Vector3 center(0.0f, 0.08f, 0.0f);
    for (bool inside : {false, true}) {
        GameObject* go = Child(inside ? "PaintInside" : "Paint", area->transform());
        go->SetLayer(0);
        Boxes b;
        b.Outline(center, l.paintSize, l.paintLine, Color::white);
        b.DrawOn(go, "AreaPaint", Material::Plain("AreaPaint", inside ? l.paintEnterColor : l.paintColor, "Unlit/Color"));
        (inside ? area->enterObjects : area->unEnterObjects).emplace_back(go);
        // The start state takes the vehicle to be away: Paint shows and PaintInside is hidden.
        go->SetActive(inside);
    }
}

GameObject* Bay(const std::string& name, Transform* parent, const Frame& frame, const PlacedPoint& at, const BayRow& row,
                float line) {
    GameObject* go = PlaceObject(name, parent, frame, at);
    Boxes b;
    b.Outline(Vector3(0.0f, 0.08f, 0.0f), row.size, line, row.color);
    b.DrawOn(go, "Bay", PaintLook());
    // The bay is an unloading area: the vehicle stands in it facing the
    // bay's way to unload there.
    GameObject* areaObject = Child("UnloadArea", go->transform());
    areaObject->SetLayer(TripStations::kAreaLayer);
    auto* box = areaObject->AddComponent<BoxCollider>();
    // row.size.y is the bay's length, so it goes to z. The box is 6 high and centred at 2,
    // reaching from 1 below the bay's origin to 5 above it.
    box->SetSize(Vector3(row.size.x, 6.0f, row.size.y));
    box->SetCenter(Vector3(0.0f, 2.0f, 0.0f));
    box->SetTrigger(true);
    auto* area = areaObject->AddComponent<TruckEventTrigger>();
    area->triggerType = TruckEventTrigger::TriggerType::Unload;
    area->needAllIn = true;
    area->needForward = true;
    return go;
}

// Adds the layout's pieces to a station that already has its areas. hasLoad and hasArrive must be
// passed separately from the frames, because a frame can be valid through the chunk's own spawn
// point or stop even when the area was not built.
void DressStation(FreightStationController* station, const Layout& l, const Frames& frames, bool hasLoad, bool hasArrive) {
    Transform* root = station->transform();

    // The buildings and the yard: one mesh per look and place, one collider
    // per solid part.
    std::map<std::pair<bool, std::string>, Boxes> meshes;
    for (const Part& part : l.parts) {
        const Frame& frame = frames.Of(part.at);
        if (!frame.ok) continue;
        // Boxes are gathered in the place's local coordinates, since the whole mesh is positioned
        // and turned below. The key holds place and mesh name: two "Building" parts at the stop
        // become one object, and a third at the spawn place gets its own.
        meshes[{part.at.atSpawn, part.mesh}].Box(Vector3(part.at.local.x, part.at.local.y, part.at.local.z), part.size,
                                                 part.color);
        if (part.solid) SolidBox(part.name, root, frame, part, false);
    }
    for (auto& [key, boxes] : meshes) {
        const Frame& frame = key.first ? frames.spawn : frames.stop;
        GameObject* go = Child(key.second, root);
        // Standing the mesh at ground height with the frame's heading puts each box where
        // Frame::Point puts its collider.
        go->transform()->SetPosition(Vector3(frame.origin.x, frame.ground, frame.origin.z));
        go->transform()->SetRotation(frame.heading);
        boxes.DrawOn(go, key.second, StationLook());
    }

    // Parking bays (the station hides them at start), at a station that
    // has the arrival area their chains start from.
    int n = 0;
    for (const PlacedPoint& at : l.easy.bays)
        if (hasArrive && frames.Of(at).ok) station->EasyParkingPoints.emplace_back(Bay("EasyParkingPoint" + std::to_string(++n), root, frames.Of(at), at, l.easy, l.bayLine));
    // Hard bays are numbered from 1 again. The counter moves only for a bay that is built, so the
    // names run without gaps even if a point is skipped.
    n = 0;
    for (const PlacedPoint& at : l.hard.bays)
        if (hasArrive && frames.Of(at).ok) station->HardParkingPoints.emplace_back(Bay("HardParkingPoint" + std::to_string(++n), root, frames.Of(at), at, l.hard, l.bayLine));

    // The gate walls of the yard: invisible, solid.
    if (l.enterWall && l.exitWall && frames.Of(l.enterWall->at).ok && frames.Of(l.exitWall->at).ok) {
        // The walls come as a pair: if either is not authored or its place is unknown, neither is
        // built and both station fields are left untouched.
        station->enterAirWall = SolidBox("EnterAirWall", root, frames.Of(l.enterWall->at), *l.enterWall, false);
        station->exitAirWall = SolidBox("ExitAirWall", root, frames.Of(l.exitWall->at), *l.exitWall, false);
    }

    // Markers: the departure's at a station with a loading area, the
    // arrival's at one with an arrival area, so that every chain has both
    // its ends.
    auto marker = [&](const char* name, bool needed) -> Transform* {
        // Gives null, and so an empty station field, when the marker is not needed, not authored
        // or its place is unknown.
        auto it = l.markers.find(name);
        if (!needed || it == l.markers.end() || !frames.Of(it->second).ok) return nullptr;
        return PlaceObject(name, root, frames.Of(it->second), it->second)->transform();
    };
    // Appends points in the order of the JSON list and names them by that order, such as
    // spawnToLoadPoint1 and spawnToLoadPoint2. A chain that is absent leaves its list as it was.
    auto chain = [&](const char* name, bool needed, std::vector<Ref<Transform>>& into) {
        auto it = l.chains.find(name);
        if (!needed || it == l.chains.end()) return;
        int i = 0;
        for (const PlacedPoint& at : it->second)
            if (frames.Of(at).ok) into.emplace_back(PlaceObject(std::string(name) + "Point" + std::to_string(++i), root, frames.Of(at), at)->transform());
    };
    // These strings are looked up as JSON keys exactly as spelled, enterToArrave and arraveToEasy
    // included, and they also name the created objects. A key renamed on one side only leaves its
    // marker or chain empty without a log line.
    station->spawnPoint = marker("spawnPoint", hasLoad);
    station->exitPoint = marker("exitPoint", hasLoad);
    station->enterPoint = marker("enterPoint", hasArrive);
    station->roadEnterPoint = marker("roadEnterPoint", hasArrive);
    chain("spawnToLoad", hasLoad, station->spawnToLoadPoints);
    chain("loadToExit", hasLoad, station->loadToExitPoints);
    chain("roadToEnter", hasArrive, station->roadToEnterPoints);
    chain("enterToArrave", hasArrive, station->enterToArravePoints);
    chain("arraveToEasy", hasArrive, station->arraveToEasyPoints);
    chain("arraveToHard", hasArrive, station->arraveToHardPoints);

    // The barrier and the voice both belong to an arrival, so a station with loading only ends
    // here.
    if (!hasArrive) return;
    // The barrier arm at the entrance: drawn only, it lifts while the
    // vehicle is in its trigger and names the centre on arrival.
    if (l.barrier && frames.Of(*l.barrier).ok) {
        GameObject* go = PlaceObject("Balustrade", root, frames.Of(*l.barrier), *l.barrier);
        go->SetLayer(TripStations::kAreaLayer);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetCenter(l.barrierTriggerCenter);
        box->SetSize(l.barrierTriggerSize);
        box->SetTrigger(true);
        GameObject* post = Child("Post", go->transform());
        post->SetLayer(0);
        Boxes postBoxes;
        // The post stands 0.2 higher than the arm: for an arm height of 1 it is 1.2 tall with its
        // centre at 0.6, which puts its foot at the barrier's origin.
        postBoxes.Box(Vector3(0.0f, (l.armHeight + 0.2f) / 2, 0.0f), Vector3(0.35f, l.armHeight + 0.2f, 0.35f),
                      Color(0.85f, 0.85f, 0.85f, 1.0f));
        postBoxes.DrawOn(post, "BalustradePost", StationLook());
        GameObject* arm = Child("Arm", go->transform());
        arm->SetLayer(0);
        // The arm's origin lies at the post and its stripes run out along +x, so turning this
        // transform swings the arm about its end and not its middle.
        arm->transform()->SetLocalPosition(Vector3(0.0f, l.armHeight, 0.0f));
        Boxes armBoxes;
        // Roughly one stripe for each unit of length, and at least one so that the division below
        // has no zero divisor. A length of 10 gives ten stripes of 1, and 7.4 gives seven of about
        // 1.06; the one at the post is red.
        const int stripes = std::max(1, static_cast<int>(std::round(l.armLength)));
        const float stripe = l.armLength / stripes;
        for (int i = 0; i < stripes; ++i)
            armBoxes.Box(Vector3(stripe * (i + 0.5f), 0.0f, 0.0f), Vector3(stripe, 0.14f, 0.14f),
                         i % 2 ? Color::white : Color(0.85f, 0.1f, 0.1f, 1.0f));
        armBoxes.DrawOn(arm, "BalustradeArm", PaintLook());
        auto* controller = go->AddComponent<BalustradeController>();
        controller->door = arm->transform();
        controller->station = station;
        // BalustradeTrigger looks for the controller on its own object, so the two have to stay
        // together here.
        go->AddComponent<BalustradeTrigger>();
    }
    // The arrival voice, ahead of the arrival area.
    if (l.arrivalVoice && frames.Of(l.arrivalVoice->at).ok) {
        GameObject* go = SolidBox("ArrivalVoice", root, frames.Of(l.arrivalVoice->at), *l.arrivalVoice, true,
                                  TripStations::kAreaLayer);
        go->AddComponent<FreightStationSoundTriggerEvent>()->station = station;
    }
}

}  // namespace

void TripStations::RegisterArrowTemplate() {
    // Build calls this for each station, so later calls stop here and the template is registered
    // once.
    if (Prefabs::Has(ArrowPointGroupController::kTemplatePath)) return;
    Prefabs::Register(ArrowPointGroupController::kTemplatePath, [](Transform* parent) -> GameObject* {
        // The layout is fetched when an arrow group is made, not at registration. Without one, the
        // arrow takes the size and colour of a default Layout, which has to outlive look because
        // look may refer to it.
        const Layout* l = TheLayout();
        const Layout fallback;
        const Layout& look = l ? *l : fallback;
        GameObject* go = GameObject::Create("ArrowGroupController", parent);
        auto* run = go->AddComponent<ArrowPointGroupController>();
        GameObject* arrow = Child("Arrow", go->transform());
        arrow->AddComponent<MeshFilter>()->mesh = ArrowMesh(look.arrowLength, look.arrowWidth);
        arrow->AddComponent<MeshRenderer>()->sharedMaterial = Material::Plain("Arrow", look.arrowColor, "Unlit/Color");
        arrow->AddComponent<ArrowPointUnit>();
        run->unitClone = arrow;
        return go;
    });
}

// type is a TruckEventTrigger::TriggerType value passed as an int and cast back unchecked. groundY
// replaces only the height; without it the area stays at the place's own. A null place gives null,
// which Build takes as a station without that area.
TruckEventTrigger* TripStations::BuildArea(const char* name, int type, GameObject* place, GameObject* parent,
                                           std::optional<float> groundY) {
    if (!place) return nullptr;
    GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
    go->SetLayer(kAreaLayer);
    Vector3 at = place->transform()->position();
    if (groundY) at.y = *groundY;
    go->transform()->SetPosition(at);
    go->transform()->SetRotation(place->transform()->rotation());
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(kAreaSize);
    // Keeps the bottom of the box 1 below the area's origin for any kAreaSize.y: a height of 6
    // would put the centre at 2 and the box from -1 to 5.
    box->SetCenter(Vector3(0.0f, kAreaSize.y / 2.0f - 1.0f, 0.0f));
    box->SetTrigger(true);
    auto* area = go->AddComponent<TruckEventTrigger>();
    area->triggerType = static_cast<TruckEventTrigger::TriggerType>(type);
    return area;
}

// Either place may be null; its area is then left out together with the markers and chains that go
// with it. Null is returned only when there is no chunk.
FreightStationController* TripStations::Build(Chunck* chunck, GameObject* loadPlace, GameObject* arrivePlace) {
    if (!chunck) return nullptr;
    RegisterArrowTemplate();
    const float ground = chunck->transform()->position().y;
    // Under the chunk's pivot: the station shows, and its areas count, only
    // while the chunk is streamed in, as its environment does.
    GameObject* root = GameObject::Create("FreightStation", chunck->pivot ? chunck->pivot->transform() : chunck->transform());
    // Positioned before it has children, since moving the root later would carry them along. They
    // are set by world position, so this choice does not shift the layout.
    root->transform()->SetPosition(loadPlace ? loadPlace->transform()->position() : chunck->transform()->position());
    auto* station = root->AddComponent<FreightStationController>();
    if (LogisticsCenterData* centre = chunck->logisticsCenterData()) {
        station->logisticsName = centre->name;
        if (auto city = centre->city()) station->cityId = city->id;
    }
    const Layout* layout = TheLayout();
    using Type = TruckEventTrigger::TriggerType;
    if (TruckEventTrigger* load = BuildArea("GoodsLoadPoint", static_cast<int>(Type::Load), loadPlace, root, ground)) {
        station->GoodsLoadPoint = load->gameObject();
        if (layout) PaintArea(load, *layout);
    }
    if (TruckEventTrigger* arrive = BuildArea("GoodsArrivePoint", static_cast<int>(Type::GoodsArrave), arrivePlace, root, ground)) {
        station->GoodsArrivePoint = arrive->gameObject();
        if (layout) PaintArea(arrive, *layout);
    }
    if (layout) {
        Frames frames;
        // Where a place is missing, the chunk's own spawn point or stop anchors that side, so its
        // buildings can still be drawn without an area.
        frames.spawn = Frame::Of(loadPlace ? loadPlace : chunck->spawnPoint(), ground);
        frames.stop = Frame::Of(arrivePlace ? arrivePlace : chunck->NavStop(), ground);
        DressStation(station, *layout, frames, loadPlace != nullptr, arrivePlace != nullptr);
    }
    station->BuildArrowChains();
    return station;
}

void BalustradeTrigger::OnTriggerEnter(Collider* other) {
    if (!TruckEventTrigger::IsPlayerCollider(other)) return;
    if (auto* arm = GetComponent<BalustradeController>()) arm->PlayerColliderEnter(other);
}

// Exits are forwarded unfiltered, so PlayerColliderExit also receives colliders that never reached
// PlayerColliderEnter.
void BalustradeTrigger::OnTriggerExit(Collider* other) {
    if (auto* arm = GetComponent<BalustradeController>()) arm->PlayerColliderExit(other);
}
