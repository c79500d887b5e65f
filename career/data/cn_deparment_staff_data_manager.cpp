/*
 * Serves the staff department from two tables: the level table gives the driver limit and hiring
 * bonus, the price table the hiring costs. Level rows are picked by position, price rows by an
 * upper level bound, so one price row can cover several levels. Both are looked up with the same
 * stored level at each call.
 */
#include "career/data/cn_deparment_staff_data_manager.h"

#include "career/data/cn_department_data_manager.h"
#include "platform/core/debug.h"
#include "platform/text/text_format.h"

using Platform::Debug;

CNDeparmentStaffDataUnit CNDeparmentStaffDataUnit::Read(const DesignTable::Row& f, bool& ok) {
    CNDeparmentStaffDataUnit row;
    ReadDepartmentCommonColumns(f, row, ok);
    row.staffMaxCount = DepartmentIntColumn(f, 2, ok);
    // Read without ok, so only the whole-number columns can reject the row.
    row.recruitPerAddValue = DesignTable::Float(f[3]);
    return row;
}

std::string CNDeparmentStaffDataUnit::recruitPerAddString() const {
    return Platform::Format("+{0}%", recruitPerAddValue * 100.0f);
}

CNDeparmentStaffDataManager* CNDeparmentStaffDataManager::Instance() {
    CNDepartmentDataManager* front = CNDepartmentDataManager::Instance();
    return front ? front->staffData.get() : nullptr;
}

int CNDeparmentStaffDataManager::StaffMaxCount() const { return CurrentValue(&DataUnit::staffMaxCount); }

float CNDeparmentStaffDataManager::RecruitPerAddValue() const { return CurrentValue(&DataUnit::recruitPerAddValue); }

const CNDeparmentStaffDataManager::StaffPriceUnit* CNDeparmentStaffDataManager::CurrentPriceUnit() const {
    if (priceUnitList.empty()) return nullptr;
    const int level = CurrentLevel();
    // The first match wins, so rows must stand in rising maxLevel order. With maxLevel 2, 5 and 9,
    // level 3 takes the second row and level 12 falls through to the last.
    for (const auto& unit : priceUnitList)
        if (unit.maxLevel >= level) return &unit;
    return &priceUnitList.back();
}

namespace {
// A price list of at least four entries; otherwise empty.
bool ReadPrices(const std::string& field, std::vector<int>& out) {
    const auto parts = DesignTable::Split(field, ':');
    // A short list is not an error: out stays empty and the row is still kept, whereas an
    // unreadable number returns false.
    if (parts.size() < 4) return true;
    for (const auto& p : parts) {
        bool ok = false;
        // Stored before ok is checked, so a failed read leaves a partial list; the caller then
        // drops the whole unit.
        out.push_back(DesignTable::Int(p, ok));
        if (!ok) return false;
    }
    return true;
}
}  // namespace

void CNDeparmentStaffDataManager::ReadPriceData() {
    priceUnitList.clear();
    if (!priceFile) {
        Debug::LogError("CNDeparmentStaffData: no staff price table");
        return;
    }
    for (const auto& f : DesignTable::Rows(priceFile->text, 4, "staff prices")) {
        StaffPriceUnit unit;
        bool okMax = false, okRefresh = false;
        unit.maxLevel = DesignTable::Int(f[0], okMax);
        unit.reflashPrice = DesignTable::Int(f[1], okRefresh);
        const bool okMoney = ReadPrices(f[2], unit.moneyPrices);
        const bool okDiamond = ReadPrices(f[3], unit.diamondPrices);
        // Rows added before the bad one stay in use, so higher levels then fall back to the last
        // good row.
        if (!okMax || !okRefresh || !okMoney || !okDiamond) {
            Debug::LogError("CNDeparmentStaffData: bad number in price row, table read stops: " + f[0]);
            return;
        }
        if (unit.moneyPrices.empty() || unit.diamondPrices.empty())
            Debug::LogWarning("CNDeparmentStaffData: price row " + f[0] + " has fewer than 4 prices, list left empty");
        priceUnitList.push_back(unit);
    }
}
