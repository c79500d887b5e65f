/*
 * Loads the goods table and the order-type weights and makes random draws from them. ReadData
 * fills the catalogue first and then lets the small truck's manager filter it, so both lists share
 * the same goods objects. Goods keep the table's text and work out their types and rarity from it
 * when asked. A goods draw gathers the entries that pass its filter and picks one, while an order
 * type is drawn by weight; both kinds take their numbers from one random stream.
 */
#include "career/data/cn_goods_data_manager.h"

#include "career/data/career_table_text.h"
#include "career/data/career_vehicles.h"
#include "career/data/cn_data_manager.h"
#include "career/data/cn_deparment_marketing_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "framework/utilities/design_table.h"
#include "framework/utilities/game_tool.h"
#include "platform/core/debug.h"
#include "platform/core/random.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"

using Platform::Debug;
using Platform::PlayerPrefs;

namespace {
Platform::RandomStream& Dice() { return Platform::Random::Stream("career"); }

template <class T>
std::shared_ptr<T> PickOne(const std::vector<std::shared_ptr<T>>& list) {
    // Null stands for "nothing to pick", so callers that pass a filtered list need not test it
    // first.
    if (list.empty()) return nullptr;
    // This relies on the integer Range leaving out its upper bound: with 3 entries the valid
    // indexes are 0 to 2.
    return list[Dice().Range(0, static_cast<int>(list.size()))];
}

// Splits a table cell such as "a,b" into its entries. An empty cell means no entries and is
// answered before the split.
std::vector<std::string> ListField(const std::string& field) {
    if (field.empty()) return {};
    return DesignTable::Split(field, ',');
}
}  // namespace

std::string OrderTypeEnumName(CNOrderType type) {
    // The names stand in the order of the enum values, so a new type needs its name at the same
    // place. A value outside 0 to 7 is shown as its number.
    static const char* const names[] = {"Resource", "HeavyIndustry", "Trade", "LightIndustry", "Agricultural", "Culture", "Comprehensive", "Count"};
    const int i = static_cast<int>(type);
    return i >= 0 && i <= 7 ? names[i] : std::to_string(i);
}

std::string GoodsRarityEnumName(CNGoodsRarity rarity) {
    static const char* const names[] = {"Normal", "Uncommon", "Rare", "Count"};
    const int i = static_cast<int>(rarity);
    return i >= 0 && i <= 3 ? names[i] : std::to_string(i);
}

// ---- one kind of goods ----

CNOrderType CNGoodsDataManager::GoodsDataUnit::OrderType() {
    // Count means "not worked out yet". GetOrderType never answers Count, so the text is searched
    // once and later changes to orderTypeName have no effect.
    if (orderType == CNOrderType::Count) orderType = CNOrderDataManager::GetOrderType(orderTypeName);
    return orderType;
}

// The other kinds must match the whole text; the dangerous kind is only searched for, because its
// level is written in the same cell. The text is read anew at each call, and code that needs
// dangerousLevel must call this first.
CNGoodsType CNGoodsDataManager::GoodsDataUnit::GoodsType() {
    const std::string& t = goodsTypeName;
    if (t == "紧急货物") return CNGoodsType::Timeable;
    if (t == "贵重货物") return CNGoodsType::Expensive;
    if (t == "易碎货物") return CNGoodsType::Breakable;
    static const std::string kDanger = "危险品";
    if (const size_t at = t.find(kDanger); at != std::string::npos) {
        std::string rest = t;
        // Removing the kind's name leaves the level alone: "危险品3" becomes "3", so dangerousLevel
        // is 3. Both find and size count bytes, so the multi-byte name is cut out whole.
        for (size_t p; (p = rest.find(kDanger)) != std::string::npos;) rest.erase(p, kDanger.size());
        bool ok = false;
        dangerousLevel = DesignTable::Int(rest, ok);
        return CNGoodsType::Dangerous;
    }
    if (t == "超大货物") return CNGoodsType::SuperLarge;
    if (t == "绿通货物") return CNGoodsType::Green;
    return CNGoodsType::Normal;
}

CNGoodsRarity CNGoodsDataManager::GoodsDataUnit::GoodsRarity() const {
    // Any text other than these two, an empty one included, counts as normal rarity.
    if (rarity == "稀有") return CNGoodsRarity::Uncommon;
    if (rarity == "罕见") return CNGoodsRarity::Rare;
    return CNGoodsRarity::Normal;
}

// Urgent and breakable goods score 3, expensive ones 2 and the rest 1, dangerous and oversized
// goods included. Since it goes through GoodsType, it may also set dangerousLevel.
int CNGoodsDataManager::GoodsDataUnit::GoodsDifficultyScore() {
    const CNGoodsType type = GoodsType();
    if (type == CNGoodsType::Timeable || type == CNGoodsType::Breakable) return 3;
    if (type == CNGoodsType::Expensive) return 2;
    return 1;
}

bool CNGoodsDataManager::GoodsDataUnit::CanReflash() const { return CNPlayerDataManager::CompanyLevel() >= unlockLevel; }

// Having the trailer is not enough: the company level must also have reached the trailer's own
// unlock level.
bool CNGoodsDataManager::GoodsDataUnit::TrailCanUse() const {
    const auto trailer = CareerVehicle::TrailerByName(trailerTypeName);
    return CNPlayerDataManager::CompanyLevel() >= trailer.unlockLevel && trailer.owned;
}

bool CNGoodsDataManager::GoodsDataUnit::HaveFind() {
    // The store is asked once for each goods object and -1 marks "not asked yet". A reread of the
    // table makes new objects, which ask again.
    if (haveFindInt == -1) haveFindInt = PlayerPrefs::GetInt("GoodsHaveFind" + goodsID, 0);
    return haveFindInt != 0;
}

void CNGoodsDataManager::GoodsDataUnit::SetHaveFind(bool found) {
    // The copy is set along with the store, so HaveFind answers the new state at once. The key
    // ends in the goods ID; changing an ID in the table loses its found mark.
    haveFindInt = found ? 1 : 0;
    PlayerPrefs::SetInt("GoodsHaveFind" + goodsID, haveFindInt);
    PlayerPrefs::Save();
}

// The rarity is rolled once, before filtering, and no other rarity is tried when none of the
// group's goods fit. Callers must therefore expect null. Without a marketing department the roll
// counts as 0, which is normal rarity.
std::shared_ptr<CNGoodsDataManager::GoodsDataUnit> CNGoodsDataManager::OrderGoodsGroupUnit::GetRandomEnableGoodsUnit() const {
    CNDeparmentMarketingDataManager* marketing = CNDeparmentMarketingDataManager::Instance();
    const auto rarity = static_cast<CNGoodsRarity>(marketing ? marketing->GetRandomRarityType() : 0);
    std::vector<std::shared_ptr<GoodsDataUnit>> candidates;
    for (const auto& goods : goodsDataList)
        if (goods->CanReflash() && goods->GoodsRarity() == rarity) candidates.push_back(goods);
    if (candidates.empty()) {
        Debug::LogWarning(Platform::Format("没有找到{0}类型 {1}级别 可用的货物", OrderTypeEnumName(orderType), GoodsRarityEnumName(rarity)));
        return nullptr;
    }
    return PickOne(candidates);
}

// ---- the catalogue ----

CNGoodsDataManager* CNGoodsDataManager::Instance() {
    CNDataManager* hub = CNDataManager::Instance();
    return hub ? hub->goodsDataManager.get() : nullptr;
}

void CNGoodsDataManager::ReadData() {
    // The catalogue must come first, as the small truck's list is picked out of it; the other way
    // round it would hold the goods of the previous read.
    ReadGoodsData();
    if (cityGoodsDataManager) cityGoodsDataManager->ReadGoodsData(*this);
}

void CNGoodsDataManager::ReadGoodsData() {
    orderGoodsGroupUnitList.clear();
    // Group i belongs to order type i, which lets GetOrderGoodsGroupUnit use the type as an index.
    for (int i = 0; i < CNOrderDataManager::OrderTypeCount; ++i) {
        OrderGoodsGroupUnit group;
        group.orderType = static_cast<CNOrderType>(i);
        orderGoodsGroupUnitList.push_back(group);
    }
    goodsDataList.clear();
    // Cells are taken by position, so the column order of the table is fixed: a column put in the
    // middle would shift all the fields after it.
    for (const auto& f : DesignTable::Rows(CareerTableText(goodsListFile, kGoodsPath, "CNGoodsDataManager"), 12, "goods")) {
        // A new object for each row means that goods still held from an earlier read stay alive
        // but are no longer part of the catalogue.
        auto goods = std::make_shared<GoodsDataUnit>();
        goods->goodsID = f[0];
        goods->goodsName = f[1];
        goods->orderTypeName = f[2];
        goods->needTruckID = f[3];
        goods->goodsTypeName = f[4];
        goods->fromLogisticsCenterTypeList = ListField(f[5]);
        goods->fromLogisticsCenterRemoveList = ListField(f[6]);
        goods->toLogisticsCenterTypeList = ListField(f[7]);
        goods->toLogisticsCenterRemoveList = ListField(f[8]);
        goods->baseExpenses = GameTool::SaftyStringToFloat(f[9]);
        bool ok = false;
        goods->weight = DesignTable::Int(f[10], ok);
        goods->timeCoefficient = GameTool::SaftyStringToFloat(f[11]);
        goodsDataList.push_back(goods);
    }
}

std::shared_ptr<CNGoodsDataManager::GoodsDataUnit> CNGoodsDataManager::GetGoodsDataByID(const std::string& id) const {
    // If two rows share an ID, the first one in the table is found.
    for (const auto& goods : goodsDataList)
        if (goods->goodsID == id) return goods;
    Debug::LogWarning(Platform::Format("ID{0}的货物没有找到", id));
    return nullptr;
}

// A type past the end is logged and answered with the first group: Count is 7, beyond the six
// groups. Null comes back only before the table has been read. The pointer goes into the list, so
// it must not be kept across a reread.
CNGoodsDataManager::OrderGoodsGroupUnit* CNGoodsDataManager::GetOrderGoodsGroupUnit(CNOrderType type) {
    if (orderGoodsGroupUnitList.empty()) return nullptr;
    const int i = static_cast<int>(type);
    if (i < 0 || i >= static_cast<int>(orderGoodsGroupUnitList.size())) {
        Debug::LogError(Platform::Format("{0}越界了", OrderTypeEnumName(type)));
        return &orderGoodsGroupUnitList[0];
    }
    return &orderGoodsGroupUnitList[i];
}

// Goods must be unlocked by company level and pass the player's own check; with no player data the
// level alone decides. When nothing passes, the easy goods are used instead.
std::shared_ptr<CNGoodsDataManager::GoodsDataUnit> CNGoodsDataManager::GetRandomEnableGoodsDataUnit() const {
    std::vector<std::shared_ptr<GoodsDataUnit>> candidates;
    CNPlayerDataManager* player = CNPlayerDataManager::Instance();
    for (const auto& goods : goodsDataList)
        if (goods->CanReflash() && (!player || player->CheckGoodsIsEnable(*goods))) candidates.push_back(goods);
    if (candidates.empty()) return GetRandomEasyGoodsDataUnit();
    return PickOne(candidates);
}

std::shared_ptr<CNGoodsDataManager::GoodsDataUnit> CNGoodsDataManager::GetRandomEasyGoodsDataUnit() const {
    std::vector<std::shared_ptr<GoodsDataUnit>> candidates;
    for (const auto& goods : goodsDataList)
        if (goods->unlockLevel == 0 && goods->TrailCanUse() && goods->GoodsType() == CNGoodsType::Normal) candidates.push_back(goods);
    if (candidates.empty()) {
        if (goodsDataList.empty()) Debug::LogError("CNGoodsDataManager: the goods table is empty, no goods to give");
        // With no easy goods, the first row of the table is given whatever its level or trailer,
        // so a filled table always yields something.
        return goodsDataList.empty() ? nullptr : goodsDataList.front();
    }
    return PickOne(candidates);
}

std::vector<std::shared_ptr<CNGoodsDataManager::GoodsDataUnit>> CNGoodsDataManager::GetGoodsListByTruckID(const std::string& id) const {
    std::vector<std::shared_ptr<GoodsDataUnit>> out;
    for (const auto& goods : goodsDataList)
        if (goods->needTruckID == id) out.push_back(goods);
    return out;
}

// ---- the small truck's goods ----

CNCityGoodsDataManager* CNCityGoodsDataManager::Instance() {
    CNGoodsDataManager* goods = CNGoodsDataManager::Instance();
    return goods ? goods->cityGoodsDataManager.get() : nullptr;
}

void CNCityGoodsDataManager::ReadGoodsData(const CNGoodsDataManager& goods) {
    goodsDataList.clear();
    // Only the pointer is copied: a found mark or dangerousLevel set through one list shows in the
    // other.
    for (const auto& unit : goods.goodsDataList)
        if (unit->IsSmallTruckGoods()) goodsDataList.push_back(unit);
}

// Searches the small truck's goods only, so an ID known to the full catalogue can be missing here.
std::shared_ptr<CNGoodsDataManager::GoodsDataUnit> CNCityGoodsDataManager::GetGoodsDataByID(const std::string& id) const {
    for (const auto& goods : goodsDataList)
        if (goods->goodsID == id) return goods;
    Debug::LogWarning(Platform::Format("ID{0}的货物没有找到", id));
    return nullptr;
}

std::shared_ptr<CNGoodsDataManager::GoodsDataUnit> CNCityGoodsDataManager::GetRandomGoodsDataUnit() const {
    if (goodsDataList.empty()) Debug::LogError("CNCityGoodsDataManager: no goods for the small truck");
    return PickOne(goodsDataList);
}

// ---- order-type weights ----

CNOrderDataManager* CNOrderDataManager::Instance() {
    CNDataManager* hub = CNDataManager::Instance();
    return hub ? hub->orderDataManager.get() : nullptr;
}

void CNOrderDataManager::ReadProbablityData() {
    orderProbablityList.clear();
    // The bound is inclusive, unlike the one for the goods groups: types 0 to 6 each get a unit,
    // Comprehensive too.
    for (int i = 0; i <= OrderTypeCount; ++i) {
        OrderProbablityUnit unit;
        unit.orderType = static_cast<CNOrderType>(i);
        orderProbablityList.push_back(unit);
    }
    const std::string text = DesignTable::Normalise(CareerTableText(probablityDataFile, kWeightPath, "CNOrderDataManager"));
    const auto rows = DesignTable::Split(text, '\n');
    // Row j holds the weights for a city of type j. An empty row is skipped but still counted, so
    // later rows keep their types; rows past the seventh are not read.
    for (size_t j = 0; j < rows.size() && j < orderProbablityList.size(); ++j) {
        // A line break after the last row is no row of its own.
        if (rows[j].empty()) continue;
        // Field k is the weight of order type k.
        for (const auto& field : DesignTable::Split(rows[j], ';'))
            orderProbablityList[j].probablityList.push_back(GameTool::SaftyStringToFloat(field));
    }
}

const CNOrderDataManager::OrderProbablityUnit* CNOrderDataManager::GetProbablityUnit(CNOrderType type) const {
    const int i = static_cast<int>(type);
    // Null for Count and for any type while the weights are unread.
    if (i < 0 || i >= static_cast<int>(orderProbablityList.size())) return nullptr;
    return &orderProbablityList[i];
}

CNOrderType CNOrderDataManager::GetCityRandomOrderType(CNOrderType type) const {
    const OrderProbablityUnit* unit = GetProbablityUnit(type);
    // Without a unit for the type, the city simply gets orders of its own type.
    return unit ? unit->GetRanodmOrderType() : type;
}

// Takes the weights off the drawn number until it is used up. With weights 2, 1, 1 and a draw of
// 2.5, the first leaves 0.5 and the second -0.5, so type 1 is chosen. The weights need not add up
// to 1.
CNOrderType CNOrderDataManager::OrderProbablityUnit::GetRanodmOrderType() const {
    float sum = 0.0f;
    for (float w : probablityList) sum += w;
    float r = Dice().Range(0.0f, sum);
    for (size_t i = 0; i < probablityList.size(); ++i) {
        r -= probablityList[i];
        if (r <= 0.0f) return static_cast<CNOrderType>(i);
    }
    // Reached when the row has no weights, or when rounding leaves a trace above zero after the
    // last one: the unit's own type is the answer.
    return orderType;
}

std::string CNOrderDataManager::OrderTypeName(CNOrderType type) {
    switch (type) {
        case CNOrderType::Resource: return "资源";
        case CNOrderType::HeavyIndustry: return "重工业";
        case CNOrderType::Trade: return "贸易";
        case CNOrderType::LightIndustry: return "轻工业";
        case CNOrderType::Agricultural: return "农副";
        case CNOrderType::Culture: return "养殖";
        case CNOrderType::Comprehensive: return "综合";
        default: return "";
    }
}

// Looks for a type name anywhere in the text, so extra words around it do no harm. If several
// names occur, the lowest type value wins; if none does, the goods count as Comprehensive.
CNOrderType CNOrderDataManager::GetOrderType(const std::string& text) {
    for (int i = 0; i <= 6; ++i)
        if (text.find(OrderTypeName(static_cast<CNOrderType>(i))) != std::string::npos) return static_cast<CNOrderType>(i);
    return CNOrderType::Comprehensive;
}
