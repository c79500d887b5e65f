/*
 * Keeps the lottery's prize list and the player's stored spins. ReadData parses the table and then
 * drops decal prizes that are no longer locked, GetRandomItem draws by weight, and GetReward pays
 * the prize out and removes a won decal from the list. Drawn prizes are pointers into itemList, so
 * they must be used before the next ReadData or RemoveItem. Drawing does not use up a spin; the
 * count is changed separately.
 */
#include "customisation/shop/lottery_data_manager.h"

#include <algorithm>

#include "career/data/cn_player_data_manager.h"
#include "customisation/car_painting_data.h"
#include "customisation/customisation_database.h"
#include "framework/utilities/design_table.h"
#include "platform/core/debug.h"
#include "platform/core/random.h"
#include "platform/storage/player_prefs.h"

using Platform::PlayerPrefs;

namespace {
constexpr const char* kSpinsKey = "PlayerLotteryTime";
}  // namespace

// The name decides the type: two fixed names mean currency, and any other is taken as a decal ID,
// which InitDecalData looks up.
LotteryItemType LotteryItemData::itemType() const {
    if (showName == "钞票") return LotteryItemType::Money;
    if (showName == "勋章") return LotteryItemType::Diamond;
    return LotteryItemType::Decal;
}

int LotteryItemData::itemLevel() const {
    if (colorString == "蓝") return 1;
    if (colorString == "紫") return 2;
    if (colorString == "金") return 3;
    // An unknown colour gives level 0, below the three named ones.
    return 0;
}

void LotteryItemData::GetReward() const {
    switch (itemType()) {
        case LotteryItemType::Money:
            CNPlayerDataManager::AddMoney(count);
            break;
        case LotteryItemType::Diamond:
            CNPlayerDataManager::AddDiamond(count);
            break;
        case LotteryItemType::Decal:
            if (decalData) CarPaintingDataManager::SetItemIsUnlock(decalData->ID, true);
            // Takes the decal out so it cannot be drawn again, while money and diamond prizes
            // stay. If this prize sits in itemList, the call may destroy or overwrite it, so no
            // member may be read afterwards.
            if (LotteryDataManager* manager = LotteryDataManager::Instance()) manager->RemoveItem(*this);
            break;
    }
}

// A player with nothing stored starts with 3 spins, and a stored negative number reads as 0.
int LotteryDataManager::PlayerLotteryTime() { return std::max(0, PlayerPrefs::GetInt(kSpinsKey, 3)); }

void LotteryDataManager::SetPlayerLotteryTime(int value) {
    PlayerPrefs::SetInt(kSpinsKey, std::max(0, value));
    PlayerPrefs::Save();
}

void LotteryDataManager::AddPlayerLotteryTime(int count) {
    // Added in 64 bits so that a large count cannot overflow int before the clamp. With 2 spins
    // and count -5 the sum is -3 and 0 is stored; sums above INT32_MAX stop there.
    const long long next = static_cast<long long>(PlayerLotteryTime()) + count;
    SetPlayerLotteryTime(static_cast<int>(std::clamp<long long>(next, 0, INT32_MAX)));
}

std::vector<LotteryItemData> LotteryDataManager::ReadRows(const std::string& text) {
    std::vector<LotteryItemData> out;
    // The columns are name, count, weight and colour, in that order.
    for (const DesignTable::Row& f : DesignTable::Rows(text, 4, "lottery prizes")) {
        bool okCount = false, okWeight = false;
        LotteryItemData item;
        item.showName = f[0];
        item.count = DesignTable::Int(f[1], okCount);
        item.appearPer = DesignTable::Int(f[2], okWeight);
        item.colorString = f[3];
        // A negative weight would raise the remaining roll in GetRandomItem instead of lowering
        // it, so such a row is dropped; weight 0 is allowed.
        if (!okCount || !okWeight || item.appearPer < 0) {
            Platform::Debug::LogError("lottery prizes: a row dropped: " + f[0] + ";" + f[1] + ";" + f[2]);
            continue;
        }
        out.push_back(item);
    }
    return out;
}

// Returns the lottery decals that are still locked, in database order. The pointers refer to
// entries of the shipped database.
std::vector<const DecalData*> LotteryDataManager::UnlockLotteryDecalList() {
    std::vector<const DecalData*> out;
    for (const DecalData& decal : Database::Shipped().decalDatas)
        if (decal.getType == DecalGetType::Lottery && !CarPaintingDataManager::GetItemIsUnlock(decal.ID))
            out.push_back(&decal);
    return out;
}

void LotteryDataManager::Awake() {
    // The first manager to wake stays the instance; later ones do not replace it. The prizes are
    // not loaded here, so ReadData has to be called separately.
    if (!instance) instance = this;
}

void LotteryDataManager::ReadData() {
    itemList.clear();
    if (dataFile) {
        itemList = ReadRows(dataFile->text);
    } else {
        Platform::Debug::LogError("lottery prizes: no prize table set");
    }
    // Runs after the rows are in, since it links and prunes them. Decals unlocked earlier
    // therefore do not come back on a reload.
    InitDecalData(UnlockLotteryDecalList());
}

void LotteryDataManager::InitDecalData(const std::vector<const DecalData*>& locked) {
    // Goes from the back so that erasing an entry shifts only those already visited. The test
    // before the decrement ends the loop at 0 without wrapping the unsigned index.
    for (size_t n = itemList.size(); n-- > 0;) {
        LotteryItemData& item = itemList[n];
        if (item.itemType() != LotteryItemType::Decal) continue;
        auto found = std::find_if(locked.begin(), locked.end(),
                                  [&](const DecalData* d) { return d && d->ID == item.showName; });
        if (found != locked.end()) {
            item.decalData = *found;
        } else {
            itemList.erase(itemList.begin() + static_cast<std::ptrdiff_t>(n));
        }
    }
}

const LotteryItemData* LotteryDataManager::GetRandomItem(Platform::RandomStream& dice) const {
    if (itemList.empty()) return nullptr;
    long long total = 0;
    for (const LotteryItemData& item : itemList) total += item.appearPer;
    // The total is summed in 64 bits and capped because Range takes int. If all weights are 0 the
    // roll is 0 and the first prize is returned.
    long long r = total > 0 ? dice.Range(0, static_cast<int>(std::min<long long>(total, INT32_MAX))) : 0;
    for (const LotteryItemData& item : itemList) {
        // With weights 10, 30 and 60, a roll of 25 leaves 15 after the first prize and -15 after
        // the second, so the second is drawn.
        r -= item.appearPer;
        if (r <= 0) return &item;
    }
    return &itemList.front();
}

const LotteryItemData* LotteryDataManager::GetRandomItem() const {
    return GetRandomItem(Platform::Random::Stream("lottery"));
}

void LotteryDataManager::RemoveItem(const LotteryItemData& item) {
    // Currency prizes can be won repeatedly, so they are left in place.
    if (item.itemType() != LotteryItemType::Decal) return;
    // A copy: item may be one of the prizes being removed.
    const std::string name = item.showName;
    // Removes all rows with this name, so a decal listed twice in the table is gone after one win.
    itemList.erase(std::remove_if(itemList.begin(), itemList.end(),
                                  [&](const LotteryItemData& i) { return i.showName == name; }),
                   itemList.end());
}
