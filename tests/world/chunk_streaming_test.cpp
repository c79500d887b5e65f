#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/collider.h"
#include "world_fixture.h"

using namespace Platform;
using namespace WorldTest;

// The streaming pass looks only at the chunks near the current one and at
// those it left enabled: after every entry and shift the whole map must be
// as a pass over every chunk leaves it.
class ChunkStreaming : public WorldFixture {
protected:
    // Every chunk enabled exactly when within reach of the current one, its
    // portal boxes in the physics world exactly then, the active list in
    // map order; every chunk the route-line passes skip is idle.
    void ExpectAsAFullPass(const char* when) {
        const Vector3 o = world->currentChunck->transform()->position();
        std::vector<Chunck*> inReach;
        for (const auto& c : world->chuncks) {
            const Vector3 p = c->transform()->position();
            const float dx = p.x - o.x, dz = p.z - o.z;
            const bool near = std::sqrt(dx * dx + dz * dz) <= static_cast<float>(world->checkDistance);
            if (near) inReach.push_back(c.get());
            ASSERT_EQ(c->IsEnable(), near) << when << " chunk " << c->data.id;
            ASSERT_EQ(c->portalsLive(), near) << when << " chunk " << c->data.id;
            for (const auto& node : c->portals)
                if (auto* box = node->GetComponent<BoxCollider>()) ASSERT_EQ(box->enabled(), near) << when;
        }
        ASSERT_EQ(world->activeChuncks.size(), inReach.size()) << when;
        for (size_t i = 0; i < inReach.size(); ++i) EXPECT_EQ(world->activeChuncks[i].get(), inReach[i]) << when;
        const auto visited = world->MinimapChuncks();
        for (const auto& c : world->chuncks)
            if (std::find(visited.begin(), visited.end(), c.get()) == visited.end())
                ASSERT_TRUE(c->MinimapIdle()) << when << " chunk " << c->data.id << " skipped but not idle";
    }
};

TEST_F(ChunkStreaming, EveryEntryAndShiftLeavesTheMapAsAFullPassDoes) {
    Build();
    ScanGraph();
    Chunck* start = hub->GetChunck(1, 0);
    Chunck* goal = hub->GetChunck(2, 0);
    ASSERT_TRUE(start && goal);
    GameObject* endMarker = goal->NavStop();
    nav->SetStartAndEnd(start->NavStart(), endMarker);
    vehicle->transform()->SetPosition(start->NavStart()->transform()->position());
    Seconds(2 * kFrame);  // the portal boxes are put on at their triggers' start
    world->UpdateChunck(nullptr);
    ASSERT_EQ(world->currentChunck.get(), start);
    ExpectAsAFullPass("start");

    // A chunk far off enabled outside the pass (as a spawn point's chunk is)
    // is disabled by the next pass.
    Chunck* far = nullptr;
    for (const auto& c : world->chuncks)
        if (Vector3::Distance(c->transform()->position(), start->transform()->position()) > 5000.0f) far = c.get();
    ASSERT_NE(far, nullptr);
    far->SetEnable(true);

    auto route = RouteNow(start->NavStart()->transform()->position(), endMarker->transform()->position());
    ASSERT_FALSE(route->error);
    std::vector<Ref<GameObject>> entries;
    for (size_t i = 1; i < route->path.size(); ++i) {
        GameObject* n = route->path[i]->gameObject.get();
        if (n->name().find("_enter") != std::string::npos) entries.push_back(n);
    }
    ASSERT_GT(entries.size(), 6u);
    for (size_t k = 0; k < 6; ++k) {
        GameObject* node = entries[k].get();
        vehicle->transform()->SetPosition(node->transform()->position());
        vehicle->transform()->SetRotation(node->transform()->rotation());
        ASSERT_TRUE(node->GetComponent<ChunckEnterTrigger>()->Pass(vehicle->transform())) << k;
        if (k == 0) EXPECT_FALSE(far->IsEnable());
        ExpectAsAFullPass("entry");
        Seconds(1.05);  // the shift and the new route
        ExpectAsAFullPass("shift");
        // The route's lines are shown, and only on chunks the passes visit.
        size_t shown = 0;
        for (const auto& c : world->chuncks)
            for (const auto& [link, line] : c->miniPaths)
                if (line && line->activeSelf()) ++shown;
        EXPECT_GT(shown, 0u) << k;
    }
}
