#pragma once
// AutoLocalization: a label that shows the localization table's text for
// its authored text. At start it takes its label and the label's text as
// its key; it refreshes at once, once more 0.01 s of game time later and,
// with isUpdate set, every 0.5 s of game time after each refresh (so a
// language change shows within half a second, and not while the game's time
// scale is near zero). On an object without a label it removes itself.
#include <string>

#include "framework/templates/listed_component.h"
#include "platform/core/object.h"

namespace Platform {
class Text;
}

class AutoLocalization : public Tarn::Template::ListedComponent<AutoLocalization> {
public:
    Platform::Ref<Platform::Text> text;
    std::string key;
    bool isUpdate = false;

    void Start() override;
    void Reflash();

    // Reflash on every live instance.
    static void ReflashAll();
    // The AutoLocalization on that label, when there is one, takes newKey as
    // its key and refreshes at once.
    static void ResetKey(Platform::Text* label, const std::string& newKey);
};
