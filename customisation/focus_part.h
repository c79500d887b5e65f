#pragma once
// Part hotspots of a showroom vehicle: anchors on the model (FocusPartUnit)
// create hotspots (FocusPartUIUnit) on the hotspot board (FocusPartBoard);
// each hotspot follows its anchor on screen, fades out while the vehicle's
// own body hides the anchor, and a tap flies the focus camera to the part
// and tells the listeners which part was chosen.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/event.h"
#include "platform/core/object.h"

namespace Platform {
class Canvas;
class CanvasGroup;
class GameObject;
class Text;
class Transform;
}  // namespace Platform

enum class FocusPartType : int {
    Body = 0, Roof = 1, Trunk = 2, Hood = 3, BumperFront = 4, BumperBack = 5, BumperSide = 6, WheelFront = 7,
    WheelBack = 8, LightFront = 9, LightBottom = 10, GlassFB = 11, GlassDoor = 12, Door = 13, BodyColor = 14,
    License = 15, Count = 16,
};

class FocusPartConfig {
public:
    // "车身涂装", "顶部" ...; empty for Count and beyond.
    static std::string FocusPartName(FocusPartType type);
    // The customisation row of the part ("Body", "Rack", "Tire" ...); empty
    // for the colour, the plate and Count.
    static std::string GetBlueprintModifiedRowID(FocusPartType type);
    // On the wheel pages the row of the chosen wheel: "_1" for the back
    // wheel, "_0" for the front; elsewhere the row unchanged.
    static std::string GetSelectChangeID(const std::string& rowID, bool wheelPage, FocusPartType part);
};

class FocusPartUIUnit;

class FocusPartUnit : public Platform::Behaviour {
public:
    FocusPartType partType = FocusPartType::Body;
    Platform::Ref<Platform::Transform> partPoint, focusCameraPoint;
    Platform::Ref<FocusPartUIUnit> uiPoint;
    bool canShow = true;

    void Start() override;
    // The anchor is seen when nothing collides on the segment from the
    // orbit camera to it.
    void Update() override;

private:
    Platform::Coroutine CreateRoutine();
};

class FocusPartUIUnit : public Platform::Behaviour {
public:
    // A hotspot was tapped.
    static inline Platform::Event<FocusPartType> FocusPartSelect;

    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::Text> nameText;
    Platform::Ref<FocusPartUnit> partUnit;
    Platform::Ref<Platform::Canvas> canvas;

    void Init(FocusPartUnit* unit);
    void Start() override;
    // Follows the anchor on screen and fades with its visibility.
    void Update() override;
    void TouchButton();
};

class FocusPartBoard : public Platform::Behaviour {
public:
    static FocusPartBoard* Instance() { return instance.get(); }
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::GameObject> hotspotTemplate;
    bool isShow = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void SetShow(bool show) { isShow = show; }
    // A hotspot for the anchor under the board; none without a board.
    static FocusPartUIUnit* Create(FocusPartUnit* unit);

private:
    static inline Platform::Ref<FocusPartBoard> instance;
};
