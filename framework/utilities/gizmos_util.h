#pragma once
// Editor-only debug drawing; a headless build draws nothing.
#include <optional>
#include <string>

#include "platform/core/math.h"

class GizmosUtil {
public:
    // Text at a world position, offset by oX / oY pixels. Does nothing here.
    static void DrawString(const std::string& text, const Platform::Vector3& worldPos, float oX = 0.0f,
                           float oY = 0.0f, std::optional<Platform::Color> colour = std::nullopt) {
        (void)text;
        (void)worldPos;
        (void)oX;
        (void)oY;
        (void)colour;
    }
};
