#include "scenes/trip_bindings.h"

#include "platform/core/bindings.h"
#include "platform/render/render_system.h"
#include "trip/trip_host.h"

namespace Scenes {

namespace {

// The drawn frame's region (x, y from the bottom left) as 24-bit RGB rows,
// top row first; false when nothing is drawn (a headless run).
struct RendererScreen : TripScreenReader {
    bool ReadRegion(int x, int y, int width, int height, std::vector<uint8_t>& rgb) override {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        if (!Platform::RenderSystem::ReadPixels(rgba, w, h)) return false;
        if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > w || y + height > h) return false;
        rgb.resize(static_cast<size_t>(width) * height * 3);
        for (int row = 0; row < height; ++row) {
            const int screenRow = h - (y + height) + row;  // top-first row of the frame
            const uint8_t* from = &rgba[(static_cast<size_t>(screenRow) * w + x) * 4];
            uint8_t* to = &rgb[static_cast<size_t>(row) * width * 3];
            for (int col = 0; col < width; ++col) {
                to[col * 3 + 0] = from[col * 4 + 0];
                to[col * 3 + 1] = from[col * 4 + 1];
                to[col * 3 + 2] = from[col * 4 + 2];
            }
        }
        return true;
    }
};

RendererScreen rendererScreen;

}  // namespace

void BindTrip() { Platform::Bindings::Bind<TripScreenReader>(&rendererScreen); }

}  // namespace Scenes
