#pragma once
// Chunk and environment templates: JSON files under data/world/ that build
// an object tree when instantiated. A chunk template lists its slots (road
// ends, with the direction into the chunk), one route line per portal link
// in link order and its navigation markers; the portal nodes, links,
// triggers, minimap lines and drive splines are made from them with the
// portal geometry below. An environment template lists its spawn point,
// one barrier per slot, its colliders and the lamps lit at night.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "world/street_lamp.h"

// The route line object of a chunk: its points in the chunk's space (the
// curved-line renderer draws them) and whether it is shown.
class CurvedLine : public Platform::Behaviour {
public:
    std::vector<Platform::Vector3> points;
    float width = 15.0f;
    int refreshCount = 0;  // redraws since build
    void Refresh() { ++refreshCount; }
    // Drawn for the minimap's camera: a flat ribbon of its width.
    void Start() override;
};

struct WorldTemplates {
    // Folder of the world assets under the data folder.
    static constexpr const char* kRoot = "world/";
    // Offsets of a slot's portal nodes: 8 m to the right (enter) and left
    // (exit), 1 m into the chunk.
    static constexpr float kPortalSide = 8.0f;
    static constexpr float kPortalForward = 1.0f;
    static constexpr int kTriggerLayer = 22;
    static constexpr int kMinimapLayer = 11;

    // A new chunk tree from the template at path (e.g. "Chunks/Road"); none,
    // with the path logged, when the file is missing or broken.
    static Platform::GameObject* InstantiateChunk(const std::string& path, Platform::Transform* parent = nullptr);
    // A new environment tree ("Envs/env_Road"); none, logged, when missing.
    // With lampsLater given the lamps are not built but listed there, in
    // the template's order, for the caller to build over later frames
    // (StreetLamp::Build under the environment's root).
    static Platform::GameObject* InstantiateEnv(const std::string& path, Platform::Transform* parent = nullptr,
                                                std::vector<StreetLampPlace>* lampsLater = nullptr);
    // Whether a template file exists and parses (no tree is built).
    static bool Exists(const std::string& path);
    // Reads and parses a template ahead of its first use (the map's load
    // does it for the environments its chunks stream), so that the frame
    // that first builds it does not; one missing or broken is left to be
    // reported when it is built.
    static void Warm(const std::string& path);
    // Forgets parsed templates (tests that write their own).
    static void ClearCache();

    // Portal node places of a slot in the chunk's space.
    static Platform::Vector3 EnterNodePosition(const Platform::Vector3& slot, const Platform::Vector3& forward);
    static Platform::Vector3 ExitNodePosition(const Platform::Vector3& slot, const Platform::Vector3& forward);

private:
    static Platform::GameObject* BuildChunk(const std::string& path, Platform::Transform* parent,
                                            Platform::GameObject*& root);
    static Platform::GameObject* BuildEnv(const std::string& path, Platform::Transform* parent,
                                          Platform::GameObject*& root, std::vector<StreetLampPlace>* lampsLater);
};
