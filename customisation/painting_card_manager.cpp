/*
 * Loads card kinds and boxes from JSON, then opens boxes against the player's stored counts and
 * cool-downs. LoadFromJson reads boxes before cards, because a card's box rows are kept only when
 * they name a loaded box. Open checks that the box has candidates, settles the free or paid
 * opening, then draws with GetRandomCardData and credits the winners. Card counts and free times
 * live in PlayerPrefs under keys built from the ids, so changing an id loses what was stored under
 * it. Lookups and draws hand out pointers into cardList and boxList, which stay valid only while
 * those lists are unchanged.
 */
#include "customisation/painting_card_manager.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/debug.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/storage/player_prefs.h"

using nlohmann::json;
using Platform::Debug;
using Platform::PlayerPrefs;

// Types other than these two yield an empty string, so a caller showing the name has to cope with
// one.
std::string PaintingCardConfig::GetName(PaintingCardType type) {
    switch (type) {
        case PaintingCardType::SprayPaint: return "喷漆卡片";
        case PaintingCardType::Wheel: return "轮胎卡片";
        default: return "";
    }
}

bool PaintingCardKind::ContainBox(const std::string& boxId) const {
    for (const auto& row : boxProbabilitieList)
        if (row.boxId == boxId) return true;
    return false;
}

float PaintingCardKind::BoxProbability(const std::string& boxId) const {
    for (const auto& row : boxProbabilitieList)
        if (row.boxId == boxId) return row.probability;
    return 0.0f;
}

// With nothing stored, this kind's own defaultCount is used; PaintingCardData::Count would take
// the default from the shipped table, which need not hold this kind.
int PaintingCardKind::Count() const {
    const std::string key = "PaintingCardData" + id + "count";
    return PlayerPrefs::HasKey(key) ? PaintingCardData::Count(id) : std::max(0, defaultCount);
}

void PaintingCardKind::AddCount(int amount) const {
    const std::string key = "PaintingCardData" + id + "count";
    // Stores the default first so that the addition starts from this kind's own value. With
    // defaultCount 2 and amount 1, the key is set to 2 and then to 3.
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, defaultCount);
    PaintingCardData::AddCount(id, amount);
}

int64_t PaintingCardBoxData::NextFreeTime() const {
    const std::string text = PlayerPrefs::GetString(Key() + "NextFreeTime", "0");
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    // The whole text must be a number: "12x" stops at the x and is refused. Empty text needs its
    // own test, because there the end pointer already rests on the terminator.
    if (text.empty() || !end || *end != '\0') {
        Debug::LogWarning("card box " + id + ": stored next free time \"" + text + "\" is not a number; free now");
        return 0;
    }
    return static_cast<int64_t>(v);
}

// Written as decimal text, which NextFreeTime parses back. With now 1000 and freeCD 60 it stores
// "1060", and isFree turns true at 1060 itself.
void PaintingCardBoxData::SetNextFreeTime(int64_t now) const {
    PlayerPrefs::SetString(Key() + "NextFreeTime", std::to_string(now + freeCD));
}

const PaintingCardManager& PaintingCardManager::Shipped() {
    // Built once, on the first call. PaintingCardData::Count calls Shipped(), so nothing run
    // inside this initialiser may read card counts, or it would re-enter a static still being
    // built. A missing asset leaves both lists empty.
    static PaintingCardManager m = [] {
        PaintingCardManager d;
        auto asset = Platform::Resources::LoadText("customisation/painting_cards");
        if (!asset)
            Debug::LogError("painting cards missing: customisation/painting_cards.json");
        else
            d.LoadFromJson(asset->text, "customisation/painting_cards.json");
        return d;
    }();
    return m;
}

void PaintingCardManager::LoadFromJson(const std::string& text, const std::string& file) {
    // Clearing comes before parsing, so bad text leaves empty lists, not the previous ones.
    // Pointers handed out earlier are invalid from here on.
    cardList.clear();
    boxList.clear();
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Debug::LogError(file + ": not a JSON object; no painting cards");
        return;
    }
    for (const json& b : root.value("boxes", json::array())) {
        PaintingCardBoxData box;
        // A missing cardCount reads as 0 here, so that row is skipped too. The object test comes
        // first because value() throws on anything else.
        if (!b.is_object() || !b.value("id", json()).is_string() || b.value("cardCount", 0) <= 0 ||
            b.value("payValue", 0) < 0 || b.value("freeCD", 0) < 0) {
            Debug::LogWarning(file + ": card box row skipped: " + b.dump());
            continue;
        }
        box.id = b["id"].get<std::string>();
        box.showName = b.value("showName", box.id);
        box.cardCount = b.value("cardCount", 6);
        // Any price name other than "Diamond" means money.
        box.priceData.type = b.value("price", std::string("Money")) == "Diamond" ? PriceType::Diamond : PriceType::Money;
        box.priceData.value = b.value("payValue", 1);
        box.freeCD = b.value("freeCD", 0);
        boxList.push_back(box);
    }
    for (const json& c : root.value("cards", json::array())) {
        PaintingCardKind kind;
        if (!c.is_object() || !c.value("id", json()).is_string() || c.value("defaultCount", 0) < 0) {
            Debug::LogWarning(file + ": card row skipped: " + c.dump());
            continue;
        }
        kind.id = c["id"].get<std::string>();
        kind.showName = c.value("showName", kind.id);
        kind.defaultCount = c.value("defaultCount", 0);
        for (const json& p : c.value("boxes", json::array())) {
            // A box row without a probability weighs 1. A row that is not an object gets -1, which
            // avoids calling value() on it.
            const float w = p.is_object() ? p.value("probability", 1.0f) : -1.0f;
            // Weights must be finite, since a single infinite one would make the sum of a draw
            // infinite. A bad box row costs the card only that row.
            if (!p.is_object() || !p.value("box", json()).is_string() || !std::isfinite(w) || w < 0.0f ||
                !GetBox(p["box"].get<std::string>())) {
                Debug::LogWarning(file + ": card " + kind.id + ": box row skipped: " + p.dump());
                continue;
            }
            kind.boxProbabilitieList.push_back({p["box"].get<std::string>(), w});
        }
        // A card left without box rows is still kept: GetCard finds it and its count works, but no
        // box can draw it.
        cardList.push_back(kind);
    }
}

const PaintingCardBoxData* PaintingCardManager::GetBox(const std::string& id) const {
    for (const auto& b : boxList)
        if (b.id == id) return &b;
    return nullptr;
}

// With duplicate ids the first row wins.
const PaintingCardKind* PaintingCardManager::GetCard(const std::string& id) const {
    for (const auto& c : cardList)
        if (c.id == id) return &c;
    return nullptr;
}

std::vector<const PaintingCardKind*> PaintingCardManager::Candidates(const PaintingCardBoxData& box) const {
    std::vector<const PaintingCardKind*> out;
    for (const auto& c : cardList)
        if (c.ContainBox(box.id)) out.push_back(&c);
    return out;
}

const PaintingCardKind* PaintingCardManager::GetRandomCardData(const PaintingCardBoxData& box,
                                                              Platform::RandomStream& random) const {
    const auto candidates = Candidates(box);
    if (candidates.empty()) {
        Debug::LogError("未找到随机的部件");
        return nullptr;
    }
    float sum = 0.0f;
    for (const PaintingCardKind* c : candidates) sum += c->BoxProbability(box.id);
    // Walks the weights until the roll is used up. With weights 1 and 3 the sum is 4; a roll of
    // 2.5 leaves 1.5 after the first kind and -1.5 after the second, so the second is drawn.
    float r = random.Range(0.0f, sum);
    for (const PaintingCardKind* c : candidates) {
        r -= c->BoxProbability(box.id);
        if (r <= 0.0f) return c;
    }
    // Reached when float rounding leaves a small positive rest after the last weight; the first
    // candidate then stands in, so a box with candidates still yields a card.
    Debug::LogError("未找到随机的部件");
    return candidates.front();
}

PaintingCardOpening PaintingCardManager::Open(const PaintingCardBoxData& box, int64_t now,
                                             Platform::RandomStream& random) const {
    PaintingCardOpening result;
    // Tested before any payment or cool-down change, so a box that cannot grant anything costs
    // nothing.
    if (Candidates(box).empty()) {
        Debug::LogError("未找到随机的部件");
        result.message = box.showName + "里没有可抽的卡片";
        return result;
    }
    // A free opening touches no currency, and a paid one leaves the stored free time alone.
    if (box.isFree(now)) {
        box.SetNextFreeTime(now);
    } else {
        GamePriceData price = box.priceData;
        if (!price.CheckAndPay()) return result;  // the currency's own popup says why
    }
    result.opened = true;
    for (int i = 0; i < box.cardCount; ++i) {
        // Draws are independent and candidates are not used up, so the same kind can appear
        // several times in result.cards, credited once per appearance.
        const PaintingCardKind* card = GetRandomCardData(box, random);
        if (!card) break;
        card->AddCount(1);
        result.cards.push_back(card);
    }
    return result;
}
