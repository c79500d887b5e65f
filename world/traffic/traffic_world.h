#pragma once
// The traffic layer of the streamed world: every enabled chunk near the
// player gets the lane paths, the pedestrian paths and the junction lights
// of its template's traffic layout (data/world/Traffic/<template>.json),
// below its "traffic" node; the paths' helpers then fill and empty them by
// the player's distance. Also registers the NPC car templates
// "Traffic/Car", "Traffic/Bus" and "Traffic/Truck".
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/templates/singleton_component.h"
#include "platform/core/object.h"

class Chunck;
class SemaphoreSimulator;

class TrafficWorld : public Tarn::Template::SingletonComponent<TrafficWorld> {
public:
    static constexpr float kBuildDistance = 800.0f;
    static constexpr float kScanPeriod = 0.5f;
    static constexpr const char* kPathsNodeName = "VehiclePaths";
    static constexpr const char* kLightsNodeName = "SemaphoreLights";
    static constexpr const char* kPeopleNodeName = "PeoplePaths";
    static constexpr const char* kBcycleNodeName = "BcyclePaths";
    // The tractor-trailer template (a tractor that draws its trailer).
    static constexpr const char* kTractorPrefab = "Traffic/Tractor";

    // The car templates as prefabs (once per process).
    static void RegisterPrefabs();
    // The layout of a chunk, built once (none when its template has none).
    void BuildChunk(Chunck* chunck);
    // Chunks scanned so far that carry a layout.
    const std::vector<Platform::Ref<Chunck>>& built() const { return built_; }
    // The junction lights nearest to a point, or none.
    SemaphoreSimulator* NearestLight(const Platform::Vector3& point, float* distance = nullptr) const;

    void Update() override;

private:
    const nlohmann::json* Layout(const std::string& name);
    std::map<std::string, std::shared_ptr<nlohmann::json>> layouts_;
    std::vector<Platform::Ref<Chunck>> built_;
    std::vector<Platform::Ref<SemaphoreSimulator>> lights_;
    float scan_ = 0.0f;
};
