// Drawn human figures: the joints a figure is built of, its animator's
// states, cross-fades and speed, and walking a path.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/animation/figure_animator.h"
#include "platform/animation/human_figure.h"
#include "platform/core/game_object.h"
#include "platform/render/mesh.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace {

class HumanFigureTest : public TestSupport::EngineTest {};

TEST_F(HumanFigureTest, AFigureIsSevenJointedPartsUnderOneSharedMaterialBoundToItsAnimator) {
    GameObject* a = GameObject::Create("A");
    a->SetLayer(17);
    HumanFigureLook tall;
    tall.height = 1.9f;
    FigureAnimator* anim = HumanFigure::Build(a, tall, "test-tall");
    GameObject* b = GameObject::Create("B");
    HumanFigure::Build(b, tall, "test-tall");
    const auto parts = a->GetComponentsInChildren<MeshRenderer>(true);
    ASSERT_EQ(parts.size(), 7u);
    for (MeshRenderer* r : parts) {
        EXPECT_EQ(r->gameObject()->layer(), 17);
        EXPECT_EQ(r->sharedMaterial, parts[0]->sharedMaterial);
    }
    // The meshes of a look are shared between its figures.
    EXPECT_EQ(a->GetComponentInChildren<MeshFilter>(true)->mesh, b->GetComponentInChildren<MeshFilter>(true)->mesh);
    for (const Ref<Transform>* j : {&anim->hips, &anim->leftUpperLeg, &anim->leftLowerLeg, &anim->rightUpperLeg,
                                    &anim->rightLowerLeg, &anim->leftArm, &anim->rightArm})
        EXPECT_TRUE(*j);
    // Scaled to its height: the hips stand at 0.92 m of 1.72.
    EXPECT_NEAR(anim->hips->position().y, HumanFigure::kHipHeight * 1.9f / 1.72f, 1e-4f);
}

TEST_F(HumanFigureTest, StateNamesMapToPoses) {
    using P = FigureAnimator::Pose;
    const std::pair<const char*, P> cases[] = {{"idle1", P::Idle}, {"idle2", P::Idle}, {"walk", P::Walk},
                                               {"run", P::Run},    {"ride", P::Ride},   {"sit", P::Sit},     {"cheer", P::Cheer},
                                               {"claphands", P::Cheer}, {"talk2", P::Talk}, {"listen", P::Talk},
                                               {"nonsense", P::Idle}};
    for (const auto& [name, pose] : cases) EXPECT_EQ(FigureAnimator::PoseOf(name), pose) << name;
}

TEST_F(HumanFigureTest, ACrossFadeBlendsThePosesOverItsTimeAndTheSpeedScalesTheClip) {
    GameObject* go = GameObject::Create("Walker");
    FigureAnimator* anim = HumanFigure::Build(go, HumanFigureLook(), "test-plain");
    anim->Play("idle1");
    EXPECT_EQ(anim->currentState(), "idle1");
    EXPECT_FALSE(anim->IsInTransition());
    // Walk from a quarter of its clip (the left leg furthest forward).
    anim->CrossFade("walk", 0.5f, 0.25f);
    EXPECT_EQ(anim->currentState(), "walk");
    EXPECT_TRUE(anim->IsInTransition());
    anim->speed = 0.0f;  // hold both clips still to read the blend
    Frame(15);           // 0.25 s of 0.5
    EXPECT_NEAR(anim->CurrentWeight(), 0.5f, 0.02f);
    const float walkThigh = FigureAnimator::Sample(FigureAnimator::Pose::Walk, 0.25f).leftThigh;
    const float idleThigh = FigureAnimator::Sample(FigureAnimator::Pose::Idle, 0.0f).leftThigh;
    EXPECT_NEAR(walkThigh, -25.0f, 1e-3f);
    EXPECT_NEAR(anim->Current().leftThigh, (walkThigh + idleThigh) / 2.0f, 1.0f);
    Frame(16);
    EXPECT_FALSE(anim->IsInTransition());
    EXPECT_NEAR(anim->Current().leftThigh, walkThigh, 1e-3f);
    // The joint carries the pose: the thigh turned 25 degrees forward.
    EXPECT_NEAR(anim->leftUpperLeg->localRotation().eulerAngles().x, 360.0f - 25.0f, 0.1f);
    // At speed 2 a walk cycle of 1.1 s takes 0.55 s.
    anim->speed = 2.0f;
    const float t0 = anim->normalizedTime();
    Seconds(0.55 / 2.0);
    EXPECT_NEAR(std::fmod(anim->normalizedTime() - t0 + 1.0f, 1.0f), 0.5f, 0.04f);
}

TEST_F(HumanFigureTest, ASittingFigureHasItsThighsLevelInFrontAndItsShinsStraightDown) {
    GameObject* go = GameObject::Create("Sitter");
    FigureAnimator* anim = HumanFigure::Build(go, HumanFigureLook(), "test-plain");
    anim->Play("sit");
    Frame(2);
    for (const Ref<Transform>* leg : {&anim->leftUpperLeg, &anim->rightUpperLeg}) {
        const Vector3 hip = (*leg)->position();
        const Vector3 knee = (*leg)->Find((*leg) == anim->leftUpperLeg ? "LeftLowerLeg" : "RightLowerLeg")->position();
        // The knee a thigh's length forward of the hip, at its height.
        EXPECT_NEAR(knee.y, hip.y, 0.01f);
        EXPECT_NEAR(knee.z - hip.z, HumanFigure::kUpperLeg, 0.01f);
        // The shin hangs straight down from it: its foot end under the knee.
        Transform* shin = (*leg)->Find((*leg) == anim->leftUpperLeg ? "LeftLowerLeg" : "RightLowerLeg");
        const Vector3 foot = shin->TransformPoint(Vector3(0, -HumanFigure::kLowerLeg, 0));
        EXPECT_NEAR(foot.z, knee.z, 0.01f);
        EXPECT_NEAR(knee.y - foot.y, HumanFigure::kLowerLeg, 0.01f);
    }
}

TEST_F(HumanFigureTest, AFigureWalksItsPathAndIdlesAtTheEnd) {
    GameObject* go = GameObject::Create("Walker");
    FigureAnimator* anim = HumanFigure::Build(go, HumanFigureLook(), "test-plain");
    auto* walker = go->AddComponent<FigurePathWalker>();
    walker->points = {Vector3(0, 0, 3), Vector3(3, 0, 3)};
    walker->walkSpeed = 1.5f;
    Frame(2);
    EXPECT_EQ(anim->currentState(), "walk");
    EXPECT_NEAR(anim->speed, 1.25f, 1e-4f);
    Seconds(1.0);
    // Along +z first, facing the way.
    EXPECT_NEAR(go->transform()->position().x, 0.0f, 1e-3f);
    EXPECT_GT(go->transform()->forward().z, 0.99f);
    Seconds(4.0);
    EXPECT_TRUE(walker->Finished());
    EXPECT_EQ(anim->currentState(), "idle1");
    EXPECT_NEAR(go->transform()->position().x, 3.0f, 0.25f);
    EXPECT_NEAR(go->transform()->position().z, 3.0f, 0.25f);
}

}  // namespace
