// The probes that have rules of their own: the third-person camera's aim
// limits and its pull-in before a wall, the walking driver's pitch limits
// and its mover stopping at a wall, the pick-up button's in-front-and-in-view
// rule, the screenshot key's file counting, and the sample tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "devtools/character_probes.h"
#include "devtools/dev_probes.h"
#include "devtools/sample_tables.h"
#include "platform/core/asset_errors.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace dev_probes_test {

using namespace Platform;
namespace fs = std::filesystem;

class ProbeTest : public TestSupport::EngineTest {
protected:
    // The position is the centre of the box, so its faces lie half the size away on each side.
    static GameObject* Wall(const Vector3& at, const Vector3& size) {
        GameObject* go = GameObject::Create("Wall");
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider>()->SetSize(size);
        return go;
    }
};

TEST_F(ProbeTest, ThirdPersonAimIsClampedToItsRangesAndTakesAtMostAFullAxis) {
    auto* cam = GameObject::Create("Cam")->AddComponent<ThirdPersonCam>();
    // Without the cap an axis of 5 would turn five times as far in the same 0.1 s.
    cam->Aim(5.0f, 0.0f, 0.1f);  // an axis beyond 1 counts as 1
    EXPECT_FLOAT_EQ(cam->angleH, 40.0f);
    // Ten seconds in one step overshoots both limits, so the results are the ends of the range, 30
    // and -60.
    cam->Aim(0.0f, 1.0f, 10.0f);
    EXPECT_FLOAT_EQ(cam->angleV, 30.0f);
    cam->Aim(0.0f, -1.0f, 10.0f);
    EXPECT_FLOAT_EQ(cam->angleV, -60.0f);
    cam->distance = 7.0f;
    // No input and no time, yet the distance is corrected: Aim clamps it on this call too, so a
    // value assigned directly lasts only until then.
    cam->Aim(0.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(cam->distance, 2.0f);
}

TEST_F(ProbeTest, ThirdPersonCameraPullsInBeforeAWallButNotForAWalker) {
    struct Case {
        const char* what;
        float distance;
        float wallAt;  // behind the pivot; 0: no wall
        bool walker;   // the thing in the way is a character controller
        float expected;
    };
    // The camera stops 0.5 short of the wall: 1.8 - 0.5 = 1.3. For the close wall 1.2 - 0.5 = 0.7
    // is under the least distance, so 1.0 wins.
    for (const Case& k : {Case{"open", 2.0f, 0.0f, false, 2.0f}, Case{"wall", 2.0f, 1.8f, false, 1.3f},
                          Case{"close wall: the least distance", 1.5f, 1.2f, false, 1.0f},
                          Case{"a walker is looked through", 2.0f, 1.8f, true, 2.0f}}) {
        SCOPED_TRACE(k.what);
        GameObject* player = GameObject::Create("Player");
        GameObject* camGo = GameObject::Create("Cam");
        auto* follow = camGo->AddComponent<ThirdPersonCam>();
        follow->cam = camGo->AddComponent<Camera>();
        follow->player = player->transform();
        // At zero angles the camera sits straight behind the pivot, 1 m above the player, so only
        // z varies between the cases.
        follow->angleV = 0.0f;
        follow->distance = k.distance;
        GameObject* wall = nullptr;
        if (k.wallAt > 0.0f) {
            wall = GameObject::Create("InTheWay");
            // The centre lies half a metre beyond wallAt, which puts the near face of the 1 m deep
            // box at exactly -wallAt: for 1.8 the centre is at -2.3. The walker's radius of 0.5
            // does the same.
            wall->transform()->SetPosition({0.0f, 1.0f, -k.wallAt - 0.5f});
            if (k.walker) {
                auto* walker = wall->AddComponent<CharacterController>();
                walker->SetRadius(0.5f);
                walker->SetHeight(2.0f);
            } else {
                wall->AddComponent<BoxCollider>()->SetSize({4.0f, 4.0f, 1.0f});
            }
        }
        follow->Place();
        const Vector3 at = camGo->transform()->position();
        EXPECT_NEAR(at.x, 0.0f, 1e-4f);
        EXPECT_NEAR(at.y, 1.0f, 1e-4f);
        EXPECT_NEAR(at.z, -k.expected, 1e-3f);
        // All cases run in one test, so a wall left standing would pull in the camera of the next
        // case.
        Object::DestroyImmediate(player);
        Object::DestroyImmediate(camGo);
        if (wall) Object::DestroyImmediate(wall);
    }
}

TEST_F(ProbeTest, PitchStepsStopAtTheLimitsAndTheOtherWayStaysFree) {
    struct Case {
        float pitch, step, allowed;
    };
    // The limits are -45 and 60. From -40 a step of -10 is cut to -5, and at a limit it becomes 0.
    // A pitch already outside, such as -50, may still step back towards the range, since only a
    // step that leads further out is held.
    for (const Case& k : {Case{0, -10, -10}, Case{-40, -10, -5}, Case{-45, -10, 0}, Case{-50, 5, 5},
                          Case{55, 10, 5}, Case{60, 5, 0}, Case{60, -5, -5}, Case{10, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "pitch " << k.pitch << " step " << k.step);
        EXPECT_FLOAT_EQ(CharacterDriver::AllowedPitchStep(k.pitch, k.step), k.allowed);
    }
}

TEST_F(ProbeTest, DriverLooksNoHigherOrLowerThanItsLimitsAndTurnsFreely) {
    GameObject* player = GameObject::Create("Player");
    GameObject* head = GameObject::Create("Head", player->transform());
    auto* driver = player->AddComponent<CharacterDriver>();
    driver->cam = head->transform();
    Frame();
    // Rotate takes no time step. The expected yaw counts each of the 120 calls as 1/60 s, although
    // no frame runs in the loop.
    for (int i = 0; i < 120; ++i) driver->Rotate(0.5f, 1.0f);  // looking up
    // Pitch is negative upwards, so looking up ends at the minimum. Yaw has no such limit and is
    // read from the player, not from the head.
    EXPECT_NEAR(driver->pitch(), CharacterDriver::kMinPitch, 1e-3f);
    EXPECT_NEAR(player->transform()->eulerAngles().y, 100.0f, 0.05f);  // 0.5 x 100 per s for 2 s
    for (int i = 0; i < 200; ++i) driver->Rotate(0.0f, -1.0f);  // looking down
    EXPECT_NEAR(driver->pitch(), CharacterDriver::kMaxPitch, 1e-3f);
}

TEST_F(ProbeTest, TheMoverStopsShortOfAWallAndIgnoresWhatItCarries) {
    Wall({0.0f, 1.0f, 3.0f}, {4.0f, 2.0f, 1.0f});  // its near face at z 2.5
    GameObject* player = GameObject::Create("Player");
    auto* body = player->AddComponent<CharacterController>();
    body->SetCenter({0.0f, 1.0f, 0.0f});
    body->SetRadius(0.4f);
    GameObject* carried = GameObject::Create("Carried", player->transform());
    // The carried box reaches from z 0.65 to 0.95, ahead of the 0.4 radius and right in the path.
    // If the mover did not ignore its own children, it would be stopped at once.
    carried->transform()->SetLocalPosition({0.0f, 1.0f, 0.8f});
    carried->AddComponent<BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
    // Move returns whether something stopped it. After 1 m the front of the body is at z 1.4,
    // still clear of the wall.
    EXPECT_FALSE(body->Move({0.0f, 0.0f, 1.0f}));
    EXPECT_NEAR(player->transform()->position().z, 1.0f, 1e-4f);
    // Asked for 5 m, the body goes only about 1.1: the wall face at 2.5, less the radius and the
    // skin width, which keeps a small gap to the wall.
    EXPECT_TRUE(body->Move({0.0f, 0.0f, 5.0f}));
    EXPECT_NEAR(player->transform()->position().z, 2.5f - 0.4f - body->skinWidth, 1e-2f);
}

TEST_F(ProbeTest, PickUpNeedsTheCubeInFrontAndInTheMainCameraView) {
    struct Case {
        const char* what;
        Vector3 cube;
        Vector3 viewport;
        bool expected;
    };
    // In front means strictly ahead, so a cube exactly to the side fails. In view means x and y
    // from 0 to 1, edges included, with a positive depth; a negative z is behind the camera even
    // when x and y look right.
    for (const Case& k : {Case{"ahead and seen", {0, 0, 2}, {0.5f, 0.5f, 3}, true},
                          Case{"behind", {0, 0, -2}, {0.5f, 0.5f, 3}, false},
                          Case{"beside: not in front", {2, 0, 0}, {0.5f, 0.5f, 3}, false},
                          Case{"off the right edge", {0, 0, 2}, {1.2f, 0.5f, 3}, false},
                          Case{"below the view", {0, 0, 2}, {0.5f, -0.1f, 3}, false},
                          Case{"behind the camera", {0, 0, 2}, {0.5f, 0.5f, -1}, false},
                          Case{"on the view's edge", {0, 0, 2}, {1.0f, 0.0f, 3}, true}}) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(FireButtonBehaviour::CanPickUp(Vector3::zero, Vector3::forward, k.cube, k.viewport), k.expected);
    }
}

TEST_F(ProbeTest, PickUpCarriesTheCubeLargerAndPutsItBackDynamic) {
    GameObject* camGo = GameObject::Create("Main Camera");
    // The button is handed no camera, so the view check depends on the one with this tag.
    camGo->SetTag("MainCamera");
    camGo->AddComponent<Camera>();
    camGo->transform()->SetPosition({0.0f, 1.0f, -3.0f});
    GameObject* character = GameObject::Create("Character");
    GameObject* cube = GameObject::Create("Cube");
    // The cube is 2 m ahead of the character and 5 m ahead of the camera, so both rules hold.
    cube->transform()->SetPosition({0.0f, 0.5f, 2.0f});
    cube->AddComponent<BoxCollider>();
    auto* body = cube->AddComponent<Rigidbody>();
    auto* fire = GameObject::Create("Fire")->AddComponent<FireButtonBehaviour>();
    fire->cube = body;
    fire->character = character->transform();
    Frame();
    PointerEventData press;
    fire->OnPointerDown(press);
    ASSERT_TRUE(fire->holding());
    // While carried, the body is kinematic, so that physics does not pull it away from its new
    // parent. Letting go must undo all three changes: kinematic state, parent and scale.
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(cube->transform()->parent(), character->transform());
    EXPECT_NEAR(cube->transform()->localScale().x, 1.2f, 1e-5f);
    fire->OnPointerUp(press);
    EXPECT_FALSE(fire->holding());
    EXPECT_FALSE(body->isKinematic());
    EXPECT_EQ(cube->transform()->parent(), nullptr);
    EXPECT_NEAR(cube->transform()->localScale().x, 1.0f, 1e-5f);

    // The camera has not moved, so the refusal comes from the in-front rule alone. A refused press
    // must leave the body dynamic.
    character->transform()->SetEulerAngles({0.0f, 180.0f, 0.0f});  // turned away
    fire->OnPointerDown(press);
    EXPECT_FALSE(fire->holding());
    EXPECT_FALSE(body->isKinematic());
}

TEST_F(ProbeTest, ScreenshotNamesCountPastTheTakenOnesAndTheShotIsWritten) {
    TestSupport::TempDir dir("tg-shots-");
    for (const char* taken : {"screenshot1.png", "screenshot2.png", "screenshot4.png"})
        std::ofstream(dir.File(taken)) << "x";
    int count = 0;
    // The count is read and written. From 0 the search tries 1 and 2, both taken, and settles on
    // 3. The next call goes on from 4 and gives 5, although no file 3 has been written: the count
    // alone moves it past.
    EXPECT_EQ(TakeScreenshot::NextFreeName(dir.path(), count), "screenshot3.png");
    EXPECT_EQ(count, 3);
    EXPECT_EQ(TakeScreenshot::NextFreeName(dir.path(), count), "screenshot5.png");
    EXPECT_EQ(count, 5);

    auto* shot = GameObject::Create("Shot")->AddComponent<TakeScreenshot>();
    shot->folder = dir.path();
    // The search starts after this number, so the first shot is 3. The second finds 4 taken and
    // becomes 5.
    shot->screenshotCount = 2;
    const std::string path = shot->Capture();
    EXPECT_EQ(path, dir.File("screenshot3.png"));
    EXPECT_EQ(shot->imagePath, path);
    std::ifstream written(path, std::ios::binary);
    char magic[4] = {};
    written.read(magic, 4);
    // A PNG file starts with a non-text byte followed by these three letters.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    EXPECT_EQ(shot->Capture(), dir.File("screenshot5.png"));
}

TEST_F(ProbeTest, TheShippedSampleTablesLoad) {
    auto db = MyDB::Load("devtools/samples/MyDB");
    ASSERT_NE(db, nullptr);
    ASSERT_EQ(db->table1.items.size(), 3u);
    EXPECT_EQ(db->table1.items[0].id, 1);
    EXPECT_FLOAT_EQ(db->table1.items[0].hp, 120.0f);
    EXPECT_FLOAT_EQ(db->table1.items[2].hp, 100.0f);  // no hp: the default
    ASSERT_EQ(db->table2.items.size(), 2u);
    EXPECT_EQ(db->table2.items[1].name, "铁桶");
    auto table = Table::Load("devtools/samples/Table");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->items.size(), 3u);
}

TEST_F(ProbeTest, BrokenSampleTablesKeepDefaultsOrLoadNullWithTheFileNamed) {
    auto text = [](const std::string& path, const std::string& body) {
        // Registered under a path, the text is loaded in the same way as a shipped table.
        auto asset = std::make_shared<TextAsset>();
        asset->text = body;
        Resources::Register(path, asset);
    };
    // A broken field costs only that field: the id falls back to 0 and hp to 100, while the name
    // is kept. An entry that is no object is lost whole.
    text("probe/Rows", R"({"items": [7, {"id": "x", "name": "甲", "hp": "high"}, {"id": 4}]})");
    text("probe/NotJson", "{items: ");
    // table2 is absent, and that fails the whole load; an empty table1 is no fault in itself.
    text("probe/HalfDB", R"({"table1": {"items": []}})");
    auto rows = CustomTable::Load("probe/Rows");
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->items.size(), 2u);  // the row that is not an object is skipped
    EXPECT_EQ(rows->items[0].id, 0);
    EXPECT_EQ(rows->items[0].name, "甲");
    EXPECT_FLOAT_EQ(rows->items[0].hp, 100.0f);
    EXPECT_EQ(rows->items[1].id, 4);
    EXPECT_EQ(CustomTable::Load("probe/NotJson"), nullptr);
    EXPECT_EQ(MyDB::Load("probe/HalfDB"), nullptr);
    EXPECT_EQ(Table::Load("probe/Missing"), nullptr);
    // Loading returns null without saying why, so the error list is where the file must be named,
    // also for a path that was never registered.
    const std::vector<std::string> errors = AssetErrors::All();
    for (const char* file : {"probe/NotJson", "probe/HalfDB", "probe/Missing"}) {
        bool named = false;
        for (const std::string& line : errors) named = named || line.find(file) != std::string::npos;
        EXPECT_TRUE(named) << file;
    }
    // The registered texts and the error list outlive this test's objects, so both are cleared for
    // the tests that follow.
    for (const char* path : {"probe/Rows", "probe/NotJson", "probe/HalfDB"}) Resources::Unregister(path);
    AssetErrors::Clear();
}

}  // namespace dev_probes_test
