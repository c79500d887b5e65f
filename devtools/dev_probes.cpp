/*
 * Runs the probe scenes' hand-operated components: button handlers switch cameras, play states,
 * load and release assets or take a screenshot, while the Update methods watch input and turn
 * objects. Each probe keeps its result in its own fields, and most tolerate an unset reference by
 * skipping the work. ProbeReadout then gathers those fields from whichever probes are wired to it
 * and writes them as one line. The screen effect is the exception in its control flow: it
 * registers a callback on its camera, which asks it for a material.
 */
#include "devtools/dev_probes.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <filesystem>
#include <sstream>

#include "devtools/file_utils.h"
#include "devtools/sample_tables.h"
#include "platform/animation/animator.h"
#include "platform/core/application.h"
#include "platform/core/camera.h"
#include "platform/core/material.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/prefabs.h"
#include "platform/core/resource_folders.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/input/input_mapping.h"
#include "platform/physics/physics.h"
#include "platform/render/image_effect.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "trip/screen_shot_controller.h"

using namespace Platform;

namespace {
std::string Number(float v) {
    // snprintf ends the text within the 32 bytes, so a huge value loses its tail and cannot
    // overrun the buffer.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}
}  // namespace

// ---- cameras and animation ----

void CamerSwitch::onActiveFalse() {
    for (auto& cam : cameras)
        if (cam) cam->SetActive(false);
}

void CamerSwitch::Show(int index) {
    // Everything goes off first, so at most one of the ten stays on. An empty slot therefore
    // leaves none shown.
    onActiveFalse();
    if (cameras[index]) cameras[index]->SetActive(true);
}

// The position is the contract with the buttons: A1 to A12 pass 0 to 11, so A7 plays index 6,
// "Death-01". Reordering the list changes what the buttons play.
const std::array<const char*, 12> AnimatorSwitch::kStates = {"Shot-01", "Shot-02", "Run",      "Walk",
                                                             "Defense", "Hit",     "Death-01", "Death-02",
                                                             "Shot-03", "Shot-04", "Reload-01", "Idle"};

void AnimatorSwitch::Start() {
    // Replaces any animator assigned beforehand. When none is found the reference is null and Play
    // does nothing.
    animator = GetComponent<Animator>();
    if (!animator) Debug::LogWarning("AnimatorSwitch: " + name() + " has no animator");
}

void AnimatorSwitch::Play(int index) {
    if (animator) animator->Play(kStates[index]);
}

void CameraRotator::Update() { transform()->Rotate(Vector3::up, speed * Time::deltaTime()); }

void RotateGO::Update() { transform()->Rotate(Vector3::down * (speed * Time::deltaTime())); }

// ---- the screen effect ----

namespace ShaderControl {

void Effect::Start() {
    // An enable that comes before this load finds no material and attaches nothing, so Start
    // attaches by itself once the load succeeds. Later enables attach again after OnDisable has
    // removed the effect.
    material_ = Resources::Load<Material>("ChromaScreen");
    if (!material_) {
        Debug::LogWarning("ShaderControl::Effect: no material ChromaScreen; the image stays as drawn");
        return;
    }
    Attach();
}

void Effect::OnEnable() {
    if (material_) Attach();
}

void Effect::OnDisable() {
    if (Camera* cam = GetComponent<Camera>()) ImageEffects::Remove(cam);
}

void Effect::Attach() {
    Camera* cam = GetComponent<Camera>();
    if (!cam) {
        Debug::LogWarning("ShaderControl::Effect: " + name() + " has no camera");
        return;
    }
    Ref<Effect> self(this);
    // The callback holds a Ref and tests it at each call, so once the effect is gone it answers
    // with no material instead of using a dead pointer.
    ImageEffects::Set(cam, [self]() -> std::shared_ptr<Material> { return self ? self->OnRenderImage() : nullptr; });
}

std::shared_ptr<Material> Effect::OnRenderImage() {
    if (!material_) return nullptr;
    // A copy, so that disabling keywords cannot disturb the set being walked. Clearing all of them
    // first is what makes a keyword toggled off disappear from the material.
    const std::set<std::string> was = material_->shaderKeywords();
    for (const std::string& k : was) material_->DisableKeyword(k);
    for (const std::string& k : keywords) material_->EnableKeyword(k);
    return material_;
}

void Effect::ToggleKeyword(const std::string& keyword) {
    // Only the first match is erased, so a keyword listed twice needs two toggles to go. One that
    // is added back lands at the end of the list.
    auto it = std::find(keywords.begin(), keywords.end(), keyword);
    if (it == keywords.end())
        keywords.push_back(keyword);
    else
        keywords.erase(it);
}

}  // namespace ShaderControl

// ---- physics and input ----

void TestCollision::Start() { Physics::IgnoreLayerCollision(9, 0, true); }

void TestCollision::Raycast() {
    if (!car) {
        Debug::LogWarning("TestCollision: no car");
        return;
    }
    Transform* t = car->transform();
    Debug::Log(Physics::Raycast(t->position(), t->forward()) ? "hit!!!" : "miss");
}

void TestSensitivity::Update() {
    // The input package may not be up in the first frames; until it is, neither the slider nor the
    // log is touched.
    if (!InputMapping::InputManager::isReady()) return;
    const float value = InputMapping::InputManager::GetPlayer(0)->GetAxis(axisName);
    if (slider) slider->SetValue(value);
    // logged_ lets the first reading through even when it equals last_'s initial 0. The slider has
    // already been set by then, so only the log depends on a change.
    if (logged_ && value == last_) return;
    last_ = value;
    logged_ = true;
    Debug::Log("axis = " + Number(value));
}

void BBtouch::Update() {
    // Acts on the frame of the press only; holding the button logs nothing more.
    if (!Input::GetMouseButtonDown(0) || !raycaster) return;
    PointerEventData data;
    const Vector3 at = Input::mousePosition();
    data.position = Vector2(at.x, at.y);
    std::vector<RaycastResult> hits;
    raycaster->Raycast(data, hits);
    for (const RaycastResult& hit : hits)
        if (hit.gameObject) Debug::Log("BBtouch hit " + hit.gameObject->name());
}

namespace Example {
void Foo::Update() {
    // The release is tested first, so canmove is already false on the frame the button goes up.
    if (Input::GetMouseButtonUp(button)) {
        canmove = false;
        return;
    }
    if (Input::GetMouseButton(button)) {
        EventSystem* events = EventSystem::currentOrNull();
        // Judged anew on each held frame: dragging onto the UI turns it off and dragging away
        // turns it on again. With no event system the pointer counts as off the UI.
        canmove = !(events && events->IsPointerOverGameObject());
    }
}
}  // namespace Example

// ---- loading ----

void TestLoad::Start() {
    // The renderer builds every shader it has when it starts, so there is no
    // collection of variants to warm up.
    if (!Resources::Load("shaderVariantCollection"))
        Debug::Log("TestLoad: no shader variant collection; the renderer's shaders are built at its start");
}

void TestLoad::LoadAll() {
    // Real time, so the measure ignores the time scale. A template that fails is skipped, but the
    // time spent on it still counts.
    const double start = Time::realtimeSinceStartup();
    for (const std::string& path : goNames) {
        GameObject* go = Prefabs::Instantiate(path, transform());
        if (!go) continue;
        go->transform()->SetLocalPosition(Vector3::zero);
        go->transform()->SetLocalRotation(Quaternion::identity);
        go->transform()->SetLocalScale(Vector3::one);
    }
    lastDelta = static_cast<float>(Time::realtimeSinceStartup() - start);
}

void TestLoad::Unload() {
    // The list is copied before the loop, so destroying children cannot upset the iteration.
    std::vector<Transform*> children = transform()->children();
    for (Transform* child : children) Object::Destroy(child->gameObject());
    // What the children held goes with them; nothing else keeps a copy.
}

void TestLoadSprite::Test_1() {
    std::shared_ptr<Texture> texture = Texture::LoadPng(path);
    if (!texture) return;  // the loader has said which file is missing
    // The sprite takes the texture's full width and height, which is what shows the whole image.
    auto sprite = Sprite::Create(texture->name, static_cast<float>(texture->width), static_cast<float>(texture->height));
    sprite->texture = texture;
    sprite->pivot = Vector2(0.0f, 0.0f);
    Debug::Log("obj = " + texture->name + " " + std::to_string(texture->width) + "x" + std::to_string(texture->height));
    if (spriteRenderer) spriteRenderer->SetSprite(sprite);
}

void TestMemory::LoadAll() {
    // Assigning replaces the earlier list, so repeated loads do not add up in held().
    objs_ = ResourceFolders::LoadAll(path);
    Debug::Log("obj = " + std::to_string(objs_.size()));
}

// Gives up this probe's shares only; an asset that something else still holds stays alive.
void TestMemory::UnloadAll() { objs_.clear(); }

// ---- the screenshot key ----

std::string TakeScreenshot::NextFreeName(const std::string& folder, int& count) {
    std::error_code ec;
    std::string name;
    // Counts before it tests, so the search goes on after the last number used: from 0, with
    // screenshot1.png present, it returns screenshot2.png and leaves count at 2. The error code
    // form of exists reports false on a failure, which ends the loop without an exception.
    do {
        ++count;
        name = "screenshot" + std::to_string(count) + ".png";
    } while (std::filesystem::exists(std::filesystem::path(folder) / name, ec));
    return name;
}

void TakeScreenshot::Update() {
    if (Input::GetKeyDown(KeyCode::F1)) Capture();
}

std::string TakeScreenshot::Capture() {
    const std::string where = folder.empty() ? Application::persistentDataPath() : folder;
    const std::string file = NextFreeName(where, screenshotCount);
    const std::string path = (std::filesystem::path(where) / file).string();
    // A failed write leaves imagePath at the last good capture, though screenshotCount has already
    // moved on.
    if (!ScreenShotController::WriteShot(path, 0, 0, Screen::width(), Screen::height())) return {};
    imagePath = path;
    return path;
}

// ---- the authoring hooks ----

void UnitTest::Test_2() {
    const std::vector<std::string> files = FileUtils::GetAllFiles("_Customzation/Paiting/Data/Entity/", "asset");
    // A running game loads no authoring assets: the files are listed, none
    // becomes an item entity.
    Debug::Log("objs = 0 (" + std::to_string(files.size()) + " files)");
}

void UnitTest::Test_3() {
    // The authoring hook gives no database in a running game.
    Debug::Log("db = null");
}

void SampleTableProbe::LoadTables() {
    auto db = MyDB::Load(dbPath);
    auto table = Table::Load(tablePath);
    // A count of -1 means the table did not load, which keeps it apart from a loaded but empty one
    // at 0.
    std::ostringstream out;
    out << "tables: table1 = " << (db ? static_cast<int>(db->table1.items.size()) : -1)
        << ", table2 = " << (db ? static_cast<int>(db->table2.items.size()) : -1)
        << ", items = " << (table ? static_cast<int>(table->items.size()) : -1);
    if (db && !db->table1.items.empty())
        out << "; " << db->table1.items.front().name << " hp " << Number(db->table1.items.front().hp);
    Debug::Log(out.str());
}

// ---- the readout ----

std::string ProbeReadout::Describe() const {
    // Only wired probes add a part, so the line's length depends on the scene.
    std::ostringstream out;
    if (cameras) {
        // "-" stands for no active camera; if several are active, the last in the array is named.
        std::string shown = "-";
        for (const auto& cam : cameras->cameras)
            if (cam && cam->activeSelf()) shown = cam->name();
        out << "镜头 " << shown;
    }
    if (animator) out << " 动作 " << (animator->currentState().empty() ? "-" : animator->currentState());
    if (vis) out << " 可见 " << (vis->IsVisible ? "是" : "否");
    if (foo) out << " 拖动 " << (foo->canmove ? "是" : "否");
    if (load) out << " 载入 " << load->transform()->childCount();
    if (memory) out << " 资源 " << memory->held();
    if (screenshot) out << " 截图 " << screenshot->screenshotCount;
    if (effect) {
        // Letters follow the fixed red, green, blue order, whatever the order in keywords. With
        // red toggled off and on again the text is still "RGB".
        std::string channels;
        for (const auto& [keyword, letter] : {std::pair<const char*, const char*>{"ENABLE_RED_CHANNEL", "R"},
                                              {"ENABLE_GREEN_CHANNEL", "G"},
                                              {"ENABLE_BLUE_CHANNEL", "B"}})
            if (std::find(effect->keywords.begin(), effect->keywords.end(), keyword) != effect->keywords.end())
                channels += letter;
        out << " 通道 " << (channels.empty() ? "-" : channels);
    }
    return out.str();
}

void ProbeReadout::LateUpdate() {
    // Written in LateUpdate, so the line shows what this frame's Update calls left behind.
    if (text) text->SetText(Describe());
}
