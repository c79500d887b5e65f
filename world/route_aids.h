#pragma once
// Small roadside aids of the chunk templates: the facility sign text, a
// blinking object and a spinning object.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

class ServiceAreaText : public Platform::Behaviour {
public:
    enum class AreaType { Service, ServiceBoard, Highway, TruckStation, Bridge, Tunnel };
    AreaType areaType = AreaType::Service;
    Platform::Color nightColor = Platform::Color::red;

    // The name as the sign shows it.
    static std::string SignName(const std::string& name, AreaType type);

    void Start() override;
    // Night or day colours. The sky (not built yet) will tell the signs when
    // night falls and ends; until then every sign keeps its day colour.
    void SetNight(bool night);

private:
    Platform::Ref<Platform::Text> text_;
    Platform::Color dayColor_;
    bool night_ = false;
    bool ready_ = false;
};

class ToggleCoroutine : public Platform::Behaviour {
public:
    Platform::Ref<Platform::GameObject> target;
    bool startState = true;
    float toggleTime = 1.0f;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Flip();
};

class ConstantRotater : public Platform::Behaviour {
public:
    Platform::Vector3 axis = Platform::Vector3::up;
    float speedMin = 10.0f, speedMax = 30.0f;
    float speed = 0.0f;  // degrees per second
    void Start() override;
    void FixedUpdate() override;
};
