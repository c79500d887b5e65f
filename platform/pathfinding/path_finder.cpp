/*
 * Turns route requests into node lists on the point graph, in batches. A seeker puts start and
 * goal into a shared Path and queues it with the active finder; the finder's update takes the
 * whole queue, snaps the points to graph nodes, writes route and state into that same Path and
 * runs the callback. The Path's state links the two sides: once it leaves NotCalculated, the queue
 * skips the request and the seeker counts as free.
 */
#include "platform/pathfinding/path_finder.h"

#include "platform/core/debug.h"

namespace Platform::Pathfinding {

namespace {
Ref<PathFinder>& Active() {
    static Ref<PathFinder> active;
    return active;
}
}  // namespace

PathFinder* PathFinder::active() { return Active().get(); }

void PathFinder::Awake() { Active() = this; }
// Empties the slot only while it still holds this finder, so an old finder destroyed after a newer
// one woke leaves the newer one active.
void PathFinder::OnDestroy() {
    if (Active().get() == this) Active().reset();
}

void PathFinder::Scan() {
    graph.Scan();
    OnLatePostScan.Invoke();
}

void PathFinder::Enqueue(const std::shared_ptr<Path>& path, PathCallback callback) {
    queue_.push_back({path, std::move(callback)});
}

void PathFinder::ProcessQueue() {
    // Requests made by the callbacks wait for the next frame.
    std::vector<Pending> batch;
    batch.swap(queue_);
    for (auto& p : batch) {
        if (p.path->IsDone()) continue;  // dropped by its seeker
        Calculate(*p.path);
        // The state is already set here, so a callback may start its seeker's next request without
        // this one being marked as dropped.
        if (p.callback) p.callback(p.path);
    }
}

void PathFinder::Calculate(Path& path) const {
    path.path.clear();
    path.vectorPath.clear();
    const int start = graph.GetNearest(path.startPoint);
    std::vector<int> nodes;
    if (start >= 0) {
        if (path.targets.empty()) {
            nodes = graph.FindPath(start, graph.GetNearest(path.endPoint));
        } else {
            std::vector<int> goals;
            // A point without a walkable node gives -1 but keeps its place, so an index in goals
            // is also an index in targets. With goals {4, 9, 9} and a route ending at 9,
            // chosenTarget becomes 1, the first match.
            for (const auto& t : path.targets) goals.push_back(graph.GetNearest(t));
            nodes = graph.FindPathToAny(start, goals);
            if (!nodes.empty())
                for (size_t i = 0; i < goals.size(); ++i)
                    if (goals[i] == nodes.back()) {
                        path.chosenTarget = static_cast<int>(i);
                        break;
                    }
        }
    }
    if (nodes.empty()) {
        path.error = true;
        path.state = PathCompleteState::Error;
        return;
    }
    for (int i : nodes) {
        path.path.push_back(&graph.node(i));
        path.vectorPath.push_back(graph.node(i).position.ToVector());
    }
    path.error = false;
    path.state = PathCompleteState::Complete;
}

std::shared_ptr<Path> Seeker::Begin(std::shared_ptr<Path> path, PathCallback callback) {
    if (current_ && !current_->IsDone()) {
        // Dropped: marked as failed so the queue skips it.
        current_->error = true;
        current_->state = PathCompleteState::Error;
    }
    current_ = path;
    PathFinder* finder = PathFinder::active();
    // Without a finder the callback is not called; the caller learns of the failure from the
    // returned path's state.
    if (!finder) {
        Debug::LogError("Seeker: no PathFinder in the scene");
        path->error = true;
        path->state = PathCompleteState::Error;
        return path;
    }
    finder->Enqueue(path, std::move(callback));
    return path;
}

std::shared_ptr<Path> Seeker::StartPath(const Vector3& start, const Vector3& end, PathCallback callback) {
    auto path = std::make_shared<Path>();
    path->startPoint = start;
    path->endPoint = end;
    return Begin(std::move(path), std::move(callback));
}

std::shared_ptr<Path> Seeker::StartMultiTargetPath(const Vector3& start, const std::vector<Vector3>& targets,
                                                   PathCallback callback) {
    auto path = std::make_shared<Path>();
    path->startPoint = start;
    path->targets = targets;
    // Calculate reads an empty list as a single-goal request to endPoint, which is not set here,
    // so the start stands in as the only target.
    if (targets.empty()) path->targets.push_back(start);
    return Begin(std::move(path), std::move(callback));
}

}  // namespace Platform::Pathfinding
