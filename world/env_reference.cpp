/*
 * Fits a chunk's environment to its place in the road network and picks the voice prompts for the
 * route through it. Awake gathers the colliders and hides the obstacles; Init then binds the
 * chunk, shows the obstacles at open ends, fills the signs, and switches on the prompts that suit
 * the active link. UpdateNavigation only switches prompts on, so DisableAllVoiceTriggers has to
 * run before it. BuildingConfig::DisableEnvLayout skips signs and prompts but not obstacles or
 * colliders.
 */
#include "world/env_reference.h"

#include "framework/sound/game_sound_manager.h"
#include "platform/core/debug.h"
#include "platform/physics/collider.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/text/text_format.h"
#include "world/building_config.h"
#include "world/chunck.h"

using namespace Platform;

std::vector<std::string> VoiceNavigationTrigger::Voices() {
    std::vector<std::string> out;
    // Gives voicenav_0 to voicenav_31.
    for (int i = 0; i < VoiceNumber; ++i) out.push_back(Format("voicenav_{0}", i));
    return out;
}
void VoiceNavigationTrigger::SetEnable(bool value) { gameObject()->SetActive(value); }

// The cooldown starts only with an accepted entry, and also when navigation sound is off. It
// outlasts switching: a trigger enabled again within 16 seconds of its last prompt still refuses.
bool VoiceNavigationTrigger::Enter(Component* collider) {
    if (BuildingConfig::DisableEnvLayout) return false;
    if (Time::time() - lastTime < TriggerDelta) return false;
    if (!collider || !collider->gameObject() || !collider->gameObject()->CompareTag("Player")) return false;
    if (GameSoundManager::NavigationSoundOpen()) GameSoundManager::PlayOneShot(voice);
    if (isAutoDisable) gameObject()->SetActive(false);
    lastTime = Time::time();
    return true;
}

void EnvReference::Awake() {
    colliders.clear();
    // Inactive children are included, so colliders on hidden objects are switched too. Anything
    // added to the hierarchy later is missed until Awake runs again.
    for (Behaviour* b : GetComponentsInChildren<Behaviour>(true)) {
        if (dynamic_cast<EnvCollider*>(b)) colliders.push_back(b);
    }
    // All obstacles start hidden; Init shows the ones that are needed.
    for (auto& o : obstacles)
        if (o) o->SetActive(false);
}

void EnvReference::SetCollidersEnable(bool value) {
    for (auto& c : colliders)
        if (c) c->SetEnabled(value);
}

// Row i of the table belongs to sign i, and entry j is the slot whose nearest city and road go to
// its text j. A row {1, 2} hands slot 1 to text 0 and slot 2 to text 1. Surplus signs, texts or
// entries are ignored, and a slot without a city passes null.
void EnvReference::SetupSigns(std::vector<Ref<RoadSign>>& signs, const std::vector<std::vector<int>>& table) {
    Chunck* ck = chunck.get();
    for (size_t i = 0; i < signs.size() && i < table.size(); ++i) {
        if (!signs[i]) continue;
        for (size_t j = 0; j < signs[i]->texts.size() && j < table[i].size(); ++j) {
            const int slot = table[i][j];
            auto city = ck->GetNearestCityData(slot);
            if (signs[i]->texts[j]) signs[i]->texts[j]->Init(city.get(), ck->GetNearstRoadData(slot));
        }
    }
}

// The chunk must not be null; it is read without a check.
void EnvReference::Init(Chunck* ck) {
    ++initCount_;
    chunck = ck;
    for (int i = 0; i < static_cast<int>(ck->slots.size()); ++i) {
        (void)ck->GetNearestCityData(i);
        (void)ck->GetNearstRoadData(i);
    }
    const auto& neighbours = ck->data.neighborChuncks;
    for (size_t i = 0; i < neighbours.size(); ++i) {
        if (i >= obstacles.size()) {
            Debug::Log(Format("chunck{0}_{1}的obstacles没配置全", ck->data.id, ck->gameObject()->name()));
            continue;
        }
        // Obstacle i stands at slot i, and a neighbour of -1 means the road ends there. Neighbours
        // {12, -1} hide obstacle 0 and show obstacle 1.
        if (obstacles[i]) obstacles[i]->SetActive(neighbours[i] == -1);
    }
    if (BuildingConfig::DisableEnvLayout) return;
    switch (ck->data.type) {
        case ChunckType::Road_T:
            SetupSigns(t_1, layout == EnvLayout::T_Lukou ? BuildingConfig::T_1_MAP : BuildingConfig::T_1_MAP_LIJIAO);
            break;
        case ChunckType::Road_Y:
            if (layout == EnvLayout::Y_GS_LJ) SetupSigns(y_1, BuildingConfig::Y_1_MAP);
            if (layout == EnvLayout::Y_CS_LK) SetupSigns(y_1, BuildingConfig::Y_2_MAP);
            break;
        case ChunckType::Road_X:
            if (layout == EnvLayout::X_Huandao) {
                SetupSigns(x_1, BuildingConfig::X_1_MAP);
                SetupSigns(x_2, BuildingConfig::X_2_MAP_HUANDAO);
            } else if (layout == EnvLayout::X_Guodao_Lijiao) {
                SetupSigns(x_1, BuildingConfig::X_1_MAP_GUODAO_LIJIAO);
            } else {
                SetupSigns(x_1, BuildingConfig::X_1_MAP);
                SetupSigns(x_2, BuildingConfig::X_1_MAP);
                SetupSigns(x_3, BuildingConfig::X_3_MAP);
            }
            break;
        default:
            break;
    }
    // Clearing comes first; otherwise prompts of an earlier route would stay on beside the new
    // ones.
    DisableAllVoiceTriggers();
    UpdateNavigation();
}

// A lighter binding than Init: obstacles, signs, prompts and the init count stay as they are.
void EnvReference::Init2(Chunck* ck) {
    chunck = ck;
    for (int i = 0; i < static_cast<int>(ck->slots.size()); ++i) {
        (void)ck->GetNearestCityData(i);
        (void)ck->GetNearstRoadData(i);
    }
}

void EnvReference::DisableAllVoiceTriggers() {
    if (BuildingConfig::DisableEnvLayout) return;
    for (auto* list : {&x_1, &x_2, &x_3, &t_1, &y_1, &x_1_notice, &t_1_notice, &y_1_notice})
        for (auto& sign : *list)
            if (sign)
                for (auto& v : sign->voiceTriggers)
                    if (v) v->SetEnable(false);
    for (auto& l : additionVoiceTriggers)
        for (auto& v : l.list)
            if (v) v->SetEnable(false);
}

// Both axes must be unit length, since the dot products are compared with 0.95, about 18 degrees.
// With forward (0,0,1) and right (1,0,0), an end at (3,0,4) gives f 0.8 and r 0.6, so 1; (-3,0,4)
// gives 2; (-5,0,0) gives r -1, so 3.
int EnvReference::ClassifyTurn(const Vector3& nodeForward, const Vector3& nodeRight, const Vector3& toEnd) {
    const Vector3 d = toEnd.normalized();
    const float f = Vector3::Dot(d, nodeForward), r = Vector3::Dot(d, nodeRight);
    if (f > StraightNum) return 0;
    if (r < -StraightNum) return 3;
    return r > 0 ? 1 : 2;
}

namespace {
// An empty sign or a prompt index out of range is passed over, so the cases below need not check
// what a sign carries.
void On(const Ref<RoadSign>& sign, int k) {
    if (sign && k >= 0 && k < static_cast<int>(sign->voiceTriggers.size()) && sign->voiceTriggers[k])
        sign->voiceTriggers[k]->SetEnable(true);
}
Ref<RoadSign> At(const std::vector<Ref<RoadSign>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : Ref<RoadSign>();
}
}  // namespace

void EnvReference::UpdateNavigation() {
    Chunck* ck = chunck.get();
    if (!ck || !ck->activeNodeLink) return;
    auto* link = ck->activeNodeLink.get();
    const int e = link->transform()->GetSiblingIndex();
    // Two sibling links share one sign index: links 4 and 5 both give 2.
    const int s = e / 2;
    const int out = link->end ? link->end->transform()->GetSiblingIndex() / 2 : -1;
    Debug::Log(Format("chunck = {0} id1 = {1} id2 = {2}", ck->gameObject()->name(), s, out));
    if (BuildingConfig::DisableEnvLayout) return;
    if (!link->end) return;
    Transform* node = link->transform();
    const int k = ClassifyTurn(node->forward(), node->right(), link->end->transform()->position() - node->position());
    switch (ck->data.type) {
        case ChunckType::Road_T: {
            if (layout == EnvLayout::None || s >= static_cast<int>(t_1.size())) break;
            int idx = k;
            // This layout remaps left turns by the entering link: links 2 and 3 use prompt 1,
            // links 4 and 5 prompt 0, the others keep 2.
            if (layout == EnvLayout::T_Lijiao && k == 2) idx = (e == 2 || e == 3) ? 1 : (e == 4 || e == 5) ? 0 : 2;
            On(t_1[s], idx);
            if (!t_1_notice.empty()) On(At(t_1_notice, s), idx);
            break;
        }
        case ChunckType::Road_Y: {
            // The marked pair of links depends on the layout and shifts the prompt. In Y_GS_LJ,
            // link 4 is marked: a right turn gives prompt 0 and a left turn prompt 1. In the other
            // layouts link 2 is marked, and its right turn gives 0 but its left turn 2.
            const bool marked = layout == EnvLayout::Y_GS_LJ ? (e == 4 || e == 5) : (e == 2 || e == 3);
            int idx = k == 0 ? 0 : k == 3 ? 3 : 0;
            if (k == 1) idx = marked ? 0 : 1;
            if (k == 2) idx = layout == EnvLayout::Y_GS_LJ ? (marked ? 1 : 0) : ((e == 4 || e == 5) ? 0 : 2);
            On(At(y_1, s), idx);
            if (!y_1_notice.empty()) On(At(y_1_notice, s), idx);
            break;
        }
        case ChunckType::Road_X: {
            // The far sign is two places on, wrapping at four: entering at 3 takes x_3[1].
            auto sign = At(x_1, s), far = At(x_3, (s + 2) % 4), notice = At(x_1_notice, s);
            switch (layout) {
                case EnvLayout::X_Lijiao:
                    if (k == 0) On(sign, 0), On(far, 0);
                    else if (k == 1) On(sign, 1);
                    else On(sign, 2), On(far, 1);
                    break;
                case EnvLayout::X_Lukou:
                    On(sign, k), On(notice, k);
                    break;
                case EnvLayout::X_Huandao:
                    // Along the x_2 signs, prompt 0 marks those to pass and prompt 1 the last.
                    // Entering at 3 and turning left gives prompt 0 on x_2[3] and x_2[0], then
                    // prompt 1 on x_2[1].
                    if (k == 0) On(sign, 0), On(At(x_2, s % 4), 0), On(At(x_2, (s + 1) % 4), 1);
                    else if (k == 1) On(sign, 1), On(At(x_2, s % 4), 1);
                    else if (k == 2)
                        On(sign, 2), On(At(x_2, s % 4), 0), On(At(x_2, (s + 1) % 4), 0), On(At(x_2, (s + 2) % 4), 1);
                    else On(sign, 3);
                    break;
                case EnvLayout::X_Guodao_Lijiao:
                    On(sign, k);
                    break;
                default:
                    Debug::LogError("布局出错！！！");
            }
            break;
        }
        default:
            break;
    }
    // Applies to every road type: the sibling index of the link's line picks the extra prompts.
    if (GameObject* line = ck->LineOf(link)) {
        const int n = line->transform()->GetSiblingIndex();
        if (n < static_cast<int>(additionVoiceTriggers.size()))
            for (auto& v : additionVoiceTriggers[n].list)
                if (v) v->SetEnable(true);
    }
}

void AttachEnable::OnEnable() {
    for (auto& a : attachments)
        if (a) a->SetActive(true);
}
void AttachEnable::OnDisable() {
    for (auto& a : attachments)
        if (a) a->SetActive(false);
}

void ActivateChance::Awake() {
    // This only ever activates, so the object must start inactive for the chance to matter. The
    // draw is made even when no object is set.
    if (Random::value() <= activateChance && myObject) myObject->SetActive(true);
}

void FreezeWorldRotation::LateUpdate() {
    // Starts from the current angles so that axes without a freeze flag keep their rotation.
    Vector3 e = transform()->eulerAngles();
    if (freezeX) e.x = target.x;
    if (freezeY) e.y = target.y;
    if (freezeZ) e.z = target.z;
    transform()->SetEulerAngles(e);
}

void EnvCollider::AddBox() {
    auto* box = GetComponent<Platform::BoxCollider>();
    // Reusing an existing box keeps repeated calls from stacking boxes.
    if (!box) box = gameObject()->AddComponent<Platform::BoxCollider>();
    box->SetCenter(center);
    box->SetSize(size);
    // Carries over a switch made before the box existed, when OnEnable and OnDisable found nothing
    // to change.
    box->SetEnabled(enabled());
}

void EnvCollider::OnEnable() {
    if (auto* box = GetComponent<Platform::BoxCollider>()) box->SetEnabled(true);
}

void EnvCollider::OnDisable() {
    if (auto* box = GetComponent<Platform::BoxCollider>()) box->SetEnabled(false);
}
