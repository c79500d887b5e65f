#pragma once
// The shared picture and colour table of the career screens: driver heads,
// staff stage and level marks and colours, goods rarity and city task
// colours, task type backs, goods type marks and reward marks, indexed by
// the screens by stage, level, rarity, task type, goods type or reward type.
// The lists have the sizes below until the menu scene sets them.
#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Platform {
class Sprite;
}

class UIResourcesConfig : public Platform::Behaviour {
public:
    using SpriteRef = std::shared_ptr<Platform::Sprite>;

    std::vector<SpriteRef> maleHeadList;
    std::vector<SpriteRef> femaleHeadList;
    std::vector<SpriteRef> staffStageSpriteList = std::vector<SpriteRef>(6);
    std::vector<Platform::Color> staffStageColorList = std::vector<Platform::Color>(6);
    std::vector<SpriteRef> staffLevelMarkSpriteList = std::vector<SpriteRef>(4);
    std::vector<SpriteRef> staffLevelHeadCoverSpriteList = std::vector<SpriteRef>(4);
    std::vector<SpriteRef> staffLevelBackSpriteList = std::vector<SpriteRef>(4);
    std::vector<Platform::Color> staffLevelColorList = std::vector<Platform::Color>(4);
    std::vector<Platform::Color> GoodsRarityColorList = std::vector<Platform::Color>(3);
    std::vector<Platform::Color> CityTaskColorList = std::vector<Platform::Color>(2);
    std::vector<SpriteRef> taskTypePaneBackSpriteList = std::vector<SpriteRef>(5);
    std::vector<SpriteRef> taskTypePopSpriteList = std::vector<SpriteRef>(5);
    std::vector<SpriteRef> goodsTypeMarkList = std::vector<SpriteRef>(7);
    std::vector<SpriteRef> rewardMarkSpriteList = std::vector<SpriteRef>(9);

    // The last instance to wake.
    static UIResourcesConfig* Instance() { return instance.get(); }

    void Awake() override { instance = this; }

    // The head at that index of its list; none at or past the end (and for
    // a negative id).
    SpriteRef GetMaleHead(int id) const;
    SpriteRef GetFemaleHead(int id) const;
    // One run of heads: the male heads, then the female heads; none past
    // both lists.
    SpriteRef GetHeadSprite(int id) const;

private:
    static inline Platform::Ref<UIResourcesConfig> instance;
};
