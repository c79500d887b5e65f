#pragma once
// A job definition: what the trip needs to know of a job, derived from an
// order (cities, reward, distance, task time) or read from the older
// main-job table, with its job key and its stored finished flag.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/object.h"

namespace Platform {
class Sprite;
class Transform;
}  // namespace Platform

class JobsDataUnit {
public:
    enum class JobGoodsType : int32_t { Normal = 0, Timeable = 1, Breakable = 2, Expensive = 3 };

    bool isMain = false;
    std::string jobName;
    std::string jobDescribe;
    std::string goodsName;
    std::string goodsType;
    int32_t goodsNeed = 0;
    std::string fromCity;
    int32_t fromCityID = 0;
    std::string toCity;
    int32_t toCityID = 0;
    int32_t unlockLevel = 0;
    float reward = 0.0f;
    float xp = 0.0f;
    int32_t giveUpMoney = 0;
    // Catalogue index of the selected vehicle.
    int32_t truckID = 0;
    float loadTime = 0.0f;     // seconds
    float jobNeedTime = 0.0f;  // seconds
    int32_t passengerCount = 0;
    float distence = 0.0f;
    float showTime = 0.0f;  // seconds
    std::string trailerTypeName;
    float giveUpMoneyScale = 0.0f;
    // The start-up's navigation start and end markers.
    Platform::Ref<Platform::Transform> startPoint;
    Platform::Ref<Platform::Transform> endPoint;

    // goodsName + fromCity + toCity + "True" / "False".
    std::string Key() const;
    // "IsFinish" + key is not 0.
    bool IsFinish() const;
    void SetIsFinish(bool finished);
    void Finish() { SetIsFinish(true); }
    void GiveUp() {}
    bool IsUnlock() const;
    bool IsOverLoad() const { return false; }
    JobGoodsType jobGoodsType() const;
    // passengerCount for a main job or without a catalogue; else the
    // selected vehicle's load capacity.
    float JobGoodsWeight() const;
    // "Texture/GoodsMark/" + goodsName.
    std::shared_ptr<Platform::Sprite> GoodsSprite() const;
    bool IsNoGoodsJob() const { return goodsName.empty() || goodsName == "无"; }
    float JobReward() const { return reward; }
    float JobGiveUpMoney() const { return static_cast<float>(giveUpMoney); }
    float JobRewardUnit() const { return reward / distence; }
    // A new definition with the descriptive and numeric fields copied (not
    // the ids, give-up values, trailer type or markers).
    std::shared_ptr<JobsDataUnit> Copy() const;
    // Minutes of a table into seconds.
    void InitValue();
};
