#pragma once
// A two-state tab: one object shown while selected, the other while not.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class GameObject;
}

class SelectTipUnit : public Platform::Behaviour {
public:
    Platform::Ref<Platform::GameObject> selectObj;
    Platform::Ref<Platform::GameObject> unselectObj;

    void SetSelect(bool on);
};
