#pragma once
// The company's pictures drawn in code: 30 logos (a badge of one of six
// colours with one of five emblems) and 50 heads (set 1, ids 0-24, short
// hair; set 2, ids 25-49, long hair), each made once and registered under
// the path the logo store loads ("Logo/Truck/01".., "Icon/1"..).
#include <memory>

namespace Platform {
class Sprite;
class Texture;
}  // namespace Platform

namespace LogoPictures {

constexpr int kPixels = 64;

// None for an id outside 0-29.
std::shared_ptr<Platform::Texture> Logo(int id);
// None for an id outside 0-49.
std::shared_ptr<Platform::Texture> Head(int id);
// The head as a sprite over its texture; none for an id outside 0-49.
std::shared_ptr<Platform::Sprite> HeadSprite(int id);

}  // namespace LogoPictures
