#pragma once
// The route finder of the game scene on the chunk portal graph: finds the
// route from a point of the world to the destination and turns each route
// into the chunks it crosses, the shown route lines, the route spline of
// the current link and the remembered first link (for resumed trips).
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/pathfinding/node_link.h"
#include "platform/pathfinding/path_finder.h"
#include "platform/spline/spline.h"

class Chunck;
class NavigationGameController;

class NavigationManager : public Tarn::Template::SingletonComponent<NavigationManager> {
public:
    using Path = Platform::Pathfinding::Path;

    // Join radius of exit nodes to the enter nodes across a portal.
    static constexpr float kJoinRadius = 4.0f;
    // Name of the scene object carrying the path-finding service.
    static constexpr const char* kPathFinderObjectName = "PathFinder";
    // How far from a link's drive spline a vehicle still stands on that link.
    static constexpr float kOnLinkDistance = 12.0f;

    float remainDistance = 0.0f;
    float remainDistance2 = 0.0f;
    Platform::Ref<Platform::Splines::Spline> splinePath;
    // Scan-time positions of the graph nodes.
    std::vector<Platform::Pathfinding::Int3> nodeMap;
    Platform::Ref<Platform::Pathfinding::PathFinder> pathFinder;
    Platform::Ref<Platform::Pathfinding::Seeker> seeker;
    std::shared_ptr<Path> lastPath;
    Platform::Ref<Platform::GameObject> startTr, endTr, endFlag;
    int lastNavStartChunckId = -1;
    int lastNavStartLinkIdx = 0;
    int lastNavEndChunckId = -1;
    int lastNavEndLinkId = -1;
    double lastNavTimestamp = 0.0;
    Platform::Ref<Platform::GameObject> minimapNavRoot;
    Platform::Ref<NavigationGameController> navigationGameController;
    bool SwitchTargetEnable = false;
    Platform::Ref<Platform::GameObject> debugPoint;
    Platform::Vector3 debugStart, debugEnd;

    // Sets up the graph rules on a path-finding service (used by Build and
    // by tools that scan the same graph).
    static void ConfigureGraph(Platform::Pathfinding::PointGraph& graph);

    void Build();
    void SetStartAndEnd(Platform::GameObject* start, Platform::GameObject* end);
    void SetPlayer(Platform::GameObject* player);
    void StartPath(const Platform::Vector3& start, const Platform::Vector3& end);
    void StartFirstNavigation();
    Platform::Vector3 startPoint() const;
    Platform::Vector3 endPoint() const;
    void MoveGraphNodes(const Platform::Vector3& offset);
    void RefreshMinimaps();
    // Every route line off, but for the line of each chunk's link in kept
    // (a chunk the next route shows by that link).
    void HideAllMinimaps(const std::unordered_map<Chunck*, Platform::Pathfinding::NodeLink*>& kept = {});
    // Final value through `result`: waypoints of the route, or INT32_MAX.
    Platform::Coroutine GetPathLength(Platform::Vector3 start, Platform::Vector3 end, int* result);
    void SetTarget(const Platform::Vector3& point);
    void DebugPath();
    void DebugPath2();
    void DebugPath3();

    // The route handling of every request (public for tools and tests).
    void OnPathComplete(const std::shared_ptr<Path>& path);
    // The game distance of a route: per chunk link on it, the line's length
    // x the chunk's map scaler.
    static float ScaledRouteLength(const Path& path);
    // Whether a request dropped by the 1 s gate waits to be made.
    bool requestPending() const { return pending_; }
    // Whether a route is still to come: a request waits for the gate or its
    // answer.
    bool RouteRequestOpen() const;
    // Whether the spline is the drive spline of the last link of the current
    // route (the route ends where it ends).
    bool IsRouteEnd(const Platform::Splines::Spline* spline) const;
    // Where a route from the vehicle's place starts: the enter node of the
    // link of the current chunk whose spline the vehicle stands on (nearest,
    // heading along it), so that the route's first link is the one under the
    // vehicle; the position itself when no link of the chunk runs there.
    Platform::Vector3 RouteStartAt(const Platform::Vector3& position, const Platform::Vector3& forward) const;

    void Update() override;

protected:
    void OnWake() override;

private:
    void OnLatePostScan();
    void OnMultiPathDelegate(const std::shared_ptr<Path>& path);
    void RequestNow(const Platform::Vector3& start, const Platform::Vector3& end);
    // The chunk a graph node belongs to (its nearest chunk ancestor), kept
    // per node once found: every route names a few dozen nodes, and a
    // search up the parents for the chunk component is a type scan.
    Chunck* ChunckOf(Platform::GameObject* node) const;
    struct NodeChunck {
        Platform::Ref<Platform::GameObject> node;
        Platform::Ref<Chunck> chunck;
    };
    mutable std::unordered_map<const Platform::GameObject*, NodeChunck> nodeChuncks_;
    bool pending_ = false;
    Platform::Vector3 pendingStart_, pendingEnd_;
};
