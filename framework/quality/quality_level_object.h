#pragma once
// QualityLevelObject: a decorative object that hides itself below a quality
// level. Low and VeryLow show above level 0, Middle only above level 1,
// AlwaysShow always. It checks at start and whenever the level changes.
//
// QualitySettingSelectPane: the empty shell of a quality picker.
#include <vector>

#include "framework/templates/listed_component.h"
#include "platform/core/object.h"

namespace Platform {
class GameObject;
}

class QualityLevelObject : public Tarn::Template::ListedComponent<QualityLevelObject> {
public:
    enum class LevelType { Low = 0, Middle = 1, AlwaysShow = 2, VeryLow = 3 };

    LevelType hideLevel = LevelType::Low;  // set in the scene

    void Start() override { CheckLevel(); }
    void CheckLevel();
    // Every listed object checks again.
    static void CheckAll();
    // Whether an object of this kind shows at the level.
    static bool ShowsAt(LevelType type, int qualityLevel);
};

class QualitySettingSelectPane : public Platform::Behaviour {
public:
    std::vector<Platform::Ref<Platform::GameObject>> recommendList = std::vector<Platform::Ref<Platform::GameObject>>(3);

    void Reflash() {}
    void Select(Platform::GameObject* obj) {}
};
