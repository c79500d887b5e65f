#pragma once
// Small builders for the UI objects of the scene data: canvases, rect
// objects, images, labels, captioned buttons and fill bars. Each one adds
// the same components in the same order as the scene would write them out
// by hand, and returns what it made for the caller to wire and lay out.
//
//   GameObject* root = UI::ScaledCanvas("MenuRoot");
//   UI::Backdrop("Background", root->transform(), {0.12f, 0.2f, 0.3f, 1.0f});
//   UI::Label("Title", root->transform(), {1600.0f, 80.0f}, {0.0f, 120.0f}, "请稍候", {.fontSize = 56});
//   UI::CaptionedButton ok = UI::CaptionButton("OKButton", pane, {300.0f, 100.0f}, {0.0f, -170.0f},
//                                              UI::kAccent, "确定", {.fontSize = 40});
//   ok.button->onClick.Add(popup, &PopUpPanel::CloseButton);
//
// A null parent makes the object a root of the scene being built.
#include <optional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace Platform {
class Button;
class Image;
class Text;
}  // namespace Platform

namespace Scenes::UI {

// The shade behind a popup; it takes the taps meant for the page below.
inline constexpr Platform::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
// The orange of the confirming buttons and of the progress bars.
inline constexpr Platform::Color kAccent{0.96f, 0.62f, 0.12f, 1.0f};

// How a label's text looks. Labels are centred in their rect.
struct TextStyle {
    int fontSize = 14;
    Platform::Color color = Platform::Color::white;
    bool takesTaps = false;
};

struct CanvasOptions {
    int sortingOrder = 0;
    // A GraphicRaycaster on the canvas, so that its buttons take taps.
    bool raycaster = true;
};

struct CaptionedButton {
    Platform::Button* button = nullptr;
    Platform::Text* caption = nullptr;
};

// A screen canvas: Canvas, a CanvasScaler that scales a 1920 x 1080 layout
// with the screen (its height matched on phones, its width on tablets: see
// scenes/screen_fit.h) and, unless options say otherwise, a GraphicRaycaster.
Platform::GameObject* ScaledCanvas(const std::string& name, Platform::Transform* parent = nullptr,
                                   const CanvasOptions& options = {});

// A rect of size at position, anchored at the parent's centre.
Platform::GameObject* Node(const std::string& name, Platform::Transform* parent, Platform::Vector2 size,
                           Platform::Vector2 position = {});
// A rect between the anchors with its size delta at position; the pivot,
// when given, is set before the size.
Platform::GameObject* AnchoredNode(const std::string& name, Platform::Transform* parent, Platform::Vector2 anchorMin,
                                   Platform::Vector2 anchorMax, Platform::Vector2 size, Platform::Vector2 position,
                                   std::optional<Platform::Vector2> pivot = std::nullopt);
// A rect stretched over its whole parent.
Platform::GameObject* StretchedNode(const std::string& name, Platform::Transform* parent);
// A stretched rect filled with a plain colour: a background, a shade, a flash.
Platform::GameObject* Backdrop(const std::string& name, Platform::Transform* parent, Platform::Color color,
                               bool takesTaps = true);

// A plain image of color on go.
Platform::Image* AddImage(Platform::GameObject* go, Platform::Color color, bool takesTaps = true);
// A filled image on go that fills horizontally from the left, empty at
// first: a progress bar.
Platform::Image* AddFillBar(Platform::GameObject* go, Platform::Color color, bool takesTaps = true);
// A centred text on go.
Platform::Text* AddText(Platform::GameObject* go, const std::string& text, const TextStyle& style);
// A Node with a centred text.
Platform::Text* Label(const std::string& name, Platform::Transform* parent, Platform::Vector2 size,
                      Platform::Vector2 position, const std::string& text, const TextStyle& style);
// A Node with an image of color and a Button, captioned by a centred text
// on a stretched child "Text".
CaptionedButton CaptionButton(const std::string& name, Platform::Transform* parent, Platform::Vector2 size,
                              Platform::Vector2 position, Platform::Color color, const std::string& caption,
                              const TextStyle& style);

}  // namespace Scenes::UI
