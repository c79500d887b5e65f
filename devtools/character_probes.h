#pragma once
// A walking character and its cameras, for trying movement by hand: the
// third-person camera that orbits the player with the mouse (or a finger)
// and pulls in before a wall, the walking driver with its turn and look
// sensitivities on two sliders, a look pad that turns it, and the
// hold-to-pick-up button.
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/event_system.h"

namespace Platform {
class Camera;
class CharacterController;
class Rigidbody;
class Slider;
class Text;
}  // namespace Platform

class ThirdPersonCam : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Camera> cam;
    Platform::Ref<Platform::Transform> player;
    Platform::Vector3 baseAxis{0.0f, 0.0f, -1.0f};
    float collisionReturnDis = 0.5f;
    Platform::Vector3 pivotOffset{0.0f, 1.0f, 0.0f};
    float minDistance = 1.0f;
    float maxDistance = 2.0f;
    float distance = 1.5f;
    // Degrees per second at a full axis.
    float horizontalAimingSpeed = 400.0f;
    float verticalAimingSpeed = 400.0f;
    float minVerticalAngle = -60.0f;
    float maxVerticalAngle = 30.0f;
    float angleH = 0.0f;
    float angleV = -30.0f;

    void Update() override;
    // Turns the aim by the two axes (each clamped to -1 .. 1) over dt and
    // clamps the vertical angle and the distance.
    void Aim(float mouseX, float mouseY, float dt);
    // Places the camera behind the player's pivot, pulled in before the
    // first collider between them that is not a character controller.
    void Place();
};

class CharacterDriver : public Platform::Behaviour {
public:
    float speed = 5.0f;
    float rotateSensitivity = 100.0f;
    float viewSensitivity = 100.0f;
    // The camera that looks up and down (a child of the character).
    Platform::Ref<Platform::Transform> cam;
    Platform::Ref<Platform::Slider> rotateSlider;
    Platform::Ref<Platform::Slider> viewSlider;
    static constexpr float kMinPitch = -45.0f;  // looking up
    static constexpr float kMaxPitch = 60.0f;   // looking down

    void OnEnable() override;
    void OnDisable() override;
    // Player 0's "Horizontal" and "Vertical" axes of the input mapping (the
    // keys, touch buttons and scripted holds) move it.
    void Update() override;
    // Turns about the up axis by x and pitches the camera by -y, at the
    // sensitivities per second of scaled time.
    void Rotate(float x, float y);
    // The camera's pitch in degrees, -180 .. 180 (negative: looking up).
    float pitch() const;
    // The pitch change allowed from pitch: up only while above kMinPitch,
    // down only while below kMaxPitch, never past either.
    static float AllowedPitchStep(float pitch, float step);
    void OnRotateSlider(float value) { rotateSensitivity = value; }
    void OnViewSlider(float value) { viewSensitivity = value; }

private:
    Platform::CharacterController* controller_ = nullptr;
};

// A drag area that turns a CharacterDriver by the finger's movement.
class LookPad : public Platform::Behaviour, public Platform::IDragHandler {
public:
    Platform::Ref<CharacterDriver> driver;
    // Axis units per pixel (the mouse axes' scale).
    float scale = 0.1f;
    void OnDrag(Platform::PointerEventData& eventData) override;
};

class FireButtonBehaviour;

// One line of the character's state on a label.
class CharacterReadout : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> text;
    Platform::Ref<CharacterDriver> driver;
    Platform::Ref<ThirdPersonCam> follow;
    Platform::Ref<FireButtonBehaviour> fire;
    void LateUpdate() override;
};

// Held, it picks the cube up when the cube is in front of the character and
// in the main camera's view; released, it puts the cube down again.
class FireButtonBehaviour : public Platform::Behaviour,
                            public Platform::IPointerDownHandler,
                            public Platform::IPointerUpHandler {
public:
    Platform::Ref<Platform::Rigidbody> cube;
    Platform::Ref<Platform::Transform> character;
    static constexpr float kHeldScale = 1.2f;

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    bool holding() const { return holding_; }
    // In front: the forward axis and the way to the cube point the same way
    // (positive dot product). In view: the viewport point's x and y within
    // 0 .. 1.
    static bool CanPickUp(const Platform::Vector3& characterPosition, const Platform::Vector3& characterForward,
                          const Platform::Vector3& cubePosition, const Platform::Vector3& viewportPoint);

private:
    bool holding_ = false;
};
