/*
 * Builds small object trees and checks the helpers that search, list, create, move, reset and
 * destroy nodes in them. Many expectations are about order and timing: which of several equal
 * names is found, in what sequence descendants are listed, and whether a removal takes effect at
 * once or at the end of the frame. Parents are often given a position, rotation or scale of their
 * own, so that local and world values differ and a mix-up of the two shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/utilities/scene_object_extension.h"
#include "framework/utilities/transform_extension.h"
#include "framework/utilities/transform_util.h"
#include "platform/core/engine.h"
#include "support/engine_fixture.h"

using Platform::GameObject;
using Platform::Quaternion;
using Platform::Ref;
using Platform::Transform;
using Platform::Vector3;

namespace {

// An empty component whose sole use is to be counted and compared by address.
class Marker : public Platform::Behaviour {};

class SceneTreeUtilTest : public TestSupport::EngineTest {
protected:
    // Without a parent the node becomes a root. The pointer is not owned by the test and is
    // invalid once the object has been destroyed.
    static Transform* Node(const std::string& name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->transform();
    }
    // Keeps the order of the list, so a comparison of names also checks the order of the walk.
    static std::vector<std::string> Names(const std::vector<Transform*>& list) {
        std::vector<std::string> out;
        for (Transform* t : list) out.push_back(t->name());
        return out;
    }
    static bool Near(const Vector3& a, const Vector3& b) { return (a - b).magnitude() < 1e-4f; }
    // Compares rotations by the angle between them rather than by component, which tolerates the
    // rounding of combined rotations.
    static bool Near(const Quaternion& a, const Quaternion& b) { return Quaternion::Angle(a, b) < 0.01f; }
};

// The two searches differ on purpose: TransformUtil walks pre-order and may
// return the start object; SceneObjectExtension walks children last to first,
// descendants before the child, and never returns the start object.
TEST_F(SceneTreeUtilTest, RecursiveSearchesFindTheirOwnMatch) {
    // Start object bears the name.
    Transform* self = Node("X");
    Node("other", self);
    EXPECT_EQ(TransformUtil::FindTransformRecursive(self, "X"), self);
    EXPECT_EQ(SceneObjectExtension::FindChild(self->gameObject(), "X"), nullptr);

    // Two children named X, the first and the last.
    Transform* root = Node("root");
    Transform* first = Node("X", root);
    Node("Y", root);
    // Same name as the first child but at the other end, so the direction of each search decides
    // which one is returned.
    Transform* last = Node("X", root);
    EXPECT_EQ(TransformUtil::FindTransformRecursive(root, "X"), first);
    EXPECT_EQ(SceneObjectExtension::FindChild(root->gameObject(), "X"), last->gameObject());

    // An X holding an X.
    Transform* nest = Node("nest");
    Transform* outer = Node("X", nest);
    // Gives nest/X/between/X. The pre-order search meets the outer X first; the other looks at
    // descendants before the child itself and so reaches the inner one first.
    Transform* inner = Node("X", Node("between", outer));
    EXPECT_EQ(TransformUtil::FindTransformRecursive(nest, "X"), outer);
    EXPECT_EQ(SceneObjectExtension::FindChild(nest->gameObject(), "X"), inner->gameObject());

    // Misses and missing input.
    EXPECT_EQ(TransformUtil::FindTransformRecursive(root, "x"), nullptr) << "names compare exactly";
    EXPECT_EQ(TransformUtil::FindTransformRecursive(nullptr, "X"), nullptr);
    EXPECT_EQ(SceneObjectExtension::FindChild(root->gameObject(), ""), nullptr);
    EXPECT_EQ(SceneObjectExtension::FindChild(nullptr, "X"), nullptr);

    std::vector<Transform*> all;
    TransformUtil::FindTransformsRecursive(nest, "X", all);
    EXPECT_EQ(all, (std::vector<Transform*>{outer, inner}));
    // The same vector is used again, so it is emptied to keep the earlier matches out of the next
    // comparison.
    all.clear();
    TransformUtil::FindTransformsRecursive(self, "X", all);
    // The start object is itself a match and is collected, while its child "other" is not.
    EXPECT_EQ(all, (std::vector<Transform*>{self}));
}

TEST_F(SceneTreeUtilTest, ChildListsAndPaths) {
    Transform* root = Node("root");
    Transform* body = Node("body", root);
    Transform* wheel = Node("wheel", body);
    Transform* cab = Node("cab", root);
    Transform* seat = Node("seat", cab);

    // Direct children alone, in sibling order; wheel and seat lie one level deeper and are left
    // out.
    EXPECT_EQ(TransformExtension::GetChilds(root), (std::vector<Transform*>{body, cab}));
    EXPECT_TRUE(TransformExtension::GetChilds(wheel).empty());

    auto descendants = TransformExtension::GetChildsRecursive(root);
    // Stops the test when there is no list, since the next line dereferences it.
    ASSERT_TRUE(descendants.has_value());
    // Depth first: wheel follows its parent body and comes before cab, the next sibling.
    EXPECT_EQ(Names(*descendants), (std::vector<std::string>{"body", "wheel", "cab", "seat"}));
    // Differs from the direct listing above, which gives a leaf an empty list. Callers of the
    // recursive version must check for a value before using it.
    EXPECT_FALSE(TransformExtension::GetChildsRecursive(wheel).has_value()) << "a leaf gives none";
    (void)seat;

    // The path starts with the root's own name and has no leading slash; for a root it is just
    // that name.
    EXPECT_EQ(TransformUtil::GetSceneObjectPath(wheel), "root/body/wheel");
    EXPECT_EQ(TransformUtil::GetSceneObjectPath(root), "root");
}

TEST_F(SceneTreeUtilTest, RemoveAllChildrenLeavesNoChildInTheSameFrame) {
    Transform* parent = Node("parent");
    // Ref turns false when its object is destroyed, so it can be tested afterwards, where a plain
    // pointer would dangle.
    std::vector<Ref<GameObject>> kids;
    for (int i = 0; i < 4; ++i) kids.push_back(GameObject::Create("kid", parent));
    // Gives the second kid a child of its own, so the removal also has to cope with a subtree.
    Node("grandchild", parent->GetChild(1));

    TransformUtil::RemoveAllChildren(parent);
    // No frame has run since the call. A destruction put off to the end of the frame would still
    // show four children here.
    EXPECT_EQ(parent->childCount(), 0);
    for (auto& kid : kids) EXPECT_FALSE(kid);
    EXPECT_TRUE(parent->alive());
    // A null parent must be accepted quietly; the check is that the call returns.
    TransformUtil::RemoveAllChildren(nullptr);
}

TEST_F(SceneTreeUtilTest, CreateChildReusesAnExistingChildUnchangedAndResetsANewOne) {
    Transform* parent = Node("parent");
    // The parent is moved, turned and doubled in size on purpose. A new child that kept its world
    // placement would get a local scale of 0.5 and an offset, so the checks for zero, identity and
    // one would fail.
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    Transform* existing = Node("lights", parent);
    existing->SetLocalPosition({1, 2, 3});
    Transform* nested = Node("front", existing);

    EXPECT_EQ(TransformUtil::CreateChild(parent, "lights"), existing);
    // An existing child keeps its placement; the reset applies to a newly made one alone.
    EXPECT_TRUE(Near(existing->localPosition(), {1, 2, 3}));
    EXPECT_EQ(TransformUtil::CreateChild(parent, "lights/front"), nested) << "the engine's path look-up";

    Transform* made = TransformUtil::CreateChild(parent, "doors");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), parent);
    EXPECT_EQ(made->name(), "doors");
    EXPECT_TRUE(Near(made->localPosition(), Vector3::zero));
    EXPECT_TRUE(Near(made->localRotation(), Quaternion::identity));
    EXPECT_TRUE(Near(made->localScale(), Vector3::one));
    // Counts lights and doors: the look-ups of existing nodes added nothing, and front belongs to
    // lights.
    EXPECT_EQ(parent->childCount(), 2);
}

TEST_F(SceneTreeUtilTest, MakeChildKeepsTheWorldPlacementUnlessAskedToReset) {
    Transform* parent = Node("parent");
    parent->SetLocalPosition({5, 0, 0});
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    Transform* kept = Node("kept");
    kept->SetLocalPosition({1, 1, 1});
    GameObject* reset = GameObject::Create("reset");
    reset->transform()->SetLocalPosition({3, 3, 3});

    TransformUtil::MakeChild(parent, kept, false);
    EXPECT_EQ(kept->parent(), parent);
    // Checks the world position: the point stays at (1, 1, 1) although the new parent is at (5, 0,
    // 0) and turned, so the local position had to change.
    EXPECT_TRUE(Near(kept->position(), {1, 1, 1}));

    TransformUtil::MakeChild(parent, reset, true);
    EXPECT_EQ(reset->transform()->parent(), parent);
    // After a reset the child sits on its parent's origin, which makes its world position the
    // parent's (5, 0, 0) instead of the old (3, 3, 3).
    EXPECT_TRUE(Near(reset->transform()->position(), {5, 0, 0}));
    // The cast picks the GameObject overload; a bare nullptr would fit the Transform one just as
    // well.
    TransformUtil::MakeChild(parent, static_cast<GameObject*>(nullptr), true);
}

TEST_F(SceneTreeUtilTest, ResetsAndRotationConversions) {
    Transform* parent = Node("parent");
    parent->SetLocalRotation(Quaternion::Euler(10, 40, -20));
    Transform* t = Node("t", parent);
    t->SetLocalPosition({1, 2, 3});
    t->SetLocalEulerAngles({30, 0, 0});
    t->SetLocalScale({2, 2, 2});

    // Passing false clears position and rotation but leaves the scale at 2. The call without an
    // argument further down resets the scale too.
    TransformExtension::Reset(t, false);
    EXPECT_TRUE(Near(t->localPosition(), Vector3::zero));
    EXPECT_TRUE(Near(t->localRotation(), Quaternion::identity));
    EXPECT_TRUE(Near(t->localScale(), {2, 2, 2}));
    TransformExtension::Reset(t);
    EXPECT_TRUE(Near(t->localScale(), Vector3::one));

    t->SetLocalPosition({1, 2, 3});
    t->SetLocalScale({3, 3, 3});
    TransformUtil::ResetLocalTransform(t);
    EXPECT_TRUE(Near(t->localPosition(), Vector3::zero));
    EXPECT_TRUE(Near(t->localScale(), Vector3::one));

    const Quaternion world = Quaternion::Euler(0, -70, 15);
    // The parent is turned, so the local value has to differ from the world one. Setting it on the
    // node must then produce the requested world rotation.
    Quaternion local = TransformExtension::WorldRotationToLocalRotation(t, world);
    t->SetLocalRotation(local);
    EXPECT_TRUE(Near(t->rotation(), world));
    // The node itself is already turned by this value. Getting the same world rotation back shows
    // that the conversion works from the parent's rotation, not from the node's own.
    EXPECT_TRUE(Near(TransformExtension::LocalRotationToWorldRotation(t, local), world));

    Transform* loose = Node("loose");
    // Without a parent local and world rotation are the same, so the input comes back unchanged
    // and can be compared exactly.
    EXPECT_EQ(TransformExtension::WorldRotationToLocalRotation(loose, world), world);
    EXPECT_EQ(TransformExtension::LocalRotationToWorldRotation(loose, world), world);
}

TEST_F(SceneTreeUtilTest, UnparentAndDestroyDetachesNowAndDestroysAtFrameEnd) {
    Transform* parent = Node("parent");
    Ref<Transform> child = Node("child", parent);
    TransformUtil::UnparentAndDestroy(child);
    // The parent's child count is right immediately, so code later in the same frame no longer
    // meets the child.
    EXPECT_EQ(parent->childCount(), 0);
    // The object is still alive here and may be used until the frame ends.
    EXPECT_TRUE(child);
    Frame();
    EXPECT_FALSE(child);
}

TEST_F(SceneTreeUtilTest, AddComponentOnceReturnsTheExistingComponent) {
    GameObject* go = GameObject::Create("go");
    Marker* first = SceneObjectExtension::AddComponentOnce<Marker>(go);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SceneObjectExtension::AddComponentOnce<Marker>(go), first);
    // The second call must not add another Marker; comparing the returned pointer alone would miss
    // an extra one.
    EXPECT_EQ(go->GetComponents<Marker>().size(), 1u);
}

}  // namespace
