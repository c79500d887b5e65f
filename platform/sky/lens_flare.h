#pragma once
// A lens flare: a glow drawn over the world where its object stands, by
// every perspective camera on the screen whose mask holds its layer, at a
// brightness game code sets (0 hides it; the glow's radius is brightness ×
// a fifth of the view's height). Anything nearer that covers its point
// hides it whole.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace Platform::Sky {

class LensFlare : public Behaviour {
public:
    float brightness = 1.0f;
    Color color{1.0f, 0.9f, 0.7f, 1.0f};
};

}  // namespace Platform::Sky
