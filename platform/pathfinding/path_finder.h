#pragma once
// The path-finding service of a scene: PathFinder holds the point graph,
// scans it and answers route requests one frame after they are made;
// Seeker is the per-object request component with its busy flag and
// completion callback.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/pathfinding/point_graph.h"

namespace Platform::Pathfinding {

enum class PathCompleteState { NotCalculated, Error, Complete, Partial };

// One route request and, once answered, its result.
struct Path {
    bool error = false;
    PathCompleteState state = PathCompleteState::NotCalculated;
    Vector3 startPoint;
    Vector3 endPoint;
    std::vector<Vector3> targets;        // multi-target requests
    std::vector<const GraphNode*> path;  // the route's nodes
    std::vector<Vector3> vectorPath;     // the route's waypoints (node positions)
    int chosenTarget = -1;               // multi-target: index in targets
    bool IsDone() const { return state != PathCompleteState::NotCalculated; }
};
using PathCallback = std::function<void(const std::shared_ptr<Path>&)>;

class PathFinder : public Behaviour {
public:
    PointGraph graph;

    // The live service (the last one woken), or none.
    static PathFinder* active();

    // Raised once per scan, after every graph is scanned.
    Event<> OnLatePostScan;
    // Scans every graph now, then raises OnLatePostScan.
    void Scan();
    // Rebuilds the node look-up after nodes were moved.
    void RebuildNodeLookup() { graph.RebuildNodeLookup(); }

    // Queues a request; it is answered in a later frame (Update), never
    // inside this call.
    void Enqueue(const std::shared_ptr<Path>& path, PathCallback callback);
    // Answers the queued requests now (the frame does this in Update).
    void ProcessQueue();
    // Answers one request at once (used by the queue and by tools).
    void Calculate(Path& path) const;
    int queuedCount() const { return static_cast<int>(queue_.size()); }

    void Awake() override;
    void OnDestroy() override;
    void Update() override { ProcessQueue(); }

private:
    struct Pending {
        std::shared_ptr<Path> path;
        PathCallback callback;
    };
    std::vector<Pending> queue_;
};

class Seeker : public Behaviour {
public:
    // Starts a route from start to end; a request still running is dropped
    // (its callback is never called). The callback may be empty.
    std::shared_ptr<Path> StartPath(const Vector3& start, const Vector3& end, PathCallback callback = {});
    // One route to the cheapest reachable target.
    std::shared_ptr<Path> StartMultiTargetPath(const Vector3& start, const std::vector<Vector3>& targets,
                                               PathCallback callback = {});
    // False while a request of this seeker waits for its answer.
    bool IsDone() const { return !current_ || current_->IsDone(); }
    std::shared_ptr<Path> GetCurrentPath() const { return current_; }

private:
    std::shared_ptr<Path> Begin(std::shared_ptr<Path> path, PathCallback callback);
    std::shared_ptr<Path> current_;
};

}  // namespace Platform::Pathfinding
