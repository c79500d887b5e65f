#pragma once
// A graph of points for route searches: nodes collected from tagged scene
// objects, one-way links carried by node objects, and joins between nodes
// that lie within a radius of each other.
//
// Costs are fixed when the graph is scanned (a node's later moves shift the
// whole graph together, so distances stay what they were). At scan time the
// graph also contracts every chain of nodes with a single way in and a
// single way out into one edge between the decision nodes at its ends; a
// search walks those edges instead of every node on a long road. When the
// decision nodes are few enough, the cheapest way between every pair of
// them is tabled once at scan time, and a route is then read off the table.
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Platform::Pathfinding {

// A position in thousandths of a metre.
struct Int3 {
    int32_t x = 0, y = 0, z = 0;
    static constexpr float Precision = 1000.0f;
    Int3() = default;
    Int3(int32_t x_, int32_t y_, int32_t z_) : x(x_), y(y_), z(z_) {}
    static Int3 FromVector(const Vector3& v);
    Vector3 ToVector() const { return {x / Precision, y / Precision, z / Precision}; }
    bool operator==(const Int3& o) const { return x == o.x && y == o.y && z == o.z; }
    Int3 operator+(const Int3& o) const { return {x + o.x, y + o.y, z + o.z}; }
};

struct Connection {
    int node = -1;
    float cost = 0.0f;  // metres
};

struct GraphNode {
    int index = -1;
    Int3 position;
    Ref<GameObject> gameObject;  // the object the node stands for (may be none)
    std::string tag;
    bool walkable = true;
    std::vector<Connection> connections;  // outgoing
};

class PointGraph {
public:
    // ---- settings (scene data of the graph) ----
    std::string searchTag = "NavigationNode";
    // Nodes closer than this (metres, 3D) are joined; 0 joins nothing.
    float maxDistance = 0.0f;
    // Optional rule on a join from one node to another (both directions are
    // asked separately); none joins every pair within the radius.
    std::function<bool(const GraphNode& from, const GraphNode& to)> joinRule;

    // ---- building ----
    // Collects the active objects tagged searchTag (creation order), their
    // node links and the radius joins.
    void Scan();
    // A node by hand (for graphs built without a scene); returns its index.
    int AddNode(const Vector3& position, const std::string& tag = {}, GameObject* object = nullptr);
    // A one-way edge with a cost (negative: the straight-line distance).
    void Connect(int from, int to, float cost = -1.0f);
    // Contracts the chains and builds the node look-up. Scan calls it; a
    // graph built by hand calls it once its edges are in.
    void Finish();
    void Clear();

    // ---- nodes ----
    const std::vector<GraphNode>& nodes() const { return nodes_; }
    GraphNode& node(int i) { return nodes_[i]; }
    const GraphNode& node(int i) const { return nodes_[i]; }
    int nodeCount() const { return static_cast<int>(nodes_.size()); }
    // The node standing for a scene object, -1 for none.
    int NodeOf(const GameObject* object) const;
    void SetNodePosition(int i, const Int3& position) { nodes_[i].position = position; }
    // Rebuilds the spatial look-up after nodes moved.
    void RebuildNodeLookup();
    // Every node has moved by the same delta since the look-up was built or
    // last shifted: the look-up follows without being rebuilt (a world shift
    // moves the whole graph).
    void ShiftNodeLookup(const Int3& delta) { lookupShift_ = lookupShift_ + delta; }
    // The nearest walkable node to a point, -1 in an empty graph.
    int GetNearest(const Vector3& point) const;

    // ---- searches (node indices; empty when there is no way) ----
    // The cheapest route from start to end, on the contracted graph.
    std::vector<int> FindPath(int start, int end) const;
    // The cheapest route from start to whichever target is cheapest to reach.
    std::vector<int> FindPathToAny(int start, const std::vector<int>& targets) const;
    float PathCost(const std::vector<int>& path) const;

    // How many decision nodes the contraction kept (for diagnostics).
    int decisionNodeCount() const { return decisionCount_; }
    // Largest decision-node count for which the pair table is made.
    int maxTableNodes = 2048;
    bool hasTable() const { return !nextSeg_.empty(); }
    // A walkable flag changed after scanning: Finish() again.

private:
    struct Segment {      // a chain from one decision node to the next
        int from = -1;    // decision node
        int to = -1;      // decision node at the end
        float cost = 0.0f;
        std::vector<int> inner;  // nodes strictly between, in order
    };
    void Contract();
    std::vector<int> ExpandSegments(int startDecision, const std::vector<int>& segs) const;

    std::vector<GraphNode> nodes_;
    std::vector<bool> decision_;
    std::vector<Segment> segments_;
    std::vector<std::vector<int>> outSegments_;  // per decision node
    // Per non-decision node: its segment and the cost from the segment's
    // start to the node.
    std::vector<int> segmentOf_;
    std::vector<float> offsetIn_;
    std::vector<int> positionIn_;  // index in the segment's inner list
    int decisionCount_ = 0;
    void BuildTable();
    std::vector<int> compact_;     // node -> decision index, -1 for others
    std::vector<float> tableCost_; // [from * D + to]
    std::vector<int> nextSeg_;     // first segment of the cheapest way, -1 none

    // Spatial hash of the nodes (cells of lookupCell_ metres on x/z).
    float lookupCell_ = 100.0f;
    std::vector<std::pair<int64_t, int>> lookup_;  // (cell key, node), sorted
    Int3 lookupShift_;  // how far every node moved since lookup_ was built
};

}  // namespace Platform::Pathfinding
