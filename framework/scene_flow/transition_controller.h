#pragma once
// TransitionController: the screen of the transition scene. Every frame the
// shown progress eases toward the last load progress received (by the
// scaled frame time x 5) and the label, the bar and the truck icon follow it.
#include "framework/templates/singleton_component.h"
#include "platform/core/object.h"

namespace Platform {
class Image;
class RectTransform;
class Text;
}

class TransitionController : public Tarn::Template::SingletonComponent<TransitionController> {
public:
    // Set in the scene.
    Platform::Ref<Platform::RectTransform> canvasRect;  // its width is the truck's run
    Platform::Ref<Platform::Text> title;
    Platform::Ref<Platform::Image> bar;
    Platform::Ref<Platform::Text> progressText;
    Platform::Ref<Platform::RectTransform> truckRect;

    float targetPer = 0.0f;   // the last load progress received, 0..1
    float currentPer = 0.0f;  // the progress shown

    void UpdateProgress(float value) { targetPer = value; }
    void Reflash();

    void Update() override;
};
