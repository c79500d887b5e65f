// A chunk hands the road objects of its environment template to the bound
// builder when it takes the environment, in the template's order and with
// the environment standing in the chunk's place; without a builder it keeps
// its road and says what is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "support/engine_fixture.h"
#include "world/chunck.h"
#include "world/env_road_objects.h"
#include "world/world_templates.h"

namespace {

using namespace Platform;

struct FakeBuilder : EnvRoadObjectBuilder {
    std::vector<std::string> kinds;
    std::vector<float> limits;
    Vector3 firstAt;
    GameObject* root = nullptr;
    void Build(Chunck& chunck, GameObject& envRoot, const std::vector<EnvRoadObject>& objects) override {
        root = &envRoot;
        for (const auto& o : objects) kinds.push_back(o.kind), limits.push_back(o.limit);
        if (!objects.empty()) firstAt = envRoot.transform()->TransformPoint(objects.front().position);
    }
};

class EnvRoadObjects : public TestSupport::EngineTest {
protected:
    Chunck* Booth() {
        GameObject* go = WorldTemplates::InstantiateChunk("Chunks/Road_Toll");
        EXPECT_TRUE(go);
        go->transform()->SetPosition(Vector3(1000.0f, 5.0f, -500.0f));
        go->transform()->SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
        auto* chunk = go->GetComponent<Chunck>();
        chunk->envPath = "Envs/env_Road_Toll";
        return chunk;
    }
};

TEST_F(EnvRoadObjects, TheBoundBuilderGetsTheTemplatesObjectsInTheChunksPlace) {
    FakeBuilder fake;
    Bindings::Bind<EnvRoadObjectBuilder>(&fake);
    Chunck* chunk = Booth();
    chunk->SetEnable(true);
    ASSERT_TRUE(chunk->env);
    EXPECT_EQ(fake.root, chunk->env.get());
    EXPECT_EQ(fake.kinds, (std::vector<std::string>{"speedWarning", "speedCamera", "tollLane", "speedWarning",
                                                    "speedCamera", "tollLane"}));
    EXPECT_FLOAT_EQ(fake.limits[1], 60.0f);
    // The first warning: 8 m right of the southern slot's way in, 200 m
    // short of the middle, in the turned chunk.
    const Vector3 want = chunk->transform()->TransformPoint(Vector3(8.0f, 0.0f, -200.0f));
    EXPECT_LT(Vector3::Distance(fake.firstAt, want), 0.01f);
    Bindings::Unbind<EnvRoadObjectBuilder>();
}

TEST_F(EnvRoadObjects, WithoutABuilderTheChunkKeepsItsRoadAndNamesTheMissingBinding) {
    Bindings::Unbind<EnvRoadObjectBuilder>();
    Chunck* chunk = Booth();
    chunk->SetEnable(true);
    EXPECT_TRUE(chunk->env);
    EXPECT_TRUE(Debug::HistoryContains("Unbound interface EnvRoadObjectBuilder"));
}

}  // namespace
