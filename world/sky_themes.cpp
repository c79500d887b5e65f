/*
 * Picks a time of day for the sky dome together with a reflection probe, swaps sky box prefabs,
 * and animates two kinds of scenery material. Hour changes go through SetDomeHours, which does
 * nothing without a dome, so themes still set their probe in a scene that has none. A trigger
 * holds its own id list and hands the picked id to the SkyBoxCreater instance, which owns the box
 * in place. The random picks share one stream, so an added or reordered draw shifts the ones after
 * it.
 */
#include "world/sky_themes.h"

#include <cmath>

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/prefabs.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "platform/sky/sky_box.h"
#include "platform/sky/sky_manager.h"
#include "world/sky_time_controller.h"
#include "vehicle/player.h"

using namespace Platform;

namespace {

Platform::RandomStream& Draws() { return Random::Stream("skybox"); }

Sky::SkyManager* FindDome() { return Sky::SkyManager::Instance(); }

void SetDomeHours(Sky::SkyManager* dome, double hours) {
    if (!dome) return;
    dome->SetTimeOfDay(hours);
    dome->Apply();
}

}  // namespace

void DayNightChangeMaterialSameColor::Start() {
    auto* change = GetComponent<DayNightChangeMaterial>();
    if (!change) return;
    // The loop stops at the shorter list: with three night and two day materials, only entries 0
    // and 1 are coloured.
    for (size_t i = 0; i < change->nightMaterials.size() && i < change->dayMaterials.size(); ++i) {
        auto& night = change->nightMaterials[i];
        const auto& day = change->dayMaterials[i];
        if (night && day && night != day) night->color = day->color;
    }
}

void SkyBoxChanger::Start() {
    Sky::SkyBox::material() = skyBoxMaterial;
    RenderSettings::ambientLight = ambientLightColor;
}

void SkyBoxCreater::OnWake() {
    SingletonComponent::OnWake();
    if (!dome) dome = Ref<Sky::SkyManager>(FindDome());
    ChangeTheme(Draws().Range(0, 4));
}

void SkyBoxCreater::OnDestroyed() {
    SingletonComponent::OnDestroyed();
    Sky::SkyBox::Reset();
}

// Cases 0 and 1 share 11 h, so two of the four possible draws give that hour, and the same theme
// may come up twice running.
void SkyBoxCreater::CreateRandom() { ChangeTheme(Draws().Range(0, 4)); }

void SkyBoxCreater::ChangeTheme(int index) {
    double hours = 0;
    const char* probe = nullptr;
    switch (index) {
        case 0:
        case 1: hours = 11.0, probe = "Probes/BakedProbe_2"; break;
        case 2: hours = 17.2, probe = "Probes/BakedProbe_3"; break;
        case 3: hours = 7.5, probe = "Probes/BakedProbe_4"; break;
        default: return;
    }
    SetDomeHours(dome.get(), hours);
    Sky::SkyBox::reflection() = probe;
}

void SkyBoxCreater::CreateSkyBox(int32_t id) {
    std::string path = "Prefabs/SkyBox/SkyBox" + std::to_string(id);
    // The template is settled before the old box is destroyed, so if neither the id's prefab nor
    // SkyBox0 exists, the current box stays.
    if (!Prefabs::Has(path)) path = "Prefabs/SkyBox/SkyBox0";
    if (!Prefabs::Has(path)) return;
    if (currentSkybox) Object::Destroy(currentSkybox.get());
    currentSkybox = Ref<GameObject>(Prefabs::Instantiate(path, transform()));
}

void SkyBoxTriggerChanger::Start() {
    if (skyBoxIDList.empty()) gameObject()->SetActive(false);
}

void SkyBoxTriggerChanger::Update() { cdTime -= Time::deltaTime(); }

void SkyBoxTriggerChanger::OnTriggerEnter(Collider* other) {
    if (cdTime > 0.0f || !other || skyBoxIDList.empty()) return;
    Player* player = Player::Instance();
    // Roots are compared, so a collider anywhere in the player's object tree counts.
    if (!player || other->transform()->root() != player->transform()->root()) return;
    // Only a pass in roughly the trigger's own direction counts: 60 degrees off is accepted, 90 or
    // more is ignored, so driving back through changes nothing.
    if (Vector3::Angle(transform()->forward(), other->transform()->forward()) >= 90.0f) return;
    const int32_t id = skyBoxIDList[static_cast<size_t>(Draws().Range(0, static_cast<int>(skyBoxIDList.size())))];
    if (SkyBoxCreater* creater = SkyBoxCreater::Instance()) creater->CreateSkyBox(id);
    // The five seconds also keep further colliders of the same car from swapping the box again
    // during one pass.
    cdTime = 5.0f;
}

void TestDayNight::Start() {
    if (!dome) dome = Ref<Sky::SkyManager>(FindDome());
}

void TestDayNight::ClickTheme(int index) {
    // The order differs from ChangeTheme: index 1 is 19 h here, and the reflection probe is left
    // alone.
    const double hours[] = {11.0, 19.0, 17.2, 7.5};
    if (index < 0 || index > 3) return;
    SetDomeHours(dome.get(), hours[index]);
}

void MaterialEmissionColorChange::Awake() {
    auto* renderer = GetComponent<MeshRenderer>();
    // One material a renderer here: slot 0 is the only slot.
    if (!renderer || materialID != 0 || !renderer->sharedMaterial) return;
    std::shared_ptr<Material> own = renderer->material();
    // The night list must hold the very material animated here; otherwise the night switch would
    // put another one on the renderer and the colour cycle would not be seen.
    if (auto* change = GetComponent<DayNightChangeMaterial>())
        if (static_cast<size_t>(materialID) < change->nightMaterials.size()) change->nightMaterials[materialID] = own;
    if (!own->IsKeywordEnabled("_EMISSION")) return;
    material_ = own;
    targetColor_ = currentColor_ = own->GetColor("_EmissionColor");
}

void MaterialEmissionColorChange::Update() {
    if (!material_ || colors.empty()) return;
    if (!tween_.IsPlaying()) {
        if (isRandom) {
            currentID_ = Draws().Range(0, static_cast<int>(colors.size()));
        } else {
            // The index advances before use, so three colours play as 1, 2, 0, 1; a single colour
            // wraps straight back to 0.
            ++currentID_;
            if (currentID_ >= static_cast<int>(colors.size())) currentID_ = 0;
        }
        // Intensity counts in doublings: 2 gives a factor of 4, so a channel of 0.5 becomes 2.0.
        // Alpha is scaled as well.
        const float k = std::pow(2.0f, intensity);
        const Color& c = colors[static_cast<size_t>(currentID_)];
        targetColor_ = Color(c.r * k, c.g * k, c.b * k, c.a * k);
        // The tween only moves currentColor_, starting from the colour reached so far; the
        // material receives it below on each frame.
        tween_ = Tweens::To([this] { return currentColor_; }, [this](const Color& v) { currentColor_ = v; },
                            targetColor_, changeTime)
                     .SetEase(Ease::Linear)
                     .SetUpdate(true)
                     .SetTarget(this);
    }
    material_->SetColor("_EmissionColor", currentColor_);
}

void LEDUVMove::Start() {
    auto* renderer = GetComponent<MeshRenderer>();
    if (!renderer || materialID != 0 || !renderer->sharedMaterial) return;
    material_ = renderer->material();
    moveID_ = Draws().Range(0, 8);
    material_->SetTextureOffset("_MainTex", Vector2(0, moveID_ * 0.125f));
}

void LEDUVMove::Update() {
    if (!material_) return;
    Vector2 offset = material_->GetTextureOffset("_MainTex");
    // The offset climbs 0.1 a second to the row's mark, then is held there. One row of 0.125 takes
    // about 1.25 s, and the rest of the six seconds is a pause.
    if (offset.y < moveID_ * 0.125f)
        offset.y += 0.1f * Time::deltaTime();
    else
        offset = Vector2(0, moveID_ * 0.125f);
    material_->SetTextureOffset("_MainTex", offset);
    changeTime_ += Time::deltaTime();
    if (changeTime_ > 6.0f) {
        ++moveID_;
        changeTime_ = 0.0f;
    }
}
