#pragma once
// The lottery reel's prizes: the authored prize table (money, premium
// currency or a decal of the paint shop, each with a weight and a rarity
// colour), the weighted draw over the prizes still on offer, and the saved
// spin count. A decal prize is given once: a won decal, and every decal
// already unlocked, leaves the draw.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"

namespace Platform {
class RandomStream;
}
struct DecalData;

enum class LotteryItemType : int { Money = 0, Diamond = 1, Decal = 2 };

struct LotteryItemData {
    std::string showName;
    int32_t count = 0;
    int32_t appearPer = 0;
    std::string colorString;
    // The decal of a decal prize; null otherwise.
    const DecalData* decalData = nullptr;

    // "钞票" money, "勋章" premium currency, any other name a decal's id.
    LotteryItemType itemType() const;
    // "绿" 0, "蓝" 1, "紫" 2, "金" 3, any other text 0.
    int itemLevel() const;
    // Grants the prize: money, premium currency, or the decal unlocked (and
    // taken out of the draw). Call inside the store transaction of the spin.
    void GetReward() const;
};

class LotteryDataManager : public Platform::Behaviour {
public:
    static LotteryDataManager* Instance() { return instance.get(); }

    std::shared_ptr<Platform::TextAsset> dataFile;
    std::vector<LotteryItemData> itemList;

    // Saved spins ("PlayerLotteryTime", 3 for a new player).
    static int PlayerLotteryTime();
    static void SetPlayerLotteryTime(int value);
    // Never below 0.
    static void AddPlayerLotteryTime(int count);

    // One prize a row (showName;count;appearPer;colour); rows with fewer
    // than four fields or a broken number are logged and skipped.
    static std::vector<LotteryItemData> ReadRows(const std::string& text);
    // The decals still locked that are won on the reel.
    static std::vector<const DecalData*> UnlockLotteryDecalList();

    void Awake() override;
    void Start() override { ReadData(); }
    // The table read anew and matched with the locked decals.
    void ReadData();
    // Walks the prizes from the last: a decal prize takes its decal from
    // the list, or leaves the draw when its decal is not there.
    void InitDecalData(const std::vector<const DecalData*>& locked);
    // A prize by weight; null when none is left.
    const LotteryItemData* GetRandomItem(Platform::RandomStream& dice) const;
    const LotteryItemData* GetRandomItem() const;
    // Takes a decal prize out of the draw (other prizes stay).
    void RemoveItem(const LotteryItemData& item);

private:
    static inline Platform::Ref<LotteryDataManager> instance;
};
