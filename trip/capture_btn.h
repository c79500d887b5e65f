#pragma once
// Photo mode: the game almost stops (time scale 1e-6), the display hides
// and a shutter takes a picture of the preview area into a PNG file in the
// app's data folder. The save confirmation tells the truth: "保存成功" only
// for a file that was written.
#include <functional>
#include <string>

#include "framework/templates/singleton_component.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace Platform {
class GameObject;
class Image;
class Slider;
}  // namespace Platform
class GameCanvas;

// The touch camera's viewing-distance slider: its listener is added once,
// however often the mode is entered.
class TouchCamera : public Platform::Behaviour {
public:
    int maxShiju = 40, minShiju = 9;
    float currentDistance = 0.0f, targetDistance = 0.0f;
    bool isTouch = false;
    Platform::Ref<Platform::Slider> shiju;

    void setTarget(float distance);
    void onChangeShiJu(float value);

private:
    bool listening_ = false;
};

class CaptureBtn : public Tarn::Template::SingletonComponent<CaptureBtn> {
public:
    Platform::Ref<Platform::GameObject> group, miniMapGroup, shareGroup, logo, imgGroup;
    Platform::Ref<Platform::Image> img;
    Platform::Ref<TouchCamera> touchC;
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
