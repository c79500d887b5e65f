/*
 * Converts times, vectors and colours to and from text, and sets up materials and reads transform
 * angles for display. The time formatters share one cut to whole seconds. The vector and colour
 * parsers split the text, check the number of parts and only then let ReadParts convert them, so a
 * caller gets a complete value or the fallback. No state is kept between calls, but
 * SetMaterialRenderingMode changes the material it is given.
 */
#include "framework/utilities/game_tool.h"

#include <string>

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/material.h"
#include "platform/text/text_format.h"

using Platform::Color;
using Platform::Mathf;
using Platform::Vector3;

namespace {

// Whole seconds, cut towards zero; out-of-range values saturate.
int WholeSeconds(float time) { return Mathf::ToIntSaturated(time); }

// The float under the invariant rules, or false (the caller logs).
bool ReadParts(const std::vector<std::string>& parts, size_t count, float* out, std::string_view what,
               std::string_view data) {
    // The caller must have checked that parts holds at least count entries, as there is no bounds
    // check here. On failure the earlier entries of out are already written, so the caller must
    // drop the whole array. Parts beyond count are ignored.
    for (size_t i = 0; i < count; ++i) {
        if (!Platform::TryParseFloat(parts[i], out[i])) {
            Platform::Debug::LogWarning("GameTool: " + std::string(what) + " part \"" + parts[i] +
                                        "\" is not a number in \"" + std::string(data) + "\"");
            return false;
        }
    }
    return true;
}

}  // namespace

std::string GameTool::TimeToString(float time) {
    const int s = WholeSeconds(time);
    // 3725.9 is cut to 3725, which gives 1 hour, 3725 % 3600 / 60 = 2 minutes and 3725 % 60 = 5
    // seconds.
    return Platform::Format("{0:00}时{1:00}分{2:00}秒", s / 3600, s % 3600 / 60, s % 60);
}

std::string GameTool::TimeToStringHMS(float time) {
    const int s = WholeSeconds(time);
    return Platform::Format("{0:00}:{1:00}:{2:00}", s / 3600, s % 3600 / 60, s % 60);
}

std::string GameTool::TimeToMS(float time) {
    const int s = WholeSeconds(time);
    return Platform::Format("{0:00}分{1:00}秒", s / 60, s % 60);
}

std::string GameTool::TimeToMCSSS(float time) {
    const int m = WholeSeconds(time) / 60;
    // Taken from the uncut time to keep the fraction: 65.5 gives m = 1 and 5.5 seconds, written
    // "01:05.500".
    const float seconds = time - static_cast<float>(m * 60);
    return Platform::Format("{0:00}:{1:00.000}", m, seconds);
}

std::string GameTool::TimeToStringThrowZero(float time) {
    // Zeros must go before the point. In "01:00.000" the point stops the first loop, which would
    // otherwise eat the zeros of the seconds; the second loop then removes the point.
    std::string text = TimeToMCSSS(time);
    while (!text.empty() && text.back() == '0') text.pop_back();
    while (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

std::string GameTool::Vector3ToString(const Vector3& value, char mark) {
    return Vector3ToString(value.x, value.y, value.z, mark);
}

std::string GameTool::Vector3ToString(float x, float y, float z, char mark) {
    return Platform::Format("{1}{0}{2}{0}{3}", mark, x, y, z);
}

Vector3 GameTool::StringToVector3(std::string_view data, char mark) {
    const auto parts = StringToStringArray(data, mark);
    // Empty text ends here too, since it splits into no parts.
    if (parts.size() < 3) return Vector3::zero;
    float v[3];
    if (!ReadParts(parts, 3, v, "vector", data)) return Vector3::zero;
    return {v[0], v[1], v[2]};
}

std::string GameTool::ColorToString(const Color& color, char mark) {
    return Platform::Format("{1}{0}{2}{0}{3}{0}{4}", mark, color.r, color.g, color.b, color.a);
}

Color GameTool::StringToColor(std::string_view data, const Color& defaultColor, char mark) {
    const auto parts = StringToStringArray(data, mark);
    if (parts.size() < 4) return defaultColor;
    float v[4];
    if (!ReadParts(parts, 4, v, "colour", data)) return defaultColor;
    return {v[0], v[1], v[2], v[3]};
}

std::vector<std::string> GameTool::StringToStringArray(std::string_view data, char mark) {
    std::vector<std::string> parts;
    // Unlike DesignTable::Split, which returns one empty piece for empty text.
    if (data.empty()) return parts;
    size_t start = 0;
    for (;;) {
        const size_t at = data.find(mark, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(data.substr(start));
            return parts;
        }
        parts.emplace_back(data.substr(start, at - start));
        start = at + 1;
    }
}

float GameTool::SaftyStringToFloat(std::string_view value) {
    float result = 0.0f;
    if (Platform::TryParseFloat(value, result)) return result;
    // Reached only when the text does not parse as it stands. "15%" becomes "15" and gives 0.15; a
    // '%' is dropped wherever it sits in the text.
    if (value.find('%') != std::string_view::npos) {
        std::string plain;
        for (char c : value)
            if (c != '%') plain += c;
        if (Platform::TryParseFloat(plain, result)) return result / 100.0f;
    }
    return 0.0f;
}

float GameTool::GetYPlaneDistance(const Vector3& fromPos, const Vector3& toPos) {
    // Height plays no part: (0, 5, 0) and (3, 9, 4) are 5 apart.
    return Vector3::Distance(Vector3(fromPos.x, 0.0f, fromPos.z), Vector3(toPos.x, 0.0f, toPos.z));
}

std::string GameTool::StringSetColor(std::string_view s, const Color& color) {
    // Color32 supplies byte channels, so each one fills exactly two hex digits; alpha is not
    // written.
    const Platform::Color32 c(color);
    const std::string hex = Platform::Format("{0:X2}{1:X2}{2:X2}", c.r, c.g, c.b);
    return Platform::Format("<color=#{0}>{1}</color>", hex, s);
}

void GameTool::SetMaterialRenderingMode(Platform::Material* material, RenderingMode mode) {
    if (!material) return;
    // Blend factors in the engine's numbering: 0 zero, 1 one, 5 source alpha,
    // 10 one minus source alpha.
    struct Settings {
        int srcBlend, dstBlend, zWrite;
        bool alphaTest, alphaBlend, alphaPremultiply;
        int renderQueue;
    };
    Settings s;
    switch (mode) {
        case RenderingMode::Opaque: s = {1, 0, 1, false, false, false, -1}; break;
        case RenderingMode::Cutout: s = {1, 0, 1, true, false, false, 2450}; break;
        // Fade weights the source colour by its alpha while blending. Transparent below takes the
        // source at full strength and turns on the premultiply keyword instead. Both leave depth
        // writing off.
        case RenderingMode::Fade: s = {5, 10, 0, false, true, false, 3000}; break;
        case RenderingMode::Transparent: s = {1, 10, 0, false, false, true, 3000}; break;
        // Returns before the first write, so an unknown mode leaves the material as it was and s
        // is never read unset.
        default:
            Platform::Debug::LogWarning("GameTool: unknown rendering mode " +
                                        std::to_string(static_cast<int>(mode)));
            return;
    }
    material->SetInt("_SrcBlend", s.srcBlend);
    material->SetInt("_DstBlend", s.dstBlend);
    material->SetInt("_ZWrite", s.zWrite);
    // Each keyword is switched off as well as on, otherwise the one from an earlier mode would
    // stay active after a change.
    auto keyword = [material](const char* name, bool on) {
        if (on)
            material->EnableKeyword(name);
        else
            material->DisableKeyword(name);
    };
    keyword("_ALPHATEST_ON", s.alphaTest);
    keyword("_ALPHABLEND_ON", s.alphaBlend);
    keyword("_ALPHAPREMULTIPLY_ON", s.alphaPremultiply);
    material->renderQueue = s.renderQueue;
}

Vector3 GameTool::GetInpectorEulers(const Platform::Transform* tran) {
    if (!tran) return Vector3::zero;
    const Vector3 e = tran->localEulerAngles();
    const Vector3 parentUp = tran->parent() ? tran->parent()->up() : Vector3::up;
    // Negative when the object's up axis points away from its parent's, which the pitch folding
    // below takes as upside down.
    const float d = Vector3::Dot(tran->up(), parentUp);

    auto in = [](float v, float lo, float hi) { return v >= lo && v <= hi; };
    float x = e.x;
    // Upside down, 30 becomes 150 and 330 becomes -150; upright, 330 becomes -30. A pitch outside
    // both ranges is left alone.
    if (d < 0.0f && (in(x, 0.0f, 90.0f) || in(x, 270.0f, 360.0f)))
        x = 180.0f - x;
    else if (d >= 0.0f && in(x, 270.0f, 360.0f))
        x = x - 360.0f;
    // 350 becomes -10, while exactly 180 stays 180.
    const float y = e.y > 180.0f ? e.y - 360.0f : e.y;
    const float z = e.z > 180.0f ? e.z - 360.0f : e.z;
    return {Mathf::Round(x), Mathf::Round(y), Mathf::Round(z)};
}
