#pragma once
// The destination sign on a bus model. Every live sign redraws when the
// vehicle colours are applied or changed.
#include "framework/templates/listed_component.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

class BusPathText : public Tarn::Template::ListedComponent<BusPathText> {
public:
    // The sign's label on the model.
    Platform::Ref<Platform::Text> pathText;

    // Redraws the sign. The line shown comes from the running bus trip; with
    // none the sign keeps what it shows.
    virtual void Reflash() {}

    // Every live sign redraws.
    static void ReflashAll();
};
