/*
 * Measures the line at a whole-pixel raster size between 1 and 64, then scales that width back to
 * the exact font size.
 */
#include "platform/render/text_mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/text/font_metrics.h"

namespace Platform {

float TextMesh::Width() const {
    if (text.empty() || fontSize <= 0.0f) return 0.0f;
    const int px = std::clamp(static_cast<int>(std::lround(fontSize)), 1, kMaxRasterSize);
    return FontMetrics::Default().LineWidth(text, static_cast<float>(px)) * fontSize / static_cast<float>(px);
}

}  // namespace Platform
