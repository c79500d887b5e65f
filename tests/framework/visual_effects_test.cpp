// Visual effects: flip-books, scale cancelling, the shine sweep's
// material and visibility hiding.
#include <gtest/gtest.h>

#include "framework/effects/visual_effects.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/ui.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace {

class VisualEffectsTest : public TestSupport::EngineTest {};

TEST_F(VisualEffectsTest, ImageFlipBookLoopsOrStopsOnTheLastFrame) {
    // Each mode gets its own object, destroyed at the end of the pass, so no animation runs on
    // into the next one.
    for (bool loop : {true, false}) {
        auto* go = GameObject::CreateWith<RectTransform>("Anim");
        auto* image = go->AddComponent<Image>();
        auto* anim = go->AddComponent<ImageAnimation>();
        // The names end in their frame number, so the last character of the current sprite name
        // tells which frame is shown.
        anim->spriteList = {Sprite::Create("f0", 1, 1), Sprite::Create("f1", 1, 1), Sprite::Create("f2", 1, 1)};
        anim->isLoop = loop;
        std::string seen;
        Frame();  // start: frame 0 shown
        seen += image->spriteName().back();
        // One step is 0.3 s. Four steps after frame 0 give five digits: looping wraps from 2 back
        // to 0, and the other mode stays on 2.
        for (int step = 0; step < 4; ++step) {
            Seconds(0.3);
            seen += image->spriteName().back();
        }
        EXPECT_EQ(seen, loop ? "01201" : "01222") << loop;
        Object::DestroyImmediate(go);
    }
}

TEST_F(VisualEffectsTest, NodeFlipBookActivatesOneObjectAtATime) {
    auto* go = GameObject::Create("Nodes");
    auto* anim = go->AddComponent<NodeAnimation>();
    GameObject* a = GameObject::Create("A", go->transform());
    GameObject* b = GameObject::Create("B", go->transform());
    anim->nodeList = {Ref<GameObject>(a), Ref<GameObject>(b)};
    // Slightly more than one step, so the first node has just handed over to the second.
    Seconds(0.31);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    // Stop freezes the book on its current node and does not hide it; a running book would have
    // changed nodes several times within the next second.
    anim->Stop();
    Seconds(1.0);
    EXPECT_TRUE(b->activeSelf());
}

TEST_F(VisualEffectsTest, ChildCancelsItsParentsScale) {
    auto* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalScale(Vector3(2, 4, 0.5f));
    auto* child = GameObject::Create("Child", parent->transform());
    child->AddComponent<IgnorParentScale>();
    Frame();
    // Each axis gets the reciprocal of the parent's scale (1/2, 1/4, 1/0.5), so the product is 1
    // on all three.
    EXPECT_EQ(child->transform()->localScale(), Vector3(0.5f, 0.25f, 2));
}

TEST_F(VisualEffectsTest, ShineSweepSetsTheFlowlightMaterial) {
    auto* go = GameObject::CreateWith<RectTransform>("Shine");
    auto* image = go->AddComponent<Image>();
    auto sprite = Sprite::Create("btn", 50, 20);
    // The sprite is a 50 by 20 part of a larger 200 by 80 atlas, so the effect has to work with
    // the sprite's place in its texture and not with the whole picture.
    sprite->rect = Rect(100, 40, 50, 20);
    sprite->texture = Texture::Create("atlas", 200, 80);
    image->SetSprite(sprite);
    auto* effect = go->AddComponent<StreamerEffect>();
    effect->flowTex = Texture::Create("flow", 100, 100);
    effect->st = 2;
    // Deliberately far from the 1.9 expected below, so that using this field for style 2 would
    // show.
    effect->speed = 7.0f;
    Frame();
    // The delay is drawn by the first frame and lies between 2 and 9, both included. Until it has
    // passed, the image keeps having no material.
    EXPECT_GE(effect->randNum, 2);
    EXPECT_LE(effect->randNum, 9);
    EXPECT_FALSE(image->material);
    // Waits for the delay actually drawn, plus a few frames of margin, so the test does not depend
    // on the random value.
    Seconds(effect->randNum + 0.05);
    // Asserted because the next line dereferences the material.
    ASSERT_TRUE(image->material);
    const Material& m = *image->material;
    EXPECT_EQ(m.shader, "UI/Unlit/Flowlight");
    EXPECT_FLOAT_EQ(m.GetFloat("_MoveSpeed"), 1.9f);  // style 2 ignores speed
    EXPECT_FLOAT_EQ(m.GetFloat("_WidthRate"), 2.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_HeightRate"), 0.25f);
    EXPECT_FLOAT_EQ(m.GetFloat("_XOffset"), 0.25f);
    EXPECT_FLOAT_EQ(m.GetFloat("_YOffset"), 0.1f);
    EXPECT_EQ(m.GetVector("_Tiling"), Vector4(1, 1, 0, 0));
    EXPECT_EQ(m.GetTexture("_FlowTex"), effect->flowTex);
}

TEST_F(VisualEffectsTest, SpinsDriftsAndHides) {
    auto* go = GameObject::Create("Thing");
    auto* rotate = go->AddComponent<ObjectRotate>();
    auto* move = go->AddComponent<MoveSimple>();
    move->moveSpeed = Vector3(0, 0, 6);
    Frame();
    // Rotation starts only here, so the frame before it does not count: ten frames of 0.3 degrees
    // make 3.
    rotate->Play();
    Frame(10);
    EXPECT_NEAR(go->transform()->eulerAngles().y, 3.0f, 1e-3f);  // 0.3 degrees a frame
    // The mover needs no Play and has run in all eleven frames: 6 units a second for 11/60 s is
    // 1.1.
    EXPECT_NEAR(go->transform()->position().z, 6.0f * 11 / 60, 1e-3f);

    auto* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<SystemHide>()->androidHide = true;
    // The flag alone is enough: the object is gone after one frame, without any further call.
    Frame();
    EXPECT_FALSE(hidden->activeSelf());

    auto* watcher = GameObject::Create("Sign");
    auto* hide = watcher->AddComponent<InvisibleHide>();
    auto* lamp = GameObject::Create("Lamp");
    // The lamp is no child of the watcher, so only this list ties it to the watcher's visibility.
    hide->hideObjects = {Ref<GameObject>(lamp)};
    auto* renderer = watcher->AddComponent<MeshRenderer>();
    // Visibility is first set to true so that the following false is a real change. No frame runs
    // between the calls and the checks, so the lamp must react at once.
    renderer->SetVisible(true);
    renderer->SetVisible(false);
    EXPECT_FALSE(lamp->activeSelf());
    renderer->SetVisible(true);
    EXPECT_TRUE(lamp->activeSelf());
}

}  // namespace

namespace {

// The marker on a child of the body moves the body's centre of mass to the
// marker's local position; without a body above it, nothing happens.
TEST_F(VisualEffectsTest, CentreOfMassFollowsItsMarker) {
    GameObject* body = GameObject::Create("Body");
    auto* rb = body->AddComponent<Rigidbody>();
    // The box sits centred on the body, so a centre of mass left to the collider would be at the
    // origin and the marker's offset stands out.
    body->AddComponent<BoxCollider>()->SetSize({2, 1, 4});
    rb->SetMass(100);
    GameObject* holder = GameObject::Create("Holder", body->transform());
    // The marker hangs directly under the body, so its local position is already in the body's
    // space.
    GameObject* marker = GameObject::Create("CenterOfMass", body->transform());
    marker->transform()->SetLocalPosition({0.0f, -0.4f, 0.7f});
    // The component sits on a child, not on the body, so it has to look for the Rigidbody above
    // itself.
    holder->AddComponent<RigidBodyCenterOfMass>()->centerOfMass = marker->transform();
    GameObject* loose = GameObject::Create("Loose");
    // For this one it is enough that the frame runs through and the body's result below stays the
    // same.
    loose->AddComponent<RigidBodyCenterOfMass>()->centerOfMass = marker->transform();
    Frame();
    const Vector3 c = rb->centerOfMass();
    EXPECT_NEAR(c.x, 0.0f, 1e-5f);
    EXPECT_NEAR(c.y, -0.4f, 1e-5f);
    EXPECT_NEAR(c.z, 0.7f, 1e-5f);
}

}  // namespace
