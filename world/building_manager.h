#pragma once
// The chunk world of the game scene: builds one chunk per record of the
// shown layers on a 500 m grid (25 m per altitude level), streams the
// chunks within checkDistance of the current chunk, and one second after
// each chunk entry shifts the whole world so that the entered chunk's
// origin is at the world origin.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/pathfinding/node_link.h"
#include "platform/spline/spline.h"
#include "platform/tween/tween.h"
#include "world/road_network_db.h"
#include "world/street_lamp.h"

class Chunck;
class ChunckSlot;
class ChunckEnterTrigger;
class EnvReference;

class BuildingManager : public Tarn::Template::SingletonComponent<BuildingManager> {
public:
    static constexpr int Scaler = 500;

    bool UseLoadAsyc = false;
    std::vector<std::string> preloadEnvNames;
    std::vector<Platform::Ref<EnvReference>> preloaEnvs;
    std::string envPrefix = "Env";
    Platform::Ref<Platform::Splines::Spline> movePath;
    // Build every chunk from its type's default theme.
    bool debug = true;
    Platform::Ref<Platform::GameObject> buildRoot;
    Platform::Ref<ChunckEnterTrigger> currentEnter;
    Platform::Ref<Chunck> currentChunck;
    float timer = 0.0f;
    std::vector<Platform::Ref<Platform::Pathfinding::NodeLink>> nodeLinks;
    std::vector<Platform::Ref<Chunck>> chuncks;
    std::map<int, Platform::Ref<Chunck>> chunckMap;
    std::vector<Platform::Ref<ChunckSlot>> slots;
    Platform::Vector3 offsetTotal;
    std::vector<Platform::Ref<Chunck>> activeChuncks;
    int checkDistance = 1000;
    std::vector<Platform::Ref<Chunck>> debugChuncks;
    int moveId = -1;

    void BuildMap();
    void UpdateChunck(Chunck* current);
    void DelayMoveWorld(Chunck* chunck);
    void MoveWorld(Chunck* chunck);
    Chunck* GetChunck(int id) const;
    Chunck* GetNearstChunck(const Platform::Vector3& position) const;
    ChunckSlot* GetChunckSlot(int id) const;
    bool drawLink() const { return drawLink_; }
    void SetDrawLink(bool value);
    void UpdateDrawLink();
    void PreloadEnvs() {}
    void RegisterPlayer(Platform::GameObject* vehicle) {}
    void CleanupPreloadEnvs();
    // Whether a delayed shift waits.
    bool shiftPending() const { return pendingShift_.IsActive(); }
    // A chunk enabled outside UpdateChunck (a spawn point's chunk) asks to be
    // looked at by the next streaming pass.
    void NoteLive(Chunck* chunck);
    // A chunk whose route lines a hide or refresh pass may change (a line
    // shown, an environment, a line missing from its template).
    void WatchMinimap(Chunck* chunck);
    // The chunks a pass over every chunk's route lines has to visit, in map
    // order: those watched and not idle, or every chunk before the world
    // first streams.
    std::vector<Chunck*> MinimapChuncks();
    // Whether an environment may be built in this frame (one a frame; the
    // one that may takes the frame's turn).
    bool TakeEnvTurn();
    // The environment of a chunk that left the reach, put to sleep at once
    // (its colliders leave the physics world in the frame they always did):
    // it is destroyed over later frames that build no environment and no
    // lamps, up to kRetiredObjectsPerFrame objects a frame and one
    // environment at a time, so that neither the frame the truck enters a
    // chunk in nor any other frees a whole lit roadside.
    static constexpr int kRetiredObjectsPerFrame = 96;
    void RetireEnv(Platform::GameObject* env);
    size_t retiredEnvs() const { return retired_.size(); }
    // Frames so far that took a retired environment apart (the frame
    // benchmarks mark them).
    long retireSteps() const { return retireSteps_; }
    // The lamps of a streamed environment, built after it: a few each frame
    // in a frame that builds and retires no environment, in the order
    // asked for, so that no frame builds a whole lit roadside at once. The
    // chunks are enabled a whole chunk away from the vehicle, so the last
    // lamp stands long before it can be seen. An environment retired or
    // gone meanwhile takes its lamps still waiting with it.
    static constexpr int kLampsPerFrame = 12;
    void QueueLamps(Platform::GameObject* env, std::vector<StreetLampPlace> places);
    size_t pendingLamps() const;
    // Environments built so far (the frame benchmarks mark those frames).
    long envsBuilt() const { return envsBuilt_; }
    void NoteEnvBuilt() { ++envsBuilt_; }

protected:
    void OnWake() override;
    void OnDestroyed() override;
    void LateUpdate() override;

private:
    // The streaming pass looks at the chunks near the current one and at
    // those it left enabled, never at the whole map: chunks keep their places
    // relative to each other, so the neighbours come from the positions
    // taken at the first pass over every chunk (a margin covers the rounding
    // of the world shifts; the reach test itself reads the live positions).
    bool ReachStale() const;
    void TakeReach();
    bool reachFull_ = true;
    std::vector<Chunck*> reachList_;
    std::vector<Platform::Vector3> reachAt_;
    std::map<const Chunck*, size_t> reachIndex_;
    int reachDistance_ = 0;
    std::vector<Platform::Ref<Chunck>> live_;
    std::vector<Platform::Ref<Chunck>> minimapWatch_;
    long envTurnFrame_ = -1;
    std::vector<Platform::Ref<Platform::GameObject>> retired_;
    long retireFrame_ = -1;
    struct LampWork {
        Platform::Ref<Platform::GameObject> env;
        std::vector<StreetLampPlace> places;
        size_t next = 0;
    };
    std::deque<LampWork> lampWork_;
    long envsBuilt_ = 0;
    long retireSteps_ = 0;
    long retireStepFrame_ = -1;
    // Builds up to kLampsPerFrame waiting lamps; whether it built any.
    bool BuildLamps();
    bool drawLink_ = false;
    Platform::Tweener pendingShift_;
    int nextMoveId_ = 1;
};
