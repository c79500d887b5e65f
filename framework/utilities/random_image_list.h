#pragma once
// RandomImageList: a city picture. On wake it shows the sprite of the city
// last selected on the bus-line map (clamped to the list).
#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class Image;
class Sprite;
}

class RandomImageList : public Platform::Behaviour {
public:
    std::vector<std::shared_ptr<Platform::Sprite>> randomList;
    Platform::Ref<Platform::Image> image;

    void Awake() override;
};
