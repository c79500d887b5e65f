#pragma once
// A button: a click (pointer up over the object it went down on, without a
// drag in between) runs onClick while the button is active and interactable.
// Subclasses may override OnPointerClick or Press.
#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace Platform {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    // Runs onClick when active and interactable.
    virtual void Press();
};

}  // namespace Platform
