#pragma once
// Small components for trying things out by hand in the probe scenes: camera
// and animation switches, turning objects, a visibility flag, a physics
// layer and ray probe, an input-axis probe, UI hit and pointer probes, asset
// load probes, the screenshot key and the authoring hooks' self-tests.
// Nothing in the game uses them; the probe scenes (scenes/probe_scenes.h)
// build and wire them, and their buttons call the handlers.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/render/mesh.h"

namespace Platform {
class Animator;
class Asset;
class GraphicRaycaster;
class Image;
class Material;
class Slider;
class Text;
}  // namespace Platform

// Ten cameras, one shown at a time.
class CamerSwitch : public Platform::Behaviour {
public:
    std::array<Platform::Ref<Platform::GameObject>, 10> cameras;  // camera1 .. camera10

    // Deactivates all ten.
    void onActiveFalse();
    void setCamera01() { Show(0); }
    void setCamera02() { Show(1); }
    void setCamera03() { Show(2); }
    void setCamera04() { Show(3); }
    void setCamera05() { Show(4); }
    void setCamera06() { Show(5); }
    void setCamera07() { Show(6); }
    void setCamera08() { Show(7); }
    void setCamera09() { Show(8); }
    void setCamera10() { Show(9); }

private:
    void Show(int index);
};

// Plays one of twelve states of its object's animator.
class AnimatorSwitch : public Platform::Behaviour {
public:
    static const std::array<const char*, 12> kStates;
    Platform::Ref<Platform::Animator> animator;

    void Start() override;
    void A1() { Play(0); }
    void A2() { Play(1); }
    void A3() { Play(2); }
    void A4() { Play(3); }
    void A5() { Play(4); }
    void A6() { Play(5); }
    void A7() { Play(6); }
    void A8() { Play(7); }
    void A9() { Play(8); }
    void A10() { Play(9); }
    void A11() { Play(10); }
    void A12() { Play(11); }

private:
    void Play(int index);
};

// Turns its object about its up axis, degrees per second of scaled time.
class CameraRotator : public Platform::Behaviour {
public:
    float speed = 30.0f;
    void Update() override;
};

// Turns its object about its own down axis, degrees per second of scaled time.
class RotateGO : public Platform::Behaviour {
public:
    float speed = 10.0f;
    void Update() override;
};

// True while its object's renderer is seen by any camera of a drawn frame.
class RenderVis : public Platform::Behaviour, public Platform::IVisibilityListener {
public:
    bool IsVisible = false;
    void OnBecameVisible() override { IsVisible = true; }
    void OnBecameInvisible() override { IsVisible = false; }
};

namespace ShaderControl {
// A screen effect on its object's camera: at start loads the material
// "ChromaScreen"; after each camera image sets the material's keywords to
// `keywords` and copies the image through it (the channels whose keywords
// are missing are dropped).
class Effect : public Platform::Behaviour {
public:
    std::vector<std::string> keywords = {"ENABLE_RED_CHANNEL", "ENABLE_GREEN_CHANNEL", "ENABLE_BLUE_CHANNEL"};
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // The material the image is copied through, its keywords set.
    std::shared_ptr<Platform::Material> OnRenderImage();
    // Adds the keyword when missing, removes it when present.
    void ToggleKeyword(const std::string& keyword);
    bool loaded() const { return material_ != nullptr; }

private:
    void Attach();
    std::shared_ptr<Platform::Material> material_;
};
}  // namespace ShaderControl

// Stops layer 9 colliding with layer 0 at start; Raycast casts from the car
// along its forward axis and logs "hit!!!" or "miss".
class TestCollision : public Platform::Behaviour {
public:
    Platform::Ref<Platform::GameObject> car;
    void Start() override;
    void Raycast();
};

// Player 0's horizontal axis of the input-mapping package, on a slider and
// in the log ("axis = " and the value, when it changes).
class TestSensitivity : public Platform::Behaviour {
public:
    std::string axisName = "Horizontal";
    Platform::Ref<Platform::Slider> slider;
    void Update() override;

private:
    float last_ = 0.0f;
    bool logged_ = false;
};

// At each press of the primary button or a touch, logs every UI element its
// raycaster hits under the pointer, top-most first.
class BBtouch : public Platform::Behaviour {
public:
    Platform::Ref<Platform::GraphicRaycaster> raycaster;
    void Update() override;
};

namespace Example {
// canmove: true while the mouse button is held with the pointer off the UI.
class Foo : public Platform::Behaviour {
public:
    int button = 0;
    bool canmove = false;
    void Update() override;
};
}  // namespace Example

// Instantiates the templates named in goNames under itself and times it.
class TestLoad : public Platform::Behaviour {
public:
    std::vector<std::string> goNames;
    // Real seconds the last LoadAll took.
    float lastDelta = 0.0f;
    void Start() override;
    void LoadAll();
    // Destroys every child.
    void Unload();
};

// Loads a texture and shows the whole of it as a sprite pivoted at its lower
// left corner.
class TestLoadSprite : public Platform::Behaviour {
public:
    std::string path;
    // The image the sprite is shown on (the probe scenes draw it on their canvas).
    Platform::Ref<Platform::Image> spriteRenderer;
    void Test_1();
};

// Holds every asset under a folder, and lets them go.
class TestMemory : public Platform::Behaviour {
public:
    std::string path = "Envs";
    void LoadAll();
    void UnloadAll();
    int held() const { return static_cast<int>(objs_.size()); }

private:
    std::vector<std::shared_ptr<Platform::Asset>> objs_;
};

// The screenshot key: F1 writes "screenshot" + n + ".png" into the folder,
// n counted up past the names already there.
class TakeScreenshot : public Platform::Behaviour {
public:
    int screenshotCount = 0;
    // The last capture's full path.
    std::string imagePath;
    // Where captures go; empty: the app's data folder.
    std::string folder;

    void Update() override;
    // Captures now; the path written, empty when the capture failed.
    std::string Capture();
    // Counts count up until folder has no "screenshot" + count + ".png";
    // the free file name.
    static std::string NextFreeName(const std::string& folder, int& count);
};

// Self-tests of the authoring hooks, run by hand.
class UnitTest {
public:
    static void Test_1() {}
    // Lists the item entity files of the customisation data and logs how
    // many were loaded ("objs = ").
    static void Test_2();
    // Logs the authoring hook's customisation database ("db = ").
    static void Test_3();
};

// Loads the sample tables and logs what they hold.
class SampleTableProbe : public Platform::Behaviour {
public:
    std::string dbPath = "devtools/samples/MyDB";
    std::string tablePath = "devtools/samples/Table";
    void LoadTables();
};

// One line of what the probes of a scene are showing, on a label; the probe
// scenes' print-ui reads it.
class ProbeReadout : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> text;
    Platform::Ref<CamerSwitch> cameras;
    Platform::Ref<Platform::Animator> animator;
    Platform::Ref<RenderVis> vis;
    Platform::Ref<Example::Foo> foo;
    Platform::Ref<TestLoad> load;
    Platform::Ref<TestMemory> memory;
    Platform::Ref<TakeScreenshot> screenshot;
    Platform::Ref<ShaderControl::Effect> effect;
    void LateUpdate() override;
    std::string Describe() const;
};
