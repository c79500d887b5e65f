/*
 * Declares three managers that lean on each other. The catalogue owns the reading of goods and
 * passes itself to the small truck's manager, which keeps a filtered view of the same objects.
 * Goods turn their order text into a type through the order manager, whose weights then serve to
 * draw types for cities. Call ReadData on the catalogue before any lookup or draw; the order
 * manager reads its weights on waking.
 */
#pragma once
// The career goods catalogue and the random picks made from it, the goods
// of the small truck, and the weights with which a city of each order type
// draws the order type of its next order.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"

// The values serve as indexes into the goods groups, the weight rows and the fields of each row,
// so renumbering them would change what the tables mean.
enum class CNOrderType : int {
    Resource = 0,
    HeavyIndustry = 1,
    Trade = 2,
    LightIndustry = 3,
    Agricultural = 4,
    Culture = 5,
    Comprehensive = 6,
    Count = 7
};
enum class CNGoodsType : int { Normal = 0, Timeable = 1, Expensive = 2, Breakable = 3, Dangerous = 4, SuperLarge = 5, Green = 6, Count = 7 };
// A rarity roll of the marketing department is cast straight to this enum, so the numbers must
// agree with it.
enum class CNGoodsRarity : int { Normal = 0, Uncommon = 1, Rare = 2, Count = 3 };

std::string OrderTypeEnumName(CNOrderType type);
std::string GoodsRarityEnumName(CNGoodsRarity rarity);

class CNCityGoodsDataManager;

class CNGoodsDataManager : public Platform::Behaviour {
public:
    // One row of the goods table plus values worked out from it on demand. It is shared by
    // pointer, so such values are seen by every holder.
    struct GoodsDataUnit {
        std::string goodsID, goodsName, orderTypeName, needTruckID, trailerTypeName, goodsTypeName;
        std::vector<std::string> fromLogisticsCenterTypeList, fromLogisticsCenterRemoveList, toLogisticsCenterTypeList,
            toLogisticsCenterRemoveList;
        int unlockLevel = 0, areaType = 0;
        float baseExpenses = 0.0f;
        int weight = 0;
        float timeCoefficient = 0.0f;
        std::string rarity;
        // Stays 0 until GoodsType has been called on goods of the dangerous kind.
        int dangerousLevel = 0;
        // Count until OrderType has first been asked.
        CNOrderType orderType = CNOrderType::Count;
        // -1 until the store is read, then 0 or 1.
        int haveFindInt = -1;

        CNOrderType OrderType();
        // Also sets dangerousLevel for a dangerous goods type.
        CNGoodsType GoodsType();
        CNGoodsRarity GoodsRarity() const;
        int GoodsDifficultyScore();
        bool CanReflash() const;
        // The truck ID is text, leading zeros included.
        bool IsSmallTruckGoods() const { return needTruckID == "00001"; }
        int TruckMaxDistance() const { return 500; }
        bool TrailCanUse() const;
        bool HaveFind();
        void SetHaveFind(bool found);
    };
    struct OrderGoodsGroupUnit {
        CNOrderType orderType = CNOrderType::Resource;
        std::vector<std::shared_ptr<GoodsDataUnit>> goodsDataList;
        std::shared_ptr<GoodsDataUnit> GetRandomEnableGoodsUnit() const;
    };
    static constexpr const char* kGoodsPath = "career/goods";

    // May be unset; ReadData then fills the catalogue alone.
    Platform::Ref<CNCityGoodsDataManager> cityGoodsDataManager;
    std::shared_ptr<Platform::TextAsset> goodsListFile;
    std::vector<std::shared_ptr<GoodsDataUnit>> goodsDataList;
    std::vector<OrderGoodsGroupUnit> orderGoodsGroupUnitList;

    static CNGoodsDataManager* Instance();
    void ReadData();
    void ReadGoodsData();
    std::shared_ptr<GoodsDataUnit> GetGoodsDataByID(const std::string& id) const;
    OrderGoodsGroupUnit* GetOrderGoodsGroupUnit(CNOrderType type);
    // None only when the table holds no goods.
    std::shared_ptr<GoodsDataUnit> GetRandomEnableGoodsDataUnit() const;
    std::shared_ptr<GoodsDataUnit> GetRandomEasyGoodsDataUnit() const;
    std::vector<std::shared_ptr<GoodsDataUnit>> GetGoodsListByTruckID(const std::string& id) const;
};

class CNCityGoodsDataManager : public Platform::Behaviour {
public:
    std::shared_ptr<Platform::TextAsset> goodsListFile;  // not read
    // The same objects as in the catalogue, replaced as a list at each ReadGoodsData.
    std::vector<std::shared_ptr<CNGoodsDataManager::GoodsDataUnit>> goodsDataList;
    static CNCityGoodsDataManager* Instance();
    void ReadGoodsData(const CNGoodsDataManager& goods);
    std::shared_ptr<CNGoodsDataManager::GoodsDataUnit> GetGoodsDataByID(const std::string& id) const;
    // None (logged) when the list is empty.
    std::shared_ptr<CNGoodsDataManager::GoodsDataUnit> GetRandomGoodsDataUnit() const;
};

class CNOrderDataManager : public Platform::Behaviour {
public:
    struct OrderProbablityUnit {
        CNOrderType orderType = CNOrderType::Resource;
        // Relative weights, one for each order type in enum order.
        std::vector<float> probablityList;
        CNOrderType GetRanodmOrderType() const;
    };
    // Leaves out Comprehensive, whose value is 6: loops over the goods groups stop below this
    // number, while the weight rows include it.
    static constexpr int OrderTypeCount = 6;
    static constexpr const char* kWeightPath = "career/order_type_weights";
    std::shared_ptr<Platform::TextAsset> probablityDataFile;
    std::vector<OrderProbablityUnit> orderProbablityList;

    static CNOrderDataManager* Instance();
    void Awake() override { ReadProbablityData(); }
    void ReadProbablityData();
    // The pointer goes into orderProbablityList and does not outlive a reread of the weights.
    const OrderProbablityUnit* GetProbablityUnit(CNOrderType type) const;
    CNOrderType GetCityRandomOrderType(CNOrderType type) const;
    static std::string OrderTypeName(CNOrderType type);
    static CNOrderType GetOrderType(const std::string& text);
};
