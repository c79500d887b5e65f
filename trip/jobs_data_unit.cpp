/*
 * Answers questions about one job from its own fields and keeps its finished flag in PlayerPrefs,
 * under a name built from Key().
 */
#include "trip/jobs_data_unit.h"

#include "career/data/player_xp_manager.h"
#include "vehicle/tc_vehicle_catalogue.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/sprite.h"

// The parts are joined without separators: goods "A" from "B" to "C" as a main job gives
// "ABCTrue". Stored finished flags hang on this exact text, so a change of its format loses them.
std::string JobsDataUnit::Key() const { return goodsName + fromCity + toCity + (isMain ? "True" : "False"); }

bool JobsDataUnit::IsFinish() const { return Platform::PlayerPrefs::GetInt("IsFinish" + Key(), 0) != 0; }

void JobsDataUnit::SetIsFinish(bool finished) {
    Platform::PlayerPrefs::SetInt("IsFinish" + Key(), finished ? 1 : 0);
    Platform::PlayerPrefs::Save();
}

bool JobsDataUnit::IsUnlock() const {
    PlayerXPManager* xp = PlayerXPManager::Instance();
    // Without the experience manager only jobs that ask for level 0 or below are open.
    if (!xp) return unlockLevel <= 0;
    return xp->CurrentLevel() >= unlockLevel || unlockLevel <= 0;
}

JobsDataUnit::JobGoodsType JobsDataUnit::jobGoodsType() const {
    if (goodsType == "及时送达") return JobGoodsType::Timeable;
    if (goodsType == "易碎货物") return JobGoodsType::Breakable;
    if (goodsType == "贵重货物") return JobGoodsType::Expensive;
    // An unknown or empty goods type counts as Normal.
    return JobGoodsType::Normal;
}

float JobsDataUnit::JobGoodsWeight() const {
    if (isMain || TCVehicleCatalogue::truckList().empty()) return static_cast<float>(passengerCount);
    auto truck = TCVehicleCatalogue::CurrentTruckData();
    return truck ? truck->LoadCapacity : static_cast<float>(passengerCount);
}

std::shared_ptr<Platform::Sprite> JobsDataUnit::GoodsSprite() const {
    return Platform::Sprite::Load("Texture/GoodsMark/" + goodsName);
}

std::shared_ptr<JobsDataUnit> JobsDataUnit::Copy() const {
    auto copy = std::make_shared<JobsDataUnit>();
    copy->isMain = isMain;
    copy->jobName = jobName;
    copy->jobDescribe = jobDescribe;
    copy->goodsName = goodsName;
    copy->goodsType = goodsType;
    copy->fromCity = fromCity;
    copy->toCity = toCity;
    copy->unlockLevel = unlockLevel;
    copy->reward = reward;
    copy->xp = xp;
    copy->truckID = truckID;
    copy->loadTime = loadTime;
    copy->jobNeedTime = jobNeedTime;
    copy->passengerCount = passengerCount;
    copy->distence = distence;
    copy->showTime = showTime;
    return copy;
}

// Converts in place, so it may run once per loaded definition: 2 minutes become 120 seconds, and a
// second call would make them 7200.
void JobsDataUnit::InitValue() {
    loadTime *= 60.0f;
    jobNeedTime *= 60.0f;
    showTime *= 60.0f;
}
