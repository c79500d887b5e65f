#include "career/data/tc_logistics_center_data_manager.h"

#include "career/data/city_route.h"
#include "career/data/tc_city_data.h"
#include "career/data/tc_city_data_manager.h"
#include "career/data/career_table_text.h"
#include "framework/utilities/design_table.h"
#include "platform/core/debug.h"
#include "platform/text/text_format.h"

TCLogisticsCenterDataManager* TCLogisticsCenterDataManager::Instance() {
    TCCityDataManager* cities = TCCityDataManager::Instance();
    return cities ? cities->logisticsCenterDataManager.get() : nullptr;
}

void TCLogisticsCenterDataManager::ReadData() {
    ReadCenterData();
    ReadCenterLinkData();
    ReadCityCenterGroup();
}

void TCLogisticsCenterDataManager::ReadCenterData() {
    logisticsCenterDataList.clear();
    const std::string table = CareerTableText(cityLogisticsCenterFile, kCenterPath, "TCLogisticsCenterDataManager");
    for (const auto& row : DesignTable::Rows(table, 3, "logistics centres")) {
        auto center = std::make_shared<TCLogisticsCenterData>();
        center->ID = row[0];
        center->showName = row[1];
        center->isOpenString = row[2];
        center->Init();
        if (center->isOpen) logisticsCenterDataList.push_back(std::move(center));
    }
}

void TCLogisticsCenterDataManager::ReadCenterLinkData() {
    const std::string table = CareerTableText(cityLogisticsCenterLinkFile, kCenterLinkPath, "TCLogisticsCenterDataManager");
    for (const auto& row : DesignTable::Rows(table, 3, "logistics centre links")) {
        auto from = GetLogisticsCenterDataByName(row[0]);
        auto to = GetLogisticsCenterDataByName(row[1]);
        if (!from || !to) {
            Platform::Debug::Log(Platform::Format(
                "TCLogisticsCenterDataManager: centre link {0}-{1} names no open centre, skipped", row[0], row[1]));
            continue;
        }
        float distance = 0.0f;
        if (!LinkDistance(row[2], distance, "logistics centre links", row[0], row[1])) continue;
        from->AddLinkData(TCLogisticsCenterLinkData::Create(from, to, distance));
        to->AddLinkData(TCLogisticsCenterLinkData::Create(to, from, distance));
    }
}

void TCLogisticsCenterDataManager::ReadCityCenterGroup() {
    TCCityDataManager* cities = TCCityDataManager::Instance();
    if (!cities) return;
    for (const auto& city : cities->cityList) city->logisticsCenterGroup.centerList.clear();
    for (const auto& center : logisticsCenterDataList) {
        const std::string cityId = center->cityID();
        for (const auto& city : cities->cityList)
            if (city->cityID == cityId) city->logisticsCenterGroup.centerList.push_back(center);
    }
}

std::shared_ptr<TCLogisticsCenterData> TCLogisticsCenterDataManager::GetLogisticsCenterDataByName(
    const std::string& name) const {
    for (const auto& center : logisticsCenterDataList)
        if (center->showName == name) return center;
    return nullptr;
}

std::shared_ptr<TCLogisticsCenterData> TCLogisticsCenterDataManager::GetLogisticsCenterDataByID(
    const std::string& id) const {
    for (const auto& center : logisticsCenterDataList)
        if (center->ID == id) return center;
    return nullptr;
}

float TCLogisticsCenterDataManager::GetDistance(const std::shared_ptr<TCLogisticsCenterData>& from,
                                                const std::shared_ptr<TCLogisticsCenterData>& to) const {
    if (!from || !to) return 0.0f;
    if (from->cityID() == to->cityID()) {
        auto link = from->GetLinkDataByToID(to->ID);
        return link ? link->distance : 10000.0f;
    }
    auto fromCity = from->CityData();
    if (!fromCity) return 0.0f;
    int toId = 0;
    Platform::TryParseInt(to->cityID(), toId);
    return static_cast<float>(fromCity->GetCityPathDistance(toId));
}
