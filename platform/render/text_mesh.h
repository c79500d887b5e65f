#pragma once
// A line of text drawn in the world (a map label, a sign): the renderer
// draws it for every camera whose culling mask holds its object's layer,
// with the same font as the canvases, see-through around the glyphs.
//
// The line lies in its object's x-y plane, centred on the object, one line
// `fontSize` local units high; it reads left to right along +x, upright
// along +y, for a camera looking along the object's +z (as a canvas in the
// world does). Turn the object to turn the text.
//
//   auto* label = GameObject::Create("CityName", mapRoot)->AddComponent<TextMesh>();
//   label->text = "北京";
//   label->fontSize = 300;
//   label->gameObject()->SetLayer(11);
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace Platform {

class TextMesh : public Behaviour {
public:
    std::string text;
    float fontSize = 32.0f;  // line height in local units
    Color color = Color::white;

    // The line's width in local units, measured with the game's font.
    float Width() const;

    // The glyphs are rasterised at most this many pixels high and scaled to
    // the font size (a label seen from far away needs no more).
    static constexpr int kMaxRasterSize = 64;
};

}  // namespace Platform
