#pragma once
// Text conversions of times, vectors and colours as the saved records and
// design tables write them ('.' as decimal point, floats in their general
// form of up to 7 significant digits), and a few material and transform
// helpers.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace Platform {
class Material;
class Transform;
}  // namespace Platform

class GameTool {
public:
    using Vector3 = Platform::Vector3;
    using Color = Platform::Color;

    enum class RenderingMode : int { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

    // The time is truncated to whole seconds first.
    // "{0:00}时{1:00}分{2:00}秒": hours (not limited to 24), minutes, seconds.
    static std::string TimeToString(float time);
    // "{0:00}:{1:00}:{2:00}": hours, minutes, seconds.
    static std::string TimeToStringHMS(float time);
    // "{0:00}分{1:00}秒": minutes (not limited to 59), seconds.
    static std::string TimeToMS(float time);
    // "{0:00}:{1:00.000}": whole minutes, then the remaining float seconds.
    static std::string TimeToMCSSS(float time);
    // TimeToMCSSS without trailing zeros and then without a trailing point:
    // 65.5 s gives "01:05.5", 60 s gives "01:00".
    static std::string TimeToStringThrowZero(float time);

    // x, y and z joined by the mark: (1, 2.5, -3) gives "1:2.5:-3".
    static std::string Vector3ToString(const Vector3& value, char mark = ':');
    static std::string Vector3ToString(float x, float y, float z, char mark = ':');
    // The zero vector when there are fewer than 3 parts; else the first three
    // parts as floats. A part that is not a number is logged and gives the
    // zero vector.
    static Vector3 StringToVector3(std::string_view data, char mark = ':');
    // r, g, b and a joined by the mark.
    static std::string ColorToString(const Color& color, char mark = ':');
    // defaultColor when there are fewer than 4 parts; else the first four
    // parts as r, g, b, a. A part that is not a number is logged and gives
    // defaultColor.
    static Color StringToColor(std::string_view data, const Color& defaultColor, char mark = ':');
    // Empty text gives no parts; else the parts between marks, empty ones kept.
    static std::vector<std::string> StringToStringArray(std::string_view data, char mark = ',');
    // The number when the text reads as one; else, when it holds '%' and
    // reads as a number without them, that number / 100; else 0.
    static float SaftyStringToFloat(std::string_view value);

    // The distance of the two points with y set to 0.
    static float GetYPlaneDistance(const Vector3& fromPos, const Vector3& toPos);
    // "<color=#RRGGBB>s</color>" with the colour's red, green and blue.
    static std::string StringSetColor(std::string_view s, const Color& color);

    // Blend factors, depth writing, alpha keywords and render queue for the
    // four standard rendering modes. A null material is ignored.
    static void SetMaterialRenderingMode(Platform::Material* material, RenderingMode mode);

    // The local Euler angles as the editor's inspector shows them: signed
    // (-180 .. 180 where the inspector shows so), pitch folded for an object
    // turned upside down relative to its parent, each taken to the nearest
    // whole degree (halves to even). A root object compares with world up;
    // a null transform gives zero.
    static Vector3 GetInpectorEulers(const Platform::Transform* tran);
};
