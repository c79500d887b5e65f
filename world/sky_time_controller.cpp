/*
 * Reads the sun's height every frame, turns it into a night flag, and passes a change of that flag
 * on to the listed day-night components. Each component copies the flag at once but shows it
 * later, through its own Reflash after a random delay. The game and menu controllers work alike,
 * each with a static flag, and components ask the game one first. Components are listed only while
 * enabled and compare flags again when enabled later. Lens flares run apart from all this, on a
 * timer and the camera distance.
 */
#include "world/sky_time_controller.h"

#include "career/data/cn_time_data_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/render/mesh.h"
#include "platform/sky/lens_flare.h"
#include "platform/sky/sky_manager.h"
#include "vehicle/cameras/player_camera.h"

using namespace Platform;

// Exactly 0.1 is night, and because the comparison is negated, a NaN height counts as night too.
bool SkyIsNightAt(float sunHeight) { return !(sunHeight > 0.1f); }

namespace {

// The night flag of the live sky; false (day) without one.
bool SkyNight() {
    Sky::SkyManager* sky = Sky::SkyManager::Instance();
    if (!sky || !sky->sun()) return false;
    return SkyIsNightAt(sky->sun()->localPosition().y);
}

void SetSkyToGameTime() {
    if (Sky::SkyManager* sky = Sky::SkyManager::Instance()) sky->SetDateTime(CNTimeDataManager::GameTime());
}

}  // namespace

// ---- game scene ----

void SkyTimeController::ShowUI() {
    SkyTimeController* c = Instance();
    if (c && c->controllerUI) c->controllerUI->SetActive(!c->controllerUI->activeSelf());
}

void SkyTimeController::StartCheck() {
    // Runs every frame, so the old value is kept to notify the components only on an actual turn.
    const bool was = IsNight;
    IsNight = SkyNight();
    if (IsNight != was) DayNightChangeBase::NightFlagChanged();
}

void SkyTimeController::Start() {
    // A scene with "Test" in its name keeps the time its sky already has. The match is
    // case-sensitive: "TestTrack" is skipped, "Contest" is not.
    if (SceneManager::GetActiveScene().name().find("Test") == std::string::npos) SetSkyToGameTime();
    StartCheck();
    // The components now follow this controller's flag, whatever the last
    // scene's was.
    DayNightChangeBase::NightFlagChanged();
}

void SkyTimeController::Update() { StartCheck(); }

// ---- menu scene ----

void MenuSkyController::StartCheck() {
    const bool was = IsNight;
    IsNight = SkyNight();
    if (IsNight != was) DayNightChangeBase::NightFlagChanged();
}

void MenuSkyController::Start() {
    SetSkyToGameTime();
    StartCheck();
    DayNightChangeBase::NightFlagChanged();
}

void MenuSkyController::Update() { StartCheck(); }

// ---- day-night components ----

bool DayNightChangeBase::Source(bool& night) {
    if (SkyTimeController::Instance()) {
        night = SkyTimeController::IsNight;
        return true;
    }
    if (MenuSkyController::Instance()) {
        night = MenuSkyController::IsNight;
        return true;
    }
    return false;
}

// Flips this component alone and without delay. The next notice compares it with the controller's
// flag and turns it back if they differ.
void DayNightChangeBase::ChangeNight() {
    isNight = !isNight;
    Reflash();
}

void DayNightChangeBase::SetRandomValues() {
    delayMinTime = 0.0f;
    delayMaxTime = 1.0f;
}

// The first state is applied without the random delay, so a scene opens with its lamps already
// right. With no controller, the preset isNight stands.
void DayNightChangeBase::Start() {
    bool night = false;
    if (Source(night)) isNight = night;
    listing_.started = true;
    Reflash();
}

std::vector<DayNightChangeBase*>& DayNightChangeBase::Listed() {
    static std::vector<DayNightChangeBase*> listed;
    return listed;
}

size_t DayNightChangeBase::ListedCount() { return Listed().size(); }

void DayNightChangeBase::OnEnable() {
    auto& listed = Listed();
    // An index of -1 marks an unlisted component; the test keeps one from being listed twice.
    if (listing_.at == static_cast<size_t>(-1)) {
        listing_.at = listed.size();
        listed.push_back(this);
    }
    // A turn missed while disabled (the first enabling is Start's).
    if (listing_.started) Follow();
}

void DayNightChangeBase::OnDisable() {
    auto& listed = Listed();
    if (listing_.at >= listed.size() || listed[listing_.at] != this) return;
    // The last entry fills the gap, so removal needs no search: taking A out of A, B, C leaves C,
    // B, with C's stored index now 0. The own index is cleared last because the lines before still
    // use it, and because the moved entry may be this component itself.
    listed[listing_.at] = listed.back();
    listed[listing_.at]->listing_.at = listing_.at;
    listed.pop_back();
    listing_.at = static_cast<size_t>(-1);
}

void DayNightChangeBase::NightFlagChanged() {
    // By index: a component may leave the list while the others follow.
    auto& listed = Listed();
    for (size_t i = 0; i < listed.size(); ++i)
        if (listed[i]->listing_.started) listed[i]->Follow();
}

void DayNightChangeBase::Follow() {
    bool night = false;
    if (!Source(night) || night == isNight) return;
    isNight = night;
    // Reflash reads isNight when it runs, not when it is scheduled. If the flag turns back within
    // the delay, both pending calls therefore apply the latest state.
    Invoke(&DayNightChangeBase::Reflash, Random::Stream(delayStream).Range(delayMinTime, delayMaxTime));
}

void DayNightChangeMaterial::Awake() {
    if (!meshRenderer) meshRenderer = Ref<MeshRenderer>(gameObject()->GetComponent<MeshRenderer>());
}

void DayNightChangeMaterial::CopyMaterials() {
    dayMaterials.clear();
    nightMaterials.clear();
    if (!meshRenderer || !meshRenderer->sharedMaterial) return;
    // Day and night get separate copies, so recolouring one changes neither the other nor the
    // renderer's shared material.
    dayMaterials.push_back(std::make_shared<Material>(*meshRenderer->sharedMaterial));
    nightMaterials.push_back(std::make_shared<Material>(*meshRenderer->sharedMaterial));
}

void DayNightChangeMaterial::Reflash() {
    // One material a renderer here: the first entry of the list in force.
    const auto& list = isNight ? nightMaterials : dayMaterials;
    // With an empty list or a null entry the renderer keeps the material it has.
    if (meshRenderer && !list.empty() && list[0]) meshRenderer->sharedMaterial = list[0];
}

void DayNightMaterialEmission::Reflash() {
    // The keyword is set on the material itself, so everything drawn with it changes together.
    for (auto& m : materials) {
        if (!m) continue;
        if (isNight)
            m->EnableKeyword("_EMISSION");
        else
            m->DisableKeyword("_EMISSION");
    }
}

void DayNightShowObject::Reflash() {
    // With isNightShow false the test reverses, and the objects show by day.
    for (auto& o : showObjects)
        if (o) o->SetActive(isNight == isNightShow);
}

// ---- lens flares ----

float FlareBrightness(float distance, float baseBrightness, float maxBrightness, float current) {
    // With base 13 and cap 0.7, 10 m gives 1.3, capped to 0.7; 26 m gives 0.5; 201 m gives 0. At
    // 0.1 m or less the current value is kept, which avoids dividing by almost nothing.
    float b = current;
    if (distance > 0.1f) b = std::min(maxBrightness, baseBrightness / distance);
    if (distance > 200.0f) b = 0.0f;
    return b;
}

void FlareDistanceController::Awake() {
    lensFlare = Ref<Sky::LensFlare>(gameObject()->GetComponent<Sky::LensFlare>());
}

void FlareDistanceController::Refresh(float distance) {
    if (lensFlare) lensFlare->brightness = FlareBrightness(distance, baseBrightness, maxBrightness, lensFlare->brightness);
}

void FlareDistanceController::Update() {
    PlayerCamera* pc = PlayerCamera::Instance();
    if (!pc || !pc->chaseCamera || !pc->chaseCamera->cam) return;
    cdTime -= Time::deltaTime();
    // The timer starts at 0, so the first frame with a camera and a positive time step refreshes.
    // The random interval after that spreads many flares over different frames.
    if (cdTime < 0.0f) {
        cdTime = Random::Stream(stream).Range(0.5f, 1.0f);
        // The distance only matters when the brightness is refreshed.
        Refresh(Vector3::Distance(transform()->position(), pc->chaseCamera->cam->transform()->position()));
    }
}
