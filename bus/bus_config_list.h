#pragma once
// The bus equipment catalogue: every level of the six equipment kinds (air
// conditioner, television, wireless network, seats, water dispenser,
// toilet), lowest first within a kind, and what the levels the selected
// vehicle owns add: the level a passenger demand is judged at, the fare
// bonus and the seats of a coach.
#include <memory>
#include <string>
#include <vector>

#include "career/data/coach_equipment.h"
#include "framework/templates/singleton_component.h"
#include "vehicle/truck_equip_data.h"

class BusConfigList : public Tarn::Template::SingletonComponent<BusConfigList>, public CoachEquipment {
public:
    using EquipType = TruckEquipData::TruckEquipType;
    static constexpr const char* kTablePath = "world/bus/bus_equipment.txt";
    static constexpr int kKindCount = static_cast<int>(EquipType::Count);
    std::vector<std::shared_ptr<TruckEquipData>> busEquipList;

    // Fields: id; title; kind (0-5); price; level text (empty for the base
    // level); passenger bonus; money bonus. A row with too few fields, an
    // unknown kind or a number that does not parse is skipped and logged.
    void ReadTable(const std::string& text);
    void UseShippedCatalogue();

    // The levels of a kind, in list order.
    std::vector<TruckEquipData*> Levels(EquipType type) const;
    // Position of the last owned level of the kind; 0 when none is owned.
    int getEquipCurLv(EquipType type) const;
    int getEquipMaxLv(EquipType type) const;
    // The title of the last owned level; empty when none is owned.
    std::string getEquipName(EquipType type) const;
    // The last owned level of the kind, or null.
    TruckEquipData* getEquip(EquipType type) const;
    float getEquipPeopleAdd(EquipType type) const;
    float getEquipMoneyAdd(EquipType type) const;
    float getAllEquipMoneyAdd() const;
    // A coach's seats: the base 20 raised by the summed passenger bonus of
    // the owned levels, rounded down.
    int getEquipAllPeopleNum() const;
    // Every base level (empty level text) becomes owned for the selected
    // vehicle; the argument is not used.
    void onOpenBus(EquipType type);
    // Pays the level's price and marks it owned in one store transaction;
    // false (nothing changed) when it is owned, cannot be bought or the
    // money is short.
    static bool Buy(TruckEquipData& level);

    float AllEquipMoneyAdd() override { return getAllEquipMoneyAdd(); }
    int AllPeopleNum() override { return getEquipAllPeopleNum(); }
};
