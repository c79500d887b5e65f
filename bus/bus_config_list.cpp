/*
 * Turns the equipment table into a list of levels and answers from it what the selected vehicle
 * has. ReadTable fills busEquipList in row order, and the lookups lean on that order: Levels
 * filters out one kind, getEquip takes the last owned entry of it, and both bonus sums go through
 * getEquip once per kind. So a kind adds the bonus of one level, not the total of all its owned
 * levels.
 */
#include "bus/bus_config_list.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "bus/bs_line_data.h"
#include "career/data/career_payment.h"
#include "career/data/cn_task_data_unit.h"
#include "framework/utilities/game_tool.h"
#include "platform/core/debug.h"

using Platform::Debug;

namespace {

// The whole text must be a number: "12a" leaves end at the a and fails. Empty text needs its own
// test, because strtol then leaves end on the terminator, which looks like success. On failure out
// keeps its value.
bool ParseInt(const std::string& text, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || (end && *end)) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseFloat(const std::string& text, float& out) {
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // The isfinite test turns away "inf", "nan" and overflowing text such as "1e99", which would
    // otherwise spoil the bonus sums.
    if (text.empty() || (end && *end) || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace

void BusConfigList::ReadTable(const std::string& text) {
    // A new read replaces the old levels, so raw pointers from Levels or getEquip must not be kept
    // across it.
    busEquipList.clear();
    for (const auto& row : BSTables::Split(text)) {
        if (row.size() < 7 || row[0].empty()) {
            if (!row.empty() && !(row.size() == 1 && row[0].empty()))
                Debug::LogWarning("BusConfigList: a row with fewer than 7 fields is skipped");
            continue;
        }
        auto level = std::make_shared<TruckEquipData>();
        int kind = -1;
        level->id = row[0];
        level->title = row[1];
        level->level = row[4];
        // The range test comes before the cast to EquipType. A row that fails here leaves nothing
        // behind, since level is not in the list yet.
        if (!ParseInt(row[2], kind) || kind < 0 || kind >= kKindCount || !ParseInt(row[3], level->payValue) ||
            !ParseFloat(row[5], level->npcAddPer) || !ParseFloat(row[6], level->moneyAdd)) {
            Debug::LogWarning("BusConfigList: the row of \"" + row[0] + "\" has a bad kind or number and is skipped");
            continue;
        }
        level->equipType = static_cast<EquipType>(kind);
        busEquipList.push_back(level);
    }
}

void BusConfigList::UseShippedCatalogue() { ReadTable(BSTables::Load(kTablePath)); }

std::vector<TruckEquipData*> BusConfigList::Levels(EquipType type) const {
    std::vector<TruckEquipData*> out;
    for (const auto& e : busEquipList)
        if (e && e->equipType == type) out.push_back(e.get());
    return out;
}

// A result of 0 also stands for an owned first level; getEquip returning null tells the two apart.
int BusConfigList::getEquipCurLv(EquipType type) const {
    const auto levels = Levels(type);
    for (int i = static_cast<int>(levels.size()) - 1; i >= 0; --i)
        if (levels[static_cast<size_t>(i)]->HaveBuy()) return i;
    return 0;
}

// A kind without rows gives -1.
int BusConfigList::getEquipMaxLv(EquipType type) const { return static_cast<int>(Levels(type).size()) - 1; }

TruckEquipData* BusConfigList::getEquip(EquipType type) const {
    const auto levels = Levels(type);
    for (auto it = levels.rbegin(); it != levels.rend(); ++it)
        if ((*it)->HaveBuy()) return *it;
    return nullptr;
}

std::string BusConfigList::getEquipName(EquipType type) const {
    TruckEquipData* e = getEquip(type);
    return e ? e->title : std::string();
}

float BusConfigList::getEquipPeopleAdd(EquipType type) const {
    TruckEquipData* e = getEquip(type);
    return e ? e->npcAddPer : 0.0f;
}

float BusConfigList::getEquipMoneyAdd(EquipType type) const {
    TruckEquipData* e = getEquip(type);
    return e ? e->moneyAdd : 0.0f;
}

float BusConfigList::getAllEquipMoneyAdd() const {
    float sum = 0.0f;
    for (int k = 0; k < kKindCount; ++k) sum += getEquipMoneyAdd(static_cast<EquipType>(k));
    return sum;
}

int BusConfigList::getEquipAllPeopleNum() const {
    float bonus = 0.0f;
    for (int k = 0; k < kKindCount; ++k) bonus += getEquipPeopleAdd(static_cast<EquipType>(k));
    const float seats = static_cast<float>(CNTaskDataUnit::BasePassengerCount) * (1.0f + std::max(0.0f, bonus));
    // A hair above a whole number stays that number (20 x 1.1 is 22).
    return static_cast<int>(std::floor(seats + 1e-3f));
}

void BusConfigList::onOpenBus(EquipType) {
    for (const auto& e : busEquipList)
        if (e && e->level.empty() && !e->HaveBuy()) e->SetHaveBuy(true);
}

bool BusConfigList::Buy(TruckEquipData& level) {
    // Levels priced 0 or less cannot be bought; base levels become owned through onOpenBus.
    if (level.payValue <= 0 || level.HaveBuy()) return false;
    return CareerPayment::CheckAndPay({PayCurrency::Money, "", level.payValue}, [&level] { level.SetHaveBuy(true); });
}
