#pragma once
// A title and value row of the order and region information lists; the
// condition row colours both texts green when its condition is met and red
// when not.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Platform {
class Text;
}

class TitleValueGroupUnit : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> titleText;
    Platform::Ref<Platform::Text> valueText;

    void SetTitle(const std::string& text);
    void SetValue(const std::string& text);
    void SetColor(const Platform::Color& color);
};

class TitleValueGroupUnitCondition : public TitleValueGroupUnit {
public:
    bool isComplete = false;
    void SetComplete(bool complete);
};
