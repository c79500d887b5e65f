#pragma once
// The staff department: the limit of hired drivers, the hiring bonus and
// the hiring prices.
#include <string>
#include <vector>

#include "career/data/cn_deparment_data_manager_base.h"

struct CNDeparmentStaffDataUnit {
    int level = 0;                    // as written; the row's position gives its level
    int peopleCount = 0;              // headcount, shown only
    int staffMaxCount = 0;            // the limit of hired drivers
    float recruitPerAddValue = 0.0f;  // added to the hiring success chance
    int moneyCost = 0;                // price of upgrading from this level to the next
    // recruitPerAddValue × 100 as "+{0}%".
    std::string recruitPerAddString() const;
    static CNDeparmentStaffDataUnit Read(const DesignTable::Row& f, bool& ok);
};

class CNDeparmentStaffDataManager
    : public CNDeparmentDataManagerBase<CNDeparmentStaffDataManager, CNDeparmentStaffDataUnit> {
public:
    static constexpr const char* Key = "CNDeparmentStaffData";
    static constexpr const char* EventName = "DepartmentStaffLevel";

    // The department front's staff manager, or null.
    static CNDeparmentStaffDataManager* Instance();
    struct StaffPriceUnit {
        int maxLevel = 0;                // highest staff-department level the row applies to
        int reflashPrice = 0;            // nothing reads it
        std::vector<int> moneyPrices;    // by driver rarity; empty unless 4 or more
        std::vector<int> diamondPrices;  // the same in premium currency
    };

    // The hiring price table, set in the scene.
    std::shared_ptr<Platform::TextAsset> priceFile;
    std::vector<StaffPriceUnit> priceUnitList;

    int StaffMaxCount() const;
    float RecruitPerAddValue() const;
    // The first price row whose maxLevel is at least the level, or the last
    // row; null without rows.
    const StaffPriceUnit* CurrentPriceUnit() const;
    void ReadPriceData();
    void ReadTables() {
        ReadData();
        ReadPriceData();
    }
};
