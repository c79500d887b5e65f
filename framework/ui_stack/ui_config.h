#pragma once
// Scene singleton holding sprites the stack's screens share.
#include <memory>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/ui/sprite.h"

class UIConfig : public Tarn::Template::SingletonComponent<UIConfig> {
public:
    // Indexed by a vehicle's goods-need value (scene data).
    std::vector<std::shared_ptr<Platform::Sprite>> GoodNeedsSprites;
};
