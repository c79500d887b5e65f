#include "career/data/tc_task_data.h"

#include <algorithm>
#include <cmath>

#include "career/data/tc_city_data.h"
#include "career/data/tc_game_config.h"
#include "career/data/tc_logistics_center_data_manager.h"
#include "career/data/tc_vehicle_classes.h"
#include "framework/utilities/design_table.h"
#include "platform/core/debug.h"
#include "platform/text/text_format.h"

namespace {
constexpr float kMissingDistance = 1000000.0f;
}

// ---- text form ----

std::string TCTaskData::DataToString() const {
    return Platform::Format("{0}:{1}:{2}:{3}", static_cast<int32_t>(carType), fromLogisticsCenterID,
                            toLogisticsCenterID, passengerCount);
}

void TCTaskData::StringToData(const std::string& text) {
    const auto parts = DesignTable::Split(text, ':');
    if (parts.size() < 4) return;
    DropCaches();
    int type = 0;
    int passengers = 0;
    if (!Platform::TryParseInt(parts[0], type) || !Platform::TryParseInt(parts[3], passengers)) {
        Platform::Debug::LogWarning("TCTaskData: unreadable order \"" + text + "\", read as no order");
        Clean();
        return;
    }
    carType = static_cast<TCCarType>(type);
    fromLogisticsCenterID = parts[1];
    toLogisticsCenterID = parts[2];
    passengerCount = passengers;
    if (!FromLogisticsCenterData() || !ToLogisticsCenterData()) Clean();
}

void TCTaskData::Clean() {
    fromLogisticsCenterID.clear();
    toLogisticsCenterID.clear();
    DropCaches();
}

void TCTaskData::DropCaches() {
    fromLogisticsCenterData.reset();
    toLogisticsCenterData.reset();
    cityPath.reset();
    logisticsLink.reset();
}

// ---- centres, cities and routes ----

namespace {
std::shared_ptr<TCLogisticsCenterData> ResolveCenter(std::weak_ptr<TCLogisticsCenterData>& cache, const std::string& id) {
    if (auto center = cache.lock()) return center;
    if (id.empty()) return nullptr;
    TCLogisticsCenterDataManager* centers = TCLogisticsCenterDataManager::Instance();
    if (!centers) return nullptr;
    auto center = centers->GetLogisticsCenterDataByID(id);
    if (center) cache = center;
    return center;
}
}  // namespace

std::shared_ptr<TCLogisticsCenterData> TCTaskData::FromLogisticsCenterData() {
    return ResolveCenter(fromLogisticsCenterData, fromLogisticsCenterID);
}

std::shared_ptr<TCLogisticsCenterData> TCTaskData::ToLogisticsCenterData() {
    return ResolveCenter(toLogisticsCenterData, toLogisticsCenterID);
}

void TCTaskData::SetFromLogisticsCenterData(const std::shared_ptr<TCLogisticsCenterData>& center) {
    if (!center) return;
    fromLogisticsCenterData = center;
    fromLogisticsCenterID = center->ID;
}

void TCTaskData::SetToLogisticsCenterData(const std::shared_ptr<TCLogisticsCenterData>& center) {
    if (!center) return;
    toLogisticsCenterData = center;
    toLogisticsCenterID = center->ID;
}

std::shared_ptr<TCCityData> TCTaskData::FromCityData() {
    auto center = FromLogisticsCenterData();
    return center ? center->CityData() : nullptr;
}

std::shared_ptr<TCCityData> TCTaskData::ToCityData() {
    auto center = ToLogisticsCenterData();
    return center ? center->CityData() : nullptr;
}

bool TCTaskData::IsSameCityTask() { return FromCityData() == ToCityData(); }

std::shared_ptr<TCCityPath> TCTaskData::CityPath() {
    if (IsSameCityTask()) {
        cityPath.reset();
        return nullptr;
    }
    if (auto path = cityPath.lock()) return path;
    auto from = FromCityData();
    auto to = ToCityData();
    if (!from || !to) return nullptr;
    auto path = from->GetCityPathFromEndCityID(to->cityID);
    cityPath = path;
    return path;
}

std::shared_ptr<TCLogisticsCenterLinkData> TCTaskData::LogisticsLink() {
    if (!IsSameCityTask()) {
        logisticsLink.reset();
        return nullptr;
    }
    if (auto link = logisticsLink.lock()) return link;
    auto from = FromLogisticsCenterData();
    if (!from) return nullptr;
    auto link = from->GetLinkDataByToID(toLogisticsCenterID);
    logisticsLink = link;
    return link;
}

void TCTaskData::SetLogisticsLink(const std::shared_ptr<TCLogisticsCenterLinkData>& link) {
    logisticsLink = link;
    if (!link) return;
    SetFromLogisticsCenterData(link->FromCenterData());
    SetToLogisticsCenterData(link->ToCenterData());
}

// ---- derived values ----

float TCTaskData::TotalDistance() {
    if (IsSameCityTask()) {
        if (auto link = LogisticsLink()) return link->distance;
        auto from = FromLogisticsCenterData();
        auto to = ToLogisticsCenterData();
        Platform::Debug::LogError(Platform::Format("{0}-{1}未找到连接", from ? from->showName : std::string(),
                                                   to ? to->showName : std::string()));
        return kMissingDistance;
    }
    if (auto path = CityPath()) return path->TotalDistance();
    // Only stored orders whose route has left the tables get here.
    Platform::Debug::LogError("TCTaskData: no route for the order " + DataToString());
    return kMissingDistance;
}

int32_t TCTaskData::RewardPerKM() const { return TCVehicleClass::GetKMMoney(carType); }

int32_t TCTaskData::StartMoney() const { return TCVehicleClass::GetStartMoney(carType); }

int32_t TCTaskData::MoneyReward() {
    return StartMoney() + RewardPerKM() * static_cast<int32_t>(TotalDistance());
}

int32_t TCTaskData::GiveUpPayMoney() { return static_cast<int32_t>(MoneyReward() * 0.3); }

int32_t TCTaskData::XPReward() { return static_cast<int32_t>(TotalDistance()); }

int32_t TCTaskData::TaskTime() { return static_cast<int32_t>(std::max(TotalDistance() * 240.0f, 7200.0f)); }

TCTaskStage TCTaskData::taskStage() {
    if (!TCVehicleClass::GetTypeCarIsEnable(carType)) return TCTaskStage::NoneCar;
    if (TCVehicleClass::GetEnableTypeMaxPassengerCount(carType) < passengerCount)
        return TCTaskStage::PassengerCount;
    if (TCVehicleClass::GetEnableTypeMaxDistance(carType) < TotalDistance()) return TCTaskStage::Distance;
    return TCTaskStage::Enable;
}

std::string TCTaskData::CarTypeString() const { return TCGameConfig::CarTypeName(carType); }

std::string TCTaskData::ShowName(const std::shared_ptr<TCLogisticsCenterData>& center,
                                 const std::shared_ptr<TCCityData>& city) {
    if (!center) return city ? city->cityName : std::string();
    if (IsSameCityTask()) return center->showName;
    return Platform::Format("{0}({1})", center->showName, city ? city->cityName : std::string());
}

std::string TCTaskData::fromShowName() { return ShowName(FromLogisticsCenterData(), FromCityData()); }

std::string TCTaskData::toShowName() { return ShowName(ToLogisticsCenterData(), ToCityData()); }
