/*
 * Checks the chunk world from map data to scenery: which chunks a pass enables, how the world
 * shifts back to the origin, what a broken template or repeated id does, and how environments and
 * lamps are loaded and retired over frames. Most cases make a small map with GridMap, build it
 * through the fixture and then drive the manager or a chunk by hand, moving time with Seconds or
 * Frame. Environments are built at once unless a case turns on UseLoadAsyc, after which the exact
 * number of frames matters. The last two tests check static geometry functions without a map.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/asset_errors.h"
#include "platform/core/time.h"
#include "world/env_reference.h"
#include "world/world_templates.h"
#include "world_fixture.h"

using namespace Platform;
using namespace WorldTest;

namespace {
// A map of plain chunks at the given cells (x, z, altitude), all straight
// roads along z, with the shipped themes.
std::shared_ptr<RoadNetworkDB> GridMap(const std::vector<std::tuple<int, int, int>>& cells, const std::string& theme = "Chunks/Road") {
    auto db = std::make_shared<RoadNetworkDB>();
    db->chunckThemeDatas.push_back({0, ChunckType::Road, theme});
    db->chunckThemeDatas.push_back({401, ChunckType::Road_X, "Chunks/City_Road_X"});
    LayerData layer;
    int id = 1;
    for (auto [x, z, alt] : cells) {
        ChunckData d;
        // Ids count from 1 in the order of the cells, so the chunk of cells[i] is GetChunck(i +
        // 1).
        d.id = id++;
        d.themeId = 0;
        // Positions are in cells, not metres: one cell is 500 m, and one step of altitude is 25 m.
        d.position = Vector3(static_cast<float>(x), 0, static_cast<float>(z));
        d.altitude = alt;
        d.scale = Vector3::one;
        d.neighborChuncks = {-1, -1};
        // Layers refer to chunks by index in chunckDatas, not by id. Taking the size before the
        // push below gives this chunk's own index.
        layer.chuncks.push_back(static_cast<int>(db->chunckDatas.size()));
        db->chunckDatas.push_back(d);
    }
    db->layerDatas.push_back(layer);
    return db;
}
}  // namespace

class ChunkWorld : public WorldFixture {};

TEST_F(ChunkWorld, StreamingRadiusTakesThirteenCellsWhateverTheirAltitude) {
    std::vector<std::tuple<int, int, int>> cells;
    for (int x = -3; x <= 3; ++x)
        for (int z = -3; z <= 3; ++z) cells.push_back({x, z, 0});
    cells.push_back({0, 0, 3});   // above the centre
    cells.push_back({0, 2, -2});  // 1000 m away and below
    Build(GridMap(cells));
    // z runs fastest in the loops above, so cell (0, 0) has index 3 * 7 + 3 = 24 and id 25.
    Chunck* centre = world->GetChunck(static_cast<int>(3 * 7 + 3) + 1);
    ASSERT_EQ(centre->data.position, Vector3(0, 0, 0));
    world->UpdateChunck(centre);
    std::set<std::pair<int, int>> enabled;
    int count = 0;
    for (auto& c : world->chuncks)
        if (c->IsEnable()) {
            ++count;
            // The altitude is left out of the key, so stacked chunks fall together: 15 chunks are
            // enabled but only 13 cells. Those are the cells with x * x + z * z of at most 4,
            // which is 1000 m at 500 m a cell.
            enabled.insert({static_cast<int>(c->data.position.x), static_cast<int>(c->data.position.z)});
        }
    EXPECT_EQ(count, 15);
    EXPECT_EQ(enabled.size(), 13u);
    EXPECT_TRUE(enabled.count({2, 0}));   // exactly 1000 m
    EXPECT_FALSE(enabled.count({2, 1}));  // 1118 m
    EXPECT_EQ(world->activeChuncks.size(), 15u);
    for (auto& c : world->activeChuncks) EXPECT_NE(c->EnvRef(), nullptr);

    // With no chunk given, the one nearest the vehicle becomes current;
    // ties go to the earlier chunk.
    vehicle->transform()->SetPosition({750, 0, 0});
    world->UpdateChunck(nullptr);
    EXPECT_EQ(world->currentChunck->data.position, Vector3(1, 0, 0));
    // Without a vehicle nothing changes.
    host.vehicle.vehicle = nullptr;
    world->UpdateChunck(centre);
    EXPECT_EQ(world->currentChunck->data.position, Vector3(1, 0, 0));
    EXPECT_TRUE(Debug::HistoryContains("UpdateChunck 11"));
}

TEST_F(ChunkWorld, TwoEntriesWithinASecondShiftOnceOntoTheSecond) {
    Build(GridMap({{0, 0, 0}, {0, 1, 0}, {0, 2, 1}}));
    vehicle->transform()->SetPosition({0, 0, 600});
    world->DelayMoveWorld(world->GetChunck(2));
    Seconds(0.5);
    // The second entry starts the second's wait again. At 1.4 s the first request alone would have
    // shifted the world, yet nothing has moved; at 1.6 s, 1.1 s after this entry, it has.
    world->DelayMoveWorld(world->GetChunck(3));
    Seconds(0.9);
    EXPECT_EQ(world->offsetTotal, Vector3::zero);
    Seconds(0.2);
    EXPECT_EQ(host.display.timeScaleChecks.size(), 2u);
    // Chunk 3 stands at cell z 2 and altitude 1, that is (0, 25, 1000), and the shift is the
    // negative of that. The vehicle moves with it, from 600 to -400.
    EXPECT_EQ(world->offsetTotal, Vector3(0, -25, -1000));
    EXPECT_LT(world->GetChunck(3)->transform()->position().magnitude(), 1e-3f);
    EXPECT_NEAR(vehicle->transform()->position().z, -400.0f, 1e-3f);
    Seconds(2.0);
    EXPECT_EQ(world->offsetTotal, Vector3(0, -25, -1000)) << "shifted once";
}

TEST_F(ChunkWorld, PendingShiftDiesWithItsScene) {
    Build(GridMap({{0, 0, 0}, {0, 1, 0}}));
    vehicle->transform()->SetPosition({0, 0, 600});
    world->DelayMoveWorld(world->GetChunck(2));
    // The wait belongs to the manager, so destroying its object before the second is over cancels
    // the shift and the vehicle keeps its place.
    Object::Destroy(world->gameObject());
    Seconds(2.0);
    EXPECT_EQ(vehicle->transform()->position(), Vector3(0, 0, 600));
}

TEST_F(ChunkWorld, BrokenOrMissingTemplateIsLoggedAndLeftOut) {
    auto db = GridMap({{0, 0, 0}, {0, 1, 0}});
    db->chunckThemeDatas.push_back({7, ChunckType::Road, "Chunks/NoSuchChunk"});
    // Chunk 2 now uses a theme that is listed but whose template does not exist, a different
    // failure from the missing theme below.
    db->chunckDatas[1].themeId = 7;
    ChunckData untyped;
    untyped.id = 9;
    untyped.type = ChunckType::Road_Y;
    untyped.themeId = -1;
    untyped.scale = Vector3::one;
    untyped.position = Vector3(3, 0, 0);
    db->chunckDatas.push_back(untyped);
    db->chunckThemeDatas.push_back({600, ChunckType::Road_Y, "Chunks/Road_Y"});
    // The added chunk is the third entry, index 2. A chunk that no layer lists would not be built.
    db->layerDatas[0].chuncks.push_back(2);
    Build(db);
    EXPECT_TRUE(Debug::HistoryContains("path = Chunks/NoSuchChunk is null"));
    // Chunks 1 and 9 remain: one broken template costs its own chunk and does not stop the load.
    EXPECT_EQ(world->chuncks.size(), 2u);
    EXPECT_EQ(world->GetChunck(2), nullptr);
    // A Road_Y chunk without a theme builds from its type's default theme.
    ASSERT_NE(world->GetChunck(9), nullptr);
    EXPECT_TRUE(Debug::HistoryContains("积木id=9theme未配置"));
    EXPECT_EQ(world->GetChunck(9)->slots.size(), 3u);
}

TEST_F(ChunkWorld, RepeatedIdsAndLayersFollowTheRules) {
    auto db = GridMap({{0, 0, 0}, {0, 1, 0}});
    LayerData hidden;
    hidden.isShow = false;
    hidden.chuncks = {0};
    db->layerDatas.push_back(hidden);
    LayerData again;
    again.chuncks = {1};
    db->layerDatas.push_back(again);
    Build(db);
    // The first layer gives two chunks, the hidden one none and the last one builds index 1 again,
    // which makes three.
    EXPECT_EQ(world->chuncks.size(), 3u) << "a hidden layer adds nothing, a second shown one builds again";
    ASSERT_EQ(world->debugChuncks.size(), 2u);
    // Id 2 now exists twice, and a lookup by id gives the first of the two.
    EXPECT_EQ(world->GetChunck(2), world->debugChuncks[0].get());
}

// The chunk's template: slots, portals and links.
TEST_F(ChunkWorld, TemplatesCarryTheirPortalsAndLinks) {
    struct Case {
        const char* path;
        size_t slots;
        size_t links;
    };
    // With two or three slots the links number slots * (slots - 1): 2 and 6. Road_X has 16, as
    // many as pairing each of its four enter nodes with each exit node, the same slot's included.
    for (const Case& c : {Case{"Chunks/Road", 2, 2}, Case{"Chunks/Road_T", 3, 6}, Case{"Chunks/Road_X", 4, 16},
                          Case{"Chunks/Road_Y", 3, 6}, Case{"Chunks/Road_90", 2, 2}}) {
        GameObject* go = WorldTemplates::InstantiateChunk(c.path);
        ASSERT_NE(go, nullptr) << c.path;
        Chunck* ck = go->GetComponent<Chunck>();
        EXPECT_EQ(ck->slots.size(), c.slots) << c.path;
        // Portals come in pairs by slot: index 2 * i is the enter node of slot i and 2 * i + 1 its
        // exit node.
        EXPECT_EQ(ck->portals.size(), 2 * c.slots) << c.path;
        EXPECT_EQ(ck->miniPaths.size(), c.links) << c.path;
        EXPECT_EQ(ck->splines.size(), c.links) << c.path;
        // Enter node 8 m right of the slot and 1 m in; exit 8 m left.
        const Transform* slot = ck->slots[0]->transform();
        const Vector3 enter = ck->portals[0]->transform()->position();
        const Vector3 exit = ck->portals[1]->transform()->position();
        EXPECT_LT(Vector3::Distance(enter, slot->position() + slot->right() * 8.0f + slot->forward()), 1e-3f);
        EXPECT_LT(Vector3::Distance(exit, slot->position() - slot->right() * 8.0f + slot->forward()), 1e-3f);
        EXPECT_EQ(ck->portals[0]->tag(), "NavigationNode");
        // Each spline runs from its link's enter node to the link's end.
        for (size_t k = 0; k < ck->miniPaths.size(); ++k) {
            // miniPaths and splines run in parallel, so index k must mean the same link in both.
            auto* link = ck->miniPaths[k].first.get();
            EXPECT_LT(Vector3::Distance(ck->splines[k]->GetPoint(0), link->transform()->position()), 0.01f);
            EXPECT_LT(Vector3::Distance(ck->splines[k]->GetPoint(1), link->end->transform()->position()), 0.01f);
        }
        Object::DestroyImmediate(go);
    }
    EXPECT_EQ(WorldTemplates::InstantiateChunk("Chunks/NoSuchChunk"), nullptr);
}

// The map's load reads its environments ahead; one that is missing is
// still reported, naming its file, when a chunk first builds it.
TEST_F(ChunkWorld, AMissingEnvironmentReadAheadIsStillReportedWhenBuilt) {
    // The error list is shared by the whole process. It is cleared here so that the count is this
    // case's own, and again at the end so that the expected error does not reach other tests.
    AssetErrors::Clear();
    WorldTemplates::Warm("Envs/env_NoSuchEnv");
    EXPECT_TRUE(AssetErrors::All().empty());
    EXPECT_EQ(WorldTemplates::InstantiateEnv("Envs/env_NoSuchEnv"), nullptr);
    // Exactly one entry: reading ahead stays silent, and the build does the reporting.
    ASSERT_EQ(AssetErrors::All().size(), 1u);
    EXPECT_NE(AssetErrors::All()[0].find("env_NoSuchEnv"), std::string::npos) << AssetErrors::All()[0];
    AssetErrors::Clear();
}

TEST_F(ChunkWorld, EnablingTwiceLoadsOnceAndDisablingWhileLoadingAttachesNothing) {
    Build(GridMap({{0, 0, 0}}));
    Chunck* ck = world->GetChunck(1);
    ck->SetEnable(true);
    // Kept to compare identity, since a second enable must leave the same object in place and not
    // load an equal one.
    Object* first = ck->env.get();
    ck->SetEnable(true);
    EXPECT_EQ(ck->env.get(), first);
    ck->SetEnable(false);
    EXPECT_EQ(ck->env.get(), nullptr);
    EXPECT_FALSE(ck->pivot->activeSelf());

    world->UseLoadAsyc = true;
    ck->SetEnable(true);
    EXPECT_EQ(ck->env.get(), nullptr) << "loads over frames";
    // Switched off and on again before the load has finished. The abandoned load must attach
    // nothing, so that three frames later there is one environment, initialised once.
    ck->SetEnable(false);
    ck->SetEnable(true);
    Frame(3);
    ASSERT_NE(ck->EnvRef(), nullptr);
    EXPECT_EQ(ck->EnvRef()->initCount(), 1);
    EXPECT_EQ(ck->pivot->GetComponentsInChildren<EnvReference>(true).size(), 1u) << "one environment";
    ck->SetEnable(false);
    ck->SetEnable(true);
    // The last call decides: after on, off, on and off again, no environment may turn up late.
    ck->SetEnable(false);
    Frame(3);
    EXPECT_EQ(ck->env.get(), nullptr);
}

TEST_F(ChunkWorld, LeavingScenerySleepsAtOnceAndGoesInAFrameThatBuildsNone) {
    Build(GridMap({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}));
    Chunck* a = world->GetChunck(1);
    Chunck* b = world->GetChunck(2);
    Chunck* c = world->GetChunck(3);
    a->SetEnable(true);
    b->SetEnable(true);
    // A Ref reads as null once its object is destroyed, which tells an environment that is asleep
    // from one that is gone. The chunk's own env is cleared in both cases.
    Ref<GameObject> oldA = a->env.get(), oldB = b->env.get();
    ASSERT_TRUE(oldA && oldB);
    // Turned on only now, so a and b already have their environments, while c's has to wait for a
    // frame.
    world->UseLoadAsyc = true;
    a->SetEnable(false);
    b->SetEnable(false);
    c->SetEnable(true);
    // Asleep at once, gone later.
    EXPECT_EQ(a->env.get(), nullptr);
    ASSERT_TRUE(oldA && oldB);
    EXPECT_FALSE(oldA->activeSelf());
    EXPECT_FALSE(oldB->activeSelf());
    EXPECT_EQ(world->retiredEnvs(), 2u);
    // A chunk entered again builds its own environment; the old one stays asleep.
    a->SetEnable(true);
    // Frames are spent in this order: c's build, a's new build, then the two old environments, one
    // a frame. Building comes before destroying, so no frame carries the cost of both.
    Frame(1);  // c's environment is built in this frame: nothing is destroyed
    EXPECT_NE(c->EnvRef(), nullptr);
    EXPECT_TRUE(oldA && oldB);
    Frame(1);  // a's new environment
    ASSERT_NE(a->EnvRef(), nullptr);
    EXPECT_NE(a->env.get(), oldA.get());
    EXPECT_TRUE(oldA && oldB);
    Frame(1);  // one a frame
    EXPECT_FALSE(oldA);
    EXPECT_TRUE(oldB);
    Frame(1);
    EXPECT_FALSE(oldB);
    EXPECT_EQ(world->retiredEnvs(), 0u);
    // Checked under the pivot, where a leftover of the old environment would show up as a second
    // one.
    EXPECT_EQ(a->pivot->GetComponentsInChildren<EnvReference>(true).size(), 1u);
}

namespace {
std::vector<Vector3> LampsOf(GameObject* env) {
    std::vector<Vector3> at;
    for (int i = 0; i < env->transform()->childCount(); ++i) {
        Transform* t = env->transform()->GetChild(i);
        // Looks at direct children in child order and takes local positions, so two environments
        // compare equal wherever their chunks stand, provided the lamps came in the same order.
        if (t->name() == "StreetLamp" || t->name() == "CanopyLamp") at.push_back(t->localPosition());
    }
    return at;
}
}  // namespace

// A lit roadside (the city crossing's 28 lamps) is streamed without its
// lamps, which follow a few a frame in the template's order, never in a
// frame that builds an environment; the whole environment it makes is the
// one built at once. Retired, it goes a bounded number of objects a frame,
// and the lamps still waiting go with it.
TEST_F(ChunkWorld, StreamedLampsComeAFewAFrameAndLeaveAFewAFrame) {
    Build(GridMap({{0, 0, 0}, {0, 1, 0}}, "Chunks/City_Road_X"));
    Chunck* a = world->GetChunck(1);
    Chunck* b = world->GetChunck(2);
    // An environment built in one go serves as the pattern. It is destroyed before the streaming
    // starts, so it does not count among the objects later.
    GameObject* whole = WorldTemplates::InstantiateEnv(a->envPath);
    ASSERT_NE(whole, nullptr);
    const std::vector<Vector3> expected = LampsOf(whole);
    ASSERT_EQ(expected.size(), 28u);
    Object::DestroyImmediate(whole);

    world->UseLoadAsyc = true;
    a->SetEnable(true);
    b->SetEnable(true);
    Frame(1);  // a's environment
    ASSERT_NE(a->EnvRef(), nullptr);
    EXPECT_TRUE(LampsOf(a->env.get()).empty());
    EXPECT_EQ(world->pendingLamps(), 28u);
    // Building b takes this frame, so a's lamps wait and b's 28 join them: 56 in all.
    Frame(1);  // b's environment: no lamps
    ASSERT_NE(b->EnvRef(), nullptr);
    EXPECT_TRUE(LampsOf(a->env.get()).empty());
    EXPECT_EQ(world->pendingLamps(), 56u);
    Frame(1);
    EXPECT_EQ(LampsOf(a->env.get()).size(), static_cast<size_t>(BuildingManager::kLampsPerFrame));
    Frame(2);
    EXPECT_EQ(LampsOf(a->env.get()), expected);
    // Lamps are handed out in the order the environments were built. Four lamp frames take the 56
    // waiting down to 8, so a frame places 12. The third frame gives a its last 4 and b its first
    // 8, which is 3 * 12 - 28.
    EXPECT_EQ(LampsOf(b->env.get()).size(), static_cast<size_t>(3 * BuildingManager::kLampsPerFrame) - 28u);

    Frame(1);
    EXPECT_EQ(world->pendingLamps(), 8u);
    // At this point b has 20 of its lamps and 8 still waiting, so both the placed and the pending
    // ones have to go.
    Ref<GameObject> oldB = b->env.get();
    b->SetEnable(false);
    EXPECT_EQ(world->pendingLamps(), 0u) << "b's waiting lamps went with it";
    // Counted after the disabling, so the loop measures only what the following frames destroy.
    size_t objects = Engine::AllGameObjects().size();
    int frames = 0;
    // The frame limit turns a retirement that never ends into a failed check and not an endless
    // loop.
    while (oldB && frames < 20) {
        Frame(1);
        ++frames;
        const size_t now = Engine::AllGameObjects().size();
        // Both counts are unsigned: if objects were added in a frame, the difference would wrap to
        // a huge number and fail the check as well.
        EXPECT_LE(objects - now, static_cast<size_t>(BuildingManager::kRetiredObjectsPerFrame + 20)) << frames;
        objects = now;
    }
    EXPECT_FALSE(oldB);
    EXPECT_GT(frames, 1) << "a lit roadside goes over several frames";
    EXPECT_EQ(world->retiredEnvs(), 0u);
    // Retiring b must leave its neighbour's lamps as they were.
    EXPECT_EQ(LampsOf(a->env.get()), expected);
}

TEST_F(ChunkWorld, OpenSlotsShowTheirBarriers) {
    auto db = GridMap({{0, 0, 0}, {0, 1, 0}});
    // One entry for each slot, holding the neighbour's id, or -1 where the slot is open. Chunk 1
    // is therefore open at slot 0 and joined to chunk 2 at slot 1, and its barriers follow the
    // same index.
    db->chunckDatas[0].neighborChuncks = {-1, 2};
    db->chunckDatas[1].neighborChuncks = {1, -1};
    Build(db);
    Chunck* a = world->GetChunck(1);
    a->SetEnable(true);
    ASSERT_EQ(a->EnvRef()->obstacles.size(), 2u);
    EXPECT_TRUE(a->EnvRef()->obstacles[0]->activeSelf());
    EXPECT_FALSE(a->EnvRef()->obstacles[1]->activeSelf());
    EXPECT_FALSE(a->EnvRef()->colliders.empty());
    a->EnvRef()->SetCollidersEnable(false);
    for (auto& c : a->EnvRef()->colliders) EXPECT_FALSE(c->enabled());
}

TEST(ChunkLinePositions, EdgeValuesSnapOutward) {
    struct Case {
        float in, out;
    };
    // Values a little short of 25 or 250 are moved out to that edge, on the negative side too.
    // 248.9 is too far inside and 250.4 already beyond it, so both stay as they are. The height
    // passes through unchanged.
    for (auto [in, out] : {Case{249.9f, 250}, Case{-249.2f, -250}, Case{24.5f, 25}, Case{248.9f, 248.9f}, Case{250.4f, 250.4f}}) {
        EXPECT_FLOAT_EQ(Chunck::LinkPositionToLinePosition({in, 3, in}).x, out) << in;
        EXPECT_FLOAT_EQ(Chunck::LinkPositionToLinePosition({in, 3, in}).y, 3) << in;
    }
}

TEST(EnvTurns, StraightNeedsMoreThanTheThreshold) {
    const Vector3 f{0, 0, 1}, r{1, 0, 0};
    // The results read 0 for straight on, 1 for right, 2 for left and 3 for back, given the
    // forward and right axes and the direction of leaving.
    EXPECT_EQ(EnvReference::ClassifyTurn(f, r, {0, 0, 1}), 0);
    EXPECT_EQ(EnvReference::ClassifyTurn(f, r, {1, 0, 0}), 1);
    EXPECT_EQ(EnvReference::ClassifyTurn(f, r, {-1, 0, 1}), 2);
    EXPECT_EQ(EnvReference::ClassifyTurn(f, r, {-1, 0, -0.01f}), 3) << "a hard turn to the left side reads as back";
    // The rest of a unit vector whose forward part is 0.95, about 0.312, so the direction lies on
    // the threshold itself. The comparison must be strict for it not to count as straight.
    const float s = std::sqrt(1 - 0.95f * 0.95f);
    EXPECT_NE(EnvReference::ClassifyTurn(f, r, {s, 0, 0.95f}), 0) << "0.95 exactly is not straight on";
}
