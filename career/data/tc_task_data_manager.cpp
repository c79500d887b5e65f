#include "career/data/tc_task_data_manager.h"

#include <algorithm>

#include "career/data/tc_city_data.h"
#include "career/data/tc_city_data_manager.h"
#include "career/data/tc_data_manager.h"
#include "career/data/tc_vehicle_classes.h"
#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "platform/core/random.h"

// What the order refresh asks above the career data.
static const Platform::Needs<TCTaskDataManager, TCVehicleClasses> kNeeds;

TCTaskDataManager* TCTaskDataManager::Instance() {
    TCDataManager* hub = TCDataManager::Instance();
    return hub ? hub->taskDataManager.get() : nullptr;
}

std::shared_ptr<TCTaskData> TCTaskDataManager::CreateNormalRandomTaskDataUnit(TCCityData& cityData,
                                                                              TaskPathType pathType) {
    return CreateRandomTaskDataUnit(cityData, pathType, EnableType::All);
}

std::shared_ptr<TCTaskData> TCTaskDataManager::CreateRandomTaskDataUnit(TCCityData& cityData, TaskPathType pathType,
                                                                        EnableType enableType) {
    auto order = std::make_shared<TCTaskData>();
    int seatLimit = 1;
    if (enableType == EnableType::Enable) {
        TCCarType type = TCCarType::Economic;
        if (!TCVehicleClass::GetRandomEnableCarType(type)) {
            Platform::Debug::Log("TCTaskDataManager: the player owns no vehicle, no order of an owned class");
            return order;
        }
        order->carType = type;
        seatLimit = TCVehicleClass::GetEnableTypeMaxPassengerCount(type);
    } else {
        order->carType = static_cast<TCCarType>(Platform::Random::Stream("career").Range(0, 8));
        seatLimit = TCVehicleClass::GetTypeMaxPassengerCount(order->carType);
    }
    seatLimit = std::max(seatLimit, 1);
    order->passengerCount = seatLimit > 1 ? Platform::Random::Stream("career").Range(1, seatLimit) : 1;
    const float maxDistance = TCVehicleClass::GetEnableTypeMaxDistance(order->carType);

    std::shared_ptr<TCLogisticsCenterData> from, to;
    GetTaskLogisticsCenterByCityData(cityData, from, to, maxDistance, pathType);
    if (from && to) {
        order->SetFromLogisticsCenterData(from);
        order->SetToLogisticsCenterData(to);
    }
    return order;
}

void TCTaskDataManager::GetTaskLogisticsCenterByCityData(TCCityData& cityData,
                                                         std::shared_ptr<TCLogisticsCenterData>& fromCenter,
                                                         std::shared_ptr<TCLogisticsCenterData>& toCenter,
                                                         float maxDistance, TaskPathType pathType) {
    fromCenter = nullptr;
    toCenter = nullptr;
    const int r = Platform::Random::Stream("career").Range(0, 100);
    bool sameCity = pathType != TaskPathType::BetweenCity &&
                    (pathType == TaskPathType::SameCity || (r <= 40 && cityData.logisticsCenterGroup.IsMultiple()));
    TCCityDataManager* cities = TCCityDataManager::Instance();
    if (!cities || cities->ActiveCityCount() < 2) sameCity = true;

    if (sameCity) {
        auto link = cityData.logisticsCenterGroup.GetRandomLinkData();
        if (!link) return;
        fromCenter = link->FromCenterData();
        toCenter = link->ToCenterData();
        return;
    }
    auto route = cityData.GetRandomCityPathFromDistance(0.0f, maxDistance);
    if (!route) return;
    auto fromCity = route->FromCityData();
    auto toCity = route->ToCityData();
    if (!fromCity || !toCity) return;
    fromCenter = fromCity->logisticsCenterGroup.GetRandomCenterData();
    toCenter = toCity->logisticsCenterGroup.GetRandomCenterData();
    if (!fromCenter || !toCenter) {
        fromCenter = nullptr;
        toCenter = nullptr;
    }
}

std::vector<std::shared_ptr<TCTaskData>> TCTaskDataManager::allTaskDataList() {
    std::vector<std::shared_ptr<TCTaskData>> out;
    TCCityDataManager* cities = TCCityDataManager::Instance();
    if (!cities) return out;
    for (const auto& city : cities->ActiveCityList())
        for (const auto& order : city->TaskDataList())
            if (!order->IsNull() && order->taskStage() == TCTaskStage::Enable) out.push_back(order);
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->MoneyReward() > b->MoneyReward(); });
    return out;
}
