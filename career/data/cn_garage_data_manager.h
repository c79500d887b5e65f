#pragma once
// Garage slots of the career cities and the price of a new garage by the
// level of the building department.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/resources.h"

class CNGarageDataManager : public Platform::Behaviour {
public:
    // One garage of one career city; an empty city id is no slot.
    struct GarageDataUnit {
        std::string cityID;
        int garageID = 0;
        bool IsNull() const { return cityID.empty(); }
        // "空" without a city, else the career city's name.
        std::string cityName() const;
        // Equal only when this slot is not empty and names the same garage.
        bool CompareIsSame(const GarageDataUnit& other) const;
        std::string InfoToString() const;
        void StringToInfo(const std::string& text);
    };
    struct PriceDataUnit {
        int maxLevel = 0;
        int moneyCosts[3] = {0, 0, 0};
    };

    static constexpr int SecondGarageUnlockLevel = 5;
    static constexpr const char* kPricePath = "career/garage_prices";

    std::shared_ptr<Platform::TextAsset> priceFile;
    std::vector<PriceDataUnit> priceUnitList;

    static CNGarageDataManager* Instance();

    void Awake() override { ReadPriceData(); }
    void ReadPriceData();
    // The money price of a new garage for a city that has garageLevel
    // garages; -1 (logged) when the table has no row, so nothing is sold.
    int GetPrice(int garageLevel) const;
};
