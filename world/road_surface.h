#pragma once
// The drawn road of a chunk: each carriageway's surface follows its route
// line, made smooth and dense, and runs square to its slot at both ends, so
// that it meets the next chunk's carriageway edge to edge; and the markings
// painted on it: a solid yellow line along the median side, a solid white
// line along the outer edge and a dashed white line between its two lanes.
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace RoadSurface {

// A carriageway's width (m): two lanes of 4 m.
constexpr float kWidth = 8.0f;
// The markings: line widths, the gap of the edge lines from the surface's
// edge, the dashes' length and the gap between them (m).
constexpr float kEdgeLineWidth = 0.2f;
constexpr float kLaneLineWidth = 0.15f;
constexpr float kEdgeInset = 0.3f;
constexpr float kDash = 6.0f;
constexpr float kDashGap = 9.0f;
// The smoothed line has a point about every kStep metres.
constexpr float kStep = 10.0f;

// The centre line of a carriageway through the route line's points, with
// the given directions at its two ends (the slot's forward where it enters,
// the way out where it leaves), reaching `reach` beyond each end point
// straight along those directions.
std::vector<Platform::Vector3> SmoothLine(const std::vector<Platform::Vector3>& points, const Platform::Vector3& startDir,
                                          const Platform::Vector3& endDir, float reach);

// The markings along a carriageway's centre line, in one mesh coloured by
// its vertices; `skip` leaves out the parts within that distance (m) of the
// chunk's middle on the ground plane (a junction's box), 0 for none.
std::shared_ptr<Platform::Mesh> Markings(const std::vector<Platform::Vector3>& line, float lift, float skip = 0.0f);

// The marking colours.
Platform::Color EdgeYellow();
Platform::Color LineWhite();

}  // namespace RoadSurface
