#pragma once
// Photo mode: the game almost stops (time scale 1e-6), the display hides
// and a shutter takes a picture of the preview area into a PNG file in the
// app's data folder. The save confirmation tells the truth: "保存成功" only
// for a file that was written.
#include <functional>
#include <string>

#include "framework/templates/singleton_component.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "world/mouse_settings.h"

namespace VehiclePhysics {
class ChaseCamera;
}
namespace Platform {
class GameObject;
class Image;
class Camera;
class Slider;
class Transform;
}  // namespace Platform
class GameCanvas;


// The photo camera: one finger orbits around the vehicle (pans an
// orthographic camera), two fingers zoom, and the viewing-distance slider
// sets the distance; all on real time, so it moves while the game stands.
// The slider's listener is added once, however often the mode is entered.
// Without a finger on the screen the mouse plays one: its button
// (mouseSettings.mouseButtonID) held and moved orbits, its wheel zooms.
class TouchCamera : public Platform::Behaviour {
public:
    bool canPan = true, canScale = true;
    MouseSettings mouseSettings;
    Range angleRange{0.0f, 90.0f};
    Range distanceRange{1.0f, 1000.0f};
    float damper = 2.0f;
    int maxShiju = 40, minShiju = 9;
    bool getCurrentDA = true;
    Platform::Ref<Platform::Slider> shiju;
    Platform::Ref<Platform::Transform> target;
    Platform::Vector2 targetAngles, currentAngles;
    Platform::Vector3 targetPan, currentPan;
    float targetDistance = 0.0f, currentDistance = 0.0f;
    Platform::Vector2 oldPos1, oldPos2;
    bool m_isSinleFinger = false;
    bool isTouch = false;

    void setTarget();
    void onChangeShiJu(float value);
    void Update() override;

private:
    Platform::Camera* Cam() const;
    void ApplyDistance();
    void Orbit(const Platform::Vector2& movement, bool ortho, float follow);
    bool listening_ = false;
};

class CaptureBtn : public Tarn::Template::SingletonComponent<CaptureBtn> {
public:
    Platform::Ref<Platform::GameObject> group, miniMapGroup, shareGroup, logo, imgGroup;
    Platform::Ref<Platform::Image> img;
    Platform::Ref<TouchCamera> touchC;
    // The photo camera's object, shown while the mode runs, and the
    // package's chase camera, stopped meanwhile.
    Platform::Ref<Platform::GameObject> camer;
    Platform::Ref<VehiclePhysics::ChaseCamera> rccCame;
    // The file of the last shot; empty when it could not be written.
    std::string lastShot;

    void onShowCaptureBtn();
    void onInit();
    void onConfirm();
    void onCancel();
    void onShare();
    void onHideShare();
    Platform::Coroutine getScreenTexture();
};
