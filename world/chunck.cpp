/*
 * Runs one road block from template instance to streamed scenery. Awake finds the block's named
 * child nodes and hides the pivot, after which Initialize copies the record in, derives the
 * environment path and prices the links. SetEnable drives the streaming: enabling attaches an
 * environment, at once or through LoadEnvRoutine, and disabling hands it to the world to be
 * retired. A generation counter ties a running load to the enabling that asked for it. The route
 * display methods switch the template's minimap lines on and off and report to the world, which
 * uses this to pick the blocks its own passes visit.
 */
#include "world/chunck.h"

#include <climits>
#include <algorithm>
#include <cmath>

#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/text/text_format.h"
#include "world/building_config.h"
#include "world/building_manager.h"
#include "world/config_data_manager.h"
#include "world/env_road_objects.h"
#include "world/env_reference.h"
#include "world/minimap_controller.h"
#include "world/navigation_manager.h"
#include "world/world_host.h"
#include "world/world_templates.h"

using namespace Platform;

// A chunk has the road objects of its environment built by the trip.
static const Platform::Needs<Chunck, EnvRoadObjectBuilder> kNeeds;

// ---- slot ----
Rect ChunckSlot::Rect() const {
    // The slot is a point on the ground plane: world z takes the rectangle's y, and the size is
    // zero.
    const Vector3 p = transform()->position();
    return Platform::Rect(p.x, p.z, 0.0f, 0.0f);
}

void ChunckSlot::UpdatePair(QuadTree<ChunckSlot>* tree) {
    matched = false;
    if (!tree) return;
    const Vector3 p = transform()->position();
    // The 2 by 2 square centred on the slot only narrows the candidates. The distance test
    // decides, and it counts height as well, so slots stacked above each other at different levels
    // need not match.
    for (ChunckSlot* other : tree->RetrieveObjects(Platform::Rect(p.x - 1.0f, p.z - 1.0f, 2.0f, 2.0f))) {
        if (other == this) continue;
        if (Vector3::Distance(other->transform()->position(), p) < BuildingConfig::MinDistance) matched = true;
    }
}

// ---- look-ups ----
namespace {
// Null while no data manager exists, which is why the look-ups below test it and answer null
// themselves.
ConfigDataManager* Hub() { return ConfigDataManager::Instance(); }
}  // namespace

TollBoothData* Chunck::tollBoothData() const { return Hub() ? Hub()->GetTollBoothData(data.tollBoothId) : nullptr; }
std::shared_ptr<CityData> Chunck::cityData() const { return Hub() ? Hub()->GetCityData(data.cityId) : nullptr; }
ServiceAreaData* Chunck::serviceAreaData() const {
    return Hub() ? Hub()->GetServiceAreaData(data.serviceAreaId) : nullptr;
}
LogisticsCenterData* Chunck::logisticsCenterData() const {
    return Hub() ? Hub()->GetLogisticsCenterDatas(data.logisticsCenterId) : nullptr;
}
BridgeData* Chunck::bridgeData() const { return Hub() ? Hub()->GetBridgeData(data.bridgeId) : nullptr; }
TunnelData* Chunck::tunnelData() const { return Hub() ? Hub()->GetTunnelData(data.tunnelID) : nullptr; }

std::shared_ptr<CityData> Chunck::GetNearestCityData(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(data.nearestCities.size()) || !Hub()) return nullptr;
    return Hub()->GetCityData(data.nearestCities[idx]);
}
RoadData* Chunck::GetNearstRoadData(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(data.nearestRoads.size()) || !Hub()) return nullptr;
    return Hub()->GetRoadData(data.nearestRoads[idx]);
}

// ---- markers ----
GameObject* Chunck::spawnPoint() const { return envRef ? envRef->spawnPoint.get() : nullptr; }
// The marker for the current direction wins, and the shared one stands in where the template has
// no separate pair. The result can change once CheckForward has set IsForward.
GameObject* Chunck::NavStart() const {
    if (IsForward) return navStartFoward ? navStartFoward.get() : navStart.get();
    return navStartBackward ? navStartBackward.get() : navStart.get();
}
GameObject* Chunck::NavStop() const {
    if (IsForward) return navStopFoward ? navStopFoward.get() : navStop.get();
    return navStopBackward ? navStopBackward.get() : navStop.get();
}

Coroutine Chunck::CheckForward(Vector3 startPos) {
    NavigationManager* nav = NavigationManager::Instance();
    // A direction without a stop marker keeps INT_MAX and so loses to one with a measured route.
    // With 1200 forward and 1500 backward the block is forward; a tie, or neither marker present,
    // gives backward.
    int forward = INT_MAX, backward = INT_MAX;
    if (nav && navStopFoward) {
        auto probe = StartCoroutine(nav->GetPathLength(startPos, navStopFoward->transform()->position(), &forward));
        co_await probe;
    }
    if (nav && navStopBackward) {
        auto probe = StartCoroutine(nav->GetPathLength(startPos, navStopBackward->transform()->position(), &backward));
        co_await probe;
    }
    IsForward = forward < backward;
}

// ---- life ----
void Chunck::Awake() {
    Transform* t = transform();
    if (Transform* p = t->Find(BuildingConfig::PivotNodeName)) pivot = p->gameObject();
    if (Transform* p = t->Find(BuildingConfig::TrafficNodeName)) traffic = p->gameObject();
    if (Transform* p = t->Find(BuildingConfig::MinimapNodeName)) minimap = p->gameObject();
    isEnable = false;
    if (pivot) pivot->SetActive(false);
    splines.clear();
    // Inactive objects are included because the pivot has just been switched off, and splines
    // beneath it would be missed otherwise.
    for (auto* s : GetComponentsInChildren<Spline>(true)) splines.push_back(s);
    if (!curvedLineController) {
        curvedLineController = gameObject()->AddComponent<ChunckCurvedLineController>();
        curvedLineController->Init(this);
    }
}

void Chunck::Initialize(const ChunckData& chunckData) {
    data = chunckData;
    const ChunckThemeData* theme = data.themeData();
    std::string name = gameObject()->name();
    // Without a theme the object keeps its own name, and the environment path is built from that
    // name instead.
    if (theme) name = theme->FileName();
    gameObject()->SetName(name);
    envPath = "Envs/env_" + name;
    if (auto city = cityData()) {
        if (minimap) {
            // The city's label on the minimap; its size follows the city's size.
            MinimapCity::Create(minimap->transform(), city->name, static_cast<int>(city->fontScaler() * 300.0f),
                                WorldTemplates::kMinimapLayer);
        }
    }
    // Route costs are game distances: each link costs its line's length
    // times the chunk's map scaler.
    for (const auto& [link, line] : miniPaths) {
        // A link without an end has no chord to measure and keeps the cost factor it had.
        if (!link || !link->end) continue;
        const float chord = Vector3::Distance(link->transform()->localPosition(), link->end->transform()->localPosition());
        auto* info = line ? line->GetComponent<MiniLineInfo>() : nullptr;
        const float length = info ? info->length : chord;
        // The factor turns the straight chord into the scaled line length. With a chord of 400, a
        // line of 500 and a scaler of 4 it is 4 * 500 / 400 = 5, and 400 * 5 is the 2000 wanted. A
        // scaler below 1 counts as 1, and a zero chord gets 1 to avoid the division.
        link->costFactor = chord > 0.0f ? std::max(1, data.mapScaler) * length / chord : 1.0f;
    }
    const int count = static_cast<int>(slots.size());
    if (count != ExpectedSlotCount(data.type) && !NavStart())
        Debug::Log(Format("chunck {0} theme {1} slot error {2}", data.id, theme ? theme->path : std::string(), count));
}

// Closes the navigation nodes of a toll booth block while the booth's city is still locked in the
// career. The record must be in place by then, since the booth is looked up from it.
void Chunck::Start() {
    if (data.tollBoothId == -1) return;
    TollBoothData* booth = tollBoothData();
    if (!booth) return;
    auto city = booth->city();
    if (city && World::CareerCityLocked(city->id)) {
        if (Transform* nav = transform()->Find(BuildingConfig::NavRootNodeName)) nav->gameObject()->SetActive(false);
    }
}

// Takes over a built environment instance. It goes under the pivot, so switching the pivot shows
// or hides it with the block, and its local transform is reset to sit exactly on the block. Road
// objects are built last, when the instance already stands in its final place.
void Chunck::AttachEnv(GameObject* instance) {
    env = instance;
    envRef = instance->GetComponent<EnvReference>();
    if (envRef) envRef->Init(this);
    Transform* parent = pivot ? pivot->transform() : transform();
    instance->transform()->SetParent(parent, false);
    instance->transform()->SetLocalPosition(Vector3::zero);
    instance->transform()->SetLocalRotation(Quaternion::identity);
    instance->transform()->SetLocalScale(Vector3::one);
    if (envRef && !envRef->roadObjects.empty())
        if (auto* builder = Platform::Bindings::Get<EnvRoadObjectBuilder>()) builder->Build(*this, *instance, envRef->roadObjects);
}

void Chunck::SetEnable(bool value) {
    // Repeated calls with the same value do nothing. An environment that failed to load is
    // therefore tried again only after the block has been disabled and enabled once more.
    if (value == isEnable) return;
    isEnable = value;
    if (value)
        if (BuildingManager* world = BuildingManager::Instance()) {
            world->NoteLive(this);
            world->WatchMinimap(this);
        }
    if (!value) {
        // Cars of the chunk's paths go with it (the traffic layer's paths).
        ++loadGeneration_;  // a load still running is dropped
        // Cleared here so that enabling again can start a new load at once, without waiting for
        // the old routine to notice. If the old load carries generation 0, the new one carries 1,
        // and the old one finds the mismatch when it resumes.
        loading_ = false;
    }
    if (value && !env && !loading_) {
        BuildingManager* world = BuildingManager::Instance();
        if (world && world->UseLoadAsyc) {
            loading_ = true;
            // The routine runs on the chunk itself, which stays active.
            StartCoroutine(LoadEnvRoutine(loadGeneration_));
        } else if (GameObject* instance = WorldTemplates::InstantiateEnv(envPath)) {
            AttachEnv(instance);
        } else {
            Debug::LogError("env missing: " + envPath);
        }
    }
    if (!value && env) {
        if (BuildingManager* world = BuildingManager::Instance())
            world->RetireEnv(env.get());
        else
            Object::Destroy(env.get());
        // The references go at once, although a retired object may live on for some frames.
        // Enabling the block again meanwhile builds a fresh environment and does not touch the
        // retired one.
        env.reset();
        envRef.reset();
    }
    if (pivot) pivot->SetActive(value);
}

void Chunck::SetPortalsLive(bool live) {
    // The flag spares the walk over all portals when nothing changes, as the streaming may ask
    // repeatedly.
    if (live == portalsLive_) return;
    portalsLive_ = live;
    for (const auto& node : portals)
        if (node)
            if (auto* box = node->GetComponent<BoxCollider>()) box->SetEnabled(live);
}

Coroutine Chunck::LoadEnvRoutine(int generation) {
    // The load is answered a frame later, as an asynchronous load is, and
    // one environment a frame: the chunks entering reach at once are built
    // over as many frames, in the order they were asked for.
    co_await NextFrame();
    for (;;) {
        // Checked again after each wait, since the block may have changed in between. Only the
        // routine of the current generation clears loading_; an outdated one would clear the flag
        // of the load that replaced it.
        if (generation != loadGeneration_ || !isEnable || env) {
            // Disabled (or loaded otherwise) meanwhile: nothing is attached.
            if (generation == loadGeneration_) loading_ = false;
            co_return;
        }
        BuildingManager* world = BuildingManager::Instance();
        // Asked only after the checks above, because asking uses up the frame's turn: a dropped
        // load must not take it from a block still waiting.
        if (!world || world->TakeEnvTurn()) break;
        co_await NextFrame();
    }
    // From here to the end nothing waits, so the block cannot be disabled between this point and
    // the attaching.
    loading_ = false;
    // The lamps follow over later frames (the world builds them a few a
    // frame); without a world they are built with the rest.
    BuildingManager* world = BuildingManager::Instance();
    std::vector<StreetLampPlace> lamps;
    if (GameObject* instance = WorldTemplates::InstantiateEnv(envPath, nullptr, world ? &lamps : nullptr)) {
        AttachEnv(instance);
        if (world) {
            world->NoteEnvBuilt();
            world->QueueLamps(instance, std::move(lamps));
        }
    } else {
        Debug::LogError("env missing: " + envPath);
    }
}

// ---- shown alone ----
void Chunck::EditorInit(const ChunckThemeData& theme) {
    // Only theme and type are filled in, as there is no record. The enabled state is set directly
    // below, so the world is not told of this block.
    data.themeId = theme.id;
    data.type = theme.type;
    gameObject()->SetName(theme.FileName());
    envPath = "Envs/env_" + theme.FileName();
    if (!env) {
        if (GameObject* instance = WorldTemplates::InstantiateEnv(envPath))
            AttachEnv(instance);
        else
            Debug::LogError("env missing: " + envPath);
    }
    isEnable = true;
    if (pivot) pivot->SetActive(true);
}

void Chunck::EditorUpdate() { RefreshMinimap(); }

// ---- route display ----
GameObject* Chunck::LineOf(const NodeLink* link) const {
    for (const auto& [l, line] : miniPaths)
        if (l.get() == link) return line.get();
    return nullptr;
}

// A missing line counts as not idle, because the hide and refresh passes log an error for it and
// skipping the block would silence that.
bool Chunck::MinimapIdle() const {
    if (isEnable || env || envRef || activeNodeLink) return false;
    for (const auto& [l, line] : miniPaths)
        if (!line || line->activeSelf()) return false;
    return true;
}

// Other lines stay as they are, so a caller wanting a single line shown calls HideMinimap first.
// The active link is set before the environment updates its navigation.
void Chunck::ShowMinimap(NodeLink* link) {
    RouteLines::Changed();
    if (BuildingManager* world = BuildingManager::Instance()) world->WatchMinimap(this);
    if (GameObject* line = LineOf(link)) line->SetActive(true);
    activeNodeLink = link;
    if (data.id == 70 && link) Debug::Log("ShowMinimap - " + link->gameObject()->name());
    if (envRef) envRef->UpdateNavigation();
}

void Chunck::HideMinimap(const NodeLink* keep) {
    RouteLines::Changed();
    for (const auto& [l, line] : miniPaths) {
        if (!line) {
            Debug::LogError(Format("{0} {1} miniPaths error", data.id, data.themeId));
            continue;
        }
        if (keep && l.get() == keep) continue;
        line->SetActive(false);
    }
    // Reset even when keep's line stays shown; ShowMinimap has to be called for that link to make
    // it active again.
    activeNodeLink.reset();
    if (envRef) envRef->DisableAllVoiceTriggers();
}

void Chunck::RefreshMinimap() {
    for (const auto& [l, line] : miniPaths) {
        if (!line) {
            Debug::LogError(Format("{0} {1} miniPaths error", data.id, data.themeId));
            continue;
        }
        if (line->activeSelf())
            if (auto* c = line->GetComponent<CurvedLine>()) c->Refresh();
    }
}

Chunck::NodeLink* Chunck::GetNodeLink(int idx) const {
    // The index is the link's place among its parent's children, not its place in miniPaths, so
    // reordering the nodes in a template changes the answer.
    for (const auto& [l, line] : miniPaths)
        if (l && l->transform()->GetSiblingIndex() == idx) return l.get();
    return nullptr;
}

// Moves coordinates lying one unit short of 250 or 25 out to that value, on x and z only. The
// fraction is cut off before the test: -249.6 becomes -250, while 248.9 stays as it is.
Vector3 Chunck::LinkPositionToLinePosition(const Vector3& p) {
    auto fix = [](float v) {
        const int t = std::abs(static_cast<int>(v));
        if (t == 249 || t == 24) return (v < 0 ? -1.0f : 1.0f) * static_cast<float>(t + 1);
        return v;
    };
    return {fix(p.x), p.y, fix(p.z)};
}
