/*
 * Keeps the quality level in a file-level variable and applies what depends on it. SetQualityLevel
 * stores the level and refreshes the listed objects, while SetEngineQualityLevel only clamps and
 * stores it. Neither touches the screen, so ReflashResolution needs its own call after a change.
 */
#include "framework/quality/quality_setting_controller.h"

#include <string>

#include "framework/quality/quality_level_object.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/storage/player_prefs.h"
#include "platform/core/screen.h"

namespace {

int g_level = QualitySettingController::kStartLevel;

// A run starts on the start level and a fresh screen size.
const bool g_initHook = [] {
    // Statics keep their values for the life of the process, so the hook resets them; the returned
    // bool only gives the initializer something to store.
    Platform::Engine::AddInitHook([] {
        g_level = QualitySettingController::kStartLevel;
        QualitySettingController::screenWidth = 0;
        QualitySettingController::screenHeight = 0;
    });
    return true;
}();

}  // namespace

int QualitySettingController::QualityLevel() { return g_level; }

void QualitySettingController::SetEngineQualityLevel(int level, bool) {
    if (level < 0 || level >= kLevelCount) {
        int clamped = level < 0 ? 0 : kLevelCount - 1;
        Platform::Debug::LogWarning("QualitySettingController: quality level " + std::to_string(level) +
                                    " does not exist; using " + std::to_string(clamped));
        level = clamped;
    }
    g_level = level;
}

void QualitySettingController::SetQualityLevel(int level) {
    // The level is stored first because each object's CheckLevel reads it back.
    SetEngineQualityLevel(level, true);
    QualityLevelObject::CheckAll();
}

int QualitySettingController::RecommendQualityLevel() { return Platform::PlayerPrefs::GetInt(kRecommendKey, 0); }

void QualitySettingController::SetRecommendQualityLevel(int level) {
    Platform::PlayerPrefs::SetInt(kRecommendKey, level);
    Platform::PlayerPrefs::Save();
}

void QualitySettingController::ReflashResolution() {
    // Taken once, before any scaling: 1920 x 1080 becomes 1152 x 648 at level 0, and measuring
    // again afterwards would shrink it further.
    if (screenWidth == 0 || screenHeight == 0) {
        screenWidth = Platform::Screen::width();
        screenHeight = Platform::Screen::height();
    }
    if (QualityLevel() == 0)
        Platform::Screen::SetResolution(static_cast<int>(screenWidth * 0.6f), static_cast<int>(screenHeight * 0.6f),
                                        true);
    else
        Platform::Screen::SetResolution(screenWidth, screenHeight, true);
}
