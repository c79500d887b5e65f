/*
 * Builds two developer test scenes entirely in code, with no scene data read from disk. Each
 * builder first binds the framework and trip services, then opens a build scope, creates the world
 * objects, and last lays a canvas over them. Components are created first and linked afterwards
 * through plain pointer fields, so the order inside a builder matters: a button or readout can
 * only be given a probe that already exists. Input flows from a button or slider to a probe
 * component, and a text strip at the top is handed pointers to those same probes. The helpers at
 * the top keep blocks, buttons and slider rows uniform.
 */
#include "scenes/probe_scenes.h"

#include <functional>

#include "devtools/character_probes.h"
#include "devtools/dev_probes.h"
#include "platform/animation/animator.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/prefabs.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/image_effect.h"
#include "platform/render/mesh.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "scenes/framework_bindings.h"
#include "scenes/trip_bindings.h"
#include "scenes/ui_builders.h"
#include "platform/input/input_mapping.h"
#include "vehicle/input/touch_controls.h"

using namespace Platform;

namespace Scenes {

namespace {

const Color kGround(0.36f, 0.5f, 0.3f);
const Color kButton(0.2f, 0.26f, 0.36f, 1.0f);
const Color kTrack(0.15f, 0.15f, 0.18f, 1.0f);

// One size feeds both the mesh and the optional collider, so what is seen and what physics hits
// agree. The name also becomes the material's name. The position goes through SetPosition after
// parenting, not SetLocalPosition, which matters for a child whose parent is away from the origin.
GameObject* Block(const std::string& name, Transform* parent, const Vector3& at, const Vector3& size,
                  const Color& color, bool collider = true) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    if (collider) go->AddComponent<BoxCollider>()->SetSize(size);
    go->AddComponent<MeshFilter>()->mesh = Mesh::Box(size);
    auto* r = go->AddComponent<MeshRenderer>();
    r->sharedMaterial = Material::Plain(name, color);
    return go;
}

void Sun() {
    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();
}

// Hands back just the button; the caption object that CaptionButton also returns is dropped, so
// callers cannot change the text through this result.
Button* SmallButton(const std::string& name, Transform* parent, Vector2 at, const std::string& caption,
                    Vector2 size = {150.0f, 64.0f}) {
    return UI::CaptionButton(name, parent, size, at, kButton, caption, {.fontSize = 26}).button;
}

// A row of buttons left to right from x0.
template <class T>
void ButtonRow(Transform* parent, float x0, float y, T* receiver, const std::vector<std::string>& captions,
               const std::vector<void (T::*)()>& handlers, const std::string& prefix) {
    // Captions and handlers pair up by index, and the loop runs to the caption count, so handlers
    // must be at least as long. Names count from 1 while x counts from 0. The step of 158 is the
    // default button width of 150 plus a gap of 8: with x0 = -870 the third button sits at -554.
    for (size_t i = 0; i < captions.size(); ++i)
        SmallButton(prefix + std::to_string(i + 1), parent, {x0 + static_cast<float>(i) * 158.0f, y}, captions[i])
            ->onClick.Add(receiver, handlers[i]);
}

// The title covers -280 to -100 of the row and the track -90 to 230, which leaves a gap of 10
// between them. The slider gets its range here but no starting value; the caller stores the
// returned pointer in the component that reads it.
Slider* SliderRow(const std::string& name, Transform* parent, Vector2 at, const std::string& title, float min,
                  float max) {
    GameObject* row = UI::Node(name, parent, {560.0f, 64.0f}, at);
    UI::Label("Title", row->transform(), {180.0f, 60.0f}, {-190.0f, 0.0f}, title, {.fontSize = 26});
    GameObject* track = UI::Node("Slider", row->transform(), {320.0f, 30.0f}, {70.0f, 0.0f});
    UI::AddImage(track, kTrack);
    auto* slider = track->AddComponent<Slider>();
    GameObject* fill = UI::StretchedNode("Fill", track->transform());
    UI::AddImage(fill, UI::kAccent, false);
    // The slider needs to know its fill rect, which is a stretched child of the track.
    slider->fillRect = RectTransform::Of(fill);
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    return slider;
}

// The templates the load probe instantiates.
void RegisterProbeTemplates() {
    struct Template {
        const char* path;
        Vector3 size;
        Color color;
    };
    for (const Template& t : {Template{"Probes/Crate", {0.8f, 0.8f, 0.8f}, Color(0.7f, 0.5f, 0.25f)},
                              Template{"Probes/Barrel", {0.6f, 1.0f, 0.6f}, Color(0.2f, 0.4f, 0.7f)}}) {
        // A template that is already registered is kept, so building the scene again does not
        // register it twice.
        if (Prefabs::Has(t.path)) continue;
        // The factory below runs long after this loop, when t and the list it refers to are gone,
        // so it captures copies by value.
        const Vector3 size = t.size;
        const Color color = t.color;
        // Drops the seven characters of "Probes/", so "Probes/Crate" gives "Crate". A new template
        // path needs a prefix of the same length, and one shorter than seven characters would make
        // substr throw.
        const std::string name = std::string(t.path).substr(7);
        Prefabs::Register(t.path, [size, color, name](Transform* parent) {
            return Block(name, parent, Vector3::zero, size, color, false);
        });
    }
}

}  // namespace

// The templates and the chroma material are put in place before any object is made. The probes are
// then created one after another and kept in local pointers, which the button rows and the readout
// near the end use for their wiring.
void BuildProbeScene(Scene) {
    BindFramework();
    BindTrip();  // the screenshot key reads the drawn frame
    RegisterProbeTemplates();
    // Registers the material only when the lookup by name finds none, so an existing ChromaScreen
    // material wins over this plain white one.
    if (!Resources::Load<Material>("ChromaScreen"))
        Resources::Register("ChromaScreen", Material::Plain("ChromaScreen", Color::white, ImageEffects::kChromaShader));
    // Stays open until the function returns, so the fields assigned after each AddComponent are
    // set before the components wake.
    Engine::BuildScope scope;
    Sun();
    // The slab is 1 thick and centred at -0.5, so its top lies at y = 0. Heights of the other
    // blocks are measured from there.
    Block("Ground", nullptr, {0, -0.5f, 0}, {200, 1, 200}, kGround);

    // Ten cameras round the yard, the first shown.
    GameObject* rig = GameObject::Create("CameraRig");
    // The cameras below are children of this rig, so turning it carries them round the yard
    // together.
    rig->AddComponent<CameraRotator>()->speed = 20.0f;
    auto* cameras = GameObject::Create("CamerSwitch")->AddComponent<CamerSwitch>();
    ShaderControl::Effect* effect = nullptr;
    for (int i = 0; i < 10; ++i) {
        GameObject* cam = GameObject::Create("camera" + std::to_string(i + 1), rig->transform());
        // Ten steps of 36 degrees close the full circle.
        const float angle = 36.0f * static_cast<float>(i);
        cam->transform()->SetEulerAngles({20.0f, angle, 0.0f});
        // The rotation has to be set first, because the position is derived from it: 14 units
        // straight back along the camera's own view, so every camera looks at the origin. With a
        // pitch of 20 degrees that is about 4.8 up and 13.2 away.
        cam->transform()->SetPosition(cam->transform()->rotation() * Vector3(0.0f, 0.0f, -14.0f));
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>();
        // Only the first camera carries the effect, so the channel buttons further down change
        // nothing in the views of the other nine.
        if (i == 0) effect = cam->AddComponent<ShaderControl::Effect>();
        // All ten cameras share the MainCamera tag, but just one starts active.
        cam->SetActive(i == 0);
        // Slot i holds the object named camera i + 1.
        cameras->cameras[i] = cam;
    }

    GameObject* spinner = Block("Spinner", nullptr, {0, 1.5f, 0}, {1.5f, 1.5f, 1.5f}, Color(0.85f, 0.3f, 0.25f), false);
    spinner->AddComponent<RotateGO>()->speed = 45.0f;
    // Sits on the same object as the spinner's mesh renderer.
    auto* vis = spinner->AddComponent<RenderVis>();

    GameObject* figure = Block("Figure", nullptr, {-4, 1, 0}, {0.6f, 2.0f, 0.4f}, Color(0.9f, 0.8f, 0.6f), false);
    auto* animator = figure->AddComponent<Animator>();
    auto* animSwitch = figure->AddComponent<AnimatorSwitch>();

    // The ray probe: a car on layer 9 facing a wall on layer 0.
    GameObject* car = Block("Car", nullptr, {5, 0.6f, -3}, {1.8f, 1.2f, 4.0f}, Color(0.3f, 0.3f, 0.8f));
    // Car and wall keep their default colliders and share x = 5. The car's front is at z = -1 and
    // the wall's near face at 5.75, so a ray from one to the other has 6.75 units to cross.
    car->SetLayer(9);
    Block("Wall", nullptr, {5, 1.5f, 6}, {6, 3, 0.5f}, Color(0.6f, 0.6f, 0.6f));
    auto* collision = GameObject::Create("TestCollision")->AddComponent<TestCollision>();
    collision->car = car;

    auto* foo = GameObject::Create("Foo")->AddComponent<Example::Foo>();
    GameObject* loadRoot = GameObject::Create("TestLoad");
    loadRoot->transform()->SetPosition({-4, 0.5f, 4});
    auto* load = loadRoot->AddComponent<TestLoad>();
    // These must match the paths registered by RegisterProbeTemplates.
    load->goNames = {"Probes/Crate", "Probes/Barrel"};
    auto* memory = GameObject::Create("TestMemory")->AddComponent<TestMemory>();
    memory->path = "devtools/samples";
    auto* tables = GameObject::Create("SampleTables")->AddComponent<SampleTableProbe>();
    auto* shot = GameObject::Create("TakeScreenshot")->AddComponent<TakeScreenshot>();

    GameObject* canvas = UI::ScaledCanvas("ProbeCanvas");
    auto* touch = canvas->AddComponent<BBtouch>();
    // Relies on ScaledCanvas having put a GraphicRaycaster on the canvas object.
    touch->raycaster = canvas->GetComponent<GraphicRaycaster>();
    Transform* c = canvas->transform();
    // Open ground: a rect with nothing to hit, where a finger is off the UI.
    UI::AnchoredNode("OpenGround", c, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {0, 60});
    // Anchored along the whole bottom edge, so the width of 0 means no more and no less than the
    // canvas width. With a centred pivot the strip runs from 5 to 425 above the edge.
    GameObject* panel = UI::AnchoredNode("Buttons", c, {0, 0}, {1, 0}, {0, 420}, {0, 215});
    Transform* p = panel->transform();
    // Centre of the first button in a row. The longest row has twelve, ending at -870 + 11 * 158 =
    // 868, so it spans -945 to 943, almost even about the panel's centre.
    const float x0 = -870.0f;
    // Caption n goes with setCamera n; keep both lists in the same order and of the same length.
    ButtonRow<CamerSwitch>(p, x0, 170, cameras, {"镜头1", "镜头2", "镜头3", "镜头4", "镜头5", "镜头6", "镜头7", "镜头8", "镜头9", "镜头10"},
                           {&CamerSwitch::setCamera01, &CamerSwitch::setCamera02, &CamerSwitch::setCamera03,
                            &CamerSwitch::setCamera04, &CamerSwitch::setCamera05, &CamerSwitch::setCamera06,
                            &CamerSwitch::setCamera07, &CamerSwitch::setCamera08, &CamerSwitch::setCamera09,
                            &CamerSwitch::setCamera10},
                           "Camera");
    // The captions name the actions while the methods are only numbered, so the order of the two
    // lists is the only link between them.
    ButtonRow<AnimatorSwitch>(p, x0, 95, animSwitch,
                              {"射击1", "射击2", "跑", "走", "防御", "受击", "倒地1", "倒地2", "射击3", "射击4", "换弹", "待机"},
                              {&AnimatorSwitch::A1, &AnimatorSwitch::A2, &AnimatorSwitch::A3, &AnimatorSwitch::A4,
                               &AnimatorSwitch::A5, &AnimatorSwitch::A6, &AnimatorSwitch::A7, &AnimatorSwitch::A8,
                               &AnimatorSwitch::A9, &AnimatorSwitch::A10, &AnimatorSwitch::A11, &AnimatorSwitch::A12},
                              "Anim");
    // This row mixes receivers of different types, which ButtonRow cannot take, so its offsets are
    // written out as multiples of the same 158 step.
    SmallButton("RaycastButton", p, {x0, 20}, "射线")->onClick.Add(collision, &TestCollision::Raycast);
    SmallButton("LoadButton", p, {x0 + 158, 20}, "载入模板")->onClick.Add(load, &TestLoad::LoadAll);
    SmallButton("UnloadButton", p, {x0 + 316, 20}, "卸载模板")->onClick.Add(load, &TestLoad::Unload);
    SmallButton("MemoryLoadButton", p, {x0 + 474, 20}, "读取资源")->onClick.Add(memory, &TestMemory::LoadAll);
    SmallButton("MemoryUnloadButton", p, {x0 + 632, 20}, "释放资源")->onClick.Add(memory, &TestMemory::UnloadAll);
    SmallButton("TablesButton", p, {x0 + 790, 20}, "样例表")->onClick.Add(tables, &SampleTableProbe::LoadTables);
    // These tests need no receiver object, hence the plain lambdas.
    SmallButton("Test1Button", p, {x0 + 948, 20}, "测试1")->onClick.Add([] { UnitTest::Test_1(); });
    SmallButton("Test2Button", p, {x0 + 1106, 20}, "测试2")->onClick.Add([] { UnitTest::Test_2(); });
    SmallButton("Test3Button", p, {x0 + 1264, 20}, "测试3")->onClick.Add([] { UnitTest::Test_3(); });

    auto* sprite = GameObject::Create("TestLoadSprite")->AddComponent<TestLoadSprite>();
    sprite->path = "customisation/decals/star";
    GameObject* shown = UI::AnchoredNode("SpriteView", c, {1, 1}, {1, 1}, {160, 160}, {-100, -100});
    // The probe is given this image in the top right corner as its place to show the sprite.
    sprite->spriteRenderer = UI::AddImage(shown, Color::white, false);
    SmallButton("SpriteButton", p, {x0 + 1422, 20}, "贴图")->onClick.Add(sprite, &TestLoadSprite::Test_1);

    // The first camera's channels.
    struct Channel {
        // The strings are literals, so the pointers stay valid; the keyword is what the click
        // hands to the effect.
        const char* name;
        const char* caption;
        const char* keyword;
    };
    // The three channel buttons are 100 wide and stand 110 apart, at -238, -128 and -18.
    float cx = x0 + 632;
    for (const Channel& ch : {Channel{"RedButton", "红", "ENABLE_RED_CHANNEL"},
                              Channel{"GreenButton", "绿", "ENABLE_GREEN_CHANNEL"},
                              Channel{"BlueButton", "蓝", "ENABLE_BLUE_CHANNEL"}}) {
        // Copied for the click handler, which outlives ch.
        const std::string keyword = ch.keyword;
        // The handler holds a Ref and tests it on each click, so a press with no effect behind it
        // does nothing.
        Ref<ShaderControl::Effect> target(effect);
        SmallButton(ch.name, p, {cx, -60}, ch.caption, {100.0f, 64.0f})->onClick.Add([target, keyword] {
            if (target) target->ToggleKeyword(keyword);
        });
        cx += 110.0f;
    }

    auto* sensitivity = GameObject::Create("TestSensitivity")->AddComponent<TestSensitivity>();
    // The row is centred at -630 and ends at -350, clear of the red button, whose left edge is at
    // -288.
    sensitivity->slider = SliderRow("Axis", p, {x0 + 240, -60}, "横向输入", -1.0f, 1.0f);

    GameObject* readoutGo = UI::AnchoredNode("Readout", c, {0, 1}, {1, 1}, {0, 60}, {0, -40});
    // Created last because it takes pointers to the probes made above; its text starts empty.
    auto* readout = readoutGo->AddComponent<ProbeReadout>();
    readout->text = UI::AddText(readoutGo, "", {.fontSize = 28});
    readout->cameras = cameras;
    readout->animator = animator;
    readout->vis = vis;
    readout->foo = foo;
    readout->load = load;
    readout->memory = memory;
    readout->screenshot = shot;
    readout->effect = effect;
}

// Player, camera, crate and controls are linked by hand here: the driver takes the head and the
// two sliders, the follow camera takes the player, and the fire button takes both the crate's body
// and the player.
void BuildCharacterDemo(Scene) {
    BindFramework();
    BindTrip();
    Engine::BuildScope scope;
    Sun();
    Block("Ground", nullptr, {0, -0.5f, 0}, {200, 1, 200}, kGround);
    // A wall behind the start, close enough for the camera to pull in.
    Block("BackWall", nullptr, {0, 2, -1.2f}, {12, 4, 0.4f}, Color(0.6f, 0.6f, 0.62f));

    GameObject* player = GameObject::Create("Player");
    auto* body = player->AddComponent<CharacterController>();
    // A height of 2 centred at y = 1 puts the feet at the player's origin, level with the ground.
    // The radius of 0.4 matches the visible body's width of 0.8.
    body->SetCenter({0, 1, 0});
    body->SetRadius(0.4f);
    body->SetHeight(2.0f);
    // Made without a collider, since the controller's capsule already stands for the figure. The
    // player is at the origin, so the world position given here is also the local one.
    GameObject* look = Block("Body", player->transform(), {0, 1, 0}, {0.8f, 2.0f, 0.8f}, Color(0.9f, 0.75f, 0.5f), false);
    (void)look;
    GameObject* head = GameObject::Create("Head", player->transform());
    head->transform()->SetLocalPosition({0, 1.6f, 0});
    auto* headCam = head->AddComponent<Camera>();
    // A small inset in fractions of the screen: it ends at 0.72 + 0.26 = 0.98 across and 0.7 +
    // 0.26 = 0.96 up, near the top right corner.
    headCam->rect = Rect(0.72f, 0.7f, 0.26f, 0.26f);
    headCam->depth = 1.0f;
    auto* driver = player->AddComponent<CharacterDriver>();
    // The driver is given the head's transform, not the third-person camera's.
    driver->cam = head->transform();

    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* follow = camGo->AddComponent<ThirdPersonCam>();
    follow->cam = camGo->AddComponent<Camera>();
    follow->player = player->transform();

    // Half of its 0.8 height puts it on the ground, with its near face at z = 1.6. It keeps its
    // collider, and the rigidbody added next is what the fire button is given.
    GameObject* crate = Block("Crate", nullptr, {0, 0.4f, 2.0f}, {0.8f, 0.8f, 0.8f}, Color(0.7f, 0.5f, 0.25f));
    auto* crateBody = crate->AddComponent<Rigidbody>();
    auto* shot = GameObject::Create("TakeScreenshot")->AddComponent<TakeScreenshot>();
    (void)shot;

    GameObject* canvas = UI::ScaledCanvas("CharacterCanvas");
    Transform* c = canvas->transform();
    // Covers the right half of the canvas. With a centred pivot it starts 210 above the bottom and
    // stops 90 below the top. It overlaps the fire button between 210 and 270, where the button,
    // made later, lies on top.
    GameObject* padGo = UI::AnchoredNode("LookPad", c, {0.5f, 0}, {1, 1}, {0, -300}, {0, 60});
    // Almost invisible, but without an image the pad would have nothing for a finger to hit.
    UI::AddImage(padGo, Color(1, 1, 1, 0.04f));
    padGo->AddComponent<LookPad>()->driver = driver;

    GameObject* controls = UI::AnchoredNode("Controls", c, {0, 0}, {0, 0}, {700, 520}, {360, 270});
    Transform* p = controls->transform();
    driver->rotateSlider = SliderRow("Rotate", p, {0, 220}, "转向灵敏度", 10.0f, 300.0f);
    driver->viewSlider = SliderRow("View", p, {0, 150}, "视角灵敏度", 10.0f, 300.0f);
    struct Walk {
        const char* name;
        const char* caption;
        const char* axis;
        float direction;
        Vector2 at;
    };
    // Forward and back share one axis with opposite signs, as do left and right; the sign in each
    // entry picks the end of the axis.
    for (const Walk& w : {Walk{"ForwardButton", "前进", "Vertical", 1.0f, {0, 40}},
                          Walk{"BackButton", "后退", "Vertical", -1.0f, {0, -110}},
                          Walk{"LeftButton", "左移", "Horizontal", -1.0f, {-160, -35}},
                          Walk{"RightButton", "右移", "Horizontal", 1.0f, {160, -35}}}) {
        Button* b = SmallButton(w.name, p, w.at, w.caption);
        auto* touch = b->gameObject()->AddComponent<InputMapping::TouchButton>();
        touch->actionName = w.axis;
        touch->axisDirection = w.direction;
        touch->SetDigitalAxisSensitivity(1000.0f);
        touch->SetDigitalAxisGravity(1000.0f);
        // The pointer component is linked to the touch button on the same object.
        b->gameObject()->AddComponent<TouchButtonPointer>()->button = touch;
    }
    // Held to carry the crate.
    GameObject* fireGo = UI::AnchoredNode("FireButton", c, {1, 0}, {1, 0}, {220, 220}, {-160, 160});
    UI::AddImage(fireGo, UI::kAccent);
    UI::Label("Text", fireGo->transform(), {200, 80}, {}, "拾取", {.fontSize = 40});
    auto* fire = fireGo->AddComponent<FireButtonBehaviour>();
    fire->cube = crateBody;
    fire->character = player->transform();

    GameObject* readoutGo = UI::AnchoredNode("Readout", c, {0, 1}, {1, 1}, {0, 60}, {0, -40});
    // Added after the driver, follow camera and fire button, because it takes pointers to them.
    auto* readout = readoutGo->AddComponent<CharacterReadout>();
    readout->text = UI::AddText(readoutGo, "", {.fontSize = 28});
    readout->driver = driver;
    readout->follow = follow;
    readout->fire = fire;
}

}  // namespace Scenes
