// The engine demos' rules: the theme browser's wrap-around, the tile grid's
// templates and places, the quad-tree query's colouring and the ray painter
// that finds nothing to paint.
#include <gtest/gtest.h>

#include "customisation/paint_controller.h"
#include "devtools/engine_demos.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "platform/ui/sprite.h"
#include "support/engine_fixture.h"
#include "world/config_data_manager.h"
#include "world/world_templates.h"

namespace engine_demos_test {

using Platform::GameObject;
using Platform::Vector3;

class EngineDemos : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WorldTemplates::ClearCache();
    }
};

TEST_F(EngineDemos, TheThemeBrowserWrapsAtBothEndsAndFollowsTheChosenId) {
    EXPECT_TRUE(ChunckSample::ThemeIds().empty());  // no world configuration
    auto* hub = GameObject::Create("ConfigDataManager")->AddComponent<ConfigDataManager>();
    auto db = std::make_shared<RoadNetworkDB>();
    for (int id : {0, 100, 200}) {
        ChunckThemeData t;
        t.id = id;
        t.path = "Chunks/Road";
        db->chunckThemeDatas.push_back(t);
    }
    hub->editorRoadNetwarkDB = db;
    EXPECT_EQ(ChunckSample::ThemeIds(), (std::vector<int>{-1, 0, 100, 200}));

    auto* sample = GameObject::Create("Sample")->AddComponent<ChunckSample>();
    sample->idx = 2;
    sample->Next();
    EXPECT_EQ(sample->idx, 0);  // past the last: the first
    sample->Prev();
    EXPECT_EQ(sample->idx, 2);  // before the first: the last
    sample->Prev();
    EXPECT_EQ(sample->idx, 1);
    sample->SetThemeId(200);
    EXPECT_EQ(sample->idx, 2);
    sample->SetThemeId(999);  // no theme has it: kept
    EXPECT_EQ(sample->idx, 2);
    EXPECT_EQ(sample->themeId, 999);
}

TEST_F(EngineDemos, TheGridLoadsTileByTileTakingThePathsInTurn) {
    const std::vector<std::string> paths{"Chunks/Road", "Chunks/Road_90"};
    std::vector<std::string> names;
    for (const auto& p : paths) {
        GameObject* probe = WorldTemplates::InstantiateChunk(p);
        ASSERT_NE(probe, nullptr) << p;
        names.push_back(probe->name());
        Platform::Object::DestroyImmediate(probe);
    }
    ASSERT_NE(names[0], names[1]);

    auto* grid = GameObject::Create("Grid")->AddComponent<Grid>();
    grid->transform()->SetPosition({10000, 0, 0});
    grid->paths = paths;
    Frame();
    grid->BuildAsnc();
    EXPECT_TRUE(grid->tiles().empty());  // each tile waits for its own load
    Frame(2);
    ASSERT_EQ(grid->tiles().size(), 9u);
    const int expected[9] = {0, 1, 0, 1, 0, 1, 0, 1, 0};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int k = 3 * i + j;
            GameObject* tile = grid->tiles()[k].get();
            EXPECT_EQ(tile->name().rfind(names[expected[k]], 0), 0u) << k << " " << tile->name();
            EXPECT_EQ(tile->transform()->localPosition(), Vector3(500.0f * i - 500.0f, 0.0f, 500.0f * j - 500.0f)) << k;
            EXPECT_EQ(tile->transform()->parent(), grid->transform());
        }
}

TEST_F(EngineDemos, TheGridWithoutATemplatePlacesNothing) {
    auto* grid = GameObject::Create("Grid")->AddComponent<Grid>();
    grid->BuildAll();
    grid->BuildAsnc();
    grid->paths = {"Chunks/NoSuchTile"};
    grid->BuildAll();
    grid->BuildAsncAll();
    Frame(3);
    EXPECT_TRUE(grid->tiles().empty());
}

TEST_F(EngineDemos, RetrieveReddensTheCellsNearTheTargetAndWhitensTheRest) {
    GameObject* root = GameObject::Create("TestQuadTree");
    auto* ground = root->AddComponent<Platform::BoxCollider>();
    ground->SetSize({800, 1, 800});
    std::vector<QuadCell*> near, far;
    // Enough cells to split the tree: a cluster in one corner, the others
    // in the opposite one, none on a node's dividing line (the tree keeps
    // no point that lies on one).
    for (int k = 0; k < 12; ++k) {
        GameObject* a = GameObject::Create("Near" + std::to_string(k), root->transform());
        a->transform()->SetPosition({-349.7f + 5.0f * k, 0, -349.7f + 3.0f * k});
        near.push_back(a->AddComponent<QuadCell>());
        GameObject* b = GameObject::Create("Far" + std::to_string(k), root->transform());
        b->transform()->SetPosition({300.3f + 5.0f * k, 0, 300.3f + 3.0f * k});
        far.push_back(b->AddComponent<QuadCell>());
    }
    auto* demo = root->AddComponent<TestQuadTree>();
    demo->col = ground;
    GameObject* targetGo = GameObject::Create("Target");
    targetGo->transform()->SetPosition({-320, 0, -330});
    auto* target = targetGo->AddComponent<Platform::BoxCollider>();
    target->SetSize({100, 1, 100});
    demo->target = target;
    Frame();
    ASSERT_EQ(demo->cells.size(), 24u);
    EXPECT_EQ(TestQuadTree::GroundRect(ground), Platform::Rect(-400, -400, 800, 800));

    for (QuadCell* c : far) c->col = Platform::Color::red;  // left from an earlier query
    demo->Retrieve();
    for (QuadCell* c : near) EXPECT_EQ(c->col, Platform::Color::red) << c->name();
    for (QuadCell* c : far) EXPECT_EQ(c->col, Platform::Color::white) << c->name();

    targetGo->transform()->SetPosition({340, 0, 320});
    demo->Retrieve();
    for (QuadCell* c : near) EXPECT_EQ(c->col, Platform::Color::white) << c->name();
    for (QuadCell* c : far) EXPECT_EQ(c->col, Platform::Color::red) << c->name();
}

TEST_F(EngineDemos, ThePainterPaintsOnlyWhatItsRayHits) {
    auto* controller = GameObject::Create("PaintController")->AddComponent<PaintController>();
    GameObject* painterGo = GameObject::Create("Painter");
    auto* painter = painterGo->AddComponent<DemoPainter>();
    painter->Decal = Platform::Texture::Solid("Decal", 4, 4, Platform::Color32(255, 0, 0, 255));
    Frame();
    EXPECT_FALSE(painter->DebugPaint());  // empty space
    EXPECT_TRUE(controller->CmdStack.empty());

    // A car body 10 m ahead, with a paintable part.
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition({0, 0, 10});
    car->AddComponent<Platform::BoxCollider>()->SetSize({2, 2, 2});
    GameObject* part = GameObject::Create("Paint", car->transform());
    part->AddComponent<Platform::MeshFilter>()->mesh = Platform::Mesh::Box({2, 2, 2});
    part->AddComponent<Platform::MeshRenderer>();
    part->AddComponent<PaintableTexture>();
    Frame(2);
    painterGo->transform()->SetEulerAngles({0, 90, 0});  // turned away
    EXPECT_FALSE(painter->DebugPaint());
    EXPECT_TRUE(controller->CmdStack.empty());
    painterGo->transform()->SetEulerAngles({0, 0, 0});
    ASSERT_TRUE(painter->DebugPaint());
    ASSERT_EQ(controller->CmdStack.size(), 1u);
    EXPECT_FLOAT_EQ(controller->Decal_Size, 2.0f);
    EXPECT_EQ(controller->CmdStack[0].PaintableTextures.size(), 1u);
    // The spot is taken in the car's frame: 10 m behind its origin.
    EXPECT_NEAR(controller->CmdStack[0].projector.position.z, -10.0f, 1e-4f);
}

TEST(TestRTFill, TheSourceIsScaledOverTheWholeTargetAndNoSourceLeavesItWhite) {
    Platform::Texture source;
    source.width = 2;
    source.height = 1;
    source.pixels = {255, 0, 0, 255, 0, 0, 255, 255};
    Platform::Texture target;
    target.width = 4;
    target.height = 2;
    TestRT::Fill(target, &source);
    ASSERT_EQ(target.pixels.size(), 32u);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            const uint8_t* p = &target.pixels[(y * 4 + x) * 4];
            EXPECT_EQ(p[0], x < 2 ? 255 : 0) << x << "," << y;
            EXPECT_EQ(p[2], x < 2 ? 0 : 255) << x << "," << y;
        }
    TestRT::Fill(target, nullptr);
    for (uint8_t b : target.pixels) EXPECT_EQ(b, 255);
}

}  // namespace engine_demos_test
