// A graph moved as a whole (the world shifting its origin) keeps its spatial
// look-up: the nearest node to any point is the one a graph built at the
// moved positions finds, for shifts across cell borders and back.
#include <gtest/gtest.h>

#include <random>

#include "platform/pathfinding/point_graph.h"

using namespace Platform;
using namespace Platform::Pathfinding;

namespace {

TEST(PointGraphShift, AShiftedLookUpFindsTheNodesARebuiltOneFinds) {
    std::mt19937 rng(24);
    std::uniform_real_distribution<float> spread(-3000.0f, 3000.0f);
    std::vector<Vector3> at;
    for (int i = 0; i < 600; ++i) at.push_back({spread(rng), spread(rng) * 0.01f, spread(rng)});
    PointGraph moved;
    for (const Vector3& p : at) moved.AddNode(p);
    moved.Finish();

    Int3 total;
    for (const Vector3 shift : {Vector3(-234.567f, 0.0f, 187.654f), Vector3(50.001f, 2.0f, -321.0f),
                                Vector3(184.566f, -2.0f, 133.346f)}) {
        const Int3 step = Int3::FromVector(shift);
        total = total + step;
        for (int i = 0; i < moved.nodeCount(); ++i) moved.SetNodePosition(i, moved.node(i).position + step);
        moved.ShiftNodeLookup(step);

        PointGraph rebuilt;
        for (const auto& n : moved.nodes()) rebuilt.AddNode(n.position.ToVector());
        rebuilt.Finish();
        for (int q = 0; q < 400; ++q) {
            const Vector3 p = Vector3(spread(rng), 0.0f, spread(rng)) + total.ToVector();
            ASSERT_EQ(moved.GetNearest(p), rebuilt.GetNearest(p)) << "query " << q;
        }
    }
}

}  // namespace
