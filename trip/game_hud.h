#pragma once
// The HUD buttons and small panes of the driving display: cruise, camera,
// driver swap, rescue, weather, the refit page, the reversing beeper, the
// gear mirror and the mirror cameras.
#include <memory>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Platform {
class AudioSource;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace Platform

class AutoCruiseButton : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Image> buttonImage;
    std::vector<std::shared_ptr<Platform::Sprite>> buttonSprites;  // off, on
    void TouchButton();
    void Update() override;
};

class ChangeCameraButton : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Image> markImage;
    std::vector<std::shared_ptr<Platform::Sprite>> markSprites;
    void Update() override;
};

class ChangeDriverButton : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Button> changeButton;
    // Swaps the seat order of the cab's driver figures and seats them again.
    void ChangeDriver();
    void Awake() override;
    void Start() override;
};

class RescueButton : public Platform::Behaviour {
public:
    std::vector<std::shared_ptr<Platform::Sprite>> marks;
    Platform::Ref<Platform::Image> img;
    int idx = 0;
    bool flg = false;
    // Puts the vehicle back at its last safe position (the road world's).
    void RescueTruck();
    void switchSpr();
};

class WeahterButton : public Platform::Behaviour {
public:
    // The weather page, when the scene has one.
    void WeaerButton();
};

class RefitCar : public Platform::Behaviour {
public:
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    void Show();
};

class CarBackUpPane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::AudioSource> hornSound;
    bool isOpen = false;
    int idx = 0;
    float timer = 1.3f;
    void SoundOpen() { isOpen = true; }
    void SoundClose() { isOpen = false; }
    void Start() override { idx = 0; }
    void Update() override;
};

class GearMirrorPane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::RectTransform> rect;
    float hideX = 220.0f;
    bool isHide = false;
    void Start() override;
    void Update() override;
};

class PlayerMirrorUnit : public Platform::Behaviour {
public:
    std::vector<Platform::Ref<Platform::GameObject>> mirrorCameras;
    float startDelay = 0.0f;
    void Awake() override;
    void Update() override;
};

// The minimap root of the game scene; the navigation writes its guide point
// and remaining-distance text, the world shift moves it.
class MiniMapManager : public Tarn::Template::SingletonComponent<MiniMapManager> {
public:
    Platform::Ref<Platform::Transform> guidePoint;
    Platform::Ref<Platform::Text> remainDistanceText;
    // Shows or hides the minimap root, when there is one.
    static void SetShown(bool shown);
};
