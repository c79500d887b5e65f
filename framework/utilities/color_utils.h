/*
 * Keeps a fixed palette as compile-time style constants next to a static brightness-like measure;
 * neither class holds per-object state or depends on the other.
 */
#pragma once
// Named colours (alpha 1) and a colour length helper.
#include "platform/core/math.h"

class ColorUtils {
public:
    using Color = Platform::Color;

    // The divisor must stay a float: 240 / 255 in integers would be 0, while 240 / 255.0f gives
    // about 0.94.
    static inline const Color flatJaffa{240 / 255.0f, 121 / 255.0f, 63 / 255.0f, 1.0f};
    static inline const Color flatBlack{49 / 255.0f, 49 / 255.0f, 49 / 255.0f, 1.0f};
    static inline const Color flatBlue{198 / 255.0f, 210 / 255.0f, 226 / 255.0f, 1.0f};
    static inline const Color mediumYellow{255 / 255.0f, 219 / 255.0f, 57 / 255.0f, 1.0f};
    static inline const Color orange{255 / 255.0f, 147 / 255.0f, 0 / 255.0f, 1.0f};
    static inline const Color earthyYellow{255 / 255.0f, 192 / 255.0f, 86 / 255.0f, 1.0f};
    static inline const Color lemonYellow{255 / 255.0f, 255 / 255.0f, 10 / 255.0f, 1.0f};
    static inline const Color silver{230 / 255.0f, 230 / 255.0f, 230 / 255.0f, 1.0f};
    static inline const Color strawberryRed{1.0f, 0.0f, 0.5f, 1.0f};
    static inline const Color verdancy{0.8f, 1.0f, 0.4f, 1.0f};
};

class ColorExtension {
public:
    // r² + g² + b²; alpha is left out.
    static constexpr float lengthSquared(const Platform::Color& color) {
        // No root is taken: black gives 0 and white 3, and larger still means longer.
        return color.r * color.r + color.g * color.g + color.b * color.b;
    }
};
