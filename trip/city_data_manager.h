#pragma once
// The older city tables: cities, their links, goods and licence letters, and
// the branch-line jobs built from them (every link of a city times every
// goods row of it). The job definition's city look-ups read these tables.
#include <memory>
#include <string>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/resources.h"
#include "trip/jobs_data_unit.h"
#include "vehicle/city_goods_need.h"

class CityDataManager : public Tarn::Template::SingletonComponent<CityDataManager> {
public:
    struct CityLink {
        std::string cityName, linkCityName;
        float distance = 100.0f;
        float needTime = 1.0f;
    };
    struct CityGoods {
        using GoodsNeed = CityGoodsNeed;
        std::string cityName, goodsName;
        std::string goodsType = "普通";
        std::string goodsNeedString = "无";
        float timeScale = 2.0f, failScale = 0.8f, rewardPerKM = 1.0f;
        float loadTime = 60.0f;  // minutes
        // 1 refrigerated, 2 large goods, 0 otherwise.
        int goodsNeed() const;
    };
    struct CityLicenses {
        std::string cityName, cityTitle;
        std::vector<std::string> cityLetters;
        // The title followed by one letter chosen at random.
        std::string randomLicense() const;
    };
    struct CityUnit {
        std::string cityName;
        int unlockLevel = 0, unlockMoney = 0, cityID = 0;
        std::vector<CityLink> cityLinkList;
        std::vector<CityGoods> cityGoodsList;
        std::vector<std::shared_ptr<JobsDataUnit>> branchLineJobList;
        std::vector<CityLicenses> cityLicenses;
        // Either name contains the other.
        bool IsThisCityByName(const std::string& name) const;
        bool IsUnlock() const;
    };

    // The tables set in the scene; one left unset is read from the shipped
    // data ("trip/city_data", "trip/city_link_data", "trip/city_goods_data",
    // "trip/city_license_data").
    std::shared_ptr<Platform::TextAsset> cityData, cityLinkData, cityGoodsData, cityLicenseData;
    std::vector<std::shared_ptr<CityUnit>> cityList;

    // The first city whose name matches; none when none does.
    std::shared_ptr<CityUnit> GetCity(const std::string& name) const;
    int GetCityUnlockLevel(const std::string& name) const;
    int GetCityIDFromName(const std::string& name) const;
    // The job definition's departure city: the first matching city; with
    // none, a log line and the first city; none without the manager.
    static std::shared_ptr<CityUnit> FromCityData(const JobsDataUnit& job);
    // Its destination city, none when none matches.
    static std::shared_ptr<CityUnit> ToCityData(const JobsDataUnit& job);

    // Reads the four tables and builds the branch-line jobs.
    void ReadTables();

protected:
    void OnWake() override;
};
