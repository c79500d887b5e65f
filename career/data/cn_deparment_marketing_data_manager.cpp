/*
 * Reads the marketing table, serves the values of the stored level and draws order rarities with
 * them.
 */
#include "career/data/cn_deparment_marketing_data_manager.h"

#include "career/data/cn_department_data_manager.h"
#include "platform/core/random.h"
#include "platform/text/text_format.h"

CNDeparmentMarketingDataUnit CNDeparmentMarketingDataUnit::Read(const DesignTable::Row& f, bool& ok) {
    CNDeparmentMarketingDataUnit row;
    ReadDepartmentCommonColumns(f, row, ok);
    row.cityMaxCount = DepartmentIntColumn(f, 2, ok);
    // Read without ok, so this column does not end the table as a bad whole number does.
    row.rarePer = DesignTable::Float(f[3]);
    return row;
}

std::string CNDeparmentMarketingDataUnit::rarePerString() const { return Platform::Format("{0}%", rarePer * 100.0f); }

CNDeparmentMarketingDataManager* CNDeparmentMarketingDataManager::Instance() {
    CNDepartmentDataManager* front = CNDepartmentDataManager::Instance();
    return front ? front->marketingData.get() : nullptr;
}

int CNDeparmentMarketingDataManager::CityMaxCount() const { return CurrentValue(&DataUnit::cityMaxCount); }

float CNDeparmentMarketingDataManager::RarePerAdd() const { return CurrentValue(&DataUnit::rarePer); }

int CNDeparmentMarketingDataManager::GetRandomRarityType() const {
    // The weights need not add up to 1, since the draw spans their sum. With rarePer 0.1 they are
    // 0.6, 0.3 and 0.2: a draw of 1.0 falls to 0.4, then 0.1, then below zero, giving 2.
    const float weights[3] = {0.6f, 0.3f, RarePerAdd() + 0.1f};
    float r = Platform::Random::Stream("career").Range(0.0f, weights[0] + weights[1] + weights[2]);
    for (int i = 0; i < 3; ++i) {
        r -= weights[i];
        if (r <= 0.0f) return i;
    }
    // Reached only if float rounding leaves a remainder above zero after the last weight.
    return 0;
}
