#pragma once
// Drawn human figures built from simple shapes: a body (pelvis, torso and
// head in one mesh on the hips joint), two legs of two joints each and two
// arms, all vertex-coloured under one shared material, so that a figure is
// seven small renderers. The joints are ordinary transforms that a
// FigureAnimator turns; the figure stands on its object's origin, facing +z.
#include <memory>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace Platform {

class FigureAnimator;

struct HumanFigureLook {
    Color skin = Color(0.93f, 0.78f, 0.65f, 1.0f);
    Color shirt = Color(0.25f, 0.45f, 0.75f, 1.0f);
    Color trousers = Color(0.2f, 0.22f, 0.3f, 1.0f);
    Color hair = Color(0.12f, 0.1f, 0.08f, 1.0f);
    Color shoes = Color(0.1f, 0.1f, 0.1f, 1.0f);
    float height = 1.72f;  // metres, feet to crown
};

class HumanFigure {
public:
    // Figure proportions at a height of 1.72 m.
    static constexpr float kHipHeight = 0.92f;
    static constexpr float kUpperLeg = 0.44f, kLowerLeg = 0.42f;
    static constexpr float kArm = 0.62f;

    // Builds the joints and meshes below `root` (named "Figure", on the
    // root's layer) and adds a FigureAnimator to the root, bound to the
    // joints. The meshes of a look are made once per name and shared.
    static FigureAnimator* Build(GameObject* root, const HumanFigureLook& look, const std::string& lookName);
};

}  // namespace Platform
