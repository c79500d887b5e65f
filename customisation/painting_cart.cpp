#include "customisation/painting_cart.h"

#include <algorithm>

#include "career/data/cn_player_data_manager.h"
#include "customisation/car_painting_data.h"
#include "customisation/customisation_database.h"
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
        case PriceType::Card: return value >= 0 && PaintingCardData::Count(cardId) >= value;
    }
    return false;
}

bool GamePriceData::CheckAndPay() const {
    switch (type) {
        case PriceType::Money: return CNPlayerDataManager::CheckAndPayMoney(value);
        case PriceType::Diamond: return CNPlayerDataManager::CheckAndPayDiamond(value);
        case PriceType::Card:
            if (!CheckCanBuy()) return false;
            PaintingCardData::AddCount(cardId, -value);
            return true;
    }
    return false;
}

int PaintingCardData::Count(const std::string& cardId) {
    return std::max(0, PlayerPrefs::GetInt("PaintingCardData" + cardId + "count", 0));
}

void PaintingCardData::AddCount(const std::string& cardId, int amount) {
    PlayerPrefs::SetInt("PaintingCardData" + cardId + "count", std::max(0, Count(cardId) + amount));
}

std::vector<PaintingCartItem> PaintingCart::Items(const CarPaintingData& data) {
    std::vector<PaintingCartItem> items;
    auto add = [&](const std::string& id, const std::string& name, int price) {
        if (CarPaintingDataManager::IsOwned(id, price)) return;
        for (const auto& i : items)
            if (i.itemId == id) return;
        items.push_back({id, name, price});
    };
    const Database& db = Database::Shipped();
    if (const MaterialData* m = data.BodyMaterial()) add(m->ID, m->descriptionName, m->price);
    for (const DecalStoreRowData& row : data.runtimeData.decalStoreData.rowDatas) {
        const DecalData* d = db.GetDecalData(row.decalId);
        if (!d) d = db.GetStickerData(row.decalId);
        if (d) add(d->ID, d->descriptionName, d->price);
    }
    return items;
}

int PaintingCart::Total(const std::vector<PaintingCartItem>& items) {
    int total = 0;
    for (const auto& i : items) total += i.price;
    return total;
}

bool PaintingCart::Pay(const CarPaintingData& data) {
    const std::vector<PaintingCartItem> items = Items(data);
    if (items.empty()) return true;
    GamePriceData price;
    price.type = PriceType::Money;
    price.value = Total(items);
    bool paid = false;
    if (!price.CheckCanBuy()) return false;
    // The money and what it buys reach the store together.
    PlayerPrefs::Together([&] {
        paid = price.CheckAndPay();
        if (!paid) return;
        for (const auto& i : items) CarPaintingDataManager::SetItemIsUnlock(i.itemId, true);
    });
    return paid;
}
