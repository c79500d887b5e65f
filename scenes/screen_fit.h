#pragma once
// Fitting the 1920 x 1080 layout of the screen canvases to every screen the
// game runs on: phones from 16:9 to 21:9 and 4:3 tablets.
//
// On a phone the canvas keeps the layout's height (1080 units) and grows
// wider with the screen; on a tablet (PublicCanvas::IsPad), and on any
// screen narrower than 16:9, it keeps the layout's width (1920 units) and
// grows taller. So the whole 1920 x 1080
// layout is always on screen, and objects pinned to a corner or an edge of
// the canvas move out to the screen's edges as the screen grows.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace Platform {
class CanvasScaler;
}

namespace Scenes {

// On a screen canvas beside its CanvasScaler: matches the layout's height on
// phone screens and its width on tablet screens, again whenever the screen's
// shape changes (a window resized).
class ScreenFit : public Platform::Behaviour {
public:
    // The match for the present screen: 1 (height) on a phone, 0 (width) on
    // a tablet or a screen narrower than 16:9.
    static float Match();
    // Sets the scaler's match for the present screen.
    static void Apply(Platform::CanvasScaler* scaler);

    void Update() override;
};

namespace UI {

// The layout's size in canvas units on a 16:9 screen.
inline constexpr Platform::Vector2 kLayoutSize{1920.0f, 1080.0f};

// Anchors a rect placed at the centre of a full-canvas parent to a point of
// the parent instead ((0, 0) lower left ... (1, 1) upper right), keeping its
// place on a 16:9 screen: on wider or taller screens it keeps its distance
// from that corner or edge.
void Pin(Platform::GameObject* go, Platform::Vector2 anchor);

inline constexpr Platform::Vector2 kTopLeft{0.0f, 1.0f};
inline constexpr Platform::Vector2 kTop{0.5f, 1.0f};
inline constexpr Platform::Vector2 kTopRight{1.0f, 1.0f};
inline constexpr Platform::Vector2 kLeft{0.0f, 0.5f};
inline constexpr Platform::Vector2 kRight{1.0f, 0.5f};
inline constexpr Platform::Vector2 kBottomLeft{0.0f, 0.0f};
inline constexpr Platform::Vector2 kBottom{0.5f, 0.0f};
inline constexpr Platform::Vector2 kBottomRight{1.0f, 0.0f};

}  // namespace UI

}  // namespace Scenes
