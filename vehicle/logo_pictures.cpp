/*
 * Paints small square textures from formulas instead of loading image files. A picture is a shader
 * function that gives a colour and a coverage for a point of the unit square; Draw samples it over
 * the pixels, and Registered stores the result in the resource table so that a later request finds
 * it by path. Logo and Head turn an id into colours and a shape by division and remainder, then
 * hand a shader capturing those choices to Registered. HeadSprite builds on Head and caches its
 * sprite under a path of its own.
 */
#include "vehicle/logo_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/math.h"
#include "platform/core/resources.h"
#include "platform/text/text_format.h"
#include "platform/ui/sprite.h"

namespace LogoPictures {

namespace {

using Platform::Color;

// A colour and its coverage at a point of the unit square (x right, y up,
// both -1..1); a coverage of 0 leaves the pixel clear.
struct Paint {
    Color color;
    float cover = 0.0f;
};
using Shader = std::function<Paint(float x, float y)>;

std::shared_ptr<Platform::Texture> Draw(const std::string& name, const Shader& shade) {
    auto texture = Platform::Texture::Create(name, kPixels, kPixels);
    // Four bytes a pixel, rows from the top of the picture down.
    texture->pixels.assign(kPixels * kPixels * 4, 0);
    const float half = kPixels * 0.5f;
    for (int py = 0; py < kPixels; ++py)
        for (int px = 0; px < kPixels; ++px) {
            // Four samples a pixel smooth the edges.
            float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
            for (float sy : {0.25f, 0.75f})
                for (float sx : {0.25f, 0.75f}) {
                    // Pixel units become -1..1 with y flipped: for px = 0 and sx = 0.25 x is (0.25
                    // - 32) / 32 = -0.992, and for py = 0 and sy = 0.25 y is +0.992, the top edge.
                    const Paint p = shade((px + sx - half) / half, (half - py - sy) / half);
                    r += p.color.r * p.cover;
                    g += p.color.g * p.cover;
                    b += p.color.b * p.cover;
                    a += p.cover;
                }
            uint8_t* out = &texture->pixels[(py * kPixels + px) * 4];
            auto byte = [](float v) { return static_cast<uint8_t>(std::lround(255.0f * std::clamp(v, 0.0f, 1.0f))); };
            // The sums are weighted by coverage, so dividing by a gives back the plain colour and
            // an edge does not darken towards black. With two of four samples covered the colour
            // stays whole and alpha is 2 * 0.25 = 0.5, stored as 128. A pixel with no coverage
            // skips the division by zero.
            out[0] = byte(a > 0.0f ? r / a : 0.0f);
            out[1] = byte(a > 0.0f ? g / a : 0.0f);
            out[2] = byte(a > 0.0f ? b / a : 0.0f);
            out[3] = byte(a * 0.25f);
        }
    return texture;
}

// The path alone is the key: the shader runs just when nothing is found there, so a path must
// stand for one picture and a changed shader has no effect once its path is registered.
std::shared_ptr<Platform::Texture> Registered(const std::string& path, const Shader& shade) {
    if (auto found = Platform::Resources::Load<Platform::Texture>(path)) return found;
    auto made = Draw(path, shade);
    Platform::Resources::Register(path, made);
    return made;
}

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

constexpr Color kBadges[6] = {{0.85f, 0.22f, 0.2f, 1.0f}, {0.18f, 0.45f, 0.82f, 1.0f}, {0.2f, 0.62f, 0.35f, 1.0f},
                              {0.95f, 0.62f, 0.12f, 1.0f}, {0.45f, 0.3f, 0.7f, 1.0f},  {0.15f, 0.2f, 0.28f, 1.0f}};
constexpr Color kEmblem{0.98f, 0.97f, 0.92f, 1.0f};

// The five emblems, each true inside its shape.
bool Emblem(int kind, float x, float y) {
    const float r = Length(x, y);
    switch (kind) {
        case 0: {  // a chevron pointing up
            // v is the height above the chevron's upper edge, which falls by 0.9 for each unit
            // away from the middle. At x = 0 the band runs from y = 0.2 to 0.55, at x = 0.5 from
            // -0.25 to 0.1.
            const float v = y - (0.55f - 0.9f * std::fabs(x));
            return std::fabs(x) < 0.55f && v < 0.0f && v > -0.35f;
        }
        case 1: {  // a five-pointed star, a tip upwards
            // The swapped arguments measure the angle from straight up, and the added full turn
            // keeps it positive, since fmod of a negative angle would be negative. The outline
            // then runs from radius 0.62 at a tip to 0.26 midway between two tips.
            const float a = std::atan2(x, y) + 6.2831853f;  // 0 at the top
            const float sector = std::fmod(a, 1.2566371f);    // 72 degrees a tip
            const float t = std::fabs(sector - 0.6283185f) / 0.6283185f;  // 1 at a tip
            return r < 0.26f + 0.36f * t * t;
        }
        case 2: {  // a wheel: rim, hub and four spokes
            const bool rim = r > 0.45f && r < 0.6f;
            const bool spoke = r < 0.5f && (std::fabs(x) < 0.06f || std::fabs(y) < 0.06f);
            return rim || spoke || r < 0.14f;
        }
        case 3:  // a diamond with a hole
            return std::fabs(x) + std::fabs(y) < 0.6f && std::fabs(x) + std::fabs(y) > 0.3f;
        default:  // three road stripes
            return std::fabs(x) < 0.55f && (std::fabs(y) < 0.09f || std::fabs(y - 0.3f) < 0.09f || std::fabs(y + 0.3f) < 0.09f);
    }
}

constexpr Color kSkins[3] = {{0.98f, 0.84f, 0.7f, 1.0f}, {0.9f, 0.72f, 0.55f, 1.0f}, {0.72f, 0.52f, 0.38f, 1.0f}};
constexpr Color kHair[4] = {{0.12f, 0.1f, 0.1f, 1.0f}, {0.35f, 0.22f, 0.12f, 1.0f}, {0.55f, 0.4f, 0.25f, 1.0f},
                            {0.25f, 0.25f, 0.3f, 1.0f}};
constexpr Color kHeadBacks[5] = {{0.55f, 0.75f, 0.9f, 1.0f}, {0.7f, 0.85f, 0.65f, 1.0f}, {0.95f, 0.8f, 0.6f, 1.0f},
                                 {0.85f, 0.7f, 0.85f, 1.0f}, {0.75f, 0.75f, 0.78f, 1.0f}};
constexpr Color kShirts[5] = {{0.2f, 0.35f, 0.6f, 1.0f}, {0.6f, 0.2f, 0.2f, 1.0f}, {0.25f, 0.5f, 0.3f, 1.0f},
                              {0.9f, 0.6f, 0.15f, 1.0f}, {0.3f, 0.3f, 0.35f, 1.0f}};

}  // namespace

std::shared_ptr<Platform::Texture> Logo(int id) {
    if (id < 0 || id >= 30) return nullptr;
    const Color badge = kBadges[id % 6];
    // Six ids in a row share an emblem and run through the six badge colours: id 13 gives colour 1
    // and emblem 2, the blue wheel, under "Logo/Truck/14".
    const int kind = id / 6;
    return Registered(Platform::Format("Logo/Truck/{0:00}", id + 1), [badge, kind](float x, float y) {
        const float r = Length(x, y);
        if (r > 0.96f) return Paint{};
        if (r > 0.86f) return Paint{kEmblem, 1.0f};
        return Paint{Emblem(kind, x, y) ? kEmblem : badge, 1.0f};
    });
}

std::shared_ptr<Platform::Texture> Head(int id) {
    if (id < 0 || id >= 50) return nullptr;
    const bool longHair = id >= 25;
    const int n = id % 25;
    // Background and shirt together spell out n in base 5, so the 25 heads of a set differ from
    // one another. Id 32 has n = 7: skin 1, hair 2, background 2, shirt 1, the same colours as id
    // 7 but with long hair.
    const Color skin = kSkins[n % 3], hair = kHair[(n / 3) % 4], back = kHeadBacks[n % 5], shirt = kShirts[(n / 5) % 5];
    return Registered("Icon/" + std::to_string(id + 1), [=](float x, float y) {
        const float r = Length(x, y);
        if (r > 0.96f) return Paint{};
        // The face, the hair over it and the shoulders below.
        const float fx = x, fy = y - 0.12f;
        const bool face = fx * fx / 0.16f + fy * fy / 0.21f < 1.0f;
        const bool cap = Length(fx, fy - 0.08f) < 0.45f && fy > 0.14f;
        const bool sides = longHair && std::fabs(fx) > 0.26f && std::fabs(fx) < 0.5f && fy < 0.3f && fy > -0.45f;
        const bool shoulders = y < -0.45f && x * x / 0.5f + (y + 1.0f) * (y + 1.0f) / 0.35f < 1.0f;
        const bool eye = std::fabs(std::fabs(fx) - 0.15f) < 0.05f && std::fabs(fy - 0.02f) < 0.05f;
        // The first match wins, so the order is the layering: eyes in the hair colour, then hair,
        // face, shoulders and background. Side hair gives way to the face, while the cap covers
        // the forehead.
        if (eye && face) return Paint{hair, 1.0f};
        if (cap || (sides && !face)) return Paint{hair, 1.0f};
        if (face) return Paint{skin, 1.0f};
        if (shoulders) return Paint{shirt, 1.0f};
        return Paint{back, 1.0f};
    });
}

std::shared_ptr<Platform::Sprite> HeadSprite(int id) {
    // The texture comes first because it also checks the id: a bad id returns before a path is
    // built from it.
    auto texture = Head(id);
    if (!texture) return nullptr;
    const std::string path = "Icon/Sprite/" + std::to_string(id + 1);
    if (auto found = Platform::Resources::Load<Platform::Sprite>(path)) return found;
    auto sprite = Platform::Sprite::Create(path, kPixels, kPixels);
    sprite->texture = texture;
    Platform::Resources::Register(path, sprite);
    return sprite;
}

}  // namespace LogoPictures
