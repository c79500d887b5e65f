/*
 * Each component here writes to parts of one car. The light controller links itself to the car's
 * brain at start, then copies the brain's braking and turning state into the active flags of the
 * flare objects every frame. The colour components write into the materials of listed renderers,
 * once at start, on each enabling, or continuously for the pulsing one. The plate joins a title
 * and a drawn number and pushes the text into its text meshes shortly after each enabling. The
 * horn is instantiated from a template that has to be registered first.
 */
#include "world/traffic/npc_car_visuals.h"

#include "platform/audio/audio_source.h"
#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/prefabs.h"
#include "platform/core/time.h"
#include "platform/render/mesh.h"
#include "platform/render/text_mesh.h"
#include "world/player_point.h"
#include "world/sky_time_controller.h"
#include "world/traffic/car_ai_controller.h"

using namespace Platform;

// ---------------------------------------------------------------- lights
void NpcCarLightingController::Show(std::vector<Ref<FlareDistanceController>>& lights, bool on) {
    // Comparing with the current state first lets Update call this every frame while SetActive
    // runs only on a change.
    for (auto& l : lights)
        if (l && l->gameObject()->activeSelf() != on) l->gameObject()->SetActive(on);
}

// The link goes both ways, so the brain can reach its lights. With no brain above, the lights are
// switched off here and Update returns early.
void NpcCarLightingController::Start() {
    if (auto* car = GetComponentInParent<CarAIController>(true)) {
        carAIController = car;
        car->lightingController = this;
    }
    Show(breakLights, false);
    Show(leftIndicatorLights, false);
    Show(rightIndicatorLights, false);
}

void NpcCarLightingController::Update() {
    CarAIController* car = carAIController.get();
    if (!car) return;
    // Out of range the method returns before the hazard countdown, so that time stands still: 3
    // seconds left when the player moves away are still 3 on return.
    if (!PlayerPoint::IsIn(transform(), kShowDistance)) {
        Show(breakLights, false);
        Show(leftIndicatorLights, false);
        Show(rightIndicatorLights, false);
        return;
    }
    Show(breakLights, car->isAIBreak);
    emergencyTime -= Time::deltaTime();
    // Hazard time overrides the turn signal, while the brake lights, set above, keep following the
    // brain. SetEmergency overwrites the remaining time, so repeated hits do not add up.
    if (emergencyTime > 0.0f) {
        Show(leftIndicatorLights, true);
        Show(rightIndicatorLights, true);
        return;
    }
    Show(leftIndicatorLights, car->nextDirection == CarAIController::NextDirection::Left);
    Show(rightIndicatorLights, car->nextDirection == CarAIController::NextDirection::Right);
}

void NpcCarLightingMove::CheckAndMove() {
    auto* car = GetComponentInParent<CarAIController>(true);
    if (!car) return;
    auto* lights = car->GetComponentInChildren<NpcCarLightingController>(true);
    if (!lights) return;
    auto mount = [this](std::vector<Ref<Transform>>& mounts, std::vector<Ref<FlareDistanceController>>& list) {
        // Mounts and lights pair up by index and the shorter list sets the end: with three mounts
        // and two lights the third mount stays bare.
        for (size_t i = 0; i < mounts.size() && i < list.size(); ++i)
            if (mounts[i] && list[i]) {
                list[i]->transform()->SetParent(mounts[i].get(), false);
                // Zeroed after the reparenting, so the position is relative to the mount and the
                // light sits exactly on it.
                list[i]->transform()->SetLocalPosition(Vector3::zero);
            }
    };
    mount(breakLights, lights->breakLights);
    mount(leftIndicatorLights, lights->leftIndicatorLights);
    mount(rightIndicatorLights, lights->rightIndicatorLights);
}

// ---------------------------------------------------------------- colours
void CarChangeColor::Start() {
    if (colors.empty()) return;
    // One draw serves all units, so the parts of a car match. With four colours the index is 0 to
    // 3; an empty list returned above without using the stream.
    drawn = Rng().Range(0, static_cast<int>(colors.size()));
    for (ColorUnit& u : units) {
        MeshRenderer* r = u.meshRenderer.get();
        if (!r || u.materialID < 0 || u.materialID >= r->materialCount()) continue;
        r->material(u.materialID)->color = colors[static_cast<size_t>(drawn)];
    }
}

bool ColorShake::Same(const Color& a, const Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // Compares the squared distance, so colours less than about 0.00001 apart count as equal
    // without a square root.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

void ColorShake::Start() {
    for (ColorUnit& u : units) {
        MeshRenderer* r = u.meshRenderer.get();
        if (!r || u.materialID < 0 || u.materialID >= r->materialCount()) continue;
        // The starting colour is kept as the bright end of the pulse. A unit with a bad renderer
        // or slot keeps a null material, which Update skips.
        u.material = r->material(u.materialID);
        u.defaultColor = u.material->color;
    }
}

void ColorShake::Update() {
    const float dt = Time::deltaTime();
    for (ColorUnit& u : units) {
        if (!u.material) continue;
        u.shakeDelay -= dt;
        // Nothing here refills the delay, so it holds back only the first pulse of a unit.
        if (u.shakeDelay > 0.0f) continue;
        const float t = u.shakeSpeed * dt;
        Color& c = u.material->color;
        const Color to = u.isBlack ? Color(0.0f, 0.0f, 0.0f, 1.0f) : u.defaultColor;
        // Each frame covers a fraction of the remaining gap: at speed 5 and a 0.02 second frame, t
        // is 0.1 and a channel fading from 1 to black goes 0.9, 0.81 and so on. It only nears the
        // target, hence the tolerance in Same before the direction flips.
        c = Color(c.r + (to.r - c.r) * t, c.g + (to.g - c.g) * t, c.b + (to.b - c.b) * t, c.a + (to.a - c.a) * t);
        if (Same(c, to)) u.isBlack = !u.isBlack;
    }
}

void MaterialChangeTexture::Awake() { mesh = GetComponent<MeshRenderer>(); }

// Draws again on every enabling, unlike the body colour, so a car switched off and on can change
// its variant.
void MaterialChangeTexture::OnEnable() {
    MeshRenderer* r = mesh.get();
    if (!r || textures.empty() || materialIndex < 0 || materialIndex >= r->materialCount()) return;
    r->material(materialIndex)->SetMainTexture(
        textures[static_cast<size_t>(Random::Stream("npc_look").Range(0, static_cast<int>(textures.size())))]);
}

// ---------------------------------------------------------------- plate
NPCLicensePlate::NPCLicensePlate() {
    for (char c = 'A'; c <= 'Y'; ++c)
        if (c != 'I' && c != 'O') letterList.emplace_back(1, c);
}

std::string NPCLicensePlate::TitalString() const {
    if (NpcPlateRegion* region = Bindings::Find<NpcPlateRegion>()) {
        std::string title = region->CurrentLicenseTitle();
        if (!title.empty()) return title;
    }
    return kDefaultTitle;
}

std::string NPCLicensePlate::TrailNumber() {
    RandomStream& rng = Rng();
    std::string number;
    for (int i = 0; i < 5; ++i) {
        // The digit is drawn even when a letter then replaces it, so each character takes two or
        // three draws. Reordering them would change the plates a given stream yields.
        std::string ch(1, static_cast<char>('0' + rng.Range(0, 10)));
        if (rng.Range(0, 5) == 0 && !letterList.empty())
            ch = letterList[static_cast<size_t>(rng.Range(0, static_cast<int>(letterList.size())))];
        number += ch;
    }
    return number;
}

void NPCLicensePlate::SetNumber() {
    // All text meshes get the same string; a trail of 3K081 under the default title reads
    // "巴A·3K081".
    const std::string text = TitalString() + "·" + TrailNumber();
    for (auto& t : texts)
        if (t) t->text = text;
}

void NPCLicensePlate::Awake() {
    for (TextMesh* t : GetComponentsInChildren<TextMesh>()) texts.emplace_back(t);
}

// Every enabling gives a new number, and the old text stays up until the delay has passed.
void NPCLicensePlate::OnEnable() { Invoke(&NPCLicensePlate::SetNumber, 0.1f); }

// ---------------------------------------------------------------- horn
void CarAIHornManager::RegisterPrefab() {
    // Makes repeated calls harmless. Create relies on this registration and returns null when no
    // horn can be instantiated.
    if (Prefabs::Has(kPrefab)) return;
    Prefabs::Register(kPrefab, [](Transform* parent) {
        GameObject* go = GameObject::Create("CarHorn", parent);
        auto* horn = go->AddComponent<CarAIHornManager>();
        horn->audioSource = go->AddComponent<AudioSource>();
        return go;
    });
}

CarAIHornManager* CarAIHornManager::Create() {
    GameObject* go = Prefabs::Instantiate(kPrefab);
    return go ? go->GetComponent<CarAIHornManager>() : nullptr;
}

void CarAIHornManager::Start() {
    if (!audioSource) return;
    audioSource->Stop();
    audioSource->SetVolume(0.0f);
}
