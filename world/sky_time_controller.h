#pragma once
// The game's layer over the sky: the scenes' sky controllers set the sky's
// date and time from the career clock and keep one night flag each (night
// while the sun's local height is 0.1 or below); day-night components swap
// materials, switch emission and show objects when that flag changes; a lens
// flare fades with its distance from the player camera.
#include <memory>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/behaviour.h"
#include "platform/core/material.h"
#include "platform/core/object.h"

namespace Platform {
class GameObject;
class MeshRenderer;
namespace Sky {
class LensFlare;
}
}  // namespace Platform

// Night when the sun's local height is not above 0.1.
bool SkyIsNightAt(float sunHeight);

class SkyTimeController : public Tarn::Template::SingletonComponent<SkyTimeController> {
public:
    SkyTimeController() = default;
    SkyTimeController(const SkyTimeController&) : SingletonComponent<SkyTimeController>() {}

    static inline bool IsNight = false;
    Platform::Ref<Platform::GameObject> controllerUI;

    // Toggles the sky's debug interface, when there is one.
    static void ShowUI();
    void StartCheck();

    void Start() override;
    void Update() override;
};

class MenuSkyController : public Tarn::Template::SingletonComponent<MenuSkyController> {
public:
    MenuSkyController() = default;
    MenuSkyController(const MenuSkyController&) : SingletonComponent<MenuSkyController>() {}

    static inline bool IsNight = false;
    void StartCheck();

    void Start() override;
    void Update() override;
};

// A day-night component follows the night flag of the game scene's
// controller when it exists, else the menu's. It is not visited every
// frame: the controllers tell the enabled components when the flag they
// hold turns (and a component enabled again catches up with a turn it
// missed), so that a street full of lamps costs nothing between turns.
class DayNightChangeBase : public Platform::Behaviour {
public:
    float delayMinTime = 0.0f;
    float delayMaxTime = 1.0f;
    bool isNight = false;
    // The random stream of the switching delays: the sky's own unless the
    // object draws from another.
    const char* delayStream = "sky";

    void ChangeNight();
    void SetRandomValues();
    virtual void Reflash() = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Every enabled component whose flag now differs from its state takes
    // it and applies it after its random delay (the controllers call it
    // when their flag turns).
    static void NightFlagChanged();
    // How many components are listed for the turns (enabled and started).
    static size_t ListedCount();

private:
    // The flag of the game scene's controller when it exists, else the
    // menu's; false when neither exists.
    static bool Source(bool& night);
    // Takes a flag that differs from isNight, with the delay.
    void Follow();
    static std::vector<DayNightChangeBase*>& Listed();
    // The component's place in the list and whether it has started; a copy
    // of the component starts unlisted and unstarted.
    struct Listing {
        size_t at = static_cast<size_t>(-1);
        bool started = false;
        Listing() = default;
        Listing(const Listing&) {}
        Listing& operator=(const Listing&) { return *this; }
    };
    Listing listing_;
};

class DayNightChangeMaterial : public DayNightChangeBase {
public:
    std::vector<std::shared_ptr<Platform::Material>> dayMaterials, nightMaterials;
    Platform::Ref<Platform::MeshRenderer> meshRenderer;

    void CopyMaterials();
    void AddColorScript() {}
    void Reflash() override;
    void Awake() override;
};

class DayNightMaterialEmission : public DayNightChangeBase {
public:
    std::vector<std::shared_ptr<Platform::Material>> materials;
    void Reflash() override;
};

class DayNightShowObject : public DayNightChangeBase {
public:
    std::vector<Platform::Ref<Platform::GameObject>> showObjects;
    bool isNightShow = true;
    void Reflash() override;
};

// Brightness of a flare seen from a distance: the smaller of the cap and
// base / distance above 0.1 m, none beyond 200 m.
float FlareBrightness(float distance, float baseBrightness, float maxBrightness, float current);

class FlareDistanceController : public Platform::Behaviour {
public:
    float baseBrightness = 13.0f;
    float maxBrightness = 0.7f;
    float cdTime = 0.0f;
    Platform::Ref<Platform::Sky::LensFlare> lensFlare;
    // The random stream of the refresh times (the roadside lamps' flares by
    // default; traffic lamps keep theirs apart).
    const char* stream = "flares";

    void Refresh(float distance);
    void Awake() override;
    void Update() override;
};
