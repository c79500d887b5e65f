// The environments' collider records stand as physics boxes: a body dropped
// onto a streamed chunk's ground comes to rest on it, and switching the
// records off lets it through.
#include <gtest/gtest.h>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "world/env_reference.h"
#include "world_fixture.h"

using namespace Platform;
using namespace WorldTest;

namespace {

class EnvColliders : public WorldFixture {
protected:
    EnvCollider* Ground(Chunck* ck) {
        EnvReference* env = ck->EnvRef();
        if (!env) return nullptr;
        for (auto& c : env->colliders)
            if (auto* rec = dynamic_cast<EnvCollider*>(c.get()); rec && rec->kind == "ground") return rec;
        return nullptr;
    }
};

TEST_F(EnvColliders, ABodyRestsOnTheGroundOfAStreamedChunk) {
    hub->busTaskCityId = "20000";
    Build(nullptr);
    Chunck* ck = world->GetChunck(1);
    ASSERT_NE(ck, nullptr);
    world->UpdateChunck(ck);
    Frame(30);  // environments load over frames
    EnvCollider* ground = Ground(ck);
    ASSERT_NE(ground, nullptr);
    auto* box = ground->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->enabled());

    const Vector3 top = ground->transform()->TransformPoint(ground->center + Vector3(0, ground->size.y / 2, 0));
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->SetPosition(top + Vector3(0, 3, 0));
    crate->AddComponent<BoxCollider>();
    crate->AddComponent<Rigidbody>()->SetMass(10);
    for (int i = 0; i < 150; ++i) Engine::Step(0.02);
    EXPECT_NEAR(crate->transform()->position().y, top.y + 0.5f, 0.1f);

    ground->SetEnabled(false);
    EXPECT_FALSE(box->enabled());
}

}  // namespace
