#pragma once
// The shape every department manager shares: a stored level (key Key +
// "Level") and a level table whose row i describes level i. Derived is the
// department manager itself; Row its table row, with `level`, `peopleCount`
// and `moneyCost` and a static Read(fields, ok) that fills the rest.
#include <memory>
#include <string>
#include <vector>

#include "career/data/career_analytics.h"
#include "career/data/cn_player_data_manager.h"
#include "framework/utilities/design_table.h"
#include "platform/core/behaviour.h"
#include "platform/core/debug.h"
#include "platform/storage/player_prefs.h"
#include "platform/core/resources.h"

// A whole-number column of a level table row; ok turns false when it does
// not read.
inline int DepartmentIntColumn(const DesignTable::Row& f, size_t column, bool& ok) {
    bool read = false;
    const int value = DesignTable::Int(f[column], read);
    ok = ok && read;
    return value;
}

// Reads the three columns every level table has: level (1), peopleCount (2)
// and moneyCost (5).
template <class Row>
void ReadDepartmentCommonColumns(const DesignTable::Row& f, Row& row, bool& ok) {
    row.level = DepartmentIntColumn(f, 0, ok);
    row.peopleCount = DepartmentIntColumn(f, 1, ok);
    row.moneyCost = DepartmentIntColumn(f, 4, ok);
}

template <class Derived, class Row>
class CNDeparmentDataManagerBase : public Platform::Behaviour {
public:
    using DataUnit = Row;

    // The level table, set in the scene.
    std::shared_ptr<Platform::TextAsset> dataFile;
    std::vector<Row> dataList;

    // Stored under Key + "Level", default 0; setting stores at once.
    static int CurrentLevel() {
        currentLevel = Platform::PlayerPrefs::GetInt(LevelKey(), 0);  // the store may have been reloaded
        return currentLevel;
    }
    static void SetCurrentLevel(int value) {
        currentLevel = value;
        Platform::PlayerPrefs::SetInt(LevelKey(), value);
        Platform::PlayerPrefs::Save();
    }

    bool IsMaxLevel() const { return CurrentLevel() >= static_cast<int>(dataList.size()) - 1; }
    // The row at the level (limited to the table); null without rows.
    const Row* CurrentLevelData() const { return RowAt(CurrentLevel()); }
    // The row at level + 1, or the current row at the top.
    const Row* NextLevelData() const { return IsMaxLevel() ? CurrentLevelData() : RowAt(CurrentLevel() + 1); }
    bool CheckCanUpdate() const { return CurrentLevel() < CNPlayerDataManager::CompanyLevel(); }
    // A column of the current level's row; the column's empty value without
    // rows.
    template <class T>
    T CurrentValue(T Row::*column) const {
        const Row* row = CurrentLevelData();
        return row ? row->*column : T{};
    }
    // Raises the level by one and reports it, unless at the top.
    void UpGrade() {
        if (IsMaxLevel()) return;
        SetCurrentLevel(CurrentLevel() + 1);
        CareerAnalyticsEvent(Derived::EventName, std::to_string(CurrentLevel()));
    }

    // Five columns at least; a broken whole number ends the table.
    void ReadData() {
        dataList.clear();
        if (!dataFile) {
            Platform::Debug::LogError(std::string(Derived::Key) + ": no level table");
            return;
        }
        for (const auto& f : DesignTable::Rows(dataFile->text, 5, Derived::Key)) {
            bool ok = true;
            Row row = Row::Read(f, ok);
            if (!ok) {
                Platform::Debug::LogError(std::string(Derived::Key) + ": bad number in row, table read stops: " + f[0]);
                return;
            }
            dataList.push_back(row);
        }
    }

    void Awake() override { static_cast<Derived*>(this)->ReadTables(); }
    // The tables read on wake; a department with more tables extends it.
    void ReadTables() { ReadData(); }

protected:
    const Row* RowAt(int level) const {
        if (dataList.empty()) return nullptr;
        if (level < 0) level = 0;
        if (level >= static_cast<int>(dataList.size())) level = static_cast<int>(dataList.size()) - 1;
        return &dataList[level];
    }

private:
    static std::string LevelKey() { return std::string(Derived::Key) + "Level"; }
    static inline int currentLevel = -1;
};
