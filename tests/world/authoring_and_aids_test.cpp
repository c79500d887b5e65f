/*
 * Checks how places bind to chunks in the editor's data, how slots find their pair through a quad
 * tree, how sign names are shortened, when a voice prompt may sound and how a blinker keeps time.
 * The Authoring cases share three chunks built in SetUp with ids 10, 11 and 12, so an id in a
 * check is the index in placed plus 10. The remaining cases use no map and set up the few objects
 * they need themselves.
 */
#include <gtest/gtest.h>

#include "framework/sound/game_sound_manager.h"
#include "platform/audio/audio_source.h"
#include "world/building_config.h"
#include "world/building_editor_manager.h"
#include "world/env_reference.h"
#include "world/route_aids.h"
#include "world_fixture.h"

using namespace Platform;
using namespace WorldTest;

class Authoring : public WorldFixture {
protected:
    BuildingEditorManager* editor = nullptr;
    std::vector<Chunck*> placed;
    void SetUp() override {
        WorldFixture::SetUp();
        hub->LoadShippedData();
        editor = GameObject::Create("editor")->AddComponent<BuildingEditorManager>();
        for (int i = 0; i < 3; ++i) {
            Chunck* ck = WorldTemplates::InstantiateChunk("Chunks/Road")->GetComponent<Chunck>();
            ChunckData d;
            d.id = 10 + i;
            // Two chunks on theme 0 and one on theme 200 give the usage statistics two entries
            // with different counts.
            d.themeId = i == 2 ? 200 : 0;
            ck->Initialize(d);
            editor->chuncks.push_back(ck);
            placed.push_back(ck);
        }
    }
};

TEST_F(Authoring, MovingABridgeKeepsTheOldChunkAndMovingATunnelClearsIt) {
    BridgeData bridge;
    bridge.id = 4;
    TunnelData tunnel;
    tunnel.id = 6;
    // Both places make the same move from chunk 10 to chunk 11, so the difference checked below
    // comes from each type's own OnChunckChanged: id 4 stays on both chunks, while id 6 leaves -1
    // behind on the first.
    for (LocationData* place : {static_cast<LocationData*>(&bridge), static_cast<LocationData*>(&tunnel)}) {
        place->chunck = placed[0];
        place->OnChunckChanged();
        place->chunck = placed[1];
        place->OnChunckChanged();
    }
    EXPECT_EQ(placed[0]->data.bridgeId, 4);
    EXPECT_EQ(placed[1]->data.bridgeId, 4);
    EXPECT_EQ(placed[0]->data.tunnelID, -1);
    EXPECT_EQ(placed[1]->data.tunnelID, 6);
    // With the reference dropped, the chunk has to be found again from the stored data, which the
    // last change left pointing at chunk 11.
    tunnel.chunck.reset();
    tunnel.LoadChunckFromData();
    EXPECT_EQ(tunnel.chunck.get(), placed[1]);
    RoadData road;
    road.chunck = placed[2];
    road.OnChunckChanged();  // roads bind to no chunk field
    EXPECT_EQ(placed[2]->data.cityId, -1);

    LogisticsCenterData lc;
    lc.id = 101;
    lc.chunck = placed[2];
    lc.OnChunckChanged();
    EXPECT_EQ(lc.GetOwnerChunck(), placed[2]);

    CityData city;
    // Listed against id order on purpose: the ids must come out as 12, 10 and not sorted.
    city.spawnChuncks = {placed[2], placed[0]};
    city.OnSpawnChuncksChanged();
    EXPECT_EQ(city.spawnChunckIds, (std::vector<int32_t>{12, 10}));
    // The way back: loading must replace the two chunks already in the list, not add a third.
    city.spawnChunckIds = {11};
    city.LoadAllChuncksFromData();
    ASSERT_EQ(city.spawnChuncks.size(), 1u);
    EXPECT_EQ(city.spawnChuncks[0].get(), placed[1]);

    auto stats = BuildingAnalysisData::Create();
    ASSERT_NE(stats, nullptr);
    ASSERT_EQ(stats->themeUsedInfo.size(), 2u);
    EXPECT_EQ(stats->themeUsedInfo[0].id, 0);
    EXPECT_EQ(stats->themeUsedInfo[0].num, 2);
    EXPECT_EQ(stats->themeUsedInfo[1].path, "Chunks/Road_90");
}

TEST_F(Authoring, SlotsPairThroughTheQuadTree) {
    // Chunk 10 is not moved, so chunk 11 lies one 500 m cell along z and meets its slot 1, while
    // chunk 12 is too far off to meet slot 0. The tree is rebuilt after the moves so that it holds
    // the new places.
    placed[1]->transform()->SetPosition({0, 0, 500});
    placed[2]->transform()->SetPosition({3000, 0, 0});
    editor->RebuildQuadTree(Rect(-5000, -5000, 10000, 10000));
    placed[0]->slots[1]->UpdatePair(editor->quadTreeSlot.get());
    placed[0]->slots[0]->UpdatePair(editor->quadTreeSlot.get());
    EXPECT_TRUE(placed[0]->slots[1]->matched);
    EXPECT_FALSE(placed[0]->slots[0]->matched);
}

TEST(RouteAids, SignNamesSpaceShortNamesAndBoardsDropTheSuffix) {
    using T = ServiceAreaText::AreaType;
    EXPECT_EQ(ServiceAreaText::SignName("天津", T::Highway), "天 津");
    // Dropping the three-character suffix leaves two characters, which are then spaced like any
    // short name.
    EXPECT_EQ(ServiceAreaText::SignName("京沪服务区", T::ServiceBoard), "京 沪");
    EXPECT_EQ(ServiceAreaText::SignName("京沪服务区", T::Service), "京沪服务区");
    EXPECT_EQ(ServiceAreaText::SignName("济南泉涌物流港", T::TruckStation), "济南泉涌物流港");
}

class VoicePrompt : public TestSupport::EngineTest {};

TEST_F(VoicePrompt, SilentWhileTheLayoutIsOffThenSixteenSecondsApart) {
    GameObject* go = GameObject::Create("voice");
    auto* v = go->AddComponent<VoiceNavigationTrigger>();
    v->voice = "voicenav_3";
    v->isAutoDisable = false;
    GameObject* player = GameObject::Create("player");
    player->SetTag("Player");
    GameObject* sound = GameObject::Create("Sound");
    sound->AddComponent<GameSoundManager>()->audioSource = sound->AddComponent<AudioSource>();
    AudioClip::Register("Sounds/Game/voicenav_3", 1.0f);
    // The refused entry must not start the waiting time, since the next one, with no time passed,
    // has to sound.
    EXPECT_FALSE(v->Enter(player->transform()));
    BuildingConfig::DisableEnvLayout = false;
    EXPECT_TRUE(v->Enter(player->transform()));
    Seconds(10);
    EXPECT_FALSE(v->Enter(player->transform()));
    // 16.1 s after the first prompt. The refusal at 10 s does not restart the wait, or this entry
    // would be refused too.
    Seconds(6.1);
    EXPECT_TRUE(v->Enter(player->transform()));
    EXPECT_EQ(AudioLog::Count("voicenav_3"), 2);
    // The flag is static and outlives the case, so it is put back for the tests that follow.
    BuildingConfig::DisableEnvLayout = true;
    EXPECT_EQ(VoiceNavigationTrigger::Voices().size(), 32u);
    EXPECT_EQ(VoiceNavigationTrigger::Voices().back(), "voicenav_31");
}

TEST_F(VoicePrompt, BlinkerFlipsEveryToggleTime) {
    GameObject* target = GameObject::Create("lamp");
    GameObject* host = GameObject::Create("blink");
    // Kept inactive until the fields are set, so the component starts with this target, state and
    // time.
    host->SetActive(false);
    auto* t = host->AddComponent<ToggleCoroutine>();
    t->target = target;
    t->startState = false;
    t->toggleTime = 0.5f;
    host->SetActive(true);
    EXPECT_FALSE(target->activeSelf());
    // Read 0.05 s after the flip due at 0.5 s; the next reading, at 1.05 s, follows the flip at
    // 1.0 s.
    Seconds(0.55);
    EXPECT_TRUE(target->activeSelf());
    Seconds(0.5);
    EXPECT_FALSE(target->activeSelf());
    host->SetActive(false);
    Seconds(2);
    EXPECT_FALSE(target->activeSelf());
}
