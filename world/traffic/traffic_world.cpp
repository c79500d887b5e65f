#include "world/traffic/traffic_world.h"

#include <nlohmann/json.hpp>

#include "framework/utilities/layer_enum.h"
#include "platform/core/debug.h"
#include "platform/core/material.h"
#include "platform/core/prefabs.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh.h"
#include "world/building_config.h"
#include "world/building_manager.h"
#include "world/chunck.h"
#include "world/player_point.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/people_walk_path.h"
#include "world/traffic/semaphore_simulator.h"
#include "world/traffic/traffic_car_manager.h"
#include "world/traffic/walk_path.h"

using namespace Platform;
using nlohmann::json;

namespace {

constexpr int kSemaphoreLayer = static_cast<int>(LayerEnum::ELayer::semaphore);
constexpr int kTrafficCarLayer = static_cast<int>(LayerEnum::ELayer::TrafficCar);

Vector3 V(const json& a) {
    if (!a.is_array() || a.size() < 3) return Vector3::zero;
    return Vector3(a[0].get<float>(), a[1].get<float>(), a[2].get<float>());
}

struct CarKind {
    const char* prefab;
    NPCCarType type;
    Vector3 size;
    Color color;
};
const CarKind kKinds[] = {
    {"Traffic/Car", NPCCarType::Car, Vector3(1.8f, 1.5f, 4.5f), Color(0.75f, 0.15f, 0.12f, 1.0f)},
    {"Traffic/Bus", NPCCarType::Bus, Vector3(2.5f, 3.2f, 11.0f), Color(0.2f, 0.55f, 0.3f, 1.0f)},
    {"Traffic/Truck", NPCCarType::Truck, Vector3(2.5f, 3.4f, 9.0f), Color(0.3f, 0.35f, 0.6f, 1.0f)},
};

GameObject* BuildCar(const CarKind& k, Transform* parent) {
    GameObject* go = GameObject::Create("NpcCar", parent);
    go->SetLayer(kTrafficCarLayer);
    auto* body = go->AddComponent<Rigidbody>();
    body->SetKinematic(true);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(k.size);
    box->SetCenter(Vector3(0.0f, k.size.y / 2.0f, 0.0f));
    go->AddComponent<NPCCarInfo>()->npcCarType = k.type;
    // One mesh and one material per kind for the run.
    static std::map<std::string, std::pair<std::shared_ptr<Mesh>, std::shared_ptr<Material>>> looks;
    auto& look = looks[k.prefab];
    if (!look.first) look = {Mesh::Box(k.size), Material::Plain(k.prefab, k.color)};
    GameObject* shape = GameObject::Create("Body", go->transform());
    shape->SetLayer(kTrafficCarLayer);
    shape->transform()->SetLocalPosition(Vector3(0.0f, k.size.y / 2.0f, 0.0f));
    shape->AddComponent<MeshFilter>()->mesh = look.first;
    shape->AddComponent<MeshRenderer>()->sharedMaterial = look.second;
    go->AddComponent<MovePath>();
    go->AddComponent<CarAIController>();
    return go;
}

}  // namespace

void TrafficWorld::RegisterPrefabs() {
    for (const CarKind& k : kKinds)
        if (!Prefabs::Has(k.prefab)) Prefabs::Register(k.prefab, [&k](Transform* parent) { return BuildCar(k, parent); });
}

const json* TrafficWorld::Layout(const std::string& name) {
    auto it = layouts_.find(name);
    if (it != layouts_.end()) return it->second.get();
    std::shared_ptr<json> parsed;
    if (auto text = Resources::LoadText(std::string("world/Traffic/") + name + ".json")) {
        try {
            auto j = json::parse(text->text);
            if (j.is_object()) parsed = std::make_shared<json>(std::move(j));
        } catch (const std::exception& e) {
            Debug::LogError("world/Traffic/" + name + ".json is not a readable traffic layout: " + e.what());
        }
    }
    layouts_[name] = parsed;
    return parsed.get();
}

void TrafficWorld::BuildChunk(Chunck* chunck) {
    if (!chunck || !chunck->traffic) return;
    Transform* node = chunck->traffic->transform();
    if (node->Find(kPathsNodeName)) return;
    GameObject* paths = GameObject::Create(kPathsNodeName, node);
    const json* layout = Layout(chunck->gameObject()->name());
    if (!layout) return;
    built_.emplace_back(chunck);
    if (layout->contains("carPaths"))
        for (const json& p : (*layout)["carPaths"]) {
            GameObject* go = GameObject::Create(p.value("name", std::string("Path")), paths->transform());
            auto* path = go->AddComponent<CarWalkPath>();
            path->numberOfWays = p.value("numberOfWays", 1);
            path->lineSpacing = p.value("lineSpacing", 3.5f);
            path->isHighWay = p.value("highway", false);
            for (const json& q : p["points"]) path->pathPoint.push_back(V(q));
            path->chunck = chunck;
            go->AddComponent<CarWalkPathHelper>();
        }
    if (layout->contains("peoplePaths")) {
        GameObject* people = GameObject::Create(kPeopleNodeName, node);
        for (const json& p : (*layout)["peoplePaths"]) {
            GameObject* go = GameObject::Create(p.value("name", std::string("PeoplePath")), people->transform());
            auto* path = go->AddComponent<PeopleWalkPath>();
            path->numberOfWays = p.value("numberOfWays", 1);
            path->lineSpacing = p.value("lineSpacing", 1.0f);
            path->direction = p.value("direction", std::string()) == "HugLeft" ? WalkPath::EnumDir::HugLeft
                                                                              : WalkPath::EnumDir::Forward;
            for (const json& q : p["points"]) path->pathPoint.push_back(V(q));
            path->chunck = chunck;
            go->AddComponent<PeoplePathHelper>();
        }
        if (layout->contains("crowds"))
            for (const json& c : (*layout)["crowds"])
                TrafficPeopleManager::BuildTalkingGroup(people->transform(), V(c["position"]), c.value("count", 3));
    }
    if (layout->contains("lights")) {
        GameObject* lights = GameObject::Create(kLightsNodeName, node);
        for (const json& l : (*layout)["lights"]) {
            GameObject* go = GameObject::Create("Semaphore", lights->transform());
            go->SetLayer(kSemaphoreLayer);
            go->transform()->SetLocalPosition(V(l["position"]));
            // The junction itself: no car is placed on it.
            auto* area = go->AddComponent<BoxCollider>();
            area->SetTrigger(true);
            area->SetSize(Vector3(36.0f, 6.0f, 36.0f));
            auto* ss = go->AddComponent<SemaphoreSimulator>();
            int k = 0;
            for (const json& z : l["zones"]) {
                const bool fwd = z.value("flow", std::string("FWD")) == "FWD";
                GameObject* zo = GameObject::Create("Zebra" + std::to_string(k), lights->transform());
                zo->SetLayer(kSemaphoreLayer);
                zo->SetTag("PeopleSemaphore");
                zo->transform()->SetLocalPosition(V(z["position"]));
                zo->transform()->SetLocalRotation(Quaternion::LookRotation(V(z["forward"])));
                const Vector3 size = V(z["size"]);
                auto* box = zo->AddComponent<BoxCollider>();
                box->SetSize(size);
                box->SetCenter(Vector3(size.x / 2.0f, size.y / 2.0f, 0.0f));
                auto* zone = zo->AddComponent<SemaphorePeople>();
                zone->semaphoreSimulator = ss;
                // The car head and the pedestrian head of the approach.
                GameObject* head = GameObject::Create("Light" + std::to_string(k), zo->transform());
                auto* car = head->AddComponent<TLGraphicsControl>();
                car->SS = ss;
                GameObject* walk = GameObject::Create("PeopleLight" + std::to_string(k), zo->transform());
                auto* people = walk->AddComponent<TLGraphicsControl>();
                people->SS = ss;
                people->hasYellow = false;
                (fwd ? ss->FWDlights : ss->LRlights).emplace_back(car);
                (fwd ? ss->FWDpeopleLight : ss->LRpeopleLight).emplace_back(people);
                (fwd ? ss->FWDpeopleZebra : ss->LRpeopleZebra).emplace_back(zone);
                ++k;
            }
            // The pedestrians' own zones: across the whole road, no collider.
            if (l.contains("peopleZones"))
                for (const json& z : l["peopleZones"]) {
                    const bool fwd = z.value("flow", std::string("FWD")) == "FWD";
                    GameObject* zo = GameObject::Create("PeopleZebra" + std::to_string(k++), lights->transform());
                    zo->SetLayer(kSemaphoreLayer);
                    zo->transform()->SetLocalPosition(V(z["position"]));
                    zo->transform()->SetLocalRotation(Quaternion::LookRotation(V(z["forward"])));
                    auto* zone = zo->AddComponent<SemaphorePeople>();
                    zone->peopleOnly = true;
                    zone->zoneSize = V(z["size"]);
                    zone->zoneCenter = Vector3(0.0f, zone->zoneSize.y / 2.0f, 0.0f);
                    zone->semaphoreSimulator = ss;
                    (fwd ? ss->FWDpeopleZebra : ss->LRpeopleZebra).emplace_back(zone);
                }
            lights_.emplace_back(ss);
        }
    }
}

SemaphoreSimulator* TrafficWorld::NearestLight(const Vector3& point, float* distance) const {
    SemaphoreSimulator* best = nullptr;
    float bestD = 0.0f;
    for (const auto& s : lights_) {
        if (!s || !s->isActiveAndEnabled()) continue;
        const float d = Vector3::Distance(s->transform()->position(), point);
        if (!best || d < bestD) {
            best = s.get();
            bestD = d;
        }
    }
    if (distance) *distance = bestD;
    return best;
}

void TrafficWorld::Update() {
    scan_ -= Time::deltaTime();
    if (scan_ > 0.0f) return;
    scan_ = kScanPeriod;
    BuildingManager* world = BuildingManager::Instance();
    PlayerPoint* pp = PlayerPoint::Instance();
    // A run without traffic has no traffic layer at all: no lanes, no lights.
    TrafficCarManager* cars = TrafficCarManager::Instance();
    if (!world || !pp || (cars && !cars->runAllows)) return;
    const Vector3 at = pp->transform()->position();
    for (const auto& c : world->chuncks)
        if (c && c->IsEnable() && Vector3::Distance(c->transform()->position(), at) <= kBuildDistance) BuildChunk(c.get());
}
