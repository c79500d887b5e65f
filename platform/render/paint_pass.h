#pragma once
// Painting into a texture on the GPU, in the texture's own layout. The
// caller hands over triangles already placed in the target's texel space
// (x from the left, y down from the top row), each corner carrying where it
// lies in the projector's box; the pass draws them into a render target that
// holds a copy of the old texels, through the paint material: the old
// texture ("_MainTex") and the decal ("_Dec"). A texel inside a triangle and
// inside the box takes the tinted decal over what it held, once per stroke
// (a texel two triangles share takes the first one's paint); every other
// texel keeps its value. The result is read back into the texture's pixels
// when the pass ends, so what is shown, saved and compared is the same bytes
// however the paint was made. A texture painted must outlive the pass or its
// End.
//
//   if (auto pass = PaintPass::Begin()) {
//       pass->Paint(*texture, *decal, stroke);
//       pass->End();              // texture->pixels now hold the paint
//   }
//
// Without a drawing context (a headless run) Begin answers null and the
// caller paints on the CPU. The paint material's program is linked once for
// the drawing context and freed with it; a pass keeps its textures only
// while it lives and puts the renderer's GL state back when it ends.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace Platform {

class Texture;

struct PaintTriangle {
    float x[3] = {0, 0, 0};  // texel space
    float y[3] = {0, 0, 0};
    Vector3 local[3];        // the corners in the projector's frame
    // The texels (inclusive) whose centres may be painted: within the
    // triangle's bounds and the box's; none when max < min.
    int minX = 0, minY = 0, maxX = -1, maxY = -1;
};

struct PaintStroke {
    std::vector<PaintTriangle> triangles;
    float halfSize = 0.3f;  // the box: |x|, |y| <= halfSize, 0 <= z <= depth
    float depth = 1.0f;
    bool flip = false;      // the decal mirrored left to right
    Color tint = Color::white;  // alpha is the opacity
};

class PaintPass {
public:
    static std::unique_ptr<PaintPass> Begin();
    ~PaintPass();
    PaintPass(const PaintPass&) = delete;
    PaintPass& operator=(const PaintPass&) = delete;

    // Paints the stroke into the target (its pixels are taken as the old
    // texels the first time this pass meets it). False for a target or
    // decal without pixels.
    bool Paint(Texture& target, const Texture& decal, const PaintStroke& stroke);
    // Reads every painted target back into its pixels and marks it modified;
    // further paints start again from the pixels.
    void End();
    // Waits until the GPU has done the work queued so far (for timing).
    void Finish();

    // Frees the program of the drawing context that is closing (the
    // renderer calls it before the context goes); the next pass in a new
    // context links it again.
    static void ReleaseContext();
    // How often the program was linked since the process started.
    static int programLinks();

private:
    PaintPass();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Platform
