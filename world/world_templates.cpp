/*
 * Turns JSON templates into game objects: road chunks with slots, portals, links, minimap lines
 * and road meshes, and environments with colliders, crossings, lamps and road objects. The
 * Instantiate calls run a Build call inside Guarded, which reports an exception and destroys the
 * half-built root. LoadJson keeps the parsed templates, and RoadMeshesOf the meshes made from
 * them, in static caches that ClearCache empties together. Within a chunk a running index k ties
 * link, minimap line, spline and ribbon to one line of the template, so the loops must count
 * alike.
 */
#include "world/world_templates.h"

#include <cmath>
#include <limits>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/core/asset_errors.h"
#include "platform/text/checked_number.h"
#include "platform/core/debug.h"
#include "platform/core/resources.h"
#include "platform/pathfinding/node_link.h"
#include "platform/render/mesh.h"
#include "platform/spline/spline.h"
#include "world/building_config.h"
#include "world/chunck.h"
#include "world/chunck_curved_line_controller.h"
#include "world/chunck_triggers.h"
#include "world/env_reference.h"
#include "world/road_surface.h"
#include "world/street_lamp.h"
#include "world/traffic/highway_emergency.h"
#include "world/traffic/railway_crossing_builder.h"

using namespace Platform;
using nlohmann::json;

namespace {

// Keyed by the path below kRoot. A null value records a failed load, so that a broken template is
// neither read nor reported again.
std::map<std::string, std::shared_ptr<json>>& Cache() {
    static std::map<std::string, std::shared_ptr<json>> cache;
    return cache;
}

// report: a template that is missing or broken is an asset error (a probe
// of whether one exists is not).
std::shared_ptr<json> LoadJson(const std::string& path, bool report = true) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;  // told when first read
    std::shared_ptr<json> parsed;
    std::string problem = "is missing (a template)";
    if (auto text = Resources::LoadText(WorldTemplates::kRoot + path)) {
        // The message follows how far loading got: no text, unusable text, or the parser's reason.
        // Valid JSON that is not an object, such as [1, 2], keeps this wording.
        problem = "is not a readable template";
        try {
            auto j = json::parse(text->text);
            if (j.is_object()) parsed = std::make_shared<json>(std::move(j));
        } catch (const std::exception& e) {
            problem = std::string("is not a readable template (") + e.what() + ")";
        }
    }
    if (!parsed && report) AssetErrors::Report(WorldTemplates::kRoot + path, problem);
    cache[path] = parsed;
    return parsed;
}

// The template being built, for the log lines of its numbers.
thread_local std::string currentTemplate;

Vector3 V(const json& j, const Vector3& fallback = Vector3::zero) {
    // A missing or null field takes the fallback silently, a wrong shape is logged. [1, 2] gives
    // the fallback, [1, 2, 3, 4] gives (1, 2, 3).
    if (j.is_null()) return fallback;
    if (!j.is_array() || j.size() < 3) {
        Debug::LogError("template " + currentTemplate + ": " + j.dump() + " is not three numbers; using the default");
        return fallback;
    }
    Vector3 v;
    float* out[3] = {&v.x, &v.y, &v.z};
    for (size_t i = 0; i < 3; ++i) {
        // JSON has no NaN, so it can mark a component that was refused. One bad component drops
        // the whole vector, so that read and default values never mix.
        constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();
        *out[i] = CheckedNumber<float>(j[i], kUnset, {"template " + currentTemplate, "a position or size"});
        if (std::isnan(*out[i])) return fallback;
    }
    return v;
}

// Builds one template; a template that cannot be built (a field of the
// wrong kind) is logged with its path, leaves nothing behind and gives null.
template <class Build>
GameObject* Guarded(const std::string& path, Build&& build) {
    // Set before the build, as V has no path of its own to put into its messages.
    currentTemplate = path;
    GameObject* root = nullptr;
    try {
        // The builder stores its root through this reference as soon as the object exists;
        // otherwise the handler below could not find the partial tree to destroy.
        return build(root);
    } catch (const std::exception& e) {
        AssetErrors::Report(WorldTemplates::kRoot + path, std::string("cannot be built (") + e.what() + ")");
        if (root) Object::DestroyImmediate(root);
        return nullptr;
    }
}

GameObject* Child(const std::string& name, Transform* parent) { return GameObject::Create(name, parent); }

// Shared looks of the world: ground tiles, road surface, barriers.
const std::shared_ptr<Material>& GroundLook() {
    static auto m = Material::Plain("Ground", Color(0.36f, 0.47f, 0.29f, 1.0f));
    return m;
}
const std::shared_ptr<Material>& RoadLook() {
    static auto m = Material::Plain("Road", Color(0.22f, 0.22f, 0.24f, 1.0f));
    return m;
}
const std::shared_ptr<Material>& BarrierLook() {
    static auto m = Material::Plain("Barrier", Color(0.85f, 0.55f, 0.1f, 1.0f));
    return m;
}

const std::shared_ptr<Material>& MarkingLook() {
    static auto m = Material::Plain("RoadMarking", Color::white);
    return m;
}

// The drawn carriageway of one line of a template and its markings.
struct RoadMeshes {
    std::shared_ptr<Mesh> surface, markings;
};
std::map<std::string, RoadMeshes>& RoadMeshCache() {
    static std::map<std::string, RoadMeshes> cache;
    return cache;
}
// Line k of the template at path, entering by a slot facing `in` and
// leaving by one facing `out`; the markings only on lines that run
// straight through a junction, and not across its middle.
const RoadMeshes& RoadMeshesOf(const std::string& path, size_t k, const json& line, const Vector3& in,
                               const Vector3& out, size_t slots) {
    // Path and line index alone identify the meshes, so in, out and slots have to be the same at
    // every call for one key. The returned reference survives later insertions into the map, but
    // not ClearCache.
    const std::string key = path + "#" + std::to_string(k);
    auto& cache = RoadMeshCache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::vector<Vector3> points;
    // Raised by 0.05 so that the surface does not share a plane with ground tiles at road height.
    for (const auto& p : line.value("points", json::array())) points.push_back(V(p) + Vector3(0, 0.05f, 0));
    RoadMeshes meshes;
    // A line of fewer than two points yields empty meshes, which are cached as well; the caller
    // tests surface before drawing. Slots face into the chunk, so the direction of travel at the
    // far end is the reverse of out.
    if (points.size() >= 2) {
        // The line runs between its portals, just inside the chunk's edge:
        // the surface reaches on to the edge itself, square to the slot, so
        // that it meets the next chunk's edge to edge.
        const std::vector<Vector3> centre =
            RoadSurface::SmoothLine(points, in, out * -1.0f, WorldTemplates::kPortalForward);
        meshes.surface = Mesh::Ribbon(centre, RoadSurface::kWidth);
        // For unit vectors the product is the cosine of the angle: opposite slots give -1 and are
        // marked, a right-angle turn gives 0 and is not. The limit of -0.99 allows about 8 degrees
        // off straight.
        const bool through = slots <= 2 || Vector3::Dot(in, out) < -0.99f;
        if (through) meshes.markings = RoadSurface::Markings(centre, 0.05f, slots > 2 ? 40.0f : 0.0f);
    }
    return cache[key] = meshes;
}

void Draw(GameObject* go, std::shared_ptr<Mesh> mesh, const std::shared_ptr<Material>& look) {
    go->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    go->AddComponent<MeshRenderer>()->sharedMaterial = look;
}

// Null when the key is absent or not an object, so every marker is optional. The contains test
// must come first, since [] with a missing key on a const json is undefined.
GameObject* Marker(const json& j, const std::string& key, const std::string& name, Transform* parent) {
    if (!j.contains(key) || !j[key].is_object()) return nullptr;
    GameObject* go = Child(name, parent);
    go->transform()->SetLocalPosition(V(j[key].value("position", json())));
    const Vector3 f = V(j[key].value("forward", json()), Vector3::forward);
    go->transform()->SetLocalRotation(Quaternion::LookRotation(f));
    return go;
}

}  // namespace

// Both go together because the road meshes are derived from the templates; clearing only the
// templates would pair newly read ones with old meshes.
void WorldTemplates::ClearCache() {
    Cache().clear();
    RoadMeshCache().clear();
}

bool WorldTemplates::Exists(const std::string& path) { return LoadJson(path, false) != nullptr; }

void WorldTemplates::Warm(const std::string& path) {
    if (Cache().count(path)) return;
    // A failure is forgotten, so that the first real load reads the file again and reports it; a
    // stored null would be returned silently.
    if (!LoadJson(path, false)) Cache().erase(path);
}

// Expects a forward of unit length, as it is scaled by kPortalForward. For a slot at the origin
// facing +z the enter node is at (kPortalSide, 0, kPortalForward) and the exit node at
// (-kPortalSide, 0, kPortalForward): each lies on the right-hand side of its own direction of
// travel.
Vector3 WorldTemplates::EnterNodePosition(const Vector3& slot, const Vector3& forward) {
    const Vector3 right = Quaternion::LookRotation(forward) * Vector3::right;
    return slot + right * kPortalSide + forward * kPortalForward;
}
Vector3 WorldTemplates::ExitNodePosition(const Vector3& slot, const Vector3& forward) {
    const Vector3 right = Quaternion::LookRotation(forward) * Vector3::right;
    return slot - right * kPortalSide + forward * kPortalForward;
}

GameObject* WorldTemplates::InstantiateChunk(const std::string& path, Transform* parent) {
    return Guarded(path, [&](GameObject*& root) { return BuildChunk(path, parent, root); });
}

GameObject* WorldTemplates::BuildChunk(const std::string& path, Transform* parent, GameObject*& root) {
    auto tpl = LoadJson(path);
    if (!tpl || !(*tpl).contains("slots") || !(*tpl)["slots"].is_array()) return nullptr;
    // Refers into the document that tpl holds, so tpl has to stay in scope for the whole build.
    const json& t = *tpl;
    // The part after the last slash; without a slash npos + 1 wraps to 0 and the whole path is the
    // name.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    root = GameObject::Create(name, parent);
    Transform* rt = root->transform();
    GameObject* pivot = Child(BuildingConfig::PivotNodeName, rt);
    Child(BuildingConfig::EnvNodeName, pivot->transform());
    Child(BuildingConfig::TrafficNodeName, rt);
    GameObject* slotRoot = Child(BuildingConfig::SlotRootNodeName, rt);
    GameObject* navRoot = Child(BuildingConfig::NavRootNodeName, rt);
    GameObject* minimap = Child(BuildingConfig::MinimapNodeName, rt);
    minimap->SetLayer(kMinimapLayer);
    GameObject* lineRoot = Child(BuildingConfig::MiniLineNodeName, minimap->transform());
    lineRoot->SetLayer(kMinimapLayer);
    GameObject* roadPoint = Child(BuildingConfig::RoadPointName, rt);
    roadPoint->SetTag("RoadPoint");
    GameObject* playerLine = Child(BuildingConfig::PlayerLineName, rt);

    struct SlotInfo {
        Vector3 p, f;
    };
    std::vector<SlotInfo> slotInfo;
    std::vector<Ref<ChunckSlot>> slots;
    // Two entries per slot: the enter node at 2 * i, the exit node at 2 * i + 1. The link loop
    // relies on this order.
    std::vector<Ref<GameObject>> portals;
    const json& js = t["slots"];
    for (size_t i = 0; i < js.size(); ++i) {
        // Normalized for the portal offset and for the straightness test of the road. An entry
        // that is not an object makes value throw, which abandons the whole chunk.
        SlotInfo s{V(js[i].value("position", json())), V(js[i].value("forward", json()), Vector3::forward).normalized()};
        slotInfo.push_back(s);
        GameObject* so = Child("slot_" + std::to_string(i + 1), slotRoot->transform());
        so->transform()->SetLocalPosition(s.p);
        so->transform()->SetLocalRotation(Quaternion::LookRotation(s.f));
        slots.push_back(so->AddComponent<ChunckSlot>());
        for (int exit = 0; exit < 2; ++exit) {
            GameObject* node = Child("p_" + std::to_string(i + 1) + (exit ? "_exit" : "_enter"), navRoot->transform());
            node->SetTag("NavigationNode");
            node->SetLayer(kTriggerLayer);
            node->transform()->SetLocalPosition(exit ? ExitNodePosition(s.p, s.f) : EnterNodePosition(s.p, s.f));
            node->transform()->SetLocalRotation(Quaternion::LookRotation(s.f));
            if (exit)
                node->AddComponent<ChunckExitTrigger>();
            else
                node->AddComponent<ChunckEnterTrigger>();
            portals.push_back(node);
        }
    }
    // Links: each enter node to the exit node of every other slot, and to
    // its own in chunks of four slots; line k belongs to link k.
    const json lines = t.value("lines", json::array());
    std::vector<std::pair<Ref<Pathfinding::NodeLink>, Ref<GameObject>>> miniPaths;
    size_t k = 0;
    const size_t n = slotInfo.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j) {
            if (i == j && n != 4) continue;
            auto* link = portals[2 * i]->AddComponent<Pathfinding::NodeLink>();
            link->end = portals[2 * j + 1];
            link->drawLine = false;
            GameObject* line = nullptr;
            // There may be fewer lines than links. The link is made all the same and paired with a
            // null line, so miniPaths keeps one entry per link.
            if (k < lines.size()) {
                const json& lj = lines[k];
                line = Child("CurvedLine", lineRoot->transform());
                line->SetLayer(kMinimapLayer);
                auto* curve = line->AddComponent<CurvedLine>();
                for (const auto& p : lj.value("points", json::array())) curve->points.push_back(V(p));
                line->AddComponent<MiniLineInfo>()->length = lj.value("length", 500.0f);
                GameObject* splineObject = Child("spline_" + std::to_string(k), playerLine->transform());
                auto* spline = splineObject->AddComponent<Splines::Spline>();
                spline->autoHandles = false;
                std::vector<Splines::SplinePoint> pts;
                for (const auto& p : curve->points) pts.push_back({p, Vector3::zero, Vector3::zero});
                spline->SetLocalPoints(pts);
            }
            miniPaths.push_back({link, line});
            ++k;
        }
    // The road surface: one carriageway per line between different slots,
    // under the pivot so that it shows only while the chunk is enabled.
    // Every chunk of a template draws the same meshes.
    GameObject* road = Child("road", pivot->transform());
    // Repeats the order and skip rule of the link loops. k also grows for own-slot pairs, which
    // get no carriageway; otherwise later ribbons would take another pair's line.
    k = 0;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j) {
            if (i == j && n != 4) continue;
            if (i != j && k < lines.size()) {
                const RoadMeshes& meshes = RoadMeshesOf(path, k, lines[k], slotInfo[i].f, slotInfo[j].f, n);
                if (meshes.surface) {
                    GameObject* ribbon = Child("ribbon_" + std::to_string(k), road->transform());
                    Draw(ribbon, meshes.surface, RoadLook());
                    if (meshes.markings) Draw(Child("markings", ribbon->transform()), meshes.markings, MarkingLook());
                }
            }
            ++k;
        }
    GameObject* ns = Marker(t, "navStart", "nav_start", rt);
    GameObject* nt = Marker(t, "navStop", "nav_stop", rt);
    GameObject* nsf = Marker(t, "navStartFoward", "nav_start_forward", rt);
    GameObject* ntf = Marker(t, "navStopFoward", "nav_stop_forward", rt);
    GameObject* nsb = Marker(t, "navStartBackward", "nav_start_backward", rt);
    GameObject* ntb = Marker(t, "navStopBackward", "nav_stop_backward", rt);

    auto* ck = root->AddComponent<Chunck>();
    ck->slots = slots;
    ck->portals = portals;
    ck->miniPaths = miniPaths;
    // The default covers only a missing key. A field of another kind throws, and Guarded then
    // removes the chunk.
    ck->isTwoSide = t.value("isTwoSide", false);
    ck->navStart = ns;
    ck->navStop = nt;
    ck->navStartFoward = nsf;
    ck->navStopFoward = ntf;
    ck->navStartBackward = nsb;
    ck->navStopBackward = ntb;
    return root;
}

GameObject* WorldTemplates::InstantiateEnv(const std::string& path, Transform* parent,
                                           std::vector<StreetLampPlace>* lampsLater) {
    return Guarded(path, [&](GameObject*& root) { return BuildEnv(path, parent, root, lampsLater); });
}

GameObject* WorldTemplates::BuildEnv(const std::string& path, Transform* parent, GameObject*& root,
                                     std::vector<StreetLampPlace>* lampsLater) {
    auto tpl = LoadJson(path);
    if (!tpl) return nullptr;
    const json& t = *tpl;
    const std::string name = path.substr(path.find_last_of('/') + 1);
    root = GameObject::Create(name, parent);
    Transform* rt = root->transform();
    GameObject* spawn = Marker(t, "spawnPoint", "spawn_point", rt);
    std::vector<Ref<GameObject>> obstacles;
    const json obs = t.value("obstacles", json::array());
    for (size_t i = 0; i < obs.size(); ++i) {
        GameObject* o = Child("obstacle_" + std::to_string(i + 1), rt);
        o->transform()->SetLocalPosition(V(obs[i].value("position", json())));
        auto* c = o->AddComponent<EnvCollider>();
        c->kind = "barrier";
        c->size = V(obs[i].value("size", json()), Vector3(20, 2, 1));
        c->AddBox();
        Draw(o, Mesh::Box(c->size), BarrierLook());
        obstacles.push_back(o);
    }
    int idx = 0;
    for (const auto& cj : t.value("colliders", json::array())) {
        // The number counts colliders of all kinds together: a ground followed by a wall gives
        // ground_1 and wall_2.
        GameObject* o = Child(cj.value("kind", std::string("collider")) + "_" + std::to_string(++idx), rt);
        auto* c = o->AddComponent<EnvCollider>();
        c->kind = cj.value("kind", std::string("collider"));
        c->center = V(cj.value("center", json()));
        c->size = V(cj.value("size", json()), Vector3::one);
        c->AddBox();
        if (c->kind == "ground") {
            // The ground tile, at the top of the ground box (the road's height).
            GameObject* tile = Child("tile", o->transform());
            // Half the height above the centre is the top of the box: centre y -0.5 and height 1
            // put the tile at 0.
            tile->transform()->SetLocalPosition(c->center + Vector3(0, c->size.y / 2.0f, 0));
            Draw(tile, Mesh::Plane(c->size.x, c->size.z), GroundLook());
        }
    }
    for (const auto& xj : t.value("railwayCrossings", json::array())) {
        // Entries that are not objects are skipped here, unlike in the obstacle and collider
        // lists, where value throws and ends the build.
        if (!xj.is_object()) continue;
        RailwayCrossingPlace place;
        place.position = V(xj.value("position", json()));
        place.forward = V(xj.value("forward", json()), place.forward);
        // The default is passed twice: wrapped as json for a missing key, and as the number to use
        // when the value is refused.
        place.middleTime = CheckedNumber<float>(xj.value("middleTime", json(place.middleTime)), place.middleTime,
                                                {"template " + path, "a crossing's open time"});
        RailwayCrossingBuilder::Build(rt, place);
    }
    for (const auto& ej : t.value("emergencySites", json::array()))
        if (ej.is_object())
            HighWayEmergencyBuilder::Build(rt, V(ej.value("position", json())),
                                           V(ej.value("forward", json()), Vector3::forward));
    // With lampsLater no lamp is built here. The places are appended in the template's own
    // coordinates and without a parent, so the caller has to remember which environment they
    // belong to.
    for (const auto& lj : t.value("lamps", json::array())) {
        if (!lj.is_object()) continue;
        StreetLampPlace place;
        place.kind = lj.value("kind", place.kind);
        place.position = V(lj.value("position", json()));
        place.forward = V(lj.value("forward", json()), place.forward);
        if (lampsLater)
            lampsLater->push_back(std::move(place));
        else
            StreetLamp::Build(rt, place);
    }
    auto* ref = root->AddComponent<EnvReference>();
    for (const auto& oj : t.value("roadObjects", json::array())) {
        if (!oj.is_object()) continue;
        EnvRoadObject o;
        o.kind = oj.value("kind", std::string());
        o.position = V(oj.value("position", json()));
        o.forward = V(oj.value("forward", json()), o.forward);
        o.size = V(oj.value("size", json()), o.size);
        o.limit = CheckedNumber<float>(oj.value("limit", json(o.limit)), o.limit, {"template " + path, "a speed limit"});
        ref->roadObjects.push_back(std::move(o));
    }
    ref->spawnPoint = spawn;
    ref->noGuardrail = t.value("noGuardrail", false);
    ref->obstacles = obstacles;
    // The barriers start hidden; Init shows those of open road ends.
    for (auto& o : obstacles) o->SetActive(false);
    return root;
}
