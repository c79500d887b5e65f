/*
 * Checks path search at two levels: a point graph on its own, and the component that fills one
 * from scene objects. The graph tests compare path costs, not node lists, with a plain Dijkstra,
 * since routes of equal cost may differ. The component tests place tagged objects, add links and
 * call Scan before they ask for a path, because the node indices come from that scan. Seeker
 * requests are answered during Frame, so their results are checked after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <queue>
#include <random>

#include "platform/pathfinding/node_link.h"
#include "platform/pathfinding/path_finder.h"
#include "support/engine_fixture.h"

using namespace Platform;
using namespace Platform::Pathfinding;

namespace {

// Cheapest cost by a plain Dijkstra over every node.
float BruteCost(const PointGraph& g, int s, int t) {
    std::vector<float> d(g.nodeCount(), INFINITY);
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> q;
    d[s] = 0;
    q.push({0, s});
    while (!q.empty()) {
        auto [du, u] = q.top();
        q.pop();
        // An improved node is pushed again, not updated in place, so one lowered from 9 to 5 sits
        // in the queue twice. The entry with 9 surfaces later and is dropped here.
        if (du > d[u]) continue;
        for (auto& c : g.node(u).connections)
            if (du + c.cost < d[c.node]) {
                d[c.node] = du + c.cost;
                q.push({d[c.node], c.node});
            }
    }
    return d[t];
}

// Roads of single-way chains between a few junctions, plus a ring with no
// junction at all, laid out on a plane.
PointGraph RandomRoads(unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> pos(0.0f, 2000.0f);
    PointGraph g;
    const int junctions = 6;
    for (int j = 0; j < junctions; ++j) g.AddNode(Vector3(pos(rng), 0, pos(rng)));
    for (int k = 0; k < 10; ++k) {
        const int a = rng() % junctions, b = rng() % junctions;
        if (a == b) continue;
        int prev = a;
        const int inner = rng() % 5;
        const Vector3 pa = g.node(a).position.ToVector(), pb = g.node(b).position.ToVector();
        // With inner = 3 the nodes lie at 1/4, 1/2 and 3/4 of the way, each pushed 0, 30 or 60
        // along z. With inner = 0 the junctions are linked directly.
        for (int i = 1; i <= inner; ++i) {
            const int n = g.AddNode(Vector3::Lerp(pa, pb, i / (inner + 1.0f)) + Vector3(0, 0, 30.0f * (rng() % 3)));
            g.Connect(prev, n);
            prev = n;
        }
        g.Connect(prev, b);
    }
    // Nothing links the ring to the roads, so pairs across the two give the unreachable case.
    const int r0 = g.AddNode(Vector3(-500, 0, 0)), r1 = g.AddNode(Vector3(-500, 0, 100)), r2 = g.AddNode(Vector3(-400, 0, 50));
    g.Connect(r0, r1);
    g.Connect(r1, r2);
    g.Connect(r2, r0);
    g.Finish();
    return g;
}

}  // namespace

TEST(PointGraph, ContractedSearchMatchesPlainDijkstraEverywhere) {
    for (unsigned seed : {1u, 2u, 3u, 7u})
    for (int table : {0, 2048}) {
        PointGraph g = RandomRoads(seed);
        // The limit takes effect at the next Finish, hence a second call after the one in
        // RandomRoads. A graph here has at most 6 + 10 * 4 + 3 = 49 nodes, so 2048 admits the
        // table and 0 rules it out.
        g.maxTableNodes = table;
        g.Finish();
        ASSERT_EQ(g.hasTable(), table > 0);
        ASSERT_LT(g.decisionNodeCount(), g.nodeCount()) << "chains are contracted";
        for (int s = 0; s < g.nodeCount(); ++s)
            for (int t = 0; t < g.nodeCount(); ++t) {
                const float best = BruteCost(g, s, t);
                const auto path = g.FindPath(s, t);
                if (std::isinf(best)) {
                    EXPECT_TRUE(path.empty()) << seed << ": " << s << "->" << t;
                    continue;
                }
                ASSERT_FALSE(path.empty()) << seed << ": " << s << "->" << t;
                EXPECT_EQ(path.front(), s);
                EXPECT_EQ(path.back(), t);
                EXPECT_NEAR(g.PathCost(path), best, 1e-2f) << seed << ": " << s << "->" << t;
            }
    }
}

TEST(PointGraph, MultiTargetTakesTheCheapestReachableTarget) {
    PointGraph g;
    for (int i = 0; i < 5; ++i) g.AddNode(Vector3(100.0f * i, 0, 0));
    for (int i = 0; i + 1 < 5; ++i) g.Connect(i, i + 1);
    // In space the island lies between nodes 0 and 1, but it has no links, so closeness must not
    // make it reachable. Every route to 4 runs through 2, which makes 2 the cheaper target though
    // it is listed second.
    const int island = g.AddNode(Vector3(50, 0, 0));
    g.Finish();
    EXPECT_EQ(g.FindPathToAny(0, {4, 2, island}), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(g.FindPathToAny(0, {island}).empty());
    EXPECT_TRUE(g.FindPath(4, 0).empty()) << "links are one-way";
}

class PathFinderTest : public TestSupport::EngineTest {
protected:
    GameObject* Node(const std::string& name, const Vector3& p, const std::string& tag = "NavigationNode") {
        GameObject* go = GameObject::Create(name);
        go->SetTag(tag);
        go->transform()->SetPosition(p);
        return go;
    }
    void Link(GameObject* from, GameObject* to) { from->AddComponent<NodeLink>()->end = to; }
};

TEST_F(PathFinderTest, ScanCollectsTaggedNodesLinksAndJoinsWithinTheRadius) {
    GameObject* host = GameObject::Create("PathFinder");
    auto* finder = host->AddComponent<PathFinder>();
    // Two "chunks": a0 -> a1 by link, b0 -> b1 by link; a1 sits 2 m from b0.
    GameObject* a0 = Node("a0", {0, 0, 0});
    GameObject* a1 = Node("a1", {0, 0, 100});
    GameObject* b0 = Node("b0", {0, 0, 102});
    GameObject* b1 = Node("b1", {0, 0, 200});
    // The stray is 1 m from both a1 and b0, inside the join radius, so its tag is what keeps it
    // out of the node count below.
    Node("stray", {0, 0, 101}, "Untagged");
    Link(a0, a1);
    Link(b0, b1);
    finder->graph.maxDistance = 4.0f;
    // From a1 to b0 the rule holds ('1', then '0') and from b0 to a1 it does not, so the 2 m gap
    // is joined in one direction.
    finder->graph.joinRule = [](const GraphNode& from, const GraphNode& to) {
        return from.gameObject->name().back() == '1' && to.gameObject->name().back() == '0';
    };
    int scans = 0;
    finder->OnLatePostScan.Add([&] { ++scans; });
    finder->Scan();
    EXPECT_EQ(scans, 1);
    ASSERT_EQ(finder->graph.nodeCount(), 4);
    const auto& g = finder->graph;
    const auto path = g.FindPath(g.NodeOf(a0), g.NodeOf(b1));
    EXPECT_EQ(path, (std::vector<int>{g.NodeOf(a0), g.NodeOf(a1), g.NodeOf(b0), g.NodeOf(b1)}));
    EXPECT_TRUE(g.FindPath(g.NodeOf(b1), g.NodeOf(a0)).empty()) << "the join rule keeps it one-way";
}

TEST_F(PathFinderTest, SeekerAnswersInALaterFrameAndReportsBusyAndFailures) {
    GameObject* host = GameObject::Create("PathFinder");
    auto* finder = host->AddComponent<PathFinder>();
    auto* seeker = host->AddComponent<Seeker>();
    GameObject* a = Node("a", {0, 0, 0});
    GameObject* b = Node("b", {0, 0, 300});
    Node("c", {900, 0, 0});
    Link(a, b);
    finder->Scan();

    int calls = 0;
    std::shared_ptr<Path> got;
    // Neither point is on a node: the start is nearest to a and the goal to b, so the path ends at
    // z = 300, not 290.
    auto req = seeker->StartPath({1, 0, 1}, {0, 0, 290}, [&](const std::shared_ptr<Path>& p) {
        ++calls;
        got = p;
    });
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(seeker->IsDone());
    Frame();
    ASSERT_EQ(calls, 1);
    EXPECT_TRUE(seeker->IsDone());
    EXPECT_FALSE(got->error);
    EXPECT_EQ(got->state, PathCompleteState::Complete);
    ASSERT_EQ(got->vectorPath.size(), 2u);
    EXPECT_EQ(got->path.front()->gameObject.get(), a);
    EXPECT_FLOAT_EQ(got->vectorPath.back().z, 300.0f);

    // A newer request drops the running one; an unreachable target fails.
    int dropped = 0;
    seeker->StartPath({0, 0, 0}, {0, 0, 300}, [&](const std::shared_ptr<Path>&) { ++dropped; });
    auto failing = seeker->StartPath({0, 0, 0}, {900, 0, 0}, [&](const std::shared_ptr<Path>& p) { got = p; });
    Frame();
    // The replaced request's callback is not run at all, not even with an error.
    EXPECT_EQ(dropped, 0);
    EXPECT_TRUE(got->error);
    EXPECT_EQ(got->state, PathCompleteState::Error);

    auto multi = seeker->StartMultiTargetPath({0, 0, 0}, {{900, 0, 0}, {0, 0, 300}});
    Frame();
    // chosenTarget is an index into the target list, not a node: entry 0 is the unlinked c, entry
    // 1 is b.
    EXPECT_EQ(multi->chosenTarget, 1);
}

TEST_F(PathFinderTest, MovedNodesAreFoundAtTheirNewPlaceAfterARebuild) {
    GameObject* host = GameObject::Create("PathFinder");
    auto* finder = host->AddComponent<PathFinder>();
    for (int i = 0; i < 100; ++i) Node("n" + std::to_string(i), {50.0f * i, 0, 0});
    finder->Scan();
    auto& g = finder->graph;
    const Int3 shift = Int3::FromVector({-2500, 0, 1000});
    for (int i = 0; i < g.nodeCount(); ++i) g.SetNodePosition(i, g.node(i).position + shift);
    finder->RebuildNodeLookup();
    // Node 50 moves from x = 2500 to 0. For the next query node 0, now at x = -2500, is 20 off in
    // x and 10 in z, while node 1 is 30 off in x.
    EXPECT_EQ(g.GetNearest({0, 0, 1000}), 50);
    EXPECT_EQ(g.GetNearest({-2480, 0, 990}), 0);
    // 50 * 99 - 2500 = 2450 is held as 2450000, so Int3 has 1000 steps to a world unit.
    EXPECT_EQ(g.node(99).position, Int3(2450000, 0, 1000000));
}
