/*
 * Looks up driver heads by index, answering null for an index outside the list.
 */
#include "career/screens/ui_resources_config.h"

#include "platform/ui/sprite.h"

namespace {
UIResourcesConfig::SpriteRef At(const std::vector<UIResourcesConfig::SpriteRef>& list, int id) {
    if (id < 0 || id >= static_cast<int>(list.size())) return nullptr;
    return list[id];
}
}  // namespace

UIResourcesConfig::SpriteRef UIResourcesConfig::GetMaleHead(int id) const { return At(maleHeadList, id); }

UIResourcesConfig::SpriteRef UIResourcesConfig::GetFemaleHead(int id) const { return At(femaleHeadList, id); }

UIResourcesConfig::SpriteRef UIResourcesConfig::GetHeadSprite(int id) const {
    // With 10 male heads, id 12 gives female head 2. A negative id takes the male branch and gives
    // null there.
    const int males = static_cast<int>(maleHeadList.size());
    return id < males ? GetMaleHead(id) : GetFemaleHead(id - males);
}
