/*
 * Turns four text tables into city records and then into jobs. ReadTables reads the cities first,
 * because links, goods and licences are attached by name to cities already in the list, and the
 * jobs are built last from what was attached. A row whose numbers do not parse is logged and left
 * out while the rest go on. The look-ups scan the same list and return the first match, so table
 * order decides between overlapping names.
 */
#include "trip/city_data_manager.h"

#include <algorithm>

#include "career/data/player_xp_manager.h"
#include "framework/utilities/design_table.h"
#include "platform/core/debug.h"
#include "platform/core/random.h"
#include "platform/text/text_format.h"

namespace {

// Returns success apart from the value so that ReadTables can chain several fields in one
// condition.
bool ReadInt(const std::string& field, int& out) {
    bool ok = false;
    out = DesignTable::Int(field, ok);
    return ok;
}

bool ReadFloat(const std::string& field, float& out) { return Platform::TryParseFloat(field, out); }

// An unset asset counts as an empty table, so the other tables are still read.
std::vector<DesignTable::Row> RowsOf(const std::shared_ptr<Platform::TextAsset>& asset, size_t fields, const char* name) {
    if (!asset) return {};
    return DesignTable::Rows(asset->text, fields, name);
}

void Skip(const DesignTable::Row& row, const char* table) {
    std::string text;
    for (const auto& f : row) text += (text.empty() ? "" : ";") + f;
    Platform::Debug::LogError(std::string(table) + ": numbers do not parse, row skipped: " + text);
}

}  // namespace

// The text must match exactly; anything else, including the default "无", gives 0.
int CityDataManager::CityGoods::goodsNeed() const {
    if (goodsNeedString == "需冷藏") return 1;
    if (goodsNeedString == "大件货物") return 2;
    return 0;
}

std::string CityDataManager::CityLicenses::randomLicense() const {
    // The title alone when there are no letters; this also keeps the random range below from being
    // empty.
    if (cityLetters.empty()) return cityTitle;
    return cityTitle + cityLetters[static_cast<size_t>(Platform::Random::Stream("trip").Range(0, static_cast<int>(cityLetters.size())))];
}

bool CityDataManager::CityUnit::IsThisCityByName(const std::string& name) const {
    // "北京" and "北京市" match whichever way round they are given. An empty name is found in every
    // string and so matches any city.
    return cityName.find(name) != std::string::npos || name.find(cityName) != std::string::npos;
}

bool CityDataManager::CityUnit::IsUnlock() const {
    PlayerXPManager* xp = PlayerXPManager::Instance();
    // Without the experience manager there is no level to compare, so only cities with an unlock
    // level of 0 or less count as open.
    if (!xp) return unlockLevel <= 0;
    return xp->CurrentLevel() >= unlockLevel || unlockLevel <= 0;
}

std::shared_ptr<CityDataManager::CityUnit> CityDataManager::GetCity(const std::string& name) const {
    for (const auto& city : cityList)
        if (city->IsThisCityByName(name)) return city;
    return nullptr;
}

int CityDataManager::GetCityUnlockLevel(const std::string& name) const {
    auto city = GetCity(name);
    // An unknown city gives 0, the same as a city open from the start, so an unlisted destination
    // does not raise a job's level.
    return city ? city->unlockLevel : 0;
}

int CityDataManager::GetCityIDFromName(const std::string& name) const {
    auto city = GetCity(name);
    return city ? city->cityID : 0;
}

std::shared_ptr<CityDataManager::CityUnit> CityDataManager::FromCityData(const JobsDataUnit& job) {
    CityDataManager* manager = Instance();
    if (!manager) return nullptr;
    if (auto city = manager->GetCity(job.fromCity)) return city;
    Platform::Debug::Log("未获取到城市名：" + job.fromCity);
    return manager->cityList.empty() ? nullptr : manager->cityList.front();
}

std::shared_ptr<CityDataManager::CityUnit> CityDataManager::ToCityData(const JobsDataUnit& job) {
    CityDataManager* manager = Instance();
    // Unlike the departure city there is no fall-back, so the caller must test for null.
    return manager ? manager->GetCity(job.toCity) : nullptr;
}

void CityDataManager::OnWake() {
    SingletonComponent::OnWake();
    // Only the registered instance reads the tables; a duplicate component leaves its list alone.
    if (Instance() == this) ReadTables();
}

void CityDataManager::ReadTables() {
    // Links, goods and jobs hang on the city records, so clearing this list lets the tables be
    // read again without doubling anything.
    cityList.clear();
    // The pairs hold pointers to the members, so a loaded asset is stored in the member and a
    // later read reuses it. Assets set in the scene are kept.
    for (auto [asset, path] : {std::pair{&cityData, "trip/city_data"}, {&cityLinkData, "trip/city_link_data"},
                               {&cityGoodsData, "trip/city_goods_data"}, {&cityLicenseData, "trip/city_license_data"}})
        if (!*asset) *asset = Platform::Resources::LoadText(path);
    for (const auto& row : RowsOf(cityData, 4, "cities")) {
        auto city = std::make_shared<CityUnit>();
        city->cityName = row[0];
        if (!ReadInt(row[1], city->unlockLevel) || !ReadInt(row[2], city->unlockMoney) || !ReadInt(row[3], city->cityID)) {
            Skip(row, "cities");
            continue;
        }
        cityList.push_back(city);
    }
    for (const auto& row : RowsOf(cityLinkData, 4, "city links")) {
        CityLink link{row[0], row[1]};
        if (!ReadFloat(row[2], link.distance) || !ReadFloat(row[3], link.needTime)) {
            Skip(row, "city links");
            continue;
        }
        // The row is copied to each city its first name matches, which may be several. A link runs
        // one way: the road back needs a row of its own.
        for (const auto& city : cityList)
            if (city->IsThisCityByName(link.cityName)) city->cityLinkList.push_back(link);
    }
    for (const auto& row : RowsOf(cityGoodsData, 7, "city goods")) {
        CityGoods goods;
        goods.cityName = row[0];
        goods.goodsName = row[1];
        // "普通-需冷藏" gives the type 普通 and the need 需冷藏, which goodsNeed() turns into 1. With fewer
        // than two parts both defaults stay.
        const auto typeNeed = DesignTable::Split(row[2], '-');
        if (typeNeed.size() >= 2) {
            goods.goodsType = typeNeed[0];
            goods.goodsNeedString = typeNeed[1];
        }
        if (!ReadFloat(row[3], goods.timeScale) || !ReadFloat(row[4], goods.failScale) ||
            !ReadFloat(row[5], goods.rewardPerKM) || !ReadFloat(row[6], goods.loadTime)) {
            Skip(row, "city goods");
            continue;
        }
        for (const auto& city : cityList)
            if (city->IsThisCityByName(goods.cityName)) city->cityGoodsList.push_back(goods);
    }
    for (const auto& row : RowsOf(cityLicenseData, 3, "city licences")) {
        CityLicenses licence{row[0], row[1], DesignTable::Split(row[2], ':')};
        for (const auto& city : cityList)
            if (city->IsThisCityByName(licence.cityName)) city->cityLicenses.push_back(licence);
    }

    // Has to follow all four tables. A city with 3 links and 4 goods rows gets 12 jobs; one
    // without links or without goods gets none.
    for (const auto& city : cityList) {
        for (const auto& link : city->cityLinkList) {
            for (const auto& goods : city->cityGoodsList) {
                auto job = std::make_shared<JobsDataUnit>();
                job->isMain = false;
                job->jobName = "运送" + goods.goodsName;
                job->goodsName = goods.goodsName;
                job->goodsType = goods.goodsType;
                job->goodsNeed = goods.goodsNeed();
                job->fromCity = city->cityName;
                job->toCity = link.linkCityName;
                job->jobDescribe = Platform::Format("运送{0}从{1}到{2}", goods.goodsName, city->cityName, link.linkCityName);
                // The higher level of the two ends counts: levels 3 and 5 give a job for level 5.
                job->unlockLevel = std::max(city->unlockLevel, GetCityUnlockLevel(link.linkCityName));
                job->reward = link.distance * goods.rewardPerKM;
                job->xp = job->distence = link.distance;
                job->truckID = 0;
                job->passengerCount = 1;
                job->loadTime = goods.loadTime;
                // A distance of 150 gives a showTime of 120, and a timeScale of 2 then makes
                // jobNeedTime 240.
                job->showTime = link.distance * 60.0f / 75.0f;
                job->jobNeedTime = job->showTime * goods.timeScale;
                job->giveUpMoneyScale = goods.failScale;
                job->InitValue();
                city->branchLineJobList.push_back(job);
            }
        }
    }
}
