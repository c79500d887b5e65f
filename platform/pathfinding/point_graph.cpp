/*
 * Builds a graph from tagged scene objects and answers nearest-node and route queries on it. Scan
 * collects nodes, adds links and radius joins, and ends in Finish, which folds chains of nodes
 * into segments between decision nodes, tabulates routes between those nodes if the graph allows
 * it, and sorts nodes into a grid look-up. FindPath works on segments and expands the result back
 * to nodes, while FindPathToAny walks the raw connections. The derived arrays refer to nodes by
 * index, so Finish has to run again after nodes or connections change.
 */
#include "platform/pathfinding/point_graph.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <unordered_map>

#include "platform/pathfinding/node_link.h"

namespace Platform::Pathfinding {

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();

int32_t ToMilli(float v) { return static_cast<int32_t>(std::lround(static_cast<double>(v) * Int3::Precision)); }

float Dist(const Int3& a, const Int3& b) {
    const double dx = (a.x - b.x) / 1000.0, dy = (a.y - b.y) / 1000.0, dz = (a.z - b.z) / 1000.0;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

// Puts cx in the high 32 bits and cz in the low 32. The mask keeps the sign bits of a negative cz
// out of the cx half: (1, -1) gives 0x1ffffffff.
int64_t CellKey(int64_t cx, int64_t cz) { return (cx << 32) ^ (cz & 0xffffffffLL); }

struct QueueItem {
    float f;
    int node;
    // Equal costs are ordered by node index, so ties pop the lower index first whatever the order
    // of insertion.
    bool operator>(const QueueItem& o) const { return f > o.f || (f == o.f && node > o.node); }
};
using MinQueue = std::priority_queue<QueueItem, std::vector<QueueItem>, std::greater<QueueItem>>;
}  // namespace

Int3 Int3::FromVector(const Vector3& v) { return {ToMilli(v.x), ToMilli(v.y), ToMilli(v.z)}; }

void PointGraph::Clear() {
    nodes_.clear();
    decision_.clear();
    segments_.clear();
    outSegments_.clear();
    segmentOf_.clear();
    offsetIn_.clear();
    positionIn_.clear();
    lookup_.clear();
    decisionCount_ = 0;
    compact_.clear();
    tableCost_.clear();
    nextSeg_.clear();
}

// The index is the node's place in nodes_. Until Finish runs, decision_ is shorter than nodes_,
// and FindPath answers with an empty route.
int PointGraph::AddNode(const Vector3& position, const std::string& tag, GameObject* object) {
    GraphNode n;
    n.index = static_cast<int>(nodes_.size());
    n.position = Int3::FromVector(position);
    n.tag = tag;
    n.gameObject = object;
    nodes_.push_back(std::move(n));
    return nodes_.back().index;
}

// Bad indexes and self-links are ignored, and a negative cost stands for the straight-line
// distance. A repeated pair keeps one entry with the lower cost: 5 and then 3 leaves a single
// connection of 3. Contract relies on this, because it counts connections to find chains.
void PointGraph::Connect(int from, int to, float cost) {
    if (from < 0 || to < 0 || from >= nodeCount() || to >= nodeCount() || from == to) return;
    if (cost < 0.0f) cost = Dist(nodes_[from].position, nodes_[to].position);
    for (auto& c : nodes_[from].connections)
        if (c.node == to) {
            c.cost = std::min(c.cost, cost);
            return;
        }
    nodes_[from].connections.push_back({to, cost});
}

int PointGraph::NodeOf(const GameObject* object) const {
    if (!object) return -1;
    for (const auto& n : nodes_)
        if (n.gameObject.get() == object) return n.index;
    return -1;
}

void PointGraph::Scan() {
    Clear();
    // All nodes are added before any link is read, since a link's end may come later in the tag
    // search. An end that was not found by the tag has no entry here, and its link is skipped.
    std::unordered_map<const GameObject*, int> byObject;
    for (GameObject* go : GameObject::FindGameObjectsWithTag(searchTag)) {
        const int i = AddNode(go->transform()->position(), go->tag(), go);
        byObject[go] = i;
    }
    // Node links.
    for (auto& n : nodes_) {
        for (NodeLink* link : n.gameObject->GetComponents<NodeLink>()) {
            if (!link->enabled() || !link->end) continue;
            auto it = byObject.find(link->end.get());
            if (it == byObject.end()) continue;
            // A length of 4 with factor 1.5 costs 6. If a radius join later covers the same pair
            // at its plain length, Connect keeps the 4.
            const float cost = Dist(n.position, nodes_[it->second].position) * link->costFactor;
            Connect(n.index, it->second, cost);
            if (!link->oneWay) Connect(it->second, n.index, cost);
        }
    }
    // Radius joins, found through a grid of cells as wide as the radius.
    if (maxDistance > 0.0f) {
        // With cells as wide as the radius, two nodes in range differ by at most one cell on each
        // axis, so the 27 cells around a node hold all its candidates.
        const double cell = maxDistance;
        std::unordered_map<int64_t, std::vector<int>> grid;
        auto cellOf = [&](const Int3& p, int64_t& cx, int64_t& cy, int64_t& cz) {
            cx = static_cast<int64_t>(std::floor(p.x / 1000.0 / cell));
            cy = static_cast<int64_t>(std::floor(p.y / 1000.0 / cell));
            cz = static_cast<int64_t>(std::floor(p.z / 1000.0 / cell));
        };
        auto key3 = [](int64_t x, int64_t y, int64_t z) { return (x * 73856093LL) ^ (y * 19349663LL) ^ (z * 83492791LL); };
        for (const auto& n : nodes_) {
            int64_t x, y, z;
            cellOf(n.position, x, y, z);
            grid[key3(x, y, z)].push_back(n.index);
        }
        for (auto& n : nodes_) {
            int64_t x, y, z;
            cellOf(n.position, x, y, z);
            std::vector<int> near;
            for (int64_t dx = -1; dx <= 1; ++dx)
                for (int64_t dy = -1; dy <= 1; ++dy)
                    for (int64_t dz = -1; dz <= 1; ++dz) {
                        auto it = grid.find(key3(x + dx, y + dy, z + dz));
                        if (it == grid.end()) continue;
                        near.insert(near.end(), it->second.begin(), it->second.end());
                    }
            // Different cells can share a key3 value, so the same bucket may have been added
            // twice. Sorting and removing duplicates tests each candidate once, in index order;
            // nodes from far cells that share a bucket fall out at the distance check.
            std::sort(near.begin(), near.end());
            near.erase(std::unique(near.begin(), near.end()), near.end());
            for (int j : near) {
                if (j == n.index) continue;
                const float d = Dist(n.position, nodes_[j].position);
                if (d > maxDistance) continue;
                // The rule is asked for each direction separately: n to j here, and j to n when
                // the outer loop reaches j. It can therefore allow a join one way only.
                if (joinRule && !joinRule(n, nodes_[j])) continue;
                Connect(n.index, j, d);
            }
        }
    }
    Finish();
}

// Contract has to come first, because BuildTable reads the decision flags and segments it makes.
void PointGraph::Finish() {
    Contract();
    BuildTable();
    RebuildNodeLookup();
}

// Fills two d by d tables with a row per source and a column per goal: the route's cost and its
// first segment. compact_ maps a node index to its row, or -1 for nodes inside a chain. The tables
// stay empty if there are no decision nodes, more than maxTableNodes, or an unwalkable node, since
// the fill below does not look at walkable.
void PointGraph::BuildTable() {
    tableCost_.clear();
    nextSeg_.clear();
    compact_.assign(nodes_.size(), -1);
    std::vector<int> decisions;
    for (int i = 0; i < nodeCount(); ++i)
        if (decision_[i]) {
            compact_[i] = static_cast<int>(decisions.size());
            decisions.push_back(i);
        }
    const int d = static_cast<int>(decisions.size());
    if (d == 0 || d > maxTableNodes) return;
    for (const auto& n : nodes_)
        if (!n.walkable) return;
    tableCost_.assign(static_cast<size_t>(d) * d, kInf);
    nextSeg_.assign(static_cast<size_t>(d) * d, -1);
    // One Dijkstra per decision node over the segments; each reached node
    // remembers the first segment taken from the source.
    for (int si = 0; si < d; ++si) {
        float* cost = &tableCost_[static_cast<size_t>(si) * d];
        int* first = &nextSeg_[static_cast<size_t>(si) * d];
        MinQueue open;
        cost[si] = 0.0f;
        open.push({0.0f, si});
        while (!open.empty()) {
            const auto [cu, u] = open.top();
            open.pop();
            // A cheaper way to u was found after this entry was queued, so the entry is out of
            // date.
            if (cu > cost[u]) continue;
            for (int sg : outSegments_[decisions[u]]) {
                const Segment& seg = segments_[sg];
                const int v = compact_[seg.to];
                const float nc = cu + seg.cost;
                if (nc < cost[v]) {
                    cost[v] = nc;
                    // From source A with segment 0 to B and segment 1 from B to C, B gets first
                    // segment 0 and C inherits that 0 from B. The source's own entry stays -1.
                    first[v] = u == si ? sg : first[u];
                    open.push({nc, v});
                }
            }
        }
    }
}

// Folds each chain of nodes with one way in and one way out into a segment between two decision
// nodes, so searches skip the nodes in between. For each inner node it records the segment, the
// cost from the segment's start and the place in the inner list.
void PointGraph::Contract() {
    const int n = nodeCount();
    std::vector<int> in(n, 0);
    for (const auto& node : nodes_)
        for (const auto& c : node.connections) ++in[c.node];
    decision_.assign(n, false);
    // A node in the middle of a two-way corridor has two connections in and two out, so it counts
    // as a decision node.
    for (int i = 0; i < n; ++i) decision_[i] = !(in[i] == 1 && nodes_[i].connections.size() == 1);
    for (;;) {
        segments_.clear();
        outSegments_.assign(n, {});
        segmentOf_.assign(n, -1);
        offsetIn_.assign(n, 0.0f);
        positionIn_.assign(n, -1);
        for (int d = 0; d < n; ++d) {
            if (!decision_[d]) continue;
            for (const auto& c : nodes_[d].connections) {
                Segment s;
                s.from = d;
                s.cost = c.cost;
                int cur = c.node;
                const int id = static_cast<int>(segments_.size());
                // The walk ends because an inner node has a single way in, so a chain left from a
                // decision node cannot loop back into itself. With costs 2, 3 and 4 along A, p, q,
                // B, the offsets are 2 for p and 5 for q, and the segment costs 9.
                while (!decision_[cur]) {
                    segmentOf_[cur] = id;
                    offsetIn_[cur] = s.cost;
                    positionIn_[cur] = static_cast<int>(s.inner.size());
                    s.inner.push_back(cur);
                    const Connection& next = nodes_[cur].connections.front();
                    s.cost += next.cost;
                    cur = next.node;
                }
                s.to = cur;
                outSegments_[d].push_back(id);
                segments_.push_back(std::move(s));
            }
        }
        // A ring of single-way nodes has no decision node: make one and redo.
        auto orphan = std::find_if(segmentOf_.begin(), segmentOf_.end(), [&](int s) { return s < 0; });
        // On a ring 0, 1, 2 no walk starts, so node 0 is promoted and the next pass makes one
        // segment from 0 back to 0 with 1 and 2 inside. Each pass promotes one node, so separate
        // rings take a pass each.
        bool redo = false;
        for (int i = 0; i < n; ++i)
            if (!decision_[i] && segmentOf_[i] < 0) {
                decision_[i] = true;
                redo = true;
                break;
            }
        (void)orphan;
        if (!redo) break;
    }
    decisionCount_ = static_cast<int>(std::count(decision_.begin(), decision_.end(), true));
}

// Cells cover x and z only; height counts just in the distance test. The keys come from current
// positions, so the shift goes back to zero, and sorting puts the nodes of a cell side by side for
// the binary search in GetNearest.
void PointGraph::RebuildNodeLookup() {
    lookupShift_ = Int3();
    lookup_.clear();
    lookup_.reserve(nodes_.size());
    for (const auto& n : nodes_) {
        const int64_t cx = static_cast<int64_t>(std::floor(n.position.x / 1000.0 / lookupCell_));
        const int64_t cz = static_cast<int64_t>(std::floor(n.position.z / 1000.0 / lookupCell_));
        lookup_.push_back({CellKey(cx, cz), n.index});
    }
    std::sort(lookup_.begin(), lookup_.end());
}

// Returns the nearest walkable node, the lower index on a tie, or -1 if there is none. Small
// graphs, and those whose look-up does not match the node count, are scanned in full; others are
// searched in growing square rings of cells.
int PointGraph::GetNearest(const Vector3& point) const {
    const Int3 p = Int3::FromVector(point);
    int best = -1;
    float bestD = kInf;
    auto consider = [&](int i) {
        if (!nodes_[i].walkable) return;
        const float d = Dist(p, nodes_[i].position);
        if (d < bestD || (d == bestD && i < best)) {
            bestD = d;
            best = i;
        }
    };
    if (nodes_.size() < 64 || lookup_.size() != nodes_.size()) {
        for (const auto& n : nodes_) consider(n.index);
        return best;
    }
    int64_t cx, cz;
    if (lookupShift_ == Int3()) {
        cx = static_cast<int64_t>(std::floor(point.x / lookupCell_));
        cz = static_cast<int64_t>(std::floor(point.z / lookupCell_));
    } else {
        // The cells are those of the nodes where the look-up was built.
        cx = static_cast<int64_t>(std::floor((point.x - lookupShift_.x / 1000.0) / lookupCell_));
        cz = static_cast<int64_t>(std::floor((point.z - lookupShift_.z / 1000.0) / lookupCell_));
    }
    for (int r = 0; r <= 8; ++r) {
        for (int64_t dx = -r; dx <= r; ++dx)
            for (int64_t dz = -r; dz <= r; ++dz) {
                // Only the border of the square is new; the cells inside it were visited with a
                // smaller r.
                if (std::max(std::llabs(dx), std::llabs(dz)) != r) continue;
                const int64_t key = CellKey(cx + dx, cz + dz);
                // The -1 sorts before any node index, so the search lands on the first entry of
                // the cell.
                auto lo = std::lower_bound(lookup_.begin(), lookup_.end(), std::make_pair(key, -1));
                for (auto it = lo; it != lookup_.end() && it->first == key; ++it) consider(it->second);
            }
        // Everything beyond ring r lies at least r cells away on the ground.
        if (best >= 0 && bestD <= r * lookupCell_) return best;
    }
    // Reached when the nine rings gave no sure answer, for instance for a point far outside the
    // graph.
    for (const auto& n : nodes_) consider(n.index);
    return best;
}

// Each segment adds its inner nodes and its end but not its start, so joints are not doubled.
// Start 0 with segments 0 to 3 (inner 1, 2) and 3 to 5 gives 0, 1, 2, 3, 5.
std::vector<int> PointGraph::ExpandSegments(int startDecision, const std::vector<int>& segs) const {
    std::vector<int> out{startDecision};
    for (int s : segs) {
        out.insert(out.end(), segments_[s].inner.begin(), segments_[s].inner.end());
        out.push_back(segments_[s].to);
    }
    return out;
}

// Builds the route in three parts: the rest of the start's chain, whole segments between decision
// nodes, and the piece of the last chain up to the end. A chain can only be entered at its first
// node, so an end inside one is reached through the segment's from node. Invalid indexes and
// unreachable ends give an empty route.
std::vector<int> PointGraph::FindPath(int start, int end) const {
    const int n = nodeCount();
    if (start < 0 || end < 0 || start >= n || end >= n || decision_.size() != nodes_.size()) return {};
    // Walk the start's own chain up to its decision node.
    std::vector<int> head{start};
    int cur = start;
    while (!decision_[cur]) {
        if (cur == end) return head;
        cur = nodes_[cur].connections.front().node;
        head.push_back(cur);
        if (static_cast<int>(head.size()) > n) return {};
    }
    if (cur == end) return head;
    // The goal among the decision nodes: the end itself, or the decision
    // node its chain leaves from.
    const int goal = decision_[end] ? end : segments_[segmentOf_[end]].from;
    if (hasTable()) {
        // Recovers the row length from the table size; the 0.5 guards against a root just below a
        // whole number. Nine entries give 3.5, cut to 3.
        const int d = static_cast<int>(std::sqrt(static_cast<double>(nextSeg_.size())) + 0.5);
        const int gi = compact_[goal];
        std::vector<int> segs;
        for (int at = cur; at != goal;) {
            const int sg = nextSeg_[static_cast<size_t>(compact_[at]) * d + gi];
            if (sg < 0) return {};
            segs.push_back(sg);
            at = segments_[sg].to;
        }
        std::vector<int> middle = ExpandSegments(cur, segs);
        // head ends with cur and middle begins with it, so one of the two is left out.
        std::vector<int> out(head.begin(), head.end() - 1);
        out.insert(out.end(), middle.begin(), middle.end());
        if (!decision_[end]) {
            const Segment& last = segments_[segmentOf_[end]];
            // positionIn_ counts from 0, hence the + 1: with inner nodes 7, 8, 9 and end 8 at
            // position 1, the route gains 7 and 8.
            out.insert(out.end(), last.inner.begin(), last.inner.begin() + positionIn_[end] + 1);
        }
        return out;
    }
    const Int3 goalPos = nodes_[goal].position;
    std::vector<float> g(n, kInf);
    std::vector<int> via(n, -1);  // segment that reached the node
    std::vector<bool> closed(n, false);
    MinQueue open;
    g[cur] = 0.0f;
    // The queue is ordered by cost so far plus the straight line to the goal, which draws the
    // search toward it; g holds the cost alone.
    open.push({Dist(nodes_[cur].position, goalPos), cur});
    bool found = false;
    while (!open.empty()) {
        const int u = open.top().node;
        open.pop();
        if (closed[u]) continue;
        closed[u] = true;
        if (u == goal) {
            found = true;
            break;
        }
        for (int s : outSegments_[u]) {
            const Segment& seg = segments_[s];
            if (!nodes_[seg.to].walkable) continue;
            const float ng = g[u] + seg.cost;
            if (ng < g[seg.to]) {
                g[seg.to] = ng;
                via[seg.to] = s;
                open.push({ng + Dist(nodes_[seg.to].position, goalPos), seg.to});
            }
        }
    }
    if (!found) return {};
    std::vector<int> segs;
    // Follows the segments back from the goal to cur. If the two are the same node the list stays
    // empty, and the middle part is just cur.
    for (int v = goal; v != cur; v = segments_[via[v]].from) segs.push_back(via[v]);
    std::reverse(segs.begin(), segs.end());
    std::vector<int> middle = ExpandSegments(cur, segs);
    std::vector<int> out(head.begin(), head.end() - 1);
    out.insert(out.end(), middle.begin(), middle.end());
    if (!decision_[end]) {
        const Segment& last = segments_[segmentOf_[end]];
        out.insert(out.end(), last.inner.begin(), last.inner.begin() + positionIn_[end] + 1);
    }
    return out;
}

// Dijkstra over single connections, so targets inside chains need no special handling. Target
// indexes out of range, such as the -1 of GetNearest, are ignored, and a start that is itself a
// target gives a route of one node.
std::vector<int> PointGraph::FindPathToAny(int start, const std::vector<int>& targets) const {
    const int n = nodeCount();
    if (start < 0 || start >= n) return {};
    std::vector<bool> isTarget(n, false);
    bool any = false;
    for (int t : targets)
        if (t >= 0 && t < n) isTarget[t] = any = true;
    if (!any) return {};
    std::vector<float> g(n, kInf);
    std::vector<int> parent(n, -1);
    std::vector<bool> closed(n, false);
    MinQueue open;
    g[start] = 0.0f;
    open.push({0.0f, start});
    while (!open.empty()) {
        const int u = open.top().node;
        open.pop();
        if (closed[u]) continue;
        closed[u] = true;
        // Tested when the node leaves the queue, not when it is first reached, because only then
        // is its cost final. A target reached at cost 7 still loses to one found later at cost 5.
        if (isTarget[u]) {
            std::vector<int> out;
            for (int v = u; v >= 0; v = parent[v]) out.push_back(v);
            std::reverse(out.begin(), out.end());
            return out;
        }
        for (const auto& c : nodes_[u].connections) {
            if (!nodes_[c.node].walkable) continue;
            if (g[u] + c.cost < g[c.node]) {
                g[c.node] = g[u] + c.cost;
                parent[c.node] = u;
                open.push({g[c.node], c.node});
            }
        }
    }
    return {};
}

// Adds up the connection costs along the nodes. A pair without a connection makes the sum
// infinite, and a path of no nodes or one node costs 0.
float PointGraph::PathCost(const std::vector<int>& path) const {
    float sum = 0.0f;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        float step = kInf;
        for (const auto& c : nodes_[path[i]].connections)
            if (c.node == path[i + 1]) step = std::min(step, c.cost);
        sum += step;
    }
    return sum;
}

}  // namespace Platform::Pathfinding
