#pragma once
// Compares a screenshot with its committed golden PNG in tests/golden/.
// Tolerance: a pixel matches when no channel differs by more than 24, and a
// screen matches when at most 0.5 % of its pixels do not (room for another
// Mesa's rounding of glyph edges, none for a moved or recoloured control).
// A failing screen writes NAME.actual.png and NAME.diff.png (differing
// pixels red over a dimmed copy) beside the golden; TG_UPDATE_GOLDEN=1
// writes the goldens anew.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/render/png.h"

namespace TestSupport {

namespace fs = std::filesystem;
inline const fs::path kGolden = fs::path(TG_SOURCE_DATA_DIR).parent_path() / "tests" / "golden";

inline constexpr int kChannelTolerance = 24;
inline constexpr double kPixelShare = 0.005;

// True when the actual image matches the golden within the tolerance.
inline bool MatchesGolden(const std::string& name, const fs::path& actual, std::string& why) {
    std::vector<uint8_t> a, g;
    int aw = 0, ah = 0, gw = 0, gh = 0;
    if (!Platform::ReadPng(actual.string(), a, aw, ah)) {
        why = "no screenshot " + actual.string();
        return false;
    }
    const fs::path golden = kGolden / (name + ".png");
    if (std::getenv("TG_UPDATE_GOLDEN")) {
        Platform::WritePng(golden.string(), a, aw, ah);
        return true;
    }
    if (!Platform::ReadPng(golden.string(), g, gw, gh)) {
        why = "no golden " + golden.string() + " (TG_UPDATE_GOLDEN=1 writes it)";
        Platform::WritePng((kGolden / (name + ".actual.png")).string(), a, aw, ah);
        return false;
    }
    if (aw != gw || ah != gh) {
        why = "size differs";
        return false;
    }
    std::vector<uint8_t> diff(a.size());
    long bad = 0;
    for (size_t i = 0; i < a.size(); i += 4) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(a[i + c]) - int(g[i + c])));
        bool off = worst > kChannelTolerance;
        bad += off;
        for (int c = 0; c < 3; ++c) diff[i + c] = off ? (c == 0 ? 255 : 0) : static_cast<uint8_t>(a[i + c] / 3);
        diff[i + 3] = 255;
    }
    const long allowed = static_cast<long>(kPixelShare * aw * ah);
    if (bad <= allowed) return true;
    Platform::WritePng((kGolden / (name + ".actual.png")).string(), a, aw, ah);
    Platform::WritePng((kGolden / (name + ".diff.png")).string(), diff, aw, ah);
    std::ostringstream o;
    o << bad << " pixels differ (at most " << allowed << "); see " << name << ".diff.png";
    why = o.str();
    return false;
}

}  // namespace TestSupport
