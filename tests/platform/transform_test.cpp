// Transforms: cached world placements and the floating origin.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/engine_fixture.h"

using namespace Platform;

namespace {

class Transforms : public TestSupport::EngineTest {};

// Equal bit for bit (Vector3's == allows about 1e-5).
::testing::AssertionResult Exactly(const Vector3& actual, const Vector3& expected) {
    if (actual.x == expected.x && actual.y == expected.y && actual.z == expected.z)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// World placement composed afresh from the local values up the tree.
Vector3 FreshPosition(const Transform* t) {
    // Only local values are read, so a stale world cache cannot leak into the result. Each level
    // scales, then turns, then moves: (1, 2, 3) under an unturned parent of scale 2 at (0, 0, 10)
    // gives (2, 4, 6), then (2, 4, 16).
    Vector3 p = t->localPosition();
    for (const Transform* up = t->parent(); up; up = up->parent()) {
        const Vector3 s = up->localScale();
        p = up->localRotation() * Vector3(p.x * s.x, p.y * s.y, p.z * s.z) + up->localPosition();
    }
    return p;
}

TEST_F(Transforms, CachedPlacementFollowsEveryChangeAboveIt) {
    Transform* grand = GameObject::Create("grand")->transform();
    Transform* parent = GameObject::Create("parent", grand)->transform();
    Transform* child = GameObject::Create("child", parent)->transform();
    Transform* other = GameObject::Create("other")->transform();
    child->SetLocalPosition(Vector3(1, 2, 3));
    parent->SetLocalPosition(Vector3(0, 0, 10));
    other->SetLocalPosition(Vector3(-5, 0, 0));

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes pile up on one tree, so their order counts: other moves only after parent hangs
    // under it, or that move would not touch the child. The child leaves last, because nothing
    // above could reach it afterwards.
    const std::vector<Change> changes = {
        {"grand moves", [&] { grand->SetLocalPosition(Vector3(100, 0, 0)); }},
        {"grand turns", [&] { grand->Rotate(Vector3(0, 90, 0)); }},
        {"parent scales", [&] { parent->SetLocalScale(Vector3(2, 2, 2)); }},
        {"parent turns by euler", [&] { parent->SetLocalEulerAngles(Vector3(0, 0, 90)); }},
        {"child moves in world", [&] { child->SetPosition(Vector3(7, 7, 7)); }},
        {"parent moves under other", [&] { parent->SetParent(other, false); }},
        {"other moves", [&] { other->Translate(Vector3(0, 3, 0)); }},
        {"child leaves", [&] { child->SetParent(nullptr, true); }},
    };
    for (const Change& c : changes) {
        (void)child->position();  // cache the old placement
        (void)child->localToWorldMatrix();
        (void)child->worldToLocalMatrix();
        c.apply();
        const Vector3 fresh = FreshPosition(child);
        const Vector3 cached = child->position();
        EXPECT_NEAR((cached - fresh).magnitude(), 0.0f, 1e-3f) << c.what;
        EXPECT_NEAR((child->localToWorldMatrix().MultiplyPoint3x4(Vector3::zero) - fresh).magnitude(), 0.0f, 1e-3f)
            << c.what;
        // The child's own world position maps to its local zero, which tests the way from world to
        // local too.
        EXPECT_NEAR((child->InverseTransformPoint(fresh)).magnitude(), 0.0f, 1e-3f) << c.what;
    }
}

// Random moves, re-parentings, destructions and reads over a tree whose
// caches are partly fresh and partly stale: every cached placement always
// equals the one composed afresh.
TEST_F(Transforms, CachesStayRightThroughRandomMovesReparentingsAndDestructions) {
    std::vector<Transform*> nodes;
    // A fixed start keeps the draws the same from run to run; the unsigned arithmetic wraps at 32
    // bits by definition.
    uint32_t seed = 12345;
    auto next = [&](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after few draws, so the lowest eight are dropped
        // before the remainder. n must not be 0.
        return (seed >> 8) % n;
    };
    for (int i = 0; i < 30; ++i) {
        // An empty list is tested first, which keeps next(0) and its division by zero from
        // running. Otherwise about one node in four is a root.
        Transform* parent = nodes.empty() || next(4) == 0 ? nullptr : nodes[next(static_cast<uint32_t>(nodes.size()))];
        Transform* t = GameObject::Create("n" + std::to_string(i), parent)->transform();
        t->SetLocalPosition(Vector3(static_cast<float>(next(10)), 0, static_cast<float>(next(10))));
        nodes.push_back(t);
    }
    for (int step = 0; step < 600; ++step) {
        SCOPED_TRACE(step);
        Transform* t = nodes[next(static_cast<uint32_t>(nodes.size()))];
        switch (next(5)) {
            case 0: t->SetLocalPosition(t->localPosition() + Vector3(1, 0, 0)); break;
            case 1: t->SetLocalEulerAngles(Vector3(0, static_cast<float>(next(360)), 0)); break;
            case 2: {
                Transform* p = nodes[next(static_cast<uint32_t>(nodes.size()))];
                // Hanging t below its own descendant would close a loop and FreshPosition would
                // never end, so such a p is passed over.
                if (!p->IsChildOf(t)) t->SetParent(next(3) == 0 ? nullptr : p, next(2) == 0);
                break;
            }
            case 3:
                // Only leaves go, since nodes would otherwise keep pointers to destroyed children.
                // The size test keeps at least 10 nodes, so next never gets 0. The pointer leaves
                // the list before its object is destroyed.
                if (t->childCount() == 0 && nodes.size() > 10) {
                    nodes.erase(std::find(nodes.begin(), nodes.end(), t));
                    Object::DestroyImmediate(t->gameObject());
                }
                break;
            default: (void)t->position(); break;
        }
        // Read a few, so that some caches are fresh at the next change.
        for (int r = 0; r < 3; ++r) (void)nodes[next(static_cast<uint32_t>(nodes.size()))]->position();
        // Checking reads the position of every node, which would leave no cache stale if done on
        // every step; one step in 20 gives 30 full checks.
        if (step % 20 == 0)
            for (Transform* n : nodes)
                ASSERT_NEAR((n->position() - FreshPosition(n)).magnitude(), 0.0f, 1e-2f) << n->name();
    }
}

// A vehicle far from the origin is shifted back without a jump: every root
// moves by the offset, children move with their root (never twice), the
// listener hears each offset once, and positions stay exact to the float.
TEST_F(Transforms, OriginShiftsAreExactToTheFloat) {
    GameObject* truck = GameObject::Create("truck");
    GameObject* cab = GameObject::Create("cab", truck->transform());
    GameObject* trailer = GameObject::Create("trailer");
    GameObject* persistent = GameObject::Create("persistent");
    Object::DontDestroyOnLoad(persistent);
    GameObject* parked = GameObject::Create("parked");
    parked->SetActive(false);

    // These coordinates are multiples of 0.25 small enough for a float's 24 bits, so sums with the
    // shifts below lose nothing to rounding.
    truck->transform()->SetPosition(Vector3(12345.5f, 2.0f, -67890.25f));
    cab->transform()->SetLocalPosition(Vector3(0.0f, 1.5f, 3.0f));
    trailer->transform()->SetPosition(Vector3(12335.5f, 2.0f, -67890.25f));
    persistent->transform()->SetPosition(Vector3(1.0f, 0.0f, 0.0f));
    parked->transform()->SetPosition(Vector3(8000.0f, 0.0f, 0.0f));
    (void)cab->transform()->position();  // cached before the shifts

    std::vector<Vector3> heard;
    // The listener writes to a local of this test, so it must be removed before the test returns.
    int id = Engine::AddOriginShiftListener([&](const Vector3& o) { heard.push_back(o); });
    const std::vector<Vector3> shifts = {
        Vector3(-12000.0f, 0.0f, 67000.0f), Vector3(-345.0f, 0.0f, 890.0f), Vector3(0.5f, -2.0f, 0.25f)};
    Vector3 total = Vector3::zero;
    // The shifts add up to (-12344.5, -2, 67890.25), which takes the truck from (12345.5, 2,
    // -67890.25) to (1, 0, 0).
    for (const Vector3& s : shifts) {
        Engine::ShiftOrigin(s);
        total = total + s;
        Frame();
    }
    Engine::RemoveOriginShiftListener(id);

    ASSERT_EQ(heard.size(), shifts.size());
    for (size_t i = 0; i < shifts.size(); ++i) EXPECT_TRUE(Exactly(heard[i], shifts[i]));
    EXPECT_TRUE(Exactly(truck->transform()->position(), Vector3(1.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(Exactly(cab->transform()->position(), Vector3(1.0f, 1.5f, 3.0f)));
    // The cab's local values stay; had the shift been applied to it as well, this would differ.
    EXPECT_TRUE(Exactly(cab->transform()->localPosition(), Vector3(0.0f, 1.5f, 3.0f)));
    EXPECT_TRUE(Exactly(trailer->transform()->position(), Vector3(-9.0f, 0.0f, 0.0f)));
    // Objects kept across loads and inactive ones shift like the rest.
    EXPECT_TRUE(Exactly(persistent->transform()->position(), Vector3(1.0f, 0.0f, 0.0f) + total));
    EXPECT_TRUE(Exactly(parked->transform()->position(), Vector3(8000.0f, 0.0f, 0.0f) + total));
}

}  // namespace
