#pragma once
// Prices of customisation items and the painting cart: what the working
// copy uses that is not owned yet, its total, and the payment that takes the
// money (through the career's payment) and unlocks the items in one store
// transaction.
#include <string>
#include <vector>

class CarPaintingData;

enum class PriceType { Money = 0, Diamond = 1, Card = 2 };

// A price in money ("Money"), premium currency ("Diamond") or painting
// cards of one kind.
class GamePriceData {
public:
    PriceType type = PriceType::Money;
    int value = 0;
    std::string cardId;  // for PriceType::Card

    // What the player holds of this currency.
    int Count() const;
    void AddCount(int amount) const;
    // Enough of it (the shortage popup otherwise, for money and diamonds).
    bool CheckCanBuy() const;
    // The check; when it passes the price is taken and the answer is true.
    bool CheckAndPay() const;
};

// Painting cards: "PaintingCardData" + id + "count" in the key-value store.
class PaintingCardData {
public:
    static int Count(const std::string& cardId);
    static void AddCount(const std::string& cardId, int amount);
};

struct PaintingCartItem {
    std::string itemId;
    std::string name;
    int price = 0;
    std::string cardId;  // paid in these painting cards; empty: in money
};

class PaintingCart {
public:
    // The not-owned priced items the working copy uses, each once, in the
    // order they appear (the finish, the wrap, the parts, then the decals).
    static std::vector<PaintingCartItem> Items(const CarPaintingData& data);
    // The money total (items paid in cards are not in it).
    static int Total(const std::vector<PaintingCartItem>& items);
    // What is owed in each card kind, in the order the kinds first appear.
    static std::vector<GamePriceData> CardTotals(const std::vector<PaintingCartItem>& items);
    enum class PayResult { Paid, NothingToPay, ShortOfMoney, ShortOfCards };
    // Pays the money total and every card total and unlocks every item,
    // together; nothing changes when any of them is short.
    static PayResult PayAll(const CarPaintingData& data);
    static bool Pay(const CarPaintingData& data) {
        const PayResult r = PayAll(data);
        return r == PayResult::Paid || r == PayResult::NothingToPay;
    }
};
