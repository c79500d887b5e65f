#pragma once
// The world cameras of the first mission's fly-over: each unit holds a
// camera object placed in the world (off until shown) and the chunk it
// stands in; ShowNext shows them one after another, round and round.
#include "framework/templates/listed_component.h"
#include "platform/core/object.h"

class Chunck;

class GuideCameraUnit : public Tarn::Template::ListedComponent<GuideCameraUnit> {
public:
    Platform::Ref<Platform::GameObject> guideCamera;
    Platform::Ref<Chunck> chunck;
    // The next unit to show; kept across scenes within a run.
    static inline int currentID = 0;

    static void ShowNext();
    static void HideAll();
    void Show();
    void Hide();

protected:
    void OnWake() override;
};
