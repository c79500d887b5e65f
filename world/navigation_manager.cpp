/*
 * Finds the route to the target and passes it on to the minimap, the distance display and the
 * vehicle's automatic driving. Build scans the graph, and the end of the scan asks for the first
 * path; later requests come through StartPath, which spaces them out. OnPathComplete is where a
 * found route takes effect: it swaps the shown lines, refills the game controller's chunk list and
 * sets the spline to drive. The remembered start and end nodes let a new scan ask for the same
 * route again, and nodeMap keeps the scanned positions that MoveGraphNodes shifts from.
 */
#include "world/navigation_manager.h"

#include <climits>
#include <unordered_map>

#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "platform/core/time.h"
#include "world/building_manager.h"
#include "world/chunck.h"
#include "world/chunck_triggers.h"
#include "world/navigation_game_controller.h"
#include "world/world_host.h"

using namespace Platform;
using namespace Platform::Pathfinding;

namespace {

const Needs<NavigationManager, WorldPlayerVehicle> kNeeds;

GameObject* PlayerVehicle() {
    WorldPlayerVehicle* v = Bindings::Get<WorldPlayerVehicle>();
    return v ? v->Vehicle() : nullptr;
}

// The drive spline of a chunk's link (the spline at its route line's index).
Splines::Spline* SplineOf(Chunck* ck, const Chunck::NodeLink* link) {
    // Relies on a chunk's route lines and its splines standing in the same order: the third line
    // under its parent belongs to splines[2]. A missing line or an index past the end gives null.
    GameObject* line = ck && link ? ck->LineOf(link) : nullptr;
    const int idx = line ? line->transform()->GetSiblingIndex() : -1;
    return idx >= 0 && idx < static_cast<int>(ck->splines.size()) ? ck->splines[idx].get() : nullptr;
}
}  // namespace

void NavigationManager::ConfigureGraph(PointGraph& graph) {
    graph.searchTag = "NavigationNode";
    graph.maxDistance = kJoinRadius;
    // Across a portal only: an exit node joins the enter node of the chunk
    // beyond it, never a node of its own chunk.
    graph.joinRule = [](const GraphNode& from, const GraphNode& to) {
        // So a node named "a_exit" joins one named "b_enter" under another parent, but not the
        // other way round, which keeps travel through a portal one-way.
        if (!from.gameObject || !to.gameObject) return false;
        const std::string& a = from.gameObject->name();
        const std::string& b = to.gameObject->name();
        auto endsWith = [](const std::string& s, const char* suffix) {
            const size_t n = std::char_traits<char>::length(suffix);
            return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
        };
        return endsWith(a, "_exit") && endsWith(b, "_enter") &&
               from.gameObject->transform()->parent() != to.gameObject->transform()->parent();
    };
}

void NavigationManager::OnWake() {
    SingletonComponent::OnWake();
    if (GameObject* host = GameObject::Find(kPathFinderObjectName)) pathFinder = host->GetComponent<PathFinder>();
    if (!pathFinder) pathFinder = GetComponent<PathFinder>();
    seeker = GetComponent<Seeker>();
    if (!seeker) seeker = gameObject()->AddComponent<Seeker>();
    if (GameObject* mm = GameObject::Find("MiniMap2D [Circle]")) minimapNavRoot = mm;
    SwitchTargetEnable = false;
    if (!navigationGameController) navigationGameController = GetComponent<NavigationGameController>();
    if (!navigationGameController) navigationGameController = gameObject()->AddComponent<NavigationGameController>();
}

void NavigationManager::Build() {
    if (!pathFinder) {
        Debug::LogError("NavigationManager: no path finder");
        return;
    }
    // The rules must be set and the handler added before the scan: the scan uses the first and
    // reports its end through the second.
    ConfigureGraph(pathFinder->graph);
    pathFinder->OnLatePostScan.Add(this, &NavigationManager::OnLatePostScan);
    pathFinder->Scan();
}

void NavigationManager::OnLatePostScan() {
    Debug::Log("OnLatePostScan");
    nodeMap.clear();
    for (const auto& n : pathFinder->graph.nodes()) nodeMap.push_back(n.position);
    // Removed again after one scan; Build adds it for the next, so a scan started elsewhere does
    // not ask for a route.
    pathFinder->OnLatePostScan.Remove(this, &NavigationManager::OnLatePostScan);
    BuildingManager* world = BuildingManager::Instance();
    auto nodePosition = [&](int chunkId, int idx, Vector3& out) {
        Chunck* ck = world ? world->GetChunck(chunkId) : nullptr;
        Chunck::NodeLink* link = ck ? ck->GetNodeLink(idx) : nullptr;
        if (!link) return false;  // no such node in this world: the marker is used
        out = link->transform()->position();
        return true;
    };
    Vector3 start = startPoint(), end = endPoint();
    // An id of -1 means that no node is remembered. When the look-up fails, start or end keeps the
    // marker's position set above.
    if (lastNavStartChunckId != -1) nodePosition(lastNavStartChunckId, lastNavStartLinkIdx, start);
    if (lastNavEndChunckId != -1) nodePosition(lastNavEndChunckId, lastNavEndLinkId, end);
    StartPath(start, end);
}

void NavigationManager::SetStartAndEnd(GameObject* start, GameObject* end) {
    startTr = start;
    endTr = end;
    if (endFlag && end) endFlag->transform()->SetPosition(end->transform()->position());
}

void NavigationManager::SetPlayer(GameObject* player) {
    // The minimap follows the vehicle (the minimap package sets its target).
    (void)player;
}

Vector3 NavigationManager::startPoint() const { return startTr ? startTr->transform()->position() : Vector3::zero; }
Vector3 NavigationManager::endPoint() const { return endTr ? endTr->transform()->position() : Vector3::zero; }

void NavigationManager::StartPath(const Vector3& start, const Vector3& end) {
    // With requests at 10.0, 10.3 and 10.6 s, the first goes out at once, the second is replaced
    // by the third, and Update sends the third at 11.0 s.
    if (Time::time() - lastNavTimestamp < 1.0) {
        // Kept and made when the gate opens; the latest request wins.
        pending_ = true;
        pendingStart_ = start;
        pendingEnd_ = end;
        return;
    }
    RequestNow(start, end);
}

void NavigationManager::RequestNow(const Vector3& start, const Vector3& end) {
    pending_ = false;
    if (!seeker) return;
    seeker->StartPath(start, end, [this](const std::shared_ptr<Path>& p) { OnPathComplete(p); });
    lastNavTimestamp = Time::time();
}

// Finds the chunk a node stands under, keeping the answer because one route asks for the same
// nodes repeatedly.
Chunck* NavigationManager::ChunckOf(GameObject* node) const {
    if (!node) return nullptr;
    auto it = nodeChuncks_.find(node);
    // The key is a plain pointer, and a new object may get the address of a destroyed one, so the
    // entry's own reference has to match as well.
    if (it != nodeChuncks_.end() && it->second.node.get() == node && it->second.chunck) {
        // Still below that chunk (nodes are not moved between chunks, but a
        // kept answer is never trusted blindly).
        Transform* root = it->second.chunck->transform();
        for (Transform* t = node->transform(); t; t = t->parent())
            if (t == root) return it->second.chunck.get();
    }
    Chunck* ck = node->GetComponentInParent<Chunck>(true);
    if (ck) nodeChuncks_[node] = NodeChunck{node, ck};
    else nodeChuncks_.erase(node);
    return ck;
}

void NavigationManager::StartFirstNavigation() {
    BuildingManager* world = BuildingManager::Instance();
    Chunck* ck = world ? world->currentChunck.get() : nullptr;
    GameObject* ns = ck ? ck->NavStart() : nullptr;
    if (!ns) {
        Debug::LogError("第一个导航点未设置");
        return;
    }
    StartPath(ns->transform()->position(), endPoint());
}

// Makes a found path the current route. A failed search returns before anything changes, so the
// old route stays shown and driven.
void NavigationManager::OnPathComplete(const std::shared_ptr<Path>& path) {
    if (!path || path->error) {
        Debug::Log("cant find");
        return;
    }
    lastPath = path;
    remainDistance2 = 0.0f;
    // Leaves out the first leg: for points 0 to 3 it adds 1-2 and 2-3. Update measures the first
    // leg along its spline instead.
    for (size_t i = 2; i < path->vectorPath.size(); ++i)
        remainDistance2 += Vector3::Distance(path->vectorPath[i - 1], path->vectorPath[i]);
    // Each step's chunk and link, found once. A chunk the new route shows
    // by the same single link keeps that line on through the hiding below,
    // rather than having it switched off and on again.
    struct Step {
        Chunck* chunck = nullptr;
        Chunck::NodeLink* link = nullptr;
    };
    // One step fewer than nodes; the test keeps an empty path from wrapping the unsigned size.
    std::vector<Step> steps(path->path.size() > 0 ? path->path.size() - 1 : 0);
    std::unordered_map<Chunck*, Chunck::NodeLink*> kept;
    for (size_t i = 0; i < steps.size(); ++i) {
        GameObject* node = path->path[i]->gameObject.get();
        GameObject* next = path->path[i + 1]->gameObject.get();
        Chunck* ck = node ? ChunckOf(node) : nullptr;
        if (!ck) continue;
        // Set even when no link leads to the next node, as across a portal: the chunk still counts
        // for the remaining distance.
        steps[i].chunck = ck;
        for (auto* link : node->GetComponents<Chunck::NodeLink>())
            if (link->end.get() == next) {
                steps[i].link = link;
                break;
            }
        if (!steps[i].link) continue;
        // The first link of a chunk is entered as is. A different second one turns the entry to
        // null, and it stays null for any further link, as null differs from each of them.
        auto [at, first] = kept.emplace(ck, steps[i].link);
        if (!first && at->second != steps[i].link) at->second = nullptr;  // two links: hidden and shown as usual
    }
    // Has to come before the ShowMinimap calls below, or it would hide lines of the new route.
    HideAllMinimaps(kept);
    // Holds one entry from the start, so the vehicle is always given a list of one, with null in
    // it when no spline is found.
    std::vector<Splines::Spline*> list{nullptr};
    if (navigationGameController) navigationGameController->CleanChunckList();
    for (size_t i = 0; i < steps.size(); ++i) {
        Chunck* ck = steps[i].chunck;
        if (!ck) continue;
        GameObject* node = path->path[i]->gameObject.get();
        GameObject* next = path->path[i + 1]->gameObject.get();
        if (navigationGameController) navigationGameController->AddChunck(ck);
        Debug::Log("chunck = " + std::to_string(ck->data.id));
        Debug::Log("node = " + node->name());
        Debug::Log("next = " + (next ? next->name() : std::string()));
        if (Chunck::NodeLink* found = steps[i].link) {
            ck->ShowMinimap(found);
            if (i == 0) {
                // Chunk id and child index outlast the node's position, which changes when the
                // world shifts; OnLatePostScan turns them back into a point.
                lastNavStartChunckId = ck->data.id;
                lastNavStartLinkIdx = node->transform()->GetSiblingIndex();
            }
        }
        Splines::Spline* s = i == 0 && ck->activeNodeLink ? SplineOf(ck, ck->activeNodeLink.get()) : nullptr;
        if (s) {
            list[0] = s;
            splinePath = s;
        }
    }
    // A route that starts on an exit node has no link of its own there: the
    // vehicle gets the spline of the route's first link instead.
    if (!list[0] && path->path.size() >= 3) {
        // Three nodes are needed, as the link sought leads from the second to the third. It counts
        // only if ShowMinimap above made it its chunk's active link.
        GameObject* node = path->path[1]->gameObject.get();
        Chunck* ck = node ? ChunckOf(node) : nullptr;
        Splines::Spline* s = ck && ck->activeNodeLink && ck->activeNodeLink->gameObject() == node
                                 ? SplineOf(ck, ck->activeNodeLink.get())
                                 : nullptr;
        if (s) {
            list[0] = s;
            splinePath = s;
        }
    }
    if (auto* player = Bindings::Get<WorldPlayerVehicle>()) player->SetAIPath(list);
    RefreshMinimaps();
}

bool NavigationManager::RouteRequestOpen() const { return pending_ || (seeker && !seeker->IsDone()); }

// Tells whether a spline is the route's final one, by finding the link between the last two nodes
// and comparing its spline.
bool NavigationManager::IsRouteEnd(const Splines::Spline* spline) const {
    if (!spline || !lastPath || lastPath->path.size() < 2) return false;
    const size_t n = lastPath->path.size();
    GameObject* node = lastPath->path[n - 2]->gameObject.get();
    GameObject* last = lastPath->path[n - 1]->gameObject.get();
    if (!node) return false;
    Chunck* ck = ChunckOf(node);
    for (auto* link : node->GetComponents<Chunck::NodeLink>())
        if (link->end.get() == last) return SplineOf(ck, link) == spline;
    return false;
}

// Moves a route's start from the vehicle to the start node of the link it is driving on, so the
// search begins on the right lane. With no fitting link in the current chunk, the position comes
// back unchanged.
Vector3 NavigationManager::RouteStartAt(const Vector3& position, const Vector3& forward) const {
    BuildingManager* world = BuildingManager::Instance();
    Chunck* ck = world ? world->currentChunck.get() : nullptr;
    if (!ck) return position;
    Vector3 heading = forward;
    heading.y = 0.0f;
    const Chunck::NodeLink* best = nullptr;
    float bestDistance = kOnLinkDistance;
    for (const auto& [link, line] : ck->miniPaths) {
        Splines::Spline* s = SplineOf(ck, link.get());
        if (!s || s->pointCount() < 2) continue;
        const float t = s->GetNearestParameter(position);
        Vector3 tangent = s->GetTangent(t);
        tangent.y = 0.0f;
        // Drops links running against the heading or square to it. A zero heading skips the test,
        // so distance alone decides.
        if (heading.magnitude() > 0.0f && Vector3::Dot(tangent, heading) <= 0.0f) continue;
        const float d = Vector3::Distance(s->GetPoint(t), position);
        // bestDistance starts at kOnLinkDistance, so a link that far off or farther is never
        // chosen.
        if (d < bestDistance) {
            bestDistance = d;
            best = link.get();
        }
    }
    return best ? best->transform()->position() : position;
}

// Measures a path without showing it: a line of length 500 in a chunk with scaler 20 adds 10000.
// Steps without a link or a line add nothing.
float NavigationManager::ScaledRouteLength(const Path& path) {
    float sum = 0.0f;
    for (size_t i = 0; i + 1 < path.path.size(); ++i) {
        GameObject* node = path.path[i]->gameObject.get();
        GameObject* next = path.path[i + 1]->gameObject.get();
        if (!node) continue;
        Chunck* ck = node->GetComponentInParent<Chunck>(true);
        if (!ck) continue;
        for (auto* link : node->GetComponents<Chunck::NodeLink>())
            if (link->end.get() == next) {
                GameObject* line = ck->LineOf(link);
                auto* info = line ? line->GetComponent<MiniLineInfo>() : nullptr;
                if (info) sum += info->length * static_cast<float>(ck->data.mapScaler);
                break;
            }
    }
    return sum;
}

void NavigationManager::Update() {
    if (pending_ && Time::time() - lastNavTimestamp >= 1.0) RequestNow(pendingStart_, pendingEnd_);
    remainDistance = 0.0f;
    if (Splines::Spline* s = splinePath.get()) {
        GameObject* vehicle = PlayerVehicle();
        const Vector3 p = vehicle ? vehicle->transform()->position() : Vector3::zero;
        const float t = s->GetNearestParameter(p);
        // On a spline of length 200 with the vehicle 50 along it and 300 of route behind it, this
        // gives 200 - 50 + 300 = 450.
        remainDistance = s->Length() - s->GetDistance(t) + remainDistance2;
    }
}

// Places each node at its scanned position plus the offset. The offset is therefore the total
// shift since the scan, and passing the same one twice moves nothing further.
void NavigationManager::MoveGraphNodes(const Vector3& offset) {
    if (!pathFinder) return;
    auto& g = pathFinder->graph;
    const Int3 off = Int3::FromVector(offset);
    // Every node moving by the same step (the whole graph shifting with the
    // world) keeps the spatial look-up; only an uneven move re-sorts it.
    const int n = g.nodeCount();
    bool even = n > 0 && n == static_cast<int>(nodeMap.size());
    const Int3 first = even ? nodeMap[0] + off : Int3();
    // The step is what the first node still has to move: scanned at x = 1000 with an offset of
    // -500 it goes to 500, and if it stands at 800 the step is -300.
    const Int3 step = even ? Int3(first.x - g.node(0).position.x, first.y - g.node(0).position.y,
                                  first.z - g.node(0).position.z)
                           : Int3();
    for (int i = 0; i < n && i < static_cast<int>(nodeMap.size()); ++i) {
        const Int3 to = nodeMap[i] + off;
        const Int3& from = g.node(i).position;
        // Compared before SetNodePosition overwrites the position that from refers to. One node
        // that differs is enough to need the full rebuild.
        if (even && !(Int3(from.x + step.x, from.y + step.y, from.z + step.z) == to)) even = false;
        g.SetNodePosition(i, to);
    }
    if (even) {
        g.ShiftNodeLookup(step);
    } else {
        pathFinder->RebuildNodeLookup();
    }
}

// Both passes visit only the chunks whose lines they may change; the rest
// would be left as they are.
void NavigationManager::RefreshMinimaps() {
    if (BuildingManager* world = BuildingManager::Instance())
        for (Chunck* c : world->MinimapChuncks()) c->RefreshMinimap();
}

void NavigationManager::HideAllMinimaps(const std::unordered_map<Chunck*, Chunck::NodeLink*>& kept) {
    if (BuildingManager* world = BuildingManager::Instance()) {
        // The kept remaining distance is checked against RouteLines::version(), so the change is
        // reported once here for the whole pass.
        if (!world->chuncks.empty()) RouteLines::Changed();
        for (Chunck* c : world->MinimapChuncks()) {
            auto it = kept.find(c);
            // Null hides all of a chunk's lines, both for chunks off the new route and for those
            // it crosses by two links.
            c->HideMinimap(it == kept.end() ? nullptr : it->second);
        }
    }
}

Coroutine NavigationManager::GetPathLength(Vector3 start, Vector3 end, int* result) {
    while (seeker && !seeker->IsDone()) co_await WaitForEndOfFrame();
    if (!seeker) {
        if (result) *result = INT_MAX;
        co_return;
    }
    auto p = seeker->StartPath(start, end);
    while (!p->IsDone()) co_await WaitForEndOfFrame();
    // The result is the number of points on the path, not a length, and INT_MAX stands for no
    // path. The caller's int must live until the coroutine ends.
    if (result) *result = p->state == PathCompleteState::Complete ? static_cast<int>(p->vectorPath.size()) : INT_MAX;
}

// Leads to the chunk nearest a chosen point. The flag moves first, whether or not a route is found
// afterwards.
void NavigationManager::SetTarget(const Vector3& point) {
    if (!SwitchTargetEnable) return;
    if (endFlag) endFlag->transform()->SetPosition(point);
    BuildingManager* world = BuildingManager::Instance();
    if (!world || !seeker) return;
    Chunck* target = world->GetNearstChunck(point);
    if (!target) return;
    std::vector<Vector3> targets;
    // Takes every other portal, at 0, 2, 4 and so on, as a possible end for the search.
    for (size_t i = 0; i < target->portals.size(); i += 2)
        if (target->portals[i]) targets.push_back(target->portals[i]->transform()->position());
    Vector3 start;
    if (world->currentEnter)
        start = world->currentEnter->transform()->position();
    else if (world->currentChunck && !world->currentChunck->portals.empty())
        start = world->currentChunck->portals[0]->transform()->position();
    seeker->StartMultiTargetPath(start, targets, [this](const std::shared_ptr<Path>& p) { OnMultiPathDelegate(p); });
}

void NavigationManager::OnMultiPathDelegate(const std::shared_ptr<Path>& path) {
    if (!path || path->error || path->path.empty()) {
        Debug::Log("OnMultiPathDelegate cant find");
        return;
    }
    GameObject* first = path->path.front()->gameObject.get();
    GameObject* last = path->path.back()->gameObject.get();
    if (!first || !last) return;
    // The end marker moves to the node actually reached, so later routes that use endPoint() lead
    // there too.
    if (endTr) endTr->transform()->SetPosition(last->transform()->position());
    if (Chunck* ck = last->GetComponentInParent<Chunck>(true)) {
        lastNavEndChunckId = ck->data.id;
        lastNavEndLinkId = last->transform()->GetSiblingIndex();
    }
    // The first search only picked the portal; this one, between its two ends, brings the route to
    // OnPathComplete. It goes straight to the seeker, without the one-second wait of StartPath.
    seeker->StartPath(first->transform()->position(), last->transform()->position(),
                      [this](const std::shared_ptr<Path>& p) { OnPathComplete(p); });
}

void NavigationManager::DebugPath() {
    BuildingManager* world = BuildingManager::Instance();
    Chunck* ck = world ? world->currentChunck.get() : nullptr;
    GameObject* ns = ck ? ck->NavStart() : nullptr;
    if (!ns) {
        Debug::LogError("第一个导航点未设置");
        return;
    }
    if (debugPoint) StartPath(ns->transform()->position(), debugPoint->transform()->position());
}
void NavigationManager::DebugPath2() { StartPath(debugStart, debugEnd); }
void NavigationManager::DebugPath3() {
    GameObject* v = PlayerVehicle();
    if (v && debugPoint) StartPath(v->transform()->position(), debugPoint->transform()->position());
}
