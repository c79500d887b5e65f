#pragma once
// One road block of the world: an instance of a chunk template placed from
// its record. The template carries slots, portal nodes with their one-way
// links, one minimap route line and one drive spline per link and the
// navigation markers; the roadside environment is a separate template
// loaded while the chunk is enabled.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/pathfinding/node_link.h"
#include "platform/spline/spline.h"
#include "world/chunck_curved_line_controller.h"
#include "world/quad_tree.h"
#include "world/road_network_db.h"

#include "world/env_reference.h"

class ChunckSlot : public Platform::Behaviour, public IQuadTreeData {
public:
    bool matched = false;
    ChunckSlotData data;
    Platform::Rect Rect() const override;
    // Sets matched when another slot of the editor tree lies within
    // BuildingConfig::MinDistance of this one.
    void UpdatePair(QuadTree<ChunckSlot>* tree);
};

class ChunckPath : public Platform::Behaviour {};
class ChunckPortal : public Platform::Behaviour {};

class Chunck : public Platform::Behaviour {
public:
    using NodeLink = Platform::Pathfinding::NodeLink;
    using Spline = Platform::Splines::Spline;

    // ---- set in the template ----
    std::vector<Platform::Ref<ChunckSlot>> slots;
    // Entry 2i: enter node of slot i; 2i+1: its exit node.
    std::vector<Platform::Ref<Platform::GameObject>> portals;
    Platform::Ref<NodeLink> activeNodeLink;
    std::vector<Platform::Ref<Spline>> splines;
    // Route line of each link, in link order.
    std::vector<std::pair<Platform::Ref<NodeLink>, Platform::Ref<Platform::GameObject>>> miniPaths;
    bool isTwoSide = false;
    Platform::Ref<Platform::GameObject> navStart, navStop;
    Platform::Ref<Platform::GameObject> navStartFoward, navStopFoward;
    Platform::Ref<Platform::GameObject> navStartBackward, navStopBackward;
    bool IsForward = false;

    // ---- run time ----
    ChunckData data;
    Platform::Ref<Platform::GameObject> pivot;
    Platform::Ref<Platform::GameObject> env;
    Platform::Ref<EnvReference> envRef;
    std::string envPath;
    Platform::Ref<Platform::GameObject> traffic;
    Platform::Ref<Platform::GameObject> minimap;
    Platform::Ref<ChunckCurvedLineController> curvedLineController;
    bool isEnable = false;

    // ---- place look-ups ----
    TollBoothData* tollBoothData() const;
    std::shared_ptr<CityData> cityData() const;
    ServiceAreaData* serviceAreaData() const;
    LogisticsCenterData* logisticsCenterData() const;
    BridgeData* bridgeData() const;
    TunnelData* tunnelData() const;
    std::shared_ptr<CityData> GetNearestCityData(int idx) const;
    RoadData* GetNearstRoadData(int idx) const;

    // ---- markers ----
    Platform::GameObject* spawnPoint() const;
    Platform::GameObject* NavStart() const;
    Platform::GameObject* NavStop() const;
    EnvReference* EnvRef() const { return envRef.get(); }
    // Sets IsForward from the route lengths to the two stop markers.
    Platform::Coroutine CheckForward(Platform::Vector3 startPos);

    // ---- streaming ----
    void Initialize(const ChunckData& chunckData);
    void SetEnable(bool value);
    bool IsEnable() const { return isEnable; }
    // The portal trigger boxes are in the physics world only while the chunk
    // is within reach of the vehicle (every box is at first, until the
    // world first streams): the thousands of far portals would otherwise be
    // moved by every world shift, box by box.
    void SetPortalsLive(bool live);
    bool portalsLive() const { return portalsLive_; }
    // Whether an environment load is running.
    bool isLoadingEnv() const { return loading_; }

    // ---- route display ----
    void ShowMinimap(NodeLink* link);
    // Every route line off (but keep's, when given, which stays as it is),
    // no link active, the voice triggers off.
    void HideMinimap(const NodeLink* keep = nullptr);
    void RefreshMinimap();
    // Whether hiding or refreshing the route lines would change nothing: no
    // line shown or missing, no link active, no environment, not enabled.
    bool MinimapIdle() const;
    NodeLink* GetNodeLink(int idx) const;
    // The route line of a link, or none.
    Platform::GameObject* LineOf(const NodeLink* link) const;

    // ---- shown alone (the theme browser) ----
    // Named after the theme, with its environment built and shown.
    void EditorInit(const ChunckThemeData& theme);
    // The refresh of a chunk shown alone: its shown route lines redrawn.
    void EditorUpdate();

    // ---- authoring ----
    static Platform::Vector3 LinkPositionToLinePosition(const Platform::Vector3& p);

    void Awake() override;
    void Start() override;

private:
    Platform::Coroutine LoadEnvRoutine(int generation);
    void AttachEnv(Platform::GameObject* instance);
    bool loading_ = false;
    bool portalsLive_ = true;
    int loadGeneration_ = 0;
};
