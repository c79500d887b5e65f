#pragma once
// A process-wide count of world-placement changes: it moves on whenever a
// transform whose world placement was up to date is moved, turned or scaled,
// itself or through one above it. Positions read from transforms stay what
// they were as long as it (and Transform::parentingVersion) stands still, so
// a component may keep what it worked out from them until it moves.
#include <cstdint>

namespace Platform {
uint64_t TransformMoveClock();
}
