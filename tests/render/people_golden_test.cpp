// Golden screenshot of pedestrians at a city crossing at 1280 x 720
// (tests/golden/, TG_UPDATE_GOLDEN=1 writes it anew): the city crossing's
// traffic layout on a stand-in junction 28 s into its cycle: the forward
// road is red, its cars wait at the light while the passers-by cross in
// front of them, and others wait at the kerbs of the crossing road.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/material.h"
#include "platform/render/mesh.h"
#include "platform/render/render_system.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/save_store.h"
#include "render/golden_compare.h"
#include "render/render_fixture.h"
#include "support/temp_dir.h"
#include "world/building_config.h"
#include "world/chunck.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/people_walk_path.h"
#include "world/traffic/semaphore_simulator.h"
#include "world/traffic/traffic_car_manager.h"
#include "world/traffic/traffic_world.h"

using namespace Platform;

namespace {

class PeopleGolden : public TestSupport::RenderTest {
public:
    PeopleGolden() {
        width = 1280;
        height = 720;
    }
};

TEST_F(PeopleGolden, PedestriansCrossInFrontOfTheCarsWaitingAtTheRedLight) {
    PlayerPrefs::Reload();
    SaveStore::Reload();
    TrafficWorld::RegisterPrefabs();
    TrafficPeopleManager::RegisterPrefabs();
    auto plain = [](const char* name, const Color& c) { return Material::Plain(name, c); };
    Chunck* chunck = nullptr;
    {
        Engine::BuildScope scope;
        GameObject* root = GameObject::Create("Traffic");
        auto* cars = root->AddComponent<TrafficCarManager>();
        cars->CarList = {"Traffic/Car"};
        cars->BusList = {"Traffic/Bus"};
        cars->TruckList = {"Traffic/Truck"};
        GameObject::Create("Pools", root->transform())->AddComponent<GamePoolManager>();
        auto* people = GameObject::Create("People", root->transform())->AddComponent<TrafficPeopleManager>();
        people->density = 0.1f;
        people->peoplePrefabs = TrafficPeopleManager::DefaultPrefabs();
        GameObject* ground = GameObject::Create("Ground");
        ground->AddComponent<MeshFilter>()->mesh = Mesh::Plane(600, 600);
        ground->AddComponent<MeshRenderer>()->sharedMaterial = plain("Ground", Color(0.62f, 0.6f, 0.56f, 1));
        for (int k = 0; k < 2; ++k) {
            GameObject* road = GameObject::Create("Road");
            road->transform()->SetPosition(Vector3(0, 0.02f, 0));
            road->AddComponent<MeshFilter>()->mesh = k == 0 ? Mesh::Plane(30, 600) : Mesh::Plane(600, 30);
            road->AddComponent<MeshRenderer>()->sharedMaterial = plain("Road", Color(0.22f, 0.22f, 0.24f, 1));
        }
        // Zebra stripes where the pedestrians cross the south road.
        for (int i = 0; i < 8; ++i) {
            GameObject* stripe = GameObject::Create("Stripe");
            stripe->transform()->SetPosition(Vector3(-13.0f + 3.7f * i, 0.04f, -16.25f));
            stripe->AddComponent<MeshFilter>()->mesh = Mesh::Plane(1.6f, 3.5f);
            stripe->AddComponent<MeshRenderer>()->sharedMaterial = plain("Stripe", Color(0.92f, 0.92f, 0.92f, 1));
        }
        GameObject* chunk = GameObject::Create("City_Road_X");
        GameObject::Create(BuildingConfig::TrafficNodeName, chunk->transform());
        chunck = chunk->AddComponent<Chunck>();
        root->AddComponent<TrafficWorld>();
        GameObject* cam = GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        auto* c = cam->AddComponent<Camera>();
        c->backgroundColor = Color(0.55f, 0.7f, 0.9f, 1);
        c->fieldOfView = 55.0f;
        cam->transform()->SetPosition(Vector3(21, 3.0f, -34));
        cam->transform()->SetRotation(Quaternion::LookRotation(Vector3(-28, -3.0f, 16)));
        GameObject* sun = GameObject::Create("Sun");
        sun->AddComponent<Light>();
        sun->transform()->SetRotation(Quaternion::Euler(50, 30, 0));
        RenderSettings::ambientLight = Color(0.4f, 0.4f, 0.4f);
    }
    TrafficWorld::Instance()->BuildChunk(chunck);
    Frame();
    // Fill the lanes and pavements as their helpers do near the player.
    for (PeopleWalkPath* p : chunck->GetComponentsInChildren<PeopleWalkPath>(true)) p->SpawnPeople();
    // Cars on the forward road only.
    for (CarWalkPath* p : chunck->GetComponentsInChildren<CarWalkPath>(true)) {
        if (p->gameObject()->name() != "Path_0_2" && p->gameObject()->name() != "Path_2_0") continue;
        p->Density = 0.6f;
        p->SpawnPeople();
    }
    ASSERT_GT(Passersby::All().size(), 40u);
    // The crossing road has green first; at 21.1 s the forward road turns
    // red and its crossings open to the pedestrians waiting at the kerbs.
    for (int i = 0; i < 280; ++i) Engine::Step(0.1);
    SemaphoreSimulator* light = TrafficWorld::Instance()->NearestLight(Vector3::zero);
    ASSERT_TRUE(light);
    ASSERT_EQ(light->FwdShown(), 'R');
    int crossing = 0;
    for (Passersby* p : Passersby::All())
        if (p->isActiveAndEnabled() && p->insideSemaphore) ++crossing;
    EXPECT_GT(crossing, 0);
    TestSupport::TempDir dir("tg-golden-");
    const std::filesystem::path shot = std::filesystem::path(dir.path()) / "people_crossing.png";
    Frame();
    ASSERT_TRUE(RenderSystem::Screenshot(shot.string()));
    std::string why;
    EXPECT_TRUE(TestSupport::MatchesGolden("people_crossing_1280x720", shot, why)) << why;
}

}  // namespace
