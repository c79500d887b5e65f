#pragma once
// Small effects that scene data places on objects and UI elements: a shine
// sweep over images, sprite and object flip-books, scrolling textures,
// spinning and drifting objects, and helpers that hide objects or cancel a
// parent's scale. Their Play and Stop are reached from scene bindings. The
// toll booth's gate is trip/door.h.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/render/mesh.h"
#include "platform/ui/image.h"

// A light band swept over a UI image with the "UI/Unlit/Flowlight" shader.
class StreamerEffect : public Platform::Behaviour {
public:
    std::shared_ptr<Platform::Texture> flowTex;
    Platform::Color tintCol = Platform::Color::white;
    float speed = 3.0f;
    Platform::Vector2 tiling{1.0f, 1.0f};
    float amScale = 0.5f;
    float width = 5.0f;
    int st = 1;
    int randNum = 0;  // seconds before the shader is set, 2..9

    void Start() override;
    void SetShader();
};

// A sprite flip-book on an image.
class ImageAnimation : public Platform::Behaviour {
public:
    std::vector<std::shared_ptr<Platform::Sprite>> spriteList{nullptr, nullptr};
    float changeTime = 0.3f;
    bool isLoop = true;
    bool playAwake = true;
    int imageID = 0;
    float delayTime = 0.0f;
    std::vector<Platform::Ref<Platform::AudioSource>> audioSourceList;

    void Start() override;
    void Update() override;
    void Play() { playAwake = true; }
    void Stop() { playAwake = false; }

private:
    void Show();
    Platform::Ref<Platform::Image> image_;
    float timer_ = 0.0f;
    float startDelay_ = 0.0f;
};

// An object flip-book: one object of the list active at a time.
class NodeAnimation : public Platform::Behaviour {
public:
    std::vector<Platform::Ref<Platform::GameObject>> nodeList{Platform::Ref<Platform::GameObject>(),
                                                              Platform::Ref<Platform::GameObject>()};
    float changeTime = 0.3f;
    bool isLoop = true;
    bool playAwake = true;
    int index = 0;

    void Update() override;
    void Play() { playAwake = true; }
    void Stop() { playAwake = false; }

private:
    float timer_ = 0.0f;
};

// Scrolls its mesh renderer's own material's main texture.
class UVMove : public Platform::Behaviour {
public:
    Platform::Vector2 moveSpeed;
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<Platform::Material> material_;
};

class RotateSelf : public Platform::Behaviour {
public:
    Platform::Vector3 rotateSpeedMax;
    void Update() override;
};

class RotateSelfRandom : public Platform::Behaviour {
public:
    Platform::Vector3 rotateSpeedMin;
    Platform::Vector3 rotateSpeedMax;
    Platform::Vector3 rotateSpeed;
    void Start() override;
    void Update() override;
};

// Turns by `a` degrees about its own y axis every frame.
class ObjectRotate : public Platform::Behaviour {
public:
    float a = 0.0f;
    void Start() override { a = 0.0f; }
    void Update() override;
    void Play() { a = 0.3f; }
    void Stop() { a = 0.0f; }
};

class MoveSimple : public Platform::Behaviour {
public:
    Platform::Vector3 moveSpeed;
    bool isLocal = false;
    void Update() override;
};

class IgnorParentScale : public Platform::Behaviour {
public:
    void Update() override;
};

// Hides objects while its renderer is seen by no camera.
class InvisibleHide : public Platform::Behaviour, public Platform::IVisibilityListener {
public:
    std::vector<Platform::Ref<Platform::GameObject>> hideObjects;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
};

class SystemHide : public Platform::Behaviour {
public:
    bool androidHide = false;
    bool iosHide = false;
    void Start() override;
};

// Moves the centre of mass of the nearest rigid body (on its own object or
// a parent) to the local position of centerOfMass, at start.
class RigidBodyCenterOfMass : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Transform> centerOfMass;
    void Start() override;
};

// Settings of an editing tool; nothing at run time.
class PrefabChangeTool : public Platform::Behaviour {
public:
    std::shared_ptr<Platform::Asset> newPrefab;
    bool changePosition = false;
    Platform::Vector3 newPosition;
    bool changeRotation = false;
    Platform::Vector3 newRotation;
    bool changeScale = false;
    Platform::Vector3 newScale = Platform::Vector3::one;
    bool changeName = false;
    std::string newName;
};
