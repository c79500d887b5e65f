#pragma once
// The sky themes of the older levels: a sky material set at start, a sky
// dome turned to one of four times of day, sky boxes swapped by areas the
// player drives through, test buttons for the themes, and two small light
// effects of their scenery (an emissive colour cycle and a scrolling LED
// texture).
#include <memory>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/behaviour.h"
#include "platform/core/material.h"
#include "platform/core/object.h"
#include "platform/tween/tween.h"

namespace Platform {
class Collider;
class GameObject;
class MeshRenderer;
namespace Sky {
class SkyManager;
}
}  // namespace Platform

// Beside a DayNightChangeMaterial: the night materials take the day
// materials' main colours at start.
class DayNightChangeMaterialSameColor : public Platform::Behaviour {
public:
    void Start() override;
};

class SkyBoxChanger : public Platform::Behaviour {
public:
    std::shared_ptr<Platform::Material> skyBoxMaterial;
    Platform::Color ambientLightColor = Platform::Color::white;
    void Start() override;
};

class SkyBoxCreater : public Tarn::Template::SingletonComponent<SkyBoxCreater> {
public:
    SkyBoxCreater() = default;
    SkyBoxCreater(const SkyBoxCreater&) : SingletonComponent<SkyBoxCreater>() {}

    std::vector<int32_t> skyBoxIDList;
    Platform::Ref<Platform::GameObject> currentSkybox;
    Platform::Ref<Platform::Sky::SkyManager> dome;

    void CreateRandom();
    // 0 and 1: 11 h, 2: 17.2 h, 3: 7.5 h, each with its reflection probe;
    // other values do nothing.
    void ChangeTheme(int index);
    // The sky box template of the id (that of id 0 when there is none) in
    // place of the current one.
    void CreateSkyBox(int32_t id);
    void OnWake() override;
    // The scene's sky material and probe go with the scene.
    void OnDestroyed() override;
};

class SkyBoxTriggerChanger : public Platform::Behaviour {
public:
    std::vector<int32_t> skyBoxIDList;
    float cdTime = 0.0f;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Platform::Collider* other) override;
};

class TestDayNight : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Sky::SkyManager> dome;
    void Start() override;
    // 11, 19, 17.2 or 7.5 h for 0..3; other values do nothing.
    void ClickTheme(int index);
};

class MaterialEmissionColorChange : public Platform::Behaviour {
public:
    int32_t materialID = 0;
    float changeTime = 3.0f;
    float intensity = 2.0f;
    bool isRandom = false;
    std::vector<Platform::Color> colors;

    void AddCurrentColor() { colors.push_back(Platform::Color::white); }
    void Awake() override;
    void Update() override;

    const std::shared_ptr<Platform::Material>& animatedMaterial() const { return material_; }
    int currentID() const { return currentID_; }
    Platform::Color currentColor() const { return currentColor_; }

private:
    std::shared_ptr<Platform::Material> material_;
    Platform::Color targetColor_, currentColor_;
    Platform::Tweener tween_;
    int currentID_ = 0;
};

class LEDUVMove : public Platform::Behaviour {
public:
    int32_t materialID = 0;
    void Start() override;
    void Update() override;

    const std::shared_ptr<Platform::Material>& material() const { return material_; }
    int moveID() const { return moveID_; }

private:
    std::shared_ptr<Platform::Material> material_;
    int moveID_ = 0;
    float changeTime_ = 0.0f;
};
