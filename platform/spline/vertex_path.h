#pragma once
// The path package's open Bézier path through a list of points, and the
// vertex path sampled from it: a polyline dense enough that the direction
// turns by no more than a given angle between two vertices, walked by
// distance.
#include <vector>

#include "platform/core/math.h"

namespace Platform::Splines {

// What a walk past either end of a path does.
enum class EndOfPathInstruction { Loop, Reverse, Stop };

// Cubic segments through the anchor points; each inner anchor's handles lie
// along the line from its previous to its next neighbour, half as long as
// the distance to that neighbour (the package's automatic handles).
class BezierPath {
public:
    explicit BezierPath(const std::vector<Vector3>& anchors);
    int segmentCount() const { return anchors_.size() < 2 ? 0 : static_cast<int>(anchors_.size()) - 1; }
    const std::vector<Vector3>& anchors() const { return anchors_; }
    Vector3 Evaluate(int segment, float t) const;

private:
    std::vector<Vector3> anchors_;
    std::vector<Vector3> handleIn_, handleOut_;  // absolute positions
};

class VertexPath {
public:
    VertexPath() = default;
    // maxAngleError in degrees; minVertexDst 0: no minimum spacing.
    VertexPath(const BezierPath& path, float maxAngleError = 0.3f, float minVertexDst = 0.0f);

    const std::vector<Vector3>& vertices() const { return vertices_; }
    float length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
    bool empty() const { return vertices_.empty(); }
    Vector3 GetPointAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

private:
    std::vector<Vector3> vertices_;
    std::vector<float> cumulative_;  // distance along the path to each vertex
};

}  // namespace Platform::Splines
