/*
 * Ties a logistics centre to its city, holds its outgoing links and remembers whether it was
 * found. Init needs the city list to be read already, since it looks the city up by ID.
 */
#include "career/data/tc_logistics_center_data.h"

#include "career/data/tc_city_data.h"
#include "career/data/tc_city_data_manager.h"
#include "platform/core/debug.h"
#include "platform/storage/player_prefs.h"
#include "platform/core/random.h"
#include "platform/text/text_format.h"

void TCLogisticsCenterData::Init() {
    TCCityDataManager* cities = TCCityDataManager::Instance();
    cityData = cities ? cities->GetCityByID(cityID()) : nullptr;
    // Only this exact text opens the centre; anything else, spaces included, leaves it closed.
    isOpen = isOpenString == "是";
}

// The city ID is the part before the first underscore: "12_3" gives "12". Without an underscore
// find returns npos and the whole ID is used.
std::string TCLogisticsCenterData::cityID() const { return ID.substr(0, ID.find('_')); }

void TCLogisticsCenterData::AddLinkData(const std::shared_ptr<TCLogisticsCenterLinkData>& link) {
    auto to = link->ToCenterData();
    // One link per target centre: the first one added stays and a later one to the same centre is
    // dropped.
    for (const auto& own : linkList)
        if (own->ToCenterData() == to) return;
    linkList.push_back(link);
}

std::shared_ptr<TCLogisticsCenterLinkData> TCLogisticsCenterData::GetLinkDataByToID(const std::string& id) const {
    for (const auto& link : linkList) {
        auto to = link->ToCenterData();
        if (to && to->ID == id) return link;
    }
    return nullptr;
}

std::shared_ptr<TCLogisticsCenterLinkData> TCLogisticsCenterData::GetRandomLinkData() const {
    if (linkList.empty()) {
        Platform::Debug::LogError(Platform::Format("{0}没有连接物流中心", showName));
        return nullptr;
    }
    return linkList[Platform::Random::Stream("career").Range(0, static_cast<int>(linkList.size()))];
}

bool TCLogisticsCenterData::HaveFind() {
    // -1 means not read yet. After the first read the store is not asked again, and SetHaveFind
    // keeps field and store equal. The key contains ID, so ID must be set first.
    if (haveFindInt == -1) haveFindInt = Platform::PlayerPrefs::GetInt("LogisticsCenterHaveFind" + ID, 0);
    return haveFindInt != 0;
}

void TCLogisticsCenterData::SetHaveFind(bool found) {
    haveFindInt = found ? 1 : 0;
    Platform::PlayerPrefs::SetInt("LogisticsCenterHaveFind" + ID, haveFindInt);
    Platform::PlayerPrefs::Save();
}
