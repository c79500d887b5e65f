// Part animations: the joint's wake-time pose and open pose, smooth and
// instant moves on the unscaled clock, the part carried by its joint while
// open, the global switch, and the material swap.
#include <gtest/gtest.h>

#include "customisation/parts/part_animation.h"
#include "platform/core/game_object.h"
#include "platform/core/material.h"
#include "platform/core/time.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace {

// CanAnimation and NeedClose are static, so a test that changes one would carry it into the next
// test; TearDown puts both back before the engine's own teardown. body and door stay null until a
// test calls Hinge.
class PartAnimationTest : public TestSupport::EngineTest {
protected:
    void TearDown() override {
        PartAnimationManager::CanAnimation = true;
        PartAnimationManager::NeedClose = false;
        EngineTest::TearDown();
    }
    // A hinge at (0, 1, 0) under a body, its door a sibling beside it.
    PartAnimationJointUnit* Hinge(float wakeYaw = 0.0f) {
        Engine::BuildScope scope;
        body = GameObject::Create("Body");
        GameObject* joint = GameObject::Create("Joint", body->transform());
        // The joint gets its pose before the unit is added, because the pose the unit finds on
        // waking is the one it returns to when shut.
        joint->transform()->SetLocalPosition(Vector3(0, 1, 0));
        joint->transform()->SetLocalEulerAngles(Vector3(0, wakeYaw, 0));
        door = GameObject::Create("Door", body->transform());
        // Both are children of body, so the door sits exactly 1 m along x from the hinge.
        door->transform()->SetLocalPosition(Vector3(1, 1, 0));
        auto* unit = joint->AddComponent<PartAnimationJointUnit>();
        unit->targetObj = door->transform();
        // The open position equals the shut one, so opening is a pure 90 degree yaw and any shift
        // of the door comes from that turn.
        unit->openLocalPos = Vector3(0, 1, 0);
        unit->openLocalRot = Vector3(0, 90, 0);
        return unit;
    }
    GameObject* body = nullptr;
    GameObject* door = nullptr;
};

TEST_F(PartAnimationTest, AJointRemembersItsWakePoseWithAnglesFolded) {
    PartAnimationJointUnit* unit = Hinge(350.0f);
    // 350 is stored as 350 - 360 = -10.
    EXPECT_NEAR(unit->defaultLocalRot.y, -10.0f, 1e-3f);
    EXPECT_EQ(unit->defaultLocalPos, Vector3(0, 1, 0));
    // The folded range is above -180 up to and including 180: -180 comes out as 180, and 540 - 360
    // = 180.
    EXPECT_FLOAT_EQ(FoldPartAngle(180.0f), 180.0f);
    EXPECT_FLOAT_EQ(FoldPartAngle(-180.0f), 180.0f);
    EXPECT_FLOAT_EQ(FoldPartAngle(540.0f), 180.0f);
    // The timed tests below count on these defaults: a 2 s move that is half done after 1 s.
    EXPECT_FLOAT_EQ(unit->times, 2.0f);
    EXPECT_EQ(unit->ease, Ease::InOutSine);
}

TEST_F(PartAnimationTest, AnInstantOpenCarriesThePartAndAnInstantCloseGivesItBack) {
    PartAnimationJointUnit* unit = Hinge();
    // The second argument asks for an instant move. No frame runs before the checks, so state,
    // parent and angle must all change inside the call.
    unit->SetOpen(true, true);
    EXPECT_TRUE(unit->isOpen());
    EXPECT_EQ(door->transform()->parent(), unit->transform());
    EXPECT_NEAR(unit->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    // The door turned with its hinge: 1 m to the side is now 1 m back.
    EXPECT_NEAR(door->transform()->position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(door->transform()->position().z, -1.0f, 1e-4f);
    // Back at x 1 under its old parent: the close undoes both the swing and the reparenting within
    // the call.
    unit->SetOpen(false, true);
    EXPECT_EQ(door->transform()->parent(), body->transform());
    EXPECT_NEAR(door->transform()->position().x, 1.0f, 1e-4f);
}

TEST_F(PartAnimationTest, ASmoothMoveTakesItsTimeOnTheUnscaledClockAndReleasesThePartWhenShut) {
    PartAnimationJointUnit* unit = Hinge();
    // On the scaled clock one second would count as only 0.00001 s and the joint would hardly
    // move, so the angles below can come only from unscaled time.
    Time::SetTimeScale(1e-5f);
    unit->SetOpen(true, false);
    Seconds(1.0);
    // Halfway through a 2 s InOutSine move the eased value is 0.5, about 45 degrees; the wide
    // window leaves room for frame steps.
    const float half = unit->transform()->localEulerAngles().y;
    EXPECT_GT(half, 20.0f);
    EXPECT_LT(half, 70.0f);
    EXPECT_TRUE(unit->Animating());
    // 2.2 s in all, just past the 2 s duration.
    Seconds(1.2);
    EXPECT_NEAR(unit->transform()->localEulerAngles().y, 90.0f, 1e-2f);
    EXPECT_FALSE(unit->Animating());
    EXPECT_EQ(door->transform()->parent(), unit->transform());
    // A smooth close keeps the door on the joint until the move ends. Released earlier, the door
    // would stop following the hinge partway.
    unit->SetOpen(false, false);
    Seconds(0.5);
    EXPECT_EQ(door->transform()->parent(), unit->transform());  // still moving
    Seconds(2.0);
    // An angle a hair below zero can read as nearly 360, so it is folded before it is compared
    // with 0.
    EXPECT_NEAR(FoldPartAngle(unit->transform()->localEulerAngles().y), 0.0f, 1e-2f);
    EXPECT_EQ(door->transform()->parent(), body->transform());
    // This class's own TearDown restores only the two switches, so the scale is put back here. The
    // checks above are all EXPECT, so a failed one does not skip this line.
    Time::SetTimeScale(1.0f);
}

TEST_F(PartAnimationTest, WhileTheSwitchIsOffSetOpenOnlyReportsButTheOpenAnimationStillPlays) {
    PartAnimationJointUnit* unit = Hinge();
    PartAnimationManager::CanAnimation = false;
    unit->SetOpen(true, false);
    // Longer than the 2 s duration, so a move that had started would have finished and shown in
    // the angle.
    Seconds(2.5);
    EXPECT_TRUE(unit->isOpen());
    EXPECT_NEAR(FoldPartAngle(unit->transform()->localEulerAngles().y), 0.0f, 1e-3f);
    // An open door snaps shut and opens again over its time.
    unit->DoOpenAnimation();
    Frame();
    // The angle is still small after one frame, so the animation began again from the shut pose
    // and not from wherever the joint stood.
    EXPECT_LT(unit->transform()->localEulerAngles().y, 10.0f);
    Seconds(2.5);
    EXPECT_NEAR(unit->transform()->localEulerAngles().y, 90.0f, 1e-2f);
    // Like the open animation, this moves the joint although the switch is off, and it does so at
    // once: no frame runs before the checks.
    unit->DoCloseSoon();
    EXPECT_FALSE(unit->isOpen());
    EXPECT_NEAR(FoldPartAngle(unit->transform()->localEulerAngles().y), 0.0f, 1e-3f);
    unit->TouchCollider();  // the switch is off: the state only
    EXPECT_TRUE(unit->isOpen());
}

TEST_F(PartAnimationTest, AMaterialPartSwapsItsMeshesAndWithoutAnyReportsShut) {
    auto closed = Material::Plain("Closed", Color::red);
    auto opened = Material::Plain("Opened", Color::green);
    PartAnimationChangeMaterial* part = nullptr;
    ChangeMaterialObject* lamp = nullptr;
    {
        Engine::BuildScope scope;
        GameObject* go = GameObject::Create("Lamp");
        // The renderer starts with the closed material, which matches the shut state checked
        // first. Materials are compared by pointer, so the two must be separate objects.
        go->AddComponent<MeshRenderer>()->sharedMaterial = closed;
        lamp = go->AddComponent<ChangeMaterialObject>();
        lamp->closeMaterials = closed;
        lamp->openMaterials = opened;
        part = GameObject::Create("Part")->AddComponent<PartAnimationChangeMaterial>();
    }
    EXPECT_FALSE(part->isOpen());
    part->SetOpen(true, false);  // nobody in the list: still shut
    EXPECT_FALSE(part->isOpen());
    part->changeList.emplace_back(lamp);
    part->SetOpen(true, false);
    EXPECT_TRUE(part->isOpen());
    EXPECT_EQ(lamp->GetComponent<MeshRenderer>()->sharedMaterial, opened);
    // The part itself is not called here, yet its answer changes: isOpen follows the objects in
    // changeList and not only the last SetOpen.
    lamp->ChangeOpen();
    EXPECT_FALSE(part->isOpen());
    EXPECT_EQ(lamp->GetComponent<MeshRenderer>()->sharedMaterial, closed);
}

}  // namespace
