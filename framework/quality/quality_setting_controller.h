#pragma once
// QualitySettingController: the static front of the engine's graphics
// quality level, the recommended level the benchmark chose, and the screen
// resolution that follows the level.
//
// This engine renders nothing, so it keeps no quality level of its own: the
// level lives here, starts every run at kStartLevel and has kLevelCount
// steps (0 low, 1 middle, 2 high). Nothing restores it from one run to the
// next; the benchmark sets it on the first start, the settings panel later.
#include "platform/core/behaviour.h"

class QualitySettingController : public Platform::Behaviour {
public:
    static constexpr int kLevelCount = 3;
    static constexpr int kStartLevel = 2;

    // The engine's current level. Writing sets it (with its expensive
    // changes) and refreshes every QualityLevelObject; a value outside
    // 0 .. kLevelCount-1 is clamped with a log line.
    static int QualityLevel();
    static void SetQualityLevel(int level);
    // Level below 2.
    static bool IsLowQuality() { return QualityLevel() < 2; }

    // The key-value store integer "RecommendQualityLevel" (default 0);
    // writing saves at once.
    static int RecommendQualityLevel();
    static void SetRecommendQualityLevel(int level);

    // On the first call remembers the screen size; then sets the screen to
    // it, or to 0.6 of each side at level 0.
    static void ReflashResolution();

    // The engine's own level, without the refresh of the listed objects.
    static void SetEngineQualityLevel(int level, bool applyExpensiveChanges);

    static inline int screenWidth = 0;
    static inline int screenHeight = 0;
    static inline const char* const kRecommendKey = "RecommendQualityLevel";
};
