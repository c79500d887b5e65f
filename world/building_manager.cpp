#include "world/building_manager.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/text/text_format.h"
#include "world/chunck.h"
#include "world/chunck_triggers.h"
#include "world/config_data_manager.h"
#include "world/env_reference.h"
#include "world/navigation_manager.h"
#include "world/player_point.h"
#include "world/world_host.h"
#include "world/world_templates.h"

using namespace Platform;

namespace {

// The objects of a subtree, its root included.
int ObjectsIn(const Platform::Transform* t) {
    int n = 1;
    for (const Platform::Transform* c : t->children()) n += ObjectsIn(c);
    return n;
}

const Needs<BuildingManager, WorldPlayerVehicle, WorldDrivingDisplay> kNeeds;

GameObject* PlayerVehicle() {
    WorldPlayerVehicle* v = Bindings::Get<WorldPlayerVehicle>();
    return v ? v->Vehicle() : nullptr;
}
}  // namespace

void BuildingManager::OnWake() { SingletonComponent::OnWake(); }

void BuildingManager::OnDestroyed() {
    // A shift still waiting dies with its scene.
    if (pendingShift_.IsActive()) pendingShift_.Kill();
    SingletonComponent::OnDestroyed();
}

void BuildingManager::BuildMap() {
    ConfigDataManager* hub = ConfigDataManager::Instance();
    RoadNetworkDB* db = hub ? hub->roadNetworkDb() : nullptr;
    if (!db) {
        Debug::LogError("BuildMap: no road network");
        return;
    }
    // Default themes by type; Road_Y has its own (id 600) like the others.
    const ChunckThemeData* defaults[7] = {};
    for (int k = 0; k < 7; ++k) defaults[k] = hub->GetChunckThemeData(k * 100);
    std::vector<const ChunckData*> records;
    for (const auto& layer : db->layerDatas) {
        if (!layer.isShow) continue;
        for (int pos : layer.chuncks)
            if (pos >= 0 && pos < static_cast<int>(db->chunckDatas.size())) records.push_back(&db->chunckDatas[pos]);
    }
    Transform* root = buildRoot ? buildRoot->transform() : transform();
    for (const ChunckData* rec : records) {
        const int type = static_cast<int>(rec->type);
        const ChunckThemeData* def = type >= 0 && type < 7 ? defaults[type] : nullptr;
        std::string path;
        if (debug) {
            path = def ? def->path : std::string();
        } else if (const ChunckThemeData* theme = rec->themeData()) {
            path = theme->path;
        } else {
            Debug::Log(Format("积木id={0}theme未配置", rec->id));
            path = def ? def->path : std::string();
        }
        GameObject* instance = path.empty() ? nullptr : WorldTemplates::InstantiateChunk(path, root);
        if (!instance) {
            // The chunk is left out; the rest of the map builds.
            Debug::LogError(Format("path = {0} is null", path));
            continue;
        }
        Transform* t = instance->transform();
        t->SetPosition(Vector3(rec->position.x * Scaler, static_cast<float>(rec->altitude * 25), rec->position.z * Scaler));
        t->SetRotation(Quaternion::Euler(rec->euler));
        t->SetLocalScale(rec->scale);
        Chunck* ck = instance->GetComponent<Chunck>();
        if (!ck) {
            Debug::LogError(Format("path2 = {0} is null", path));
            Object::DestroyImmediate(instance);
            continue;
        }
        ck->Initialize(*rec);
    }
    nodeLinks.clear();
    for (auto* l : GetComponentsInChildren<Pathfinding::NodeLink>(true)) nodeLinks.push_back(l);
    chuncks.clear();
    for (auto* c : GetComponentsInChildren<Chunck>(true)) chuncks.push_back(c);
    slots.clear();
    for (auto* s : GetComponentsInChildren<ChunckSlot>(true)) slots.push_back(s);
    chunckMap.clear();
    for (const auto& c : chuncks) {
        auto [it, inserted] = chunckMap.emplace(c->data.id, c);
        if (!inserted) {
            debugChuncks = {it->second, c};
            Debug::LogError(Format("chunck id {0} repeated", c->data.id));
        }
    }
    // The environment templates the streaming will build, read now.
    for (const auto& c : chuncks) WorldTemplates::Warm(c->envPath);
    reachFull_ = true;
    UpdateDrawLink();
    for (const auto& c : chuncks) c->HideMinimap();
}

void BuildingManager::UpdateChunck(Chunck* current) {
    Debug::Log("UpdateChunck");
    GameObject* vehicle = PlayerVehicle();
    if (!vehicle) {
        Debug::Log("UpdateChunck 11");
        return;
    }
    if (!current) {
        const Vector3 p = vehicle->transform()->position();
        float best = INFINITY;
        for (const auto& c : chuncks) {
            const float d = Vector3::Distance(c->transform()->position(), p);
            if (d < best) {
                best = d;
                current = c.get();
            }
        }
    }
    if (current) currentChunck = current;
    if (!currentChunck) {
        Debug::Log("UpdateChunck 22");
        return;
    }
    activeChuncks.clear();
    const Vector3 o = currentChunck->transform()->position();
    auto reach = [&](Chunck* c) {
        const Vector3 p = c->transform()->position();
        const float dx = p.x - o.x, dz = p.z - o.z;
        if (std::sqrt(dx * dx + dz * dz) <= static_cast<float>(checkDistance)) {
            c->SetEnable(true);
            c->SetPortalsLive(true);
            activeChuncks.push_back(c);
        } else {
            c->SetEnable(false);
            c->SetPortalsLive(false);
        }
    };
    auto it = reachIndex_.find(currentChunck.get());
    if (ReachStale() || it == reachIndex_.end()) {
        for (const auto& c : chuncks) reach(c.get());
        TakeReach();
    } else {
        // Everything not looked at is out of reach and disabled already.
        const Vector3 at = reachAt_[it->second];
        const float near = static_cast<float>(checkDistance) + 50.0f;
        std::vector<size_t> visit;
        for (size_t i = 0; i < reachAt_.size(); ++i) {
            const float dx = reachAt_[i].x - at.x, dz = reachAt_[i].z - at.z;
            if (dx * dx + dz * dz <= near * near) visit.push_back(i);
        }
        for (const auto& c : live_)
            if (auto f = reachIndex_.find(c.get()); c && f != reachIndex_.end()) visit.push_back(f->second);
        std::sort(visit.begin(), visit.end());
        visit.erase(std::unique(visit.begin(), visit.end()), visit.end());
        live_.clear();
        for (size_t i : visit) {
            Chunck* c = reachList_[i];
            reach(c);
            if (c->IsEnable() || c->portalsLive()) live_.emplace_back(c);
        }
    }
    Debug::Log("UpdateChunck 33");
}

bool BuildingManager::ReachStale() const {
    if (reachFull_ || reachDistance_ != checkDistance || reachList_.size() != chuncks.size()) return true;
    return !chuncks.empty() && (reachList_.front() != chuncks.front().get() || reachList_.back() != chuncks.back().get());
}

void BuildingManager::TakeReach() {
    reachFull_ = false;
    reachDistance_ = checkDistance;
    reachList_.clear();
    reachAt_.clear();
    reachIndex_.clear();
    live_.clear();
    for (const auto& c : chuncks) {
        if (!c) {
            // A chunk gone from the list: every pass looks at them all.
            reachFull_ = true;
            return;
        }
        reachIndex_.emplace(c.get(), reachList_.size());
        reachList_.push_back(c.get());
        reachAt_.push_back(c->transform()->position());
        if (c->IsEnable() || c->portalsLive()) live_.emplace_back(c.get());
    }
    // The world matrices the load left cached in the chunks out of reach
    // are let go now (setting a chunk where it is), so that the first world
    // shift of the drive does not walk every one of them; nothing in those
    // chunks is in the physics world, and a matrix asked for later is worked
    // out from the same local values.
    for (const auto& c : chuncks)
        if (!c->IsEnable()) c->transform()->SetLocalPosition(c->transform()->localPosition());
    minimapWatch_.clear();
    for (const auto& c : chuncks)
        if (!c->MinimapIdle()) minimapWatch_.emplace_back(c.get());
}

void BuildingManager::WatchMinimap(Chunck* chunck) {
    if (chunck) minimapWatch_.emplace_back(chunck);
}

std::vector<Chunck*> BuildingManager::MinimapChuncks() {
    std::vector<Chunck*> out;
    if (ReachStale()) {
        for (const auto& c : chuncks)
            if (c) out.push_back(c.get());
        return out;
    }
    std::vector<size_t> visit;
    for (const auto& c : minimapWatch_)
        if (auto f = reachIndex_.find(c.get()); c && f != reachIndex_.end() && !c->MinimapIdle()) visit.push_back(f->second);
    std::sort(visit.begin(), visit.end());
    visit.erase(std::unique(visit.begin(), visit.end()), visit.end());
    minimapWatch_.clear();
    for (size_t i : visit) {
        out.push_back(reachList_[i]);
        minimapWatch_.emplace_back(reachList_[i]);
    }
    return out;
}

bool BuildingManager::TakeEnvTurn() {
    const long frame = Time::frameCount();
    if (envTurnFrame_ == frame) return false;
    envTurnFrame_ = frame;
    return true;
}

void BuildingManager::RetireEnv(GameObject* env) {
    if (!env) return;
    for (auto it = lampWork_.begin(); it != lampWork_.end();)
        it = it->env.get() == env ? lampWork_.erase(it) : it + 1;
    env->SetActive(false);
    retired_.emplace_back(env);
    retireFrame_ = Time::frameCount();
}

void BuildingManager::QueueLamps(GameObject* env, std::vector<StreetLampPlace> places) {
    if (!env || places.empty()) return;
    LampWork work;
    work.env = env;
    work.places = std::move(places);
    lampWork_.push_back(std::move(work));
}

size_t BuildingManager::pendingLamps() const {
    size_t n = 0;
    for (const auto& w : lampWork_) n += w.places.size() - w.next;
    return n;
}

bool BuildingManager::BuildLamps() {
    int budget = kLampsPerFrame;
    bool built = false;
    while (budget > 0 && !lampWork_.empty()) {
        LampWork& work = lampWork_.front();
        if (work.env && work.next < work.places.size()) {
            StreetLamp::Build(work.env->transform(), work.places[work.next++]);
            --budget;
            built = true;
        }
        if (!work.env || work.next >= work.places.size()) lampWork_.pop_front();
    }
    return built;
}

void BuildingManager::LateUpdate() {
    // The environment loads of this frame have run (routines waiting a frame
    // come before the late updates): a frame that built one, or that retired
    // one, builds no lamps and destroys nothing; a frame that builds lamps
    // destroys nothing.
    const long frame = Time::frameCount();
    if (envTurnFrame_ == frame || retireFrame_ == frame) return;
    if (retireSteps_ > 0 && retireStepFrame_ == frame - 1) {
        // The pieces the last frame freed are merged back into the heap now,
        // in a light frame, rather than by the first larger allocation of
        // whatever frame comes next (the allocator merges its small free
        // blocks when a larger block is asked for); elsewhere this is only
        // a block asked for and given back.
        std::unique_ptr<char[]> block(new char[4096]);
        // Kept: an optimiser may otherwise drop a block nothing reads.
        asm volatile("" : : "r"(block.get()) : "memory");
    }
    if (BuildLamps()) return;
    // A retired environment goes a few pieces a frame (a piece being a
    // child of its root with everything under it), the last ones with the
    // root; a small one goes whole in one frame.
    while (!retired_.empty() && !retired_.front()) retired_.erase(retired_.begin());
    if (retired_.empty()) return;
    GameObject* env = retired_.front().get();
    Transform* t = env->transform();
    ++retireSteps_;
    retireStepFrame_ = frame;
    int budget = kRetiredObjectsPerFrame;
    int left = t->childCount();
    while (left > 0 && budget > 0) {
        Transform* piece = t->GetChild(--left);
        budget -= ObjectsIn(piece);
        Object::Destroy(piece->gameObject());
    }
    if (left == 0 && budget > 0) {
        Object::Destroy(env);
        retired_.erase(retired_.begin());
    }
}

void BuildingManager::NoteLive(Chunck* chunck) {
    if (chunck) live_.emplace_back(chunck);
}

void BuildingManager::DelayMoveWorld(Chunck* chunck) {
    if (pendingShift_.IsActive()) pendingShift_.Kill();
    Ref<Chunck> target = chunck;
    pendingShift_ = Tweens::DelayedCall(1.0f, [this, target] {
        if (target) MoveWorld(target.get());
    });
    pendingShift_.SetTarget(this);
    moveId = nextMoveId_++;
    if (chunck)
        if (auto* display = Bindings::Get<WorldDrivingDisplay>()) display->CheckTimeScale(chunck->data.mapScaler);
}

void BuildingManager::MoveWorld(Chunck* chunck) {
    if (!chunck) return;
    EnvReference* env = chunck->EnvRef();
    if (env) env->SetCollidersEnable(false);
    const Vector3 offset = chunck->transform()->position() * -1.0f;
    offsetTotal = offsetTotal + offset;
    NavigationManager* nav = NavigationManager::Instance();
    if (nav) nav->MoveGraphNodes(offsetTotal);
    // The world root, the vehicle and the minimap are roots of the scene:
    // the engine's origin shift moves every root (and every body) at once.
    // The vehicle is put at its shifted place explicitly too (Teleport also
    // settles its bodies); the minimap root moves with the other roots.
    WorldPlayerVehicle* player = Bindings::Get<WorldPlayerVehicle>();
    GameObject* vehicle = player ? player->Vehicle() : nullptr;
    const Vector3 vehicleBefore = vehicle ? vehicle->transform()->position() : Vector3::zero;
    Engine::ShiftOrigin(offset);
    if (vehicle) player->Teleport(vehicleBefore + offset);
    if (nav) nav->RefreshMinimaps();
    // The traffic and the pedestrians (not built yet) add the offset here,
    // through an interface of the world the game scene will bind with them.
    if (env) env->SetCollidersEnable(true);
    if (PlayerPoint* pp = PlayerPoint::Instance()) {
        pp->SavePosition();
        pp->SaveReflashPosition();
    }
}

Chunck* BuildingManager::GetChunck(int id) const {
    if (id == -1) return nullptr;
    auto it = chunckMap.find(id);
    return it == chunckMap.end() ? nullptr : it->second.get();
}

Chunck* BuildingManager::GetNearstChunck(const Vector3& position) const {
    Chunck* best = nullptr;
    float bestD = INFINITY;
    for (const auto& c : chuncks) {
        const float d = Vector3::Distance(c->transform()->position(), position);
        if (d < bestD) {
            bestD = d;
            best = c.get();
        }
    }
    return best;
}

ChunckSlot* BuildingManager::GetChunckSlot(int id) const {
    if (id < 0 || id >= static_cast<int>(slots.size())) return nullptr;
    return slots[id].get();
}

void BuildingManager::SetDrawLink(bool value) {
    drawLink_ = value;
    UpdateDrawLink();
}

void BuildingManager::UpdateDrawLink() {
    for (auto& l : nodeLinks)
        if (l) l->drawLine = drawLink_;
}

void BuildingManager::CleanupPreloadEnvs() {
    for (auto& e : preloaEnvs)
        if (e) Object::DestroyImmediate(e->gameObject());
    preloaEnvs.clear();
}
