/*
 * Drives an animator's parameters and a biped solver's effectors directly, on bare objects. The
 * first test swaps parameter sets on one animator and reads the values back, showing that a swap
 * discards what was set before. The second pulls a hand towards a goal one frame at a time,
 * rewriting the weights in between, then checks that a disabled solver moves nothing.
 */
#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/animation/full_body_biped_ik.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace {

class AnimationTest : public TestSupport::EngineTest {};

TEST_F(AnimationTest, ANewSetStartsEveryParameterAtItsDefaults) {
    auto* animator = GameObject::Create("Figure")->AddComponent<Animator>();
    auto set = std::make_shared<RuntimeAnimatorController>();
    set->boolDefaults["Horning"] = true;
    set->intDefaults["State"] = 2;
    EXPECT_FALSE(animator->GetBool("Horning"));
    EXPECT_EQ(animator->GetInteger("Missing"), 0);

    animator->SetFloat("Speed", 3.5f);
    animator->SetTrigger("Wave");
    // Speed and Wave were set before the swap and are not in the set's defaults, so afterwards
    // they read as 0 and unset.
    animator->SetRuntimeAnimatorController(set);
    EXPECT_TRUE(animator->GetBool("Horning"));
    EXPECT_EQ(animator->GetInteger("State"), 2);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f);
    EXPECT_FALSE(animator->IsTriggerSet("Wave"));

    animator->SetInteger("State", 3);
    animator->SetRuntimeAnimatorController(set);  // given again: back to the defaults
    EXPECT_EQ(animator->GetInteger("State"), 2);
    animator->SetRuntimeAnimatorController(nullptr);
    EXPECT_FALSE(animator->GetBool("Horning"));
}

TEST_F(AnimationTest, EffectorsPullTheirBonesByTheirWeightsWhileTheSolverIsOn) {
    GameObject* figure = GameObject::Create("Figure");
    Transform* hand = GameObject::Create("Hand", figure->transform())->transform();
    Transform* foot = GameObject::Create("Foot", figure->transform())->transform();
    Transform* goal = GameObject::Create("Goal")->transform();
    goal->SetPositionAndRotation({2, 0, 0}, Quaternion::Euler(0, 90, 0));
    auto* ik = figure->AddComponent<IK::FullBodyBipedIK>();
    IK::IKEffector& h = ik->solver.leftHandEffector();
    h.bone = hand;
    h.target = goal;
    IK::IKEffector& f = ik->solver.rightFootEffector();
    f.bone = foot;  // no target: the weights do nothing
    f.positionWeight = f.rotationWeight = 1.0f;

    struct Case {
        float positionWeight, rotationWeight;
        float x;         // the hand's x after one solve from the origin
        float rotation;  // degrees turned towards the goal's 90
    };
    // The last case is out of range both ways: 3 acts as 1 and pulls the hand the full 2 units, -1
    // acts as 0 and leaves it unturned.
    for (Case c : {Case{0, 0, 0, 0}, Case{0.5f, 0, 1, 0}, Case{1, 1, 2, 90}, Case{3, -1, 2, 0}}) {
        // The expected values are measured from the origin, so the pull of the case before has to
        // be undone first.
        hand->SetPositionAndRotation(Vector3::zero, Quaternion::identity);
        h.positionWeight = c.positionWeight;
        h.rotationWeight = c.rotationWeight;
        Frame();
        EXPECT_NEAR(hand->position().x, c.x, 1e-5f) << c.positionWeight;
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, hand->rotation()), c.rotation, 0.01f) << c.rotationWeight;
    }
    EXPECT_EQ(foot->position(), Vector3::zero);

    // Switched off, the solver leaves the pose alone.
    ik->SetEnabled(false);
    hand->SetPosition(Vector3::zero);
    // At full weight a running solver would take the hand to x = 2, so staying at zero shows it
    // did not run.
    h.positionWeight = 1.0f;
    Frame();
    EXPECT_EQ(hand->position(), Vector3::zero);
}

}  // namespace
