#include "framework/quality/quality_level_object.h"

#include "framework/quality/quality_setting_controller.h"
#include "platform/core/game_object.h"

bool QualityLevelObject::ShowsAt(LevelType type, int qualityLevel) {
    switch (type) {
        case LevelType::Low:
        case LevelType::VeryLow: return qualityLevel != 0;
        case LevelType::Middle: return qualityLevel > 1;
        case LevelType::AlwaysShow: return true;
    }
    return true;
}

void QualityLevelObject::CheckLevel() {
    gameObject()->SetActive(ShowsAt(hideLevel, QualitySettingController::QualityLevel()));
}

void QualityLevelObject::CheckAll() {
    // Deactivating an object does not take it off the list, but collect
    // first all the same: a hook of the hidden object may destroy another.
    std::vector<Platform::Ref<QualityLevelObject>> all(All().begin(), All().end());
    for (auto& object : all)
        if (object) object->CheckLevel();
}
