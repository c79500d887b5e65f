/*
 * Prices customisation items in money, diamonds or painting cards, and settles the cart of a
 * painted car. GamePriceData sends its calls by type to the player data or to PaintingCardData,
 * which keeps card counts in PlayerPrefs. For the cart, Items gathers what is still to be paid,
 * Total and CardTotals split it by currency, and PayAll checks those sums before it takes anything
 * and unlocks the items.
 */
#include "customisation/painting_cart.h"

#include <algorithm>

#include "career/data/cn_player_data_manager.h"
#include "customisation/car_painting_data.h"
#include "customisation/customisation_database.h"
#include "customisation/painting_card_manager.h"
#include "platform/storage/player_prefs.h"

using Platform::PlayerPrefs;

int GamePriceData::Count() const {
    switch (type) {
        case PriceType::Money: return CNPlayerDataManager::Money();
        case PriceType::Diamond: return CNPlayerDataManager::Diamonds();
        case PriceType::Card: return PaintingCardData::Count(cardId);
    }
    return 0;
}

void GamePriceData::AddCount(int amount) const {
    switch (type) {
        case PriceType::Money: CNPlayerDataManager::AddMoney(amount); break;
        case PriceType::Diamond: CNPlayerDataManager::AddDiamond(amount); break;
        case PriceType::Card: PaintingCardData::AddCount(cardId, amount); break;
    }
}

bool GamePriceData::CheckCanBuy() const {
    switch (type) {
        case PriceType::Money: return CNPlayerDataManager::CheckCanBuyMoney(value);
        case PriceType::Diamond: return CNPlayerDataManager::CheckCanBuyDiamond(value);
        // A negative price is refused, because CheckAndPay would subtract it and so hand out
        // cards.
        case PriceType::Card: return value >= 0 && PaintingCardData::Count(cardId) >= value;
    }
    return false;
}

bool GamePriceData::CheckAndPay() const {
    switch (type) {
        case PriceType::Money: return CNPlayerDataManager::CheckAndPayMoney(value);
        case PriceType::Diamond: return CNPlayerDataManager::CheckAndPayDiamond(value);
        case PriceType::Card:
            // Cards have no payment call of their own in the player data, so the check and the
            // deduction are done here; a refusal leaves the count untouched.
            if (!CheckCanBuy()) return false;
            PaintingCardData::AddCount(cardId, -value);
            return true;
    }
    return false;
}

int PaintingCardData::Count(const std::string& cardId) {
    // Before anything is stored the player holds the kind's default count.
    const PaintingCardKind* kind = PaintingCardManager::Shipped().GetCard(cardId);
    // A stored negative number or a negative default reads as 0, and a card id absent from the
    // shipped table defaults to 0.
    return std::max(0, PlayerPrefs::GetInt("PaintingCardData" + cardId + "count", kind ? kind->defaultCount : 0));
}

void PaintingCardData::AddCount(const std::string& cardId, int amount) {
    // Starts from Count, so the default is included in the first write and from then on the stored
    // number rules. With a default of 2, nothing stored and amount -5, the sum is -3 and 0 is
    // stored.
    PlayerPrefs::SetInt("PaintingCardData" + cardId + "count", std::max(0, Count(cardId) + amount));
}

std::vector<PaintingCartItem> PaintingCart::Items(const CarPaintingData& data) {
    std::vector<PaintingCartItem> items;
    // Skips owned items and ids already in the list, so a part used four times is charged once.
    // Without a card id the price is in money.
    auto add = [&](const std::string& id, const std::string& name, int price, const std::string& cardId = "") {
        if (CarPaintingDataManager::IsOwned(id, price)) return;
        for (const auto& i : items)
            if (i.itemId == id) return;
        items.push_back({id, name, price, cardId});
    };
    const Database& db = Database::Shipped();
    if (const MaterialData* m = data.BodyMaterial()) add(m->ID, m->descriptionName, m->price);
    // Only the wrap and the parts pass on a card id; the finish and the decals are priced in
    // money. Ids the database does not know add nothing.
    if (const WrapData* w = db.GetWrapData(data.WrapId())) add(w->ID, w->descriptionName, w->price, w->priceCard);
    for (const BlueprintRuntimeRowData& row : data.runtimeData.itemBlueprintRowDatas)
        if (const ItemEntityData* e = db.GetItemEntityData(row.itemEntityId))
            add(e->ID, e->descriptionName, e->price, e->priceCard);
    for (const DecalStoreRowData& row : data.runtimeData.decalStoreData.rowDatas) {
        const DecalData* d = db.GetDecalData(row.decalId);
        // A decal row may name a sticker instead, so stickers are searched when no decal matches.
        if (!d) d = db.GetStickerData(row.decalId);
        if (d) add(d->ID, d->descriptionName, d->price);
    }
    return items;
}

int PaintingCart::Total(const std::vector<PaintingCartItem>& items) {
    int total = 0;
    for (const auto& i : items)
        if (i.cardId.empty()) total += i.price;
    return total;
}

// Merges prices per card kind. Items costing 3 of card A, 500 in money, 2 of B and 4 of A give A 7
// and B 2.
std::vector<GamePriceData> PaintingCart::CardTotals(const std::vector<PaintingCartItem>& items) {
    std::vector<GamePriceData> out;
    for (const auto& i : items) {
        if (i.cardId.empty()) continue;
        auto it = std::find_if(out.begin(), out.end(), [&](const GamePriceData& p) { return p.cardId == i.cardId; });
        if (it == out.end()) {
            GamePriceData p;
            p.type = PriceType::Card;
            p.cardId = i.cardId;
            out.push_back(p);
            // push_back may move the storage, so the iterator is taken afresh before the price is
            // added.
            it = out.end() - 1;
        }
        it->value += i.price;
    }
    return out;
}

PaintingCart::PayResult PaintingCart::PayAll(const CarPaintingData& data) {
    const std::vector<PaintingCartItem> items = Items(data);
    if (items.empty()) return PayResult::NothingToPay;
    // Checking merged totals matters when items share a kind: a player with 5 cards could afford
    // prices of 3 and 4 singly, but not the 7 they come to.
    const std::vector<GamePriceData> cards = CardTotals(items);
    // Every card kind is checked before anything is taken: a short kind
    // leaves the money and the other cards where they were.
    for (const GamePriceData& c : cards)
        if (!c.CheckCanBuy()) return PayResult::ShortOfCards;
    GamePriceData money;
    money.type = PriceType::Money;
    money.value = Total(items);
    // A cart paid only in cards has a money total of 0 and skips the money check and payment.
    if (money.value > 0 && !money.CheckCanBuy()) return PayResult::ShortOfMoney;
    bool paid = false;
    // The currencies and what they buy reach the store together.
    PlayerPrefs::Together([&] {
        // Money goes first: if its payment is refused, the lambda ends before cards are taken or
        // items unlocked, and paid stays false.
        if (money.value > 0 && !money.CheckAndPay()) return;
        // CardTotals lists a kind once, so taking one kind does not upset the check already made
        // for another.
        for (const GamePriceData& c : cards) c.CheckAndPay();
        for (const auto& i : items) CarPaintingDataManager::SetItemIsUnlock(i.itemId, true);
        paid = true;
    });
    return paid ? PayResult::Paid : PayResult::ShortOfMoney;
}
