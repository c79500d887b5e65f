#pragma once
// Painting cards and the boxes they come from. A card kind is a currency of
// the paint shop (its count in the key-value store, see PaintingCardData);
// a box is opened for its price, or free once its cool-down has run out,
// and draws its number of cards by weighted chance among the kinds that
// name it, each drawn card adding one to its kind's count.
#include <cstdint>
#include <string>
#include <vector>

#include "customisation/painting_cart.h"

namespace Platform {
class RandomStream;
}

enum class PaintingCardType { SprayPaint = 0, Wheel = 1, Item = 2, Door = 3, Materail = 4, Car = 5 };

class PaintingCardConfig {
public:
    static std::string GetName(PaintingCardType type);
};

struct PaintingCardBoxProbability {
    std::string boxId;
    float probability = 1.0f;
};

// One card kind.
struct PaintingCardKind {
    std::string id;
    std::string showName;
    int defaultCount = 0;
    std::vector<PaintingCardBoxProbability> boxProbabilitieList;

    bool ContainBox(const std::string& boxId) const;
    // The weight of the first row naming the box (0 without one).
    float BoxProbability(const std::string& boxId) const;
    // The player's count (defaultCount before anything is stored).
    int Count() const;
    void AddCount(int amount) const;
};

struct PaintingCardBoxData {
    std::string id;
    std::string showName;
    int cardCount = 6;
    GamePriceData priceData;  // priceData.value is the box's price
    int32_t freeCD = 0;       // seconds

    std::string Key() const { return "PaintingCardBoxData" + id; }
    // Unix seconds from which the box opens free (0: never opened).
    int64_t NextFreeTime() const;
    void SetNextFreeTime(int64_t now) const;
    bool isFree(int64_t now) const { return now >= NextFreeTime(); }
};

struct PaintingCardOpening {
    bool opened = false;
    std::vector<const PaintingCardKind*> cards;  // in draw order, each credited
    std::string message;                          // what the player is told when nothing opened
};

class PaintingCardManager {
public:
    std::vector<PaintingCardKind> cardList;
    std::vector<PaintingCardBoxData> boxList;

    // The shipped card kinds and boxes (data/customisation/painting_cards.json).
    static const PaintingCardManager& Shipped();
    // Rows with no id, a negative count or weight, or no box are skipped
    // with a log line naming the file.
    void LoadFromJson(const std::string& text, const std::string& file);
    const PaintingCardBoxData* GetBox(const std::string& id) const;
    const PaintingCardKind* GetCard(const std::string& id) const;

    // The kinds of cardList that name the box, in list order.
    std::vector<const PaintingCardKind*> Candidates(const PaintingCardBoxData& box) const;
    // One weighted draw among the candidates; null (with the error line
    // "未找到随机的部件") when the box has no candidate.
    const PaintingCardKind* GetRandomCardData(const PaintingCardBoxData& box, Platform::RandomStream& random) const;
    // Opens the box: free when it is free at `now` (the cool-down starts
    // again), else paid with its price (nothing when that fails). A box
    // that no card kind names is never paid for nor opened, grants nothing
    // and says so. Every drawn card is credited at once.
    PaintingCardOpening Open(const PaintingCardBoxData& box, int64_t now, Platform::RandomStream& random) const;
};
