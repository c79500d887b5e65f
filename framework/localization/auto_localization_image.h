#pragma once
// AutoLocalizationImage: at start an image shows cnSprite, or enSprite when
// the localization table's language is "English".
#include <memory>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class Image;
class Sprite;
}

class AutoLocalizationImage : public Platform::Behaviour {
public:
    std::shared_ptr<Platform::Sprite> cnSprite;
    std::shared_ptr<Platform::Sprite> enSprite;
    Platform::Ref<Platform::Image> image;

    void Start() override;
};
