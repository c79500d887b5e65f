#pragma once
// Small reusable screen components: a key-matched child switcher, a star
// row, a two-state button, a button with a highlight sprite and a raycaster
// that caches its camera.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"

// A unit that a ChildrenShowControllerBase shows when its key matches.
class ChildrenShowUnitBase : public Platform::Behaviour {
public:
    virtual std::string CheckKey() const { return ""; }
};

// Shows exactly the units among its children whose key equals its own.
class ChildrenShowControllerBase : public Platform::Behaviour {
public:
    std::vector<Platform::Ref<ChildrenShowUnitBase>> unitList;
    std::string lastCheckKey;

    virtual std::string CheckKey() const { return ""; }
    virtual void OnWake();
    virtual void OnStart() {}
    virtual void OnUpdate();
    virtual void Reflash();

    void Awake() override { OnWake(); }
    void Start() override { OnStart(); }
    void Update() override { OnUpdate(); }
};

class ChildrenShowControllerText : public ChildrenShowControllerBase {
public:
    std::string showKey;
    std::string CheckKey() const override { return showKey; }
};

class ChildrenShowUnitText : public ChildrenShowUnitBase {
public:
    std::string showKey;
    std::string CheckKey() const override { return showKey; }
};

// A row of star images: the first `count` full, the rest empty.
class StarsLayout : public Platform::Behaviour {
public:
    // 0: the empty star, 1: the full star.
    std::shared_ptr<Platform::Sprite> starSprite[2];
    std::vector<Platform::Ref<Platform::Image>> starList;

    void SetStar(int count);
};

// A button that flips between two looks and reports its state.
class ToggleButton : public Platform::Behaviour {
public:
    struct State {
        std::shared_ptr<Platform::Sprite> icon;
        Platform::Color color = Platform::Color::white;
    };
    using ToggleClickEvent = Platform::Event<bool>;

    bool isOn = false;
    Platform::Ref<Platform::Button> button;
    ToggleClickEvent onClick;
    State normalState;
    State highlightState;

    bool IsOn() const { return isOn; }
    // A different value is stored and shown, and onClick hears it.
    void SetIsOn(bool value);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClick();

private:
    void ValueChange();
    void ShowState();
};

// A button whose image shows one sprite while highlighted, another not.
class HighlightButton : public Platform::Button {
public:
    std::shared_ptr<Platform::Sprite> highlightSprite;
    std::shared_ptr<Platform::Sprite> normalSprite;
    bool hightlight = false;

    bool isHightlight() const { return hightlight; }
    void SetIsHightlight(bool value);
    void Awake() override;

private:
    void Show();
};

// A raycaster that asks for its event camera once and keeps it.
class BetterGraphicRaycaster : public Platform::GraphicRaycaster {
public:
    const Platform::Camera* eventCamera() const override;
    int cameraQueries() const { return queries_; }

private:
    mutable const Platform::Camera* cachedEventCamera_ = nullptr;
    mutable bool cached_ = false;
    mutable int queries_ = 0;
};
