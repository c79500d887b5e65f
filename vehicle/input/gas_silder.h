#pragma once
// The throttle slider of the touch controls.
#include "platform/core/behaviour.h"
#include "platform/input/input_mapping.h"
#include "platform/ui/image.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

class GasSilder : public Platform::Behaviour,
                  public Platform::IPointerDownHandler,
                  public Platform::IPointerUpHandler,
                  public Platform::IBeginDragHandler,
                  public Platform::IDragHandler {
public:
    GasSilder() = default;
    GasSilder(const GasSilder&) = default;
    ~GasSilder() override;

    // The last slider that woke; cleared when it is destroyed.
    static GasSilder* Instance() { return instance.get(); }
    // "GasSilderOpen" (0 off), read once into a cache.
    static bool SilderOpen();
    static void SetSilderOpen(bool open);
    // 1 without a slider or with its object inactive, else the slider's gasPer.
    static float GasPer();

    Platform::Ref<Platform::RectTransform> rect;
    Platform::Ref<Platform::RectTransform> pressPoint;
    Platform::Ref<Platform::Image> barImage;
    Platform::Ref<InputMapping::TouchButton> touchButton;
    bool isTouch = false;
    float gasPer = 0.0f;

    // Pointer handlers (screen position in the slider's parent space).
    void OnPointerDown(const Platform::Vector2& position);
    void OnDrag(const Platform::Vector2& position);
    void OnPointerUp();
    // The same from the event system: the screen point into the slider's
    // own space (its centre at 0).
    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData&) override { OnPointerUp(); }
    void OnBeginDrag(Platform::PointerEventData&) override {}
    void OnDrag(Platform::PointerEventData& eventData) override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static inline int silderValue = -1;
    static void ResetCache() { silderValue = -1; }

private:
    static inline Platform::Ref<GasSilder> instance;
};
